<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>Files</name>
    <message>
        <source>lies on a file system that cannot be written</source>
        <translation>está num sistema de arquivos somente leitura</translation>
    </message>
    <message>
        <source>is closed to you for writing</source>
        <translation>não lhe dá permissão de escrita</translation>
    </message>
    <message>
        <source>no place for it is known (HOME is not set)</source>
        <translation>não se sabe onde ela fica (HOME não está definida)</translation>
    </message>
    <message>
        <source>Set HOME to your home folder and start Discora again.</source>
        <translation>Defina HOME como sua pasta pessoal e inicie o Discora de novo.</translation>
    </message>
    <message>
        <source>Start Discora again once it is fixed.</source>
        <translation>Inicie o Discora de novo depois de corrigir isso.</translation>
    </message>
    <message>
        <source>it cannot be made, as %1 is not a folder</source>
        <translation>ela não pode ser criada, pois %1 não é uma pasta</translation>
    </message>
    <message>
        <source>Delete or rename %1 and start Discora again.</source>
        <translation>Apague ou renomeie %1 e inicie o Discora de novo.</translation>
    </message>
    <message>
        <source>Make the folder yourself and start Discora again.</source>
        <translation>Crie a pasta você mesmo e inicie o Discora de novo.</translation>
    </message>
    <message>
        <source>it cannot be made, as %1 %2</source>
        <translation>ela não pode ser criada, pois %1 %2</translation>
    </message>
    <message>
        <source>it cannot be made, as %1 does not exist</source>
        <translation>ela não pode ser criada, pois %1 não existe</translation>
    </message>
    <message>
        <source>it cannot be made in %1</source>
        <translation>ela não pode ser criada em %1</translation>
    </message>
    <message>
        <source>a link stands in its place, and Discora does not follow a link there</source>
        <translation>há um link no lugar dela, e o Discora não segue links ali</translation>
    </message>
    <message>
        <source>Delete or rename the link and start Discora again.</source>
        <translation>Apague ou renomeie o link e inicie o Discora de novo.</translation>
    </message>
    <message>
        <source>something other than a folder stands in its place</source>
        <translation>há outra coisa no lugar dela, que não é uma pasta</translation>
    </message>
    <message>
        <source>Delete or rename it and start Discora again.</source>
        <translation>Apague ou renomeie isso e inicie o Discora de novo.</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>ela pertence a outro usuário</translation>
    </message>
    <message>
        <source>Delete or rename that folder (its owner or an administrator can) and start Discora again.</source>
        <translation>Apague ou renomeie essa pasta (o dono dela ou um administrador pode fazer isso) e inicie o Discora de novo.</translation>
    </message>
    <message>
        <source>it is closed to you</source>
        <translation>você não tem acesso a ela</translation>
    </message>
    <message>
        <source>Open it to yourself (mode 700) and start Discora again.</source>
        <translation>Dê acesso a você mesmo (modo 700) e inicie o Discora de novo.</translation>
    </message>
    <message>
        <source>it %1</source>
        <translation>ela %1</translation>
    </message>
    <message>
        <source>Make it writable for yourself and start Discora again.</source>
        <translation>Dê a você mesmo permissão de escrita nela e inicie o Discora de novo.</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be made or locked</source>
        <translation>o arquivo de trava %1 não pode ser criado nem travado</translation>
    </message>
    <message>
        <source>Delete or rename the lock file and start Discora again.</source>
        <translation>Apague ou renomeie o arquivo de trava e inicie o Discora de novo.</translation>
    </message>
    <message>
        <source>Discora cannot use its private folder: %1. Your settings will not be kept, and no safety copy of your game can be made while a game is loaded. %2</source>
        <translation>O Discora não pode usar sua pasta privada: %1. Suas configurações não serão guardadas, e nenhuma cópia de segurança da sua partida poderá ser feita enquanto uma partida estiver carregada. %2</translation>
    </message>
    <message>
        <source>Discora cannot use its private folder %1: %2. Your settings will not be kept, and no safety copy of your game can be made while a game is loaded. %3</source>
        <translation>O Discora não pode usar sua pasta privada %1: %2. Suas configurações não serão guardadas, e nenhuma cópia de segurança da sua partida poderá ser feita enquanto uma partida estiver carregada. %3</translation>
    </message>
    <message>
        <source>Discora is already running. It cannot open %1 now: finish what is open in Discora, then choose Game &gt; Load Game.</source>
        <translation>O Discora já está aberto. Ele não pode abrir %1 agora: termine o que está aberto no Discora e depois escolha Jogo &gt; Carregar partida.</translation>
    </message>
    <message>
        <source>Discora is already running.</source>
        <translation>O Discora já está aberto.</translation>
    </message>
    <message>
        <source>Discora could not save your settings. The file &apos;settings.ini&apos; located in your Discora directory may be corrupted or may be locked by another utility. You may delete this file and try to re-run Discora.</source>
        <translation>O Discora não conseguiu salvar suas configurações. O arquivo &apos;settings.ini&apos; na pasta do Discora pode estar corrompido ou travado por outro programa. Você pode apagar esse arquivo e abrir o Discora de novo.</translation>
    </message>
    <message>
        <source>Discora - Save Settings Error</source>
        <translation>Discora - Erro ao salvar configurações</translation>
    </message>
    <message>
        <source>The start position has no counters.</source>
        <translation>A posição inicial não tem peças.</translation>
    </message>
    <message>
        <source>The move %1 (&quot;%2&quot;) cannot be read.</source>
        <translation>A jogada %1 (&quot;%2&quot;) não pode ser lida.</translation>
    </message>
    <message>
        <source>The move %1 (%2) is not legal for Black.</source>
        <translation>A jogada %1 (%2) não é válida para as pretas.</translation>
    </message>
    <message>
        <source>The move %1 (%2) is not legal for White.</source>
        <translation>A jogada %1 (%2) não é válida para as brancas.</translation>
    </message>
    <message>
        <source>The text holds no game.</source>
        <translation>O texto não contém nenhuma partida.</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Discora - Restore previous game</source>
        <translation>Discora - Restaurar partida anterior</translation>
    </message>
    <message>
        <source>SavedGames (*.dsc)</source>
        <translation>Partidas salvas (*.dsc)</translation>
    </message>
    <message>
        <source>Do you want to load player settings from the game file?</source>
        <translation>Deseja carregar as configurações de jogador do arquivo da partida?</translation>
    </message>
    <message>
        <source>Load success.</source>
        <translation>Partida carregada.</translation>
    </message>
    <message>
        <source>Discora - Load File</source>
        <translation>Discora - Carregar arquivo</translation>
    </message>
    <message>
        <source>The game file could not be loaded.</source>
        <translation>Não foi possível carregar o arquivo da partida.</translation>
    </message>
    <message>
        <source>Discora - Load File Error</source>
        <translation>Discora - Erro ao carregar arquivo</translation>
    </message>
    <message>
        <source>Discora was unable to save your current game. If the new game fails to load, your current game will be lost. Do you want to continue loading the game?</source>
        <translation>O Discora não conseguiu salvar sua partida atual. Se a nova partida não carregar, a partida atual será perdida. Deseja continuar carregando a partida?</translation>
    </message>
    <message>
        <source>Open Game</source>
        <translation>Abrir partida</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Salvar partida</translation>
    </message>
    <message>
        <source>File saved sucessfully.</source>
        <translation>Arquivo salvo com sucesso.</translation>
    </message>
    <message>
        <source>Discora - Save File</source>
        <translation>Discora - Salvar arquivo</translation>
    </message>
    <message>
        <source>The file could not be saved.</source>
        <translation>Não foi possível salvar o arquivo.</translation>
    </message>
    <message>
        <source>Discora - Save File Error</source>
        <translation>Discora - Erro ao salvar arquivo</translation>
    </message>
    <message>
        <source>An empty game board cannot be saved. Place some counters on the board before saving.</source>
        <translation>Um tabuleiro vazio não pode ser salvo. Coloque algumas peças no tabuleiro antes de salvar.</translation>
    </message>
    <message>
        <source>Discora - Save Game Error</source>
        <translation>Discora - Erro ao salvar partida</translation>
    </message>
    <message>
        <source>Your previous game has been restored.</source>
        <translation>Sua partida anterior foi restaurada.</translation>
    </message>
    <message>
        <source>The previous game could not be ReLoaded. The previous game is lost. Click OK to begin a new game.</source>
        <translation>Não foi possível recarregar a partida anterior. A partida anterior foi perdida. Clique em OK para começar uma nova partida.</translation>
    </message>
    <message>
        <source>The game could not be pasted. %1</source>
        <translation>Não foi possível colar a partida. %1</translation>
    </message>
    <message>
        <source>Discora - Paste Game</source>
        <translation>Discora - Colar partida</translation>
    </message>
    <message>
        <source>An ancient game of strategy from the mysterious east.</source>
        <translation>Um antigo jogo de estratégia do misterioso Oriente.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Black passes</source>
        <translation>Pretas passam</translation>
    </message>
    <message>
        <source>White passes</source>
        <translation>Brancas passam</translation>
    </message>
    <message>
        <source>%1. Black %2</source>
        <translation>%1. Pretas %2</translation>
    </message>
    <message>
        <source>%1. White %2</source>
        <translation>%1. Brancas %2</translation>
    </message>
    <message>
        <source>This will end your current game.</source>
        <translation>Isto encerrará sua partida atual.</translation>
    </message>
    <message>
        <source>Discora - New Game</source>
        <translation>Discora - Nova partida</translation>
    </message>
    <message>
        <source>Discora is unable to save your current game. Your current game will be lost.</source>
        <translation>O Discora não consegue salvar sua partida atual. A partida atual será perdida.</translation>
    </message>
    <message>
        <source>There should be some counters on the board.</source>
        <translation>É preciso haver algumas peças no tabuleiro.</translation>
    </message>
    <message>
        <source>Discora - Setup Board Error</source>
        <translation>Discora - Erro ao montar tabuleiro</translation>
    </message>
    <message>
        <source>No legal moves are available for the current player.</source>
        <translation>Não há jogadas válidas para o jogador da vez.</translation>
    </message>
    <message>
        <source>Computing a move....Please wait......</source>
        <translation>Calculando uma jogada....Aguarde......</translation>
    </message>
    <message>
        <source>More than 10 moves are not suggested.</source>
        <translation>Não são sugeridas mais de 10 jogadas.</translation>
    </message>
    <message>
        <source>Use of the Suggest Move facility is not encouraged, and more than 10 moves will not be suggested.</source>
        <translation>O uso de Sugerir jogada não é recomendado, e não serão sugeridas mais de 10 jogadas.</translation>
    </message>
    <message>
        <source>Discora - Suggest Move</source>
        <translation>Discora - Sugerir jogada</translation>
    </message>
    <message>
        <source>Moving at : (row %1,column %2 – %3)</source>
        <translation>Jogando em : (linha %1,coluna %2 – %3)</translation>
    </message>
    <message>
        <source>Move suggested at : (row %1,column %2 – %3)</source>
        <translation>Jogada sugerida em : (linha %1,coluna %2 – %3)</translation>
    </message>
