<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>Files</name>
    <message>
        <source>lies on a file system that cannot be written</source>
        <translation>位于无法写入的文件系统上</translation>
    </message>
    <message>
        <source>is closed to you for writing</source>
        <translation>对您是只读的</translation>
    </message>
    <message>
        <source>no place for it is known (HOME is not set)</source>
        <translation>不知道它该放在哪里（未设置 HOME）</translation>
    </message>
    <message>
        <source>Set HOME to your home folder and start Discora again.</source>
        <translation>请将 HOME 设为您的主文件夹，然后重新启动 Discora。</translation>
    </message>
    <message>
        <source>Start Discora again once it is fixed.</source>
        <translation>问题解决后，请重新启动 Discora。</translation>
    </message>
    <message>
        <source>it cannot be made, as %1 is not a folder</source>
        <translation>无法创建，因为 %1 不是文件夹</translation>
    </message>
    <message>
        <source>Delete or rename %1 and start Discora again.</source>
        <translation>请删除 %1 或将其改名，然后重新启动 Discora。</translation>
    </message>
    <message>
        <source>Make the folder yourself and start Discora again.</source>
        <translation>请自行创建该文件夹，然后重新启动 Discora。</translation>
    </message>
    <message>
        <source>it cannot be made, as %1 %2</source>
        <translation>无法创建，因为 %1 %2</translation>
    </message>
    <message>
        <source>it cannot be made, as %1 does not exist</source>
        <translation>无法创建，因为 %1 不存在</translation>
    </message>
    <message>
        <source>it cannot be made in %1</source>
        <translation>无法在 %1 中创建</translation>
    </message>
    <message>
        <source>a link stands in its place, and Discora does not follow a link there</source>
        <translation>该位置是一个链接，而 Discora 在此处不跟随链接</translation>
    </message>
    <message>
        <source>Delete or rename the link and start Discora again.</source>
        <translation>请删除该链接或将其改名，然后重新启动 Discora。</translation>
    </message>
    <message>
        <source>something other than a folder stands in its place</source>
        <translation>该位置上是文件夹以外的东西</translation>
    </message>
    <message>
        <source>Delete or rename it and start Discora again.</source>
        <translation>请将其删除或改名，然后重新启动 Discora。</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>它属于另一个用户</translation>
    </message>
    <message>
        <source>Delete or rename that folder (its owner or an administrator can) and start Discora again.</source>
        <translation>请删除该文件夹或将其改名（其所有者或管理员可以这样做），然后重新启动 Discora。</translation>
    </message>
    <message>
        <source>it is closed to you</source>
        <translation>您无权访问它</translation>
    </message>
    <message>
        <source>Open it to yourself (mode 700) and start Discora again.</source>
        <translation>请为自己开放访问权限（模式 700），然后重新启动 Discora。</translation>
    </message>
    <message>
        <source>it %1</source>
        <translation>该文件夹%1</translation>
    </message>
    <message>
        <source>Make it writable for yourself and start Discora again.</source>
        <translation>请让自己对它拥有写权限，然后重新启动 Discora。</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be made or locked</source>
        <translation>无法创建或锁定其锁文件 %1</translation>
    </message>
    <message>
        <source>Delete or rename the lock file and start Discora again.</source>
        <translation>请删除该锁文件或将其改名，然后重新启动 Discora。</translation>
    </message>
    <message>
        <source>Discora cannot use its private folder: %1. Your settings will not be kept, and no safety copy of your game can be made while a game is loaded. %2</source>
        <translation>Discora 无法使用其私有文件夹：%1。您的设置将不会被保存，载入游戏时也无法为当前对局创建备份。%2</translation>
    </message>
    <message>
        <source>Discora cannot use its private folder %1: %2. Your settings will not be kept, and no safety copy of your game can be made while a game is loaded. %3</source>
        <translation>Discora 无法使用其私有文件夹 %1：%2。您的设置将不会被保存，载入游戏时也无法为当前对局创建备份。%3</translation>
    </message>
    <message>
        <source>Discora is already running. It cannot open %1 now: finish what is open in Discora, then choose Game &gt; Load Game.</source>
        <translation>Discora 已在运行，现在无法打开 %1：请先完成 Discora 中打开的窗口，再选择“游戏 &gt; 载入游戏”。</translation>
    </message>
    <message>
        <source>Discora is already running.</source>
        <translation>Discora 已在运行。</translation>
    </message>
    <message>
        <source>Discora could not save your settings. The file &apos;settings.ini&apos; located in your Discora directory may be corrupted or may be locked by another utility. You may delete this file and try to re-run Discora.</source>
        <translation>Discora 无法保存您的设置。Discora 文件夹中的文件“settings.ini”可能已损坏，或被其他程序锁定。您可以删除该文件，然后重新运行 Discora。</translation>
    </message>
    <message>
        <source>Discora - Save Settings Error</source>
        <translation>Discora - 保存设置出错</translation>
    </message>
    <message>
        <source>The start position has no counters.</source>
        <translation>起始局面中没有棋子。</translation>
    </message>
    <message>
        <source>The move %1 (&quot;%2&quot;) cannot be read.</source>
        <translation>无法读取第 %1 步（“%2”）。</translation>
    </message>
    <message>
        <source>The move %1 (%2) is not legal for Black.</source>
        <translation>第 %1 步（%2）对黑方不合法。</translation>
    </message>
    <message>
        <source>The move %1 (%2) is not legal for White.</source>
        <translation>第 %1 步（%2）对白方不合法。</translation>
    </message>
    <message>
        <source>The text holds no game.</source>
        <translation>这段文字中没有对局。</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Discora - Restore previous game</source>
        <translation>Discora - 恢复之前的对局</translation>
    </message>
    <message>
        <source>SavedGames (*.dsc)</source>
        <translation>游戏存档 (*.dsc)</translation>
    </message>
    <message>
        <source>Do you want to load player settings from the game file?</source>
        <translation>是否从存档文件中载入玩家设置？</translation>
    </message>
    <message>
        <source>Load success.</source>
        <translation>载入成功。</translation>
    </message>
    <message>
        <source>Discora - Load File</source>
        <translation>Discora - 载入文件</translation>
    </message>
    <message>
        <source>The game file could not be loaded.</source>
        <translation>无法载入该存档文件。</translation>
    </message>
    <message>
        <source>Discora - Load File Error</source>
        <translation>Discora - 载入文件出错</translation>
    </message>
    <message>
        <source>Discora was unable to save your current game. If the new game fails to load, your current game will be lost. Do you want to continue loading the game?</source>
        <translation>Discora 无法备份您当前的对局。如果新的存档载入失败，当前对局将会丢失。是否继续载入？</translation>
    </message>
    <message>
        <source>Open Game</source>
        <translation>打开存档</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>保存游戏</translation>
    </message>
    <message>
        <source>File saved sucessfully.</source>
        <translation>文件已成功保存。</translation>
    </message>
    <message>
        <source>Discora - Save File</source>
        <translation>Discora - 保存文件</translation>
    </message>
    <message>
        <source>The file could not be saved.</source>
        <translation>无法保存该文件。</translation>
    </message>
    <message>
        <source>Discora - Save File Error</source>
        <translation>Discora - 保存文件出错</translation>
    </message>
    <message>
        <source>An empty game board cannot be saved. Place some counters on the board before saving.</source>
        <translation>无法保存空棋盘。请先在棋盘上放一些棋子，再保存。</translation>
    </message>
    <message>
        <source>Discora - Save Game Error</source>
        <translation>Discora - 保存游戏出错</translation>
    </message>
    <message>
        <source>Your previous game has been restored.</source>
        <translation>您之前的对局已恢复。</translation>
    </message>
    <message>
        <source>The previous game could not be ReLoaded. The previous game is lost. Click OK to begin a new game.</source>
        <translation>无法重新载入之前的对局，之前的对局已丢失。请点击“确定”开始新游戏。</translation>
    </message>
    <message>
        <source>The game could not be pasted. %1</source>
        <translation>无法粘贴对局。%1</translation>
    </message>
    <message>
        <source>Discora - Paste Game</source>
        <translation>Discora - 粘贴对局</translation>
    </message>
    <message>
        <source>An ancient game of strategy from the mysterious east.</source>
        <translation>来自神秘东方的古老策略游戏。</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开局</translation>
    </message>
    <message>
        <source>Black passes</source>
        <translation>黑方停一手</translation>
    </message>
    <message>
        <source>White passes</source>
        <translation>白方停一手</translation>
    </message>
    <message>
        <source>%1. Black %2</source>
        <translation>%1. 黑方 %2</translation>
    </message>
    <message>
        <source>%1. White %2</source>
        <translation>%1. 白方 %2</translation>
    </message>
    <message>
        <source>This will end your current game.</source>
        <translation>这将结束您当前的对局。</translation>
    </message>
    <message>
        <source>Discora - New Game</source>
        <translation>Discora - 新游戏</translation>
    </message>
    <message>
        <source>Discora is unable to save your current game. Your current game will be lost.</source>
        <translation>Discora 无法备份您当前的对局，当前对局将会丢失。</translation>
    </message>
    <message>
        <source>There should be some counters on the board.</source>
        <translation>棋盘上应该有一些棋子。</translation>
    </message>
    <message>
        <source>Discora - Setup Board Error</source>
        <translation>Discora - 布置棋盘出错</translation>
    </message>
    <message>
        <source>No legal moves are available for the current player.</source>
        <translation>当前走棋方没有可落子的格。</translation>
    </message>
    <message>
        <source>Computing a move....Please wait......</source>
        <translation>电脑正在思考……请稍候……</translation>
    </message>
    <message>
        <source>More than 10 moves are not suggested.</source>
        <translation>提示不能超过 10 次。</translation>
    </message>
    <message>
        <source>Use of the Suggest Move facility is not encouraged, and more than 10 moves will not be suggested.</source>
        <translation>不鼓励使用“提示一步”功能，提示不会超过 10 次。</translation>
    </message>
    <message>
        <source>Discora - Suggest Move</source>
        <translation>Discora - 提示一步</translation>
    </message>
    <message>
        <source>Moving at : (row %1,column %2 – %3)</source>
        <translation>落子于：（第 %1 行，第 %2 列 – %3）</translation>
    </message>
    <message>
        <source>Move suggested at : (row %1,column %2 – %3)</source>
        <translation>建议落子：（第 %1 行，第 %2 列 – %3）</translation>
    </message>
