<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Autostart</name>
    <message>
        <source>Unable to remove %1</source>
        <translation>Não foi possível remover %1</translation>
    </message>
    <message>
        <source>Unable to create the folder %1</source>
        <translation>Não foi possível criar a pasta %1</translation>
    </message>
    <message>
        <source>Unable to write %1: %2</source>
        <translation>Não foi possível gravar %1: %2</translation>
    </message>
</context>
<context>
    <name>BackupGenerations</name>
    <message>
        <source>The daily backup could not be made: %1 could not be made</source>
        <translation>Não foi possível fazer o backup diário: não foi possível criar %1</translation>
    </message>
    <message>
        <source>The daily backup could not be made: %1 could not be renamed to %2</source>
        <translation>Não foi possível fazer o backup diário: não foi possível renomear %1 para %2</translation>
    </message>
    <message>
        <source>The daily backup could not be made: %1</source>
        <translation>Não foi possível fazer o backup diário: %1</translation>
    </message>
    <message>
        <source>The old backup %1 could not be removed</source>
        <translation>Não foi possível remover o backup antigo %1</translation>
    </message>
</context>
<context>
    <name>BackupStore</name>
    <message>
        <source>its trash cannot be read</source>
        <translation>sua lixeira não pode ser lida</translation>
    </message>
    <message numerus="yes">
        <source>%n in the trash</source>
        <translation>
            <numerusform>%n na lixeira</numerusform>
            <numerusform>%n na lixeira</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CaptionSample</name>
    <message>
        <source>Example Note Caption</source>
        <translation>Exemplo de título de nota</translation>
    </message>
    <message>
        <source>Caption Color</source>
        <translation>Cor do título</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>the template number must be 1 to 10</source>
        <translation>o número do modelo deve estar entre 1 e 10</translation>
    </message>
    <message>
        <source>--export needs the folder to write the notes to</source>
        <translation>--export precisa da pasta onde gravar as notas</translation>
    </message>
    <message>
        <source>--format needs html, rtf or txt</source>
        <translation>--format precisa de html, rtf ou txt</translation>
    </message>
    <message>
        <source>unknown export format %1 (html, rtf or txt)</source>
        <translation>formato de exportação desconhecido %1 (html, rtf ou txt)</translation>
    </message>
    <message>
        <source>unknown argument %1</source>
        <translation>argumento desconhecido %1</translation>
    </message>
    <message>
        <source>--format goes with --export</source>
        <translation>--format acompanha --export</translation>
    </message>
    <message>
        <source>--export runs on its own, without other commands</source>
        <translation>--export é executado sozinho, sem outros comandos</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 precisa de um valor</translation>
    </message>
    <message>
        <source>--restore needs the name of a backup (--restore-list shows them)</source>
        <translation>--restore precisa do nome de um backup (--restore-list os mostra)</translation>
    </message>
    <message>
        <source>--restore takes note numbers (as --restore %1 lists them), not %2</source>
        <translation>--restore recebe números de notas (como --restore %1 os mostra), não %2</translation>
    </message>
    <message>
        <source>--import needs the folder or file of the notes to import</source>
        <translation>--import precisa da pasta ou do arquivo das notas a importar</translation>
    </message>
    <message>
        <source>Usage: quillpad [--new [N] | --hide-all | --manager | --quit | --help]
       quillpad --export DIR [--format html|rtf|txt]
       quillpad --restore-list | --restore BACKUP [NOTE...]
       quillpad --import [FORMAT] PATH

  (no option)   start Quillpad, or bring the running copy forward
  --new [N]     make a new note from template N (default 1)
  --hide-all    hide every open note of the running copy
  --manager     open the Notes &amp; Reminders manager
  --quit        shut the running copy down in order
  --export DIR  write every note to DIR, one file each (default html),
                without a window; the running copy may go on running
  --restore-list  list the daily backups, with their number of notes
  --restore BACKUP  list the notes of a daily backup (named as
                --restore-list shows it), with their numbers
  --restore BACKUP NOTE...  copy those notes back among your notes,
                hidden; no note is overwritten
  --import [FORMAT] PATH  bring in the notes of another program from
                its folder or file: FORMAT is xpad, sticky,
                indicator-stickynotes, stickynotes-applet, gnote or
                tomboy (default auto: told by the files); notes
                imported before are not imported again
  --help        show this text

Qt&apos;s standard options (-style NAME, -platform NAME, -reverse...) are
accepted as well.
Notes are kept in $QUILLPAD_HOME, or else in the folder chosen in
Configure, or else in $XDG_DATA_HOME/Quillpad (~/.local/share/Quillpad).
One copy runs per notes folder, and the
options reach the copy on the same folder.
</source>
        <translation>Uso: quillpad [--new [N] | --hide-all | --manager | --quit | --help]
     quillpad --export PASTA [--format html|rtf|txt]
     quillpad --restore-list | --restore BACKUP [NOTE...]
     quillpad --import [FORMATO] CAMINHO

  (sem opção)     inicia o Quillpad ou traz para a frente a cópia em execução
  --new [N]       cria uma nota a partir do modelo N (padrão 1)
  --hide-all      oculta todas as notas abertas da cópia em execução
  --manager       abre o gerenciador Notas e lembretes
  --quit          encerra de forma ordenada a cópia em execução
  --export PASTA  grava cada nota em PASTA, um arquivo por nota
                  (html por padrão), sem janela; a cópia em execução
                  pode continuar rodando
  --restore-list  listar os backups diários com seu número de notas
  --restore BACKUP  listar as notas de um backup diário (com o nome
                que --restore-list mostra), com seus números
  --restore BACKUP NOTE...  trazer essas notas de volta, ocultas;
                nenhuma nota é sobrescrita
  --import [FORMATO] CAMINHO  trazer as notas de outro programa da sua
                pasta ou arquivo: FORMATO é xpad, sticky,
                indicator-stickynotes, stickynotes-applet, gnote ou
                tomboy (padrão auto: pelos arquivos); notas já
                importadas não são importadas de novo
  --help          mostra este texto

As opções padrão do Qt (-style NOME, -platform NOME, -reverse...) também
são aceitas.
As notas ficam em $QUILLPAD_HOME ou, se não houver, na pasta escolhida em
Configurar ou, por fim, em $XDG_DATA_HOME/Quillpad (~/.local/share/Quillpad).
Roda uma cópia por pasta de notas, e as opções chegam à cópia da mesma
pasta.
</translation>
    </message>
    <message>
        <source>no text is selected on the desktop, and the clipboard holds none</source>
        <translation>nenhum texto está selecionado na área de trabalho, e a área de transferência não tem nenhum</translation>
    </message>
    <message>
        <source>--text needs the text of the new note</source>
        <translation>--text precisa do texto da nova nota</translation>
    </message>
    <message>
        <source>--text and --selection go with --new</source>
        <translation>--text e --selection vão com --new</translation>
    </message>
    <message>
        <source>--text and --selection cannot go together</source>
        <translation>--text e --selection não podem ir juntos</translation>
    </message>
    <message>
        <source>
  --new [N] --text TEXT  make the new note with TEXT in it
  --new [N] --selection  make it with the text selected on the desktop
                (the clipboard&apos;s text when nothing is selected)
  --show-all    show every note of the running copy
</source>
        <translation>
  --new [N] --text TEXTO  criar a nova nota com TEXTO nela
  --new [N] --selection  criá-la com o texto selecionado na área de trabalho
                (o texto da área de transferência quando nada está selecionado)
  --show-all    mostrar todas as notas da cópia em execução
</translation>
    </message>
    <message>
        <source>
  --restore BACKUP lists the notes of the backup&apos;s trash after the
                others, numbered t1, t2...: --restore BACKUP t2
                brings one back
</source>
        <translation>
  --restore BACKUP lista as notas da lixeira do backup depois das
                outras, numeradas t1, t2...: --restore BACKUP t2
                recupera uma
</translation>
    </message>
</context>
<context>
    <name>DesktopAsk</name>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>RTF</source>
        <translation>RTF</translation>
    </message>
    <message>
        <source>Plain text</source>
        <translation>Texto simples</translation>
    </message>
    <message>
        <source>Export Notes</source>
        <translation>Exportar notas</translation>
    </message>
    <message>
        <source>Save each note as:</source>
        <translation>Salvar cada nota como:</translation>
    </message>
    <message>
        <source>Export Notes to Folder</source>
        <translation>Exportar notas para uma pasta</translation>
    </message>
</context>
<context>
    <name>DesktopLinks</name>
    <message>
        <source>No program was found on this desktop to open %1.</source>
        <translation>Nenhum programa foi encontrado nesta área de trabalho para abrir %1.</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copiar link</translation>
    </message>
    <message>
        <source>The help pages are not installed with this copy of Quillpad.</source>
        <translation>As páginas de ajuda não estão instaladas com esta cópia do Quillpad.</translation>
    </message>
    <message>
        <source>No browser was found on this desktop to show the help page %1.</source>
        <translation>Nenhum navegador foi encontrado nesta área de trabalho para mostrar a página de ajuda %1.</translation>
    </message>
    <message>
        <source>Copy Location</source>
        <translation>Copiar endereço</translation>
    </message>
