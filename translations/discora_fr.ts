<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>Files</name>
    <message>
        <source>lies on a file system that cannot be written</source>
        <translation>se trouve sur un système de fichiers en lecture seule</translation>
    </message>
    <message>
        <source>is closed to you for writing</source>
        <translation>vous est fermé en écriture</translation>
    </message>
    <message>
        <source>no place for it is known (HOME is not set)</source>
        <translation>aucun emplacement ne lui est connu (HOME n&apos;est pas défini)</translation>
    </message>
    <message>
        <source>Set HOME to your home folder and start Discora again.</source>
        <translation>Donnez à HOME votre dossier personnel et relancez Discora.</translation>
    </message>
    <message>
        <source>Start Discora again once it is fixed.</source>
        <translation>Relancez Discora une fois le problème réglé.</translation>
    </message>
    <message>
        <source>it cannot be made, as %1 is not a folder</source>
        <translation>il ne peut pas être créé, car %1 n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>Delete or rename %1 and start Discora again.</source>
        <translation>Supprimez ou renommez %1 et relancez Discora.</translation>
    </message>
    <message>
        <source>Make the folder yourself and start Discora again.</source>
        <translation>Créez vous-même le dossier et relancez Discora.</translation>
    </message>
    <message>
        <source>it cannot be made, as %1 %2</source>
        <translation>il ne peut pas être créé, car %1 %2</translation>
    </message>
    <message>
        <source>it cannot be made, as %1 does not exist</source>
        <translation>il ne peut pas être créé, car %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>it cannot be made in %1</source>
        <translation>il ne peut pas être créé dans %1</translation>
    </message>
    <message>
        <source>a link stands in its place, and Discora does not follow a link there</source>
        <translation>un lien occupe sa place, et Discora ne suit pas de lien à cet endroit</translation>
    </message>
    <message>
        <source>Delete or rename the link and start Discora again.</source>
        <translation>Supprimez ou renommez le lien et relancez Discora.</translation>
    </message>
    <message>
        <source>something other than a folder stands in its place</source>
        <translation>autre chose qu&apos;un dossier occupe sa place</translation>
    </message>
    <message>
        <source>Delete or rename it and start Discora again.</source>
        <translation>Supprimez-le ou renommez-le et relancez Discora.</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>il appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>Delete or rename that folder (its owner or an administrator can) and start Discora again.</source>
        <translation>Supprimez ou renommez ce dossier (son propriétaire ou un administrateur le peut) et relancez Discora.</translation>
    </message>
    <message>
        <source>it is closed to you</source>
        <translation>il vous est fermé</translation>
    </message>
    <message>
        <source>Open it to yourself (mode 700) and start Discora again.</source>
        <translation>Ouvrez-le pour vous (mode 700) et relancez Discora.</translation>
    </message>
    <message>
        <source>it %1</source>
        <translation>il %1</translation>
    </message>
    <message>
        <source>Make it writable for yourself and start Discora again.</source>
        <translation>Rendez-le accessible en écriture pour vous et relancez Discora.</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be made or locked</source>
        <translation>son fichier de verrou %1 ne peut être ni créé ni verrouillé</translation>
    </message>
    <message>
        <source>Delete or rename the lock file and start Discora again.</source>
        <translation>Supprimez ou renommez le fichier de verrou et relancez Discora.</translation>
    </message>
    <message>
        <source>Discora cannot use its private folder: %1. Your settings will not be kept, and no safety copy of your game can be made while a game is loaded. %2</source>
        <translation>Discora ne peut pas utiliser son dossier privé : %1. Vos réglages ne seront pas gardés, et aucune copie de secours de votre partie ne pourra être faite pendant le chargement d&apos;une partie. %2</translation>
    </message>
    <message>
        <source>Discora cannot use its private folder %1: %2. Your settings will not be kept, and no safety copy of your game can be made while a game is loaded. %3</source>
        <translation>Discora ne peut pas utiliser son dossier privé %1 : %2. Vos réglages ne seront pas gardés, et aucune copie de secours de votre partie ne pourra être faite pendant le chargement d&apos;une partie. %3</translation>
    </message>
    <message>
        <source>Discora is already running. It cannot open %1 now: finish what is open in Discora, then choose Game &gt; Load Game.</source>
        <translation>Discora est déjà lancé. Il ne peut pas ouvrir %1 maintenant : terminez ce qui est ouvert dans Discora, puis choisissez Partie &gt; Charger une partie.</translation>
    </message>
    <message>
        <source>Discora is already running.</source>
        <translation>Discora est déjà lancé.</translation>
    </message>
    <message>
        <source>Discora could not save your settings. The file &apos;settings.ini&apos; located in your Discora directory may be corrupted or may be locked by another utility. You may delete this file and try to re-run Discora.</source>
        <translation>Discora n&apos;a pas pu enregistrer vos réglages. Le fichier « settings.ini » de votre dossier Discora est peut-être abîmé ou verrouillé par un autre programme. Vous pouvez supprimer ce fichier et relancer Discora.</translation>
    </message>
    <message>
        <source>Discora - Save Settings Error</source>
        <translation>Discora - Erreur d&apos;enregistrement des réglages</translation>
    </message>
    <message>
        <source>The start position has no counters.</source>
        <translation>La position de départ n&apos;a aucun pion.</translation>
    </message>
    <message>
        <source>The move %1 (&quot;%2&quot;) cannot be read.</source>
        <translation>Le coup %1 (« %2 ») est illisible.</translation>
    </message>
    <message>
        <source>The move %1 (%2) is not legal for Black.</source>
        <translation>Le coup %1 (%2) est interdit pour Noir.</translation>
    </message>
    <message>
        <source>The move %1 (%2) is not legal for White.</source>
        <translation>Le coup %1 (%2) est interdit pour Blanc.</translation>
    </message>
    <message>
        <source>The text holds no game.</source>
        <translation>Le texte ne contient aucune partie.</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Discora - Restore previous game</source>
        <translation>Discora - Restauration de la partie précédente</translation>
    </message>
    <message>
        <source>SavedGames (*.dsc)</source>
        <translation>Parties enregistrées (*.dsc)</translation>
    </message>
    <message>
        <source>Do you want to load player settings from the game file?</source>
        <translation>Voulez-vous charger les réglages des joueurs depuis le fichier de la partie ?</translation>
    </message>
    <message>
        <source>Load success.</source>
        <translation>Partie chargée.</translation>
    </message>
    <message>
        <source>Discora - Load File</source>
        <translation>Discora - Charger une partie</translation>
    </message>
    <message>
        <source>The game file could not be loaded.</source>
        <translation>Impossible de charger le fichier de la partie.</translation>
    </message>
    <message>
        <source>Discora - Load File Error</source>
        <translation>Discora - Erreur de chargement</translation>
    </message>
    <message>
        <source>Discora was unable to save your current game. If the new game fails to load, your current game will be lost. Do you want to continue loading the game?</source>
        <translation>Discora n&apos;a pas pu mettre de côté la partie en cours. Si la nouvelle partie ne se charge pas, la partie en cours sera perdue. Voulez-vous continuer le chargement ?</translation>
    </message>
    <message>
        <source>Open Game</source>
        <translation>Charger une partie</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Enregistrer la partie</translation>
    </message>
    <message>
        <source>File saved sucessfully.</source>
        <translation>Partie enregistrée.</translation>
    </message>
    <message>
        <source>Discora - Save File</source>
        <translation>Discora - Enregistrer la partie</translation>
    </message>
    <message>
        <source>The file could not be saved.</source>
        <translation>Impossible d&apos;enregistrer le fichier.</translation>
    </message>
    <message>
        <source>Discora - Save File Error</source>
        <translation>Discora - Erreur d&apos;enregistrement</translation>
    </message>
    <message>
        <source>An empty game board cannot be saved. Place some counters on the board before saving.</source>
        <translation>Impossible d&apos;enregistrer un plateau vide. Posez des pions sur le plateau avant d&apos;enregistrer.</translation>
    </message>
    <message>
        <source>Discora - Save Game Error</source>
        <translation>Discora - Erreur d&apos;enregistrement de la partie</translation>
    </message>
    <message>
        <source>Your previous game has been restored.</source>
        <translation>Votre partie précédente a été restaurée.</translation>
    </message>
    <message>
        <source>The previous game could not be ReLoaded. The previous game is lost. Click OK to begin a new game.</source>
        <translation>Impossible de recharger la partie précédente : elle est perdue. Cliquez sur OK pour commencer une nouvelle partie.</translation>
    </message>
    <message>
        <source>The game could not be pasted. %1</source>
        <translation>Impossible de coller la partie. %1</translation>
    </message>
    <message>
        <source>Discora - Paste Game</source>
        <translation>Discora - Coller la partie</translation>
    </message>
    <message>
        <source>An ancient game of strategy from the mysterious east.</source>
        <translation>Un jeu de stratégie ancestral venu du mystérieux Orient.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Black passes</source>
        <translation>Noir passe</translation>
    </message>
    <message>
        <source>White passes</source>
        <translation>Blanc passe</translation>
    </message>
    <message>
        <source>%1. Black %2</source>
        <translation>%1. Noir %2</translation>
    </message>
    <message>
        <source>%1. White %2</source>
        <translation>%1. Blanc %2</translation>
    </message>
    <message>
        <source>This will end your current game.</source>
        <translation>Cela mettra fin à la partie en cours.</translation>
    </message>
    <message>
        <source>Discora - New Game</source>
        <translation>Discora - Nouvelle partie</translation>
    </message>
    <message>
        <source>Discora is unable to save your current game. Your current game will be lost.</source>
        <translation>Discora ne peut pas mettre de côté la partie en cours : elle sera perdue.</translation>
    </message>
    <message>
        <source>There should be some counters on the board.</source>
        <translation>Il faut au moins un pion sur le plateau.</translation>
    </message>
    <message>
        <source>Discora - Setup Board Error</source>
        <translation>Discora - Erreur de préparation du plateau</translation>
    </message>
    <message>
        <source>No legal moves are available for the current player.</source>
        <translation>Le joueur au trait n&apos;a aucun coup possible.</translation>
    </message>
    <message>
        <source>Computing a move....Please wait......</source>
        <translation>Calcul du coup... Veuillez patienter...</translation>
    </message>
    <message>
        <source>More than 10 moves are not suggested.</source>
        <translation>Pas plus de 10 coups suggérés.</translation>
    </message>
    <message>
        <source>Use of the Suggest Move facility is not encouraged, and more than 10 moves will not be suggested.</source>
        <translation>Mieux vaut ne pas abuser de Suggérer un coup : au-delà de 10 coups, plus rien n&apos;est suggéré.</translation>
    </message>
    <message>
        <source>Discora - Suggest Move</source>
        <translation>Discora - Suggérer un coup</translation>
    </message>
    <message>
        <source>Moving at : (row %1,column %2 – %3)</source>
        <translation>Coup joué en : (rangée %1, colonne %2 – %3)</translation>
    </message>
    <message>
        <source>Move suggested at : (row %1,column %2 – %3)</source>
        <translation>Coup suggéré en : (rangée %1, colonne %2 – %3)</translation>
    </message>