</context>
<context>
    <name>QuitQuestion</name>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>确定要退出吗？</translation>
    </message>
    <message>
        <source>Discora - Confirm Quit</source>
        <translation>Discora - 确认退出</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>Illegal move...</source>
        <translation>不合法的落子……</translation>
    </message>
    <message>
        <source>Blacks turn...</source>
        <translation>轮到黑方……</translation>
    </message>
    <message>
        <source>Whites turn...</source>
        <translation>轮到白方……</translation>
    </message>
    <message>
        <source>White wins...Game Over.</source>
        <translation>白方获胜……对局结束。</translation>
    </message>
    <message>
        <source>Black wins...Game Over.</source>
        <translation>黑方获胜……对局结束。</translation>
    </message>
    <message>
        <source>It&apos;s a draw...Game Over.</source>
        <translation>平局……对局结束。</translation>
    </message>
    <message>
        <source>GAME OVER. Click Game-New to begin a new game.</source>
        <translation>对局结束。点击“游戏 &gt; 新游戏”开始新的对局。</translation>
    </message>
    <message>
        <source>White has no legal move...Blacks turn.</source>
        <translation>白方无处落子……轮到黑方。</translation>
    </message>
    <message>
        <source>Black has no legal move...Whites turn.</source>
        <translation>黑方无处落子……轮到白方。</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>A game of strategy from the mysterious east.</source>
        <translation>来自神秘东方的策略游戏。</translation>
    </message>
