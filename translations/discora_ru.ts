<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>Files</name>
    <message>
        <source>lies on a file system that cannot be written</source>
        <translation>находится в файловой системе, закрытой для записи</translation>
    </message>
    <message>
        <source>is closed to you for writing</source>
        <translation>закрыта для вас для записи</translation>
    </message>
    <message>
        <source>no place for it is known (HOME is not set)</source>
        <translation>неизвестно, где её создать (переменная HOME не задана)</translation>
    </message>
    <message>
        <source>Set HOME to your home folder and start Discora again.</source>
        <translation>Укажите в HOME свою домашнюю папку и запустите Discora снова.</translation>
    </message>
    <message>
        <source>Start Discora again once it is fixed.</source>
        <translation>Запустите Discora снова, когда это будет исправлено.</translation>
    </message>
    <message>
        <source>it cannot be made, as %1 is not a folder</source>
        <translation>её нельзя создать, так как %1 — не папка</translation>
    </message>
    <message>
        <source>Delete or rename %1 and start Discora again.</source>
        <translation>Удалите или переименуйте %1 и запустите Discora снова.</translation>
    </message>
    <message>
        <source>Make the folder yourself and start Discora again.</source>
        <translation>Создайте папку сами и запустите Discora снова.</translation>
    </message>
    <message>
        <source>it cannot be made, as %1 %2</source>
        <translation>её нельзя создать, так как папка %1 %2</translation>
    </message>
    <message>
        <source>it cannot be made, as %1 does not exist</source>
        <translation>её нельзя создать, так как %1 не существует</translation>
    </message>
    <message>
        <source>it cannot be made in %1</source>
        <translation>её нельзя создать в %1</translation>
    </message>
    <message>
        <source>a link stands in its place, and Discora does not follow a link there</source>
        <translation>на её месте стоит ссылка, а Discora не переходит по ссылке в этом месте</translation>
    </message>
    <message>
        <source>Delete or rename the link and start Discora again.</source>
        <translation>Удалите или переименуйте ссылку и запустите Discora снова.</translation>
    </message>
    <message>
        <source>something other than a folder stands in its place</source>
        <translation>на её месте находится не папка, а что-то другое</translation>
    </message>
    <message>
        <source>Delete or rename it and start Discora again.</source>
        <translation>Удалите или переименуйте это и запустите Discora снова.</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>она принадлежит другому пользователю</translation>
    </message>
    <message>
        <source>Delete or rename that folder (its owner or an administrator can) and start Discora again.</source>
        <translation>Удалите или переименуйте эту папку (это может сделать её владелец или администратор) и запустите Discora снова.</translation>
    </message>
    <message>
        <source>it is closed to you</source>
        <translation>она закрыта для вас</translation>
    </message>
    <message>
        <source>Open it to yourself (mode 700) and start Discora again.</source>
        <translation>Откройте её для себя (права 700) и запустите Discora снова.</translation>
    </message>
    <message>
        <source>it %1</source>
        <translation>она %1</translation>
    </message>
    <message>
        <source>Make it writable for yourself and start Discora again.</source>
        <translation>Разрешите себе запись в неё и запустите Discora снова.</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be made or locked</source>
        <translation>её файл блокировки %1 не удаётся создать или заблокировать</translation>
    </message>
    <message>
        <source>Delete or rename the lock file and start Discora again.</source>
        <translation>Удалите или переименуйте файл блокировки и запустите Discora снова.</translation>
    </message>
    <message>
        <source>Discora cannot use its private folder: %1. Your settings will not be kept, and no safety copy of your game can be made while a game is loaded. %2</source>
        <translation>Discora не может использовать свою личную папку: %1. Ваши настройки не сохранятся, а при загрузке игры нельзя будет сделать резервную копию текущей партии. %2</translation>
    </message>
    <message>
        <source>Discora cannot use its private folder %1: %2. Your settings will not be kept, and no safety copy of your game can be made while a game is loaded. %3</source>
        <translation>Discora не может использовать свою личную папку %1: %2. Ваши настройки не сохранятся, а при загрузке игры нельзя будет сделать резервную копию текущей партии. %3</translation>
    </message>
    <message>
        <source>Discora is already running. It cannot open %1 now: finish what is open in Discora, then choose Game &gt; Load Game.</source>
        <translation>Discora уже запущена. Сейчас она не может открыть %1: завершите то, что открыто в Discora, и выберите Игра &gt; Загрузить игру.</translation>
    </message>
    <message>
        <source>Discora is already running.</source>
        <translation>Discora уже запущена.</translation>
    </message>
    <message>
        <source>Discora could not save your settings. The file &apos;settings.ini&apos; located in your Discora directory may be corrupted or may be locked by another utility. You may delete this file and try to re-run Discora.</source>
        <translation>Discora не удалось сохранить ваши настройки. Файл «settings.ini» в папке Discora, возможно, повреждён или заблокирован другой программой. Удалите этот файл и попробуйте запустить Discora снова.</translation>
    </message>
    <message>
        <source>Discora - Save Settings Error</source>
        <translation>Discora - Ошибка сохранения настроек</translation>
    </message>
    <message>
        <source>The start position has no counters.</source>
        <translation>В начальной позиции нет фишек.</translation>
    </message>
    <message>
        <source>The move %1 (&quot;%2&quot;) cannot be read.</source>
        <translation>Ход %1 («%2») не удаётся прочитать.</translation>
    </message>
    <message>
        <source>The move %1 (%2) is not legal for Black.</source>
        <translation>Ход %1 (%2) недопустим для чёрных.</translation>
    </message>
    <message>
        <source>The move %1 (%2) is not legal for White.</source>
        <translation>Ход %1 (%2) недопустим для белых.</translation>
    </message>
    <message>
        <source>The text holds no game.</source>
        <translation>В тексте нет записи партии.</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Discora - Restore previous game</source>
        <translation>Discora - Восстановление прежней игры</translation>
    </message>
    <message>
        <source>SavedGames (*.dsc)</source>
        <translation>Сохранённые игры (*.dsc)</translation>
    </message>
    <message>
        <source>Do you want to load player settings from the game file?</source>
        <translation>Загрузить настройки игроков из файла игры?</translation>
    </message>
    <message>
        <source>Load success.</source>
        <translation>Игра загружена.</translation>
    </message>
    <message>
        <source>Discora - Load File</source>
        <translation>Discora - Загрузка файла</translation>
    </message>
    <message>
        <source>The game file could not be loaded.</source>
        <translation>Не удалось загрузить файл игры.</translation>
    </message>
    <message>
        <source>Discora - Load File Error</source>
        <translation>Discora - Ошибка загрузки</translation>
    </message>
    <message>
        <source>Discora was unable to save your current game. If the new game fails to load, your current game will be lost. Do you want to continue loading the game?</source>
        <translation>Discora не удалось сохранить текущую партию. Если новая игра не загрузится, текущая партия будет потеряна. Продолжить загрузку игры?</translation>
    </message>
    <message>
        <source>Open Game</source>
        <translation>Открыть игру</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Сохранить игру</translation>
    </message>
    <message>
        <source>File saved sucessfully.</source>
        <translation>Файл сохранён.</translation>
    </message>
    <message>
        <source>Discora - Save File</source>
        <translation>Discora - Сохранение файла</translation>
    </message>
    <message>
        <source>The file could not be saved.</source>
        <translation>Не удалось сохранить файл.</translation>
    </message>
    <message>
        <source>Discora - Save File Error</source>
        <translation>Discora - Ошибка сохранения</translation>
    </message>
    <message>
        <source>An empty game board cannot be saved. Place some counters on the board before saving.</source>
        <translation>Пустую доску сохранить нельзя. Перед сохранением поставьте на доску несколько фишек.</translation>
    </message>
    <message>
        <source>Discora - Save Game Error</source>
        <translation>Discora - Ошибка сохранения игры</translation>
    </message>
    <message>
        <source>Your previous game has been restored.</source>
        <translation>Ваша прежняя партия восстановлена.</translation>
    </message>
    <message>
        <source>The previous game could not be ReLoaded. The previous game is lost. Click OK to begin a new game.</source>
        <translation>Не удалось снова загрузить прежнюю партию, она потеряна. Нажмите OK, чтобы начать новую игру.</translation>
    </message>
    <message>
        <source>The game could not be pasted. %1</source>
        <translation>Не удалось вставить игру. %1</translation>
    </message>
    <message>
        <source>Discora - Paste Game</source>
        <translation>Discora - Вставка игры</translation>
    </message>
    <message>
        <source>An ancient game of strategy from the mysterious east.</source>
        <translation>Древняя стратегическая игра с загадочного Востока.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>Black passes</source>
        <translation>Чёрные: пас</translation>
    </message>
    <message>
        <source>White passes</source>
        <translation>Белые: пас</translation>
    </message>
    <message>
        <source>%1. Black %2</source>
        <translation>%1. Чёрные %2</translation>
    </message>
    <message>
        <source>%1. White %2</source>
        <translation>%1. Белые %2</translation>
    </message>
    <message>
        <source>This will end your current game.</source>
        <translation>Текущая партия будет завершена.</translation>
    </message>
    <message>
        <source>Discora - New Game</source>
        <translation>Discora - Новая игра</translation>
    </message>
    <message>
        <source>Discora is unable to save your current game. Your current game will be lost.</source>
        <translation>Discora не может сохранить текущую партию. Текущая партия будет потеряна.</translation>
    </message>
    <message>
        <source>There should be some counters on the board.</source>
        <translation>На доске должны быть фишки.</translation>
    </message>
    <message>
        <source>Discora - Setup Board Error</source>
        <translation>Discora - Ошибка расстановки</translation>
    </message>
    <message>
        <source>No legal moves are available for the current player.</source>
        <translation>У игрока, чей ход, нет допустимых ходов.</translation>
    </message>
    <message>
        <source>Computing a move....Please wait......</source>
        <translation>Компьютер думает... Подождите...</translation>
    </message>
    <message>
        <source>More than 10 moves are not suggested.</source>
        <translation>Больше 10 подсказок не даётся.</translation>
    </message>
    <message>
        <source>Use of the Suggest Move facility is not encouraged, and more than 10 moves will not be suggested.</source>
        <translation>Подсказками лучше не злоупотреблять: больше 10 ходов подсказано не будет.</translation>
    </message>
    <message>
        <source>Discora - Suggest Move</source>
        <translation>Discora - Подсказка хода</translation>
    </message>
    <message>
        <source>Moving at : (row %1,column %2 – %3)</source>
        <translation>Ход: (ряд %1, столбец %2 – %3)</translation>
    </message>
    <message>
        <source>Move suggested at : (row %1,column %2 – %3)</source>
        <translation>Подсказка: (ряд %1, столбец %2 – %3)</translation>
    </message>
