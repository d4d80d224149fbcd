<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>GameTexts</name>
    <message>
        <source>Cancel Not Now Posible</source>
        <translation>Annullamento ora impossibile</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>The program&apos;s folder cannot be found: %1. The board&apos;s pictures cannot be shown.</source>
        <translation>La cartella del programma non si trova: %1. Le immagini della scacchiera non possono essere mostrate.</translation>
    </message>
    <message>
        <source>Moves cannot be recorded: %1.</source>
        <translation>Le mosse non possono essere registrate: %1.</translation>
    </message>
    <message>
        <source>This copy will close.</source>
        <translation>Questa copia si chiuderà.</translation>
    </message>
    <message>
        <source>Another copy of the game (process %1) is already playing with the journal %2.</source>
        <translation>Un&apos;altra copia del gioco (processo %1) sta già giocando con il registro %2.</translation>
    </message>
    <message>
        <source>Another copy of the game is already playing with the journal %1.</source>
        <translation>Un&apos;altra copia del gioco sta già giocando con il registro %1.</translation>
    </message>
    <message>
        <source>Two copies cannot share one journal, so this copy will close.</source>
        <translation>Due copie non possono condividere un registro, quindi questa copia si chiuderà.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be kept for this copy of the game: the file system that holds it cannot lock files (its lock file %2 could not be locked: %3), so this copy cannot make sure it is the only one playing with the journal.</source>
        <translation>Il registro %1 non può essere riservato a questa copia del gioco: il file system che lo contiene non può bloccare i file (non è stato possibile bloccare il suo file di blocco %2: %3), quindi questa copia non può assicurarsi di essere l&apos;unica a giocare con il registro.</translation>
    </message>
    <message>
        <source>Start the game from a folder on a local disk, or have the file system&apos;s lock service started.</source>
        <translation>Avviate il gioco da una cartella su un disco locale, oppure fate avviare il servizio di blocco del file system.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be kept for this copy of the game: another program has its lock file %2 open (%3).</source>
        <translation>Il registro %1 non può essere riservato a questa copia del gioco: un altro programma ha aperto il suo file di blocco %2 (%3).</translation>
    </message>
    <message>
        <source>Wait until that program lets go of the file, then start the game again.</source>
        <translation>Aspettate che quel programma rilasci il file, poi avviate di nuovo il gioco.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be kept for this copy of the game: where its lock file %2 should be, there is something else (%3).</source>
        <translation>Il registro %1 non può essere riservato a questa copia del gioco: dove dovrebbe essere il suo file di blocco %2 c&apos;è qualcos&apos;altro (%3).</translation>
    </message>
    <message>
        <source>Remove %1 and start the game again.</source>
        <translation>Rimuovete %1 e avviate di nuovo il gioco.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be kept for this copy of the game: its lock file %2 could not be opened or made (%3).</source>
        <translation>Il registro %1 non può essere riservato a questa copia del gioco: non è stato possibile aprire né creare il suo file di blocco %2 (%3).</translation>
    </message>
    <message>
        <source>If no copy of the game is running, remove %1 and start the game again.</source>
        <translation>Se nessuna copia del gioco è in esecuzione, rimuovete %1 e avviate di nuovo il gioco.</translation>
    </message>
    <message>
        <source>The journal is damaged. The file %1: %2.</source>
        <translation>Il registro è danneggiato. Il file %1: %2.</translation>
    </message>
    <message>
        <source>The journal is too large to read. The file %1: %2.</source>
        <translation>Il registro è troppo grande per essere letto. Il file %1: %2.</translation>
    </message>
    <message>
        <source>The journal could not be read %1: %2.</source>
        <translation>Impossibile leggere il registro %1: %2.</translation>
    </message>
    <message>
        <source>To play on, close the game and start it again.</source>
        <translation>Per continuare a giocare, chiudete il gioco e avviatelo di nuovo.</translation>
    </message>
    <message>
        <source>The move could not be recorded in the journal %1: %2.</source>
        <translation>Impossibile annotare la mossa nel registro %1: %2.</translation>
    </message>
    <message>
        <source>The move was not made.</source>
        <translation>La mossa non è stata fatta.</translation>
    </message>
    <message>
        <source>A new game could not be started: the journal could not be written %1: %2.</source>
        <translation>Non è stato possibile iniziare una nuova partita: impossibile scrivere il registro %1: %2.</translation>
    </message>
    <message>
        <source>The board is left as it was.</source>
        <translation>La scacchiera resta com&apos;era.</translation>
    </message>
    <message>
        <source>No move was taken back.</source>
        <translation>Nessuna mossa è stata annullata.</translation>
    </message>
    <message>
        <source>The journal is damaged and no move was taken back. The file %1: %2.</source>
        <translation>Il registro è danneggiato e nessuna mossa è stata annullata. Il file %1: %2.</translation>
    </message>
    <message>
        <source>The address %1 could not be opened: %2.</source>
        <translation>Impossibile aprire l&apos;indirizzo %1: %2.</translation>
    </message>
    <message>
        <source>The picture file %1 could not be shown: %2.</source>
        <translation>Impossibile mostrare il file immagine %1: %2.</translation>
    </message>
    <message>
        <source>The new game was started and its journal %1 written, but the disk reported an error while making it durable: %2.</source>
        <translation>La nuova partita è iniziata e il suo registro %1 è stato scritto, ma il disco ha segnalato un errore nel renderlo durevole: %2.</translation>
    </message>
    <message>
        <source>If the computer loses power now, the journal may come back as it was before this game.</source>
        <translation>Se ora il computer resta senza corrente, il registro può tornare com&apos;era prima di questa partita.</translation>
    </message>
    <message>
        <source>The move was made and recorded in the journal %1, but the disk reported an error while making it durable: %2.</source>
        <translation>La mossa è stata fatta e registrata nel registro %1, ma il disco ha segnalato un errore nel renderla durevole: %2.</translation>
    </message>
    <message>
        <source>If the computer loses power now, the journal may lose this move.</source>
        <translation>Se ora il computer resta senza corrente, il registro può perdere questa mossa.</translation>
    </message>
    <message>
        <source>this desktop has no program that opens it, or could not start one</source>
        <translation>questo desktop non ha alcun programma che lo apra, o non è riuscito ad avviarne uno</translation>
    </message>
    <message>
        <source>it is larger than any board picture</source>
        <translation>è più grande di qualsiasi immagine della scacchiera</translation>
    </message>
    <message>
        <source>it is not one of the game&apos;s pictures</source>
        <translation>non è una delle immagini del gioco</translation>
    </message>
    <message>
        <source>the program&apos;s folder, which holds the pictures, cannot be found</source>
        <translation>la cartella del programma, che contiene le immagini, non si trova</translation>
    </message>
    <message>
        <source>the file is missing in %1</source>
        <translation>il file manca in %1</translation>
    </message>
    <message>
        <source>the file %1 is not a readable bitmap</source>
        <translation>il file %1 non è una bitmap leggibile</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>è una cartella, non un file</translation>
    </message>
    <message>
        <source>it is a pipe or socket, not a file</source>
        <translation>è una pipe o un socket, non un file</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>è un dispositivo, non un file</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>an empty line</source>
        <translation>una riga vuota</translation>
    </message>
    <message>
        <source>%1 is not a cell number of the board</source>
        <translation>%1 non è un numero di casella della scacchiera</translation>
    </message>
    <message>
        <source>%1 is not one of the game&apos;s pictures</source>
        <translation>%1 non è una delle immagini del gioco</translation>
    </message>
    <message>
        <source>%1 is not a picture of cell %2&apos;s colour</source>
        <translation>%1 non è un&apos;immagine del colore della casella %2</translation>
    </message>
    <message>
        <source>%1 is not a square colour</source>
        <translation>%1 non è un colore di casella</translation>
    </message>
    <message>
        <source>cell %1 has the square colour %2, not %3</source>
        <translation>la casella %1 ha il colore %2, non %3</translation>
    </message>
    <message>
        <source>%1 is not a piece code</source>
        <translation>%1 non è un codice di pedina</translation>
    </message>
    <message>
        <source>the piece code %1 is not the code of %2</source>
        <translation>il codice di pedina %1 non è il codice di %2</translation>
    </message>
    <message>
        <source>cell %1 holds no piece, and a move moves one</source>
        <translation>la casella %1 non ha pedine, e una mossa ne sposta una</translation>
    </message>
    <message>
        <source>a move from cell %1 onto itself</source>
        <translation>una mossa dalla casella %1 su se stessa</translation>
    </message>
    <message>
        <source>cells %1 and %2 are of different square colours, and a piece keeps to its colour</source>
        <translation>le caselle %1 e %2 sono di colori diversi, e una pedina resta sul suo colore</translation>
    </message>
    <message>
        <source>cell %1 holds a piece of the moving side</source>
        <translation>la casella %1 ha una pedina della parte che muove</translation>
    </message>
    <message>
        <source>it holds %1 values, which is no whole number of moves</source>
        <translation>contiene %1 valori, che non sono un numero intero di mosse</translation>
    </message>
    <message>
        <source>it changed while being read</source>
        <translation>è cambiato durante la lettura</translation>
    </message>
    <message>
        <source>it holds %1 bytes, and the game reads journals of at most %2 bytes</source>
        <translation>contiene %1 byte, e il gioco legge registri di al massimo %2 byte</translation>
    </message>
    <message>
        <source>line %1 is longer than %2 bytes</source>
        <translation>la riga %1 supera i %2 byte</translation>
    </message>
    <message>
        <source>a line is longer than %1 bytes</source>
        <translation>una riga supera i %1 byte</translation>
    </message>
    <message>
        <source>it changed while being written</source>
        <translation>è cambiato durante la scrittura</translation>
    </message>
    <message>
        <source>its last byte could not be read to start the record on a line of its own (%1)</source>
        <translation>non è stato possibile leggere il suo ultimo byte per iniziare la voce su una riga a sé (%1)</translation>
    </message>
    <message>
        <source>its folder could not be synced (%1)</source>
        <translation>non è stato possibile fissare su disco la sua cartella (%1)</translation>
    </message>
    <message>
        <source>an unfinished record at its end could not be cut back (%1)</source>
        <translation>non è stato possibile tagliare una voce incompleta alla sua fine (%1)</translation>
    </message>
    <message>
        <source>its lock file %1 could not be written (%2)</source>
        <translation>non è stato possibile scrivere il suo file di blocco %1 (%2)</translation>
    </message>
    <message>
        <source>%1; what was written of the record could not be cut back (%2), and the next move will try that first</source>
        <translation>%1; non è stato possibile tagliare quanto scritto della voce (%2), e la prossima mossa ci proverà per prima cosa</translation>
    </message>
    <message>
        <source>the journal&apos;s lock file %1 was removed or replaced while this copy was playing, and another copy of the game holds it now</source>
        <translation>il file di blocco %1 del registro è stato rimosso o sostituito mentre questa copia giocava, e ora lo tiene un&apos;altra copia del gioco</translation>
    </message>
    <message>
        <source>the journal&apos;s lock file %1 was removed or replaced while this copy was playing, and it could not be taken again (%2)</source>
        <translation>il file di blocco %1 del registro è stato rimosso o sostituito mentre questa copia giocava, e non è stato possibile riprenderlo (%2)</translation>
    </message>
    <message>
        <source>the journal&apos;s lock file %1 was removed or replaced while this copy was playing, and the journal is no longer as this copy left it (another copy of the game may have played with it)</source>
        <translation>il file di blocco %1 del registro è stato rimosso o sostituito mentre questa copia giocava, e il registro non è più come questa copia l&apos;ha lasciato (forse un&apos;altra copia del gioco ci ha giocato)</translation>
    </message>
    <message>
        <source>no folder was chosen for the journal</source>
        <translation>non è stata scelta alcuna cartella per il registro</translation>
    </message>
    <message>
        <source>it is not a folder the system names</source>
        <translation>non è una cartella che il sistema nomina</translation>
    </message>
    <message>
        <source>no free name for a new file could be found</source>
        <translation>non si è trovato alcun nome libero per un nuovo file</translation>
    </message>
    <message>
        <source>the program&apos;s folder %1 (%2) cannot be written, and the system names no data folder for the game</source>
        <translation>non si può scrivere nella cartella del programma %1 (%2), e il sistema non indica alcuna cartella dati per il gioco</translation>
    </message>
    <message>
        <source>it could not be made: %1</source>
        <translation>non è stato possibile crearla: %1</translation>
    </message>
    <message>
        <source>neither the program&apos;s folder %1 (%2) nor the data folder %3 (%4) can be written</source>
        <translation>non si può scrivere né nella cartella del programma %1 (%2) né nella cartella dati %3 (%4)</translation>
    </message>
