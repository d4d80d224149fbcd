<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>GameTexts</name>
    <message>
        <source>Cancel Not Now Posible</source>
        <translation>Сейчас отмена невозможна</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>The program&apos;s folder cannot be found: %1. The board&apos;s pictures cannot be shown.</source>
        <translation>Папка программы не найдена: %1. Картинки доски не могут быть показаны.</translation>
    </message>
    <message>
        <source>Moves cannot be recorded: %1.</source>
        <translation>Ходы не могут быть записаны: %1.</translation>
    </message>
    <message>
        <source>This copy will close.</source>
        <translation>Эта копия будет закрыта.</translation>
    </message>
    <message>
        <source>Another copy of the game (process %1) is already playing with the journal %2.</source>
        <translation>Другая копия игры (процесс %1) уже играет с журналом %2.</translation>
    </message>
    <message>
        <source>Another copy of the game is already playing with the journal %1.</source>
        <translation>Другая копия игры уже играет с журналом %1.</translation>
    </message>
    <message>
        <source>Two copies cannot share one journal, so this copy will close.</source>
        <translation>Две копии не могут делить один журнал, поэтому эта копия будет закрыта.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be kept for this copy of the game: the file system that holds it cannot lock files (its lock file %2 could not be locked: %3), so this copy cannot make sure it is the only one playing with the journal.</source>
        <translation>Журнал %1 не может быть закреплён за этой копией игры: файловая система, на которой он лежит, не умеет блокировать файлы (его файл блокировки %2 не удалось заблокировать: %3), поэтому эта копия не может убедиться, что она одна играет с журналом.</translation>
    </message>
    <message>
        <source>Start the game from a folder on a local disk, or have the file system&apos;s lock service started.</source>
        <translation>Запустите игру из папки на локальном диске или попросите запустить службу блокировок файловой системы.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be kept for this copy of the game: another program has its lock file %2 open (%3).</source>
        <translation>Журнал %1 не может быть закреплён за этой копией игры: другая программа держит открытым его файл блокировки %2 (%3).</translation>
    </message>
    <message>
        <source>Wait until that program lets go of the file, then start the game again.</source>
        <translation>Подождите, пока та программа освободит файл, и запустите игру снова.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be kept for this copy of the game: where its lock file %2 should be, there is something else (%3).</source>
        <translation>Журнал %1 не может быть закреплён за этой копией игры: там, где должен быть его файл блокировки %2, находится что-то другое (%3).</translation>
    </message>
    <message>
        <source>Remove %1 and start the game again.</source>
        <translation>Удалите %1 и запустите игру снова.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be kept for this copy of the game: its lock file %2 could not be opened or made (%3).</source>
        <translation>Журнал %1 не может быть закреплён за этой копией игры: его файл блокировки %2 не удалось ни открыть, ни создать (%3).</translation>
    </message>
    <message>
        <source>If no copy of the game is running, remove %1 and start the game again.</source>
        <translation>Если ни одна копия игры не запущена, удалите %1 и запустите игру снова.</translation>
    </message>
    <message>
        <source>The journal is damaged. The file %1: %2.</source>
        <translation>Журнал повреждён. Файл %1: %2.</translation>
    </message>
    <message>
        <source>The journal is too large to read. The file %1: %2.</source>
        <translation>Журнал слишком велик для чтения. Файл %1: %2.</translation>
    </message>
    <message>
        <source>The journal could not be read %1: %2.</source>
        <translation>Не удалось прочитать журнал %1: %2.</translation>
    </message>
    <message>
        <source>To play on, close the game and start it again.</source>
        <translation>Чтобы играть дальше, закройте игру и запустите её снова.</translation>
    </message>
    <message>
        <source>The move could not be recorded in the journal %1: %2.</source>
        <translation>Ход не удалось записать в журнал %1: %2.</translation>
    </message>
    <message>
        <source>The move was not made.</source>
        <translation>Ход не сделан.</translation>
    </message>
    <message>
        <source>A new game could not be started: the journal could not be written %1: %2.</source>
        <translation>Новую партию не удалось начать: не удалось записать журнал %1: %2.</translation>
    </message>
    <message>
        <source>The board is left as it was.</source>
        <translation>Доска осталась как была.</translation>
    </message>
    <message>
        <source>No move was taken back.</source>
        <translation>Ни один ход не отменён.</translation>
    </message>
    <message>
        <source>The journal is damaged and no move was taken back. The file %1: %2.</source>
        <translation>Журнал повреждён, и ни один ход не отменён. Файл %1: %2.</translation>
    </message>
    <message>
        <source>The address %1 could not be opened: %2.</source>
        <translation>Не удалось открыть адрес %1: %2.</translation>
    </message>
    <message>
        <source>The picture file %1 could not be shown: %2.</source>
        <translation>Не удалось показать файл картинки %1: %2.</translation>
    </message>
    <message>
        <source>The new game was started and its journal %1 written, but the disk reported an error while making it durable: %2.</source>
        <translation>Новая партия начата, и её журнал %1 записан, но диск сообщил об ошибке при его надёжном сохранении: %2.</translation>
    </message>
    <message>
        <source>If the computer loses power now, the journal may come back as it was before this game.</source>
        <translation>Если сейчас пропадёт питание, журнал может вернуться к тому, каким был до этой партии.</translation>
    </message>
    <message>
        <source>The move was made and recorded in the journal %1, but the disk reported an error while making it durable: %2.</source>
        <translation>Ход сделан и записан в журнал %1, но диск сообщил об ошибке при его надёжном сохранении: %2.</translation>
    </message>
    <message>
        <source>If the computer loses power now, the journal may lose this move.</source>
        <translation>Если сейчас пропадёт питание, журнал может потерять этот ход.</translation>
    </message>
    <message>
        <source>this desktop has no program that opens it, or could not start one</source>
        <translation>на этом рабочем столе нет программы, которая его откроет, или её не удалось запустить</translation>
    </message>
    <message>
        <source>it is larger than any board picture</source>
        <translation>он больше любой картинки доски</translation>
    </message>
    <message>
        <source>it is not one of the game&apos;s pictures</source>
        <translation>это не одна из картинок игры</translation>
    </message>
    <message>
        <source>the program&apos;s folder, which holds the pictures, cannot be found</source>
        <translation>не удалось найти папку программы, в которой лежат картинки</translation>
    </message>
    <message>
        <source>the file is missing in %1</source>
        <translation>файла нет в %1</translation>
    </message>
    <message>
        <source>the file %1 is not a readable bitmap</source>
        <translation>файл %1 не является читаемым точечным рисунком</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>это папка, а не файл</translation>
    </message>
    <message>
        <source>it is a pipe or socket, not a file</source>
        <translation>это канал или сокет, а не файл</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>это устройство, а не файл</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>an empty line</source>
        <translation>пустая строка</translation>
    </message>
    <message>
        <source>%1 is not a cell number of the board</source>
        <translation>%1 не является номером поля доски</translation>
    </message>
    <message>
        <source>%1 is not one of the game&apos;s pictures</source>
        <translation>%1 не является одной из картинок игры</translation>
    </message>
    <message>
        <source>%1 is not a picture of cell %2&apos;s colour</source>
        <translation>%1 не является картинкой цвета поля %2</translation>
    </message>
    <message>
        <source>%1 is not a square colour</source>
        <translation>%1 не является цветом поля</translation>
    </message>
    <message>
        <source>cell %1 has the square colour %2, not %3</source>
        <translation>поле %1 имеет цвет %2, а не %3</translation>
    </message>
    <message>
        <source>%1 is not a piece code</source>
        <translation>%1 не является кодом шашки</translation>
    </message>
    <message>
        <source>the piece code %1 is not the code of %2</source>
        <translation>код шашки %1 не является кодом %2</translation>
    </message>
    <message>
        <source>cell %1 holds no piece, and a move moves one</source>
        <translation>на поле %1 нет шашки, а ход передвигает шашку</translation>
    </message>
    <message>
        <source>a move from cell %1 onto itself</source>
        <translation>ход с поля %1 на него же</translation>
    </message>
    <message>
        <source>cells %1 and %2 are of different square colours, and a piece keeps to its colour</source>
        <translation>поля %1 и %2 разного цвета, а шашка не покидает свой цвет</translation>
    </message>
    <message>
        <source>cell %1 holds a piece of the moving side</source>
        <translation>на поле %1 стоит шашка стороны, делающей ход</translation>
    </message>
    <message>
        <source>it holds %1 values, which is no whole number of moves</source>
        <translation>в нём %1 значений, а это не целое число ходов</translation>
    </message>
    <message>
        <source>it changed while being read</source>
        <translation>он изменился во время чтения</translation>
    </message>
    <message>
        <source>it holds %1 bytes, and the game reads journals of at most %2 bytes</source>
        <translation>в нём %1 байт, а игра читает журналы не больше %2 байт</translation>
    </message>
    <message>
        <source>line %1 is longer than %2 bytes</source>
        <translation>строка %1 длиннее %2 байт</translation>
    </message>
    <message>
        <source>a line is longer than %1 bytes</source>
        <translation>одна из строк длиннее %1 байт</translation>
    </message>
    <message>
        <source>it changed while being written</source>
        <translation>он изменился во время записи</translation>
    </message>
    <message>
        <source>its last byte could not be read to start the record on a line of its own (%1)</source>
        <translation>не удалось прочитать его последний байт, чтобы начать запись с новой строки (%1)</translation>
    </message>
    <message>
        <source>its folder could not be synced (%1)</source>
        <translation>не удалось закрепить на диске его папку (%1)</translation>
    </message>
    <message>
        <source>an unfinished record at its end could not be cut back (%1)</source>
        <translation>не удалось обрезать незаконченную запись в его конце (%1)</translation>
    </message>
    <message>
        <source>its lock file %1 could not be written (%2)</source>
        <translation>не удалось записать его файл блокировки %1 (%2)</translation>
    </message>
    <message>
        <source>%1; what was written of the record could not be cut back (%2), and the next move will try that first</source>
        <translation>%1; записанную часть записи не удалось обрезать (%2), и следующий ход сначала попробует это сделать</translation>
    </message>
    <message>
        <source>the journal&apos;s lock file %1 was removed or replaced while this copy was playing, and another copy of the game holds it now</source>
        <translation>файл блокировки %1 журнала был удалён или заменён, пока эта копия играла, и теперь его держит другая копия игры</translation>
    </message>
    <message>
        <source>the journal&apos;s lock file %1 was removed or replaced while this copy was playing, and it could not be taken again (%2)</source>
        <translation>файл блокировки %1 журнала был удалён или заменён, пока эта копия играла, и его не удалось снова занять (%2)</translation>
    </message>
    <message>
        <source>the journal&apos;s lock file %1 was removed or replaced while this copy was playing, and the journal is no longer as this copy left it (another copy of the game may have played with it)</source>
        <translation>файл блокировки %1 журнала был удалён или заменён, пока эта копия играла, и журнал уже не такой, каким его оставила эта копия (возможно, с ним играла другая копия игры)</translation>
    </message>
    <message>
        <source>no folder was chosen for the journal</source>
        <translation>для журнала не выбрана папка</translation>
    </message>
    <message>
        <source>it is not a folder the system names</source>
        <translation>это не папка, которую называет система</translation>
    </message>
    <message>
        <source>no free name for a new file could be found</source>
        <translation>не нашлось свободного имени для нового файла</translation>
    </message>
    <message>
        <source>the program&apos;s folder %1 (%2) cannot be written, and the system names no data folder for the game</source>
        <translation>в папку программы %1 (%2) нельзя писать, а система не называет папку данных для игры</translation>
    </message>
    <message>
        <source>it could not be made: %1</source>
        <translation>её не удалось создать: %1</translation>
    </message>
    <message>
        <source>neither the program&apos;s folder %1 (%2) nor the data folder %3 (%4) can be written</source>
        <translation>нельзя писать ни в папку программы %1 (%2), ни в папку данных %3 (%4)</translation>
    </message>
