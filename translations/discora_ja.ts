<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>Files</name>
    <message>
        <source>lies on a file system that cannot be written</source>
        <translation>書き込みのできないファイルシステム上にあります</translation>
    </message>
    <message>
        <source>is closed to you for writing</source>
        <translation>書き込みの権限がありません</translation>
    </message>
    <message>
        <source>no place for it is known (HOME is not set)</source>
        <translation>置き場所がわかりません（HOME が設定されていません）</translation>
    </message>
    <message>
        <source>Set HOME to your home folder and start Discora again.</source>
        <translation>HOME にホームフォルダーを設定して、Discora をもう一度起動してください。</translation>
    </message>
    <message>
        <source>Start Discora again once it is fixed.</source>
        <translation>問題を解決してから、Discora をもう一度起動してください。</translation>
    </message>
    <message>
        <source>it cannot be made, as %1 is not a folder</source>
        <translation>%1 がフォルダーではないため、作成できません</translation>
    </message>
    <message>
        <source>Delete or rename %1 and start Discora again.</source>
        <translation>%1 を削除するか名前を変更して、Discora をもう一度起動してください。</translation>
    </message>
    <message>
        <source>Make the folder yourself and start Discora again.</source>
        <translation>フォルダーを自分で作成して、Discora をもう一度起動してください。</translation>
    </message>
    <message>
        <source>it cannot be made, as %1 %2</source>
        <translation>%1 に書き込めないため、作成できません（%2）</translation>
    </message>
    <message>
        <source>it cannot be made, as %1 does not exist</source>
        <translation>%1 が存在しないため、作成できません</translation>
    </message>
    <message>
        <source>it cannot be made in %1</source>
        <translation>%1 の中に作成できません</translation>
    </message>
    <message>
        <source>a link stands in its place, and Discora does not follow a link there</source>
        <translation>その場所にリンクがあり、Discora はそこではリンクをたどりません</translation>
    </message>
    <message>
        <source>Delete or rename the link and start Discora again.</source>
        <translation>リンクを削除するか名前を変更して、Discora をもう一度起動してください。</translation>
    </message>
    <message>
        <source>something other than a folder stands in its place</source>
        <translation>その場所にフォルダー以外のものがあります</translation>
    </message>
    <message>
        <source>Delete or rename it and start Discora again.</source>
        <translation>それを削除するか名前を変更して、Discora をもう一度起動してください。</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>ほかのユーザーが所有しています</translation>
    </message>
    <message>
        <source>Delete or rename that folder (its owner or an administrator can) and start Discora again.</source>
        <translation>そのフォルダーを削除するか名前を変更して（所有者か管理者にできます）、Discora をもう一度起動してください。</translation>
    </message>
    <message>
        <source>it is closed to you</source>
        <translation>アクセスの権限がありません</translation>
    </message>
    <message>
        <source>Open it to yourself (mode 700) and start Discora again.</source>
        <translation>自分がアクセスできるようにして（モード 700）、Discora をもう一度起動してください。</translation>
    </message>
    <message>
        <source>it %1</source>
        <translation>フォルダーに書き込めません（%1）</translation>
    </message>
    <message>
        <source>Make it writable for yourself and start Discora again.</source>
        <translation>自分が書き込めるようにして、Discora をもう一度起動してください。</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be made or locked</source>
        <translation>ロックファイル %1 を作成またはロックできません</translation>
    </message>
    <message>
        <source>Delete or rename the lock file and start Discora again.</source>
        <translation>ロックファイルを削除するか名前を変更して、Discora をもう一度起動してください。</translation>
    </message>
    <message>
        <source>Discora cannot use its private folder: %1. Your settings will not be kept, and no safety copy of your game can be made while a game is loaded. %2</source>
        <translation>Discora は専用のフォルダーを使えません: %1。設定は保存されず、ゲームを読み込む間はゲームの予備のコピーも作れません。%2</translation>
    </message>
    <message>
        <source>Discora cannot use its private folder %1: %2. Your settings will not be kept, and no safety copy of your game can be made while a game is loaded. %3</source>
        <translation>Discora は専用のフォルダー %1 を使えません: %2。設定は保存されず、ゲームを読み込む間はゲームの予備のコピーも作れません。%3</translation>
    </message>
    <message>
        <source>Discora is already running. It cannot open %1 now: finish what is open in Discora, then choose Game &gt; Load Game.</source>
        <translation>Discora はすでに起動しています。今は %1 を開けません。Discora で開いている画面を閉じてから、ゲーム &gt; ゲームを開く を選んでください。</translation>
    </message>
    <message>
        <source>Discora is already running.</source>
        <translation>Discora はすでに起動しています。</translation>
    </message>
    <message>
        <source>Discora could not save your settings. The file &apos;settings.ini&apos; located in your Discora directory may be corrupted or may be locked by another utility. You may delete this file and try to re-run Discora.</source>
        <translation>Discora は設定を保存できませんでした。Discora のフォルダーにあるファイル「settings.ini」が壊れているか、ほかのプログラムにロックされている可能性があります。このファイルを削除して、Discora をもう一度起動してみてください。</translation>
    </message>
    <message>
        <source>Discora - Save Settings Error</source>
        <translation>Discora - 設定の保存エラー</translation>
    </message>
    <message>
        <source>The start position has no counters.</source>
        <translation>開始局面に石がありません。</translation>
    </message>
    <message>
        <source>The move %1 (&quot;%2&quot;) cannot be read.</source>
        <translation>%1 手目（「%2」）を読み取れません。</translation>
    </message>
    <message>
        <source>The move %1 (%2) is not legal for Black.</source>
        <translation>%1 手目（%2）は黒が打てない手です。</translation>
    </message>
    <message>
        <source>The move %1 (%2) is not legal for White.</source>
        <translation>%1 手目（%2）は白が打てない手です。</translation>
    </message>
    <message>
        <source>The text holds no game.</source>
        <translation>テキストに棋譜がありません。</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Discora - Restore previous game</source>
        <translation>Discora - 前のゲームの復元</translation>
    </message>
    <message>
        <source>SavedGames (*.dsc)</source>
        <translation>保存したゲーム (*.dsc)</translation>
    </message>
    <message>
        <source>Do you want to load player settings from the game file?</source>
        <translation>ゲームファイルからプレイヤーの設定も読み込みますか？</translation>
    </message>
    <message>
        <source>Load success.</source>
        <translation>ゲームを読み込みました。</translation>
    </message>
    <message>
        <source>Discora - Load File</source>
        <translation>Discora - ファイルを開く</translation>
    </message>
    <message>
        <source>The game file could not be loaded.</source>
        <translation>ゲームファイルを読み込めませんでした。</translation>
    </message>
    <message>
        <source>Discora - Load File Error</source>
        <translation>Discora - 読み込みエラー</translation>
    </message>
    <message>
        <source>Discora was unable to save your current game. If the new game fails to load, your current game will be lost. Do you want to continue loading the game?</source>
        <translation>Discora は現在のゲームを保存できませんでした。新しいゲームを読み込めなかった場合、現在のゲームは失われます。このままゲームを読み込みますか？</translation>
    </message>
    <message>
        <source>Open Game</source>
        <translation>ゲームを開く</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>ゲームを保存</translation>
    </message>
    <message>
        <source>File saved sucessfully.</source>
        <translation>ファイルを保存しました。</translation>
    </message>
    <message>
        <source>Discora - Save File</source>
        <translation>Discora - ファイルの保存</translation>
    </message>
    <message>
        <source>The file could not be saved.</source>
        <translation>ファイルを保存できませんでした。</translation>
    </message>
    <message>
        <source>Discora - Save File Error</source>
        <translation>Discora - 保存エラー</translation>
    </message>
    <message>
        <source>An empty game board cannot be saved. Place some counters on the board before saving.</source>
        <translation>空の盤は保存できません。保存する前に、盤に石を置いてください。</translation>
    </message>
    <message>
        <source>Discora - Save Game Error</source>
        <translation>Discora - ゲームの保存エラー</translation>
    </message>
    <message>
        <source>Your previous game has been restored.</source>
        <translation>前のゲームを復元しました。</translation>
    </message>
    <message>
        <source>The previous game could not be ReLoaded. The previous game is lost. Click OK to begin a new game.</source>
        <translation>前のゲームを読み込み直せませんでした。前のゲームは失われました。OK をクリックすると、新しいゲームを始めます。</translation>
    </message>
    <message>
        <source>The game could not be pasted. %1</source>
        <translation>棋譜を貼り付けられませんでした。%1</translation>
    </message>
    <message>
        <source>Discora - Paste Game</source>
        <translation>Discora - 棋譜の貼り付け</translation>
    </message>
    <message>
        <source>An ancient game of strategy from the mysterious east.</source>
        <translation>神秘の東洋に古くから伝わる戦略ゲーム。</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Black passes</source>
        <translation>黒はパス</translation>
    </message>
    <message>
        <source>White passes</source>
        <translation>白はパス</translation>
    </message>
    <message>
        <source>%1. Black %2</source>
        <translation>%1. 黒 %2</translation>
    </message>
    <message>
        <source>%1. White %2</source>
        <translation>%1. 白 %2</translation>
    </message>
    <message>
        <source>This will end your current game.</source>
        <translation>現在のゲームは終了します。</translation>
    </message>
    <message>
        <source>Discora - New Game</source>
        <translation>Discora - 新しいゲーム</translation>
    </message>
    <message>
        <source>Discora is unable to save your current game. Your current game will be lost.</source>
        <translation>Discora は現在のゲームを保存できません。現在のゲームは失われます。</translation>
    </message>
    <message>
        <source>There should be some counters on the board.</source>
        <translation>盤に石を置いてください。</translation>
    </message>
    <message>
        <source>Discora - Setup Board Error</source>
        <translation>Discora - 盤面の設定エラー</translation>
    </message>
    <message>
        <source>No legal moves are available for the current player.</source>
        <translation>手番のプレイヤーには打てるマスがありません。</translation>
    </message>
    <message>
        <source>Computing a move....Please wait......</source>
        <translation>コンピューターが考えています…お待ちください…</translation>
    </message>
    <message>
        <source>More than 10 moves are not suggested.</source>
        <translation>提案は 10 回までです。</translation>
    </message>
    <message>
        <source>Use of the Suggest Move facility is not encouraged, and more than 10 moves will not be suggested.</source>
        <translation>「次の一手を提案」はなるべく使わないでください。提案は 10 回までです。</translation>
    </message>
    <message>
        <source>Discora - Suggest Move</source>
        <translation>Discora - 次の一手の提案</translation>
    </message>
    <message>
        <source>Moving at : (row %1,column %2 – %3)</source>
        <translation>着手: (%1 行目, %2 列目 – %3)</translation>
    </message>
    <message>
        <source>Move suggested at : (row %1,column %2 – %3)</source>
        <translation>提案する手: (%1 行目, %2 列目 – %3)</translation>
    </message>
