<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>GameTexts</name>
    <message>
        <source>Cancel Not Now Posible</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>The program&apos;s folder cannot be found: %1. The board&apos;s pictures cannot be shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moves cannot be recorded: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This copy will close.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another copy of the game (process %1) is already playing with the journal %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another copy of the game is already playing with the journal %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two copies cannot share one journal, so this copy will close.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The journal %1 cannot be kept for this copy of the game: the file system that holds it cannot lock files (its lock file %2 could not be locked: %3), so this copy cannot make sure it is the only one playing with the journal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start the game from a folder on a local disk, or have the file system&apos;s lock service started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The journal %1 cannot be kept for this copy of the game: another program has its lock file %2 open (%3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait until that program lets go of the file, then start the game again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The journal %1 cannot be kept for this copy of the game: where its lock file %2 should be, there is something else (%3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove %1 and start the game again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The journal %1 cannot be kept for this copy of the game: its lock file %2 could not be opened or made (%3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If no copy of the game is running, remove %1 and start the game again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The journal is damaged. The file %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The journal is too large to read. The file %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The journal could not be read %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To play on, close the game and start it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The move could not be recorded in the journal %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The move was not made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new game could not be started: the journal could not be written %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The board is left as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No move was taken back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The journal is damaged and no move was taken back. The file %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The address %1 could not be opened: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture file %1 could not be shown: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new game was started and its journal %1 written, but the disk reported an error while making it durable: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the computer loses power now, the journal may come back as it was before this game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The move was made and recorded in the journal %1, but the disk reported an error while making it durable: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the computer loses power now, the journal may lose this move.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpokenNames</name>
    <message>
        <source>lifted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not moved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White wins: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow wins: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win for White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win for Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow man</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White man</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow king</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White king</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orvane::AboutBox</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright © 2026 Orvane Games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This program is protected by copyright law and may not be copied or passed on to others.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orvane::AppContext</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orvane::BoardWindow</name>
    <message>
        <source>Score Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel Last Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Counter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>While</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orvane::CommandLine</name>
    <message>
        <source>Usage: %1 [options]
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checkers for two people sharing one computer, on both colours of squares.

Options:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Qt&apos;s own options, such as -platform NAME and -style NAME, are accepted too.
See the manual page orvane(6) for the keys, the mouse and the files.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the program&apos;s name and version and end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start the game as the user logged on to the desktop, without the administrator rights of the program that starts it (the Windows installer&apos;s last page does so).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for the options.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orvane::DirectionsScreen</name>
    <message>
        <source>1. The object of the game is to capture all the opponents checkers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Pieces may move forward on a diagonal to a square of the same color. Kings may move in any direction on a diagonal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. Capture of an opponents piece is mandatory. Capture may be done only on a diagonal move. To capture, move your checker to the space occupied by the opponent, and then to the free space beyond. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4. Kings will be crowned automatically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5. Use the Cancel Last Move button to cancel your last move.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6. In the event all checkers can not be captured, the player with the most checkers at the end is the winner.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Rules</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orvane::InfoScreen</name>
    <message>
        <source>Help 1 -- General Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. This is  FREEWARE and may  be distributed without charge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Other software is available at:  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. Orvane was designed by Elena Marsh.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4. Direct all questions to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orvane::MainFrame</name>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orvane::WelcomeScreen</name>
    <message>
        <source>Welcome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright © 2026 Orvane Games</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
