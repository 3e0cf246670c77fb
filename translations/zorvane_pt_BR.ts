<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>BuildTexts</name>
    <message>
        <source>Engine not found, reinstalling the program may solve this problem.</source>
        <translation>Mecanismo de reprodução não encontrado. Reinstalar o programa pode resolver o problema.</translation>
    </message>
    <message>
        <source>The Packet picture is empty. Double-click it to modify.</source>
        <translation>A imagem do pacote está vazia. Clique duas vezes nela para modificá-la.</translation>
    </message>
    <message>
        <source>The Surprise picture is empty. Double-click it to modify.</source>
        <translation>A imagem da surpresa está vazia. Clique duas vezes nela para modificá-la.</translation>
    </message>
    <message>
        <source>The Packet picture size cannot be smaller than 100 x 80 pixels.</source>
        <translation>A imagem do pacote deve ter pelo menos 100 x 80 pixels.</translation>
    </message>
    <message>
        <source>The Surprise picture size cannot be smaller than 100 x 80 pixels.</source>
        <translation>A imagem da surpresa deve ter pelo menos 100 x 80 pixels.</translation>
    </message>
    <message>
        <source>The Go To URL is not valid, it must begin with http:// or https:// prefix.<byte value="xd"/>
<byte value="xd"/>
Example:  </source>
        <translation>O endereço da web não é válido: ele deve começar com http:// ou https://.<byte value="xd"/>
