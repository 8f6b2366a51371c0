<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en">
<context>
    <name>Files</name>
    <message>
        <source>lies on a file system that cannot be written</source>
        <translation>staat op een bestandssysteem waarop niet geschreven kan worden</translation>
    </message>
    <message>
        <source>is closed to you for writing</source>
        <translation>is voor u niet beschrijfbaar</translation>
    </message>
    <message>
        <source>no place for it is known (HOME is not set)</source>
        <translation>er is geen plaats voor bekend (HOME is niet ingesteld)</translation>
    </message>
    <message>
        <source>Set HOME to your home folder and start Discora again.</source>
        <translation>Stel HOME in op uw persoonlijke map en start Discora opnieuw.</translation>
    </message>
    <message>
        <source>Start Discora again once it is fixed.</source>
        <translation>Start Discora opnieuw zodra dit verholpen is.</translation>
    </message>
    <message>
        <source>it cannot be made, as %1 is not a folder</source>
        <translation>de map kan niet worden gemaakt, want %1 is geen map</translation>
    </message>
    <message>
        <source>Delete or rename %1 and start Discora again.</source>
        <translation>Verwijder %1 of geef het een andere naam en start Discora opnieuw.</translation>
    </message>
    <message>
        <source>Make the folder yourself and start Discora again.</source>
        <translation>Maak de map zelf aan en start Discora opnieuw.</translation>
    </message>
    <message>
        <source>it cannot be made, as %1 %2</source>
        <translation>de map kan niet worden gemaakt, want %1 %2</translation>
    </message>
    <message>
        <source>it cannot be made, as %1 does not exist</source>
        <translation>de map kan niet worden gemaakt, want %1 bestaat niet</translation>
    </message>
    <message>
        <source>it cannot be made in %1</source>
        <translation>de map kan niet worden gemaakt in %1</translation>
    </message>
    <message>
        <source>a link stands in its place, and Discora does not follow a link there</source>
        <translation>op die plek staat een koppeling, en Discora volgt daar geen koppeling</translation>
    </message>
    <message>
        <source>Delete or rename the link and start Discora again.</source>
        <translation>Verwijder de koppeling of geef haar een andere naam en start Discora opnieuw.</translation>
    </message>
    <message>
        <source>something other than a folder stands in its place</source>
        <translation>op die plek staat iets anders dan een map</translation>
    </message>
    <message>
        <source>Delete or rename it and start Discora again.</source>
        <translation>Verwijder het of geef het een andere naam en start Discora opnieuw.</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>de map is van een andere gebruiker</translation>
    </message>
    <message>
        <source>Delete or rename that folder (its owner or an administrator can) and start Discora again.</source>
        <translation>Verwijder die map of geef haar een andere naam (de eigenaar of een beheerder kan dat) en start Discora opnieuw.</translation>
    </message>
    <message>
        <source>it is closed to you</source>
        <translation>de map is voor u niet toegankelijk</translation>
    </message>
    <message>
        <source>Open it to yourself (mode 700) and start Discora again.</source>
        <translation>Maak de map voor uzelf toegankelijk (modus 700) en start Discora opnieuw.</translation>
    </message>
    <message>
        <source>it %1</source>
        <translation>de map %1</translation>
    </message>
    <message>
        <source>Make it writable for yourself and start Discora again.</source>
        <translation>Maak de map voor uzelf beschrijfbaar en start Discora opnieuw.</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be made or locked</source>
        <translation>het vergrendelbestand %1 kan niet worden gemaakt of vergrendeld</translation>
    </message>
    <message>
        <source>Delete or rename the lock file and start Discora again.</source>
        <translation>Verwijder het vergrendelbestand of geef het een andere naam en start Discora opnieuw.</translation>
    </message>
    <message>
        <source>Discora cannot use its private folder: %1. Your settings will not be kept, and no safety copy of your game can be made while a game is loaded. %2</source>
        <translation>Discora kan zijn eigen map niet gebruiken: %1. Uw instellingen worden niet bewaard, en er kan geen reservekopie van uw spel worden gemaakt terwijl een spel wordt geladen. %2</translation>
    </message>
    <message>
        <source>Discora cannot use its private folder %1: %2. Your settings will not be kept, and no safety copy of your game can be made while a game is loaded. %3</source>
        <translation>Discora kan zijn eigen map %1 niet gebruiken: %2. Uw instellingen worden niet bewaard, en er kan geen reservekopie van uw spel worden gemaakt terwijl een spel wordt geladen. %3</translation>
    </message>
    <message>
        <source>Discora is already running. It cannot open %1 now: finish what is open in Discora, then choose Game &gt; Load Game.</source>
        <translation>Discora draait al. Het kan %1 nu niet openen: rond af wat in Discora open staat en kies dan Spel &gt; Spel laden.</translation>
    </message>
    <message>
        <source>Discora is already running.</source>
        <translation>Discora draait al.</translation>
    </message>
    <message>
        <source>Discora could not save your settings. The file &apos;settings.ini&apos; located in your Discora directory may be corrupted or may be locked by another utility. You may delete this file and try to re-run Discora.</source>
        <translation>Discora kon uw instellingen niet opslaan. Het bestand &apos;settings.ini&apos; in uw Discora-map is misschien beschadigd of door een ander programma vergrendeld. U kunt dit bestand verwijderen en Discora opnieuw starten.</translation>
    </message>
    <message>
        <source>Discora - Save Settings Error</source>
        <translation>Discora - Fout bij opslaan instellingen</translation>
    </message>
    <message>
        <source>The start position has no counters.</source>
        <translation>De beginstelling heeft geen schijven.</translation>
    </message>
    <message>
        <source>The move %1 (&quot;%2&quot;) cannot be read.</source>
        <translation>Zet %1 (&quot;%2&quot;) is niet te lezen.</translation>
    </message>
    <message>
        <source>The move %1 (%2) is not legal for Black.</source>
        <translation>Zet %1 (%2) is voor Zwart niet toegestaan.</translation>
    </message>
    <message>
        <source>The move %1 (%2) is not legal for White.</source>
        <translation>Zet %1 (%2) is voor Wit niet toegestaan.</translation>
    </message>
    <message>
        <source>The text holds no game.</source>
        <translation>De tekst bevat geen spel.</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Discora - Restore previous game</source>
        <translation>Discora - Vorig spel herstellen</translation>
    </message>
    <message>
        <source>SavedGames (*.dsc)</source>
        <translation>Opgeslagen spellen (*.dsc)</translation>
    </message>
    <message>
        <source>Do you want to load player settings from the game file?</source>
        <translation>Wilt u de spelersinstellingen uit het spelbestand laden?</translation>
    </message>
    <message>
        <source>Load success.</source>
        <translation>Spel geladen.</translation>
    </message>
    <message>
        <source>Discora - Load File</source>
        <translation>Discora - Bestand laden</translation>
    </message>
    <message>
        <source>The game file could not be loaded.</source>
        <translation>Het spelbestand kon niet worden geladen.</translation>
    </message>
    <message>
        <source>Discora - Load File Error</source>
        <translation>Discora - Fout bij laden</translation>
    </message>
    <message>
        <source>Discora was unable to save your current game. If the new game fails to load, your current game will be lost. Do you want to continue loading the game?</source>
        <translation>Discora kon uw huidige spel niet bewaren. Als het nieuwe spel niet laadt, gaat uw huidige spel verloren. Wilt u doorgaan met laden?</translation>
    </message>
    <message>
        <source>Open Game</source>
        <translation>Spel openen</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Spel opslaan</translation>
    </message>
    <message>
        <source>File saved sucessfully.</source>
        <translation>Bestand opgeslagen.</translation>
    </message>
    <message>
        <source>Discora - Save File</source>
        <translation>Discora - Bestand opslaan</translation>
    </message>
    <message>
        <source>The file could not be saved.</source>
        <translation>Het bestand kon niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>Discora - Save File Error</source>
        <translation>Discora - Fout bij opslaan</translation>
    </message>
    <message>
        <source>An empty game board cannot be saved. Place some counters on the board before saving.</source>
        <translation>Een leeg bord kan niet worden opgeslagen. Zet eerst een paar schijven op het bord.</translation>
    </message>
    <message>
        <source>Discora - Save Game Error</source>
        <translation>Discora - Fout bij opslaan spel</translation>
    </message>
    <message>
        <source>Your previous game has been restored.</source>
        <translation>Uw vorige spel is hersteld.</translation>
    </message>
    <message>
        <source>The previous game could not be ReLoaded. The previous game is lost. Click OK to begin a new game.</source>
        <translation>Het vorige spel kon niet opnieuw worden geladen. Het vorige spel is verloren. Klik op OK om een nieuw spel te beginnen.</translation>
    </message>
    <message>
        <source>The game could not be pasted. %1</source>
        <translation>Het spel kon niet worden geplakt. %1</translation>
    </message>
    <message>
        <source>Discora - Paste Game</source>
        <translation>Discora - Spel plakken</translation>
    </message>
    <message>
        <source>An ancient game of strategy from the mysterious east.</source>
        <translation>Een oud strategiespel uit het mysterieuze Oosten.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Begin</translation>
    </message>
    <message>
        <source>Black passes</source>
        <translation>Zwart past</translation>
    </message>
    <message>
        <source>White passes</source>
        <translation>Wit past</translation>
    </message>
    <message>
        <source>%1. Black %2</source>
        <translation>%1. Zwart %2</translation>
    </message>
    <message>
        <source>%1. White %2</source>
        <translation>%1. Wit %2</translation>
    </message>
    <message>
        <source>This will end your current game.</source>
        <translation>Hiermee beëindigt u het huidige spel.</translation>
    </message>
    <message>
        <source>Discora - New Game</source>
        <translation>Discora - Nieuw spel</translation>
    </message>
    <message>
        <source>Discora is unable to save your current game. Your current game will be lost.</source>
        <translation>Discora kan uw huidige spel niet bewaren. Uw huidige spel gaat verloren.</translation>
    </message>
    <message>
        <source>There should be some counters on the board.</source>
        <translation>Er moeten schijven op het bord staan.</translation>
    </message>
    <message>
        <source>Discora - Setup Board Error</source>
        <translation>Discora - Fout bij bord opzetten</translation>
    </message>
    <message>
        <source>No legal moves are available for the current player.</source>
        <translation>De speler aan zet heeft geen geldige zet.</translation>
    </message>
    <message>
        <source>Computing a move....Please wait......</source>
        <translation>Zet wordt berekend....Even geduld......</translation>
    </message>
    <message>
        <source>More than 10 moves are not suggested.</source>
        <translation>Er worden niet meer dan 10 zetten voorgesteld.</translation>
    </message>
    <message>
        <source>Use of the Suggest Move facility is not encouraged, and more than 10 moves will not be suggested.</source>
        <translation>Zet voorstellen is niet aan te raden, en er worden niet meer dan 10 zetten voorgesteld.</translation>
    </message>
    <message>
        <source>Discora - Suggest Move</source>
        <translation>Discora - Zet voorstellen</translation>
    </message>
    <message>
        <source>Moving at : (row %1,column %2 – %3)</source>
        <translation>Zet op : (rij %1,kolom %2 – %3)</translation>
    </message>
    <message>
        <source>Move suggested at : (row %1,column %2 – %3)</source>
        <translation>Voorgestelde zet : (rij %1,kolom %2 – %3)</translation>
    </message>