</context>
<context>
    <name>DesktopPickers</name>
    <message>
        <source>Select Alarm Sound</source>
        <translation>Selecionar som do alarme</translation>
    </message>
    <message>
        <source>Wave Files (*.wav *.WAV);;All Files (*)</source>
        <translation>Arquivos Wave (*.wav *.WAV);;Todos os arquivos (*)</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>there are no notes in %1</source>
        <translation>não há notas em %1</translation>
    </message>
    <message>
        <source>1 note exported to %1</source>
        <translation>1 nota exportada para %1</translation>
    </message>
    <message numerus="yes">
        <source>%n notes exported to %1</source>
        <translation>
            <numerusform>%n nota exportada para %1</numerusform>
            <numerusform>%n notas exportadas para %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FirstStartTemplates</name>
    <message>
        <source>Plain Note</source>
        <translation>Nota simples</translation>
    </message>
    <message>
        <source>To-Do List</source>
        <translation>Lista de tarefas</translation>
    </message>
    <message>
        <source>Phone Message</source>
        <translation>Recado telefônico</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>Anotações de reunião</translation>
    </message>
    <message>
        <source>To do, &lt;DATE&gt;</source>
        <extracomment>Keep &lt;DATE&gt;: a new note puts today&apos;s date there</extracomment>
        <translation>A fazer, &lt;DATE&gt;</translation>
    </message>
    <message>
        <source>Phone message</source>
        <translation>Recado telefônico</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>De:</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Número:</translation>
    </message>
    <message>
        <source>Message:</source>
        <translation>Mensagem:</translation>
    </message>
    <message>
        <source>Meeting, &lt;LONGDATE&gt;</source>
        <extracomment>Keep &lt;LONGDATE&gt;: a new note puts today&apos;s date there, written out</extracomment>
        <translation>Reunião, &lt;LONGDATE&gt;</translation>
    </message>
    <message>
        <source>Present:</source>
        <translation>Presentes:</translation>
    </message>
    <message>
        <source>Decisions</source>
        <translation>Decisões</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Ações</translation>
    </message>
    <message>
        <source>Welcome to Quillpad</source>
        <translation>Bem-vindo ao Quillpad</translation>
    </message>
    <message>
        <source>Quillpad keeps sticky notes on your desktop. It runs in the background: find it by its icon, a yellow note, in your panel&apos;s system tray. On a desktop without a tray a small window called Quillpad stands in for it.</source>
        <translation>O Quillpad mantém notas adesivas na sua área de trabalho. Ele roda em segundo plano: você o encontra pelo ícone, uma nota amarela, na bandeja do sistema do seu painel. Numa área de trabalho sem bandeja, uma pequena janela chamada Quillpad faz esse papel.</translation>
    </message>
    <message>
        <source>Make a note:</source>
        <translation>Criar uma nota:</translation>
    </message>
    <message>
        <source>double-click the icon, or click it once to choose a template (a to-do list, a phone message...).</source>
        <translation>clique duas vezes no ícone, ou clique uma vez para escolher um modelo (uma lista de tarefas, um recado telefônico...).</translation>
    </message>
    <message>
        <source>Hide a note:</source>
        <translation>Ocultar uma nota:</translation>
    </message>
    <message>
        <source>the button at the top right of its strip. Hidden notes are kept.</source>
        <translation>o botão no canto superior direito da barra dela. As notas ocultas são guardadas.</translation>
    </message>
    <message>
        <source>Find notes again:</source>
        <translation>Encontrar as notas de novo:</translation>
    </message>
    <message>
        <source>right-click the icon. Notes lists them all, Show All Notes brings back every one, Notes &amp; Reminders searches them.</source>
        <translation>clique com o botão direito no ícone. &quot;Notas&quot; lista todas, &quot;Mostrar todas as notas&quot; traz todas de volta, &quot;Notas e lembretes&quot; pesquisa nelas.</translation>
    </message>
    <message>
        <source>Notes store themselves as you type. The button at the top left of a note opens its menu, with Help.</source>
        <translation>As notas se salvam sozinhas enquanto você digita. O botão no canto superior esquerdo de uma nota abre o menu dela, com a Ajuda.</translation>
    </message>
    <message>
        <source>This note can be thrown away: Trash Note in its menu, or Ctrl+T.</source>
        <translation>Esta nota pode ser jogada fora: &quot;Mover para a lixeira&quot; no menu dela, ou Ctrl+T.</translation>
    </message>
</context>
<context>
    <name>ImportCommand</name>
    <message>
        <source>Imported 1 note from %1</source>
        <translation>1 nota importada de %1</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n notes from %1</source>
        <translation>
            <numerusform>%n nota importada de %1</numerusform>
            <numerusform>%n notas importadas de %1</numerusform>
        </translation>
    </message>
    <message>
        <source> (1 imported before, left as it is)</source>
        <translation> (1 já importada, deixada como está)</translation>
    </message>
    <message numerus="yes">
        <source> (%n imported before, left as they are)</source>
        <translation>
            <numerusform> (%n já importada, deixada como está)</numerusform>
            <numerusform> (%n já importadas, deixadas como estão)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportReader</name>
    <message>
        <source>&quot;bgcolor_hsv&quot; is not three numbers from 0 to 1</source>
        <translation>&quot;bgcolor_hsv&quot; não são três números de 0 a 1</translation>
    </message>
    <message>
        <source>&quot;textcolor&quot; is not three numbers from 0 to 1</source>
        <translation>&quot;textcolor&quot; não são três números de 0 a 1</translation>
    </message>
    <message>
        <source>&quot;font&quot; is not text</source>
        <translation>&quot;font&quot; não é texto</translation>
    </message>
    <message>
        <source>no &quot;notes&quot; list: not an indicator-stickynotes data file</source>
        <translation>sem lista &quot;notes&quot;: não é um arquivo de dados do indicator-stickynotes</translation>
    </message>
    <message>
        <source>category %1: %2</source>
        <translation>categoria %1: %2</translation>
    </message>
    <message>
        <source>note %1: %2</source>
        <translation>nota %1: %2</translation>
    </message>
    <message>
        <source>not a note</source>
        <translation>não é uma nota</translation>
    </message>
    <message>
        <source>a body, uuid, category or time that is not text</source>
        <translation>um body, uuid, category ou horário que não é texto</translation>
    </message>
    <message>
        <source>&quot;position&quot; is not two whole numbers</source>
        <translation>&quot;position&quot; não são dois números inteiros</translation>
    </message>
    <message>
        <source>&quot;size&quot; is not two whole numbers</source>
        <translation>&quot;size&quot; não são dois números inteiros</translation>
    </message>
    <message>
        <source>not valid JSON (%1 at byte %2)</source>
        <translation>JSON inválido (%1 no byte %2)</translation>
    </message>
    <message>
        <source>JSON, but not an object of notes</source>
        <translation>JSON, mas não um objeto de notas</translation>
    </message>
    <message>
        <source>there is no such file or folder</source>
        <translation>esse arquivo ou pasta não existe</translation>
    </message>
    <message>
        <source>the folder holds no notes of xpad, Gnote, Tomboy or Sticky Notes</source>
        <translation>a pasta não contém notas de xpad, Gnote, Tomboy ou Sticky Notes</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>not the notes of a program Quillpad imports from</source>
        <translation>não são notas de um programa do qual o Quillpad importa</translation>
    </message>
    <message>
        <source>: unknown format</source>
        <translation>: formato desconhecido</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>o arquivo não existe</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation>uma pasta, não um arquivo</translation>
    </message>
    <message>
        <source>cannot be opened: </source>
        <translation>não pode ser aberto: </translation>
    </message>
    <message>
        <source>cannot be read: </source>
        <translation>não pode ser lido: </translation>
    </message>
    <message>
        <source>too large for a notes file (over %1 MB)</source>
        <translation>grande demais para um arquivo de notas (mais de %1 MB)</translation>
    </message>
    <message>
        <source>the group &quot;%1&quot; is not a list of notes</source>
        <translation>o grupo &quot;%1&quot; não é uma lista de notas</translation>
    </message>
    <message>
        <source>note %1 of the group &quot;%2&quot;: %3</source>
        <translation>nota %1 do grupo &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>a title, text or colour that is not text</source>
        <translation>um title, text ou colour que não é texto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number</source>
        <translation>&quot;%1&quot; não é um número inteiro</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; is not a colour</source>
        <translation>%1=&quot;%2&quot; não é uma cor</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; is not a number</source>
        <translation>%1=&quot;%2&quot; não é um número</translation>
    </message>
    <message>
        <source>&lt;%1&gt; is not a number: %2</source>
        <translation>&lt;%1&gt; não é um número: %2</translation>
    </message>
    <message>
        <source>a note without &lt;note-content&gt;</source>
        <translation>uma nota sem &lt;note-content&gt;</translation>
    </message>
    <message>
        <source>the folder cannot be read</source>
        <translation>a pasta não pode ser lida</translation>
    </message>
    <message>
        <source>the file holds no XML element</source>
        <translation>o arquivo não contém elemento XML</translation>
    </message>
    <message>
        <source>XML of another kind: its top element is &lt;%1&gt;, not &lt;%2&gt;</source>
        <translation>XML de outro tipo: seu elemento raiz é &lt;%1&gt;, não &lt;%2&gt;</translation>
    </message>
    <message>
        <source>XML of another kind: its &lt;%1&gt; is outside the namespace %2</source>
        <translation>XML de outro tipo: seu &lt;%1&gt; está fora do espaço de nomes %2</translation>
    </message>
    <message>
        <source>not well-formed XML (line %1, column %2: %3)</source>
        <translation>XML malformado (linha %1, coluna %2: %3)</translation>
    </message>
    <message>
        <source>the setting &quot;%1&quot; is not a number: %2</source>
        <translation>a configuração &quot;%1&quot; não é um número: %2</translation>
    </message>
    <message>
        <source>the setting &quot;%1&quot; is neither 1 nor 0: %2</source>
        <translation>a configuração &quot;%1&quot; não é 1 nem 0: %2</translation>
    </message>
    <message>
        <source>the setting &quot;%1&quot; is not a colour: %2</source>
        <translation>a configuração &quot;%1&quot; não é uma cor: %2</translation>
    </message>
    <message>
        <source>not UTF-8 text</source>
        <translation>não é texto UTF-8</translation>
    </message>
    <message>
        <source>line %1 is not an xpad setting</source>
        <translation>a linha %1 não é uma configuração do xpad</translation>
    </message>
    <message>
        <source>names no content file</source>
        <translation>não nomeia arquivo de conteúdo</translation>
    </message>
    <message>
        <source>names a content file xpad does not make: </source>
        <translation>nomeia um arquivo de conteúdo que o xpad não cria: </translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>a pasta não existe</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Não foi possível ler %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Não foi possível gravar %1: %2</translation>
    </message>
    <message>
        <source>Refused to write [%1] %2: the text would break the file</source>
        <translation>[%1] %2 não foi gravado: o texto danificaria o arquivo</translation>
    </message>
