<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>Files</name>
    <message>
        <source>lies on a file system that cannot be written</source>
        <translation>si trova su un file system di sola lettura</translation>
    </message>
    <message>
        <source>is closed to you for writing</source>
        <translation>non ti consente di scrivere</translation>
    </message>
    <message>
        <source>no place for it is known (HOME is not set)</source>
        <translation>non si sa dove debba stare (HOME non è impostato)</translation>
    </message>
    <message>
        <source>Set HOME to your home folder and start Discora again.</source>
        <translation>Imposta HOME sulla tua cartella personale e riavvia Discora.</translation>
    </message>
    <message>
        <source>Start Discora again once it is fixed.</source>
        <translation>Riavvia Discora quando il problema è risolto.</translation>
    </message>
    <message>
        <source>it cannot be made, as %1 is not a folder</source>
        <translation>non si può creare, perché %1 non è una cartella</translation>
    </message>
    <message>
        <source>Delete or rename %1 and start Discora again.</source>
        <translation>Elimina o rinomina %1 e riavvia Discora.</translation>
    </message>
    <message>
        <source>Make the folder yourself and start Discora again.</source>
        <translation>Crea tu la cartella e riavvia Discora.</translation>
    </message>
    <message>
        <source>it cannot be made, as %1 %2</source>
        <translation>non si può creare, perché %1 %2</translation>
    </message>
    <message>
        <source>it cannot be made, as %1 does not exist</source>
        <translation>non si può creare, perché %1 non esiste</translation>
    </message>
    <message>
        <source>it cannot be made in %1</source>
        <translation>non si può creare in %1</translation>
    </message>
    <message>
        <source>a link stands in its place, and Discora does not follow a link there</source>
        <translation>al suo posto c&apos;è un collegamento, e lì Discora non segue collegamenti</translation>
    </message>
    <message>
        <source>Delete or rename the link and start Discora again.</source>
        <translation>Elimina o rinomina il collegamento e riavvia Discora.</translation>
    </message>
    <message>
        <source>something other than a folder stands in its place</source>
        <translation>al suo posto c&apos;è qualcosa che non è una cartella</translation>
    </message>
    <message>
        <source>Delete or rename it and start Discora again.</source>
        <translation>Eliminalo o rinominalo e riavvia Discora.</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>appartiene a un altro utente</translation>
    </message>
    <message>
        <source>Delete or rename that folder (its owner or an administrator can) and start Discora again.</source>
        <translation>Elimina o rinomina quella cartella (può farlo il proprietario o un amministratore) e riavvia Discora.</translation>
    </message>
    <message>
        <source>it is closed to you</source>
        <translation>non hai accesso alla cartella</translation>
    </message>
    <message>
        <source>Open it to yourself (mode 700) and start Discora again.</source>
        <translation>Concediti l&apos;accesso alla cartella (modo 700) e riavvia Discora.</translation>
    </message>
    <message>
        <source>it %1</source>
        <translation>la cartella %1</translation>
    </message>
    <message>
        <source>Make it writable for yourself and start Discora again.</source>
        <translation>Concediti il permesso di scrittura sulla cartella e riavvia Discora.</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be made or locked</source>
        <translation>il suo file di blocco %1 non si può né creare né bloccare</translation>
    </message>
    <message>
        <source>Delete or rename the lock file and start Discora again.</source>
        <translation>Elimina o rinomina il file di blocco e riavvia Discora.</translation>
    </message>
    <message>
        <source>Discora cannot use its private folder: %1. Your settings will not be kept, and no safety copy of your game can be made while a game is loaded. %2</source>
        <translation>Discora non può usare la sua cartella privata: %1. Le tue impostazioni non verranno conservate, e non si potrà fare nessuna copia di sicurezza della tua partita mentre se ne apre un&apos;altra. %2</translation>
    </message>
    <message>
        <source>Discora cannot use its private folder %1: %2. Your settings will not be kept, and no safety copy of your game can be made while a game is loaded. %3</source>
        <translation>Discora non può usare la sua cartella privata %1: %2. Le tue impostazioni non verranno conservate, e non si potrà fare nessuna copia di sicurezza della tua partita mentre se ne apre un&apos;altra. %3</translation>
    </message>
    <message>
        <source>Discora is already running. It cannot open %1 now: finish what is open in Discora, then choose Game &gt; Load Game.</source>
        <translation>Discora è già in esecuzione. Ora non può aprire %1: concludi ciò che è aperto in Discora, poi scegli Partita &gt; Apri partita.</translation>
    </message>
    <message>
        <source>Discora is already running.</source>
        <translation>Discora è già in esecuzione.</translation>
    </message>
    <message>
        <source>Discora could not save your settings. The file &apos;settings.ini&apos; located in your Discora directory may be corrupted or may be locked by another utility. You may delete this file and try to re-run Discora.</source>
        <translation>Discora non è riuscito a salvare le impostazioni. Il file «settings.ini» nella tua cartella di Discora potrebbe essere danneggiato o bloccato da un altro programma. Puoi eliminare questo file e riavviare Discora.</translation>
    </message>
    <message>
        <source>Discora - Save Settings Error</source>
        <translation>Discora - Errore nel salvataggio delle impostazioni</translation>
    </message>
    <message>
        <source>The start position has no counters.</source>
        <translation>La posizione iniziale non ha pedine.</translation>
    </message>
    <message>
        <source>The move %1 (&quot;%2&quot;) cannot be read.</source>
        <translation>La mossa %1 («%2») non si può leggere.</translation>
    </message>
    <message>
        <source>The move %1 (%2) is not legal for Black.</source>
        <translation>La mossa %1 (%2) non è valida per il Nero.</translation>
    </message>
    <message>
        <source>The move %1 (%2) is not legal for White.</source>
        <translation>La mossa %1 (%2) non è valida per il Bianco.</translation>
    </message>
    <message>
        <source>The text holds no game.</source>
        <translation>Il testo non contiene nessuna partita.</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Discora - Restore previous game</source>
        <translation>Discora - Ripristino della partita precedente</translation>
    </message>
    <message>
        <source>SavedGames (*.dsc)</source>
        <translation>Partite salvate (*.dsc)</translation>
    </message>
    <message>
        <source>Do you want to load player settings from the game file?</source>
        <translation>Vuoi caricare le impostazioni dei giocatori dal file della partita?</translation>
    </message>
    <message>
        <source>Load success.</source>
        <translation>Partita aperta.</translation>
    </message>
    <message>
        <source>Discora - Load File</source>
        <translation>Discora - Apri partita</translation>
    </message>
    <message>
        <source>The game file could not be loaded.</source>
        <translation>Impossibile aprire il file della partita.</translation>
    </message>
    <message>
        <source>Discora - Load File Error</source>
        <translation>Discora - Errore di apertura</translation>
    </message>
    <message>
        <source>Discora was unable to save your current game. If the new game fails to load, your current game will be lost. Do you want to continue loading the game?</source>
        <translation>Discora non è riuscito a salvare la partita in corso. Se la nuova partita non si apre, la partita in corso andrà persa. Vuoi continuare ad aprire la partita?</translation>
    </message>
    <message>
        <source>Open Game</source>
        <translation>Apri partita</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Salva partita</translation>
    </message>
    <message>
        <source>File saved sucessfully.</source>
        <translation>Partita salvata.</translation>
    </message>
    <message>
        <source>Discora - Save File</source>
        <translation>Discora - Salva partita</translation>
    </message>
    <message>
        <source>The file could not be saved.</source>
        <translation>Impossibile salvare il file.</translation>
    </message>
    <message>
        <source>Discora - Save File Error</source>
        <translation>Discora - Errore di salvataggio</translation>
    </message>
    <message>
        <source>An empty game board cannot be saved. Place some counters on the board before saving.</source>
        <translation>Non si può salvare una scacchiera vuota. Posa qualche pedina sulla scacchiera prima di salvare.</translation>
    </message>
    <message>
        <source>Discora - Save Game Error</source>
        <translation>Discora - Errore nel salvataggio della partita</translation>
    </message>
    <message>
        <source>Your previous game has been restored.</source>
        <translation>La tua partita precedente è stata ripristinata.</translation>
    </message>
    <message>
        <source>The previous game could not be ReLoaded. The previous game is lost. Click OK to begin a new game.</source>
        <translation>Impossibile ricaricare la partita precedente: è andata persa. Fai clic su OK per iniziare una nuova partita.</translation>
    </message>
    <message>
        <source>The game could not be pasted. %1</source>
        <translation>Impossibile incollare la partita. %1</translation>
    </message>
    <message>
        <source>Discora - Paste Game</source>
        <translation>Discora - Incolla partita</translation>
    </message>
    <message>
        <source>An ancient game of strategy from the mysterious east.</source>
        <translation>Un antico gioco di strategia dal misterioso Oriente.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Black passes</source>
        <translation>Il Nero passa</translation>
    </message>
    <message>
        <source>White passes</source>
        <translation>Il Bianco passa</translation>
    </message>
    <message>
        <source>%1. Black %2</source>
        <translation>%1. Nero %2</translation>
    </message>
    <message>
        <source>%1. White %2</source>
        <translation>%1. Bianco %2</translation>
    </message>
    <message>
        <source>This will end your current game.</source>
        <translation>Questo chiuderà la partita in corso.</translation>
    </message>
    <message>
        <source>Discora - New Game</source>
        <translation>Discora - Nuova partita</translation>
    </message>
    <message>
        <source>Discora is unable to save your current game. Your current game will be lost.</source>
        <translation>Discora non riesce a salvare la partita in corso. La partita in corso andrà persa.</translation>
    </message>
    <message>
        <source>There should be some counters on the board.</source>
        <translation>Sulla scacchiera deve esserci almeno una pedina.</translation>
    </message>
    <message>
        <source>Discora - Setup Board Error</source>
        <translation>Discora - Errore nella preparazione della scacchiera</translation>
    </message>
    <message>
        <source>No legal moves are available for the current player.</source>
        <translation>Il giocatore di turno non ha mosse valide.</translation>
    </message>
    <message>
        <source>Computing a move....Please wait......</source>
        <translation>Calcolo della mossa... Attendi...</translation>
    </message>
    <message>
        <source>More than 10 moves are not suggested.</source>
        <translation>Non si suggeriscono più di 10 mosse.</translation>
    </message>
    <message>
        <source>Use of the Suggest Move facility is not encouraged, and more than 10 moves will not be suggested.</source>
        <translation>Meglio non abusare di Suggerisci mossa: oltre 10 mosse non verranno dati altri suggerimenti.</translation>
    </message>
    <message>
        <source>Discora - Suggest Move</source>
        <translation>Discora - Suggerisci mossa</translation>
    </message>
    <message>
        <source>Moving at : (row %1,column %2 – %3)</source>
        <translation>Mossa in: (riga %1, colonna %2 – %3)</translation>
    </message>
    <message>
        <source>Move suggested at : (row %1,column %2 – %3)</source>
        <translation>Mossa suggerita in: (riga %1, colonna %2 – %3)</translation>
    </message>
