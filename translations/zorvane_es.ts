<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>BuildTexts</name>
    <message>
        <source>Engine not found, reinstalling the program may solve this problem.</source>
        <translation>No se encuentra el motor de reproducción. Reinstalar el programa puede solucionar el problema.</translation>
    </message>
    <message>
        <source>The Packet picture is empty. Double-click it to modify.</source>
        <translation>La imagen del paquete está vacía. Haga doble clic en ella para modificarla.</translation>
    </message>
    <message>
        <source>The Surprise picture is empty. Double-click it to modify.</source>
        <translation>La imagen de la sorpresa está vacía. Haga doble clic en ella para modificarla.</translation>
    </message>
    <message>
        <source>The Packet picture size cannot be smaller than 100 x 80 pixels.</source>
        <translation>La imagen del paquete debe medir al menos 100 x 80 píxeles.</translation>
    </message>
    <message>
        <source>The Surprise picture size cannot be smaller than 100 x 80 pixels.</source>
        <translation>La imagen de la sorpresa debe medir al menos 100 x 80 píxeles.</translation>
    </message>
    <message>
        <source>The Go To URL is not valid, it must begin with http:// or https:// prefix.<byte value="xd"/>
<byte value="xd"/>
Example:  </source>
        <translation>La dirección web no es válida: debe empezar por http:// o https://.<byte value="xd"/>
