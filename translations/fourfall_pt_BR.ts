<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AnalysisRow</name>
    <message>
        <source>W%1</source>
        <extracomment>Analysis row, over a column: a win, four falls on the mover&apos;s move %1. One letter.</extracomment>
        <translation>V%1</translation>
    </message>
    <message>
        <source>L%1</source>
        <extracomment>Analysis row, over a column: a loss, four falls on the opponent&apos;s move %1. One letter.</extracomment>
        <translation>D%1</translation>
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
        <translation>Placar: vitória em %1</translation>
    </message>
    <message>
        <source>Score: Lose in %1</source>
        <translation>Placar: derrota em %1</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Placar: %1</translation>
    </message>
    <message>
        <source>Moves/second: %1k</source>
        <translation>Jogadas/segundo: %1k</translation>
    </message>
    <message>
        <source>Total Moves: %1</source>
        <translation>Total de jogadas: %1</translation>
    </message>
    <message>
        <source>I think, therefore I am</source>
        <translation>Penso, logo existo</translation>
    </message>
    <message>
        <source>Hmmm, now what are you up to?</source>
        <translation>Hmmm, o que você está aprontando agora?</translation>
    </message>
    <message>
        <source>Hurry up, we don&apos;t have all day!</source>
        <translation>Anda logo, não temos o dia todo!</translation>
    </message>
    <message>
        <source>Hurry up, we don&apos;t have all day! Well, actually I have :)</source>
        <translation>Anda logo, não temos o dia todo! Bom, na verdade eu tenho :)</translation>
    </message>
    <message>
        <source>Decisions, decisions...</source>
        <translation>Decisões, decisões...</translation>
    </message>
    <message>
        <source>So how&apos;s the weather down there?</source>
        <translation>E aí, como está o tempo aí embaixo?</translation>
    </message>
    <message>
        <source>Nice day, isn&apos;t it?</source>
        <translation>Dia bonito, né?</translation>
    </message>
    <message>
        <source>Tick... tick... tick....</source>
        <translation>Tique... taque... tique....</translation>
    </message>
    <message>
        <source>La la la, la la laaaa</source>
        <translation>Lá lá lá, lá lá lááá</translation>
    </message>
    <message>
        <source>Ribbit, ribbit...</source>
        <translation>Croac, croac...</translation>
    </message>
    <message>
        <source>Is this going to take all day?</source>
        <translation>Isso vai levar o dia todo?</translation>
    </message>
    <message>
        <source>Interesting move...</source>
        <translation>Jogada interessante...</translation>
    </message>
    <message>
        <source>I thought you&apos;d play that</source>
        <translation>Eu sabia que você ia jogar isso</translation>
    </message>
    <message>
        <source>Now why on earth did you make that move?</source>
        <translation>Mas por que raios você fez essa jogada?</translation>
    </message>
    <message>
        <source>I always wanted to be a musician</source>
        <translation>Eu sempre quis ser músico</translation>
    </message>
    <message>
        <source>Are you just going to sit there, or make a move?</source>
        <translation>Vai ficar aí sentado ou vai jogar?</translation>
    </message>
    <message>
        <source>I was bo-horn under a waaan-dring star...</source>
        <translation>Eu na-a-sci sob uma estre-e-la errante...</translation>
    </message>
    <message>
        <source>Now why did you do that?</source>
        <translation>E por que você fez isso?</translation>
    </message>
    <message>
        <source>La di dah!</source>
        <translation>Tralalá!</translation>
    </message>
    <message>
        <source>Are we there yet?</source>
        <translation>Já chegamos?</translation>
    </message>
    <message>
        <source>All work and no play makes Jack a dull boy</source>
        <translation>Muito trabalho e nenhuma diversão fazem de Jack um bobão</translation>
    </message>
    <message>
        <source>What is your strategy?</source>
        <translation>Qual é a sua estratégia?</translation>
    </message>
    <message>
        <source>Can&apos;t fool me with tactics!</source>
        <translation>Não vai me enganar com táticas!</translation>
    </message>
    <message>
        <source>I see what you mean</source>
        <translation>Entendo aonde você quer chegar</translation>
    </message>
    <message>
        <source>Yes, yes...</source>
        <translation>Sim, sim...</translation>
    </message>
    <message>
        <source>And here we are</source>
        <translation>E aqui estamos</translation>
    </message>
    <message>
        <source>And there you are</source>
        <translation>E aí está você</translation>
    </message>
    <message>
        <source>I&apos;m feeling very hot suddenly</source>
        <translation>De repente fiquei com muito calor</translation>
    </message>
    <message>
        <source>So, what are you up to?</source>
        <translation>E então, o que você está tramando?</translation>
    </message>
    <message>
        <source>Tell me more about yourself</source>
        <translation>Me conte mais sobre você</translation>
    </message>
    <message>
        <source>I&apos;m not very good with small talk...</source>
        <translation>Não sou muito bom de papo-furado...</translation>
    </message>
    <message>
        <source>Do I have to do all the talking around here?</source>
        <translation>Só eu que falo por aqui?</translation>
    </message>
    <message>
        <source>Have you done something with your hair?</source>
        <translation>Você mudou o cabelo?</translation>
    </message>
    <message>
        <source>Once a PC, always a PC</source>
        <translation>Uma vez PC, sempre PC</translation>
    </message>
    <message>
        <source>Sometimes I surprise myself</source>
        <translation>Às vezes eu me surpreendo</translation>
    </message>
    <message>
        <source>Can&apos;t teach an old dog new tricks!</source>
        <translation>Cachorro velho não aprende truque novo!</translation>
    </message>
    <message>
        <source>Haven&apos;t I seen that move before?</source>
        <translation>Já não vi essa jogada antes?</translation>
    </message>
    <message>
        <source>Quick, what&apos;s the square root of 7832?</source>
        <translation>Rápido, qual é a raiz quadrada de 7832?</translation>
    </message>
    <message>
        <source>Haven&apos;t I seen you before?</source>
        <translation>A gente já não se conhece?</translation>
    </message>
    <message>
        <source>Nice day for a braai...</source>
        <translation>Belo dia para um churrasco...</translation>
    </message>
    <message>
        <source>So, this is how you want to play!</source>
        <translation>Então é assim que você quer jogar!</translation>
    </message>
    <message>
        <source>Are you ready for my master plan?</source>
        <translation>Pronto para o meu plano infalível?</translation>
    </message>
    <message>
        <source>Rome wasn&apos;t build in a day, you know</source>
        <translation>Roma não foi construída em um dia, sabia?</translation>
    </message>
    <message>
        <source>I think you&apos;ve go something on your nose</source>
        <translation>Acho que tem alguma coisa no seu nariz</translation>
    </message>
    <message>
        <source>Do you like my hat?</source>
        <translation>Gostou do meu chapéu?</translation>
    </message>
    <message>
        <source>I&apos;m so glad you came - the CDROM wanted to make a move on me!</source>
        <translation>Que bom que você veio - o CD-ROM estava me dando mole!</translation>
    </message>
    <message>
        <source>Tell the hard drive to stop it!</source>
        <translation>Diga ao disco rígido para parar com isso!</translation>
    </message>
    <message>
        <source>Do I smell something burning?</source>
        <translation>Estou sentindo cheiro de queimado?</translation>
    </message>
    <message>
        <source>Any new gossip I might be interested in?</source>
        <translation>Alguma fofoca nova que me interesse?</translation>
    </message>
    <message>
        <source>Know any good jokes?</source>
        <translation>Sabe alguma piada boa?</translation>
    </message>
    <message>
        <source>When I grow up, I want to be a chess player</source>
        <translation>Quando eu crescer, quero ser enxadrista</translation>
    </message>
    <message>
        <source>Some days I just don&apos;t feel like booting up</source>
        <translation>Tem dias que eu não quero nem ligar</translation>
    </message>
    <message>
        <source>I&apos;ve been watching you for quite some time now, Mr Anderson...</source>
        <translation>Estou observando você há um bom tempo, Sr. Anderson...</translation>
    </message>
    <message>
        <source>Why do I get a feeling of deja vu?</source>
        <translation>Por que estou com essa sensação de déjà vu?</translation>
    </message>
    <message>
        <source>Careful, it&apos;s slippery out here!</source>
        <translation>Cuidado, está escorregadio aqui!</translation>
    </message>
    <message>
        <source>Have you been practising?</source>
        <translation>Andou treinando?</translation>
    </message>
    <message>
        <source>Please don&apos;t kill me, I&apos;m just an innocent, household PC! </source>
        <translation>Por favor, não me mate, sou só um inocente PC doméstico! </translation>
    </message>
    <message>
        <source>The force is strong with this one</source>
        <translation>A Força é intensa neste aqui</translation>
    </message>
    <message>
        <source>Some you win, some you lose!</source>
        <translation>Às vezes se ganha, às vezes se perde!</translation>
    </message>
    <message>
        <source>My whole world is tumbling down!</source>
        <translation>Meu mundo inteiro está desabando!</translation>
    </message>
    <message>
        <source>I will take revenge with my next game.</source>
        <translation>Vou me vingar na próxima partida.</translation>
    </message>
    <message>
        <source>You must try chess!</source>
        <translation>Você devia experimentar xadrez!</translation>
    </message>
    <message>
        <source>You&apos;re way too good for me!</source>
        <translation>Você é bom demais para mim!</translation>
    </message>
    <message>
        <source>I salute you!</source>
        <translation>Tiro o chapéu para você!</translation>
    </message>
    <message>
        <source>Wow, that was good!</source>
        <translation>Uau, essa foi boa!</translation>
    </message>
    <message>
        <source>I&apos;m not worthy!</source>
        <translation>Não sou digno!</translation>
    </message>
    <message>
        <source>You are a good player!</source>
        <translation>Você joga bem!</translation>
    </message>
    <message>
        <source>When I grow up, I want to be as good as you are.</source>
        <translation>Quando eu crescer, quero ser tão bom quanto você.</translation>
    </message>
    <message>
        <source>I will crush you like a fly!</source>
        <translation>Vou te esmagar como uma mosca!</translation>
    </message>
    <message>
        <source>I is invisible!!!</source>
        <translation>Eu ser invisível!!!</translation>
    </message>
    <message>
        <source>Taste my wrath!</source>
        <translation>Prove a minha ira!</translation>
    </message>
    <message>
        <source>Santa is going to get you! Ho ha ha!!!</source>
        <translation>O Papai Noel vai te pegar! Ho ha ha!!!</translation>
    </message>
    <message>
        <source>Rambo, you came here to DIE!!!</source>
        <translation>Rambo, você veio aqui para MORRER!!!</translation>
    </message>
    <message>
        <source>Some I win, some you lose!</source>
        <translation>Às vezes eu ganho, às vezes você perde!</translation>
    </message>
    <message>
        <source>They predicted thundershowers today...</source>
        <translation>A previsão era de trovoadas hoje...</translation>
    </message>
    <message>
        <source>And the winner is.... Me!</source>
        <translation>E o vencedor é.... eu!</translation>
    </message>
    <message>
        <source>Better luck next time!</source>
        <translation>Mais sorte da próxima vez!</translation>
    </message>
    <message>
        <source>Thanks for boosting my morale!</source>
        <translation>Obrigado por levantar meu moral!</translation>
    </message>
    <message>
        <source>I can&apos;t wait for my next victim!</source>
        <translation>Mal posso esperar pela minha próxima vítima!</translation>
    </message>
    <message>
        <source>Romeo must die!</source>
        <translation>Romeu tem que morrer!</translation>
    </message>
    <message>
        <source>Who&apos;s your daddy!</source>
        <translation>Quem manda aqui!</translation>
    </message>
    <message>
        <source>The Fourfall is coming to get you!</source>
        <translation>O Fourfall vem te pegar!</translation>
    </message>
    <message>
        <source>Your Move</source>
        <translation>Sua vez</translation>
    </message>
    <message>
        <source>Thinking...</source>
        <translation>Pensando...</translation>
    </message>
    <message>
        <source>You`ve Won!</source>
        <translation>Você venceu!</translation>
    </message>
    <message>
        <source>You`ve Lost</source>
        <translation>Você perdeu</translation>
    </message>
    <message>
        <source>Let the games begin!</source>
        <translation>Que comecem os jogos!</translation>
    </message>
    <message>
        <source>Best play: a draw</source>
        <translation>Melhor jogo: empate</translation>
    </message>
    <message>
        <source>This move wins</source>
        <translation>Esta jogada vence</translation>
    </message>
    <message>
        <source>Computer&apos;s next move wins</source>
        <translation>Computador vence já</translation>
    </message>
    <message>
        <source>Your %1st move wins</source>
        <translation>Sua %1ª jogada vence</translation>
    </message>
    <message>
        <source>Your %1nd move wins</source>
        <translation>Sua %1ª jogada vence</translation>
    </message>
    <message>
        <source>Your %1rd move wins</source>
        <translation>Sua %1ª jogada vence</translation>
    </message>
    <message>
        <source>Your %1th move wins</source>
        <translation>Sua %1ª jogada vence</translation>
    </message>
    <message>
        <source>Computer&apos;s %1st move wins</source>
        <translation>Computador vence em %1</translation>
    </message>
    <message>
        <source>Computer&apos;s %1nd move wins</source>
        <translation>Computador vence em %1</translation>
    </message>
    <message>
        <source>Computer&apos;s %1rd move wins</source>
        <translation>Computador vence em %1</translation>
    </message>
    <message>
        <source>Computer&apos;s %1th move wins</source>
        <translation>Computador vence em %1</translation>
    </message>
    <message>
        <source>Finding the best move...</source>
        <translation>Procurando a melhor jogada...</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>© 2026 the Fourfall team</source>
        <translation>© 2026 a equipe Fourfall</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation>Visite %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versão: %1</translation>
    </message>
