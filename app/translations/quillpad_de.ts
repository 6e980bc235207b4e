<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Autostart</name>
    <message>
        <source>Unable to remove %1</source>
        <translation>%1 konnte nicht entfernt werden</translation>
    </message>
    <message>
        <source>Unable to create the folder %1</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>Unable to write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>BackupGenerations</name>
    <message>
        <source>The daily backup could not be made: %1 could not be made</source>
        <translation>Die tägliche Sicherung konnte nicht erstellt werden: %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>The daily backup could not be made: %1 could not be renamed to %2</source>
        <translation>Die tägliche Sicherung konnte nicht erstellt werden: %1 konnte nicht in %2 umbenannt werden</translation>
    </message>
    <message>
        <source>The daily backup could not be made: %1</source>
        <translation>Die tägliche Sicherung konnte nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>The old backup %1 could not be removed</source>
        <translation>Die alte Sicherung %1 konnte nicht entfernt werden</translation>
    </message>
</context>
<context>
    <name>BackupStore</name>
    <message>
        <source>its trash cannot be read</source>
        <translation>ihr Papierkorb ist nicht lesbar</translation>
    </message>
    <message numerus="yes">
        <source>%n in the trash</source>
        <translation>
            <numerusform>%n im Papierkorb</numerusform>
            <numerusform>%n im Papierkorb</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CaptionSample</name>
    <message>
        <source>Example Note Caption</source>
        <translation>Beispiel für einen Notiztitel</translation>
    </message>
    <message>
        <source>Caption Color</source>
        <translation>Titelfarbe</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>the template number must be 1 to 10</source>
        <translation>die Vorlagennummer muss zwischen 1 und 10 liegen</translation>
    </message>
    <message>
        <source>--export needs the folder to write the notes to</source>
        <translation>--export braucht den Ordner, in den die Notizen geschrieben werden</translation>
    </message>
    <message>
        <source>--format needs html, rtf or txt</source>
        <translation>--format braucht html, rtf oder txt</translation>
    </message>
    <message>
        <source>unknown export format %1 (html, rtf or txt)</source>
        <translation>unbekanntes Exportformat %1 (html, rtf oder txt)</translation>
    </message>
    <message>
        <source>unknown argument %1</source>
        <translation>unbekanntes Argument %1</translation>
    </message>
    <message>
        <source>--format goes with --export</source>
        <translation>--format gehört zu --export</translation>
    </message>
    <message>
        <source>--export runs on its own, without other commands</source>
        <translation>--export läuft allein, ohne andere Befehle</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>--restore needs the name of a backup (--restore-list shows them)</source>
        <translation>--restore braucht den Namen einer Sicherung (--restore-list zeigt sie)</translation>
    </message>
    <message>
        <source>--restore takes note numbers (as --restore %1 lists them), not %2</source>
        <translation>--restore nimmt Notiznummern (wie --restore %1 sie zeigt), nicht %2</translation>
    </message>
    <message>
        <source>--import needs the folder or file of the notes to import</source>
        <translation>--import braucht den Ordner oder die Datei der zu übernehmenden Notizen</translation>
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
        <translation>Aufruf: quillpad [--new [N] | --hide-all | --manager | --quit | --help]
        quillpad --export ORDNER [--format html|rtf|txt]
        quillpad --restore-list | --restore BACKUP [NOTE...]
        quillpad --import [FORMAT] PFAD

  (keine Option)   Quillpad starten oder die laufende Instanz nach vorn holen
  --new [N]        neue Notiz aus Vorlage N (Standard 1)
  --hide-all       alle offenen Notizen der laufenden Instanz ausblenden
  --manager        „Notizen &amp; Erinnerungen“ öffnen
  --quit           die laufende Instanz geordnet beenden
  --export ORDNER  jede Notiz als eigene Datei in ORDNER schreiben
                   (Standard html), ohne Fenster; die laufende Instanz
                   darf weiterlaufen
  --restore-list  die täglichen Sicherungen mit ihrer Zahl an Notizen zeigen
  --restore BACKUP  die Notizen einer täglichen Sicherung (benannt wie
                --restore-list sie zeigt) mit ihren Nummern zeigen
  --restore BACKUP NOTE...  diese Notizen ausgeblendet zu Ihren Notizen
                zurückholen; keine Notiz wird überschrieben
  --import [FORMAT] PFAD  die Notizen eines anderen Programms aus seinem
                Ordner oder seiner Datei übernehmen: FORMAT ist xpad, sticky,
                indicator-stickynotes, stickynotes-applet, gnote oder
                tomboy (Standard auto: an den Dateien erkannt); schon
                übernommene Notizen werden nicht noch einmal übernommen
  --help           diesen Text anzeigen

Die üblichen Qt-Optionen (-style NAME, -platform NAME, -reverse …) werden
ebenfalls angenommen.
Notizen liegen in $QUILLPAD_HOME, sonst in dem unter „Einstellungen“ gewählten
Ordner, sonst in $XDG_DATA_HOME/Quillpad (~/.local/share/Quillpad).
Je Notizordner läuft eine Instanz; die Optionen erreichen die Instanz
auf demselben Ordner.
</translation>
    </message>
    <message>
        <source>no text is selected on the desktop, and the clipboard holds none</source>
        <translation>auf dem Desktop ist kein Text ausgewählt, und die Zwischenablage enthält keinen</translation>
    </message>
    <message>
        <source>--text needs the text of the new note</source>
        <translation>--text braucht den Text der neuen Notiz</translation>
    </message>
    <message>
        <source>--text and --selection go with --new</source>
        <translation>--text und --selection gehören zu --new</translation>
    </message>
    <message>
        <source>--text and --selection cannot go together</source>
        <translation>--text und --selection gehen nicht zusammen</translation>
    </message>
    <message>
        <source>
  --new [N] --text TEXT  make the new note with TEXT in it
  --new [N] --selection  make it with the text selected on the desktop
                (the clipboard&apos;s text when nothing is selected)
  --show-all    show every note of the running copy
</source>
        <translation>
  --new [N] --text TEXT  die neue Notiz mit TEXT darin anlegen
  --new [N] --selection  sie mit dem auf dem Desktop ausgewählten Text anlegen
                (dem Text der Zwischenablage, wenn nichts ausgewählt ist)
  --show-all    alle Notizen der laufenden Kopie zeigen
</translation>
    </message>
    <message>
        <source>
  --restore BACKUP lists the notes of the backup&apos;s trash after the
                others, numbered t1, t2...: --restore BACKUP t2
                brings one back
</source>
        <translation>
  --restore BACKUP zeigt die Notizen aus dem Papierkorb der Sicherung
                nach den anderen, nummeriert t1, t2...: --restore BACKUP t2
                holt eine davon zurück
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
        <translation>Reiner Text</translation>
    </message>
    <message>
        <source>Export Notes</source>
        <translation>Notizen exportieren</translation>
    </message>
    <message>
        <source>Save each note as:</source>
        <translation>Jede Notiz speichern als:</translation>
    </message>
    <message>
        <source>Export Notes to Folder</source>
        <translation>Notizen in Ordner exportieren</translation>
    </message>
</context>
<context>
    <name>DesktopLinks</name>
    <message>
        <source>No program was found on this desktop to open %1.</source>
        <translation>Auf diesem Desktop wurde kein Programm gefunden, das %1 öffnen kann.</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Link kopieren</translation>
    </message>
    <message>
        <source>The help pages are not installed with this copy of Quillpad.</source>
        <translation>Die Hilfeseiten sind mit dieser Quillpad-Installation nicht installiert.</translation>
    </message>
    <message>
        <source>No browser was found on this desktop to show the help page %1.</source>
        <translation>Auf diesem Desktop wurde kein Browser gefunden, der die Hilfeseite %1 anzeigen kann.</translation>
    </message>
    <message>
        <source>Copy Location</source>
        <translation>Adresse kopieren</translation>
    </message>
