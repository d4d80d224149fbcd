<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>GameTexts</name>
    <message>
        <source>Cancel Not Now Posible</source>
        <translation>Zurücknehmen jetzt nicht möglich</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>The program&apos;s folder cannot be found: %1. The board&apos;s pictures cannot be shown.</source>
        <translation>Der Ordner des Programms ist nicht zu finden: %1. Die Bilder des Bretts können nicht gezeigt werden.</translation>
    </message>
    <message>
        <source>Moves cannot be recorded: %1.</source>
        <translation>Züge können nicht aufgezeichnet werden: %1.</translation>
    </message>
    <message>
        <source>This copy will close.</source>
        <translation>Dieses Exemplar wird beendet.</translation>
    </message>
    <message>
        <source>Another copy of the game (process %1) is already playing with the journal %2.</source>
        <translation>Ein anderes Exemplar des Spiels (Prozess %1) spielt bereits mit dem Protokoll %2.</translation>
    </message>
    <message>
        <source>Another copy of the game is already playing with the journal %1.</source>
        <translation>Ein anderes Exemplar des Spiels spielt bereits mit dem Protokoll %1.</translation>
    </message>
    <message>
        <source>Two copies cannot share one journal, so this copy will close.</source>
        <translation>Zwei Exemplare können nicht ein Protokoll teilen, darum wird dieses Exemplar beendet.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be kept for this copy of the game: the file system that holds it cannot lock files (its lock file %2 could not be locked: %3), so this copy cannot make sure it is the only one playing with the journal.</source>
        <translation>Das Protokoll %1 kann diesem Exemplar des Spiels nicht vorbehalten werden: Das Dateisystem, auf dem es liegt, kann keine Dateien sperren (seine Sperrdatei %2 ließ sich nicht sperren: %3), darum kann dieses Exemplar nicht sicherstellen, dass es als einziges mit dem Protokoll spielt.</translation>
    </message>
    <message>
        <source>Start the game from a folder on a local disk, or have the file system&apos;s lock service started.</source>
        <translation>Starten Sie das Spiel aus einem Ordner auf einer lokalen Festplatte, oder lassen Sie den Sperrdienst des Dateisystems starten.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be kept for this copy of the game: another program has its lock file %2 open (%3).</source>
        <translation>Das Protokoll %1 kann diesem Exemplar des Spiels nicht vorbehalten werden: Ein anderes Programm hat seine Sperrdatei %2 geöffnet (%3).</translation>
    </message>
    <message>
        <source>Wait until that program lets go of the file, then start the game again.</source>
        <translation>Warten Sie, bis jenes Programm die Datei freigibt, und starten Sie das Spiel dann erneut.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be kept for this copy of the game: where its lock file %2 should be, there is something else (%3).</source>
        <translation>Das Protokoll %1 kann diesem Exemplar des Spiels nicht vorbehalten werden: Wo seine Sperrdatei %2 sein sollte, liegt etwas anderes (%3).</translation>
    </message>
    <message>
        <source>Remove %1 and start the game again.</source>
        <translation>Entfernen Sie %1 und starten Sie das Spiel erneut.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be kept for this copy of the game: its lock file %2 could not be opened or made (%3).</source>
        <translation>Das Protokoll %1 kann diesem Exemplar des Spiels nicht vorbehalten werden: Seine Sperrdatei %2 ließ sich weder öffnen noch anlegen (%3).</translation>
    </message>
    <message>
        <source>If no copy of the game is running, remove %1 and start the game again.</source>
        <translation>Wenn kein Exemplar des Spiels läuft, entfernen Sie %1 und starten Sie das Spiel erneut.</translation>
    </message>
    <message>
        <source>The journal is damaged. The file %1: %2.</source>
        <translation>Das Protokoll ist beschädigt. Die Datei %1: %2.</translation>
    </message>
    <message>
        <source>The journal is too large to read. The file %1: %2.</source>
        <translation>Das Protokoll ist zu groß zum Lesen. Die Datei %1: %2.</translation>
    </message>
    <message>
        <source>The journal could not be read %1: %2.</source>
        <translation>Das Protokoll konnte nicht gelesen werden %1: %2.</translation>
    </message>
    <message>
        <source>To play on, close the game and start it again.</source>
        <translation>Um weiterzuspielen, beenden Sie das Spiel und starten Sie es erneut.</translation>
    </message>
    <message>
        <source>The move could not be recorded in the journal %1: %2.</source>
        <translation>Der Zug konnte nicht im Protokoll %1 aufgezeichnet werden: %2.</translation>
    </message>
    <message>
        <source>The move was not made.</source>
        <translation>Der Zug wurde nicht ausgeführt.</translation>
    </message>
    <message>
        <source>A new game could not be started: the journal could not be written %1: %2.</source>
        <translation>Ein neues Spiel konnte nicht begonnen werden: Das Protokoll konnte nicht geschrieben werden %1: %2.</translation>
    </message>
    <message>
        <source>The board is left as it was.</source>
        <translation>Das Brett bleibt, wie es war.</translation>
    </message>
    <message>
        <source>No move was taken back.</source>
        <translation>Kein Zug wurde zurückgenommen.</translation>
    </message>
    <message>
        <source>The journal is damaged and no move was taken back. The file %1: %2.</source>
        <translation>Das Protokoll ist beschädigt, und kein Zug wurde zurückgenommen. Die Datei %1: %2.</translation>
    </message>
    <message>
        <source>The address %1 could not be opened: %2.</source>
        <translation>Die Adresse %1 konnte nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>The picture file %1 could not be shown: %2.</source>
        <translation>Die Bilddatei %1 konnte nicht gezeigt werden: %2.</translation>
    </message>
    <message>
        <source>The new game was started and its journal %1 written, but the disk reported an error while making it durable: %2.</source>
        <translation>Das neue Spiel wurde begonnen und sein Protokoll %1 geschrieben, aber der Datenträger meldete beim dauerhaften Sichern einen Fehler: %2.</translation>
    </message>
    <message>
        <source>If the computer loses power now, the journal may come back as it was before this game.</source>
        <translation>Fällt jetzt der Strom aus, kann das Protokoll wieder so sein, wie es vor diesem Spiel war.</translation>
    </message>
    <message>
        <source>The move was made and recorded in the journal %1, but the disk reported an error while making it durable: %2.</source>
        <translation>Der Zug wurde ausgeführt und im Protokoll %1 aufgezeichnet, aber der Datenträger meldete beim dauerhaften Sichern einen Fehler: %2.</translation>
    </message>
    <message>
        <source>If the computer loses power now, the journal may lose this move.</source>
        <translation>Fällt jetzt der Strom aus, kann das Protokoll diesen Zug verlieren.</translation>
    </message>
    <message>
        <source>this desktop has no program that opens it, or could not start one</source>
        <translation>dieser Desktop hat kein Programm, das sie öffnet, oder konnte keines starten</translation>
    </message>
    <message>
        <source>it is larger than any board picture</source>
        <translation>sie ist größer als jedes Bild des Bretts</translation>
    </message>
    <message>
        <source>it is not one of the game&apos;s pictures</source>
        <translation>es ist keines der Bilder des Spiels</translation>
    </message>
    <message>
        <source>the program&apos;s folder, which holds the pictures, cannot be found</source>
        <translation>der Ordner des Programms, der die Bilder enthält, ist nicht zu finden</translation>
    </message>
    <message>
        <source>the file is missing in %1</source>
        <translation>die Datei fehlt in %1</translation>
    </message>
    <message>
        <source>the file %1 is not a readable bitmap</source>
        <translation>die Datei %1 ist keine lesbare Bitmap</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>it is a pipe or socket, not a file</source>
        <translation>es ist eine Pipe oder ein Socket, keine Datei</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>es ist ein Gerät, keine Datei</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>an empty line</source>
        <translation>eine leere Zeile</translation>
    </message>
    <message>
        <source>%1 is not a cell number of the board</source>
        <translation>%1 ist keine Feldnummer des Bretts</translation>
    </message>
    <message>
        <source>%1 is not one of the game&apos;s pictures</source>
        <translation>%1 ist keines der Bilder des Spiels</translation>
    </message>
    <message>
        <source>%1 is not a picture of cell %2&apos;s colour</source>
        <translation>%1 ist kein Bild in der Farbe von Feld %2</translation>
    </message>
    <message>
        <source>%1 is not a square colour</source>
        <translation>%1 ist keine Feldfarbe</translation>
    </message>
    <message>
        <source>cell %1 has the square colour %2, not %3</source>
        <translation>Feld %1 hat die Feldfarbe %2, nicht %3</translation>
    </message>
    <message>
        <source>%1 is not a piece code</source>
        <translation>%1 ist kein Steincode</translation>
    </message>
    <message>
        <source>the piece code %1 is not the code of %2</source>
        <translation>der Steincode %1 ist nicht der Code von %2</translation>
    </message>
    <message>
        <source>cell %1 holds no piece, and a move moves one</source>
        <translation>auf Feld %1 steht kein Stein, und ein Zug bewegt einen</translation>
    </message>
    <message>
        <source>a move from cell %1 onto itself</source>
        <translation>ein Zug von Feld %1 auf sich selbst</translation>
    </message>
    <message>
        <source>cells %1 and %2 are of different square colours, and a piece keeps to its colour</source>
        <translation>die Felder %1 und %2 haben verschiedene Farben, und ein Stein bleibt auf seiner Farbe</translation>
    </message>
    <message>
        <source>cell %1 holds a piece of the moving side</source>
        <translation>auf Feld %1 steht ein Stein der ziehenden Seite</translation>
    </message>
    <message>
        <source>it holds %1 values, which is no whole number of moves</source>
        <translation>es enthält %1 Werte, was keine ganze Zahl von Zügen ist</translation>
    </message>
    <message>
        <source>it changed while being read</source>
        <translation>es hat sich beim Lesen geändert</translation>
    </message>
    <message>
        <source>it holds %1 bytes, and the game reads journals of at most %2 bytes</source>
        <translation>es enthält %1 Bytes, und das Spiel liest Protokolle von höchstens %2 Bytes</translation>
    </message>
    <message>
        <source>line %1 is longer than %2 bytes</source>
        <translation>Zeile %1 ist länger als %2 Bytes</translation>
    </message>
    <message>
        <source>a line is longer than %1 bytes</source>
        <translation>eine Zeile ist länger als %1 Bytes</translation>
    </message>
    <message>
        <source>it changed while being written</source>
        <translation>es hat sich beim Schreiben geändert</translation>
    </message>
    <message>
        <source>its last byte could not be read to start the record on a line of its own (%1)</source>
        <translation>sein letztes Byte ließ sich nicht lesen, um den Eintrag auf einer eigenen Zeile zu beginnen (%1)</translation>
    </message>
    <message>
        <source>its folder could not be synced (%1)</source>
        <translation>sein Ordner ließ sich nicht auf die Platte bringen (%1)</translation>
    </message>
    <message>
        <source>an unfinished record at its end could not be cut back (%1)</source>
        <translation>ein unfertiger Eintrag an seinem Ende ließ sich nicht abschneiden (%1)</translation>
    </message>
    <message>
        <source>its lock file %1 could not be written (%2)</source>
        <translation>seine Sperrdatei %1 ließ sich nicht schreiben (%2)</translation>
    </message>
    <message>
        <source>%1; what was written of the record could not be cut back (%2), and the next move will try that first</source>
        <translation>%1; was vom Eintrag geschrieben wurde, ließ sich nicht abschneiden (%2), und der nächste Zug versucht das zuerst</translation>
    </message>
    <message>
        <source>the journal&apos;s lock file %1 was removed or replaced while this copy was playing, and another copy of the game holds it now</source>
        <translation>die Sperrdatei %1 des Protokolls wurde entfernt oder ersetzt, während dieses Exemplar spielte, und ein anderes Exemplar des Spiels hält sie jetzt</translation>
    </message>
    <message>
        <source>the journal&apos;s lock file %1 was removed or replaced while this copy was playing, and it could not be taken again (%2)</source>
        <translation>die Sperrdatei %1 des Protokolls wurde entfernt oder ersetzt, während dieses Exemplar spielte, und sie ließ sich nicht wieder übernehmen (%2)</translation>
    </message>
    <message>
        <source>the journal&apos;s lock file %1 was removed or replaced while this copy was playing, and the journal is no longer as this copy left it (another copy of the game may have played with it)</source>
        <translation>die Sperrdatei %1 des Protokolls wurde entfernt oder ersetzt, während dieses Exemplar spielte, und das Protokoll ist nicht mehr so, wie dieses Exemplar es hinterließ (ein anderes Exemplar des Spiels hat vielleicht damit gespielt)</translation>
    </message>
    <message>
        <source>no folder was chosen for the journal</source>
        <translation>für das Protokoll wurde kein Ordner gewählt</translation>
    </message>
    <message>
        <source>it is not a folder the system names</source>
        <translation>es ist kein Ordner, den das System benennt</translation>
    </message>
    <message>
        <source>no free name for a new file could be found</source>
        <translation>es fand sich kein freier Name für eine neue Datei</translation>
    </message>
    <message>
        <source>the program&apos;s folder %1 (%2) cannot be written, and the system names no data folder for the game</source>
        <translation>der Ordner des Programms %1 (%2) ist nicht beschreibbar, und das System nennt keinen Datenordner für das Spiel</translation>
    </message>
    <message>
        <source>it could not be made: %1</source>
        <translation>er ließ sich nicht anlegen: %1</translation>
    </message>
    <message>
        <source>neither the program&apos;s folder %1 (%2) nor the data folder %3 (%4) can be written</source>
        <translation>weder der Ordner des Programms %1 (%2) noch der Datenordner %3 (%4) ist beschreibbar</translation>
    </message>
