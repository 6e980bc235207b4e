<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Autostart</name>
    <message>
        <source>Unable to remove %1</source>
        <translation>No se puede eliminar %1</translation>
    </message>
    <message>
        <source>Unable to create the folder %1</source>
        <translation>No se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>Unable to write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
</context>
<context>
    <name>BackupGenerations</name>
    <message>
        <source>The daily backup could not be made: %1 could not be made</source>
        <translation>No se pudo hacer la copia diaria: no se pudo crear %1</translation>
    </message>
    <message>
        <source>The daily backup could not be made: %1 could not be renamed to %2</source>
        <translation>No se pudo hacer la copia diaria: no se pudo cambiar el nombre de %1 a %2</translation>
    </message>
    <message>
        <source>The daily backup could not be made: %1</source>
        <translation>No se pudo hacer la copia diaria: %1</translation>
    </message>
    <message>
        <source>The old backup %1 could not be removed</source>
        <translation>No se pudo quitar la copia antigua %1</translation>
    </message>
</context>
<context>
    <name>BackupStore</name>
    <message>
        <source>its trash cannot be read</source>
        <translation>su papelera no se puede leer</translation>
    </message>
    <message numerus="yes">
        <source>%n in the trash</source>
        <translation>
            <numerusform>%n en la papelera</numerusform>
            <numerusform>%n en la papelera</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CaptionSample</name>
    <message>
        <source>Example Note Caption</source>
        <translation>Ejemplo de título de nota</translation>
    </message>
    <message>
        <source>Caption Color</source>
        <translation>Color del título</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>the template number must be 1 to 10</source>
        <translation>el número de plantilla debe estar entre 1 y 10</translation>
    </message>
    <message>
        <source>--export needs the folder to write the notes to</source>
        <translation>--export necesita la carpeta donde escribir las notas</translation>
    </message>
    <message>
        <source>--format needs html, rtf or txt</source>
        <translation>--format necesita html, rtf o txt</translation>
    </message>
    <message>
        <source>unknown export format %1 (html, rtf or txt)</source>
        <translation>formato de exportación desconocido %1 (html, rtf o txt)</translation>
    </message>
    <message>
        <source>unknown argument %1</source>
        <translation>argumento desconocido %1</translation>
    </message>
    <message>
        <source>--format goes with --export</source>
        <translation>--format va junto con --export</translation>
    </message>
    <message>
        <source>--export runs on its own, without other commands</source>
        <translation>--export se ejecuta solo, sin otras órdenes</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>--restore needs the name of a backup (--restore-list shows them)</source>
        <translation>--restore necesita el nombre de una copia (--restore-list las muestra)</translation>
    </message>
    <message>
        <source>--restore takes note numbers (as --restore %1 lists them), not %2</source>
        <translation>--restore toma números de notas (como los muestra --restore %1), no %2</translation>
    </message>
    <message>
        <source>--import needs the folder or file of the notes to import</source>
        <translation>--import necesita la carpeta o el archivo de las notas que importar</translation>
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
     quillpad --export CARPETA [--format html|rtf|txt]
     quillpad --restore-list | --restore BACKUP [NOTE...]
     quillpad --import [FORMATO] RUTA

  (sin opción)      inicia Quillpad o trae al frente la copia en ejecución
  --new [N]         crea una nota con la plantilla N (1 por omisión)
  --hide-all        oculta todas las notas abiertas de la copia en ejecución
  --manager         abre el gestor Notas y recordatorios
  --quit            cierra ordenadamente la copia en ejecución
  --export CARPETA  escribe cada nota en CARPETA, un archivo por nota
                    (html por omisión), sin ventana; la copia en ejecución
                    puede seguir funcionando
  --restore-list  listar las copias diarias con su número de notas
  --restore BACKUP  listar las notas de una copia diaria (con el nombre
                que muestra --restore-list), con sus números
  --restore BACKUP NOTE...  devolver esas notas a sus notas, ocultas;
                no se sobrescribe ninguna nota
  --import [FORMATO] RUTA  traer las notas de otro programa desde su
                carpeta o archivo: FORMATO es xpad, sticky,
                indicator-stickynotes, stickynotes-applet, gnote o
                tomboy (por defecto auto: según los archivos); las notas
                ya importadas no se importan otra vez
  --help            muestra este texto

También se aceptan las opciones estándar de Qt (-style NOMBRE,
-platform NOMBRE, -reverse...).
Las notas se guardan en $QUILLPAD_HOME o, si no, en la carpeta elegida en
Configurar o, si no, en $XDG_DATA_HOME/Quillpad (~/.local/share/Quillpad).
Se ejecuta una copia por carpeta de notas, y las opciones llegan a la copia
de la misma carpeta.
</translation>
    </message>
    <message>
        <source>no text is selected on the desktop, and the clipboard holds none</source>
        <translation>no hay texto seleccionado en el escritorio, y el portapapeles no tiene ninguno</translation>
    </message>
    <message>
        <source>--text needs the text of the new note</source>
        <translation>--text necesita el texto de la nota nueva</translation>
    </message>
    <message>
        <source>--text and --selection go with --new</source>
        <translation>--text y --selection van con --new</translation>
    </message>
    <message>
        <source>--text and --selection cannot go together</source>
        <translation>--text y --selection no pueden ir juntos</translation>
    </message>
    <message>
        <source>
  --new [N] --text TEXT  make the new note with TEXT in it
  --new [N] --selection  make it with the text selected on the desktop
                (the clipboard&apos;s text when nothing is selected)
  --show-all    show every note of the running copy
</source>
        <translation>
  --new [N] --text TEXTO  crear la nota nueva con TEXTO dentro
  --new [N] --selection  crearla con el texto seleccionado en el escritorio
                (el texto del portapapeles cuando no hay nada seleccionado)
  --show-all    mostrar todas las notas de la copia en marcha
</translation>
    </message>
    <message>
        <source>
  --restore BACKUP lists the notes of the backup&apos;s trash after the
                others, numbered t1, t2...: --restore BACKUP t2
                brings one back
</source>
        <translation>
  --restore BACKUP muestra las notas de la papelera de la copia
                después de las demás, numeradas t1, t2...: --restore BACKUP t2
                recupera una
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
        <translation>Texto sin formato</translation>
    </message>
    <message>
        <source>Export Notes</source>
        <translation>Exportar notas</translation>
    </message>
    <message>
        <source>Save each note as:</source>
        <translation>Guardar cada nota como:</translation>
    </message>
    <message>
        <source>Export Notes to Folder</source>
        <translation>Exportar notas a una carpeta</translation>
    </message>
</context>
<context>
    <name>DesktopLinks</name>
    <message>
        <source>No program was found on this desktop to open %1.</source>
        <translation>No se encontró ningún programa en este escritorio para abrir %1.</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copiar enlace</translation>
    </message>
    <message>
        <source>The help pages are not installed with this copy of Quillpad.</source>
        <translation>Las páginas de ayuda no están instaladas con esta copia de Quillpad.</translation>
    </message>
    <message>
        <source>No browser was found on this desktop to show the help page %1.</source>
        <translation>No se encontró ningún navegador en este escritorio para mostrar la página de ayuda %1.</translation>
    </message>
    <message>
        <source>Copy Location</source>
        <translation>Copiar dirección</translation>
    </message>
