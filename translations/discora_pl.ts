<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
<context>
    <name>Files</name>
    <message>
        <source>lies on a file system that cannot be written</source>
        <translation>leży w systemie plików tylko do odczytu</translation>
    </message>
    <message>
        <source>is closed to you for writing</source>
        <translation>nie pozwala ci na zapis</translation>
    </message>
    <message>
        <source>no place for it is known (HOME is not set)</source>
        <translation>nie wiadomo, gdzie ma być (HOME nie jest ustawione)</translation>
    </message>
    <message>
        <source>Set HOME to your home folder and start Discora again.</source>
        <translation>Ustaw HOME na swój katalog domowy i uruchom Discorę ponownie.</translation>
    </message>
    <message>
        <source>Start Discora again once it is fixed.</source>
        <translation>Uruchom Discorę ponownie, gdy to zostanie naprawione.</translation>
    </message>
    <message>
        <source>it cannot be made, as %1 is not a folder</source>
        <translation>nie można go utworzyć, bo %1 nie jest katalogiem</translation>
    </message>
    <message>
        <source>Delete or rename %1 and start Discora again.</source>
        <translation>Usuń %1 lub zmień jego nazwę i uruchom Discorę ponownie.</translation>
    </message>
    <message>
        <source>Make the folder yourself and start Discora again.</source>
        <translation>Utwórz ten katalog samodzielnie i uruchom Discorę ponownie.</translation>
    </message>
    <message>
        <source>it cannot be made, as %1 %2</source>
        <translation>nie można go utworzyć, bo %1 %2</translation>
    </message>
    <message>
        <source>it cannot be made, as %1 does not exist</source>
        <translation>nie można go utworzyć, bo %1 nie istnieje</translation>
    </message>
    <message>
        <source>it cannot be made in %1</source>
        <translation>nie można go utworzyć w %1</translation>
    </message>
    <message>
        <source>a link stands in its place, and Discora does not follow a link there</source>
        <translation>w jego miejscu jest dowiązanie, a Discora nie podąża tam za dowiązaniami</translation>
    </message>
    <message>
        <source>Delete or rename the link and start Discora again.</source>
        <translation>Usuń dowiązanie lub zmień jego nazwę i uruchom Discorę ponownie.</translation>
    </message>
    <message>
        <source>something other than a folder stands in its place</source>
        <translation>w jego miejscu jest coś, co nie jest katalogiem</translation>
    </message>
    <message>
        <source>Delete or rename it and start Discora again.</source>
        <translation>Usuń to lub zmień nazwę i uruchom Discorę ponownie.</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>należy do innego użytkownika</translation>
    </message>
    <message>
        <source>Delete or rename that folder (its owner or an administrator can) and start Discora again.</source>
        <translation>Usuń ten katalog lub zmień jego nazwę (może to zrobić jego właściciel lub administrator) i uruchom Discorę ponownie.</translation>
    </message>
    <message>
        <source>it is closed to you</source>
        <translation>nie masz do niego dostępu</translation>
    </message>
    <message>
        <source>Open it to yourself (mode 700) and start Discora again.</source>
        <translation>Nadaj sobie dostęp do niego (tryb 700) i uruchom Discorę ponownie.</translation>
    </message>
    <message>
        <source>it %1</source>
        <translation>katalog %1</translation>
    </message>
    <message>
        <source>Make it writable for yourself and start Discora again.</source>
        <translation>Nadaj sobie prawo zapisu do niego i uruchom Discorę ponownie.</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be made or locked</source>
        <translation>nie można utworzyć ani zablokować jego pliku blokady %1</translation>
    </message>
    <message>
        <source>Delete or rename the lock file and start Discora again.</source>
        <translation>Usuń plik blokady lub zmień jego nazwę i uruchom Discorę ponownie.</translation>
    </message>
    <message>
        <source>Discora cannot use its private folder: %1. Your settings will not be kept, and no safety copy of your game can be made while a game is loaded. %2</source>
        <translation>Discora nie może użyć swojego prywatnego katalogu: %1. Twoje ustawienia nie zostaną zachowane, a podczas wczytywania gry nie da się zrobić kopii zapasowej twojej partii. %2</translation>
    </message>
    <message>
        <source>Discora cannot use its private folder %1: %2. Your settings will not be kept, and no safety copy of your game can be made while a game is loaded. %3</source>
        <translation>Discora nie może użyć swojego prywatnego katalogu %1: %2. Twoje ustawienia nie zostaną zachowane, a podczas wczytywania gry nie da się zrobić kopii zapasowej twojej partii. %3</translation>
    </message>
    <message>
        <source>Discora is already running. It cannot open %1 now: finish what is open in Discora, then choose Game &gt; Load Game.</source>
        <translation>Discora jest już uruchomiona. Nie może teraz otworzyć %1: dokończ to, co jest otwarte w Discorze, a potem wybierz Gra &gt; Wczytaj grę.</translation>
    </message>
    <message>
        <source>Discora is already running.</source>
        <translation>Discora jest już uruchomiona.</translation>
    </message>
    <message>
        <source>Discora could not save your settings. The file &apos;settings.ini&apos; located in your Discora directory may be corrupted or may be locked by another utility. You may delete this file and try to re-run Discora.</source>
        <translation>Discora nie mogła zapisać twoich ustawień. Plik &apos;settings.ini&apos; w katalogu Discory może być uszkodzony albo zablokowany przez inny program. Możesz usunąć ten plik i uruchomić Discorę ponownie.</translation>
    </message>
    <message>
        <source>Discora - Save Settings Error</source>
        <translation>Discora - Błąd zapisu ustawień</translation>
    </message>
    <message>
        <source>The start position has no counters.</source>
        <translation>W pozycji początkowej nie ma pionków.</translation>
    </message>
    <message>
        <source>The move %1 (&quot;%2&quot;) cannot be read.</source>
        <translation>Nie można odczytać ruchu %1 (&quot;%2&quot;).</translation>
    </message>
    <message>
        <source>The move %1 (%2) is not legal for Black.</source>
        <translation>Ruch %1 (%2) jest niedozwolony dla czarnych.</translation>
    </message>
    <message>
        <source>The move %1 (%2) is not legal for White.</source>
        <translation>Ruch %1 (%2) jest niedozwolony dla białych.</translation>
    </message>
    <message>
        <source>The text holds no game.</source>
        <translation>Tekst nie zawiera żadnej partii.</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Discora - Restore previous game</source>
        <translation>Discora - Przywracanie poprzedniej partii</translation>
    </message>
    <message>
        <source>SavedGames (*.dsc)</source>
        <translation>Zapisane partie (*.dsc)</translation>
    </message>
    <message>
        <source>Do you want to load player settings from the game file?</source>
        <translation>Czy wczytać ustawienia graczy z pliku partii?</translation>
    </message>
    <message>
        <source>Load success.</source>
        <translation>Partia wczytana.</translation>
    </message>
    <message>
        <source>Discora - Load File</source>
        <translation>Discora - Wczytywanie pliku</translation>
    </message>
    <message>
        <source>The game file could not be loaded.</source>
        <translation>Nie udało się wczytać pliku partii.</translation>
    </message>
    <message>
        <source>Discora - Load File Error</source>
        <translation>Discora - Błąd wczytywania</translation>
    </message>
    <message>
        <source>Discora was unable to save your current game. If the new game fails to load, your current game will be lost. Do you want to continue loading the game?</source>
        <translation>Discora nie mogła zachować bieżącej partii. Jeśli nowa partia się nie wczyta, bieżąca zostanie utracona. Czy kontynuować wczytywanie?</translation>
    </message>
    <message>
        <source>Open Game</source>
        <translation>Otwórz partię</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Zapisz partię</translation>
    </message>
    <message>
        <source>File saved sucessfully.</source>
        <translation>Plik zapisany.</translation>
    </message>
    <message>
        <source>Discora - Save File</source>
        <translation>Discora - Zapis pliku</translation>
    </message>
    <message>
        <source>The file could not be saved.</source>
        <translation>Nie udało się zapisać pliku.</translation>
    </message>
    <message>
        <source>Discora - Save File Error</source>
        <translation>Discora - Błąd zapisu pliku</translation>
    </message>
    <message>
        <source>An empty game board cannot be saved. Place some counters on the board before saving.</source>
        <translation>Pustej planszy nie można zapisać. Przed zapisem postaw na planszy kilka pionków.</translation>
    </message>
    <message>
        <source>Discora - Save Game Error</source>
        <translation>Discora - Błąd zapisu partii</translation>
    </message>
    <message>
        <source>Your previous game has been restored.</source>
        <translation>Poprzednia partia została przywrócona.</translation>
    </message>
    <message>
        <source>The previous game could not be ReLoaded. The previous game is lost. Click OK to begin a new game.</source>
        <translation>Nie udało się ponownie wczytać poprzedniej partii. Poprzednia partia została utracona. Kliknij OK, aby zacząć nową grę.</translation>
    </message>
    <message>
        <source>The game could not be pasted. %1</source>
        <translation>Nie udało się wkleić partii. %1</translation>
    </message>
    <message>
        <source>Discora - Paste Game</source>
        <translation>Discora - Wklejanie partii</translation>
    </message>
    <message>
        <source>An ancient game of strategy from the mysterious east.</source>
        <translation>Starożytna gra strategiczna z tajemniczego Wschodu.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Black passes</source>
        <translation>Czarne pasują</translation>
    </message>
    <message>
        <source>White passes</source>
        <translation>Białe pasują</translation>
    </message>
    <message>
        <source>%1. Black %2</source>
        <translation>%1. Czarne %2</translation>
    </message>
    <message>
        <source>%1. White %2</source>
        <translation>%1. Białe %2</translation>
    </message>
    <message>
        <source>This will end your current game.</source>
        <translation>To zakończy bieżącą partię.</translation>
    </message>
    <message>
        <source>Discora - New Game</source>
        <translation>Discora - Nowa gra</translation>
    </message>
    <message>
        <source>Discora is unable to save your current game. Your current game will be lost.</source>
        <translation>Discora nie może zachować bieżącej partii. Bieżąca partia zostanie utracona.</translation>
    </message>
    <message>
        <source>There should be some counters on the board.</source>
        <translation>Na planszy powinny stać jakieś pionki.</translation>
    </message>
    <message>
        <source>Discora - Setup Board Error</source>
        <translation>Discora - Błąd ustawiania planszy</translation>
    </message>
    <message>
        <source>No legal moves are available for the current player.</source>
        <translation>Gracz na ruchu nie ma dozwolonych ruchów.</translation>
    </message>
    <message>
        <source>Computing a move....Please wait......</source>
        <translation>Obliczanie ruchu....Proszę czekać......</translation>
    </message>
    <message>
        <source>More than 10 moves are not suggested.</source>
        <translation>Nie ma więcej niż 10 podpowiedzi.</translation>
    </message>
    <message>
        <source>Use of the Suggest Move facility is not encouraged, and more than 10 moves will not be suggested.</source>
        <translation>Korzystanie z podpowiedzi nie jest zalecane i nie będzie ich więcej niż 10.</translation>
    </message>
    <message>
        <source>Discora - Suggest Move</source>
        <translation>Discora - Podpowiedź ruchu</translation>
    </message>
    <message>
        <source>Moving at : (row %1,column %2 – %3)</source>
        <translation>Ruch na : (wiersz %1,kolumna %2 – %3)</translation>
    </message>
    <message>
        <source>Move suggested at : (row %1,column %2 – %3)</source>
        <translation>Podpowiedź : (wiersz %1,kolumna %2 – %3)</translation>
    </message>