</context>
<context>
    <name>QuitQuestion</name>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Weet u zeker dat u wilt afsluiten?</translation>
    </message>
    <message>
        <source>Discora - Confirm Quit</source>
        <translation>Discora - Afsluiten bevestigen</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>Illegal move...</source>
        <translation>Ongeldige zet...</translation>
    </message>
    <message>
        <source>Blacks turn...</source>
        <translation>Zwart is aan zet...</translation>
    </message>
    <message>
        <source>Whites turn...</source>
        <translation>Wit is aan zet...</translation>
    </message>
    <message>
        <source>White wins...Game Over.</source>
        <translation>Wit wint...Einde spel.</translation>
    </message>
    <message>
        <source>Black wins...Game Over.</source>
        <translation>Zwart wint...Einde spel.</translation>
    </message>
    <message>
        <source>It&apos;s a draw...Game Over.</source>
        <translation>Gelijkspel...Einde spel.</translation>
    </message>
    <message>
        <source>GAME OVER. Click Game-New to begin a new game.</source>
        <translation>EINDE SPEL. Kies Spel-Nieuw spel om opnieuw te beginnen.</translation>
    </message>
    <message>
        <source>White has no legal move...Blacks turn.</source>
        <translation>Wit heeft geen geldige zet...Zwart is aan zet.</translation>
    </message>
    <message>
        <source>Black has no legal move...Whites turn.</source>
        <translation>Zwart heeft geen geldige zet...Wit is aan zet.</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>A game of strategy from the mysterious east.</source>
        <translation>Een strategiespel uit het mysterieuze Oosten.</translation>
    </message>