</context>
<context>
    <name>DesktopPickers</name>
    <message>
        <source>Select Alarm Sound</source>
        <translation>Seleccionar sonido de alarma</translation>
    </message>
    <message>
        <source>Wave Files (*.wav *.WAV);;All Files (*)</source>
        <translation>Archivos Wave (*.wav *.WAV);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>there are no notes in %1</source>
        <translation>no hay notas en %1</translation>
    </message>
    <message>
        <source>1 note exported to %1</source>
        <translation>1 nota exportada a %1</translation>
    </message>
    <message numerus="yes">
        <source>%n notes exported to %1</source>
        <translation>
            <numerusform>%n nota exportada a %1</numerusform>
            <numerusform>%n notas exportadas a %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FirstStartTemplates</name>
    <message>
        <source>Plain Note</source>
        <translation>Nota sencilla</translation>
    </message>
    <message>
        <source>To-Do List</source>
        <translation>Lista de tareas</translation>
    </message>
    <message>
        <source>Phone Message</source>
        <translation>Mensaje telefónico</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>Notas de reunión</translation>
    </message>
    <message>
        <source>To do, &lt;DATE&gt;</source>
        <extracomment>Keep &lt;DATE&gt;: a new note puts today&apos;s date there</extracomment>
        <translation>Pendiente, &lt;DATE&gt;</translation>
    </message>
    <message>
        <source>Phone message</source>
        <translation>Mensaje telefónico</translation>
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
        <translation>Mensaje:</translation>
    </message>
    <message>
        <source>Meeting, &lt;LONGDATE&gt;</source>
        <extracomment>Keep &lt;LONGDATE&gt;: a new note puts today&apos;s date there, written out</extracomment>
        <translation>Reunión, &lt;LONGDATE&gt;</translation>
    </message>
    <message>
        <source>Present:</source>
        <translation>Asistentes:</translation>
    </message>
    <message>
        <source>Decisions</source>
        <translation>Decisiones</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Tareas</translation>
    </message>
    <message>
        <source>Welcome to Quillpad</source>
        <translation>Bienvenido a Quillpad</translation>
    </message>
    <message>
        <source>Quillpad keeps sticky notes on your desktop. It runs in the background: find it by its icon, a yellow note, in your panel&apos;s system tray. On a desktop without a tray a small window called Quillpad stands in for it.</source>
        <translation>Quillpad guarda notas adhesivas en su escritorio. Funciona en segundo plano: lo encontrará por su icono, una nota amarilla, en la bandeja del sistema de su panel. En un escritorio sin bandeja, una pequeña ventana llamada Quillpad ocupa su lugar.</translation>
    </message>
    <message>
        <source>Make a note:</source>
        <translation>Crear una nota:</translation>
    </message>
    <message>
        <source>double-click the icon, or click it once to choose a template (a to-do list, a phone message...).</source>
        <translation>haga doble clic en el icono, o un clic para elegir una plantilla (una lista de tareas, un mensaje telefónico...).</translation>
    </message>
    <message>
        <source>Hide a note:</source>
        <translation>Ocultar una nota:</translation>
    </message>
    <message>
        <source>the button at the top right of its strip. Hidden notes are kept.</source>
        <translation>el botón de la esquina superior derecha de su barra. Las notas ocultas se conservan.</translation>
    </message>
    <message>
        <source>Find notes again:</source>
        <translation>Volver a encontrar las notas:</translation>
    </message>
    <message>
        <source>right-click the icon. Notes lists them all, Show All Notes brings back every one, Notes &amp; Reminders searches them.</source>
        <translation>haga clic derecho en el icono. «Notas» las enumera todas, «Mostrar todas las notas» las trae de vuelta y «Notas y recordatorios» las busca.</translation>
    </message>
    <message>
        <source>Notes store themselves as you type. The button at the top left of a note opens its menu, with Help.</source>
        <translation>Las notas se guardan solas mientras escribe. El botón de la esquina superior izquierda de una nota abre su menú, con la Ayuda.</translation>
    </message>
    <message>
        <source>This note can be thrown away: Trash Note in its menu, or Ctrl+T.</source>
        <translation>Esta nota se puede tirar: «Enviar a la papelera» en su menú, o Ctrl+T.</translation>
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
        <translation> (1 ya importada, se deja como está)</translation>
    </message>
    <message numerus="yes">
        <source> (%n imported before, left as they are)</source>
        <translation>
            <numerusform> (%n ya importada, se deja como está)</numerusform>
            <numerusform> (%n ya importadas, se dejan como están)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportReader</name>
    <message>
        <source>&quot;bgcolor_hsv&quot; is not three numbers from 0 to 1</source>
        <translation>&quot;bgcolor_hsv&quot; no son tres números de 0 a 1</translation>
    </message>
    <message>
        <source>&quot;textcolor&quot; is not three numbers from 0 to 1</source>
        <translation>&quot;textcolor&quot; no son tres números de 0 a 1</translation>
    </message>
    <message>
        <source>&quot;font&quot; is not text</source>
        <translation>&quot;font&quot; no es texto</translation>
    </message>
    <message>
        <source>no &quot;notes&quot; list: not an indicator-stickynotes data file</source>
        <translation>sin lista &quot;notes&quot;: no es un archivo de datos de indicator-stickynotes</translation>
    </message>
    <message>
        <source>category %1: %2</source>
        <translation>categoría %1: %2</translation>
    </message>
    <message>
        <source>note %1: %2</source>
        <translation>nota %1: %2</translation>
    </message>
    <message>
        <source>not a note</source>
        <translation>no es una nota</translation>
    </message>
    <message>
        <source>a body, uuid, category or time that is not text</source>
        <translation>un body, uuid, category u hora que no es texto</translation>
    </message>
    <message>
        <source>&quot;position&quot; is not two whole numbers</source>
        <translation>&quot;position&quot; no son dos números enteros</translation>
    </message>
    <message>
        <source>&quot;size&quot; is not two whole numbers</source>
        <translation>&quot;size&quot; no son dos números enteros</translation>
    </message>
    <message>
        <source>not valid JSON (%1 at byte %2)</source>
        <translation>JSON no válido (%1 en el byte %2)</translation>
    </message>
    <message>
        <source>JSON, but not an object of notes</source>
        <translation>JSON, pero no un objeto de notas</translation>
    </message>
    <message>
        <source>there is no such file or folder</source>
        <translation>no existe ese archivo o carpeta</translation>
    </message>
    <message>
        <source>the folder holds no notes of xpad, Gnote, Tomboy or Sticky Notes</source>
        <translation>la carpeta no contiene notas de xpad, Gnote, Tomboy ni Sticky Notes</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>not the notes of a program Quillpad imports from</source>
        <translation>no son notas de un programa del que Quillpad importa</translation>
    </message>
    <message>
        <source>: unknown format</source>
        <translation>: formato desconocido</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation>una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>cannot be opened: </source>
        <translation>no se puede abrir: </translation>
    </message>
    <message>
        <source>cannot be read: </source>
        <translation>no se puede leer: </translation>
    </message>
    <message>
        <source>too large for a notes file (over %1 MB)</source>
        <translation>demasiado grande para un archivo de notas (más de %1 MB)</translation>
    </message>
    <message>
        <source>the group &quot;%1&quot; is not a list of notes</source>
        <translation>el grupo &quot;%1&quot; no es una lista de notas</translation>
    </message>
    <message>
        <source>note %1 of the group &quot;%2&quot;: %3</source>
        <translation>nota %1 del grupo &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>a title, text or colour that is not text</source>
        <translation>un title, text o colour que no es texto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number</source>
        <translation>&quot;%1&quot; no es un número entero</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; is not a colour</source>
        <translation>%1=&quot;%2&quot; no es un color</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; is not a number</source>
        <translation>%1=&quot;%2&quot; no es un número</translation>
    </message>
    <message>
        <source>&lt;%1&gt; is not a number: %2</source>
        <translation>&lt;%1&gt; no es un número: %2</translation>
    </message>
    <message>
        <source>a note without &lt;note-content&gt;</source>
        <translation>una nota sin &lt;note-content&gt;</translation>
    </message>
    <message>
        <source>the folder cannot be read</source>
        <translation>no se puede leer la carpeta</translation>
    </message>
    <message>
        <source>the file holds no XML element</source>
        <translation>el archivo no contiene ningún elemento XML</translation>
    </message>
    <message>
        <source>XML of another kind: its top element is &lt;%1&gt;, not &lt;%2&gt;</source>
        <translation>XML de otro tipo: su elemento raíz es &lt;%1&gt;, no &lt;%2&gt;</translation>
    </message>
    <message>
        <source>XML of another kind: its &lt;%1&gt; is outside the namespace %2</source>
        <translation>XML de otro tipo: su &lt;%1&gt; está fuera del espacio de nombres %2</translation>
    </message>
    <message>
        <source>not well-formed XML (line %1, column %2: %3)</source>
        <translation>XML mal formado (línea %1, columna %2: %3)</translation>
    </message>
    <message>
        <source>the setting &quot;%1&quot; is not a number: %2</source>
        <translation>el ajuste &quot;%1&quot; no es un número: %2</translation>
    </message>
    <message>
        <source>the setting &quot;%1&quot; is neither 1 nor 0: %2</source>
        <translation>el ajuste &quot;%1&quot; no es ni 1 ni 0: %2</translation>
    </message>
    <message>
        <source>the setting &quot;%1&quot; is not a colour: %2</source>
        <translation>el ajuste &quot;%1&quot; no es un color: %2</translation>
    </message>
    <message>
        <source>not UTF-8 text</source>
        <translation>no es texto UTF-8</translation>
    </message>
    <message>
        <source>line %1 is not an xpad setting</source>
        <translation>la línea %1 no es un ajuste de xpad</translation>
    </message>
    <message>
        <source>names no content file</source>
        <translation>no nombra ningún archivo de contenido</translation>
    </message>
    <message>
        <source>names a content file xpad does not make: </source>
        <translation>nombra un archivo de contenido que xpad no crea: </translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>la carpeta no existe</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>Refused to write [%1] %2: the text would break the file</source>
        <translation>No se escribió [%1] %2: el texto dañaría el archivo</translation>
    </message>