</context>
<context>
    <name>SpokenNames</name>
    <message>
        <source>lifted</source>
        <translation>angehoben</translation>
    </message>
    <message>
        <source>not moved</source>
        <translation>nicht gezogen</translation>
    </message>
    <message>
        <source>Cell %1</source>
        <translation>Feld %1</translation>
    </message>
    <message>
        <source>Cell %1: %2</source>
        <translation>Feld %1: %2</translation>
    </message>
    <message>
        <source>White wins: %1</source>
        <translation>Siege Weiß: %1</translation>
    </message>
    <message>
        <source>Yellow wins: %1</source>
        <translation>Siege Gelb: %1</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Win for White</source>
        <translation>Sieg für Weiß</translation>
    </message>
    <message>
        <source>Win for Yellow</source>
        <translation>Sieg für Gelb</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>Yellow man</source>
        <translation>gelber Stein</translation>
    </message>
    <message>
        <source>White man</source>
        <translation>weißer Stein</translation>
    </message>
    <message>
        <source>Yellow king</source>
        <translation>gelbe Dame</translation>
    </message>
    <message>
        <source>White king</source>
        <translation>weiße Dame</translation>
    </message>
</context>
<context>
    <name>WindowingFailure</name>
    <message>
        <source>the Qt platform plugin &quot;%1&quot; could not be loaded: it is not installed (the package %2 brings it).</source>
        <translation>das Qt-Plattform-Plugin „%1“ konnte nicht geladen werden: Es ist nicht installiert (das Paket %2 bringt es mit).</translation>
    </message>
    <message>
        <source>the Qt platform plugin &quot;%1&quot; could not be loaded: there is no such plugin.</source>
        <translation>das Qt-Plattform-Plugin „%1“ konnte nicht geladen werden: Ein solches Plugin gibt es nicht.</translation>
    </message>
    <message>
        <source>the Qt platform plugin &quot;%1&quot; could not be loaded: there is no such plugin (there are: %2).</source>
        <translation>das Qt-Plattform-Plugin „%1“ konnte nicht geladen werden: Ein solches Plugin gibt es nicht (vorhanden sind: %2).</translation>
    </message>
    <message>
        <source>there is no X11 or Wayland display to open a window on (Qt&apos;s platform plugin &quot;%1&quot; found none to connect to).</source>
        <translation>es gibt keine X11- oder Wayland-Anzeige, auf der sich ein Fenster öffnen ließe (das Qt-Plattform-Plugin „%1“ fand keine).</translation>
    </message>
    <message>
        <source>the Qt platform plugin &quot;%1&quot; could not be started.</source>
        <translation>das Qt-Plattform-Plugin „%1“ konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>no window can be opened: %1</source>
        <translation>es kann kein Fenster geöffnet werden: %1</translation>
    </message>
