<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>GameTexts</name>
    <message>
        <source>Cancel Not Now Posible</source>
        <translation>Cofnięcie teraz niemożliwe</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>The program&apos;s folder cannot be found: %1. The board&apos;s pictures cannot be shown.</source>
        <translation>Nie można znaleźć folderu programu: %1. Nie można pokazać obrazków planszy.</translation>
    </message>
    <message>
        <source>Moves cannot be recorded: %1.</source>
        <translation>Nie można zapisywać ruchów: %1.</translation>
    </message>
    <message>
        <source>This copy will close.</source>
        <translation>Ta kopia zostanie zamknięta.</translation>
    </message>
    <message>
        <source>Another copy of the game (process %1) is already playing with the journal %2.</source>
        <translation>Inna kopia gry (proces %1) już gra z dziennikiem %2.</translation>
    </message>
    <message>
        <source>Another copy of the game is already playing with the journal %1.</source>
        <translation>Inna kopia gry już gra z dziennikiem %1.</translation>
    </message>
    <message>
        <source>Two copies cannot share one journal, so this copy will close.</source>
        <translation>Dwie kopie nie mogą dzielić jednego dziennika, więc ta kopia zostanie zamknięta.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be kept for this copy of the game: the file system that holds it cannot lock files (its lock file %2 could not be locked: %3), so this copy cannot make sure it is the only one playing with the journal.</source>
        <translation>Nie można zarezerwować dziennika %1 dla tej kopii gry: system plików, na którym leży, nie umie blokować plików (nie udało się zablokować jego pliku blokady %2: %3), więc ta kopia nie może się upewnić, że jako jedyna gra z dziennikiem.</translation>
    </message>
    <message>
        <source>Start the game from a folder on a local disk, or have the file system&apos;s lock service started.</source>
        <translation>Uruchom grę z folderu na dysku lokalnym albo poproś o uruchomienie usługi blokad systemu plików.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be kept for this copy of the game: another program has its lock file %2 open (%3).</source>
        <translation>Nie można zarezerwować dziennika %1 dla tej kopii gry: inny program ma otwarty jego plik blokady %2 (%3).</translation>
    </message>
    <message>
        <source>Wait until that program lets go of the file, then start the game again.</source>
        <translation>Zaczekaj, aż tamten program zwolni plik, a potem uruchom grę ponownie.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be kept for this copy of the game: where its lock file %2 should be, there is something else (%3).</source>
        <translation>Nie można zarezerwować dziennika %1 dla tej kopii gry: tam, gdzie powinien być jego plik blokady %2, jest coś innego (%3).</translation>
    </message>
    <message>
        <source>Remove %1 and start the game again.</source>
        <translation>Usuń %1 i uruchom grę ponownie.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be kept for this copy of the game: its lock file %2 could not be opened or made (%3).</source>
        <translation>Nie można zarezerwować dziennika %1 dla tej kopii gry: nie udało się otworzyć ani utworzyć jego pliku blokady %2 (%3).</translation>
    </message>
    <message>
        <source>If no copy of the game is running, remove %1 and start the game again.</source>
        <translation>Jeśli żadna kopia gry nie działa, usuń %1 i uruchom grę ponownie.</translation>
    </message>
    <message>
        <source>The journal is damaged. The file %1: %2.</source>
        <translation>Dziennik jest uszkodzony. Plik %1: %2.</translation>
    </message>
    <message>
        <source>The journal is too large to read. The file %1: %2.</source>
        <translation>Dziennik jest za duży, by go odczytać. Plik %1: %2.</translation>
    </message>
    <message>
        <source>The journal could not be read %1: %2.</source>
        <translation>Nie udało się odczytać dziennika %1: %2.</translation>
    </message>
    <message>
        <source>To play on, close the game and start it again.</source>
        <translation>Aby grać dalej, zamknij grę i uruchom ją ponownie.</translation>
    </message>
    <message>
        <source>The move could not be recorded in the journal %1: %2.</source>
        <translation>Nie udało się zapisać ruchu w dzienniku %1: %2.</translation>
    </message>
    <message>
        <source>The move was not made.</source>
        <translation>Ruch nie został wykonany.</translation>
    </message>
    <message>
        <source>A new game could not be started: the journal could not be written %1: %2.</source>
        <translation>Nie można rozpocząć nowej gry: nie udało się zapisać dziennika %1: %2.</translation>
    </message>
    <message>
        <source>The board is left as it was.</source>
        <translation>Plansza pozostaje bez zmian.</translation>
    </message>
    <message>
        <source>No move was taken back.</source>
        <translation>Żaden ruch nie został cofnięty.</translation>
    </message>
    <message>
        <source>The journal is damaged and no move was taken back. The file %1: %2.</source>
        <translation>Dziennik jest uszkodzony i żaden ruch nie został cofnięty. Plik %1: %2.</translation>
    </message>
    <message>
        <source>The address %1 could not be opened: %2.</source>
        <translation>Nie udało się otworzyć adresu %1: %2.</translation>
    </message>
    <message>
        <source>The picture file %1 could not be shown: %2.</source>
        <translation>Nie udało się pokazać pliku obrazka %1: %2.</translation>
    </message>
    <message>
        <source>The new game was started and its journal %1 written, but the disk reported an error while making it durable: %2.</source>
        <translation>Nowa gra się zaczęła i jej dziennik %1 został zapisany, ale dysk zgłosił błąd przy utrwalaniu: %2.</translation>
    </message>
    <message>
        <source>If the computer loses power now, the journal may come back as it was before this game.</source>
        <translation>Jeśli komputer straci teraz zasilanie, dziennik może wrócić do stanu sprzed tej gry.</translation>
    </message>
    <message>
        <source>The move was made and recorded in the journal %1, but the disk reported an error while making it durable: %2.</source>
        <translation>Ruch został wykonany i zapisany w dzienniku %1, ale dysk zgłosił błąd przy utrwalaniu: %2.</translation>
    </message>
    <message>
        <source>If the computer loses power now, the journal may lose this move.</source>
        <translation>Jeśli komputer straci teraz zasilanie, dziennik może stracić ten ruch.</translation>
    </message>
    <message>
        <source>this desktop has no program that opens it, or could not start one</source>
        <translation>ten pulpit nie ma programu, który by go otworzył, albo nie zdołał go uruchomić</translation>
    </message>
    <message>
        <source>it is larger than any board picture</source>
        <translation>jest większy niż każdy obrazek planszy</translation>
    </message>
    <message>
        <source>it is not one of the game&apos;s pictures</source>
        <translation>to nie jest żaden z obrazków gry</translation>
    </message>
    <message>
        <source>the program&apos;s folder, which holds the pictures, cannot be found</source>
        <translation>nie można znaleźć folderu programu, w którym są obrazki</translation>
    </message>
    <message>
        <source>the file is missing in %1</source>
        <translation>brak pliku w %1</translation>
    </message>
    <message>
        <source>the file %1 is not a readable bitmap</source>
        <translation>plik %1 nie jest czytelną bitmapą</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>to folder, a nie plik</translation>
    </message>
    <message>
        <source>it is a pipe or socket, not a file</source>
        <translation>to potok lub gniazdo, a nie plik</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>to urządzenie, a nie plik</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>an empty line</source>
        <translation>pusty wiersz</translation>
    </message>
    <message>
        <source>%1 is not a cell number of the board</source>
        <translation>%1 nie jest numerem pola planszy</translation>
    </message>
    <message>
        <source>%1 is not one of the game&apos;s pictures</source>
        <translation>%1 nie jest żadnym z obrazków gry</translation>
    </message>
    <message>
        <source>%1 is not a picture of cell %2&apos;s colour</source>
        <translation>%1 nie jest obrazkiem w kolorze pola %2</translation>
    </message>
    <message>
        <source>%1 is not a square colour</source>
        <translation>%1 nie jest kolorem pola</translation>
    </message>
    <message>
        <source>cell %1 has the square colour %2, not %3</source>
        <translation>pole %1 ma kolor %2, a nie %3</translation>
    </message>
    <message>
        <source>%1 is not a piece code</source>
        <translation>%1 nie jest kodem pionka</translation>
    </message>
    <message>
        <source>the piece code %1 is not the code of %2</source>
        <translation>kod pionka %1 nie jest kodem %2</translation>
    </message>
    <message>
        <source>cell %1 holds no piece, and a move moves one</source>
        <translation>na polu %1 nie ma pionka, a ruch przesuwa pionek</translation>
    </message>
    <message>
        <source>a move from cell %1 onto itself</source>
        <translation>ruch z pola %1 na to samo pole</translation>
    </message>
    <message>
        <source>cells %1 and %2 are of different square colours, and a piece keeps to its colour</source>
        <translation>pola %1 i %2 mają różne kolory, a pionek nie schodzi ze swojego koloru</translation>
    </message>
    <message>
        <source>cell %1 holds a piece of the moving side</source>
        <translation>na polu %1 stoi pionek strony, która wykonuje ruch</translation>
    </message>
    <message>
        <source>it holds %1 values, which is no whole number of moves</source>
        <translation>zawiera %1 wartości, co nie jest całkowitą liczbą ruchów</translation>
    </message>
    <message>
        <source>it changed while being read</source>
        <translation>zmienił się w trakcie czytania</translation>
    </message>
    <message>
        <source>it holds %1 bytes, and the game reads journals of at most %2 bytes</source>
        <translation>zawiera %1 bajtów, a gra czyta dzienniki o rozmiarze najwyżej %2 bajtów</translation>
    </message>
    <message>
        <source>line %1 is longer than %2 bytes</source>
        <translation>wiersz %1 ma więcej niż %2 bajtów</translation>
    </message>
    <message>
        <source>a line is longer than %1 bytes</source>
        <translation>jeden z wierszy ma więcej niż %1 bajtów</translation>
    </message>
    <message>
        <source>it changed while being written</source>
        <translation>zmienił się w trakcie zapisu</translation>
    </message>
    <message>
        <source>its last byte could not be read to start the record on a line of its own (%1)</source>
        <translation>nie udało się odczytać jego ostatniego bajtu, by zacząć wpis w osobnym wierszu (%1)</translation>
    </message>
    <message>
        <source>its folder could not be synced (%1)</source>
        <translation>nie udało się utrwalić jego folderu na dysku (%1)</translation>
    </message>
    <message>
        <source>an unfinished record at its end could not be cut back (%1)</source>
        <translation>nie udało się obciąć niedokończonego wpisu na jego końcu (%1)</translation>
    </message>
    <message>
        <source>its lock file %1 could not be written (%2)</source>
        <translation>nie udało się zapisać jego pliku blokady %1 (%2)</translation>
    </message>
    <message>
        <source>%1; what was written of the record could not be cut back (%2), and the next move will try that first</source>
        <translation>%1; nie udało się obciąć zapisanej części wpisu (%2), a następny ruch spróbuje tego najpierw</translation>
    </message>
    <message>
        <source>the journal&apos;s lock file %1 was removed or replaced while this copy was playing, and another copy of the game holds it now</source>
        <translation>plik blokady %1 dziennika został usunięty lub zastąpiony, gdy ta kopia grała, a teraz trzyma go inna kopia gry</translation>
    </message>
    <message>
        <source>the journal&apos;s lock file %1 was removed or replaced while this copy was playing, and it could not be taken again (%2)</source>
        <translation>plik blokady %1 dziennika został usunięty lub zastąpiony, gdy ta kopia grała, i nie udało się go przejąć ponownie (%2)</translation>
    </message>
    <message>
        <source>the journal&apos;s lock file %1 was removed or replaced while this copy was playing, and the journal is no longer as this copy left it (another copy of the game may have played with it)</source>
        <translation>plik blokady %1 dziennika został usunięty lub zastąpiony, gdy ta kopia grała, a dziennik nie jest już taki, jakim zostawiła go ta kopia (być może grała nim inna kopia gry)</translation>
    </message>
    <message>
        <source>no folder was chosen for the journal</source>
        <translation>nie wybrano folderu na dziennik</translation>
    </message>
    <message>
        <source>it is not a folder the system names</source>
        <translation>to nie jest folder, który system nazywa</translation>
    </message>
    <message>
        <source>no free name for a new file could be found</source>
        <translation>nie znaleziono wolnej nazwy dla nowego pliku</translation>
    </message>
    <message>
        <source>the program&apos;s folder %1 (%2) cannot be written, and the system names no data folder for the game</source>
        <translation>nie można pisać w folderze programu %1 (%2), a system nie podaje folderu danych dla gry</translation>
    </message>
    <message>
        <source>it could not be made: %1</source>
        <translation>nie udało się go utworzyć: %1</translation>
    </message>
    <message>
        <source>neither the program&apos;s folder %1 (%2) nor the data folder %3 (%4) can be written</source>
        <translation>nie można pisać ani w folderze programu %1 (%2), ani w folderze danych %3 (%4)</translation>
    </message>