</context>
<context>
    <name>NoteExport</name>
    <message>
        <source>Untitled note</source>
        <translation>Nota sin título</translation>
    </message>
    <message>
        <source>Unable to create the folder %1</source>
        <translation>No se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>Unable to write %1</source>
        <translation>No se puede escribir %1</translation>
    </message>
</context>
<context>
    <name>NoteRecord</name>
    <message>
        <source> (conflict)</source>
        <extracomment>Follows the caption of a note kept beside another program&apos;s change</extracomment>
        <translation> (conflicto)</translation>
    </message>
</context>
<context>
    <name>NoteTable</name>
    <message>
        <source>The note is locked by another program.</source>
        <translation>Otro programa tiene bloqueada la nota.</translation>
    </message>
    <message>
        <source>The notes&apos; texts are locked by another program.</source>
        <translation>Otro programa tiene bloqueados los textos de las notas.</translation>
    </message>
    <message>
        <source>The text cannot be read</source>
        <translation>No se puede leer el texto</translation>
    </message>
    <message>
        <source>The note was deleted by another program.</source>
        <translation>Otro programa eliminó la nota.</translation>
    </message>
    <message>
        <source>(text cannot be read)</source>
        <translation>(texto ilegible)</translation>
    </message>
</context>
<context>
    <name>NoteTitle</name>
    <message>
        <source>(empty note)</source>
        <translation>(nota vacía)</translation>
    </message>
</context>
<context>
    <name>NotesFolder</name>
    <message>
        <source>The notes folder could not be changed: %1</source>
        <translation>No se pudo cambiar la carpeta de notas: %1</translation>
    </message>
    <message>
        <source>The notes could not be moved: %1</source>
        <translation>No se pudieron mover las notas: %1</translation>
    </message>
</context>
<context>
    <name>NotesFolderMove</name>
    <message>
        <source>the copy is not as long as the file</source>
        <translation>la copia es más corta que el archivo</translation>
    </message>
    <message>
        <source>The notes are in %1 already.</source>
        <translation>Las notas ya están en %1.</translation>
    </message>
    <message>
        <source>%1 holds notes of its own (%2): open it instead, or choose an empty folder.</source>
        <translation>%1 contiene sus propias notas (%2): ábrala en su lugar o elija una carpeta vacía.</translation>
    </message>
    <message>
        <source>%1 could not be had alone (another program may have it open)</source>
        <translation>No se pudo abrir %1 en exclusiva (quizá otro programa lo tenga abierto)</translation>
    </message>
    <message>
        <source>%1 could not be made.</source>
        <translation>No se pudo crear %1.</translation>
    </message>
    <message>
        <source>The notes could not be copied to %1 (%2); they stay in %3.</source>
        <translation>No se pudieron copiar las notas a %1 (%2); siguen en %3.</translation>
    </message>
    <message>
        <source>%1 could not be put in place; the notes stay in %2.</source>
        <translation>No se pudo colocar %1 en su sitio; las notas siguen en %2.</translation>
    </message>
    <message>
        <source>The notes were moved to %1, but these old files could not be removed:
%2</source>
        <translation>Las notas se movieron a %1, pero no se pudieron eliminar estos archivos antiguos:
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
        <translation>Todos los lunes</translation>
    </message>
    <message>
        <source>Every Tuesday</source>
        <translation>Todos los martes</translation>
    </message>
    <message>
        <source>Every Wednesday</source>
        <translation>Todos los miércoles</translation>
    </message>
    <message>
        <source>Every Thursday</source>
        <translation>Todos los jueves</translation>
    </message>
    <message>
        <source>Every Friday</source>
        <translation>Todos los viernes</translation>
    </message>
    <message>
        <source>Every Saturday</source>
        <translation>Todos los sábados</translation>
    </message>
    <message>
        <source>Every Sunday</source>
        <translation>Todos los domingos</translation>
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
        <translation>Todos los meses el día %1</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>Todos los días</translation>
    </message>
    <message>
        <source>Every Weekday</source>
        <translation>Todos los días laborables</translation>
    </message>
    <message>
        <source>Every Year on %1</source>
        <translation>Todos los años el %1</translation>
    </message>
</context>
<context>
    <name>RestoreCommand</name>
    <message>
        <source>There are no daily backups in %1</source>
        <translation>No hay copias diarias en %1</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>no se puede leer</translation>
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
        <translation>1 nota restaurada desde %1, oculta: Notas y recordatorios la muestra</translation>
    </message>
    <message numerus="yes">
        <source>%n notes restored from %1, hidden: Notes &amp; Reminders shows them</source>
        <translation>
            <numerusform>%n nota restaurada desde %1, oculta: Notas y recordatorios la muestra</numerusform>
            <numerusform>%n notas restauradas desde %1, ocultas: Notas y recordatorios las muestra</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunStatus</name>
    <message>
        <source>error %1</source>
        <translation>error %1</translation>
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
        <translation>¿Eliminar el registro?</translation>
    </message>
</context>
<context>
    <name>TXbGridModel</name>
    <message>
        <source>The record is locked by another program.</source>
        <translation>Otro programa tiene bloqueado el registro.</translation>
    </message>
    <message>
        <source>The record could not be written</source>
        <translation>No se pudo escribir el registro</translation>
    </message>
    <message>
        <source>The record could not be written: </source>
        <translation>No se pudo escribir el registro: </translation>
    </message>
    <message>
        <source>The record could not be deleted</source>
        <translation>No se pudo eliminar el registro</translation>
    </message>
    <message>
        <source>The record could not be appended</source>
        <translation>No se pudo añadir el registro</translation>
    </message>
</context>
<context>
    <name>TXbOnlyOne</name>
    <message>
        <source>Cannot reach %1: %2</source>
        <translation>No se puede contactar con %1: %2</translation>
    </message>
    <message>
        <source>Cannot register %1: %2</source>
        <translation>No se puede registrar %1: %2</translation>
    </message>
</context>
<context>
    <name>TableSnapshot</name>
    <message>
        <source>error %1</source>
        <translation>error %1</translation>
    </message>
    <message>
        <source>%1 could not be copied: it does not exist</source>
        <translation>No se pudo copiar %1: no existe</translation>
    </message>
    <message>
        <source>%1 could not be opened to be copied: %2</source>
        <translation>No se pudo abrir %1 para copiarlo: %2</translation>
    </message>
    <message>
        <source>%1 could not be copied: another program kept writing it for %2 seconds</source>
        <translation>No se pudo copiar %1: otro programa lo estuvo escribiendo durante %2 segundos</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>No se pudo leer %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
</context>
<context>
    <name>TableTexts</name>
    <message>
        <source>The notes could not be read for the search</source>
        <translation>No se pudieron leer las notas para la búsqueda</translation>
    </message>
    <message>
        <source>A note&apos;s text could not be read for the search</source>
        <translation>No se pudo leer el texto de una nota para la búsqueda</translation>
    </message>
    <message>
        <source>A note could not be read for the search</source>
        <translation>No se pudo leer una nota para la búsqueda</translation>
    </message>
</context>
<context>
    <name>XbBackupStore</name>
    <message>
        <source>There is no backup named %1</source>
        <translation>No hay ninguna copia llamada %1</translation>
    </message>
    <message>
        <source>The backup %1 holds no notes table</source>
        <translation>La copia %1 no contiene ninguna tabla de notas</translation>
    </message>
    <message>
        <source>The backup %1 could not be read</source>
        <translation>No se pudo leer la copia %1</translation>
    </message>
    <message>
        <source>There are no notes in %1 to restore into</source>
        <translation>No hay notas en %1 donde restaurar</translation>
    </message>
    <message>
        <source>Unable to open </source>
        <translation>No se puede abrir </translation>
    </message>
    <message>
        <source>Note %1 of the backup %2 could not be restored</source>
        <translation>No se pudo restaurar la nota %1 de la copia %2</translation>
    </message>
    <message>
        <source>The backup %1 has no note %2</source>
        <translation>La copia %1 no tiene la nota %2</translation>
    </message>
    <message>
        <source>The trash of the backup %1 could not be read</source>
        <translation>No se pudo leer la papelera de la copia %1</translation>
    </message>