</context>
<context>
    <name>QuitQuestion</name>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Czy na pewno chcesz zakończyć?</translation>
    </message>
    <message>
        <source>Discora - Confirm Quit</source>
        <translation>Discora - Potwierdzenie zakończenia</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>Illegal move...</source>
        <translation>Niedozwolony ruch...</translation>
    </message>
    <message>
        <source>Blacks turn...</source>
        <translation>Ruch czarnych...</translation>
    </message>
    <message>
        <source>Whites turn...</source>
        <translation>Ruch białych...</translation>
    </message>
    <message>
        <source>White wins...Game Over.</source>
        <translation>Wygrywają białe...Koniec gry.</translation>
    </message>
    <message>
        <source>Black wins...Game Over.</source>
        <translation>Wygrywają czarne...Koniec gry.</translation>
    </message>
    <message>
        <source>It&apos;s a draw...Game Over.</source>
        <translation>Remis...Koniec gry.</translation>
    </message>
    <message>
        <source>GAME OVER. Click Game-New to begin a new game.</source>
        <translation>KONIEC GRY. Wybierz Gra-Nowa gra, aby zacząć od nowa.</translation>
    </message>
    <message>
        <source>White has no legal move...Blacks turn.</source>
        <translation>Białe nie mają ruchu...Ruch czarnych.</translation>
    </message>
    <message>
        <source>Black has no legal move...Whites turn.</source>
        <translation>Czarne nie mają ruchu...Ruch białych.</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>A game of strategy from the mysterious east.</source>
        <translation>Gra strategiczna z tajemniczego Wschodu.</translation>
    </message>
