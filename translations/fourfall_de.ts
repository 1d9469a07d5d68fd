<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AnalysisRow</name>
    <message>
        <source>W%1</source>
        <extracomment>Analysis row, over a column: a win, four falls on the mover&apos;s move %1. One letter.</extracomment>
        <translation>S%1</translation>
    </message>
    <message>
        <source>L%1</source>
        <extracomment>Analysis row, over a column: a loss, four falls on the opponent&apos;s move %1. One letter.</extracomment>
        <translation>N%1</translation>
    </message>
    <message>
        <source>D</source>
        <extracomment>Analysis row, over a column: a draw. One letter.</extracomment>
        <translation>R</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Score: Win in %1</source>
        <translation>Wertung: Sieg in %1</translation>
    </message>
    <message>
        <source>Score: Lose in %1</source>
        <translation>Wertung: Niederlage in %1</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Wertung: %1</translation>
    </message>
    <message>
        <source>Moves/second: %1k</source>
        <translation>Züge/Sekunde: %1k</translation>
    </message>
    <message>
        <source>Total Moves: %1</source>
        <translation>Züge insgesamt: %1</translation>
    </message>
    <message>
        <source>I think, therefore I am</source>
        <translation>Ich denke, also bin ich</translation>
    </message>
    <message>
        <source>Hmmm, now what are you up to?</source>
        <translation>Hmmm, was hast du denn jetzt vor?</translation>
    </message>
    <message>
        <source>Hurry up, we don&apos;t have all day!</source>
        <translation>Beeil dich, wir haben nicht ewig Zeit!</translation>
    </message>
    <message>
        <source>Hurry up, we don&apos;t have all day! Well, actually I have :)</source>
        <translation>Beeil dich, wir haben nicht ewig Zeit! Na ja, ich schon :)</translation>
    </message>
    <message>
        <source>Decisions, decisions...</source>
        <translation>Entscheidungen, Entscheidungen...</translation>
    </message>
    <message>
        <source>So how&apos;s the weather down there?</source>
        <translation>Und, wie ist das Wetter da unten?</translation>
    </message>
    <message>
        <source>Nice day, isn&apos;t it?</source>
        <translation>Schöner Tag heute, oder?</translation>
    </message>
    <message>
        <source>Tick... tick... tick....</source>
        <translation>Tick... tack... tick....</translation>
    </message>
    <message>
        <source>La la la, la la laaaa</source>
        <translation>La la la, la la laaaa</translation>
    </message>
    <message>
        <source>Ribbit, ribbit...</source>
        <translation>Quak, quak...</translation>
    </message>
    <message>
        <source>Is this going to take all day?</source>
        <translation>Dauert das jetzt den ganzen Tag?</translation>
    </message>
    <message>
        <source>Interesting move...</source>
        <translation>Interessanter Zug...</translation>
    </message>
    <message>
        <source>I thought you&apos;d play that</source>
        <translation>Ich wusste, dass du das spielst</translation>
    </message>
    <message>
        <source>Now why on earth did you make that move?</source>
        <translation>Warum um alles in der Welt hast du das gespielt?</translation>
    </message>
    <message>
        <source>I always wanted to be a musician</source>
        <translation>Ich wollte immer Musiker werden</translation>
    </message>
    <message>
        <source>Are you just going to sit there, or make a move?</source>
        <translation>Willst du nur dasitzen oder auch mal ziehen?</translation>
    </message>
    <message>
        <source>I was bo-horn under a waaan-dring star...</source>
        <translation>Ich bin geboo-ren unter &apos;nem waaan-dernden Stern...</translation>
    </message>
    <message>
        <source>Now why did you do that?</source>
        <translation>Warum hast du das jetzt gemacht?</translation>
    </message>
    <message>
        <source>La di dah!</source>
        <translation>Lalala!</translation>
    </message>
    <message>
        <source>Are we there yet?</source>
        <translation>Sind wir schon da?</translation>
    </message>
    <message>
        <source>All work and no play makes Jack a dull boy</source>
        <translation>Was du heute kannst besorgen, das verschiebe nicht auf morgen</translation>
    </message>
    <message>
        <source>What is your strategy?</source>
        <translation>Was ist deine Strategie?</translation>
    </message>
    <message>
        <source>Can&apos;t fool me with tactics!</source>
        <translation>Mit Taktik legst du mich nicht rein!</translation>
    </message>
    <message>
        <source>I see what you mean</source>
        <translation>Ich verstehe, worauf du hinauswillst</translation>
    </message>
    <message>
        <source>Yes, yes...</source>
        <translation>Ja, ja...</translation>
    </message>
    <message>
        <source>And here we are</source>
        <translation>Und da wären wir</translation>
    </message>
    <message>
        <source>And there you are</source>
        <translation>Und da bist du</translation>
    </message>
    <message>
        <source>I&apos;m feeling very hot suddenly</source>
        <translation>Mir ist plötzlich ganz heiß</translation>
    </message>
    <message>
        <source>So, what are you up to?</source>
        <translation>Na, was hast du vor?</translation>
    </message>
    <message>
        <source>Tell me more about yourself</source>
        <translation>Erzähl mir mehr von dir</translation>
    </message>
    <message>
        <source>I&apos;m not very good with small talk...</source>
        <translation>Smalltalk liegt mir nicht so...</translation>
    </message>
    <message>
        <source>Do I have to do all the talking around here?</source>
        <translation>Muss ich hier eigentlich das ganze Reden übernehmen?</translation>
    </message>
    <message>
        <source>Have you done something with your hair?</source>
        <translation>Warst du beim Friseur?</translation>
    </message>
    <message>
        <source>Once a PC, always a PC</source>
        <translation>Einmal PC, immer PC</translation>
    </message>
    <message>
        <source>Sometimes I surprise myself</source>
        <translation>Manchmal überrasche ich mich selbst</translation>
    </message>
    <message>
        <source>Can&apos;t teach an old dog new tricks!</source>
        <translation>Was Hänschen nicht lernt, lernt Hans nimmermehr!</translation>
    </message>
    <message>
        <source>Haven&apos;t I seen that move before?</source>
        <translation>Den Zug kenne ich doch irgendwoher?</translation>
    </message>
    <message>
        <source>Quick, what&apos;s the square root of 7832?</source>
        <translation>Schnell, was ist die Wurzel aus 7832?</translation>
    </message>
    <message>
        <source>Haven&apos;t I seen you before?</source>
        <translation>Kennen wir uns nicht irgendwoher?</translation>
    </message>
    <message>
        <source>Nice day for a braai...</source>
        <translation>Schönes Wetter zum Grillen...</translation>
    </message>
    <message>
        <source>So, this is how you want to play!</source>
        <translation>So willst du also spielen!</translation>
    </message>
    <message>
        <source>Are you ready for my master plan?</source>
        <translation>Bist du bereit für meinen genialen Plan?</translation>
    </message>
    <message>
        <source>Rome wasn&apos;t build in a day, you know</source>
        <translation>Rom wurde auch nicht an einem Tag erbaut, weißt du</translation>
    </message>
    <message>
        <source>I think you&apos;ve go something on your nose</source>
        <translation>Ich glaube, du hast da was auf der Nase</translation>
    </message>
    <message>
        <source>Do you like my hat?</source>
        <translation>Gefällt dir mein Hut?</translation>
    </message>
    <message>
        <source>I&apos;m so glad you came - the CDROM wanted to make a move on me!</source>
        <translation>Wie gut, dass du da bist - das CD-ROM-Laufwerk wollte sich an mich ranmachen!</translation>
    </message>
    <message>
        <source>Tell the hard drive to stop it!</source>
        <translation>Sag der Festplatte, sie soll das lassen!</translation>
    </message>
    <message>
        <source>Do I smell something burning?</source>
        <translation>Riecht es hier verbrannt?</translation>
    </message>
    <message>
        <source>Any new gossip I might be interested in?</source>
        <translation>Gibt&apos;s neuen Klatsch, der mich interessieren könnte?</translation>
    </message>
    <message>
        <source>Know any good jokes?</source>
        <translation>Kennst du gute Witze?</translation>
    </message>
    <message>
        <source>When I grow up, I want to be a chess player</source>
        <translation>Wenn ich groß bin, werde ich Schachspieler</translation>
    </message>
    <message>
        <source>Some days I just don&apos;t feel like booting up</source>
        <translation>An manchen Tagen habe ich einfach keine Lust hochzufahren</translation>
    </message>
    <message>
        <source>I&apos;ve been watching you for quite some time now, Mr Anderson...</source>
        <translation>Ich beobachte Sie schon eine ganze Weile, Mr. Anderson...</translation>
    </message>
    <message>
        <source>Why do I get a feeling of deja vu?</source>
        <translation>Warum habe ich so ein Déjà-vu?</translation>
    </message>
    <message>
        <source>Careful, it&apos;s slippery out here!</source>
        <translation>Vorsicht, hier ist es glatt!</translation>
    </message>
    <message>
        <source>Have you been practising?</source>
        <translation>Hast du etwa geübt?</translation>
    </message>
    <message>
        <source>Please don&apos;t kill me, I&apos;m just an innocent, household PC! </source>
        <translation>Bitte tu mir nichts, ich bin nur ein harmloser Haushalts-PC! </translation>
    </message>
    <message>
        <source>The force is strong with this one</source>
        <translation>Die Macht ist stark in diesem hier</translation>
    </message>
    <message>
        <source>Some you win, some you lose!</source>
        <translation>Mal gewinnt man, mal verliert man!</translation>
    </message>
    <message>
        <source>My whole world is tumbling down!</source>
        <translation>Meine ganze Welt bricht zusammen!</translation>
    </message>
    <message>
        <source>I will take revenge with my next game.</source>
        <translation>Im nächsten Spiel nehme ich Rache.</translation>
    </message>
    <message>
        <source>You must try chess!</source>
        <translation>Du solltest es mal mit Schach versuchen!</translation>
    </message>
    <message>
        <source>You&apos;re way too good for me!</source>
        <translation>Du bist viel zu gut für mich!</translation>
    </message>
    <message>
        <source>I salute you!</source>
        <translation>Ich verneige mich vor dir!</translation>
    </message>
    <message>
        <source>Wow, that was good!</source>
        <translation>Wow, das war gut!</translation>
    </message>
    <message>
        <source>I&apos;m not worthy!</source>
        <translation>Ich bin es nicht wert!</translation>
    </message>
    <message>
        <source>You are a good player!</source>
        <translation>Du spielst gut!</translation>
    </message>
    <message>
        <source>When I grow up, I want to be as good as you are.</source>
        <translation>Wenn ich groß bin, will ich so gut sein wie du.</translation>
    </message>
    <message>
        <source>I will crush you like a fly!</source>
        <translation>Ich zerquetsche dich wie eine Fliege!</translation>
    </message>
    <message>
        <source>I is invisible!!!</source>
        <translation>Ich sein unsichtbar!!!</translation>
    </message>
    <message>
        <source>Taste my wrath!</source>
        <translation>Spüre meinen Zorn!</translation>
    </message>
    <message>
        <source>Santa is going to get you! Ho ha ha!!!</source>
        <translation>Der Weihnachtsmann kriegt dich! Ho ha ha!!!</translation>
    </message>
    <message>
        <source>Rambo, you came here to DIE!!!</source>
        <translation>Rambo, du bist hier, um zu STERBEN!!!</translation>
    </message>
    <message>
        <source>Some I win, some you lose!</source>
        <translation>Mal gewinne ich, mal verlierst du!</translation>
    </message>
    <message>
        <source>They predicted thundershowers today...</source>
        <translation>Für heute sind Gewitter angesagt...</translation>
    </message>
    <message>
        <source>And the winner is.... Me!</source>
        <translation>Und der Gewinner ist.... ich!</translation>
    </message>
    <message>
        <source>Better luck next time!</source>
        <translation>Mehr Glück beim nächsten Mal!</translation>
    </message>
    <message>
        <source>Thanks for boosting my morale!</source>
        <translation>Danke, dass du meine Moral hebst!</translation>
    </message>
    <message>
        <source>I can&apos;t wait for my next victim!</source>
        <translation>Ich kann mein nächstes Opfer kaum erwarten!</translation>
    </message>
    <message>
        <source>Romeo must die!</source>
        <translation>Romeo muss sterben!</translation>
    </message>
    <message>
        <source>Who&apos;s your daddy!</source>
        <translation>Wer ist hier der Boss!</translation>
    </message>
    <message>
        <source>The Fourfall is coming to get you!</source>
        <translation>Der Fourfall kommt dich holen!</translation>
    </message>
    <message>
        <source>Your Move</source>
        <translation>Dein Zug</translation>
    </message>
    <message>
        <source>Thinking...</source>
        <translation>Denke nach...</translation>
    </message>
    <message>
        <source>You`ve Won!</source>
        <translation>Du hast gewonnen!</translation>
    </message>
    <message>
        <source>You`ve Lost</source>
        <translation>Du hast verloren</translation>
    </message>
    <message>
        <source>Let the games begin!</source>
        <translation>Die Spiele mögen beginnen!</translation>
    </message>
    <message>
        <source>Best play: a draw</source>
        <translation>Bestes Spiel: Remis</translation>
    </message>
    <message>
        <source>This move wins</source>
        <translation>Dieser Zug gewinnt</translation>
    </message>
    <message>
        <source>Computer&apos;s next move wins</source>
        <translation>Computer gewinnt sofort</translation>
    </message>
    <message>
        <source>Your %1st move wins</source>
        <translation>Dein %1. Zug gewinnt</translation>
    </message>
    <message>
        <source>Your %1nd move wins</source>
        <translation>Dein %1. Zug gewinnt</translation>
    </message>
    <message>
        <source>Your %1rd move wins</source>
        <translation>Dein %1. Zug gewinnt</translation>
    </message>
    <message>
        <source>Your %1th move wins</source>
        <translation>Dein %1. Zug gewinnt</translation>
    </message>
    <message>
        <source>Computer&apos;s %1st move wins</source>
        <translation>%1. Computerzug gewinnt</translation>
    </message>
    <message>
        <source>Computer&apos;s %1nd move wins</source>
        <translation>%1. Computerzug gewinnt</translation>
    </message>
    <message>
        <source>Computer&apos;s %1rd move wins</source>
        <translation>%1. Computerzug gewinnt</translation>
    </message>
    <message>
        <source>Computer&apos;s %1th move wins</source>
        <translation>%1. Computerzug gewinnt</translation>
    </message>
    <message>
        <source>Finding the best move...</source>
        <translation>Suche den besten Zug...</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>© 2026 the Fourfall team</source>
        <translation>© 2026 Fourfall-Team</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation>Web: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
