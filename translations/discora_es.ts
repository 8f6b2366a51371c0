<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>Files</name>
    <message>
        <source>lies on a file system that cannot be written</source>
        <translation>está en un sistema de archivos de solo lectura</translation>
    </message>
    <message>
        <source>is closed to you for writing</source>
        <translation>no te deja escribir</translation>
    </message>
    <message>
        <source>no place for it is known (HOME is not set)</source>
        <translation>no se sabe dónde debe estar (HOME no está definido)</translation>
    </message>
    <message>
        <source>Set HOME to your home folder and start Discora again.</source>
        <translation>Define HOME con tu carpeta personal y vuelve a iniciar Discora.</translation>
    </message>
    <message>
        <source>Start Discora again once it is fixed.</source>
        <translation>Vuelve a iniciar Discora cuando esté resuelto.</translation>
    </message>
    <message>
        <source>it cannot be made, as %1 is not a folder</source>
        <translation>no se puede crear, porque %1 no es una carpeta</translation>
    </message>
    <message>
        <source>Delete or rename %1 and start Discora again.</source>
        <translation>Borra o cambia el nombre de %1 y vuelve a iniciar Discora.</translation>
    </message>
    <message>
        <source>Make the folder yourself and start Discora again.</source>
        <translation>Crea tú la carpeta y vuelve a iniciar Discora.</translation>
    </message>
    <message>
        <source>it cannot be made, as %1 %2</source>
        <translation>no se puede crear, porque %1 %2</translation>
    </message>
    <message>
        <source>it cannot be made, as %1 does not exist</source>
        <translation>no se puede crear, porque %1 no existe</translation>
    </message>
    <message>
        <source>it cannot be made in %1</source>
        <translation>no se puede crear en %1</translation>
    </message>
    <message>
        <source>a link stands in its place, and Discora does not follow a link there</source>
        <translation>en su lugar hay un enlace, y Discora no sigue enlaces ahí</translation>
    </message>
    <message>
        <source>Delete or rename the link and start Discora again.</source>
        <translation>Borra o cambia el nombre del enlace y vuelve a iniciar Discora.</translation>
    </message>
    <message>
        <source>something other than a folder stands in its place</source>
        <translation>en su lugar hay algo que no es una carpeta</translation>
    </message>
    <message>
        <source>Delete or rename it and start Discora again.</source>
        <translation>Bórralo o cámbiale el nombre y vuelve a iniciar Discora.</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>pertenece a otro usuario</translation>
    </message>
    <message>
        <source>Delete or rename that folder (its owner or an administrator can) and start Discora again.</source>
        <translation>Borra o cambia el nombre de esa carpeta (puede hacerlo su propietario o un administrador) y vuelve a iniciar Discora.</translation>
    </message>
    <message>
        <source>it is closed to you</source>
        <translation>no tienes acceso a ella</translation>
    </message>
    <message>
        <source>Open it to yourself (mode 700) and start Discora again.</source>
        <translation>Date acceso a ella (modo 700) y vuelve a iniciar Discora.</translation>
    </message>
    <message>
        <source>it %1</source>
        <translation>la carpeta %1</translation>
    </message>
    <message>
        <source>Make it writable for yourself and start Discora again.</source>
        <translation>Date permiso de escritura en ella y vuelve a iniciar Discora.</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be made or locked</source>
        <translation>su archivo de bloqueo %1 no se puede crear ni bloquear</translation>
    </message>
    <message>
        <source>Delete or rename the lock file and start Discora again.</source>
        <translation>Borra o cambia el nombre del archivo de bloqueo y vuelve a iniciar Discora.</translation>
    </message>
    <message>
        <source>Discora cannot use its private folder: %1. Your settings will not be kept, and no safety copy of your game can be made while a game is loaded. %2</source>
        <translation>Discora no puede usar su carpeta privada: %1. Tu configuración no se guardará, y no se podrá hacer ninguna copia de seguridad de tu partida mientras se abre otra. %2</translation>
    </message>
    <message>
        <source>Discora cannot use its private folder %1: %2. Your settings will not be kept, and no safety copy of your game can be made while a game is loaded. %3</source>
        <translation>Discora no puede usar su carpeta privada %1: %2. Tu configuración no se guardará, y no se podrá hacer ninguna copia de seguridad de tu partida mientras se abre otra. %3</translation>
    </message>
    <message>
        <source>Discora is already running. It cannot open %1 now: finish what is open in Discora, then choose Game &gt; Load Game.</source>
        <translation>Discora ya está en marcha. Ahora no puede abrir %1: termina lo que tienes abierto en Discora y luego elige Partida &gt; Abrir partida.</translation>
    </message>
    <message>
        <source>Discora is already running.</source>
        <translation>Discora ya está en marcha.</translation>
    </message>
    <message>
        <source>Discora could not save your settings. The file &apos;settings.ini&apos; located in your Discora directory may be corrupted or may be locked by another utility. You may delete this file and try to re-run Discora.</source>
        <translation>Discora no ha podido guardar tu configuración. El archivo «settings.ini» de tu carpeta de Discora puede estar dañado o bloqueado por otro programa. Puedes borrar ese archivo y volver a iniciar Discora.</translation>
    </message>
    <message>
        <source>Discora - Save Settings Error</source>
        <translation>Discora - Error al guardar la configuración</translation>
    </message>
    <message>
        <source>The start position has no counters.</source>
        <translation>La posición inicial no tiene fichas.</translation>
    </message>
    <message>
        <source>The move %1 (&quot;%2&quot;) cannot be read.</source>
        <translation>La jugada %1 («%2») no se puede leer.</translation>
    </message>
    <message>
        <source>The move %1 (%2) is not legal for Black.</source>
        <translation>La jugada %1 (%2) no es válida para Negras.</translation>
    </message>
    <message>
        <source>The move %1 (%2) is not legal for White.</source>
        <translation>La jugada %1 (%2) no es válida para Blancas.</translation>
    </message>
    <message>
        <source>The text holds no game.</source>
        <translation>El texto no contiene ninguna partida.</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Discora - Restore previous game</source>
        <translation>Discora - Recuperar la partida anterior</translation>
    </message>
    <message>
        <source>SavedGames (*.dsc)</source>
        <translation>Partidas guardadas (*.dsc)</translation>
    </message>
    <message>
        <source>Do you want to load player settings from the game file?</source>
        <translation>¿Quieres cargar la configuración de los jugadores desde el archivo de la partida?</translation>
    </message>
    <message>
        <source>Load success.</source>
        <translation>Partida abierta.</translation>
    </message>
    <message>
        <source>Discora - Load File</source>
        <translation>Discora - Abrir partida</translation>
    </message>
    <message>
        <source>The game file could not be loaded.</source>
        <translation>No se ha podido abrir el archivo de la partida.</translation>
    </message>
    <message>
        <source>Discora - Load File Error</source>
        <translation>Discora - Error al abrir la partida</translation>
    </message>
    <message>
        <source>Discora was unable to save your current game. If the new game fails to load, your current game will be lost. Do you want to continue loading the game?</source>
        <translation>Discora no ha podido guardar la partida en curso. Si la nueva partida no se abre, la partida en curso se perderá. ¿Quieres seguir abriendo la partida?</translation>
    </message>
    <message>
        <source>Open Game</source>
        <translation>Abrir partida</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Guardar partida</translation>
    </message>
    <message>
        <source>File saved sucessfully.</source>
        <translation>Partida guardada.</translation>
    </message>
    <message>
        <source>Discora - Save File</source>
        <translation>Discora - Guardar partida</translation>
    </message>
    <message>
        <source>The file could not be saved.</source>
        <translation>No se ha podido guardar el archivo.</translation>
    </message>
    <message>
        <source>Discora - Save File Error</source>
        <translation>Discora - Error al guardar</translation>
    </message>
    <message>
        <source>An empty game board cannot be saved. Place some counters on the board before saving.</source>
        <translation>No se puede guardar un tablero vacío. Coloca algunas fichas en el tablero antes de guardar.</translation>
    </message>
    <message>
        <source>Discora - Save Game Error</source>
        <translation>Discora - Error al guardar la partida</translation>
    </message>
    <message>
        <source>Your previous game has been restored.</source>
        <translation>Se ha recuperado tu partida anterior.</translation>
    </message>
    <message>
        <source>The previous game could not be ReLoaded. The previous game is lost. Click OK to begin a new game.</source>
        <translation>No se ha podido recuperar la partida anterior; se ha perdido. Haz clic en Aceptar para empezar una partida nueva.</translation>
    </message>
    <message>
        <source>The game could not be pasted. %1</source>
        <translation>No se ha podido pegar la partida. %1</translation>
    </message>
    <message>
        <source>Discora - Paste Game</source>
        <translation>Discora - Pegar partida</translation>
    </message>
    <message>
        <source>An ancient game of strategy from the mysterious east.</source>
        <translation>Un antiguo juego de estrategia del misterioso Oriente.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Black passes</source>
        <translation>Negras pasan</translation>
    </message>
    <message>
        <source>White passes</source>
        <translation>Blancas pasan</translation>
    </message>
    <message>
        <source>%1. Black %2</source>
        <translation>%1. Negras %2</translation>
    </message>
    <message>
        <source>%1. White %2</source>
        <translation>%1. Blancas %2</translation>
    </message>
    <message>
        <source>This will end your current game.</source>
        <translation>Esto terminará la partida en curso.</translation>
    </message>
    <message>
        <source>Discora - New Game</source>
        <translation>Discora - Nueva partida</translation>
    </message>
    <message>
        <source>Discora is unable to save your current game. Your current game will be lost.</source>
        <translation>Discora no puede guardar la partida en curso. La partida en curso se perderá.</translation>
    </message>
    <message>
        <source>There should be some counters on the board.</source>
        <translation>Tiene que haber alguna ficha en el tablero.</translation>
    </message>
    <message>
        <source>Discora - Setup Board Error</source>
        <translation>Discora - Error al preparar el tablero</translation>
    </message>
    <message>
        <source>No legal moves are available for the current player.</source>
        <translation>El jugador al que le toca no tiene ninguna jugada válida.</translation>
    </message>
    <message>
        <source>Computing a move....Please wait......</source>
        <translation>Calculando la jugada... Espera, por favor...</translation>
    </message>
    <message>
        <source>More than 10 moves are not suggested.</source>
        <translation>No se sugieren más de 10 jugadas.</translation>
    </message>
    <message>
        <source>Use of the Suggest Move facility is not encouraged, and more than 10 moves will not be suggested.</source>
        <translation>No conviene abusar de Sugerir jugada: no se sugerirán más de 10 jugadas.</translation>
    </message>
    <message>
        <source>Discora - Suggest Move</source>
        <translation>Discora - Sugerir jugada</translation>
    </message>
    <message>
        <source>Moving at : (row %1,column %2 – %3)</source>
        <translation>Juega en: (fila %1, columna %2 – %3)</translation>
    </message>
    <message>
        <source>Move suggested at : (row %1,column %2 – %3)</source>
        <translation>Jugada sugerida en: (fila %1, columna %2 – %3)</translation>
    </message>