<byte value="xd"/>
Ejemplo:  </translation>
    </message>
    <message>
        <source>The Go To URL is not valid, it must not put a name and @ before the site (as in http://name@site/): such a link opens another site than it shows.<byte value="xd"/>
<byte value="xd"/>
Example:  </source>
        <translation>La dirección web no es válida: no debe llevar un nombre y @ antes del sitio (como en http://name@site/), porque un enlace así abre un sitio distinto del que muestra.<byte value="xd"/>
<byte value="xd"/>
Ejemplo:  </translation>
    </message>
    <message>
        <source>The Open Password cannot hold these characters: %1<byte value="xd"/>
<byte value="xd"/>
A surprise keeps only Western European letters, digits and signs in its password.</source>
        <translation>La contraseña de apertura no puede contener estos caracteres: %1<byte value="xd"/>
<byte value="xd"/>
Una sorpresa solo admite en su contraseña letras, cifras y signos de Europa occidental.</translation>
    </message>
    <message>
        <source>Cannot copy the engine %1 to %2.</source>
        <translation>No se puede copiar el motor %1 en %2.</translation>
    </message>
    <message>
        <source>Cannot make %1 executable.</source>
        <translation>No se puede hacer ejecutable %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be the surprise&apos;s file name.</source>
        <translation>«%1» no puede ser el nombre de archivo de la sorpresa.</translation>
    </message>
    <message>
        <source>The surprise %1 was not built: %2</source>
        <translation>La sorpresa %1 no se creó: %2</translation>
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
        <translation>Uso: zorvane-cli build [--for windows|linux] [--engine FILE]
                         --packet PICTURE --surprise PICTURE
                         [--sounds DIR] [--packet-sound NAME] [--open-effect NAME]
                         [--surprise-sound NAME] [--password TEXT] [--url TEXT]
                         [--packet-transparency on|off] [--surprise-transparency on|off]
                         --output FILE

Crea una sorpresa exactamente como lo hace el programa. --for elige para quién es
y, por tanto, qué motor de la carpeta de trabajo lleva (Engines/Surprise.exe para
linux, el predeterminado; Engines/Windows/Surprise.exe para windows); --engine indica
otro archivo de motor en su lugar. Los nombres de sonido son simples nombres de
archivo dentro de DIR; el nombre de archivo de la sorpresa es la última parte de FILE.
Las dos opciones de transparencia están activadas salvo que se desactiven.

Códigos de salida: 0 creada; 1 falló una comprobación (el mensaje del programa se
escribe en la salida de error) o falló la creación; 2 argumentos incorrectos.</translation>
    </message>
    <message>
        <source>%1 is required</source>
        <translation>%1 es obligatorio</translation>
    </message>
    <message>
        <source>%1 takes on or off</source>
        <translation>%1 admite on u off</translation>
    </message>
    <message>
        <source>%1 needs --sounds DIR</source>
        <translation>%1 necesita --sounds DIR</translation>
    </message>
    <message>
        <source>%1 takes a bare file name inside the sounds folder</source>
        <translation>%1 admite solo un nombre de archivo de la carpeta de sonidos</translation>
    </message>
    <message>
        <source>%1 is not an engine for %2</source>
        <translation>%1 no es un motor para %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>The surprise could not be built.</source>
        <translation>No se pudo crear la sorpresa.</translation>
    </message>
    <message>
        <source>build a surprise from pictures, sounds and options</source>
        <translation>crear una sorpresa a partir de imágenes, sonidos y opciones</translation>
    </message>
    <message>
        <source>Usage: zorvane-cli check PICTURE

Runs the build&apos;s picture checks and prints
  content yes|no
  size WxH large-enough yes|no

Exit codes: 0 checked (whatever the answers); 1 the picture cannot be read;
2 wrong arguments.</source>
        <translation>Uso: zorvane-cli check PICTURE

Ejecuta las comprobaciones de imagen de la creación e imprime
  content yes|no
  size WxH large-enough yes|no

Códigos de salida: 0 comprobada (sean cuales sean las respuestas); 1 la imagen no
se puede leer; 2 argumentos incorrectos.</translation>
    </message>
    <message>
        <source>run the build&apos;s picture checks on one picture</source>
        <translation>ejecutar las comprobaciones de imagen de la creación en una imagen</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 aparece dos veces</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>argumento inesperado %1</translation>
    </message>
    <message>
        <source>wrong number of arguments</source>
        <translation>número de argumentos incorrecto</translation>
    </message>
    <message>
        <source>Usage: zorvane-cli convert PICTURE OUT.bmp

Writes PICTURE, drawn over white, as an uncompressed 24-bit BMP, and prints
the colour of its bottom-left pixel as six hexadecimal digits, blue first.

Exit codes: 0 written; 1 the picture cannot be read or written; 2 wrong
arguments.</source>
        <translation>Uso: zorvane-cli convert PICTURE OUT.bmp

Escribe PICTURE, dibujada sobre blanco, como BMP de 24 bits sin comprimir, e imprime
el color de su píxel inferior izquierdo en seis dígitos hexadecimales, azul primero.

Códigos de salida: 0 escrita; 1 la imagen no se puede leer o escribir; 2 argumentos
incorrectos.</translation>
    </message>
    <message>
        <source>write a picture as the 24-bit BMP of a build</source>
        <translation>escribir una imagen como el BMP de 24 bits de una creación</translation>
    </message>
    <message>
        <source>Usage: zorvane-cli extract FILE DIR

Writes the entries of a surprise&apos;s data archive into DIR (made when missing)
and prints their names. The record and the archive are checked as the engine
checks them; a surprise that fails is refused whole, and nothing is ever
written outside DIR.

Exit codes: 0 written; 1 not a surprise, damaged, or not writable; 2 wrong
arguments.</source>
        <translation>Uso: zorvane-cli extract FILE DIR

Escribe las entradas del archivo de datos de una sorpresa en DIR (se crea si
falta) e imprime sus nombres. El registro y el archivo se comprueban como los
comprueba el motor; una sorpresa que falla se rechaza entera, y nunca se escribe
nada fuera de DIR.

Códigos de salida: 0 escritas; 1 no es una sorpresa, está dañada o no se puede
escribir; 2 argumentos incorrectos.</translation>
    </message>
    <message>
        <source>Cannot write %1.</source>
        <translation>No se puede escribir %1.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>No se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <source>write a surprise&apos;s pictures and sounds to a folder</source>
        <translation>escribir las imágenes y los sonidos de una sorpresa en una carpeta</translation>
    </message>
    <message>
        <source>Usage: zorvane-cli COMMAND [ARGUMENTS]

Commands:</source>
        <translation>Uso: zorvane-cli COMMAND [ARGUMENTS]

Órdenes:</translation>
    </message>
    <message>
        <source>
&quot;zorvane-cli COMMAND --help&quot; describes a command.</source>
        <translation>
«zorvane-cli COMMAND --help» describe una orden.</translation>
    </message>
    <message>
        <source>zorvane-cli %1: %2 (see &quot;zorvane-cli %1 --help&quot;)</source>
        <translation>zorvane-cli %1: %2 (véase «zorvane-cli %1 --help»)</translation>
    </message>
    <message>
        <source>zorvane-cli: unknown command &quot;%1&quot; (see &quot;zorvane-cli --help&quot;)</source>
        <translation>zorvane-cli: orden desconocida «%1» (véase «zorvane-cli --help»)</translation>
    </message>
    <message>
        <source>Usage: zorvane-cli inspect FILE

Prints the record of a built surprise and the entries of its data archive as
one JSON object, without running it. &quot;Engine&quot; says whom it is for: &quot;windows&quot;,
&quot;linux&quot; or &quot;unknown&quot;. Flags are true or false; colours are the
three stored bytes in hexadecimal, blue first (&quot;0000ff&quot; is red).

Exit codes: 0 printed; 1 not a surprise, or damaged; 2 wrong arguments.</source>
        <translation>Uso: zorvane-cli inspect FILE

Imprime el registro de una sorpresa creada y las entradas de su archivo de datos
como un único objeto JSON, sin ejecutarla. &quot;Engine&quot; dice para quién es: &quot;windows&quot;,
&quot;linux&quot; o &quot;unknown&quot;. Los indicadores son true o false; los colores son los tres
bytes guardados en hexadecimal, azul primero (&quot;0000ff&quot; es rojo).

Códigos de salida: 0 impreso; 1 no es una sorpresa, o está dañada; 2 argumentos
incorrectos.</translation>
    </message>
    <message>
        <source>show a surprise&apos;s record and archive as JSON</source>
        <translation>mostrar el registro y el archivo de una sorpresa como JSON</translation>
    </message>
    <message>
        <source>%1: not a folder</source>
        <translation>%1: no es una carpeta</translation>
    </message>
    <message>
        <source>%1: cannot create the folder</source>
        <translation>%1: no se puede crear la carpeta</translation>
    </message>
    <message>
        <source>%1: cannot be written</source>
        <translation>%1: no se puede escribir</translation>
    </message>
    <message numerus="yes">
        <source>%n pictures in %1 seconds</source>
        <translation>
            <numerusform>%n imagen en %1 segundos</numerusform>
            <numerusform>%n imágenes en %1 segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>make the picture lists&apos; thumbnails of one series folder</source>
        <translation>crear las miniaturas de las listas de imágenes de una carpeta de serie</translation>
    </message>
    <message>
        <source>Usage: zorvane-cli html SURPRISE OUT.html

Writes a built surprise, from this program or anybody else&apos;s, as one web page
that plays it in any browser, offline: pictures, sounds and script inside the
file. A password of the surprise protects the page too: the surprise picture,
its sound and the address are encrypted under it.

Exit codes: 0 written; 1 not a surprise, damaged, or not writable; 2 wrong
arguments.</source>
        <translation>Uso: zorvane-cli html SURPRISE OUT.html

Escribe una sorpresa creada, con este programa o con otro, como una página web que
la reproduce en cualquier navegador, sin conexión: imágenes, sonidos y script van
dentro del archivo. La contraseña de la sorpresa protege también la página: la
imagen de la sorpresa, su sonido y la dirección se cifran con ella.

Códigos de salida: 0 escrita; 1 no es una sorpresa, está dañada o no se puede
escribir; 2 argumentos incorrectos.</translation>
    </message>
    <message>
        <source>write a surprise as a web page any browser plays</source>
        <translation>escribir una sorpresa como página web que reproduce cualquier navegador</translation>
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
        <translation>Uso: zorvane-cli thumbnails DIR [--out DIR]

Crea las miniaturas de 90 x 90 de las imágenes de la carpeta de serie DIR con el
cargador del programa, e imprime el número de imágenes y los segundos que tardó la
carga. Con --out, escribe cada miniatura como archivo PNG con el nombre de su imagen
(photo.jpg da photo.jpg.png), transparente donde el programa muestra el fondo de
la lista. Como en el programa, se usa y se completa la caché de miniaturas del
escritorio ($XDG_CACHE_HOME/thumbnails).

Códigos de salida: 0 hecho; 1 DIR no es una carpeta o no se puede escribir una
miniatura; 2 argumentos incorrectos.</translation>
    </message>
</context>
<context>
    <name>DeliveryTexts</name>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>Archivos ZIP (*.zip)</translation>
    </message>
    <message>
        <source>Executable files (*.exe)</source>
        <translation>Archivos ejecutables (*.exe)</translation>
    </message>
    <message>
        <source>Desktop folder not found, use the save as method.</source>
        <translation>No se encuentra la carpeta Escritorio. Use «Guardar como».</translation>
    </message>
    <message>
        <source>My Documents folder not found, use Save As method.</source>
        <translation>No se encuentra la carpeta Mis documentos. Use «Guardar como».</translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd"/>
Do you want to replace it?</source>
        <translation>%1 ya existe.<byte value="xd"/>
¿Desea reemplazarlo?</translation>
    </message>
</context>
<context>
    <name>DrawDocument</name>
    <message>
        <source>Add Clipart, Picture</source>
        <translation>Añadir clipart o imagen</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>Traer al frente</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Enviar al fondo</translation>
    </message>
    <message>
        <source>Up One Level</source>
        <translation>Subir un nivel</translation>
    </message>
    <message>
        <source>Down One Level</source>
        <translation>Bajar un nivel</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Voltear horizontalmente</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Voltear verticalmente</translation>
    </message>
    <message>
        <source>Rotate 90°</source>
        <translation>Girar 90°</translation>
    </message>
    <message>
        <source>Rotate 180°</source>
        <translation>Girar 180°</translation>
    </message>
    <message>
        <source>Rotate 270°</source>
        <translation>Girar 270°</translation>
    </message>
    <message>
        <source>Reset Size</source>
        <translation>Restablecer tamaño</translation>
    </message>
    <message>
        <source>Transparent Color</source>
        <translation>Color transparente</translation>
    </message>
    <message>
        <source>Reset Transparency</source>
        <translation>Restablecer transparencia</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Cambiar tamaño</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
</context>
<context>
    <name>DrawRules</name>
    <message>
        <source>Layer exceeds picture maximum width size, try to reposition it. (text, clipart or pictures)</source>
        <translation>La capa supera el ancho máximo de la imagen, intente recolocarla. (texto, clipart o imágenes)</translation>
    </message>
    <message>
        <source>Layer exceeds picture maximum height size, try to reposition it. (text, clipart or pictures)</source>
        <translation>La capa supera el alto máximo de la imagen, intente recolocarla. (texto, clipart o imágenes)</translation>
    </message>
</context>
<context>
    <name>FlattenTexts</name>
    <message>
        <source>The picture of %1 x %2 pixels is too large to save.</source>
        <translation>La imagen de %1 x %2 píxeles es demasiado grande para guardarla.</translation>
    </message>
</context>
<context>
    <name>ImportTexts</name>
    <message>
        <source>You cannot import already imported files.

You must browse outside the %1 working directory.
The file you try to import reside in the working directory mentioned above.</source>
        <translation>No se pueden importar archivos ya importados.

Elija un archivo fuera de la carpeta de trabajo %1.
El archivo que intenta importar ya está en esa carpeta de trabajo.</translation>
    </message>
</context>
<context>
    <name>LibraryTexts</name>
    <message>
        <source>Zorvane cannot create its library folder %1.</source>
        <translation>Zorvane no puede crear su carpeta de biblioteca %1.</translation>
    </message>
    <message>
        <source>Zorvane cannot write %1.</source>
        <translation>Zorvane no puede escribir %1.</translation>
    </message>
    <message>
        <source>%1 must be an absolute path, not %2.</source>
        <translation>%1 debe ser una ruta absoluta, no %2.</translation>
    </message>
    <message>
        <source>Zorvane cannot copy the sample %1 into its library %2.</source>
        <translation>Zorvane no puede copiar el ejemplo %1 en su biblioteca %2.</translation>
    </message>
</context>
<context>
    <name>MailTexts</name>
    <message>
        <source>A surprise for you...</source>
        <translation>Una sorpresa para ti...</translation>
    </message>
    <message>
        <source>Hi, I&apos;ve attached a little surprise...<byte value="xd"/>
<byte value="xd"/>
Bye ;)</source>
        <translation>Hola, te adjunto una pequeña sorpresa...<byte value="xd"/>
<byte value="xd"/>
Un abrazo ;)</translation>
    </message>
    <message>
        <source>You can find surprises &amp; Zorvane on: </source>
        <translation>Encontrarás sorpresas &amp; Zorvane en: </translation>
    </message>
    <message>
        <source>This will send your surprise with your default e-mail program.<byte value="xd"/>