</context>
<context>
    <name>SpokenNames</name>
    <message>
        <source>lifted</source>
        <translation>поднята</translation>
    </message>
    <message>
        <source>not moved</source>
        <translation>не сдвинута</translation>
    </message>
    <message>
        <source>Cell %1</source>
        <translation>Поле %1</translation>
    </message>
    <message>
        <source>Cell %1: %2</source>
        <translation>Поле %1: %2</translation>
    </message>
    <message>
        <source>White wins: %1</source>
        <translation>Победы белых: %1</translation>
    </message>
    <message>
        <source>Yellow wins: %1</source>
        <translation>Победы жёлтых: %1</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Белые</translation>
    </message>
    <message>
        <source>Win for White</source>
        <translation>Победа белых</translation>
    </message>
    <message>
        <source>Win for Yellow</source>
        <translation>Победа жёлтых</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>пусто</translation>
    </message>
    <message>
        <source>Yellow man</source>
        <translation>жёлтая шашка</translation>
    </message>
    <message>
        <source>White man</source>
        <translation>белая шашка</translation>
    </message>
    <message>
        <source>Yellow king</source>
        <translation>жёлтая дамка</translation>
    </message>
    <message>
        <source>White king</source>
        <translation>белая дамка</translation>
    </message>
</context>
<context>
    <name>WindowingFailure</name>
    <message>
        <source>the Qt platform plugin &quot;%1&quot; could not be loaded: it is not installed (the package %2 brings it).</source>
        <translation>не удалось загрузить платформенный модуль Qt «%1»: он не установлен (его содержит пакет %2).</translation>
    </message>
    <message>
        <source>the Qt platform plugin &quot;%1&quot; could not be loaded: there is no such plugin.</source>
        <translation>не удалось загрузить платформенный модуль Qt «%1»: такого модуля нет.</translation>
    </message>
    <message>
        <source>the Qt platform plugin &quot;%1&quot; could not be loaded: there is no such plugin (there are: %2).</source>
        <translation>не удалось загрузить платформенный модуль Qt «%1»: такого модуля нет (есть: %2).</translation>
    </message>
    <message>
        <source>there is no X11 or Wayland display to open a window on (Qt&apos;s platform plugin &quot;%1&quot; found none to connect to).</source>
        <translation>нет дисплея X11 или Wayland, на котором можно открыть окно (платформенный модуль Qt «%1» не нашёл ни одного).</translation>
    </message>
    <message>
        <source>the Qt platform plugin &quot;%1&quot; could not be started.</source>
        <translation>не удалось запустить платформенный модуль Qt «%1».</translation>
    </message>
    <message>
        <source>no window can be opened: %1</source>
        <translation>не удаётся открыть ни одного окна: %1</translation>
    </message>
