<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca_ES">
<context>
    <name>GameTexts</name>
    <message>
        <source>Cancel Not Now Posible</source>
        <translation>Ara no es pot desfer</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>The program&apos;s folder cannot be found: %1. The board&apos;s pictures cannot be shown.</source>
        <translation>No es troba la carpeta del programa: %1. No es poden mostrar les imatges del tauler.</translation>
    </message>
    <message>
        <source>Moves cannot be recorded: %1.</source>
        <translation>No es poden registrar les jugades: %1.</translation>
    </message>
    <message>
        <source>This copy will close.</source>
        <translation>Aquesta còpia es tancarà.</translation>
    </message>
    <message>
        <source>Another copy of the game (process %1) is already playing with the journal %2.</source>
        <translation>Una altra còpia del joc (procés %1) ja juga amb el registre %2.</translation>
    </message>
    <message>
        <source>Another copy of the game is already playing with the journal %1.</source>
        <translation>Una altra còpia del joc ja juga amb el registre %1.</translation>
    </message>
    <message>
        <source>Two copies cannot share one journal, so this copy will close.</source>
        <translation>Dues còpies no poden compartir un registre, així que aquesta còpia es tancarà.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be kept for this copy of the game: the file system that holds it cannot lock files (its lock file %2 could not be locked: %3), so this copy cannot make sure it is the only one playing with the journal.</source>
        <translation>El registre %1 no es pot reservar per a aquesta còpia del joc: el sistema de fitxers que el conté no pot blocar fitxers (el seu fitxer de bloqueig %2 no s&apos;ha pogut blocar: %3), així que aquesta còpia no pot assegurar-se que és l&apos;única que juga amb el registre.</translation>
    </message>
    <message>
        <source>Start the game from a folder on a local disk, or have the file system&apos;s lock service started.</source>
        <translation>Inicieu el joc des d&apos;una carpeta d&apos;un disc local, o feu iniciar el servei de bloqueig del sistema de fitxers.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be kept for this copy of the game: another program has its lock file %2 open (%3).</source>
        <translation>El registre %1 no es pot reservar per a aquesta còpia del joc: un altre programa té obert el seu fitxer de bloqueig %2 (%3).</translation>
    </message>
    <message>
        <source>Wait until that program lets go of the file, then start the game again.</source>
        <translation>Espereu que aquell programa alliberi el fitxer i torneu a iniciar el joc.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be kept for this copy of the game: where its lock file %2 should be, there is something else (%3).</source>
        <translation>El registre %1 no es pot reservar per a aquesta còpia del joc: on hauria de ser el seu fitxer de bloqueig %2 hi ha una altra cosa (%3).</translation>
    </message>
    <message>
        <source>Remove %1 and start the game again.</source>
        <translation>Elimineu %1 i torneu a iniciar el joc.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be kept for this copy of the game: its lock file %2 could not be opened or made (%3).</source>
        <translation>El registre %1 no es pot reservar per a aquesta còpia del joc: el seu fitxer de bloqueig %2 no s&apos;ha pogut obrir ni crear (%3).</translation>
    </message>
    <message>
        <source>If no copy of the game is running, remove %1 and start the game again.</source>
        <translation>Si no hi ha cap còpia del joc en marxa, elimineu %1 i torneu a iniciar el joc.</translation>
    </message>
    <message>
        <source>The journal is damaged. The file %1: %2.</source>
        <translation>El registre està malmès. El fitxer %1: %2.</translation>
    </message>
    <message>
        <source>The journal is too large to read. The file %1: %2.</source>
        <translation>El registre és massa gran per llegir-lo. El fitxer %1: %2.</translation>
    </message>
    <message>
        <source>The journal could not be read %1: %2.</source>
        <translation>No s&apos;ha pogut llegir el registre %1: %2.</translation>
    </message>
    <message>
        <source>To play on, close the game and start it again.</source>
        <translation>Per continuar jugant, tanqueu el joc i torneu-lo a iniciar.</translation>
    </message>
    <message>
        <source>The move could not be recorded in the journal %1: %2.</source>
        <translation>No s&apos;ha pogut anotar la jugada al registre %1: %2.</translation>
    </message>
    <message>
        <source>The move was not made.</source>
        <translation>La jugada no s&apos;ha fet.</translation>
    </message>
    <message>
        <source>A new game could not be started: the journal could not be written %1: %2.</source>
        <translation>No s&apos;ha pogut començar una partida nova: no s&apos;ha pogut escriure el registre %1: %2.</translation>
    </message>
    <message>
        <source>The board is left as it was.</source>
        <translation>El tauler queda com estava.</translation>
    </message>
    <message>
        <source>No move was taken back.</source>
        <translation>No s&apos;ha desfet cap jugada.</translation>
    </message>
    <message>
        <source>The journal is damaged and no move was taken back. The file %1: %2.</source>
        <translation>El registre està malmès i no s&apos;ha desfet cap jugada. El fitxer %1: %2.</translation>
    </message>
    <message>
        <source>The address %1 could not be opened: %2.</source>
        <translation>No s&apos;ha pogut obrir l&apos;adreça %1: %2.</translation>
    </message>
    <message>
        <source>The picture file %1 could not be shown: %2.</source>
        <translation>No s&apos;ha pogut mostrar el fitxer d&apos;imatge %1: %2.</translation>
    </message>
    <message>
        <source>The new game was started and its journal %1 written, but the disk reported an error while making it durable: %2.</source>
        <translation>La partida nova ha començat i el seu registre %1 s&apos;ha escrit, però el disc ha informat d&apos;un error en fer-lo durador: %2.</translation>
    </message>
    <message>
        <source>If the computer loses power now, the journal may come back as it was before this game.</source>
        <translation>Si l&apos;ordinador es queda sense corrent ara, el registre pot quedar com era abans d&apos;aquesta partida.</translation>
    </message>
    <message>
        <source>The move was made and recorded in the journal %1, but the disk reported an error while making it durable: %2.</source>
        <translation>La jugada s&apos;ha fet i s&apos;ha anotat al registre %1, però el disc ha informat d&apos;un error en fer-la duradora: %2.</translation>
    </message>
    <message>
        <source>If the computer loses power now, the journal may lose this move.</source>
        <translation>Si l&apos;ordinador es queda sense corrent ara, el registre pot perdre aquesta jugada.</translation>
    </message>
    <message>
        <source>this desktop has no program that opens it, or could not start one</source>
        <translation>aquest escriptori no té cap programa que l&apos;obri, o no n&apos;ha pogut iniciar cap</translation>
    </message>
    <message>
        <source>it is larger than any board picture</source>
        <translation>és més gran que qualsevol imatge del tauler</translation>
    </message>
    <message>
        <source>it is not one of the game&apos;s pictures</source>
        <translation>no és cap de les imatges del joc</translation>
    </message>
    <message>
        <source>the program&apos;s folder, which holds the pictures, cannot be found</source>
        <translation>no es troba la carpeta del programa, que conté les imatges</translation>
    </message>
    <message>
        <source>the file is missing in %1</source>
        <translation>falta el fitxer a %1</translation>
    </message>
    <message>
        <source>the file %1 is not a readable bitmap</source>
        <translation>el fitxer %1 no és un mapa de bits llegible</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>és una carpeta, no un fitxer</translation>
    </message>
    <message>
        <source>it is a pipe or socket, not a file</source>
        <translation>és una canonada o un sòcol, no un fitxer</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>és un dispositiu, no un fitxer</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no és un fitxer normal</translation>
    </message>
    <message>
        <source>an empty line</source>
        <translation>una línia buida</translation>
    </message>
    <message>
        <source>%1 is not a cell number of the board</source>
        <translation>%1 no és un número de casella del tauler</translation>
    </message>
    <message>
        <source>%1 is not one of the game&apos;s pictures</source>
        <translation>%1 no és cap de les imatges del joc</translation>
    </message>
    <message>
        <source>%1 is not a picture of cell %2&apos;s colour</source>
        <translation>%1 no és una imatge del color de la casella %2</translation>
    </message>
    <message>
        <source>%1 is not a square colour</source>
        <translation>%1 no és un color de casella</translation>
    </message>
    <message>
        <source>cell %1 has the square colour %2, not %3</source>
        <translation>la casella %1 té el color %2, no %3</translation>
    </message>
    <message>
        <source>%1 is not a piece code</source>
        <translation>%1 no és un codi de peça</translation>
    </message>
    <message>
        <source>the piece code %1 is not the code of %2</source>
        <translation>el codi de peça %1 no és el codi de %2</translation>
    </message>
    <message>
        <source>cell %1 holds no piece, and a move moves one</source>
        <translation>la casella %1 no té cap peça, i una jugada en mou una</translation>
    </message>
    <message>
        <source>a move from cell %1 onto itself</source>
        <translation>una jugada de la casella %1 a si mateixa</translation>
    </message>
    <message>
        <source>cells %1 and %2 are of different square colours, and a piece keeps to its colour</source>
        <translation>les caselles %1 i %2 són de colors diferents, i una peça no surt del seu color</translation>
    </message>
    <message>
        <source>cell %1 holds a piece of the moving side</source>
        <translation>la casella %1 té una peça del bàndol que mou</translation>
    </message>
    <message>
        <source>it holds %1 values, which is no whole number of moves</source>
        <translation>conté %1 valors, que no són un nombre enter de jugades</translation>
    </message>
    <message>
        <source>it changed while being read</source>
        <translation>ha canviat mentre es llegia</translation>
    </message>
    <message>
        <source>it holds %1 bytes, and the game reads journals of at most %2 bytes</source>
        <translation>conté %1 bytes, i el joc llegeix registres de %2 bytes com a màxim</translation>
    </message>
    <message>
        <source>line %1 is longer than %2 bytes</source>
        <translation>la línia %1 passa de %2 bytes</translation>
    </message>
    <message>
        <source>a line is longer than %1 bytes</source>
        <translation>una línia passa de %1 bytes</translation>
    </message>
    <message>
        <source>it changed while being written</source>
        <translation>ha canviat mentre s&apos;escrivia</translation>
    </message>
    <message>
        <source>its last byte could not be read to start the record on a line of its own (%1)</source>
        <translation>no s&apos;ha pogut llegir el seu últim byte per començar l&apos;anotació en una línia pròpia (%1)</translation>
    </message>
    <message>
        <source>its folder could not be synced (%1)</source>
        <translation>no s&apos;ha pogut assegurar la seva carpeta al disc (%1)</translation>
    </message>
    <message>
        <source>an unfinished record at its end could not be cut back (%1)</source>
        <translation>no s&apos;ha pogut tallar una anotació a mitges al final (%1)</translation>
    </message>
    <message>
        <source>its lock file %1 could not be written (%2)</source>
        <translation>no s&apos;ha pogut escriure el seu fitxer de bloqueig %1 (%2)</translation>
    </message>
    <message>
        <source>%1; what was written of the record could not be cut back (%2), and the next move will try that first</source>
        <translation>%1; no s&apos;ha pogut tallar el que s&apos;havia escrit de l&apos;anotació (%2), i la jugada següent ho provarà primer</translation>
    </message>
    <message>
        <source>the journal&apos;s lock file %1 was removed or replaced while this copy was playing, and another copy of the game holds it now</source>
        <translation>el fitxer de bloqueig %1 del registre s&apos;ha esborrat o substituït mentre aquesta còpia jugava, i ara el té una altra còpia del joc</translation>
    </message>
    <message>
        <source>the journal&apos;s lock file %1 was removed or replaced while this copy was playing, and it could not be taken again (%2)</source>
        <translation>el fitxer de bloqueig %1 del registre s&apos;ha esborrat o substituït mentre aquesta còpia jugava, i no s&apos;ha pogut tornar a prendre (%2)</translation>
    </message>
    <message>
        <source>the journal&apos;s lock file %1 was removed or replaced while this copy was playing, and the journal is no longer as this copy left it (another copy of the game may have played with it)</source>
        <translation>el fitxer de bloqueig %1 del registre s&apos;ha esborrat o substituït mentre aquesta còpia jugava, i el registre ja no és com el va deixar aquesta còpia (potser una altra còpia del joc hi ha jugat)</translation>
    </message>
    <message>
        <source>no folder was chosen for the journal</source>
        <translation>no s&apos;ha triat cap carpeta per al registre</translation>
    </message>
    <message>
        <source>it is not a folder the system names</source>
        <translation>no és una carpeta que el sistema anomeni</translation>
    </message>
    <message>
        <source>no free name for a new file could be found</source>
        <translation>no s&apos;ha trobat cap nom lliure per a un fitxer nou</translation>
    </message>
    <message>
        <source>the program&apos;s folder %1 (%2) cannot be written, and the system names no data folder for the game</source>
        <translation>no es pot escriure a la carpeta del programa %1 (%2), i el sistema no indica cap carpeta de dades per al joc</translation>
    </message>
    <message>
        <source>it could not be made: %1</source>
        <translation>no s&apos;ha pogut crear: %1</translation>
    </message>
    <message>
        <source>neither the program&apos;s folder %1 (%2) nor the data folder %3 (%4) can be written</source>
        <translation>no es pot escriure ni a la carpeta del programa %1 (%2) ni a la carpeta de dades %3 (%4)</translation>
    </message>
