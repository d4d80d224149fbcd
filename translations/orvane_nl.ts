<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>GameTexts</name>
    <message>
        <source>Cancel Not Now Posible</source>
        <translation>Terugnemen nu niet mogelijk</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>The program&apos;s folder cannot be found: %1. The board&apos;s pictures cannot be shown.</source>
        <translation>De map van het programma is niet te vinden: %1. De afbeeldingen van het bord kunnen niet worden getoond.</translation>
    </message>
    <message>
        <source>Moves cannot be recorded: %1.</source>
        <translation>Zetten kunnen niet worden vastgelegd: %1.</translation>
    </message>
    <message>
        <source>This copy will close.</source>
        <translation>Dit exemplaar wordt gesloten.</translation>
    </message>
    <message>
        <source>Another copy of the game (process %1) is already playing with the journal %2.</source>
        <translation>Een ander exemplaar van het spel (proces %1) speelt al met het logboek %2.</translation>
    </message>
    <message>
        <source>Another copy of the game is already playing with the journal %1.</source>
        <translation>Een ander exemplaar van het spel speelt al met het logboek %1.</translation>
    </message>
    <message>
        <source>Two copies cannot share one journal, so this copy will close.</source>
        <translation>Twee exemplaren kunnen geen logboek delen, dus dit exemplaar wordt gesloten.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be kept for this copy of the game: the file system that holds it cannot lock files (its lock file %2 could not be locked: %3), so this copy cannot make sure it is the only one playing with the journal.</source>
        <translation>Het logboek %1 kan niet voor dit exemplaar van het spel worden vastgehouden: het bestandssysteem waarop het staat kan geen bestanden vergrendelen (het vergrendelbestand %2 kon niet worden vergrendeld: %3), dus dit exemplaar kan niet zeker weten dat het als enige met het logboek speelt.</translation>
    </message>
    <message>
        <source>Start the game from a folder on a local disk, or have the file system&apos;s lock service started.</source>
        <translation>Start het spel vanuit een map op een lokale schijf, of laat de vergrendeldienst van het bestandssysteem starten.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be kept for this copy of the game: another program has its lock file %2 open (%3).</source>
        <translation>Het logboek %1 kan niet voor dit exemplaar van het spel worden vastgehouden: een ander programma heeft het vergrendelbestand %2 open (%3).</translation>
    </message>
    <message>
        <source>Wait until that program lets go of the file, then start the game again.</source>
        <translation>Wacht tot dat programma het bestand loslaat en start het spel dan opnieuw.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be kept for this copy of the game: where its lock file %2 should be, there is something else (%3).</source>
        <translation>Het logboek %1 kan niet voor dit exemplaar van het spel worden vastgehouden: waar het vergrendelbestand %2 hoort, staat iets anders (%3).</translation>
    </message>
    <message>
        <source>Remove %1 and start the game again.</source>
        <translation>Verwijder %1 en start het spel opnieuw.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be kept for this copy of the game: its lock file %2 could not be opened or made (%3).</source>
        <translation>Het logboek %1 kan niet voor dit exemplaar van het spel worden vastgehouden: het vergrendelbestand %2 kon niet worden geopend of gemaakt (%3).</translation>
    </message>
    <message>
        <source>If no copy of the game is running, remove %1 and start the game again.</source>
        <translation>Als er geen exemplaar van het spel draait, verwijder dan %1 en start het spel opnieuw.</translation>
    </message>
    <message>
        <source>The journal is damaged. The file %1: %2.</source>
        <translation>Het logboek is beschadigd. Het bestand %1: %2.</translation>
    </message>
    <message>
        <source>The journal is too large to read. The file %1: %2.</source>
        <translation>Het logboek is te groot om te lezen. Het bestand %1: %2.</translation>
    </message>
    <message>
        <source>The journal could not be read %1: %2.</source>
        <translation>Het logboek kon niet worden gelezen %1: %2.</translation>
    </message>
    <message>
        <source>To play on, close the game and start it again.</source>
        <translation>Om verder te spelen: sluit het spel en start het opnieuw.</translation>
    </message>
    <message>
        <source>The move could not be recorded in the journal %1: %2.</source>
        <translation>De zet kon niet in het logboek %1 worden vastgelegd: %2.</translation>
    </message>
    <message>
        <source>The move was not made.</source>
        <translation>De zet is niet gedaan.</translation>
    </message>
    <message>
        <source>A new game could not be started: the journal could not be written %1: %2.</source>
        <translation>Een nieuw spel kon niet beginnen: het logboek kon niet worden geschreven %1: %2.</translation>
    </message>
    <message>
        <source>The board is left as it was.</source>
        <translation>Het bord blijft zoals het was.</translation>
    </message>
    <message>
        <source>No move was taken back.</source>
        <translation>Er is geen zet teruggenomen.</translation>
    </message>
    <message>
        <source>The journal is damaged and no move was taken back. The file %1: %2.</source>
        <translation>Het logboek is beschadigd en er is geen zet teruggenomen. Het bestand %1: %2.</translation>
    </message>
    <message>
        <source>The address %1 could not be opened: %2.</source>
        <translation>Het adres %1 kon niet worden geopend: %2.</translation>
    </message>
    <message>
        <source>The picture file %1 could not be shown: %2.</source>
        <translation>Het afbeeldingsbestand %1 kon niet worden getoond: %2.</translation>
    </message>
    <message>
        <source>The new game was started and its journal %1 written, but the disk reported an error while making it durable: %2.</source>
        <translation>Het nieuwe spel is begonnen en het logboek %1 geschreven, maar de schijf meldde een fout bij het duurzaam maken: %2.</translation>
    </message>
    <message>
        <source>If the computer loses power now, the journal may come back as it was before this game.</source>
        <translation>Valt de stroom nu uit, dan kan het logboek weer zijn zoals het vóór dit spel was.</translation>
    </message>
    <message>
        <source>The move was made and recorded in the journal %1, but the disk reported an error while making it durable: %2.</source>
        <translation>De zet is gedaan en in het logboek %1 vastgelegd, maar de schijf meldde een fout bij het duurzaam maken: %2.</translation>
    </message>
    <message>
        <source>If the computer loses power now, the journal may lose this move.</source>
        <translation>Valt de stroom nu uit, dan kan het logboek deze zet verliezen.</translation>
    </message>
    <message>
        <source>this desktop has no program that opens it, or could not start one</source>
        <translation>dit bureaublad heeft geen programma dat het opent, of kon er geen starten</translation>
    </message>
    <message>
        <source>it is larger than any board picture</source>
        <translation>het is groter dan elke afbeelding van het bord</translation>
    </message>
    <message>
        <source>it is not one of the game&apos;s pictures</source>
        <translation>het is geen van de afbeeldingen van het spel</translation>
    </message>
    <message>
        <source>the program&apos;s folder, which holds the pictures, cannot be found</source>
        <translation>de map van het programma, waarin de afbeeldingen staan, is niet te vinden</translation>
    </message>
    <message>
        <source>the file is missing in %1</source>
        <translation>het bestand ontbreekt in %1</translation>
    </message>
    <message>
        <source>the file %1 is not a readable bitmap</source>
        <translation>het bestand %1 is geen leesbare bitmap</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>het is een map, geen bestand</translation>
    </message>
    <message>
        <source>it is a pipe or socket, not a file</source>
        <translation>het is een pipe of socket, geen bestand</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>het is een apparaat, geen bestand</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>an empty line</source>
        <translation>een lege regel</translation>
    </message>
    <message>
        <source>%1 is not a cell number of the board</source>
        <translation>%1 is geen veldnummer van het bord</translation>
    </message>
    <message>
        <source>%1 is not one of the game&apos;s pictures</source>
        <translation>%1 is geen van de afbeeldingen van het spel</translation>
    </message>
    <message>
        <source>%1 is not a picture of cell %2&apos;s colour</source>
        <translation>%1 is geen afbeelding in de kleur van veld %2</translation>
    </message>
    <message>
        <source>%1 is not a square colour</source>
        <translation>%1 is geen veldkleur</translation>
    </message>
    <message>
        <source>cell %1 has the square colour %2, not %3</source>
        <translation>veld %1 heeft de veldkleur %2, niet %3</translation>
    </message>
    <message>
        <source>%1 is not a piece code</source>
        <translation>%1 is geen schijfcode</translation>
    </message>
    <message>
        <source>the piece code %1 is not the code of %2</source>
        <translation>de schijfcode %1 is niet de code van %2</translation>
    </message>
    <message>
        <source>cell %1 holds no piece, and a move moves one</source>
        <translation>op veld %1 staat geen schijf, en een zet verplaatst er een</translation>
    </message>
    <message>
        <source>a move from cell %1 onto itself</source>
        <translation>een zet van veld %1 naar zichzelf</translation>
    </message>
    <message>
        <source>cells %1 and %2 are of different square colours, and a piece keeps to its colour</source>
        <translation>de velden %1 en %2 hebben verschillende kleuren, en een schijf blijft op zijn kleur</translation>
    </message>
    <message>
        <source>cell %1 holds a piece of the moving side</source>
        <translation>op veld %1 staat een schijf van de partij die zet</translation>
    </message>
    <message>
        <source>it holds %1 values, which is no whole number of moves</source>
        <translation>het bevat %1 waarden, wat geen heel aantal zetten is</translation>
    </message>
    <message>
        <source>it changed while being read</source>
        <translation>het is tijdens het lezen veranderd</translation>
    </message>
    <message>
        <source>it holds %1 bytes, and the game reads journals of at most %2 bytes</source>
        <translation>het bevat %1 bytes, en het spel leest logboeken van hoogstens %2 bytes</translation>
    </message>
    <message>
        <source>line %1 is longer than %2 bytes</source>
        <translation>regel %1 is langer dan %2 bytes</translation>
    </message>
    <message>
        <source>a line is longer than %1 bytes</source>
        <translation>een regel is langer dan %1 bytes</translation>
    </message>
    <message>
        <source>it changed while being written</source>
        <translation>het is tijdens het schrijven veranderd</translation>
    </message>
    <message>
        <source>its last byte could not be read to start the record on a line of its own (%1)</source>
        <translation>de laatste byte kon niet worden gelezen om de regel van de zet apart te beginnen (%1)</translation>
    </message>
    <message>
        <source>its folder could not be synced (%1)</source>
        <translation>de map kon niet op de schijf worden vastgelegd (%1)</translation>
    </message>
    <message>
        <source>an unfinished record at its end could not be cut back (%1)</source>
        <translation>een onvoltooide regel aan het eind kon niet worden afgeknipt (%1)</translation>
    </message>
    <message>
        <source>its lock file %1 could not be written (%2)</source>
        <translation>het vergrendelbestand %1 kon niet worden geschreven (%2)</translation>
    </message>
    <message>
        <source>%1; what was written of the record could not be cut back (%2), and the next move will try that first</source>
        <translation>%1; wat van de regel geschreven was, kon niet worden afgeknipt (%2), en de volgende zet probeert dat eerst</translation>
    </message>
    <message>
        <source>the journal&apos;s lock file %1 was removed or replaced while this copy was playing, and another copy of the game holds it now</source>
        <translation>het vergrendelbestand %1 van het logboek is verwijderd of vervangen terwijl dit exemplaar speelde, en een ander exemplaar van het spel houdt het nu vast</translation>
    </message>
    <message>
        <source>the journal&apos;s lock file %1 was removed or replaced while this copy was playing, and it could not be taken again (%2)</source>
        <translation>het vergrendelbestand %1 van het logboek is verwijderd of vervangen terwijl dit exemplaar speelde, en het kon niet opnieuw worden vastgehouden (%2)</translation>
    </message>
    <message>
        <source>the journal&apos;s lock file %1 was removed or replaced while this copy was playing, and the journal is no longer as this copy left it (another copy of the game may have played with it)</source>
        <translation>het vergrendelbestand %1 van het logboek is verwijderd of vervangen terwijl dit exemplaar speelde, en het logboek is niet meer zoals dit exemplaar het achterliet (misschien heeft een ander exemplaar van het spel ermee gespeeld)</translation>
    </message>
    <message>
        <source>no folder was chosen for the journal</source>
        <translation>er is geen map voor het logboek gekozen</translation>
    </message>
    <message>
        <source>it is not a folder the system names</source>
        <translation>het is geen map die het systeem noemt</translation>
    </message>
    <message>
        <source>no free name for a new file could be found</source>
        <translation>er was geen vrije naam voor een nieuw bestand te vinden</translation>
    </message>
    <message>
        <source>the program&apos;s folder %1 (%2) cannot be written, and the system names no data folder for the game</source>
        <translation>in de map van het programma %1 (%2) kan niet worden geschreven, en het systeem noemt geen gegevensmap voor het spel</translation>
    </message>
    <message>
        <source>it could not be made: %1</source>
        <translation>de map kon niet worden gemaakt: %1</translation>
    </message>
    <message>
        <source>neither the program&apos;s folder %1 (%2) nor the data folder %3 (%4) can be written</source>
        <translation>noch in de map van het programma %1 (%2), noch in de gegevensmap %3 (%4) kan worden geschreven</translation>
    </message>
