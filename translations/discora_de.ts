<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Files</name>
    <message>
        <source>lies on a file system that cannot be written</source>
        <translation>liegt auf einem Dateisystem, auf das nicht geschrieben werden kann</translation>
    </message>
    <message>
        <source>is closed to you for writing</source>
        <translation>ist für Sie schreibgeschützt</translation>
    </message>
    <message>
        <source>no place for it is known (HOME is not set)</source>
        <translation>es ist kein Ort dafür bekannt (HOME ist nicht gesetzt)</translation>
    </message>
    <message>
        <source>Set HOME to your home folder and start Discora again.</source>
        <translation>Setzen Sie HOME auf Ihren Benutzerordner und starten Sie Discora erneut.</translation>
    </message>
    <message>
        <source>Start Discora again once it is fixed.</source>
        <translation>Starten Sie Discora erneut, sobald das behoben ist.</translation>
    </message>
    <message>
        <source>it cannot be made, as %1 is not a folder</source>
        <translation>er kann nicht angelegt werden, da %1 kein Ordner ist</translation>
    </message>
    <message>
        <source>Delete or rename %1 and start Discora again.</source>
        <translation>Löschen oder benennen Sie %1 um und starten Sie Discora erneut.</translation>
    </message>
    <message>
        <source>Make the folder yourself and start Discora again.</source>
        <translation>Legen Sie den Ordner selbst an und starten Sie Discora erneut.</translation>
    </message>
    <message>
        <source>it cannot be made, as %1 %2</source>
        <translation>er kann nicht angelegt werden, da %1 %2</translation>
    </message>
    <message>
        <source>it cannot be made, as %1 does not exist</source>
        <translation>er kann nicht angelegt werden, da %1 nicht existiert</translation>
    </message>
    <message>
        <source>it cannot be made in %1</source>
        <translation>er kann in %1 nicht angelegt werden</translation>
    </message>
    <message>
        <source>a link stands in its place, and Discora does not follow a link there</source>
        <translation>an seiner Stelle steht eine Verknüpfung, und Discora folgt dort keiner Verknüpfung</translation>
    </message>
    <message>
        <source>Delete or rename the link and start Discora again.</source>
        <translation>Löschen oder benennen Sie die Verknüpfung um und starten Sie Discora erneut.</translation>
    </message>
    <message>
        <source>something other than a folder stands in its place</source>
        <translation>an seiner Stelle steht etwas anderes als ein Ordner</translation>
    </message>
    <message>
        <source>Delete or rename it and start Discora again.</source>
        <translation>Löschen oder benennen Sie es um und starten Sie Discora erneut.</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>er gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>Delete or rename that folder (its owner or an administrator can) and start Discora again.</source>
        <translation>Löschen oder benennen Sie diesen Ordner um (sein Besitzer oder ein Administrator kann das) und starten Sie Discora erneut.</translation>
    </message>
    <message>
        <source>it is closed to you</source>
        <translation>er ist für Sie gesperrt</translation>
    </message>
    <message>
        <source>Open it to yourself (mode 700) and start Discora again.</source>
        <translation>Geben Sie ihn für sich frei (Modus 700) und starten Sie Discora erneut.</translation>
    </message>
    <message>
        <source>it %1</source>
        <translation>er %1</translation>
    </message>
    <message>
        <source>Make it writable for yourself and start Discora again.</source>
        <translation>Machen Sie ihn für sich beschreibbar und starten Sie Discora erneut.</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be made or locked</source>
        <translation>seine Sperrdatei %1 kann nicht angelegt oder gesperrt werden</translation>
    </message>
    <message>
        <source>Delete or rename the lock file and start Discora again.</source>
        <translation>Löschen oder benennen Sie die Sperrdatei um und starten Sie Discora erneut.</translation>
    </message>
    <message>
        <source>Discora cannot use its private folder: %1. Your settings will not be kept, and no safety copy of your game can be made while a game is loaded. %2</source>
        <translation>Discora kann seinen privaten Ordner nicht verwenden: %1. Ihre Einstellungen werden nicht gespeichert, und während ein Spiel geladen wird, kann keine Sicherungskopie Ihres Spiels angelegt werden. %2</translation>
    </message>
    <message>
        <source>Discora cannot use its private folder %1: %2. Your settings will not be kept, and no safety copy of your game can be made while a game is loaded. %3</source>
        <translation>Discora kann seinen privaten Ordner %1 nicht verwenden: %2. Ihre Einstellungen werden nicht gespeichert, und während ein Spiel geladen wird, kann keine Sicherungskopie Ihres Spiels angelegt werden. %3</translation>
    </message>
    <message>
        <source>Discora is already running. It cannot open %1 now: finish what is open in Discora, then choose Game &gt; Load Game.</source>
        <translation>Discora läuft bereits. Es kann %1 jetzt nicht öffnen: Schließen Sie ab, was in Discora geöffnet ist, und wählen Sie dann Spiel &gt; Spiel laden.</translation>
    </message>
    <message>
        <source>Discora is already running.</source>
        <translation>Discora läuft bereits.</translation>
    </message>
    <message>
        <source>Discora could not save your settings. The file &apos;settings.ini&apos; located in your Discora directory may be corrupted or may be locked by another utility. You may delete this file and try to re-run Discora.</source>
        <translation>Discora konnte Ihre Einstellungen nicht speichern. Die Datei „settings.ini“ in Ihrem Discora-Ordner ist vielleicht beschädigt oder von einem anderen Programm gesperrt. Sie können diese Datei löschen und Discora erneut starten.</translation>
    </message>
    <message>
        <source>Discora - Save Settings Error</source>
        <translation>Discora - Fehler beim Speichern der Einstellungen</translation>
    </message>
    <message>
        <source>The start position has no counters.</source>
        <translation>Die Ausgangsstellung hat keine Steine.</translation>
    </message>
    <message>
        <source>The move %1 (&quot;%2&quot;) cannot be read.</source>
        <translation>Der Zug %1 („%2“) ist nicht lesbar.</translation>
    </message>
    <message>
        <source>The move %1 (%2) is not legal for Black.</source>
        <translation>Der Zug %1 (%2) ist für Schwarz nicht erlaubt.</translation>
    </message>
    <message>
        <source>The move %1 (%2) is not legal for White.</source>
        <translation>Der Zug %1 (%2) ist für Weiß nicht erlaubt.</translation>
    </message>
    <message>
        <source>The text holds no game.</source>
        <translation>Der Text enthält keine Partie.</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Discora - Restore previous game</source>
        <translation>Discora - Vorheriges Spiel wiederherstellen</translation>
    </message>
    <message>
        <source>SavedGames (*.dsc)</source>
        <translation>Gespeicherte Spiele (*.dsc)</translation>
    </message>
    <message>
        <source>Do you want to load player settings from the game file?</source>
        <translation>Möchten Sie die Spielereinstellungen aus der Spieldatei laden?</translation>
    </message>
    <message>
        <source>Load success.</source>
        <translation>Das Spiel wurde geladen.</translation>
    </message>
    <message>
        <source>Discora - Load File</source>
        <translation>Discora - Datei laden</translation>
    </message>
    <message>
        <source>The game file could not be loaded.</source>
        <translation>Die Spieldatei konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Discora - Load File Error</source>
        <translation>Discora - Fehler beim Laden</translation>
    </message>
    <message>
        <source>Discora was unable to save your current game. If the new game fails to load, your current game will be lost. Do you want to continue loading the game?</source>
        <translation>Discora konnte Ihr laufendes Spiel nicht sichern. Wenn das neue Spiel nicht geladen werden kann, geht Ihr laufendes Spiel verloren. Möchten Sie das Spiel trotzdem laden?</translation>
    </message>
    <message>
        <source>Open Game</source>
        <translation>Spiel öffnen</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Spiel speichern</translation>
    </message>
    <message>
        <source>File saved sucessfully.</source>
        <translation>Die Datei wurde gespeichert.</translation>
    </message>
    <message>
        <source>Discora - Save File</source>
        <translation>Discora - Datei speichern</translation>
    </message>
    <message>
        <source>The file could not be saved.</source>
        <translation>Die Datei konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Discora - Save File Error</source>
        <translation>Discora - Fehler beim Speichern</translation>
    </message>
    <message>
        <source>An empty game board cannot be saved. Place some counters on the board before saving.</source>
        <translation>Ein leeres Spielbrett kann nicht gespeichert werden. Setzen Sie vor dem Speichern einige Steine auf das Brett.</translation>
    </message>
    <message>
        <source>Discora - Save Game Error</source>
        <translation>Discora - Fehler beim Speichern des Spiels</translation>
    </message>
    <message>
        <source>Your previous game has been restored.</source>
        <translation>Ihr vorheriges Spiel wurde wiederhergestellt.</translation>
    </message>
    <message>
        <source>The previous game could not be ReLoaded. The previous game is lost. Click OK to begin a new game.</source>
        <translation>Das vorherige Spiel konnte nicht wieder geladen werden und ist verloren. Klicken Sie auf OK, um ein neues Spiel zu beginnen.</translation>
    </message>
    <message>
        <source>The game could not be pasted. %1</source>
        <translation>Das Spiel konnte nicht eingefügt werden. %1</translation>
    </message>
    <message>
        <source>Discora - Paste Game</source>
        <translation>Discora - Spiel einfügen</translation>
    </message>
    <message>
        <source>An ancient game of strategy from the mysterious east.</source>
        <translation>Ein uraltes Strategiespiel aus dem geheimnisvollen Osten.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Anfang</translation>
    </message>
    <message>
        <source>Black passes</source>
        <translation>Schwarz passt</translation>
    </message>
    <message>
        <source>White passes</source>
        <translation>Weiß passt</translation>
    </message>
    <message>
        <source>%1. Black %2</source>
        <translation>%1. Schwarz %2</translation>
    </message>
    <message>
        <source>%1. White %2</source>
        <translation>%1. Weiß %2</translation>
    </message>
    <message>
        <source>This will end your current game.</source>
        <translation>Damit endet Ihr laufendes Spiel.</translation>
    </message>
    <message>
        <source>Discora - New Game</source>
        <translation>Discora - Neues Spiel</translation>
    </message>
    <message>
        <source>Discora is unable to save your current game. Your current game will be lost.</source>
        <translation>Discora kann Ihr laufendes Spiel nicht sichern. Ihr laufendes Spiel geht verloren.</translation>
    </message>
    <message>
        <source>There should be some counters on the board.</source>
        <translation>Es sollten einige Steine auf dem Brett liegen.</translation>
    </message>
    <message>
        <source>Discora - Setup Board Error</source>
        <translation>Discora - Fehler beim Aufbauen der Stellung</translation>
    </message>
    <message>
        <source>No legal moves are available for the current player.</source>
        <translation>Der Spieler am Zug hat keinen gültigen Zug.</translation>
    </message>
    <message>
        <source>Computing a move....Please wait......</source>
        <translation>Der Computer überlegt ... Bitte warten ...</translation>
    </message>
    <message>
        <source>More than 10 moves are not suggested.</source>
        <translation>Mehr als 10 Züge werden nicht vorgeschlagen.</translation>
    </message>
    <message>
        <source>Use of the Suggest Move facility is not encouraged, and more than 10 moves will not be suggested.</source>
        <translation>Zugvorschläge sind nur als Hilfe gedacht; mehr als 10 Züge werden nicht vorgeschlagen.</translation>
    </message>
    <message>
        <source>Discora - Suggest Move</source>
        <translation>Discora - Zug vorschlagen</translation>
    </message>
    <message>
        <source>Moving at : (row %1,column %2 – %3)</source>
        <translation>Zug auf: (Reihe %1, Spalte %2 – %3)</translation>
    </message>
    <message>
        <source>Move suggested at : (row %1,column %2 – %3)</source>
        <translation>Zugvorschlag: (Reihe %1, Spalte %2 – %3)</translation>
    </message>