</context>
<context>
    <name>QuitQuestion</name>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Discora を終了しますか？</translation>
    </message>
    <message>
        <source>Discora - Confirm Quit</source>
        <translation>Discora - 終了の確認</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>Illegal move...</source>
        <translation>そこには打てません…</translation>
    </message>
    <message>
        <source>Blacks turn...</source>
        <translation>黒の番です…</translation>
    </message>
    <message>
        <source>Whites turn...</source>
        <translation>白の番です…</translation>
    </message>
    <message>
        <source>White wins...Game Over.</source>
        <translation>白の勝ちです…ゲーム終了。</translation>
    </message>
    <message>
        <source>Black wins...Game Over.</source>
        <translation>黒の勝ちです…ゲーム終了。</translation>
    </message>
    <message>
        <source>It&apos;s a draw...Game Over.</source>
        <translation>引き分けです…ゲーム終了。</translation>
    </message>
    <message>
        <source>GAME OVER. Click Game-New to begin a new game.</source>
        <translation>ゲーム終了。次のゲームは ゲーム &gt; 新しいゲーム で始めます。</translation>
    </message>
    <message>
        <source>White has no legal move...Blacks turn.</source>
        <translation>白は打てるマスがありません…黒の番です。</translation>
    </message>
    <message>
        <source>Black has no legal move...Whites turn.</source>
        <translation>黒は打てるマスがありません…白の番です。</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>A game of strategy from the mysterious east.</source>
        <translation>神秘の東洋に伝わる戦略ゲーム。</translation>
    </message>