<byte value="xd"/>
If you use a FireWall protection you must allow the Zorvane to connect to the Internet.<byte value="xd"/>
However, you can send it as attachment with your online e-mail (save it to disk and<byte value="xd"/>
attach it to your e-mail).<byte value="xd"/>
<byte value="xd"/>
Do you want to continue?</source>
        <translation>Su sorpresa se enviará con su programa de correo predeterminado.<byte value="xd"/>
<byte value="xd"/>
Si usa un cortafuegos, debe permitir que Zorvane se conecte a Internet.<byte value="xd"/>
También puede enviarla como adjunto desde su correo en línea (guárdela en el disco<byte value="xd"/>
y adjúntela a su mensaje).<byte value="xd"/>
<byte value="xd"/>
¿Desea continuar?</translation>
    </message>
    <message>
        <source>Error while trying to send email</source>
        <translation>Error al intentar enviar el correo</translation>
    </message>
</context>
<context>
    <name>PictureCheckTexts</name>
    <message>
        <source>Cannot write the picture %1: %2</source>
        <translation>No se puede escribir la imagen %1: %2</translation>
    </message>
    <message>
        <source>Cannot write the picture %1: it is empty.</source>
        <translation>No se puede escribir la imagen %1: está vacía.</translation>
    </message>
    <message>
        <source>Cannot write the picture %1: it is too large.</source>
        <translation>No se puede escribir la imagen %1: es demasiado grande.</translation>
    </message>
    <message>
        <source>The picture %1 is empty.</source>
        <translation>La imagen %1 está vacía.</translation>
    </message>
    <message>
        <source>The picture %1 is too large.</source>
        <translation>La imagen %1 es demasiado grande.</translation>
    </message>
