<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AnalysisRow</name>
    <message>
        <source>W%1</source>
        <extracomment>Analysis row, over a column: a win, four falls on the mover&apos;s move %1. One letter.</extracomment>
        <translation>В%1</translation>
    </message>
    <message>
        <source>L%1</source>
        <extracomment>Analysis row, over a column: a loss, four falls on the opponent&apos;s move %1. One letter.</extracomment>
        <translation>П%1</translation>
    </message>
    <message>
        <source>D</source>
        <extracomment>Analysis row, over a column: a draw. One letter.</extracomment>
        <translation>Н</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Score: Win in %1</source>
        <translation>Оценка: победа через %1</translation>
    </message>
    <message>
        <source>Score: Lose in %1</source>
        <translation>Оценка: поражение через %1</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Оценка: %1</translation>
    </message>
    <message>
        <source>Moves/second: %1k</source>
        <translation>Ходов/сек: %1k</translation>
    </message>
    <message>
        <source>Total Moves: %1</source>
        <translation>Всего ходов: %1</translation>
    </message>
    <message>
        <source>I think, therefore I am</source>
        <translation>Мыслю, следовательно, существую</translation>
    </message>
    <message>
        <source>Hmmm, now what are you up to?</source>
        <translation>Хмм, и что ты теперь задумал?</translation>
    </message>
    <message>
        <source>Hurry up, we don&apos;t have all day!</source>
        <translation>Поторопись, у нас не весь день впереди!</translation>
    </message>
    <message>
        <source>Hurry up, we don&apos;t have all day! Well, actually I have :)</source>
        <translation>Поторопись, у нас не весь день впереди! Хотя у меня-то весь :)</translation>
    </message>
    <message>
        <source>Decisions, decisions...</source>
        <translation>Выбор, выбор...</translation>
    </message>
    <message>
        <source>So how&apos;s the weather down there?</source>
        <translation>Ну как там погода внизу?</translation>
    </message>
    <message>
        <source>Nice day, isn&apos;t it?</source>
        <translation>Хороший денёк, правда?</translation>
    </message>
    <message>
        <source>Tick... tick... tick....</source>
        <translation>Тик... так... тик....</translation>
    </message>
    <message>
        <source>La la la, la la laaaa</source>
        <translation>Ля-ля-ля, ля-ля-ляяя</translation>
    </message>
    <message>
        <source>Ribbit, ribbit...</source>
        <translation>Ква, ква...</translation>
    </message>
    <message>
        <source>Is this going to take all day?</source>
        <translation>Это на весь день?</translation>
    </message>
    <message>
        <source>Interesting move...</source>
        <translation>Интересный ход...</translation>
    </message>
    <message>
        <source>I thought you&apos;d play that</source>
        <translation>Так я и думал, что ты так сходишь</translation>
    </message>
    <message>
        <source>Now why on earth did you make that move?</source>
        <translation>Ну зачем, скажи на милость, ты так сходил?</translation>
    </message>
    <message>
        <source>I always wanted to be a musician</source>
        <translation>Я всегда мечтал стать музыкантом</translation>
    </message>
    <message>
        <source>Are you just going to sit there, or make a move?</source>
        <translation>Так и будешь сидеть или всё-таки сходишь?</translation>
    </message>
    <message>
        <source>I was bo-horn under a waaan-dring star...</source>
        <translation>Я роди-и-ился под блужда-а-ающей звездой...</translation>
    </message>
    <message>
        <source>Now why did you do that?</source>
        <translation>Ну и зачем ты это сделал?</translation>
    </message>
    <message>
        <source>La di dah!</source>
        <translation>Тра-ля-ля!</translation>
    </message>
    <message>
        <source>Are we there yet?</source>
        <translation>Мы уже приехали?</translation>
    </message>
    <message>
        <source>All work and no play makes Jack a dull boy</source>
        <translation>Без забав и без затей Джек тупеет с каждым днём</translation>
    </message>
    <message>
        <source>What is your strategy?</source>
        <translation>Какая у тебя стратегия?</translation>
    </message>
    <message>
        <source>Can&apos;t fool me with tactics!</source>
        <translation>Тактикой меня не проведёшь!</translation>
    </message>
    <message>
        <source>I see what you mean</source>
        <translation>Понимаю, к чему ты клонишь</translation>
    </message>
    <message>
        <source>Yes, yes...</source>
        <translation>Да, да...</translation>
    </message>
    <message>
        <source>And here we are</source>
        <translation>И вот мы здесь</translation>
    </message>
    <message>
        <source>And there you are</source>
        <translation>А вот и ты</translation>
    </message>
    <message>
        <source>I&apos;m feeling very hot suddenly</source>
        <translation>Мне вдруг стало очень жарко</translation>
    </message>
    <message>
        <source>So, what are you up to?</source>
        <translation>Ну, что задумал?</translation>
    </message>
    <message>
        <source>Tell me more about yourself</source>
        <translation>Расскажи о себе</translation>
    </message>
    <message>
        <source>I&apos;m not very good with small talk...</source>
        <translation>Я не мастер светской беседы...</translation>
    </message>
    <message>
        <source>Do I have to do all the talking around here?</source>
        <translation>Мне что, одному тут разговаривать?</translation>
    </message>
    <message>
        <source>Have you done something with your hair?</source>
        <translation>Ты сменил причёску?</translation>
    </message>
    <message>
        <source>Once a PC, always a PC</source>
        <translation>Однажды ПК — навсегда ПК</translation>
    </message>
    <message>
        <source>Sometimes I surprise myself</source>
        <translation>Иногда я сам себе удивляюсь</translation>
    </message>
    <message>
        <source>Can&apos;t teach an old dog new tricks!</source>
        <translation>Старого пса новым трюкам не научишь!</translation>
    </message>
    <message>
        <source>Haven&apos;t I seen that move before?</source>
        <translation>Где-то я уже видел этот ход</translation>
    </message>
    <message>
        <source>Quick, what&apos;s the square root of 7832?</source>
        <translation>Быстро: сколько будет квадратный корень из 7832?</translation>
    </message>
    <message>
        <source>Haven&apos;t I seen you before?</source>
        <translation>Мы с тобой раньше не встречались?</translation>
    </message>
    <message>
        <source>Nice day for a braai...</source>
        <translation>Отличный день для шашлыков...</translation>
    </message>
    <message>
        <source>So, this is how you want to play!</source>
        <translation>Ах вот, значит, как ты хочешь играть!</translation>
    </message>
    <message>
        <source>Are you ready for my master plan?</source>
        <translation>Готов к моему гениальному плану?</translation>
    </message>
    <message>
        <source>Rome wasn&apos;t build in a day, you know</source>
        <translation>Москва не сразу строилась, знаешь ли</translation>
    </message>
    <message>
        <source>I think you&apos;ve go something on your nose</source>
        <translation>По-моему, у тебя что-то на носу</translation>
    </message>
    <message>
        <source>Do you like my hat?</source>
        <translation>Нравится моя шляпа?</translation>
    </message>
    <message>
        <source>I&apos;m so glad you came - the CDROM wanted to make a move on me!</source>
        <translation>Как хорошо, что ты пришёл, а то CD-ROM начал ко мне приставать!</translation>
    </message>
    <message>
        <source>Tell the hard drive to stop it!</source>
        <translation>Скажи жёсткому диску, чтобы прекратил!</translation>
    </message>
    <message>
        <source>Do I smell something burning?</source>
        <translation>Чем это пахнет? Горит что-то?</translation>
    </message>
    <message>
        <source>Any new gossip I might be interested in?</source>
        <translation>Есть свежие сплетни, которые мне понравятся?</translation>
    </message>
    <message>
        <source>Know any good jokes?</source>
        <translation>Знаешь хорошие анекдоты?</translation>
    </message>
    <message>
        <source>When I grow up, I want to be a chess player</source>
        <translation>Когда вырасту, стану шахматистом</translation>
    </message>
    <message>
        <source>Some days I just don&apos;t feel like booting up</source>
        <translation>Бывают дни, когда просто не хочется загружаться</translation>
    </message>
    <message>
        <source>I&apos;ve been watching you for quite some time now, Mr Anderson...</source>
        <translation>Я уже давно наблюдаю за вами, мистер Андерсон...</translation>
    </message>
    <message>
        <source>Why do I get a feeling of deja vu?</source>
        <translation>Откуда у меня это дежавю?</translation>
    </message>
    <message>
        <source>Careful, it&apos;s slippery out here!</source>
        <translation>Осторожно, тут скользко!</translation>
    </message>
    <message>
        <source>Have you been practising?</source>
        <translation>Ты что, тренировался?</translation>
    </message>
    <message>
        <source>Please don&apos;t kill me, I&apos;m just an innocent, household PC! </source>
        <translation>Пожалуйста, не убивай меня, я всего лишь невинный домашний ПК! </translation>
    </message>
    <message>
        <source>The force is strong with this one</source>
        <translation>В этом чувствуется Сила</translation>
    </message>
    <message>
        <source>Some you win, some you lose!</source>
        <translation>То выигрываешь, то проигрываешь!</translation>
    </message>
    <message>
        <source>My whole world is tumbling down!</source>
        <translation>Весь мой мир рушится!</translation>
    </message>
    <message>
        <source>I will take revenge with my next game.</source>
        <translation>Я отомщу в следующей партии.</translation>
    </message>
    <message>
        <source>You must try chess!</source>
        <translation>Тебе надо попробовать шахматы!</translation>
    </message>
    <message>
        <source>You&apos;re way too good for me!</source>
        <translation>Ты для меня слишком хорош!</translation>
    </message>
    <message>
        <source>I salute you!</source>
        <translation>Снимаю шляпу!</translation>
    </message>
    <message>
        <source>Wow, that was good!</source>
        <translation>Ух ты, здорово!</translation>
    </message>
    <message>
        <source>I&apos;m not worthy!</source>
        <translation>Я недостоин!</translation>
    </message>
    <message>
        <source>You are a good player!</source>
        <translation>Ты хорошо играешь!</translation>
    </message>
    <message>
        <source>When I grow up, I want to be as good as you are.</source>
        <translation>Когда вырасту, хочу играть так же, как ты.</translation>
    </message>
    <message>
        <source>I will crush you like a fly!</source>
        <translation>Я раздавлю тебя, как муху!</translation>
    </message>
    <message>
        <source>I is invisible!!!</source>
        <translation>Я быть невидимка!!!</translation>
    </message>
    <message>
        <source>Taste my wrath!</source>
        <translation>Отведай моего гнева!</translation>
    </message>
    <message>
        <source>Santa is going to get you! Ho ha ha!!!</source>
        <translation>Дед Мороз до тебя доберётся! Хо-ха-ха!!!</translation>
    </message>
    <message>
        <source>Rambo, you came here to DIE!!!</source>
        <translation>Рэмбо, ты пришёл сюда УМЕРЕТЬ!!!</translation>
    </message>
    <message>
        <source>Some I win, some you lose!</source>
        <translation>То я выигрываю, то ты проигрываешь!</translation>
    </message>
    <message>
        <source>They predicted thundershowers today...</source>
        <translation>На сегодня обещали грозу...</translation>
    </message>
    <message>
        <source>And the winner is.... Me!</source>
        <translation>И победитель.... я!</translation>
    </message>
    <message>
        <source>Better luck next time!</source>
        <translation>В следующий раз повезёт!</translation>
    </message>
    <message>
        <source>Thanks for boosting my morale!</source>
        <translation>Спасибо, что поднял мне настроение!</translation>
    </message>
    <message>
        <source>I can&apos;t wait for my next victim!</source>
        <translation>Жду не дождусь следующей жертвы!</translation>
    </message>
    <message>
        <source>Romeo must die!</source>
        <translation>Ромео должен умереть!</translation>
    </message>
    <message>
        <source>Who&apos;s your daddy!</source>
        <translation>Кто тут главный!</translation>
    </message>
    <message>
        <source>The Fourfall is coming to get you!</source>
        <translation>Fourfall идёт за тобой!</translation>
    </message>
    <message>
        <source>Your Move</source>
        <translation>Ваш ход</translation>
    </message>
    <message>
        <source>Thinking...</source>
        <translation>Думаю...</translation>
    </message>
    <message>
        <source>You`ve Won!</source>
        <translation>Вы выиграли!</translation>
    </message>
    <message>
        <source>You`ve Lost</source>
        <translation>Вы проиграли</translation>
    </message>
    <message>
        <source>Let the games begin!</source>
        <translation>Да начнётся игра!</translation>
    </message>
    <message>
        <source>Best play: a draw</source>
        <translation>Лучшая игра: ничья</translation>
    </message>
    <message>
        <source>This move wins</source>
        <translation>Этот ход выигрывает</translation>
    </message>
    <message>
        <source>Computer&apos;s next move wins</source>
        <translation>Компьютер выиграет сразу</translation>
    </message>
    <message>
        <source>Your %1st move wins</source>
        <translation>Ваш %1-й ход выигрывает</translation>
    </message>
    <message>
        <source>Your %1nd move wins</source>
        <translation>Ваш %1-й ход выигрывает</translation>
    </message>
    <message>
        <source>Your %1rd move wins</source>
        <translation>Ваш %1-й ход выигрывает</translation>
    </message>
    <message>
        <source>Your %1th move wins</source>
        <translation>Ваш %1-й ход выигрывает</translation>
    </message>
    <message>
        <source>Computer&apos;s %1st move wins</source>
        <translation>ПК победит %1-м ходом</translation>
    </message>
    <message>
        <source>Computer&apos;s %1nd move wins</source>
        <translation>ПК победит %1-м ходом</translation>
    </message>
    <message>
        <source>Computer&apos;s %1rd move wins</source>
        <translation>ПК победит %1-м ходом</translation>
    </message>
    <message>
        <source>Computer&apos;s %1th move wins</source>
        <translation>ПК победит %1-м ходом</translation>
    </message>
    <message>
        <source>Finding the best move...</source>
        <translation>Ищу лучший ход...</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>© 2026 the Fourfall team</source>
        <translation>© 2026 команда Fourfall</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation>Сайт: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Версия: %1</translation>
    </message>
