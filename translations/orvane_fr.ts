<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>GameTexts</name>
    <message>
        <source>Cancel Not Now Posible</source>
        <translation>Annulation impossible pour l&apos;instant</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>The program&apos;s folder cannot be found: %1. The board&apos;s pictures cannot be shown.</source>
        <translation>Le dossier du programme est introuvable&#xa0;: %1. Les images du damier ne peuvent pas être affichées.</translation>
    </message>
    <message>
        <source>Moves cannot be recorded: %1.</source>
        <translation>Les coups ne peuvent pas être enregistrés&#xa0;: %1.</translation>
    </message>
    <message>
        <source>This copy will close.</source>
        <translation>Cet exemplaire va se fermer.</translation>
    </message>
    <message>
        <source>Another copy of the game (process %1) is already playing with the journal %2.</source>
        <translation>Un autre exemplaire du jeu (processus %1) joue déjà avec le journal %2.</translation>
    </message>
    <message>
        <source>Another copy of the game is already playing with the journal %1.</source>
        <translation>Un autre exemplaire du jeu joue déjà avec le journal %1.</translation>
    </message>
    <message>
        <source>Two copies cannot share one journal, so this copy will close.</source>
        <translation>Deux exemplaires ne peuvent pas partager un journal, cet exemplaire va donc se fermer.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be kept for this copy of the game: the file system that holds it cannot lock files (its lock file %2 could not be locked: %3), so this copy cannot make sure it is the only one playing with the journal.</source>
        <translation>Le journal %1 ne peut pas être réservé à cet exemplaire du jeu&#xa0;: le système de fichiers qui le contient ne sait pas verrouiller les fichiers (son fichier de verrou %2 n&apos;a pas pu être verrouillé&#xa0;: %3), cet exemplaire ne peut donc pas s&apos;assurer d&apos;être le seul à jouer avec le journal.</translation>
    </message>
    <message>
        <source>Start the game from a folder on a local disk, or have the file system&apos;s lock service started.</source>
        <translation>Lancez le jeu depuis un dossier d&apos;un disque local, ou faites démarrer le service de verrous du système de fichiers.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be kept for this copy of the game: another program has its lock file %2 open (%3).</source>
        <translation>Le journal %1 ne peut pas être réservé à cet exemplaire du jeu&#xa0;: un autre programme a ouvert son fichier de verrou %2 (%3).</translation>
    </message>
    <message>
        <source>Wait until that program lets go of the file, then start the game again.</source>
        <translation>Attendez que ce programme libère le fichier, puis relancez le jeu.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be kept for this copy of the game: where its lock file %2 should be, there is something else (%3).</source>
        <translation>Le journal %1 ne peut pas être réservé à cet exemplaire du jeu&#xa0;: à la place de son fichier de verrou %2 se trouve autre chose (%3).</translation>
    </message>
    <message>
        <source>Remove %1 and start the game again.</source>
        <translation>Supprimez %1 et relancez le jeu.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be kept for this copy of the game: its lock file %2 could not be opened or made (%3).</source>
        <translation>Le journal %1 ne peut pas être réservé à cet exemplaire du jeu&#xa0;: son fichier de verrou %2 n&apos;a pu être ni ouvert ni créé (%3).</translation>
    </message>
    <message>
        <source>If no copy of the game is running, remove %1 and start the game again.</source>
        <translation>Si aucun exemplaire du jeu n&apos;est lancé, supprimez %1 et relancez le jeu.</translation>
    </message>
    <message>
        <source>The journal is damaged. The file %1: %2.</source>
        <translation>Le journal est endommagé. Le fichier %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The journal is too large to read. The file %1: %2.</source>
        <translation>Le journal est trop grand pour être lu. Le fichier %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The journal could not be read %1: %2.</source>
        <translation>Le journal n&apos;a pas pu être lu %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>To play on, close the game and start it again.</source>
        <translation>Pour continuer à jouer, fermez le jeu et relancez-le.</translation>
    </message>
    <message>
        <source>The move could not be recorded in the journal %1: %2.</source>
        <translation>Le coup n&apos;a pas pu être enregistré dans le journal %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The move was not made.</source>
        <translation>Le coup n&apos;a pas été joué.</translation>
    </message>
    <message>
        <source>A new game could not be started: the journal could not be written %1: %2.</source>
        <translation>Une nouvelle partie n&apos;a pas pu commencer&#xa0;: le journal n&apos;a pas pu être écrit %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The board is left as it was.</source>
        <translation>Le damier reste tel qu&apos;il était.</translation>
    </message>
    <message>
        <source>No move was taken back.</source>
        <translation>Aucun coup n&apos;a été annulé.</translation>
    </message>
    <message>
        <source>The journal is damaged and no move was taken back. The file %1: %2.</source>
        <translation>Le journal est endommagé et aucun coup n&apos;a été annulé. Le fichier %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The address %1 could not be opened: %2.</source>
        <translation>L&apos;adresse %1 n&apos;a pas pu être ouverte&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The picture file %1 could not be shown: %2.</source>
        <translation>Le fichier d&apos;image %1 n&apos;a pas pu être affiché&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The new game was started and its journal %1 written, but the disk reported an error while making it durable: %2.</source>
        <translation>La nouvelle partie a commencé et son journal %1 a été écrit, mais le disque a signalé une erreur en le rendant durable&#xa0;: %2.</translation>
    </message>
    <message>
        <source>If the computer loses power now, the journal may come back as it was before this game.</source>
        <translation>Si le courant est coupé maintenant, le journal peut revenir tel qu&apos;il était avant cette partie.</translation>
    </message>
    <message>
        <source>The move was made and recorded in the journal %1, but the disk reported an error while making it durable: %2.</source>
        <translation>Le coup a été joué et enregistré dans le journal %1, mais le disque a signalé une erreur en le rendant durable&#xa0;: %2.</translation>
    </message>
    <message>
        <source>If the computer loses power now, the journal may lose this move.</source>
        <translation>Si le courant est coupé maintenant, le journal peut perdre ce coup.</translation>
    </message>
    <message>
        <source>this desktop has no program that opens it, or could not start one</source>
        <translation>ce bureau n&apos;a aucun programme pour l&apos;ouvrir, ou n&apos;a pu en lancer aucun</translation>
    </message>
    <message>
        <source>it is larger than any board picture</source>
        <translation>il est plus grand que toute image du damier</translation>
    </message>
    <message>
        <source>it is not one of the game&apos;s pictures</source>
        <translation>ce n&apos;est pas une des images du jeu</translation>
    </message>
    <message>
        <source>the program&apos;s folder, which holds the pictures, cannot be found</source>
        <translation>le dossier du programme, qui contient les images, est introuvable</translation>
    </message>
    <message>
        <source>the file is missing in %1</source>
        <translation>le fichier manque dans %1</translation>
    </message>
    <message>
        <source>the file %1 is not a readable bitmap</source>
        <translation>le fichier %1 n&apos;est pas une image bitmap lisible</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>c&apos;est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>it is a pipe or socket, not a file</source>
        <translation>c&apos;est un tube ou une socket, pas un fichier</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>c&apos;est un périphérique, pas un fichier</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>an empty line</source>
        <translation>une ligne vide</translation>
    </message>
    <message>
        <source>%1 is not a cell number of the board</source>
        <translation>%1 n&apos;est pas un numéro de case du damier</translation>
    </message>
    <message>
        <source>%1 is not one of the game&apos;s pictures</source>
        <translation>%1 n&apos;est pas une des images du jeu</translation>
    </message>
    <message>
        <source>%1 is not a picture of cell %2&apos;s colour</source>
        <translation>%1 n&apos;est pas une image de la couleur de la case %2</translation>
    </message>
    <message>
        <source>%1 is not a square colour</source>
        <translation>%1 n&apos;est pas une couleur de case</translation>
    </message>
    <message>
        <source>cell %1 has the square colour %2, not %3</source>
        <translation>la case %1 a la couleur %2, pas %3</translation>
    </message>
    <message>
        <source>%1 is not a piece code</source>
        <translation>%1 n&apos;est pas un code de pion</translation>
    </message>
    <message>
        <source>the piece code %1 is not the code of %2</source>
        <translation>le code de pion %1 n&apos;est pas le code de %2</translation>
    </message>
    <message>
        <source>cell %1 holds no piece, and a move moves one</source>
        <translation>la case %1 ne porte aucun pion, et un coup en déplace un</translation>
    </message>
    <message>
        <source>a move from cell %1 onto itself</source>
        <translation>un coup de la case %1 sur elle-même</translation>
    </message>
    <message>
        <source>cells %1 and %2 are of different square colours, and a piece keeps to its colour</source>
        <translation>les cases %1 et %2 sont de couleurs différentes, et un pion reste sur sa couleur</translation>
    </message>
    <message>
        <source>cell %1 holds a piece of the moving side</source>
        <translation>la case %1 porte un pion du camp qui joue</translation>
    </message>
    <message>
        <source>it holds %1 values, which is no whole number of moves</source>
        <translation>il contient %1 valeurs, ce qui ne fait pas un nombre entier de coups</translation>
    </message>
    <message>
        <source>it changed while being read</source>
        <translation>il a changé pendant la lecture</translation>
    </message>
    <message>
        <source>it holds %1 bytes, and the game reads journals of at most %2 bytes</source>
        <translation>il contient %1 octets, et le jeu lit des journaux d&apos;au plus %2 octets</translation>
    </message>
    <message>
        <source>line %1 is longer than %2 bytes</source>
        <translation>la ligne %1 dépasse %2 octets</translation>
    </message>
    <message>
        <source>a line is longer than %1 bytes</source>
        <translation>une ligne dépasse %1 octets</translation>
    </message>
    <message>
        <source>it changed while being written</source>
        <translation>il a changé pendant l&apos;écriture</translation>
    </message>
    <message>
        <source>its last byte could not be read to start the record on a line of its own (%1)</source>
        <translation>son dernier octet n&apos;a pas pu être lu pour commencer l&apos;entrée sur une ligne à part (%1)</translation>
    </message>
    <message>
        <source>its folder could not be synced (%1)</source>
        <translation>son dossier n&apos;a pas pu être écrit sur le disque (%1)</translation>
    </message>
    <message>
        <source>an unfinished record at its end could not be cut back (%1)</source>
        <translation>une entrée inachevée à sa fin n&apos;a pas pu être coupée (%1)</translation>
    </message>
    <message>
        <source>its lock file %1 could not be written (%2)</source>
        <translation>son fichier de verrou %1 n&apos;a pas pu être écrit (%2)</translation>
    </message>
    <message>
        <source>%1; what was written of the record could not be cut back (%2), and the next move will try that first</source>
        <translation>%1 ; ce qui a été écrit de l&apos;entrée n&apos;a pas pu être coupé (%2), et le prochain coup le tentera d&apos;abord</translation>
    </message>
    <message>
        <source>the journal&apos;s lock file %1 was removed or replaced while this copy was playing, and another copy of the game holds it now</source>
        <translation>le fichier de verrou %1 du journal a été supprimé ou remplacé pendant que cet exemplaire jouait, et un autre exemplaire du jeu le détient maintenant</translation>
    </message>
    <message>
        <source>the journal&apos;s lock file %1 was removed or replaced while this copy was playing, and it could not be taken again (%2)</source>
        <translation>le fichier de verrou %1 du journal a été supprimé ou remplacé pendant que cet exemplaire jouait, et il n&apos;a pas pu être repris (%2)</translation>
    </message>
    <message>
        <source>the journal&apos;s lock file %1 was removed or replaced while this copy was playing, and the journal is no longer as this copy left it (another copy of the game may have played with it)</source>
        <translation>le fichier de verrou %1 du journal a été supprimé ou remplacé pendant que cet exemplaire jouait, et le journal n&apos;est plus tel que cet exemplaire l&apos;a laissé (un autre exemplaire du jeu a peut-être joué avec)</translation>
    </message>
    <message>
        <source>no folder was chosen for the journal</source>
        <translation>aucun dossier n&apos;a été choisi pour le journal</translation>
    </message>
    <message>
        <source>it is not a folder the system names</source>
        <translation>ce n&apos;est pas un dossier que le système nomme</translation>
    </message>
    <message>
        <source>no free name for a new file could be found</source>
        <translation>aucun nom libre pour un nouveau fichier n&apos;a été trouvé</translation>
    </message>
    <message>
        <source>the program&apos;s folder %1 (%2) cannot be written, and the system names no data folder for the game</source>
        <translation>le dossier du programme %1 (%2) n&apos;est pas accessible en écriture, et le système ne donne aucun dossier de données pour le jeu</translation>
    </message>
    <message>
        <source>it could not be made: %1</source>
        <translation>il n&apos;a pas pu être créé : %1</translation>
    </message>
    <message>
        <source>neither the program&apos;s folder %1 (%2) nor the data folder %3 (%4) can be written</source>
        <translation>ni le dossier du programme %1 (%2) ni le dossier de données %3 (%4) ne sont accessibles en écriture</translation>
    </message>