</context>
<context>
    <name>Tutor</name>
    <message>
        <source>Discora - Tutor</source>
        <translation>Discora - Samouczek</translation>
    </message>
    <message>
        <source>Please switch off the Setup Board Mode in order to run the Discora Tutor.</source>
        <translation>Aby uruchomić samouczek Discory, wyłącz tryb ustawiania planszy.</translation>
    </message>
    <message>
        <source>This will end your current game.</source>
        <translation>To zakończy bieżącą partię.</translation>
    </message>
    <message>
        <source>Are you sure you want to close the tutor?</source>
        <translation>Czy na pewno chcesz zamknąć samouczek?</translation>
    </message>
    <message>
        <source>Welcome to the Discora tutor. This tutor will teach you the basics of playing Discora.You may exit the tutor any time by clicking &apos;Close&apos;. Click &apos;Next&apos; to begin.</source>
        <translation>Witaj w samouczku Discory. Samouczek nauczy cię podstaw gry w Discorę. W każdej chwili możesz go opuścić, klikając &apos;Zamknij&apos;. Kliknij &apos;Dalej&apos;, aby zacząć.</translation>
    </message>
    <message>
        <source>Continue playing the game for a few moves. Click the Wizard Icon  to see all possible legal moves available to you. Press next when you are comfortable. </source>
        <translation>Zagraj jeszcze kilka ruchów. Kliknij ikonę Czarodzieja, aby zobaczyć wszystkie swoje dozwolone ruchy. Gdy poczujesz się pewnie, kliknij &apos;Dalej&apos;. </translation>
    </message>
    <message>
        <source>Please press &apos;Next&apos; to continue with the tutor.</source>
        <translation>Kliknij &apos;Dalej&apos;, aby kontynuować samouczek.</translation>
    </message>
    <message>
        <source>Discora is a game where your objective is to gain more points than your opponent. Your score depends on the number of YOUR COLOR counters on the GREEN gameboard. In order to increase your color counters on the gameboard you will have to CAPTURE YOUR OPPONENTS COUNTERS. Click &apos;Next&apos; to see how to achieve this.</source>
        <translation>W Discorze celem jest zdobycie więcej punktów niż przeciwnik. Twój wynik to liczba pionków TWOJEGO KOLORU na ZIELONEJ planszy. Aby mieć ich więcej, musisz PRZEJMOWAĆ PIONKI PRZECIWNIKA. Kliknij &apos;Dalej&apos;, aby zobaczyć, jak to zrobić.</translation>
    </message>
    <message>
        <source>In order to capture your opponents counter(s) you will have to surround the opponents counter(s). Let our counter be black. Click &apos;Next&apos; to see how to capture the highlighted white counter.</source>
        <translation>Aby przejąć pionki przeciwnika, musisz je otoczyć. Niech nasze pionki będą czarne. Kliknij &apos;Dalej&apos;, aby zobaczyć, jak przejąć wyróżniony biały pionek.</translation>
    </message>
    <message>
        <source>Discora Tutor - Blacks turn</source>
        <translation>Samouczek Discory - Ruch czarnych</translation>
    </message>
    <message>
        <source>Now the white counter already has one black counter next to it. In order to surround it, we will place a NEW COUNTER on the highlighted EMPTY SQUARE. Click &apos;Next&apos; to continue.</source>
        <translation>Obok białego pionka stoi już jeden czarny. Aby go otoczyć, postawimy NOWY PIONEK na wyróżnionym PUSTYM POLU. Kliknij &apos;Dalej&apos;, aby kontynuować.</translation>
    </message>
    <message>
        <source>We have now placed a NEW COUNTER on the board to surround the white counter.</source>
        <translation>Postawiliśmy NOWY PIONEK, który otacza biały pionek.</translation>
    </message>
    <message>
        <source>The white counter has now been CAPTURED by us. The score shows that we now have 4 counters on the gameboard.</source>
        <translation>PRZEJĘLIŚMY biały pionek. Wynik pokazuje, że mamy teraz na planszy 4 pionki.</translation>
    </message>
    <message>
        <source>Discora Tutor - Whites turn</source>
        <translation>Samouczek Discory - Ruch białych</translation>
    </message>
    <message>
        <source>It is now whites turn to play. White can place his new counter on ANY ONE of the highlighted squares an capture one of our corresponding counter.</source>
        <translation>Teraz ruch białych. Białe mogą postawić nowy pionek na DOWOLNYM z wyróżnionych pól i przejąć odpowiedni nasz pionek.</translation>
    </message>
    <message>
        <source>Consider that white plays on the highlighted EMPTY SQUARE &amp; captures our corresponding highlighted counter.</source>
        <translation>Załóżmy, że białe grają na wyróżnionym PUSTYM POLU i przejmują odpowiedni wyróżniony nasz pionek.</translation>
    </message>
    <message>
        <source>The end result of whites move is now shown. Verify the scores which have changed accordingly. It is now our turn to play.</source>
        <translation>Oto wynik ruchu białych. Sprawdź, jak zmienił się wynik. Teraz nasz ruch.</translation>
    </message>
    <message>
        <source>We can now make our move at any of the highlighted squares. In each case we gain 2 points. 1 point for the newly placed counter &amp; 1 for the captured counter. Click on any of the highlighted squares &amp; observe what happens.</source>
        <translation>Możemy teraz zagrać na dowolnym z wyróżnionych pól. Za każdym razem zyskujemy 2 punkty: 1 za nowy pionek i 1 za przejęty. Kliknij jedno z wyróżnionych pól i zobacz, co się stanie.</translation>
    </message>
    <message>
        <source>You should now have understood the basic game play. We shall now understand some important rules concerning Discora. Click &apos;Next&apos; to continue.</source>
        <translation>Znasz już podstawy gry. Teraz poznamy kilka ważnych zasad Discory. Kliknij &apos;Dalej&apos;, aby kontynuować.</translation>
    </message>
    <message>
        <source>Consider a board situation as shown. It is whites turn to play. White will play at the highlighted empty square &amp; capture blacks highlighted counter.</source>
        <translation>Spójrz na tę pozycję. Ruch białych. Białe zagrają na wyróżnionym pustym polu i przejmą wyróżniony czarny pionek.</translation>
    </message>
    <message>
        <source>Now after the capture, it is found that the highlighted black counter is surrounded by highlighted whites counters. Then why was it not captured? The reason is that captures take place only by a NEW COUNTER. The highlighted black counter appears to be surrounded because the counter above it was just now captured by white. The counter above the highlighted black one is NOT A NEWLY PLACED ONE. Hence the highlighted black counter shall not be captured by white despite being surrounded by two of its counters.</source>
        <translation>Po przejęciu wyróżniony czarny pionek jest otoczony wyróżnionymi białymi pionkami. Dlaczego więc nie został przejęty? Bo przejmuje tylko NOWY PIONEK. Wyróżniony czarny pionek wydaje się otoczony, ponieważ pionek nad nim został właśnie przejęty przez białe. Pionek nad wyróżnionym czarnym NIE ZOSTAŁ DOPIERO CO POSTAWIONY. Dlatego białe nie przejmą wyróżnionego czarnego pionka, choć otaczają go dwa białe pionki.</translation>
    </message>
    <message>
        <source>Another important rule about Discora is that you cannot place a new counter on the board if a capture is not possible. For example you cannot place a new counter at the highlighted square or similar other squares where no captures are possible. Trying to place a counter here will result in an ILLEGAL MOVE by you. Note that you DO NOT lose your turn for performing or attempting any illegal move.</source>
        <translation>Kolejna ważna zasada Discory: nie możesz postawić nowego pionka, jeśli nic nim nie przejmiesz. Na przykład nie możesz postawić pionka na wyróżnionym polu ani na innych polach, na których nie da się niczego przejąć. Próba postawienia tam pionka to NIEDOZWOLONY RUCH. Pamiętaj, że za próbę niedozwolonego ruchu NIE tracisz kolejki.</translation>
    </message>
    <message>
        <source>That brings you to the end of the Discora tutorial. You should play a few games &amp; then read the help file for more hints &amp; further understanding. Click &apos;Close&apos; to quit the tutorial &amp; begin a new game.</source>
        <translation>To koniec samouczka Discory. Rozegraj kilka partii, a potem przeczytaj pomoc, aby poznać więcej wskazówek. Kliknij &apos;Zamknij&apos;, aby opuścić samouczek i zacząć nową grę.</translation>
    </message>
