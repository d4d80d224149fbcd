<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>GameTexts</name>
    <message>
        <source>Cancel Not Now Posible</source>
        <translation>Agora não dá para desfazer</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>The program&apos;s folder cannot be found: %1. The board&apos;s pictures cannot be shown.</source>
        <translation>A pasta do programa não foi encontrada: %1. As imagens do tabuleiro não podem ser mostradas.</translation>
    </message>
    <message>
        <source>Moves cannot be recorded: %1.</source>
        <translation>Os lances não podem ser registrados: %1.</translation>
    </message>
    <message>
        <source>This copy will close.</source>
        <translation>Esta cópia será fechada.</translation>
    </message>
    <message>
        <source>Another copy of the game (process %1) is already playing with the journal %2.</source>
        <translation>Outra cópia do jogo (processo %1) já está jogando com o registro %2.</translation>
    </message>
    <message>
        <source>Another copy of the game is already playing with the journal %1.</source>
        <translation>Outra cópia do jogo já está jogando com o registro %1.</translation>
    </message>
    <message>
        <source>Two copies cannot share one journal, so this copy will close.</source>
        <translation>Duas cópias não podem dividir um registro, então esta cópia será fechada.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be kept for this copy of the game: the file system that holds it cannot lock files (its lock file %2 could not be locked: %3), so this copy cannot make sure it is the only one playing with the journal.</source>
        <translation>O registro %1 não pode ser reservado para esta cópia do jogo: o sistema de arquivos que o guarda não consegue travar arquivos (o arquivo de trava %2 não pôde ser travado: %3), então esta cópia não pode garantir que é a única jogando com o registro.</translation>
    </message>
    <message>
        <source>Start the game from a folder on a local disk, or have the file system&apos;s lock service started.</source>
        <translation>Inicie o jogo a partir de uma pasta num disco local, ou peça que o serviço de travas do sistema de arquivos seja iniciado.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be kept for this copy of the game: another program has its lock file %2 open (%3).</source>
        <translation>O registro %1 não pode ser reservado para esta cópia do jogo: outro programa está com o arquivo de trava %2 aberto (%3).</translation>
    </message>
    <message>
        <source>Wait until that program lets go of the file, then start the game again.</source>
        <translation>Espere até que esse programa libere o arquivo e inicie o jogo de novo.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be kept for this copy of the game: where its lock file %2 should be, there is something else (%3).</source>
        <translation>O registro %1 não pode ser reservado para esta cópia do jogo: onde deveria estar o arquivo de trava %2 há outra coisa (%3).</translation>
    </message>
    <message>
        <source>Remove %1 and start the game again.</source>
        <translation>Remova %1 e inicie o jogo de novo.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be kept for this copy of the game: its lock file %2 could not be opened or made (%3).</source>
        <translation>O registro %1 não pode ser reservado para esta cópia do jogo: o arquivo de trava %2 não pôde ser aberto nem criado (%3).</translation>
    </message>
    <message>
        <source>If no copy of the game is running, remove %1 and start the game again.</source>
        <translation>Se nenhuma cópia do jogo estiver rodando, remova %1 e inicie o jogo de novo.</translation>
    </message>
    <message>
        <source>The journal is damaged. The file %1: %2.</source>
        <translation>O registro está danificado. O arquivo %1: %2.</translation>
    </message>
    <message>
        <source>The journal is too large to read. The file %1: %2.</source>
        <translation>O registro é grande demais para ser lido. O arquivo %1: %2.</translation>
    </message>
    <message>
        <source>The journal could not be read %1: %2.</source>
        <translation>Não foi possível ler o registro %1: %2.</translation>
    </message>
    <message>
        <source>To play on, close the game and start it again.</source>
        <translation>Para continuar jogando, feche o jogo e inicie-o de novo.</translation>
    </message>
    <message>
        <source>The move could not be recorded in the journal %1: %2.</source>
        <translation>O lance não pôde ser anotado no registro %1: %2.</translation>
    </message>
    <message>
        <source>The move was not made.</source>
        <translation>O lance não foi feito.</translation>
    </message>
    <message>
        <source>A new game could not be started: the journal could not be written %1: %2.</source>
        <translation>Não foi possível começar uma nova partida: o registro não pôde ser gravado %1: %2.</translation>
    </message>
    <message>
        <source>The board is left as it was.</source>
        <translation>O tabuleiro fica como estava.</translation>
    </message>
    <message>
        <source>No move was taken back.</source>
        <translation>Nenhum lance foi desfeito.</translation>
    </message>
    <message>
        <source>The journal is damaged and no move was taken back. The file %1: %2.</source>
        <translation>O registro está danificado e nenhum lance foi desfeito. O arquivo %1: %2.</translation>
    </message>
    <message>
        <source>The address %1 could not be opened: %2.</source>
        <translation>Não foi possível abrir o endereço %1: %2.</translation>
    </message>
    <message>
        <source>The picture file %1 could not be shown: %2.</source>
        <translation>Não foi possível mostrar o arquivo de imagem %1: %2.</translation>
    </message>
    <message>
        <source>The new game was started and its journal %1 written, but the disk reported an error while making it durable: %2.</source>
        <translation>A nova partida começou e o registro %1 foi gravado, mas o disco informou um erro ao torná-lo durável: %2.</translation>
    </message>
    <message>
        <source>If the computer loses power now, the journal may come back as it was before this game.</source>
        <translation>Se o computador ficar sem energia agora, o registro pode voltar a ser como era antes desta partida.</translation>
    </message>
    <message>
        <source>The move was made and recorded in the journal %1, but the disk reported an error while making it durable: %2.</source>
        <translation>O lance foi feito e anotado no registro %1, mas o disco informou um erro ao torná-lo durável: %2.</translation>
    </message>
    <message>
        <source>If the computer loses power now, the journal may lose this move.</source>
        <translation>Se o computador ficar sem energia agora, o registro pode perder este lance.</translation>
    </message>
    <message>
        <source>this desktop has no program that opens it, or could not start one</source>
        <translation>esta área de trabalho não tem um programa que o abra, ou não conseguiu iniciar um</translation>
    </message>
    <message>
        <source>it is larger than any board picture</source>
        <translation>ele é maior que qualquer imagem do tabuleiro</translation>
    </message>
    <message>
        <source>it is not one of the game&apos;s pictures</source>
        <translation>não é nenhuma das imagens do jogo</translation>
    </message>
    <message>
        <source>the program&apos;s folder, which holds the pictures, cannot be found</source>
        <translation>a pasta do programa, que guarda as imagens, não foi encontrada</translation>
    </message>
    <message>
        <source>the file is missing in %1</source>
        <translation>o arquivo está faltando em %1</translation>
    </message>
    <message>
        <source>the file %1 is not a readable bitmap</source>
        <translation>o arquivo %1 não é um bitmap legível</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>é uma pasta, não um arquivo</translation>
    </message>
    <message>
        <source>it is a pipe or socket, not a file</source>
        <translation>é um pipe ou socket, não um arquivo</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>é um dispositivo, não um arquivo</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>an empty line</source>
        <translation>uma linha vazia</translation>
    </message>
    <message>
        <source>%1 is not a cell number of the board</source>
        <translation>%1 não é um número de casa do tabuleiro</translation>
    </message>
    <message>
        <source>%1 is not one of the game&apos;s pictures</source>
        <translation>%1 não é nenhuma das imagens do jogo</translation>
    </message>
    <message>
        <source>%1 is not a picture of cell %2&apos;s colour</source>
        <translation>%1 não é uma imagem da cor da casa %2</translation>
    </message>
    <message>
        <source>%1 is not a square colour</source>
        <translation>%1 não é uma cor de casa</translation>
    </message>
    <message>
        <source>cell %1 has the square colour %2, not %3</source>
        <translation>a casa %1 tem a cor %2, não %3</translation>
    </message>
    <message>
        <source>%1 is not a piece code</source>
        <translation>%1 não é um código de pedra</translation>
    </message>
    <message>
        <source>the piece code %1 is not the code of %2</source>
        <translation>o código de pedra %1 não é o código de %2</translation>
    </message>
    <message>
        <source>cell %1 holds no piece, and a move moves one</source>
        <translation>a casa %1 não tem pedra, e um lance move uma</translation>
    </message>
    <message>
        <source>a move from cell %1 onto itself</source>
        <translation>um lance da casa %1 para ela mesma</translation>
    </message>
    <message>
        <source>cells %1 and %2 are of different square colours, and a piece keeps to its colour</source>
        <translation>as casas %1 e %2 são de cores diferentes, e uma pedra fica na sua cor</translation>
    </message>
    <message>
        <source>cell %1 holds a piece of the moving side</source>
        <translation>a casa %1 tem uma pedra do lado que joga</translation>
    </message>
    <message>
        <source>it holds %1 values, which is no whole number of moves</source>
        <translation>ele tem %1 valores, o que não é um número inteiro de lances</translation>
    </message>
    <message>
        <source>it changed while being read</source>
        <translation>ele mudou durante a leitura</translation>
    </message>
    <message>
        <source>it holds %1 bytes, and the game reads journals of at most %2 bytes</source>
        <translation>ele tem %1 bytes, e o jogo lê registros de no máximo %2 bytes</translation>
    </message>
    <message>
        <source>line %1 is longer than %2 bytes</source>
        <translation>a linha %1 passa de %2 bytes</translation>
    </message>
    <message>
        <source>a line is longer than %1 bytes</source>
        <translation>uma linha passa de %1 bytes</translation>
    </message>
    <message>
        <source>it changed while being written</source>
        <translation>ele mudou durante a escrita</translation>
    </message>
    <message>
        <source>its last byte could not be read to start the record on a line of its own (%1)</source>
        <translation>não foi possível ler o último byte dele para começar a anotação numa linha própria (%1)</translation>
    </message>
    <message>
        <source>its folder could not be synced (%1)</source>
        <translation>não foi possível gravar a pasta dele no disco (%1)</translation>
    </message>
    <message>
        <source>an unfinished record at its end could not be cut back (%1)</source>
        <translation>não foi possível cortar uma anotação incompleta no final dele (%1)</translation>
    </message>
    <message>
        <source>its lock file %1 could not be written (%2)</source>
        <translation>não foi possível escrever o arquivo de trava %1 dele (%2)</translation>
    </message>
    <message>
        <source>%1; what was written of the record could not be cut back (%2), and the next move will try that first</source>
        <translation>%1; não foi possível cortar o que foi escrito da anotação (%2), e o próximo lance tentará isso primeiro</translation>
    </message>
    <message>
        <source>the journal&apos;s lock file %1 was removed or replaced while this copy was playing, and another copy of the game holds it now</source>
        <translation>o arquivo de trava %1 do registro foi removido ou substituído enquanto esta cópia jogava, e outra cópia do jogo o tem agora</translation>
    </message>
    <message>
        <source>the journal&apos;s lock file %1 was removed or replaced while this copy was playing, and it could not be taken again (%2)</source>
        <translation>o arquivo de trava %1 do registro foi removido ou substituído enquanto esta cópia jogava, e não pôde ser retomado (%2)</translation>
    </message>
    <message>
        <source>the journal&apos;s lock file %1 was removed or replaced while this copy was playing, and the journal is no longer as this copy left it (another copy of the game may have played with it)</source>
        <translation>o arquivo de trava %1 do registro foi removido ou substituído enquanto esta cópia jogava, e o registro não está mais como esta cópia o deixou (outra cópia do jogo talvez tenha jogado com ele)</translation>
    </message>
    <message>
        <source>no folder was chosen for the journal</source>
        <translation>nenhuma pasta foi escolhida para o registro</translation>
    </message>
    <message>
        <source>it is not a folder the system names</source>
        <translation>não é uma pasta que o sistema nomeia</translation>
    </message>
    <message>
        <source>no free name for a new file could be found</source>
        <translation>nenhum nome livre para um arquivo novo foi encontrado</translation>
    </message>
    <message>
        <source>the program&apos;s folder %1 (%2) cannot be written, and the system names no data folder for the game</source>
        <translation>não é possível gravar na pasta do programa %1 (%2), e o sistema não indica nenhuma pasta de dados para o jogo</translation>
    </message>
    <message>
        <source>it could not be made: %1</source>
        <translation>não foi possível criá-la: %1</translation>
    </message>
    <message>
        <source>neither the program&apos;s folder %1 (%2) nor the data folder %3 (%4) can be written</source>
        <translation>não é possível gravar nem na pasta do programa %1 (%2) nem na pasta de dados %3 (%4)</translation>
    </message>
