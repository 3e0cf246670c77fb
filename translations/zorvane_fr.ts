<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>BuildTexts</name>
    <message>
        <source>Engine not found, reinstalling the program may solve this problem.</source>
        <translation>Moteur de lecture introuvable. Réinstaller le programme peut résoudre ce problème.</translation>
    </message>
    <message>
        <source>The Packet picture is empty. Double-click it to modify.</source>
        <translation>L&apos;image du paquet est vide. Double-cliquez dessus pour la modifier.</translation>
    </message>
    <message>
        <source>The Surprise picture is empty. Double-click it to modify.</source>
        <translation>L&apos;image de la surprise est vide. Double-cliquez dessus pour la modifier.</translation>
    </message>
    <message>
        <source>The Packet picture size cannot be smaller than 100 x 80 pixels.</source>
        <translation>L&apos;image du paquet doit mesurer au moins 100 x 80 pixels.</translation>
    </message>
    <message>
        <source>The Surprise picture size cannot be smaller than 100 x 80 pixels.</source>
        <translation>L&apos;image de la surprise doit mesurer au moins 100 x 80 pixels.</translation>
    </message>
    <message>
        <source>The Go To URL is not valid, it must begin with http:// or https:// prefix.<byte value="xd"/>
<byte value="xd"/>
Example:  </source>
        <translation>L&apos;adresse web n&apos;est pas valide : elle doit commencer par http:// ou https://.<byte value="xd"/>