</context>
<context>
    <name>NoteExport</name>
    <message>
        <source>Untitled note</source>
        <translation>Nota sem título</translation>
    </message>
    <message>
        <source>Unable to create the folder %1</source>
        <translation>Não foi possível criar a pasta %1</translation>
    </message>
    <message>
        <source>Unable to write %1</source>
        <translation>Não foi possível gravar %1</translation>
    </message>
</context>
<context>
    <name>NoteRecord</name>
    <message>
        <source> (conflict)</source>
        <extracomment>Follows the caption of a note kept beside another program&apos;s change</extracomment>
        <translation> (conflito)</translation>
    </message>
</context>
<context>
    <name>NoteTable</name>
    <message>
        <source>The note is locked by another program.</source>
        <translation>A nota está bloqueada por outro programa.</translation>
    </message>
    <message>
        <source>The notes&apos; texts are locked by another program.</source>
        <translation>Os textos das notas estão bloqueados por outro programa.</translation>
    </message>
    <message>
        <source>The text cannot be read</source>
        <translation>Não é possível ler o texto</translation>
    </message>
    <message>
        <source>The note was deleted by another program.</source>
        <translation>A nota foi excluída por outro programa.</translation>
    </message>
    <message>
        <source>(text cannot be read)</source>
        <translation>(texto ilegível)</translation>
    </message>
</context>
<context>
    <name>NoteTitle</name>
    <message>
        <source>(empty note)</source>
        <translation>(nota vazia)</translation>
    </message>
</context>
<context>
    <name>NotesFolder</name>
    <message>
        <source>The notes folder could not be changed: %1</source>
        <translation>Não foi possível trocar a pasta de notas: %1</translation>
    </message>
    <message>
        <source>The notes could not be moved: %1</source>
        <translation>Não foi possível mover as notas: %1</translation>
    </message>
</context>
<context>
    <name>NotesFolderMove</name>
    <message>
        <source>the copy is not as long as the file</source>
        <translation>a cópia é menor que o arquivo</translation>
    </message>
    <message>
        <source>The notes are in %1 already.</source>
        <translation>As notas já estão em %1.</translation>
    </message>
    <message>
        <source>%1 holds notes of its own (%2): open it instead, or choose an empty folder.</source>
        <translation>%1 tem notas próprias (%2): abra essa pasta ou escolha uma pasta vazia.</translation>
    </message>
    <message>
        <source>%1 could not be had alone (another program may have it open)</source>
        <translation>Não foi possível abrir %1 com exclusividade (talvez outro programa o tenha aberto)</translation>
    </message>
    <message>
        <source>%1 could not be made.</source>
        <translation>Não foi possível criar %1.</translation>
    </message>
    <message>
        <source>The notes could not be copied to %1 (%2); they stay in %3.</source>
        <translation>Não foi possível copiar as notas para %1 (%2); elas continuam em %3.</translation>
    </message>
    <message>
        <source>%1 could not be put in place; the notes stay in %2.</source>
        <translation>Não foi possível colocar %1 no lugar; as notas continuam em %2.</translation>
    </message>
    <message>
        <source>The notes were moved to %1, but these old files could not be removed:
%2</source>
        <translation>As notas foram movidas para %1, mas não foi possível remover estes arquivos antigos:
%2</translation>
    </message>
</context>
<context>
    <name>Placeholders</name>
    <message>
        <source>dddd, MMMM d, yyyy</source>
        <comment>Date format of &lt;LONGDATE&gt; (QLocale&apos;s letters)</comment>
        <translation>dddd, d &apos;de&apos; MMMM &apos;de&apos; yyyy</translation>
    </message>
</context>
<context>
    <name>ReminderTypeList</name>
    <message>
        <source>Every Monday</source>
        <translation>Toda segunda-feira</translation>
    </message>
    <message>
        <source>Every Tuesday</source>
        <translation>Toda terça-feira</translation>
    </message>
    <message>
        <source>Every Wednesday</source>
        <translation>Toda quarta-feira</translation>
    </message>
    <message>
        <source>Every Thursday</source>
        <translation>Toda quinta-feira</translation>
    </message>
    <message>
        <source>Every Friday</source>
        <translation>Toda sexta-feira</translation>
    </message>
    <message>
        <source>Every Saturday</source>
        <translation>Todo sábado</translation>
    </message>
    <message>
        <source>Every Sunday</source>
        <translation>Todo domingo</translation>
    </message>
    <message>
        <source>dddd, MMMM d, yyyy</source>
        <comment>Date format of a reminder due once (QLocale: dddd weekday, MMMM month)</comment>
        <translation>dddd, d &apos;de&apos; MMMM &apos;de&apos; yyyy</translation>
    </message>
    <message>
        <source>MMMM d</source>
        <comment>Date format of a yearly reminder: the month and the day (QLocale&apos;s letters)</comment>
        <translation>d &apos;de&apos; MMMM</translation>
    </message>
    <message>
        <source>Every Month on the %1</source>
        <comment>%1: the day of the month</comment>
        <translation>Todo mês no dia %1</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>Todos os dias</translation>
    </message>
    <message>
        <source>Every Weekday</source>
        <translation>Todos os dias úteis</translation>
    </message>
    <message>
        <source>Every Year on %1</source>
        <translation>Todo ano em %1</translation>
    </message>
</context>
<context>
    <name>RestoreCommand</name>
    <message>
        <source>There are no daily backups in %1</source>
        <translation>Não há backups diários em %1</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>não pode ser lido</translation>
    </message>
    <message>
        <source>1 note</source>
        <translation>1 nota</translation>
    </message>
    <message numerus="yes">
        <source>%n notes</source>
        <translation>
            <numerusform>%n nota</numerusform>
            <numerusform>%n notas</numerusform>
        </translation>
    </message>
    <message>
        <source>1 note restored from %1, hidden: Notes &amp; Reminders shows it</source>
        <translation>1 nota restaurada de %1, oculta: Notas e lembretes a mostra</translation>
    </message>
    <message numerus="yes">
        <source>%n notes restored from %1, hidden: Notes &amp; Reminders shows them</source>
        <translation>
            <numerusform>%n nota restaurada de %1, oculta: Notas e lembretes a mostra</numerusform>
            <numerusform>%n notas restauradas de %1, ocultas: Notas e lembretes as mostra</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunStatus</name>
    <message>
        <source>error %1</source>
        <translation>erro %1</translation>
    </message>
</context>
<context>
    <name>TXbGrid</name>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Delete record?</source>
        <translation>Excluir o registro?</translation>
    </message>
</context>
<context>
    <name>TXbGridModel</name>
    <message>
        <source>The record is locked by another program.</source>
        <translation>O registro está bloqueado por outro programa.</translation>
    </message>
    <message>
        <source>The record could not be written</source>
        <translation>Não foi possível gravar o registro</translation>
    </message>
    <message>
        <source>The record could not be written: </source>
        <translation>Não foi possível gravar o registro: </translation>
    </message>
    <message>
        <source>The record could not be deleted</source>
        <translation>Não foi possível excluir o registro</translation>
    </message>
    <message>
        <source>The record could not be appended</source>
        <translation>Não foi possível acrescentar o registro</translation>
    </message>
</context>
<context>
    <name>TXbOnlyOne</name>
    <message>
        <source>Cannot reach %1: %2</source>
        <translation>Não foi possível alcançar %1: %2</translation>
    </message>
    <message>
        <source>Cannot register %1: %2</source>
        <translation>Não foi possível registrar %1: %2</translation>
    </message>
</context>
<context>
    <name>TableSnapshot</name>
    <message>
        <source>error %1</source>
        <translation>erro %1</translation>
    </message>
    <message>
        <source>%1 could not be copied: it does not exist</source>
        <translation>Não foi possível copiar %1: ele não existe</translation>
    </message>
    <message>
        <source>%1 could not be opened to be copied: %2</source>
        <translation>Não foi possível abrir %1 para copiá-lo: %2</translation>
    </message>
    <message>
        <source>%1 could not be copied: another program kept writing it for %2 seconds</source>
        <translation>Não foi possível copiar %1: outro programa ficou gravando nele por %2 segundos</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>Não foi possível ler %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Não foi possível gravar %1: %2</translation>
    </message>