</context>
<context>
    <name>Tutor</name>
    <message>
        <source>Discora - Tutor</source>
        <translation>Discora - チュートリアル</translation>
    </message>
    <message>
        <source>Please switch off the Setup Board Mode in order to run the Discora Tutor.</source>
        <translation>Discora のチュートリアルを始めるには、盤面の設定を終えてください。</translation>
    </message>
    <message>
        <source>This will end your current game.</source>
        <translation>現在のゲームは終了します。</translation>
    </message>
    <message>
        <source>Are you sure you want to close the tutor?</source>
        <translation>チュートリアルを終了しますか？</translation>
    </message>
    <message>
        <source>Welcome to the Discora tutor. This tutor will teach you the basics of playing Discora.You may exit the tutor any time by clicking &apos;Close&apos;. Click &apos;Next&apos; to begin.</source>
        <translation>Discora のチュートリアルへようこそ。ここでは Discora の基本的な遊び方を学びます。「閉じる」をクリックすれば、いつでもチュートリアルを終了できます。「次へ」をクリックして始めましょう。</translation>
    </message>
    <message>
        <source>Continue playing the game for a few moves. Click the Wizard Icon  to see all possible legal moves available to you. Press next when you are comfortable. </source>
        <translation>このまま何手か打ってみましょう。魔法使いのアイコンをクリックすると、打てるマスがすべて表示されます。慣れたら「次へ」を押してください。</translation>
    </message>
    <message>
        <source>Please press &apos;Next&apos; to continue with the tutor.</source>
        <translation>チュートリアルを続けるには「次へ」を押してください。</translation>
    </message>
    <message>
        <source>Discora is a game where your objective is to gain more points than your opponent. Your score depends on the number of YOUR COLOR counters on the GREEN gameboard. In order to increase your color counters on the gameboard you will have to CAPTURE YOUR OPPONENTS COUNTERS. Click &apos;Next&apos; to see how to achieve this.</source>
        <translation>Discora の目的は、相手より多くの得点を取ることです。得点は、緑色の盤の上にある「あなたの色の石」の数です。盤の上の自分の色の石を増やすには、「相手の石を返す」必要があります。その方法は「次へ」をクリックして見てみましょう。</translation>
    </message>
    <message>
        <source>In order to capture your opponents counter(s) you will have to surround the opponents counter(s). Let our counter be black. Click &apos;Next&apos; to see how to capture the highlighted white counter.</source>
        <translation>相手の石を返すには、相手の石を自分の石で挟まなければなりません。ここでは自分の石を黒とします。強調表示された白石を返す方法を、「次へ」をクリックして見てみましょう。</translation>
    </message>
    <message>
        <source>Discora Tutor - Blacks turn</source>
        <translation>Discora チュートリアル - 黒の番</translation>
    </message>
    <message>
        <source>Now the white counter already has one black counter next to it. In order to surround it, we will place a NEW COUNTER on the highlighted EMPTY SQUARE. Click &apos;Next&apos; to continue.</source>
        <translation>白石の隣には、すでに黒石が 1 つあります。この白石を挟むために、強調表示された「空きマス」に「新しい石」を打ちます。「次へ」をクリックしてください。</translation>
    </message>
    <message>
        <source>We have now placed a NEW COUNTER on the board to surround the white counter.</source>
        <translation>白石を挟むように、盤に「新しい石」を打ちました。</translation>
    </message>
    <message>
        <source>The white counter has now been CAPTURED by us. The score shows that we now have 4 counters on the gameboard.</source>
        <translation>白石を「返し」ました。スコアを見ると、盤の上のこちらの石が 4 つになったことがわかります。</translation>
    </message>
    <message>
        <source>Discora Tutor - Whites turn</source>
        <translation>Discora チュートリアル - 白の番</translation>
    </message>
    <message>
        <source>It is now whites turn to play. White can place his new counter on ANY ONE of the highlighted squares an capture one of our corresponding counter.</source>
        <translation>次は白の番です。白は強調表示されたマスの「どれか 1 つ」に新しい石を打ち、それに対応するこちらの石を 1 つ返すことができます。</translation>
    </message>
    <message>
        <source>Consider that white plays on the highlighted EMPTY SQUARE &amp; captures our corresponding highlighted counter.</source>
        <translation>白が強調表示された「空きマス」に打ち、それに対応する強調表示されたこちらの石を返したとします。</translation>
    </message>
    <message>
        <source>The end result of whites move is now shown. Verify the scores which have changed accordingly. It is now our turn to play.</source>
        <translation>白が打った結果が表示されています。スコアもそれに合わせて変わったことを確かめてください。今度はこちらの番です。</translation>
    </message>
    <message>
        <source>We can now make our move at any of the highlighted squares. In each case we gain 2 points. 1 point for the newly placed counter &amp; 1 for the captured counter. Click on any of the highlighted squares &amp; observe what happens.</source>
        <translation>強調表示されたマスのどれにでも打てます。どのマスでも 2 点増えます。新しく打った石で 1 点、返した石で 1 点です。強調表示されたマスのどれかをクリックして、何が起こるか見てみましょう。</translation>
    </message>
    <message>
        <source>You should now have understood the basic game play. We shall now understand some important rules concerning Discora. Click &apos;Next&apos; to continue.</source>
        <translation>これで基本的な遊び方がわかりました。次に、Discora の大切なルールをいくつか見ていきましょう。「次へ」をクリックしてください。</translation>
    </message>
    <message>
        <source>Consider a board situation as shown. It is whites turn to play. White will play at the highlighted empty square &amp; capture blacks highlighted counter.</source>
        <translation>図のような局面を考えます。白の番です。白は強調表示された空きマスに打ち、強調表示された黒石を返します。</translation>
    </message>
    <message>
        <source>Now after the capture, it is found that the highlighted black counter is surrounded by highlighted whites counters. Then why was it not captured? The reason is that captures take place only by a NEW COUNTER. The highlighted black counter appears to be surrounded because the counter above it was just now captured by white. The counter above the highlighted black one is NOT A NEWLY PLACED ONE. Hence the highlighted black counter shall not be captured by white despite being surrounded by two of its counters.</source>
        <translation>返したあと、強調表示された黒石は、強調表示された白石に挟まれています。では、なぜこの黒石は返されなかったのでしょう？ それは、石を返せるのは「新しく打った石」だけだからです。この黒石が挟まれて見えるのは、その上の石がたった今白に返されたためです。黒石の上の石は「新しく打った石ではありません」。そのため、この黒石は 2 つの白石に挟まれていても、白に返されることはありません。</translation>
    </message>
    <message>
        <source>Another important rule about Discora is that you cannot place a new counter on the board if a capture is not possible. For example you cannot place a new counter at the highlighted square or similar other squares where no captures are possible. Trying to place a counter here will result in an ILLEGAL MOVE by you. Note that you DO NOT lose your turn for performing or attempting any illegal move.</source>
        <translation>もう 1 つの大切なルールは、相手の石を返せないマスには新しい石を打てない、ということです。たとえば、強調表示されたマスや、同じように石を返せないほかのマスには打てません。そこに打とうとすると「打てない手」になります。ただし、打てない手を打とうとしても、手番を失うことは「ありません」。</translation>
    </message>
    <message>
        <source>That brings you to the end of the Discora tutorial. You should play a few games &amp; then read the help file for more hints &amp; further understanding. Click &apos;Close&apos; to quit the tutorial &amp; begin a new game.</source>
        <translation>これで Discora のチュートリアルは終わりです。何回かゲームを遊んでから、ヘルプを読んで、ヒントを学び理解を深めてください。「閉じる」をクリックすると、チュートリアルを終了して新しいゲームを始めます。</translation>
    </message>