</context>
<context>
    <name>SpokenNames</name>
    <message>
        <source>lifted</source>
        <translation>aixecada</translation>
    </message>
    <message>
        <source>not moved</source>
        <translation>no moguda</translation>
    </message>
    <message>
        <source>Cell %1</source>
        <translation>Casella %1</translation>
    </message>
    <message>
        <source>Cell %1: %2</source>
        <translation>Casella %1: %2</translation>
    </message>
    <message>
        <source>White wins: %1</source>
        <translation>Victòries del Blanc: %1</translation>
    </message>
    <message>
        <source>Yellow wins: %1</source>
        <translation>Victòries del Groc: %1</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Win for White</source>
        <translation>Victòria del Blanc</translation>
    </message>
    <message>
        <source>Win for Yellow</source>
        <translation>Victòria del Groc</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>buida</translation>
    </message>
    <message>
        <source>Yellow man</source>
        <translation>peó groc</translation>
    </message>
    <message>
        <source>White man</source>
        <translation>peó blanc</translation>
    </message>
    <message>
        <source>Yellow king</source>
        <translation>dama groga</translation>
    </message>
    <message>
        <source>White king</source>
        <translation>dama blanca</translation>
    </message>
</context>
<context>
    <name>WindowingFailure</name>
    <message>
        <source>the Qt platform plugin &quot;%1&quot; could not be loaded: it is not installed (the package %2 brings it).</source>
        <translation>no s&apos;ha pogut carregar el connector de plataforma de Qt «%1»: no està instal·lat (el porta el paquet %2).</translation>
    </message>
    <message>
        <source>the Qt platform plugin &quot;%1&quot; could not be loaded: there is no such plugin.</source>
        <translation>no s&apos;ha pogut carregar el connector de plataforma de Qt «%1»: aquest connector no existeix.</translation>
    </message>
    <message>
        <source>the Qt platform plugin &quot;%1&quot; could not be loaded: there is no such plugin (there are: %2).</source>
        <translation>no s&apos;ha pogut carregar el connector de plataforma de Qt «%1»: aquest connector no existeix (n&apos;hi ha: %2).</translation>
    </message>
    <message>
        <source>there is no X11 or Wayland display to open a window on (Qt&apos;s platform plugin &quot;%1&quot; found none to connect to).</source>
        <translation>no hi ha cap pantalla X11 ni Wayland on obrir una finestra (el connector de plataforma de Qt «%1» no n&apos;ha trobat cap).</translation>
    </message>
    <message>
        <source>the Qt platform plugin &quot;%1&quot; could not be started.</source>
        <translation>no s&apos;ha pogut iniciar el connector de plataforma de Qt «%1».</translation>
    </message>
    <message>
        <source>no window can be opened: %1</source>
        <translation>no es pot obrir cap finestra: %1</translation>
    </message>