</context>
<context>
    <name>orvane::AboutBox</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Systeminformationen sind zurzeit nicht verfügbar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeminfo...</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 Orvane Games</source>
        <translation>Copyright © 2026 Orvane Games</translation>
    </message>
    <message>
        <source>This program is protected by copyright law and may not be sold or passed on for payment.</source>
        <translation>Dieses Programm ist urheberrechtlich geschützt und darf nicht verkauft oder gegen Bezahlung weitergegeben werden.</translation>
    </message>
</context>
<context>
    <name>orvane::AppContext</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>orvane::BoardWindow</name>
    <message>
        <source>Score Board</source>
        <translation>Punktestand</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>Sieg</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Cancel Last Move</source>
        <translation>Zug zurück</translation>
    </message>
    <message>
        <source>Reset Counter</source>
        <translation>Zähler auf 0</translation>
    </message>
    <message>
        <source>Playing Board</source>
        <translation>Spielbrett</translation>
    </message>
    <message>
        <source>Directions</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>While</source>
        <translation>Weiß</translation>
    </message>
</context>
<context>
    <name>orvane::CommandLine</name>
    <message>
        <source>Usage: %1 [options]
</source>
        <translation>Aufruf: %1 [Optionen]
</translation>
    </message>
    <message>
        <source>Checkers for two people sharing one computer, on both colours of squares.