</context>
<context>
    <name>QuitQuestion</name>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Möchten Sie Discora wirklich beenden?</translation>
    </message>
    <message>
        <source>Discora - Confirm Quit</source>
        <translation>Discora - Beenden bestätigen</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>Illegal move...</source>
        <translation>Ungültiger Zug ...</translation>
    </message>
    <message>
        <source>Blacks turn...</source>
        <translation>Schwarz ist am Zug ...</translation>
    </message>
    <message>
        <source>Whites turn...</source>
        <translation>Weiß ist am Zug ...</translation>
    </message>
    <message>
        <source>White wins...Game Over.</source>
        <translation>Weiß gewinnt ... Spiel zu Ende.</translation>
    </message>
    <message>
        <source>Black wins...Game Over.</source>
        <translation>Schwarz gewinnt ... Spiel zu Ende.</translation>
    </message>
    <message>
        <source>It&apos;s a draw...Game Over.</source>
        <translation>Unentschieden ... Spiel zu Ende.</translation>
    </message>
    <message>
        <source>GAME OVER. Click Game-New to begin a new game.</source>
        <translation>SPIEL ZU ENDE. Mit Spiel &gt; Neu beginnen Sie ein neues Spiel.</translation>
    </message>
    <message>
        <source>White has no legal move...Blacks turn.</source>
        <translation>Weiß hat keinen gültigen Zug ... Schwarz ist am Zug.</translation>
    </message>
    <message>
        <source>Black has no legal move...Whites turn.</source>
        <translation>Schwarz hat keinen gültigen Zug ... Weiß ist am Zug.</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>A game of strategy from the mysterious east.</source>
        <translation>Ein Strategiespiel aus dem geheimnisvollen Osten.</translation>
    </message>