</context>
<context>
    <name>PictureImportTexts</name>
    <message>
        <source>All (*.bmp;*.gif;*.tga;*.tif;*.png;*.jpg;*.jpeg;*.pcx;*.ico;*.wmf)|*.bmp;*.gif;*.tga;*.tif;*.png;*.jpg;*.jpeg;*.pcx;*.ico;*.wmf|Bitmaps (*.bmp)|*.bmp|CompuServe GIF Image (*.gif)|*.gif|Targa (*.tga)|*.tga|TIFF file (*.tif)|*.tif|Portable Network Graphic (*.png)|*.png|JPEG (*.jpg)|*.jpg|JPEG (*.jpeg)|*.jpeg|ZSoft PC Paintbrush (*.pcx)|*.pcx|Icons (*.ico)|*.ico|Metafiles (*.wmf)|*.wmf</source>
        <translation>Todos (*.bmp;*.gif;*.tga;*.tif;*.png;*.jpg;*.jpeg;*.pcx;*.ico;*.wmf)|*.bmp;*.gif;*.tga;*.tif;*.png;*.jpg;*.jpeg;*.pcx;*.ico;*.wmf|Mapas de bits (*.bmp)|*.bmp|Imagen GIF de CompuServe (*.gif)|*.gif|Targa (*.tga)|*.tga|Archivo TIFF (*.tif)|*.tif|Portable Network Graphic (*.png)|*.png|JPEG (*.jpg)|*.jpg|JPEG (*.jpeg)|*.jpeg|ZSoft PC Paintbrush (*.pcx)|*.pcx|Iconos (*.ico)|*.ico|Metarchivos (*.wmf)|*.wmf</translation>
    </message>
</context>
<context>
    <name>PictureTexts</name>
    <message>
        <source>The %1 picture ends before it is complete.</source>
        <translation>La imagen %1 termina antes de estar completa.</translation>
    </message>
    <message>
        <source>The %1 picture cannot be read: %2.</source>
        <translation>La imagen %1 no se puede leer: %2.</translation>
    </message>
    <message>
        <source>The picture is too large (%1 x %2 pixels).</source>
        <translation>La imagen es demasiado grande (%1 x %2 píxeles).</translation>
    </message>
    <message>
        <source>Cannot open the picture &quot;%1&quot;.</source>
        <translation>No se puede abrir la imagen «%1».</translation>
    </message>
    <message>
        <source>Cannot read the picture &quot;%1&quot;: %2.</source>
        <translation>No se puede leer la imagen «%1»: %2.</translation>
    </message>
    <message>
        <source>Unknown picture file extension &quot;.%1&quot;.</source>
        <translation>Extensión de archivo de imagen desconocida «.%1».</translation>
    </message>
</context>
<context>
    <name>PlayerTexts</name>
    <message>
        <source>Zorvane cannot play this surprise: its engine %1 cannot be started.</source>
        <translation>Zorvane no puede reproducir esta sorpresa: no se puede iniciar su motor de reproducción %1.</translation>
    </message>