</context>
<context>
    <name>DesktopPickers</name>
    <message>
        <source>Select Alarm Sound</source>
        <translation>Erinnerungston auswählen</translation>
    </message>
    <message>
        <source>Wave Files (*.wav *.WAV);;All Files (*)</source>
        <translation>Wave-Dateien (*.wav *.WAV);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>there are no notes in %1</source>
        <translation>In %1 gibt es keine Notizen</translation>
    </message>
    <message>
        <source>1 note exported to %1</source>
        <translation>1 Notiz nach %1 exportiert</translation>
    </message>
    <message numerus="yes">
        <source>%n notes exported to %1</source>
        <translation>
            <numerusform>%n Notiz nach %1 exportiert</numerusform>
            <numerusform>%n Notizen nach %1 exportiert</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FirstStartTemplates</name>
    <message>
        <source>Plain Note</source>
        <translation>Einfache Notiz</translation>
    </message>
    <message>
        <source>To-Do List</source>
        <translation>Aufgabenliste</translation>
    </message>
    <message>
        <source>Phone Message</source>
        <translation>Telefonnotiz</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>Besprechungsnotizen</translation>
    </message>
    <message>
        <source>To do, &lt;DATE&gt;</source>
        <extracomment>Keep &lt;DATE&gt;: a new note puts today&apos;s date there</extracomment>
        <translation>Zu erledigen, &lt;DATE&gt;</translation>
    </message>
    <message>
        <source>Phone message</source>
        <translation>Telefonnotiz</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Von:</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Nummer:</translation>
    </message>
    <message>
        <source>Message:</source>
        <translation>Nachricht:</translation>
    </message>
    <message>
        <source>Meeting, &lt;LONGDATE&gt;</source>
        <extracomment>Keep &lt;LONGDATE&gt;: a new note puts today&apos;s date there, written out</extracomment>
        <translation>Besprechung, &lt;LONGDATE&gt;</translation>
    </message>
    <message>
        <source>Present:</source>
        <translation>Anwesend:</translation>
    </message>
    <message>
        <source>Decisions</source>
        <translation>Beschlüsse</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>Welcome to Quillpad</source>
        <translation>Willkommen bei Quillpad</translation>
    </message>
    <message>
        <source>Quillpad keeps sticky notes on your desktop. It runs in the background: find it by its icon, a yellow note, in your panel&apos;s system tray. On a desktop without a tray a small window called Quillpad stands in for it.</source>
        <translation>Quillpad hält Haftnotizen auf Ihrem Desktop bereit. Es läuft im Hintergrund: Sie finden es an seinem Symbol, einem gelben Zettel, im Infobereich Ihrer Leiste. Auf einem Desktop ohne Infobereich vertritt es ein kleines Fenster namens Quillpad.</translation>
    </message>
    <message>
        <source>Make a note:</source>
        <translation>Notiz anlegen:</translation>
    </message>
    <message>
        <source>double-click the icon, or click it once to choose a template (a to-do list, a phone message...).</source>
        <translation>Doppelklicken Sie auf das Symbol, oder klicken Sie einmal darauf, um eine Vorlage zu wählen (eine Aufgabenliste, eine Telefonnotiz …).</translation>
    </message>
    <message>
        <source>Hide a note:</source>
        <translation>Notiz ausblenden:</translation>
    </message>
    <message>
        <source>the button at the top right of its strip. Hidden notes are kept.</source>
        <translation>mit der Schaltfläche oben rechts in ihrer Titelleiste. Ausgeblendete Notizen bleiben erhalten.</translation>
    </message>
    <message>
        <source>Find notes again:</source>
        <translation>Notizen wiederfinden:</translation>
    </message>
    <message>
        <source>right-click the icon. Notes lists them all, Show All Notes brings back every one, Notes &amp; Reminders searches them.</source>
        <translation>Klicken Sie mit der rechten Maustaste auf das Symbol. „Notizen“ listet sie alle auf, „Alle Notizen anzeigen“ holt jede zurück, „Notizen &amp; Erinnerungen“ durchsucht sie.</translation>
    </message>
    <message>
        <source>Notes store themselves as you type. The button at the top left of a note opens its menu, with Help.</source>
        <translation>Notizen speichern sich beim Tippen von selbst. Die Schaltfläche oben links an einer Notiz öffnet ihr Menü, auch mit der Hilfe.</translation>
    </message>
    <message>
        <source>This note can be thrown away: Trash Note in its menu, or Ctrl+T.</source>
        <translation>Diese Notiz können Sie wegwerfen: „In den Papierkorb“ in ihrem Menü, oder Strg+T.</translation>
    </message>
</context>
<context>
    <name>ImportCommand</name>
    <message>
        <source>Imported 1 note from %1</source>
        <translation>1 Notiz aus %1 übernommen</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n notes from %1</source>
        <translation>
            <numerusform>%n Notiz aus %1 übernommen</numerusform>
            <numerusform>%n Notizen aus %1 übernommen</numerusform>
        </translation>
    </message>
    <message>
        <source> (1 imported before, left as it is)</source>
        <translation> (1 schon früher übernommen, unverändert gelassen)</translation>
    </message>
    <message numerus="yes">
        <source> (%n imported before, left as they are)</source>
        <translation>
            <numerusform> (%n schon früher übernommen, unverändert gelassen)</numerusform>
            <numerusform> (%n schon früher übernommen, unverändert gelassen)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportReader</name>
    <message>
        <source>&quot;bgcolor_hsv&quot; is not three numbers from 0 to 1</source>
        <translation>„bgcolor_hsv“ sind nicht drei Zahlen von 0 bis 1</translation>
    </message>
    <message>
        <source>&quot;textcolor&quot; is not three numbers from 0 to 1</source>
        <translation>„textcolor“ sind nicht drei Zahlen von 0 bis 1</translation>
    </message>
    <message>
        <source>&quot;font&quot; is not text</source>
        <translation>„font“ ist kein Text</translation>
    </message>
    <message>
        <source>no &quot;notes&quot; list: not an indicator-stickynotes data file</source>
        <translation>keine Liste „notes“: keine Datendatei von indicator-stickynotes</translation>
    </message>
    <message>
        <source>category %1: %2</source>
        <translation>Kategorie %1: %2</translation>
    </message>
    <message>
        <source>note %1: %2</source>
        <translation>Notiz %1: %2</translation>
    </message>
    <message>
        <source>not a note</source>
        <translation>keine Notiz</translation>
    </message>
    <message>
        <source>a body, uuid, category or time that is not text</source>
        <translation>ein body, uuid, category oder eine Zeit, die kein Text ist</translation>
    </message>
    <message>
        <source>&quot;position&quot; is not two whole numbers</source>
        <translation>„position“ sind nicht zwei ganze Zahlen</translation>
    </message>
    <message>
        <source>&quot;size&quot; is not two whole numbers</source>
        <translation>„size“ sind nicht zwei ganze Zahlen</translation>
    </message>
    <message>
        <source>not valid JSON (%1 at byte %2)</source>
        <translation>kein gültiges JSON (%1 bei Byte %2)</translation>
    </message>
    <message>
        <source>JSON, but not an object of notes</source>
        <translation>JSON, aber kein Objekt mit Notizen</translation>
    </message>
    <message>
        <source>there is no such file or folder</source>
        <translation>diese Datei oder dieser Ordner existiert nicht</translation>
    </message>
    <message>
        <source>the folder holds no notes of xpad, Gnote, Tomboy or Sticky Notes</source>
        <translation>der Ordner enthält keine Notizen von xpad, Gnote, Tomboy oder Sticky Notes</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>not the notes of a program Quillpad imports from</source>
        <translation>nicht die Notizen eines Programms, aus dem Quillpad übernimmt</translation>
    </message>
    <message>
        <source>: unknown format</source>
        <translation>: unbekanntes Format</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation>ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>cannot be opened: </source>
        <translation>kann nicht geöffnet werden: </translation>
    </message>
    <message>
        <source>cannot be read: </source>
        <translation>kann nicht gelesen werden: </translation>
    </message>
    <message>
        <source>too large for a notes file (over %1 MB)</source>
        <translation>zu groß für eine Notizendatei (über %1 MB)</translation>
    </message>
    <message>
        <source>the group &quot;%1&quot; is not a list of notes</source>
        <translation>die Gruppe „%1“ ist keine Liste von Notizen</translation>
    </message>
    <message>
        <source>note %1 of the group &quot;%2&quot;: %3</source>
        <translation>Notiz %1 der Gruppe „%2“: %3</translation>
    </message>
    <message>
        <source>a title, text or colour that is not text</source>
        <translation>ein title, text oder colour, der kein Text ist</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number</source>
        <translation>„%1“ ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; is not a colour</source>
        <translation>%1=&quot;%2&quot; ist keine Farbe</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; is not a number</source>
        <translation>%1=&quot;%2&quot; ist keine Zahl</translation>
    </message>
    <message>
        <source>&lt;%1&gt; is not a number: %2</source>
        <translation>&lt;%1&gt; ist keine Zahl: %2</translation>
    </message>
    <message>
        <source>a note without &lt;note-content&gt;</source>
        <translation>eine Notiz ohne &lt;note-content&gt;</translation>
    </message>
    <message>
        <source>the folder cannot be read</source>
        <translation>der Ordner kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the file holds no XML element</source>
        <translation>die Datei enthält kein XML-Element</translation>
    </message>
    <message>
        <source>XML of another kind: its top element is &lt;%1&gt;, not &lt;%2&gt;</source>
        <translation>XML anderer Art: sein oberstes Element ist &lt;%1&gt;, nicht &lt;%2&gt;</translation>
    </message>
    <message>
        <source>XML of another kind: its &lt;%1&gt; is outside the namespace %2</source>
        <translation>XML anderer Art: sein &lt;%1&gt; liegt außerhalb des Namensraums %2</translation>
    </message>
    <message>
        <source>not well-formed XML (line %1, column %2: %3)</source>
        <translation>kein wohlgeformtes XML (Zeile %1, Spalte %2: %3)</translation>
    </message>
    <message>
        <source>the setting &quot;%1&quot; is not a number: %2</source>
        <translation>die Einstellung „%1“ ist keine Zahl: %2</translation>
    </message>
    <message>
        <source>the setting &quot;%1&quot; is neither 1 nor 0: %2</source>
        <translation>die Einstellung „%1“ ist weder 1 noch 0: %2</translation>
    </message>
    <message>
        <source>the setting &quot;%1&quot; is not a colour: %2</source>
        <translation>die Einstellung „%1“ ist keine Farbe: %2</translation>
    </message>
    <message>
        <source>not UTF-8 text</source>
        <translation>kein UTF-8-Text</translation>
    </message>
    <message>
        <source>line %1 is not an xpad setting</source>
        <translation>Zeile %1 ist keine Einstellung von xpad</translation>
    </message>
    <message>
        <source>names no content file</source>
        <translation>nennt keine Inhaltsdatei</translation>
    </message>
    <message>
        <source>names a content file xpad does not make: </source>
        <translation>nennt eine Inhaltsdatei, die xpad nicht anlegt: </translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>der Ordner existiert nicht</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Refused to write [%1] %2: the text would break the file</source>
        <translation>[%1] %2 wurde nicht geschrieben: Der Text würde die Datei beschädigen</translation>
    </message>