</context>
<context>
    <name>QuitQuestion</name>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Вы действительно хотите выйти?</translation>
    </message>
    <message>
        <source>Discora - Confirm Quit</source>
        <translation>Discora - Выход</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>Illegal move...</source>
        <translation>Недопустимый ход...</translation>
    </message>
    <message>
        <source>Blacks turn...</source>
        <translation>Ход чёрных...</translation>
    </message>
    <message>
        <source>Whites turn...</source>
        <translation>Ход белых...</translation>
    </message>
    <message>
        <source>White wins...Game Over.</source>
        <translation>Победили белые... Игра окончена.</translation>
    </message>
    <message>
        <source>Black wins...Game Over.</source>
        <translation>Победили чёрные... Игра окончена.</translation>
    </message>
    <message>
        <source>It&apos;s a draw...Game Over.</source>
        <translation>Ничья... Игра окончена.</translation>
    </message>
    <message>
        <source>GAME OVER. Click Game-New to begin a new game.</source>
        <translation>ИГРА ОКОНЧЕНА. Новая партия: Игра &gt; Новая игра.</translation>
    </message>
    <message>
        <source>White has no legal move...Blacks turn.</source>
        <translation>У белых нет допустимого хода... Ход чёрных.</translation>
    </message>
    <message>
        <source>Black has no legal move...Whites turn.</source>
        <translation>У чёрных нет допустимого хода... Ход белых.</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>A game of strategy from the mysterious east.</source>
        <translation>Стратегическая игра с загадочного Востока.</translation>
    </message>