</context>
<context>
    <name>QuitQuestion</name>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Vuoi davvero uscire?</translation>
    </message>
    <message>
        <source>Discora - Confirm Quit</source>
        <translation>Discora - Conferma uscita</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>Illegal move...</source>
        <translation>Mossa non valida...</translation>
    </message>
    <message>
        <source>Blacks turn...</source>
        <translation>Tocca al Nero...</translation>
    </message>
    <message>
        <source>Whites turn...</source>
        <translation>Tocca al Bianco...</translation>
    </message>
    <message>
        <source>White wins...Game Over.</source>
        <translation>Vince il Bianco... Partita finita.</translation>
    </message>
    <message>
        <source>Black wins...Game Over.</source>
        <translation>Vince il Nero... Partita finita.</translation>
    </message>
    <message>
        <source>It&apos;s a draw...Game Over.</source>
        <translation>Patta... Partita finita.</translation>
    </message>
    <message>
        <source>GAME OVER. Click Game-New to begin a new game.</source>
        <translation>PARTITA FINITA. Scegli Partita - Nuova partita per giocarne un&apos;altra.</translation>
    </message>
    <message>
        <source>White has no legal move...Blacks turn.</source>
        <translation>Il Bianco non ha mosse valide... Tocca al Nero.</translation>
    </message>
    <message>
        <source>Black has no legal move...Whites turn.</source>
        <translation>Il Nero non ha mosse valide... Tocca al Bianco.</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>A game of strategy from the mysterious east.</source>
        <translation>Un gioco di strategia dal misterioso Oriente.</translation>
    </message>