</context>
<context>
    <name>ReceivedTexts</name>
    <message>
        <source>This file is not a surprise made with Zorvane.</source>
        <translation>Este archivo no es una sorpresa creada con Zorvane.</translation>
    </message>
</context>
<context>
    <name>SettingsTexts</name>
    <message>
        <source>The settings file %1 cannot be read, so it is not changed.</source>
        <translation>El archivo de ajustes %1 no se puede leer, así que no se modifica.</translation>
    </message>
    <message>
        <source>The settings cannot be written to %1.</source>
        <translation>Los ajustes no se pueden guardar en %1.</translation>
    </message>
</context>
<context>
    <name>SoundSlotTexts</name>
    <message>
        <source>Packet</source>
        <translation>sonido del paquete</translation>
    </message>
    <message>
        <source>Open effect</source>
        <translation>efecto de apertura</translation>
    </message>
    <message>
        <source>Surprise</source>
        <translation>sonido de la sorpresa</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1, %2 and %3</source>
        <translation>%1, %2 y %3</translation>
    </message>
    <message>
        <source>Can&apos;t remove %1 sound.<byte value="xd"/>
<byte value="xd"/>
The sound you want to remove is selected as %2 sound.<byte value="xd"/>
In order to remove it you must first clear the %2 sound selection<byte value="xd"/>
in main menu window (Zadad).</source>
        <translation>No se puede quitar el sonido %1.<byte value="xd"/>
<byte value="xd"/>
Está elegido como %2.<byte value="xd"/>
Para quitarlo, primero vacíe la selección %2<byte value="xd"/>
en la ventana principal (Zadad).</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 sound?</source>
        <translation>¿Seguro que desea quitar el sonido %1?</translation>
    </message>
    <message>
        <source>The sound you try to import is already in the sound list!<byte value="xd"/>
Would you like to overwrite it?</source>
        <translation>¡Este sonido ya está en la lista de sonidos!<byte value="xd"/>
¿Desea sobrescribirlo?</translation>
    </message>
    <message>
        <source>Choosing an Mp3 file type sound can increase the Surprise file size<byte value="xd"/>
and may it not play on all computers.<byte value="xd"/>
<byte value="xd"/>
Is recommended to use MID file type sounds.</source>
        <translation>Un sonido en formato MP3 puede aumentar el tamaño de la sorpresa<byte value="xd"/>
y quizá no se reproduzca en todos los ordenadores.<byte value="xd"/>
<byte value="xd"/>
Se recomienda usar sonidos en formato MID.</translation>
    </message>
    <message>
        <source>Choosing an WAV or AU file type sound can increase the Surprise file size.<byte value="xd"/>
<byte value="xd"/>
Is recommended to use MID file type sounds.</source>
        <translation>Un sonido en formato WAV o AU puede aumentar el tamaño de la sorpresa.<byte value="xd"/>
<byte value="xd"/>
Se recomienda usar sonidos en formato MID.</translation>
    </message>
    <message>
        <source>The sound you try to import is already in the list!<byte value="xd"/>
Would you like to overwrite it?</source>
        <translation>¡Este sonido ya está en la lista!<byte value="xd"/>
¿Desea sobrescribirlo?</translation>
    </message>
</context>
<context>
    <name>TextLayerTexts</name>
    <message>
        <source>Cannot draw text. Please check the character integrity of selected font.</source>
        <translation>No se puede dibujar el texto. Compruebe que la fuente elegida esté completa.</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Home page:</source>
        <translation>Sitio web:</translation>
    </message>
    <message>
        <source>Support e-mail:</source>
        <translation>Correo de soporte:</translation>
    </message>
    <message>
        <source>Newsletter:</source>
        <translation>Boletín:</translation>
    </message>
    <message>
        <source>Memory:</source>
        <translation>Memoria:</translation>
    </message>
    <message>
        <source>System resources:</source>
        <translation>Recursos del sistema:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TfrmDraw</name>
    <message>
        <source>The clipboard did not take the picture.</source>
        <translation>El portapapeles no aceptó la imagen.</translation>
    </message>
    <message>
        <source>&amp;Add Clipart, Picture...</source>
        <translation>&amp;Añadir clipart o imagen...</translation>
    </message>
    <message>
        <source>Add Te&amp;xt...</source>
        <translation>Añadir te&amp;xto...</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>&amp;Save &amp;&amp; Close</source>
        <translation>&amp;Guardar &amp;&amp; cerrar</translation>
    </message>
    <message>
        <source>Save &amp; Close</source>
        <translation>Guardar &amp; cerrar</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>C&amp;errar</translation>
    </message>
    <message>
        <source>&amp;Bring to Front</source>
        <translation>&amp;Traer al frente</translation>
    </message>
    <message>
        <source>&amp;Send to Back</source>
        <translation>&amp;Enviar al fondo</translation>
    </message>
    <message>
        <source>&amp;Up One Level</source>
        <translation>&amp;Subir un nivel</translation>
    </message>
    <message>
        <source>&amp;Down One Level</source>
        <translation>&amp;Bajar un nivel</translation>
    </message>
    <message>
        <source>Flip &amp;Horizontally</source>
        <translation>Voltear &amp;horizontalmente</translation>
    </message>
    <message>
        <source>Flip V&amp;ertically</source>
        <translation>Voltear v&amp;erticalmente</translation>
    </message>
    <message>
        <source>Rotate &amp;90°</source>
        <translation>Girar &amp;90°</translation>
    </message>
    <message>
        <source>Rotate &amp;180°</source>
        <translation>Girar &amp;180°</translation>
    </message>
    <message>
        <source>Rotate &amp;270°</source>
        <translation>Girar &amp;270°</translation>
    </message>
    <message>
        <source>Reset &amp;Size</source>
        <translation>Restablecer ta&amp;maño</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Use Color &amp;Dialog</source>
        <translation>Usar el &amp;diálogo de color</translation>
    </message>
    <message>
        <source>Use Color &amp;Picker</source>
        <translation>Usar el &amp;cuentagotas</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Restablecer</translation>
    </message>
    <message>
        <source>Reset Transparency</source>
        <translation>Restablecer transparencia</translation>
    </message>
    <message>
        <source>Pri&amp;nt</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Order</source>
        <translation>&amp;Orden</translation>
    </message>
    <message>
        <source>&amp;Layers</source>
        <translation>&amp;Capas</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Selection</source>
        <translation>&amp;Selección</translation>
    </message>
    <message>
        <source>Transparent Co&amp;lor   </source>
        <translation>Color tra&amp;nsparente   </translation>
    </message>
    <message>
        <source>Transparent Co&amp;lor</source>
        <translation>Color tra&amp;nsparente</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>You will lose your changes!