</context>
<context>
    <name>Tutor</name>
    <message>
        <source>Discora - Tutor</source>
        <translation>Discora - 教程</translation>
    </message>
    <message>
        <source>Please switch off the Setup Board Mode in order to run the Discora Tutor.</source>
        <translation>请先退出“布置棋盘”，再运行 Discora 教程。</translation>
    </message>
    <message>
        <source>This will end your current game.</source>
        <translation>这将结束您当前的对局。</translation>
    </message>
    <message>
        <source>Are you sure you want to close the tutor?</source>
        <translation>确定要关闭教程吗？</translation>
    </message>
    <message>
        <source>Welcome to the Discora tutor. This tutor will teach you the basics of playing Discora.You may exit the tutor any time by clicking &apos;Close&apos;. Click &apos;Next&apos; to begin.</source>
        <translation>欢迎使用 Discora 教程。本教程将教您 Discora 的基本玩法。您可以随时点击“关闭”退出教程。点击“下一步”开始。</translation>
    </message>
    <message>
        <source>Continue playing the game for a few moves. Click the Wizard Icon  to see all possible legal moves available to you. Press next when you are comfortable. </source>
        <translation>再下几步棋吧。点击魔法师图标，可以看到您所有可落子的格。熟悉之后，请点击“下一步”。</translation>
    </message>
    <message>
        <source>Please press &apos;Next&apos; to continue with the tutor.</source>
        <translation>请点击“下一步”继续教程。</translation>
    </message>
    <message>
        <source>Discora is a game where your objective is to gain more points than your opponent. Your score depends on the number of YOUR COLOR counters on the GREEN gameboard. In order to increase your color counters on the gameboard you will have to CAPTURE YOUR OPPONENTS COUNTERS. Click &apos;Next&apos; to see how to achieve this.</source>
        <translation>在 Discora 中，您的目标是得分比对手多。您的得分取决于【绿色】棋盘上【您这一方颜色】的棋子数。要增加棋盘上您这一方颜色的棋子，就必须【吃掉对手的棋子】。点击“下一步”看看怎么做。</translation>
    </message>
    <message>
        <source>In order to capture your opponents counter(s) you will have to surround the opponents counter(s). Let our counter be black. Click &apos;Next&apos; to see how to capture the highlighted white counter.</source>
        <translation>要吃掉对手的棋子，就必须把它们夹住。假设我方执黑。点击“下一步”，看看怎样吃掉高亮显示的白子。</translation>
    </message>
    <message>
        <source>Discora Tutor - Blacks turn</source>
        <translation>Discora 教程 - 轮到黑方</translation>
    </message>
    <message>
        <source>Now the white counter already has one black counter next to it. In order to surround it, we will place a NEW COUNTER on the highlighted EMPTY SQUARE. Click &apos;Next&apos; to continue.</source>
        <translation>现在这枚白子旁边已经有一枚黑子。为了夹住它，我们要在高亮显示的【空格】上放一枚【新棋子】。点击“下一步”继续。</translation>
    </message>
    <message>
        <source>We have now placed a NEW COUNTER on the board to surround the white counter.</source>
        <translation>我们已在棋盘上放了一枚【新棋子】，夹住了这枚白子。</translation>
    </message>
    <message>
        <source>The white counter has now been CAPTURED by us. The score shows that we now have 4 counters on the gameboard.</source>
        <translation>这枚白子已被我们【吃掉】。得分显示，我们现在在棋盘上有 4 枚棋子。</translation>
    </message>
    <message>
        <source>Discora Tutor - Whites turn</source>
        <translation>Discora 教程 - 轮到白方</translation>
    </message>
    <message>
        <source>It is now whites turn to play. White can place his new counter on ANY ONE of the highlighted squares an capture one of our corresponding counter.</source>
        <translation>现在轮到白方走棋。白方可以把新棋子放在高亮显示的【任意一个】格上，吃掉我方相应的一枚棋子。</translation>
    </message>
    <message>
        <source>Consider that white plays on the highlighted EMPTY SQUARE &amp; captures our corresponding highlighted counter.</source>
        <translation>假设白方在高亮显示的【空格】上落子，吃掉了我方相应的那枚高亮棋子。</translation>
    </message>
    <message>
        <source>The end result of whites move is now shown. Verify the scores which have changed accordingly. It is now our turn to play.</source>
        <translation>现在显示的是白方这步棋的结果。请核对得分，它已随之改变。现在轮到我们走棋。</translation>
    </message>
    <message>
        <source>We can now make our move at any of the highlighted squares. In each case we gain 2 points. 1 point for the newly placed counter &amp; 1 for the captured counter. Click on any of the highlighted squares &amp; observe what happens.</source>
        <translation>现在我们可以在任意一个高亮显示的格上落子。无论下在哪里，我们都得 2 分：新放的棋子 1 分，吃掉的棋子 1 分。请点击任意一个高亮的格，看看会发生什么。</translation>
    </message>
    <message>
        <source>You should now have understood the basic game play. We shall now understand some important rules concerning Discora. Click &apos;Next&apos; to continue.</source>
        <translation>现在您应该已经了解了基本玩法。接下来我们来了解 Discora 的几条重要规则。点击“下一步”继续。</translation>
    </message>
    <message>
        <source>Consider a board situation as shown. It is whites turn to play. White will play at the highlighted empty square &amp; capture blacks highlighted counter.</source>
        <translation>请看图中的局面。现在轮到白方走棋。白方将在高亮显示的空格上落子，吃掉黑方高亮显示的棋子。</translation>
    </message>
    <message>
        <source>Now after the capture, it is found that the highlighted black counter is surrounded by highlighted whites counters. Then why was it not captured? The reason is that captures take place only by a NEW COUNTER. The highlighted black counter appears to be surrounded because the counter above it was just now captured by white. The counter above the highlighted black one is NOT A NEWLY PLACED ONE. Hence the highlighted black counter shall not be captured by white despite being surrounded by two of its counters.</source>
        <translation>吃子之后，可以看到高亮显示的黑子被高亮的白子夹住了。那为什么它没有被吃掉呢？因为只有【新放的棋子】才能吃子。这枚高亮的黑子看起来被夹住，是因为它上方的棋子刚刚被白方吃掉翻转过来。它上方的那枚棋子【不是新放的棋子】。所以，尽管这枚高亮的黑子被两枚白子夹住，白方也不会吃掉它。</translation>
    </message>
    <message>
        <source>Another important rule about Discora is that you cannot place a new counter on the board if a capture is not possible. For example you cannot place a new counter at the highlighted square or similar other squares where no captures are possible. Trying to place a counter here will result in an ILLEGAL MOVE by you. Note that you DO NOT lose your turn for performing or attempting any illegal move.</source>
        <translation>Discora 的另一条重要规则是：如果吃不到子，就不能在棋盘上放新棋子。例如，您不能在高亮显示的格上，或其他吃不到子的类似格上放新棋子。在这里落子将是【不合法的落子】。请注意，下了或试图下不合法的棋，您【不会】失去这一手。</translation>
    </message>
    <message>
        <source>That brings you to the end of the Discora tutorial. You should play a few games &amp; then read the help file for more hints &amp; further understanding. Click &apos;Close&apos; to quit the tutorial &amp; begin a new game.</source>
        <translation>Discora 教程到此结束。建议您先下几局，然后阅读帮助，获得更多提示并加深理解。点击“关闭”退出教程并开始新游戏。</translation>
    </message>