</context>
<context>
    <name>Tutor</name>
    <message>
        <source>Discora - Tutor</source>
        <translation>Discora - Tutor</translation>
    </message>
    <message>
        <source>Please switch off the Setup Board Mode in order to run the Discora Tutor.</source>
        <translation>Bitte beenden Sie „Stellung aufbauen“, um den Discora-Tutor zu starten.</translation>
    </message>
    <message>
        <source>This will end your current game.</source>
        <translation>Damit endet Ihr laufendes Spiel.</translation>
    </message>
    <message>
        <source>Are you sure you want to close the tutor?</source>
        <translation>Möchten Sie den Tutor wirklich schließen?</translation>
    </message>
    <message>
        <source>Welcome to the Discora tutor. This tutor will teach you the basics of playing Discora.You may exit the tutor any time by clicking &apos;Close&apos;. Click &apos;Next&apos; to begin.</source>
        <translation>Willkommen beim Discora-Tutor. Er zeigt Ihnen die Grundlagen von Discora. Sie können den Tutor jederzeit mit „Beenden“ verlassen. Klicken Sie auf „Weiter“, um zu beginnen.</translation>
    </message>
    <message>
        <source>Continue playing the game for a few moves. Click the Wizard Icon  to see all possible legal moves available to you. Press next when you are comfortable. </source>
        <translation>Spielen Sie einige Züge weiter. Klicken Sie auf den Zauberer, um alle gültigen Züge zu sehen, die Sie haben. Klicken Sie auf „Weiter“, wenn Sie sich sicher fühlen.</translation>
    </message>
    <message>
        <source>Please press &apos;Next&apos; to continue with the tutor.</source>
        <translation>Bitte klicken Sie auf „Weiter“, um mit dem Tutor fortzufahren.</translation>
    </message>
    <message>
        <source>Discora is a game where your objective is to gain more points than your opponent. Your score depends on the number of YOUR COLOR counters on the GREEN gameboard. In order to increase your color counters on the gameboard you will have to CAPTURE YOUR OPPONENTS COUNTERS. Click &apos;Next&apos; to see how to achieve this.</source>
        <translation>In Discora ist es Ihr Ziel, mehr Punkte zu erreichen als Ihr Gegner. Ihre Punkte sind die Zahl der Steine IHRER FARBE auf dem GRÜNEN Spielbrett. Um mehr Steine Ihrer Farbe auf das Brett zu bringen, müssen Sie STEINE IHRES GEGNERS EROBERN. Klicken Sie auf „Weiter“, um zu sehen, wie das geht.</translation>
    </message>
    <message>
        <source>In order to capture your opponents counter(s) you will have to surround the opponents counter(s). Let our counter be black. Click &apos;Next&apos; to see how to capture the highlighted white counter.</source>
        <translation>Um Steine Ihres Gegners zu erobern, müssen Sie sie einschließen. Unsere Steine sollen die schwarzen sein. Klicken Sie auf „Weiter“, um zu sehen, wie der hervorgehobene weiße Stein erobert wird.</translation>
    </message>
    <message>
        <source>Discora Tutor - Blacks turn</source>
        <translation>Discora-Tutor - Schwarz ist am Zug</translation>
    </message>
    <message>
        <source>Now the white counter already has one black counter next to it. In order to surround it, we will place a NEW COUNTER on the highlighted EMPTY SQUARE. Click &apos;Next&apos; to continue.</source>
        <translation>Neben dem weißen Stein liegt schon ein schwarzer Stein. Um ihn einzuschließen, setzen wir einen NEUEN STEIN auf das hervorgehobene LEERE FELD. Klicken Sie auf „Weiter“.</translation>
    </message>
    <message>
        <source>We have now placed a NEW COUNTER on the board to surround the white counter.</source>
        <translation>Wir haben einen NEUEN STEIN gesetzt und damit den weißen Stein eingeschlossen.</translation>
    </message>
    <message>
        <source>The white counter has now been CAPTURED by us. The score shows that we now have 4 counters on the gameboard.</source>
        <translation>Wir haben den weißen Stein EROBERT. Der Punktestand zeigt, dass wir jetzt 4 Steine auf dem Brett haben.</translation>
    </message>
    <message>
        <source>Discora Tutor - Whites turn</source>
        <translation>Discora-Tutor - Weiß ist am Zug</translation>
    </message>
    <message>
        <source>It is now whites turn to play. White can place his new counter on ANY ONE of the highlighted squares an capture one of our corresponding counter.</source>
        <translation>Jetzt ist Weiß am Zug. Weiß kann seinen neuen Stein auf EINES der hervorgehobenen Felder setzen und damit einen unserer Steine erobern.</translation>
    </message>
    <message>
        <source>Consider that white plays on the highlighted EMPTY SQUARE &amp; captures our corresponding highlighted counter.</source>
        <translation>Nehmen wir an, Weiß setzt auf das hervorgehobene LEERE FELD und erobert unseren hervorgehobenen Stein.</translation>
    </message>
    <message>
        <source>The end result of whites move is now shown. Verify the scores which have changed accordingly. It is now our turn to play.</source>
        <translation>Hier sehen Sie das Ergebnis des weißen Zugs. Der Punktestand hat sich entsprechend geändert. Jetzt sind wir am Zug.</translation>
    </message>
    <message>
        <source>We can now make our move at any of the highlighted squares. In each case we gain 2 points. 1 point for the newly placed counter &amp; 1 for the captured counter. Click on any of the highlighted squares &amp; observe what happens.</source>
        <translation>Wir können jetzt auf jedes der hervorgehobenen Felder ziehen. In jedem Fall gewinnen wir 2 Punkte: 1 Punkt für den neu gesetzten Stein und 1 für den eroberten. Klicken Sie auf eines der hervorgehobenen Felder und sehen Sie, was geschieht.</translation>
    </message>
    <message>
        <source>You should now have understood the basic game play. We shall now understand some important rules concerning Discora. Click &apos;Next&apos; to continue.</source>
        <translation>Jetzt kennen Sie den Ablauf eines Spiels. Als Nächstes lernen Sie einige wichtige Regeln von Discora kennen. Klicken Sie auf „Weiter“.</translation>
    </message>
    <message>
        <source>Consider a board situation as shown. It is whites turn to play. White will play at the highlighted empty square &amp; capture blacks highlighted counter.</source>
        <translation>Nehmen wir die gezeigte Stellung an. Weiß ist am Zug. Weiß setzt auf das hervorgehobene leere Feld und erobert den hervorgehobenen schwarzen Stein.</translation>
    </message>
    <message>
        <source>Now after the capture, it is found that the highlighted black counter is surrounded by highlighted whites counters. Then why was it not captured? The reason is that captures take place only by a NEW COUNTER. The highlighted black counter appears to be surrounded because the counter above it was just now captured by white. The counter above the highlighted black one is NOT A NEWLY PLACED ONE. Hence the highlighted black counter shall not be captured by white despite being surrounded by two of its counters.</source>
        <translation>Nach dem Zug ist der hervorgehobene schwarze Stein von hervorgehobenen weißen Steinen eingeschlossen. Warum wurde er dann nicht erobert? Weil nur ein NEU GESETZTER STEIN erobert. Der hervorgehobene schwarze Stein scheint eingeschlossen, weil der Stein über ihm gerade erst von Weiß erobert wurde. Der Stein über dem hervorgehobenen schwarzen ist KEIN NEU GESETZTER. Deshalb wird der hervorgehobene schwarze Stein nicht von Weiß erobert, obwohl ihn zwei weiße Steine einschließen.</translation>
    </message>
    <message>
        <source>Another important rule about Discora is that you cannot place a new counter on the board if a capture is not possible. For example you cannot place a new counter at the highlighted square or similar other squares where no captures are possible. Trying to place a counter here will result in an ILLEGAL MOVE by you. Note that you DO NOT lose your turn for performing or attempting any illegal move.</source>
        <translation>Eine weitere wichtige Regel von Discora: Sie dürfen keinen neuen Stein setzen, wenn er nichts erobert. Zum Beispiel können Sie keinen Stein auf das hervorgehobene Feld setzen oder auf andere Felder, auf denen nichts erobert wird. Ein Stein dort wäre ein UNGÜLTIGER ZUG. Nach einem ungültigen Zug oder Versuch sind Sie aber WEITERHIN am Zug.</translation>
    </message>
    <message>
        <source>That brings you to the end of the Discora tutorial. You should play a few games &amp; then read the help file for more hints &amp; further understanding. Click &apos;Close&apos; to quit the tutorial &amp; begin a new game.</source>
        <translation>Damit ist der Discora-Tutor zu Ende. Spielen Sie ein paar Partien und lesen Sie dann die Hilfe für weitere Tipps und ein tieferes Verständnis. Klicken Sie auf „Beenden“, um den Tutor zu schließen und ein neues Spiel zu beginnen.</translation>
    </message>