</context>
<context>
    <name>QuitQuestion</name>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Tem certeza de que deseja sair?</translation>
    </message>
    <message>
        <source>Discora - Confirm Quit</source>
        <translation>Discora - Confirmar saída</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>Illegal move...</source>
        <translation>Jogada inválida...</translation>
    </message>
    <message>
        <source>Blacks turn...</source>
        <translation>Vez das pretas...</translation>
    </message>
    <message>
        <source>Whites turn...</source>
        <translation>Vez das brancas...</translation>
    </message>
    <message>
        <source>White wins...Game Over.</source>
        <translation>Brancas vencem...Fim de jogo.</translation>
    </message>
    <message>
        <source>Black wins...Game Over.</source>
        <translation>Pretas vencem...Fim de jogo.</translation>
    </message>
    <message>
        <source>It&apos;s a draw...Game Over.</source>
        <translation>Empate...Fim de jogo.</translation>
    </message>
    <message>
        <source>GAME OVER. Click Game-New to begin a new game.</source>
        <translation>FIM DE JOGO. Clique em Jogo-Nova partida para começar outra.</translation>
    </message>
    <message>
        <source>White has no legal move...Blacks turn.</source>
        <translation>Brancas sem jogada válida...Vez das pretas.</translation>
    </message>
    <message>
        <source>Black has no legal move...Whites turn.</source>
        <translation>Pretas sem jogada válida...Vez das brancas.</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>A game of strategy from the mysterious east.</source>
        <translation>Um jogo de estratégia do misterioso Oriente.</translation>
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
        <translation>Saia do modo Montar tabuleiro para abrir o tutorial do Discora.</translation>
    </message>
    <message>
        <source>This will end your current game.</source>
        <translation>Isto encerrará sua partida atual.</translation>
    </message>
    <message>
        <source>Are you sure you want to close the tutor?</source>
        <translation>Tem certeza de que deseja fechar o tutorial?</translation>
    </message>
    <message>
        <source>Welcome to the Discora tutor. This tutor will teach you the basics of playing Discora.You may exit the tutor any time by clicking &apos;Close&apos;. Click &apos;Next&apos; to begin.</source>
        <translation>Bem-vindo ao tutorial do Discora. Este tutorial ensina o básico para jogar Discora. Você pode sair a qualquer momento clicando em &apos;Fechar&apos;. Clique em &apos;Próximo&apos; para começar.</translation>
    </message>
    <message>
        <source>Continue playing the game for a few moves. Click the Wizard Icon  to see all possible legal moves available to you. Press next when you are comfortable. </source>
        <translation>Continue jogando por mais algumas jogadas. Clique no ícone do Mago para ver todas as jogadas válidas que você tem. Clique em &apos;Próximo&apos; quando se sentir à vontade. </translation>
    </message>
    <message>
        <source>Please press &apos;Next&apos; to continue with the tutor.</source>
        <translation>Clique em &apos;Próximo&apos; para continuar o tutorial.</translation>
    </message>
    <message>
        <source>Discora is a game where your objective is to gain more points than your opponent. Your score depends on the number of YOUR COLOR counters on the GREEN gameboard. In order to increase your color counters on the gameboard you will have to CAPTURE YOUR OPPONENTS COUNTERS. Click &apos;Next&apos; to see how to achieve this.</source>
        <translation>Discora é um jogo em que seu objetivo é fazer mais pontos que o adversário. Sua pontuação depende do número de peças DA SUA COR no tabuleiro VERDE. Para aumentar as peças da sua cor no tabuleiro, você precisa CAPTURAR AS PEÇAS DO ADVERSÁRIO. Clique em &apos;Próximo&apos; para ver como fazer isso.</translation>
    </message>
    <message>
        <source>In order to capture your opponents counter(s) you will have to surround the opponents counter(s). Let our counter be black. Click &apos;Next&apos; to see how to capture the highlighted white counter.</source>
        <translation>Para capturar peças do adversário, você precisa cercá-las. Digamos que nossas peças sejam as pretas. Clique em &apos;Próximo&apos; para ver como capturar a peça branca destacada.</translation>
    </message>
    <message>
        <source>Discora Tutor - Blacks turn</source>
        <translation>Tutorial do Discora - Vez das pretas</translation>
    </message>
    <message>
        <source>Now the white counter already has one black counter next to it. In order to surround it, we will place a NEW COUNTER on the highlighted EMPTY SQUARE. Click &apos;Next&apos; to continue.</source>
        <translation>A peça branca já tem uma peça preta ao lado. Para cercá-la, vamos colocar uma NOVA PEÇA na CASA VAZIA destacada. Clique em &apos;Próximo&apos; para continuar.</translation>
    </message>
    <message>
        <source>We have now placed a NEW COUNTER on the board to surround the white counter.</source>
        <translation>Colocamos uma NOVA PEÇA no tabuleiro para cercar a peça branca.</translation>
    </message>
    <message>
        <source>The white counter has now been CAPTURED by us. The score shows that we now have 4 counters on the gameboard.</source>
        <translation>Nós CAPTURAMOS a peça branca. O placar mostra que agora temos 4 peças no tabuleiro.</translation>
    </message>
    <message>
        <source>Discora Tutor - Whites turn</source>
        <translation>Tutorial do Discora - Vez das brancas</translation>
    </message>
    <message>
        <source>It is now whites turn to play. White can place his new counter on ANY ONE of the highlighted squares an capture one of our corresponding counter.</source>
        <translation>Agora é a vez das brancas. As brancas podem colocar a nova peça em QUALQUER UMA das casas destacadas e capturar a peça nossa correspondente.</translation>
    </message>
    <message>
        <source>Consider that white plays on the highlighted EMPTY SQUARE &amp; captures our corresponding highlighted counter.</source>
        <translation>Suponha que as brancas joguem na CASA VAZIA destacada e capturem a nossa peça destacada correspondente.</translation>
    </message>
    <message>
        <source>The end result of whites move is now shown. Verify the scores which have changed accordingly. It is now our turn to play.</source>
        <translation>Aqui está o resultado da jogada das brancas. Confira o placar, que mudou de acordo. Agora é a nossa vez.</translation>
    </message>
    <message>
        <source>We can now make our move at any of the highlighted squares. In each case we gain 2 points. 1 point for the newly placed counter &amp; 1 for the captured counter. Click on any of the highlighted squares &amp; observe what happens.</source>
        <translation>Agora podemos jogar em qualquer uma das casas destacadas. Em todos os casos ganhamos 2 pontos: 1 pela peça colocada e 1 pela peça capturada. Clique em uma das casas destacadas e veja o que acontece.</translation>
    </message>
    <message>
        <source>You should now have understood the basic game play. We shall now understand some important rules concerning Discora. Click &apos;Next&apos; to continue.</source>
        <translation>Agora você já entende o básico do jogo. Vamos ver algumas regras importantes do Discora. Clique em &apos;Próximo&apos; para continuar.</translation>
    </message>
    <message>
        <source>Consider a board situation as shown. It is whites turn to play. White will play at the highlighted empty square &amp; capture blacks highlighted counter.</source>
        <translation>Veja a posição no tabuleiro. É a vez das brancas. As brancas vão jogar na casa vazia destacada e capturar a peça preta destacada.</translation>
    </message>
    <message>
        <source>Now after the capture, it is found that the highlighted black counter is surrounded by highlighted whites counters. Then why was it not captured? The reason is that captures take place only by a NEW COUNTER. The highlighted black counter appears to be surrounded because the counter above it was just now captured by white. The counter above the highlighted black one is NOT A NEWLY PLACED ONE. Hence the highlighted black counter shall not be captured by white despite being surrounded by two of its counters.</source>
        <translation>Depois da captura, a peça preta destacada está cercada pelas peças brancas destacadas. Por que ela não foi capturada? Porque só uma NOVA PEÇA captura. A peça preta destacada parece cercada porque a peça acima dela acabou de ser capturada pelas brancas. A peça acima da preta destacada NÃO FOI RECÉM-COLOCADA. Por isso as brancas não capturam a peça preta destacada, mesmo cercada por duas peças brancas.</translation>
    </message>
    <message>
        <source>Another important rule about Discora is that you cannot place a new counter on the board if a capture is not possible. For example you cannot place a new counter at the highlighted square or similar other squares where no captures are possible. Trying to place a counter here will result in an ILLEGAL MOVE by you. Note that you DO NOT lose your turn for performing or attempting any illegal move.</source>
        <translation>Outra regra importante do Discora: você não pode colocar uma nova peça no tabuleiro se ela não capturar nada. Por exemplo, não pode colocar uma nova peça na casa destacada nem em outras casas onde nenhuma captura é possível. Tentar colocar uma peça ali é uma JOGADA INVÁLIDA. Repare que você NÃO perde a vez ao tentar uma jogada inválida.</translation>
    </message>
    <message>
        <source>That brings you to the end of the Discora tutorial. You should play a few games &amp; then read the help file for more hints &amp; further understanding. Click &apos;Close&apos; to quit the tutorial &amp; begin a new game.</source>
        <translation>Este é o fim do tutorial do Discora. Jogue algumas partidas e depois leia a ajuda para mais dicas e para entender melhor o jogo. Clique em &apos;Fechar&apos; para sair do tutorial e começar uma nova partida.</translation>
    </message>
