<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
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
        <translation>P%1</translation>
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
        <translation>Ocena: wygrana w %1</translation>
    </message>
    <message>
        <source>Score: Lose in %1</source>
        <translation>Ocena: przegrana w %1</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Ocena: %1</translation>
    </message>
    <message>
        <source>Moves/second: %1k</source>
        <translation>Ruchy/sekundę: %1k</translation>
    </message>
    <message>
        <source>Total Moves: %1</source>
        <translation>Ruchów łącznie: %1</translation>
    </message>
    <message>
        <source>I think, therefore I am</source>
        <translation>Myślę, więc jestem</translation>
    </message>
    <message>
        <source>Hmmm, now what are you up to?</source>
        <translation>Hmmm, co ty znowu kombinujesz?</translation>
    </message>
    <message>
        <source>Hurry up, we don&apos;t have all day!</source>
        <translation>Pospiesz się, nie mamy całego dnia!</translation>
    </message>
    <message>
        <source>Hurry up, we don&apos;t have all day! Well, actually I have :)</source>
        <translation>Pospiesz się, nie mamy całego dnia! No, właściwie ja mam :)</translation>
    </message>
    <message>
        <source>Decisions, decisions...</source>
        <translation>Decyzje, decyzje...</translation>
    </message>
    <message>
        <source>So how&apos;s the weather down there?</source>
        <translation>No i jaka tam na dole pogoda?</translation>
    </message>
    <message>
        <source>Nice day, isn&apos;t it?</source>
        <translation>Ładny dzień, prawda?</translation>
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
        <translation>Kum, kum...</translation>
    </message>
    <message>
        <source>Is this going to take all day?</source>
        <translation>To potrwa cały dzień?</translation>
    </message>
    <message>
        <source>Interesting move...</source>
        <translation>Ciekawy ruch...</translation>
    </message>
    <message>
        <source>I thought you&apos;d play that</source>
        <translation>Wiedziałem, że tak zagrasz</translation>
    </message>
    <message>
        <source>Now why on earth did you make that move?</source>
        <translation>Po co, na litość, zrobiłeś ten ruch?</translation>
    </message>
    <message>
        <source>I always wanted to be a musician</source>
        <translation>Zawsze chciałem być muzykiem</translation>
    </message>
    <message>
        <source>Are you just going to sit there, or make a move?</source>
        <translation>Będziesz tak siedzieć, czy wykonasz ruch?</translation>
    </message>
    <message>
        <source>I was bo-horn under a waaan-dring star...</source>
        <translation>Uro-o-dziłem się pod wę-ę-drowną gwiazdą...</translation>
    </message>
    <message>
        <source>Now why did you do that?</source>
        <translation>No i po co to zrobiłeś?</translation>
    </message>
    <message>
        <source>La di dah!</source>
        <translation>Tra la la!</translation>
    </message>
    <message>
        <source>Are we there yet?</source>
        <translation>Daleko jeszcze?</translation>
    </message>
    <message>
        <source>All work and no play makes Jack a dull boy</source>
        <translation>Sama praca bez zabawy czyni Jacka nudnym chłopcem</translation>
    </message>
    <message>
        <source>What is your strategy?</source>
        <translation>Jaka jest twoja strategia?</translation>
    </message>
    <message>
        <source>Can&apos;t fool me with tactics!</source>
        <translation>Taktyką mnie nie nabierzesz!</translation>
    </message>
    <message>
        <source>I see what you mean</source>
        <translation>Rozumiem, do czego zmierzasz</translation>
    </message>
    <message>
        <source>Yes, yes...</source>
        <translation>Tak, tak...</translation>
    </message>
    <message>
        <source>And here we are</source>
        <translation>No i jesteśmy</translation>
    </message>
    <message>
        <source>And there you are</source>
        <translation>A oto i ty</translation>
    </message>
    <message>
        <source>I&apos;m feeling very hot suddenly</source>
        <translation>Nagle zrobiło mi się bardzo gorąco</translation>
    </message>
    <message>
        <source>So, what are you up to?</source>
        <translation>No to co kombinujesz?</translation>
    </message>
    <message>
        <source>Tell me more about yourself</source>
        <translation>Opowiedz mi coś o sobie</translation>
    </message>
    <message>
        <source>I&apos;m not very good with small talk...</source>
        <translation>Nie jestem dobry w pogawędkach...</translation>
    </message>
    <message>
        <source>Do I have to do all the talking around here?</source>
        <translation>Czy tylko ja mam tu gadać?</translation>
    </message>
    <message>
        <source>Have you done something with your hair?</source>
        <translation>Zmieniłeś fryzurę?</translation>
    </message>
    <message>
        <source>Once a PC, always a PC</source>
        <translation>Raz pecet, zawsze pecet</translation>
    </message>
    <message>
        <source>Sometimes I surprise myself</source>
        <translation>Czasem sam siebie zaskakuję</translation>
    </message>
    <message>
        <source>Can&apos;t teach an old dog new tricks!</source>
        <translation>Starego psa nie nauczysz nowych sztuczek!</translation>
    </message>
    <message>
        <source>Haven&apos;t I seen that move before?</source>
        <translation>Czy ja już gdzieś nie widziałem tego ruchu?</translation>
    </message>
    <message>
        <source>Quick, what&apos;s the square root of 7832?</source>
        <translation>Szybko, ile to pierwiastek z 7832?</translation>
    </message>
    <message>
        <source>Haven&apos;t I seen you before?</source>
        <translation>Czy my się skądś nie znamy?</translation>
    </message>
    <message>
        <source>Nice day for a braai...</source>
        <translation>Dobry dzień na grilla...</translation>
    </message>
    <message>
        <source>So, this is how you want to play!</source>
        <translation>A więc tak chcesz grać!</translation>
    </message>
    <message>
        <source>Are you ready for my master plan?</source>
        <translation>Gotów na mój genialny plan?</translation>
    </message>
    <message>
        <source>Rome wasn&apos;t build in a day, you know</source>
        <translation>Nie od razu Rzym zbudowano, wiesz</translation>
    </message>
    <message>
        <source>I think you&apos;ve go something on your nose</source>
        <translation>Chyba masz coś na nosie</translation>
    </message>
    <message>
        <source>Do you like my hat?</source>
        <translation>Podoba ci się mój kapelusz?</translation>
    </message>
    <message>
        <source>I&apos;m so glad you came - the CDROM wanted to make a move on me!</source>
        <translation>Jak dobrze, że jesteś - napęd CD-ROM zaczął się do mnie przystawiać!</translation>
    </message>
    <message>
        <source>Tell the hard drive to stop it!</source>
        <translation>Powiedz dyskowi twardemu, żeby przestał!</translation>
    </message>
    <message>
        <source>Do I smell something burning?</source>
        <translation>Czy coś się tu pali?</translation>
    </message>
    <message>
        <source>Any new gossip I might be interested in?</source>
        <translation>Jakieś nowe ploteczki, które mogą mnie zainteresować?</translation>
    </message>
    <message>
        <source>Know any good jokes?</source>
        <translation>Znasz jakiś dobry dowcip?</translation>
    </message>
    <message>
        <source>When I grow up, I want to be a chess player</source>
        <translation>Jak dorosnę, zostanę szachistą</translation>
    </message>
    <message>
        <source>Some days I just don&apos;t feel like booting up</source>
        <translation>Są dni, kiedy po prostu nie chce mi się uruchamiać</translation>
    </message>
    <message>
        <source>I&apos;ve been watching you for quite some time now, Mr Anderson...</source>
        <translation>Obserwuję pana już od dłuższego czasu, panie Anderson...</translation>
    </message>
    <message>
        <source>Why do I get a feeling of deja vu?</source>
        <translation>Czemu mam wrażenie déjà vu?</translation>
    </message>
    <message>
        <source>Careful, it&apos;s slippery out here!</source>
        <translation>Uważaj, tu jest ślisko!</translation>
    </message>
    <message>
        <source>Have you been practising?</source>
        <translation>Trenowałeś?</translation>
    </message>
    <message>
        <source>Please don&apos;t kill me, I&apos;m just an innocent, household PC! </source>
        <translation>Nie zabijaj mnie, jestem tylko niewinnym domowym pecetem! </translation>
    </message>
    <message>
        <source>The force is strong with this one</source>
        <translation>Moc jest silna w tym tutaj</translation>
    </message>
    <message>
        <source>Some you win, some you lose!</source>
        <translation>Raz się wygrywa, raz się przegrywa!</translation>
    </message>
    <message>
        <source>My whole world is tumbling down!</source>
        <translation>Cały mój świat się wali!</translation>
    </message>
    <message>
        <source>I will take revenge with my next game.</source>
        <translation>Zemszczę się w następnej partii.</translation>
    </message>
    <message>
        <source>You must try chess!</source>
        <translation>Musisz spróbować szachów!</translation>
    </message>
    <message>
        <source>You&apos;re way too good for me!</source>
        <translation>Jesteś dla mnie za dobry!</translation>
    </message>
    <message>
        <source>I salute you!</source>
        <translation>Chylę czoła!</translation>
    </message>
    <message>
        <source>Wow, that was good!</source>
        <translation>Łał, to było dobre!</translation>
    </message>
    <message>
        <source>I&apos;m not worthy!</source>
        <translation>Nie jestem godzien!</translation>
    </message>
    <message>
        <source>You are a good player!</source>
        <translation>Dobrze grasz!</translation>
    </message>
    <message>
        <source>When I grow up, I want to be as good as you are.</source>
        <translation>Jak dorosnę, chcę być tak dobry jak ty.</translation>
    </message>
    <message>
        <source>I will crush you like a fly!</source>
        <translation>Zgniotę cię jak muchę!</translation>
    </message>
    <message>
        <source>I is invisible!!!</source>
        <translation>Ja być niewidzialny!!!</translation>
    </message>
    <message>
        <source>Taste my wrath!</source>
        <translation>Poczuj mój gniew!</translation>
    </message>
    <message>
        <source>Santa is going to get you! Ho ha ha!!!</source>
        <translation>Mikołaj cię dopadnie! Ho ha ha!!!</translation>
    </message>
    <message>
        <source>Rambo, you came here to DIE!!!</source>
        <translation>Rambo, przyszedłeś tu UMRZEĆ!!!</translation>
    </message>
    <message>
        <source>Some I win, some you lose!</source>
        <translation>Raz ja wygrywam, raz ty przegrywasz!</translation>
    </message>
    <message>
        <source>They predicted thundershowers today...</source>
        <translation>Zapowiadali dziś burze...</translation>
    </message>
    <message>
        <source>And the winner is.... Me!</source>
        <translation>A zwycięzcą jest.... ja!</translation>
    </message>
    <message>
        <source>Better luck next time!</source>
        <translation>Więcej szczęścia następnym razem!</translation>
    </message>
    <message>
        <source>Thanks for boosting my morale!</source>
        <translation>Dzięki, że podnosisz mnie na duchu!</translation>
    </message>
    <message>
        <source>I can&apos;t wait for my next victim!</source>
        <translation>Nie mogę się doczekać następnej ofiary!</translation>
    </message>
    <message>
        <source>Romeo must die!</source>
        <translation>Romeo musi zginąć!</translation>
    </message>
    <message>
        <source>Who&apos;s your daddy!</source>
        <translation>Kto tu rządzi!</translation>
    </message>
    <message>
        <source>The Fourfall is coming to get you!</source>
        <translation>Fourfall już po ciebie idzie!</translation>
    </message>
    <message>
        <source>Your Move</source>
        <translation>Twój ruch</translation>
    </message>
    <message>
        <source>Thinking...</source>
        <translation>Myślę...</translation>
    </message>
    <message>
        <source>You`ve Won!</source>
        <translation>Wygrana!</translation>
    </message>
    <message>
        <source>You`ve Lost</source>
        <translation>Przegrana</translation>
    </message>
    <message>
        <source>Let the games begin!</source>
        <translation>Niech gra się zacznie!</translation>
    </message>
    <message>
        <source>Best play: a draw</source>
        <translation>Najlepsza gra: remis</translation>
    </message>
    <message>
        <source>This move wins</source>
        <translation>Ten ruch wygrywa</translation>
    </message>
    <message>
        <source>Computer&apos;s next move wins</source>
        <translation>Komputer wygrywa od razu</translation>
    </message>
    <message>
        <source>Your %1st move wins</source>
        <translation>Twój %1. ruch wygrywa</translation>
    </message>
    <message>
        <source>Your %1nd move wins</source>
        <translation>Twój %1. ruch wygrywa</translation>
    </message>
    <message>
        <source>Your %1rd move wins</source>
        <translation>Twój %1. ruch wygrywa</translation>
    </message>
    <message>
        <source>Your %1th move wins</source>
        <translation>Twój %1. ruch wygrywa</translation>
    </message>
    <message>
        <source>Computer&apos;s %1st move wins</source>
        <translation>%1. ruch komputera wygrywa</translation>
    </message>
    <message>
        <source>Computer&apos;s %1nd move wins</source>
        <translation>%1. ruch komputera wygrywa</translation>
    </message>
    <message>
        <source>Computer&apos;s %1rd move wins</source>
        <translation>%1. ruch komputera wygrywa</translation>
    </message>
    <message>
        <source>Computer&apos;s %1th move wins</source>
        <translation>%1. ruch komputera wygrywa</translation>
    </message>
    <message>
        <source>Finding the best move...</source>
        <translation>Szukam najlepszego ruchu...</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>© 2026 the Fourfall team</source>
        <translation>© 2026 zespół Fourfall</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation>Strona: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Wersja: %1</translation>
    </message>