</context>
<context>
    <name>discora::BoardView</name>
    <message>
        <source>white counter</source>
        <translation>biały pionek</translation>
    </message>
    <message>
        <source>black counter</source>
        <translation>czarny pionek</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>puste</translation>
    </message>
    <message>
        <source>marked move</source>
        <translation>zaznaczony ruch</translation>
    </message>
    <message>
        <source>row %1, column %2, %3, keyboard cursor</source>
        <translation>wiersz %1, kolumna %2, %3, kursor klawiatury</translation>
    </message>
    <message>
        <source>row %1, column %2, %3</source>
        <translation>wiersz %1, kolumna %2, %3</translation>
    </message>
    <message>
        <source>Click to place your counter.</source>
        <translation>Kliknij, aby postawić pionek.</translation>
    </message>
</context>
<context>
    <name>discora::Form2</name>
    <message>
        <source> &amp;Quit</source>
        <translation> Za&amp;kończ</translation>
    </message>
    <message>
        <source>Saving configuration...</source>
        <translation>Zapisywanie ustawień...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Click on the board to place a counter.</source>
        <translation>Kliknij planszę, aby postawić pionek.</translation>
    </message>
</context>
<context>
    <name>discora::Form3</name>
    <message>
        <source>New Game</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Tryb</translation>
    </message>
    <message>
        <source>&amp;Computer vs Player</source>
        <translation>Gra z &amp;komputerem</translation>
    </message>
    <message>
        <source>Play the game with the computer.</source>
        <translation>Graj przeciw komputerowi.</translation>
    </message>
    <message>
        <source>&amp;Player vs Player</source>
        <translation>&amp;Dwóch graczy</translation>
    </message>
    <message>
        <source>Play the game with another player.</source>
        <translation>Graj z drugą osobą.</translation>
    </message>
    <message>
        <source>Start with</source>
        <translation>Zaczynają</translation>
    </message>
    <message>
        <source>W&amp;hite</source>
        <translation>&amp;Białe</translation>
    </message>
    <message>
        <source>White starts the game.</source>
        <translation>Grę zaczynają białe.</translation>
    </message>
    <message>
        <source>B&amp;lack</source>
        <translation>&amp;Czarne</translation>
    </message>
    <message>
        <source>Black starts the game.</source>
        <translation>Grę zaczynają czarne.</translation>
    </message>
    <message>
        <source>Your color</source>
        <translation>Twój kolor</translation>
    </message>
    <message>
        <source>Whit&amp;e</source>
        <translation>Bi&amp;ałe</translation>
    </message>
    <message>
        <source>You play with the white counters.</source>
        <translation>Grasz białymi pionkami.</translation>
    </message>
    <message>
        <source>Blac&amp;k</source>
        <translation>Cza&amp;rne</translation>
    </message>
    <message>
        <source>You play with the black counters.</source>
        <translation>Grasz czarnymi pionkami.</translation>
    </message>
    <message>
        <source>Choose options and click &apos;OK&apos; to begin.</source>
        <translation>Wybierz opcje i kliknij &apos;OK&apos;, aby zacząć.</translation>
    </message>
    <message>
        <source>Help box.</source>
        <translation>Okno pomocy.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Graj</translation>
    </message>
    <message>
        <source>Begin the game with selected options.</source>
        <translation>Zacznij grę z wybranymi opcjami.</translation>
    </message>
    <message>
        <source>Quit the game.</source>
        <translation>Zakończ grę.</translation>
    </message>
    <message>
        <source>Choose the game mode.</source>
        <translation>Wybierz tryb gry.</translation>
    </message>
    <message>
        <source>Choose who will begin the game.</source>
        <translation>Wybierz, kto zaczyna grę.</translation>
    </message>
    <message>
        <source>Choose the color of your counter.</source>
        <translation>Wybierz kolor swoich pionków.</translation>
    </message>
    <message>
        <source>Open up the help file.</source>
        <translation>Otwórz pomoc.</translation>
    </message>
    <message>
        <source>Begin the game</source>
        <translation>Zacznij grę</translation>
    </message>
    <message>
        <source>Quit Discora</source>
        <translation>Zakończ Discorę</translation>
    </message>