</context>
<context>
    <name>discora::BoardView</name>
    <message>
        <source>white counter</source>
        <translation>白石</translation>
    </message>
    <message>
        <source>black counter</source>
        <translation>黒石</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空き</translation>
    </message>
    <message>
        <source>marked move</source>
        <translation>印の付いた手</translation>
    </message>
    <message>
        <source>row %1, column %2, %3, keyboard cursor</source>
        <translation>%1 行 %2 列、%3、キーボードのカーソル</translation>
    </message>
    <message>
        <source>row %1, column %2, %3</source>
        <translation>%1 行 %2 列、%3</translation>
    </message>
    <message>
        <source>Click to place your counter.</source>
        <translation>クリックして石を打ちます。</translation>
    </message>
</context>
<context>
    <name>discora::Form2</name>
    <message>
        <source> &amp;Quit</source>
        <translation> 終了(&amp;Q)</translation>
    </message>
    <message>
        <source>Saving configuration...</source>
        <translation>設定を保存しています…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Click on the board to place a counter.</source>
        <translation>盤のマスをクリックして石を打ってください。</translation>
    </message>
</context>
<context>
    <name>discora::Form3</name>
    <message>
        <source>New Game</source>
        <translation>新しいゲーム</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>対戦方法</translation>
    </message>
    <message>
        <source>&amp;Computer vs Player</source>
        <translation>CPU と対戦(&amp;C)</translation>
    </message>
    <message>
        <source>Play the game with the computer.</source>
        <translation>コンピューターと対戦します。</translation>
    </message>
    <message>
        <source>&amp;Player vs Player</source>
        <translation>二人で対戦(&amp;P)</translation>
    </message>
    <message>
        <source>Play the game with another player.</source>
        <translation>ほかのプレイヤーと対戦します。</translation>
    </message>
    <message>
        <source>Start with</source>
        <translation>先手</translation>
    </message>
    <message>
        <source>W&amp;hite</source>
        <translation>白(&amp;H)</translation>
    </message>
    <message>
        <source>White starts the game.</source>
        <translation>白が先に打ちます。</translation>
    </message>
    <message>
        <source>B&amp;lack</source>
        <translation>黒(&amp;L)</translation>
    </message>
    <message>
        <source>Black starts the game.</source>
        <translation>黒が先に打ちます。</translation>
    </message>
    <message>
        <source>Your color</source>
        <translation>あなたの色</translation>
    </message>
    <message>
        <source>Whit&amp;e</source>
        <translation>白(&amp;E)</translation>
    </message>
    <message>
        <source>You play with the white counters.</source>
        <translation>あなたは白石で打ちます。</translation>
    </message>
    <message>
        <source>Blac&amp;k</source>
        <translation>黒(&amp;K)</translation>
    </message>
    <message>
        <source>You play with the black counters.</source>
        <translation>あなたは黒石で打ちます。</translation>
    </message>
    <message>
        <source>Choose options and click &apos;OK&apos; to begin.</source>
        <translation>選んでから「開始」をクリックしてください。</translation>
    </message>
    <message>
        <source>Help box.</source>
        <translation>ヘルプ欄。</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Begin the game with selected options.</source>
        <translation>選んだ設定でゲームを始めます。</translation>
    </message>
    <message>
        <source>Quit the game.</source>
        <translation>Discora を終了します。</translation>
    </message>
    <message>
        <source>Choose the game mode.</source>
        <translation>対戦方法を選んでください。</translation>
    </message>
    <message>
        <source>Choose who will begin the game.</source>
        <translation>どちらが先手かを選んでください。</translation>
    </message>
    <message>
        <source>Choose the color of your counter.</source>
        <translation>あなたの石の色を選んでください。</translation>
    </message>
    <message>
        <source>Open up the help file.</source>
        <translation>ヘルプを開きます。</translation>
    </message>
    <message>
        <source>Begin the game</source>
        <translation>ゲームを始めます</translation>
    </message>
    <message>
        <source>Quit Discora</source>
        <translation>Discora を終了します</translation>
    </message>