<byte value="xd"/>
Exemple :  </translation>
    </message>
    <message>
        <source>The Go To URL is not valid, it must not put a name and @ before the site (as in http://name@site/): such a link opens another site than it shows.<byte value="xd"/>
<byte value="xd"/>
Example:  </source>
        <translation>L&apos;adresse web n&apos;est pas valide : elle ne doit pas placer un nom et @ avant le site (comme dans http://name@site/), car un tel lien ouvre un autre site que celui qu&apos;il affiche.<byte value="xd"/>
<byte value="xd"/>
Exemple :  </translation>
    </message>
    <message>
        <source>The Open Password cannot hold these characters: %1<byte value="xd"/>
<byte value="xd"/>
A surprise keeps only Western European letters, digits and signs in its password.</source>
        <translation>Le mot de passe d&apos;ouverture ne peut pas contenir ces caractères : %1<byte value="xd"/>
<byte value="xd"/>
Une surprise ne conserve dans son mot de passe que les lettres, chiffres et signes d&apos;Europe occidentale.</translation>
    </message>
    <message>
        <source>Cannot copy the engine %1 to %2.</source>
        <translation>Impossible de copier le moteur %1 vers %2.</translation>
    </message>
    <message>
        <source>Cannot make %1 executable.</source>
        <translation>Impossible de rendre %1 exécutable.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be the surprise&apos;s file name.</source>
        <translation>« %1 » ne peut pas être le nom de fichier de la surprise.</translation>
    </message>
    <message>
        <source>The surprise %1 was not built: %2</source>
        <translation>La surprise %1 n&apos;a pas été créée : %2</translation>
    </message>
</context>
<context>
    <name>CliTexts</name>
    <message>
        <source>Usage: zorvane-cli build [--for windows|linux] [--engine FILE]
                         --packet PICTURE --surprise PICTURE
                         [--sounds DIR] [--packet-sound NAME] [--open-effect NAME]
                         [--surprise-sound NAME] [--password TEXT] [--url TEXT]
                         [--packet-transparency on|off] [--surprise-transparency on|off]
                         --output FILE

Builds a surprise exactly as the builder does. --for chooses whom it is for and
so which engine of the working folder it carries (Engines/Surprise.exe for
linux, the default; Engines/Windows/Surprise.exe for windows); --engine names
another engine file instead. Sound names are bare file names
inside DIR; the surprise&apos;s own file name is the last part of FILE. Both
transparency options are on unless switched off.

Exit codes: 0 built; 1 a check failed (the builder&apos;s message is printed on
standard error) or the build failed; 2 wrong arguments.</source>
        <translation>Usage : zorvane-cli build [--for windows|linux] [--engine FILE]
                          --packet PICTURE --surprise PICTURE
                          [--sounds DIR] [--packet-sound NAME] [--open-effect NAME]
                          [--surprise-sound NAME] [--password TEXT] [--url TEXT]
                          [--packet-transparency on|off] [--surprise-transparency on|off]
                          --output FILE

Crée une surprise exactement comme le programme. --for choisit pour qui elle est,
et donc quel moteur du dossier de travail elle emporte (Engines/Surprise.exe pour
linux, par défaut ; Engines/Windows/Surprise.exe pour windows) ; --engine désigne
un autre fichier moteur à la place. Les noms de sons sont de simples noms de
fichiers dans DIR ; le nom de fichier de la surprise est la dernière partie de FILE.
Les deux options de transparence sont actives sauf si on les désactive.

Codes de sortie : 0 créée ; 1 une vérification a échoué (le message du programme
est écrit sur la sortie d&apos;erreur) ou la création a échoué ; 2 arguments incorrects.</translation>
    </message>
    <message>
        <source>%1 is required</source>
        <translation>%1 est obligatoire</translation>
    </message>
    <message>
        <source>%1 takes on or off</source>
        <translation>%1 attend on ou off</translation>
    </message>
    <message>
        <source>%1 needs --sounds DIR</source>
        <translation>%1 demande --sounds DIR</translation>
    </message>
    <message>
        <source>%1 takes a bare file name inside the sounds folder</source>
        <translation>%1 attend un simple nom de fichier du dossier des sons</translation>
    </message>
    <message>
        <source>%1 is not an engine for %2</source>
        <translation>%1 n&apos;est pas un moteur pour %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>The surprise could not be built.</source>
        <translation>La surprise n&apos;a pas pu être créée.</translation>
    </message>
    <message>
        <source>build a surprise from pictures, sounds and options</source>
        <translation>créer une surprise à partir d&apos;images, de sons et d&apos;options</translation>
    </message>
    <message>
        <source>Usage: zorvane-cli check PICTURE

Runs the build&apos;s picture checks and prints
  content yes|no
  size WxH large-enough yes|no

Exit codes: 0 checked (whatever the answers); 1 the picture cannot be read;
2 wrong arguments.</source>
        <translation>Usage : zorvane-cli check PICTURE

Lance les vérifications d&apos;image de la création et affiche
  content yes|no
  size WxH large-enough yes|no

Codes de sortie : 0 vérifiée (quelles que soient les réponses) ; 1 l&apos;image ne peut
pas être lue ; 2 arguments incorrects.</translation>
    </message>
    <message>
        <source>run the build&apos;s picture checks on one picture</source>
        <translation>lancer les vérifications d&apos;image de la création sur une image</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 est donné deux fois</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 demande une valeur</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>argument inattendu %1</translation>
    </message>
    <message>
        <source>wrong number of arguments</source>
        <translation>nombre d&apos;arguments incorrect</translation>
    </message>
    <message>
        <source>Usage: zorvane-cli convert PICTURE OUT.bmp

Writes PICTURE, drawn over white, as an uncompressed 24-bit BMP, and prints
the colour of its bottom-left pixel as six hexadecimal digits, blue first.

Exit codes: 0 written; 1 the picture cannot be read or written; 2 wrong
arguments.</source>
        <translation>Usage : zorvane-cli convert PICTURE OUT.bmp

Écrit PICTURE, dessinée sur du blanc, en BMP 24 bits non compressé, et affiche
la couleur de son pixel en bas à gauche en six chiffres hexadécimaux, bleu d&apos;abord.

Codes de sortie : 0 écrite ; 1 l&apos;image ne peut pas être lue ou écrite ; 2 arguments
incorrects.</translation>
    </message>
    <message>
        <source>write a picture as the 24-bit BMP of a build</source>
        <translation>écrire une image en BMP 24 bits comme la création</translation>
    </message>
    <message>
        <source>Usage: zorvane-cli extract FILE DIR

Writes the entries of a surprise&apos;s data archive into DIR (made when missing)
and prints their names. The record and the archive are checked as the engine
checks them; a surprise that fails is refused whole, and nothing is ever
written outside DIR.

Exit codes: 0 written; 1 not a surprise, damaged, or not writable; 2 wrong
arguments.</source>
        <translation>Usage : zorvane-cli extract FILE DIR

Écrit les entrées de l&apos;archive de données d&apos;une surprise dans DIR (créé s&apos;il
manque) et affiche leurs noms. L&apos;enregistrement et l&apos;archive sont vérifiés comme le
moteur les vérifie ; une surprise qui échoue est refusée en entier, et rien n&apos;est
jamais écrit hors de DIR.

Codes de sortie : 0 écrites ; 1 pas une surprise, endommagée ou non inscriptible ;
2 arguments incorrects.</translation>
    </message>
    <message>
        <source>Cannot write %1.</source>
        <translation>Impossible d&apos;écrire %1.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>Impossible de créer le dossier %1.</translation>
    </message>
    <message>
        <source>write a surprise&apos;s pictures and sounds to a folder</source>
        <translation>écrire les images et les sons d&apos;une surprise dans un dossier</translation>
    </message>
    <message>
        <source>Usage: zorvane-cli COMMAND [ARGUMENTS]

Commands:</source>
        <translation>Usage : zorvane-cli COMMAND [ARGUMENTS]

Commandes :</translation>
    </message>
    <message>
        <source>
&quot;zorvane-cli COMMAND --help&quot; describes a command.</source>
        <translation>
« zorvane-cli COMMAND --help » décrit une commande.</translation>
    </message>
    <message>
        <source>zorvane-cli %1: %2 (see &quot;zorvane-cli %1 --help&quot;)</source>
        <translation>zorvane-cli %1 : %2 (voir « zorvane-cli %1 --help »)</translation>
    </message>
    <message>
        <source>zorvane-cli: unknown command &quot;%1&quot; (see &quot;zorvane-cli --help&quot;)</source>
        <translation>zorvane-cli : commande inconnue « %1 » (voir « zorvane-cli --help »)</translation>
    </message>
    <message>
        <source>Usage: zorvane-cli inspect FILE

Prints the record of a built surprise and the entries of its data archive as
one JSON object, without running it. &quot;Engine&quot; says whom it is for: &quot;windows&quot;,
&quot;linux&quot; or &quot;unknown&quot;. Flags are true or false; colours are the
three stored bytes in hexadecimal, blue first (&quot;0000ff&quot; is red).

Exit codes: 0 printed; 1 not a surprise, or damaged; 2 wrong arguments.</source>
        <translation>Usage : zorvane-cli inspect FILE

Affiche l&apos;enregistrement d&apos;une surprise créée et les entrées de son archive de
données en un seul objet JSON, sans l&apos;exécuter. &quot;Engine&quot; dit pour qui elle est :
&quot;windows&quot;, &quot;linux&quot; ou &quot;unknown&quot;. Les indicateurs valent true ou false ; les couleurs
sont les trois octets stockés en hexadécimal, bleu d&apos;abord (&quot;0000ff&quot; est rouge).

Codes de sortie : 0 affiché ; 1 pas une surprise, ou endommagée ; 2 arguments
incorrects.</translation>
    </message>
    <message>
        <source>show a surprise&apos;s record and archive as JSON</source>
        <translation>afficher l&apos;enregistrement et l&apos;archive d&apos;une surprise en JSON</translation>
    </message>
    <message>
        <source>%1: not a folder</source>
        <translation>%1 : pas un dossier</translation>
    </message>
    <message>
        <source>%1: cannot create the folder</source>
        <translation>%1 : impossible de créer le dossier</translation>
    </message>
    <message>
        <source>%1: cannot be written</source>
        <translation>%1 : impossible d&apos;écrire</translation>
    </message>
    <message numerus="yes">
        <source>%n pictures in %1 seconds</source>
        <translation>
            <numerusform>%n image en %1 secondes</numerusform>
            <numerusform>%n images en %1 secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>make the picture lists&apos; thumbnails of one series folder</source>
        <translation>créer les vignettes des listes d&apos;images d&apos;un dossier de série</translation>
    </message>
    <message>
        <source>Usage: zorvane-cli html SURPRISE OUT.html

Writes a built surprise, from this program or anybody else&apos;s, as one web page
that plays it in any browser, offline: pictures, sounds and script inside the
file. A password of the surprise protects the page too: the surprise picture,
its sound and the address are encrypted under it.

Exit codes: 0 written; 1 not a surprise, damaged, or not writable; 2 wrong
arguments.</source>
        <translation>Usage : zorvane-cli html SURPRISE OUT.html

Écrit une surprise créée, par ce programme ou un autre, en une page web qui la joue
dans tout navigateur, hors ligne : images, sons et script sont dans le fichier. Un
mot de passe de la surprise protège aussi la page : l&apos;image de la surprise, son son
et l&apos;adresse sont chiffrés avec lui.

Codes de sortie : 0 écrite ; 1 pas une surprise, endommagée ou non inscriptible ;
2 arguments incorrects.</translation>
    </message>
    <message>
        <source>write a surprise as a web page any browser plays</source>
        <translation>écrire une surprise en page web lisible par tout navigateur</translation>
    </message>
    <message>
        <source>Usage: zorvane-cli thumbnails DIR [--out DIR]

Makes the 90 x 90 thumbnails of the pictures in the series folder DIR with
the builder&apos;s own loader, and prints the number of pictures and the seconds
the loading took. With --out, writes each thumbnail as a PNG file named after
its picture (photo.jpg gives photo.jpg.png), transparent where the builder
shows the list&apos;s background. As in the builder, the desktop&apos;s thumbnail
cache ($XDG_CACHE_HOME/thumbnails) is used and filled.

Exit codes: 0 done; 1 DIR is not a folder or a thumbnail cannot be written;
2 wrong arguments.</source>
        <translation>Usage : zorvane-cli thumbnails DIR [--out DIR]

Crée les vignettes 90 x 90 des images du dossier de série DIR avec le chargeur du
programme, et affiche le nombre d&apos;images et les secondes qu&apos;a pris le chargement.
Avec --out, écrit chaque vignette en fichier PNG nommé d&apos;après son image
(photo.jpg donne photo.jpg.png), transparente là où le programme montre le fond
de la liste. Comme dans le programme, le cache de vignettes du bureau
($XDG_CACHE_HOME/thumbnails) est utilisé et complété.

Codes de sortie : 0 terminé ; 1 DIR n&apos;est pas un dossier ou une vignette ne peut
pas être écrite ; 2 arguments incorrects.</translation>
    </message>
</context>
<context>
    <name>DeliveryTexts</name>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>Fichiers ZIP (*.zip)</translation>
    </message>
    <message>
        <source>Executable files (*.exe)</source>
        <translation>Fichiers exécutables (*.exe)</translation>
    </message>
    <message>
        <source>Desktop folder not found, use the save as method.</source>
        <translation>Dossier Bureau introuvable. Utilisez « Enregistrer sous ».</translation>
    </message>
    <message>
        <source>My Documents folder not found, use Save As method.</source>
        <translation>Dossier Mes documents introuvable. Utilisez « Enregistrer sous ».</translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd"/>
Do you want to replace it?</source>
        <translation>%1 existe déjà.<byte value="xd"/>
Voulez-vous le remplacer ?</translation>
    </message>
</context>
<context>
    <name>DrawDocument</name>
    <message>
        <source>Add Clipart, Picture</source>
        <translation>Ajouter un clipart ou une image</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>Premier plan</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Up One Level</source>
        <translation>Avancer d&apos;un niveau</translation>
    </message>
    <message>
        <source>Down One Level</source>
        <translation>Reculer d&apos;un niveau</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Retourner horizontalement</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Retourner verticalement</translation>
    </message>
    <message>
        <source>Rotate 90°</source>
        <translation>Faire pivoter de 90°</translation>
    </message>
    <message>
        <source>Rotate 180°</source>
        <translation>Faire pivoter de 180°</translation>
    </message>
    <message>
        <source>Rotate 270°</source>
        <translation>Faire pivoter de 270°</translation>
    </message>
    <message>
        <source>Reset Size</source>
        <translation>Réinitialiser la taille</translation>
    </message>
    <message>
        <source>Transparent Color</source>
        <translation>Couleur transparente</translation>
    </message>
    <message>
        <source>Reset Transparency</source>
        <translation>Réinitialiser la transparence</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Redimensionner</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
</context>
<context>
    <name>DrawRules</name>
    <message>
        <source>Layer exceeds picture maximum width size, try to reposition it. (text, clipart or pictures)</source>
        <translation>Le calque dépasse la largeur maximale de l&apos;image, essayez de le repositionner. (texte, clipart ou images)</translation>
    </message>
    <message>
        <source>Layer exceeds picture maximum height size, try to reposition it. (text, clipart or pictures)</source>
        <translation>Le calque dépasse la hauteur maximale de l&apos;image, essayez de le repositionner. (texte, clipart ou images)</translation>
    </message>
</context>
<context>
    <name>FlattenTexts</name>
    <message>
        <source>The picture of %1 x %2 pixels is too large to save.</source>
        <translation>L&apos;image de %1 x %2 pixels est trop grande pour être enregistrée.</translation>
    </message>
</context>
<context>
    <name>ImportTexts</name>
    <message>
        <source>You cannot import already imported files.

You must browse outside the %1 working directory.
The file you try to import reside in the working directory mentioned above.</source>
        <translation>Impossible d&apos;importer des fichiers déjà importés.

Choisissez un fichier hors du dossier de travail %1.
Le fichier que vous essayez d&apos;importer se trouve déjà dans ce dossier de travail.</translation>
    </message>
</context>
<context>
    <name>LibraryTexts</name>
    <message>
        <source>Zorvane cannot create its library folder %1.</source>
        <translation>Zorvane ne peut pas créer son dossier de bibliothèque %1.</translation>
    </message>
    <message>
        <source>Zorvane cannot write %1.</source>
        <translation>Zorvane ne peut pas écrire %1.</translation>
    </message>
    <message>
        <source>%1 must be an absolute path, not %2.</source>
        <translation>%1 doit être un chemin absolu, pas %2.</translation>
    </message>
    <message>
        <source>Zorvane cannot copy the sample %1 into its library %2.</source>
        <translation>Zorvane ne peut pas copier l&apos;exemple %1 dans sa bibliothèque %2.</translation>
    </message>
</context>
<context>
    <name>MailTexts</name>
    <message>
        <source>A surprise for you...</source>
        <translation>Une surprise pour toi...</translation>
    </message>
    <message>
        <source>Hi, I&apos;ve attached a little surprise...<byte value="xd"/>
<byte value="xd"/>
Bye ;)</source>
        <translation>Coucou, je t&apos;envoie une petite surprise en pièce jointe...<byte value="xd"/>
<byte value="xd"/>
À bientôt ;)</translation>
    </message>
    <message>
        <source>You can find surprises &amp; Zorvane on: </source>
        <translation>Retrouvez des surprises &amp; Zorvane sur : </translation>
    </message>
    <message>
        <source>This will send your surprise with your default e-mail program.<byte value="xd"/>