</context>
<context>
    <name>discora::BoardView</name>
    <message>
        <source>white counter</source>
        <translation>peça branca</translation>
    </message>
    <message>
        <source>black counter</source>
        <translation>peça preta</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vazia</translation>
    </message>
    <message>
        <source>marked move</source>
        <translation>jogada marcada</translation>
    </message>
    <message>
        <source>row %1, column %2, %3, keyboard cursor</source>
        <translation>linha %1, coluna %2, %3, cursor do teclado</translation>
    </message>
    <message>
        <source>row %1, column %2, %3</source>
        <translation>linha %1, coluna %2, %3</translation>
    </message>
    <message>
        <source>Click to place your counter.</source>
        <translation>Clique para colocar sua peça.</translation>
    </message>
</context>
<context>
    <name>discora::Form2</name>
    <message>
        <source> &amp;Quit</source>
        <translation> Sai&amp;r</translation>
    </message>
    <message>
        <source>Saving configuration...</source>
        <translation>Salvando configurações...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Click on the board to place a counter.</source>
        <translation>Clique no tabuleiro para colocar uma peça.</translation>
    </message>
</context>
<context>
    <name>discora::Form3</name>
    <message>
        <source>New Game</source>
        <translation>Nova partida</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>&amp;Computer vs Player</source>
        <translation>Contra o &amp;computador</translation>
    </message>
    <message>
        <source>Play the game with the computer.</source>
        <translation>Jogar contra o computador.</translation>
    </message>
    <message>
        <source>&amp;Player vs Player</source>
        <translation>&amp;Dois jogadores</translation>
    </message>
    <message>
        <source>Play the game with another player.</source>
        <translation>Jogar com outra pessoa.</translation>
    </message>
    <message>
        <source>Start with</source>
        <translation>Quem começa</translation>
    </message>
    <message>
        <source>W&amp;hite</source>
        <translation>&amp;Brancas</translation>
    </message>
    <message>
        <source>White starts the game.</source>
        <translation>As brancas começam a partida.</translation>
    </message>
    <message>
        <source>B&amp;lack</source>
        <translation>&amp;Pretas</translation>
    </message>
    <message>
        <source>Black starts the game.</source>
        <translation>As pretas começam a partida.</translation>
    </message>
    <message>
        <source>Your color</source>
        <translation>Sua cor</translation>
    </message>
    <message>
        <source>Whit&amp;e</source>
        <translation>B&amp;rancas</translation>
    </message>
    <message>
        <source>You play with the white counters.</source>
        <translation>Você joga com as peças brancas.</translation>
    </message>
    <message>
        <source>Blac&amp;k</source>
        <translation>Pr&amp;etas</translation>
    </message>
    <message>
        <source>You play with the black counters.</source>
        <translation>Você joga com as peças pretas.</translation>
    </message>
    <message>
        <source>Choose options and click &apos;OK&apos; to begin.</source>
        <translation>Escolha as opções e clique em &apos;OK&apos; para começar.</translation>
    </message>
    <message>
        <source>Help box.</source>
        <translation>Caixa de ajuda.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Começar</translation>
    </message>
    <message>
        <source>Begin the game with selected options.</source>
        <translation>Começar a partida com as opções escolhidas.</translation>
    </message>
    <message>
        <source>Quit the game.</source>
        <translation>Sair do jogo.</translation>
    </message>
    <message>
        <source>Choose the game mode.</source>
        <translation>Escolha o modo de jogo.</translation>
    </message>
    <message>
        <source>Choose who will begin the game.</source>
        <translation>Escolha quem começa a partida.</translation>
    </message>
    <message>
        <source>Choose the color of your counter.</source>
        <translation>Escolha a cor das suas peças.</translation>
    </message>
    <message>
        <source>Open up the help file.</source>
        <translation>Abrir a ajuda.</translation>
    </message>
    <message>
        <source>Begin the game</source>
        <translation>Começar a partida</translation>
    </message>
    <message>
        <source>Quit Discora</source>
        <translation>Sair do Discora</translation>
    </message>