<byte value="xd"/>
Exemplo:  </translation>
    </message>
    <message>
        <source>The Go To URL is not valid, it must not put a name and @ before the site (as in http://name@site/): such a link opens another site than it shows.<byte value="xd"/>
<byte value="xd"/>
Example:  </source>
        <translation>O endereço da web não é válido: ele não pode ter um nome e @ antes do site (como em http://name@site/), pois um link assim abre um site diferente do que mostra.<byte value="xd"/>
<byte value="xd"/>
Exemplo:  </translation>
    </message>
    <message>
        <source>The Open Password cannot hold these characters: %1<byte value="xd"/>
<byte value="xd"/>
A surprise keeps only Western European letters, digits and signs in its password.</source>
        <translation>A senha de abertura não pode conter estes caracteres: %1<byte value="xd"/>
<byte value="xd"/>
Uma surpresa só guarda na senha letras, números e sinais da Europa Ocidental.</translation>
    </message>
    <message>
        <source>Cannot copy the engine %1 to %2.</source>
        <translation>Não é possível copiar o mecanismo %1 para %2.</translation>
    </message>
    <message>
        <source>Cannot make %1 executable.</source>
        <translation>Não é possível tornar %1 executável.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be the surprise&apos;s file name.</source>
        <translation>&quot;%1&quot; não pode ser o nome do arquivo da surpresa.</translation>
    </message>
    <message>
        <source>The surprise %1 was not built: %2</source>
        <translation>A surpresa %1 não foi criada: %2</translation>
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

Cria uma surpresa exatamente como o programa faz. --for escolhe para quem ela é
e, portanto, qual mecanismo da pasta de trabalho ela leva (Engines/Surprise.exe para
linux, o padrão; Engines/Windows/Surprise.exe para windows); --engine indica
outro arquivo de mecanismo no lugar. Os nomes de som são apenas nomes de arquivo
dentro de DIR; o nome do arquivo da surpresa é a última parte de FILE. As duas
opções de transparência ficam ligadas, a menos que sejam desligadas.

Códigos de saída: 0 criada; 1 uma verificação falhou (a mensagem do programa é
escrita na saída de erro) ou a criação falhou; 2 argumentos incorretos.</translation>
    </message>
    <message>
        <source>%1 is required</source>
        <translation>%1 é obrigatório</translation>
    </message>
    <message>
        <source>%1 takes on or off</source>
        <translation>%1 aceita on ou off</translation>
    </message>
    <message>
        <source>%1 needs --sounds DIR</source>
        <translation>%1 precisa de --sounds DIR</translation>
    </message>
    <message>
        <source>%1 takes a bare file name inside the sounds folder</source>
        <translation>%1 aceita apenas um nome de arquivo da pasta de sons</translation>
    </message>
    <message>
        <source>%1 is not an engine for %2</source>
        <translation>%1 não é um mecanismo para %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Não é possível gravar %1: %2</translation>
    </message>
    <message>
        <source>The surprise could not be built.</source>
        <translation>Não foi possível criar a surpresa.</translation>
    </message>
    <message>
        <source>build a surprise from pictures, sounds and options</source>
        <translation>criar uma surpresa a partir de imagens, sons e opções</translation>
    </message>
    <message>
        <source>Usage: zorvane-cli check PICTURE

Runs the build&apos;s picture checks and prints
  content yes|no
  size WxH large-enough yes|no

Exit codes: 0 checked (whatever the answers); 1 the picture cannot be read;
2 wrong arguments.</source>
        <translation>Uso: zorvane-cli check PICTURE

Executa as verificações de imagem da criação e imprime
  content yes|no
  size WxH large-enough yes|no

Códigos de saída: 0 verificada (quaisquer que sejam as respostas); 1 a imagem não
pode ser lida; 2 argumentos incorretos.</translation>
    </message>
    <message>
        <source>run the build&apos;s picture checks on one picture</source>
        <translation>executar as verificações de imagem da criação em uma imagem</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opção desconhecida %1</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 foi informado duas vezes</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 precisa de um valor</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>argumento inesperado %1</translation>
    </message>
    <message>
        <source>wrong number of arguments</source>
        <translation>número de argumentos incorreto</translation>
    </message>
    <message>
        <source>Usage: zorvane-cli convert PICTURE OUT.bmp

Writes PICTURE, drawn over white, as an uncompressed 24-bit BMP, and prints
the colour of its bottom-left pixel as six hexadecimal digits, blue first.

Exit codes: 0 written; 1 the picture cannot be read or written; 2 wrong
arguments.</source>
        <translation>Uso: zorvane-cli convert PICTURE OUT.bmp

Grava PICTURE, desenhada sobre branco, como BMP de 24 bits sem compressão, e imprime
a cor do seu pixel inferior esquerdo em seis dígitos hexadecimais, azul primeiro.

Códigos de saída: 0 gravada; 1 a imagem não pode ser lida ou gravada; 2 argumentos
incorretos.</translation>
    </message>
    <message>
        <source>write a picture as the 24-bit BMP of a build</source>
        <translation>gravar uma imagem como o BMP de 24 bits de uma criação</translation>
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

Grava as entradas do arquivo de dados de uma surpresa em DIR (criado se não
existir) e imprime seus nomes. O registro e o arquivo são verificados como o
mecanismo os verifica; uma surpresa que falha é recusada por inteiro, e nada é
gravado fora de DIR.

Códigos de saída: 0 gravadas; 1 não é uma surpresa, está danificada ou não pode
ser gravada; 2 argumentos incorretos.</translation>
    </message>
    <message>
        <source>Cannot write %1.</source>
        <translation>Não é possível gravar %1.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>Não é possível criar a pasta %1.</translation>
    </message>
    <message>
        <source>write a surprise&apos;s pictures and sounds to a folder</source>
        <translation>gravar as imagens e os sons de uma surpresa em uma pasta</translation>
    </message>
    <message>
        <source>Usage: zorvane-cli COMMAND [ARGUMENTS]

Commands:</source>
        <translation>Uso: zorvane-cli COMMAND [ARGUMENTS]

Comandos:</translation>
    </message>
    <message>
        <source>
&quot;zorvane-cli COMMAND --help&quot; describes a command.</source>
        <translation>
&quot;zorvane-cli COMMAND --help&quot; descreve um comando.</translation>
    </message>
    <message>
        <source>zorvane-cli %1: %2 (see &quot;zorvane-cli %1 --help&quot;)</source>
        <translation>zorvane-cli %1: %2 (veja &quot;zorvane-cli %1 --help&quot;)</translation>
    </message>
    <message>
        <source>zorvane-cli: unknown command &quot;%1&quot; (see &quot;zorvane-cli --help&quot;)</source>
        <translation>zorvane-cli: comando desconhecido &quot;%1&quot; (veja &quot;zorvane-cli --help&quot;)</translation>
    </message>
    <message>
        <source>Usage: zorvane-cli inspect FILE

Prints the record of a built surprise and the entries of its data archive as
one JSON object, without running it. &quot;Engine&quot; says whom it is for: &quot;windows&quot;,
&quot;linux&quot; or &quot;unknown&quot;. Flags are true or false; colours are the
three stored bytes in hexadecimal, blue first (&quot;0000ff&quot; is red).

Exit codes: 0 printed; 1 not a surprise, or damaged; 2 wrong arguments.</source>
        <translation>Uso: zorvane-cli inspect FILE

Imprime o registro de uma surpresa criada e as entradas do seu arquivo de dados
como um único objeto JSON, sem executá-la. &quot;Engine&quot; diz para quem ela é: &quot;windows&quot;,
&quot;linux&quot; ou &quot;unknown&quot;. Os sinalizadores são true ou false; as cores são os três
bytes gravados em hexadecimal, azul primeiro (&quot;0000ff&quot; é vermelho).

Códigos de saída: 0 impresso; 1 não é uma surpresa, ou está danificada; 2 argumentos
incorretos.</translation>
    </message>
    <message>
        <source>show a surprise&apos;s record and archive as JSON</source>
        <translation>mostrar o registro e o arquivo de uma surpresa como JSON</translation>
    </message>
    <message>
        <source>%1: not a folder</source>
        <translation>%1: não é uma pasta</translation>
    </message>
    <message>
        <source>%1: cannot create the folder</source>
        <translation>%1: não é possível criar a pasta</translation>
    </message>
    <message>
        <source>%1: cannot be written</source>
        <translation>%1: não é possível gravar</translation>
    </message>
    <message numerus="yes">
        <source>%n pictures in %1 seconds</source>
        <translation>
            <numerusform>%n imagem em %1 segundos</numerusform>
            <numerusform>%n imagens em %1 segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>make the picture lists&apos; thumbnails of one series folder</source>
        <translation>criar as miniaturas das listas de imagens de uma pasta de série</translation>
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

Grava uma surpresa criada, por este programa ou por outro, como uma página da web
que a reproduz em qualquer navegador, off-line: imagens, sons e script ficam dentro
do arquivo. A senha da surpresa também protege a página: a imagem da surpresa, o
seu som e o endereço são criptografados com ela.

Códigos de saída: 0 gravada; 1 não é uma surpresa, está danificada ou não pode ser
gravada; 2 argumentos incorretos.</translation>
    </message>
    <message>
        <source>write a surprise as a web page any browser plays</source>
        <translation>gravar uma surpresa como página da web que qualquer navegador reproduz</translation>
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

Cria as miniaturas de 90 x 90 das imagens da pasta de série DIR com o carregador
do programa, e imprime o número de imagens e os segundos que o carregamento levou.
Com --out, grava cada miniatura como arquivo PNG com o nome da sua imagem
(photo.jpg gera photo.jpg.png), transparente onde o programa mostra o fundo da
lista. Como no programa, o cache de miniaturas da área de trabalho
($XDG_CACHE_HOME/thumbnails) é usado e preenchido.

Códigos de saída: 0 concluído; 1 DIR não é uma pasta ou uma miniatura não pode
ser gravada; 2 argumentos incorretos.</translation>
    </message>
</context>
<context>
    <name>DeliveryTexts</name>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>Arquivos ZIP (*.zip)</translation>
    </message>
    <message>
        <source>Executable files (*.exe)</source>
        <translation>Arquivos executáveis (*.exe)</translation>
    </message>
    <message>
        <source>Desktop folder not found, use the save as method.</source>
        <translation>Pasta Área de Trabalho não encontrada. Use &quot;Salvar como&quot;.</translation>
    </message>
    <message>
        <source>My Documents folder not found, use Save As method.</source>
        <translation>Pasta Meus Documentos não encontrada. Use &quot;Salvar como&quot;.</translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd"/>
Do you want to replace it?</source>
        <translation>%1 já existe.<byte value="xd"/>
Deseja substituí-lo?</translation>
    </message>
</context>
<context>
    <name>DrawDocument</name>
    <message>
        <source>Add Clipart, Picture</source>
        <translation>Adicionar clipart ou imagem</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>Trazer para a frente</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Enviar para trás</translation>
    </message>
    <message>
        <source>Up One Level</source>
        <translation>Subir um nível</translation>
    </message>
    <message>
        <source>Down One Level</source>
        <translation>Descer um nível</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Inverter horizontalmente</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Inverter verticalmente</translation>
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
        <translation>Redefinir tamanho</translation>
    </message>
    <message>
        <source>Transparent Color</source>
        <translation>Cor transparente</translation>
    </message>
    <message>
        <source>Reset Transparency</source>
        <translation>Redefinir transparência</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Redimensionar</translation>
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
        <translation>A camada ultrapassa a largura máxima da imagem, tente reposicioná-la. (texto, clipart ou imagens)</translation>
    </message>
    <message>
        <source>Layer exceeds picture maximum height size, try to reposition it. (text, clipart or pictures)</source>
        <translation>A camada ultrapassa a altura máxima da imagem, tente reposicioná-la. (texto, clipart ou imagens)</translation>
    </message>
</context>
<context>
    <name>FlattenTexts</name>
    <message>
        <source>The picture of %1 x %2 pixels is too large to save.</source>
        <translation>A imagem de %1 x %2 pixels é grande demais para ser salva.</translation>
    </message>
</context>
<context>
    <name>ImportTexts</name>
    <message>
        <source>You cannot import already imported files.

You must browse outside the %1 working directory.
The file you try to import reside in the working directory mentioned above.</source>
        <translation>Não é possível importar arquivos já importados.

Escolha um arquivo fora da pasta de trabalho %1.
O arquivo que você tenta importar já está nessa pasta de trabalho.</translation>
    </message>
</context>
<context>
    <name>LibraryTexts</name>
    <message>
        <source>Zorvane cannot create its library folder %1.</source>
        <translation>O Zorvane não consegue criar sua pasta de biblioteca %1.</translation>
    </message>
    <message>
        <source>Zorvane cannot write %1.</source>
        <translation>O Zorvane não consegue gravar %1.</translation>
    </message>
    <message>
        <source>%1 must be an absolute path, not %2.</source>
        <translation>%1 deve ser um caminho absoluto, não %2.</translation>
    </message>
    <message>
        <source>Zorvane cannot copy the sample %1 into its library %2.</source>
        <translation>O Zorvane não consegue copiar o exemplo %1 para sua biblioteca %2.</translation>
    </message>
</context>
<context>
    <name>MailTexts</name>
    <message>
        <source>A surprise for you...</source>
        <translation>Uma surpresa para você...</translation>
    </message>
    <message>
        <source>Hi, I&apos;ve attached a little surprise...<byte value="xd"/>
<byte value="xd"/>
Bye ;)</source>
        <translation>Oi, anexei uma pequena surpresa para você...<byte value="xd"/>
<byte value="xd"/>
Tchau ;)</translation>
    </message>
    <message>
        <source>You can find surprises &amp; Zorvane on: </source>
        <translation>Você encontra surpresas &amp; o Zorvane em: </translation>
    </message>
    <message>
        <source>This will send your surprise with your default e-mail program.<byte value="xd"/>