</context>
<context>
    <name>QuitQuestion</name>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Voulez-vous vraiment quitter ?</translation>
    </message>
    <message>
        <source>Discora - Confirm Quit</source>
        <translation>Discora - Quitter</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>Illegal move...</source>
        <translation>Coup interdit...</translation>
    </message>
    <message>
        <source>Blacks turn...</source>
        <translation>Au tour de Noir...</translation>
    </message>
    <message>
        <source>Whites turn...</source>
        <translation>Au tour de Blanc...</translation>
    </message>
    <message>
        <source>White wins...Game Over.</source>
        <translation>Blanc gagne... Partie terminée.</translation>
    </message>
    <message>
        <source>Black wins...Game Over.</source>
        <translation>Noir gagne... Partie terminée.</translation>
    </message>
    <message>
        <source>It&apos;s a draw...Game Over.</source>
        <translation>Égalité... Partie terminée.</translation>
    </message>
    <message>
        <source>GAME OVER. Click Game-New to begin a new game.</source>
        <translation>PARTIE TERMINÉE. Choisissez Partie - Nouvelle partie pour rejouer.</translation>
    </message>
    <message>
        <source>White has no legal move...Blacks turn.</source>
        <translation>Blanc n&apos;a aucun coup possible... Au tour de Noir.</translation>
    </message>
    <message>
        <source>Black has no legal move...Whites turn.</source>
        <translation>Noir n&apos;a aucun coup possible... Au tour de Blanc.</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>A game of strategy from the mysterious east.</source>
        <translation>Un jeu de stratégie venu du mystérieux Orient.</translation>
    </message>