</context>
<context>
    <name>SpokenNames</name>
    <message>
        <source>lifted</source>
        <translation>soulevé</translation>
    </message>
    <message>
        <source>not moved</source>
        <translation>pas déplacé</translation>
    </message>
    <message>
        <source>Cell %1</source>
        <translation>Case %1</translation>
    </message>
    <message>
        <source>Cell %1: %2</source>
        <translation>Case %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>White wins: %1</source>
        <translation>Victoires des Blancs&#xa0;: %1</translation>
    </message>
    <message>
        <source>Yellow wins: %1</source>
        <translation>Victoires des Jaunes&#xa0;: %1</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blancs</translation>
    </message>
    <message>
        <source>Win for White</source>
        <translation>Victoire des Blancs</translation>
    </message>
    <message>
        <source>Win for Yellow</source>
        <translation>Victoire des Jaunes</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>Yellow man</source>
        <translation>pion jaune</translation>
    </message>
    <message>
        <source>White man</source>
        <translation>pion blanc</translation>
    </message>
    <message>
        <source>Yellow king</source>
        <translation>dame jaune</translation>
    </message>
    <message>
        <source>White king</source>
        <translation>dame blanche</translation>
    </message>
</context>
<context>
    <name>WindowingFailure</name>
    <message>
        <source>the Qt platform plugin &quot;%1&quot; could not be loaded: it is not installed (the package %2 brings it).</source>
        <translation>le module de plateforme Qt « %1 » n&apos;a pas pu être chargé : il n&apos;est pas installé (le paquet %2 le fournit).</translation>
    </message>
    <message>
        <source>the Qt platform plugin &quot;%1&quot; could not be loaded: there is no such plugin.</source>
        <translation>le module de plateforme Qt « %1 » n&apos;a pas pu être chargé : ce module n&apos;existe pas.</translation>
    </message>
    <message>
        <source>the Qt platform plugin &quot;%1&quot; could not be loaded: there is no such plugin (there are: %2).</source>
        <translation>le module de plateforme Qt « %1 » n&apos;a pas pu être chargé : ce module n&apos;existe pas (il y a : %2).</translation>
    </message>
    <message>
        <source>there is no X11 or Wayland display to open a window on (Qt&apos;s platform plugin &quot;%1&quot; found none to connect to).</source>
        <translation>il n&apos;y a aucun affichage X11 ou Wayland où ouvrir une fenêtre (le module de plateforme Qt « %1 » n&apos;en a trouvé aucun).</translation>
    </message>
    <message>
        <source>the Qt platform plugin &quot;%1&quot; could not be started.</source>
        <translation>le module de plateforme Qt « %1 » n&apos;a pas pu être démarré.</translation>
    </message>
    <message>
        <source>no window can be opened: %1</source>
        <translation>aucune fenêtre ne peut être ouverte : %1</translation>
    </message>