</context>
<context>
    <name>orvane::AboutBox</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Сведения о системе сейчас недоступны</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;О системе...</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>О программе %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 Orvane Games</source>
        <translation>Copyright © 2026 Orvane Games</translation>
    </message>
    <message>
        <source>This program is protected by copyright law and may not be sold or passed on for payment.</source>
        <translation>Эта программа защищена авторским правом, её нельзя продавать или передавать за плату.</translation>
    </message>
</context>
<context>
    <name>orvane::AppContext</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Версия %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>orvane::BoardWindow</name>
    <message>
        <source>Score Board</source>
        <translation>Счёт</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жёлт.</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>Поб.</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>Cancel Last Move</source>
        <translation>Отменить ход</translation>
    </message>
    <message>
        <source>Reset Counter</source>
        <translation>Сбросить счёт</translation>
    </message>
    <message>
        <source>Playing Board</source>
        <translation>Доска</translation>
    </message>
    <message>
        <source>Directions</source>
        <translation>Правила</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>While</source>
        <translation>Белые</translation>
    </message>
</context>
<context>
    <name>orvane::CommandLine</name>
    <message>
        <source>Usage: %1 [options]
</source>
        <translation>Использование: %1 [параметры]
</translation>
    </message>
    <message>
        <source>Checkers for two people sharing one computer, on both colours of squares.