<byte value="xd"/>
If you use a FireWall protection you must allow the Zorvane to connect to the Internet.<byte value="xd"/>
However, you can send it as attachment with your online e-mail (save it to disk and<byte value="xd"/>
attach it to your e-mail).<byte value="xd"/>
<byte value="xd"/>
Do you want to continue?</source>
        <translation>Votre surprise va être envoyée avec votre programme de messagerie par défaut.<byte value="xd"/>
<byte value="xd"/>
Si vous utilisez un pare-feu, vous devez autoriser Zorvane à se connecter à Internet.<byte value="xd"/>
Vous pouvez aussi l&apos;envoyer en pièce jointe depuis votre messagerie en ligne (enregistrez-la<byte value="xd"/>
sur le disque et joignez-la à votre e-mail).<byte value="xd"/>
<byte value="xd"/>
Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Error while trying to send email</source>
        <translation>Erreur lors de l&apos;envoi de l&apos;e-mail</translation>
    </message>
</context>
<context>
    <name>PictureCheckTexts</name>
    <message>
        <source>Cannot write the picture %1: %2</source>
        <translation>Impossible d&apos;écrire l&apos;image %1 : %2</translation>
    </message>
    <message>
        <source>Cannot write the picture %1: it is empty.</source>
        <translation>Impossible d&apos;écrire l&apos;image %1 : elle est vide.</translation>
    </message>
    <message>
        <source>Cannot write the picture %1: it is too large.</source>
        <translation>Impossible d&apos;écrire l&apos;image %1 : elle est trop grande.</translation>
    </message>
    <message>
        <source>The picture %1 is empty.</source>
        <translation>L&apos;image %1 est vide.</translation>
    </message>
    <message>
        <source>The picture %1 is too large.</source>
        <translation>L&apos;image %1 est trop grande.</translation>
    </message>