</context>
<context>
    <name>SpokenNames</name>
    <message>
        <source>lifted</source>
        <translation>podniesiony</translation>
    </message>
    <message>
        <source>not moved</source>
        <translation>nieprzesunięty</translation>
    </message>
    <message>
        <source>Cell %1</source>
        <translation>Pole %1</translation>
    </message>
    <message>
        <source>Cell %1: %2</source>
        <translation>Pole %1: %2</translation>
    </message>
    <message>
        <source>White wins: %1</source>
        <translation>Wygrane białych: %1</translation>
    </message>
    <message>
        <source>Yellow wins: %1</source>
        <translation>Wygrane żółtych: %1</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Białe</translation>
    </message>
    <message>
        <source>Win for White</source>
        <translation>Wygrana białych</translation>
    </message>
    <message>
        <source>Win for Yellow</source>
        <translation>Wygrana żółtych</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>puste</translation>
    </message>
    <message>
        <source>Yellow man</source>
        <translation>żółty pionek</translation>
    </message>
    <message>
        <source>White man</source>
        <translation>biały pionek</translation>
    </message>
    <message>
        <source>Yellow king</source>
        <translation>żółta damka</translation>
    </message>
    <message>
        <source>White king</source>
        <translation>biała damka</translation>
    </message>
</context>
<context>
    <name>WindowingFailure</name>
    <message>
        <source>the Qt platform plugin &quot;%1&quot; could not be loaded: it is not installed (the package %2 brings it).</source>
        <translation>nie udało się wczytać wtyczki platformy Qt „%1”: nie jest zainstalowana (dostarcza ją pakiet %2).</translation>
    </message>
    <message>
        <source>the Qt platform plugin &quot;%1&quot; could not be loaded: there is no such plugin.</source>
        <translation>nie udało się wczytać wtyczki platformy Qt „%1”: nie ma takiej wtyczki.</translation>
    </message>
    <message>
        <source>the Qt platform plugin &quot;%1&quot; could not be loaded: there is no such plugin (there are: %2).</source>
        <translation>nie udało się wczytać wtyczki platformy Qt „%1”: nie ma takiej wtyczki (są: %2).</translation>
    </message>
    <message>
        <source>there is no X11 or Wayland display to open a window on (Qt&apos;s platform plugin &quot;%1&quot; found none to connect to).</source>
        <translation>nie ma ekranu X11 ani Wayland, na którym można otworzyć okno (wtyczka platformy Qt „%1” nie znalazła żadnego).</translation>
    </message>
    <message>
        <source>the Qt platform plugin &quot;%1&quot; could not be started.</source>
        <translation>nie udało się uruchomić wtyczki platformy Qt „%1”.</translation>
    </message>
    <message>
        <source>no window can be opened: %1</source>
        <translation>nie można otworzyć żadnego okna: %1</translation>
    </message>