Options:
</source>
        <translation>Шашки для двоих за одним компьютером, на полях обоих цветов.

Параметры:
</translation>
    </message>
    <message>
        <source>
Qt&apos;s own options, such as -platform NAME and -style NAME, are accepted too.
See the manual page orvane(6) for the keys, the mouse and the files.
</source>
        <translation>
Принимаются и собственные параметры Qt, например -platform ИМЯ и -style ИМЯ.
Клавиши, мышь и файлы описаны на странице руководства orvane(6).
</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Показать эту справку и выйти.</translation>
    </message>
    <message>
        <source>Show the program&apos;s name and version and end.</source>
        <translation>Показать название и версию программы и выйти.</translation>
    </message>
    <message>
        <source>Start the game as the user logged on to the desktop, without the administrator rights of the program that starts it (the Windows installer&apos;s last page does so).</source>
        <translation>Запустить игру от имени пользователя, вошедшего на рабочий стол, без прав администратора программы, которая её запускает (так делает последняя страница установщика для Windows).</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for the options.
</source>
        <translation>%1: %2
Параметры покажет &apos;%1 --help&apos;.
</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>неожиданный аргумент &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>orvane::DirectionsScreen</name>
    <message>
        <source>1. The object of the game is to capture all the opponents checkers.</source>
        <translation>1. Цель игры — взять все шашки противника.</translation>
    </message>
    <message>
        <source>2. Pieces may move forward on a diagonal to a square of the same color. Kings may move in any direction on a diagonal.</source>
        <translation>2. Шашки ходят по диагонали вперёд на поле того же цвета. Дамки ходят по диагонали в любую сторону.</translation>
    </message>
    <message>
        <source>3. Capture of an opponents piece is mandatory. Capture may be done only on a diagonal move. To capture, move your checker to the space occupied by the opponent, and then to the free space beyond. </source>
        <translation>3. Бить шашку противника обязательно. Бьют только по диагонали: поставьте свою шашку на поле противника, а затем на свободное поле за ним.</translation>
    </message>
    <message>
        <source>4. Kings will be crowned automatically.</source>
        <translation>4. Шашки становятся дамками автоматически.</translation>
    </message>
    <message>
        <source>5. Use the Cancel Last Move button to cancel your last move.</source>
        <translation>5. Кнопка «Отменить ход» отменяет ваш последний ход.</translation>
    </message>
    <message>
        <source>6. In the event all checkers can not be captured, the player with the most checkers at the end is the winner.</source>
        <translation>6. Если взять все шашки нельзя, побеждает тот, у кого в конце больше шашек.</translation>
    </message>
    <message>
        <source>Directions</source>
        <translation>Правила</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>The Rules</source>
        <translation>Правила игры</translation>
    </message>
</context>
<context>
    <name>orvane::InfoScreen</name>
    <message>
        <source>Help 1 -- General Information</source>
        <translation>Справка 1 -- Общие сведения</translation>
    </message>
    <message>
        <source>1. This is  FREEWARE and may  be distributed without charge.</source>
        <translation>1. Это FREEWARE, можно распространять бесплатно.</translation>
    </message>
    <message>
        <source>2. Other software is available at:  </source>
        <translation>2. Другие программы по адресу:</translation>
    </message>
    <message>
        <source>3. Orvane was designed by Elena Marsh.</source>
        <translation>3. Orvane создала Елена Марш.</translation>
    </message>
    <message>
        <source>4. Direct all questions to:</source>
        <translation>4. Все вопросы направляйте по адресу:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
</context>
<context>
    <name>orvane::MainFrame</name>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Играть</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
</context>
<context>
    <name>orvane::WelcomeScreen</name>
    <message>
        <source>Welcome</source>
        <translation>Добро пожаловать</translation>
    </message>
    <message>
        <source>Copyright © 2026 Orvane Games</source>
        <translation>Copyright © 2026 Orvane Games</translation>
    </message>
</context>
</TS>