</context>
<context>
    <name>Tutor</name>
    <message>
        <source>Discora - Tutor</source>
        <translation>Discora - Обучение</translation>
    </message>
    <message>
        <source>Please switch off the Setup Board Mode in order to run the Discora Tutor.</source>
        <translation>Чтобы начать обучение, сначала закройте расстановку фишек.</translation>
    </message>
    <message>
        <source>This will end your current game.</source>
        <translation>Текущая партия будет завершена.</translation>
    </message>
    <message>
        <source>Are you sure you want to close the tutor?</source>
        <translation>Вы действительно хотите закрыть обучение?</translation>
    </message>
    <message>
        <source>Welcome to the Discora tutor. This tutor will teach you the basics of playing Discora.You may exit the tutor any time by clicking &apos;Close&apos;. Click &apos;Next&apos; to begin.</source>
        <translation>Добро пожаловать в обучение Discora! Здесь вы узнаете основы игры. Выйти можно в любой момент кнопкой «Выход». Нажмите «Далее», чтобы начать.</translation>
    </message>
    <message>
        <source>Continue playing the game for a few moves. Click the Wizard Icon  to see all possible legal moves available to you. Press next when you are comfortable. </source>
        <translation>Сыграйте ещё несколько ходов. Щёлкните по Волшебнику, чтобы увидеть все ваши допустимые ходы. Когда освоитесь, нажмите «Далее».</translation>
    </message>
    <message>
        <source>Please press &apos;Next&apos; to continue with the tutor.</source>
        <translation>Нажмите «Далее», чтобы продолжить обучение.</translation>
    </message>
    <message>
        <source>Discora is a game where your objective is to gain more points than your opponent. Your score depends on the number of YOUR COLOR counters on the GREEN gameboard. In order to increase your color counters on the gameboard you will have to CAPTURE YOUR OPPONENTS COUNTERS. Click &apos;Next&apos; to see how to achieve this.</source>
        <translation>В Discora ваша цель — набрать больше очков, чем соперник. Ваш счёт — это число фишек ВАШЕГО ЦВЕТА на ЗЕЛЁНОЙ доске. Чтобы фишек вашего цвета стало больше, нужно ЗАХВАТЫВАТЬ ФИШКИ СОПЕРНИКА. Нажмите «Далее», чтобы узнать, как это делается.</translation>
    </message>
    <message>
        <source>In order to capture your opponents counter(s) you will have to surround the opponents counter(s). Let our counter be black. Click &apos;Next&apos; to see how to capture the highlighted white counter.</source>
        <translation>Чтобы захватить фишки соперника, их нужно окружить. Пусть наши фишки будут чёрными. Нажмите «Далее», чтобы увидеть, как захватить выделенную белую фишку.</translation>
    </message>
    <message>
        <source>Discora Tutor - Blacks turn</source>
        <translation>Обучение Discora - Ход чёрных</translation>
    </message>
    <message>
        <source>Now the white counter already has one black counter next to it. In order to surround it, we will place a NEW COUNTER on the highlighted EMPTY SQUARE. Click &apos;Next&apos; to continue.</source>
        <translation>Рядом с белой фишкой уже стоит одна чёрная. Чтобы окружить белую, поставим НОВУЮ ФИШКУ на выделенную ПУСТУЮ КЛЕТКУ. Нажмите «Далее».</translation>
    </message>
    <message>
        <source>We have now placed a NEW COUNTER on the board to surround the white counter.</source>
        <translation>Мы поставили на доску НОВУЮ ФИШКУ и окружили белую фишку.</translation>
    </message>
    <message>
        <source>The white counter has now been CAPTURED by us. The score shows that we now have 4 counters on the gameboard.</source>
        <translation>Белая фишка ЗАХВАЧЕНА нами. Счёт показывает, что теперь у нас на доске 4 фишки.</translation>
    </message>
    <message>
        <source>Discora Tutor - Whites turn</source>
        <translation>Обучение Discora - Ход белых</translation>
    </message>
    <message>
        <source>It is now whites turn to play. White can place his new counter on ANY ONE of the highlighted squares an capture one of our corresponding counter.</source>
        <translation>Теперь ход белых. Белые могут поставить новую фишку на ЛЮБУЮ из выделенных клеток и захватить одну из наших фишек.</translation>
    </message>
    <message>
        <source>Consider that white plays on the highlighted EMPTY SQUARE &amp; captures our corresponding highlighted counter.</source>
        <translation>Допустим, белые ходят на выделенную ПУСТУЮ КЛЕТКУ и захватывают нашу выделенную фишку.</translation>
    </message>
    <message>
        <source>The end result of whites move is now shown. Verify the scores which have changed accordingly. It is now our turn to play.</source>
        <translation>Вот результат хода белых. Посмотрите, как изменился счёт. Теперь наш ход.</translation>
    </message>
    <message>
        <source>We can now make our move at any of the highlighted squares. In each case we gain 2 points. 1 point for the newly placed counter &amp; 1 for the captured counter. Click on any of the highlighted squares &amp; observe what happens.</source>
        <translation>Мы можем пойти на любую из выделенных клеток. В любом случае мы получим 2 очка: 1 за новую фишку и 1 за захваченную. Щёлкните по любой выделенной клетке и посмотрите, что произойдёт.</translation>
    </message>
    <message>
        <source>You should now have understood the basic game play. We shall now understand some important rules concerning Discora. Click &apos;Next&apos; to continue.</source>
        <translation>Теперь вы знаете, как идёт игра. Дальше — несколько важных правил Discora. Нажмите «Далее».</translation>
    </message>
    <message>
        <source>Consider a board situation as shown. It is whites turn to play. White will play at the highlighted empty square &amp; capture blacks highlighted counter.</source>
        <translation>Возьмём позицию на доске. Ход белых. Белые пойдут на выделенную пустую клетку и захватят выделенную чёрную фишку.</translation>
    </message>
    <message>
        <source>Now after the capture, it is found that the highlighted black counter is surrounded by highlighted whites counters. Then why was it not captured? The reason is that captures take place only by a NEW COUNTER. The highlighted black counter appears to be surrounded because the counter above it was just now captured by white. The counter above the highlighted black one is NOT A NEWLY PLACED ONE. Hence the highlighted black counter shall not be captured by white despite being surrounded by two of its counters.</source>
        <translation>После захвата выделенная чёрная фишка окружена выделенными белыми. Почему же она не захвачена? Потому что захватывает только НОВАЯ ФИШКА. Чёрная фишка кажется окружённой лишь потому, что фишку над ней белые только что захватили. Фишка над выделенной чёрной — НЕ НОВАЯ. Поэтому белые не захватят выделенную чёрную фишку, хотя она и окружена двумя белыми.</translation>
    </message>
    <message>
        <source>Another important rule about Discora is that you cannot place a new counter on the board if a capture is not possible. For example you cannot place a new counter at the highlighted square or similar other squares where no captures are possible. Trying to place a counter here will result in an ILLEGAL MOVE by you. Note that you DO NOT lose your turn for performing or attempting any illegal move.</source>
        <translation>Ещё одно важное правило Discora: нельзя ставить фишку туда, где она ничего не захватит. Например, нельзя поставить фишку на выделенную клетку и на другие клетки, где захват невозможен. Такая попытка — НЕДОПУСТИМЫЙ ХОД. Но за недопустимый ход или попытку его сделать вы НЕ ТЕРЯЕТЕ свой ход.</translation>
    </message>
    <message>
        <source>That brings you to the end of the Discora tutorial. You should play a few games &amp; then read the help file for more hints &amp; further understanding. Click &apos;Close&apos; to quit the tutorial &amp; begin a new game.</source>
        <translation>На этом обучение Discora закончено. Сыграйте несколько партий, а затем прочтите справку: там есть советы и подробности. Нажмите «Выход», чтобы закончить обучение и начать новую игру.</translation>
    </message>