</context>
<context>
    <name>TableTexts</name>
    <message>
        <source>The notes could not be read for the search</source>
        <translation>Não foi possível ler as notas para a pesquisa</translation>
    </message>
    <message>
        <source>A note&apos;s text could not be read for the search</source>
        <translation>Não foi possível ler o texto de uma nota para a pesquisa</translation>
    </message>
    <message>
        <source>A note could not be read for the search</source>
        <translation>Não foi possível ler uma nota para a pesquisa</translation>
    </message>
</context>
<context>
    <name>XbBackupStore</name>
    <message>
        <source>There is no backup named %1</source>
        <translation>Não há backup chamado %1</translation>
    </message>
    <message>
        <source>The backup %1 holds no notes table</source>
        <translation>O backup %1 não contém tabela de notas</translation>
    </message>
    <message>
        <source>The backup %1 could not be read</source>
        <translation>Não foi possível ler o backup %1</translation>
    </message>
    <message>
        <source>There are no notes in %1 to restore into</source>
        <translation>Não há notas em %1 para onde restaurar</translation>
    </message>
    <message>
        <source>Unable to open </source>
        <translation>Não foi possível abrir </translation>
    </message>
    <message>
        <source>Note %1 of the backup %2 could not be restored</source>
        <translation>Não foi possível restaurar a nota %1 do backup %2</translation>
    </message>
    <message>
        <source>The backup %1 has no note %2</source>
        <translation>O backup %1 não tem a nota %2</translation>
    </message>
    <message>
        <source>The trash of the backup %1 could not be read</source>
        <translation>Não foi possível ler a lixeira do backup %1</translation>
    </message>
</context>
<context>
    <name>XbImportStore</name>
    <message>
        <source>Unknown import format %1 (xpad, sticky, indicator-stickynotes, stickynotes-applet, gnote, tomboy or auto)</source>
        <translation>Formato de importação desconhecido %1 (xpad, sticky, indicator-stickynotes, stickynotes-applet, gnote, tomboy ou auto)</translation>
    </message>
    <message>
        <source>Nothing was imported: %1</source>
        <translation>Nada foi importado: %1</translation>
    </message>
    <message>
        <source>The notes folder %1 could not be made</source>
        <translation>A pasta de notas %1 não pôde ser criada</translation>
    </message>
    <message>
        <source>The notes table %1 is locked by another program; nothing was imported. Try again in a moment.</source>
        <translation>A tabela de notas %1 está bloqueada por outro programa; nada foi importado. Tente de novo em instantes.</translation>
    </message>
    <message>
        <source>The notes could not be written to %1: %2</source>
        <translation>As notas não puderam ser gravadas em %1: %2</translation>
    </message>
    <message>
        <source>; nothing was imported.</source>
        <translation>; nada foi importado.</translation>
    </message>
    <message>
        <source>; some of the imported notes could not be taken out again and are in the notes, hidden or shown.</source>
        <translation>; algumas das notas importadas não puderam ser retiradas e continuam entre as notas, ocultas ou visíveis.</translation>
    </message>
</context>
<context>
    <name>XbManagerStore</name>
    <message>
        <source>Note Caption</source>
        <translation>Título da nota</translation>
    </message>
    <message>
        <source>(no caption)</source>
        <translation>(sem título)</translation>
    </message>
    <message>
        <source>Showing</source>
        <translation>Visível</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Criada</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Lembrete</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Expira</translation>
    </message>
    <message>
        <source>Expire Date</source>
        <translation>Data de expiração</translation>
    </message>
    <message>
        <source>A table could not be closed</source>
        <translation>Não foi possível fechar uma tabela</translation>
    </message>
    <message>
        <source>Unable to open </source>
        <translation>Não foi possível abrir </translation>
    </message>
    <message>
        <source>The page could not be shown</source>
        <translation>Não foi possível mostrar a página</translation>
    </message>
    <message>
        <source>The trash could not be read again</source>
        <translation>Não foi possível reler a lixeira</translation>
    </message>
    <message>
        <source>The notes could not be read again</source>
        <translation>Não foi possível reler as notas</translation>
    </message>
    <message>
        <source>The page could not be read</source>
        <translation>Não foi possível ler a página</translation>
    </message>
    <message>
        <source>The note could not be found</source>
        <translation>A nota não foi encontrada</translation>
    </message>
    <message>
        <source>The note could not be read</source>
        <translation>Não foi possível ler a nota</translation>
    </message>
    <message>
        <source>The note could not be written</source>
        <translation>Não foi possível gravar a nota</translation>
    </message>
    <message>
        <source>The table could not be read</source>
        <translation>Não foi possível ler a tabela</translation>
    </message>
    <message>
        <source>The note could not be moved to the trash</source>
        <translation>Não foi possível mover a nota para a lixeira</translation>
    </message>
    <message>
        <source>The note could not be restored</source>
        <translation>Não foi possível restaurar a nota</translation>
    </message>
    <message>
        <source>The trashed copy could not be deleted</source>
        <translation>Não foi possível excluir a cópia na lixeira</translation>
    </message>
    <message>
        <source>The trash could not be read</source>
        <translation>Não foi possível ler a lixeira</translation>
    </message>
    <message>
        <source>A trashed note could not be deleted</source>
        <translation>Não foi possível excluir uma nota da lixeira</translation>
    </message>
    <message>
        <source>A note could not be read for the export</source>
        <translation>Não foi possível ler uma nota para a exportação</translation>
    </message>
</context>
<context>
    <name>XbNoteStore</name>
    <message>
        <source>the notes store is busy with another command</source>
        <translation>o armazenamento de notas está ocupado com outro comando</translation>
    </message>
    <message>
        <source>Unable to open </source>
        <translation>Não foi possível abrir </translation>
    </message>
    <message>
        <source>The note could not be found: </source>
        <translation>A nota não foi encontrada: </translation>
    </message>
    <message>
        <source>The notes could not be read</source>
        <translation>Não foi possível ler as notas</translation>
    </message>
    <message>
        <source>The note could not be read</source>
        <translation>Não foi possível ler a nota</translation>
    </message>
    <message>
        <source>The note could not be written</source>
        <translation>Não foi possível gravar a nota</translation>
    </message>
    <message>
        <source>The note could not be made</source>
        <translation>Não foi possível criar a nota</translation>
    </message>
    <message>
        <source>The template could not be read</source>
        <translation>Não foi possível ler o modelo</translation>
    </message>
    <message>
        <source>The templates could not be read</source>
        <translation>Não foi possível ler os modelos</translation>
    </message>
    <message>
        <source>Template %1 could not be read</source>
        <translation>Não foi possível ler o modelo %1</translation>
    </message>
    <message>
        <source>The template could not be written</source>
        <translation>Não foi possível gravar o modelo</translation>
    </message>
    <message>
        <source>The template is locked by another program.</source>
        <translation>O modelo está bloqueado por outro programa.</translation>
    </message>
    <message>
        <source>The expired notes could not be checked</source>
        <translation>Não foi possível verificar as notas expiradas</translation>
    </message>
    <message>
        <source>An expired note could not be hidden</source>
        <translation>Não foi possível ocultar uma nota expirada</translation>
    </message>
    <message>
        <source>The reminders could not be checked</source>
        <translation>Não foi possível verificar os lembretes</translation>
    </message>
    <message>
        <source>A reminder could not be read</source>
        <translation>Não foi possível ler um lembrete</translation>
    </message>
    <message>
        <source>A reminder&apos;s firing could not be recorded</source>
        <translation>Não foi possível registrar o disparo de um lembrete</translation>
    </message>
    <message>
        <source>Back Up</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Backing up notes file</source>
        <translation>Fazendo backup do arquivo de notas</translation>
    </message>
    <message>
        <source>The notes could not be backed up: %1 could not be made</source>
        <translation>Não foi possível fazer backup das notas: não foi possível criar %1</translation>
    </message>
    <message>
        <source>The notes could not be backed up: %1 could not be replaced</source>
        <translation>Não foi possível fazer backup das notas: não foi possível substituir %1</translation>
    </message>
    <message>
        <source>The notes could not be backed up: %1 could not be copied to %2</source>
        <translation>Não foi possível fazer backup das notas: não foi possível copiar %1 para %2</translation>
    </message>
    <message>
        <source>Compacting</source>
        <translation>Compactando</translation>
    </message>
    <message>
        <source>Compacting Trash Bin</source>
        <translation>Compactando a lixeira</translation>
    </message>
    <message>
        <source>The trash could not be emptied</source>
        <translation>Não foi possível esvaziar a lixeira</translation>
    </message>
    <message>
        <source>The trash could not be packed</source>
        <translation>Não foi possível compactar a lixeira</translation>
    </message>
    <message>
        <source>The notes could not be shut down</source>
        <translation>Não foi possível fechar as notas</translation>
    </message>
    <message>
        <source>The clean stop could not be recorded</source>
        <translation>Não foi possível registrar o encerramento correto</translation>
    </message>
    <message>
        <source>The notes could not be backed up</source>
        <translation>Não foi possível fazer backup das notas</translation>
    </message>
    <message>
        <source>it is missing</source>
        <translation>ele não existe</translation>
    </message>
    <message>
        <source>the folder cannot be written</source>
        <translation>não é possível gravar na pasta</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>o disco está cheio</translation>
    </message>
    <message>
        <source>another program has it to itself</source>
        <translation>outro programa o abriu com exclusividade</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>ele está danificado</translation>
    </message>
    <message>
        <source>The notes folder %1 cannot be written (%2): the notes are shown, but no change can be saved until it can be written again.</source>
        <translation>Não é possível gravar na pasta de notas %1 (%2): as notas são mostradas, mas nenhuma alteração pode ser salva até que seja possível gravar nela de novo.</translation>
    </message>
    <message>
        <source>The index %1 of %2 was missing</source>
        <translation>O índice %1 de %2 não existia</translation>
    </message>
    <message>
        <source>The index %1 of %2 was damaged (%3)</source>
        <translation>O índice %1 de %2 estava danificado (%3)</translation>
    </message>
    <message>
        <source>; it was built again from the table.</source>
        <translation>; ele foi reconstruído a partir da tabela.</translation>
    </message>
    <message>
        <source>; it could not be built again, so the notes are read without it.</source>
        <translation>; não foi possível reconstruí-lo, por isso as notas são lidas sem ele.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (record %2)</source>
        <translation>&quot;%1&quot; (registro %2)</translation>
    </message>
    <message>
        <source>(no caption)</source>
        <translation>(sem título)</translation>
    </message>
    <message numerus="yes">
        <source>The text of %n note(s) cannot be read from %1. Each shows without its text, and its text is kept in the file as it is for a repair (xbtool check tells more):