</context>
<context>
    <name>orvane::AboutBox</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Informacje o systemie są teraz niedostępne</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Info o systemie...</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>O programie %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 Orvane Games</source>
        <translation>Copyright © 2026 Orvane Games</translation>
    </message>
    <message>
        <source>This program is protected by copyright law and may not be sold or passed on for payment.</source>
        <translation>Ten program jest chroniony prawem autorskim i nie wolno go sprzedawać ani przekazywać za opłatą.</translation>
    </message>
</context>
<context>
    <name>orvane::AppContext</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Wersja %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>orvane::BoardWindow</name>
    <message>
        <source>Score Board</source>
        <translation>Wyniki</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Żółte</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>Wygr.</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>Cancel Last Move</source>
        <translation>Cofnij ruch</translation>
    </message>
    <message>
        <source>Reset Counter</source>
        <translation>Zeruj</translation>
    </message>
    <message>
        <source>Playing Board</source>
        <translation>Plansza</translation>
    </message>
    <message>
        <source>Directions</source>
        <translation>Zasady</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>While</source>
        <translation>Białe</translation>
    </message>
</context>
<context>
    <name>orvane::CommandLine</name>
    <message>
        <source>Usage: %1 [options]
</source>
        <translation>Użycie: %1 [opcje]
</translation>
    </message>
    <message>
        <source>Checkers for two people sharing one computer, on both colours of squares.