</context>
<context>
    <name>NoteExport</name>
    <message>
        <source>Untitled note</source>
        <translation>Notiz ohne Titel</translation>
    </message>
    <message>
        <source>Unable to create the folder %1</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>Unable to write %1</source>
        <translation>%1 konnte nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>NoteRecord</name>
    <message>
        <source> (conflict)</source>
        <extracomment>Follows the caption of a note kept beside another program&apos;s change</extracomment>
        <translation> (Konflikt)</translation>
    </message>
</context>
<context>
    <name>NoteTable</name>
    <message>
        <source>The note is locked by another program.</source>
        <translation>Die Notiz ist von einem anderen Programm gesperrt.</translation>
    </message>
    <message>
        <source>The notes&apos; texts are locked by another program.</source>
        <translation>Die Texte der Notizen sind von einem anderen Programm gesperrt.</translation>
    </message>
    <message>
        <source>The text cannot be read</source>
        <translation>Der Text kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>The note was deleted by another program.</source>
        <translation>Die Notiz wurde von einem anderen Programm gelöscht.</translation>
    </message>
    <message>
        <source>(text cannot be read)</source>
        <translation>(Text nicht lesbar)</translation>
    </message>
</context>
<context>
    <name>NoteTitle</name>
    <message>
        <source>(empty note)</source>
        <translation>(leere Notiz)</translation>
    </message>
</context>
<context>
    <name>NotesFolder</name>
    <message>
        <source>The notes folder could not be changed: %1</source>
        <translation>Der Notizordner konnte nicht gewechselt werden: %1</translation>
    </message>
    <message>
        <source>The notes could not be moved: %1</source>
        <translation>Die Notizen konnten nicht verschoben werden: %1</translation>
    </message>
</context>
<context>
    <name>NotesFolderMove</name>
    <message>
        <source>the copy is not as long as the file</source>
        <translation>die Kopie ist kürzer als die Datei</translation>
    </message>
    <message>
        <source>The notes are in %1 already.</source>
        <translation>Die Notizen liegen bereits in %1.</translation>
    </message>
    <message>
        <source>%1 holds notes of its own (%2): open it instead, or choose an empty folder.</source>
        <translation>%1 enthält eigene Notizen (%2): Öffnen Sie ihn stattdessen, oder wählen Sie einen leeren Ordner.</translation>
    </message>
    <message>
        <source>%1 could not be had alone (another program may have it open)</source>
        <translation>%1 konnte nicht exklusiv geöffnet werden (vielleicht hat ein anderes Programm die Datei geöffnet)</translation>
    </message>
    <message>
        <source>%1 could not be made.</source>
        <translation>%1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The notes could not be copied to %1 (%2); they stay in %3.</source>
        <translation>Die Notizen konnten nicht nach %1 kopiert werden (%2); sie bleiben in %3.</translation>
    </message>
    <message>
        <source>%1 could not be put in place; the notes stay in %2.</source>
        <translation>%1 konnte nicht an seinen Platz gebracht werden; die Notizen bleiben in %2.</translation>
    </message>
    <message>
        <source>The notes were moved to %1, but these old files could not be removed:
%2</source>
        <translation>Die Notizen wurden nach %1 verschoben, aber diese alten Dateien konnten nicht entfernt werden:
%2</translation>
    </message>
</context>
<context>
    <name>Placeholders</name>
    <message>
        <source>dddd, MMMM d, yyyy</source>
        <comment>Date format of &lt;LONGDATE&gt; (QLocale&apos;s letters)</comment>
        <translation>dddd, d. MMMM yyyy</translation>
    </message>
</context>
<context>
    <name>ReminderTypeList</name>
    <message>
        <source>Every Monday</source>
        <translation>Jeden Montag</translation>
    </message>
    <message>
        <source>Every Tuesday</source>
        <translation>Jeden Dienstag</translation>
    </message>
    <message>
        <source>Every Wednesday</source>
        <translation>Jeden Mittwoch</translation>
    </message>
    <message>
        <source>Every Thursday</source>
        <translation>Jeden Donnerstag</translation>
    </message>
    <message>
        <source>Every Friday</source>
        <translation>Jeden Freitag</translation>
    </message>
    <message>
        <source>Every Saturday</source>
        <translation>Jeden Samstag</translation>
    </message>
    <message>
        <source>Every Sunday</source>
        <translation>Jeden Sonntag</translation>
    </message>
    <message>
        <source>dddd, MMMM d, yyyy</source>
        <comment>Date format of a reminder due once (QLocale: dddd weekday, MMMM month)</comment>
        <translation>dddd, d. MMMM yyyy</translation>
    </message>
    <message>
        <source>MMMM d</source>
        <comment>Date format of a yearly reminder: the month and the day (QLocale&apos;s letters)</comment>
        <translation>d. MMMM</translation>
    </message>
    <message>
        <source>Every Month on the %1</source>
        <comment>%1: the day of the month</comment>
        <translation>Jeden Monat am %1.</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>Jeden Tag</translation>
    </message>
    <message>
        <source>Every Weekday</source>
        <translation>Jeden Werktag (Mo–Fr)</translation>
    </message>
    <message>
        <source>Every Year on %1</source>
        <translation>Jedes Jahr am %1</translation>
    </message>
</context>
<context>
    <name>RestoreCommand</name>
    <message>
        <source>There are no daily backups in %1</source>
        <translation>In %1 gibt es keine täglichen Sicherungen</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>nicht lesbar</translation>
    </message>
    <message>
        <source>1 note</source>
        <translation>1 Notiz</translation>
    </message>
    <message numerus="yes">
        <source>%n notes</source>
        <translation>
            <numerusform>%n Notiz</numerusform>
            <numerusform>%n Notizen</numerusform>
        </translation>
    </message>
    <message>
        <source>1 note restored from %1, hidden: Notes &amp; Reminders shows it</source>
        <translation>1 Notiz aus %1 wiederhergestellt, ausgeblendet: Notizen &amp; Erinnerungen zeigt sie</translation>
    </message>
    <message numerus="yes">
        <source>%n notes restored from %1, hidden: Notes &amp; Reminders shows them</source>
        <translation>
            <numerusform>%n Notiz aus %1 wiederhergestellt, ausgeblendet: Notizen &amp; Erinnerungen zeigt sie</numerusform>
            <numerusform>%n Notizen aus %1 wiederhergestellt, ausgeblendet: Notizen &amp; Erinnerungen zeigt sie</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunStatus</name>
    <message>
        <source>error %1</source>
        <translation>Fehler %1</translation>
    </message>
</context>
<context>
    <name>TXbGrid</name>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Delete record?</source>
        <translation>Datensatz löschen?</translation>
    </message>
</context>
<context>
    <name>TXbGridModel</name>
    <message>
        <source>The record is locked by another program.</source>
        <translation>Der Datensatz ist von einem anderen Programm gesperrt.</translation>
    </message>
    <message>
        <source>The record could not be written</source>
        <translation>Der Datensatz konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The record could not be written: </source>
        <translation>Der Datensatz konnte nicht geschrieben werden: </translation>
    </message>
    <message>
        <source>The record could not be deleted</source>
        <translation>Der Datensatz konnte nicht gelöscht werden</translation>
    </message>
    <message>
        <source>The record could not be appended</source>
        <translation>Der Datensatz konnte nicht angefügt werden</translation>
    </message>
</context>
<context>
    <name>TXbOnlyOne</name>
    <message>
        <source>Cannot reach %1: %2</source>
        <translation>%1 ist nicht erreichbar: %2</translation>
    </message>
    <message>
        <source>Cannot register %1: %2</source>
        <translation>%1 kann nicht angemeldet werden: %2</translation>
    </message>