</context>
<context>
    <name>Tutor</name>
    <message>
        <source>Discora - Tutor</source>
        <translation>Discora - Tutoriel</translation>
    </message>
    <message>
        <source>Please switch off the Setup Board Mode in order to run the Discora Tutor.</source>
        <translation>Quittez d&apos;abord la préparation du plateau pour lancer le tutoriel de Discora.</translation>
    </message>
    <message>
        <source>This will end your current game.</source>
        <translation>Cela mettra fin à la partie en cours.</translation>
    </message>
    <message>
        <source>Are you sure you want to close the tutor?</source>
        <translation>Voulez-vous vraiment fermer le tutoriel ?</translation>
    </message>
    <message>
        <source>Welcome to the Discora tutor. This tutor will teach you the basics of playing Discora.You may exit the tutor any time by clicking &apos;Close&apos;. Click &apos;Next&apos; to begin.</source>
        <translation>Bienvenue dans le tutoriel de Discora. Ce tutoriel va vous apprendre les bases du jeu. Vous pouvez quitter le tutoriel à tout moment en cliquant sur « Fermer ». Cliquez sur « Suivant » pour commencer.</translation>
    </message>
    <message>
        <source>Continue playing the game for a few moves. Click the Wizard Icon  to see all possible legal moves available to you. Press next when you are comfortable. </source>
        <translation>Continuez la partie pendant quelques coups. Cliquez sur l&apos;icône du Magicien pour voir tous les coups possibles. Cliquez sur « Suivant » quand vous serez prêt.</translation>
    </message>
    <message>
        <source>Please press &apos;Next&apos; to continue with the tutor.</source>
        <translation>Cliquez sur « Suivant » pour continuer le tutoriel.</translation>
    </message>
    <message>
        <source>Discora is a game where your objective is to gain more points than your opponent. Your score depends on the number of YOUR COLOR counters on the GREEN gameboard. In order to increase your color counters on the gameboard you will have to CAPTURE YOUR OPPONENTS COUNTERS. Click &apos;Next&apos; to see how to achieve this.</source>
        <translation>Discora est un jeu où votre but est de marquer plus de points que votre adversaire. Votre score dépend du nombre de pions de VOTRE COULEUR sur le plateau VERT. Pour avoir plus de pions de votre couleur sur le plateau, vous devez PRENDRE LES PIONS DE VOTRE ADVERSAIRE. Cliquez sur « Suivant » pour voir comment faire.</translation>
    </message>
    <message>
        <source>In order to capture your opponents counter(s) you will have to surround the opponents counter(s). Let our counter be black. Click &apos;Next&apos; to see how to capture the highlighted white counter.</source>
        <translation>Pour prendre un ou plusieurs pions de votre adversaire, vous devez les encadrer. Disons que nos pions sont noirs. Cliquez sur « Suivant » pour voir comment prendre le pion blanc en surbrillance.</translation>
    </message>
    <message>
        <source>Discora Tutor - Blacks turn</source>
        <translation>Tutoriel de Discora - Au tour de Noir</translation>
    </message>
    <message>
        <source>Now the white counter already has one black counter next to it. In order to surround it, we will place a NEW COUNTER on the highlighted EMPTY SQUARE. Click &apos;Next&apos; to continue.</source>
        <translation>Le pion blanc a déjà un pion noir à côté de lui. Pour l&apos;encadrer, nous allons poser un NOUVEAU PION sur la CASE VIDE en surbrillance. Cliquez sur « Suivant » pour continuer.</translation>
    </message>
    <message>
        <source>We have now placed a NEW COUNTER on the board to surround the white counter.</source>
        <translation>Nous avons posé un NOUVEAU PION sur le plateau pour encadrer le pion blanc.</translation>
    </message>
    <message>
        <source>The white counter has now been CAPTURED by us. The score shows that we now have 4 counters on the gameboard.</source>
        <translation>Nous avons PRIS le pion blanc. Le score montre que nous avons maintenant 4 pions sur le plateau.</translation>
    </message>
    <message>
        <source>Discora Tutor - Whites turn</source>
        <translation>Tutoriel de Discora - Au tour de Blanc</translation>
    </message>
    <message>
        <source>It is now whites turn to play. White can place his new counter on ANY ONE of the highlighted squares an capture one of our corresponding counter.</source>
        <translation>C&apos;est maintenant à Blanc de jouer. Blanc peut poser son nouveau pion sur L&apos;UNE des cases en surbrillance et prendre le pion de notre camp qui lui correspond.</translation>
    </message>
    <message>
        <source>Consider that white plays on the highlighted EMPTY SQUARE &amp; captures our corresponding highlighted counter.</source>
        <translation>Supposons que Blanc joue sur la CASE VIDE en surbrillance et prenne notre pion correspondant, lui aussi en surbrillance.</translation>
    </message>
    <message>
        <source>The end result of whites move is now shown. Verify the scores which have changed accordingly. It is now our turn to play.</source>
        <translation>Voici le résultat du coup de Blanc. Vérifiez les scores, qui ont changé en conséquence. C&apos;est maintenant à nous de jouer.</translation>
    </message>
    <message>
        <source>We can now make our move at any of the highlighted squares. In each case we gain 2 points. 1 point for the newly placed counter &amp; 1 for the captured counter. Click on any of the highlighted squares &amp; observe what happens.</source>
        <translation>Nous pouvons maintenant jouer sur n&apos;importe laquelle des cases en surbrillance. Dans chaque cas, nous gagnons 2 points : 1 point pour le pion posé et 1 pour le pion pris. Cliquez sur l&apos;une des cases en surbrillance et observez ce qui se passe.</translation>
    </message>
    <message>
        <source>You should now have understood the basic game play. We shall now understand some important rules concerning Discora. Click &apos;Next&apos; to continue.</source>
        <translation>Vous devriez maintenant avoir compris le déroulement du jeu. Voyons à présent quelques règles importantes de Discora. Cliquez sur « Suivant » pour continuer.</translation>
    </message>
    <message>
        <source>Consider a board situation as shown. It is whites turn to play. White will play at the highlighted empty square &amp; capture blacks highlighted counter.</source>
        <translation>Voici une nouvelle position. C&apos;est à Blanc de jouer. Blanc va jouer sur la case vide en surbrillance et prendre le pion noir en surbrillance.</translation>
    </message>
    <message>
        <source>Now after the capture, it is found that the highlighted black counter is surrounded by highlighted whites counters. Then why was it not captured? The reason is that captures take place only by a NEW COUNTER. The highlighted black counter appears to be surrounded because the counter above it was just now captured by white. The counter above the highlighted black one is NOT A NEWLY PLACED ONE. Hence the highlighted black counter shall not be captured by white despite being surrounded by two of its counters.</source>
        <translation>Après la prise, on constate que le pion noir en surbrillance est encadré par des pions blancs en surbrillance. Pourquoi n&apos;a-t-il pas été pris ? Parce que les prises ne se font qu&apos;avec un NOUVEAU PION. Le pion noir en surbrillance semble encadré parce que le pion au-dessus de lui vient d&apos;être pris par Blanc. Le pion au-dessus du pion noir en surbrillance N&apos;EST PAS UN PION QUI VIENT D&apos;ÊTRE POSÉ. Le pion noir en surbrillance ne sera donc pas pris par Blanc, bien qu&apos;il soit encadré par deux de ses pions.</translation>
    </message>
    <message>
        <source>Another important rule about Discora is that you cannot place a new counter on the board if a capture is not possible. For example you cannot place a new counter at the highlighted square or similar other squares where no captures are possible. Trying to place a counter here will result in an ILLEGAL MOVE by you. Note that you DO NOT lose your turn for performing or attempting any illegal move.</source>
        <translation>Autre règle importante de Discora : vous ne pouvez pas poser de nouveau pion sur le plateau si aucune prise n&apos;est possible. Par exemple, vous ne pouvez pas poser de nouveau pion sur la case en surbrillance, ni sur d&apos;autres cases semblables où aucune prise n&apos;est possible. Essayer d&apos;y poser un pion serait un COUP INTERDIT. Notez que vous NE PERDEZ PAS votre tour en jouant ou en tentant un coup interdit.</translation>
    </message>
    <message>
        <source>That brings you to the end of the Discora tutorial. You should play a few games &amp; then read the help file for more hints &amp; further understanding. Click &apos;Close&apos; to quit the tutorial &amp; begin a new game.</source>
        <translation>Vous voici à la fin du tutoriel de Discora. Jouez quelques parties, puis lisez l&apos;aide pour d&apos;autres conseils et pour approfondir. Cliquez sur « Fermer » pour quitter le tutoriel et commencer une nouvelle partie.</translation>
    </message>