</context>
<context>
    <name>QuitQuestion</name>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>¿Seguro que quieres salir?</translation>
    </message>
    <message>
        <source>Discora - Confirm Quit</source>
        <translation>Discora - Confirmar salida</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>Illegal move...</source>
        <translation>Jugada no válida...</translation>
    </message>
    <message>
        <source>Blacks turn...</source>
        <translation>Turno de Negras...</translation>
    </message>
    <message>
        <source>Whites turn...</source>
        <translation>Turno de Blancas...</translation>
    </message>
    <message>
        <source>White wins...Game Over.</source>
        <translation>Ganan Blancas... Fin de la partida.</translation>
    </message>
    <message>
        <source>Black wins...Game Over.</source>
        <translation>Ganan Negras... Fin de la partida.</translation>
    </message>
    <message>
        <source>It&apos;s a draw...Game Over.</source>
        <translation>Empate... Fin de la partida.</translation>
    </message>
    <message>
        <source>GAME OVER. Click Game-New to begin a new game.</source>
        <translation>FIN DE LA PARTIDA. Elige Partida - Nueva partida para jugar otra.</translation>
    </message>
    <message>
        <source>White has no legal move...Blacks turn.</source>
        <translation>Blancas no tienen ninguna jugada válida... Turno de Negras.</translation>
    </message>
    <message>
        <source>Black has no legal move...Whites turn.</source>
        <translation>Negras no tienen ninguna jugada válida... Turno de Blancas.</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>A game of strategy from the mysterious east.</source>
        <translation>Un juego de estrategia del misterioso Oriente.</translation>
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
        <translation>Sal primero de la preparación del tablero para iniciar el tutorial de Discora.</translation>
    </message>
    <message>
        <source>This will end your current game.</source>
        <translation>Esto terminará la partida en curso.</translation>
    </message>
    <message>
        <source>Are you sure you want to close the tutor?</source>
        <translation>¿Seguro que quieres cerrar el tutorial?</translation>
    </message>
    <message>
        <source>Welcome to the Discora tutor. This tutor will teach you the basics of playing Discora.You may exit the tutor any time by clicking &apos;Close&apos;. Click &apos;Next&apos; to begin.</source>
        <translation>Te damos la bienvenida al tutorial de Discora. Este tutorial te enseñará lo básico para jugar a Discora. Puedes salir del tutorial en cualquier momento con «Cerrar». Haz clic en «Seguir» para empezar.</translation>
    </message>
    <message>
        <source>Continue playing the game for a few moves. Click the Wizard Icon  to see all possible legal moves available to you. Press next when you are comfortable. </source>
        <translation>Sigue jugando la partida unas cuantas jugadas. Haz clic en el icono del Mago para ver todas las jugadas válidas que tienes. Pulsa «Seguir» cuando te sientas con confianza.</translation>
    </message>
    <message>
        <source>Please press &apos;Next&apos; to continue with the tutor.</source>
        <translation>Pulsa «Seguir» para continuar con el tutorial.</translation>
    </message>
    <message>
        <source>Discora is a game where your objective is to gain more points than your opponent. Your score depends on the number of YOUR COLOR counters on the GREEN gameboard. In order to increase your color counters on the gameboard you will have to CAPTURE YOUR OPPONENTS COUNTERS. Click &apos;Next&apos; to see how to achieve this.</source>
        <translation>Discora es un juego en el que tu objetivo es conseguir más puntos que tu rival. Tu puntuación depende del número de fichas de TU COLOR sobre el tablero VERDE. Para tener más fichas de tu color en el tablero tendrás que CAPTURAR LAS FICHAS DE TU RIVAL. Haz clic en «Seguir» para ver cómo se consigue.</translation>
    </message>
    <message>
        <source>In order to capture your opponents counter(s) you will have to surround the opponents counter(s). Let our counter be black. Click &apos;Next&apos; to see how to capture the highlighted white counter.</source>
        <translation>Para capturar fichas de tu rival tendrás que encerrarlas. Digamos que nuestras fichas son las negras. Haz clic en «Seguir» para ver cómo capturar la ficha blanca resaltada.</translation>
    </message>
    <message>
        <source>Discora Tutor - Blacks turn</source>
        <translation>Tutorial de Discora - Turno de Negras</translation>
    </message>
    <message>
        <source>Now the white counter already has one black counter next to it. In order to surround it, we will place a NEW COUNTER on the highlighted EMPTY SQUARE. Click &apos;Next&apos; to continue.</source>
        <translation>La ficha blanca ya tiene una ficha negra a su lado. Para encerrarla, colocaremos una FICHA NUEVA en la CASILLA VACÍA resaltada. Haz clic en «Seguir» para continuar.</translation>
    </message>
    <message>
        <source>We have now placed a NEW COUNTER on the board to surround the white counter.</source>
        <translation>Hemos colocado una FICHA NUEVA en el tablero para encerrar la ficha blanca.</translation>
    </message>
    <message>
        <source>The white counter has now been CAPTURED by us. The score shows that we now have 4 counters on the gameboard.</source>
        <translation>Hemos CAPTURADO la ficha blanca. El marcador muestra que ahora tenemos 4 fichas en el tablero.</translation>
    </message>
    <message>
        <source>Discora Tutor - Whites turn</source>
        <translation>Tutorial de Discora - Turno de Blancas</translation>
    </message>
    <message>
        <source>It is now whites turn to play. White can place his new counter on ANY ONE of the highlighted squares an capture one of our corresponding counter.</source>
        <translation>Ahora les toca jugar a Blancas. Blancas pueden colocar su nueva ficha en CUALQUIERA de las casillas resaltadas y capturar la ficha nuestra que le corresponde.</translation>
    </message>
    <message>
        <source>Consider that white plays on the highlighted EMPTY SQUARE &amp; captures our corresponding highlighted counter.</source>
        <translation>Supongamos que Blancas juegan en la CASILLA VACÍA resaltada y capturan nuestra ficha correspondiente, también resaltada.</translation>
    </message>
    <message>
        <source>The end result of whites move is now shown. Verify the scores which have changed accordingly. It is now our turn to play.</source>
        <translation>Aquí está el resultado de la jugada de Blancas. Comprueba que el marcador ha cambiado en consecuencia. Ahora nos toca jugar a nosotros.</translation>
    </message>
    <message>
        <source>We can now make our move at any of the highlighted squares. In each case we gain 2 points. 1 point for the newly placed counter &amp; 1 for the captured counter. Click on any of the highlighted squares &amp; observe what happens.</source>
        <translation>Ahora podemos jugar en cualquiera de las casillas resaltadas. En cada caso ganamos 2 puntos: 1 por la ficha colocada y 1 por la ficha capturada. Haz clic en cualquiera de las casillas resaltadas y observa lo que pasa.</translation>
    </message>
    <message>
        <source>You should now have understood the basic game play. We shall now understand some important rules concerning Discora. Click &apos;Next&apos; to continue.</source>
        <translation>Ya deberías entender la mecánica básica del juego. Veamos ahora algunas reglas importantes de Discora. Haz clic en «Seguir» para continuar.</translation>
    </message>
    <message>
        <source>Consider a board situation as shown. It is whites turn to play. White will play at the highlighted empty square &amp; capture blacks highlighted counter.</source>
        <translation>Fíjate en la posición que se muestra. Les toca jugar a Blancas. Blancas jugarán en la casilla vacía resaltada y capturarán la ficha negra resaltada.</translation>
    </message>
    <message>
        <source>Now after the capture, it is found that the highlighted black counter is surrounded by highlighted whites counters. Then why was it not captured? The reason is that captures take place only by a NEW COUNTER. The highlighted black counter appears to be surrounded because the counter above it was just now captured by white. The counter above the highlighted black one is NOT A NEWLY PLACED ONE. Hence the highlighted black counter shall not be captured by white despite being surrounded by two of its counters.</source>
        <translation>Tras la captura, vemos que la ficha negra resaltada está encerrada entre fichas blancas resaltadas. Entonces, ¿por qué no se ha capturado? Porque las capturas solo se producen con una FICHA NUEVA. La ficha negra resaltada parece encerrada porque Blancas acaban de capturar la ficha que tiene encima. La ficha que está encima de la negra resaltada NO ES UNA FICHA RECIÉN COLOCADA. Por eso Blancas no capturarán la ficha negra resaltada, aunque esté encerrada entre dos de sus fichas.</translation>
    </message>
    <message>
        <source>Another important rule about Discora is that you cannot place a new counter on the board if a capture is not possible. For example you cannot place a new counter at the highlighted square or similar other squares where no captures are possible. Trying to place a counter here will result in an ILLEGAL MOVE by you. Note that you DO NOT lose your turn for performing or attempting any illegal move.</source>
        <translation>Otra regla importante de Discora es que no puedes colocar una ficha nueva en el tablero si no es posible capturar. Por ejemplo, no puedes colocar una ficha nueva en la casilla resaltada ni en otras casillas parecidas donde no es posible capturar. Intentar colocar una ficha ahí sería una JUGADA NO VÁLIDA. Ten en cuenta que NO PIERDES el turno por hacer o intentar una jugada no válida.</translation>
    </message>
    <message>
        <source>That brings you to the end of the Discora tutorial. You should play a few games &amp; then read the help file for more hints &amp; further understanding. Click &apos;Close&apos; to quit the tutorial &amp; begin a new game.</source>
        <translation>Con esto termina el tutorial de Discora. Juega unas cuantas partidas y luego lee la ayuda para conocer más consejos y profundizar. Haz clic en «Cerrar» para salir del tutorial y empezar una partida nueva.</translation>
    </message>