</context>
<context>
    <name>TableSnapshot</name>
    <message>
        <source>error %1</source>
        <translation>Fehler %1</translation>
    </message>
    <message>
        <source>%1 could not be copied: it does not exist</source>
        <translation>%1 konnte nicht kopiert werden: Die Datei existiert nicht</translation>
    </message>
    <message>
        <source>%1 could not be opened to be copied: %2</source>
        <translation>%1 konnte zum Kopieren nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>%1 could not be copied: another program kept writing it for %2 seconds</source>
        <translation>%1 konnte nicht kopiert werden: Ein anderes Programm schrieb %2 Sekunden lang hinein</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>TableTexts</name>
    <message>
        <source>The notes could not be read for the search</source>
        <translation>Die Notizen konnten für die Suche nicht gelesen werden</translation>
    </message>
    <message>
        <source>A note&apos;s text could not be read for the search</source>
        <translation>Der Text einer Notiz konnte für die Suche nicht gelesen werden</translation>
    </message>
    <message>
        <source>A note could not be read for the search</source>
        <translation>Eine Notiz konnte für die Suche nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>XbBackupStore</name>
    <message>
        <source>There is no backup named %1</source>
        <translation>Es gibt keine Sicherung namens %1</translation>
    </message>
    <message>
        <source>The backup %1 holds no notes table</source>
        <translation>Die Sicherung %1 enthält keine Notiztabelle</translation>
    </message>
    <message>
        <source>The backup %1 could not be read</source>
        <translation>Die Sicherung %1 konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>There are no notes in %1 to restore into</source>
        <translation>In %1 gibt es keine Notizen, in die wiederhergestellt werden kann</translation>
    </message>
    <message>
        <source>Unable to open </source>
        <translation>Öffnen nicht möglich: </translation>
    </message>
    <message>
        <source>Note %1 of the backup %2 could not be restored</source>
        <translation>Notiz %1 der Sicherung %2 konnte nicht wiederhergestellt werden</translation>
    </message>
    <message>
        <source>The backup %1 has no note %2</source>
        <translation>Die Sicherung %1 hat keine Notiz %2</translation>
    </message>
    <message>
        <source>The trash of the backup %1 could not be read</source>
        <translation>Der Papierkorb der Sicherung %1 konnte nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>XbImportStore</name>
    <message>
        <source>Unknown import format %1 (xpad, sticky, indicator-stickynotes, stickynotes-applet, gnote, tomboy or auto)</source>
        <translation>Unbekanntes Importformat %1 (xpad, sticky, indicator-stickynotes, stickynotes-applet, gnote, tomboy oder auto)</translation>
    </message>
    <message>
        <source>Nothing was imported: %1</source>
        <translation>Es wurde nichts übernommen: %1</translation>
    </message>
    <message>
        <source>The notes folder %1 could not be made</source>
        <translation>Der Notizenordner %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>The notes table %1 is locked by another program; nothing was imported. Try again in a moment.</source>
        <translation>Die Notizentabelle %1 ist von einem anderen Programm gesperrt; es wurde nichts übernommen. Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>The notes could not be written to %1: %2</source>
        <translation>Die Notizen konnten nicht in %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>; nothing was imported.</source>
        <translation>; es wurde nichts übernommen.</translation>
    </message>
    <message>
        <source>; some of the imported notes could not be taken out again and are in the notes, hidden or shown.</source>
        <translation>; einige der übernommenen Notizen konnten nicht wieder entfernt werden und sind unter den Notizen, ausgeblendet oder angezeigt.</translation>
    </message>
</context>
<context>
    <name>XbManagerStore</name>
    <message>
        <source>Note Caption</source>
        <translation>Notiztitel</translation>
    </message>
    <message>
        <source>(no caption)</source>
        <translation>(kein Titel)</translation>
    </message>
    <message>
        <source>Showing</source>
        <translation>Sichtbar</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Erinnerung</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Läuft ab</translation>
    </message>
    <message>
        <source>Expire Date</source>
        <translation>Ablaufdatum</translation>
    </message>
    <message>
        <source>A table could not be closed</source>
        <translation>Eine Tabelle konnte nicht geschlossen werden</translation>
    </message>
    <message>
        <source>Unable to open </source>
        <translation>Öffnen nicht möglich: </translation>
    </message>
    <message>
        <source>The page could not be shown</source>
        <translation>Die Seite konnte nicht angezeigt werden</translation>
    </message>
    <message>
        <source>The trash could not be read again</source>
        <translation>Der Papierkorb konnte nicht neu gelesen werden</translation>
    </message>
    <message>
        <source>The notes could not be read again</source>
        <translation>Die Notizen konnten nicht neu gelesen werden</translation>
    </message>
    <message>
        <source>The page could not be read</source>
        <translation>Die Seite konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>The note could not be found</source>
        <translation>Die Notiz wurde nicht gefunden</translation>
    </message>
    <message>
        <source>The note could not be read</source>
        <translation>Die Notiz konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>The note could not be written</source>
        <translation>Die Notiz konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The table could not be read</source>
        <translation>Die Tabelle konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>The note could not be moved to the trash</source>
        <translation>Die Notiz konnte nicht in den Papierkorb verschoben werden</translation>
    </message>
    <message>
        <source>The note could not be restored</source>
        <translation>Die Notiz konnte nicht wiederhergestellt werden</translation>
    </message>
    <message>
        <source>The trashed copy could not be deleted</source>
        <translation>Die Kopie im Papierkorb konnte nicht gelöscht werden</translation>
    </message>
    <message>
        <source>The trash could not be read</source>
        <translation>Der Papierkorb konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>A trashed note could not be deleted</source>
        <translation>Eine Notiz im Papierkorb konnte nicht gelöscht werden</translation>
    </message>
    <message>
        <source>A note could not be read for the export</source>
        <translation>Eine Notiz konnte für den Export nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>XbNoteStore</name>
    <message>
        <source>the notes store is busy with another command</source>
        <translation>Der Notizspeicher ist mit einem anderen Befehl beschäftigt</translation>
    </message>
    <message>
        <source>Unable to open </source>
        <translation>Öffnen nicht möglich: </translation>
    </message>
    <message>
        <source>The note could not be found: </source>
        <translation>Die Notiz wurde nicht gefunden: </translation>
    </message>
    <message>
        <source>The notes could not be read</source>
        <translation>Die Notizen konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>The note could not be read</source>
        <translation>Die Notiz konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>The note could not be written</source>
        <translation>Die Notiz konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The note could not be made</source>
        <translation>Die Notiz konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>The template could not be read</source>
        <translation>Die Vorlage konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>The templates could not be read</source>
        <translation>Die Vorlagen konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>Template %1 could not be read</source>
        <translation>Vorlage %1 konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>The template could not be written</source>
        <translation>Die Vorlage konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The template is locked by another program.</source>
        <translation>Die Vorlage ist von einem anderen Programm gesperrt.</translation>
    </message>
    <message>
        <source>The expired notes could not be checked</source>
        <translation>Die abgelaufenen Notizen konnten nicht geprüft werden</translation>
    </message>
    <message>
        <source>An expired note could not be hidden</source>
        <translation>Eine abgelaufene Notiz konnte nicht ausgeblendet werden</translation>
    </message>
    <message>
        <source>The reminders could not be checked</source>
        <translation>Die Erinnerungen konnten nicht geprüft werden</translation>
    </message>
    <message>
        <source>A reminder could not be read</source>
        <translation>Eine Erinnerung konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>A reminder&apos;s firing could not be recorded</source>
        <translation>Das Auslösen einer Erinnerung konnte nicht vermerkt werden</translation>
    </message>
    <message>
        <source>Back Up</source>
        <translation>Sicherung</translation>
    </message>
    <message>
        <source>Backing up notes file</source>
        <translation>Notizdatei wird gesichert</translation>
    </message>
    <message>
        <source>The notes could not be backed up: %1 could not be made</source>
        <translation>Die Notizen konnten nicht gesichert werden: %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>The notes could not be backed up: %1 could not be replaced</source>
        <translation>Die Notizen konnten nicht gesichert werden: %1 konnte nicht ersetzt werden</translation>
    </message>
    <message>
        <source>The notes could not be backed up: %1 could not be copied to %2</source>
        <translation>Die Notizen konnten nicht gesichert werden: %1 konnte nicht nach %2 kopiert werden</translation>
    </message>
    <message>
        <source>Compacting</source>
        <translation>Komprimieren</translation>
    </message>
    <message>
        <source>Compacting Trash Bin</source>
        <translation>Papierkorb wird komprimiert</translation>
    </message>
    <message>
        <source>The trash could not be emptied</source>
        <translation>Der Papierkorb konnte nicht geleert werden</translation>
    </message>
    <message>
        <source>The trash could not be packed</source>
        <translation>Der Papierkorb konnte nicht komprimiert werden</translation>
    </message>
    <message>
        <source>The notes could not be shut down</source>
        <translation>Die Notizen konnten nicht geordnet geschlossen werden</translation>
    </message>
    <message>
        <source>The clean stop could not be recorded</source>
        <translation>Das geordnete Beenden konnte nicht vermerkt werden</translation>
    </message>
    <message>
        <source>The notes could not be backed up</source>
        <translation>Die Notizen konnten nicht gesichert werden</translation>
    </message>
    <message>
        <source>it is missing</source>
        <translation>sie fehlt</translation>
    </message>
    <message>
        <source>the folder cannot be written</source>
        <translation>in den Ordner kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>another program has it to itself</source>
        <translation>ein anderes Programm hat sie exklusiv geöffnet</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>sie ist beschädigt</translation>
    </message>
    <message>
        <source>The notes folder %1 cannot be written (%2): the notes are shown, but no change can be saved until it can be written again.</source>
        <translation>In den Notizordner %1 kann nicht geschrieben werden (%2): Die Notizen werden angezeigt, aber keine Änderung kann gespeichert werden, bis wieder geschrieben werden kann.</translation>
    </message>
    <message>
        <source>The index %1 of %2 was missing</source>
        <translation>Der Index %1 von %2 fehlte</translation>
    </message>
    <message>
        <source>The index %1 of %2 was damaged (%3)</source>
        <translation>Der Index %1 von %2 war beschädigt (%3)</translation>
    </message>
    <message>
        <source>; it was built again from the table.</source>
        <translation>; er wurde aus der Tabelle neu aufgebaut.</translation>
    </message>
    <message>
        <source>; it could not be built again, so the notes are read without it.</source>
        <translation>; er konnte nicht neu aufgebaut werden, daher werden die Notizen ohne ihn gelesen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (record %2)</source>
        <translation>„%1“ (Datensatz %2)</translation>
    </message>
    <message>
        <source>(no caption)</source>
        <translation>(kein Titel)</translation>
    </message>
    <message numerus="yes">
        <source>The text of %n note(s) cannot be read from %1. Each shows without its text, and its text is kept in the file as it is for a repair (xbtool check tells more):