</source>
        <translation>
            <numerusform>Não é possível ler o texto de %n nota em %1. Ela aparece sem o texto, que é mantido como está no arquivo para um reparo (xbtool check dá mais detalhes):
</numerusform>
            <numerusform>Não é possível ler o texto de %n notas em %1. Cada uma aparece sem o texto, que é mantido como está no arquivo para um reparo (xbtool check dá mais detalhes):
</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 could not be opened again</source>
        <translation>Não foi possível reabrir %1</translation>
    </message>
    <message>
        <source>%1 could not be packed</source>
        <translation>Não foi possível compactar %1</translation>
    </message>
    <message>
        <source>The indexes could not be rebuilt</source>
        <translation>Não foi possível reconstruir os índices</translation>
    </message>
    <message>
        <source>%1 could not be closed: %2</source>
        <translation>Não foi possível fechar %1: %2</translation>
    </message>
    <message>
        <source>The clean stop could not be recorded: </source>
        <translation>Não foi possível registrar o encerramento correto: </translation>
    </message>
    <message>
        <source>The welcome note could not be written</source>
        <translation>Não foi possível gravar a nota de boas-vindas</translation>
    </message>
    <message>
        <source>Making the daily backup</source>
        <translation>Criando o backup diário</translation>
    </message>
    <message>
        <source>The daily backup could not be made</source>
        <translation>Não foi possível fazer o backup diário</translation>
    </message>
</context>
<context>
    <name>qp::CaptionFontDialog</name>
    <message>
        <source>Caption Font</source>
        <translation>Fonte do título</translation>
    </message>
    <message>
        <source>Example Note Caption</source>
        <translation>Exemplo de título de nota</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Fonte:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Tamanho:</translation>
    </message>
</context>
<context>
    <name>qp::DBusService</name>
    <message>
        <source>The template number must be 1 to 10.</source>
        <translation>O número do modelo deve ser de 1 a 10.</translation>
    </message>
    <message>
        <source>Quillpad has no action called &quot;%1&quot;.</source>
        <translation>O Quillpad não tem nenhuma ação chamada &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Quillpad opens only files on this computer, not %1.</source>
        <translation>O Quillpad abre apenas arquivos deste computador, não %1.</translation>
    </message>
    <message>
        <source>Quillpad is starting or shutting down.</source>
        <translation>O Quillpad está iniciando ou encerrando.</translation>
    </message>
    <message>
        <source>There is no note %1.</source>
        <translation>Não existe a nota %1.</translation>
    </message>
    <message>
        <source>Note %1 is locked by another program; nothing was changed. Try again in a moment.</source>
        <translation>A nota %1 está bloqueada por outro programa; nada foi alterado. Tente de novo em instantes.</translation>
    </message>
    <message>
        <source>Not every note could be hidden; these stay showing: %1. %2</source>
        <translation>Nem todas as notas puderam ser ocultadas; estas continuam visíveis: %1. %2</translation>
    </message>
    <message>
        <source>Quillpad is in the middle of another change of the notes; try again in a moment.</source>
        <translation>O Quillpad está no meio de outra alteração das notas; tente de novo em instantes.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date and time such as 2026-12-24T09:00.</source>
        <translation>&quot;%1&quot; não é uma data e hora como 2026-12-24T09:00.</translation>
    </message>
    <message>
        <source>The repeat must be 0 (once) to 5 (every year).</source>
        <translation>A repetição deve ser de 0 (uma vez) a 5 (todo ano).</translation>
    </message>
    <message>
        <source>The object %1 on the session bus is taken.</source>
        <translation>O objeto %1 no barramento da sessão está ocupado.</translation>
    </message>
    <message>
        <source>The name %1 on the session bus belongs to another program.</source>
        <translation>O nome %1 no barramento da sessão pertence a outro programa.</translation>
    </message>
</context>
<context>
    <name>qp::FindReplaceDialog</name>
    <message>
        <source>Replace &amp;with:</source>
        <translation>Substituir &amp;por:</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Localizar:</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>Diferenciar &amp;maiúsculas e minúsculas</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>Localizar pró&amp;xima</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Substituir</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation>Substituir &amp;todas</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>Cannot find &quot;%1&quot;</source>
        <translation>Não foi possível encontrar &quot;%1&quot;</translation>
    </message>
    <message numerus="yes">
        <source>%n replacement(s)</source>
        <translation>
            <numerusform>%n substituição</numerusform>
            <numerusform>%n substituições</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qp::GlobalShortcut</name>
    <message>
        <source>The desktop did not let Quillpad have %1: it may be taken by another program. Choose another shortcut, or change it in the desktop&apos;s own keyboard settings.</source>
        <translation>A área de trabalho não deixou o Quillpad usar %1: talvez outro programa o use. Escolha outro atalho, ou altere-o nas configurações de teclado da área de trabalho.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a key combination.</source>
        <translation>&quot;%1&quot; não é uma combinação de teclas.</translation>
    </message>
    <message>
        <source>New Note</source>
        <translation>Nova nota</translation>
    </message>
    <message>
        <source>%1 is already taken by another program. Choose another shortcut, or leave the field blank for none.</source>
        <translation>%1 já está em uso por outro programa. Escolha outro atalho, ou deixe o campo vazio para nenhum.</translation>
    </message>
    <message>
        <source>%1 cannot be used: this keyboard has no such key.</source>
        <translation>%1 não pode ser usado: este teclado não tem essa tecla.</translation>
    </message>
    <message>
        <source>This desktop offers no way to use a shortcut outside Quillpad&apos;s own windows.</source>
        <translation>Esta área de trabalho não oferece meio de usar um atalho fora das janelas do Quillpad.</translation>
    </message>
</context>
<context>
    <name>qp::ParagraphDialog</name>
    <message>
        <source>Paragraph</source>
        <translation>Parágrafo</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>À esquerda</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centralizado</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>À direita</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Justificado</translation>
    </message>
    <message>
        <source>&amp;Alignment:</source>
        <translation>&amp;Alinhamento:</translation>
    </message>
    <message>
        <source>&amp;Left indent (pt):</source>
        <translation>Recuo à &amp;esquerda (pt):</translation>
    </message>
    <message>
        <source>&amp;Right indent (pt):</source>
        <translation>Recuo à &amp;direita (pt):</translation>
    </message>
    <message>
        <source>&amp;First line (pt):</source>
        <translation>&amp;Primeira linha (pt):</translation>
    </message>
    <message>
        <source>Space &amp;before (pt):</source>
        <translation>Espaço a&amp;ntes (pt):</translation>
    </message>
    <message>
        <source>Space &amp;after (pt):</source>
        <translation>Espaço dep&amp;ois (pt):</translation>
    </message>
    <message>
        <source>As its text reads</source>
        <translation>Conforme o texto</translation>
    </message>
    <message>
        <source>Left to right</source>
        <translation>Da esquerda para a direita</translation>
    </message>
    <message>
        <source>Right to left</source>
        <translation>Da direita para a esquerda</translation>
    </message>
    <message>
        <source>&amp;Direction:</source>
        <translation>Di&amp;reção:</translation>
    </message>
</context>
<context>
    <name>qp::RichEdit</name>
    <message>
        <source>Insert Object</source>
        <translation>Inserir objeto</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif);;All files (*)</source>
        <translation>Imagens (*.png *.jpg *.jpeg *.bmp *.gif);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Printing is not available: %1</source>
        <translation>A impressão não está disponível: %1</translation>
    </message>
    <message>
        <source>the print module was not found</source>
        <translation>o módulo de impressão não foi encontrado</translation>
    </message>