</context>
<context>
    <name>PictureImportTexts</name>
    <message>
        <source>All (*.bmp;*.gif;*.tga;*.tif;*.png;*.jpg;*.jpeg;*.pcx;*.ico;*.wmf)|*.bmp;*.gif;*.tga;*.tif;*.png;*.jpg;*.jpeg;*.pcx;*.ico;*.wmf|Bitmaps (*.bmp)|*.bmp|CompuServe GIF Image (*.gif)|*.gif|Targa (*.tga)|*.tga|TIFF file (*.tif)|*.tif|Portable Network Graphic (*.png)|*.png|JPEG (*.jpg)|*.jpg|JPEG (*.jpeg)|*.jpeg|ZSoft PC Paintbrush (*.pcx)|*.pcx|Icons (*.ico)|*.ico|Metafiles (*.wmf)|*.wmf</source>
        <translation>Tous (*.bmp;*.gif;*.tga;*.tif;*.png;*.jpg;*.jpeg;*.pcx;*.ico;*.wmf)|*.bmp;*.gif;*.tga;*.tif;*.png;*.jpg;*.jpeg;*.pcx;*.ico;*.wmf|Bitmaps (*.bmp)|*.bmp|Image GIF CompuServe (*.gif)|*.gif|Targa (*.tga)|*.tga|Fichier TIFF (*.tif)|*.tif|Portable Network Graphic (*.png)|*.png|JPEG (*.jpg)|*.jpg|JPEG (*.jpeg)|*.jpeg|ZSoft PC Paintbrush (*.pcx)|*.pcx|Icônes (*.ico)|*.ico|Métafichiers (*.wmf)|*.wmf</translation>
    </message>
</context>
<context>
    <name>PictureTexts</name>
    <message>
        <source>The %1 picture ends before it is complete.</source>
        <translation>L&apos;image %1 s&apos;arrête avant d&apos;être complète.</translation>
    </message>
    <message>
        <source>The %1 picture cannot be read: %2.</source>
        <translation>L&apos;image %1 ne peut pas être lue : %2.</translation>
    </message>
    <message>
        <source>The picture is too large (%1 x %2 pixels).</source>
        <translation>L&apos;image est trop grande (%1 x %2 pixels).</translation>
    </message>
    <message>
        <source>Cannot open the picture &quot;%1&quot;.</source>
        <translation>Impossible d&apos;ouvrir l&apos;image « %1 ».</translation>
    </message>
    <message>
        <source>Cannot read the picture &quot;%1&quot;: %2.</source>
        <translation>Impossible de lire l&apos;image « %1 » : %2.</translation>
    </message>
    <message>
        <source>Unknown picture file extension &quot;.%1&quot;.</source>
        <translation>Extension de fichier image inconnue « .%1 ».</translation>
    </message>