</context>
<context>
    <name>discora::GameMenus</name>
    <message>
        <source>&amp;Game</source>
        <translation>ゲーム(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新しいゲーム(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Load Game</source>
        <translation>ゲームを開く(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Save Game</source>
        <translation>ゲームを保存(&amp;S)</translation>
    </message>
    <message>
        <source>Suggest &amp;Move</source>
        <translation>次の一手を提案(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Quit (Esc)</source>
        <translation>終了(&amp;Q) (Esc)</translation>
    </message>
    <message>
        <source>&amp;Undo Move</source>
        <translation>一手戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo Move</source>
        <translation>一手進める(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Copy Game</source>
        <translation>棋譜をコピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste Game</source>
        <translation>棋譜を貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>オプション(&amp;O)</translation>
    </message>
    <message>
        <source>Setup &amp;Board</source>
        <translation>盤面の設定(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Computer Level</source>
        <translation>コンピューターのレベル(&amp;C)</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>初級</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>中級</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>上級</translation>
    </message>
    <message>
        <source>M&amp;usic</source>
        <translation>音楽(&amp;U)</translation>
    </message>
    <message>
        <source>Adjust &amp;Volume</source>
        <translation>音量の調整(&amp;V)</translation>
    </message>
    <message>
        <source>Use &amp;Keyboard</source>
        <translation>キーボードで操作(&amp;K)</translation>
    </message>
    <message>
        <source>Customize ke&amp;yboard</source>
        <translation>キーの設定(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;Flip Counters</source>
        <translation>石を回して返す(&amp;F)</translation>
    </message>
    <message>
        <source>Animate &amp;Windows</source>
        <translation>ウィンドウのアニメーション(&amp;W)</translation>
    </message>
    <message>
        <source>Show &amp;Last Move</source>
        <translation>最後の手を表示(&amp;L)</translation>
    </message>
    <message>
        <source>Show Le&amp;gal Moves</source>
        <translation>打てるマスを表示(&amp;G)</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>拡大(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>縮小(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>実際のサイズ(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Instructions        F1</source>
        <translation>使い方(&amp;I)        F1</translation>
    </message>
    <message>
        <source>Hints &amp;&amp; &amp;Tactics</source>
        <translation>ヒントと戦術(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Run Tutor</source>
        <translation>チュートリアルを開始(&amp;R)</translation>
    </message>
    <message>
        <source>Lic&amp;ense</source>
        <translation>ライセンス(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Discora について(&amp;A)</translation>
    </message>
    <message>
        <source>Move L&amp;ist</source>
        <translation>棋譜を表示(&amp;I)</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>熟練</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>名人</translation>
    </message>
</context>
<context>
    <name>discora::HelpWindow</name>
    <message>
        <source>Discora Help</source>
        <translation>Discora ヘルプ</translation>
    </message>
    <message>
        <source>Discora Help - %1</source>
        <translation>Discora ヘルプ - %1</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>目次(&amp;C)</translation>
    </message>
    <message>
        <source>Show the list of help topics.</source>
        <translation>ヘルプの項目の一覧を表示します。</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>戻る(&amp;B)</translation>
    </message>
    <message>
        <source>Go back to the page shown before.</source>
        <translation>前に表示したページに戻ります。</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>進む(&amp;F)</translation>
    </message>
    <message>
        <source>Go forward again.</source>
        <translation>次のページにもう一度進みます。</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>閉じる(&amp;L)</translation>
    </message>
    <message>
        <source>Put the help away (Escape).</source>
        <translation>ヘルプを閉じます (Escape)。</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Page missing&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;p&gt;The help page &lt;b&gt;%1&lt;/b&gt; was not found in %2.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;ページがありません&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;p&gt;ヘルプのページ &lt;b&gt;%1&lt;/b&gt; が %2 に見つかりませんでした。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>discora::InfoPanel</name>
    <message>
        <source>Current player</source>
        <translation>現在の手番</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>手番</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>ステータスバー</translation>
    </message>
    <message>
        <source>Computer Level</source>
        <translation>CPU レベル</translation>
    </message>
    <message>
        <source>Computers level of play.</source>
        <translation>コンピューターの強さです。</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>スコア</translation>
    </message>
    <message>
        <source>Whites score.</source>
        <translation>白のスコアです。</translation>
    </message>
    <message>
        <source>Blacks score.</source>
        <translation>黒のスコアです。</translation>
    </message>
    <message>
        <source>White has %1 counters on the board.</source>
        <translation>盤上の白石は %1 個です。</translation>
    </message>
    <message>
        <source>Black has %1 counters on the board.</source>
        <translation>盤上の黒石は %1 個です。</translation>
    </message>
    <message>
        <source>The computer is playing on level %1 .</source>
        <translation>コンピューターのレベルは %1 です。</translation>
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
        <translation>熟練</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>名人</translation>
    </message>
</context>
<context>
    <name>discora::KeyCustom</name>
    <message>
        <source>Keyboard Settings</source>
        <translation>キーボードの設定</translation>
    </message>
    <message>
        <source>Help.</source>
        <translation>ヘルプ。</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Apply settings and return to game.</source>
        <translation>設定を適用してゲームに戻ります。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Return to game without applying the settings.</source>
        <translation>設定を適用せずにゲームに戻ります。</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>左クリック</translation>
    </message>
    <message>
        <source>Key to use for left click.</source>
        <translation>左クリックの代わりに使うキーです。</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Use the Enter key.</source>
        <translation>Enter キーを使います。</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Specify a new key.</source>
        <translation>新しいキーを指定します。</translation>
    </message>
    <message>
        <source>Type in the key to use for left click.</source>
        <translation>左クリックの代わりに使うキーを押してください。</translation>
    </message>
    <message>
        <source>Enable arrow keys also.</source>
        <translation>矢印キーも使う</translation>
    </message>
    <message>
        <source>Use arrow keys also along with the above settings.</source>
        <translation>上の設定に加えて、矢印キーも使います。</translation>
    </message>
    <message>
        <source>Current keyboard settings.</source>
        <translation>現在のキーボードの設定です。</translation>
    </message>
    <message>
        <source>Help box.</source>
        <translation>ヘルプ欄。</translation>
    </message>
    <message>
        <source>Use %1 as left click.</source>
        <translation>%1 を左クリックとして使います。</translation>
    </message>
    <message>
        <source>No Left-Click key specified</source>
        <translation>左クリックのキーが指定されていません</translation>
    </message>
    <message>
        <source>Discora - Customize Keyboard Error</source>
        <translation>Discora - キーの設定のエラー</translation>
    </message>
    <message>
        <source>Save settings and return to game.</source>
        <translation>設定を保存してゲームに戻ります。</translation>
    </message>
    <message>
        <source>Return to game without saving settings.</source>
        <translation>設定を保存せずにゲームに戻ります。</translation>
    </message>
    <message>
        <source>Open up the help file.</source>
        <translation>ヘルプを開きます。</translation>
    </message>
    <message>
        <source>Allow use of arrow keys.</source>
        <translation>矢印キーを使えるようにします。</translation>
    </message>
    <message>
        <source>Use enter for left click.</source>
        <translation>Enter キーを左クリックとして使います。</translation>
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
        <translation>棋譜</translation>
    </message>
    <message>
        <source>Move list</source>
        <translation>棋譜の一覧</translation>
    </message>
</context>
<context>
    <name>discora::SavedGameDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 はすでにあります。
置き換えますか？</translation>
    </message>
    <message>
        <source>%1
There is no such file. Check the name and the folder.</source>
        <translation>%1
そのようなファイルはありません。名前とフォルダーを確かめてください。</translation>
    </message>
</context>
<context>
    <name>discora::SetupBoard</name>
    <message>
        <source>Setup Board</source>
        <translation>盤面の設定</translation>
    </message>
    <message>
        <source>Clear the board</source>
        <translation>盤を空にする</translation>
    </message>
    <message>
        <source>Four corner advantage to white.</source>
        <translation>4 つの隅に白石を置きます。</translation>
    </message>
    <message>
        <source>Four corner advantage to black.</source>
        <translation>4 つの隅に黒石を置きます。</translation>
    </message>
    <message>
        <source>Border advantage to white.</source>
        <translation>隅以外の辺に白石を置きます。</translation>
    </message>
    <message>
        <source>Border advantage to black.</source>
        <translation>隅以外の辺に黒石を置きます。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>discora::Tutor</name>
    <message>
        <source>Discora Tutor</source>
        <translation>Discora チュートリアル</translation>
    </message>
    <message>
        <source>Tutor</source>
        <translation>チュートリアル</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Continue.</source>
        <translation>次に進みます。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Quit tutor.</source>
        <translation>チュートリアルを終了します。</translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation>魔法使い</translation>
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
        <translation>効果音の音量</translation>
    </message>
    <message>
        <source>Music volume</source>
        <translation>音楽の音量</translation>
    </message>
    <message>
        <source>&amp;Sound effects</source>
        <translation>効果音(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <translation>音楽(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
</context>
<context>
    <name>discora::frmAbout</name>
    <message>
        <source>About Discora</source>
        <translation>Discora について</translation>
    </message>
    <message>
        <source>Discora - A game of strategy from the mysterious east.</source>
        <translation>Discora - 神秘の東洋に伝わる戦略ゲーム。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Close this box and return to the game</source>
        <translation>この画面を閉じてゲームに戻ります</translation>
    </message>
    <message>
        <source>Discora is free software and comes as it is, without any warranty.
Nothing promises that it works well or suits any purpose of yours.
Its makers are not liable for any harm or loss that comes from using it.
You may copy, change and share it under the terms of the MIT licence.
The full licence belongs in license.txt beside the program; that file is missing.
</source>
        <translation>Discora はフリーソフトウェアであり、現状のまま提供され、いかなる保証もありません。
正しく動作することも、あなたの目的に合うことも約束されません。
作者は、これを使ったことで生じたいかなる損害や損失についても責任を負いません。
MIT ライセンスの条件のもとで、複製、変更、配布することができます。
ライセンスの全文はプログラムと同じ場所の license.txt にあるはずですが、そのファイルがありません。
</translation>
    </message>
</context>
</TS>