</context>
<context>
    <name>discora::BoardView</name>
    <message>
        <source>white counter</source>
        <translation>pion blanc</translation>
    </message>
    <message>
        <source>black counter</source>
        <translation>pion noir</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>marked move</source>
        <translation>coup signalé</translation>
    </message>
    <message>
        <source>row %1, column %2, %3, keyboard cursor</source>
        <translation>rangée %1, colonne %2, %3, curseur du clavier</translation>
    </message>
    <message>
        <source>row %1, column %2, %3</source>
        <translation>rangée %1, colonne %2, %3</translation>
    </message>
    <message>
        <source>Click to place your counter.</source>
        <translation>Cliquez pour poser votre pion.</translation>
    </message>
</context>
<context>
    <name>discora::Form2</name>
    <message>
        <source> &amp;Quit</source>
        <translation> &amp;Quitter</translation>
    </message>
    <message>
        <source>Saving configuration...</source>
        <translation>Enregistrement des réglages...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Click on the board to place a counter.</source>
        <translation>Cliquez sur le plateau pour poser un pion.</translation>
    </message>
</context>
<context>
    <name>discora::Form3</name>
    <message>
        <source>New Game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>&amp;Computer vs Player</source>
        <translation>Contre l&apos;&amp;ordinateur</translation>
    </message>
    <message>
        <source>Play the game with the computer.</source>
        <translation>Jouer contre l&apos;ordinateur.</translation>
    </message>
    <message>
        <source>&amp;Player vs Player</source>
        <translation>&amp;Deux joueurs</translation>
    </message>
    <message>
        <source>Play the game with another player.</source>
        <translation>Jouer contre une autre personne.</translation>
    </message>
    <message>
        <source>Start with</source>
        <translation>Commence</translation>
    </message>
    <message>
        <source>W&amp;hite</source>
        <translation>&amp;Blanc</translation>
    </message>
    <message>
        <source>White starts the game.</source>
        <translation>Blanc commence la partie.</translation>
    </message>
    <message>
        <source>B&amp;lack</source>
        <translation>&amp;Noir</translation>
    </message>
    <message>
        <source>Black starts the game.</source>
        <translation>Noir commence la partie.</translation>
    </message>
    <message>
        <source>Your color</source>
        <translation>Votre couleur</translation>
    </message>
    <message>
        <source>Whit&amp;e</source>
        <translation>Bl&amp;anc</translation>
    </message>
    <message>
        <source>You play with the white counters.</source>
        <translation>Vous jouez avec les pions blancs.</translation>
    </message>
    <message>
        <source>Blac&amp;k</source>
        <translation>No&amp;ir</translation>
    </message>
    <message>
        <source>You play with the black counters.</source>
        <translation>Vous jouez avec les pions noirs.</translation>
    </message>
    <message>
        <source>Choose options and click &apos;OK&apos; to begin.</source>
        <translation>Faites vos choix et cliquez sur « Jouer ».</translation>
    </message>
    <message>
        <source>Help box.</source>
        <translation>Ligne d&apos;aide.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Begin the game with selected options.</source>
        <translation>Commencer la partie avec les choix faits.</translation>
    </message>
    <message>
        <source>Quit the game.</source>
        <translation>Quitter le jeu.</translation>
    </message>
    <message>
        <source>Choose the game mode.</source>
        <translation>Choisissez le mode de jeu.</translation>
    </message>
    <message>
        <source>Choose who will begin the game.</source>
        <translation>Choisissez qui commence la partie.</translation>
    </message>
    <message>
        <source>Choose the color of your counter.</source>
        <translation>Choisissez la couleur de vos pions.</translation>
    </message>
    <message>
        <source>Open up the help file.</source>
        <translation>Ouvrir l&apos;aide.</translation>
    </message>
    <message>
        <source>Begin the game</source>
        <translation>Commencer la partie</translation>
    </message>
    <message>
        <source>Quit Discora</source>
        <translation>Quitter Discora</translation>
    </message>
