<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>GameTexts</name>
    <message>
        <source>Cancel Not Now Posible</source>
        <translation>Ahora no se puede deshacer</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>The program&apos;s folder cannot be found: %1. The board&apos;s pictures cannot be shown.</source>
        <translation>No se encuentra la carpeta del programa: %1. No se pueden mostrar las imágenes del tablero.</translation>
    </message>
    <message>
        <source>Moves cannot be recorded: %1.</source>
        <translation>No se pueden registrar las jugadas: %1.</translation>
    </message>
    <message>
        <source>This copy will close.</source>
        <translation>Esta copia se cerrará.</translation>
    </message>
    <message>
        <source>Another copy of the game (process %1) is already playing with the journal %2.</source>
        <translation>Otra copia del juego (proceso %1) ya está jugando con el registro %2.</translation>
    </message>
    <message>
        <source>Another copy of the game is already playing with the journal %1.</source>
        <translation>Otra copia del juego ya está jugando con el registro %1.</translation>
    </message>
    <message>
        <source>Two copies cannot share one journal, so this copy will close.</source>
        <translation>Dos copias no pueden compartir un registro, así que esta copia se cerrará.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be kept for this copy of the game: the file system that holds it cannot lock files (its lock file %2 could not be locked: %3), so this copy cannot make sure it is the only one playing with the journal.</source>
        <translation>El registro %1 no se puede reservar para esta copia del juego: el sistema de archivos que lo contiene no puede bloquear archivos (su archivo de bloqueo %2 no se pudo bloquear: %3), así que esta copia no puede asegurarse de ser la única que juega con el registro.</translation>
    </message>
    <message>
        <source>Start the game from a folder on a local disk, or have the file system&apos;s lock service started.</source>
        <translation>Inicie el juego desde una carpeta de un disco local, o haga que se inicie el servicio de bloqueo del sistema de archivos.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be kept for this copy of the game: another program has its lock file %2 open (%3).</source>
        <translation>El registro %1 no se puede reservar para esta copia del juego: otro programa tiene abierto su archivo de bloqueo %2 (%3).</translation>
    </message>
    <message>
        <source>Wait until that program lets go of the file, then start the game again.</source>
        <translation>Espere a que ese programa suelte el archivo y vuelva a iniciar el juego.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be kept for this copy of the game: where its lock file %2 should be, there is something else (%3).</source>
        <translation>El registro %1 no se puede reservar para esta copia del juego: donde debería estar su archivo de bloqueo %2 hay otra cosa (%3).</translation>
    </message>
    <message>
        <source>Remove %1 and start the game again.</source>
        <translation>Elimine %1 y vuelva a iniciar el juego.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be kept for this copy of the game: its lock file %2 could not be opened or made (%3).</source>
        <translation>El registro %1 no se puede reservar para esta copia del juego: su archivo de bloqueo %2 no se pudo abrir ni crear (%3).</translation>
    </message>
    <message>
        <source>If no copy of the game is running, remove %1 and start the game again.</source>
        <translation>Si no hay ninguna copia del juego en marcha, elimine %1 y vuelva a iniciar el juego.</translation>
    </message>
    <message>
        <source>The journal is damaged. The file %1: %2.</source>
        <translation>El registro está dañado. El archivo %1: %2.</translation>
    </message>
    <message>
        <source>The journal is too large to read. The file %1: %2.</source>
        <translation>El registro es demasiado grande para leerlo. El archivo %1: %2.</translation>
    </message>
    <message>
        <source>The journal could not be read %1: %2.</source>
        <translation>No se pudo leer el registro %1: %2.</translation>
    </message>
    <message>
        <source>To play on, close the game and start it again.</source>
        <translation>Para seguir jugando, cierre el juego y vuelva a iniciarlo.</translation>
    </message>
    <message>
        <source>The move could not be recorded in the journal %1: %2.</source>
        <translation>No se pudo anotar la jugada en el registro %1: %2.</translation>
    </message>
    <message>
        <source>The move was not made.</source>
        <translation>La jugada no se hizo.</translation>
    </message>
    <message>
        <source>A new game could not be started: the journal could not be written %1: %2.</source>
        <translation>No se pudo empezar una partida nueva: no se pudo escribir el registro %1: %2.</translation>
    </message>
    <message>
        <source>The board is left as it was.</source>
        <translation>El tablero queda como estaba.</translation>
    </message>
    <message>
        <source>No move was taken back.</source>
        <translation>No se deshizo ninguna jugada.</translation>
    </message>
    <message>
        <source>The journal is damaged and no move was taken back. The file %1: %2.</source>
        <translation>El registro está dañado y no se deshizo ninguna jugada. El archivo %1: %2.</translation>
    </message>
    <message>
        <source>The address %1 could not be opened: %2.</source>
        <translation>No se pudo abrir la dirección %1: %2.</translation>
    </message>
    <message>
        <source>The picture file %1 could not be shown: %2.</source>
        <translation>No se pudo mostrar el archivo de imagen %1: %2.</translation>
    </message>
    <message>
        <source>The new game was started and its journal %1 written, but the disk reported an error while making it durable: %2.</source>
        <translation>La partida nueva empezó y su registro %1 se escribió, pero el disco informó de un error al hacerlo duradero: %2.</translation>
    </message>
    <message>
        <source>If the computer loses power now, the journal may come back as it was before this game.</source>
        <translation>Si el ordenador se queda sin corriente ahora, el registro puede quedar como estaba antes de esta partida.</translation>
    </message>
    <message>
        <source>The move was made and recorded in the journal %1, but the disk reported an error while making it durable: %2.</source>
        <translation>La jugada se hizo y se anotó en el registro %1, pero el disco informó de un error al hacerla duradera: %2.</translation>
    </message>
    <message>
        <source>If the computer loses power now, the journal may lose this move.</source>
        <translation>Si el ordenador se queda sin corriente ahora, el registro puede perder esta jugada.</translation>
    </message>
    <message>
        <source>this desktop has no program that opens it, or could not start one</source>
        <translation>este escritorio no tiene ningún programa que la abra, o no pudo iniciar ninguno</translation>
    </message>
    <message>
        <source>it is larger than any board picture</source>
        <translation>es más grande que cualquier imagen del tablero</translation>
    </message>
    <message>
        <source>it is not one of the game&apos;s pictures</source>
        <translation>no es ninguna de las imágenes del juego</translation>
    </message>
    <message>
        <source>the program&apos;s folder, which holds the pictures, cannot be found</source>
        <translation>no se encuentra la carpeta del programa, que guarda las imágenes</translation>
    </message>
    <message>
        <source>the file is missing in %1</source>
        <translation>falta el archivo en %1</translation>
    </message>
    <message>
        <source>the file %1 is not a readable bitmap</source>
        <translation>el archivo %1 no es un mapa de bits legible</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>it is a pipe or socket, not a file</source>
        <translation>es una tubería o un socket, no un archivo</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>es un dispositivo, no un archivo</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>an empty line</source>
        <translation>una línea vacía</translation>
    </message>
    <message>
        <source>%1 is not a cell number of the board</source>
        <translation>%1 no es un número de casilla del tablero</translation>
    </message>
    <message>
        <source>%1 is not one of the game&apos;s pictures</source>
        <translation>%1 no es ninguna de las imágenes del juego</translation>
    </message>
    <message>
        <source>%1 is not a picture of cell %2&apos;s colour</source>
        <translation>%1 no es una imagen del color de la casilla %2</translation>
    </message>
    <message>
        <source>%1 is not a square colour</source>
        <translation>%1 no es un color de casilla</translation>
    </message>
    <message>
        <source>cell %1 has the square colour %2, not %3</source>
        <translation>la casilla %1 tiene el color %2, no %3</translation>
    </message>
    <message>
        <source>%1 is not a piece code</source>
        <translation>%1 no es un código de pieza</translation>
    </message>
    <message>
        <source>the piece code %1 is not the code of %2</source>
        <translation>el código de pieza %1 no es el código de %2</translation>
    </message>
    <message>
        <source>cell %1 holds no piece, and a move moves one</source>
        <translation>la casilla %1 no tiene pieza, y una jugada mueve una</translation>
    </message>
    <message>
        <source>a move from cell %1 onto itself</source>
        <translation>una jugada de la casilla %1 a sí misma</translation>
    </message>
    <message>
        <source>cells %1 and %2 are of different square colours, and a piece keeps to its colour</source>
        <translation>las casillas %1 y %2 son de colores distintos, y una pieza no sale de su color</translation>
    </message>
    <message>
        <source>cell %1 holds a piece of the moving side</source>
        <translation>la casilla %1 tiene una pieza del bando que mueve</translation>
    </message>
    <message>
        <source>it holds %1 values, which is no whole number of moves</source>
        <translation>contiene %1 valores, que no son un número entero de jugadas</translation>
    </message>
    <message>
        <source>it changed while being read</source>
        <translation>cambió mientras se leía</translation>
    </message>
    <message>
        <source>it holds %1 bytes, and the game reads journals of at most %2 bytes</source>
        <translation>contiene %1 bytes, y el juego lee registros de %2 bytes como mucho</translation>
    </message>
    <message>
        <source>line %1 is longer than %2 bytes</source>
        <translation>la línea %1 pasa de %2 bytes</translation>
    </message>
    <message>
        <source>a line is longer than %1 bytes</source>
        <translation>una línea pasa de %1 bytes</translation>
    </message>
    <message>
        <source>it changed while being written</source>
        <translation>cambió mientras se escribía</translation>
    </message>
    <message>
        <source>its last byte could not be read to start the record on a line of its own (%1)</source>
        <translation>no se pudo leer su último byte para empezar la anotación en una línea propia (%1)</translation>
    </message>
    <message>
        <source>its folder could not be synced (%1)</source>
        <translation>no se pudo asegurar su carpeta en el disco (%1)</translation>
    </message>
    <message>
        <source>an unfinished record at its end could not be cut back (%1)</source>
        <translation>no se pudo cortar una anotación a medias al final (%1)</translation>
    </message>
    <message>
        <source>its lock file %1 could not be written (%2)</source>
        <translation>no se pudo escribir su archivo de bloqueo %1 (%2)</translation>
    </message>
    <message>
        <source>%1; what was written of the record could not be cut back (%2), and the next move will try that first</source>
        <translation>%1; no se pudo cortar lo escrito de la anotación (%2), y la próxima jugada lo intentará primero</translation>
    </message>
    <message>
        <source>the journal&apos;s lock file %1 was removed or replaced while this copy was playing, and another copy of the game holds it now</source>
        <translation>el archivo de bloqueo %1 del registro se borró o se sustituyó mientras esta copia jugaba, y ahora lo tiene otra copia del juego</translation>
    </message>
    <message>
        <source>the journal&apos;s lock file %1 was removed or replaced while this copy was playing, and it could not be taken again (%2)</source>
        <translation>el archivo de bloqueo %1 del registro se borró o se sustituyó mientras esta copia jugaba, y no se pudo volver a tomar (%2)</translation>
    </message>
    <message>
        <source>the journal&apos;s lock file %1 was removed or replaced while this copy was playing, and the journal is no longer as this copy left it (another copy of the game may have played with it)</source>
        <translation>el archivo de bloqueo %1 del registro se borró o se sustituyó mientras esta copia jugaba, y el registro ya no está como lo dejó esta copia (quizá otra copia del juego jugó con él)</translation>
    </message>
    <message>
        <source>no folder was chosen for the journal</source>
        <translation>no se eligió ninguna carpeta para el registro</translation>
    </message>
    <message>
        <source>it is not a folder the system names</source>
        <translation>no es una carpeta que el sistema nombre</translation>
    </message>
    <message>
        <source>no free name for a new file could be found</source>
        <translation>no se encontró ningún nombre libre para un archivo nuevo</translation>
    </message>
    <message>
        <source>the program&apos;s folder %1 (%2) cannot be written, and the system names no data folder for the game</source>
        <translation>no se puede escribir en la carpeta del programa %1 (%2), y el sistema no indica ninguna carpeta de datos para el juego</translation>
    </message>
    <message>
        <source>it could not be made: %1</source>
        <translation>no se pudo crear: %1</translation>
    </message>
    <message>
        <source>neither the program&apos;s folder %1 (%2) nor the data folder %3 (%4) can be written</source>
        <translation>no se puede escribir ni en la carpeta del programa %1 (%2) ni en la carpeta de datos %3 (%4)</translation>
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
        <translation>no movida</translation>
    </message>
    <message>
        <source>Cell %1</source>
        <translation>Casilla %1</translation>
    </message>
    <message>
        <source>Cell %1: %2</source>
        <translation>Casilla %1: %2</translation>
    </message>
    <message>
        <source>White wins: %1</source>
        <translation>Victorias de Blanco: %1</translation>
    </message>
    <message>
        <source>Yellow wins: %1</source>
        <translation>Victorias de Amarillo: %1</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Win for White</source>
        <translation>Victoria de Blanco</translation>
    </message>
    <message>
        <source>Win for Yellow</source>
        <translation>Victoria de Amarillo</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>Yellow man</source>
        <translation>peón amarillo</translation>
    </message>
    <message>
        <source>White man</source>
        <translation>peón blanco</translation>
    </message>
    <message>
        <source>Yellow king</source>
        <translation>reina amarilla</translation>
    </message>
    <message>
        <source>White king</source>
        <translation>reina blanca</translation>
    </message>