</context>
<context>
    <name>discora::BoardView</name>
    <message>
        <source>white counter</source>
        <translation>белая фишка</translation>
    </message>
    <message>
        <source>black counter</source>
        <translation>чёрная фишка</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>пусто</translation>
    </message>
    <message>
        <source>marked move</source>
        <translation>отмеченный ход</translation>
    </message>
    <message>
        <source>row %1, column %2, %3, keyboard cursor</source>
        <translation>ряд %1, столбец %2, %3, курсор клавиатуры</translation>
    </message>
    <message>
        <source>row %1, column %2, %3</source>
        <translation>ряд %1, столбец %2, %3</translation>
    </message>
    <message>
        <source>Click to place your counter.</source>
        <translation>Щёлкните, чтобы поставить фишку.</translation>
    </message>
</context>
<context>
    <name>discora::Form2</name>
    <message>
        <source> &amp;Quit</source>
        <translation> &amp;Выход</translation>
    </message>
    <message>
        <source>Saving configuration...</source>
        <translation>Сохранение настроек...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Click on the board to place a counter.</source>
        <translation>Щёлкните по доске, чтобы поставить фишку.</translation>
    </message>
</context>
<context>
    <name>discora::Form3</name>
    <message>
        <source>New Game</source>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>&amp;Computer vs Player</source>
        <translation>Против &amp;компьютера</translation>
    </message>
    <message>
        <source>Play the game with the computer.</source>
        <translation>Играть против компьютера.</translation>
    </message>
    <message>
        <source>&amp;Player vs Player</source>
        <translation>&amp;Два игрока</translation>
    </message>
    <message>
        <source>Play the game with another player.</source>
        <translation>Играть с другим человеком.</translation>
    </message>
    <message>
        <source>Start with</source>
        <translation>Первый ход</translation>
    </message>
    <message>
        <source>W&amp;hite</source>
        <translation>&amp;Белые</translation>
    </message>
    <message>
        <source>White starts the game.</source>
        <translation>Первыми ходят белые.</translation>
    </message>
    <message>
        <source>B&amp;lack</source>
        <translation>&amp;Чёрные</translation>
    </message>
    <message>
        <source>Black starts the game.</source>
        <translation>Первыми ходят чёрные.</translation>
    </message>
    <message>
        <source>Your color</source>
        <translation>Ваш цвет</translation>
    </message>
    <message>
        <source>Whit&amp;e</source>
        <translation>Б&amp;елые</translation>
    </message>
    <message>
        <source>You play with the white counters.</source>
        <translation>Вы играете белыми фишками.</translation>
    </message>
    <message>
        <source>Blac&amp;k</source>
        <translation>Чё&amp;рные</translation>
    </message>
    <message>
        <source>You play with the black counters.</source>
        <translation>Вы играете чёрными фишками.</translation>
    </message>
    <message>
        <source>Choose options and click &apos;OK&apos; to begin.</source>
        <translation>Выберите режим и нажмите «Начать».</translation>
    </message>
    <message>
        <source>Help box.</source>
        <translation>Строка подсказки.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Начать</translation>
    </message>
    <message>
        <source>Begin the game with selected options.</source>
        <translation>Начать игру с выбранными параметрами.</translation>
    </message>
    <message>
        <source>Quit the game.</source>
        <translation>Выйти из игры.</translation>
    </message>
    <message>
        <source>Choose the game mode.</source>
        <translation>Выберите режим игры.</translation>
    </message>
    <message>
        <source>Choose who will begin the game.</source>
        <translation>Выберите, кто ходит первым.</translation>
    </message>
    <message>
        <source>Choose the color of your counter.</source>
        <translation>Выберите цвет своих фишек.</translation>
    </message>
    <message>
        <source>Open up the help file.</source>
        <translation>Открыть справку.</translation>
    </message>
    <message>
        <source>Begin the game</source>
        <translation>Начать игру</translation>
    </message>
    <message>
        <source>Quit Discora</source>
        <translation>Выйти из Discora</translation>
    </message>