</context>
<context>
    <name>discora::GameMenus</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Gra</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nowa gra</translation>
    </message>
    <message>
        <source>&amp;Load Game</source>
        <translation>&amp;Wczytaj grę</translation>
    </message>
    <message>
        <source>&amp;Save Game</source>
        <translation>&amp;Zapisz grę</translation>
    </message>
    <message>
        <source>Suggest &amp;Move</source>
        <translation>&amp;Podpowiedz ruch</translation>
    </message>
    <message>
        <source>&amp;Quit (Esc)</source>
        <translation>Za&amp;kończ (Esc)</translation>
    </message>
    <message>
        <source>&amp;Undo Move</source>
        <translation>&amp;Cofnij ruch</translation>
    </message>
    <message>
        <source>&amp;Redo Move</source>
        <translation>Powtó&amp;rz ruch</translation>
    </message>
    <message>
        <source>&amp;Copy Game</source>
        <translation>K&amp;opiuj grę</translation>
    </message>
    <message>
        <source>&amp;Paste Game</source>
        <translation>Wk&amp;lej grę</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>Setup &amp;Board</source>
        <translation>&amp;Ustaw planszę</translation>
    </message>
    <message>
        <source>&amp;Computer Level</source>
        <translation>Poziom &amp;komputera</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Początkujący</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Średni</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Ekspert</translation>
    </message>
    <message>
        <source>M&amp;usic</source>
        <translation>&amp;Muzyka</translation>
    </message>
    <message>
        <source>Adjust &amp;Volume</source>
        <translation>Regulacja &amp;głośności</translation>
    </message>
    <message>
        <source>Use &amp;Keyboard</source>
        <translation>Używaj kla&amp;wiatury</translation>
    </message>
    <message>
        <source>Customize ke&amp;yboard</source>
        <translation>&amp;Dostosuj klawisze</translation>
    </message>
    <message>
        <source>&amp;Flip Counters</source>
        <translation>&amp;Stopniowe odwracanie</translation>
    </message>
    <message>
        <source>Animate &amp;Windows</source>
        <translation>Animuj &amp;okna</translation>
    </message>
    <message>
        <source>Show &amp;Last Move</source>
        <translation>Pokaż ostatni &amp;ruch</translation>
    </message>
    <message>
        <source>Show Le&amp;gal Moves</source>
        <translation>Pokaż do&amp;zwolone ruchy</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Powiększ</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Pomn&amp;iejsz</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>Rzeczywisty rozmi&amp;ar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;Instructions        F1</source>
        <translation>&amp;Instrukcja        F1</translation>
    </message>
    <message>
        <source>Hints &amp;&amp; &amp;Tactics</source>
        <translation>Wskazówki i &amp;taktyka</translation>
    </message>
    <message>
        <source>&amp;Run Tutor</source>
        <translation>Uruchom &amp;samouczek</translation>
    </message>
    <message>
        <source>Lic&amp;ense</source>
        <translation>&amp;Licencja</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>Move L&amp;ist</source>
        <translation>Lista r&amp;uchów</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Zaawansowany</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Mistrz</translation>
    </message>