</context>
<context>
    <name>discora::GameMenus</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nova partida</translation>
    </message>
    <message>
        <source>&amp;Load Game</source>
        <translation>&amp;Carregar partida</translation>
    </message>
    <message>
        <source>&amp;Save Game</source>
        <translation>&amp;Salvar partida</translation>
    </message>
    <message>
        <source>Suggest &amp;Move</source>
        <translation>Sugerir &amp;jogada</translation>
    </message>
    <message>
        <source>&amp;Quit (Esc)</source>
        <translation>Sai&amp;r (Esc)</translation>
    </message>
    <message>
        <source>&amp;Undo Move</source>
        <translation>&amp;Desfazer jogada</translation>
    </message>
    <message>
        <source>&amp;Redo Move</source>
        <translation>Re&amp;fazer jogada</translation>
    </message>
    <message>
        <source>&amp;Copy Game</source>
        <translation>Co&amp;piar partida</translation>
    </message>
    <message>
        <source>&amp;Paste Game</source>
        <translation>Co&amp;lar partida</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>Setup &amp;Board</source>
        <translation>&amp;Montar tabuleiro</translation>
    </message>
    <message>
        <source>&amp;Computer Level</source>
        <translation>&amp;Nível do computador</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Iniciante</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Intermediário</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Especialista</translation>
    </message>
    <message>
        <source>M&amp;usic</source>
        <translation>Mú&amp;sica</translation>
    </message>
    <message>
        <source>Adjust &amp;Volume</source>
        <translation>Ajustar &amp;volume</translation>
    </message>
    <message>
        <source>Use &amp;Keyboard</source>
        <translation>Usar &amp;teclado</translation>
    </message>
    <message>
        <source>Customize ke&amp;yboard</source>
        <translation>Personalizar te&amp;clas</translation>
    </message>
    <message>
        <source>&amp;Flip Counters</source>
        <translation>Animar vira&amp;das</translation>
    </message>
    <message>
        <source>Animate &amp;Windows</source>
        <translation>Animar &amp;janelas</translation>
    </message>
    <message>
        <source>Show &amp;Last Move</source>
        <translation>Mostrar ú&amp;ltima jogada</translation>
    </message>
    <message>
        <source>Show Le&amp;gal Moves</source>
        <translation>Mostrar jo&amp;gadas válidas</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Reduzir</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>Tamanho r&amp;eal</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Instructions        F1</source>
        <translation>&amp;Instruções        F1</translation>
    </message>
    <message>
        <source>Hints &amp;&amp; &amp;Tactics</source>
        <translation>Dicas e &amp;táticas</translation>
    </message>
    <message>
        <source>&amp;Run Tutor</source>
        <translation>Abrir t&amp;utorial</translation>
    </message>
    <message>
        <source>Lic&amp;ense</source>
        <translation>&amp;Licença</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre o Discora</translation>
    </message>
    <message>
        <source>Move L&amp;ist</source>
        <translation>L&amp;ista de jogadas</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avançado</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Mestre</translation>
    </message>