</context>
<context>
    <name>discora::GameMenus</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Игра</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Новая игра</translation>
    </message>
    <message>
        <source>&amp;Load Game</source>
        <translation>&amp;Загрузить игру</translation>
    </message>
    <message>
        <source>&amp;Save Game</source>
        <translation>&amp;Сохранить игру</translation>
    </message>
    <message>
        <source>Suggest &amp;Move</source>
        <translation>Подсказать &amp;ход</translation>
    </message>
    <message>
        <source>&amp;Quit (Esc)</source>
        <translation>&amp;Выход (Esc)</translation>
    </message>
    <message>
        <source>&amp;Undo Move</source>
        <translation>&amp;Отменить ход</translation>
    </message>
    <message>
        <source>&amp;Redo Move</source>
        <translation>&amp;Повторить ход</translation>
    </message>
    <message>
        <source>&amp;Copy Game</source>
        <translation>&amp;Копировать игру</translation>
    </message>
    <message>
        <source>&amp;Paste Game</source>
        <translation>Вст&amp;авить игру</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Параметры</translation>
    </message>
    <message>
        <source>Setup &amp;Board</source>
        <translation>&amp;Расстановка</translation>
    </message>
    <message>
        <source>&amp;Computer Level</source>
        <translation>&amp;Уровень компьютера</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Новичок</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Любитель</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Эксперт</translation>
    </message>
    <message>
        <source>M&amp;usic</source>
        <translation>&amp;Музыка</translation>
    </message>
    <message>
        <source>Adjust &amp;Volume</source>
        <translation>&amp;Громкость</translation>
    </message>
    <message>
        <source>Use &amp;Keyboard</source>
        <translation>Играть с &amp;клавиатуры</translation>
    </message>
    <message>
        <source>Customize ke&amp;yboard</source>
        <translation>&amp;Настроить клавиши</translation>
    </message>
    <message>
        <source>&amp;Flip Counters</source>
        <translation>Плавный &amp;переворот</translation>
    </message>
    <message>
        <source>Animate &amp;Windows</source>
        <translation>&amp;Анимация окон</translation>
    </message>
    <message>
        <source>Show &amp;Last Move</source>
        <translation>Последний &amp;ход</translation>
    </message>
    <message>
        <source>Show Le&amp;gal Moves</source>
        <translation>&amp;Допустимые ходы</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>У&amp;величить</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ум&amp;еньшить</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Обычный размер</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Instructions        F1</source>
        <translation>&amp;Руководство        F1</translation>
    </message>
    <message>
        <source>Hints &amp;&amp; &amp;Tactics</source>
        <translation>Советы и &amp;тактика</translation>
    </message>
    <message>
        <source>&amp;Run Tutor</source>
        <translation>&amp;Обучение</translation>
    </message>
    <message>
        <source>Lic&amp;ense</source>
        <translation>&amp;Лицензия</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>О &amp;программе</translation>
    </message>
    <message>
        <source>Move L&amp;ist</source>
        <translation>Сп&amp;исок ходов</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Профессионал</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Мастер</translation>
    </message>