</context>
<context>
    <name>WindowingFailure</name>
    <message>
        <source>the Qt platform plugin &quot;%1&quot; could not be loaded: it is not installed (the package %2 brings it).</source>
        <translation>no se pudo cargar el complemento de plataforma de Qt «%1»: no está instalado (lo trae el paquete %2).</translation>
    </message>
    <message>
        <source>the Qt platform plugin &quot;%1&quot; could not be loaded: there is no such plugin.</source>
        <translation>no se pudo cargar el complemento de plataforma de Qt «%1»: no existe ese complemento.</translation>
    </message>
    <message>
        <source>the Qt platform plugin &quot;%1&quot; could not be loaded: there is no such plugin (there are: %2).</source>
        <translation>no se pudo cargar el complemento de plataforma de Qt «%1»: no existe ese complemento (hay: %2).</translation>
    </message>
    <message>
        <source>there is no X11 or Wayland display to open a window on (Qt&apos;s platform plugin &quot;%1&quot; found none to connect to).</source>
        <translation>no hay ninguna pantalla X11 ni Wayland donde abrir una ventana (el complemento de plataforma de Qt «%1» no encontró ninguna).</translation>
    </message>
    <message>
        <source>the Qt platform plugin &quot;%1&quot; could not be started.</source>
        <translation>no se pudo iniciar el complemento de plataforma de Qt «%1».</translation>
    </message>
    <message>
        <source>no window can be opened: %1</source>
        <translation>no se puede abrir ninguna ventana: %1</translation>
    </message>
