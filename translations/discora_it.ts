<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>Files</name>
    <message>
        <source>lies on a file system that cannot be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is closed to you for writing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no place for it is known (HOME is not set)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set HOME to your home folder and start Discora again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Discora again once it is fixed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it cannot be made, as %1 is not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete or rename %1 and start Discora again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make the folder yourself and start Discora again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it cannot be made, as %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it cannot be made, as %1 does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it cannot be made in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a link stands in its place, and Discora does not follow a link there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete or rename the link and start Discora again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>something other than a folder stands in its place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete or rename it and start Discora again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete or rename that folder (its owner or an administrator can) and start Discora again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is closed to you</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open it to yourself (mode 700) and start Discora again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make it writable for yourself and start Discora again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its lock file %1 cannot be made or locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete or rename the lock file and start Discora again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discora cannot use its private folder: %1. Your settings will not be kept, and no safety copy of your game can be made while a game is loaded. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discora cannot use its private folder %1: %2. Your settings will not be kept, and no safety copy of your game can be made while a game is loaded. %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discora is already running. It cannot open %1 now: finish what is open in Discora, then choose Game &gt; Load Game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discora is already running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discora could not save your settings. The file &apos;settings.ini&apos; located in your Discora directory may be corrupted or may be locked by another utility. You may delete this file and try to re-run Discora.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discora - Save Settings Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The start position has no counters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The move %1 (&quot;%2&quot;) cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The move %1 (%2) is not legal for Black.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The move %1 (%2) is not legal for White.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text holds no game.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Discora - Restore previous game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SavedGames (*.dsc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to load player settings from the game file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load success.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discora - Load File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game file could not be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discora - Load File Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discora was unable to save your current game. If the new game fails to load, your current game will be lost. Do you want to continue loading the game?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File saved sucessfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discora - Save File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discora - Save File Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An empty game board cannot be saved. Place some counters on the board before saving.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discora - Save Game Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your previous game has been restored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The previous game could not be ReLoaded. The previous game is lost. Click OK to begin a new game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game could not be pasted. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discora - Paste Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An ancient game of strategy from the mysterious east.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black passes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White passes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. Black %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. White %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will end your current game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discora - New Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discora is unable to save your current game. Your current game will be lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There should be some counters on the board.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discora - Setup Board Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No legal moves are available for the current player.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computing a move....Please wait......</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More than 10 moves are not suggested.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use of the Suggest Move facility is not encouraged, and more than 10 moves will not be suggested.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discora - Suggest Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving at : (row %1,column %2 – %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move suggested at : (row %1,column %2 – %3)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuitQuestion</name>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discora - Confirm Quit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>Illegal move...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blacks turn...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whites turn...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White wins...Game Over.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black wins...Game Over.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It&apos;s a draw...Game Over.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GAME OVER. Click Game-New to begin a new game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White has no legal move...Blacks turn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black has no legal move...Whites turn.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>A game of strategy from the mysterious east.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tutor</name>
    <message>
        <source>Discora - Tutor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please switch off the Setup Board Mode in order to run the Discora Tutor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will end your current game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to close the tutor?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to the Discora tutor. This tutor will teach you the basics of playing Discora.You may exit the tutor any time by clicking &apos;Close&apos;. Click &apos;Next&apos; to begin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue playing the game for a few moves. Click the Wizard Icon  to see all possible legal moves available to you. Press next when you are comfortable. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please press &apos;Next&apos; to continue with the tutor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discora is a game where your objective is to gain more points than your opponent. Your score depends on the number of YOUR COLOR counters on the GREEN gameboard. In order to increase your color counters on the gameboard you will have to CAPTURE YOUR OPPONENTS COUNTERS. Click &apos;Next&apos; to see how to achieve this.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In order to capture your opponents counter(s) you will have to surround the opponents counter(s). Let our counter be black. Click &apos;Next&apos; to see how to capture the highlighted white counter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discora Tutor - Blacks turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now the white counter already has one black counter next to it. In order to surround it, we will place a NEW COUNTER on the highlighted EMPTY SQUARE. Click &apos;Next&apos; to continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We have now placed a NEW COUNTER on the board to surround the white counter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The white counter has now been CAPTURED by us. The score shows that we now have 4 counters on the gameboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discora Tutor - Whites turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is now whites turn to play. White can place his new counter on ANY ONE of the highlighted squares an capture one of our corresponding counter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consider that white plays on the highlighted EMPTY SQUARE &amp; captures our corresponding highlighted counter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The end result of whites move is now shown. Verify the scores which have changed accordingly. It is now our turn to play.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We can now make our move at any of the highlighted squares. In each case we gain 2 points. 1 point for the newly placed counter &amp; 1 for the captured counter. Click on any of the highlighted squares &amp; observe what happens.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You should now have understood the basic game play. We shall now understand some important rules concerning Discora. Click &apos;Next&apos; to continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consider a board situation as shown. It is whites turn to play. White will play at the highlighted empty square &amp; capture blacks highlighted counter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now after the capture, it is found that the highlighted black counter is surrounded by highlighted whites counters. Then why was it not captured? The reason is that captures take place only by a NEW COUNTER. The highlighted black counter appears to be surrounded because the counter above it was just now captured by white. The counter above the highlighted black one is NOT A NEWLY PLACED ONE. Hence the highlighted black counter shall not be captured by white despite being surrounded by two of its counters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another important rule about Discora is that you cannot place a new counter on the board if a capture is not possible. For example you cannot place a new counter at the highlighted square or similar other squares where no captures are possible. Trying to place a counter here will result in an ILLEGAL MOVE by you. Note that you DO NOT lose your turn for performing or attempting any illegal move.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That brings you to the end of the Discora tutorial. You should play a few games &amp; then read the help file for more hints &amp; further understanding. Click &apos;Close&apos; to quit the tutorial &amp; begin a new game.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>discora::BoardView</name>
    <message>
        <source>white counter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>black counter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>marked move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row %1, column %2, %3, keyboard cursor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row %1, column %2, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to place your counter.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>discora::Form2</name>
    <message>
        <source> &amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving configuration...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click on the board to place a counter.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>discora::Form3</name>
    <message>
        <source>New Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Computer vs Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play the game with the computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Player vs Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play the game with another player.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W&amp;hite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White starts the game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B&amp;lack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black starts the game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whit&amp;e</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You play with the white counters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blac&amp;k</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You play with the black counters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose options and click &apos;OK&apos; to begin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help box.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Begin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Begin the game with selected options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit the game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the game mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose who will begin the game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the color of your counter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open up the help file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Begin the game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit Discora</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>discora::GameMenus</name>
    <message>
        <source>&amp;Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Load Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suggest &amp;Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit (Esc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup &amp;Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Computer Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M&amp;usic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust &amp;Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use &amp;Keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customize ke&amp;yboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Flip Counters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animate &amp;Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Last Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Le&amp;gal Moves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Instructions        F1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hints &amp;&amp; &amp;Tactics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Run Tutor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lic&amp;ense</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move L&amp;ist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>discora::HelpWindow</name>
    <message>
        <source>Discora Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discora Help - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the list of help topics.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go back to the page shown before.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go forward again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put the help away (Escape).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Page missing&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;p&gt;The help page &lt;b&gt;%1&lt;/b&gt; was not found in %2.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>discora::InfoPanel</name>
    <message>
        <source>Current player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computers level of play.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whites score.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blacks score.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White has %1 counters on the board.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black has %1 counters on the board.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The computer is playing on level %1 .</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A</source>
        <comment>initial of Advanced</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M</source>
        <comment>initial of Master</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>discora::KeyCustom</name>
    <message>
        <source>Keyboard Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply settings and return to game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return to game without applying the settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key to use for left click.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the Enter key.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specify a new key.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type in the key to use for left click.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable arrow keys also.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use arrow keys also along with the above settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current keyboard settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help box.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use %1 as left click.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Left-Click key specified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discora - Customize Keyboard Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save settings and return to game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return to game without saving settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open up the help file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow use of arrow keys.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use enter for left click.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left - %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>discora::MoveList</name>
    <message>
        <source>Moves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move list</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>discora::SavedGameDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
There is no such file. Check the name and the folder.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>discora::SetupBoard</name>
    <message>
        <source>Setup Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear the board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four corner advantage to white.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four corner advantage to black.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border advantage to white.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border advantage to black.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>discora::Tutor</name>
    <message>
        <source>Discora Tutor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tutor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit tutor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>discora::VolumeWindow</name>
    <message>
        <source>Discora - Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound effects volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sound effects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>discora::frmAbout</name>
    <message>
        <source>About Discora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discora - A game of strategy from the mysterious east.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close this box and return to the game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discora is free software and comes as it is, without any warranty.
Nothing promises that it works well or suits any purpose of yours.
Its makers are not liable for any harm or loss that comes from using it.
You may copy, change and share it under the terms of the MIT licence.
The full licence belongs in license.txt beside the program; that file is missing.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