</context>
<context>
    <name>SpokenNames</name>
    <message>
        <source>lifted</source>
        <translation>levantada</translation>
    </message>
    <message>
        <source>not moved</source>
        <translation>não movida</translation>
    </message>
    <message>
        <source>Cell %1</source>
        <translation>Casa %1</translation>
    </message>
    <message>
        <source>Cell %1: %2</source>
        <translation>Casa %1: %2</translation>
    </message>
    <message>
        <source>White wins: %1</source>
        <translation>Vitórias do Branco: %1</translation>
    </message>
    <message>
        <source>Yellow wins: %1</source>
        <translation>Vitórias do Amarelo: %1</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Branco</translation>
    </message>
    <message>
        <source>Win for White</source>
        <translation>Vitória do Branco</translation>
    </message>
    <message>
        <source>Win for Yellow</source>
        <translation>Vitória do Amarelo</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vazia</translation>
    </message>
    <message>
        <source>Yellow man</source>
        <translation>pedra amarela</translation>
    </message>
    <message>
        <source>White man</source>
        <translation>pedra branca</translation>
    </message>
    <message>
        <source>Yellow king</source>
        <translation>dama amarela</translation>
    </message>
    <message>
        <source>White king</source>
        <translation>dama branca</translation>
    </message>
</context>
<context>
    <name>WindowingFailure</name>
    <message>
        <source>the Qt platform plugin &quot;%1&quot; could not be loaded: it is not installed (the package %2 brings it).</source>
        <translation>não foi possível carregar o plugin de plataforma do Qt &quot;%1&quot;: ele não está instalado (o pacote %2 o traz).</translation>
    </message>
    <message>
        <source>the Qt platform plugin &quot;%1&quot; could not be loaded: there is no such plugin.</source>
        <translation>não foi possível carregar o plugin de plataforma do Qt &quot;%1&quot;: esse plugin não existe.</translation>
    </message>
    <message>
        <source>the Qt platform plugin &quot;%1&quot; could not be loaded: there is no such plugin (there are: %2).</source>
        <translation>não foi possível carregar o plugin de plataforma do Qt &quot;%1&quot;: esse plugin não existe (há: %2).</translation>
    </message>
    <message>
        <source>there is no X11 or Wayland display to open a window on (Qt&apos;s platform plugin &quot;%1&quot; found none to connect to).</source>
        <translation>não há nenhuma tela X11 ou Wayland para abrir uma janela (o plugin de plataforma do Qt &quot;%1&quot; não encontrou nenhuma).</translation>
    </message>
    <message>
        <source>the Qt platform plugin &quot;%1&quot; could not be started.</source>
        <translation>não foi possível iniciar o plugin de plataforma do Qt &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>no window can be opened: %1</source>
        <translation>nenhuma janela pode ser aberta: %1</translation>
    </message>