</source>
        <translation>
            <numerusform>Der Text von %n Notiz kann nicht aus %1 gelesen werden. Sie wird ohne Text angezeigt, und der Text bleibt für eine Reparatur unverändert in der Datei (xbtool check sagt mehr):
</numerusform>
            <numerusform>Der Text von %n Notizen kann nicht aus %1 gelesen werden. Jede wird ohne Text angezeigt, und ihr Text bleibt für eine Reparatur unverändert in der Datei (xbtool check sagt mehr):
</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 could not be opened again</source>
        <translation>%1 konnte nicht erneut geöffnet werden</translation>
    </message>
    <message>
        <source>%1 could not be packed</source>
        <translation>%1 konnte nicht komprimiert werden</translation>
    </message>
    <message>
        <source>The indexes could not be rebuilt</source>
        <translation>Die Indizes konnten nicht neu aufgebaut werden</translation>
    </message>
    <message>
        <source>%1 could not be closed: %2</source>
        <translation>%1 konnte nicht geschlossen werden: %2</translation>
    </message>
    <message>
        <source>The clean stop could not be recorded: </source>
        <translation>Das geordnete Beenden konnte nicht vermerkt werden: </translation>
    </message>
    <message>
        <source>The welcome note could not be written</source>
        <translation>Die Willkommensnotiz konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Making the daily backup</source>
        <translation>Tägliche Sicherung wird erstellt</translation>
    </message>
    <message>
        <source>The daily backup could not be made</source>
        <translation>Die tägliche Sicherung konnte nicht erstellt werden</translation>
    </message>
</context>
<context>
    <name>qp::CaptionFontDialog</name>
    <message>
        <source>Caption Font</source>
        <translation>Titelschrift</translation>
    </message>
    <message>
        <source>Example Note Caption</source>
        <translation>Beispiel für einen Notiztitel</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Schriftart:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Größe:</translation>
    </message>
</context>
<context>
    <name>qp::DBusService</name>
    <message>
        <source>The template number must be 1 to 10.</source>
        <translation>Die Vorlagennummer muss 1 bis 10 sein.</translation>
    </message>
    <message>
        <source>Quillpad has no action called &quot;%1&quot;.</source>
        <translation>Quillpad hat keine Aktion namens „%1“.</translation>
    </message>
    <message>
        <source>Quillpad opens only files on this computer, not %1.</source>
        <translation>Quillpad öffnet nur Dateien auf diesem Computer, nicht %1.</translation>
    </message>
    <message>
        <source>Quillpad is starting or shutting down.</source>
        <translation>Quillpad startet gerade oder wird beendet.</translation>
    </message>
    <message>
        <source>There is no note %1.</source>
        <translation>Es gibt keine Notiz %1.</translation>
    </message>
    <message>
        <source>Note %1 is locked by another program; nothing was changed. Try again in a moment.</source>
        <translation>Notiz %1 ist von einem anderen Programm gesperrt; nichts wurde geändert. Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>Not every note could be hidden; these stay showing: %1. %2</source>
        <translation>Nicht jede Notiz konnte ausgeblendet werden; diese bleiben sichtbar: %1. %2</translation>
    </message>
    <message>
        <source>Quillpad is in the middle of another change of the notes; try again in a moment.</source>
        <translation>Quillpad ist mitten in einer anderen Änderung der Notizen; versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date and time such as 2026-12-24T09:00.</source>
        <translation>„%1“ ist kein Datum mit Uhrzeit wie 2026-12-24T09:00.</translation>
    </message>
    <message>
        <source>The repeat must be 0 (once) to 5 (every year).</source>
        <translation>Die Wiederholung muss 0 (einmal) bis 5 (jedes Jahr) sein.</translation>
    </message>
    <message>
        <source>The object %1 on the session bus is taken.</source>
        <translation>Das Objekt %1 auf dem Sitzungsbus ist belegt.</translation>
    </message>
    <message>
        <source>The name %1 on the session bus belongs to another program.</source>
        <translation>Der Name %1 auf dem Sitzungsbus gehört einem anderen Programm.</translation>
    </message>
</context>
<context>
    <name>qp::FindReplaceDialog</name>
    <message>
        <source>Replace &amp;with:</source>
        <translation>Ersetzen &amp;durch:</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Suchen nach:</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation>&amp;Alle ersetzen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Cannot find &quot;%1&quot;</source>
        <translation>„%1“ wurde nicht gefunden</translation>
    </message>
    <message numerus="yes">
        <source>%n replacement(s)</source>
        <translation>
            <numerusform>%n Ersetzung</numerusform>
            <numerusform>%n Ersetzungen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qp::GlobalShortcut</name>
    <message>
        <source>The desktop did not let Quillpad have %1: it may be taken by another program. Choose another shortcut, or change it in the desktop&apos;s own keyboard settings.</source>
        <translation>Der Desktop hat Quillpad %1 nicht überlassen: Vielleicht belegt es ein anderes Programm. Wählen Sie ein anderes Tastenkürzel, oder ändern Sie es in den Tastatureinstellungen des Desktops.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a key combination.</source>
        <translation>„%1“ ist keine Tastenkombination.</translation>
    </message>
    <message>
        <source>New Note</source>
        <translation>Neue Notiz</translation>
    </message>
    <message>
        <source>%1 is already taken by another program. Choose another shortcut, or leave the field blank for none.</source>
        <translation>%1 ist schon von einem anderen Programm belegt. Wählen Sie ein anderes Tastenkürzel, oder lassen Sie das Feld für keines leer.</translation>
    </message>
    <message>
        <source>%1 cannot be used: this keyboard has no such key.</source>
        <translation>%1 ist nicht möglich: Diese Tastatur hat keine solche Taste.</translation>
    </message>
    <message>
        <source>This desktop offers no way to use a shortcut outside Quillpad&apos;s own windows.</source>
        <translation>Dieser Desktop bietet keinen Weg, ein Tastenkürzel außerhalb der Fenster von Quillpad zu nutzen.</translation>
    </message>
</context>
<context>
    <name>qp::ParagraphDialog</name>
    <message>
        <source>Paragraph</source>
        <translation>Absatz</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Blocksatz</translation>
    </message>
    <message>
        <source>&amp;Alignment:</source>
        <translation>&amp;Ausrichtung:</translation>
    </message>
    <message>
        <source>&amp;Left indent (pt):</source>
        <translation>Einzug &amp;links (pt):</translation>
    </message>
    <message>
        <source>&amp;Right indent (pt):</source>
        <translation>Einzug &amp;rechts (pt):</translation>
    </message>
    <message>
        <source>&amp;First line (pt):</source>
        <translation>&amp;Erste Zeile (pt):</translation>
    </message>
    <message>
        <source>Space &amp;before (pt):</source>
        <translation>Abstand &amp;vor (pt):</translation>
    </message>
    <message>
        <source>Space &amp;after (pt):</source>
        <translation>Abstand &amp;nach (pt):</translation>
    </message>
    <message>
        <source>As its text reads</source>
        <translation>Wie der Text es vorgibt</translation>
    </message>
    <message>
        <source>Left to right</source>
        <translation>Von links nach rechts</translation>
    </message>
    <message>
        <source>Right to left</source>
        <translation>Von rechts nach links</translation>
    </message>
    <message>
        <source>&amp;Direction:</source>
        <translation>Ric&amp;htung:</translation>
    </message>
</context>
<context>
    <name>qp::RichEdit</name>
    <message>
        <source>Insert Object</source>
        <translation>Objekt einfügen</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif);;All files (*)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.bmp *.gif);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Printing is not available: %1</source>
        <translation>Drucken ist nicht möglich: %1</translation>
    </message>
    <message>
        <source>the print module was not found</source>
        <translation>das Druckmodul wurde nicht gefunden</translation>
    </message>
</context>
<context>
    <name>qp::RichEditActions</name>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Bearbeiten...</translation>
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
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Fett</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>Kurs&amp;iv</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Unterstrichen</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>Sc&amp;hriftart...</translation>
    </message>
    <message>
        <source>Bu&amp;llet</source>
        <translation>Aufzählungs&amp;zeichen</translation>
    </message>
    <message>
        <source>P&amp;aragraph...</source>
        <translation>Ab&amp;satz...</translation>
    </message>
    <message>
        <source>Ta&amp;bs...</source>
        <translation>&amp;Tabulatoren...</translation>
    </message>
    <message>
        <source>F&amp;ind...</source>
        <translation>Su&amp;chen...</translation>
    </message>
    <message>
        <source>&amp;Replace...</source>
        <translation>E&amp;rsetzen...</translation>
    </message>
    <message>
        <source>Insert &amp;Object...</source>
        <translation>&amp;Objekt einfügen...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>Druck&amp;vorschau...</translation>
    </message>
    <message>
        <source>Chec&amp;klist</source>
        <translation>&amp;Checkliste</translation>
    </message>
    <message>
        <source>Checklist: a box at the start of each selected line</source>
        <translation>Checkliste: ein Kästchen am Anfang jeder gewählten Zeile</translation>
    </message>