</context>
<context>
    <name>discora::BoardView</name>
    <message>
        <source>white counter</source>
        <translation>weißer Stein</translation>
    </message>
    <message>
        <source>black counter</source>
        <translation>schwarzer Stein</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>marked move</source>
        <translation>markierter Zug</translation>
    </message>
    <message>
        <source>row %1, column %2, %3, keyboard cursor</source>
        <translation>Reihe %1, Spalte %2, %3, Tastaturzeiger</translation>
    </message>
    <message>
        <source>row %1, column %2, %3</source>
        <translation>Reihe %1, Spalte %2, %3</translation>
    </message>
    <message>
        <source>Click to place your counter.</source>
        <translation>Klicken Sie, um Ihren Stein zu setzen.</translation>
    </message>
</context>
<context>
    <name>discora::Form2</name>
    <message>
        <source> &amp;Quit</source>
        <translation> &amp;Ende</translation>
    </message>
    <message>
        <source>Saving configuration...</source>
        <translation>Die Einstellungen werden gespeichert ...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Click on the board to place a counter.</source>
        <translation>Klicken Sie auf das Brett, um einen Stein zu setzen.</translation>
    </message>
</context>
<context>
    <name>discora::Form3</name>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Spielart</translation>
    </message>
    <message>
        <source>&amp;Computer vs Player</source>
        <translation>Gegen den &amp;Computer</translation>
    </message>
    <message>
        <source>Play the game with the computer.</source>
        <translation>Gegen den Computer spielen.</translation>
    </message>
    <message>
        <source>&amp;Player vs Player</source>
        <translation>&amp;Zwei Spieler</translation>
    </message>
    <message>
        <source>Play the game with another player.</source>
        <translation>Gegen einen anderen Spieler spielen.</translation>
    </message>
    <message>
        <source>Start with</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>W&amp;hite</source>
        <translation>&amp;Weiß</translation>
    </message>
    <message>
        <source>White starts the game.</source>
        <translation>Weiß beginnt das Spiel.</translation>
    </message>
    <message>
        <source>B&amp;lack</source>
        <translation>&amp;Schwarz</translation>
    </message>
    <message>
        <source>Black starts the game.</source>
        <translation>Schwarz beginnt das Spiel.</translation>
    </message>
    <message>
        <source>Your color</source>
        <translation>Ihre Farbe</translation>
    </message>
    <message>
        <source>Whit&amp;e</source>
        <translation>We&amp;iß</translation>
    </message>
    <message>
        <source>You play with the white counters.</source>
        <translation>Sie spielen mit den weißen Steinen.</translation>
    </message>
    <message>
        <source>Blac&amp;k</source>
        <translation>Schw&amp;arz</translation>
    </message>
    <message>
        <source>You play with the black counters.</source>
        <translation>Sie spielen mit den schwarzen Steinen.</translation>
    </message>
    <message>
        <source>Choose options and click &apos;OK&apos; to begin.</source>
        <translation>Wählen Sie und klicken Sie auf „Start“.</translation>
    </message>
    <message>
        <source>Help box.</source>
        <translation>Hilfezeile.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Begin the game with selected options.</source>
        <translation>Das Spiel mit dieser Wahl beginnen.</translation>
    </message>
    <message>
        <source>Quit the game.</source>
        <translation>Discora beenden.</translation>
    </message>
    <message>
        <source>Choose the game mode.</source>
        <translation>Wählen Sie die Spielart.</translation>
    </message>
    <message>
        <source>Choose who will begin the game.</source>
        <translation>Wählen Sie, wer das Spiel beginnt.</translation>
    </message>
    <message>
        <source>Choose the color of your counter.</source>
        <translation>Wählen Sie die Farbe Ihrer Steine.</translation>
    </message>
    <message>
        <source>Open up the help file.</source>
        <translation>Die Hilfe öffnen.</translation>
    </message>
    <message>
        <source>Begin the game</source>
        <translation>Das Spiel beginnen</translation>
    </message>
    <message>
        <source>Quit Discora</source>
        <translation>Discora beenden</translation>
    </message>