</context>
<context>
    <name>discora::BoardView</name>
    <message>
        <source>white counter</source>
        <translation>白子</translation>
    </message>
    <message>
        <source>black counter</source>
        <translation>黑子</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>marked move</source>
        <translation>标记的落子</translation>
    </message>
    <message>
        <source>row %1, column %2, %3, keyboard cursor</source>
        <translation>第 %1 行，第 %2 列，%3，键盘光标</translation>
    </message>
    <message>
        <source>row %1, column %2, %3</source>
        <translation>第 %1 行，第 %2 列，%3</translation>
    </message>
    <message>
        <source>Click to place your counter.</source>
        <translation>点击此处放下您的棋子。</translation>
    </message>
</context>
<context>
    <name>discora::Form2</name>
    <message>
        <source> &amp;Quit</source>
        <translation> 退出(&amp;Q)</translation>
    </message>
    <message>
        <source>Saving configuration...</source>
        <translation>正在保存设置……</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Click on the board to place a counter.</source>
        <translation>点击棋盘放下棋子。</translation>
    </message>
</context>
<context>
    <name>discora::Form3</name>
    <message>
        <source>New Game</source>
        <translation>新游戏</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>&amp;Computer vs Player</source>
        <translation>人机对战(&amp;C)</translation>
    </message>
    <message>
        <source>Play the game with the computer.</source>
        <translation>与电脑对局。</translation>
    </message>
    <message>
        <source>&amp;Player vs Player</source>
        <translation>双人对战(&amp;P)</translation>
    </message>
    <message>
        <source>Play the game with another player.</source>
        <translation>与另一位玩家对局。</translation>
    </message>
    <message>
        <source>Start with</source>
        <translation>先手</translation>
    </message>
    <message>
        <source>W&amp;hite</source>
        <translation>白方(&amp;H)</translation>
    </message>
    <message>
        <source>White starts the game.</source>
        <translation>白方先走。</translation>
    </message>
    <message>
        <source>B&amp;lack</source>
        <translation>黑方(&amp;L)</translation>
    </message>
    <message>
        <source>Black starts the game.</source>
        <translation>黑方先走。</translation>
    </message>
    <message>
        <source>Your color</source>
        <translation>您的颜色</translation>
    </message>
    <message>
        <source>Whit&amp;e</source>
        <translation>白棋(&amp;E)</translation>
    </message>
    <message>
        <source>You play with the white counters.</source>
        <translation>您执白子。</translation>
    </message>
    <message>
        <source>Blac&amp;k</source>
        <translation>黑棋(&amp;K)</translation>
    </message>
    <message>
        <source>You play with the black counters.</source>
        <translation>您执黑子。</translation>
    </message>
    <message>
        <source>Choose options and click &apos;OK&apos; to begin.</source>
        <translation>选好选项后，点击“开始”。</translation>
    </message>
    <message>
        <source>Help box.</source>
        <translation>提示栏。</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Begin the game with selected options.</source>
        <translation>按所选选项开始对局。</translation>
    </message>
    <message>
        <source>Quit the game.</source>
        <translation>退出游戏。</translation>
    </message>
    <message>
        <source>Choose the game mode.</source>
        <translation>选择对局模式。</translation>
    </message>
    <message>
        <source>Choose who will begin the game.</source>
        <translation>选择由哪一方先走。</translation>
    </message>
    <message>
        <source>Choose the color of your counter.</source>
        <translation>选择您的棋子颜色。</translation>
    </message>
    <message>
        <source>Open up the help file.</source>
        <translation>打开帮助。</translation>
    </message>
    <message>
        <source>Begin the game</source>
        <translation>开始对局</translation>
    </message>
    <message>
        <source>Quit Discora</source>
        <translation>退出 Discora</translation>
    </message>