</context>
<context>
    <name>discora::BoardView</name>
    <message>
        <source>white counter</source>
        <translation>ficha blanca</translation>
    </message>
    <message>
        <source>black counter</source>
        <translation>ficha negra</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>marked move</source>
        <translation>jugada marcada</translation>
    </message>
    <message>
        <source>row %1, column %2, %3, keyboard cursor</source>
        <translation>fila %1, columna %2, %3, cursor del teclado</translation>
    </message>
    <message>
        <source>row %1, column %2, %3</source>
        <translation>fila %1, columna %2, %3</translation>
    </message>
    <message>
        <source>Click to place your counter.</source>
        <translation>Haz clic para colocar tu ficha.</translation>
    </message>
</context>
<context>
    <name>discora::Form2</name>
    <message>
        <source> &amp;Quit</source>
        <translation> &amp;Salir</translation>
    </message>
    <message>
        <source>Saving configuration...</source>
        <translation>Guardando la configuración...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Click on the board to place a counter.</source>
        <translation>Haz clic en el tablero para colocar una ficha.</translation>
    </message>
</context>
<context>
    <name>discora::Form3</name>
    <message>
        <source>New Game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>&amp;Computer vs Player</source>
        <translation>Contra el &amp;ordenador</translation>
    </message>
    <message>
        <source>Play the game with the computer.</source>
        <translation>Jugar contra el ordenador.</translation>
    </message>
    <message>
        <source>&amp;Player vs Player</source>
        <translation>&amp;Dos jugadores</translation>
    </message>
    <message>
        <source>Play the game with another player.</source>
        <translation>Jugar contra otra persona.</translation>
    </message>
    <message>
        <source>Start with</source>
        <translation>Empiezan</translation>
    </message>
    <message>
        <source>W&amp;hite</source>
        <translation>&amp;Blancas</translation>
    </message>
    <message>
        <source>White starts the game.</source>
        <translation>Empiezan Blancas.</translation>
    </message>
    <message>
        <source>B&amp;lack</source>
        <translation>&amp;Negras</translation>
    </message>
    <message>
        <source>Black starts the game.</source>
        <translation>Empiezan Negras.</translation>
    </message>
    <message>
        <source>Your color</source>
        <translation>Tu color</translation>
    </message>
    <message>
        <source>Whit&amp;e</source>
        <translation>Bl&amp;ancas</translation>
    </message>
    <message>
        <source>You play with the white counters.</source>
        <translation>Juegas con las fichas blancas.</translation>
    </message>
    <message>
        <source>Blac&amp;k</source>
        <translation>N&amp;egras</translation>
    </message>
    <message>
        <source>You play with the black counters.</source>
        <translation>Juegas con las fichas negras.</translation>
    </message>
    <message>
        <source>Choose options and click &apos;OK&apos; to begin.</source>
        <translation>Elige las opciones y haz clic en «Jugar».</translation>
    </message>
    <message>
        <source>Help box.</source>
        <translation>Línea de ayuda.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>Begin the game with selected options.</source>
        <translation>Empezar la partida con las opciones elegidas.</translation>
    </message>
    <message>
        <source>Quit the game.</source>
        <translation>Salir del juego.</translation>
    </message>
    <message>
        <source>Choose the game mode.</source>
        <translation>Elige el modo de juego.</translation>
    </message>
    <message>
        <source>Choose who will begin the game.</source>
        <translation>Elige quién empieza la partida.</translation>
    </message>
    <message>
        <source>Choose the color of your counter.</source>
        <translation>Elige el color de tus fichas.</translation>
    </message>
    <message>
        <source>Open up the help file.</source>
        <translation>Abrir la ayuda.</translation>
    </message>
    <message>
        <source>Begin the game</source>
        <translation>Empezar la partida</translation>
    </message>
    <message>
        <source>Quit Discora</source>
        <translation>Salir de Discora</translation>
    </message>
