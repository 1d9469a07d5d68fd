<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AnalysisRow</name>
    <message>
        <source>W%1</source>
        <extracomment>Analysis row, over a column: a win, four falls on the mover&apos;s move %1. One letter.</extracomment>
        <translation>W%1</translation>
    </message>
    <message>
        <source>L%1</source>
        <extracomment>Analysis row, over a column: a loss, four falls on the opponent&apos;s move %1. One letter.</extracomment>
        <translation>V%1</translation>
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
        <translation>Score: winst in %1</translation>
    </message>
    <message>
        <source>Score: Lose in %1</source>
        <translation>Score: verlies in %1</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Score: %1</translation>
    </message>
    <message>
        <source>Moves/second: %1k</source>
        <translation>Zetten/seconde: %1k</translation>
    </message>
    <message>
        <source>Total Moves: %1</source>
        <translation>Zetten totaal: %1</translation>
    </message>
    <message>
        <source>I think, therefore I am</source>
        <translation>Ik denk, dus ik ben</translation>
    </message>
    <message>
        <source>Hmmm, now what are you up to?</source>
        <translation>Hmmm, wat ben je nu weer van plan?</translation>
    </message>
    <message>
        <source>Hurry up, we don&apos;t have all day!</source>
        <translation>Schiet op, we hebben niet de hele dag!</translation>
    </message>
    <message>
        <source>Hurry up, we don&apos;t have all day! Well, actually I have :)</source>
        <translation>Schiet op, we hebben niet de hele dag! Nou ja, ik wel :)</translation>
    </message>
    <message>
        <source>Decisions, decisions...</source>
        <translation>Keuzes, keuzes...</translation>
    </message>
    <message>
        <source>So how&apos;s the weather down there?</source>
        <translation>En, hoe is het weer daar beneden?</translation>
    </message>
    <message>
        <source>Nice day, isn&apos;t it?</source>
        <translation>Mooie dag, hè?</translation>
    </message>
    <message>
        <source>Tick... tick... tick....</source>
        <translation>Tik... tak... tik....</translation>
    </message>
    <message>
        <source>La la la, la la laaaa</source>
        <translation>La la la, la la laaaa</translation>
    </message>
    <message>
        <source>Ribbit, ribbit...</source>
        <translation>Kwaak, kwaak...</translation>
    </message>
    <message>
        <source>Is this going to take all day?</source>
        <translation>Gaat dit de hele dag duren?</translation>
    </message>
    <message>
        <source>Interesting move...</source>
        <translation>Interessante zet...</translation>
    </message>
    <message>
        <source>I thought you&apos;d play that</source>
        <translation>Ik dacht al dat je dat zou spelen</translation>
    </message>
    <message>
        <source>Now why on earth did you make that move?</source>
        <translation>Waarom heb je in vredesnaam die zet gedaan?</translation>
    </message>
    <message>
        <source>I always wanted to be a musician</source>
        <translation>Ik wilde altijd al muzikant worden</translation>
    </message>
    <message>
        <source>Are you just going to sit there, or make a move?</source>
        <translation>Blijf je daar zitten of doe je nog een zet?</translation>
    </message>
    <message>
        <source>I was bo-horn under a waaan-dring star...</source>
        <translation>Ik ben gebo-oren onder een zwe-e-rvende ster...</translation>
    </message>
    <message>
        <source>Now why did you do that?</source>
        <translation>Waarom deed je dat nou?</translation>
    </message>
    <message>
        <source>La di dah!</source>
        <translation>Tralala!</translation>
    </message>
    <message>
        <source>Are we there yet?</source>
        <translation>Zijn we er al?</translation>
    </message>
    <message>
        <source>All work and no play makes Jack a dull boy</source>
        <translation>Alleen maar werken en nooit spelen maakt Jack een saaie jongen</translation>
    </message>
    <message>
        <source>What is your strategy?</source>
        <translation>Wat is je strategie?</translation>
    </message>
    <message>
        <source>Can&apos;t fool me with tactics!</source>
        <translation>Met tactiek hou je mij niet voor de gek!</translation>
    </message>
    <message>
        <source>I see what you mean</source>
        <translation>Ik snap wat je bedoelt</translation>
    </message>
    <message>
        <source>Yes, yes...</source>
        <translation>Ja, ja...</translation>
    </message>
    <message>
        <source>And here we are</source>
        <translation>En hier zijn we dan</translation>
    </message>
    <message>
        <source>And there you are</source>
        <translation>En daar ben jij</translation>
    </message>
    <message>
        <source>I&apos;m feeling very hot suddenly</source>
        <translation>Ik krijg het ineens erg warm</translation>
    </message>
    <message>
        <source>So, what are you up to?</source>
        <translation>Zo, wat ben je van plan?</translation>
    </message>
    <message>
        <source>Tell me more about yourself</source>
        <translation>Vertel eens wat meer over jezelf</translation>
    </message>
    <message>
        <source>I&apos;m not very good with small talk...</source>
        <translation>Ik ben niet zo goed in koetjes en kalfjes...</translation>
    </message>
    <message>
        <source>Do I have to do all the talking around here?</source>
        <translation>Moet ik hier soms al het praten doen?</translation>
    </message>
    <message>
        <source>Have you done something with your hair?</source>
        <translation>Heb je iets met je haar gedaan?</translation>
    </message>
    <message>
        <source>Once a PC, always a PC</source>
        <translation>Eens een pc, altijd een pc</translation>
    </message>
    <message>
        <source>Sometimes I surprise myself</source>
        <translation>Soms verras ik mezelf</translation>
    </message>
    <message>
        <source>Can&apos;t teach an old dog new tricks!</source>
        <translation>Oude honden leer je geen nieuwe kunstjes!</translation>
    </message>
    <message>
        <source>Haven&apos;t I seen that move before?</source>
        <translation>Heb ik die zet niet eerder gezien?</translation>
    </message>
    <message>
        <source>Quick, what&apos;s the square root of 7832?</source>
        <translation>Snel, wat is de wortel uit 7832?</translation>
    </message>
    <message>
        <source>Haven&apos;t I seen you before?</source>
        <translation>Hebben wij elkaar niet eerder gezien?</translation>
    </message>
    <message>
        <source>Nice day for a braai...</source>
        <translation>Mooi weer om te barbecueën...</translation>
    </message>
    <message>
        <source>So, this is how you want to play!</source>
        <translation>Zo, dus zo wil je spelen!</translation>
    </message>
    <message>
        <source>Are you ready for my master plan?</source>
        <translation>Ben je klaar voor mijn meesterplan?</translation>
    </message>
    <message>
        <source>Rome wasn&apos;t build in a day, you know</source>
        <translation>Rome is ook niet in één dag gebouwd, hoor</translation>
    </message>
    <message>
        <source>I think you&apos;ve go something on your nose</source>
        <translation>Volgens mij zit er iets op je neus</translation>
    </message>
    <message>
        <source>Do you like my hat?</source>
        <translation>Vind je mijn hoed mooi?</translation>
    </message>
    <message>
        <source>I&apos;m so glad you came - the CDROM wanted to make a move on me!</source>
        <translation>Gelukkig ben je er - de cd-romspeler probeerde me te versieren!</translation>
    </message>
    <message>
        <source>Tell the hard drive to stop it!</source>
        <translation>Zeg tegen de harde schijf dat hij moet ophouden!</translation>
    </message>
    <message>
        <source>Do I smell something burning?</source>
        <translation>Ruik ik hier iets branden?</translation>
    </message>
    <message>
        <source>Any new gossip I might be interested in?</source>
        <translation>Nog nieuwe roddels die mij interesseren?</translation>
    </message>
    <message>
        <source>Know any good jokes?</source>
        <translation>Ken je een goeie mop?</translation>
    </message>
    <message>
        <source>When I grow up, I want to be a chess player</source>
        <translation>Als ik groot ben, word ik schaker</translation>
    </message>
    <message>
        <source>Some days I just don&apos;t feel like booting up</source>
        <translation>Sommige dagen heb ik gewoon geen zin om op te starten</translation>
    </message>
    <message>
        <source>I&apos;ve been watching you for quite some time now, Mr Anderson...</source>
        <translation>Ik houd u al geruime tijd in de gaten, meneer Anderson...</translation>
    </message>
    <message>
        <source>Why do I get a feeling of deja vu?</source>
        <translation>Waarom heb ik een déjà-vugevoel?</translation>
    </message>
    <message>
        <source>Careful, it&apos;s slippery out here!</source>
        <translation>Pas op, het is hier glad!</translation>
    </message>
    <message>
        <source>Have you been practising?</source>
        <translation>Heb je soms geoefend?</translation>
    </message>
    <message>
        <source>Please don&apos;t kill me, I&apos;m just an innocent, household PC! </source>
        <translation>Alsjeblieft, maak me niet dood, ik ben maar een onschuldige huis-tuin-en-keuken-pc! </translation>
    </message>
    <message>
        <source>The force is strong with this one</source>
        <translation>De Kracht is sterk in deze</translation>
    </message>
    <message>
        <source>Some you win, some you lose!</source>
        <translation>Soms win je, soms verlies je!</translation>
    </message>
    <message>
        <source>My whole world is tumbling down!</source>
        <translation>Mijn hele wereld stort in!</translation>
    </message>
    <message>
        <source>I will take revenge with my next game.</source>
        <translation>Volgend spel neem ik wraak.</translation>
    </message>
    <message>
        <source>You must try chess!</source>
        <translation>Jij moet eens schaken!</translation>
    </message>
    <message>
        <source>You&apos;re way too good for me!</source>
        <translation>Je bent veel te goed voor mij!</translation>
    </message>
    <message>
        <source>I salute you!</source>
        <translation>Petje af!</translation>
    </message>
    <message>
        <source>Wow, that was good!</source>
        <translation>Wauw, die was goed!</translation>
    </message>
    <message>
        <source>I&apos;m not worthy!</source>
        <translation>Ik ben het niet waardig!</translation>
    </message>
    <message>
        <source>You are a good player!</source>
        <translation>Jij speelt goed!</translation>
    </message>
    <message>
        <source>When I grow up, I want to be as good as you are.</source>
        <translation>Als ik groot ben, wil ik net zo goed worden als jij.</translation>
    </message>
    <message>
        <source>I will crush you like a fly!</source>
        <translation>Ik verpletter je als een vlieg!</translation>
    </message>
    <message>
        <source>I is invisible!!!</source>
        <translation>Ik zijn onzichtbaar!!!</translation>
    </message>
    <message>
        <source>Taste my wrath!</source>
        <translation>Proef mijn toorn!</translation>
    </message>
    <message>
        <source>Santa is going to get you! Ho ha ha!!!</source>
        <translation>De Kerstman komt je halen! Ho ha ha!!!</translation>
    </message>
    <message>
        <source>Rambo, you came here to DIE!!!</source>
        <translation>Rambo, je bent hier gekomen om te STERVEN!!!</translation>
    </message>
    <message>
        <source>Some I win, some you lose!</source>
        <translation>Soms win ik, soms verlies jij!</translation>
    </message>
    <message>
        <source>They predicted thundershowers today...</source>
        <translation>Ze voorspelden onweersbuien vandaag...</translation>
    </message>
    <message>
        <source>And the winner is.... Me!</source>
        <translation>En de winnaar is.... ik!</translation>
    </message>
    <message>
        <source>Better luck next time!</source>
        <translation>Volgende keer beter!</translation>
    </message>
    <message>
        <source>Thanks for boosting my morale!</source>
        <translation>Bedankt voor de opkikker!</translation>
    </message>
    <message>
        <source>I can&apos;t wait for my next victim!</source>
        <translation>Ik kan niet wachten op mijn volgende slachtoffer!</translation>
    </message>
    <message>
        <source>Romeo must die!</source>
        <translation>Romeo moet sterven!</translation>
    </message>
    <message>
        <source>Who&apos;s your daddy!</source>
        <translation>Wie is hier de baas!</translation>
    </message>
    <message>
        <source>The Fourfall is coming to get you!</source>
        <translation>De Fourfall komt je halen!</translation>
    </message>
    <message>
        <source>Your Move</source>
        <translation>Jouw zet</translation>
    </message>
    <message>
        <source>Thinking...</source>
        <translation>Denken...</translation>
    </message>
    <message>
        <source>You`ve Won!</source>
        <translation>Je hebt gewonnen!</translation>
    </message>
    <message>
        <source>You`ve Lost</source>
        <translation>Je hebt verloren</translation>
    </message>
    <message>
        <source>Let the games begin!</source>
        <translation>Laat het spel beginnen!</translation>
    </message>
    <message>
        <source>Best play: a draw</source>
        <translation>Beste spel: remise</translation>
    </message>
    <message>
        <source>This move wins</source>
        <translation>Deze zet wint</translation>
    </message>
    <message>
        <source>Computer&apos;s next move wins</source>
        <translation>Computer wint direct</translation>
    </message>
    <message>
        <source>Your %1st move wins</source>
        <translation>Je %1e zet wint</translation>
    </message>
    <message>
        <source>Your %1nd move wins</source>
        <translation>Je %1e zet wint</translation>
    </message>
    <message>
        <source>Your %1rd move wins</source>
        <translation>Je %1e zet wint</translation>
    </message>
    <message>
        <source>Your %1th move wins</source>
        <translation>Je %1e zet wint</translation>
    </message>
    <message>
        <source>Computer&apos;s %1st move wins</source>
        <translation>%1e zet van de computer wint</translation>
    </message>
    <message>
        <source>Computer&apos;s %1nd move wins</source>
        <translation>%1e zet van de computer wint</translation>
    </message>
    <message>
        <source>Computer&apos;s %1rd move wins</source>
        <translation>%1e zet van de computer wint</translation>
    </message>
    <message>
        <source>Computer&apos;s %1th move wins</source>
        <translation>%1e zet van de computer wint</translation>
    </message>
    <message>
        <source>Finding the best move...</source>
        <translation>Beste zet zoeken...</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>© 2026 the Fourfall team</source>
        <translation>© 2026 het Fourfall-team</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation>Bezoek %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versie: %1</translation>
    </message>