</context>
<context>
    <name>Tutor</name>
    <message>
        <source>Discora - Tutor</source>
        <translation>Discora - Tutorial</translation>
    </message>
    <message>
        <source>Please switch off the Setup Board Mode in order to run the Discora Tutor.</source>
        <translation>Esci prima dalla preparazione della scacchiera per avviare il tutorial di Discora.</translation>
    </message>
    <message>
        <source>This will end your current game.</source>
        <translation>Questo chiuderà la partita in corso.</translation>
    </message>
    <message>
        <source>Are you sure you want to close the tutor?</source>
        <translation>Vuoi davvero chiudere il tutorial?</translation>
    </message>
    <message>
        <source>Welcome to the Discora tutor. This tutor will teach you the basics of playing Discora.You may exit the tutor any time by clicking &apos;Close&apos;. Click &apos;Next&apos; to begin.</source>
        <translation>Benvenuto nel tutorial di Discora. Questo tutorial ti insegnerà le basi del gioco. Puoi uscire dal tutorial in qualsiasi momento facendo clic su «Chiudi». Fai clic su «Avanti» per cominciare.</translation>
    </message>
    <message>
        <source>Continue playing the game for a few moves. Click the Wizard Icon  to see all possible legal moves available to you. Press next when you are comfortable. </source>
        <translation>Continua a giocare la partita per qualche mossa. Fai clic sull&apos;icona del Mago per vedere tutte le mosse valide a tua disposizione. Premi «Avanti» quando ti senti pronto.</translation>
    </message>
    <message>
        <source>Please press &apos;Next&apos; to continue with the tutor.</source>
        <translation>Premi «Avanti» per continuare il tutorial.</translation>
    </message>
    <message>
        <source>Discora is a game where your objective is to gain more points than your opponent. Your score depends on the number of YOUR COLOR counters on the GREEN gameboard. In order to increase your color counters on the gameboard you will have to CAPTURE YOUR OPPONENTS COUNTERS. Click &apos;Next&apos; to see how to achieve this.</source>
        <translation>Discora è un gioco in cui il tuo obiettivo è fare più punti del tuo avversario. Il tuo punteggio dipende dal numero di pedine del TUO COLORE sulla scacchiera VERDE. Per aumentare le pedine del tuo colore sulla scacchiera dovrai CATTURARE LE PEDINE DEL TUO AVVERSARIO. Fai clic su «Avanti» per vedere come si fa.</translation>
    </message>
    <message>
        <source>In order to capture your opponents counter(s) you will have to surround the opponents counter(s). Let our counter be black. Click &apos;Next&apos; to see how to capture the highlighted white counter.</source>
        <translation>Per catturare le pedine del tuo avversario dovrai racchiuderle. Diciamo che le nostre pedine sono le nere. Fai clic su «Avanti» per vedere come catturare la pedina bianca evidenziata.</translation>
    </message>
    <message>
        <source>Discora Tutor - Blacks turn</source>
        <translation>Tutorial di Discora - Tocca al Nero</translation>
    </message>
    <message>
        <source>Now the white counter already has one black counter next to it. In order to surround it, we will place a NEW COUNTER on the highlighted EMPTY SQUARE. Click &apos;Next&apos; to continue.</source>
        <translation>La pedina bianca ha già una pedina nera accanto. Per racchiuderla, posiamo una NUOVA PEDINA sulla CASELLA VUOTA evidenziata. Fai clic su «Avanti» per continuare.</translation>
    </message>
    <message>
        <source>We have now placed a NEW COUNTER on the board to surround the white counter.</source>
        <translation>Abbiamo posato una NUOVA PEDINA sulla scacchiera per racchiudere la pedina bianca.</translation>
    </message>
    <message>
        <source>The white counter has now been CAPTURED by us. The score shows that we now have 4 counters on the gameboard.</source>
        <translation>Abbiamo CATTURATO la pedina bianca. Il punteggio mostra che ora abbiamo 4 pedine sulla scacchiera.</translation>
    </message>
    <message>
        <source>Discora Tutor - Whites turn</source>
        <translation>Tutorial di Discora - Tocca al Bianco</translation>
    </message>
    <message>
        <source>It is now whites turn to play. White can place his new counter on ANY ONE of the highlighted squares an capture one of our corresponding counter.</source>
        <translation>Ora tocca al Bianco. Il Bianco può posare la sua nuova pedina su UNA QUALSIASI delle caselle evidenziate e catturare la nostra pedina corrispondente.</translation>
    </message>
    <message>
        <source>Consider that white plays on the highlighted EMPTY SQUARE &amp; captures our corresponding highlighted counter.</source>
        <translation>Supponiamo che il Bianco giochi sulla CASELLA VUOTA evidenziata e catturi la nostra pedina corrispondente, anch&apos;essa evidenziata.</translation>
    </message>
    <message>
        <source>The end result of whites move is now shown. Verify the scores which have changed accordingly. It is now our turn to play.</source>
        <translation>Ecco il risultato della mossa del Bianco. Controlla i punteggi, che sono cambiati di conseguenza. Ora tocca a noi.</translation>
    </message>
    <message>
        <source>We can now make our move at any of the highlighted squares. In each case we gain 2 points. 1 point for the newly placed counter &amp; 1 for the captured counter. Click on any of the highlighted squares &amp; observe what happens.</source>
        <translation>Ora possiamo muovere su una qualsiasi delle caselle evidenziate. In ogni caso guadagniamo 2 punti: 1 per la pedina posata e 1 per la pedina catturata. Fai clic su una delle caselle evidenziate e guarda che cosa succede.</translation>
    </message>
    <message>
        <source>You should now have understood the basic game play. We shall now understand some important rules concerning Discora. Click &apos;Next&apos; to continue.</source>
        <translation>Ora dovresti aver capito come si gioca. Vediamo adesso alcune regole importanti di Discora. Fai clic su «Avanti» per continuare.</translation>
    </message>
    <message>
        <source>Consider a board situation as shown. It is whites turn to play. White will play at the highlighted empty square &amp; capture blacks highlighted counter.</source>
        <translation>Considera la posizione mostrata. Tocca al Bianco. Il Bianco giocherà sulla casella vuota evidenziata e catturerà la pedina nera evidenziata.</translation>
    </message>
    <message>
        <source>Now after the capture, it is found that the highlighted black counter is surrounded by highlighted whites counters. Then why was it not captured? The reason is that captures take place only by a NEW COUNTER. The highlighted black counter appears to be surrounded because the counter above it was just now captured by white. The counter above the highlighted black one is NOT A NEWLY PLACED ONE. Hence the highlighted black counter shall not be captured by white despite being surrounded by two of its counters.</source>
        <translation>Dopo la cattura, si vede che la pedina nera evidenziata è racchiusa tra pedine bianche evidenziate. Allora perché non è stata catturata? Perché le catture avvengono solo con una NUOVA PEDINA. La pedina nera evidenziata sembra racchiusa perché la pedina sopra di lei è appena stata catturata dal Bianco. La pedina sopra quella nera evidenziata NON È UNA PEDINA APPENA POSATA. Perciò il Bianco non catturerà la pedina nera evidenziata, anche se è racchiusa tra due delle sue pedine.</translation>
    </message>
    <message>
        <source>Another important rule about Discora is that you cannot place a new counter on the board if a capture is not possible. For example you cannot place a new counter at the highlighted square or similar other squares where no captures are possible. Trying to place a counter here will result in an ILLEGAL MOVE by you. Note that you DO NOT lose your turn for performing or attempting any illegal move.</source>
        <translation>Un&apos;altra regola importante di Discora è che non puoi posare una nuova pedina sulla scacchiera se non è possibile catturare. Per esempio non puoi posare una nuova pedina sulla casella evidenziata o su altre caselle simili dove non è possibile catturare. Provare a posare una pedina lì sarebbe una MOSSA NON VALIDA. Nota che NON PERDI il turno se fai o tenti una mossa non valida.</translation>
    </message>
    <message>
        <source>That brings you to the end of the Discora tutorial. You should play a few games &amp; then read the help file for more hints &amp; further understanding. Click &apos;Close&apos; to quit the tutorial &amp; begin a new game.</source>
        <translation>Sei arrivato alla fine del tutorial di Discora. Gioca qualche partita e poi leggi la guida per altri consigli e per approfondire. Fai clic su «Chiudi» per uscire dal tutorial e cominciare una nuova partita.</translation>
    </message>