</context>
<context>
    <name>Tutor</name>
    <message>
        <source>Discora - Tutor</source>
        <translation>Discora - Les</translation>
    </message>
    <message>
        <source>Please switch off the Setup Board Mode in order to run the Discora Tutor.</source>
        <translation>Zet Bord opzetten eerst uit om de les van Discora te starten.</translation>
    </message>
    <message>
        <source>This will end your current game.</source>
        <translation>Hiermee beëindigt u het huidige spel.</translation>
    </message>
    <message>
        <source>Are you sure you want to close the tutor?</source>
        <translation>Weet u zeker dat u de les wilt sluiten?</translation>
    </message>
    <message>
        <source>Welcome to the Discora tutor. This tutor will teach you the basics of playing Discora.You may exit the tutor any time by clicking &apos;Close&apos;. Click &apos;Next&apos; to begin.</source>
        <translation>Welkom bij de les van Discora. Deze les leert u de basis van Discora. U kunt de les altijd verlaten met &apos;Sluiten&apos;. Klik op &apos;Verder&apos; om te beginnen.</translation>
    </message>
    <message>
        <source>Continue playing the game for a few moves. Click the Wizard Icon  to see all possible legal moves available to you. Press next when you are comfortable. </source>
        <translation>Speel nog een paar zetten verder. Klik op het pictogram van de Tovenaar om al uw geldige zetten te zien. Klik op &apos;Verder&apos; als u er klaar voor bent. </translation>
    </message>
    <message>
        <source>Please press &apos;Next&apos; to continue with the tutor.</source>
        <translation>Klik op &apos;Verder&apos; om verder te gaan met de les.</translation>
    </message>
    <message>
        <source>Discora is a game where your objective is to gain more points than your opponent. Your score depends on the number of YOUR COLOR counters on the GREEN gameboard. In order to increase your color counters on the gameboard you will have to CAPTURE YOUR OPPONENTS COUNTERS. Click &apos;Next&apos; to see how to achieve this.</source>
        <translation>In Discora is het doel meer punten te halen dan uw tegenstander. Uw score is het aantal schijven VAN UW KLEUR op het GROENE bord. Om meer schijven van uw kleur op het bord te krijgen, moet u SCHIJVEN VAN UW TEGENSTANDER VEROVEREN. Klik op &apos;Verder&apos; om te zien hoe dat gaat.</translation>
    </message>
    <message>
        <source>In order to capture your opponents counter(s) you will have to surround the opponents counter(s). Let our counter be black. Click &apos;Next&apos; to see how to capture the highlighted white counter.</source>
        <translation>Om schijven van uw tegenstander te veroveren, moet u ze insluiten. Stel dat wij met zwart spelen. Klik op &apos;Verder&apos; om te zien hoe u de gemarkeerde witte schijf verovert.</translation>
    </message>
    <message>
        <source>Discora Tutor - Blacks turn</source>
        <translation>Les van Discora - Zwart is aan zet</translation>
    </message>
    <message>
        <source>Now the white counter already has one black counter next to it. In order to surround it, we will place a NEW COUNTER on the highlighted EMPTY SQUARE. Click &apos;Next&apos; to continue.</source>
        <translation>Naast de witte schijf ligt al een zwarte schijf. Om haar in te sluiten, zetten we een NIEUWE SCHIJF op het gemarkeerde LEGE VELD. Klik op &apos;Verder&apos; om verder te gaan.</translation>
    </message>
    <message>
        <source>We have now placed a NEW COUNTER on the board to surround the white counter.</source>
        <translation>We hebben een NIEUWE SCHIJF op het bord gezet om de witte schijf in te sluiten.</translation>
    </message>
    <message>
        <source>The white counter has now been CAPTURED by us. The score shows that we now have 4 counters on the gameboard.</source>
        <translation>We hebben de witte schijf VEROVERD. De score laat zien dat we nu 4 schijven op het bord hebben.</translation>
    </message>
    <message>
        <source>Discora Tutor - Whites turn</source>
        <translation>Les van Discora - Wit is aan zet</translation>
    </message>
    <message>
        <source>It is now whites turn to play. White can place his new counter on ANY ONE of the highlighted squares an capture one of our corresponding counter.</source>
        <translation>Nu is Wit aan zet. Wit kan een nieuwe schijf op ÉÉN van de gemarkeerde velden zetten en daarmee de bijbehorende schijf van ons veroveren.</translation>
    </message>
    <message>
        <source>Consider that white plays on the highlighted EMPTY SQUARE &amp; captures our corresponding highlighted counter.</source>
        <translation>Stel dat Wit op het gemarkeerde LEGE VELD speelt en de bijbehorende gemarkeerde schijf van ons verovert.</translation>
    </message>
    <message>
        <source>The end result of whites move is now shown. Verify the scores which have changed accordingly. It is now our turn to play.</source>
        <translation>Hier ziet u het resultaat van de zet van Wit. Kijk hoe de score is veranderd. Nu zijn wij aan zet.</translation>
    </message>
    <message>
        <source>We can now make our move at any of the highlighted squares. In each case we gain 2 points. 1 point for the newly placed counter &amp; 1 for the captured counter. Click on any of the highlighted squares &amp; observe what happens.</source>
        <translation>We kunnen nu op elk van de gemarkeerde velden spelen. Steeds winnen we 2 punten: 1 voor de nieuwe schijf en 1 voor de veroverde schijf. Klik op een van de gemarkeerde velden en kijk wat er gebeurt.</translation>
    </message>
    <message>
        <source>You should now have understood the basic game play. We shall now understand some important rules concerning Discora. Click &apos;Next&apos; to continue.</source>
        <translation>U kent nu de basis van het spel. Nu volgen een paar belangrijke regels van Discora. Klik op &apos;Verder&apos; om verder te gaan.</translation>
    </message>
    <message>
        <source>Consider a board situation as shown. It is whites turn to play. White will play at the highlighted empty square &amp; capture blacks highlighted counter.</source>
        <translation>Bekijk deze stelling. Wit is aan zet. Wit speelt op het gemarkeerde lege veld en verovert de gemarkeerde zwarte schijf.</translation>
    </message>
    <message>
        <source>Now after the capture, it is found that the highlighted black counter is surrounded by highlighted whites counters. Then why was it not captured? The reason is that captures take place only by a NEW COUNTER. The highlighted black counter appears to be surrounded because the counter above it was just now captured by white. The counter above the highlighted black one is NOT A NEWLY PLACED ONE. Hence the highlighted black counter shall not be captured by white despite being surrounded by two of its counters.</source>
        <translation>Na de verovering is de gemarkeerde zwarte schijf ingesloten door gemarkeerde witte schijven. Waarom is ze dan niet veroverd? Omdat alleen een NIEUWE SCHIJF verovert. De gemarkeerde zwarte schijf lijkt ingesloten doordat de schijf erboven net door Wit is veroverd. De schijf boven de gemarkeerde zwarte schijf is NIET NIEUW GEZET. Daarom verovert Wit de gemarkeerde zwarte schijf niet, ook al is ze door twee witte schijven ingesloten.</translation>
    </message>
    <message>
        <source>Another important rule about Discora is that you cannot place a new counter on the board if a capture is not possible. For example you cannot place a new counter at the highlighted square or similar other squares where no captures are possible. Trying to place a counter here will result in an ILLEGAL MOVE by you. Note that you DO NOT lose your turn for performing or attempting any illegal move.</source>
        <translation>Nog een belangrijke regel van Discora: u mag geen nieuwe schijf op het bord zetten als u daarmee niets verovert. U kunt bijvoorbeeld geen schijf zetten op het gemarkeerde veld of op andere velden waar niets te veroveren valt. Een schijf daar zetten is een ONGELDIGE ZET. Let op: u verliest uw beurt NIET door een ongeldige zet te proberen.</translation>
    </message>
    <message>
        <source>That brings you to the end of the Discora tutorial. You should play a few games &amp; then read the help file for more hints &amp; further understanding. Click &apos;Close&apos; to quit the tutorial &amp; begin a new game.</source>
        <translation>Dit is het einde van de les van Discora. Speel een paar spellen en lees daarna de help voor meer tips en uitleg. Klik op &apos;Sluiten&apos; om de les te verlaten en een nieuw spel te beginnen.</translation>
    </message>