</context>
<context>
    <name>XbImportStore</name>
    <message>
        <source>Unknown import format %1 (xpad, sticky, indicator-stickynotes, stickynotes-applet, gnote, tomboy or auto)</source>
        <translation>Formato de importación desconocido %1 (xpad, sticky, indicator-stickynotes, stickynotes-applet, gnote, tomboy o auto)</translation>
    </message>
    <message>
        <source>Nothing was imported: %1</source>
        <translation>No se importó nada: %1</translation>
    </message>
    <message>
        <source>The notes folder %1 could not be made</source>
        <translation>No se pudo crear la carpeta de notas %1</translation>
    </message>
    <message>
        <source>The notes table %1 is locked by another program; nothing was imported. Try again in a moment.</source>
        <translation>Otro programa tiene bloqueada la tabla de notas %1; no se importó nada. Vuelva a intentarlo en un momento.</translation>
    </message>
    <message>
        <source>The notes could not be written to %1: %2</source>
        <translation>No se pudieron escribir las notas en %1: %2</translation>
    </message>
    <message>
        <source>; nothing was imported.</source>
        <translation>; no se importó nada.</translation>
    </message>
    <message>
        <source>; some of the imported notes could not be taken out again and are in the notes, hidden or shown.</source>
        <translation>; algunas de las notas importadas no se pudieron quitar y siguen entre las notas, ocultas o visibles.</translation>
    </message>
</context>
<context>
    <name>XbManagerStore</name>
    <message>
        <source>Note Caption</source>
        <translation>Título de la nota</translation>
    </message>
    <message>
        <source>(no caption)</source>
        <translation>(sin título)</translation>
    </message>
    <message>
        <source>Showing</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creada</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Recordatorio</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarma</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Caduca</translation>
    </message>
    <message>
        <source>Expire Date</source>
        <translation>Fecha de caducidad</translation>
    </message>
    <message>
        <source>A table could not be closed</source>
        <translation>No se pudo cerrar una tabla</translation>
    </message>
    <message>
        <source>Unable to open </source>
        <translation>No se puede abrir </translation>
    </message>
    <message>
        <source>The page could not be shown</source>
        <translation>No se pudo mostrar la página</translation>
    </message>
    <message>
        <source>The trash could not be read again</source>
        <translation>No se pudo volver a leer la papelera</translation>
    </message>
    <message>
        <source>The notes could not be read again</source>
        <translation>No se pudieron volver a leer las notas</translation>
    </message>
    <message>
        <source>The page could not be read</source>
        <translation>No se pudo leer la página</translation>
    </message>
    <message>
        <source>The note could not be found</source>
        <translation>No se encontró la nota</translation>
    </message>
    <message>
        <source>The note could not be read</source>
        <translation>No se pudo leer la nota</translation>
    </message>
    <message>
        <source>The note could not be written</source>
        <translation>No se pudo escribir la nota</translation>
    </message>
    <message>
        <source>The table could not be read</source>
        <translation>No se pudo leer la tabla</translation>
    </message>
    <message>
        <source>The note could not be moved to the trash</source>
        <translation>No se pudo mover la nota a la papelera</translation>
    </message>
    <message>
        <source>The note could not be restored</source>
        <translation>No se pudo restaurar la nota</translation>
    </message>
    <message>
        <source>The trashed copy could not be deleted</source>
        <translation>No se pudo eliminar la copia de la papelera</translation>
    </message>
    <message>
        <source>The trash could not be read</source>
        <translation>No se pudo leer la papelera</translation>
    </message>
    <message>
        <source>A trashed note could not be deleted</source>
        <translation>No se pudo eliminar una nota de la papelera</translation>
    </message>
    <message>
        <source>A note could not be read for the export</source>
        <translation>No se pudo leer una nota para la exportación</translation>
    </message>
</context>
<context>
    <name>XbNoteStore</name>
    <message>
        <source>the notes store is busy with another command</source>
        <translation>el almacén de notas está ocupado con otra orden</translation>
    </message>
    <message>
        <source>Unable to open </source>
        <translation>No se puede abrir </translation>
    </message>
    <message>
        <source>The note could not be found: </source>
        <translation>No se encontró la nota: </translation>
    </message>
    <message>
        <source>The notes could not be read</source>
        <translation>No se pudieron leer las notas</translation>
    </message>
    <message>
        <source>The note could not be read</source>
        <translation>No se pudo leer la nota</translation>
    </message>
    <message>
        <source>The note could not be written</source>
        <translation>No se pudo escribir la nota</translation>
    </message>
    <message>
        <source>The note could not be made</source>
        <translation>No se pudo crear la nota</translation>
    </message>
    <message>
        <source>The template could not be read</source>
        <translation>No se pudo leer la plantilla</translation>
    </message>
    <message>
        <source>The templates could not be read</source>
        <translation>No se pudieron leer las plantillas</translation>
    </message>
    <message>
        <source>Template %1 could not be read</source>
        <translation>No se pudo leer la plantilla %1</translation>
    </message>
    <message>
        <source>The template could not be written</source>
        <translation>No se pudo escribir la plantilla</translation>
    </message>
    <message>
        <source>The template is locked by another program.</source>
        <translation>Otro programa tiene bloqueada la plantilla.</translation>
    </message>
    <message>
        <source>The expired notes could not be checked</source>
        <translation>No se pudieron comprobar las notas caducadas</translation>
    </message>
    <message>
        <source>An expired note could not be hidden</source>
        <translation>No se pudo ocultar una nota caducada</translation>
    </message>
    <message>
        <source>The reminders could not be checked</source>
        <translation>No se pudieron comprobar los recordatorios</translation>
    </message>
    <message>
        <source>A reminder could not be read</source>
        <translation>No se pudo leer un recordatorio</translation>
    </message>
    <message>
        <source>A reminder&apos;s firing could not be recorded</source>
        <translation>No se pudo anotar que un recordatorio saltó</translation>
    </message>
    <message>
        <source>Back Up</source>
        <translation>Copia de seguridad</translation>
    </message>
    <message>
        <source>Backing up notes file</source>
        <translation>Haciendo copia de seguridad del archivo de notas</translation>
    </message>
    <message>
        <source>The notes could not be backed up: %1 could not be made</source>
        <translation>No se pudo hacer copia de seguridad de las notas: no se pudo crear %1</translation>
    </message>
    <message>
        <source>The notes could not be backed up: %1 could not be replaced</source>
        <translation>No se pudo hacer copia de seguridad de las notas: no se pudo reemplazar %1</translation>
    </message>
    <message>
        <source>The notes could not be backed up: %1 could not be copied to %2</source>
        <translation>No se pudo hacer copia de seguridad de las notas: no se pudo copiar %1 en %2</translation>
    </message>
    <message>
        <source>Compacting</source>
        <translation>Compactando</translation>
    </message>
    <message>
        <source>Compacting Trash Bin</source>
        <translation>Compactando la papelera</translation>
    </message>
    <message>
        <source>The trash could not be emptied</source>
        <translation>No se pudo vaciar la papelera</translation>
    </message>
    <message>
        <source>The trash could not be packed</source>
        <translation>No se pudo compactar la papelera</translation>
    </message>
    <message>
        <source>The notes could not be shut down</source>
        <translation>No se pudieron cerrar las notas</translation>
    </message>
    <message>
        <source>The clean stop could not be recorded</source>
        <translation>No se pudo anotar el cierre ordenado</translation>
    </message>
    <message>
        <source>The notes could not be backed up</source>
        <translation>No se pudo hacer copia de seguridad de las notas</translation>
    </message>
    <message>
        <source>it is missing</source>
        <translation>no existe</translation>
    </message>
    <message>
        <source>the folder cannot be written</source>
        <translation>no se puede escribir en la carpeta</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>another program has it to itself</source>
        <translation>otro programa lo tiene abierto en exclusiva</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>está dañado</translation>
    </message>
    <message>
        <source>The notes folder %1 cannot be written (%2): the notes are shown, but no change can be saved until it can be written again.</source>
        <translation>No se puede escribir en la carpeta de notas %1 (%2): las notas se muestran, pero no se podrá guardar ningún cambio hasta que se pueda volver a escribir en ella.</translation>
    </message>
    <message>
        <source>The index %1 of %2 was missing</source>
        <translation>Faltaba el índice %1 de %2</translation>
    </message>
    <message>
        <source>The index %1 of %2 was damaged (%3)</source>
        <translation>El índice %1 de %2 estaba dañado (%3)</translation>
    </message>
    <message>
        <source>; it was built again from the table.</source>
        <translation>; se reconstruyó a partir de la tabla.</translation>
    </message>
    <message>
        <source>; it could not be built again, so the notes are read without it.</source>
        <translation>; no se pudo reconstruir, así que las notas se leen sin él.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (record %2)</source>
        <translation>«%1» (registro %2)</translation>
    </message>
    <message>
        <source>(no caption)</source>
        <translation>(sin título)</translation>
    </message>
    <message numerus="yes">
        <source>The text of %n note(s) cannot be read from %1. Each shows without its text, and its text is kept in the file as it is for a repair (xbtool check tells more):
