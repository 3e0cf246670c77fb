<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BuildTexts</name>
    <message>
        <source>Engine not found, reinstalling the program may solve this problem.</source>
        <translation>Die Wiedergabe-Engine wurde nicht gefunden. Eine Neuinstallation des Programms kann das Problem beheben.</translation>
    </message>
    <message>
        <source>The Packet picture is empty. Double-click it to modify.</source>
        <translation>Das Päckchenbild ist leer. Doppelklicken Sie darauf, um es zu bearbeiten.</translation>
    </message>
    <message>
        <source>The Surprise picture is empty. Double-click it to modify.</source>
        <translation>Das Überraschungsbild ist leer. Doppelklicken Sie darauf, um es zu bearbeiten.</translation>
    </message>
    <message>
        <source>The Packet picture size cannot be smaller than 100 x 80 pixels.</source>
        <translation>Das Päckchenbild muss mindestens 100 x 80 Pixel groß sein.</translation>
    </message>
    <message>
        <source>The Surprise picture size cannot be smaller than 100 x 80 pixels.</source>
        <translation>Das Überraschungsbild muss mindestens 100 x 80 Pixel groß sein.</translation>
    </message>
    <message>
        <source>The Go To URL is not valid, it must begin with http:// or https:// prefix.<byte value="xd"/>
<byte value="xd"/>
Example:  </source>
        <translation>Die Web-Adresse ist ungültig: Sie muss mit http:// oder https:// beginnen.<byte value="xd"/>
