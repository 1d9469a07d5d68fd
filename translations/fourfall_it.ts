<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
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
        <translation>S%1</translation>
    </message>
    <message>
        <source>D</source>
        <extracomment>Analysis row, over a column: a draw. One letter.</extracomment>
        <translation>P</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Score: Win in %1</source>
        <translation>Punteggio: vince in %1</translation>
    </message>
    <message>
        <source>Score: Lose in %1</source>
        <translation>Punteggio: perde in %1</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Punteggio: %1</translation>
    </message>
    <message>
        <source>Moves/second: %1k</source>
        <translation>Mosse/secondo: %1k</translation>
    </message>
    <message>
        <source>Total Moves: %1</source>
        <translation>Mosse totali: %1</translation>
    </message>
    <message>
        <source>I think, therefore I am</source>
        <translation>Penso, dunque sono</translation>
    </message>
    <message>
        <source>Hmmm, now what are you up to?</source>
        <translation>Mmm, e adesso cosa stai tramando?</translation>
    </message>
    <message>
        <source>Hurry up, we don&apos;t have all day!</source>
        <translation>Sbrigati, non abbiamo tutto il giorno!</translation>
    </message>
    <message>
        <source>Hurry up, we don&apos;t have all day! Well, actually I have :)</source>
        <translation>Sbrigati, non abbiamo tutto il giorno! Be&apos;, io sì :)</translation>
    </message>
    <message>
        <source>Decisions, decisions...</source>
        <translation>Decisioni, decisioni...</translation>
    </message>
    <message>
        <source>So how&apos;s the weather down there?</source>
        <translation>Allora, che tempo fa laggiù?</translation>
    </message>
    <message>
        <source>Nice day, isn&apos;t it?</source>
        <translation>Bella giornata, vero?</translation>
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
        <translation>Cra, cra...</translation>
    </message>
    <message>
        <source>Is this going to take all day?</source>
        <translation>Ci metterai tutto il giorno?</translation>
    </message>
    <message>
        <source>Interesting move...</source>
        <translation>Mossa interessante...</translation>
    </message>
    <message>
        <source>I thought you&apos;d play that</source>
        <translation>Lo sapevo che avresti giocato così</translation>
    </message>
    <message>
        <source>Now why on earth did you make that move?</source>
        <translation>Ma perché mai hai fatto quella mossa?</translation>
    </message>
    <message>
        <source>I always wanted to be a musician</source>
        <translation>Ho sempre voluto fare il musicista</translation>
    </message>
    <message>
        <source>Are you just going to sit there, or make a move?</source>
        <translation>Vuoi restare lì seduto o fare una mossa?</translation>
    </message>
    <message>
        <source>I was bo-horn under a waaan-dring star...</source>
        <translation>Sono na-a-to sotto una stella erra-a-ante...</translation>
    </message>
    <message>
        <source>Now why did you do that?</source>
        <translation>E perché l&apos;hai fatto?</translation>
    </message>
    <message>
        <source>La di dah!</source>
        <translation>Trallallà!</translation>
    </message>
    <message>
        <source>Are we there yet?</source>
        <translation>Siamo arrivati?</translation>
    </message>
    <message>
        <source>All work and no play makes Jack a dull boy</source>
        <translation>Il mattino ha l&apos;oro in bocca</translation>
    </message>
    <message>
        <source>What is your strategy?</source>
        <translation>Qual è la tua strategia?</translation>
    </message>
    <message>
        <source>Can&apos;t fool me with tactics!</source>
        <translation>Con la tattica non mi freghi!</translation>
    </message>
    <message>
        <source>I see what you mean</source>
        <translation>Capisco dove vuoi arrivare</translation>
    </message>
    <message>
        <source>Yes, yes...</source>
        <translation>Sì, sì...</translation>
    </message>
    <message>
        <source>And here we are</source>
        <translation>Ed eccoci qui</translation>
    </message>
    <message>
        <source>And there you are</source>
        <translation>Ed eccoti lì</translation>
    </message>
    <message>
        <source>I&apos;m feeling very hot suddenly</source>
        <translation>All&apos;improvviso ho molto caldo</translation>
    </message>
    <message>
        <source>So, what are you up to?</source>
        <translation>Allora, cosa combini?</translation>
    </message>
    <message>
        <source>Tell me more about yourself</source>
        <translation>Raccontami qualcosa di te</translation>
    </message>
    <message>
        <source>I&apos;m not very good with small talk...</source>
        <translation>Non sono bravo con le chiacchiere...</translation>
    </message>
    <message>
        <source>Do I have to do all the talking around here?</source>
        <translation>Devo parlare sempre io qui?</translation>
    </message>
    <message>
        <source>Have you done something with your hair?</source>
        <translation>Hai cambiato pettinatura?</translation>
    </message>
    <message>
        <source>Once a PC, always a PC</source>
        <translation>PC una volta, PC per sempre</translation>
    </message>
    <message>
        <source>Sometimes I surprise myself</source>
        <translation>A volte sorprendo perfino me stesso</translation>
    </message>
    <message>
        <source>Can&apos;t teach an old dog new tricks!</source>
        <translation>Il lupo perde il pelo ma non il vizio!</translation>
    </message>
    <message>
        <source>Haven&apos;t I seen that move before?</source>
        <translation>Questa mossa non l&apos;ho già vista?</translation>
    </message>
    <message>
        <source>Quick, what&apos;s the square root of 7832?</source>
        <translation>Presto, qual è la radice quadrata di 7832?</translation>
    </message>
    <message>
        <source>Haven&apos;t I seen you before?</source>
        <translation>Non ci siamo già visti?</translation>
    </message>
    <message>
        <source>Nice day for a braai...</source>
        <translation>Bella giornata per una grigliata...</translation>
    </message>
    <message>
        <source>So, this is how you want to play!</source>
        <translation>Ah, è così che vuoi giocare!</translation>
    </message>
    <message>
        <source>Are you ready for my master plan?</source>
        <translation>Sei pronto per il mio piano geniale?</translation>
    </message>
    <message>
        <source>Rome wasn&apos;t build in a day, you know</source>
        <translation>Roma non è stata costruita in un giorno, sai</translation>
    </message>
    <message>
        <source>I think you&apos;ve go something on your nose</source>
        <translation>Credo che tu abbia qualcosa sul naso</translation>
    </message>
    <message>
        <source>Do you like my hat?</source>
        <translation>Ti piace il mio cappello?</translation>
    </message>
    <message>
        <source>I&apos;m so glad you came - the CDROM wanted to make a move on me!</source>
        <translation>Meno male che sei arrivato: il CD-ROM ci stava provando con me!</translation>
    </message>
    <message>
        <source>Tell the hard drive to stop it!</source>
        <translation>Di&apos; al disco rigido di smetterla!</translation>
    </message>
    <message>
        <source>Do I smell something burning?</source>
        <translation>Sento puzza di bruciato?</translation>
    </message>
    <message>
        <source>Any new gossip I might be interested in?</source>
        <translation>Qualche pettegolezzo che potrebbe interessarmi?</translation>
    </message>
    <message>
        <source>Know any good jokes?</source>
        <translation>Conosci qualche bella barzelletta?</translation>
    </message>
    <message>
        <source>When I grow up, I want to be a chess player</source>
        <translation>Da grande voglio fare lo scacchista</translation>
    </message>
    <message>
        <source>Some days I just don&apos;t feel like booting up</source>
        <translation>Certi giorni non ho proprio voglia di avviarmi</translation>
    </message>
    <message>
        <source>I&apos;ve been watching you for quite some time now, Mr Anderson...</source>
        <translation>La sto osservando da parecchio tempo, signor Anderson...</translation>
    </message>
    <message>
        <source>Why do I get a feeling of deja vu?</source>
        <translation>Perché ho come un senso di déjà vu?</translation>
    </message>
    <message>
        <source>Careful, it&apos;s slippery out here!</source>
        <translation>Attento, qui si scivola!</translation>
    </message>
    <message>
        <source>Have you been practising?</source>
        <translation>Ti sei allenato?</translation>
    </message>
    <message>
        <source>Please don&apos;t kill me, I&apos;m just an innocent, household PC! </source>
        <translation>Non uccidermi, ti prego, sono solo un innocente PC di casa! </translation>
    </message>
    <message>
        <source>The force is strong with this one</source>
        <translation>La Forza è potente in questo qui</translation>
    </message>
    <message>
        <source>Some you win, some you lose!</source>
        <translation>A volte si vince, a volte si perde!</translation>
    </message>
    <message>
        <source>My whole world is tumbling down!</source>
        <translation>Il mio mondo sta crollando!</translation>
    </message>
    <message>
        <source>I will take revenge with my next game.</source>
        <translation>Mi vendicherò alla prossima partita.</translation>
    </message>
    <message>
        <source>You must try chess!</source>
        <translation>Dovresti provare gli scacchi!</translation>
    </message>
    <message>
        <source>You&apos;re way too good for me!</source>
        <translation>Sei troppo forte per me!</translation>
    </message>
    <message>
        <source>I salute you!</source>
        <translation>Tanto di cappello!</translation>
    </message>
    <message>
        <source>Wow, that was good!</source>
        <translation>Wow, bella mossa!</translation>
    </message>
    <message>
        <source>I&apos;m not worthy!</source>
        <translation>Non sono degno!</translation>
    </message>
    <message>
        <source>You are a good player!</source>
        <translation>Giochi bene!</translation>
    </message>
    <message>
        <source>When I grow up, I want to be as good as you are.</source>
        <translation>Da grande voglio essere bravo come te.</translation>
    </message>
    <message>
        <source>I will crush you like a fly!</source>
        <translation>Ti schiaccerò come una mosca!</translation>
    </message>
    <message>
        <source>I is invisible!!!</source>
        <translation>Io essere invisibile!!!</translation>
    </message>
    <message>
        <source>Taste my wrath!</source>
        <translation>Assaggia la mia ira!</translation>
    </message>
    <message>
        <source>Santa is going to get you! Ho ha ha!!!</source>
        <translation>Babbo Natale ti prenderà! Oh oh oh!!!</translation>
    </message>
    <message>
        <source>Rambo, you came here to DIE!!!</source>
        <translation>Rambo, sei venuto qui per MORIRE!!!</translation>
    </message>
    <message>
        <source>Some I win, some you lose!</source>
        <translation>A volte vinco io, a volte perdi tu!</translation>
    </message>
    <message>
        <source>They predicted thundershowers today...</source>
        <translation>Oggi davano temporali...</translation>
    </message>
    <message>
        <source>And the winner is.... Me!</source>
        <translation>E il vincitore è.... io!</translation>
    </message>
    <message>
        <source>Better luck next time!</source>
        <translation>Più fortuna la prossima volta!</translation>
    </message>
    <message>
        <source>Thanks for boosting my morale!</source>
        <translation>Grazie per avermi tirato su il morale!</translation>
    </message>
    <message>
        <source>I can&apos;t wait for my next victim!</source>
        <translation>Non vedo l&apos;ora di trovare la prossima vittima!</translation>
    </message>
    <message>
        <source>Romeo must die!</source>
        <translation>Romeo deve morire!</translation>
    </message>
    <message>
        <source>Who&apos;s your daddy!</source>
        <translation>Chi è il capo qui!</translation>
    </message>
    <message>
        <source>The Fourfall is coming to get you!</source>
        <translation>Il Fourfall sta venendo a prenderti!</translation>
    </message>
    <message>
        <source>Your Move</source>
        <translation>Tocca a te</translation>
    </message>
    <message>
        <source>Thinking...</source>
        <translation>Sto pensando...</translation>
    </message>
    <message>
        <source>You`ve Won!</source>
        <translation>Hai vinto!</translation>
    </message>
    <message>
        <source>You`ve Lost</source>
        <translation>Hai perso</translation>
    </message>
    <message>
        <source>Let the games begin!</source>
        <translation>Che la partita abbia inizio!</translation>
    </message>
    <message>
        <source>Best play: a draw</source>
        <translation>Miglior gioco: patta</translation>
    </message>
    <message>
        <source>This move wins</source>
        <translation>Questa mossa vince</translation>
    </message>
    <message>
        <source>Computer&apos;s next move wins</source>
        <translation>Il computer vince subito</translation>
    </message>
    <message>
        <source>Your %1st move wins</source>
        <translation>La tua mossa n. %1 vince</translation>
    </message>
    <message>
        <source>Your %1nd move wins</source>
        <translation>La tua mossa n. %1 vince</translation>
    </message>
    <message>
        <source>Your %1rd move wins</source>
        <translation>La tua mossa n. %1 vince</translation>
    </message>
    <message>
        <source>Your %1th move wins</source>
        <translation>La tua mossa n. %1 vince</translation>
    </message>
    <message>
        <source>Computer&apos;s %1st move wins</source>
        <translation>Il computer vince in %1</translation>
    </message>
    <message>
        <source>Computer&apos;s %1nd move wins</source>
        <translation>Il computer vince in %1</translation>
    </message>
    <message>
        <source>Computer&apos;s %1rd move wins</source>
        <translation>Il computer vince in %1</translation>
    </message>
    <message>
        <source>Computer&apos;s %1th move wins</source>
        <translation>Il computer vince in %1</translation>
    </message>
    <message>
        <source>Finding the best move...</source>
        <translation>Cerco la mossa migliore...</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>© 2026 the Fourfall team</source>
        <translation>© 2026 il team di Fourfall</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation>Visita %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versione: %1</translation>
    </message>