</context>
<context>
    <name>orvane::AboutBox</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>La informació del sistema no està disponible ara mateix</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Info. sistema...</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Quant a %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 Orvane Games</source>
        <translation>Copyright © 2026 Orvane Games</translation>
    </message>
    <message>
        <source>This program is protected by copyright law and may not be sold or passed on for payment.</source>
        <translation>Aquest programa està protegit per la llei de drets d&apos;autor i no es pot vendre ni passar a canvi de diners.</translation>
    </message>
</context>
<context>
    <name>orvane::AppContext</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versió %1.%2.%3</translation>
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
        <translation>Groc</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>Guany</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>Partida nova</translation>
    </message>
    <message>
        <source>Cancel Last Move</source>
        <translation>Desfés</translation>
    </message>
    <message>
        <source>Reset Counter</source>
        <translation>Posa a zero</translation>
    </message>
    <message>
        <source>Playing Board</source>
        <translation>Tauler</translation>
    </message>
    <message>
        <source>Directions</source>
        <translation>Regles</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Surt</translation>
    </message>
    <message>
        <source>While</source>
        <translation>Blanc</translation>
    </message>
</context>
<context>
    <name>orvane::CommandLine</name>
    <message>
        <source>Usage: %1 [options]
</source>
        <translation>Ús: %1 [opcions]