</context>
<context>
    <name>discora::GameMenus</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Load Game</source>
        <translation>&amp;Charger une partie</translation>
    </message>
    <message>
        <source>&amp;Save Game</source>
        <translation>&amp;Enregistrer la partie</translation>
    </message>
    <message>
        <source>Suggest &amp;Move</source>
        <translation>&amp;Suggérer un coup</translation>
    </message>
    <message>
        <source>&amp;Quit (Esc)</source>
        <translation>&amp;Quitter (Échap)</translation>
    </message>
    <message>
        <source>&amp;Undo Move</source>
        <translation>&amp;Annuler le coup</translation>
    </message>
    <message>
        <source>&amp;Redo Move</source>
        <translation>&amp;Rétablir le coup</translation>
    </message>
    <message>
        <source>&amp;Copy Game</source>
        <translation>Co&amp;pier la partie</translation>
    </message>
    <message>
        <source>&amp;Paste Game</source>
        <translation>C&amp;oller la partie</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Setup &amp;Board</source>
        <translation>&amp;Préparer le plateau</translation>
    </message>
    <message>
        <source>&amp;Computer Level</source>
        <translation>Niveau de l&apos;&amp;ordinateur</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Débutant</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Intermédiaire</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>M&amp;usic</source>
        <translation>&amp;Musique</translation>
    </message>
    <message>
        <source>Adjust &amp;Volume</source>
        <translation>Régler le &amp;volume</translation>
    </message>
    <message>
        <source>Use &amp;Keyboard</source>
        <translation>Jouer au &amp;clavier</translation>
    </message>
    <message>
        <source>Customize ke&amp;yboard</source>
        <translation>Personnaliser les &amp;touches</translation>
    </message>
    <message>
        <source>&amp;Flip Counters</source>
        <translation>Retournement pro&amp;gressif</translation>
    </message>
    <message>
        <source>Animate &amp;Windows</source>
        <translation>Animer les &amp;fenêtres</translation>
    </message>
    <message>
        <source>Show &amp;Last Move</source>
        <translation>Montrer le &amp;dernier coup</translation>
    </message>
    <message>
        <source>Show Le&amp;gal Moves</source>
        <translation>Montrer les coups po&amp;ssibles</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Zoom avant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom &amp;arrière</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>Taille &amp;réelle</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Instructions        F1</source>
        <translation>&amp;Instructions        F1</translation>
    </message>
    <message>
        <source>Hints &amp;&amp; &amp;Tactics</source>
        <translation>&amp;Conseils et tactiques</translation>
    </message>
    <message>
        <source>&amp;Run Tutor</source>
        <translation>Lancer le &amp;tutoriel</translation>
    </message>
    <message>
        <source>Lic&amp;ense</source>
        <translation>&amp;Licence</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos de Discora</translation>
    </message>
    <message>
        <source>Move L&amp;ist</source>
        <translation>&amp;Liste des coups</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Maître</translation>
    </message>