</context>
<context>
    <name>SpokenNames</name>
    <message>
        <source>lifted</source>
        <translation>opgetild</translation>
    </message>
    <message>
        <source>not moved</source>
        <translation>niet verzet</translation>
    </message>
    <message>
        <source>Cell %1</source>
        <translation>Veld %1</translation>
    </message>
    <message>
        <source>Cell %1: %2</source>
        <translation>Veld %1: %2</translation>
    </message>
    <message>
        <source>White wins: %1</source>
        <translation>Overwinningen Wit: %1</translation>
    </message>
    <message>
        <source>Yellow wins: %1</source>
        <translation>Overwinningen Geel: %1</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Wit</translation>
    </message>
    <message>
        <source>Win for White</source>
        <translation>Winst voor Wit</translation>
    </message>
    <message>
        <source>Win for Yellow</source>
        <translation>Winst voor Geel</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leeg</translation>
    </message>
    <message>
        <source>Yellow man</source>
        <translation>gele schijf</translation>
    </message>
    <message>
        <source>White man</source>
        <translation>witte schijf</translation>
    </message>
    <message>
        <source>Yellow king</source>
        <translation>gele dam</translation>
    </message>
    <message>
        <source>White king</source>
        <translation>witte dam</translation>
    </message>
</context>
<context>
    <name>WindowingFailure</name>
    <message>
        <source>the Qt platform plugin &quot;%1&quot; could not be loaded: it is not installed (the package %2 brings it).</source>
        <translation>de Qt-platformplug-in &quot;%1&quot; kon niet worden geladen: hij is niet geïnstalleerd (het pakket %2 bevat hem).</translation>
    </message>
    <message>
        <source>the Qt platform plugin &quot;%1&quot; could not be loaded: there is no such plugin.</source>
        <translation>de Qt-platformplug-in &quot;%1&quot; kon niet worden geladen: zo&apos;n plug-in bestaat niet.</translation>
    </message>
    <message>
        <source>the Qt platform plugin &quot;%1&quot; could not be loaded: there is no such plugin (there are: %2).</source>
        <translation>de Qt-platformplug-in &quot;%1&quot; kon niet worden geladen: zo&apos;n plug-in bestaat niet (er zijn: %2).</translation>
    </message>
    <message>
        <source>there is no X11 or Wayland display to open a window on (Qt&apos;s platform plugin &quot;%1&quot; found none to connect to).</source>
        <translation>er is geen X11- of Wayland-scherm om een venster op te openen (de Qt-platformplug-in &quot;%1&quot; vond er geen).</translation>
    </message>
    <message>
        <source>the Qt platform plugin &quot;%1&quot; could not be started.</source>
        <translation>de Qt-platformplug-in &quot;%1&quot; kon niet worden gestart.</translation>
    </message>
    <message>
        <source>no window can be opened: %1</source>
        <translation>er kan geen venster worden geopend: %1</translation>
    </message>