</context>
<context>
    <name>discora::BoardView</name>
    <message>
        <source>white counter</source>
        <translation>pedina bianca</translation>
    </message>
    <message>
        <source>black counter</source>
        <translation>pedina nera</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vuota</translation>
    </message>
    <message>
        <source>marked move</source>
        <translation>mossa segnalata</translation>
    </message>
    <message>
        <source>row %1, column %2, %3, keyboard cursor</source>
        <translation>riga %1, colonna %2, %3, cursore della tastiera</translation>
    </message>
    <message>
        <source>row %1, column %2, %3</source>
        <translation>riga %1, colonna %2, %3</translation>
    </message>
    <message>
        <source>Click to place your counter.</source>
        <translation>Fai clic per posare la tua pedina.</translation>
    </message>
</context>
<context>
    <name>discora::Form2</name>
    <message>
        <source> &amp;Quit</source>
        <translation> &amp;Esci</translation>
    </message>
    <message>
        <source>Saving configuration...</source>
        <translation>Salvataggio delle impostazioni...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Click on the board to place a counter.</source>
        <translation>Fai clic sulla scacchiera per posare una pedina.</translation>
    </message>
</context>
<context>
    <name>discora::Form3</name>
    <message>
        <source>New Game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>&amp;Computer vs Player</source>
        <translation>Contro il &amp;computer</translation>
    </message>
    <message>
        <source>Play the game with the computer.</source>
        <translation>Gioca contro il computer.</translation>
    </message>
    <message>
        <source>&amp;Player vs Player</source>
        <translation>&amp;Due giocatori</translation>
    </message>
    <message>
        <source>Play the game with another player.</source>
        <translation>Gioca contro un&apos;altra persona.</translation>
    </message>
    <message>
        <source>Start with</source>
        <translation>Inizia</translation>
    </message>
    <message>
        <source>W&amp;hite</source>
        <translation>&amp;Bianco</translation>
    </message>
    <message>
        <source>White starts the game.</source>
        <translation>Inizia il Bianco.</translation>
    </message>
    <message>
        <source>B&amp;lack</source>
        <translation>&amp;Nero</translation>
    </message>
    <message>
        <source>Black starts the game.</source>
        <translation>Inizia il Nero.</translation>
    </message>
    <message>
        <source>Your color</source>
        <translation>Il tuo colore</translation>
    </message>
    <message>
        <source>Whit&amp;e</source>
        <translation>B&amp;ianco</translation>
    </message>
    <message>
        <source>You play with the white counters.</source>
        <translation>Giochi con le pedine bianche.</translation>
    </message>
    <message>
        <source>Blac&amp;k</source>
        <translation>Ne&amp;ro</translation>
    </message>
    <message>
        <source>You play with the black counters.</source>
        <translation>Giochi con le pedine nere.</translation>
    </message>
    <message>
        <source>Choose options and click &apos;OK&apos; to begin.</source>
        <translation>Scegli le opzioni e fai clic su «Gioca».</translation>
    </message>
    <message>
        <source>Help box.</source>
        <translation>Riga di aiuto.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Gioca</translation>
    </message>
    <message>
        <source>Begin the game with selected options.</source>
        <translation>Inizia la partita con le scelte fatte.</translation>
    </message>
    <message>
        <source>Quit the game.</source>
        <translation>Esci dal gioco.</translation>
    </message>
    <message>
        <source>Choose the game mode.</source>
        <translation>Scegli la modalità di gioco.</translation>
    </message>
    <message>
        <source>Choose who will begin the game.</source>
        <translation>Scegli chi inizia la partita.</translation>
    </message>
    <message>
        <source>Choose the color of your counter.</source>
        <translation>Scegli il colore delle tue pedine.</translation>
    </message>
    <message>
        <source>Open up the help file.</source>
        <translation>Apri la guida.</translation>
    </message>
    <message>
        <source>Begin the game</source>
        <translation>Inizia la partita</translation>
    </message>
    <message>
        <source>Quit Discora</source>
        <translation>Esci da Discora</translation>
    </message>