</source>
        <translation>
            <numerusform>No se puede leer el texto de %n nota en %1. Se muestra sin su texto, que se conserva tal cual en el archivo para una reparación (xbtool check da más detalles):
</numerusform>
            <numerusform>No se puede leer el texto de %n notas en %1. Cada una se muestra sin su texto, que se conserva tal cual en el archivo para una reparación (xbtool check da más detalles):
</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 could not be opened again</source>
        <translation>No se pudo volver a abrir %1</translation>
    </message>
    <message>
        <source>%1 could not be packed</source>
        <translation>No se pudo compactar %1</translation>
    </message>
    <message>
        <source>The indexes could not be rebuilt</source>
        <translation>No se pudieron reconstruir los índices</translation>
    </message>
    <message>
        <source>%1 could not be closed: %2</source>
        <translation>No se pudo cerrar %1: %2</translation>
    </message>
    <message>
        <source>The clean stop could not be recorded: </source>
        <translation>No se pudo anotar el cierre ordenado: </translation>
    </message>
    <message>
        <source>The welcome note could not be written</source>
        <translation>No se pudo escribir la nota de bienvenida</translation>
    </message>
    <message>
        <source>Making the daily backup</source>
        <translation>Creando la copia diaria</translation>
    </message>
    <message>
        <source>The daily backup could not be made</source>
        <translation>No se pudo hacer la copia diaria</translation>
    </message>
</context>
<context>
    <name>qp::CaptionFontDialog</name>
    <message>
        <source>Caption Font</source>
        <translation>Fuente del título</translation>
    </message>
    <message>
        <source>Example Note Caption</source>
        <translation>Ejemplo de título de nota</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Fuente:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Tamaño:</translation>
    </message>
</context>
<context>
    <name>qp::DBusService</name>
    <message>
        <source>The template number must be 1 to 10.</source>
        <translation>El número de plantilla debe ser de 1 a 10.</translation>
    </message>
    <message>
        <source>Quillpad has no action called &quot;%1&quot;.</source>
        <translation>Quillpad no tiene ninguna acción llamada «%1».</translation>
    </message>
    <message>
        <source>Quillpad opens only files on this computer, not %1.</source>
        <translation>Quillpad solo abre archivos de este equipo, no %1.</translation>
    </message>
    <message>
        <source>Quillpad is starting or shutting down.</source>
        <translation>Quillpad se está iniciando o cerrando.</translation>
    </message>
    <message>
        <source>There is no note %1.</source>
        <translation>No hay ninguna nota %1.</translation>
    </message>
    <message>
        <source>Note %1 is locked by another program; nothing was changed. Try again in a moment.</source>
        <translation>La nota %1 está bloqueada por otro programa; no se cambió nada. Vuelva a intentarlo en un momento.</translation>
    </message>
    <message>
        <source>Not every note could be hidden; these stay showing: %1. %2</source>
        <translation>No se pudieron ocultar todas las notas; estas siguen visibles: %1. %2</translation>
    </message>
    <message>
        <source>Quillpad is in the middle of another change of the notes; try again in a moment.</source>
        <translation>Quillpad está en medio de otro cambio de las notas; vuelva a intentarlo en un momento.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date and time such as 2026-12-24T09:00.</source>
        <translation>«%1» no es una fecha y hora como 2026-12-24T09:00.</translation>
    </message>
    <message>
        <source>The repeat must be 0 (once) to 5 (every year).</source>
        <translation>La repetición debe ser de 0 (una vez) a 5 (cada año).</translation>
    </message>
    <message>
        <source>The object %1 on the session bus is taken.</source>
        <translation>El objeto %1 del bus de sesión está ocupado.</translation>
    </message>
    <message>
        <source>The name %1 on the session bus belongs to another program.</source>
        <translation>El nombre %1 del bus de sesión pertenece a otro programa.</translation>
    </message>
</context>
<context>
    <name>qp::FindReplaceDialog</name>
    <message>
        <source>Replace &amp;with:</source>
        <translation>Reemplazar &amp;por:</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>Distinguir &amp;mayúsculas</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>Buscar &amp;siguiente</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Reemplazar</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation>Reemplazar &amp;todo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Cannot find &quot;%1&quot;</source>
        <translation>No se encuentra «%1»</translation>
    </message>
    <message numerus="yes">
        <source>%n replacement(s)</source>
        <translation>
            <numerusform>%n reemplazo</numerusform>
            <numerusform>%n reemplazos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qp::GlobalShortcut</name>
    <message>
        <source>The desktop did not let Quillpad have %1: it may be taken by another program. Choose another shortcut, or change it in the desktop&apos;s own keyboard settings.</source>
        <translation>El escritorio no dejó %1 a Quillpad: quizá lo usa otro programa. Elija otro atajo, o cámbielo en los ajustes de teclado del escritorio.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a key combination.</source>
        <translation>«%1» no es una combinación de teclas.</translation>
    </message>
    <message>
        <source>New Note</source>
        <translation>Nota nueva</translation>
    </message>
    <message>
        <source>%1 is already taken by another program. Choose another shortcut, or leave the field blank for none.</source>
        <translation>%1 ya lo usa otro programa. Elija otro atajo, o deje el campo en blanco para ninguno.</translation>
    </message>
    <message>
        <source>%1 cannot be used: this keyboard has no such key.</source>
        <translation>%1 no se puede usar: este teclado no tiene esa tecla.</translation>
    </message>
    <message>
        <source>This desktop offers no way to use a shortcut outside Quillpad&apos;s own windows.</source>
        <translation>Este escritorio no ofrece ninguna forma de usar un atajo fuera de las ventanas de Quillpad.</translation>
    </message>
</context>
<context>
    <name>qp::ParagraphDialog</name>
    <message>
        <source>Paragraph</source>
        <translation>Párrafo</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centrado</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Justificado</translation>
    </message>
    <message>
        <source>&amp;Alignment:</source>
        <translation>&amp;Alineación:</translation>
    </message>
    <message>
        <source>&amp;Left indent (pt):</source>
        <translation>Sangría &amp;izquierda (pt):</translation>
    </message>
    <message>
        <source>&amp;Right indent (pt):</source>
        <translation>Sangría &amp;derecha (pt):</translation>
    </message>
    <message>
        <source>&amp;First line (pt):</source>
        <translation>&amp;Primera línea (pt):</translation>
    </message>
    <message>
        <source>Space &amp;before (pt):</source>
        <translation>Espacio an&amp;tes (pt):</translation>
    </message>
    <message>
        <source>Space &amp;after (pt):</source>
        <translation>Espacio despué&amp;s (pt):</translation>
    </message>
    <message>
        <source>As its text reads</source>
        <translation>Según se lee el texto</translation>
    </message>
    <message>
        <source>Left to right</source>
        <translation>De izquierda a derecha</translation>
    </message>
    <message>
        <source>Right to left</source>
        <translation>De derecha a izquierda</translation>
    </message>
    <message>
        <source>&amp;Direction:</source>
        <translation>Dir&amp;ección:</translation>
    </message>