</context>
<context>
    <name>qp::RichEditDialog</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Formatting</source>
        <translation>Formatierung</translation>
    </message>
</context>
<context>
    <name>qp::TFrmAlarm</name>
    <message>
        <source>Note Alarm</source>
        <translation>Notizalarm</translation>
    </message>
    <message>
        <source>The following alarm has activated:</source>
        <translation>Folgender Alarm wurde ausgelöst:</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Schlummern</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Note text</source>
        <translation>Notiztext</translation>
    </message>
</context>
<context>
    <name>qp::TFrmConfig</name>
    <message>
        <source>Configure Quillpad</source>
        <translation>Quillpad einrichten</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Erinnerungen</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Vorlagen</translation>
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
        <source>&lt;b&gt;Quillpad&lt;/b&gt;</source>
        <translation>&lt;b&gt;Quillpad&lt;/b&gt;</translation>
    </message>
    <message>
        <source>These preferences control global settings for Quillpad.  </source>
        <translation>Diese Einstellungen gelten für ganz Quillpad.</translation>
    </message>
    <message>
        <source>Load Quillpad during Windows Startup</source>
        <translation>Quillpad beim Systemstart laden</translation>
    </message>
    <message>
        <source>Backup Notes upon Exit of Quillpad</source>
        <translation>Notizen beim Beenden von Quillpad sichern</translation>
    </message>
    <message>
        <source>Empty Note Trash Bin upon Exit of Quillpad</source>
        <translation>Papierkorb beim Beenden von Quillpad leeren</translation>
    </message>
    <message>
        <source>Enable Sound Effects</source>
        <translation>Soundeffekte aktivieren</translation>
    </message>
    <message>
        <source>Enable URL &amp;&amp; E-Mail addresses in Notes</source>
        <translation>URLs &amp;&amp; E-Mail-Adressen in Notizen aktivieren</translation>
    </message>
    <message>
        <source>Display Quillpad Icon on Windows Taskbar</source>
        <translation>Quillpad-Symbol in der Taskleiste anzeigen</translation>
    </message>
    <message>
        <source>Use these settings to control whether or not a sound is played for reminder notes.</source>
        <translation>Hier legen Sie fest, ob bei Erinnerungen ein Ton abgespielt wird.</translation>
    </message>
    <message>
        <source>Play sound when reminder activates</source>
        <translation>Ton abspielen, wenn eine Erinnerung fällig wird</translation>
    </message>
    <message>
        <source>Select Sound...</source>
        <translation>Ton auswählen...</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testen</translation>
    </message>
    <message>
        <source>Top Left Corner</source>
        <translation>Oben links</translation>
    </message>
    <message>
        <source>Top Right Corner</source>
        <translation>Oben rechts</translation>
    </message>
    <message>
        <source>Bottom Left Corner</source>
        <translation>Unten links</translation>
    </message>
    <message>
        <source>Bottom Right Corner</source>
        <translation>Unten rechts</translation>
    </message>
    <message>
        <source>Sound File</source>
        <translation>Tondatei</translation>
    </message>
    <message>
        <source>Repeat Reminder sound every</source>
        <translation>Erinnerungston wiederholen alle</translation>
    </message>
    <message>
        <source>minutes.</source>
        <translation>Minuten.</translation>
    </message>
    <message>
        <source>Set Snooze to last for </source>
        <translation>Schlummerdauer </translation>
    </message>
    <message>
        <source>Reminder Notification Position</source>
        <translation>Position der Erinnerungsmeldung</translation>
    </message>
    <message>
        <source>Templates enable you to easily define different styles of notes, each with their own specific formatting, color and text contents.</source>
        <translation>Mit Vorlagen legen Sie verschiedene Arten von Notizen fest, jede mit eigener Formatierung, Farbe und eigenem Text.</translation>
    </message>
    <message>
        <source>Edit Properties...</source>
        <translation>Eigenschaften bearbeiten...</translation>
    </message>
    <message>
        <source>Remove Template</source>
        <translation>Vorlage entfernen</translation>
    </message>
    <message>
        <source>Unable to locate </source>
        <translation>Nicht gefunden: </translation>
    </message>
    <message>
        <source>Template %1 - Not Set</source>
        <translation>Vorlage %1 – nicht belegt</translation>
    </message>
    <message>
        <source>The template could not be read: %1</source>
        <translation>Die Vorlage konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The template could not be saved: %1</source>
        <translation>Die Vorlage konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>The template could not be removed: %1</source>
        <translation>Die Vorlage konnte nicht entfernt werden: %1</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Plays the sound file</source>
        <translation>Spielt die Tondatei ab</translation>
    </message>
    <message>
        <source>Notes Folder</source>
        <translation>Notizordner</translation>
    </message>
    <message>
        <source>Quillpad keeps your notes, their trash, the templates and these settings in the notes folder:</source>
        <translation>Quillpad bewahrt Ihre Notizen, ihren Papierkorb, die Vorlagen und diese Einstellungen im Notizordner auf:</translation>
    </message>
    <message>
        <source>&amp;Open Another Folder...</source>
        <translation>Anderen Ordner ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Move Notes To...</source>
        <translation>Notizen &amp;verschieben nach...</translation>
    </message>
    <message>
        <source>QUILLPAD_HOME names the notes folder, and wins over a folder chosen here.</source>
        <translation>QUILLPAD_HOME legt den Notizordner fest und hat Vorrang vor einem hier gewählten Ordner.</translation>
    </message>
    <message>
        <source>Move the Notes To</source>
        <translation>Notizen verschieben nach</translation>
    </message>
    <message>
        <source>Open Another Notes Folder</source>
        <translation>Anderen Notizordner öffnen</translation>
    </message>
    <message>
        <source>The notes are in %1 already.</source>
        <translation>Die Notizen liegen bereits in %1.</translation>
    </message>
    <message>
        <source>When you press OK, the notes are moved to %1 and Quillpad starts again there.</source>
        <translation>Wenn Sie auf OK klicken, werden die Notizen nach %1 verschoben, und Quillpad startet dort neu.</translation>
    </message>
    <message>
        <source>When you press OK, Quillpad starts again with the notes of %1.</source>
        <translation>Wenn Sie auf OK klicken, startet Quillpad neu mit den Notizen aus %1.</translation>
    </message>
    <message>
        <source>Strike Through Ticked Checklist Items</source>
        <translation>Abgehakte Einträge durchstreichen</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Daily backups to keep:</source>
        <translation>Aufzubewahrende tägliche Sicherungen:</translation>
    </message>
    <message>
        <source>New note from anywhere:</source>
        <translation>Neue Notiz von überall:</translation>
    </message>
    <message>
        <source>New note from anywhere</source>
        <translation>Neue Notiz von überall</translation>
    </message>
    <message>
        <source>Clear the shortcut</source>
        <translation>Tastenkürzel löschen</translation>
    </message>