</context>
<context>
    <name>SpokenNames</name>
    <message>
        <source>lifted</source>
        <translation>sollevata</translation>
    </message>
    <message>
        <source>not moved</source>
        <translation>non mossa</translation>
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
        <translation>Vittorie del Bianco: %1</translation>
    </message>
    <message>
        <source>Yellow wins: %1</source>
        <translation>Vittorie del Giallo: %1</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>Win for White</source>
        <translation>Vittoria del Bianco</translation>
    </message>
    <message>
        <source>Win for Yellow</source>
        <translation>Vittoria del Giallo</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vuota</translation>
    </message>
    <message>
        <source>Yellow man</source>
        <translation>pedina gialla</translation>
    </message>
    <message>
        <source>White man</source>
        <translation>pedina bianca</translation>
    </message>
    <message>
        <source>Yellow king</source>
        <translation>dama gialla</translation>
    </message>
    <message>
        <source>White king</source>
        <translation>dama bianca</translation>
    </message>
</context>
<context>
    <name>WindowingFailure</name>
    <message>
        <source>the Qt platform plugin &quot;%1&quot; could not be loaded: it is not installed (the package %2 brings it).</source>
        <translation>impossibile caricare il plugin di piattaforma Qt «%1»: non è installato (lo porta il pacchetto %2).</translation>
    </message>
    <message>
        <source>the Qt platform plugin &quot;%1&quot; could not be loaded: there is no such plugin.</source>
        <translation>impossibile caricare il plugin di piattaforma Qt «%1»: questo plugin non esiste.</translation>
    </message>
    <message>
        <source>the Qt platform plugin &quot;%1&quot; could not be loaded: there is no such plugin (there are: %2).</source>
        <translation>impossibile caricare il plugin di piattaforma Qt «%1»: questo plugin non esiste (ci sono: %2).</translation>
    </message>
    <message>
        <source>there is no X11 or Wayland display to open a window on (Qt&apos;s platform plugin &quot;%1&quot; found none to connect to).</source>
        <translation>non c&apos;è alcuno schermo X11 o Wayland su cui aprire una finestra (il plugin di piattaforma Qt «%1» non ne ha trovato nessuno).</translation>
    </message>
    <message>
        <source>the Qt platform plugin &quot;%1&quot; could not be started.</source>
        <translation>impossibile avviare il plugin di piattaforma Qt «%1».</translation>
    </message>
    <message>
        <source>no window can be opened: %1</source>
        <translation>non si può aprire alcuna finestra: %1</translation>
    </message>