</context>
<context>
    <name>discora::HelpWindow</name>
    <message>
        <source>Discora Help</source>
        <translation>Ajuda do Discora</translation>
    </message>
    <message>
        <source>Discora Help - %1</source>
        <translation>Ajuda do Discora - %1</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sumário</translation>
    </message>
    <message>
        <source>Show the list of help topics.</source>
        <translation>Mostrar a lista de tópicos da ajuda.</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Voltar</translation>
    </message>
    <message>
        <source>Go back to the page shown before.</source>
        <translation>Voltar à página anterior.</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Avançar</translation>
    </message>
    <message>
        <source>Go forward again.</source>
        <translation>Avançar de novo.</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Put the help away (Escape).</source>
        <translation>Fechar a ajuda (Esc).</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Page missing&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;p&gt;The help page &lt;b&gt;%1&lt;/b&gt; was not found in %2.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;Página ausente&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;p&gt;A página de ajuda &lt;b&gt;%1&lt;/b&gt; não foi encontrada em %2.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>discora::InfoPanel</name>
    <message>
        <source>Current player</source>
        <translation>Jogador da vez</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jogador</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Barra de status</translation>
    </message>
    <message>
        <source>Computer Level</source>
        <translation>Nível do computador</translation>
    </message>
    <message>
        <source>Computers level of play.</source>
        <translation>Nível de jogo do computador.</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Placar</translation>
    </message>
    <message>
        <source>Whites score.</source>
        <translation>Pontos das brancas.</translation>
    </message>
    <message>
        <source>Blacks score.</source>
        <translation>Pontos das pretas.</translation>
    </message>
    <message>
        <source>White has %1 counters on the board.</source>
        <translation>As brancas têm %1 peças no tabuleiro.</translation>
    </message>
    <message>
        <source>Black has %1 counters on the board.</source>
        <translation>As pretas têm %1 peças no tabuleiro.</translation>
    </message>
    <message>
        <source>The computer is playing on level %1 .</source>
        <translation>O computador está jogando no nível %1 .</translation>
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
        <translation>Avançado</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Mestre</translation>
    </message>