</context>
<context>
    <name>discora::GameMenus</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Load Game</source>
        <translation>Spiel &amp;laden</translation>
    </message>
    <message>
        <source>&amp;Save Game</source>
        <translation>Spiel &amp;speichern</translation>
    </message>
    <message>
        <source>Suggest &amp;Move</source>
        <translation>Zug &amp;vorschlagen</translation>
    </message>
    <message>
        <source>&amp;Quit (Esc)</source>
        <translation>&amp;Beenden (Esc)</translation>
    </message>
    <message>
        <source>&amp;Undo Move</source>
        <translation>Zug &amp;rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo Move</source>
        <translation>Zug &amp;wiederholen</translation>
    </message>
    <message>
        <source>&amp;Copy Game</source>
        <translation>Spiel &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste Game</source>
        <translation>Spiel &amp;einfügen</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Setup &amp;Board</source>
        <translation>Stellung &amp;aufbauen</translation>
    </message>
    <message>
        <source>&amp;Computer Level</source>
        <translation>&amp;Computerstärke</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Anfänger</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Fortgeschritten</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
    <message>
        <source>M&amp;usic</source>
        <translation>&amp;Musik</translation>
    </message>
    <message>
        <source>Adjust &amp;Volume</source>
        <translation>&amp;Lautstärke einstellen</translation>
    </message>
    <message>
        <source>Use &amp;Keyboard</source>
        <translation>&amp;Tastatur verwenden</translation>
    </message>
    <message>
        <source>Customize ke&amp;yboard</source>
        <translation>Tastatur an&amp;passen</translation>
    </message>
    <message>
        <source>&amp;Flip Counters</source>
        <translation>Steine &amp;drehen</translation>
    </message>
    <message>
        <source>Animate &amp;Windows</source>
        <translation>Fenster a&amp;nimieren</translation>
    </message>
    <message>
        <source>Show &amp;Last Move</source>
        <translation>Letzten &amp;Zug zeigen</translation>
    </message>
    <message>
        <source>Show Le&amp;gal Moves</source>
        <translation>&amp;Gültige Züge zeigen</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Vergrößern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Instructions        F1</source>
        <translation>&amp;Anleitung        F1</translation>
    </message>
    <message>
        <source>Hints &amp;&amp; &amp;Tactics</source>
        <translation>Tipps &amp;&amp; &amp;Taktik</translation>
    </message>
    <message>
        <source>&amp;Run Tutor</source>
        <translation>Tutor &amp;starten</translation>
    </message>
    <message>
        <source>Lic&amp;ense</source>
        <translation>&amp;Lizenz</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber Discora</translation>
    </message>
    <message>
        <source>Move L&amp;ist</source>
        <translation>Zugl&amp;iste</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Könner</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Meister</translation>
    </message>