</context>
<context>
    <name>orvane::AboutBox</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>As informações do sistema não estão disponíveis agora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Info. sistema...</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 Orvane Games</source>
        <translation>Copyright © 2026 Orvane Games</translation>
    </message>
    <message>
        <source>This program is protected by copyright law and may not be sold or passed on for payment.</source>
        <translation>Este programa é protegido pela lei de direitos autorais e não pode ser vendido nem passado adiante mediante pagamento.</translation>
    </message>
</context>
<context>
    <name>orvane::AppContext</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versão %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>orvane::BoardWindow</name>
    <message>
        <source>Score Board</source>
        <translation>Placar</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amar.</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>Vence</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>Nova partida</translation>
    </message>
    <message>
        <source>Cancel Last Move</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Reset Counter</source>
        <translation>Zerar</translation>
    </message>
    <message>
        <source>Playing Board</source>
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>Directions</source>
        <translation>Regras</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>While</source>
        <translation>Branco</translation>
    </message>
</context>
<context>
    <name>orvane::CommandLine</name>
    <message>
        <source>Usage: %1 [options]
</source>
        <translation>Uso: %1 [opções]
</translation>
    </message>
    <message>
        <source>Checkers for two people sharing one computer, on both colours of squares.

Options:
</source>
        <translation>Damas para duas pessoas num mesmo computador, nas casas das duas cores.