Do you want to close anyway?</source>
        <translation>¡Perderá los cambios!
¿Desea cerrar de todos modos?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected layer?</source>
        <translation>¿Seguro que desea eliminar la capa seleccionada?</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Añadir texto</translation>
    </message>
</context>
<context>
    <name>TfrmDrawFont</name>
    <message>
        <source>&amp;Import Font</source>
        <translation>&amp;Importar fuente</translation>
    </message>
    <message>
        <source>Import Font</source>
        <translation>Importar fuente</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Add text</source>
        <translation>Añadir texto</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alineación</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Fuente...</translation>
    </message>
    <message>
        <source>Paragraph Line</source>
        <translation>Interlineado</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>Outline Size</source>
        <translation>Grosor</translation>
    </message>
    <message>
        <source>Outline Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>TrueType Font (*.ttf)|*.ttf</source>
        <translation>Fuente TrueType (*.ttf)|*.ttf</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>&amp;Build Surprise</source>
        <translation>&amp;Crear sorpresa</translation>
    </message>
    <message>
        <source>&amp;Import Packet Picture</source>
        <translation>&amp;Importar imagen de paquete</translation>
    </message>
    <message>
        <source>&amp;Remove Packet Picture</source>
        <translation>&amp;Quitar imagen de paquete</translation>
    </message>
    <message>
        <source>&amp;Import Surprise Picture</source>
        <translation>&amp;Importar imagen de sorpresa</translation>
    </message>
    <message>
        <source>&amp;Remove Surprise Picture</source>
        <translation>&amp;Quitar imagen de sorpresa</translation>
    </message>
    <message>
        <source>&amp;Modify Packet Picture</source>
        <translation>&amp;Modificar imagen de paquete</translation>
    </message>
    <message>
        <source>&amp;Modify Surprise Picture</source>
        <translation>&amp;Modificar imagen de sorpresa</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Vista previa</translation>
    </message>
    <message>
        <source>Send to &amp;E-Mail Recipient</source>
        <translation>Enviar a destinatario de &amp;correo</translation>
    </message>
    <message>
        <source>Send to &amp;My Documents</source>
        <translation>Enviar a &amp;Mis documentos</translation>
    </message>
    <message>
        <source>Send to &amp;Desktop</source>
        <translation>Enviar al &amp;Escritorio</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>&amp;Guardar como...</translation>
    </message>
    <message>
        <source>Browse &amp;Packet Sound</source>
        <translation>Elegir sonido del &amp;paquete</translation>
    </message>
    <message>
        <source>Browse &amp;Open Effect</source>
        <translation>Elegir efecto de &amp;apertura</translation>
    </message>
    <message>
        <source>Browse &amp;Surprise Sound</source>
        <translation>Elegir sonido de la &amp;sorpresa</translation>
    </message>
    <message>
        <source>Clear P&amp;acket Sound</source>
        <translation>Quitar sonido del pa&amp;quete</translation>
    </message>
    <message>
        <source>Clear Open &amp;Effect</source>
        <translation>Quitar &amp;efecto de apertura</translation>
    </message>
    <message>
        <source>Clear Su&amp;rprise Sound</source>
        <translation>Quitar sonido de la so&amp;rpresa</translation>
    </message>
    <message>
        <source>&amp;Build</source>
        <translation>&amp;Crear</translation>
    </message>
    <message>
        <source>Se&amp;nd to</source>
        <translation>E&amp;nviar a</translation>
    </message>
    <message>
        <source>&amp;Desktop</source>
        <translation>&amp;Escritorio</translation>
    </message>
    <message>
        <source>&amp;E-Mail Recipient</source>
        <translation>Destinatario de &amp;correo</translation>
    </message>
    <message>
        <source>&amp;My Documents</source>
        <translation>&amp;Mis documentos</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opciones...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Packet</source>
        <translation>&amp;Paquete</translation>
    </message>
    <message>
        <source>&amp;Surprise</source>
        <translation>&amp;Sorpresa</translation>
    </message>
    <message>
        <source>S&amp;ound</source>
        <translation>S&amp;onido</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Program Help</source>
        <translation>Ayuda del &amp;programa</translation>
    </message>
    <message>
        <source>&amp;FAQ</source>
        <translation>Preguntas &amp;frecuentes</translation>
    </message>
    <message>
        <source>&amp;Home Page</source>
        <translation>Sitio &amp;web</translation>
    </message>
    <message>
        <source>&amp;Check for Update</source>
        <translation>&amp;Buscar actualizaciones</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Acerca &amp;de...</translation>
    </message>
    <message>
        <source>&amp;More</source>
        <translation>&amp;Más</translation>
    </message>
    <message>
        <source>&amp;Get More Quelv Products</source>
        <translation>&amp;Más productos de Quelv</translation>
    </message>
    <message>
        <source>Get &amp;Newsletter</source>
        <translation>Suscribirse al &amp;boletín</translation>
    </message>
    <message>
        <source>&amp;Sell this Program and Earn Money</source>
        <translation>&amp;Vender este programa y ganar dinero</translation>
    </message>
    <message>
        <source>&amp;Tell a Friend (Send e-mail)</source>
        <translation>&amp;Recomendar a un amigo (enviar correo)</translation>
    </message>
    <message>
        <source>Can&apos;t create temp dir.</source>
        <translation>No se puede crear la carpeta temporal.</translation>
    </message>
    <message>
        <source>Enable Packet &amp;Transparency</source>
        <translation>Activar la &amp;transparencia del paquete</translation>
    </message>
    <message>
        <source>Disable Packet &amp;Transparency</source>
        <translation>Desactivar la &amp;transparencia del paquete</translation>
    </message>
    <message>
        <source>Enable Surprise &amp;Transparency</source>
        <translation>Activar la &amp;transparencia de la sorpresa</translation>
    </message>
    <message>
        <source>Disable Surprise &amp;Transparency</source>
        <translation>Desactivar la &amp;transparencia de la sorpresa</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Packet Sound</source>
        <translation>Sonido del paquete</translation>
    </message>
    <message>
        <source>Open Effect</source>
        <translation>Efecto de apertura</translation>
    </message>
    <message>
        <source>Surprise Sound</source>
        <translation>Sonido de la sorpresa</translation>
    </message>
    <message>
        <source>Open Password</source>
        <translation>Contraseña de apertura</translation>
    </message>
    <message>
        <source>Go to URL</source>
        <translation>Luego abrir la web</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the selected item?</source>
        <translation>¿Seguro que desea quitar el elemento seleccionado?</translation>
    </message>
    <message>
        <source>Modify packet picture</source>
        <translation>Modificar la imagen del paquete</translation>
    </message>
    <message>
        <source>Modify surprise picture</source>
        <translation>Modificar la imagen de la sorpresa</translation>
    </message>
    <message>
        <source>Zorvane cannot start: it cannot make sure that it runs only once.</source>
        <translation>Zorvane no puede iniciarse: no puede asegurarse de ejecutarse una sola vez.</translation>
    </message>
    <message>
        <source>P&amp;acket</source>
        <translation>P&amp;aquete</translation>
    </message>
    <message>
        <source>Packet series</source>
        <translation>Serie de paquetes</translation>
    </message>
    <message>
        <source>S&amp;urprise</source>
        <translation>So&amp;rpresa</translation>
    </message>
    <message>
        <source>Surprise series</source>
        <translation>Serie de sorpresas</translation>
    </message>