</context>
<context>
    <name>discora::HelpWindow</name>
    <message>
        <source>Discora Help</source>
        <translation>Discora-Hilfe</translation>
    </message>
    <message>
        <source>Discora Help - %1</source>
        <translation>Discora-Hilfe - %1</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>Show the list of help topics.</source>
        <translation>Die Liste der Hilfethemen zeigen.</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Go back to the page shown before.</source>
        <translation>Zur vorher gezeigten Seite zurückgehen.</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vor</translation>
    </message>
    <message>
        <source>Go forward again.</source>
        <translation>Wieder vorgehen.</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Put the help away (Escape).</source>
        <translation>Die Hilfe schließen (Escape).</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Page missing&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;p&gt;The help page &lt;b&gt;%1&lt;/b&gt; was not found in %2.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;Seite fehlt&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;p&gt;Die Hilfeseite &lt;b&gt;%1&lt;/b&gt; wurde in %2 nicht gefunden.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>discora::InfoPanel</name>
    <message>
        <source>Current player</source>
        <translation>Spieler am Zug</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Am Zug</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Statuszeile</translation>
    </message>
    <message>
        <source>Computer Level</source>
        <translation>Computer­stärke</translation>
    </message>
    <message>
        <source>Computers level of play.</source>
        <translation>Die Spielstärke des Computers.</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Whites score.</source>
        <translation>Die Punkte von Weiß.</translation>
    </message>
    <message>
        <source>Blacks score.</source>
        <translation>Die Punkte von Schwarz.</translation>
    </message>
    <message>
        <source>White has %1 counters on the board.</source>
        <translation>Weiß hat %1 Steine auf dem Brett.</translation>
    </message>
    <message>
        <source>Black has %1 counters on the board.</source>
        <translation>Schwarz hat %1 Steine auf dem Brett.</translation>
    </message>
    <message>
        <source>The computer is playing on level %1 .</source>
        <translation>Der Computer spielt auf Stufe %1.</translation>
    </message>
    <message>
        <source>A</source>
        <comment>initial of Advanced</comment>
        <translation>K</translation>
    </message>
    <message>
        <source>M</source>
        <comment>initial of Master</comment>
        <translation>M</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Könner</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Meister</translation>
    </message>