<byte value="xd"/>
If you use a FireWall protection you must allow the Zorvane to connect to the Internet.<byte value="xd"/>
However, you can send it as attachment with your online e-mail (save it to disk and<byte value="xd"/>
attach it to your e-mail).<byte value="xd"/>
<byte value="xd"/>
Do you want to continue?</source>
        <translation>Sua surpresa será enviada com seu programa de e-mail padrão.<byte value="xd"/>
<byte value="xd"/>
Se você usa um firewall, precisa permitir que o Zorvane se conecte à Internet.<byte value="xd"/>
Você também pode enviá-la como anexo pelo seu e-mail on-line (salve-a no disco<byte value="xd"/>
e anexe-a ao seu e-mail).<byte value="xd"/>
<byte value="xd"/>
Deseja continuar?</translation>
    </message>
    <message>
        <source>Error while trying to send email</source>
        <translation>Erro ao tentar enviar o e-mail</translation>
    </message>
</context>
<context>
    <name>PictureCheckTexts</name>
    <message>
        <source>Cannot write the picture %1: %2</source>
        <translation>Não é possível gravar a imagem %1: %2</translation>
    </message>
    <message>
        <source>Cannot write the picture %1: it is empty.</source>
        <translation>Não é possível gravar a imagem %1: ela está vazia.</translation>
    </message>
    <message>
        <source>Cannot write the picture %1: it is too large.</source>
        <translation>Não é possível gravar a imagem %1: ela é grande demais.</translation>
    </message>
    <message>
        <source>The picture %1 is empty.</source>
        <translation>A imagem %1 está vazia.</translation>
    </message>
    <message>
        <source>The picture %1 is too large.</source>
        <translation>A imagem %1 é grande demais.</translation>
    </message>