</context>
<context>
    <name>orvane::AboutBox</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Les informations système ne sont pas disponibles pour le moment</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Infos système...</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 Orvane Games</source>
        <translation>Copyright © 2026 Orvane Games</translation>
    </message>
    <message>
        <source>This program is protected by copyright law and may not be sold or passed on for payment.</source>
        <translation>Ce programme est protégé par le droit d&apos;auteur et ne peut être ni vendu ni transmis contre paiement.</translation>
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
        <translation>Score</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaunes</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>Gagné</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Cancel Last Move</source>
        <translation>Annuler le coup</translation>
    </message>
    <message>
        <source>Reset Counter</source>
        <translation>Remise à zéro</translation>
    </message>
    <message>
        <source>Playing Board</source>
        <translation>Damier</translation>
    </message>
    <message>
        <source>Directions</source>
        <translation>Règles</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>While</source>
        <translation>Blancs</translation>
    </message>
</context>
<context>
    <name>orvane::CommandLine</name>
    <message>
        <source>Usage: %1 [options]
</source>
        <translation>Usage&#xa0;: %1 [options]
</translation>
    </message>
    <message>
        <source>Checkers for two people sharing one computer, on both colours of squares.

Options:
</source>
        <translation>Jeu de dames pour deux personnes sur un même ordinateur, sur les deux couleurs de cases.