</context>
<context>
    <name>orvane::AboutBox</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Le informazioni di sistema non sono disponibili al momento</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Info sistema...</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 Orvane Games</source>
        <translation>Copyright © 2026 Orvane Games</translation>
    </message>
    <message>
        <source>This program is protected by copyright law and may not be sold or passed on for payment.</source>
        <translation>Questo programma è protetto dalla legge sul diritto d&apos;autore e non può essere venduto né ceduto a pagamento.</translation>
    </message>
</context>
<context>
    <name>orvane::AppContext</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versione %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>orvane::BoardWindow</name>
    <message>
        <source>Score Board</source>
        <translation>Punteggio</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>Vince</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Cancel Last Move</source>
        <translation>Annulla mossa</translation>
    </message>
    <message>
        <source>Reset Counter</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>Playing Board</source>
        <translation>Scacchiera</translation>
    </message>
    <message>
        <source>Directions</source>
        <translation>Regole</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>While</source>
        <translation>Bianco</translation>
    </message>
</context>
<context>
    <name>orvane::CommandLine</name>
    <message>
        <source>Usage: %1 [options]
</source>
        <translation>Uso: %1 [opzioni]
</translation>
    </message>
    <message>
        <source>Checkers for two people sharing one computer, on both colours of squares.

Options:
</source>
        <translation>Dama per due persone che condividono un computer, su entrambi i colori delle caselle.