</context>
<context>
    <name>discora::HelpWindow</name>
    <message>
        <source>Discora Help</source>
        <translation>Aide de Discora</translation>
    </message>
    <message>
        <source>Discora Help - %1</source>
        <translation>Aide de Discora - %1</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>S&amp;ommaire</translation>
    </message>
    <message>
        <source>Show the list of help topics.</source>
        <translation>Afficher la liste des sujets de l&apos;aide.</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>Go back to the page shown before.</source>
        <translation>Revenir à la page précédente.</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>Go forward again.</source>
        <translation>Avancer de nouveau.</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Put the help away (Escape).</source>
        <translation>Fermer l&apos;aide (Échap).</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Page missing&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;p&gt;The help page &lt;b&gt;%1&lt;/b&gt; was not found in %2.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;Page introuvable&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;p&gt;La page d&apos;aide &lt;b&gt;%1&lt;/b&gt; est introuvable dans %2.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>discora::InfoPanel</name>
    <message>
        <source>Current player</source>
        <translation>Joueur au trait</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Barre d&apos;état</translation>
    </message>
    <message>
        <source>Computer Level</source>
        <translation>Niveau de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Computers level of play.</source>
        <translation>Niveau de jeu de l&apos;ordinateur.</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Whites score.</source>
        <translation>Score de Blanc.</translation>
    </message>
    <message>
        <source>Blacks score.</source>
        <translation>Score de Noir.</translation>
    </message>
    <message>
        <source>White has %1 counters on the board.</source>
        <translation>Pions blancs sur le plateau : %1.</translation>
    </message>
    <message>
        <source>Black has %1 counters on the board.</source>
        <translation>Pions noirs sur le plateau : %1.</translation>
    </message>
    <message>
        <source>The computer is playing on level %1 .</source>
        <translation>L&apos;ordinateur joue au niveau %1.</translation>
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
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Maître</translation>
    </message>