</context>
<context>
    <name>PictureImportTexts</name>
    <message>
        <source>All (*.bmp;*.gif;*.tga;*.tif;*.png;*.jpg;*.jpeg;*.pcx;*.ico;*.wmf)|*.bmp;*.gif;*.tga;*.tif;*.png;*.jpg;*.jpeg;*.pcx;*.ico;*.wmf|Bitmaps (*.bmp)|*.bmp|CompuServe GIF Image (*.gif)|*.gif|Targa (*.tga)|*.tga|TIFF file (*.tif)|*.tif|Portable Network Graphic (*.png)|*.png|JPEG (*.jpg)|*.jpg|JPEG (*.jpeg)|*.jpeg|ZSoft PC Paintbrush (*.pcx)|*.pcx|Icons (*.ico)|*.ico|Metafiles (*.wmf)|*.wmf</source>
        <translation>Todos (*.bmp;*.gif;*.tga;*.tif;*.png;*.jpg;*.jpeg;*.pcx;*.ico;*.wmf)|*.bmp;*.gif;*.tga;*.tif;*.png;*.jpg;*.jpeg;*.pcx;*.ico;*.wmf|Bitmaps (*.bmp)|*.bmp|Imagem GIF CompuServe (*.gif)|*.gif|Targa (*.tga)|*.tga|Arquivo TIFF (*.tif)|*.tif|Portable Network Graphic (*.png)|*.png|JPEG (*.jpg)|*.jpg|JPEG (*.jpeg)|*.jpeg|ZSoft PC Paintbrush (*.pcx)|*.pcx|Ícones (*.ico)|*.ico|Metarquivos (*.wmf)|*.wmf</translation>
    </message>
</context>
<context>
    <name>PictureTexts</name>
    <message>
        <source>The %1 picture ends before it is complete.</source>
        <translation>A imagem %1 termina antes de estar completa.</translation>
    </message>
    <message>
        <source>The %1 picture cannot be read: %2.</source>
        <translation>A imagem %1 não pode ser lida: %2.</translation>
    </message>
    <message>
        <source>The picture is too large (%1 x %2 pixels).</source>
        <translation>A imagem é grande demais (%1 x %2 pixels).</translation>
    </message>
    <message>
        <source>Cannot open the picture &quot;%1&quot;.</source>
        <translation>Não é possível abrir a imagem &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot read the picture &quot;%1&quot;: %2.</source>
        <translation>Não é possível ler a imagem &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Unknown picture file extension &quot;.%1&quot;.</source>
        <translation>Extensão de arquivo de imagem desconhecida &quot;.%1&quot;.</translation>
    </message>
</context>
<context>
    <name>PlayerTexts</name>
    <message>
        <source>Zorvane cannot play this surprise: its engine %1 cannot be started.</source>
        <translation>O Zorvane não consegue reproduzir esta surpresa: não é possível iniciar o mecanismo de reprodução %1.</translation>
    </message>
</context>
<context>
    <name>ReceivedTexts</name>
    <message>
        <source>This file is not a surprise made with Zorvane.</source>
        <translation>Este arquivo não é uma surpresa criada com o Zorvane.</translation>
    </message>
</context>
<context>
    <name>SettingsTexts</name>
    <message>
        <source>The settings file %1 cannot be read, so it is not changed.</source>
        <translation>O arquivo de configurações %1 não pode ser lido, por isso não é alterado.</translation>
    </message>
    <message>
        <source>The settings cannot be written to %1.</source>
        <translation>As configurações não podem ser gravadas em %1.</translation>
    </message>