</context>
<context>
    <name>qp::RichEditActions</name>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Editar...</translation>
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
        <translation>Co&amp;lar</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Negrito</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Itálico</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Sublinhado</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Fonte...</translation>
    </message>
    <message>
        <source>Bu&amp;llet</source>
        <translation>&amp;Marcador</translation>
    </message>
    <message>
        <source>P&amp;aragraph...</source>
        <translation>&amp;Parágrafo...</translation>
    </message>
    <message>
        <source>Ta&amp;bs...</source>
        <translation>T&amp;abulações...</translation>
    </message>
    <message>
        <source>F&amp;ind...</source>
        <translation>Locali&amp;zar...</translation>
    </message>
    <message>
        <source>&amp;Replace...</source>
        <translation>Su&amp;bstituir...</translation>
    </message>
    <message>
        <source>Insert &amp;Object...</source>
        <translation>Inserir &amp;objeto...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Imp&amp;rimir...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>&amp;Visualizar impressão...</translation>
    </message>
    <message>
        <source>Chec&amp;klist</source>
        <translation>Lista de &amp;verificação</translation>
    </message>
    <message>
        <source>Checklist: a box at the start of each selected line</source>
        <translation>Lista de verificação: uma caixa no início de cada linha selecionada</translation>
    </message>
</context>
<context>
    <name>qp::RichEditDialog</name>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Formatting</source>
        <translation>Formatação</translation>
    </message>
</context>
<context>
    <name>qp::TFrmAlarm</name>
    <message>
        <source>Note Alarm</source>
        <translation>Alarme da nota</translation>
    </message>
    <message>
        <source>The following alarm has activated:</source>
        <translation>O seguinte alarme foi disparado:</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Soneca</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Note text</source>
        <translation>Texto da nota</translation>
    </message>
</context>
<context>
    <name>qp::TFrmConfig</name>
    <message>
        <source>Configure Quillpad</source>
        <translation>Configurar o Quillpad</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Lembretes</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Modelos</translation>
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
        <source>&lt;b&gt;Quillpad&lt;/b&gt;</source>
        <translation>&lt;b&gt;Quillpad&lt;/b&gt;</translation>
    </message>
    <message>
        <source>These preferences control global settings for Quillpad.  </source>
        <translation>Estas preferências controlam as configurações gerais do Quillpad.</translation>
    </message>
    <message>
        <source>Load Quillpad during Windows Startup</source>
        <translation>Carregar o Quillpad ao iniciar o sistema</translation>
    </message>
    <message>
        <source>Backup Notes upon Exit of Quillpad</source>
        <translation>Fazer backup das notas ao sair do Quillpad</translation>
    </message>
    <message>
        <source>Empty Note Trash Bin upon Exit of Quillpad</source>
        <translation>Esvaziar a lixeira de notas ao sair do Quillpad</translation>
    </message>
    <message>
        <source>Enable Sound Effects</source>
        <translation>Ativar efeitos sonoros</translation>
    </message>
    <message>
        <source>Enable URL &amp;&amp; E-Mail addresses in Notes</source>
        <translation>Ativar URLs &amp;&amp; endereços de e-mail nas notas</translation>
    </message>
    <message>
        <source>Display Quillpad Icon on Windows Taskbar</source>
        <translation>Mostrar o ícone do Quillpad na barra de tarefas</translation>
    </message>
    <message>
        <source>Use these settings to control whether or not a sound is played for reminder notes.</source>
        <translation>Use estas configurações para decidir se um som é tocado nas notas com lembrete.</translation>
    </message>
    <message>
        <source>Play sound when reminder activates</source>
        <translation>Tocar um som quando o lembrete disparar</translation>
    </message>
    <message>
        <source>Select Sound...</source>
        <translation>Selecionar som...</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testar</translation>
    </message>
    <message>
        <source>Top Left Corner</source>
        <translation>Canto superior esquerdo</translation>
    </message>
    <message>
        <source>Top Right Corner</source>
        <translation>Canto superior direito</translation>
    </message>
    <message>
        <source>Bottom Left Corner</source>
        <translation>Canto inferior esquerdo</translation>
    </message>
    <message>
        <source>Bottom Right Corner</source>
        <translation>Canto inferior direito</translation>
    </message>
    <message>
        <source>Sound File</source>
        <translation>Arquivo de som</translation>
    </message>
    <message>
        <source>Repeat Reminder sound every</source>
        <translation>Repetir o som do lembrete a cada</translation>
    </message>
    <message>
        <source>minutes.</source>
        <translation>minutos.</translation>
    </message>
    <message>
        <source>Set Snooze to last for </source>
        <translation>Duração da soneca: </translation>
    </message>
    <message>
        <source>Reminder Notification Position</source>
        <translation>Posição do aviso de lembrete</translation>
    </message>
    <message>
        <source>Templates enable you to easily define different styles of notes, each with their own specific formatting, color and text contents.</source>
        <translation>Os modelos permitem definir com facilidade estilos diferentes de nota, cada um com sua formatação, cor e conteúdo próprios.</translation>
    </message>
    <message>
        <source>Edit Properties...</source>
        <translation>Editar propriedades...</translation>
    </message>
    <message>
        <source>Remove Template</source>
        <translation>Remover modelo</translation>
    </message>
    <message>
        <source>Unable to locate </source>
        <translation>Não foi possível localizar </translation>
    </message>
    <message>
        <source>Template %1 - Not Set</source>
        <translation>Modelo %1 – não definido</translation>
    </message>
    <message>
        <source>The template could not be read: %1</source>
        <translation>Não foi possível ler o modelo: %1</translation>
    </message>
    <message>
        <source>The template could not be saved: %1</source>
        <translation>Não foi possível salvar o modelo: %1</translation>
    </message>
    <message>
        <source>The template could not be removed: %1</source>
        <translation>Não foi possível remover o modelo: %1</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Plays the sound file</source>
        <translation>Toca o arquivo de som</translation>
    </message>
    <message>
        <source>Notes Folder</source>
        <translation>Pasta de notas</translation>
    </message>
    <message>
        <source>Quillpad keeps your notes, their trash, the templates and these settings in the notes folder:</source>
        <translation>O Quillpad guarda suas notas, a lixeira delas, os modelos e estas configurações na pasta de notas:</translation>
    </message>
    <message>
        <source>&amp;Open Another Folder...</source>
        <translation>&amp;Abrir outra pasta...</translation>
    </message>
    <message>
        <source>&amp;Move Notes To...</source>
        <translation>&amp;Mover notas para...</translation>
    </message>
    <message>
        <source>QUILLPAD_HOME names the notes folder, and wins over a folder chosen here.</source>
        <translation>QUILLPAD_HOME define a pasta de notas e tem prioridade sobre uma pasta escolhida aqui.</translation>
    </message>
    <message>
        <source>Move the Notes To</source>
        <translation>Mover as notas para</translation>
    </message>
    <message>
        <source>Open Another Notes Folder</source>
        <translation>Abrir outra pasta de notas</translation>
    </message>
    <message>
        <source>The notes are in %1 already.</source>
        <translation>As notas já estão em %1.</translation>
    </message>
    <message>
        <source>When you press OK, the notes are moved to %1 and Quillpad starts again there.</source>
        <translation>Ao clicar em OK, as notas serão movidas para %1 e o Quillpad será reiniciado lá.</translation>
    </message>
    <message>
        <source>When you press OK, Quillpad starts again with the notes of %1.</source>
        <translation>Ao clicar em OK, o Quillpad será reiniciado com as notas de %1.</translation>
    </message>
    <message>
        <source>Strike Through Ticked Checklist Items</source>
        <translation>Riscar os itens marcados das listas</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>Daily backups to keep:</source>
        <translation>Backups diários a manter:</translation>
    </message>
    <message>
        <source>New note from anywhere:</source>
        <translation>Nova nota de qualquer lugar:</translation>
    </message>
    <message>
        <source>New note from anywhere</source>
        <translation>Nova nota de qualquer lugar</translation>
    </message>
    <message>
        <source>Clear the shortcut</source>
        <translation>Limpar o atalho</translation>
    </message>