</context>
<context>
    <name>discora::KeyCustom</name>
    <message>
        <source>Keyboard Settings</source>
        <translation>Configurações do teclado</translation>
    </message>
    <message>
        <source>Help.</source>
        <translation>Ajuda.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Apply settings and return to game.</source>
        <translation>Aplicar as configurações e voltar ao jogo.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Return to game without applying the settings.</source>
        <translation>Voltar ao jogo sem aplicar as configurações.</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>Clique esquerdo</translation>
    </message>
    <message>
        <source>Key to use for left click.</source>
        <translation>Tecla que faz o clique esquerdo.</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Use the Enter key.</source>
        <translation>Usar a tecla Enter.</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Outra</translation>
    </message>
    <message>
        <source>Specify a new key.</source>
        <translation>Escolher outra tecla.</translation>
    </message>
    <message>
        <source>Type in the key to use for left click.</source>
        <translation>Digite a tecla que fará o clique esquerdo.</translation>
    </message>
    <message>
        <source>Enable arrow keys also.</source>
        <translation>Usar também as setas.</translation>
    </message>
    <message>
        <source>Use arrow keys also along with the above settings.</source>
        <translation>Usar também as teclas de seta, além das configurações acima.</translation>
    </message>
    <message>
        <source>Current keyboard settings.</source>
        <translation>Configurações atuais do teclado.</translation>
    </message>
    <message>
        <source>Help box.</source>
        <translation>Caixa de ajuda.</translation>
    </message>
    <message>
        <source>Use %1 as left click.</source>
        <translation>Usar %1 como clique esquerdo.</translation>
    </message>
    <message>
        <source>No Left-Click key specified</source>
        <translation>Nenhuma tecla de clique esquerdo definida</translation>
    </message>
    <message>
        <source>Discora - Customize Keyboard Error</source>
        <translation>Discora - Erro ao personalizar teclas</translation>
    </message>
    <message>
        <source>Save settings and return to game.</source>
        <translation>Salvar as configurações e voltar ao jogo.</translation>
    </message>
    <message>
        <source>Return to game without saving settings.</source>
        <translation>Voltar ao jogo sem salvar as configurações.</translation>
    </message>
    <message>
        <source>Open up the help file.</source>
        <translation>Abrir a ajuda.</translation>
    </message>
    <message>
        <source>Allow use of arrow keys.</source>
        <translation>Permitir o uso das setas.</translation>
    </message>
    <message>
        <source>Use enter for left click.</source>
        <translation>Usar Enter como clique esquerdo.</translation>
    </message>
    <message>
        <source>Up - %1</source>
        <translation>Cima - %1</translation>
    </message>
    <message>
        <source>Down - %1</source>
        <translation>Baixo - %1</translation>
    </message>
    <message>
        <source>Right - %1</source>
        <translation>Direita - %1</translation>
    </message>
    <message>
        <source>Left - %1</source>
        <translation>Esquerda - %1</translation>
    </message>