</context>
<context>
    <name>orvane::AboutBox</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Systeeminformatie is op dit moment niet beschikbaar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeeminfo...</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Over %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 Orvane Games</source>
        <translation>Copyright © 2026 Orvane Games</translation>
    </message>
    <message>
        <source>This program is protected by copyright law and may not be sold or passed on for payment.</source>
        <translation>Dit programma is auteursrechtelijk beschermd en mag niet worden verkocht of tegen betaling doorgegeven.</translation>
    </message>
</context>
<context>
    <name>orvane::AppContext</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versie %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>orvane::BoardWindow</name>
    <message>
        <source>Score Board</source>
        <translation>Scorebord</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Geel</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>Winst</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <source>Cancel Last Move</source>
        <translation>Zet terug</translation>
    </message>
    <message>
        <source>Reset Counter</source>
        <translation>Op nul</translation>
    </message>
    <message>
        <source>Playing Board</source>
        <translation>Speelbord</translation>
    </message>
    <message>
        <source>Directions</source>
        <translation>Uitleg</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>While</source>
        <translation>Wit</translation>
    </message>
</context>
<context>
    <name>orvane::CommandLine</name>
    <message>
        <source>Usage: %1 [options]
</source>
        <translation>Gebruik: %1 [opties]
</translation>
    </message>
    <message>
        <source>Checkers for two people sharing one computer, on both colours of squares.