</context>
<context>
    <name>discora::HelpWindow</name>
    <message>
        <source>Discora Help</source>
        <translation>Pomoc Discory</translation>
    </message>
    <message>
        <source>Discora Help - %1</source>
        <translation>Pomoc Discory - %1</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Spis treści</translation>
    </message>
    <message>
        <source>Show the list of help topics.</source>
        <translation>Pokaż listę tematów pomocy.</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Wstecz</translation>
    </message>
    <message>
        <source>Go back to the page shown before.</source>
        <translation>Wróć do poprzedniej strony.</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Dalej</translation>
    </message>
    <message>
        <source>Go forward again.</source>
        <translation>Przejdź znów dalej.</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>Put the help away (Escape).</source>
        <translation>Zamknij pomoc (Esc).</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Page missing&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;p&gt;The help page &lt;b&gt;%1&lt;/b&gt; was not found in %2.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;Brak strony&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;p&gt;Nie znaleziono strony pomocy &lt;b&gt;%1&lt;/b&gt; w %2.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>discora::InfoPanel</name>
    <message>
        <source>Current player</source>
        <translation>Gracz na ruchu</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Gracz</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Pasek stanu</translation>
    </message>
    <message>
        <source>Computer Level</source>
        <translation>Poziom komputera</translation>
    </message>
    <message>
        <source>Computers level of play.</source>
        <translation>Poziom gry komputera.</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Whites score.</source>
        <translation>Wynik białych.</translation>
    </message>
    <message>
        <source>Blacks score.</source>
        <translation>Wynik czarnych.</translation>
    </message>
    <message>
        <source>White has %1 counters on the board.</source>
        <translation>Liczba białych pionków na planszy: %1.</translation>
    </message>
    <message>
        <source>Black has %1 counters on the board.</source>
        <translation>Liczba czarnych pionków na planszy: %1.</translation>
    </message>
    <message>
        <source>The computer is playing on level %1 .</source>
        <translation>Komputer gra na poziomie %1 .</translation>
    </message>
    <message>
        <source>A</source>
        <comment>initial of Advanced</comment>
        <translation>Z</translation>
    </message>
    <message>
        <source>M</source>
        <comment>initial of Master</comment>
        <translation>M</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Zaawansowany</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Mistrz</translation>
    </message>