</context>
<context>
    <name>PlayerTexts</name>
    <message>
        <source>Zorvane cannot play this surprise: its engine %1 cannot be started.</source>
        <translation>Zorvane ne peut pas lire cette surprise : son moteur de lecture %1 ne peut pas être lancé.</translation>
    </message>
</context>
<context>
    <name>ReceivedTexts</name>
    <message>
        <source>This file is not a surprise made with Zorvane.</source>
        <translation>Ce fichier n&apos;est pas une surprise créée avec Zorvane.</translation>
    </message>
</context>
<context>
    <name>SettingsTexts</name>
    <message>
        <source>The settings file %1 cannot be read, so it is not changed.</source>
        <translation>Le fichier de réglages %1 ne peut pas être lu : il n&apos;est donc pas modifié.</translation>
    </message>
    <message>
        <source>The settings cannot be written to %1.</source>
        <translation>Les réglages ne peuvent pas être enregistrés dans %1.</translation>
    </message>
</context>
<context>
    <name>SoundSlotTexts</name>
    <message>
        <source>Packet</source>
        <translation>son du paquet</translation>
    </message>
    <message>
        <source>Open effect</source>
        <translation>effet d&apos;ouverture</translation>
    </message>
    <message>
        <source>Surprise</source>
        <translation>son de la surprise</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1, %2 and %3</source>
        <translation>%1, %2 et %3</translation>
    </message>
    <message>
        <source>Can&apos;t remove %1 sound.<byte value="xd"/>
<byte value="xd"/>
The sound you want to remove is selected as %2 sound.<byte value="xd"/>
In order to remove it you must first clear the %2 sound selection<byte value="xd"/>
in main menu window (Zadad).</source>
        <translation>Impossible de supprimer le son %1.<byte value="xd"/>
<byte value="xd"/>
Il est choisi comme %2.<byte value="xd"/>
Pour le supprimer, videz d&apos;abord le choix %2<byte value="xd"/>
dans la fenêtre principale (Zadad).</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 sound?</source>
        <translation>Voulez-vous vraiment supprimer le son %1 ?</translation>
    </message>
    <message>
        <source>The sound you try to import is already in the sound list!<byte value="xd"/>
Would you like to overwrite it?</source>
        <translation>Ce son figure déjà dans la liste des sons !<byte value="xd"/>
Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>Choosing an Mp3 file type sound can increase the Surprise file size<byte value="xd"/>
and may it not play on all computers.<byte value="xd"/>
<byte value="xd"/>
Is recommended to use MID file type sounds.</source>
        <translation>Un son au format MP3 peut augmenter la taille de la surprise<byte value="xd"/>
et risque de ne pas être lu sur tous les ordinateurs.<byte value="xd"/>
<byte value="xd"/>
Nous conseillons les sons au format MID.</translation>
    </message>
    <message>
        <source>Choosing an WAV or AU file type sound can increase the Surprise file size.<byte value="xd"/>
<byte value="xd"/>
Is recommended to use MID file type sounds.</source>
        <translation>Un son au format WAV ou AU peut augmenter la taille de la surprise.<byte value="xd"/>
<byte value="xd"/>
Nous conseillons les sons au format MID.</translation>
    </message>
    <message>
        <source>The sound you try to import is already in the list!<byte value="xd"/>
Would you like to overwrite it?</source>
        <translation>Ce son figure déjà dans la liste !<byte value="xd"/>
Voulez-vous le remplacer ?</translation>
    </message>
</context>
<context>
    <name>TextLayerTexts</name>
    <message>
        <source>Cannot draw text. Please check the character integrity of selected font.</source>
        <translation>Impossible de dessiner le texte. Vérifiez que la police choisie est complète.</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Home page:</source>
        <translation>Site web :</translation>
    </message>
    <message>
        <source>Support e-mail:</source>
        <translation>E-mail d&apos;assistance :</translation>
    </message>
    <message>
        <source>Newsletter:</source>
        <translation>Lettre d&apos;info :</translation>
    </message>
    <message>
        <source>Memory:</source>
        <translation>Mémoire :</translation>
    </message>
    <message>
        <source>System resources:</source>
        <translation>Ressources système :</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TfrmDraw</name>
    <message>
        <source>The clipboard did not take the picture.</source>
        <translation>Le presse-papiers n&apos;a pas accepté l&apos;image.</translation>
    </message>
    <message>
        <source>&amp;Add Clipart, Picture...</source>
        <translation>Ajouter un clipart ou une i&amp;mage...</translation>
    </message>
    <message>
        <source>Add Te&amp;xt...</source>
        <translation>Ajouter du te&amp;xte...</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Save &amp;&amp; Close</source>
        <translation>&amp;Enregistrer &amp;&amp; fermer</translation>
    </message>
    <message>
        <source>Save &amp; Close</source>
        <translation>Enregistrer &amp; fermer</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Bring to Front</source>
        <translation>&amp;Premier plan</translation>
    </message>
    <message>
        <source>&amp;Send to Back</source>
        <translation>&amp;Arrière-plan</translation>
    </message>
    <message>
        <source>&amp;Up One Level</source>
        <translation>A&amp;vancer d&apos;un niveau</translation>
    </message>
    <message>
        <source>&amp;Down One Level</source>
        <translation>&amp;Reculer d&apos;un niveau</translation>
    </message>
    <message>
        <source>Flip &amp;Horizontally</source>
        <translation>Retourner &amp;horizontalement</translation>
    </message>
    <message>
        <source>Flip V&amp;ertically</source>
        <translation>Retourner &amp;verticalement</translation>
    </message>
    <message>
        <source>Rotate &amp;90°</source>
        <translation>Faire pivoter de &amp;90°</translation>
    </message>
    <message>
        <source>Rotate &amp;180°</source>
        <translation>Faire pivoter de &amp;180°</translation>
    </message>
    <message>
        <source>Rotate &amp;270°</source>
        <translation>Faire pivoter de &amp;270°</translation>
    </message>
    <message>
        <source>Reset &amp;Size</source>
        <translation>Réinitialiser la &amp;taille</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Use Color &amp;Dialog</source>
        <translation>Utiliser le &amp;sélecteur de couleurs</translation>
    </message>
    <message>
        <source>Use Color &amp;Picker</source>
        <translation>Utiliser la &amp;pipette</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Réinitialiser</translation>
    </message>
    <message>
        <source>Reset Transparency</source>
        <translation>Réinitialiser la transparence</translation>
    </message>
    <message>
        <source>Pri&amp;nt</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Order</source>
        <translation>Or&amp;dre</translation>
    </message>
    <message>
        <source>&amp;Layers</source>
        <translation>&amp;Calques</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>A&amp;ffichage</translation>
    </message>
    <message>
        <source>&amp;Selection</source>
        <translation>&amp;Sélection</translation>
    </message>
    <message>
        <source>Transparent Co&amp;lor   </source>
        <translation>Couleur trans&amp;parente   </translation>
    </message>
    <message>
        <source>Transparent Co&amp;lor</source>
        <translation>Couleur trans&amp;parente</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>You will lose your changes!