</context>
<context>
    <name>discora::GameMenus</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partida</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>&amp;Load Game</source>
        <translation>&amp;Abrir partida</translation>
    </message>
    <message>
        <source>&amp;Save Game</source>
        <translation>&amp;Guardar partida</translation>
    </message>
    <message>
        <source>Suggest &amp;Move</source>
        <translation>Sugerir &amp;jugada</translation>
    </message>
    <message>
        <source>&amp;Quit (Esc)</source>
        <translation>&amp;Salir (Esc)</translation>
    </message>
    <message>
        <source>&amp;Undo Move</source>
        <translation>&amp;Deshacer jugada</translation>
    </message>
    <message>
        <source>&amp;Redo Move</source>
        <translation>&amp;Rehacer jugada</translation>
    </message>
    <message>
        <source>&amp;Copy Game</source>
        <translation>&amp;Copiar partida</translation>
    </message>
    <message>
        <source>&amp;Paste Game</source>
        <translation>&amp;Pegar partida</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Setup &amp;Board</source>
        <translation>Preparar &amp;tablero</translation>
    </message>
    <message>
        <source>&amp;Computer Level</source>
        <translation>Nivel del &amp;ordenador</translation>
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
        <translation>Experto</translation>
    </message>
    <message>
        <source>M&amp;usic</source>
        <translation>&amp;Música</translation>
    </message>
    <message>
        <source>Adjust &amp;Volume</source>
        <translation>Ajustar &amp;volumen</translation>
    </message>
    <message>
        <source>Use &amp;Keyboard</source>
        <translation>Usar el t&amp;eclado</translation>
    </message>
    <message>
        <source>Customize ke&amp;yboard</source>
        <translation>Personali&amp;zar teclado</translation>
    </message>
    <message>
        <source>&amp;Flip Counters</source>
        <translation>Animación de &amp;fichas</translation>
    </message>
    <message>
        <source>Animate &amp;Windows</source>
        <translation>Animación de ve&amp;ntanas</translation>
    </message>
    <message>
        <source>Show &amp;Last Move</source>
        <translation>Mostrar última j&amp;ugada</translation>
    </message>
    <message>
        <source>Show Le&amp;gal Moves</source>
        <translation>Mostrar jugadas &amp;posibles</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Acer&amp;car</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>A&amp;lejar</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>Tamaño &amp;real</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>&amp;Instructions        F1</source>
        <translation>&amp;Instrucciones        F1</translation>
    </message>
    <message>
        <source>Hints &amp;&amp; &amp;Tactics</source>
        <translation>&amp;Consejos y tácticas</translation>
    </message>
    <message>
        <source>&amp;Run Tutor</source>
        <translation>Iniciar el &amp;tutorial</translation>
    </message>
    <message>
        <source>Lic&amp;ense</source>
        <translation>&amp;Licencia</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Acerca &amp;de Discora</translation>
    </message>
    <message>
        <source>Move L&amp;ist</source>
        <translation>&amp;Lista de jugadas</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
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
        <translation>Ayuda de Discora</translation>
    </message>
    <message>
        <source>Discora Help - %1</source>
        <translation>Ayuda de Discora - %1</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>Índi&amp;ce</translation>
    </message>
    <message>
        <source>Show the list of help topics.</source>
        <translation>Mostrar la lista de temas de la ayuda.</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>Go back to the page shown before.</source>
        <translation>Volver a la página anterior.</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>A&amp;delante</translation>
    </message>
    <message>
        <source>Go forward again.</source>
        <translation>Volver a avanzar.</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Ce&amp;rrar</translation>
    </message>
    <message>
        <source>Put the help away (Escape).</source>
        <translation>Cerrar la ayuda (Esc).</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Page missing&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;p&gt;The help page &lt;b&gt;%1&lt;/b&gt; was not found in %2.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;Página no encontrada&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;p&gt;No se ha encontrado la página de ayuda &lt;b&gt;%1&lt;/b&gt; en %2.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>discora::InfoPanel</name>
    <message>
        <source>Current player</source>
        <translation>Jugador actual</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Turno</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Barra de estado</translation>
    </message>
    <message>
        <source>Computer Level</source>
        <translation>Nivel del ordenador</translation>
    </message>
    <message>
        <source>Computers level of play.</source>
        <translation>Nivel de juego del ordenador.</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Marcador</translation>
    </message>
    <message>
        <source>Whites score.</source>
        <translation>Puntuación de Blancas.</translation>
    </message>
    <message>
        <source>Blacks score.</source>
        <translation>Puntuación de Negras.</translation>
    </message>
    <message>
        <source>White has %1 counters on the board.</source>
        <translation>Fichas blancas en el tablero: %1.</translation>
    </message>
    <message>
        <source>Black has %1 counters on the board.</source>
        <translation>Fichas negras en el tablero: %1.</translation>
    </message>
    <message>
        <source>The computer is playing on level %1 .</source>
        <translation>El ordenador juega en el nivel %1.</translation>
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
        <translation>Avanzado</translation>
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
        <translation>Ajustes del teclado</translation>
    </message>
    <message>
        <source>Help.</source>
        <translation>Ayuda.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Apply settings and return to game.</source>
        <translation>Aplicar los ajustes y volver al juego.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Return to game without applying the settings.</source>
        <translation>Volver al juego sin aplicar los ajustes.</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>Clic izquierdo</translation>
    </message>
    <message>
        <source>Key to use for left click.</source>
        <translation>Tecla que hace de clic izquierdo.</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Use the Enter key.</source>
        <translation>Usar la tecla Intro.</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Otra</translation>
    </message>
    <message>
        <source>Specify a new key.</source>
        <translation>Indicar otra tecla.</translation>
    </message>
    <message>
        <source>Type in the key to use for left click.</source>
        <translation>Escribe la tecla que hará de clic izquierdo.</translation>
    </message>
    <message>
        <source>Enable arrow keys also.</source>
        <translation>Usar también las flechas.</translation>
    </message>
    <message>
        <source>Use arrow keys also along with the above settings.</source>
        <translation>Usar también las flechas, además de los ajustes de arriba.</translation>
    </message>
    <message>
        <source>Current keyboard settings.</source>
        <translation>Ajustes actuales del teclado.</translation>
    </message>
    <message>
        <source>Help box.</source>
        <translation>Línea de ayuda.</translation>
    </message>
    <message>
        <source>Use %1 as left click.</source>
        <translation>Usar %1 como clic izquierdo.</translation>
    </message>
    <message>
        <source>No Left-Click key specified</source>
        <translation>No se ha indicado ninguna tecla de clic izquierdo</translation>
    </message>
    <message>
        <source>Discora - Customize Keyboard Error</source>
        <translation>Discora - Error al personalizar el teclado</translation>
    </message>
    <message>
        <source>Save settings and return to game.</source>
        <translation>Guardar los ajustes y volver al juego.</translation>
    </message>
    <message>
        <source>Return to game without saving settings.</source>
        <translation>Volver al juego sin guardar los ajustes.</translation>
    </message>
    <message>
        <source>Open up the help file.</source>
        <translation>Abrir la ayuda.</translation>
    </message>
    <message>
        <source>Allow use of arrow keys.</source>
        <translation>Permitir el uso de las flechas.</translation>
    </message>
    <message>
        <source>Use enter for left click.</source>
        <translation>Usar Intro como clic izquierdo.</translation>
    </message>
    <message>
        <source>Up - %1</source>
        <translation>Arriba - %1</translation>
    </message>
    <message>
        <source>Down - %1</source>
        <translation>Abajo - %1</translation>
    </message>
    <message>
        <source>Right - %1</source>
        <translation>Derecha - %1</translation>
    </message>
    <message>
        <source>Left - %1</source>
        <translation>Izquierda - %1</translation>
    </message>