</context>
<context>
    <name>discora::GameMenus</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partita</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>&amp;Load Game</source>
        <translation>&amp;Apri partita</translation>
    </message>
    <message>
        <source>&amp;Save Game</source>
        <translation>&amp;Salva partita</translation>
    </message>
    <message>
        <source>Suggest &amp;Move</source>
        <translation>Suggerisci &amp;mossa</translation>
    </message>
    <message>
        <source>&amp;Quit (Esc)</source>
        <translation>&amp;Esci (Esc)</translation>
    </message>
    <message>
        <source>&amp;Undo Move</source>
        <translation>Ann&amp;ulla mossa</translation>
    </message>
    <message>
        <source>&amp;Redo Move</source>
        <translation>&amp;Ripeti mossa</translation>
    </message>
    <message>
        <source>&amp;Copy Game</source>
        <translation>&amp;Copia partita</translation>
    </message>
    <message>
        <source>&amp;Paste Game</source>
        <translation>Incolla par&amp;tita</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>Setup &amp;Board</source>
        <translation>Prepara &amp;scacchiera</translation>
    </message>
    <message>
        <source>&amp;Computer Level</source>
        <translation>Livello del &amp;computer</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Principiante</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Intermedio</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Esperto</translation>
    </message>
    <message>
        <source>M&amp;usic</source>
        <translation>&amp;Musica</translation>
    </message>
    <message>
        <source>Adjust &amp;Volume</source>
        <translation>Regola il &amp;volume</translation>
    </message>
    <message>
        <source>Use &amp;Keyboard</source>
        <translation>Usa la &amp;tastiera</translation>
    </message>
    <message>
        <source>Customize ke&amp;yboard</source>
        <translation>Personali&amp;zza tastiera</translation>
    </message>
    <message>
        <source>&amp;Flip Counters</source>
        <translation>&amp;Animazione pedine</translation>
    </message>
    <message>
        <source>Animate &amp;Windows</source>
        <translation>Animazione &amp;finestre</translation>
    </message>
    <message>
        <source>Show &amp;Last Move</source>
        <translation>Mostra &amp;ultima mossa</translation>
    </message>
    <message>
        <source>Show Le&amp;gal Moves</source>
        <translation>Mostra mosse &amp;possibili</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Riduci</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>Dimensioni r&amp;eali</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Instructions        F1</source>
        <translation>&amp;Istruzioni        F1</translation>
    </message>
    <message>
        <source>Hints &amp;&amp; &amp;Tactics</source>
        <translation>&amp;Consigli e tattiche</translation>
    </message>
    <message>
        <source>&amp;Run Tutor</source>
        <translation>Avvia il &amp;tutorial</translation>
    </message>
    <message>
        <source>Lic&amp;ense</source>
        <translation>&amp;Licenza</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Informazioni &amp;su Discora</translation>
    </message>
    <message>
        <source>Move L&amp;ist</source>
        <translation>&amp;Lista delle mosse</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzato</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Maestro</translation>
    </message>