</context>
<context>
    <name>TBoardAccess</name>
    <message>
        <source>Board</source>
        <translation>Speelbord</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Kolom %1</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Rij %1</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Leeg</translation>
    </message>
    <message>
        <source>Your stone (Red)</source>
        <translation>Jouw schijf (rood)</translation>
    </message>
    <message>
        <source>The computer&apos;s stone (Red)</source>
        <translation>Schijf van de computer (rood)</translation>
    </message>
    <message>
        <source>Your stone (Blue)</source>
        <translation>Jouw schijf (blauw)</translation>
    </message>
    <message>
        <source>The computer&apos;s stone (Blue)</source>
        <translation>Schijf van de computer (blauw)</translation>
    </message>
    <message>
        <source>%1, column %2, row %3</source>
        <translation>%1, kolom %2, rij %3</translation>
    </message>
    <message>
        <source>The computer played column %1, row %2.</source>
        <translation>De computer speelde kolom %1, rij %2.</translation>
    </message>
    <message>
        <source>You played column %1, row %2.</source>
        <translation>Jij speelde kolom %1, rij %2.</translation>
    </message>
    <message>
        <source>The board is full.</source>
        <translation>Het bord is vol.</translation>
    </message>
</context>
<context>
    <name>TfrmFourfall</name>
    <message>
        <source>Level:</source>
        <translation>Niveau:</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>Kleur:</translation>
    </message>
    <message>
        <source>Think Output:</source>
        <translation>Weergave:</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rood</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blauw</translation>
    </message>
    <message>
        <source>Chatterbox</source>
        <translation>Kletskous</translation>
    </message>
    <message>
        <source>Search info</source>
        <translation>Zoekinfo</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <source>Take Back</source>
        <translation>Terugzetten</translation>
    </message>
    <message>
        <source>Think Output</source>
        <translation>Gedachten</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Nieuw spel.</translation>
    </message>
    <message>
        <source>Moves taken back: %1.</source>
        <translation>Zetten teruggenomen: %1.</translation>
    </message>
    <message>
        <source>Please re-install Fourfall!</source>
        <translation>Installeer Fourfall opnieuw!</translation>
    </message>
</context>
<context>
    <name>TsuiForm</name>
    <message>
        <source>Window Menu</source>
        <translation>Venstermenu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Maximise</source>
        <translation>Maximaliseren</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimaliseren</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Herstellen</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Verplaatsen</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Grootte</translation>
    </message>
    <message>
        <source>Mi&amp;nimise</source>
        <translation>Mi&amp;nimaliseren</translation>
    </message>
    <message>
        <source>Ma&amp;ximise</source>
        <translation>Ma&amp;ximaliseren</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
</context>
</TS>