Opzioni:
</translation>
    </message>
    <message>
        <source>
Qt&apos;s own options, such as -platform NAME and -style NAME, are accepted too.
See the manual page orvane(6) for the keys, the mouse and the files.
</source>
        <translation>
Sono accettate anche le opzioni proprie di Qt, come -platform NOME e -style NOME.
La pagina di manuale orvane(6) descrive i tasti, il mouse e i file.
</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Mostra questo aiuto ed esce.</translation>
    </message>
    <message>
        <source>Show the program&apos;s name and version and end.</source>
        <translation>Mostra il nome e la versione del programma ed esce.</translation>
    </message>
    <message>
        <source>Start the game as the user logged on to the desktop, without the administrator rights of the program that starts it (the Windows installer&apos;s last page does so).</source>
        <translation>Avvia il gioco come l&apos;utente collegato al desktop, senza i diritti di amministratore del programma che lo avvia (lo fa l&apos;ultima pagina del programma di installazione per Windows).</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for the options.
</source>
        <translation>%1: %2
Provate &apos;%1 --help&apos; per le opzioni.
</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argomento inatteso &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>orvane::DirectionsScreen</name>
    <message>
        <source>1. The object of the game is to capture all the opponents checkers.</source>
        <translation>1. Lo scopo del gioco è catturare tutte le pedine dell&apos;avversario.</translation>
    </message>
    <message>
        <source>2. Pieces may move forward on a diagonal to a square of the same color. Kings may move in any direction on a diagonal.</source>
        <translation>2. Le pedine avanzano in diagonale su una casella dello stesso colore. Le dame si muovono in diagonale in ogni direzione.</translation>
    </message>
    <message>
        <source>3. Capture of an opponents piece is mandatory. Capture may be done only on a diagonal move. To capture, move your checker to the space occupied by the opponent, and then to the free space beyond. </source>
        <translation>3. La presa di una pedina avversaria è obbligatoria. Si prende solo in diagonale: portate la vostra pedina sulla casella dell&apos;avversario e poi sulla casella libera oltre.</translation>
    </message>
    <message>
        <source>4. Kings will be crowned automatically.</source>
        <translation>4. Le pedine vengono promosse a dama automaticamente.</translation>
    </message>
    <message>
        <source>5. Use the Cancel Last Move button to cancel your last move.</source>
        <translation>5. Il pulsante Annulla mossa annulla la vostra ultima mossa.</translation>
    </message>
    <message>
        <source>6. In the event all checkers can not be captured, the player with the most checkers at the end is the winner.</source>
        <translation>6. Se non tutte le pedine possono essere catturate, vince il giocatore con più pedine alla fine.</translation>
    </message>
    <message>
        <source>Directions</source>
        <translation>Regole</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>The Rules</source>
        <translation>Le regole</translation>
    </message>
</context>
<context>
    <name>orvane::InfoScreen</name>
    <message>
        <source>Help 1 -- General Information</source>
        <translation>Aiuto 1 -- Informazioni generali</translation>
    </message>
    <message>
        <source>1. This is  FREEWARE and may  be distributed without charge.</source>
        <translation>1. Questo è FREEWARE e può essere distribuito gratis.</translation>
    </message>
    <message>
        <source>2. Other software is available at:  </source>
        <translation>2. Altri programmi su:</translation>
    </message>
    <message>
        <source>3. Orvane was designed by Elena Marsh.</source>
        <translation>3. Orvane è stato ideato da Elena Marsh.</translation>
    </message>
    <message>
        <source>4. Direct all questions to:</source>
        <translation>4. Rivolgete le domande a:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>orvane::MainFrame</name>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Gioca</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>orvane::WelcomeScreen</name>
    <message>
        <source>Welcome</source>
        <translation>Benvenuto</translation>
    </message>
    <message>
        <source>Copyright © 2026 Orvane Games</source>
        <translation>Copyright © 2026 Orvane Games</translation>
    </message>
</context>
</TS>