</context>
<context>
    <name>discora::KeyCustom</name>
    <message>
        <source>Keyboard Settings</source>
        <translation>Tastatureinstellungen</translation>
    </message>
    <message>
        <source>Help.</source>
        <translation>Hilfe.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Apply settings and return to game.</source>
        <translation>Einstellungen übernehmen und zum Spiel zurückkehren.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Return to game without applying the settings.</source>
        <translation>Ohne die Einstellungen zum Spiel zurückkehren.</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>Linksklick</translation>
    </message>
    <message>
        <source>Key to use for left click.</source>
        <translation>Die Taste für den Linksklick.</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Use the Enter key.</source>
        <translation>Die Eingabetaste verwenden.</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Specify a new key.</source>
        <translation>Eine eigene Taste festlegen.</translation>
    </message>
    <message>
        <source>Type in the key to use for left click.</source>
        <translation>Tippen Sie die Taste für den Linksklick.</translation>
    </message>
    <message>
        <source>Enable arrow keys also.</source>
        <translation>Auch Pfeiltasten verwenden.</translation>
    </message>
    <message>
        <source>Use arrow keys also along with the above settings.</source>
        <translation>Zusätzlich zu den Tasten oben auch die Pfeiltasten verwenden.</translation>
    </message>
    <message>
        <source>Current keyboard settings.</source>
        <translation>Die aktuellen Tastatureinstellungen.</translation>
    </message>
    <message>
        <source>Help box.</source>
        <translation>Hilfezeile.</translation>
    </message>
    <message>
        <source>Use %1 as left click.</source>
        <translation>%1 als Linksklick verwenden.</translation>
    </message>
    <message>
        <source>No Left-Click key specified</source>
        <translation>Keine Taste für den Linksklick festgelegt</translation>
    </message>
    <message>
        <source>Discora - Customize Keyboard Error</source>
        <translation>Discora - Fehler bei der Tastatur</translation>
    </message>
    <message>
        <source>Save settings and return to game.</source>
        <translation>Einstellungen speichern und zum Spiel zurückkehren.</translation>
    </message>
    <message>
        <source>Return to game without saving settings.</source>
        <translation>Ohne Speichern zum Spiel zurückkehren.</translation>
    </message>
    <message>
        <source>Open up the help file.</source>
        <translation>Die Hilfe öffnen.</translation>
    </message>
    <message>
        <source>Allow use of arrow keys.</source>
        <translation>Die Pfeiltasten zulassen.</translation>
    </message>
    <message>
        <source>Use enter for left click.</source>
        <translation>Die Eingabetaste als Linksklick verwenden.</translation>
    </message>
    <message>
        <source>Up - %1</source>
        <translation>Hoch - %1</translation>
    </message>
    <message>
        <source>Down - %1</source>
        <translation>Runter - %1</translation>
    </message>
    <message>
        <source>Right - %1</source>
        <translation>Rechts - %1</translation>
    </message>
    <message>
        <source>Left - %1</source>
        <translation>Links - %1</translation>
    </message>