</context>
<context>
    <name>qp::TFrmImport</name>
    <message>
        <source>Import Notes</source>
        <translation>Notizen übernehmen</translation>
    </message>
    <message>
        <source>Bring in the notes of another note program. Each note keeps its text, caption, colour, place and size; the other program&apos;s files are left as they are, and notes imported before are not imported again.</source>
        <translation>Übernehmen Sie die Notizen eines anderen Notizprogramms. Jede Notiz behält Text, Titel, Farbe, Position und Größe; die Dateien des anderen Programms bleiben unverändert, und schon übernommene Notizen werden nicht noch einmal übernommen.</translation>
    </message>
    <message>
        <source>Found on this &amp;computer:</source>
        <translation>Auf diesem &amp;Computer gefunden:</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>nicht lesbar</translation>
    </message>
    <message>
        <source>1 note</source>
        <translation>1 Notiz</translation>
    </message>
    <message numerus="yes">
        <source>%n notes</source>
        <translation>
            <numerusform>%n Notiz</numerusform>
            <numerusform>%n Notizen</numerusform>
        </translation>
    </message>
    <message>
        <source>No notes of xpad, Sticky Notes, Indicator Stickynotes, the sticky-notes applets, Gnote or Tomboy were found in their usual places.</source>
        <translation>An den üblichen Orten wurden keine Notizen von xpad, Sticky Notes, Indicator Stickynotes, den Haftnotiz-Applets, Gnote oder Tomboy gefunden.</translation>
    </message>
    <message>
        <source>Told by the files</source>
        <translation>An den Dateien erkennen</translation>
    </message>
    <message>
        <source>Folder or file to import</source>
        <translation>Zu übernehmender Ordner oder Datei</translation>
    </message>
    <message>
        <source>Fol&amp;der...</source>
        <translation>Or&amp;dner...</translation>
    </message>
    <message>
        <source>Fi&amp;le...</source>
        <translation>&amp;Datei...</translation>
    </message>
    <message>
        <source>Import f&amp;rom:</source>
        <translation>Übernehmen &amp;aus:</translation>
    </message>
    <message>
        <source>For&amp;mat:</source>
        <translation>For&amp;mat:</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Übernehmen</translation>
    </message>
    <message>
        <source>Import Notes from a Folder</source>
        <translation>Notizen aus einem Ordner übernehmen</translation>
    </message>
    <message>
        <source>Import Notes from a File</source>
        <translation>Notizen aus einer Datei übernehmen</translation>
    </message>
    <message>
        <source>Imported 1 note from %1.</source>
        <translation>1 Notiz aus %1 übernommen.</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n notes from %1.</source>
        <translation>
            <numerusform>%n Notiz aus %1 übernommen.</numerusform>
            <numerusform>%n Notizen aus %1 übernommen.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 note was imported before and was left as it is.</source>
        <translation>1 Notiz war schon übernommen und blieb unverändert.</translation>
    </message>
    <message numerus="yes">
        <source>%n notes were imported before and were left as they are.</source>
        <translation>
            <numerusform>%n Notiz war schon übernommen und blieb unverändert.</numerusform>
            <numerusform>%n Notizen waren schon übernommen und blieben unverändert.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qp::TFrmMaintainNotes</name>
    <message>
        <source>Notes &amp; Reminders</source>
        <translation>Notizen &amp; Erinnerungen</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Search captions and text</source>
        <translation>Titel und Text durchsuchen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Shows only the notes whose caption or text holds every word typed here</source>
        <translation>Zeigt nur die Notizen, deren Titel oder Text jedes hier eingegebene Wort enthält</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Writes notes to a folder as HTML, RTF or text</source>
        <translation>Schreibt Notizen als HTML, RTF oder Text in einen Ordner</translation>
    </message>
    <message>
        <source>All Notes</source>
        <translation>Alle Notizen</translation>
    </message>
    <message>
        <source>Active Reminders</source>
        <translation>Aktive Erinnerungen</translation>
    </message>
    <message>
        <source>Trash Bin</source>
        <translation>Papierkorb</translation>
    </message>
    <message>
        <source>Edit Note Properties...</source>
        <translation>Notizeigenschaften bearbeiten...</translation>
    </message>
    <message>
        <source>Show Note on Desktop</source>
        <translation>Notiz auf dem Desktop anzeigen</translation>
    </message>
    <message>
        <source>Send Note to Trash</source>
        <translation>Notiz in den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>Export Selected Notes...</source>
        <translation>Ausgewählte Notizen exportieren...</translation>
    </message>
    <message>
        <source>Export All Notes...</source>
        <translation>Alle Notizen exportieren...</translation>
    </message>
    <message>
        <source>Empty Trash Bin</source>
        <translation>Papierkorb leeren</translation>
    </message>
    <message>
        <source>Restore Note</source>
        <translation>Notiz wiederherstellen</translation>
    </message>
    <message>
        <source>Permanently delete all notes contained in the Trash Bin?</source>
        <translation>Alle Notizen im Papierkorb endgültig löschen?</translation>
    </message>
    <message>
        <source>1 note could not be deleted because another program is using it. It stays in the Trash Bin.</source>
        <translation>1 Notiz konnte nicht gelöscht werden, weil ein anderes Programm sie verwendet. Sie bleibt im Papierkorb.</translation>
    </message>
    <message numerus="yes">
        <source>%n notes could not be deleted because another program is using them. They stay in the Trash Bin.</source>
        <translation>
            <numerusform>%n Notiz konnte nicht gelöscht werden, weil ein anderes Programm sie verwendet. Sie bleibt im Papierkorb.</numerusform>
            <numerusform>%n Notizen konnten nicht gelöscht werden, weil ein anderes Programm sie verwendet. Sie bleiben im Papierkorb.</numerusform>
        </translation>
    </message>
    <message>
        <source>Restore this trashed note?</source>
        <translation>Diese Notiz aus dem Papierkorb wiederherstellen?</translation>
    </message>
    <message>
        <source>Select the notes to export first.</source>
        <translation>Wählen Sie zuerst die Notizen aus, die exportiert werden sollen.</translation>
    </message>
    <message>
        <source>1 note exported to %1.</source>
        <translation>1 Notiz nach %1 exportiert.</translation>
    </message>
    <message numerus="yes">
        <source>%n notes exported to %1.</source>
        <translation>
            <numerusform>%n Notiz nach %1 exportiert.</numerusform>
            <numerusform>%n Notizen nach %1 exportiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Text of the selected note</source>
        <translation>Text der ausgewählten Notiz</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>The context menu (Menu key) shows, edits, trashes and exports the selected notes</source>
        <translation>Das Kontextmenü (Menütaste) zeigt, bearbeitet, löscht und exportiert die ausgewählten Notizen</translation>
    </message>
    <message>
        <source>Trashed notes</source>
        <translation>Notizen im Papierkorb</translation>
    </message>
    <message>
        <source>The context menu (Menu key) restores a note or empties the Trash Bin</source>
        <translation>Das Kontextmenü (Menütaste) stellt eine Notiz wieder her oder leert den Papierkorb</translation>
    </message>
    <message>
        <source>Delete record?</source>
        <translation>Datensatz löschen?</translation>
    </message>
    <message>
        <source>Restore from &amp;Backup...</source>
        <translation>Aus &amp;Sicherung wiederherstellen...</translation>
    </message>
    <message>
        <source>&amp;Import Notes...</source>
        <translation>Notizen ü&amp;bernehmen...</translation>
    </message>
    <message>
        <source>Brings in the notes of xpad, Sticky Notes, Gnote, Tomboy and other note programs</source>
        <translation>Übernimmt die Notizen von xpad, Sticky Notes, Gnote, Tomboy und anderen Notizprogrammen</translation>
    </message>
</context>
<context>
    <name>qp::TFrmNote</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>The note&apos;s menu</source>
        <translation>Menü der Notiz</translation>
    </message>
    <message>
        <source>Double click here to change note title</source>
        <translation>Doppelklicken, um den Notiztitel zu ändern</translation>
    </message>
    <message>
        <source>Collapse Note</source>
        <translation>Notiz einklappen</translation>
    </message>
    <message>
        <source>Expand Note</source>
        <translation>Notiz ausklappen</translation>
    </message>
    <message>
        <source>Hide Note</source>
        <translation>Notiz ausblenden</translation>
    </message>
    <message>
        <source>Edit Note Text</source>
        <translation>Notiztext bearbeiten</translation>
    </message>
    <message>
        <source>Note &amp;Properties...</source>
        <translation>Notiz&amp;eigenschaften...</translation>
    </message>
    <message>
        <source>&amp;Edit Note...</source>
        <translation>Notiz &amp;bearbeiten...</translation>
    </message>
    <message>
        <source>Set Reminder...</source>
        <translation>Erinnerung festlegen...</translation>
    </message>
    <message>
        <source>&amp;Hide Note</source>
        <translation>Notiz &amp;ausblenden</translation>
    </message>
    <message>
        <source>&amp;Trash Note</source>
        <translation>In den &amp;Papierkorb</translation>
    </message>
    <message>
        <source>Email Note...</source>
        <translation>Notiz per E-Mail senden...</translation>
    </message>
    <message>
        <source>Stay on Top</source>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message>
        <source>New Note...</source>
        <translation>Neue Notiz...</translation>
    </message>
    <message>
        <source>Template %1</source>
        <translation>Vorlage %1</translation>
    </message>
    <message>
        <source>&amp;Notes &amp;&amp; Reminders...</source>
        <translation>&amp;Notizen &amp;&amp; Erinnerungen...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Configure...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>The new note could not be saved: %1
Its text will be lost when it is closed; copy anything you need.</source>
        <translation>Die neue Notiz konnte nicht gespeichert werden: %1
Ihr Text geht verloren, wenn sie geschlossen wird; kopieren Sie, was Sie brauchen.</translation>
    </message>
    <message>
        <source>Quillpad note: %1</source>
        <translation>Quillpad-Notiz: %1</translation>
    </message>
    <message>
        <source>The note could not be saved: %1
It stays open so that nothing you wrote is lost; try again in a moment.</source>
        <translation>Die Notiz konnte nicht gespeichert werden: %1
Sie bleibt geöffnet, damit nichts verloren geht; versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>The note could not be moved to the trash: %1</source>
        <translation>Die Notiz konnte nicht in den Papierkorb verschoben werden: %1</translation>
    </message>
    <message>
        <source>Note text</source>
        <translation>Notiztext</translation>
    </message>
    <message>
        <source>The note&apos;s text is left as it is in the notes folder, for a repair; this window cannot change it.</source>
        <translation>Der Text der Notiz bleibt für eine Reparatur unverändert im Notizordner; dieses Fenster kann ihn nicht ändern.</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>No e-mail program was found on this desktop to send the note.</source>
        <translation>Auf diesem Desktop wurde kein E-Mail-Programm gefunden, um die Notiz zu senden.</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Text kopieren</translation>
    </message>