</context>
<context>
    <name>qp::TFrmImport</name>
    <message>
        <source>Import Notes</source>
        <translation>Importar notas</translation>
    </message>
    <message>
        <source>Bring in the notes of another note program. Each note keeps its text, caption, colour, place and size; the other program&apos;s files are left as they are, and notes imported before are not imported again.</source>
        <translation>Traga as notas de outro programa de notas. Cada nota mantém texto, título, cor, posição e tamanho; os arquivos do outro programa ficam como estão, e notas já importadas não são importadas de novo.</translation>
    </message>
    <message>
        <source>Found on this &amp;computer:</source>
        <translation>Encontradas neste &amp;computador:</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>não pode ser lido</translation>
    </message>
    <message>
        <source>1 note</source>
        <translation>1 nota</translation>
    </message>
    <message numerus="yes">
        <source>%n notes</source>
        <translation>
            <numerusform>%n nota</numerusform>
            <numerusform>%n notas</numerusform>
        </translation>
    </message>
    <message>
        <source>No notes of xpad, Sticky Notes, Indicator Stickynotes, the sticky-notes applets, Gnote or Tomboy were found in their usual places.</source>
        <translation>Nenhuma nota de xpad, Sticky Notes, Indicator Stickynotes, dos applets de notas, Gnote ou Tomboy foi encontrada nos lugares de costume.</translation>
    </message>
    <message>
        <source>Told by the files</source>
        <translation>Pelos arquivos</translation>
    </message>
    <message>
        <source>Folder or file to import</source>
        <translation>Pasta ou arquivo a importar</translation>
    </message>
    <message>
        <source>Fol&amp;der...</source>
        <translation>&amp;Pasta...</translation>
    </message>
    <message>
        <source>Fi&amp;le...</source>
        <translation>Ar&amp;quivo...</translation>
    </message>
    <message>
        <source>Import f&amp;rom:</source>
        <translation>Importar &amp;de:</translation>
    </message>
    <message>
        <source>For&amp;mat:</source>
        <translation>For&amp;mato:</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>Import Notes from a Folder</source>
        <translation>Importar notas de uma pasta</translation>
    </message>
    <message>
        <source>Import Notes from a File</source>
        <translation>Importar notas de um arquivo</translation>
    </message>
    <message>
        <source>Imported 1 note from %1.</source>
        <translation>1 nota importada de %1.</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n notes from %1.</source>
        <translation>
            <numerusform>%n nota importada de %1.</numerusform>
            <numerusform>%n notas importadas de %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 note was imported before and was left as it is.</source>
        <translation>1 nota já tinha sido importada e ficou como está.</translation>
    </message>
    <message numerus="yes">
        <source>%n notes were imported before and were left as they are.</source>
        <translation>
            <numerusform>%n nota já tinha sido importada e ficou como está.</numerusform>
            <numerusform>%n notas já tinham sido importadas e ficaram como estão.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qp::TFrmMaintainNotes</name>
    <message>
        <source>Notes &amp; Reminders</source>
        <translation>Notas e lembretes</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Search captions and text</source>
        <translation>Pesquisar títulos e texto</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Shows only the notes whose caption or text holds every word typed here</source>
        <translation>Mostra apenas as notas cujo título ou texto contém todas as palavras digitadas aqui</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Writes notes to a folder as HTML, RTF or text</source>
        <translation>Grava notas em uma pasta como HTML, RTF ou texto</translation>
    </message>
    <message>
        <source>All Notes</source>
        <translation>Todas as notas</translation>
    </message>
    <message>
        <source>Active Reminders</source>
        <translation>Lembretes ativos</translation>
    </message>
    <message>
        <source>Trash Bin</source>
        <translation>Lixeira</translation>
    </message>
    <message>
        <source>Edit Note Properties...</source>
        <translation>Editar propriedades da nota...</translation>
    </message>
    <message>
        <source>Show Note on Desktop</source>
        <translation>Mostrar a nota na área de trabalho</translation>
    </message>
    <message>
        <source>Send Note to Trash</source>
        <translation>Mover a nota para a lixeira</translation>
    </message>
    <message>
        <source>Export Selected Notes...</source>
        <translation>Exportar notas selecionadas...</translation>
    </message>
    <message>
        <source>Export All Notes...</source>
        <translation>Exportar todas as notas...</translation>
    </message>
    <message>
        <source>Empty Trash Bin</source>
        <translation>Esvaziar a lixeira</translation>
    </message>
    <message>
        <source>Restore Note</source>
        <translation>Restaurar nota</translation>
    </message>
    <message>
        <source>Permanently delete all notes contained in the Trash Bin?</source>
        <translation>Excluir permanentemente todas as notas da lixeira?</translation>
    </message>
    <message>
        <source>1 note could not be deleted because another program is using it. It stays in the Trash Bin.</source>
        <translation>Não foi possível excluir 1 nota porque outro programa a está usando. Ela continua na lixeira.</translation>
    </message>
    <message numerus="yes">
        <source>%n notes could not be deleted because another program is using them. They stay in the Trash Bin.</source>
        <translation>
            <numerusform>Não foi possível excluir %n nota porque outro programa a está usando. Ela continua na lixeira.</numerusform>
            <numerusform>Não foi possível excluir %n notas porque outro programa as está usando. Elas continuam na lixeira.</numerusform>
        </translation>
    </message>
    <message>
        <source>Restore this trashed note?</source>
        <translation>Restaurar esta nota da lixeira?</translation>
    </message>
    <message>
        <source>Select the notes to export first.</source>
        <translation>Selecione primeiro as notas que deseja exportar.</translation>
    </message>
    <message>
        <source>1 note exported to %1.</source>
        <translation>1 nota exportada para %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n notes exported to %1.</source>
        <translation>
            <numerusform>%n nota exportada para %1.</numerusform>
            <numerusform>%n notas exportadas para %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Text of the selected note</source>
        <translation>Texto da nota selecionada</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>The context menu (Menu key) shows, edits, trashes and exports the selected notes</source>
        <translation>O menu de contexto (tecla Menu) mostra, edita, move para a lixeira e exporta as notas selecionadas</translation>
    </message>
    <message>
        <source>Trashed notes</source>
        <translation>Notas na lixeira</translation>
    </message>
    <message>
        <source>The context menu (Menu key) restores a note or empties the Trash Bin</source>
        <translation>O menu de contexto (tecla Menu) restaura uma nota ou esvazia a lixeira</translation>
    </message>
    <message>
        <source>Delete record?</source>
        <translation>Excluir o registro?</translation>
    </message>
    <message>
        <source>Restore from &amp;Backup...</source>
        <translation>Restaurar do &amp;backup...</translation>
    </message>
    <message>
        <source>&amp;Import Notes...</source>
        <translation>&amp;Importar notas...</translation>
    </message>
    <message>
        <source>Brings in the notes of xpad, Sticky Notes, Gnote, Tomboy and other note programs</source>
        <translation>Traz as notas de xpad, Sticky Notes, Gnote, Tomboy e outros programas de notas</translation>
    </message>
</context>
<context>
    <name>qp::TFrmNote</name>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>The note&apos;s menu</source>
        <translation>Menu da nota</translation>
    </message>
    <message>
        <source>Double click here to change note title</source>
        <translation>Clique duas vezes aqui para mudar o título da nota</translation>
    </message>
    <message>
        <source>Collapse Note</source>
        <translation>Recolher nota</translation>
    </message>
    <message>
        <source>Expand Note</source>
        <translation>Expandir nota</translation>
    </message>
    <message>
        <source>Hide Note</source>
        <translation>Ocultar nota</translation>
    </message>
    <message>
        <source>Edit Note Text</source>
        <translation>Editar texto da nota</translation>
    </message>
    <message>
        <source>Note &amp;Properties...</source>
        <translation>&amp;Propriedades da nota...</translation>
    </message>
    <message>
        <source>&amp;Edit Note...</source>
        <translation>&amp;Editar nota...</translation>
    </message>
    <message>
        <source>Set Reminder...</source>
        <translation>Definir lembrete...</translation>
    </message>
    <message>
        <source>&amp;Hide Note</source>
        <translation>&amp;Ocultar nota</translation>
    </message>
    <message>
        <source>&amp;Trash Note</source>
        <translation>Mover para a &amp;lixeira</translation>
    </message>
    <message>
        <source>Email Note...</source>
        <translation>Enviar nota por e-mail...</translation>
    </message>
    <message>
        <source>Stay on Top</source>
        <translation>Sempre visível</translation>
    </message>
    <message>
        <source>New Note...</source>
        <translation>Nova nota...</translation>
    </message>
    <message>
        <source>Template %1</source>
        <translation>Modelo %1</translation>
    </message>
    <message>
        <source>&amp;Notes &amp;&amp; Reminders...</source>
        <translation>&amp;Notas e lembretes...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Configure...</source>
        <translation>Configurar...</translation>
    </message>
    <message>
        <source>The new note could not be saved: %1
Its text will be lost when it is closed; copy anything you need.</source>
        <translation>Não foi possível salvar a nova nota: %1
O texto dela será perdido ao fechá-la; copie o que precisar.</translation>
    </message>
    <message>
        <source>Quillpad note: %1</source>
        <translation>Nota do Quillpad: %1</translation>
    </message>
    <message>
        <source>The note could not be saved: %1
It stays open so that nothing you wrote is lost; try again in a moment.</source>
        <translation>Não foi possível salvar a nota: %1
Ela continua aberta para que nada do que você escreveu se perca; tente de novo daqui a pouco.</translation>
    </message>
    <message>
        <source>The note could not be moved to the trash: %1</source>
        <translation>Não foi possível mover a nota para a lixeira: %1</translation>
    </message>
    <message>
        <source>Note text</source>
        <translation>Texto da nota</translation>
    </message>
    <message>
        <source>The note&apos;s text is left as it is in the notes folder, for a repair; this window cannot change it.</source>
        <translation>O texto da nota fica como está na pasta de notas, para um reparo; esta janela não pode alterá-lo.</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <source>No e-mail program was found on this desktop to send the note.</source>
        <translation>Nenhum programa de e-mail foi encontrado nesta área de trabalho para enviar a nota.</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Copiar texto</translation>
    </message>