<byte value="xd"/>
Beispiel:  </translation>
    </message>
    <message>
        <source>The Go To URL is not valid, it must not put a name and @ before the site (as in http://name@site/): such a link opens another site than it shows.<byte value="xd"/>
<byte value="xd"/>
Example:  </source>
        <translation>Die Web-Adresse ist ungültig: Vor der Website darf kein Name mit @ stehen (wie in http://name@site/), denn ein solcher Link öffnet eine andere Seite, als er anzeigt.<byte value="xd"/>
<byte value="xd"/>
Beispiel:  </translation>
    </message>
    <message>
        <source>The Open Password cannot hold these characters: %1<byte value="xd"/>
<byte value="xd"/>
A surprise keeps only Western European letters, digits and signs in its password.</source>
        <translation>Das Kennwort zum Öffnen darf diese Zeichen nicht enthalten: %1<byte value="xd"/>
<byte value="xd"/>
Eine Überraschung speichert in ihrem Kennwort nur westeuropäische Buchstaben, Ziffern und Zeichen.</translation>
    </message>
    <message>
        <source>Cannot copy the engine %1 to %2.</source>
        <translation>Die Engine %1 kann nicht nach %2 kopiert werden.</translation>
    </message>
    <message>
        <source>Cannot make %1 executable.</source>
        <translation>%1 kann nicht ausführbar gemacht werden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be the surprise&apos;s file name.</source>
        <translation>„%1“ kann nicht der Dateiname der Überraschung sein.</translation>
    </message>
    <message>
        <source>The surprise %1 was not built: %2</source>
        <translation>Die Überraschung %1 wurde nicht erstellt: %2</translation>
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
        <translation>Aufruf: zorvane-cli build [--for windows|linux] [--engine FILE]
                          --packet PICTURE --surprise PICTURE
                          [--sounds DIR] [--packet-sound NAME] [--open-effect NAME]
                          [--surprise-sound NAME] [--password TEXT] [--url TEXT]
                          [--packet-transparency on|off] [--surprise-transparency on|off]
                          --output FILE

Erstellt eine Überraschung genau so wie das Programm. --for wählt, für wen sie ist,
und damit, welche Engine des Arbeitsordners sie enthält (Engines/Surprise.exe für
linux, die Vorgabe; Engines/Windows/Surprise.exe für windows); --engine nennt
stattdessen eine andere Engine-Datei. Sound-Namen sind bloße Dateinamen
in DIR; der Dateiname der Überraschung ist der letzte Teil von FILE. Beide
Transparenz-Optionen sind an, solange sie nicht ausgeschaltet werden.

Exit-Codes: 0 erstellt; 1 eine Prüfung schlug fehl (die Meldung des Programms steht
auf der Standardfehlerausgabe) oder das Erstellen schlug fehl; 2 falsche Argumente.</translation>
    </message>
    <message>
        <source>%1 is required</source>
        <translation>%1 ist erforderlich</translation>
    </message>
    <message>
        <source>%1 takes on or off</source>
        <translation>%1 erwartet on oder off</translation>
    </message>
    <message>
        <source>%1 needs --sounds DIR</source>
        <translation>%1 braucht --sounds DIR</translation>
    </message>
    <message>
        <source>%1 takes a bare file name inside the sounds folder</source>
        <translation>%1 erwartet einen bloßen Dateinamen im Sound-Ordner</translation>
    </message>
    <message>
        <source>%1 is not an engine for %2</source>
        <translation>%1 ist keine Engine für %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The surprise could not be built.</source>
        <translation>Die Überraschung konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>build a surprise from pictures, sounds and options</source>
        <translation>eine Überraschung aus Bildern, Sounds und Optionen erstellen</translation>
    </message>
    <message>
        <source>Usage: zorvane-cli check PICTURE

Runs the build&apos;s picture checks and prints
  content yes|no
  size WxH large-enough yes|no

Exit codes: 0 checked (whatever the answers); 1 the picture cannot be read;
2 wrong arguments.</source>
        <translation>Aufruf: zorvane-cli check PICTURE

Führt die Bildprüfungen des Erstellens aus und gibt aus
  content yes|no
  size WxH large-enough yes|no

Exit-Codes: 0 geprüft (was auch immer herauskommt); 1 das Bild kann nicht gelesen
werden; 2 falsche Argumente.</translation>
    </message>
    <message>
        <source>run the build&apos;s picture checks on one picture</source>
        <translation>die Bildprüfungen des Erstellens an einem Bild ausführen</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 ist doppelt angegeben</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>unerwartetes Argument %1</translation>
    </message>
    <message>
        <source>wrong number of arguments</source>
        <translation>falsche Anzahl von Argumenten</translation>
    </message>
    <message>
        <source>Usage: zorvane-cli convert PICTURE OUT.bmp

Writes PICTURE, drawn over white, as an uncompressed 24-bit BMP, and prints
the colour of its bottom-left pixel as six hexadecimal digits, blue first.

Exit codes: 0 written; 1 the picture cannot be read or written; 2 wrong
arguments.</source>
        <translation>Aufruf: zorvane-cli convert PICTURE OUT.bmp

Schreibt PICTURE, auf Weiß gezeichnet, als unkomprimiertes 24-Bit-BMP und gibt
die Farbe seines Pixels unten links als sechs Hexadezimalziffern aus, Blau zuerst.

Exit-Codes: 0 geschrieben; 1 das Bild kann nicht gelesen oder geschrieben werden;
2 falsche Argumente.</translation>
    </message>
    <message>
        <source>write a picture as the 24-bit BMP of a build</source>
        <translation>ein Bild als 24-Bit-BMP eines Erstellens schreiben</translation>
    </message>
    <message>
        <source>Usage: zorvane-cli extract FILE DIR

Writes the entries of a surprise&apos;s data archive into DIR (made when missing)
and prints their names. The record and the archive are checked as the engine
checks them; a surprise that fails is refused whole, and nothing is ever
written outside DIR.

Exit codes: 0 written; 1 not a surprise, damaged, or not writable; 2 wrong
arguments.</source>
        <translation>Aufruf: zorvane-cli extract FILE DIR

Schreibt die Einträge des Datenarchivs einer Überraschung nach DIR (wird bei Bedarf
angelegt) und gibt ihre Namen aus. Datensatz und Archiv werden geprüft wie von der
Engine; eine Überraschung, die durchfällt, wird ganz abgelehnt, und nie wird
etwas außerhalb von DIR geschrieben.

Exit-Codes: 0 geschrieben; 1 keine Überraschung, beschädigt oder nicht schreibbar;
2 falsche Argumente.</translation>
    </message>
    <message>
        <source>Cannot write %1.</source>
        <translation>%1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>write a surprise&apos;s pictures and sounds to a folder</source>
        <translation>Bilder und Sounds einer Überraschung in einen Ordner schreiben</translation>
    </message>
    <message>
        <source>Usage: zorvane-cli COMMAND [ARGUMENTS]

Commands:</source>
        <translation>Aufruf: zorvane-cli COMMAND [ARGUMENTS]

Befehle:</translation>
    </message>
    <message>
        <source>
&quot;zorvane-cli COMMAND --help&quot; describes a command.</source>
        <translation>
„zorvane-cli COMMAND --help“ beschreibt einen Befehl.</translation>
    </message>
    <message>
        <source>zorvane-cli %1: %2 (see &quot;zorvane-cli %1 --help&quot;)</source>
        <translation>zorvane-cli %1: %2 (siehe „zorvane-cli %1 --help“)</translation>
    </message>
    <message>
        <source>zorvane-cli: unknown command &quot;%1&quot; (see &quot;zorvane-cli --help&quot;)</source>
        <translation>zorvane-cli: unbekannter Befehl „%1“ (siehe „zorvane-cli --help“)</translation>
    </message>
    <message>
        <source>Usage: zorvane-cli inspect FILE

Prints the record of a built surprise and the entries of its data archive as
one JSON object, without running it. &quot;Engine&quot; says whom it is for: &quot;windows&quot;,
&quot;linux&quot; or &quot;unknown&quot;. Flags are true or false; colours are the
three stored bytes in hexadecimal, blue first (&quot;0000ff&quot; is red).

Exit codes: 0 printed; 1 not a surprise, or damaged; 2 wrong arguments.</source>
        <translation>Aufruf: zorvane-cli inspect FILE

Gibt den Datensatz einer erstellten Überraschung und die Einträge ihres Datenarchivs
als ein JSON-Objekt aus, ohne sie auszuführen. &quot;Engine&quot; sagt, für wen sie ist:
&quot;windows&quot;, &quot;linux&quot; oder &quot;unknown&quot;. Schalter sind true oder false; Farben sind die
drei gespeicherten Bytes hexadezimal, Blau zuerst (&quot;0000ff&quot; ist Rot).

Exit-Codes: 0 ausgegeben; 1 keine Überraschung oder beschädigt; 2 falsche Argumente.</translation>
    </message>
    <message>
        <source>show a surprise&apos;s record and archive as JSON</source>
        <translation>Datensatz und Archiv einer Überraschung als JSON zeigen</translation>
    </message>
    <message>
        <source>%1: not a folder</source>
        <translation>%1: kein Ordner</translation>
    </message>
    <message>
        <source>%1: cannot create the folder</source>
        <translation>%1: Ordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>%1: cannot be written</source>
        <translation>%1: kann nicht geschrieben werden</translation>
    </message>
    <message numerus="yes">
        <source>%n pictures in %1 seconds</source>
        <translation>
            <numerusform>%n Bild in %1 Sekunden</numerusform>
            <numerusform>%n Bilder in %1 Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>make the picture lists&apos; thumbnails of one series folder</source>
        <translation>die Vorschaubilder der Bildlisten eines Serienordners erstellen</translation>
    </message>
    <message>
        <source>Usage: zorvane-cli html SURPRISE OUT.html

Writes a built surprise, from this program or anybody else&apos;s, as one web page
that plays it in any browser, offline: pictures, sounds and script inside the
file. A password of the surprise protects the page too: the surprise picture,
its sound and the address are encrypted under it.

Exit codes: 0 written; 1 not a surprise, damaged, or not writable; 2 wrong
arguments.</source>
        <translation>Aufruf: zorvane-cli html SURPRISE OUT.html

Schreibt eine erstellte Überraschung, von diesem Programm oder einem anderen, als
eine Webseite, die sie in jedem Browser abspielt, offline: Bilder, Sounds und Skript
stecken in der Datei. Ein Kennwort der Überraschung schützt auch die Seite: das
Überraschungsbild, sein Sound und die Adresse sind damit verschlüsselt.

Exit-Codes: 0 geschrieben; 1 keine Überraschung, beschädigt oder nicht schreibbar;
2 falsche Argumente.</translation>
    </message>
    <message>
        <source>write a surprise as a web page any browser plays</source>
        <translation>eine Überraschung als Webseite schreiben, die jeder Browser abspielt</translation>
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
        <translation>Aufruf: zorvane-cli thumbnails DIR [--out DIR]

Erstellt die 90 x 90 großen Vorschaubilder der Bilder im Serienordner DIR mit dem
eigenen Lader des Programms und gibt die Anzahl der Bilder und die Sekunden aus,
die das Laden dauerte. Mit --out wird jedes Vorschaubild als PNG-Datei geschrieben,
benannt nach seinem Bild (photo.jpg ergibt photo.jpg.png), transparent, wo das
Programm den Hintergrund der Liste zeigt. Wie im Programm wird der
Vorschaubild-Zwischenspeicher des Desktops ($XDG_CACHE_HOME/thumbnails) genutzt
und gefüllt.

Exit-Codes: 0 fertig; 1 DIR ist kein Ordner oder ein Vorschaubild kann nicht
geschrieben werden; 2 falsche Argumente.</translation>
    </message>
</context>
<context>
    <name>DeliveryTexts</name>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>ZIP-Dateien (*.zip)</translation>
    </message>
    <message>
        <source>Executable files (*.exe)</source>
        <translation>Ausführbare Dateien (*.exe)</translation>
    </message>
    <message>
        <source>Desktop folder not found, use the save as method.</source>
        <translation>Der Desktop-Ordner wurde nicht gefunden. Bitte verwenden Sie „Speichern unter“.</translation>
    </message>
    <message>
        <source>My Documents folder not found, use Save As method.</source>
        <translation>Der Ordner „Eigene Dokumente“ wurde nicht gefunden. Bitte verwenden Sie „Speichern unter“.</translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd"/>
Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden.<byte value="xd"/>
Möchten Sie die Datei ersetzen?</translation>
    </message>
</context>
<context>
    <name>DrawDocument</name>
    <message>
        <source>Add Clipart, Picture</source>
        <translation>Clipart oder Bild hinzufügen</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>In den Vordergrund</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>In den Hintergrund</translation>
    </message>
    <message>
        <source>Up One Level</source>
        <translation>Eine Ebene nach oben</translation>
    </message>
    <message>
        <source>Down One Level</source>
        <translation>Eine Ebene nach unten</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Rotate 90°</source>
        <translation>Um 90° drehen</translation>
    </message>
    <message>
        <source>Rotate 180°</source>
        <translation>Um 180° drehen</translation>
    </message>
    <message>
        <source>Rotate 270°</source>
        <translation>Um 270° drehen</translation>
    </message>
    <message>
        <source>Reset Size</source>
        <translation>Größe zurücksetzen</translation>
    </message>
    <message>
        <source>Transparent Color</source>
        <translation>Transparente Farbe</translation>
    </message>
    <message>
        <source>Reset Transparency</source>
        <translation>Transparenz zurücksetzen</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Größe ändern</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
</context>
<context>
    <name>DrawRules</name>
    <message>
        <source>Layer exceeds picture maximum width size, try to reposition it. (text, clipart or pictures)</source>
        <translation>Die Ebene ist breiter, als das Bild erlaubt. Verschieben Sie sie bitte. (Text, Clipart oder Bilder)</translation>
    </message>
    <message>
        <source>Layer exceeds picture maximum height size, try to reposition it. (text, clipart or pictures)</source>
        <translation>Die Ebene ist höher, als das Bild erlaubt. Verschieben Sie sie bitte. (Text, Clipart oder Bilder)</translation>
    </message>
</context>
<context>
    <name>FlattenTexts</name>
    <message>
        <source>The picture of %1 x %2 pixels is too large to save.</source>
        <translation>Das Bild mit %1 x %2 Pixeln ist zu groß zum Speichern.</translation>
    </message>
</context>
<context>
    <name>ImportTexts</name>
    <message>
        <source>You cannot import already imported files.

You must browse outside the %1 working directory.
The file you try to import reside in the working directory mentioned above.</source>
        <translation>Bereits importierte Dateien können nicht erneut importiert werden.

Bitte wählen Sie eine Datei außerhalb des Arbeitsordners %1.
Die gewählte Datei liegt bereits in diesem Arbeitsordner.</translation>
    </message>
</context>
<context>
    <name>LibraryTexts</name>
    <message>
        <source>Zorvane cannot create its library folder %1.</source>
        <translation>Zorvane kann seinen Bibliotheksordner %1 nicht anlegen.</translation>
    </message>
    <message>
        <source>Zorvane cannot write %1.</source>
        <translation>Zorvane kann %1 nicht schreiben.</translation>
    </message>
    <message>
        <source>%1 must be an absolute path, not %2.</source>
        <translation>%1 muss ein absoluter Pfad sein, nicht %2.</translation>
    </message>
    <message>
        <source>Zorvane cannot copy the sample %1 into its library %2.</source>
        <translation>Zorvane kann das Beispiel %1 nicht in seine Bibliothek %2 kopieren.</translation>
    </message>
</context>
<context>
    <name>MailTexts</name>
    <message>
        <source>A surprise for you...</source>
        <translation>Eine Überraschung für dich ...</translation>
    </message>
    <message>
        <source>Hi, I&apos;ve attached a little surprise...<byte value="xd"/>
<byte value="xd"/>
Bye ;)</source>
        <translation>Hallo, im Anhang ist eine kleine Überraschung für dich ...<byte value="xd"/>
<byte value="xd"/>
Bis bald ;)</translation>
    </message>
    <message>
        <source>You can find surprises &amp; Zorvane on: </source>
        <translation>Überraschungen &amp; Zorvane gibt es auf: </translation>
    </message>
    <message>
        <source>This will send your surprise with your default e-mail program.<byte value="xd"/>