Opções:
</translation>
    </message>
    <message>
        <source>
Qt&apos;s own options, such as -platform NAME and -style NAME, are accepted too.
See the manual page orvane(6) for the keys, the mouse and the files.
</source>
        <translation>
As opções próprias do Qt, como -platform NOME e -style NOME, também são aceitas.
A página de manual orvane(6) descreve as teclas, o mouse e os arquivos.
</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Mostrar esta ajuda e sair.</translation>
    </message>
    <message>
        <source>Show the program&apos;s name and version and end.</source>
        <translation>Mostrar o nome e a versão do programa e sair.</translation>
    </message>
    <message>
        <source>Start the game as the user logged on to the desktop, without the administrator rights of the program that starts it (the Windows installer&apos;s last page does so).</source>
        <translation>Iniciar o jogo como o usuário conectado à área de trabalho, sem os direitos de administrador do programa que o inicia (a última página do instalador do Windows faz isso).</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for the options.
</source>
        <translation>%1: %2
Tente &apos;%1 --help&apos; para ver as opções.
</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>orvane::DirectionsScreen</name>
    <message>
        <source>1. The object of the game is to capture all the opponents checkers.</source>
        <translation>1. O objetivo do jogo é capturar todas as pedras do adversário.</translation>
    </message>
    <message>
        <source>2. Pieces may move forward on a diagonal to a square of the same color. Kings may move in any direction on a diagonal.</source>
        <translation>2. As pedras avançam na diagonal para uma casa da mesma cor. As damas andam na diagonal em qualquer direção.</translation>
    </message>
    <message>
        <source>3. Capture of an opponents piece is mandatory. Capture may be done only on a diagonal move. To capture, move your checker to the space occupied by the opponent, and then to the free space beyond. </source>
        <translation>3. A captura de uma pedra do adversário é obrigatória. Só se captura na diagonal: leve sua pedra à casa do adversário e depois à casa livre logo atrás.</translation>
    </message>
    <message>
        <source>4. Kings will be crowned automatically.</source>
        <translation>4. As pedras viram dama automaticamente.</translation>
    </message>
    <message>
        <source>5. Use the Cancel Last Move button to cancel your last move.</source>
        <translation>5. O botão Desfazer desfaz o seu último lance.</translation>
    </message>
    <message>
        <source>6. In the event all checkers can not be captured, the player with the most checkers at the end is the winner.</source>
        <translation>6. Se nem todas as pedras puderem ser capturadas, vence quem tiver mais pedras no fim.</translation>
    </message>
    <message>
        <source>Directions</source>
        <translation>Regras</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>The Rules</source>
        <translation>As regras</translation>
    </message>
</context>
<context>
    <name>orvane::InfoScreen</name>
    <message>
        <source>Help 1 -- General Information</source>
        <translation>Ajuda 1 -- Informações gerais</translation>
    </message>
    <message>
        <source>1. This is  FREEWARE and may  be distributed without charge.</source>
        <translation>1. Este é um FREEWARE e pode ser distribuído de graça.</translation>
    </message>
    <message>
        <source>2. Other software is available at:  </source>
        <translation>2. Mais programas em:</translation>
    </message>
    <message>
        <source>3. Orvane was designed by Elena Marsh.</source>
        <translation>3. Orvane foi criado por Elena Marsh.</translation>
    </message>
    <message>
        <source>4. Direct all questions to:</source>
        <translation>4. Envie suas perguntas para:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>orvane::MainFrame</name>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Jogar</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>orvane::WelcomeScreen</name>
    <message>
        <source>Welcome</source>
        <translation>Boas-vindas</translation>
    </message>
    <message>
        <source>Copyright © 2026 Orvane Games</source>
        <translation>Copyright © 2026 Orvane Games</translation>
    </message>
</context>
</TS>