</context>
<context>
    <name>discora::BoardView</name>
    <message>
        <source>white counter</source>
        <translation>witte schijf</translation>
    </message>
    <message>
        <source>black counter</source>
        <translation>zwarte schijf</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leeg</translation>
    </message>
    <message>
        <source>marked move</source>
        <translation>gemarkeerde zet</translation>
    </message>
    <message>
        <source>row %1, column %2, %3, keyboard cursor</source>
        <translation>rij %1, kolom %2, %3, toetsenbordcursor</translation>
    </message>
    <message>
        <source>row %1, column %2, %3</source>
        <translation>rij %1, kolom %2, %3</translation>
    </message>
    <message>
        <source>Click to place your counter.</source>
        <translation>Klik om uw schijf te zetten.</translation>
    </message>
</context>
<context>
    <name>discora::Form2</name>
    <message>
        <source> &amp;Quit</source>
        <translation> &amp;Afsluiten</translation>
    </message>
    <message>
        <source>Saving configuration...</source>
        <translation>Instellingen opslaan...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Click on the board to place a counter.</source>
        <translation>Klik op het bord om een schijf te zetten.</translation>
    </message>
</context>
<context>
    <name>discora::Form3</name>
    <message>
        <source>New Game</source>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>&amp;Computer vs Player</source>
        <translation>Tegen de &amp;computer</translation>
    </message>
    <message>
        <source>Play the game with the computer.</source>
        <translation>Speel tegen de computer.</translation>
    </message>
    <message>
        <source>&amp;Player vs Player</source>
        <translation>&amp;Twee spelers</translation>
    </message>
    <message>
        <source>Play the game with another player.</source>
        <translation>Speel tegen een andere speler.</translation>
    </message>
    <message>
        <source>Start with</source>
        <translation>Begint</translation>
    </message>
    <message>
        <source>W&amp;hite</source>
        <translation>&amp;Wit</translation>
    </message>
    <message>
        <source>White starts the game.</source>
        <translation>Wit begint het spel.</translation>
    </message>
    <message>
        <source>B&amp;lack</source>
        <translation>&amp;Zwart</translation>
    </message>
    <message>
        <source>Black starts the game.</source>
        <translation>Zwart begint het spel.</translation>
    </message>
    <message>
        <source>Your color</source>
        <translation>Uw kleur</translation>
    </message>
    <message>
        <source>Whit&amp;e</source>
        <translation>W&amp;it</translation>
    </message>
    <message>
        <source>You play with the white counters.</source>
        <translation>U speelt met de witte schijven.</translation>
    </message>
    <message>
        <source>Blac&amp;k</source>
        <translation>Zw&amp;art</translation>
    </message>
    <message>
        <source>You play with the black counters.</source>
        <translation>U speelt met de zwarte schijven.</translation>
    </message>
    <message>
        <source>Choose options and click &apos;OK&apos; to begin.</source>
        <translation>Kies de opties en klik op &apos;OK&apos; om te beginnen.</translation>
    </message>
    <message>
        <source>Help box.</source>
        <translation>Helpvenster.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Beginnen</translation>
    </message>
    <message>
        <source>Begin the game with selected options.</source>
        <translation>Begin het spel met de gekozen opties.</translation>
    </message>
    <message>
        <source>Quit the game.</source>
        <translation>Sluit het spel af.</translation>
    </message>
    <message>
        <source>Choose the game mode.</source>
        <translation>Kies de spelmodus.</translation>
    </message>
    <message>
        <source>Choose who will begin the game.</source>
        <translation>Kies wie het spel begint.</translation>
    </message>
    <message>
        <source>Choose the color of your counter.</source>
        <translation>Kies de kleur van uw schijven.</translation>
    </message>
    <message>
        <source>Open up the help file.</source>
        <translation>Open de help.</translation>
    </message>
    <message>
        <source>Begin the game</source>
        <translation>Het spel beginnen</translation>
    </message>
    <message>
        <source>Quit Discora</source>
        <translation>Discora afsluiten</translation>
    </message>