</context>
<context>
    <name>TBoardAccess</name>
    <message>
        <source>Board</source>
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Coluna %1</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Linha %1</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vazia</translation>
    </message>
    <message>
        <source>Your stone (Red)</source>
        <translation>Sua peça (vermelha)</translation>
    </message>
    <message>
        <source>The computer&apos;s stone (Red)</source>
        <translation>Peça do computador (vermelha)</translation>
    </message>
    <message>
        <source>Your stone (Blue)</source>
        <translation>Sua peça (azul)</translation>
    </message>
    <message>
        <source>The computer&apos;s stone (Blue)</source>
        <translation>Peça do computador (azul)</translation>
    </message>
    <message>
        <source>%1, column %2, row %3</source>
        <translation>%1, coluna %2, linha %3</translation>
    </message>
    <message>
        <source>The computer played column %1, row %2.</source>
        <translation>O computador jogou na coluna %1, linha %2.</translation>
    </message>
    <message>
        <source>You played column %1, row %2.</source>
        <translation>Você jogou na coluna %1, linha %2.</translation>
    </message>
    <message>
        <source>The board is full.</source>
        <translation>O tabuleiro está cheio.</translation>
    </message>
</context>
<context>
    <name>TfrmFourfall</name>
    <message>
        <source>Level:</source>
        <translation>Nível:</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>Cor:</translation>
    </message>
    <message>
        <source>Think Output:</source>
        <translation>Mostrar:</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Chatterbox</source>
        <translation>Tagarela</translation>
    </message>
    <message>
        <source>Search info</source>
        <translation>Busca</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>Take Back</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Think Output</source>
        <translation>Pensamentos</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Novo jogo.</translation>
    </message>
    <message>
        <source>Moves taken back: %1.</source>
        <translation>Jogadas desfeitas: %1.</translation>
    </message>
    <message>
        <source>Please re-install Fourfall!</source>
        <translation>Reinstale o Fourfall!</translation>
    </message>
</context>
<context>
    <name>TsuiForm</name>
    <message>
        <source>Window Menu</source>
        <translation>Menu da janela</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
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
        <translation>&amp;Tamanho</translation>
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
        <translation>&amp;Fechar</translation>
    </message>
</context>
</TS>