Do you want to close anyway?</source>
        <translation>Vos modifications seront perdues !
Voulez-vous quand même fermer ?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected layer?</source>
        <translation>Voulez-vous vraiment supprimer le calque sélectionné ?</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Ajouter du texte</translation>
    </message>
</context>
<context>
    <name>TfrmDrawFont</name>
    <message>
        <source>&amp;Import Font</source>
        <translation>&amp;Importer une police</translation>
    </message>
    <message>
        <source>Import Font</source>
        <translation>Importer une police</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Add text</source>
        <translation>Ajouter du texte</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alignement</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Police...</translation>
    </message>
    <message>
        <source>Paragraph Line</source>
        <translation>Interligne</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Contour</translation>
    </message>
    <message>
        <source>Outline Size</source>
        <translation>Épaisseur</translation>
    </message>
    <message>
        <source>Outline Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>TrueType Font (*.ttf)|*.ttf</source>
        <translation>Police TrueType (*.ttf)|*.ttf</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>&amp;Build Surprise</source>
        <translation>&amp;Créer la surprise</translation>
    </message>
    <message>
        <source>&amp;Import Packet Picture</source>
        <translation>&amp;Importer une image de paquet</translation>
    </message>
    <message>
        <source>&amp;Remove Packet Picture</source>
        <translation>&amp;Supprimer l&apos;image du paquet</translation>
    </message>
    <message>
        <source>&amp;Import Surprise Picture</source>
        <translation>&amp;Importer une image de surprise</translation>
    </message>
    <message>
        <source>&amp;Remove Surprise Picture</source>
        <translation>&amp;Supprimer l&apos;image de la surprise</translation>
    </message>
    <message>
        <source>&amp;Modify Packet Picture</source>
        <translation>&amp;Modifier l&apos;image du paquet</translation>
    </message>
    <message>
        <source>&amp;Modify Surprise Picture</source>
        <translation>&amp;Modifier l&apos;image de la surprise</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Aperçu</translation>
    </message>
    <message>
        <source>Send to &amp;E-Mail Recipient</source>
        <translation>Envoyer à un destinataire d&apos;&amp;e-mail</translation>
    </message>
    <message>
        <source>Send to &amp;My Documents</source>
        <translation>Envoyer vers &amp;Mes documents</translation>
    </message>
    <message>
        <source>Send to &amp;Desktop</source>
        <translation>Envoyer sur le &amp;Bureau</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>&amp;Enregistrer sous...</translation>
    </message>
    <message>
        <source>Browse &amp;Packet Sound</source>
        <translation>Choisir le son du &amp;paquet</translation>
    </message>
    <message>
        <source>Browse &amp;Open Effect</source>
        <translation>Choisir l&apos;effet d&apos;&amp;ouverture</translation>
    </message>
    <message>
        <source>Browse &amp;Surprise Sound</source>
        <translation>Choisir le son de la &amp;surprise</translation>
    </message>
    <message>
        <source>Clear P&amp;acket Sound</source>
        <translation>Effacer le son du p&amp;aquet</translation>
    </message>
    <message>
        <source>Clear Open &amp;Effect</source>
        <translation>Effacer l&apos;&amp;effet d&apos;ouverture</translation>
    </message>
    <message>
        <source>Clear Su&amp;rprise Sound</source>
        <translation>Effacer le son de la su&amp;rprise</translation>
    </message>
    <message>
        <source>&amp;Build</source>
        <translation>&amp;Créer</translation>
    </message>
    <message>
        <source>Se&amp;nd to</source>
        <translation>E&amp;nvoyer vers</translation>
    </message>
    <message>
        <source>&amp;Desktop</source>
        <translation>&amp;Bureau</translation>
    </message>
    <message>
        <source>&amp;E-Mail Recipient</source>
        <translation>Destinataire d&apos;&amp;e-mail</translation>
    </message>
    <message>
        <source>&amp;My Documents</source>
        <translation>&amp;Mes documents</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Packet</source>
        <translation>&amp;Paquet</translation>
    </message>
    <message>
        <source>&amp;Surprise</source>
        <translation>&amp;Surprise</translation>
    </message>
    <message>
        <source>S&amp;ound</source>
        <translation>S&amp;on</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Program Help</source>
        <translation>Aide du &amp;programme</translation>
    </message>
    <message>
        <source>&amp;FAQ</source>
        <translation>&amp;FAQ</translation>
    </message>
    <message>
        <source>&amp;Home Page</source>
        <translation>Site &amp;web</translation>
    </message>
    <message>
        <source>&amp;Check for Update</source>
        <translation>&amp;Rechercher une mise à jour</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À pr&amp;opos...</translation>
    </message>
    <message>
        <source>&amp;More</source>
        <translation>P&amp;lus</translation>
    </message>
    <message>
        <source>&amp;Get More Quelv Products</source>
        <translation>&amp;Découvrir d&apos;autres produits Quelv</translation>
    </message>
    <message>
        <source>Get &amp;Newsletter</source>
        <translation>S&apos;abonner à la &amp;lettre d&apos;info</translation>
    </message>
    <message>
        <source>&amp;Sell this Program and Earn Money</source>
        <translation>&amp;Vendre ce programme et gagner de l&apos;argent</translation>
    </message>
    <message>
        <source>&amp;Tell a Friend (Send e-mail)</source>
        <translation>&amp;Recommander à un ami (envoyer un e-mail)</translation>
    </message>
    <message>
        <source>Can&apos;t create temp dir.</source>
        <translation>Impossible de créer le dossier temporaire.</translation>
    </message>
    <message>
        <source>Enable Packet &amp;Transparency</source>
        <translation>Activer la &amp;transparence du paquet</translation>
    </message>
    <message>
        <source>Disable Packet &amp;Transparency</source>
        <translation>Désactiver la &amp;transparence du paquet</translation>
    </message>
    <message>
        <source>Enable Surprise &amp;Transparency</source>
        <translation>Activer la &amp;transparence de la surprise</translation>
    </message>
    <message>
        <source>Disable Surprise &amp;Transparency</source>
        <translation>Désactiver la &amp;transparence de la surprise</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Packet Sound</source>
        <translation>Son du paquet</translation>
    </message>
    <message>
        <source>Open Effect</source>
        <translation>Effet d&apos;ouverture</translation>
    </message>
    <message>
        <source>Surprise Sound</source>
        <translation>Son de la surprise</translation>
    </message>
    <message>
        <source>Open Password</source>
        <translation>Mot de passe d&apos;ouverture</translation>
    </message>
    <message>
        <source>Go to URL</source>
        <translation>Puis ouvrir l&apos;adresse web</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the selected item?</source>
        <translation>Voulez-vous vraiment supprimer l&apos;élément sélectionné ?</translation>
    </message>
    <message>
        <source>Modify packet picture</source>
        <translation>Modifier l&apos;image du paquet</translation>
    </message>
    <message>
        <source>Modify surprise picture</source>
        <translation>Modifier l&apos;image de la surprise</translation>
    </message>
    <message>
        <source>Zorvane cannot start: it cannot make sure that it runs only once.</source>
        <translation>Zorvane ne peut pas démarrer : il ne peut pas s&apos;assurer qu&apos;il ne s&apos;exécute qu&apos;une seule fois.</translation>
    </message>
    <message>
        <source>P&amp;acket</source>
        <translation>Pa&amp;quet</translation>
    </message>
    <message>
        <source>Packet series</source>
        <translation>Série de paquets</translation>
    </message>
    <message>
        <source>S&amp;urprise</source>
        <translation>S&amp;urprise</translation>
    </message>
    <message>
        <source>Surprise series</source>
        <translation>Série de surprises</translation>
    </message>