</context>
<context>
    <name>TBoardAccess</name>
    <message>
        <source>Board</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonna %1</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Riga %1</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vuota</translation>
    </message>
    <message>
        <source>Your stone (Red)</source>
        <translation>Tua pedina (rossa)</translation>
    </message>
    <message>
        <source>The computer&apos;s stone (Red)</source>
        <translation>Pedina del computer (rossa)</translation>
    </message>
    <message>
        <source>Your stone (Blue)</source>
        <translation>Tua pedina (blu)</translation>
    </message>
    <message>
        <source>The computer&apos;s stone (Blue)</source>
        <translation>Pedina del computer (blu)</translation>
    </message>
    <message>
        <source>%1, column %2, row %3</source>
        <translation>%1, colonna %2, riga %3</translation>
    </message>
    <message>
        <source>The computer played column %1, row %2.</source>
        <translation>Il computer ha giocato colonna %1, riga %2.</translation>
    </message>
    <message>
        <source>You played column %1, row %2.</source>
        <translation>Hai giocato colonna %1, riga %2.</translation>
    </message>
    <message>
        <source>The board is full.</source>
        <translation>La griglia è piena.</translation>
    </message>
</context>
<context>
    <name>TfrmFourfall</name>
    <message>
        <source>Level:</source>
        <translation>Livello:</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>Colore:</translation>
    </message>
    <message>
        <source>Think Output:</source>
        <translation>Mostra:</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Chatterbox</source>
        <translation>Chiacchiere</translation>
    </message>
    <message>
        <source>Search info</source>
        <translation>Ricerca</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nuovo gioco</translation>
    </message>
    <message>
        <source>Take Back</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Think Output</source>
        <translation>Pensieri</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Nuova partita.</translation>
    </message>
    <message>
        <source>Moves taken back: %1.</source>
        <translation>Mosse annullate: %1.</translation>
    </message>
    <message>
        <source>Please re-install Fourfall!</source>
        <translation>Reinstalla Fourfall!</translation>
    </message>
</context>
<context>
    <name>TsuiForm</name>
    <message>
        <source>Window Menu</source>
        <translation>Menu della finestra</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Maximise</source>
        <translation>Massimizza</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimizza</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Ripristina</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Sposta</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Dimensioni</translation>
    </message>
    <message>
        <source>Mi&amp;nimise</source>
        <translation>Mi&amp;nimizza</translation>
    </message>
    <message>
        <source>Ma&amp;ximise</source>
        <translation>Ma&amp;ssimizza</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
</context>
</TS>