</context>
<context>
    <name>qp::TFrmNoteCaption</name>
    <message>
        <source>Note Caption</source>
        <translation>Título da nota</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>qp::TFrmNoteProps</name>
    <message>
        <source>Note Properties</source>
        <translation>Propriedades da nota</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Note Text</source>
        <translation>Texto da nota</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Lembrete</translation>
    </message>
    <message>
        <source>Expiration</source>
        <translation>Expiração</translation>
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
        <source>Note is Showing</source>
        <translation>A nota está visível</translation>
    </message>
    <message>
        <source>Created On</source>
        <translation>Criada em</translation>
    </message>
    <message>
        <source>Keep on Top</source>
        <translation>Sempre visível</translation>
    </message>
    <message>
        <source>Note Caption</source>
        <translation>Título da nota</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Selecionar...</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Cor...</translation>
    </message>
    <message>
        <source>Note Color</source>
        <translation>Cor da nota</translation>
    </message>
    <message>
        <source>Edit Note Text</source>
        <translation>Editar texto da nota</translation>
    </message>
    <message>
        <source>Alarm is Active</source>
        <translation>O alarme está ativo</translation>
    </message>
    <message>
        <source>Activate On</source>
        <translation>Disparar em</translation>
    </message>
    <message>
        <source>Activate At</source>
        <translation>Disparar às</translation>
    </message>
    <message>
        <source>Note Never Expires</source>
        <translation>A nota nunca expira</translation>
    </message>
    <message>
        <source>Move the note to the trash bin when it expires</source>
        <translation>Mover a nota para a lixeira quando expirar</translation>
    </message>
    <message>
        <source>Expire Date</source>
        <translation>Data de expiração</translation>
    </message>
    <message>
        <source>Expire Once on</source>
        <translation>Expira uma vez em</translation>
    </message>
    <message>
        <source>Expires Everyday</source>
        <translation>Expira todos os dias</translation>
    </message>
    <message>
        <source>at</source>
        <translation>às</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Chooses the caption&apos;s font</source>
        <translation>Escolhe a fonte do título</translation>
    </message>
    <message>
        <source>Chooses the caption&apos;s color</source>
        <translation>Escolhe a cor do título</translation>
    </message>
    <message>
        <source>Chooses the note&apos;s color</source>
        <translation>Escolhe a cor da nota</translation>
    </message>
    <message>
        <source>Reminder date</source>
        <translation>Data do lembrete</translation>
    </message>
    <message>
        <source>Expiry date</source>
        <translation>Data de expiração</translation>
    </message>
    <message>
        <source>Expiry time</source>
        <translation>Hora de expiração</translation>
    </message>
</context>
<context>
    <name>qp::TFrmNotesMain</name>
    <message>
        <source>Template %1</source>
        <translation>Modelo %1</translation>
    </message>
    <message>
        <source>New Note</source>
        <translation>Nova nota</translation>
    </message>
    <message>
        <source>Notes &amp;&amp; Reminders...</source>
        <translation>Notas e lembretes...</translation>
    </message>
    <message>
        <source>Hide All Notes</source>
        <translation>Ocultar todas as notas</translation>
    </message>
    <message>
        <source>Help...</source>
        <translation>Ajuda...</translation>
    </message>
    <message>
        <source>Configure...</source>
        <translation>Configurar...</translation>
    </message>
    <message>
        <source>Shutdown Quillpad</source>
        <translation>Encerrar o Quillpad</translation>
    </message>
    <message>
        <source>Quillpad is running. There is no system tray on this desktop, so its commands are here.</source>
        <translation>O Quillpad está em execução. Esta área de trabalho não tem bandeja do sistema, por isso os comandos dele estão aqui.</translation>
    </message>
    <message>
        <source>Unable to open </source>
        <translation>Não foi possível abrir </translation>
    </message>
    <message>
        <source>The configuration could not be saved: %1</source>
        <translation>Não foi possível salvar a configuração: %1</translation>
    </message>
    <message>
        <source>Notes &amp; Reminders</source>
        <translation>Notas e lembretes</translation>
    </message>
    <message>
        <source>Quillpad (read-only)</source>
        <translation>Quillpad (somente leitura)</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Show All Notes</source>
        <translation>Mostrar todas as notas</translation>
    </message>
    <message>
        <source>(no notes)</source>
        <translation>(nenhuma nota)</translation>
    </message>
    <message>
        <source>More in Notes &amp;&amp; Reminders...</source>
        <translation>Mais em Notas e lembretes...</translation>
    </message>
    <message>
        <source>1 note of %1</source>
        <translation>1 nota de %1</translation>
    </message>
    <message numerus="yes">
        <source>%n notes of %1</source>
        <translation>
            <numerusform>%n nota de %1</numerusform>
            <numerusform>%n notas de %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Quillpad found notes of another note program on this computer:

%1

Import them as Quillpad notes? The other program&apos;s files are left as they are.</source>
        <translation>O Quillpad encontrou neste computador notas de outro programa de notas:

%1

Importá-las como notas do Quillpad? Os arquivos do outro programa ficam como estão.</translation>
    </message>
</context>
<context>
    <name>qp::TFrmRestore</name>
    <message>
        <source>Restore from Backup</source>
        <translation>Restaurar do backup</translation>
    </message>
    <message>
        <source>Quillpad keeps a copy of your notes each day. Choose a day, then the notes to bring back: they come back as new, hidden notes, beside the notes you have now.</source>
        <translation>O Quillpad guarda uma cópia das suas notas todos os dias. Escolha um dia e depois as notas a recuperar: elas voltam como notas novas e ocultas, ao lado das notas que você tem agora.</translation>
    </message>
    <message>
        <source>&amp;Daily backups:</source>
        <translation>Backups &amp;diários:</translation>
    </message>
    <message>
        <source>Search captions and text</source>
        <translation>Pesquisar títulos e texto</translation>
    </message>
    <message>
        <source>Search the backup&apos;s notes</source>
        <translation>Pesquisar as notas do backup</translation>
    </message>
    <message>
        <source>Notes in the backup</source>
        <translation>Notas do backup</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>First words</source>
        <translation>Primeiras palavras</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Criada</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Lembrete</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>não pode ser lido</translation>
    </message>
    <message>
        <source>1 note</source>
        <translation>1 nota</translation>
    </message>
    <message numerus="yes">
        <source>%n notes</source>
        <translation>
            <numerusform>%n nota</numerusform>
            <numerusform>%n notas</numerusform>
        </translation>
    </message>
    <message>
        <source>There are no daily backups yet: the first is made when Quillpad is shut down.</source>
        <translation>Ainda não há backups diários: o primeiro é feito quando o Quillpad é encerrado.</translation>
    </message>
    <message>
        <source>1 note in this backup</source>
        <translation>1 nota neste backup</translation>
    </message>
    <message numerus="yes">
        <source>%n notes in this backup</source>
        <translation>
            <numerusform>%n nota neste backup</numerusform>
            <numerusform>%n notas neste backup</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 notes match</source>
        <translation>%1 de %2 notas correspondem</translation>
    </message>
    <message>
        <source>1 note was restored. It is hidden: &quot;Show Note on Desktop&quot; shows it.</source>
        <translation>1 nota foi restaurada. Ela está oculta: &quot;Mostrar nota na área de trabalho&quot; a mostra.</translation>
    </message>
    <message numerus="yes">
        <source>%n notes were restored. They are hidden: &quot;Show Note on Desktop&quot; shows them.</source>
        <translation>
            <numerusform>%n nota foi restaurada. Ela está oculta: &quot;Mostrar nota na área de trabalho&quot; a mostra.</numerusform>
            <numerusform>%n notas foram restauradas. Elas estão ocultas: &quot;Mostrar nota na área de trabalho&quot; as mostra.</numerusform>
        </translation>
    </message>
    <message>
        <source>From</source>
        <translation>Origem</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Lixeira</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>In the trash on the day of this backup</source>
        <translation>Na lixeira no dia deste backup</translation>
    </message>
</context>
<context>
    <name>qp::TFrmTemplate</name>
    <message>
        <source>Template Properties</source>
        <translation>Propriedades do modelo</translation>
    </message>
    <message>
        <source>Center of Screen </source>
        <translation>Centro da tela</translation>
    </message>
    <message>
        <source>Top Left Corner</source>
        <translation>Canto superior esquerdo</translation>
    </message>
    <message>
        <source>Top Right Corner</source>
        <translation>Canto superior direito</translation>
    </message>
    <message>
        <source>Bottom Left Corner</source>
        <translation>Canto inferior esquerdo</translation>
    </message>
    <message>
        <source>Bottom Right Corner</source>
        <translation>Canto inferior direito</translation>
    </message>
    <message>
        <source>Note Color</source>
        <translation>Cor da nota</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Selecionar...</translation>
    </message>
    <message>
        <source>Note Caption Font</source>
        <translation>Fonte do título da nota</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Cor...</translation>
    </message>
    <message>
        <source>Edit Note Text</source>
        <translation>Editar texto da nota</translation>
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
        <source>Template Name</source>
        <translation>Nome do modelo</translation>
    </message>
    <message>
        <source>Default Position</source>
        <translation>Posição padrão</translation>
    </message>
    <message>
        <source>Default Height</source>
        <translation>Altura padrão</translation>
    </message>
    <message>
        <source>Default Width</source>
        <translation>Largura padrão</translation>
    </message>
    <message>
        <source>Template Note Contents:</source>
        <translation>Conteúdo da nota do modelo:</translation>
    </message>
    <message>
        <source>Chooses the note&apos;s color</source>
        <translation>Escolhe a cor da nota</translation>
    </message>
    <message>
        <source>Chooses the caption&apos;s font</source>
        <translation>Escolhe a fonte do título</translation>
    </message>
    <message>
        <source>Chooses the caption&apos;s color</source>
        <translation>Escolhe a cor do título</translation>
    </message>
</context>
<context>
    <name>qp::TabsDialog</name>
    <message>
        <source>Right</source>
        <translation>À direita</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centralizado</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Decimal</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>À esquerda</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Tabulações</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation>&amp;Definir</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Limpar</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>Limpar &amp;todas</translation>
    </message>
    <message>
        <source>%1 pt, %2</source>
        <translation>%1 pt, %2</translation>
    </message>
</context>
</TS>