</context>
<context>
    <name>qp::RichEdit</name>
    <message>
        <source>Insert Object</source>
        <translation>Insertar objeto</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif);;All files (*)</source>
        <translation>Imágenes (*.png *.jpg *.jpeg *.bmp *.gif);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Printing is not available: %1</source>
        <translation>La impresión no está disponible: %1</translation>
    </message>
    <message>
        <source>the print module was not found</source>
        <translation>no se encontró el módulo de impresión</translation>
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
        <source>&amp;Bold</source>
        <translation>&amp;Negrita</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>C&amp;ursiva</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Subrayado</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Fuente...</translation>
    </message>
    <message>
        <source>Bu&amp;llet</source>
        <translation>&amp;Viñeta</translation>
    </message>
    <message>
        <source>P&amp;aragraph...</source>
        <translation>Pá&amp;rrafo...</translation>
    </message>
    <message>
        <source>Ta&amp;bs...</source>
        <translation>Ta&amp;bulaciones...</translation>
    </message>
    <message>
        <source>F&amp;ind...</source>
        <translation>Busc&amp;ar...</translation>
    </message>
    <message>
        <source>&amp;Replace...</source>
        <translation>Ree&amp;mplazar...</translation>
    </message>
    <message>
        <source>Insert &amp;Object...</source>
        <translation>Insertar &amp;objeto...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>Vista previa &amp;de impresión...</translation>
    </message>
    <message>
        <source>Chec&amp;klist</source>
        <translation>Lista de &amp;verificación</translation>
    </message>
    <message>
        <source>Checklist: a box at the start of each selected line</source>
        <translation>Lista de verificación: una casilla al principio de cada línea seleccionada</translation>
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
        <translation>Formato</translation>
    </message>
</context>
<context>
    <name>qp::TFrmAlarm</name>
    <message>
        <source>Note Alarm</source>
        <translation>Alarma de nota</translation>
    </message>
    <message>
        <source>The following alarm has activated:</source>
        <translation>Se ha activado la siguiente alarma:</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Posponer</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Note text</source>
        <translation>Texto de la nota</translation>
    </message>
</context>
<context>
    <name>qp::TFrmConfig</name>
    <message>
        <source>Configure Quillpad</source>
        <translation>Configurar Quillpad</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Recordatorios</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Plantillas</translation>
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
        <source>&lt;b&gt;Quillpad&lt;/b&gt;</source>
        <translation>&lt;b&gt;Quillpad&lt;/b&gt;</translation>
    </message>
    <message>
        <source>These preferences control global settings for Quillpad.  </source>
        <translation>Estas preferencias controlan los ajustes generales de Quillpad.</translation>
    </message>
    <message>
        <source>Load Quillpad during Windows Startup</source>
        <translation>Cargar Quillpad al iniciar el sistema</translation>
    </message>
    <message>
        <source>Backup Notes upon Exit of Quillpad</source>
        <translation>Hacer copia de seguridad de las notas al salir de Quillpad</translation>
    </message>
    <message>
        <source>Empty Note Trash Bin upon Exit of Quillpad</source>
        <translation>Vaciar la papelera de notas al salir de Quillpad</translation>
    </message>
    <message>
        <source>Enable Sound Effects</source>
        <translation>Activar efectos de sonido</translation>
    </message>
    <message>
        <source>Enable URL &amp;&amp; E-Mail addresses in Notes</source>
        <translation>Activar direcciones URL &amp;&amp; de correo en las notas</translation>
    </message>
    <message>
        <source>Display Quillpad Icon on Windows Taskbar</source>
        <translation>Mostrar el icono de Quillpad en la barra de tareas</translation>
    </message>
    <message>
        <source>Use these settings to control whether or not a sound is played for reminder notes.</source>
        <translation>Con estos ajustes se decide si suena un aviso en las notas con recordatorio.</translation>
    </message>
    <message>
        <source>Play sound when reminder activates</source>
        <translation>Reproducir un sonido al activarse un recordatorio</translation>
    </message>
    <message>
        <source>Select Sound...</source>
        <translation>Seleccionar sonido...</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Probar</translation>
    </message>
    <message>
        <source>Top Left Corner</source>
        <translation>Esquina superior izquierda</translation>
    </message>
    <message>
        <source>Top Right Corner</source>
        <translation>Esquina superior derecha</translation>
    </message>
    <message>
        <source>Bottom Left Corner</source>
        <translation>Esquina inferior izquierda</translation>
    </message>
    <message>
        <source>Bottom Right Corner</source>
        <translation>Esquina inferior derecha</translation>
    </message>
    <message>
        <source>Sound File</source>
        <translation>Archivo de sonido</translation>
    </message>
    <message>
        <source>Repeat Reminder sound every</source>
        <translation>Repetir el sonido del recordatorio cada</translation>
    </message>
    <message>
        <source>minutes.</source>
        <translation>minutos.</translation>
    </message>
    <message>
        <source>Set Snooze to last for </source>
        <translation>Posponer durante </translation>
    </message>
    <message>
        <source>Reminder Notification Position</source>
        <translation>Posición del aviso de recordatorio</translation>
    </message>
    <message>
        <source>Templates enable you to easily define different styles of notes, each with their own specific formatting, color and text contents.</source>
        <translation>Las plantillas permiten definir con facilidad distintos estilos de nota, cada uno con su formato, color y contenido propios.</translation>
    </message>
    <message>
        <source>Edit Properties...</source>
        <translation>Editar propiedades...</translation>
    </message>
    <message>
        <source>Remove Template</source>
        <translation>Quitar plantilla</translation>
    </message>
    <message>
        <source>Unable to locate </source>
        <translation>No se encuentra </translation>
    </message>
    <message>
        <source>Template %1 - Not Set</source>
        <translation>Plantilla %1 – sin definir</translation>
    </message>
    <message>
        <source>The template could not be read: %1</source>
        <translation>No se pudo leer la plantilla: %1</translation>
    </message>
    <message>
        <source>The template could not be saved: %1</source>
        <translation>No se pudo guardar la plantilla: %1</translation>
    </message>
    <message>
        <source>The template could not be removed: %1</source>
        <translation>No se pudo quitar la plantilla: %1</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Plays the sound file</source>
        <translation>Reproduce el archivo de sonido</translation>
    </message>
    <message>
        <source>Notes Folder</source>
        <translation>Carpeta de notas</translation>
    </message>
    <message>
        <source>Quillpad keeps your notes, their trash, the templates and these settings in the notes folder:</source>
        <translation>Quillpad guarda sus notas, su papelera, las plantillas y estos ajustes en la carpeta de notas:</translation>
    </message>
    <message>
        <source>&amp;Open Another Folder...</source>
        <translation>&amp;Abrir otra carpeta...</translation>
    </message>
    <message>
        <source>&amp;Move Notes To...</source>
        <translation>&amp;Mover las notas a...</translation>
    </message>
    <message>
        <source>QUILLPAD_HOME names the notes folder, and wins over a folder chosen here.</source>
        <translation>QUILLPAD_HOME indica la carpeta de notas y tiene prioridad sobre la que se elija aquí.</translation>
    </message>
    <message>
        <source>Move the Notes To</source>
        <translation>Mover las notas a</translation>
    </message>
    <message>
        <source>Open Another Notes Folder</source>
        <translation>Abrir otra carpeta de notas</translation>
    </message>
    <message>
        <source>The notes are in %1 already.</source>
        <translation>Las notas ya están en %1.</translation>
    </message>
    <message>
        <source>When you press OK, the notes are moved to %1 and Quillpad starts again there.</source>
        <translation>Al pulsar Aceptar, las notas se moverán a %1 y Quillpad se reiniciará allí.</translation>
    </message>
    <message>
        <source>When you press OK, Quillpad starts again with the notes of %1.</source>
        <translation>Al pulsar Aceptar, Quillpad se reiniciará con las notas de %1.</translation>
    </message>
    <message>
        <source>Strike Through Ticked Checklist Items</source>
        <translation>Tachar los elementos marcados de las listas</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>Daily backups to keep:</source>
        <translation>Copias diarias que conservar:</translation>
    </message>
    <message>
        <source>New note from anywhere:</source>
        <translation>Nota nueva desde cualquier sitio:</translation>
    </message>
    <message>
        <source>New note from anywhere</source>
        <translation>Nota nueva desde cualquier sitio</translation>
    </message>
    <message>
        <source>Clear the shortcut</source>
        <translation>Borrar el atajo</translation>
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
        <translation>Traiga las notas de otro programa de notas. Cada nota conserva su texto, título, color, lugar y tamaño; los archivos del otro programa no se tocan, y las notas ya importadas no se importan otra vez.</translation>
    </message>
    <message>
        <source>Found on this &amp;computer:</source>
        <translation>Encontradas en este &amp;equipo:</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>no se puede leer</translation>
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
        <translation>No se encontraron notas de xpad, Sticky Notes, Indicator Stickynotes, los applets de notas, Gnote ni Tomboy en sus lugares habituales.</translation>
    </message>
    <message>
        <source>Told by the files</source>
        <translation>Según los archivos</translation>
    </message>
    <message>
        <source>Folder or file to import</source>
        <translation>Carpeta o archivo que importar</translation>
    </message>
    <message>
        <source>Fol&amp;der...</source>
        <translation>&amp;Carpeta...</translation>
    </message>
    <message>
        <source>Fi&amp;le...</source>
        <translation>Arc&amp;hivo...</translation>
    </message>
    <message>
        <source>Import f&amp;rom:</source>
        <translation>Importar &amp;desde:</translation>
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
        <translation>Importar notas de una carpeta</translation>
    </message>
    <message>
        <source>Import Notes from a File</source>
        <translation>Importar notas de un archivo</translation>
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
        <translation>1 nota ya se había importado y se deja como está.</translation>
    </message>
    <message numerus="yes">
        <source>%n notes were imported before and were left as they are.</source>
        <translation>
            <numerusform>%n nota ya se había importado y se deja como está.</numerusform>
            <numerusform>%n notas ya se habían importado y se dejan como están.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qp::TFrmMaintainNotes</name>
    <message>
        <source>Notes &amp; Reminders</source>
        <translation>Notas y recordatorios</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Search captions and text</source>
        <translation>Buscar en títulos y texto</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Shows only the notes whose caption or text holds every word typed here</source>
        <translation>Muestra solo las notas cuyo título o texto contiene todas las palabras escritas aquí</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Writes notes to a folder as HTML, RTF or text</source>
        <translation>Escribe notas en una carpeta como HTML, RTF o texto</translation>
    </message>
    <message>
        <source>All Notes</source>
        <translation>Todas las notas</translation>
    </message>
    <message>
        <source>Active Reminders</source>
        <translation>Recordatorios activos</translation>
    </message>
    <message>
        <source>Trash Bin</source>
        <translation>Papelera</translation>
    </message>
    <message>
        <source>Edit Note Properties...</source>
        <translation>Editar propiedades de la nota...</translation>
    </message>
    <message>
        <source>Show Note on Desktop</source>
        <translation>Mostrar la nota en el escritorio</translation>
    </message>
    <message>
        <source>Send Note to Trash</source>
        <translation>Enviar la nota a la papelera</translation>
    </message>
    <message>
        <source>Export Selected Notes...</source>
        <translation>Exportar las notas seleccionadas...</translation>
    </message>
    <message>
        <source>Export All Notes...</source>
        <translation>Exportar todas las notas...</translation>
    </message>
    <message>
        <source>Empty Trash Bin</source>
        <translation>Vaciar la papelera</translation>
    </message>
    <message>
        <source>Restore Note</source>
        <translation>Restaurar nota</translation>
    </message>
    <message>
        <source>Permanently delete all notes contained in the Trash Bin?</source>
        <translation>¿Eliminar para siempre todas las notas de la papelera?</translation>
    </message>
    <message>
        <source>1 note could not be deleted because another program is using it. It stays in the Trash Bin.</source>
        <translation>No se pudo eliminar 1 nota porque otro programa la está usando. Sigue en la papelera.</translation>
    </message>
    <message numerus="yes">
        <source>%n notes could not be deleted because another program is using them. They stay in the Trash Bin.</source>
        <translation>
            <numerusform>No se pudo eliminar %n nota porque otro programa la está usando. Sigue en la papelera.</numerusform>
            <numerusform>No se pudieron eliminar %n notas porque otro programa las está usando. Siguen en la papelera.</numerusform>
        </translation>
    </message>
    <message>
        <source>Restore this trashed note?</source>
        <translation>¿Restaurar esta nota de la papelera?</translation>
    </message>
    <message>
        <source>Select the notes to export first.</source>
        <translation>Seleccione primero las notas que quiere exportar.</translation>
    </message>
    <message>
        <source>1 note exported to %1.</source>
        <translation>1 nota exportada a %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n notes exported to %1.</source>
        <translation>
            <numerusform>%n nota exportada a %1.</numerusform>
            <numerusform>%n notas exportadas a %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Text of the selected note</source>
        <translation>Texto de la nota seleccionada</translation>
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
        <translation>El menú contextual (tecla Menú) muestra, edita, envía a la papelera y exporta las notas seleccionadas</translation>
    </message>
    <message>
        <source>Trashed notes</source>
        <translation>Notas en la papelera</translation>
    </message>
    <message>
        <source>The context menu (Menu key) restores a note or empties the Trash Bin</source>
        <translation>El menú contextual (tecla Menú) restaura una nota o vacía la papelera</translation>
    </message>
    <message>
        <source>Delete record?</source>
        <translation>¿Eliminar el registro?</translation>
    </message>
    <message>
        <source>Restore from &amp;Backup...</source>
        <translation>Restaurar desde una &amp;copia...</translation>
    </message>
    <message>
        <source>&amp;Import Notes...</source>
        <translation>&amp;Importar notas...</translation>
    </message>
    <message>
        <source>Brings in the notes of xpad, Sticky Notes, Gnote, Tomboy and other note programs</source>
        <translation>Trae las notas de xpad, Sticky Notes, Gnote, Tomboy y otros programas de notas</translation>
    </message>