</context>
<context>
    <name>discora::GameMenus</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nieuw spel</translation>
    </message>
    <message>
        <source>&amp;Load Game</source>
        <translation>Spel &amp;laden</translation>
    </message>
    <message>
        <source>&amp;Save Game</source>
        <translation>Spel op&amp;slaan</translation>
    </message>
    <message>
        <source>Suggest &amp;Move</source>
        <translation>&amp;Zet voorstellen</translation>
    </message>
    <message>
        <source>&amp;Quit (Esc)</source>
        <translation>&amp;Afsluiten (Esc)</translation>
    </message>
    <message>
        <source>&amp;Undo Move</source>
        <translation>Zet &amp;ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Redo Move</source>
        <translation>Zet &amp;herhalen</translation>
    </message>
    <message>
        <source>&amp;Copy Game</source>
        <translation>Spel &amp;kopiëren</translation>
    </message>
    <message>
        <source>&amp;Paste Game</source>
        <translation>Spel &amp;plakken</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <source>Setup &amp;Board</source>
        <translation>&amp;Bord opzetten</translation>
    </message>
    <message>
        <source>&amp;Computer Level</source>
        <translation>&amp;Computerniveau</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Beginner</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Gevorderd</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>M&amp;usic</source>
        <translation>&amp;Muziek</translation>
    </message>
    <message>
        <source>Adjust &amp;Volume</source>
        <translation>&amp;Volume aanpassen</translation>
    </message>
    <message>
        <source>Use &amp;Keyboard</source>
        <translation>&amp;Toetsenbord gebruiken</translation>
    </message>
    <message>
        <source>Customize ke&amp;yboard</source>
        <translation>Toetsen &amp;instellen</translation>
    </message>
    <message>
        <source>&amp;Flip Counters</source>
        <translation>Schijven geleidelijk &amp;draaien</translation>
    </message>
    <message>
        <source>Animate &amp;Windows</source>
        <translation>Vensters a&amp;nimeren</translation>
    </message>
    <message>
        <source>Show &amp;Last Move</source>
        <translation>&amp;Laatste zet tonen</translation>
    </message>
    <message>
        <source>Show Le&amp;gal Moves</source>
        <translation>&amp;Geldige zetten tonen</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>In&amp;zoomen</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Uitzoomen</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Ware grootte</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Instructions        F1</source>
        <translation>&amp;Instructies        F1</translation>
    </message>
    <message>
        <source>Hints &amp;&amp; &amp;Tactics</source>
        <translation>Tips en &amp;tactiek</translation>
    </message>
    <message>
        <source>&amp;Run Tutor</source>
        <translation>Les &amp;starten</translation>
    </message>
    <message>
        <source>Lic&amp;ense</source>
        <translation>Lic&amp;entie</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over Discora</translation>
    </message>
    <message>
        <source>Move L&amp;ist</source>
        <translation>Zettenl&amp;ijst</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Sterk</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Meester</translation>
    </message>