</context>
<context>
    <name>discora::MoveList</name>
    <message>
        <source>Moves</source>
        <translation>Jugadas</translation>
    </message>
    <message>
        <source>Move list</source>
        <translation>Lista de jugadas</translation>
    </message>
</context>
<context>
    <name>discora::SavedGameDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Quieres reemplazarlo?</translation>
    </message>
    <message>
        <source>%1
There is no such file. Check the name and the folder.</source>
        <translation>%1
Ese archivo no existe. Comprueba el nombre y la carpeta.</translation>
    </message>
</context>
<context>
    <name>discora::SetupBoard</name>
    <message>
        <source>Setup Board</source>
        <translation>Preparar tablero</translation>
    </message>
    <message>
        <source>Clear the board</source>
        <translation>Vaciar el tablero</translation>
    </message>
    <message>
        <source>Four corner advantage to white.</source>
        <translation>Las cuatro esquinas para Blancas.</translation>
    </message>
    <message>
        <source>Four corner advantage to black.</source>
        <translation>Las cuatro esquinas para Negras.</translation>
    </message>
    <message>
        <source>Border advantage to white.</source>
        <translation>El borde para Blancas.</translation>
    </message>
    <message>
        <source>Border advantage to black.</source>
        <translation>El borde para Negras.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>discora::Tutor</name>
    <message>
        <source>Discora Tutor</source>
        <translation>Tutorial de Discora</translation>
    </message>
    <message>
        <source>Tutor</source>
        <translation>Tutorial</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seguir</translation>
    </message>
    <message>
        <source>Continue.</source>
        <translation>Continuar.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Quit tutor.</source>
        <translation>Salir del tutorial.</translation>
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
        <translation>Discora - Volumen</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Sound effects volume</source>
        <translation>Volumen de los efectos de sonido</translation>
    </message>
    <message>
        <source>Music volume</source>
        <translation>Volumen de la música</translation>
    </message>
    <message>
        <source>&amp;Sound effects</source>
        <translation>&amp;Efectos de sonido</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <translation>&amp;Música</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>discora::frmAbout</name>
    <message>
        <source>About Discora</source>
        <translation>Acerca de Discora</translation>
    </message>
    <message>
        <source>Discora - A game of strategy from the mysterious east.</source>
        <translation>Discora - Un juego de estrategia del misterioso Oriente.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close this box and return to the game</source>
        <translation>Cerrar esta ventana y volver al juego</translation>
    </message>
    <message>
        <source>Discora is free software and comes as it is, without any warranty.
Nothing promises that it works well or suits any purpose of yours.
Its makers are not liable for any harm or loss that comes from using it.
You may copy, change and share it under the terms of the MIT licence.
The full licence belongs in license.txt beside the program; that file is missing.
</source>
        <translation>Discora es software libre y se ofrece tal cual, sin ninguna garantía.
Nada asegura que funcione bien ni que sirva para lo que necesites.
Sus autores no responden de ningún daño o pérdida que cause su uso.
Puedes copiarlo, modificarlo y compartirlo según los términos de la licencia MIT.
La licencia completa debería estar en license.txt junto al programa; ese archivo falta.
</translation>
    </message>
</context>
</TS>