</context>
<context>
    <name>discora::HelpWindow</name>
    <message>
        <source>Discora Help</source>
        <translation>Guida di Discora</translation>
    </message>
    <message>
        <source>Discora Help - %1</source>
        <translation>Guida di Discora - %1</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>Show the list of help topics.</source>
        <translation>Mostra l&apos;elenco degli argomenti della guida.</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>In&amp;dietro</translation>
    </message>
    <message>
        <source>Go back to the page shown before.</source>
        <translation>Torna alla pagina precedente.</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Avanti</translation>
    </message>
    <message>
        <source>Go forward again.</source>
        <translation>Vai di nuovo avanti.</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Put the help away (Escape).</source>
        <translation>Chiudi la guida (Esc).</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Page missing&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;p&gt;The help page &lt;b&gt;%1&lt;/b&gt; was not found in %2.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;Pagina mancante&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;p&gt;La pagina della guida &lt;b&gt;%1&lt;/b&gt; non si trova in %2.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>discora::InfoPanel</name>
    <message>
        <source>Current player</source>
        <translation>Giocatore di turno</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Turno</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Barra di stato</translation>
    </message>
    <message>
        <source>Computer Level</source>
        <translation>Livello del computer</translation>
    </message>
    <message>
        <source>Computers level of play.</source>
        <translation>Livello di gioco del computer.</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Punteggio</translation>
    </message>
    <message>
        <source>Whites score.</source>
        <translation>Punteggio del Bianco.</translation>
    </message>
    <message>
        <source>Blacks score.</source>
        <translation>Punteggio del Nero.</translation>
    </message>
    <message>
        <source>White has %1 counters on the board.</source>
        <translation>Pedine bianche sulla scacchiera: %1.</translation>
    </message>
    <message>
        <source>Black has %1 counters on the board.</source>
        <translation>Pedine nere sulla scacchiera: %1.</translation>
    </message>
    <message>
        <source>The computer is playing on level %1 .</source>
        <translation>Il computer gioca al livello %1.</translation>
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
        <translation>Avanzato</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Maestro</translation>
    </message>