</context>
<context>
    <name>TfrmMsg</name>
    <message>
        <source>Do not show this message again.</source>
        <translation>No volver a mostrar este mensaje.</translation>
    </message>
    <message>
        <source>Do not ask me again.</source>
        <translation>No volver a preguntar.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>TfrmOptions</name>
    <message>
        <source>Please use only file name valid characters without file extension.
Do not use following characters: .\/:*?&quot;&lt;&gt;|</source>
        <translation>Use solo caracteres válidos en nombres de archivo, sin extensión.
No use estos caracteres: .\/:*?&quot;&lt;&gt;|</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Surprise Custom File Name (without file extension)</source>
        <translation>Nombre de archivo de la sorpresa (sin extensión)</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Send Compressed Surprises (zip archive)</source>
        <translation>Guardar &amp;&amp; enviar sorpresas comprimidas (archivo ZIP)</translation>
    </message>
    <message>
        <source>E-mail surprises as a web page</source>
        <translation>Enviar las sorpresas como página web</translation>
    </message>
    <message>
        <source>Large mail services refuse programs as attachments, zipped or not, so most recipients would never get the surprise. A web page gets through and opens on any computer, tablet or phone.</source>
        <translation>Los grandes servicios de correo rechazan programas como adjuntos, comprimidos o no, así que la mayoría de los destinatarios nunca recibiría la sorpresa. Una página web sí llega y se abre en cualquier ordenador, tableta o móvil.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Make surprises for</source>
        <translation>Crear sorpresas para</translation>
    </message>
    <message>
        <source>Windows PC</source>
        <translation>PC con Windows</translation>
    </message>
    <message>
        <source>Linux PC</source>
        <translation>PC con Linux</translation>
    </message>