<byte value="xd"/>
If you use a FireWall protection you must allow the Zorvane to connect to the Internet.<byte value="xd"/>
However, you can send it as attachment with your online e-mail (save it to disk and<byte value="xd"/>
attach it to your e-mail).<byte value="xd"/>
<byte value="xd"/>
Do you want to continue?</source>
        <translation>Ihre Überraschung wird mit Ihrem Standard-E-Mail-Programm verschickt.<byte value="xd"/>
<byte value="xd"/>
Wenn Sie eine Firewall verwenden, müssen Sie Zorvane den Zugang zum Internet erlauben.<byte value="xd"/>
Sie können sie aber auch als Anhang über Ihr Webmail verschicken (auf der Festplatte<byte value="xd"/>
speichern und an Ihre E-Mail anhängen).<byte value="xd"/>
<byte value="xd"/>
Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Error while trying to send email</source>
        <translation>Fehler beim Senden der E-Mail</translation>
    </message>
</context>
<context>
    <name>PictureCheckTexts</name>
    <message>
        <source>Cannot write the picture %1: %2</source>
        <translation>Das Bild %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot write the picture %1: it is empty.</source>
        <translation>Das Bild %1 kann nicht geschrieben werden: Es ist leer.</translation>
    </message>
    <message>
        <source>Cannot write the picture %1: it is too large.</source>
        <translation>Das Bild %1 kann nicht geschrieben werden: Es ist zu groß.</translation>
    </message>
    <message>
        <source>The picture %1 is empty.</source>
        <translation>Das Bild %1 ist leer.</translation>
    </message>
    <message>
        <source>The picture %1 is too large.</source>
        <translation>Das Bild %1 ist zu groß.</translation>
    </message>