</context>
<context>
    <name>discora::KeyCustom</name>
    <message>
        <source>Keyboard Settings</source>
        <translation>Réglages du clavier</translation>
    </message>
    <message>
        <source>Help.</source>
        <translation>Aide.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Apply settings and return to game.</source>
        <translation>Appliquer les réglages et revenir au jeu.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Return to game without applying the settings.</source>
        <translation>Revenir au jeu sans appliquer les réglages.</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>Clic gauche</translation>
    </message>
    <message>
        <source>Key to use for left click.</source>
        <translation>Touche qui sert de clic gauche.</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Use the Enter key.</source>
        <translation>Utiliser la touche Entrée.</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>Specify a new key.</source>
        <translation>Choisir une autre touche.</translation>
    </message>
    <message>
        <source>Type in the key to use for left click.</source>
        <translation>Tapez la touche qui servira de clic gauche.</translation>
    </message>
    <message>
        <source>Enable arrow keys also.</source>
        <translation>Activer aussi les flèches.</translation>
    </message>
    <message>
        <source>Use arrow keys also along with the above settings.</source>
        <translation>Utiliser aussi les touches fléchées, en plus des réglages ci-dessus.</translation>
    </message>
    <message>
        <source>Current keyboard settings.</source>
        <translation>Réglages actuels du clavier.</translation>
    </message>
    <message>
        <source>Help box.</source>
        <translation>Ligne d&apos;aide.</translation>
    </message>
    <message>
        <source>Use %1 as left click.</source>
        <translation>Utiliser %1 comme clic gauche.</translation>
    </message>
    <message>
        <source>No Left-Click key specified</source>
        <translation>Aucune touche de clic gauche n&apos;est indiquée</translation>
    </message>
    <message>
        <source>Discora - Customize Keyboard Error</source>
        <translation>Discora - Erreur de réglage du clavier</translation>
    </message>
    <message>
        <source>Save settings and return to game.</source>
        <translation>Enregistrer les réglages et revenir au jeu.</translation>
    </message>
    <message>
        <source>Return to game without saving settings.</source>
        <translation>Revenir au jeu sans enregistrer les réglages.</translation>
    </message>
    <message>
        <source>Open up the help file.</source>
        <translation>Ouvrir l&apos;aide.</translation>
    </message>
    <message>
        <source>Allow use of arrow keys.</source>
        <translation>Permettre les touches fléchées.</translation>
    </message>
    <message>
        <source>Use enter for left click.</source>
        <translation>Utiliser Entrée comme clic gauche.</translation>
    </message>
    <message>
        <source>Up - %1</source>
        <translation>Haut - %1</translation>
    </message>
    <message>
        <source>Down - %1</source>
        <translation>Bas - %1</translation>
    </message>
    <message>
        <source>Right - %1</source>
        <translation>Droite - %1</translation>
    </message>
    <message>
        <source>Left - %1</source>
        <translation>Gauche - %1</translation>
    </message>