</context>
<context>
    <name>qp::TFrmNote</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>The note&apos;s menu</source>
        <translation>Menú de la nota</translation>
    </message>
    <message>
        <source>Double click here to change note title</source>
        <translation>Haga doble clic aquí para cambiar el título de la nota</translation>
    </message>
    <message>
        <source>Collapse Note</source>
        <translation>Contraer nota</translation>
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
        <translation>Editar texto de la nota</translation>
    </message>
    <message>
        <source>Note &amp;Properties...</source>
        <translation>&amp;Propiedades de la nota...</translation>
    </message>
    <message>
        <source>&amp;Edit Note...</source>
        <translation>&amp;Editar nota...</translation>
    </message>
    <message>
        <source>Set Reminder...</source>
        <translation>Fijar recordatorio...</translation>
    </message>
    <message>
        <source>&amp;Hide Note</source>
        <translation>&amp;Ocultar nota</translation>
    </message>
    <message>
        <source>&amp;Trash Note</source>
        <translation>Enviar a la pape&amp;lera</translation>
    </message>
    <message>
        <source>Email Note...</source>
        <translation>Enviar la nota por correo...</translation>
    </message>
    <message>
        <source>Stay on Top</source>
        <translation>Siempre visible</translation>
    </message>
    <message>
        <source>New Note...</source>
        <translation>Nueva nota...</translation>
    </message>
    <message>
        <source>Template %1</source>
        <translation>Plantilla %1</translation>
    </message>
    <message>
        <source>&amp;Notes &amp;&amp; Reminders...</source>
        <translation>&amp;Notas y recordatorios...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Configure...</source>
        <translation>Configurar...</translation>
    </message>
    <message>
        <source>The new note could not be saved: %1
Its text will be lost when it is closed; copy anything you need.</source>
        <translation>No se pudo guardar la nota nueva: %1
Su texto se perderá al cerrarla; copie lo que necesite.</translation>
    </message>
    <message>
        <source>Quillpad note: %1</source>
        <translation>Nota de Quillpad: %1</translation>
    </message>
    <message>
        <source>The note could not be saved: %1
It stays open so that nothing you wrote is lost; try again in a moment.</source>
        <translation>No se pudo guardar la nota: %1