</context>
<context>
    <name>PictureImportTexts</name>
    <message>
        <source>All (*.bmp;*.gif;*.tga;*.tif;*.png;*.jpg;*.jpeg;*.pcx;*.ico;*.wmf)|*.bmp;*.gif;*.tga;*.tif;*.png;*.jpg;*.jpeg;*.pcx;*.ico;*.wmf|Bitmaps (*.bmp)|*.bmp|CompuServe GIF Image (*.gif)|*.gif|Targa (*.tga)|*.tga|TIFF file (*.tif)|*.tif|Portable Network Graphic (*.png)|*.png|JPEG (*.jpg)|*.jpg|JPEG (*.jpeg)|*.jpeg|ZSoft PC Paintbrush (*.pcx)|*.pcx|Icons (*.ico)|*.ico|Metafiles (*.wmf)|*.wmf</source>
        <translation>Alle (*.bmp;*.gif;*.tga;*.tif;*.png;*.jpg;*.jpeg;*.pcx;*.ico;*.wmf)|*.bmp;*.gif;*.tga;*.tif;*.png;*.jpg;*.jpeg;*.pcx;*.ico;*.wmf|Bitmaps (*.bmp)|*.bmp|CompuServe-GIF-Bild (*.gif)|*.gif|Targa (*.tga)|*.tga|TIFF-Datei (*.tif)|*.tif|Portable Network Graphic (*.png)|*.png|JPEG (*.jpg)|*.jpg|JPEG (*.jpeg)|*.jpeg|ZSoft PC Paintbrush (*.pcx)|*.pcx|Symbole (*.ico)|*.ico|Metadateien (*.wmf)|*.wmf</translation>
    </message>
</context>
<context>
    <name>PictureTexts</name>
    <message>
        <source>The %1 picture ends before it is complete.</source>
        <translation>Das %1-Bild endet, bevor es vollständig ist.</translation>
    </message>
    <message>
        <source>The %1 picture cannot be read: %2.</source>
        <translation>Das %1-Bild kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The picture is too large (%1 x %2 pixels).</source>
        <translation>Das Bild ist zu groß (%1 x %2 Pixel).</translation>
    </message>
    <message>
        <source>Cannot open the picture &quot;%1&quot;.</source>
        <translation>Das Bild „%1“ kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Cannot read the picture &quot;%1&quot;: %2.</source>
        <translation>Das Bild „%1“ kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Unknown picture file extension &quot;.%1&quot;.</source>
        <translation>Unbekannte Bilddatei-Endung „.%1“.</translation>
    </message>
</context>
<context>
    <name>PlayerTexts</name>
    <message>
        <source>Zorvane cannot play this surprise: its engine %1 cannot be started.</source>
        <translation>Zorvane kann diese Überraschung nicht abspielen: Die Wiedergabe-Engine %1 lässt sich nicht starten.</translation>
    </message>