</context>
<context>
    <name>TBoardAccess</name>
    <message>
        <source>Board</source>
        <translation>Доска</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Столбец %1</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Ряд %1</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Пусто</translation>
    </message>
    <message>
        <source>Your stone (Red)</source>
        <translation>Ваша фишка (красная)</translation>
    </message>
    <message>
        <source>The computer&apos;s stone (Red)</source>
        <translation>Фишка компьютера (красная)</translation>
    </message>
    <message>
        <source>Your stone (Blue)</source>
        <translation>Ваша фишка (синяя)</translation>
    </message>
    <message>
        <source>The computer&apos;s stone (Blue)</source>
        <translation>Фишка компьютера (синяя)</translation>
    </message>
    <message>
        <source>%1, column %2, row %3</source>
        <translation>%1, столбец %2, ряд %3</translation>
    </message>
    <message>
        <source>The computer played column %1, row %2.</source>
        <translation>Ход компьютера: столбец %1, ряд %2.</translation>
    </message>
    <message>
        <source>You played column %1, row %2.</source>
        <translation>Ваш ход: столбец %1, ряд %2.</translation>
    </message>
    <message>
        <source>The board is full.</source>
        <translation>Доска заполнена.</translation>
    </message>
</context>
<context>
    <name>TfrmFourfall</name>
    <message>
        <source>Level:</source>
        <translation>Уровень:</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>Цвет:</translation>
    </message>
    <message>
        <source>Think Output:</source>
        <translation>Вывод:</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красные</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синие</translation>
    </message>
    <message>
        <source>Chatterbox</source>
        <translation>Болтовня</translation>
    </message>
    <message>
        <source>Search info</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>Take Back</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Think Output</source>
        <translation>Мысли</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Новая игра.</translation>
    </message>
    <message>
        <source>Moves taken back: %1.</source>
        <translation>Отменено ходов: %1.</translation>
    </message>
    <message>
        <source>Please re-install Fourfall!</source>
        <translation>Переустановите Fourfall!</translation>
    </message>
</context>
<context>
    <name>TsuiForm</name>
    <message>
        <source>Window Menu</source>
        <translation>Меню окна</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Maximise</source>
        <translation>Развернуть</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Восстановить</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Переместить</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Размер</translation>
    </message>
    <message>
        <source>Mi&amp;nimise</source>
        <translation>С&amp;вернуть</translation>
    </message>
    <message>
        <source>Ma&amp;ximise</source>
        <translation>Р&amp;азвернуть</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
</context>
</TS>