</context>
<context>
    <name>orvane::AboutBox</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>La información del sistema no está disponible en este momento</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Info. sistema...</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 Orvane Games</source>
        <translation>Copyright © 2026 Orvane Games</translation>
    </message>
    <message>
        <source>This program is protected by copyright law and may not be sold or passed on for payment.</source>
        <translation>Este programa está protegido por la ley de derechos de autor y no se puede vender ni pasar a cambio de dinero.</translation>
    </message>
</context>
<context>
    <name>orvane::AppContext</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versión %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>orvane::BoardWindow</name>
    <message>
        <source>Score Board</source>
        <translation>Marcador</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amar.</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>Gana</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Cancel Last Move</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Reset Counter</source>
        <translation>Poner a cero</translation>
    </message>
    <message>
        <source>Playing Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>Directions</source>
        <translation>Reglas</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>While</source>
        <translation>Blanco</translation>
    </message>
</context>
<context>
    <name>orvane::CommandLine</name>
    <message>
        <source>Usage: %1 [options]
</source>
        <translation>Uso: %1 [opciones]
</translation>
    </message>
    <message>
        <source>Checkers for two people sharing one computer, on both colours of squares.

Options:
</source>
        <translation>Damas para dos personas que comparten un ordenador, en los dos colores de casillas.