</context>
<context>
    <name>ReceivedTexts</name>
    <message>
        <source>This file is not a surprise made with Zorvane.</source>
        <translation>Diese Datei ist keine mit Zorvane erstellte Überraschung.</translation>
    </message>
</context>
<context>
    <name>SettingsTexts</name>
    <message>
        <source>The settings file %1 cannot be read, so it is not changed.</source>
        <translation>Die Einstellungsdatei %1 kann nicht gelesen werden und bleibt daher unverändert.</translation>
    </message>
    <message>
        <source>The settings cannot be written to %1.</source>
        <translation>Die Einstellungen können nicht in %1 gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>SoundSlotTexts</name>
    <message>
        <source>Packet</source>
        <translation>Päckchen-Sound</translation>
    </message>
    <message>
        <source>Open effect</source>
        <translation>Öffnungseffekt</translation>
    </message>
    <message>
        <source>Surprise</source>
        <translation>Überraschungs-Sound</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1, %2 and %3</source>
        <translation>%1, %2 und %3</translation>
    </message>
    <message>
        <source>Can&apos;t remove %1 sound.<byte value="xd"/>
<byte value="xd"/>
The sound you want to remove is selected as %2 sound.<byte value="xd"/>
In order to remove it you must first clear the %2 sound selection<byte value="xd"/>
in main menu window (Zadad).</source>
        <translation>Der Sound %1 kann nicht entfernt werden.<byte value="xd"/>
<byte value="xd"/>
Er ist als %2 ausgewählt.<byte value="xd"/>
Um ihn zu entfernen, leeren Sie zuerst die Auswahl %2<byte value="xd"/>
im Hauptfenster (Zadad).</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 sound?</source>
        <translation>Möchten Sie den Sound %1 wirklich entfernen?</translation>
    </message>
    <message>
        <source>The sound you try to import is already in the sound list!<byte value="xd"/>
Would you like to overwrite it?</source>
        <translation>Dieser Sound ist bereits in der Soundliste!<byte value="xd"/>
Möchten Sie ihn überschreiben?</translation>
    </message>
    <message>
        <source>Choosing an Mp3 file type sound can increase the Surprise file size<byte value="xd"/>
and may it not play on all computers.<byte value="xd"/>
<byte value="xd"/>
Is recommended to use MID file type sounds.</source>
        <translation>Ein Sound im MP3-Format kann die Überraschungsdatei vergrößern<byte value="xd"/>
und wird womöglich nicht auf allen Computern abgespielt.<byte value="xd"/>
<byte value="xd"/>
Wir empfehlen Sounds im MID-Format.</translation>
    </message>
    <message>
        <source>Choosing an WAV or AU file type sound can increase the Surprise file size.<byte value="xd"/>
<byte value="xd"/>
Is recommended to use MID file type sounds.</source>
        <translation>Ein Sound im WAV- oder AU-Format kann die Überraschungsdatei vergrößern.<byte value="xd"/>
<byte value="xd"/>
Wir empfehlen Sounds im MID-Format.</translation>
    </message>
    <message>
        <source>The sound you try to import is already in the list!<byte value="xd"/>
Would you like to overwrite it?</source>
        <translation>Dieser Sound ist bereits in der Liste!<byte value="xd"/>
Möchten Sie ihn überschreiben?</translation>
    </message>
</context>
<context>
    <name>TextLayerTexts</name>
    <message>
        <source>Cannot draw text. Please check the character integrity of selected font.</source>
        <translation>Der Text kann nicht gezeichnet werden. Bitte prüfen Sie, ob die gewählte Schrift vollständig ist.</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Home page:</source>
        <translation>Website:</translation>
    </message>
    <message>
        <source>Support e-mail:</source>
        <translation>Support-E-Mail:</translation>
    </message>
    <message>
        <source>Newsletter:</source>
        <translation>Newsletter:</translation>
    </message>
    <message>
        <source>Memory:</source>
        <translation>Speicher:</translation>
    </message>
    <message>
        <source>System resources:</source>
        <translation>Systemressourcen:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TfrmDraw</name>
    <message>
        <source>The clipboard did not take the picture.</source>
        <translation>Die Zwischenablage hat das Bild nicht angenommen.</translation>
    </message>
    <message>
        <source>&amp;Add Clipart, Picture...</source>
        <translation>Clipart oder &amp;Bild hinzufügen ...</translation>
    </message>
    <message>
        <source>Add Te&amp;xt...</source>
        <translation>&amp;Text hinzufügen ...</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>E&amp;infügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Save &amp;&amp; Close</source>
        <translation>&amp;Speichern &amp;&amp; Schließen</translation>
    </message>
    <message>
        <source>Save &amp; Close</source>
        <translation>Speichern &amp; Schließen</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>&amp;Bring to Front</source>
        <translation>In den &amp;Vordergrund</translation>
    </message>
    <message>
        <source>&amp;Send to Back</source>
        <translation>In den &amp;Hintergrund</translation>
    </message>
    <message>
        <source>&amp;Up One Level</source>
        <translation>Eine Ebene nach &amp;oben</translation>
    </message>
    <message>
        <source>&amp;Down One Level</source>
        <translation>Eine Ebene nach &amp;unten</translation>
    </message>
    <message>
        <source>Flip &amp;Horizontally</source>
        <translation>&amp;Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Flip V&amp;ertically</source>
        <translation>&amp;Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Rotate &amp;90°</source>
        <translation>Um &amp;90° drehen</translation>
    </message>
    <message>
        <source>Rotate &amp;180°</source>
        <translation>Um &amp;180° drehen</translation>
    </message>
    <message>
        <source>Rotate &amp;270°</source>
        <translation>Um &amp;270° drehen</translation>
    </message>
    <message>
        <source>Reset &amp;Size</source>
        <translation>&amp;Größe zurücksetzen</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Use Color &amp;Dialog</source>
        <translation>&amp;Farbauswahl verwenden</translation>
    </message>
    <message>
        <source>Use Color &amp;Picker</source>
        <translation>&amp;Pipette verwenden</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>Reset Transparency</source>
        <translation>Transparenz zurücksetzen</translation>
    </message>
    <message>
        <source>Pri&amp;nt</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Order</source>
        <translation>An&amp;ordnung</translation>
    </message>
    <message>
        <source>&amp;Layers</source>
        <translation>&amp;Ebenen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>A&amp;nsicht</translation>
    </message>
    <message>
        <source>&amp;Selection</source>
        <translation>Aus&amp;wahl</translation>
    </message>
    <message>
        <source>Transparent Co&amp;lor   </source>
        <translation>Transparente &amp;Farbe   </translation>
    </message>
    <message>
        <source>Transparent Co&amp;lor</source>
        <translation>Transparente &amp;Farbe</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>You will lose your changes!