</context>
<context>
    <name>discora::KeyCustom</name>
    <message>
        <source>Keyboard Settings</source>
        <translation>Ustawienia klawiatury</translation>
    </message>
    <message>
        <source>Help.</source>
        <translation>Pomoc.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Apply settings and return to game.</source>
        <translation>Zastosuj ustawienia i wróć do gry.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Return to game without applying the settings.</source>
        <translation>Wróć do gry bez stosowania ustawień.</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>Lewy klik</translation>
    </message>
    <message>
        <source>Key to use for left click.</source>
        <translation>Klawisz działający jak lewy klik.</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Use the Enter key.</source>
        <translation>Użyj klawisza Enter.</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Inny</translation>
    </message>
    <message>
        <source>Specify a new key.</source>
        <translation>Wybierz inny klawisz.</translation>
    </message>
    <message>
        <source>Type in the key to use for left click.</source>
        <translation>Naciśnij klawisz, który ma działać jak lewy klik.</translation>
    </message>
    <message>
        <source>Enable arrow keys also.</source>
        <translation>Również strzałki.</translation>
    </message>
    <message>
        <source>Use arrow keys also along with the above settings.</source>
        <translation>Oprócz powyższych ustawień używaj też strzałek.</translation>
    </message>
    <message>
        <source>Current keyboard settings.</source>
        <translation>Bieżące ustawienia klawiatury.</translation>
    </message>
    <message>
        <source>Help box.</source>
        <translation>Okno pomocy.</translation>
    </message>
    <message>
        <source>Use %1 as left click.</source>
        <translation>Użyj %1 jako lewego kliku.</translation>
    </message>
    <message>
        <source>No Left-Click key specified</source>
        <translation>Nie wybrano klawisza lewego kliku</translation>
    </message>
    <message>
        <source>Discora - Customize Keyboard Error</source>
        <translation>Discora - Błąd ustawień klawiszy</translation>
    </message>
    <message>
        <source>Save settings and return to game.</source>
        <translation>Zapisz ustawienia i wróć do gry.</translation>
    </message>
    <message>
        <source>Return to game without saving settings.</source>
        <translation>Wróć do gry bez zapisywania ustawień.</translation>
    </message>
    <message>
        <source>Open up the help file.</source>
        <translation>Otwórz pomoc.</translation>
    </message>
    <message>
        <source>Allow use of arrow keys.</source>
        <translation>Pozwól używać strzałek.</translation>
    </message>
    <message>
        <source>Use enter for left click.</source>
        <translation>Enter jako lewy klik.</translation>
    </message>
    <message>
        <source>Up - %1</source>
        <translation>Góra - %1</translation>
    </message>
    <message>
        <source>Down - %1</source>
        <translation>Dół - %1</translation>
    </message>
    <message>
        <source>Right - %1</source>
        <translation>Prawo - %1</translation>
    </message>
    <message>
        <source>Left - %1</source>
        <translation>Lewo - %1</translation>
    </message>