</context>
<context>
    <name>discora::HelpWindow</name>
    <message>
        <source>Discora Help</source>
        <translation>Discora-help</translation>
    </message>
    <message>
        <source>Discora Help - %1</source>
        <translation>Discora-help - %1</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhoud</translation>
    </message>
    <message>
        <source>Show the list of help topics.</source>
        <translation>Toon de lijst met onderwerpen.</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Vorige</translation>
    </message>
    <message>
        <source>Go back to the page shown before.</source>
        <translation>Ga terug naar de vorige pagina.</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>V&amp;olgende</translation>
    </message>
    <message>
        <source>Go forward again.</source>
        <translation>Ga weer vooruit.</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>Put the help away (Escape).</source>
        <translation>Sluit de help (Esc).</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Page missing&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;p&gt;The help page &lt;b&gt;%1&lt;/b&gt; was not found in %2.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;Pagina ontbreekt&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;p&gt;De helppagina &lt;b&gt;%1&lt;/b&gt; is niet gevonden in %2.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>discora::InfoPanel</name>
    <message>
        <source>Current player</source>
        <translation>Speler aan zet</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Speler</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Statusbalk</translation>
    </message>
    <message>
        <source>Computer Level</source>
        <translation>Computerniveau</translation>
    </message>
    <message>
        <source>Computers level of play.</source>
        <translation>Speelniveau van de computer.</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Whites score.</source>
        <translation>Score van Wit.</translation>
    </message>
    <message>
        <source>Blacks score.</source>
        <translation>Score van Zwart.</translation>
    </message>
    <message>
        <source>White has %1 counters on the board.</source>
        <translation>Wit heeft %1 schijven op het bord.</translation>
    </message>
    <message>
        <source>Black has %1 counters on the board.</source>
        <translation>Zwart heeft %1 schijven op het bord.</translation>
    </message>
    <message>
        <source>The computer is playing on level %1 .</source>
        <translation>De computer speelt op niveau %1 .</translation>
    </message>
    <message>
        <source>A</source>
        <comment>initial of Advanced</comment>
        <translation>S</translation>
    </message>
    <message>
        <source>M</source>
        <comment>initial of Master</comment>
        <translation>M</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Sterk</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Meester</translation>
    </message>