</context>
<context>
    <name>SoundSlotTexts</name>
    <message>
        <source>Packet</source>
        <translation>som do pacote</translation>
    </message>
    <message>
        <source>Open effect</source>
        <translation>efeito de abertura</translation>
    </message>
    <message>
        <source>Surprise</source>
        <translation>som da surpresa</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1, %2 and %3</source>
        <translation>%1, %2 e %3</translation>
    </message>
    <message>
        <source>Can&apos;t remove %1 sound.<byte value="xd"/>
<byte value="xd"/>
The sound you want to remove is selected as %2 sound.<byte value="xd"/>
In order to remove it you must first clear the %2 sound selection<byte value="xd"/>
in main menu window (Zadad).</source>
        <translation>Não é possível remover o som %1.<byte value="xd"/>
<byte value="xd"/>
Ele está escolhido como %2.<byte value="xd"/>
Para removê-lo, primeiro limpe a seleção %2<byte value="xd"/>
na janela principal (Zadad).</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 sound?</source>
        <translation>Tem certeza de que deseja remover o som %1?</translation>
    </message>
    <message>
        <source>The sound you try to import is already in the sound list!<byte value="xd"/>
Would you like to overwrite it?</source>
        <translation>Este som já está na lista de sons!<byte value="xd"/>
Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>Choosing an Mp3 file type sound can increase the Surprise file size<byte value="xd"/>
and may it not play on all computers.<byte value="xd"/>
<byte value="xd"/>
Is recommended to use MID file type sounds.</source>
        <translation>Um som em formato MP3 pode aumentar o tamanho da surpresa<byte value="xd"/>
e talvez não toque em todos os computadores.<byte value="xd"/>
<byte value="xd"/>
Recomendamos usar sons em formato MID.</translation>
    </message>
    <message>
        <source>Choosing an WAV or AU file type sound can increase the Surprise file size.<byte value="xd"/>
<byte value="xd"/>
Is recommended to use MID file type sounds.</source>
        <translation>Um som em formato WAV ou AU pode aumentar o tamanho da surpresa.<byte value="xd"/>
<byte value="xd"/>
Recomendamos usar sons em formato MID.</translation>
    </message>
    <message>
        <source>The sound you try to import is already in the list!<byte value="xd"/>
Would you like to overwrite it?</source>
        <translation>Este som já está na lista!<byte value="xd"/>
Deseja substituí-lo?</translation>
    </message>
</context>
<context>
    <name>TextLayerTexts</name>
    <message>
        <source>Cannot draw text. Please check the character integrity of selected font.</source>
        <translation>Não é possível desenhar o texto. Verifique se a fonte escolhida está completa.</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Home page:</source>
        <translation>Site:</translation>
    </message>
    <message>
        <source>Support e-mail:</source>
        <translation>E-mail de suporte:</translation>
    </message>
    <message>
        <source>Newsletter:</source>
        <translation>Newsletter:</translation>
    </message>
    <message>
        <source>Memory:</source>
        <translation>Memória:</translation>
    </message>
    <message>
        <source>System resources:</source>
        <translation>Recursos do sistema:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>TfrmDraw</name>
    <message>
        <source>The clipboard did not take the picture.</source>
        <translation>A área de transferência não aceitou a imagem.</translation>
    </message>
    <message>
        <source>&amp;Add Clipart, Picture...</source>
        <translation>&amp;Adicionar clipart ou imagem...</translation>
    </message>
    <message>
        <source>Add Te&amp;xt...</source>
        <translation>Adicionar te&amp;xto...</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Recor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;olar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Excluir</translation>
    </message>
    <message>
        <source>&amp;Save &amp;&amp; Close</source>
        <translation>&amp;Salvar &amp;&amp; fechar</translation>
    </message>
    <message>
        <source>Save &amp; Close</source>
        <translation>Salvar &amp; fechar</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>&amp;Bring to Front</source>
        <translation>&amp;Trazer para a frente</translation>
    </message>
    <message>
        <source>&amp;Send to Back</source>
        <translation>&amp;Enviar para trás</translation>
    </message>
    <message>
        <source>&amp;Up One Level</source>
        <translation>&amp;Subir um nível</translation>
    </message>
    <message>
        <source>&amp;Down One Level</source>
        <translation>&amp;Descer um nível</translation>
    </message>
    <message>
        <source>Flip &amp;Horizontally</source>
        <translation>Inverter &amp;horizontalmente</translation>
    </message>
    <message>
        <source>Flip V&amp;ertically</source>
        <translation>Inverter &amp;verticalmente</translation>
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
        <translation>Redefinir tama&amp;nho</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>Use Color &amp;Dialog</source>
        <translation>Usar a caixa de &amp;cores</translation>
    </message>
    <message>
        <source>Use Color &amp;Picker</source>
        <translation>Usar o conta-&amp;gotas</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Redefinir</translation>
    </message>
    <message>
        <source>Reset Transparency</source>
        <translation>Redefinir transparência</translation>
    </message>
    <message>
        <source>Pri&amp;nt</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>&amp;Order</source>
        <translation>Orde&amp;m</translation>
    </message>
    <message>
        <source>&amp;Layers</source>
        <translation>&amp;Camadas</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Exi&amp;bir</translation>
    </message>
    <message>
        <source>&amp;Selection</source>
        <translation>&amp;Seleção</translation>
    </message>
    <message>
        <source>Transparent Co&amp;lor   </source>
        <translation>Cor trans&amp;parente   </translation>
    </message>
    <message>
        <source>Transparent Co&amp;lor</source>
        <translation>Cor trans&amp;parente</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>You will lose your changes!