</translation>
    </message>
    <message>
        <source>Checkers for two people sharing one computer, on both colours of squares.

Options:
</source>
        <translation>Dames per a dues persones que comparteixen un ordinador, en els dos colors de caselles.

Opcions:
</translation>
    </message>
    <message>
        <source>
Qt&apos;s own options, such as -platform NAME and -style NAME, are accepted too.
See the manual page orvane(6) for the keys, the mouse and the files.
</source>
        <translation>
També s&apos;accepten les opcions pròpies de Qt, com ara -platform NOM i -style NOM.
La pàgina de manual orvane(6) descriu les tecles, el ratolí i els fitxers.
</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Mostra aquesta ajuda i acaba.</translation>
    </message>
    <message>
        <source>Show the program&apos;s name and version and end.</source>
        <translation>Mostra el nom i la versió del programa i acaba.</translation>
    </message>
    <message>
        <source>Start the game as the user logged on to the desktop, without the administrator rights of the program that starts it (the Windows installer&apos;s last page does so).</source>
        <translation>Inicia el joc com l&apos;usuari que ha entrat a l&apos;escriptori, sense els drets d&apos;administrador del programa que l&apos;inicia (ho fa l&apos;última pàgina de l&apos;instal·lador de Windows).</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for the options.
</source>
        <translation>%1: %2