</context>
<context>
    <name>discora::KeyCustom</name>
    <message>
        <source>Keyboard Settings</source>
        <translation>Impostazioni tastiera</translation>
    </message>
    <message>
        <source>Help.</source>
        <translation>Aiuto.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Apply settings and return to game.</source>
        <translation>Applica le impostazioni e torna al gioco.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Return to game without applying the settings.</source>
        <translation>Torna al gioco senza applicare le impostazioni.</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>Clic sinistro</translation>
    </message>
    <message>
        <source>Key to use for left click.</source>
        <translation>Tasto da usare come clic sinistro.</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Invio</translation>
    </message>
    <message>
        <source>Use the Enter key.</source>
        <translation>Usa il tasto Invio.</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Specify a new key.</source>
        <translation>Indica un altro tasto.</translation>
    </message>
    <message>
        <source>Type in the key to use for left click.</source>
        <translation>Scrivi il tasto da usare come clic sinistro.</translation>
    </message>
    <message>
        <source>Enable arrow keys also.</source>
        <translation>Attiva anche le frecce.</translation>
    </message>
    <message>
        <source>Use arrow keys also along with the above settings.</source>
        <translation>Usa anche i tasti freccia, oltre alle impostazioni qui sopra.</translation>
    </message>
    <message>
        <source>Current keyboard settings.</source>
        <translation>Impostazioni attuali della tastiera.</translation>
    </message>
    <message>
        <source>Help box.</source>
        <translation>Riga di aiuto.</translation>
    </message>
    <message>
        <source>Use %1 as left click.</source>
        <translation>Usa %1 come clic sinistro.</translation>
    </message>
    <message>
        <source>No Left-Click key specified</source>
        <translation>Nessun tasto indicato per il clic sinistro</translation>
    </message>
    <message>
        <source>Discora - Customize Keyboard Error</source>
        <translation>Discora - Errore nella personalizzazione della tastiera</translation>
    </message>
    <message>
        <source>Save settings and return to game.</source>
        <translation>Salva le impostazioni e torna al gioco.</translation>
    </message>
    <message>
        <source>Return to game without saving settings.</source>
        <translation>Torna al gioco senza salvare le impostazioni.</translation>
    </message>
    <message>
        <source>Open up the help file.</source>
        <translation>Apri la guida.</translation>
    </message>
    <message>
        <source>Allow use of arrow keys.</source>
        <translation>Consenti l&apos;uso dei tasti freccia.</translation>
    </message>
    <message>
        <source>Use enter for left click.</source>
        <translation>Usa Invio come clic sinistro.</translation>
    </message>
    <message>
        <source>Up - %1</source>
        <translation>Su - %1</translation>
    </message>
    <message>
        <source>Down - %1</source>
        <translation>Giù - %1</translation>
    </message>
    <message>
        <source>Right - %1</source>
        <translation>Destra - %1</translation>
    </message>
    <message>
        <source>Left - %1</source>
        <translation>Sinistra - %1</translation>
    </message>