Options:
</source>
        <translation>Warcaby dla dwóch osób przy jednym komputerze, na polach obu kolorów.

Opcje:
</translation>
    </message>
    <message>
        <source>
Qt&apos;s own options, such as -platform NAME and -style NAME, are accepted too.
See the manual page orvane(6) for the keys, the mouse and the files.
</source>
        <translation>
Przyjmowane są też własne opcje Qt, takie jak -platform NAZWA i -style NAZWA.
Strona podręcznika orvane(6) opisuje klawisze, mysz i pliki.
</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Pokaż tę pomoc i zakończ.</translation>
    </message>
    <message>
        <source>Show the program&apos;s name and version and end.</source>
        <translation>Pokaż nazwę i wersję programu i zakończ.</translation>
    </message>
    <message>
        <source>Start the game as the user logged on to the desktop, without the administrator rights of the program that starts it (the Windows installer&apos;s last page does so).</source>
        <translation>Uruchom grę jako użytkownik zalogowany na pulpicie, bez uprawnień administratora programu, który ją uruchamia (robi to ostatnia strona instalatora dla Windows).</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for the options.
</source>
        <translation>%1: %2
Spróbuj &apos;%1 --help&apos;, by zobaczyć opcje.
</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>nieoczekiwany argument &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>orvane::DirectionsScreen</name>
    <message>
        <source>1. The object of the game is to capture all the opponents checkers.</source>
        <translation>1. Celem gry jest zbicie wszystkich pionków przeciwnika.</translation>
    </message>
    <message>
        <source>2. Pieces may move forward on a diagonal to a square of the same color. Kings may move in any direction on a diagonal.</source>
        <translation>2. Pionki idą po przekątnej do przodu na pole tego samego koloru. Damki chodzą po przekątnej w każdą stronę.</translation>
    </message>
    <message>
        <source>3. Capture of an opponents piece is mandatory. Capture may be done only on a diagonal move. To capture, move your checker to the space occupied by the opponent, and then to the free space beyond. </source>
        <translation>3. Bicie pionka przeciwnika jest obowiązkowe. Bije się tylko po przekątnej: przesuń pionek na pole przeciwnika, a potem na wolne pole za nim.</translation>
    </message>
    <message>
        <source>4. Kings will be crowned automatically.</source>
        <translation>4. Pionki zostają damkami samoczynnie.</translation>
    </message>
    <message>
        <source>5. Use the Cancel Last Move button to cancel your last move.</source>
        <translation>5. Przycisk Cofnij ruch cofa twój ostatni ruch.</translation>
    </message>
    <message>
        <source>6. In the event all checkers can not be captured, the player with the most checkers at the end is the winner.</source>
        <translation>6. Jeśli nie da się zbić wszystkich pionków, wygrywa gracz, który ma na końcu więcej pionków.</translation>
    </message>
    <message>
        <source>Directions</source>
        <translation>Zasady</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>The Rules</source>
        <translation>Zasady gry</translation>
    </message>
</context>
<context>
    <name>orvane::InfoScreen</name>
    <message>
        <source>Help 1 -- General Information</source>
        <translation>Pomoc 1 -- Informacje ogólne</translation>
    </message>
    <message>
        <source>1. This is  FREEWARE and may  be distributed without charge.</source>
        <translation>1. To jest FREEWARE i można je rozpowszechniać za darmo.</translation>
    </message>
    <message>
        <source>2. Other software is available at:  </source>
        <translation>2. Inne programy na:</translation>
    </message>
    <message>
        <source>3. Orvane was designed by Elena Marsh.</source>
        <translation>3. Orvane zaprojektowała Elena Marsh.</translation>
    </message>
    <message>
        <source>4. Direct all questions to:</source>
        <translation>4. Pytania prosimy kierować do:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
</context>
<context>
    <name>orvane::MainFrame</name>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Graj</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O grze</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
</context>
<context>
    <name>orvane::WelcomeScreen</name>
    <message>
        <source>Welcome</source>
        <translation>Witamy</translation>
    </message>
    <message>
        <source>Copyright © 2026 Orvane Games</source>
        <translation>Copyright © 2026 Orvane Games</translation>
    </message>
</context>
</TS>