Do you want to close anyway?</source>
        <translation>Você perderá suas alterações!
Deseja fechar mesmo assim?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected layer?</source>
        <translation>Tem certeza de que deseja excluir a camada selecionada?</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Adicionar texto</translation>
    </message>
</context>
<context>
    <name>TfrmDrawFont</name>
    <message>
        <source>&amp;Import Font</source>
        <translation>&amp;Importar fonte</translation>
    </message>
    <message>
        <source>Import Font</source>
        <translation>Importar fonte</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>Add text</source>
        <translation>Adicionar texto</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alinhamento</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Fonte...</translation>
    </message>
    <message>
        <source>Paragraph Line</source>
        <translation>Entrelinha</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Cor da fonte</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>Outline Size</source>
        <translation>Espessura</translation>
    </message>
    <message>
        <source>Outline Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>TrueType Font (*.ttf)|*.ttf</source>
        <translation>Fonte TrueType (*.ttf)|*.ttf</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>&amp;Build Surprise</source>
        <translation>&amp;Criar surpresa</translation>
    </message>
    <message>
        <source>&amp;Import Packet Picture</source>
        <translation>&amp;Importar imagem de pacote</translation>
    </message>
    <message>
        <source>&amp;Remove Packet Picture</source>
        <translation>&amp;Remover imagem de pacote</translation>
    </message>
    <message>
        <source>&amp;Import Surprise Picture</source>
        <translation>&amp;Importar imagem de surpresa</translation>
    </message>
    <message>
        <source>&amp;Remove Surprise Picture</source>
        <translation>&amp;Remover imagem de surpresa</translation>
    </message>
    <message>
        <source>&amp;Modify Packet Picture</source>
        <translation>&amp;Modificar imagem de pacote</translation>
    </message>
    <message>
        <source>&amp;Modify Surprise Picture</source>
        <translation>&amp;Modificar imagem de surpresa</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Visualizar</translation>
    </message>
    <message>
        <source>Send to &amp;E-Mail Recipient</source>
        <translation>Enviar para destinatário de &amp;e-mail</translation>
    </message>
    <message>
        <source>Send to &amp;My Documents</source>
        <translation>Enviar para &amp;Meus Documentos</translation>
    </message>
    <message>
        <source>Send to &amp;Desktop</source>
        <translation>Enviar para a Área de &amp;Trabalho</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>&amp;Salvar como...</translation>
    </message>
    <message>
        <source>Browse &amp;Packet Sound</source>
        <translation>Escolher som do &amp;pacote</translation>
    </message>
    <message>
        <source>Browse &amp;Open Effect</source>
        <translation>Escolher efeito de &amp;abertura</translation>
    </message>
    <message>
        <source>Browse &amp;Surprise Sound</source>
        <translation>Escolher som da &amp;surpresa</translation>
    </message>
    <message>
        <source>Clear P&amp;acket Sound</source>
        <translation>Limpar som do pa&amp;cote</translation>
    </message>
    <message>
        <source>Clear Open &amp;Effect</source>
        <translation>Limpar &amp;efeito de abertura</translation>
    </message>
    <message>
        <source>Clear Su&amp;rprise Sound</source>
        <translation>Limpar som da su&amp;rpresa</translation>
    </message>
    <message>
        <source>&amp;Build</source>
        <translation>&amp;Criar</translation>
    </message>
    <message>
        <source>Se&amp;nd to</source>
        <translation>E&amp;nviar para</translation>
    </message>
    <message>
        <source>&amp;Desktop</source>
        <translation>Área de &amp;Trabalho</translation>
    </message>
    <message>
        <source>&amp;E-Mail Recipient</source>
        <translation>Destinatário de &amp;e-mail</translation>
    </message>
    <message>
        <source>&amp;My Documents</source>
        <translation>&amp;Meus Documentos</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opções...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sa&amp;ir</translation>
    </message>
    <message>
        <source>&amp;Packet</source>
        <translation>&amp;Pacote</translation>
    </message>
    <message>
        <source>&amp;Surprise</source>
        <translation>&amp;Surpresa</translation>
    </message>
    <message>
        <source>S&amp;ound</source>
        <translation>S&amp;om</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Program Help</source>
        <translation>Ajuda do &amp;programa</translation>
    </message>
    <message>
        <source>&amp;FAQ</source>
        <translation>Perguntas &amp;frequentes</translation>
    </message>
    <message>
        <source>&amp;Home Page</source>
        <translation>Site na &amp;web</translation>
    </message>
    <message>
        <source>&amp;Check for Update</source>
        <translation>Verificar &amp;atualizações</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>S&amp;obre...</translation>
    </message>
    <message>
        <source>&amp;More</source>
        <translation>&amp;Mais</translation>
    </message>
    <message>
        <source>&amp;Get More Quelv Products</source>
        <translation>&amp;Mais produtos Quelv</translation>
    </message>
    <message>
        <source>Get &amp;Newsletter</source>
        <translation>Assinar a &amp;newsletter</translation>
    </message>
    <message>
        <source>&amp;Sell this Program and Earn Money</source>
        <translation>&amp;Vender este programa e ganhar dinheiro</translation>
    </message>
    <message>
        <source>&amp;Tell a Friend (Send e-mail)</source>
        <translation>&amp;Indicar a um amigo (enviar e-mail)</translation>
    </message>
    <message>
        <source>Can&apos;t create temp dir.</source>
        <translation>Não é possível criar a pasta temporária.</translation>
    </message>
    <message>
        <source>Enable Packet &amp;Transparency</source>
        <translation>Ativar a &amp;transparência do pacote</translation>
    </message>
    <message>
        <source>Disable Packet &amp;Transparency</source>
        <translation>Desativar a &amp;transparência do pacote</translation>
    </message>
    <message>
        <source>Enable Surprise &amp;Transparency</source>
        <translation>Ativar a &amp;transparência da surpresa</translation>
    </message>
    <message>
        <source>Disable Surprise &amp;Transparency</source>
        <translation>Desativar a &amp;transparência da surpresa</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Packet Sound</source>
        <translation>Som do pacote</translation>
    </message>
    <message>
        <source>Open Effect</source>
        <translation>Efeito de abertura</translation>
    </message>
    <message>
        <source>Surprise Sound</source>
        <translation>Som da surpresa</translation>
    </message>
    <message>
        <source>Open Password</source>
        <translation>Senha de abertura</translation>
    </message>
    <message>
        <source>Go to URL</source>
        <translation>Depois abrir o site</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the selected item?</source>
        <translation>Tem certeza de que deseja remover o item selecionado?</translation>
    </message>
    <message>
        <source>Modify packet picture</source>
        <translation>Modificar a imagem do pacote</translation>
    </message>
    <message>
        <source>Modify surprise picture</source>
        <translation>Modificar a imagem da surpresa</translation>
    </message>
    <message>
        <source>Zorvane cannot start: it cannot make sure that it runs only once.</source>
        <translation>O Zorvane não pode iniciar: ele não consegue garantir que está sendo executado uma única vez.</translation>
    </message>
    <message>
        <source>P&amp;acket</source>
        <translation>P&amp;acote</translation>
    </message>
    <message>
        <source>Packet series</source>
        <translation>Série de pacotes</translation>
    </message>
    <message>
        <source>S&amp;urprise</source>
        <translation>Su&amp;rpresa</translation>
    </message>
    <message>
        <source>Surprise series</source>
        <translation>Série de surpresas</translation>
    </message>
