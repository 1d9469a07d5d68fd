<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>Game</name>
    <message>
        <source>Score: Win in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score: Lose in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moves/second: %1k</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Moves: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I think, therefore I am</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hmmm, now what are you up to?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hurry up, we don&apos;t have all day!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hurry up, we don&apos;t have all day! Well, actually I have :)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decisions, decisions...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>So how&apos;s the weather down there?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nice day, isn&apos;t it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tick... tick... tick....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La la la, la la laaaa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ribbit, ribbit...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is this going to take all day?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interesting move...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I thought you&apos;d play that</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now why on earth did you make that move?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I always wanted to be a musician</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you just going to sit there, or make a move?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I was bo-horn under a waaan-dring star...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now why did you do that?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La di dah!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are we there yet?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All work and no play makes Jack a dull boy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is your strategy?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t fool me with tactics!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I see what you mean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, yes...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>And here we are</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>And there you are</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I&apos;m feeling very hot suddenly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>So, what are you up to?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tell me more about yourself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I&apos;m not very good with small talk...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do I have to do all the talking around here?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Have you done something with your hair?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once a PC, always a PC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sometimes I surprise myself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t teach an old dog new tricks!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Haven&apos;t I seen that move before?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick, what&apos;s the square root of 7832?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Haven&apos;t I seen you before?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nice day for a braai...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>So, this is how you want to play!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you ready for my master plan?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome wasn&apos;t build in a day, you know</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I think you&apos;ve go something on your nose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you like my hat?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I&apos;m so glad you came - the CDROM wanted to make a move on me!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tell the hard drive to stop it!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do I smell something burning?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any new gossip I might be interested in?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Know any good jokes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When I grow up, I want to be a chess player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some days I just don&apos;t feel like booting up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I&apos;ve been watching you for quite some time now, Mr Anderson...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Why do I get a feeling of deja vu?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Careful, it&apos;s slippery out here!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Have you been practising?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please don&apos;t kill me, I&apos;m just an innocent, household PC! </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The force is strong with this one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some you win, some you lose!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My whole world is tumbling down!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I will take revenge with my next game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must try chess!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;re way too good for me!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I salute you!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wow, that was good!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I&apos;m not worthy!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are a good player!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When I grow up, I want to be as good as you are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I will crush you like a fly!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I is invisible!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taste my wrath!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Santa is going to get you! Ho ha ha!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rambo, you came here to DIE!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some I win, some you lose!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>They predicted thundershowers today...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>And the winner is.... Me!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Better luck next time!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thanks for boosting my morale!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I can&apos;t wait for my next victim!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Romeo must die!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Who&apos;s your daddy!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Fourfall is coming to get you!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thinking...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You`ve Won!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You`ve Lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Let the games begin!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>© 2026 the Fourfall team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TBoardAccess</name>
    <message>
        <source>Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your stone (Red)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The computer&apos;s stone (Red)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your stone (Blue)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The computer&apos;s stone (Blue)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, column %2, row %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The computer played column %1, row %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You played column %1, row %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The board is full.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmFourfall</name>
    <message>
        <source>Level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Think Output:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chatterbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Think Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moves taken back: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please re-install Fourfall!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TsuiForm</name>
    <message>
        <source>Window Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mi&amp;nimise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ma&amp;ximise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