</context>
<context>
    <name>discora::MoveList</name>
    <message>
        <source>Moves</source>
        <translation>Ruchy</translation>
    </message>
    <message>
        <source>Move list</source>
        <translation>Lista ruchów</translation>
    </message>
</context>
<context>
    <name>discora::SavedGameDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 już istnieje.
Czy zastąpić ten plik?</translation>
    </message>
    <message>
        <source>%1
There is no such file. Check the name and the folder.</source>
        <translation>%1
Taki plik nie istnieje. Sprawdź nazwę i folder.</translation>
    </message>
</context>
<context>
    <name>discora::SetupBoard</name>
    <message>
        <source>Setup Board</source>
        <translation>Ustaw planszę</translation>
    </message>
    <message>
        <source>Clear the board</source>
        <translation>Wyczyść planszę</translation>
    </message>
    <message>
        <source>Four corner advantage to white.</source>
        <translation>Cztery rogi dla białych.</translation>
    </message>
    <message>
        <source>Four corner advantage to black.</source>
        <translation>Cztery rogi dla czarnych.</translation>
    </message>
    <message>
        <source>Border advantage to white.</source>
        <translation>Krawędzie dla białych.</translation>
    </message>
    <message>
        <source>Border advantage to black.</source>
        <translation>Krawędzie dla czarnych.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>discora::Tutor</name>
    <message>
        <source>Discora Tutor</source>
        <translation>Samouczek Discory</translation>
    </message>
    <message>
        <source>Tutor</source>
        <translation>Samouczek</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Continue.</source>
        <translation>Kontynuuj.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Quit tutor.</source>
        <translation>Zakończ samouczek.</translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation>Czarodziej</translation>
    </message>
</context>
<context>
    <name>discora::VolumeWindow</name>
    <message>
        <source>Discora - Volume</source>
        <translation>Discora - Głośność</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Głośność</translation>
    </message>
    <message>
        <source>Sound effects volume</source>
        <translation>Głośność efektów dźwiękowych</translation>
    </message>
    <message>
        <source>Music volume</source>
        <translation>Głośność muzyki</translation>
    </message>
    <message>
        <source>&amp;Sound effects</source>
        <translation>&amp;Efekty dźwiękowe</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <translation>&amp;Muzyka</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
</context>
<context>
    <name>discora::frmAbout</name>
    <message>
        <source>About Discora</source>
        <translation>O programie Discora</translation>
    </message>
    <message>
        <source>Discora - A game of strategy from the mysterious east.</source>
        <translation>Discora - Gra strategiczna z tajemniczego Wschodu.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Close this box and return to the game</source>
        <translation>Zamknij to okno i wróć do gry</translation>
    </message>
    <message>
        <source>Discora is free software and comes as it is, without any warranty.
Nothing promises that it works well or suits any purpose of yours.
Its makers are not liable for any harm or loss that comes from using it.
You may copy, change and share it under the terms of the MIT licence.
The full licence belongs in license.txt beside the program; that file is missing.
</source>
        <translation>Discora jest wolnym oprogramowaniem, dostarczanym w obecnej postaci, bez żadnej gwarancji.
Nic nie obiecuje, że działa dobrze ani że nadaje się do twoich celów.
Jej autorzy nie odpowiadają za szkody ani straty wynikłe z jej używania.
Możesz ją kopiować, zmieniać i udostępniać na warunkach licencji MIT.
Pełna licencja powinna być w pliku license.txt obok programu; tego pliku brakuje.
</translation>
    </message>
</context>
</TS>