</context>
<context>
    <name>TfrmRecordVoice</name>
    <message>
        <source>The input device went away; recording goes on from %1.</source>
        <translation>El dispositivo de entrada ya no está disponible; la grabación continúa con %1.</translation>
    </message>
    <message>
        <source>Recording stopped at the 5-minute limit.</source>
        <translation>La grabación se detuvo al llegar al límite de 5 minutos.</translation>
    </message>
    <message>
        <source>The input device went away and no other is left, so recording stopped. What was recorded can still be played back and saved.</source>
        <translation>El dispositivo de entrada ya no está disponible y no queda ningún otro, así que la grabación se detuvo. Todavía puede escuchar y guardar lo que se grabó.</translation>
    </message>
    <message>
        <source>Record a voice message</source>
        <translation>Grabar un mensaje de voz</translation>
    </message>
    <message>
        <source>&amp;Input device:</source>
        <translation>&amp;Dispositivo de entrada:</translation>
    </message>
    <message>
        <source>Input level</source>
        <translation>Nivel de entrada</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Nivel:</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>Gra&amp;bar</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>De&amp;tener</translation>
    </message>
    <message>
        <source>&amp;Play back</source>
        <translation>&amp;Reproducir</translation>
    </message>
    <message>
        <source>Recording stops by itself after 5 minutes. Silence at the start and the end is cut when saving.</source>
        <translation>La grabación se detiene sola a los 5 minutos. El silencio al principio y al final se recorta al guardar.</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>No microphone or other input device was found. Connect one, or switch it on in the system&apos;s sound settings.</source>
        <translation>No se encontró ningún micrófono ni otro dispositivo de entrada. Conecte uno o actívelo en la configuración de sonido del sistema.</translation>
    </message>
    <message>
        <source>Zorvane could not connect to the sound server, so it cannot record. Check that sound works on this computer, then start Zorvane again.</source>
        <translation>Zorvane no pudo conectarse al servidor de sonido, así que no puede grabar. Compruebe que el sonido funciona en este equipo y vuelva a iniciar Zorvane.</translation>
    </message>
    <message>
        <source>The input device %1 could not be opened for recording.</source>
        <translation>No se pudo abrir el dispositivo de entrada %1 para grabar.</translation>
    </message>
    <message>
        <source>Recording from %1.</source>
        <translation>Grabando desde %1.</translation>
    </message>
</context>
<context>
    <name>TfrmSetSound</name>
    <message>
        <source>No sounds found.</source>
        <translation>No se encontraron sonidos.</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Elegir</translation>
    </message>
    <message>
        <source>&amp;Play Sound</source>
        <translation>&amp;Reproducir sonido</translation>
    </message>
    <message>
        <source>S&amp;top Playing</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>&amp;Import Sound</source>
        <translation>&amp;Importar sonido</translation>
    </message>
    <message>
        <source>&amp;Remove Sound</source>
        <translation>&amp;Quitar sonido</translation>
    </message>
    <message>
        <source>Select sound</source>
        <translation>Elegir sonido</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>All (*.mid;*.wav;*.mp3;*.au)|*.mid;*.wav;*.mp3;*.au|Musical instrument digital interface (*.mid)|*.mid|Wave (*.wav)|*.wav|Mpeg layer 3 (*.mp3)|*.mp3|Audio File (*.au)|*.au</source>
        <translation>Todos (*.mid;*.wav;*.mp3;*.au)|*.mid;*.wav;*.mp3;*.au|Música MIDI (*.mid)|*.mid|Wave (*.wav)|*.wav|MPEG Layer 3 (*.mp3)|*.mp3|Archivo de audio (*.au)|*.au</translation>
    </message>
    <message>
        <source>Re&amp;cord...</source>
        <translation>&amp;Grabar...</translation>
    </message>
    <message>
        <source>Record a voice message</source>
        <translation>Grabar un mensaje de voz</translation>
    </message>
    <message>
        <source>Record...</source>
        <translation>Grabar...</translation>
    </message>
</context>
<context>
    <name>VoiceTexts</name>
    <message>
        <source>Voice message</source>
        <translation>Mensaje de voz</translation>
    </message>
    <message>
        <source>Type a name for the voice message.</source>
        <translation>Escriba un nombre para el mensaje de voz.</translation>
    </message>
    <message>
        <source>A sound&apos;s name cannot hold any of these characters:
. \ / : * ? &quot; &lt; &gt; |</source>
        <translation>El nombre de un sonido no puede contener ninguno de estos caracteres:
. \ / : * ? &quot; &lt; &gt; |</translation>
    </message>
    <message>
        <source>The sound library already has a sound named &quot;%1&quot;. Choose another name.</source>
        <translation>La biblioteca de sonidos ya tiene un sonido llamado «%1». Elija otro nombre.</translation>
    </message>
    <message>
        <source>Nothing but silence was recorded. Check that the right input device is chosen and that its volume is up, then record again.</source>
        <translation>Solo se grabó silencio. Compruebe que está elegido el dispositivo de entrada correcto y que su volumen está alto, y vuelva a grabar.</translation>
    </message>
    <message>
        <source>The voice message could not be encoded as MP3.</source>
        <translation>No se pudo codificar el mensaje de voz como MP3.</translation>
    </message>
    <message>
        <source>The voice message could not be saved: the sound library&apos;s folder %1 cannot be created.</source>
        <translation>No se pudo guardar el mensaje de voz: no se puede crear la carpeta %1 de la biblioteca de sonidos.</translation>
    </message>
    <message>
        <source>The voice message could not be saved in the sound library (%1): %2.
The sound library is unchanged.</source>
        <translation>No se pudo guardar el mensaje de voz en la biblioteca de sonidos (%1): %2.
La biblioteca de sonidos no ha cambiado.</translation>
    </message>
</context>
<context>
    <name>WebDeliveryTexts</name>
    <message>
        <source>Web page (*.html)</source>
        <translation>Página web (*.html)</translation>
    </message>
</context>
<context>
    <name>ZorvaneApplication</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Se produjo un error inesperado.</translation>
    </message>
</context>
</TS>