</context>
<context>
    <name>TBoardAccess</name>
    <message>
        <source>Board</source>
        <translation>Plansza</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Kolumna %1</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Rząd %1</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Puste</translation>
    </message>
    <message>
        <source>Your stone (Red)</source>
        <translation>Twój krążek (czerwony)</translation>
    </message>
    <message>
        <source>The computer&apos;s stone (Red)</source>
        <translation>Krążek komputera (czerwony)</translation>
    </message>
    <message>
        <source>Your stone (Blue)</source>
        <translation>Twój krążek (niebieski)</translation>
    </message>
    <message>
        <source>The computer&apos;s stone (Blue)</source>
        <translation>Krążek komputera (niebieski)</translation>
    </message>
    <message>
        <source>%1, column %2, row %3</source>
        <translation>%1, kolumna %2, rząd %3</translation>
    </message>
    <message>
        <source>The computer played column %1, row %2.</source>
        <translation>Ruch komputera: kolumna %1, rząd %2.</translation>
    </message>
    <message>
        <source>You played column %1, row %2.</source>
        <translation>Twój ruch: kolumna %1, rząd %2.</translation>
    </message>
    <message>
        <source>The board is full.</source>
        <translation>Plansza jest pełna.</translation>
    </message>
</context>
<context>
    <name>TfrmFourfall</name>
    <message>
        <source>Level:</source>
        <translation>Poziom:</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>Kolor:</translation>
    </message>
    <message>
        <source>Think Output:</source>
        <translation>Pokazuj:</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Chatterbox</source>
        <translation>Gaduła</translation>
    </message>
    <message>
        <source>Search info</source>
        <translation>Analiza</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>Take Back</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Think Output</source>
        <translation>Myśli</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Nowa gra.</translation>
    </message>
    <message>
        <source>Moves taken back: %1.</source>
        <translation>Cofnięte ruchy: %1.</translation>
    </message>
    <message>
        <source>Please re-install Fourfall!</source>
        <translation>Zainstaluj Fourfall ponownie!</translation>
    </message>
</context>
<context>
    <name>TsuiForm</name>
    <message>
        <source>Window Menu</source>
        <translation>Menu okna</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Maximise</source>
        <translation>Maksymalizuj</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Przywróć</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>Prze&amp;suń</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Rozmiar</translation>
    </message>
    <message>
        <source>Mi&amp;nimise</source>
        <translation>Mi&amp;nimalizuj</translation>
    </message>
    <message>
        <source>Ma&amp;ximise</source>
        <translation>Ma&amp;ksymalizuj</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
</context>
</TS>