</context>
<context>
    <name>discora::HelpWindow</name>
    <message>
        <source>Discora Help</source>
        <translation>Справка Discora</translation>
    </message>
    <message>
        <source>Discora Help - %1</source>
        <translation>Справка Discora - %1</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Содержание</translation>
    </message>
    <message>
        <source>Show the list of help topics.</source>
        <translation>Показать список разделов справки.</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Назад</translation>
    </message>
    <message>
        <source>Go back to the page shown before.</source>
        <translation>Вернуться к предыдущей странице.</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Вперёд</translation>
    </message>
    <message>
        <source>Go forward again.</source>
        <translation>Снова перейти вперёд.</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Put the help away (Escape).</source>
        <translation>Закрыть справку (Escape).</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Page missing&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;p&gt;The help page &lt;b&gt;%1&lt;/b&gt; was not found in %2.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;Страница не найдена&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;p&gt;Страница справки &lt;b&gt;%1&lt;/b&gt; не найдена в %2.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>discora::InfoPanel</name>
    <message>
        <source>Current player</source>
        <translation>Чей ход</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Ход</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Строка состояния</translation>
    </message>
    <message>
        <source>Computer Level</source>
        <translation>Уровень компьютера</translation>
    </message>
    <message>
        <source>Computers level of play.</source>
        <translation>Уровень игры компьютера.</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Счёт</translation>
    </message>
    <message>
        <source>Whites score.</source>
        <translation>Счёт белых.</translation>
    </message>
    <message>
        <source>Blacks score.</source>
        <translation>Счёт чёрных.</translation>
    </message>
    <message>
        <source>White has %1 counters on the board.</source>
        <translation>Белых фишек на доске: %1.</translation>
    </message>
    <message>
        <source>Black has %1 counters on the board.</source>
        <translation>Чёрных фишек на доске: %1.</translation>
    </message>
    <message>
        <source>The computer is playing on level %1 .</source>
        <translation>Компьютер играет на уровне %1.</translation>
    </message>
    <message>
        <source>A</source>
        <comment>initial of Advanced</comment>
        <translation>П</translation>
    </message>
    <message>
        <source>M</source>
        <comment>initial of Master</comment>
        <translation>М</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Профессионал</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Мастер</translation>
    </message>