Proveu &apos;%1 --help&apos; per veure les opcions.
</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inesperat &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>orvane::DirectionsScreen</name>
    <message>
        <source>1. The object of the game is to capture all the opponents checkers.</source>
        <translation>1. L&apos;objectiu del joc és capturar totes les peces del contrari.</translation>
    </message>
    <message>
        <source>2. Pieces may move forward on a diagonal to a square of the same color. Kings may move in any direction on a diagonal.</source>
        <translation>2. Les peces avancen en diagonal cap a una casella del mateix color. Les dames es mouen en diagonal en qualsevol direcció.</translation>
    </message>
    <message>
        <source>3. Capture of an opponents piece is mandatory. Capture may be done only on a diagonal move. To capture, move your checker to the space occupied by the opponent, and then to the free space beyond. </source>
        <translation>3. Capturar una peça del contrari és obligatori. Només es captura en diagonal: moveu la vostra peça a la casella del contrari i després a la casella lliure del darrere.</translation>
    </message>
    <message>
        <source>4. Kings will be crowned automatically.</source>
        <translation>4. Les peces es coronen automàticament.</translation>
    </message>
    <message>
        <source>5. Use the Cancel Last Move button to cancel your last move.</source>
        <translation>5. El botó Desfés anul·la la vostra última jugada.</translation>
    </message>
    <message>
        <source>6. In the event all checkers can not be captured, the player with the most checkers at the end is the winner.</source>
        <translation>6. Si no es poden capturar totes les peces, guanya el jugador amb més peces al final.</translation>
    </message>
    <message>
        <source>Directions</source>
        <translation>Regles</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Surt</translation>
    </message>
    <message>
        <source>The Rules</source>
        <translation>Les regles</translation>
    </message>
</context>
<context>
    <name>orvane::InfoScreen</name>
    <message>
        <source>Help 1 -- General Information</source>
        <translation>Ajuda 1 -- Informació general</translation>
    </message>
    <message>
        <source>1. This is  FREEWARE and may  be distributed without charge.</source>
        <translation>1. Això és FREEWARE i es pot distribuir de franc.</translation>
    </message>
    <message>
        <source>2. Other software is available at:  </source>
        <translation>2. Més programes a:</translation>
    </message>
    <message>
        <source>3. Orvane was designed by Elena Marsh.</source>
        <translation>3. Orvane el va dissenyar Elena Marsh.</translation>
    </message>
    <message>
        <source>4. Direct all questions to:</source>
        <translation>4. Adreceu les preguntes a:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Surt</translation>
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
        <translation>Juga</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Quant a</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Surt</translation>
    </message>
</context>
<context>
    <name>orvane::WelcomeScreen</name>
    <message>
        <source>Welcome</source>
        <translation>Benvinguda</translation>
    </message>
    <message>
        <source>Copyright © 2026 Orvane Games</source>
        <translation>Copyright © 2026 Orvane Games</translation>
    </message>
</context>
</TS>