</context>
<context>
    <name>TfrmMsg</name>
    <message>
        <source>Do not show this message again.</source>
        <translation>Ne plus afficher ce message.</translation>
    </message>
    <message>
        <source>Do not ask me again.</source>
        <translation>Ne plus me demander.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>TfrmOptions</name>
    <message>
        <source>Please use only file name valid characters without file extension.
Do not use following characters: .\/:*?&quot;&lt;&gt;|</source>
        <translation>N&apos;utilisez que des caractères valides dans un nom de fichier, sans extension.
Caractères interdits : .\/:*?&quot;&lt;&gt;|</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Surprise Custom File Name (without file extension)</source>
        <translation>Nom de fichier de la surprise (sans extension)</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Send Compressed Surprises (zip archive)</source>
        <translation>Enregistrer &amp;&amp; envoyer les surprises compressées (archive ZIP)</translation>
    </message>
    <message>
        <source>E-mail surprises as a web page</source>
        <translation>Envoyer les surprises en page web</translation>
    </message>
    <message>
        <source>Large mail services refuse programs as attachments, zipped or not, so most recipients would never get the surprise. A web page gets through and opens on any computer, tablet or phone.</source>
        <translation>Les grands services de messagerie refusent les programmes en pièce jointe, compressés ou non : la plupart des destinataires ne recevraient jamais la surprise. Une page web passe et s&apos;ouvre sur tout ordinateur, tablette ou téléphone.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Make surprises for</source>
        <translation>Créer des surprises pour</translation>
    </message>
    <message>
        <source>Windows PC</source>
        <translation>PC Windows</translation>
    </message>
    <message>
        <source>Linux PC</source>
        <translation>PC Linux</translation>
    </message>