</context>
<context>
    <name>discora::MoveList</name>
    <message>
        <source>Moves</source>
        <translation>Züge</translation>
    </message>
    <message>
        <source>Move list</source>
        <translation>Zugliste</translation>
    </message>
</context>
<context>
    <name>discora::SavedGameDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>%1
There is no such file. Check the name and the folder.</source>
        <translation>%1
Diese Datei gibt es nicht. Prüfen Sie den Namen und den Ordner.</translation>
    </message>
</context>
<context>
    <name>discora::SetupBoard</name>
    <message>
        <source>Setup Board</source>
        <translation>Stellung aufbauen</translation>
    </message>
    <message>
        <source>Clear the board</source>
        <translation>Das Brett leeren</translation>
    </message>
    <message>
        <source>Four corner advantage to white.</source>
        <translation>Vier Ecken für Weiß.</translation>
    </message>
    <message>
        <source>Four corner advantage to black.</source>
        <translation>Vier Ecken für Schwarz.</translation>
    </message>
    <message>
        <source>Border advantage to white.</source>
        <translation>Randvorteil für Weiß.</translation>
    </message>
    <message>
        <source>Border advantage to black.</source>
        <translation>Randvorteil für Schwarz.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>discora::Tutor</name>
    <message>
        <source>Discora Tutor</source>
        <translation>Discora-Tutor</translation>
    </message>
    <message>
        <source>Tutor</source>
        <translation>Tutor</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Continue.</source>
        <translation>Weiter.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Quit tutor.</source>
        <translation>Den Tutor beenden.</translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation>Zauberer</translation>
    </message>
</context>
<context>
    <name>discora::VolumeWindow</name>
    <message>
        <source>Discora - Volume</source>
        <translation>Discora - Lautstärke</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Sound effects volume</source>
        <translation>Lautstärke der Klänge</translation>
    </message>
    <message>
        <source>Music volume</source>
        <translation>Lautstärke der Musik</translation>
    </message>
    <message>
        <source>&amp;Sound effects</source>
        <translation>&amp;Klänge</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <translation>&amp;Musik</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>discora::frmAbout</name>
    <message>
        <source>About Discora</source>
        <translation>Über Discora</translation>
    </message>
    <message>
        <source>Discora - A game of strategy from the mysterious east.</source>
        <translation>Discora - Ein Strategiespiel aus dem geheimnisvollen Osten.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close this box and return to the game</source>
        <translation>Dieses Fenster schließen und zum Spiel zurückkehren</translation>
    </message>
    <message>
        <source>Discora is free software and comes as it is, without any warranty.
Nothing promises that it works well or suits any purpose of yours.
Its makers are not liable for any harm or loss that comes from using it.
You may copy, change and share it under the terms of the MIT licence.
The full licence belongs in license.txt beside the program; that file is missing.
</source>
        <translation>Discora ist freie Software und wird so geliefert, wie sie ist, ohne jede Gewährleistung.
Nichts verspricht, dass sie gut funktioniert oder einem Ihrer Zwecke dient.
Ihre Urheber haften nicht für Schäden oder Verluste durch ihre Verwendung.
Sie dürfen sie nach den Bedingungen der MIT-Lizenz kopieren, ändern und weitergeben.
Die vollständige Lizenz gehört in license.txt neben dem Programm; diese Datei fehlt.
</translation>
    </message>
</context>
</TS>