Options:
</source>
        <translation>Dammen voor twee mensen aan één computer, op beide kleuren velden.

Opties:
</translation>
    </message>
    <message>
        <source>
Qt&apos;s own options, such as -platform NAME and -style NAME, are accepted too.
See the manual page orvane(6) for the keys, the mouse and the files.
</source>
        <translation>
Qt&apos;s eigen opties, zoals -platform NAAM en -style NAAM, worden ook aanvaard.
De handleidingpagina orvane(6) beschrijft de toetsen, de muis en de bestanden.
</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Deze hulp tonen en stoppen.</translation>
    </message>
    <message>
        <source>Show the program&apos;s name and version and end.</source>
        <translation>Naam en versie van het programma tonen en stoppen.</translation>
    </message>
    <message>
        <source>Start the game as the user logged on to the desktop, without the administrator rights of the program that starts it (the Windows installer&apos;s last page does so).</source>
        <translation>Het spel starten als de gebruiker die op het bureaublad is aangemeld, zonder de beheerdersrechten van het programma dat het start (de laatste pagina van het Windows-installatieprogramma doet dat).</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for the options.
</source>
        <translation>%1: %2
Probeer &apos;%1 --help&apos; voor de opties.
</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>onverwacht argument &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>orvane::DirectionsScreen</name>
    <message>
        <source>1. The object of the game is to capture all the opponents checkers.</source>
        <translation>1. Het doel van het spel is alle schijven van de tegenstander te slaan.</translation>
    </message>
    <message>
        <source>2. Pieces may move forward on a diagonal to a square of the same color. Kings may move in any direction on a diagonal.</source>
        <translation>2. Schijven gaan diagonaal vooruit naar een veld van dezelfde kleur. Dammen gaan diagonaal in elke richting.</translation>
    </message>
    <message>
        <source>3. Capture of an opponents piece is mandatory. Capture may be done only on a diagonal move. To capture, move your checker to the space occupied by the opponent, and then to the free space beyond. </source>
        <translation>3. Slaan is verplicht. Er wordt alleen diagonaal geslagen: zet uw schijf op het veld van de tegenstander en dan op het vrije veld erachter.</translation>
    </message>
    <message>
        <source>4. Kings will be crowned automatically.</source>
        <translation>4. Schijven worden automatisch dam.</translation>
    </message>
    <message>
        <source>5. Use the Cancel Last Move button to cancel your last move.</source>
        <translation>5. Met de knop Zet terug neemt u uw laatste zet terug.</translation>
    </message>
    <message>
        <source>6. In the event all checkers can not be captured, the player with the most checkers at the end is the winner.</source>
        <translation>6. Kunnen niet alle schijven worden geslagen, dan wint wie aan het eind de meeste schijven heeft.</translation>
    </message>
    <message>
        <source>Directions</source>
        <translation>Uitleg</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>The Rules</source>
        <translation>De regels</translation>
    </message>
</context>
<context>
    <name>orvane::InfoScreen</name>
    <message>
        <source>Help 1 -- General Information</source>
        <translation>Hulp 1 -- Algemene informatie</translation>
    </message>
    <message>
        <source>1. This is  FREEWARE and may  be distributed without charge.</source>
        <translation>1. Dit is FREEWARE en mag gratis worden verspreid.</translation>
    </message>
    <message>
        <source>2. Other software is available at:  </source>
        <translation>2. Meer software op:</translation>
    </message>
    <message>
        <source>3. Orvane was designed by Elena Marsh.</source>
        <translation>3. Orvane is ontworpen door Elena Marsh.</translation>
    </message>
    <message>
        <source>4. Direct all questions to:</source>
        <translation>4. Richt alle vragen aan:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
</context>
<context>
    <name>orvane::MainFrame</name>
    <message>
        <source>Help</source>
        <translation>Hulp</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Spelen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
</context>
<context>
    <name>orvane::WelcomeScreen</name>
    <message>
        <source>Welcome</source>
        <translation>Welkom</translation>
    </message>
    <message>
        <source>Copyright © 2026 Orvane Games</source>
        <translation>Copyright © 2026 Orvane Games</translation>
    </message>
</context>
</TS>