</context>
<context>
    <name>discora::MoveList</name>
    <message>
        <source>Moves</source>
        <translation>Coups</translation>
    </message>
    <message>
        <source>Move list</source>
        <translation>Liste des coups</translation>
    </message>
</context>
<context>
    <name>discora::SavedGameDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>%1
There is no such file. Check the name and the folder.</source>
        <translation>%1
Ce fichier n&apos;existe pas. Vérifiez le nom et le dossier.</translation>
    </message>
</context>
<context>
    <name>discora::SetupBoard</name>
    <message>
        <source>Setup Board</source>
        <translation>Préparer le plateau</translation>
    </message>
    <message>
        <source>Clear the board</source>
        <translation>Vider le plateau</translation>
    </message>
    <message>
        <source>Four corner advantage to white.</source>
        <translation>Les quatre coins pour Blanc.</translation>
    </message>
    <message>
        <source>Four corner advantage to black.</source>
        <translation>Les quatre coins pour Noir.</translation>
    </message>
    <message>
        <source>Border advantage to white.</source>
        <translation>Le bord pour Blanc.</translation>
    </message>
    <message>
        <source>Border advantage to black.</source>
        <translation>Le bord pour Noir.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>discora::Tutor</name>
    <message>
        <source>Discora Tutor</source>
        <translation>Tutoriel de Discora</translation>
    </message>
    <message>
        <source>Tutor</source>
        <translation>Tutoriel</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Continue.</source>
        <translation>Continuer.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Quit tutor.</source>
        <translation>Quitter le tutoriel.</translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation>Magicien</translation>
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
        <translation>Volume des effets sonores</translation>
    </message>
    <message>
        <source>Music volume</source>
        <translation>Volume de la musique</translation>
    </message>
    <message>
        <source>&amp;Sound effects</source>
        <translation>&amp;Effets sonores</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <translation>&amp;Musique</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>discora::frmAbout</name>
    <message>
        <source>About Discora</source>
        <translation>À propos de Discora</translation>
    </message>
    <message>
        <source>Discora - A game of strategy from the mysterious east.</source>
        <translation>Discora - Un jeu de stratégie venu du mystérieux Orient.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close this box and return to the game</source>
        <translation>Fermer cette fenêtre et revenir au jeu</translation>
    </message>
    <message>
        <source>Discora is free software and comes as it is, without any warranty.
Nothing promises that it works well or suits any purpose of yours.
Its makers are not liable for any harm or loss that comes from using it.
You may copy, change and share it under the terms of the MIT licence.
The full licence belongs in license.txt beside the program; that file is missing.
</source>
        <translation>Discora est un logiciel libre, fourni tel quel, sans aucune garantie.
Rien ne promet qu&apos;il fonctionne bien ni qu&apos;il convienne à l&apos;usage que vous en ferez.
Ses auteurs ne répondent d&apos;aucun dommage ni d&apos;aucune perte dus à son utilisation.
Vous pouvez le copier, le modifier et le partager selon les termes de la licence MIT.
La licence complète doit se trouver dans license.txt à côté du programme ; ce fichier manque.
</translation>
    </message>
</context>
</TS>