Options:
</source>
        <translation>Dame für zwei Personen an einem Computer, auf beiden Farben der Felder.

Optionen:
</translation>
    </message>
    <message>
        <source>
Qt&apos;s own options, such as -platform NAME and -style NAME, are accepted too.
See the manual page orvane(6) for the keys, the mouse and the files.
</source>
        <translation>
Qts eigene Optionen wie -platform NAME und -style NAME werden auch angenommen.
Tasten, Maus und Dateien beschreibt die Handbuchseite orvane(6).
</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the program&apos;s name and version and end.</source>
        <translation>Name und Version des Programms zeigen und beenden.</translation>
    </message>
    <message>
        <source>Start the game as the user logged on to the desktop, without the administrator rights of the program that starts it (the Windows installer&apos;s last page does so).</source>
        <translation>Das Spiel als der am Desktop angemeldete Benutzer starten, ohne die Administratorrechte des Programms, das es startet (wie es die letzte Seite des Windows-Installationsprogramms tut).</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for the options.
</source>
        <translation>%1: %2
&apos;%1 --help&apos; zeigt die Optionen.
</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>orvane::DirectionsScreen</name>
    <message>
        <source>1. The object of the game is to capture all the opponents checkers.</source>
        <translation>1. Ziel des Spiels ist es, alle Steine des Gegners zu schlagen.</translation>
    </message>
    <message>
        <source>2. Pieces may move forward on a diagonal to a square of the same color. Kings may move in any direction on a diagonal.</source>
        <translation>2. Steine ziehen diagonal vorwärts auf ein Feld derselben Farbe. Damen ziehen diagonal in jede Richtung.</translation>
    </message>
    <message>
        <source>3. Capture of an opponents piece is mandatory. Capture may be done only on a diagonal move. To capture, move your checker to the space occupied by the opponent, and then to the free space beyond. </source>
        <translation>3. Schlagen ist Pflicht. Geschlagen wird nur diagonal: Ziehen Sie Ihren Stein auf das Feld des Gegners und dann auf das freie Feld dahinter.</translation>
    </message>
    <message>
        <source>4. Kings will be crowned automatically.</source>
        <translation>4. Steine werden automatisch zur Dame.</translation>
    </message>
    <message>
        <source>5. Use the Cancel Last Move button to cancel your last move.</source>
        <translation>5. Mit der Schaltfläche „Zug zurück“ nehmen Sie Ihren letzten Zug zurück.</translation>
    </message>
    <message>
        <source>6. In the event all checkers can not be captured, the player with the most checkers at the end is the winner.</source>
        <translation>6. Können nicht alle Steine geschlagen werden, gewinnt, wer am Ende die meisten Steine hat.</translation>
    </message>
    <message>
        <source>Directions</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>The Rules</source>
        <translation>Die Regeln</translation>
    </message>
</context>
<context>
    <name>orvane::InfoScreen</name>
    <message>
        <source>Help 1 -- General Information</source>
        <translation>Hilfe 1 -- Allgemeines</translation>
    </message>
    <message>
        <source>1. This is  FREEWARE and may  be distributed without charge.</source>
        <translation>1. Dies ist FREEWARE und darf kostenlos verbreitet werden.</translation>
    </message>
    <message>
        <source>2. Other software is available at:  </source>
        <translation>2. Weitere Software gibt es bei:</translation>
    </message>
    <message>
        <source>3. Orvane was designed by Elena Marsh.</source>
        <translation>3. Orvane wurde von Elena Marsh entworfen.</translation>
    </message>
    <message>
        <source>4. Direct all questions to:</source>
        <translation>4. Alle Fragen richten Sie an:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>orvane::MainFrame</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>orvane::WelcomeScreen</name>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>Copyright © 2026 Orvane Games</source>
        <translation>Copyright © 2026 Orvane Games</translation>
    </message>
</context>
</TS>