</context>
<context>
    <name>discora::MoveList</name>
    <message>
        <source>Moves</source>
        <translation>Jogadas</translation>
    </message>
    <message>
        <source>Move list</source>
        <translation>Lista de jogadas</translation>
    </message>
</context>
<context>
    <name>discora::SavedGameDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 já existe.
Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>%1
There is no such file. Check the name and the folder.</source>
        <translation>%1
Esse arquivo não existe. Verifique o nome e a pasta.</translation>
    </message>
</context>
<context>
    <name>discora::SetupBoard</name>
    <message>
        <source>Setup Board</source>
        <translation>Montar tabuleiro</translation>
    </message>
    <message>
        <source>Clear the board</source>
        <translation>Limpar o tabuleiro</translation>
    </message>
    <message>
        <source>Four corner advantage to white.</source>
        <translation>Vantagem dos quatro cantos para as brancas.</translation>
    </message>
    <message>
        <source>Four corner advantage to black.</source>
        <translation>Vantagem dos quatro cantos para as pretas.</translation>
    </message>
    <message>
        <source>Border advantage to white.</source>
        <translation>Vantagem das bordas para as brancas.</translation>
    </message>
    <message>
        <source>Border advantage to black.</source>
        <translation>Vantagem das bordas para as pretas.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Tutorial do Discora</translation>
    </message>
    <message>
        <source>Tutor</source>
        <translation>Tutorial</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>Continue.</source>
        <translation>Continuar.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Quit tutor.</source>
        <translation>Sair do tutorial.</translation>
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
        <translation>Volume dos efeitos sonoros</translation>
    </message>
    <message>
        <source>Music volume</source>
        <translation>Volume da música</translation>
    </message>
    <message>
        <source>&amp;Sound effects</source>
        <translation>&amp;Efeitos sonoros</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <translation>&amp;Música</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
</context>
<context>
    <name>discora::frmAbout</name>
    <message>
        <source>About Discora</source>
        <translation>Sobre o Discora</translation>
    </message>
    <message>
        <source>Discora - A game of strategy from the mysterious east.</source>
        <translation>Discora - Um jogo de estratégia do misterioso Oriente.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Close this box and return to the game</source>
        <translation>Fechar esta janela e voltar ao jogo</translation>
    </message>
    <message>
        <source>Discora is free software and comes as it is, without any warranty.
Nothing promises that it works well or suits any purpose of yours.
Its makers are not liable for any harm or loss that comes from using it.
You may copy, change and share it under the terms of the MIT licence.
The full licence belongs in license.txt beside the program; that file is missing.
</source>
        <translation>O Discora é software livre e é fornecido como está, sem nenhuma garantia.
Nada garante que ele funcione bem ou sirva a algum propósito seu.
Seus autores não respondem por nenhum dano ou perda causados pelo uso dele.
Você pode copiá-lo, modificá-lo e distribuí-lo nos termos da licença MIT.
A licença completa deveria estar em license.txt, ao lado do programa; esse arquivo está faltando.
</translation>
    </message>
</context>
</TS>