</context>
<context>
    <name>discora::KeyCustom</name>
    <message>
        <source>Keyboard Settings</source>
        <translation>Toetsenbordinstellingen</translation>
    </message>
    <message>
        <source>Help.</source>
        <translation>Help.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Apply settings and return to game.</source>
        <translation>Instellingen toepassen en terug naar het spel.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Return to game without applying the settings.</source>
        <translation>Terug naar het spel zonder de instellingen toe te passen.</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>Linkerklik</translation>
    </message>
    <message>
        <source>Key to use for left click.</source>
        <translation>Toets voor de linkerklik.</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Use the Enter key.</source>
        <translation>Gebruik de Enter-toets.</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>Specify a new key.</source>
        <translation>Kies een andere toets.</translation>
    </message>
    <message>
        <source>Type in the key to use for left click.</source>
        <translation>Typ de toets voor de linkerklik.</translation>
    </message>
    <message>
        <source>Enable arrow keys also.</source>
        <translation>Ook pijltoetsen gebruiken.</translation>
    </message>
    <message>
        <source>Use arrow keys also along with the above settings.</source>
        <translation>Gebruik naast de instellingen hierboven ook de pijltoetsen.</translation>
    </message>
    <message>
        <source>Current keyboard settings.</source>
        <translation>Huidige toetsenbordinstellingen.</translation>
    </message>
    <message>
        <source>Help box.</source>
        <translation>Helpvenster.</translation>
    </message>
    <message>
        <source>Use %1 as left click.</source>
        <translation>Gebruik %1 als linkerklik.</translation>
    </message>
    <message>
        <source>No Left-Click key specified</source>
        <translation>Geen toets voor de linkerklik gekozen</translation>
    </message>
    <message>
        <source>Discora - Customize Keyboard Error</source>
        <translation>Discora - Fout bij toetsen instellen</translation>
    </message>
    <message>
        <source>Save settings and return to game.</source>
        <translation>Instellingen opslaan en terug naar het spel.</translation>
    </message>
    <message>
        <source>Return to game without saving settings.</source>
        <translation>Terug naar het spel zonder de instellingen op te slaan.</translation>
    </message>
    <message>
        <source>Open up the help file.</source>
        <translation>Open de help.</translation>
    </message>
    <message>
        <source>Allow use of arrow keys.</source>
        <translation>Pijltoetsen toestaan.</translation>
    </message>
    <message>
        <source>Use enter for left click.</source>
        <translation>Enter als linkerklik gebruiken.</translation>
    </message>
    <message>
        <source>Up - %1</source>
        <translation>Omhoog - %1</translation>
    </message>
    <message>
        <source>Down - %1</source>
        <translation>Omlaag - %1</translation>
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
        <translation>Zetten</translation>
    </message>
    <message>
        <source>Move list</source>
        <translation>Zettenlijst</translation>
    </message>