Do you want to close anyway?</source>
        <translation>Ihre Änderungen gehen verloren!
Möchten Sie trotzdem schließen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected layer?</source>
        <translation>Möchten Sie die ausgewählte Ebene wirklich löschen?</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Text hinzufügen</translation>
    </message>
</context>
<context>
    <name>TfrmDrawFont</name>
    <message>
        <source>&amp;Import Font</source>
        <translation>Schrift &amp;importieren</translation>
    </message>
    <message>
        <source>Import Font</source>
        <translation>Schrift importieren</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Add text</source>
        <translation>Text hinzufügen</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Schrift ...</translation>
    </message>
    <message>
        <source>Paragraph Line</source>
        <translation>Zeilenabstand</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Schriftfarbe</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Umriss</translation>
    </message>
    <message>
        <source>Outline Size</source>
        <translation>Umrissbreite</translation>
    </message>
    <message>
        <source>Outline Color</source>
        <translation>Umrissfarbe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>TrueType Font (*.ttf)|*.ttf</source>
        <translation>TrueType-Schrift (*.ttf)|*.ttf</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>&amp;Build Surprise</source>
        <translation>Überraschung &amp;erstellen</translation>
    </message>
    <message>
        <source>&amp;Import Packet Picture</source>
        <translation>Päckchenbild &amp;importieren</translation>
    </message>
    <message>
        <source>&amp;Remove Packet Picture</source>
        <translation>Päckchenbild &amp;entfernen</translation>
    </message>
    <message>
        <source>&amp;Import Surprise Picture</source>
        <translation>Überraschungsbild &amp;importieren</translation>
    </message>
    <message>
        <source>&amp;Remove Surprise Picture</source>
        <translation>Überraschungsbild &amp;entfernen</translation>
    </message>
    <message>
        <source>&amp;Modify Packet Picture</source>
        <translation>Päckchenbild &amp;bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Modify Surprise Picture</source>
        <translation>Überraschungsbild &amp;bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Vorschau</translation>
    </message>
    <message>
        <source>Send to &amp;E-Mail Recipient</source>
        <translation>An &amp;E-Mail-Empfänger senden</translation>
    </message>
    <message>
        <source>Send to &amp;My Documents</source>
        <translation>An Eigene Doku&amp;mente senden</translation>
    </message>
    <message>
        <source>Send to &amp;Desktop</source>
        <translation>An &amp;Desktop senden</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>&amp;Speichern unter ...</translation>
    </message>
    <message>
        <source>Browse &amp;Packet Sound</source>
        <translation>&amp;Päckchen-Sound auswählen</translation>
    </message>
    <message>
        <source>Browse &amp;Open Effect</source>
        <translation>Ö&amp;ffnungseffekt auswählen</translation>
    </message>
    <message>
        <source>Browse &amp;Surprise Sound</source>
        <translation>Ü&amp;berraschungs-Sound auswählen</translation>
    </message>
    <message>
        <source>Clear P&amp;acket Sound</source>
        <translation>Päckchen-Sound &amp;leeren</translation>
    </message>
    <message>
        <source>Clear Open &amp;Effect</source>
        <translation>Öffnungseffekt lee&amp;ren</translation>
    </message>
    <message>
        <source>Clear Su&amp;rprise Sound</source>
        <translation>Überraschungs-Sound le&amp;eren</translation>
    </message>
    <message>
        <source>&amp;Build</source>
        <translation>&amp;Erstellen</translation>
    </message>
    <message>
        <source>Se&amp;nd to</source>
        <translation>Se&amp;nden an</translation>
    </message>
    <message>
        <source>&amp;Desktop</source>
        <translation>&amp;Desktop</translation>
    </message>
    <message>
        <source>&amp;E-Mail Recipient</source>
        <translation>&amp;E-Mail-Empfänger</translation>
    </message>
    <message>
        <source>&amp;My Documents</source>
        <translation>Eigene Doku&amp;mente</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Optionen ...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Packet</source>
        <translation>&amp;Päckchen</translation>
    </message>
    <message>
        <source>&amp;Surprise</source>
        <translation>Ü&amp;berraschung</translation>
    </message>
    <message>
        <source>S&amp;ound</source>
        <translation>S&amp;ound</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Program Help</source>
        <translation>&amp;Programmhilfe</translation>
    </message>
    <message>
        <source>&amp;FAQ</source>
        <translation>&amp;Häufige Fragen</translation>
    </message>
    <message>
        <source>&amp;Home Page</source>
        <translation>&amp;Website</translation>
    </message>
    <message>
        <source>&amp;Check for Update</source>
        <translation>Nach &amp;Updates suchen</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber ...</translation>
    </message>
    <message>
        <source>&amp;More</source>
        <translation>&amp;Mehr</translation>
    </message>
    <message>
        <source>&amp;Get More Quelv Products</source>
        <translation>&amp;Weitere Quelv-Produkte</translation>
    </message>
    <message>
        <source>Get &amp;Newsletter</source>
        <translation>&amp;Newsletter abonnieren</translation>
    </message>
    <message>
        <source>&amp;Sell this Program and Earn Money</source>
        <translation>Dieses Programm &amp;verkaufen und Geld verdienen</translation>
    </message>
    <message>
        <source>&amp;Tell a Friend (Send e-mail)</source>
        <translation>Einem &amp;Freund empfehlen (E-Mail senden)</translation>
    </message>
    <message>
        <source>Can&apos;t create temp dir.</source>
        <translation>Der temporäre Ordner kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Enable Packet &amp;Transparency</source>
        <translation>Päckchen-&amp;Transparenz einschalten</translation>
    </message>
    <message>
        <source>Disable Packet &amp;Transparency</source>
        <translation>Päckchen-&amp;Transparenz ausschalten</translation>
    </message>
    <message>
        <source>Enable Surprise &amp;Transparency</source>
        <translation>Überraschungs-&amp;Transparenz einschalten</translation>
    </message>
    <message>
        <source>Disable Surprise &amp;Transparency</source>
        <translation>Überraschungs-&amp;Transparenz ausschalten</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Packet Sound</source>
        <translation>Päckchen-Sound</translation>
    </message>
    <message>
        <source>Open Effect</source>
        <translation>Öffnungseffekt</translation>
    </message>
    <message>
        <source>Surprise Sound</source>
        <translation>Überraschungs-Sound</translation>
    </message>
    <message>
        <source>Open Password</source>
        <translation>Kennwort zum Öffnen</translation>
    </message>
    <message>
        <source>Go to URL</source>
        <translation>Danach zur Webseite</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the selected item?</source>
        <translation>Möchten Sie das ausgewählte Element wirklich entfernen?</translation>
    </message>
    <message>
        <source>Modify packet picture</source>
        <translation>Päckchenbild bearbeiten</translation>
    </message>
    <message>
        <source>Modify surprise picture</source>
        <translation>Überraschungsbild bearbeiten</translation>
    </message>
    <message>
        <source>Zorvane cannot start: it cannot make sure that it runs only once.</source>
        <translation>Zorvane kann nicht starten: Es kann nicht sicherstellen, dass es nur einmal läuft.</translation>
    </message>
    <message>
        <source>P&amp;acket</source>
        <translation>Pä&amp;ckchen</translation>
    </message>
    <message>
        <source>Packet series</source>
        <translation>Päckchen-Serie</translation>
    </message>
    <message>
        <source>S&amp;urprise</source>
        <translation>Überr&amp;aschung</translation>
    </message>
    <message>
        <source>Surprise series</source>
        <translation>Überraschungs-Serie</translation>
    </message>