Opciones:
</translation>
    </message>
    <message>
        <source>
Qt&apos;s own options, such as -platform NAME and -style NAME, are accepted too.
See the manual page orvane(6) for the keys, the mouse and the files.
</source>
        <translation>
También se aceptan las opciones propias de Qt, como -platform NOMBRE y -style NOMBRE.
La página de manual orvane(6) describe las teclas, el ratón y los archivos.
</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Mostrar esta ayuda y terminar.</translation>
    </message>
    <message>
        <source>Show the program&apos;s name and version and end.</source>
        <translation>Mostrar el nombre y la versión del programa y terminar.</translation>
    </message>
    <message>
        <source>Start the game as the user logged on to the desktop, without the administrator rights of the program that starts it (the Windows installer&apos;s last page does so).</source>
        <translation>Iniciar el juego como el usuario que ha iniciado sesión en el escritorio, sin los derechos de administrador del programa que lo inicia (lo hace la última página del instalador de Windows).</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for the options.
</source>
        <translation>%1: %2
Pruebe &apos;%1 --help&apos; para ver las opciones.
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
        <translation>1. El objetivo del juego es capturar todas las piezas del contrario.</translation>
    </message>
    <message>
        <source>2. Pieces may move forward on a diagonal to a square of the same color. Kings may move in any direction on a diagonal.</source>
        <translation>2. Las piezas avanzan en diagonal a una casilla del mismo color. Las reinas se mueven en diagonal en cualquier dirección.</translation>
    </message>
    <message>
        <source>3. Capture of an opponents piece is mandatory. Capture may be done only on a diagonal move. To capture, move your checker to the space occupied by the opponent, and then to the free space beyond. </source>
        <translation>3. Capturar una pieza del contrario es obligatorio. Solo se captura en diagonal: mueva su pieza a la casilla del contrario y luego a la casilla libre de detrás.</translation>
    </message>
    <message>
        <source>4. Kings will be crowned automatically.</source>
        <translation>4. Las piezas se coronan automáticamente.</translation>
    </message>
    <message>
        <source>5. Use the Cancel Last Move button to cancel your last move.</source>
        <translation>5. El botón Deshacer anula su última jugada.</translation>
    </message>
    <message>
        <source>6. In the event all checkers can not be captured, the player with the most checkers at the end is the winner.</source>
        <translation>6. Si no se pueden capturar todas las piezas, gana el jugador con más piezas al final.</translation>
    </message>
    <message>
        <source>Directions</source>
        <translation>Reglas</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>The Rules</source>
        <translation>Las reglas</translation>
    </message>
</context>
<context>
    <name>orvane::InfoScreen</name>
    <message>
        <source>Help 1 -- General Information</source>
        <translation>Ayuda 1 -- Información general</translation>
    </message>
    <message>
        <source>1. This is  FREEWARE and may  be distributed without charge.</source>
        <translation>1. Esto es FREEWARE y se puede distribuir gratis.</translation>
    </message>
    <message>
        <source>2. Other software is available at:  </source>
        <translation>2. Más programas en:</translation>
    </message>
    <message>
        <source>3. Orvane was designed by Elena Marsh.</source>
        <translation>3. Orvane fue diseñado por Elena Marsh.</translation>
    </message>
    <message>
        <source>4. Direct all questions to:</source>
        <translation>4. Dirija sus preguntas a:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>orvane::MainFrame</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>orvane::WelcomeScreen</name>
    <message>
        <source>Welcome</source>
        <translation>Bienvenida</translation>
    </message>
    <message>
        <source>Copyright © 2026 Orvane Games</source>
        <translation>Copyright © 2026 Orvane Games</translation>
    </message>
</context>
</TS>