Sigue abierta para que no se pierda nada de lo escrito; vuelva a intentarlo en un momento.</translation>
    </message>
    <message>
        <source>The note could not be moved to the trash: %1</source>
        <translation>No se pudo mover la nota a la papelera: %1</translation>
    </message>
    <message>
        <source>Note text</source>
        <translation>Texto de la nota</translation>
    </message>
    <message>
        <source>The note&apos;s text is left as it is in the notes folder, for a repair; this window cannot change it.</source>
        <translation>El texto de la nota se deja tal cual en la carpeta de notas, para una reparación; esta ventana no puede cambiarlo.</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <source>No e-mail program was found on this desktop to send the note.</source>
        <translation>No se encontró ningún programa de correo en este escritorio para enviar la nota.</translation>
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
        <translation>Título de la nota</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <translation>Propiedades de la nota</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Note Text</source>
        <translation>Texto de la nota</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Recordatorio</translation>
    </message>
    <message>
        <source>Expiration</source>
        <translation>Caducidad</translation>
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
        <source>Note is Showing</source>
        <translation>La nota está visible</translation>
    </message>
    <message>
        <source>Created On</source>
        <translation>Creada el</translation>
    </message>
    <message>
        <source>Keep on Top</source>
        <translation>Siempre visible</translation>
    </message>
    <message>
        <source>Note Caption</source>
        <translation>Título de la nota</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Seleccionar...</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Color...</translation>
    </message>
    <message>
        <source>Note Color</source>
        <translation>Color de la nota</translation>
    </message>
    <message>
        <source>Edit Note Text</source>
        <translation>Editar texto de la nota</translation>
    </message>
    <message>
        <source>Alarm is Active</source>
        <translation>La alarma está activa</translation>
    </message>
    <message>
        <source>Activate On</source>
        <translation>Activar el</translation>
    </message>
    <message>
        <source>Activate At</source>
        <translation>Activar a las</translation>
    </message>
    <message>
        <source>Note Never Expires</source>
        <translation>La nota no caduca nunca</translation>
    </message>
    <message>
        <source>Move the note to the trash bin when it expires</source>
        <translation>Mover la nota a la papelera cuando caduque</translation>
    </message>
    <message>
        <source>Expire Date</source>
        <translation>Fecha de caducidad</translation>
    </message>
    <message>
        <source>Expire Once on</source>
        <translation>Caduca una vez el</translation>
    </message>
    <message>
        <source>Expires Everyday</source>
        <translation>Caduca todos los días</translation>
    </message>
    <message>
        <source>at</source>
        <translation>a las</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Chooses the caption&apos;s font</source>
        <translation>Elige la fuente del título</translation>
    </message>
    <message>
        <source>Chooses the caption&apos;s color</source>
        <translation>Elige el color del título</translation>
    </message>
    <message>
        <source>Chooses the note&apos;s color</source>
        <translation>Elige el color de la nota</translation>
    </message>
    <message>
        <source>Reminder date</source>
        <translation>Fecha del recordatorio</translation>
    </message>
    <message>
        <source>Expiry date</source>
        <translation>Fecha de caducidad</translation>
    </message>
    <message>
        <source>Expiry time</source>
        <translation>Hora de caducidad</translation>
    </message>
</context>
<context>
    <name>qp::TFrmNotesMain</name>
    <message>
        <source>Template %1</source>
        <translation>Plantilla %1</translation>
    </message>
    <message>
        <source>New Note</source>
        <translation>Nota nueva</translation>
    </message>
    <message>
        <source>Notes &amp;&amp; Reminders...</source>
        <translation>Notas y recordatorios...</translation>
    </message>
    <message>
        <source>Hide All Notes</source>
        <translation>Ocultar todas las notas</translation>
    </message>
    <message>
        <source>Help...</source>
        <translation>Ayuda...</translation>
    </message>
    <message>
        <source>Configure...</source>
        <translation>Configurar...</translation>
    </message>
    <message>
        <source>Shutdown Quillpad</source>
        <translation>Cerrar Quillpad</translation>
    </message>
    <message>
        <source>Quillpad is running. There is no system tray on this desktop, so its commands are here.</source>
        <translation>Quillpad está en ejecución. Este escritorio no tiene bandeja del sistema, así que sus órdenes están aquí.</translation>
    </message>
    <message>
        <source>Unable to open </source>
        <translation>No se puede abrir </translation>
    </message>
    <message>
        <source>The configuration could not be saved: %1</source>
        <translation>No se pudo guardar la configuración: %1</translation>
    </message>
    <message>
        <source>Notes &amp; Reminders</source>
        <translation>Notas y recordatorios</translation>
    </message>
    <message>
        <source>Quillpad (read-only)</source>
        <translation>Quillpad (solo lectura)</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Show All Notes</source>
        <translation>Mostrar todas las notas</translation>
    </message>
    <message>
        <source>(no notes)</source>
        <translation>(sin notas)</translation>
    </message>
    <message>
        <source>More in Notes &amp;&amp; Reminders...</source>
        <translation>Más en Notas y recordatorios...</translation>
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
        <translation>Quillpad encontró en este equipo notas de otro programa de notas:

%1

¿Importarlas como notas de Quillpad? Los archivos del otro programa no se tocan.</translation>
    </message>
</context>
<context>
    <name>qp::TFrmRestore</name>
    <message>
        <source>Restore from Backup</source>
        <translation>Restaurar desde una copia</translation>
    </message>
    <message>
        <source>Quillpad keeps a copy of your notes each day. Choose a day, then the notes to bring back: they come back as new, hidden notes, beside the notes you have now.</source>
        <translation>Quillpad guarda cada día una copia de sus notas. Elija un día y luego las notas que quiere recuperar: vuelven como notas nuevas y ocultas, junto a las notas que tiene ahora.</translation>
    </message>
    <message>
        <source>&amp;Daily backups:</source>
        <translation>Copias &amp;diarias:</translation>
    </message>
    <message>
        <source>Search captions and text</source>
        <translation>Buscar en títulos y texto</translation>
    </message>
    <message>
        <source>Search the backup&apos;s notes</source>
        <translation>Buscar en las notas de la copia</translation>
    </message>
    <message>
        <source>Notes in the backup</source>
        <translation>Notas de la copia de seguridad</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>First words</source>
        <translation>Primeras palabras</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creada</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Recordatorio</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>no se puede leer</translation>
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
        <translation>Aún no hay copias diarias: la primera se hace al cerrar Quillpad.</translation>
    </message>
    <message>
        <source>1 note in this backup</source>
        <translation>1 nota en esta copia</translation>
    </message>
    <message numerus="yes">
        <source>%n notes in this backup</source>
        <translation>
            <numerusform>%n nota en esta copia</numerusform>
            <numerusform>%n notas en esta copia</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 notes match</source>
        <translation>%1 de %2 notas coinciden</translation>
    </message>
    <message>
        <source>1 note was restored. It is hidden: &quot;Show Note on Desktop&quot; shows it.</source>
        <translation>Se restauró 1 nota. Está oculta: «Mostrar nota en el escritorio» la muestra.</translation>
    </message>
    <message numerus="yes">
        <source>%n notes were restored. They are hidden: &quot;Show Note on Desktop&quot; shows them.</source>
        <translation>
            <numerusform>Se restauró %n nota. Está oculta: «Mostrar nota en el escritorio» la muestra.</numerusform>
            <numerusform>Se restauraron %n notas. Están ocultas: «Mostrar nota en el escritorio» las muestra.</numerusform>
        </translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Papelera</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>In the trash on the day of this backup</source>
        <translation>En la papelera el día de esta copia</translation>
    </message>
</context>
<context>
    <name>qp::TFrmTemplate</name>
    <message>
        <source>Template Properties</source>
        <translation>Propiedades de la plantilla</translation>
    </message>
    <message>
        <source>Center of Screen </source>
        <translation>Centro de la pantalla</translation>
    </message>
    <message>
        <source>Top Left Corner</source>
        <translation>Esquina superior izquierda</translation>
    </message>
    <message>
        <source>Top Right Corner</source>
        <translation>Esquina superior derecha</translation>
    </message>
    <message>
        <source>Bottom Left Corner</source>
        <translation>Esquina inferior izquierda</translation>
    </message>
    <message>
        <source>Bottom Right Corner</source>
        <translation>Esquina inferior derecha</translation>
    </message>
    <message>
        <source>Note Color</source>
        <translation>Color de la nota</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Seleccionar...</translation>
    </message>
    <message>
        <source>Note Caption Font</source>
        <translation>Fuente del título de la nota</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Color...</translation>
    </message>
    <message>
        <source>Edit Note Text</source>
        <translation>Editar texto de la nota</translation>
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
        <source>Template Name</source>
        <translation>Nombre de la plantilla</translation>
    </message>
    <message>
        <source>Default Position</source>
        <translation>Posición predeterminada</translation>
    </message>
    <message>
        <source>Default Height</source>
        <translation>Altura predeterminada</translation>
    </message>
    <message>
        <source>Default Width</source>
        <translation>Anchura predeterminada</translation>
    </message>
    <message>
        <source>Template Note Contents:</source>
        <translation>Contenido de la nota de plantilla:</translation>
    </message>
    <message>
        <source>Chooses the note&apos;s color</source>
        <translation>Elige el color de la nota</translation>
    </message>
    <message>
        <source>Chooses the caption&apos;s font</source>
        <translation>Elige la fuente del título</translation>
    </message>
    <message>
        <source>Chooses the caption&apos;s color</source>
        <translation>Elige el color del título</translation>
    </message>
</context>
<context>
    <name>qp::TabsDialog</name>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centrado</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Decimal</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Tabulaciones</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation>&amp;Fijar</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>Borrar &amp;todas</translation>
    </message>
    <message>
        <source>%1 pt, %2</source>
        <translation>%1 pt, %2</translation>
    </message>
</context>
</TS>