</context>
<context>
    <name>TfrmMsg</name>
    <message>
        <source>Do not show this message again.</source>
        <translation>Diese Meldung nicht mehr anzeigen.</translation>
    </message>
    <message>
        <source>Do not ask me again.</source>
        <translation>Nicht mehr fragen.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>TfrmOptions</name>
    <message>
        <source>Please use only file name valid characters without file extension.
Do not use following characters: .\/:*?&quot;&lt;&gt;|</source>
        <translation>Bitte verwenden Sie nur Zeichen, die in Dateinamen erlaubt sind, und keine Dateiendung.
Folgende Zeichen sind nicht erlaubt: .\/:*?&quot;&lt;&gt;|</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Surprise Custom File Name (without file extension)</source>
        <translation>Eigener Dateiname der Überraschung (ohne Endung)</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Send Compressed Surprises (zip archive)</source>
        <translation>Überraschungen komprimiert speichern &amp;&amp; senden (ZIP-Archiv)</translation>
    </message>
    <message>
        <source>E-mail surprises as a web page</source>
        <translation>Überraschungen als Webseite mailen</translation>
    </message>
    <message>
        <source>Large mail services refuse programs as attachments, zipped or not, so most recipients would never get the surprise. A web page gets through and opens on any computer, tablet or phone.</source>
        <translation>Große E-Mail-Dienste lehnen Programme als Anhang ab, ob gezippt oder nicht; die meisten Empfänger bekämen die Überraschung also nie. Eine Webseite kommt an und öffnet sich auf jedem Computer, Tablet oder Handy.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Make surprises for</source>
        <translation>Überraschungen erstellen für</translation>
    </message>
    <message>
        <source>Windows PC</source>
        <translation>Windows-PC</translation>
    </message>
    <message>
        <source>Linux PC</source>
        <translation>Linux-PC</translation>
    </message>