</context>
<context>
    <name>discora::MoveList</name>
    <message>
        <source>Moves</source>
        <translation>Mosse</translation>
    </message>
    <message>
        <source>Move list</source>
        <translation>Lista delle mosse</translation>
    </message>
</context>
<context>
    <name>discora::SavedGameDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 esiste già.
Vuoi sostituirlo?</translation>
    </message>
    <message>
        <source>%1
There is no such file. Check the name and the folder.</source>
        <translation>%1
Il file non esiste. Controlla il nome e la cartella.</translation>
    </message>
</context>
<context>
    <name>discora::SetupBoard</name>
    <message>
        <source>Setup Board</source>
        <translation>Prepara scacchiera</translation>
    </message>
    <message>
        <source>Clear the board</source>
        <translation>Svuota la scacchiera</translation>
    </message>
    <message>
        <source>Four corner advantage to white.</source>
        <translation>I quattro angoli al Bianco.</translation>
    </message>
    <message>
        <source>Four corner advantage to black.</source>
        <translation>I quattro angoli al Nero.</translation>
    </message>
    <message>
        <source>Border advantage to white.</source>
        <translation>Il bordo al Bianco.</translation>
    </message>
    <message>
        <source>Border advantage to black.</source>
        <translation>Il bordo al Nero.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>discora::Tutor</name>
    <message>
        <source>Discora Tutor</source>
        <translation>Tutorial di Discora</translation>
    </message>
    <message>
        <source>Tutor</source>
        <translation>Tutorial</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Continue.</source>
        <translation>Continua.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Quit tutor.</source>
        <translation>Esci dal tutorial.</translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation>Mago</translation>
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
        <translation>Volume degli effetti sonori</translation>
    </message>
    <message>
        <source>Music volume</source>
        <translation>Volume della musica</translation>
    </message>
    <message>
        <source>&amp;Sound effects</source>
        <translation>&amp;Effetti sonori</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <translation>&amp;Musica</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
</context>
<context>
    <name>discora::frmAbout</name>
    <message>
        <source>About Discora</source>
        <translation>Informazioni su Discora</translation>
    </message>
    <message>
        <source>Discora - A game of strategy from the mysterious east.</source>
        <translation>Discora - Un gioco di strategia dal misterioso Oriente.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Close this box and return to the game</source>
        <translation>Chiudi questa finestra e torna al gioco</translation>
    </message>
    <message>
        <source>Discora is free software and comes as it is, without any warranty.
Nothing promises that it works well or suits any purpose of yours.
Its makers are not liable for any harm or loss that comes from using it.
You may copy, change and share it under the terms of the MIT licence.
The full licence belongs in license.txt beside the program; that file is missing.
</source>
        <translation>Discora è software libero e viene fornito così com&apos;è, senza alcuna garanzia.
Nulla garantisce che funzioni bene o che sia adatto ai tuoi scopi.
I suoi autori non rispondono di alcun danno o perdita derivante dal suo uso.
Puoi copiarlo, modificarlo e condividerlo secondo i termini della licenza MIT.
La licenza completa dovrebbe trovarsi in license.txt accanto al programma; quel file manca.
</translation>
    </message>
</context>
</TS>