</context>
<context>
    <name>qp::TFrmNoteCaption</name>
    <message>
        <source>Note Caption</source>
        <translation>Notiztitel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>qp::TFrmNoteProps</name>
    <message>
        <source>Note Properties</source>
        <translation>Notizeigenschaften</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Note Text</source>
        <translation>Notiztext</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Erinnerung</translation>
    </message>
    <message>
        <source>Expiration</source>
        <translation>Ablauf</translation>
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
        <source>Note is Showing</source>
        <translation>Notiz ist sichtbar</translation>
    </message>
    <message>
        <source>Created On</source>
        <translation>Erstellt am</translation>
    </message>
    <message>
        <source>Keep on Top</source>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message>
        <source>Note Caption</source>
        <translation>Notiztitel</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Auswählen...</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Farbe...</translation>
    </message>
    <message>
        <source>Note Color</source>
        <translation>Notizfarbe</translation>
    </message>
    <message>
        <source>Edit Note Text</source>
        <translation>Notiztext bearbeiten</translation>
    </message>
    <message>
        <source>Alarm is Active</source>
        <translation>Alarm ist aktiv</translation>
    </message>
    <message>
        <source>Activate On</source>
        <translation>Auslösen am</translation>
    </message>
    <message>
        <source>Activate At</source>
        <translation>Auslösen um</translation>
    </message>
    <message>
        <source>Note Never Expires</source>
        <translation>Notiz läuft nie ab</translation>
    </message>
    <message>
        <source>Move the note to the trash bin when it expires</source>
        <translation>Notiz beim Ablauf in den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>Expire Date</source>
        <translation>Ablaufdatum</translation>
    </message>
    <message>
        <source>Expire Once on</source>
        <translation>Läuft einmalig ab am</translation>
    </message>
    <message>
        <source>Expires Everyday</source>
        <translation>Läuft täglich ab</translation>
    </message>
    <message>
        <source>at</source>
        <translation>um</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Chooses the caption&apos;s font</source>
        <translation>Wählt die Schriftart des Titels</translation>
    </message>
    <message>
        <source>Chooses the caption&apos;s color</source>
        <translation>Wählt die Farbe des Titels</translation>
    </message>
    <message>
        <source>Chooses the note&apos;s color</source>
        <translation>Wählt die Farbe der Notiz</translation>
    </message>
    <message>
        <source>Reminder date</source>
        <translation>Datum der Erinnerung</translation>
    </message>
    <message>
        <source>Expiry date</source>
        <translation>Ablaufdatum</translation>
    </message>
    <message>
        <source>Expiry time</source>
        <translation>Ablaufzeit</translation>
    </message>
</context>
<context>
    <name>qp::TFrmNotesMain</name>
    <message>
        <source>Template %1</source>
        <translation>Vorlage %1</translation>
    </message>
    <message>
        <source>New Note</source>
        <translation>Neue Notiz</translation>
    </message>
    <message>
        <source>Notes &amp;&amp; Reminders...</source>
        <translation>Notizen &amp;&amp; Erinnerungen...</translation>
    </message>
    <message>
        <source>Hide All Notes</source>
        <translation>Alle Notizen ausblenden</translation>
    </message>
    <message>
        <source>Help...</source>
        <translation>Hilfe...</translation>
    </message>
    <message>
        <source>Configure...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>Shutdown Quillpad</source>
        <translation>Quillpad beenden</translation>
    </message>
    <message>
        <source>Quillpad is running. There is no system tray on this desktop, so its commands are here.</source>
        <translation>Quillpad läuft. Diese Arbeitsumgebung hat keinen Infobereich, daher finden Sie die Befehle hier.</translation>
    </message>
    <message>
        <source>Unable to open </source>
        <translation>Öffnen nicht möglich: </translation>
    </message>
    <message>
        <source>The configuration could not be saved: %1</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Notes &amp; Reminders</source>
        <translation>Notizen &amp; Erinnerungen</translation>
    </message>
    <message>
        <source>Quillpad (read-only)</source>
        <translation>Quillpad (schreibgeschützt)</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Show All Notes</source>
        <translation>Alle Notizen anzeigen</translation>
    </message>
    <message>
        <source>(no notes)</source>
        <translation>(keine Notizen)</translation>
    </message>
    <message>
        <source>More in Notes &amp;&amp; Reminders...</source>
        <translation>Mehr unter Notizen &amp;&amp; Erinnerungen...</translation>
    </message>
    <message>
        <source>1 note of %1</source>
        <translation>1 Notiz von %1</translation>
    </message>
    <message numerus="yes">
        <source>%n notes of %1</source>
        <translation>
            <numerusform>%n Notiz von %1</numerusform>
            <numerusform>%n Notizen von %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Quillpad found notes of another note program on this computer:

%1

Import them as Quillpad notes? The other program&apos;s files are left as they are.</source>
        <translation>Quillpad hat auf diesem Computer Notizen eines anderen Notizprogramms gefunden:

%1

Als Quillpad-Notizen übernehmen? Die Dateien des anderen Programms bleiben unverändert.</translation>
    </message>
</context>
<context>
    <name>qp::TFrmRestore</name>
    <message>
        <source>Restore from Backup</source>
        <translation>Aus Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>Quillpad keeps a copy of your notes each day. Choose a day, then the notes to bring back: they come back as new, hidden notes, beside the notes you have now.</source>
        <translation>Quillpad bewahrt jeden Tag eine Kopie Ihrer Notizen auf. Wählen Sie einen Tag, dann die Notizen, die zurückkommen sollen: Sie kommen als neue, ausgeblendete Notizen neben Ihre jetzigen Notizen.</translation>
    </message>
    <message>
        <source>&amp;Daily backups:</source>
        <translation>&amp;Tägliche Sicherungen:</translation>
    </message>
    <message>
        <source>Search captions and text</source>
        <translation>Titel und Text durchsuchen</translation>
    </message>
    <message>
        <source>Search the backup&apos;s notes</source>
        <translation>Die Notizen der Sicherung durchsuchen</translation>
    </message>
    <message>
        <source>Notes in the backup</source>
        <translation>Notizen der Sicherung</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>First words</source>
        <translation>Erste Worte</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Erinnerung</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>nicht lesbar</translation>
    </message>
    <message>
        <source>1 note</source>
        <translation>1 Notiz</translation>
    </message>
    <message numerus="yes">
        <source>%n notes</source>
        <translation>
            <numerusform>%n Notiz</numerusform>
            <numerusform>%n Notizen</numerusform>
        </translation>
    </message>
    <message>
        <source>There are no daily backups yet: the first is made when Quillpad is shut down.</source>
        <translation>Es gibt noch keine täglichen Sicherungen: Die erste entsteht, wenn Quillpad beendet wird.</translation>
    </message>
    <message>
        <source>1 note in this backup</source>
        <translation>1 Notiz in dieser Sicherung</translation>
    </message>
    <message numerus="yes">
        <source>%n notes in this backup</source>
        <translation>
            <numerusform>%n Notiz in dieser Sicherung</numerusform>
            <numerusform>%n Notizen in dieser Sicherung</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 notes match</source>
        <translation>%1 von %2 Notizen passen</translation>
    </message>
    <message>
        <source>1 note was restored. It is hidden: &quot;Show Note on Desktop&quot; shows it.</source>
        <translation>1 Notiz wurde wiederhergestellt. Sie ist ausgeblendet: „Notiz auf dem Desktop zeigen“ zeigt sie.</translation>
    </message>
    <message numerus="yes">
        <source>%n notes were restored. They are hidden: &quot;Show Note on Desktop&quot; shows them.</source>
        <translation>
            <numerusform>%n Notiz wurde wiederhergestellt. Sie ist ausgeblendet: „Notiz auf dem Desktop zeigen“ zeigt sie.</numerusform>
            <numerusform>%n Notizen wurden wiederhergestellt. Sie sind ausgeblendet: „Notiz auf dem Desktop zeigen“ zeigt sie.</numerusform>
        </translation>
    </message>
    <message>
        <source>From</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Papierkorb</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>In the trash on the day of this backup</source>
        <translation>Am Tag dieser Sicherung im Papierkorb</translation>
    </message>
</context>
<context>
    <name>qp::TFrmTemplate</name>
    <message>
        <source>Template Properties</source>
        <translation>Vorlageneigenschaften</translation>
    </message>
    <message>
        <source>Center of Screen </source>
        <translation>Bildschirmmitte</translation>
    </message>
    <message>
        <source>Top Left Corner</source>
        <translation>Oben links</translation>
    </message>
    <message>
        <source>Top Right Corner</source>
        <translation>Oben rechts</translation>
    </message>
    <message>
        <source>Bottom Left Corner</source>
        <translation>Unten links</translation>
    </message>
    <message>
        <source>Bottom Right Corner</source>
        <translation>Unten rechts</translation>
    </message>
    <message>
        <source>Note Color</source>
        <translation>Notizfarbe</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Auswählen...</translation>
    </message>
    <message>
        <source>Note Caption Font</source>
        <translation>Schriftart des Titels</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Farbe...</translation>
    </message>
    <message>
        <source>Edit Note Text</source>
        <translation>Notiztext bearbeiten</translation>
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
        <source>Template Name</source>
        <translation>Name der Vorlage</translation>
    </message>
    <message>
        <source>Default Position</source>
        <translation>Standardposition</translation>
    </message>
    <message>
        <source>Default Height</source>
        <translation>Standardhöhe</translation>
    </message>
    <message>
        <source>Default Width</source>
        <translation>Standardbreite</translation>
    </message>
    <message>
        <source>Template Note Contents:</source>
        <translation>Inhalt der Vorlagennotiz:</translation>
    </message>
    <message>
        <source>Chooses the note&apos;s color</source>
        <translation>Wählt die Farbe der Notiz</translation>
    </message>
    <message>
        <source>Chooses the caption&apos;s font</source>
        <translation>Wählt die Schriftart des Titels</translation>
    </message>
    <message>
        <source>Chooses the caption&apos;s color</source>
        <translation>Wählt die Farbe des Titels</translation>
    </message>
</context>
<context>
    <name>qp::TabsDialog</name>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Dezimal</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Tabulatoren</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation>&amp;Setzen</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>&amp;Alle löschen</translation>
    </message>
    <message>
        <source>%1 pt, %2</source>
        <translation>%1 pt, %2</translation>
    </message>
</context>
</TS>
