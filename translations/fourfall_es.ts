<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AnalysisRow</name>
    <message>
        <source>W%1</source>
        <extracomment>Analysis row, over a column: a win, four falls on the mover&apos;s move %1. One letter.</extracomment>
        <translation>G%1</translation>
    </message>
    <message>
        <source>L%1</source>
        <extracomment>Analysis row, over a column: a loss, four falls on the opponent&apos;s move %1. One letter.</extracomment>
        <translation>P%1</translation>
    </message>
    <message>
        <source>D</source>
        <extracomment>Analysis row, over a column: a draw. One letter.</extracomment>
        <translation>E</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Score: Win in %1</source>
        <translation>Puntuación: gana en %1</translation>
    </message>
    <message>
        <source>Score: Lose in %1</source>
        <translation>Puntuación: pierde en %1</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Puntuación: %1</translation>
    </message>
    <message>
        <source>Moves/second: %1k</source>
        <translation>Jugadas/segundo: %1k</translation>
    </message>
    <message>
        <source>Total Moves: %1</source>
        <translation>Jugadas totales: %1</translation>
    </message>
    <message>
        <source>I think, therefore I am</source>
        <translation>Pienso, luego existo</translation>
    </message>
    <message>
        <source>Hmmm, now what are you up to?</source>
        <translation>Mmm, ¿y ahora qué estás tramando?</translation>
    </message>
    <message>
        <source>Hurry up, we don&apos;t have all day!</source>
        <translation>¡Date prisa, que no tenemos todo el día!</translation>
    </message>
    <message>
        <source>Hurry up, we don&apos;t have all day! Well, actually I have :)</source>
        <translation>¡Date prisa, que no tenemos todo el día! Bueno, yo sí :)</translation>
    </message>
    <message>
        <source>Decisions, decisions...</source>
        <translation>Decisiones, decisiones...</translation>
    </message>
    <message>
        <source>So how&apos;s the weather down there?</source>
        <translation>¿Qué tal el tiempo ahí abajo?</translation>
    </message>
    <message>
        <source>Nice day, isn&apos;t it?</source>
        <translation>Buen día, ¿verdad?</translation>
    </message>
    <message>
        <source>Tick... tick... tick....</source>
        <translation>Tic... tac... tic....</translation>
    </message>
    <message>
        <source>La la la, la la laaaa</source>
        <translation>La la la, la la laaaa</translation>
    </message>
    <message>
        <source>Ribbit, ribbit...</source>
        <translation>Croac, croac...</translation>
    </message>
    <message>
        <source>Is this going to take all day?</source>
        <translation>¿Esto va a durar todo el día?</translation>
    </message>
    <message>
        <source>Interesting move...</source>
        <translation>Jugada interesante...</translation>
    </message>
    <message>
        <source>I thought you&apos;d play that</source>
        <translation>Ya sabía que jugarías eso</translation>
    </message>
    <message>
        <source>Now why on earth did you make that move?</source>
        <translation>¿Pero por qué demonios has hecho esa jugada?</translation>
    </message>
    <message>
        <source>I always wanted to be a musician</source>
        <translation>Siempre quise ser músico</translation>
    </message>
    <message>
        <source>Are you just going to sit there, or make a move?</source>
        <translation>¿Vas a quedarte ahí sentado o vas a mover?</translation>
    </message>
    <message>
        <source>I was bo-horn under a waaan-dring star...</source>
        <translation>Yo na-a-cí bajo una estre-e-lla errante...</translation>
    </message>
    <message>
        <source>Now why did you do that?</source>
        <translation>¿Y por qué has hecho eso?</translation>
    </message>
    <message>
        <source>La di dah!</source>
        <translation>¡Tralarí!</translation>
    </message>
    <message>
        <source>Are we there yet?</source>
        <translation>¿Falta mucho?</translation>
    </message>
    <message>
        <source>All work and no play makes Jack a dull boy</source>
        <translation>No por mucho madrugar amanece más temprano</translation>
    </message>
    <message>
        <source>What is your strategy?</source>
        <translation>¿Cuál es tu estrategia?</translation>
    </message>
    <message>
        <source>Can&apos;t fool me with tactics!</source>
        <translation>¡A mí no me engañas con tácticas!</translation>
    </message>
    <message>
        <source>I see what you mean</source>
        <translation>Ya veo por dónde vas</translation>
    </message>
    <message>
        <source>Yes, yes...</source>
        <translation>Sí, sí...</translation>
    </message>
    <message>
        <source>And here we are</source>
        <translation>Y aquí estamos</translation>
    </message>
    <message>
        <source>And there you are</source>
        <translation>Y ahí estás tú</translation>
    </message>
    <message>
        <source>I&apos;m feeling very hot suddenly</source>
        <translation>De repente tengo mucho calor</translation>
    </message>
    <message>
        <source>So, what are you up to?</source>
        <translation>Bueno, ¿qué tramas?</translation>
    </message>
    <message>
        <source>Tell me more about yourself</source>
        <translation>Háblame de ti</translation>
    </message>
    <message>
        <source>I&apos;m not very good with small talk...</source>
        <translation>No se me dan bien las charlas triviales...</translation>
    </message>
    <message>
        <source>Do I have to do all the talking around here?</source>
        <translation>¿Tengo que hablar yo todo el rato?</translation>
    </message>
    <message>
        <source>Have you done something with your hair?</source>
        <translation>¿Te has cambiado el peinado?</translation>
    </message>
    <message>
        <source>Once a PC, always a PC</source>
        <translation>PC una vez, PC para siempre</translation>
    </message>
    <message>
        <source>Sometimes I surprise myself</source>
        <translation>A veces me sorprendo a mí mismo</translation>
    </message>
    <message>
        <source>Can&apos;t teach an old dog new tricks!</source>
        <translation>¡Loro viejo no aprende a hablar!</translation>
    </message>
    <message>
        <source>Haven&apos;t I seen that move before?</source>
        <translation>¿No he visto esa jugada antes?</translation>
    </message>
    <message>
        <source>Quick, what&apos;s the square root of 7832?</source>
        <translation>Rápido, ¿cuál es la raíz cuadrada de 7832?</translation>
    </message>
    <message>
        <source>Haven&apos;t I seen you before?</source>
        <translation>¿No nos hemos visto antes?</translation>
    </message>
    <message>
        <source>Nice day for a braai...</source>
        <translation>Buen día para una barbacoa...</translation>
    </message>
    <message>
        <source>So, this is how you want to play!</source>
        <translation>¡Así que así quieres jugar!</translation>
    </message>
    <message>
        <source>Are you ready for my master plan?</source>
        <translation>¿Estás listo para mi plan maestro?</translation>
    </message>
    <message>
        <source>Rome wasn&apos;t build in a day, you know</source>
        <translation>Roma no se construyó en un día, ¿sabes?</translation>
    </message>
    <message>
        <source>I think you&apos;ve go something on your nose</source>
        <translation>Creo que tienes algo en la nariz</translation>
    </message>
    <message>
        <source>Do you like my hat?</source>
        <translation>¿Te gusta mi sombrero?</translation>
    </message>
    <message>
        <source>I&apos;m so glad you came - the CDROM wanted to make a move on me!</source>
        <translation>Menos mal que has venido: ¡el CD-ROM me estaba tirando los tejos!</translation>
    </message>
    <message>
        <source>Tell the hard drive to stop it!</source>
        <translation>¡Dile al disco duro que pare ya!</translation>
    </message>
    <message>
        <source>Do I smell something burning?</source>
        <translation>¿Huele a quemado?</translation>
    </message>
    <message>
        <source>Any new gossip I might be interested in?</source>
        <translation>¿Algún cotilleo nuevo que me interese?</translation>
    </message>
    <message>
        <source>Know any good jokes?</source>
        <translation>¿Sabes algún chiste bueno?</translation>
    </message>
    <message>
        <source>When I grow up, I want to be a chess player</source>
        <translation>De mayor quiero ser ajedrecista</translation>
    </message>
    <message>
        <source>Some days I just don&apos;t feel like booting up</source>
        <translation>Hay días que no me apetece nada arrancar</translation>
    </message>
    <message>
        <source>I&apos;ve been watching you for quite some time now, Mr Anderson...</source>
        <translation>Le llevo observando un buen rato, señor Anderson...</translation>
    </message>
    <message>
        <source>Why do I get a feeling of deja vu?</source>
        <translation>¿Por qué tengo esta sensación de déjà vu?</translation>
    </message>
    <message>
        <source>Careful, it&apos;s slippery out here!</source>
        <translation>¡Cuidado, que aquí resbala!</translation>
    </message>
    <message>
        <source>Have you been practising?</source>
        <translation>¿Has estado practicando?</translation>
    </message>
    <message>
        <source>Please don&apos;t kill me, I&apos;m just an innocent, household PC! </source>
        <translation>¡No me mates, por favor, solo soy un inocente PC doméstico! </translation>
    </message>
    <message>
        <source>The force is strong with this one</source>
        <translation>La Fuerza es intensa en este</translation>
    </message>
    <message>
        <source>Some you win, some you lose!</source>
        <translation>¡Unas veces se gana y otras se pierde!</translation>
    </message>
    <message>
        <source>My whole world is tumbling down!</source>
        <translation>¡Mi mundo entero se derrumba!</translation>
    </message>
    <message>
        <source>I will take revenge with my next game.</source>
        <translation>Me vengaré en la próxima partida.</translation>
    </message>
    <message>
        <source>You must try chess!</source>
        <translation>¡Deberías probar el ajedrez!</translation>
    </message>
    <message>
        <source>You&apos;re way too good for me!</source>
        <translation>¡Eres demasiado bueno para mí!</translation>
    </message>
    <message>
        <source>I salute you!</source>
        <translation>¡Me quito el sombrero!</translation>
    </message>
    <message>
        <source>Wow, that was good!</source>
        <translation>¡Vaya, qué buena!</translation>
    </message>
    <message>
        <source>I&apos;m not worthy!</source>
        <translation>¡No soy digno!</translation>
    </message>
    <message>
        <source>You are a good player!</source>
        <translation>¡Juegas muy bien!</translation>
    </message>
    <message>
        <source>When I grow up, I want to be as good as you are.</source>
        <translation>De mayor quiero ser tan bueno como tú.</translation>
    </message>
    <message>
        <source>I will crush you like a fly!</source>
        <translation>¡Te aplastaré como a una mosca!</translation>
    </message>
    <message>
        <source>I is invisible!!!</source>
        <translation>¡¡¡Yo ser invisible!!!</translation>
    </message>
    <message>
        <source>Taste my wrath!</source>
        <translation>¡Prueba mi ira!</translation>
    </message>
    <message>
        <source>Santa is going to get you! Ho ha ha!!!</source>
        <translation>¡Papá Noel te va a pillar! ¡¡¡Jo ja ja!!!</translation>
    </message>
    <message>
        <source>Rambo, you came here to DIE!!!</source>
        <translation>¡¡¡Rambo, has venido aquí a MORIR!!!</translation>
    </message>
    <message>
        <source>Some I win, some you lose!</source>
        <translation>¡Unas gano yo y otras pierdes tú!</translation>
    </message>
    <message>
        <source>They predicted thundershowers today...</source>
        <translation>Hoy daban tormentas...</translation>
    </message>
    <message>
        <source>And the winner is.... Me!</source>
        <translation>Y el ganador es.... ¡yo!</translation>
    </message>
    <message>
        <source>Better luck next time!</source>
        <translation>¡Más suerte la próxima vez!</translation>
    </message>
    <message>
        <source>Thanks for boosting my morale!</source>
        <translation>¡Gracias por subirme la moral!</translation>
    </message>
    <message>
        <source>I can&apos;t wait for my next victim!</source>
        <translation>¡Estoy deseando encontrar a mi próxima víctima!</translation>
    </message>
    <message>
        <source>Romeo must die!</source>
        <translation>¡Romeo debe morir!</translation>
    </message>
    <message>
        <source>Who&apos;s your daddy!</source>
        <translation>¡Aquí mando yo!</translation>
    </message>
    <message>
        <source>The Fourfall is coming to get you!</source>
        <translation>¡El Fourfall viene a por ti!</translation>
    </message>
    <message>
        <source>Your Move</source>
        <translation>Tu turno</translation>
    </message>
    <message>
        <source>Thinking...</source>
        <translation>Pensando...</translation>
    </message>
    <message>
        <source>You`ve Won!</source>
        <translation>¡Has ganado!</translation>
    </message>
    <message>
        <source>You`ve Lost</source>
        <translation>Has perdido</translation>
    </message>
    <message>
        <source>Let the games begin!</source>
        <translation>¡Que empiece el juego!</translation>
    </message>
    <message>
        <source>Best play: a draw</source>
        <translation>Mejor juego: tablas</translation>
    </message>
    <message>
        <source>This move wins</source>
        <translation>Esta jugada gana</translation>
    </message>
    <message>
        <source>Computer&apos;s next move wins</source>
        <translation>El ordenador gana ya</translation>
    </message>
    <message>
        <source>Your %1st move wins</source>
        <translation>Tu jugada %1 gana</translation>
    </message>
    <message>
        <source>Your %1nd move wins</source>
        <translation>Tu jugada %1 gana</translation>
    </message>
    <message>
        <source>Your %1rd move wins</source>
        <translation>Tu jugada %1 gana</translation>
    </message>
    <message>
        <source>Your %1th move wins</source>
        <translation>Tu jugada %1 gana</translation>
    </message>
    <message>
        <source>Computer&apos;s %1st move wins</source>
        <translation>El ordenador gana en %1</translation>
    </message>
    <message>
        <source>Computer&apos;s %1nd move wins</source>
        <translation>El ordenador gana en %1</translation>
    </message>
    <message>
        <source>Computer&apos;s %1rd move wins</source>
        <translation>El ordenador gana en %1</translation>
    </message>
    <message>
        <source>Computer&apos;s %1th move wins</source>
        <translation>El ordenador gana en %1</translation>
    </message>
    <message>
        <source>Finding the best move...</source>
        <translation>Buscando la mejor jugada...</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>© 2026 the Fourfall team</source>
        <translation>© 2026 el equipo Fourfall</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation>Visita %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versión: %1</translation>
    </message>