</context>
<context>
    <name>discora::KeyCustom</name>
    <message>
        <source>Keyboard Settings</source>
        <translation>Настройка клавиатуры</translation>
    </message>
    <message>
        <source>Help.</source>
        <translation>Справка.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Apply settings and return to game.</source>
        <translation>Применить настройки и вернуться к игре.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Return to game without applying the settings.</source>
        <translation>Вернуться к игре, не применяя настройки.</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>Щелчок</translation>
    </message>
    <message>
        <source>Key to use for left click.</source>
        <translation>Клавиша вместо щелчка левой кнопкой.</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Use the Enter key.</source>
        <translation>Использовать клавишу Enter.</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Своя</translation>
    </message>
    <message>
        <source>Specify a new key.</source>
        <translation>Задать свою клавишу.</translation>
    </message>
    <message>
        <source>Type in the key to use for left click.</source>
        <translation>Нажмите клавишу для щелчка.</translation>
    </message>
    <message>
        <source>Enable arrow keys also.</source>
        <translation>Также стрелки</translation>
    </message>
    <message>
        <source>Use arrow keys also along with the above settings.</source>
        <translation>Вместе с клавишами выше использовать и стрелки.</translation>
    </message>
    <message>
        <source>Current keyboard settings.</source>
        <translation>Текущие настройки клавиатуры.</translation>
    </message>
    <message>
        <source>Help box.</source>
        <translation>Строка подсказки.</translation>
    </message>
    <message>
        <source>Use %1 as left click.</source>
        <translation>%1 — щелчок левой кнопкой.</translation>
    </message>
    <message>
        <source>No Left-Click key specified</source>
        <translation>Не задана клавиша для щелчка</translation>
    </message>
    <message>
        <source>Discora - Customize Keyboard Error</source>
        <translation>Discora - Ошибка настройки клавиш</translation>
    </message>
    <message>
        <source>Save settings and return to game.</source>
        <translation>Сохранить настройки и вернуться к игре.</translation>
    </message>
    <message>
        <source>Return to game without saving settings.</source>
        <translation>Вернуться к игре без сохранения настроек.</translation>
    </message>
    <message>
        <source>Open up the help file.</source>
        <translation>Открыть справку.</translation>
    </message>
    <message>
        <source>Allow use of arrow keys.</source>
        <translation>Разрешить клавиши со стрелками.</translation>
    </message>
    <message>
        <source>Use enter for left click.</source>
        <translation>Enter вместо щелчка левой кнопкой.</translation>
    </message>
    <message>
        <source>Up - %1</source>
        <translation>Вверх - %1</translation>
    </message>
    <message>
        <source>Down - %1</source>
        <translation>Вниз - %1</translation>
    </message>
    <message>
        <source>Right - %1</source>
        <translation>Вправо - %1</translation>
    </message>
    <message>
        <source>Left - %1</source>
        <translation>Влево - %1</translation>
    </message>