</context>
<context>
    <name>TfrmMsg</name>
    <message>
        <source>Do not show this message again.</source>
        <translation>Não mostrar esta mensagem novamente.</translation>
    </message>
    <message>
        <source>Do not ask me again.</source>
        <translation>Não perguntar novamente.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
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
        <translation>Use apenas caracteres válidos em nomes de arquivo, sem extensão.
Não use estes caracteres: .\/:*?&quot;&lt;&gt;|</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Surprise Custom File Name (without file extension)</source>
        <translation>Nome do arquivo da surpresa (sem extensão)</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Send Compressed Surprises (zip archive)</source>
        <translation>Salvar &amp;&amp; enviar surpresas compactadas (arquivo ZIP)</translation>
    </message>
    <message>
        <source>E-mail surprises as a web page</source>
        <translation>Enviar surpresas como página da web</translation>
    </message>
    <message>
        <source>Large mail services refuse programs as attachments, zipped or not, so most recipients would never get the surprise. A web page gets through and opens on any computer, tablet or phone.</source>
        <translation>Os grandes serviços de e-mail recusam programas como anexo, compactados ou não, então a maioria dos destinatários nunca receberia a surpresa. Uma página da web chega e abre em qualquer computador, tablet ou celular.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Make surprises for</source>
        <translation>Criar surpresas para</translation>
    </message>
    <message>
        <source>Windows PC</source>
        <translation>PC com Windows</translation>
    </message>
    <message>
        <source>Linux PC</source>
        <translation>PC com Linux</translation>
    </message>