</context>
<context>
    <name>discora::GameMenus</name>
    <message>
        <source>&amp;Game</source>
        <translation>游戏(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新游戏(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Load Game</source>
        <translation>载入游戏(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Save Game</source>
        <translation>保存游戏(&amp;S)</translation>
    </message>
    <message>
        <source>Suggest &amp;Move</source>
        <translation>提示一步(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Quit (Esc)</source>
        <translation>退出(&amp;Q) (Esc)</translation>
    </message>
    <message>
        <source>&amp;Undo Move</source>
        <translation>悔棋(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo Move</source>
        <translation>重做一步(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Copy Game</source>
        <translation>复制对局(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste Game</source>
        <translation>粘贴对局(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>选项(&amp;O)</translation>
    </message>
    <message>
        <source>Setup &amp;Board</source>
        <translation>布置棋盘(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Computer Level</source>
        <translation>电脑难度(&amp;C)</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>初级</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>中级</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>专家</translation>
    </message>
    <message>
        <source>M&amp;usic</source>
        <translation>音乐(&amp;U)</translation>
    </message>
    <message>
        <source>Adjust &amp;Volume</source>
        <translation>调节音量(&amp;V)</translation>
    </message>
    <message>
        <source>Use &amp;Keyboard</source>
        <translation>使用键盘(&amp;K)</translation>
    </message>
    <message>
        <source>Customize ke&amp;yboard</source>
        <translation>自定义键盘(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;Flip Counters</source>
        <translation>翻转动画(&amp;F)</translation>
    </message>
    <message>
        <source>Animate &amp;Windows</source>
        <translation>窗口动画(&amp;W)</translation>
    </message>
    <message>
        <source>Show &amp;Last Move</source>
        <translation>显示上一步(&amp;L)</translation>
    </message>
    <message>
        <source>Show Le&amp;gal Moves</source>
        <translation>显示可落子处(&amp;G)</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>放大(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>缩小(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>实际大小(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Instructions        F1</source>
        <translation>说明(&amp;I)        F1</translation>
    </message>
    <message>
        <source>Hints &amp;&amp; &amp;Tactics</source>
        <translation>提示与战术(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Run Tutor</source>
        <translation>运行教程(&amp;R)</translation>
    </message>
    <message>
        <source>Lic&amp;ense</source>
        <translation>许可证(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>Move L&amp;ist</source>
        <translation>棋谱(&amp;I)</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>高手</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>大师</translation>
    </message>
</context>
<context>
    <name>discora::HelpWindow</name>
    <message>
        <source>Discora Help</source>
        <translation>Discora 帮助</translation>
    </message>
    <message>
        <source>Discora Help - %1</source>
        <translation>Discora 帮助 - %1</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>目录(&amp;C)</translation>
    </message>
    <message>
        <source>Show the list of help topics.</source>
        <translation>显示帮助主题列表。</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>后退(&amp;B)</translation>
    </message>
    <message>
        <source>Go back to the page shown before.</source>
        <translation>返回上一个页面。</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>前进(&amp;F)</translation>
    </message>
    <message>
        <source>Go forward again.</source>
        <translation>再次前进。</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>关闭(&amp;L)</translation>
    </message>
    <message>
        <source>Put the help away (Escape).</source>
        <translation>关闭帮助（Escape）。</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Page missing&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;p&gt;The help page &lt;b&gt;%1&lt;/b&gt; was not found in %2.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;缺少页面&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;p&gt;在 %2 中找不到帮助页面 &lt;b&gt;%1&lt;/b&gt;。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>discora::InfoPanel</name>
    <message>
        <source>Current player</source>
        <translation>当前走棋方</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>走棋方</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>状态栏</translation>
    </message>
    <message>
        <source>Computer Level</source>
        <translation>电脑难度</translation>
    </message>
    <message>
        <source>Computers level of play.</source>
        <translation>电脑的棋力等级。</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>得分</translation>
    </message>
    <message>
        <source>Whites score.</source>
        <translation>白方得分。</translation>
    </message>
    <message>
        <source>Blacks score.</source>
        <translation>黑方得分。</translation>
    </message>
    <message>
        <source>White has %1 counters on the board.</source>
        <translation>白方在棋盘上有 %1 枚棋子。</translation>
    </message>
    <message>
        <source>Black has %1 counters on the board.</source>
        <translation>黑方在棋盘上有 %1 枚棋子。</translation>
    </message>
    <message>
        <source>The computer is playing on level %1 .</source>
        <translation>电脑正以 %1 难度对局。</translation>
    </message>
    <message>
        <source>A</source>
        <comment>initial of Advanced</comment>
        <translation>A</translation>
    </message>
    <message>
        <source>M</source>
        <comment>initial of Master</comment>
        <translation>M</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>高手</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>大师</translation>
    </message>
</context>
<context>
    <name>discora::KeyCustom</name>
    <message>
        <source>Keyboard Settings</source>
        <translation>键盘设置</translation>
    </message>
    <message>
        <source>Help.</source>
        <translation>帮助。</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Apply settings and return to game.</source>
        <translation>应用设置并返回游戏。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Return to game without applying the settings.</source>
        <translation>不应用设置，返回游戏。</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>左键单击</translation>
    </message>
    <message>
        <source>Key to use for left click.</source>
        <translation>用作左键单击的按键。</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>回车</translation>
    </message>
    <message>
        <source>Use the Enter key.</source>
        <translation>使用回车键。</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Specify a new key.</source>
        <translation>指定一个新按键。</translation>
    </message>
    <message>
        <source>Type in the key to use for left click.</source>
        <translation>输入用作左键单击的按键。</translation>
    </message>
    <message>
        <source>Enable arrow keys also.</source>
        <translation>同时启用方向键。</translation>
    </message>
    <message>
        <source>Use arrow keys also along with the above settings.</source>
        <translation>除上面的设置外，也使用方向键。</translation>
    </message>
    <message>
        <source>Current keyboard settings.</source>
        <translation>当前的键盘设置。</translation>
    </message>
    <message>
        <source>Help box.</source>
        <translation>提示栏。</translation>
    </message>
    <message>
        <source>Use %1 as left click.</source>
        <translation>用 %1 作为左键单击。</translation>
    </message>
    <message>
        <source>No Left-Click key specified</source>
        <translation>未指定左键单击的按键</translation>
    </message>
    <message>
        <source>Discora - Customize Keyboard Error</source>
        <translation>Discora - 自定义键盘出错</translation>
    </message>
    <message>
        <source>Save settings and return to game.</source>
        <translation>保存设置并返回游戏。</translation>
    </message>
    <message>
        <source>Return to game without saving settings.</source>
        <translation>不保存设置，返回游戏。</translation>
    </message>
    <message>
        <source>Open up the help file.</source>
        <translation>打开帮助。</translation>
    </message>
    <message>
        <source>Allow use of arrow keys.</source>
        <translation>允许使用方向键。</translation>
    </message>
    <message>
        <source>Use enter for left click.</source>
        <translation>用回车键作为左键单击。</translation>
    </message>
    <message>
        <source>Up - %1</source>
        <translation>上 - %1</translation>
    </message>
    <message>
        <source>Down - %1</source>
        <translation>下 - %1</translation>
    </message>
    <message>
        <source>Right - %1</source>
        <translation>右 - %1</translation>
    </message>
    <message>
        <source>Left - %1</source>
        <translation>左 - %1</translation>
    </message>
</context>
<context>
    <name>discora::MoveList</name>
    <message>
        <source>Moves</source>
        <translation>棋步</translation>
    </message>
    <message>
        <source>Move list</source>
        <translation>棋谱</translation>
    </message>
</context>
<context>
    <name>discora::SavedGameDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 已存在。
要替换它吗？</translation>
    </message>
    <message>
        <source>%1
There is no such file. Check the name and the folder.</source>
        <translation>%1
没有这个文件。请检查文件名和文件夹。</translation>
    </message>
</context>
<context>
    <name>discora::SetupBoard</name>
    <message>
        <source>Setup Board</source>
        <translation>布置棋盘</translation>
    </message>
    <message>
        <source>Clear the board</source>
        <translation>清空棋盘</translation>
    </message>
    <message>
        <source>Four corner advantage to white.</source>
        <translation>四角归白方。</translation>
    </message>
    <message>
        <source>Four corner advantage to black.</source>
        <translation>四角归黑方。</translation>
    </message>
    <message>
        <source>Border advantage to white.</source>
        <translation>边归白方。</translation>
    </message>
    <message>
        <source>Border advantage to black.</source>
        <translation>边归黑方。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>discora::Tutor</name>
    <message>
        <source>Discora Tutor</source>
        <translation>Discora 教程</translation>
    </message>
    <message>
        <source>Tutor</source>
        <translation>教程</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Continue.</source>
        <translation>继续。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Quit tutor.</source>
        <translation>退出教程。</translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation>魔法师</translation>
    </message>
</context>
<context>
    <name>discora::VolumeWindow</name>
    <message>
        <source>Discora - Volume</source>
        <translation>Discora - 音量</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Sound effects volume</source>
        <translation>音效音量</translation>
    </message>
    <message>
        <source>Music volume</source>
        <translation>音乐音量</translation>
    </message>
    <message>
        <source>&amp;Sound effects</source>
        <translation>音效(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <translation>音乐(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
</context>
<context>
    <name>discora::frmAbout</name>
    <message>
        <source>About Discora</source>
        <translation>关于 Discora</translation>
    </message>
    <message>
        <source>Discora - A game of strategy from the mysterious east.</source>
        <translation>Discora - 来自神秘东方的策略游戏。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Close this box and return to the game</source>
        <translation>关闭此窗口并返回游戏</translation>
    </message>
    <message>
        <source>Discora is free software and comes as it is, without any warranty.
Nothing promises that it works well or suits any purpose of yours.
Its makers are not liable for any harm or loss that comes from using it.
You may copy, change and share it under the terms of the MIT licence.
The full licence belongs in license.txt beside the program; that file is missing.
</source>
        <translation>Discora 是自由软件，按“原样”提供，不附带任何担保。
不保证它运行良好，也不保证它适合您的任何用途。
其作者不对因使用它而造成的任何损害或损失负责。
您可以按照 MIT 许可证的条款复制、修改和分享它。
完整的许可证应位于程序旁的 license.txt 中；该文件缺失。
</translation>
    </message>
</context>
</TS>