</context>
<context>
    <name>TBoardAccess</name>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Columna %1</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Fila %1</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vacía</translation>
    </message>
    <message>
        <source>Your stone (Red)</source>
        <translation>Tu ficha (roja)</translation>
    </message>
    <message>
        <source>The computer&apos;s stone (Red)</source>
        <translation>Ficha del ordenador (roja)</translation>
    </message>
    <message>
        <source>Your stone (Blue)</source>
        <translation>Tu ficha (azul)</translation>
    </message>
    <message>
        <source>The computer&apos;s stone (Blue)</source>
        <translation>Ficha del ordenador (azul)</translation>
    </message>
    <message>
        <source>%1, column %2, row %3</source>
        <translation>%1, columna %2, fila %3</translation>
    </message>
    <message>
        <source>The computer played column %1, row %2.</source>
        <translation>El ordenador ha jugado en la columna %1, fila %2.</translation>
    </message>
    <message>
        <source>You played column %1, row %2.</source>
        <translation>Has jugado en la columna %1, fila %2.</translation>
    </message>
    <message>
        <source>The board is full.</source>
        <translation>El tablero está lleno.</translation>
    </message>
</context>
<context>
    <name>TfrmFourfall</name>
    <message>
        <source>Level:</source>
        <translation>Nivel:</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>Think Output:</source>
        <translation>Mostrar:</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Chatterbox</source>
        <translation>Charla</translation>
    </message>
    <message>
        <source>Search info</source>
        <translation>Búsqueda</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nuevo juego</translation>
    </message>
    <message>
        <source>Take Back</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Think Output</source>
        <translation>Pensamientos</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Nueva partida.</translation>
    </message>
    <message>
        <source>Moves taken back: %1.</source>
        <translation>Jugadas deshechas: %1.</translation>
    </message>
    <message>
        <source>Please re-install Fourfall!</source>
        <translation>¡Vuelve a instalar Fourfall!</translation>
    </message>
</context>
<context>
    <name>TsuiForm</name>
    <message>
        <source>Window Menu</source>
        <translation>Menú de la ventana</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Maximise</source>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Mover</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Tamaño</translation>
    </message>
    <message>
        <source>Mi&amp;nimise</source>
        <translation>Mi&amp;nimizar</translation>
    </message>
    <message>
        <source>Ma&amp;ximise</source>
        <translation>Ma&amp;ximizar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
</TS>
