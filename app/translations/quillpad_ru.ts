<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Autostart</name>
    <message>
        <source>Unable to remove %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to create the folder %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CaptionSample</name>
    <message>
        <source>Example Note Caption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caption Color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>the template number must be 1 to 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--export needs the folder to write the notes to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--format needs html, rtf or txt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown export format %1 (html, rtf or txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown argument %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--format goes with --export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--export runs on its own, without other commands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: quillpad [--new [N] | --hide-all | --manager | --quit | --help]
       quillpad --export DIR [--format html|rtf|txt]

  (no option)   start Quillpad, or bring the running copy forward
  --new [N]     make a new note from template N (default 1)
  --hide-all    hide every open note of the running copy
  --manager     open the Notes &amp; Reminders manager
  --quit        shut the running copy down in order
  --export DIR  write every note to DIR, one file each (default html),
                without a window; the running copy may go on running
  --help        show this text

Notes are kept in $QUILLPAD_HOME, or else in $XDG_DATA_HOME/Quillpad
(~/.local/share/Quillpad).
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesktopAsk</name>
    <message>
        <source>HTML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plain text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save each note as:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Notes to Folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesktopPickers</name>
    <message>
        <source>Select Alarm Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wave Files (*.wav *.WAV);;All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>there are no notes in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 note exported to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n notes exported to %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FirstStartTemplates</name>
    <message>
        <source>Plain Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To-Do List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refused to write [%1] %2: the text would break the file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoteExport</name>
    <message>
        <source>Untitled note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to create the folder %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoteTable</name>
    <message>
        <source>The note is locked by another program.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Placeholders</name>
    <message>
        <source>dddd, MMMM d, yyyy</source>
        <comment>Date format of &lt;LONGDATE&gt; (QLocale&apos;s letters)</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReminderTypeList</name>
    <message>
        <source>Every Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every Tuesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every Wednesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every Thursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every Friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every Saturday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every Sunday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dddd, MMMM d, yyyy</source>
        <comment>Date format of a reminder due once (QLocale: dddd weekday, MMMM month)</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MMMM d</source>
        <comment>Date format of a yearly reminder: the month and the day (QLocale&apos;s letters)</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every Month on the %1</source>
        <comment>%1: the day of the month</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every Weekday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every Year on %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TXbGrid</name>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete record?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TXbGridModel</name>
    <message>
        <source>The record is locked by another program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record could not be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record could not be written: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record could not be deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record could not be appended</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TXbOnlyOne</name>
    <message>
        <source>Cannot reach %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot register %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TableTexts</name>
    <message>
        <source>The notes could not be read for the search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A note&apos;s text could not be read for the search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A note could not be read for the search</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>XbManagerStore</name>
    <message>
        <source>Note Caption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(no caption)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Showing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expires</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expire Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A table could not be closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page could not be shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The trash could not be read again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The notes could not be read again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The note could not be found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The note could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The note could not be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The note could not be moved to the trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The note could not be restored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The trashed copy could not be deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The trash could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A trashed note could not be deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A note could not be read for the export</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>XbNoteStore</name>
    <message>
        <source>the notes store is busy with another command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The note could not be found: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The notes could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The note could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The note could not be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The note could not be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The template could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The templates could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template %1 could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The template could not be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The template is locked by another program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The expired notes could not be checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An expired note could not be hidden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reminders could not be checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A reminder could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A reminder&apos;s firing could not be recorded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backing up notes file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The notes could not be backed up: %1 could not be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The notes could not be backed up: %1 could not be replaced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The notes could not be backed up: %1 could not be copied to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compacting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compacting Trash Bin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The trash could not be emptied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The trash could not be packed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The notes could not be shut down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clean stop could not be recorded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clean stop could not be recorded in </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The notes could not be backed up</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qp::FindReplaceDialog</name>
    <message>
        <source>Replace &amp;with:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot find &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n replacement(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qp::ParagraphDialog</name>
    <message>
        <source>Paragraph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Justify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Alignment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Left indent (pt):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Right indent (pt):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;First line (pt):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space &amp;before (pt):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space &amp;after (pt):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As its text reads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left to right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right to left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Direction:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qp::RichEdit</name>
    <message>
        <source>Insert Object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qp::RichEditActions</name>
    <message>
        <source>&amp;Edit...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bu&amp;llet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;aragraph...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ta&amp;bs...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;ind...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Replace...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert &amp;Object...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qp::RichEditDialog</name>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formatting</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qp::TFrmAlarm</name>
    <message>
        <source>Note Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The following alarm has activated:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qp::TFrmConfig</name>
    <message>
        <source>Configure Quillpad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Templates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Quillpad&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These preferences control global settings for Quillpad.  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Quillpad during Windows Startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup Notes upon Exit of Quillpad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty Note Trash Bin upon Exit of Quillpad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Sound Effects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable URL &amp;&amp; E-Mail addresses in Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Quillpad Icon on Windows Taskbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use these settings to control whether or not a sound is played for reminder notes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play sound when reminder activates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Sound...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Left Corner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Right Corner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom Left Corner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom Right Corner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat Reminder sound every</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minutes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Snooze to last for </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminder Notification Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Templates enable you to easily define different styles of notes, each with their own specific formatting, color and text contents.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Properties...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to locate </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template %1 - Not Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The template could not be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The template could not be saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The template could not be removed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plays the sound file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qp::TFrmMaintainNotes</name>
    <message>
        <source>Notes &amp; Reminders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search captions and text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows only the notes whose caption or text holds every word typed here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes notes to a folder as HTML, RTF or text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active Reminders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trash Bin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Note Properties...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Note on Desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Note to Trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Selected Notes...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export All Notes...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty Trash Bin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permanently delete all notes contained in the Trash Bin?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 note could not be deleted because another program is using it. It stays in the Trash Bin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n notes could not be deleted because another program is using them. They stay in the Trash Bin.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Restore this trashed note?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the notes to export first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 note exported to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n notes exported to %1.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Text of the selected note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The context menu (Menu key) shows, edits, trashes and exports the selected notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trashed notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The context menu (Menu key) restores a note or empties the Trash Bin</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qp::TFrmNote</name>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The note&apos;s menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double click here to change note title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collapse Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expand Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Note Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note &amp;Properties...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit Note...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Reminder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hide Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Trash Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email Note...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stay on Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Note...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Notes &amp;&amp; Reminders...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new note could not be saved: %1
Its text will be lost when it is closed; copy anything you need.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillpad note: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The note could not be saved: %1
It stays open so that nothing you wrote is lost; try again in a moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The note could not be moved to the trash: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qp::TFrmNoteCaption</name>
    <message>
        <source>Note Caption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qp::TFrmNoteProps</name>
    <message>
        <source>Note Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expiration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note is Showing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep on Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note Caption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Note Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm is Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate At</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note Never Expires</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the note to the trash bin when it expires</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expire Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expire Once on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expires Everyday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chooses the caption&apos;s font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chooses the caption&apos;s color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chooses the note&apos;s color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminder date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expiry date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expiry time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qp::TFrmNotesMain</name>
    <message>
        <source>Template %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes &amp;&amp; Reminders...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide All Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shutdown Quillpad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillpad is running. There is no system tray on this desktop, so its commands are here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The configuration could not be saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes &amp; Reminders</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qp::TFrmTemplate</name>
    <message>
        <source>Template Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center of Screen </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Left Corner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Right Corner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom Left Corner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom Right Corner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note Caption Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Note Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template Note Contents:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chooses the note&apos;s color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chooses the caption&apos;s font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chooses the caption&apos;s color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qp::TabsDialog</name>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pt, %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