</context>
<context>
    <name>discora::SavedGameDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 bestaat al.
Wilt u het vervangen?</translation>
    </message>
    <message>
        <source>%1
There is no such file. Check the name and the folder.</source>
        <translation>%1
Dit bestand bestaat niet. Controleer de naam en de map.</translation>
    </message>
</context>
<context>
    <name>discora::SetupBoard</name>
    <message>
        <source>Setup Board</source>
        <translation>Bord opzetten</translation>
    </message>
    <message>
        <source>Clear the board</source>
        <translation>Bord leegmaken</translation>
    </message>
    <message>
        <source>Four corner advantage to white.</source>
        <translation>Vier hoeken voor Wit.</translation>
    </message>
    <message>
        <source>Four corner advantage to black.</source>
        <translation>Vier hoeken voor Zwart.</translation>
    </message>
    <message>
        <source>Border advantage to white.</source>
        <translation>Randen voor Wit.</translation>
    </message>
    <message>
        <source>Border advantage to black.</source>
        <translation>Randen voor Zwart.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>discora::Tutor</name>
    <message>
        <source>Discora Tutor</source>
        <translation>Les van Discora</translation>
    </message>
    <message>
        <source>Tutor</source>
        <translation>Les</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Verder</translation>
    </message>
    <message>
        <source>Continue.</source>
        <translation>Ga verder.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Quit tutor.</source>
        <translation>Les verlaten.</translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation>Tovenaar</translation>
    </message>
</context>
<context>
    <name>discora::VolumeWindow</name>
    <message>
        <source>Discora - Volume</source>
        <translation>Discora - Volume</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Sound effects volume</source>
        <translation>Volume van de geluidseffecten</translation>
    </message>
    <message>
        <source>Music volume</source>
        <translation>Volume van de muziek</translation>
    </message>
    <message>
        <source>&amp;Sound effects</source>
        <translation>&amp;Geluidseffecten</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <translation>&amp;Muziek</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
</context>
<context>
    <name>discora::frmAbout</name>
    <message>
        <source>About Discora</source>
        <translation>Over Discora</translation>
    </message>
    <message>
        <source>Discora - A game of strategy from the mysterious east.</source>
        <translation>Discora - Een strategiespel uit het mysterieuze Oosten.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Close this box and return to the game</source>
        <translation>Sluit dit venster en ga terug naar het spel</translation>
    </message>
    <message>
        <source>Discora is free software and comes as it is, without any warranty.
Nothing promises that it works well or suits any purpose of yours.
Its makers are not liable for any harm or loss that comes from using it.
You may copy, change and share it under the terms of the MIT licence.
The full licence belongs in license.txt beside the program; that file is missing.
</source>
        <translation>Discora is vrije software en wordt geleverd zoals het is, zonder enige garantie.
Niets belooft dat het goed werkt of geschikt is voor uw doel.
De makers zijn niet aansprakelijk voor schade of verlies door het gebruik ervan.
U mag het kopiëren, wijzigen en delen onder de voorwaarden van de MIT-licentie.
De volledige licentie hoort in license.txt naast het programma; dat bestand ontbreekt.
</translation>
    </message>
</context>
</TS>