</context>
<context>
    <name>TfrmRecordVoice</name>
    <message>
        <source>The input device went away; recording goes on from %1.</source>
        <translation>Das Eingabegerät ist nicht mehr verfügbar; die Aufnahme läuft über %1 weiter.</translation>
    </message>
    <message>
        <source>Recording stopped at the 5-minute limit.</source>
        <translation>Die Aufnahme wurde nach der Höchstdauer von 5 Minuten beendet.</translation>
    </message>
    <message>
        <source>The input device went away and no other is left, so recording stopped. What was recorded can still be played back and saved.</source>
        <translation>Das Eingabegerät ist nicht mehr verfügbar und es gibt kein anderes, deshalb wurde die Aufnahme beendet. Was bisher aufgenommen wurde, können Sie weiterhin anhören und speichern.</translation>
    </message>
    <message>
        <source>Record a voice message</source>
        <translation>Sprachnachricht aufnehmen</translation>
    </message>
    <message>
        <source>&amp;Input device:</source>
        <translation>&amp;Eingabegerät:</translation>
    </message>
    <message>
        <source>Input level</source>
        <translation>Eingangspegel</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Pegel:</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Aufnehmen</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>S&amp;topp</translation>
    </message>
    <message>
        <source>&amp;Play back</source>
        <translation>&amp;Wiedergeben</translation>
    </message>
    <message>
        <source>Recording stops by itself after 5 minutes. Silence at the start and the end is cut when saving.</source>
        <translation>Die Aufnahme endet nach 5 Minuten von selbst. Stille am Anfang und am Ende wird beim Speichern abgeschnitten.</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>No microphone or other input device was found. Connect one, or switch it on in the system&apos;s sound settings.</source>
        <translation>Es wurde kein Mikrofon und kein anderes Eingabegerät gefunden. Schließen Sie eines an oder schalten Sie es in den Soundeinstellungen des Systems ein.</translation>
    </message>
    <message>
        <source>Zorvane could not connect to the sound server, so it cannot record. Check that sound works on this computer, then start Zorvane again.</source>
        <translation>Zorvane konnte keine Verbindung zum Soundserver herstellen und kann deshalb nicht aufnehmen. Prüfen Sie, ob der Ton auf diesem Computer funktioniert, und starten Sie Zorvane dann neu.</translation>
    </message>
    <message>
        <source>The input device %1 could not be opened for recording.</source>
        <translation>Das Eingabegerät %1 konnte nicht zur Aufnahme geöffnet werden.</translation>
    </message>
    <message>
        <source>Recording from %1.</source>
        <translation>Aufnahme über %1.</translation>
    </message>
</context>
<context>
    <name>TfrmSetSound</name>
    <message>
        <source>No sounds found.</source>
        <translation>Keine Sounds gefunden.</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Auswählen</translation>
    </message>
    <message>
        <source>&amp;Play Sound</source>
        <translation>Sound a&amp;bspielen</translation>
    </message>
    <message>
        <source>S&amp;top Playing</source>
        <translation>Wiedergabe &amp;stoppen</translation>
    </message>
    <message>
        <source>&amp;Import Sound</source>
        <translation>Sound &amp;importieren</translation>
    </message>
    <message>
        <source>&amp;Remove Sound</source>
        <translation>Sound &amp;entfernen</translation>
    </message>
    <message>
        <source>Select sound</source>
        <translation>Sound auswählen</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>All (*.mid;*.wav;*.mp3;*.au)|*.mid;*.wav;*.mp3;*.au|Musical instrument digital interface (*.mid)|*.mid|Wave (*.wav)|*.wav|Mpeg layer 3 (*.mp3)|*.mp3|Audio File (*.au)|*.au</source>
        <translation>Alle (*.mid;*.wav;*.mp3;*.au)|*.mid;*.wav;*.mp3;*.au|MIDI-Musik (*.mid)|*.mid|Wave (*.wav)|*.wav|MPEG Layer 3 (*.mp3)|*.mp3|Audiodatei (*.au)|*.au</translation>
    </message>
    <message>
        <source>Re&amp;cord...</source>
        <translation>Auf&amp;nehmen ...</translation>
    </message>
    <message>
        <source>Record a voice message</source>
        <translation>Sprachnachricht aufnehmen</translation>
    </message>
    <message>
        <source>Record...</source>
        <translation>Aufnehmen ...</translation>
    </message>
</context>
<context>
    <name>VoiceTexts</name>
    <message>
        <source>Voice message</source>
        <translation>Sprachnachricht</translation>
    </message>
    <message>
        <source>Type a name for the voice message.</source>
        <translation>Geben Sie einen Namen für die Sprachnachricht ein.</translation>
    </message>
    <message>
        <source>A sound&apos;s name cannot hold any of these characters:
. \ / : * ? &quot; &lt; &gt; |</source>
        <translation>Der Name eines Sounds darf keines dieser Zeichen enthalten:
. \ / : * ? &quot; &lt; &gt; |</translation>
    </message>
    <message>
        <source>The sound library already has a sound named &quot;%1&quot;. Choose another name.</source>
        <translation>In der Sound-Bibliothek gibt es schon einen Sound namens „%1“. Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>Nothing but silence was recorded. Check that the right input device is chosen and that its volume is up, then record again.</source>
        <translation>Es wurde nur Stille aufgenommen. Prüfen Sie, ob das richtige Eingabegerät gewählt und laut genug eingestellt ist, und nehmen Sie dann noch einmal auf.</translation>
    </message>
    <message>
        <source>The voice message could not be encoded as MP3.</source>
        <translation>Die Sprachnachricht konnte nicht als MP3 kodiert werden.</translation>
    </message>
    <message>
        <source>The voice message could not be saved: the sound library&apos;s folder %1 cannot be created.</source>
        <translation>Die Sprachnachricht konnte nicht gespeichert werden: Der Ordner %1 der Sound-Bibliothek lässt sich nicht anlegen.</translation>
    </message>
    <message>
        <source>The voice message could not be saved in the sound library (%1): %2.
The sound library is unchanged.</source>
        <translation>Die Sprachnachricht konnte nicht in der Sound-Bibliothek (%1) gespeichert werden: %2.
Die Sound-Bibliothek ist unverändert.</translation>
    </message>
</context>
<context>
    <name>WebDeliveryTexts</name>
    <message>
        <source>Web page (*.html)</source>
        <translation>Webseite (*.html)</translation>
    </message>
</context>
<context>
    <name>ZorvaneApplication</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten.</translation>
    </message>
</context>
</TS>