</context>
<context>
    <name>TBoardAccess</name>
    <message>
        <source>Board</source>
        <translation>Spielbrett</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Reihe %1</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Your stone (Red)</source>
        <translation>Dein Stein (Rot)</translation>
    </message>
    <message>
        <source>The computer&apos;s stone (Red)</source>
        <translation>Stein des Computers (Rot)</translation>
    </message>
    <message>
        <source>Your stone (Blue)</source>
        <translation>Dein Stein (Blau)</translation>
    </message>
    <message>
        <source>The computer&apos;s stone (Blue)</source>
        <translation>Stein des Computers (Blau)</translation>
    </message>
    <message>
        <source>%1, column %2, row %3</source>
        <translation>%1, Spalte %2, Reihe %3</translation>
    </message>
    <message>
        <source>The computer played column %1, row %2.</source>
        <translation>Der Computer spielt Spalte %1, Reihe %2.</translation>
    </message>
    <message>
        <source>You played column %1, row %2.</source>
        <translation>Du spielst Spalte %1, Reihe %2.</translation>
    </message>
    <message>
        <source>The board is full.</source>
        <translation>Das Brett ist voll.</translation>
    </message>
</context>
<context>
    <name>TfrmFourfall</name>
    <message>
        <source>Level:</source>
        <translation>Stufe:</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <source>Think Output:</source>
        <translation>Denkanzeige:</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Chatterbox</source>
        <translation>Plaudern</translation>
    </message>
    <message>
        <source>Search info</source>
        <translation>Suchdaten</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Take Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Think Output</source>
        <translation>Denkanzeige</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Neues Spiel.</translation>
    </message>
    <message>
        <source>Moves taken back: %1.</source>
        <translation>Zurückgenommene Züge: %1.</translation>
    </message>
    <message>
        <source>Please re-install Fourfall!</source>
        <translation>Bitte installiere Fourfall neu!</translation>
    </message>
</context>
<context>
    <name>TsuiForm</name>
    <message>
        <source>Window Menu</source>
        <translation>Fenstermenü</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Maximise</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Verschieben</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Größe ändern</translation>
    </message>
    <message>
        <source>Mi&amp;nimise</source>
        <translation>Mi&amp;nimieren</translation>
    </message>
    <message>
        <source>Ma&amp;ximise</source>
        <translation>Ma&amp;ximieren</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
</context>
</TS>