</context>
<context>
    <name>TfrmRecordVoice</name>
    <message>
        <source>The input device went away; recording goes on from %1.</source>
        <translation>O dispositivo de entrada não está mais disponível; a gravação continua com %1.</translation>
    </message>
    <message>
        <source>Recording stopped at the 5-minute limit.</source>
        <translation>A gravação parou no limite de 5 minutos.</translation>
    </message>
    <message>
        <source>The input device went away and no other is left, so recording stopped. What was recorded can still be played back and saved.</source>
        <translation>O dispositivo de entrada não está mais disponível e não há nenhum outro, então a gravação parou. Você ainda pode ouvir e salvar o que foi gravado.</translation>
    </message>
    <message>
        <source>Record a voice message</source>
        <translation>Gravar uma mensagem de voz</translation>
    </message>
    <message>
        <source>&amp;Input device:</source>
        <translation>&amp;Dispositivo de entrada:</translation>
    </message>
    <message>
        <source>Input level</source>
        <translation>Nível de entrada</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Nível:</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Gravar</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Parar</translation>
    </message>
    <message>
        <source>&amp;Play back</source>
        <translation>&amp;Ouvir</translation>
    </message>
    <message>
        <source>Recording stops by itself after 5 minutes. Silence at the start and the end is cut when saving.</source>
        <translation>A gravação para sozinha depois de 5 minutos. O silêncio no início e no fim é cortado ao salvar.</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>No microphone or other input device was found. Connect one, or switch it on in the system&apos;s sound settings.</source>
        <translation>Nenhum microfone ou outro dispositivo de entrada foi encontrado. Conecte um ou ative-o nas configurações de som do sistema.</translation>
    </message>
    <message>
        <source>Zorvane could not connect to the sound server, so it cannot record. Check that sound works on this computer, then start Zorvane again.</source>
        <translation>O Zorvane não conseguiu se conectar ao servidor de som e por isso não pode gravar. Verifique se o som funciona neste computador e depois inicie o Zorvane novamente.</translation>
    </message>
    <message>
        <source>The input device %1 could not be opened for recording.</source>
        <translation>Não foi possível abrir o dispositivo de entrada %1 para gravar.</translation>
    </message>
    <message>
        <source>Recording from %1.</source>
        <translation>Gravando a partir de %1.</translation>
    </message>
</context>
<context>
    <name>TfrmSetSound</name>
    <message>
        <source>No sounds found.</source>
        <translation>Nenhum som encontrado.</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Escolher</translation>
    </message>
    <message>
        <source>&amp;Play Sound</source>
        <translation>&amp;Tocar som</translation>
    </message>
    <message>
        <source>S&amp;top Playing</source>
        <translation>&amp;Parar</translation>
    </message>
    <message>
        <source>&amp;Import Sound</source>
        <translation>&amp;Importar som</translation>
    </message>
    <message>
        <source>&amp;Remove Sound</source>
        <translation>&amp;Remover som</translation>
    </message>
    <message>
        <source>Select sound</source>
        <translation>Escolher som</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Escolher</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>All (*.mid;*.wav;*.mp3;*.au)|*.mid;*.wav;*.mp3;*.au|Musical instrument digital interface (*.mid)|*.mid|Wave (*.wav)|*.wav|Mpeg layer 3 (*.mp3)|*.mp3|Audio File (*.au)|*.au</source>
        <translation>Todos (*.mid;*.wav;*.mp3;*.au)|*.mid;*.wav;*.mp3;*.au|Música MIDI (*.mid)|*.mid|Wave (*.wav)|*.wav|MPEG Layer 3 (*.mp3)|*.mp3|Arquivo de áudio (*.au)|*.au</translation>
    </message>
    <message>
        <source>Re&amp;cord...</source>
        <translation>&amp;Gravar...</translation>
    </message>
    <message>
        <source>Record a voice message</source>
        <translation>Gravar uma mensagem de voz</translation>
    </message>
    <message>
        <source>Record...</source>
        <translation>Gravar...</translation>
    </message>
</context>
<context>
    <name>VoiceTexts</name>
    <message>
        <source>Voice message</source>
        <translation>Mensagem de voz</translation>
    </message>
    <message>
        <source>Type a name for the voice message.</source>
        <translation>Digite um nome para a mensagem de voz.</translation>
    </message>
    <message>
        <source>A sound&apos;s name cannot hold any of these characters:
. \ / : * ? &quot; &lt; &gt; |</source>
        <translation>O nome de um som não pode conter nenhum destes caracteres:
. \ / : * ? &quot; &lt; &gt; |</translation>
    </message>
    <message>
        <source>The sound library already has a sound named &quot;%1&quot;. Choose another name.</source>
        <translation>A biblioteca de sons já tem um som chamado &quot;%1&quot;. Escolha outro nome.</translation>
    </message>
    <message>
        <source>Nothing but silence was recorded. Check that the right input device is chosen and that its volume is up, then record again.</source>
        <translation>Só foi gravado silêncio. Verifique se o dispositivo de entrada certo está escolhido e se o volume dele está alto, depois grave de novo.</translation>
    </message>
    <message>
        <source>The voice message could not be encoded as MP3.</source>
        <translation>Não foi possível codificar a mensagem de voz como MP3.</translation>
    </message>
    <message>
        <source>The voice message could not be saved: the sound library&apos;s folder %1 cannot be created.</source>
        <translation>Não foi possível salvar a mensagem de voz: a pasta %1 da biblioteca de sons não pode ser criada.</translation>
    </message>
    <message>
        <source>The voice message could not be saved in the sound library (%1): %2.
The sound library is unchanged.</source>
        <translation>Não foi possível salvar a mensagem de voz na biblioteca de sons (%1): %2.
A biblioteca de sons não foi alterada.</translation>
    </message>
</context>
<context>
    <name>WebDeliveryTexts</name>
    <message>
        <source>Web page (*.html)</source>
        <translation>Página da web (*.html)</translation>
    </message>
</context>
<context>
    <name>ZorvaneApplication</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Ocorreu um erro inesperado.</translation>
    </message>
</context>
</TS>