</context>
<context>
    <name>discora::MoveList</name>
    <message>
        <source>Moves</source>
        <translation>Ходы</translation>
    </message>
    <message>
        <source>Move list</source>
        <translation>Список ходов</translation>
    </message>
</context>
<context>
    <name>discora::SavedGameDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>Файл %1 уже существует.
Заменить его?</translation>
    </message>
    <message>
        <source>%1
There is no such file. Check the name and the folder.</source>
        <translation>%1
Такого файла нет. Проверьте имя и папку.</translation>
    </message>
</context>
<context>
    <name>discora::SetupBoard</name>
    <message>
        <source>Setup Board</source>
        <translation>Расстановка</translation>
    </message>
    <message>
        <source>Clear the board</source>
        <translation>Очистить доску</translation>
    </message>
    <message>
        <source>Four corner advantage to white.</source>
        <translation>Четыре угла белым.</translation>
    </message>
    <message>
        <source>Four corner advantage to black.</source>
        <translation>Четыре угла чёрным.</translation>
    </message>
    <message>
        <source>Border advantage to white.</source>
        <translation>Края белым.</translation>
    </message>
    <message>
        <source>Border advantage to black.</source>
        <translation>Края чёрным.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>discora::Tutor</name>
    <message>
        <source>Discora Tutor</source>
        <translation>Обучение Discora</translation>
    </message>
    <message>
        <source>Tutor</source>
        <translation>Обучение</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Continue.</source>
        <translation>Продолжить.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Quit tutor.</source>
        <translation>Выйти из обучения.</translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation>Волшебник</translation>
    </message>
</context>
<context>
    <name>discora::VolumeWindow</name>
    <message>
        <source>Discora - Volume</source>
        <translation>Discora - Громкость</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Громкость</translation>
    </message>
    <message>
        <source>Sound effects volume</source>
        <translation>Громкость звуковых эффектов</translation>
    </message>
    <message>
        <source>Music volume</source>
        <translation>Громкость музыки</translation>
    </message>
    <message>
        <source>&amp;Sound effects</source>
        <translation>&amp;Эффекты</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <translation>&amp;Музыка</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
</context>
<context>
    <name>discora::frmAbout</name>
    <message>
        <source>About Discora</source>
        <translation>О программе Discora</translation>
    </message>
    <message>
        <source>Discora - A game of strategy from the mysterious east.</source>
        <translation>Discora - Стратегическая игра с загадочного Востока.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Close this box and return to the game</source>
        <translation>Закрыть это окно и вернуться к игре</translation>
    </message>
    <message>
        <source>Discora is free software and comes as it is, without any warranty.
Nothing promises that it works well or suits any purpose of yours.
Its makers are not liable for any harm or loss that comes from using it.
You may copy, change and share it under the terms of the MIT licence.
The full licence belongs in license.txt beside the program; that file is missing.
</source>
        <translation>Discora — свободная программа и поставляется как есть, без каких-либо гарантий.
Никто не обещает, что она работает хорошо или подходит для ваших целей.
Её авторы не отвечают за вред или убытки от её использования.
Вы можете копировать, изменять и распространять её на условиях лицензии MIT.
Полный текст лицензии должен лежать в license.txt рядом с программой; этого файла нет.
</translation>
    </message>
</context>
</TS>