</context>
<context>
    <name>TfrmRecordVoice</name>
    <message>
        <source>The input device went away; recording goes on from %1.</source>
        <translation>Le périphérique d&apos;entrée n&apos;est plus disponible ; l&apos;enregistrement continue avec %1.</translation>
    </message>
    <message>
        <source>Recording stopped at the 5-minute limit.</source>
        <translation>L&apos;enregistrement s&apos;est arrêté à la limite de 5 minutes.</translation>
    </message>
    <message>
        <source>The input device went away and no other is left, so recording stopped. What was recorded can still be played back and saved.</source>
        <translation>Le périphérique d&apos;entrée n&apos;est plus disponible et il n&apos;en reste aucun autre : l&apos;enregistrement s&apos;est arrêté. Vous pouvez encore écouter et sauvegarder ce qui a été enregistré.</translation>
    </message>
    <message>
        <source>Record a voice message</source>
        <translation>Enregistrer un message vocal</translation>
    </message>
    <message>
        <source>&amp;Input device:</source>
        <translation>&amp;Périphérique d&apos;entrée :</translation>
    </message>
    <message>
        <source>Input level</source>
        <translation>Niveau d&apos;entrée</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Niveau :</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>&amp;Play back</source>
        <translation>É&amp;couter</translation>
    </message>
    <message>
        <source>Recording stops by itself after 5 minutes. Silence at the start and the end is cut when saving.</source>
        <translation>L&apos;enregistrement s&apos;arrête tout seul au bout de 5 minutes. Le silence au début et à la fin est coupé à la sauvegarde.</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom :</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Sauvegarder</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>No microphone or other input device was found. Connect one, or switch it on in the system&apos;s sound settings.</source>
        <translation>Aucun microphone ni autre périphérique d&apos;entrée n&apos;a été trouvé. Branchez-en un, ou activez-le dans les paramètres de son du système.</translation>
    </message>
    <message>
        <source>Zorvane could not connect to the sound server, so it cannot record. Check that sound works on this computer, then start Zorvane again.</source>
        <translation>Zorvane n&apos;a pas pu se connecter au serveur de son et ne peut donc pas enregistrer. Vérifiez que le son fonctionne sur cet ordinateur, puis relancez Zorvane.</translation>
    </message>
    <message>
        <source>The input device %1 could not be opened for recording.</source>
        <translation>Le périphérique d&apos;entrée %1 n&apos;a pas pu être ouvert pour l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Recording from %1.</source>
        <translation>Enregistrement depuis %1.</translation>
    </message>
</context>
<context>
    <name>TfrmSetSound</name>
    <message>
        <source>No sounds found.</source>
        <translation>Aucun son trouvé.</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Choisir</translation>
    </message>
    <message>
        <source>&amp;Play Sound</source>
        <translation>&amp;Écouter le son</translation>
    </message>
    <message>
        <source>S&amp;top Playing</source>
        <translation>&amp;Arrêter la lecture</translation>
    </message>
    <message>
        <source>&amp;Import Sound</source>
        <translation>&amp;Importer un son</translation>
    </message>
    <message>
        <source>&amp;Remove Sound</source>
        <translation>&amp;Supprimer le son</translation>
    </message>
    <message>
        <source>Select sound</source>
        <translation>Choisir un son</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>All (*.mid;*.wav;*.mp3;*.au)|*.mid;*.wav;*.mp3;*.au|Musical instrument digital interface (*.mid)|*.mid|Wave (*.wav)|*.wav|Mpeg layer 3 (*.mp3)|*.mp3|Audio File (*.au)|*.au</source>
        <translation>Tous (*.mid;*.wav;*.mp3;*.au)|*.mid;*.wav;*.mp3;*.au|Musique MIDI (*.mid)|*.mid|Wave (*.wav)|*.wav|MPEG Layer 3 (*.mp3)|*.mp3|Fichier audio (*.au)|*.au</translation>
    </message>
    <message>
        <source>Re&amp;cord...</source>
        <translation>Enregistrer un message &amp;vocal...</translation>
    </message>
    <message>
        <source>Record a voice message</source>
        <translation>Enregistrer un message vocal</translation>
    </message>
    <message>
        <source>Record...</source>
        <translation>Enregistrer...</translation>
    </message>
</context>
<context>
    <name>VoiceTexts</name>
    <message>
        <source>Voice message</source>
        <translation>Message vocal</translation>
    </message>
    <message>
        <source>Type a name for the voice message.</source>
        <translation>Saisissez un nom pour le message vocal.</translation>
    </message>
    <message>
        <source>A sound&apos;s name cannot hold any of these characters:
. \ / : * ? &quot; &lt; &gt; |</source>
        <translation>Le nom d&apos;un son ne peut contenir aucun de ces caractères :
. \ / : * ? &quot; &lt; &gt; |</translation>
    </message>
    <message>
        <source>The sound library already has a sound named &quot;%1&quot;. Choose another name.</source>
        <translation>La bibliothèque de sons contient déjà un son nommé « %1 ». Choisissez un autre nom.</translation>
    </message>
    <message>
        <source>Nothing but silence was recorded. Check that the right input device is chosen and that its volume is up, then record again.</source>
        <translation>Seul du silence a été enregistré. Vérifiez que le bon périphérique d&apos;entrée est choisi et que son volume est monté, puis enregistrez à nouveau.</translation>
    </message>
    <message>
        <source>The voice message could not be encoded as MP3.</source>
        <translation>Le message vocal n&apos;a pas pu être encodé en MP3.</translation>
    </message>
    <message>
        <source>The voice message could not be saved: the sound library&apos;s folder %1 cannot be created.</source>
        <translation>Le message vocal n&apos;a pas pu être sauvegardé : le dossier %1 de la bibliothèque de sons ne peut pas être créé.</translation>
    </message>
    <message>
        <source>The voice message could not be saved in the sound library (%1): %2.
The sound library is unchanged.</source>
        <translation>Le message vocal n&apos;a pas pu être sauvegardé dans la bibliothèque de sons (%1) : %2.
La bibliothèque de sons n&apos;a pas changé.</translation>
    </message>
</context>
<context>
    <name>WebDeliveryTexts</name>
    <message>
        <source>Web page (*.html)</source>
        <translation>Page web (*.html)</translation>
    </message>
</context>
<context>
    <name>ZorvaneApplication</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Une erreur inattendue s&apos;est produite.</translation>
    </message>
</context>
</TS>