Options&#xa0;:
</translation>
    </message>
    <message>
        <source>
Qt&apos;s own options, such as -platform NAME and -style NAME, are accepted too.
See the manual page orvane(6) for the keys, the mouse and the files.
</source>
        <translation>
Les options propres à Qt, comme -platform NOM et -style NOM, sont aussi acceptées.
La page de manuel orvane(6) décrit les touches, la souris et les fichiers.
</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Afficher cette aide et terminer.</translation>
    </message>
    <message>
        <source>Show the program&apos;s name and version and end.</source>
        <translation>Afficher le nom et la version du programme et terminer.</translation>
    </message>
    <message>
        <source>Start the game as the user logged on to the desktop, without the administrator rights of the program that starts it (the Windows installer&apos;s last page does so).</source>
        <translation>Lancer le jeu en tant qu&apos;utilisateur connecté au bureau, sans les droits d&apos;administrateur du programme qui le lance (la dernière page de l&apos;installateur Windows le fait).</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for the options.
</source>
        <translation>%1&#xa0;: %2
Essayez «&#xa0;%1 --help&#xa0;» pour les options.
</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>orvane::DirectionsScreen</name>
    <message>
        <source>1. The object of the game is to capture all the opponents checkers.</source>
        <translation>1. Le but du jeu est de prendre tous les pions de l&apos;adversaire.</translation>
    </message>
    <message>
        <source>2. Pieces may move forward on a diagonal to a square of the same color. Kings may move in any direction on a diagonal.</source>
        <translation>2. Les pions avancent en diagonale vers une case de la même couleur. Les dames se déplacent en diagonale dans toutes les directions.</translation>
    </message>
    <message>
        <source>3. Capture of an opponents piece is mandatory. Capture may be done only on a diagonal move. To capture, move your checker to the space occupied by the opponent, and then to the free space beyond. </source>
        <translation>3. La prise d&apos;un pion adverse est obligatoire. On ne prend qu&apos;en diagonale&#xa0;: posez votre pion sur la case de l&apos;adversaire, puis sur la case libre derrière.</translation>
    </message>
    <message>
        <source>4. Kings will be crowned automatically.</source>
        <translation>4. Les pions sont promus dame automatiquement.</translation>
    </message>
    <message>
        <source>5. Use the Cancel Last Move button to cancel your last move.</source>
        <translation>5. Le bouton «&#xa0;Annuler le coup&#xa0;» annule votre dernier coup.</translation>
    </message>
    <message>
        <source>6. In the event all checkers can not be captured, the player with the most checkers at the end is the winner.</source>
        <translation>6. Si tous les pions ne peuvent pas être pris, le joueur qui a le plus de pions à la fin gagne.</translation>
    </message>
    <message>
        <source>Directions</source>
        <translation>Règles</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>The Rules</source>
        <translation>Les règles</translation>
    </message>
</context>
<context>
    <name>orvane::InfoScreen</name>
    <message>
        <source>Help 1 -- General Information</source>
        <translation>Aide 1 -- Informations générales</translation>
    </message>
    <message>
        <source>1. This is  FREEWARE and may  be distributed without charge.</source>
        <translation>1. Ce logiciel est GRATUIT et peut être distribué sans frais.</translation>
    </message>
    <message>
        <source>2. Other software is available at:  </source>
        <translation>2. D&apos;autres logiciels sur&#xa0;:</translation>
    </message>
    <message>
        <source>3. Orvane was designed by Elena Marsh.</source>
        <translation>3. Orvane a été conçu par Elena Marsh.</translation>
    </message>
    <message>
        <source>4. Direct all questions to:</source>
        <translation>4. Adressez vos questions à&#xa0;:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>orvane::MainFrame</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>orvane::WelcomeScreen</name>
    <message>
        <source>Welcome</source>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <source>Copyright © 2026 Orvane Games</source>
        <translation>Copyright © 2026 Orvane Games</translation>
    </message>
</context>
</TS>
