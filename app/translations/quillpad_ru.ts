<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Autostart</name>
    <message>
        <source>Unable to remove %1</source>
        <translation>Не удалось удалить %1</translation>
    </message>
    <message>
        <source>Unable to create the folder %1</source>
        <translation>Не удалось создать папку %1</translation>
    </message>
    <message>
        <source>Unable to write %1: %2</source>
        <translation>Не удалось записать %1: %2</translation>
    </message>
</context>
<context>
    <name>BackupGenerations</name>
    <message>
        <source>The daily backup could not be made: %1 could not be made</source>
        <translation>Не удалось создать ежедневную копию: не удалось создать %1</translation>
    </message>
    <message>
        <source>The daily backup could not be made: %1 could not be renamed to %2</source>
        <translation>Не удалось создать ежедневную копию: не удалось переименовать %1 в %2</translation>
    </message>
    <message>
        <source>The daily backup could not be made: %1</source>
        <translation>Не удалось создать ежедневную копию: %1</translation>
    </message>
    <message>
        <source>The old backup %1 could not be removed</source>
        <translation>Не удалось удалить старую копию %1</translation>
    </message>
</context>
<context>
    <name>BackupStore</name>
    <message>
        <source>its trash cannot be read</source>
        <translation>её корзину не прочитать</translation>
    </message>
    <message numerus="yes">
        <source>%n in the trash</source>
        <translation>
            <numerusform>%n в корзине</numerusform>
            <numerusform>%n в корзине</numerusform>
            <numerusform>%n в корзине</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CaptionSample</name>
    <message>
        <source>Example Note Caption</source>
        <translation>Пример заголовка заметки</translation>
    </message>
    <message>
        <source>Caption Color</source>
        <translation>Цвет заголовка</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>the template number must be 1 to 10</source>
        <translation>номер шаблона должен быть от 1 до 10</translation>
    </message>
    <message>
        <source>--export needs the folder to write the notes to</source>
        <translation>для --export нужна папка, в которую записать заметки</translation>
    </message>
    <message>
        <source>--format needs html, rtf or txt</source>
        <translation>для --format нужно html, rtf или txt</translation>
    </message>
    <message>
        <source>unknown export format %1 (html, rtf or txt)</source>
        <translation>неизвестный формат экспорта %1 (html, rtf или txt)</translation>
    </message>
    <message>
        <source>unknown argument %1</source>
        <translation>неизвестный аргумент %1</translation>
    </message>
    <message>
        <source>--format goes with --export</source>
        <translation>--format используется вместе с --export</translation>
    </message>
    <message>
        <source>--export runs on its own, without other commands</source>
        <translation>--export выполняется отдельно, без других команд</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>для %1 нужно значение</translation>
    </message>
    <message>
        <source>--restore needs the name of a backup (--restore-list shows them)</source>
        <translation>для --restore нужно имя копии (их показывает --restore-list)</translation>
    </message>
    <message>
        <source>--restore takes note numbers (as --restore %1 lists them), not %2</source>
        <translation>--restore принимает номера заметок (как их показывает --restore %1), а не %2</translation>
    </message>
    <message>
        <source>--import needs the folder or file of the notes to import</source>
        <translation>для --import нужна папка или файл с заметками</translation>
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
        <translation>Использование: quillpad [--new [N] | --hide-all | --manager | --quit | --help]
               quillpad --export ПАПКА [--format html|rtf|txt]
               quillpad --restore-list | --restore BACKUP [NOTE...]
               quillpad --import [ФОРМАТ] ПУТЬ

  (без параметров)  запустить Quillpad или вывести на передний план уже запущенную копию
  --new [N]         создать заметку по шаблону N (по умолчанию 1)
  --hide-all        скрыть все открытые заметки запущенной копии
  --manager         открыть окно «Заметки и напоминания»
  --quit            корректно завершить запущенную копию
  --export ПАПКА    записать каждую заметку в ПАПКУ отдельным файлом
                    (по умолчанию html), без окна; запущенная копия
                    может продолжать работу
  --restore-list  показать ежедневные копии и число заметок в них
  --restore BACKUP  показать заметки ежедневной копии (с именем, как
                его показывает --restore-list) с их номерами
  --restore BACKUP NOTE...  вернуть эти заметки к вашим, скрытыми;
                ни одна заметка не перезаписывается
  --import [ФОРМАТ] ПУТЬ  перенести заметки другой программы из её
                папки или файла: ФОРМАТ — xpad, sticky,
                indicator-stickynotes, stickynotes-applet, gnote или
                tomboy (по умолчанию auto: по самим файлам); уже
                перенесённые заметки второй раз не переносятся
  --help            показать эту справку

Также принимаются стандартные параметры Qt (-style ИМЯ, -platform ИМЯ,
-reverse...).
Заметки хранятся в $QUILLPAD_HOME, иначе в папке, выбранной в настройках,
иначе в $XDG_DATA_HOME/Quillpad (~/.local/share/Quillpad).
Для каждой папки заметок работает одна копия, и параметры передаются
копии, работающей с той же папкой.
</translation>
    </message>
    <message>
        <source>no text is selected on the desktop, and the clipboard holds none</source>
        <translation>на рабочем столе не выделен текст, и в буфере обмена его нет</translation>
    </message>
    <message>
        <source>--text needs the text of the new note</source>
        <translation>для --text нужен текст новой заметки</translation>
    </message>
    <message>
        <source>--text and --selection go with --new</source>
        <translation>--text и --selection используются с --new</translation>
    </message>
    <message>
        <source>--text and --selection cannot go together</source>
        <translation>--text и --selection нельзя указывать вместе</translation>
    </message>
    <message>
        <source>
  --new [N] --text TEXT  make the new note with TEXT in it
  --new [N] --selection  make it with the text selected on the desktop
                (the clipboard&apos;s text when nothing is selected)
  --show-all    show every note of the running copy
</source>
        <translation>
  --new [N] --text ТЕКСТ  создать новую заметку с ТЕКСТОМ
  --new [N] --selection  создать её с текстом, выделенным на рабочем столе
                (с текстом буфера обмена, если ничего не выделено)
  --show-all    показать все заметки работающей копии
</translation>
    </message>
    <message>
        <source>
  --restore BACKUP lists the notes of the backup&apos;s trash after the
                others, numbered t1, t2...: --restore BACKUP t2
                brings one back
</source>
        <translation>
  --restore BACKUP показывает заметки из корзины копии после
                остальных, с номерами t1, t2...: --restore BACKUP t2
                возвращает одну из них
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
        <translation>Обычный текст</translation>
    </message>
    <message>
        <source>Export Notes</source>
        <translation>Экспорт заметок</translation>
    </message>
    <message>
        <source>Save each note as:</source>
        <translation>Сохранить каждую заметку как:</translation>
    </message>
    <message>
        <source>Export Notes to Folder</source>
        <translation>Экспорт заметок в папку</translation>
    </message>
</context>
<context>
    <name>DesktopLinks</name>
    <message>
        <source>No program was found on this desktop to open %1.</source>
        <translation>На этом рабочем столе не найдена программа, чтобы открыть %1.</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Копировать ссылку</translation>
    </message>
    <message>
        <source>The help pages are not installed with this copy of Quillpad.</source>
        <translation>Страницы справки не установлены вместе с этой копией Quillpad.</translation>
    </message>
    <message>
        <source>No browser was found on this desktop to show the help page %1.</source>
        <translation>На этом рабочем столе не найден браузер, чтобы показать страницу справки %1.</translation>
    </message>
    <message>
        <source>Copy Location</source>
        <translation>Копировать адрес</translation>
    </message>
</context>
<context>
    <name>DesktopPickers</name>
    <message>
        <source>Select Alarm Sound</source>
        <translation>Выбор звука сигнала</translation>
    </message>
    <message>
        <source>Wave Files (*.wav *.WAV);;All Files (*)</source>
        <translation>Файлы Wave (*.wav *.WAV);;Все файлы (*)</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>there are no notes in %1</source>
        <translation>в %1 нет заметок</translation>
    </message>
    <message>
        <source>1 note exported to %1</source>
        <translation>1 заметка экспортирована в %1</translation>
    </message>
    <message numerus="yes">
        <source>%n notes exported to %1</source>
        <translation>
            <numerusform>%n заметка экспортирована в %1</numerusform>
            <numerusform>%n заметки экспортированы в %1</numerusform>
            <numerusform>%n заметок экспортировано в %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FirstStartTemplates</name>
    <message>
        <source>Plain Note</source>
        <translation>Простая заметка</translation>
    </message>
    <message>
        <source>To-Do List</source>
        <translation>Список дел</translation>
    </message>
    <message>
        <source>Phone Message</source>
        <translation>Телефонное сообщение</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>Протокол встречи</translation>
    </message>
    <message>
        <source>To do, &lt;DATE&gt;</source>
        <extracomment>Keep &lt;DATE&gt;: a new note puts today&apos;s date there</extracomment>
        <translation>Сделать, &lt;DATE&gt;</translation>
    </message>
    <message>
        <source>Phone message</source>
        <translation>Телефонное сообщение</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>От кого:</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Номер:</translation>
    </message>
    <message>
        <source>Message:</source>
        <translation>Сообщение:</translation>
    </message>
    <message>
        <source>Meeting, &lt;LONGDATE&gt;</source>
        <extracomment>Keep &lt;LONGDATE&gt;: a new note puts today&apos;s date there, written out</extracomment>
        <translation>Встреча, &lt;LONGDATE&gt;</translation>
    </message>
    <message>
        <source>Present:</source>
        <translation>Присутствуют:</translation>
    </message>
    <message>
        <source>Decisions</source>
        <translation>Решения</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Задачи</translation>
    </message>
    <message>
        <source>Welcome to Quillpad</source>
        <translation>Добро пожаловать в Quillpad</translation>
    </message>
    <message>
        <source>Quillpad keeps sticky notes on your desktop. It runs in the background: find it by its icon, a yellow note, in your panel&apos;s system tray. On a desktop without a tray a small window called Quillpad stands in for it.</source>
        <translation>Quillpad держит заметки-стикеры на вашем рабочем столе. Он работает в фоне: ищите его значок, жёлтую заметку, в области уведомлений панели. На рабочем столе без области уведомлений его заменяет небольшое окно Quillpad.</translation>
    </message>
    <message>
        <source>Make a note:</source>
        <translation>Создать заметку:</translation>
    </message>
    <message>
        <source>double-click the icon, or click it once to choose a template (a to-do list, a phone message...).</source>
        <translation>дважды щёлкните значок или щёлкните один раз, чтобы выбрать шаблон (список дел, телефонное сообщение...).</translation>
    </message>
    <message>
        <source>Hide a note:</source>
        <translation>Скрыть заметку:</translation>
    </message>
    <message>
        <source>the button at the top right of its strip. Hidden notes are kept.</source>
        <translation>кнопка в правом верхнем углу её заголовка. Скрытые заметки сохраняются.</translation>
    </message>
    <message>
        <source>Find notes again:</source>
        <translation>Найти заметки снова:</translation>
    </message>
    <message>
        <source>right-click the icon. Notes lists them all, Show All Notes brings back every one, Notes &amp; Reminders searches them.</source>
        <translation>щёлкните значок правой кнопкой. «Заметки» перечисляет их все, «Показать все заметки» возвращает каждую, «Заметки и напоминания» ищет по ним.</translation>
    </message>
    <message>
        <source>Notes store themselves as you type. The button at the top left of a note opens its menu, with Help.</source>
        <translation>Заметки сохраняются сами, пока вы печатаете. Кнопка в левом верхнем углу заметки открывает её меню, в том числе справку.</translation>
    </message>
    <message>
        <source>This note can be thrown away: Trash Note in its menu, or Ctrl+T.</source>
        <translation>Эту заметку можно выбросить: «В корзину» в её меню или Ctrl+T.</translation>
    </message>
</context>
<context>
    <name>ImportCommand</name>
    <message>
        <source>Imported 1 note from %1</source>
        <translation>Перенесена 1 заметка из %1</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n notes from %1</source>
        <translation>
            <numerusform>Перенесена %n заметка из %1</numerusform>
            <numerusform>Перенесено %n заметки из %1</numerusform>
            <numerusform>Перенесено %n заметок из %1</numerusform>
        </translation>
    </message>
    <message>
        <source> (1 imported before, left as it is)</source>
        <translation> (1 перенесена раньше, оставлена как есть)</translation>
    </message>
    <message numerus="yes">
        <source> (%n imported before, left as they are)</source>
        <translation>
            <numerusform> (%n перенесена раньше, оставлена как есть)</numerusform>
            <numerusform> (%n перенесены раньше, оставлены как есть)</numerusform>
            <numerusform> (%n перенесено раньше, оставлены как есть)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportReader</name>
    <message>
        <source>&quot;bgcolor_hsv&quot; is not three numbers from 0 to 1</source>
        <translation>«bgcolor_hsv» — не три числа от 0 до 1</translation>
    </message>
    <message>
        <source>&quot;textcolor&quot; is not three numbers from 0 to 1</source>
        <translation>«textcolor» — не три числа от 0 до 1</translation>
    </message>
    <message>
        <source>&quot;font&quot; is not text</source>
        <translation>«font» — не текст</translation>
    </message>
    <message>
        <source>no &quot;notes&quot; list: not an indicator-stickynotes data file</source>
        <translation>нет списка «notes»: это не файл данных indicator-stickynotes</translation>
    </message>
    <message>
        <source>category %1: %2</source>
        <translation>категория %1: %2</translation>
    </message>
    <message>
        <source>note %1: %2</source>
        <translation>заметка %1: %2</translation>
    </message>
    <message>
        <source>not a note</source>
        <translation>не заметка</translation>
    </message>
    <message>
        <source>a body, uuid, category or time that is not text</source>
        <translation>body, uuid, category или время — не текст</translation>
    </message>
    <message>
        <source>&quot;position&quot; is not two whole numbers</source>
        <translation>«position» — не два целых числа</translation>
    </message>
    <message>
        <source>&quot;size&quot; is not two whole numbers</source>
        <translation>«size» — не два целых числа</translation>
    </message>
    <message>
        <source>not valid JSON (%1 at byte %2)</source>
        <translation>недопустимый JSON (%1 в байте %2)</translation>
    </message>
    <message>
        <source>JSON, but not an object of notes</source>
        <translation>JSON, но не объект с заметками</translation>
    </message>
    <message>
        <source>there is no such file or folder</source>
        <translation>такого файла или папки нет</translation>
    </message>
    <message>
        <source>the folder holds no notes of xpad, Gnote, Tomboy or Sticky Notes</source>
        <translation>в папке нет заметок xpad, Gnote, Tomboy или Sticky Notes</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>не обычный файл</translation>
    </message>
    <message>
        <source>not the notes of a program Quillpad imports from</source>
        <translation>не заметки программы, из которой Quillpad умеет переносить</translation>
    </message>
    <message>
        <source>: unknown format</source>
        <translation>: неизвестный формат</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>файла нет</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation>папка, а не файл</translation>
    </message>
    <message>
        <source>cannot be opened: </source>
        <translation>не открывается: </translation>
    </message>
    <message>
        <source>cannot be read: </source>
        <translation>не читается: </translation>
    </message>
    <message>
        <source>too large for a notes file (over %1 MB)</source>
        <translation>слишком велик для файла заметок (больше %1 МБ)</translation>
    </message>
    <message>
        <source>the group &quot;%1&quot; is not a list of notes</source>
        <translation>группа «%1» — не список заметок</translation>
    </message>
    <message>
        <source>note %1 of the group &quot;%2&quot;: %3</source>
        <translation>заметка %1 группы «%2»: %3</translation>
    </message>
    <message>
        <source>a title, text or colour that is not text</source>
        <translation>title, text или colour — не текст</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number</source>
        <translation>«%1» — не целое число</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; is not a colour</source>
        <translation>%1=&quot;%2&quot; — не цвет</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; is not a number</source>
        <translation>%1=&quot;%2&quot; — не число</translation>
    </message>
    <message>
        <source>&lt;%1&gt; is not a number: %2</source>
        <translation>&lt;%1&gt; — не число: %2</translation>
    </message>
    <message>
        <source>a note without &lt;note-content&gt;</source>
        <translation>заметка без &lt;note-content&gt;</translation>
    </message>
    <message>
        <source>the folder cannot be read</source>
        <translation>папка не читается</translation>
    </message>
    <message>
        <source>the file holds no XML element</source>
        <translation>в файле нет элемента XML</translation>
    </message>
    <message>
        <source>XML of another kind: its top element is &lt;%1&gt;, not &lt;%2&gt;</source>
        <translation>XML другого вида: его корневой элемент &lt;%1&gt;, а не &lt;%2&gt;</translation>
    </message>
    <message>
        <source>XML of another kind: its &lt;%1&gt; is outside the namespace %2</source>
        <translation>XML другого вида: его &lt;%1&gt; вне пространства имён %2</translation>
    </message>
    <message>
        <source>not well-formed XML (line %1, column %2: %3)</source>
        <translation>некорректный XML (строка %1, столбец %2: %3)</translation>
    </message>
    <message>
        <source>the setting &quot;%1&quot; is not a number: %2</source>
        <translation>настройка «%1» — не число: %2</translation>
    </message>
    <message>
        <source>the setting &quot;%1&quot; is neither 1 nor 0: %2</source>
        <translation>настройка «%1» не равна ни 1, ни 0: %2</translation>
    </message>
    <message>
        <source>the setting &quot;%1&quot; is not a colour: %2</source>
        <translation>настройка «%1» — не цвет: %2</translation>
    </message>
    <message>
        <source>not UTF-8 text</source>
        <translation>не текст UTF-8</translation>
    </message>
    <message>
        <source>line %1 is not an xpad setting</source>
        <translation>строка %1 — не настройка xpad</translation>
    </message>
    <message>
        <source>names no content file</source>
        <translation>не указывает файл содержимого</translation>
    </message>
    <message>
        <source>names a content file xpad does not make: </source>
        <translation>указывает файл содержимого, какого xpad не создаёт: </translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>папки нет</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Не удалось прочитать %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Не удалось записать %1: %2</translation>
    </message>
    <message>
        <source>Refused to write [%1] %2: the text would break the file</source>
        <translation>[%1] %2 не записано: текст повредил бы файл</translation>
    </message>
</context>
<context>
    <name>NoteExport</name>
    <message>
        <source>Untitled note</source>
        <translation>Заметка без названия</translation>
    </message>
    <message>
        <source>Unable to create the folder %1</source>
        <translation>Не удалось создать папку %1</translation>
    </message>
    <message>
        <source>Unable to write %1</source>
        <translation>Не удалось записать %1</translation>
    </message>
</context>
<context>
    <name>NoteRecord</name>
    <message>
        <source> (conflict)</source>
        <extracomment>Follows the caption of a note kept beside another program&apos;s change</extracomment>
        <translation> (конфликт)</translation>
    </message>
</context>
<context>
    <name>NoteTable</name>
    <message>
        <source>The note is locked by another program.</source>
        <translation>Заметка заблокирована другой программой.</translation>
    </message>
    <message>
        <source>The notes&apos; texts are locked by another program.</source>
        <translation>Тексты заметок заблокированы другой программой.</translation>
    </message>
    <message>
        <source>The text cannot be read</source>
        <translation>Не удаётся прочитать текст</translation>
    </message>
    <message>
        <source>The note was deleted by another program.</source>
        <translation>Заметка удалена другой программой.</translation>
    </message>
    <message>
        <source>(text cannot be read)</source>
        <translation>(текст не читается)</translation>
    </message>
</context>
<context>
    <name>NoteTitle</name>
    <message>
        <source>(empty note)</source>
        <translation>(пустая заметка)</translation>
    </message>
</context>
<context>
    <name>NotesFolder</name>
    <message>
        <source>The notes folder could not be changed: %1</source>
        <translation>Не удалось сменить папку заметок: %1</translation>
    </message>
    <message>
        <source>The notes could not be moved: %1</source>
        <translation>Не удалось переместить заметки: %1</translation>
    </message>
</context>
<context>
    <name>NotesFolderMove</name>
    <message>
        <source>the copy is not as long as the file</source>
        <translation>копия короче файла</translation>
    </message>
    <message>
        <source>The notes are in %1 already.</source>
        <translation>Заметки уже находятся в %1.</translation>
    </message>
    <message>
        <source>%1 holds notes of its own (%2): open it instead, or choose an empty folder.</source>
        <translation>В %1 есть свои заметки (%2): откройте эту папку или выберите пустую.</translation>
    </message>
    <message>
        <source>%1 could not be had alone (another program may have it open)</source>
        <translation>Не удалось получить монопольный доступ к %1 (возможно, файл открыт другой программой)</translation>
    </message>
    <message>
        <source>%1 could not be made.</source>
        <translation>Не удалось создать %1.</translation>
    </message>
    <message>
        <source>The notes could not be copied to %1 (%2); they stay in %3.</source>
        <translation>Не удалось скопировать заметки в %1 (%2); они остаются в %3.</translation>
    </message>
    <message>
        <source>%1 could not be put in place; the notes stay in %2.</source>
        <translation>Не удалось поместить %1 на место; заметки остаются в %2.</translation>
    </message>
    <message>
        <source>The notes were moved to %1, but these old files could not be removed:
%2</source>
        <translation>Заметки перемещены в %1, но не удалось удалить эти старые файлы:
%2</translation>
    </message>
</context>
<context>
    <name>Placeholders</name>
    <message>
        <source>dddd, MMMM d, yyyy</source>
        <comment>Date format of &lt;LONGDATE&gt; (QLocale&apos;s letters)</comment>
        <translation>dddd, d MMMM yyyy &apos;г.&apos;</translation>
    </message>
</context>
<context>
    <name>ReminderTypeList</name>
    <message>
        <source>Every Monday</source>
        <translation>Каждый понедельник</translation>
    </message>
    <message>
        <source>Every Tuesday</source>
        <translation>Каждый вторник</translation>
    </message>
    <message>
        <source>Every Wednesday</source>
        <translation>Каждую среду</translation>
    </message>
    <message>
        <source>Every Thursday</source>
        <translation>Каждый четверг</translation>
    </message>
    <message>
        <source>Every Friday</source>
        <translation>Каждую пятницу</translation>
    </message>
    <message>
        <source>Every Saturday</source>
        <translation>Каждую субботу</translation>
    </message>
    <message>
        <source>Every Sunday</source>
        <translation>Каждое воскресенье</translation>
    </message>
    <message>
        <source>dddd, MMMM d, yyyy</source>
        <comment>Date format of a reminder due once (QLocale: dddd weekday, MMMM month)</comment>
        <translation>dddd, d MMMM yyyy &apos;г.&apos;</translation>
    </message>
    <message>
        <source>MMMM d</source>
        <comment>Date format of a yearly reminder: the month and the day (QLocale&apos;s letters)</comment>
        <translation>d MMMM</translation>
    </message>
    <message>
        <source>Every Month on the %1</source>
        <comment>%1: the day of the month</comment>
        <translation>Каждый месяц %1-го числа</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>Каждый день</translation>
    </message>
    <message>
        <source>Every Weekday</source>
        <translation>По будням</translation>
    </message>
    <message>
        <source>Every Year on %1</source>
        <translation>Каждый год %1</translation>
    </message>
</context>
<context>
    <name>RestoreCommand</name>
    <message>
        <source>There are no daily backups in %1</source>
        <translation>В %1 нет ежедневных копий</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>не читается</translation>
    </message>
    <message>
        <source>1 note</source>
        <translation>1 заметка</translation>
    </message>
    <message numerus="yes">
        <source>%n notes</source>
        <translation>
            <numerusform>%n заметка</numerusform>
            <numerusform>%n заметки</numerusform>
            <numerusform>%n заметок</numerusform>
        </translation>
    </message>
    <message>
        <source>1 note restored from %1, hidden: Notes &amp; Reminders shows it</source>
        <translation>1 заметка восстановлена из %1, скрыта: её покажет окно «Заметки и напоминания»</translation>
    </message>
    <message numerus="yes">
        <source>%n notes restored from %1, hidden: Notes &amp; Reminders shows them</source>
        <translation>
            <numerusform>%n заметка восстановлена из %1, скрыта: её покажет окно «Заметки и напоминания»</numerusform>
            <numerusform>%n заметки восстановлены из %1, скрыты: их покажет окно «Заметки и напоминания»</numerusform>
            <numerusform>%n заметок восстановлено из %1, скрыты: их покажет окно «Заметки и напоминания»</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunStatus</name>
    <message>
        <source>error %1</source>
        <translation>ошибка %1</translation>
    </message>
</context>
<context>
    <name>TXbGrid</name>
    <message>
        <source>Confirm</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <source>Delete record?</source>
        <translation>Удалить запись?</translation>
    </message>
</context>
<context>
    <name>TXbGridModel</name>
    <message>
        <source>The record is locked by another program.</source>
        <translation>Запись заблокирована другой программой.</translation>
    </message>
    <message>
        <source>The record could not be written</source>
        <translation>Не удалось сохранить запись</translation>
    </message>
    <message>
        <source>The record could not be written: </source>
        <translation>Не удалось сохранить запись: </translation>
    </message>
    <message>
        <source>The record could not be deleted</source>
        <translation>Не удалось удалить запись</translation>
    </message>
    <message>
        <source>The record could not be appended</source>
        <translation>Не удалось добавить запись</translation>
    </message>
</context>
<context>
    <name>TXbOnlyOne</name>
    <message>
        <source>Cannot reach %1: %2</source>
        <translation>Не удалось связаться с %1: %2</translation>
    </message>
    <message>
        <source>Cannot register %1: %2</source>
        <translation>Не удалось зарегистрировать %1: %2</translation>
    </message>
</context>
<context>
    <name>TableSnapshot</name>
    <message>
        <source>error %1</source>
        <translation>ошибка %1</translation>
    </message>
    <message>
        <source>%1 could not be copied: it does not exist</source>
        <translation>Не удалось скопировать %1: файл не существует</translation>
    </message>
    <message>
        <source>%1 could not be opened to be copied: %2</source>
        <translation>Не удалось открыть %1 для копирования: %2</translation>
    </message>
    <message>
        <source>%1 could not be copied: another program kept writing it for %2 seconds</source>
        <translation>Не удалось скопировать %1: другая программа записывала его %2 с</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>Не удалось прочитать %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Не удалось записать %1: %2</translation>
    </message>
</context>
<context>
    <name>TableTexts</name>
    <message>
        <source>The notes could not be read for the search</source>
        <translation>Не удалось прочитать заметки для поиска</translation>
    </message>
    <message>
        <source>A note&apos;s text could not be read for the search</source>
        <translation>Не удалось прочитать текст заметки для поиска</translation>
    </message>
    <message>
        <source>A note could not be read for the search</source>
        <translation>Не удалось прочитать заметку для поиска</translation>
    </message>
</context>
<context>
    <name>XbBackupStore</name>
    <message>
        <source>There is no backup named %1</source>
        <translation>Нет копии с именем %1</translation>
    </message>
    <message>
        <source>The backup %1 holds no notes table</source>
        <translation>В копии %1 нет таблицы заметок</translation>
    </message>
    <message>
        <source>The backup %1 could not be read</source>
        <translation>Не удалось прочитать копию %1</translation>
    </message>
    <message>
        <source>There are no notes in %1 to restore into</source>
        <translation>В %1 нет заметок, куда можно восстановить</translation>
    </message>
    <message>
        <source>Unable to open </source>
        <translation>Не удалось открыть </translation>
    </message>
    <message>
        <source>Note %1 of the backup %2 could not be restored</source>
        <translation>Не удалось восстановить заметку %1 из копии %2</translation>
    </message>
    <message>
        <source>The backup %1 has no note %2</source>
        <translation>В копии %1 нет заметки %2</translation>
    </message>
    <message>
        <source>The trash of the backup %1 could not be read</source>
        <translation>Не удалось прочитать корзину копии %1</translation>
    </message>
</context>
<context>
    <name>XbImportStore</name>
    <message>
        <source>Unknown import format %1 (xpad, sticky, indicator-stickynotes, stickynotes-applet, gnote, tomboy or auto)</source>
        <translation>Неизвестный формат %1 (xpad, sticky, indicator-stickynotes, stickynotes-applet, gnote, tomboy или auto)</translation>
    </message>
    <message>
        <source>Nothing was imported: %1</source>
        <translation>Ничего не перенесено: %1</translation>
    </message>
    <message>
        <source>The notes folder %1 could not be made</source>
        <translation>Не удалось создать папку заметок %1</translation>
    </message>
    <message>
        <source>The notes table %1 is locked by another program; nothing was imported. Try again in a moment.</source>
        <translation>Таблица заметок %1 заблокирована другой программой; ничего не перенесено. Попробуйте чуть позже.</translation>
    </message>
    <message>
        <source>The notes could not be written to %1: %2</source>
        <translation>Не удалось записать заметки в %1: %2</translation>
    </message>
    <message>
        <source>; nothing was imported.</source>
        <translation>; ничего не перенесено.</translation>
    </message>
    <message>
        <source>; some of the imported notes could not be taken out again and are in the notes, hidden or shown.</source>
        <translation>; некоторые перенесённые заметки не удалось убрать, они остались среди заметок, скрытыми или показанными.</translation>
    </message>
</context>
<context>
    <name>XbManagerStore</name>
    <message>
        <source>Note Caption</source>
        <translation>Заголовок заметки</translation>
    </message>
    <message>
        <source>(no caption)</source>
        <translation>(без заголовка)</translation>
    </message>
    <message>
        <source>Showing</source>
        <translation>Показана</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Создана</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Напоминание</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Сигнал</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Истекает</translation>
    </message>
    <message>
        <source>Expire Date</source>
        <translation>Дата истечения</translation>
    </message>
    <message>
        <source>A table could not be closed</source>
        <translation>Не удалось закрыть таблицу</translation>
    </message>
    <message>
        <source>Unable to open </source>
        <translation>Не удалось открыть </translation>
    </message>
    <message>
        <source>The page could not be shown</source>
        <translation>Не удалось показать страницу</translation>
    </message>
    <message>
        <source>The trash could not be read again</source>
        <translation>Не удалось заново прочитать корзину</translation>
    </message>
    <message>
        <source>The notes could not be read again</source>
        <translation>Не удалось заново прочитать заметки</translation>
    </message>
    <message>
        <source>The page could not be read</source>
        <translation>Не удалось прочитать страницу</translation>
    </message>
    <message>
        <source>The note could not be found</source>
        <translation>Заметка не найдена</translation>
    </message>
    <message>
        <source>The note could not be read</source>
        <translation>Не удалось прочитать заметку</translation>
    </message>
    <message>
        <source>The note could not be written</source>
        <translation>Не удалось записать заметку</translation>
    </message>
    <message>
        <source>The table could not be read</source>
        <translation>Не удалось прочитать таблицу</translation>
    </message>
    <message>
        <source>The note could not be moved to the trash</source>
        <translation>Не удалось переместить заметку в корзину</translation>
    </message>
    <message>
        <source>The note could not be restored</source>
        <translation>Не удалось восстановить заметку</translation>
    </message>
    <message>
        <source>The trashed copy could not be deleted</source>
        <translation>Не удалось удалить копию в корзине</translation>
    </message>
    <message>
        <source>The trash could not be read</source>
        <translation>Не удалось прочитать корзину</translation>
    </message>
    <message>
        <source>A trashed note could not be deleted</source>
        <translation>Не удалось удалить заметку из корзины</translation>
    </message>
    <message>
        <source>A note could not be read for the export</source>
        <translation>Не удалось прочитать заметку для экспорта</translation>
    </message>
</context>
<context>
    <name>XbNoteStore</name>
    <message>
        <source>the notes store is busy with another command</source>
        <translation>хранилище заметок занято другой командой</translation>
    </message>
    <message>
        <source>Unable to open </source>
        <translation>Не удалось открыть </translation>
    </message>
    <message>
        <source>The note could not be found: </source>
        <translation>Заметка не найдена: </translation>
    </message>
    <message>
        <source>The notes could not be read</source>
        <translation>Не удалось прочитать заметки</translation>
    </message>
    <message>
        <source>The note could not be read</source>
        <translation>Не удалось прочитать заметку</translation>
    </message>
    <message>
        <source>The note could not be written</source>
        <translation>Не удалось записать заметку</translation>
    </message>
    <message>
        <source>The note could not be made</source>
        <translation>Не удалось создать заметку</translation>
    </message>
    <message>
        <source>The template could not be read</source>
        <translation>Не удалось прочитать шаблон</translation>
    </message>
    <message>
        <source>The templates could not be read</source>
        <translation>Не удалось прочитать шаблоны</translation>
    </message>
    <message>
        <source>Template %1 could not be read</source>
        <translation>Не удалось прочитать шаблон %1</translation>
    </message>
    <message>
        <source>The template could not be written</source>
        <translation>Не удалось записать шаблон</translation>
    </message>
    <message>
        <source>The template is locked by another program.</source>
        <translation>Шаблон заблокирован другой программой.</translation>
    </message>
    <message>
        <source>The expired notes could not be checked</source>
        <translation>Не удалось проверить истёкшие заметки</translation>
    </message>
    <message>
        <source>An expired note could not be hidden</source>
        <translation>Не удалось скрыть истёкшую заметку</translation>
    </message>
    <message>
        <source>The reminders could not be checked</source>
        <translation>Не удалось проверить напоминания</translation>
    </message>
    <message>
        <source>A reminder could not be read</source>
        <translation>Не удалось прочитать напоминание</translation>
    </message>
    <message>
        <source>A reminder&apos;s firing could not be recorded</source>
        <translation>Не удалось отметить срабатывание напоминания</translation>
    </message>
    <message>
        <source>Back Up</source>
        <translation>Резервная копия</translation>
    </message>
    <message>
        <source>Backing up notes file</source>
        <translation>Создание резервной копии файла заметок</translation>
    </message>
    <message>
        <source>The notes could not be backed up: %1 could not be made</source>
        <translation>Не удалось создать резервную копию заметок: не удалось создать %1</translation>
    </message>
    <message>
        <source>The notes could not be backed up: %1 could not be replaced</source>
        <translation>Не удалось создать резервную копию заметок: не удалось заменить %1</translation>
    </message>
    <message>
        <source>The notes could not be backed up: %1 could not be copied to %2</source>
        <translation>Не удалось создать резервную копию заметок: не удалось скопировать %1 в %2</translation>
    </message>
    <message>
        <source>Compacting</source>
        <translation>Сжатие</translation>
    </message>
    <message>
        <source>Compacting Trash Bin</source>
        <translation>Сжатие корзины</translation>
    </message>
    <message>
        <source>The trash could not be emptied</source>
        <translation>Не удалось очистить корзину</translation>
    </message>
    <message>
        <source>The trash could not be packed</source>
        <translation>Не удалось сжать корзину</translation>
    </message>
    <message>
        <source>The notes could not be shut down</source>
        <translation>Не удалось закрыть заметки</translation>
    </message>
    <message>
        <source>The clean stop could not be recorded</source>
        <translation>Не удалось отметить корректное завершение</translation>
    </message>
    <message>
        <source>The notes could not be backed up</source>
        <translation>Не удалось создать резервную копию заметок</translation>
    </message>
    <message>
        <source>it is missing</source>
        <translation>файл отсутствует</translation>
    </message>
    <message>
        <source>the folder cannot be written</source>
        <translation>запись в папку невозможна</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>диск заполнен</translation>
    </message>
    <message>
        <source>another program has it to itself</source>
        <translation>файл монопольно занят другой программой</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>файл повреждён</translation>
    </message>
    <message>
        <source>The notes folder %1 cannot be written (%2): the notes are shown, but no change can be saved until it can be written again.</source>
        <translation>Запись в папку заметок %1 невозможна (%2): заметки показаны, но изменения нельзя будет сохранить, пока запись снова не станет возможной.</translation>
    </message>
    <message>
        <source>The index %1 of %2 was missing</source>
        <translation>Индекс %1 таблицы %2 отсутствовал</translation>
    </message>
    <message>
        <source>The index %1 of %2 was damaged (%3)</source>
        <translation>Индекс %1 таблицы %2 был повреждён (%3)</translation>
    </message>
    <message>
        <source>; it was built again from the table.</source>
        <translation>; он построен заново по таблице.</translation>
    </message>
    <message>
        <source>; it could not be built again, so the notes are read without it.</source>
        <translation>; построить его заново не удалось, поэтому заметки читаются без него.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (record %2)</source>
        <translation>«%1» (запись %2)</translation>
    </message>
    <message>
        <source>(no caption)</source>
        <translation>(без заголовка)</translation>
    </message>
    <message numerus="yes">
        <source>The text of %n note(s) cannot be read from %1. Each shows without its text, and its text is kept in the file as it is for a repair (xbtool check tells more):
</source>
        <translation>
            <numerusform>Не удаётся прочитать из %1 текст %n заметки. Она показана без текста, а текст оставлен в файле как есть для восстановления (подробнее — xbtool check):
</numerusform>
            <numerusform>Не удаётся прочитать из %1 текст %n заметок. Каждая показана без текста, а текст оставлен в файле как есть для восстановления (подробнее — xbtool check):
</numerusform>
            <numerusform>Не удаётся прочитать из %1 текст %n заметок. Каждая показана без текста, а текст оставлен в файле как есть для восстановления (подробнее — xbtool check):
</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 could not be opened again</source>
        <translation>Не удалось повторно открыть %1</translation>
    </message>
    <message>
        <source>%1 could not be packed</source>
        <translation>Не удалось сжать %1</translation>
    </message>
    <message>
        <source>The indexes could not be rebuilt</source>
        <translation>Не удалось перестроить индексы</translation>
    </message>
    <message>
        <source>%1 could not be closed: %2</source>
        <translation>Не удалось закрыть %1: %2</translation>
    </message>
    <message>
        <source>The clean stop could not be recorded: </source>
        <translation>Не удалось отметить корректное завершение: </translation>
    </message>
    <message>
        <source>The welcome note could not be written</source>
        <translation>Не удалось записать приветственную заметку</translation>
    </message>
    <message>
        <source>Making the daily backup</source>
        <translation>Создание ежедневной копии</translation>
    </message>
    <message>
        <source>The daily backup could not be made</source>
        <translation>Не удалось создать ежедневную копию</translation>
    </message>
</context>
<context>
    <name>qp::CaptionFontDialog</name>
    <message>
        <source>Caption Font</source>
        <translation>Шрифт заголовка</translation>
    </message>
    <message>
        <source>Example Note Caption</source>
        <translation>Пример заголовка заметки</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Шрифт:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Размер:</translation>
    </message>
</context>
<context>
    <name>qp::DBusService</name>
    <message>
        <source>The template number must be 1 to 10.</source>
        <translation>Номер шаблона должен быть от 1 до 10.</translation>
    </message>
    <message>
        <source>Quillpad has no action called &quot;%1&quot;.</source>
        <translation>У Quillpad нет действия «%1».</translation>
    </message>
    <message>
        <source>Quillpad opens only files on this computer, not %1.</source>
        <translation>Quillpad открывает только файлы на этом компьютере, а не %1.</translation>
    </message>
    <message>
        <source>Quillpad is starting or shutting down.</source>
        <translation>Quillpad запускается или завершает работу.</translation>
    </message>
    <message>
        <source>There is no note %1.</source>
        <translation>Заметки %1 нет.</translation>
    </message>
    <message>
        <source>Note %1 is locked by another program; nothing was changed. Try again in a moment.</source>
        <translation>Заметка %1 заблокирована другой программой; ничего не изменено. Повторите попытку чуть позже.</translation>
    </message>
    <message>
        <source>Not every note could be hidden; these stay showing: %1. %2</source>
        <translation>Не все заметки удалось скрыть; эти остаются на экране: %1. %2</translation>
    </message>
    <message>
        <source>Quillpad is in the middle of another change of the notes; try again in a moment.</source>
        <translation>Quillpad занят другим изменением заметок; повторите попытку чуть позже.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date and time such as 2026-12-24T09:00.</source>
        <translation>«%1» — не дата и время вида 2026-12-24T09:00.</translation>
    </message>
    <message>
        <source>The repeat must be 0 (once) to 5 (every year).</source>
        <translation>Повтор должен быть от 0 (однократно) до 5 (каждый год).</translation>
    </message>
    <message>
        <source>The object %1 on the session bus is taken.</source>
        <translation>Объект %1 на шине сеанса уже занят.</translation>
    </message>
    <message>
        <source>The name %1 on the session bus belongs to another program.</source>
        <translation>Имя %1 на шине сеанса принадлежит другой программе.</translation>
    </message>
</context>
<context>
    <name>qp::FindReplaceDialog</name>
    <message>
        <source>Replace &amp;with:</source>
        <translation>Заменить &amp;на:</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Что искать:</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>С учётом &amp;регистра</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>Найти &amp;далее</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Заменить</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation>Заменить &amp;все</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Замена</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Cannot find &quot;%1&quot;</source>
        <translation>«%1» не найдено</translation>
    </message>
    <message numerus="yes">
        <source>%n replacement(s)</source>
        <translation>
            <numerusform>%n замена</numerusform>
            <numerusform>%n замены</numerusform>
            <numerusform>%n замен</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qp::GlobalShortcut</name>
    <message>
        <source>The desktop did not let Quillpad have %1: it may be taken by another program. Choose another shortcut, or change it in the desktop&apos;s own keyboard settings.</source>
        <translation>Рабочий стол не отдал Quillpad сочетание %1: возможно, его занимает другая программа. Выберите другое сочетание или измените его в настройках клавиатуры рабочего стола.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a key combination.</source>
        <translation>«%1» — не сочетание клавиш.</translation>
    </message>
    <message>
        <source>New Note</source>
        <translation>Новая заметка</translation>
    </message>
    <message>
        <source>%1 is already taken by another program. Choose another shortcut, or leave the field blank for none.</source>
        <translation>%1 уже занято другой программой. Выберите другое сочетание или оставьте поле пустым, чтобы его не было.</translation>
    </message>
    <message>
        <source>%1 cannot be used: this keyboard has no such key.</source>
        <translation>%1 использовать нельзя: на этой клавиатуре нет такой клавиши.</translation>
    </message>
    <message>
        <source>This desktop offers no way to use a shortcut outside Quillpad&apos;s own windows.</source>
        <translation>Этот рабочий стол не позволяет использовать сочетание клавиш вне окон Quillpad.</translation>
    </message>
</context>
<context>
    <name>qp::ParagraphDialog</name>
    <message>
        <source>Paragraph</source>
        <translation>Абзац</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>По левому краю</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>По правому краю</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>По ширине</translation>
    </message>
    <message>
        <source>&amp;Alignment:</source>
        <translation>&amp;Выравнивание:</translation>
    </message>
    <message>
        <source>&amp;Left indent (pt):</source>
        <translation>Отступ с&amp;лева (пт):</translation>
    </message>
    <message>
        <source>&amp;Right indent (pt):</source>
        <translation>Отступ с&amp;права (пт):</translation>
    </message>
    <message>
        <source>&amp;First line (pt):</source>
        <translation>П&amp;ервая строка (пт):</translation>
    </message>
    <message>
        <source>Space &amp;before (pt):</source>
        <translation>Интервал &amp;до (пт):</translation>
    </message>
    <message>
        <source>Space &amp;after (pt):</source>
        <translation>Интервал п&amp;осле (пт):</translation>
    </message>
    <message>
        <source>As its text reads</source>
        <translation>По направлению текста</translation>
    </message>
    <message>
        <source>Left to right</source>
        <translation>Слева направо</translation>
    </message>
    <message>
        <source>Right to left</source>
        <translation>Справа налево</translation>
    </message>
    <message>
        <source>&amp;Direction:</source>
        <translation>&amp;Направление:</translation>
    </message>
</context>
<context>
    <name>qp::RichEdit</name>
    <message>
        <source>Insert Object</source>
        <translation>Вставка объекта</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif);;All files (*)</source>
        <translation>Изображения (*.png *.jpg *.jpeg *.bmp *.gif);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Printing is not available: %1</source>
        <translation>Печать недоступна: %1</translation>
    </message>
    <message>
        <source>the print module was not found</source>
        <translation>модуль печати не найден</translation>
    </message>
</context>
<context>
    <name>qp::RichEditActions</name>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Изменить...</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Вырезать</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Вст&amp;авить</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Полужирный</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>К&amp;урсив</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>П&amp;одчёркнутый</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Шрифт...</translation>
    </message>
    <message>
        <source>Bu&amp;llet</source>
        <translation>&amp;Маркер</translation>
    </message>
    <message>
        <source>P&amp;aragraph...</source>
        <translation>Абза&amp;ц...</translation>
    </message>
    <message>
        <source>Ta&amp;bs...</source>
        <translation>&amp;Табуляция...</translation>
    </message>
    <message>
        <source>F&amp;ind...</source>
        <translation>&amp;Найти...</translation>
    </message>
    <message>
        <source>&amp;Replace...</source>
        <translation>&amp;Заменить...</translation>
    </message>
    <message>
        <source>Insert &amp;Object...</source>
        <translation>Вставить о&amp;бъект...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Пе&amp;чать...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>П&amp;редварительный просмотр...</translation>
    </message>
    <message>
        <source>Chec&amp;klist</source>
        <translation>Список с &amp;флажками</translation>
    </message>
    <message>
        <source>Checklist: a box at the start of each selected line</source>
        <translation>Список с флажками: флажок в начале каждой выбранной строки</translation>
    </message>
</context>
<context>
    <name>qp::RichEditDialog</name>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Formatting</source>
        <translation>Оформление</translation>
    </message>
</context>
<context>
    <name>qp::TFrmAlarm</name>
    <message>
        <source>Note Alarm</source>
        <translation>Сигнал заметки</translation>
    </message>
    <message>
        <source>The following alarm has activated:</source>
        <translation>Сработал сигнал:</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Отложить</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Note text</source>
        <translation>Текст заметки</translation>
    </message>
</context>
<context>
    <name>qp::TFrmConfig</name>
    <message>
        <source>Configure Quillpad</source>
        <translation>Настройка Quillpad</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Напоминания</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Шаблоны</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>&lt;b&gt;Quillpad&lt;/b&gt;</source>
        <translation>&lt;b&gt;Quillpad&lt;/b&gt;</translation>
    </message>
    <message>
        <source>These preferences control global settings for Quillpad.  </source>
        <translation>Эти параметры задают общие настройки Quillpad.</translation>
    </message>
    <message>
        <source>Load Quillpad during Windows Startup</source>
        <translation>Запускать Quillpad при входе в систему</translation>
    </message>
    <message>
        <source>Backup Notes upon Exit of Quillpad</source>
        <translation>Создавать резервную копию заметок при выходе из Quillpad</translation>
    </message>
    <message>
        <source>Empty Note Trash Bin upon Exit of Quillpad</source>
        <translation>Очищать корзину заметок при выходе из Quillpad</translation>
    </message>
    <message>
        <source>Enable Sound Effects</source>
        <translation>Включить звуковые эффекты</translation>
    </message>
    <message>
        <source>Enable URL &amp;&amp; E-Mail addresses in Notes</source>
        <translation>Распознавать URL &amp;&amp; адреса эл. почты в заметках</translation>
    </message>
    <message>
        <source>Display Quillpad Icon on Windows Taskbar</source>
        <translation>Показывать значок Quillpad на панели задач</translation>
    </message>
    <message>
        <source>Use these settings to control whether or not a sound is played for reminder notes.</source>
        <translation>Здесь можно указать, воспроизводить ли звук для заметок с напоминанием.</translation>
    </message>
    <message>
        <source>Play sound when reminder activates</source>
        <translation>Воспроизводить звук при срабатывании напоминания</translation>
    </message>
    <message>
        <source>Select Sound...</source>
        <translation>Выбрать звук...</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Top Left Corner</source>
        <translation>Левый верхний угол</translation>
    </message>
    <message>
        <source>Top Right Corner</source>
        <translation>Правый верхний угол</translation>
    </message>
    <message>
        <source>Bottom Left Corner</source>
        <translation>Левый нижний угол</translation>
    </message>
    <message>
        <source>Bottom Right Corner</source>
        <translation>Правый нижний угол</translation>
    </message>
    <message>
        <source>Sound File</source>
        <translation>Звуковой файл</translation>
    </message>
    <message>
        <source>Repeat Reminder sound every</source>
        <translation>Повторять звук напоминания каждые</translation>
    </message>
    <message>
        <source>minutes.</source>
        <translation>мин.</translation>
    </message>
    <message>
        <source>Set Snooze to last for </source>
        <translation>Откладывать на </translation>
    </message>
    <message>
        <source>Reminder Notification Position</source>
        <translation>Положение уведомления о напоминании</translation>
    </message>
    <message>
        <source>Templates enable you to easily define different styles of notes, each with their own specific formatting, color and text contents.</source>
        <translation>Шаблоны позволяют легко задать разные виды заметок, каждый со своим оформлением, цветом и текстом.</translation>
    </message>
    <message>
        <source>Edit Properties...</source>
        <translation>Изменить свойства...</translation>
    </message>
    <message>
        <source>Remove Template</source>
        <translation>Удалить шаблон</translation>
    </message>
    <message>
        <source>Unable to locate </source>
        <translation>Не найден файл </translation>
    </message>
    <message>
        <source>Template %1 - Not Set</source>
        <translation>Шаблон %1 — не задан</translation>
    </message>
    <message>
        <source>The template could not be read: %1</source>
        <translation>Не удалось прочитать шаблон: %1</translation>
    </message>
    <message>
        <source>The template could not be saved: %1</source>
        <translation>Не удалось сохранить шаблон: %1</translation>
    </message>
    <message>
        <source>The template could not be removed: %1</source>
        <translation>Не удалось удалить шаблон: %1</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Страницы</translation>
    </message>
    <message>
        <source>Plays the sound file</source>
        <translation>Воспроизводит звуковой файл</translation>
    </message>
    <message>
        <source>Notes Folder</source>
        <translation>Папка заметок</translation>
    </message>
    <message>
        <source>Quillpad keeps your notes, their trash, the templates and these settings in the notes folder:</source>
        <translation>Quillpad хранит ваши заметки, их корзину, шаблоны и эти настройки в папке заметок:</translation>
    </message>
    <message>
        <source>&amp;Open Another Folder...</source>
        <translation>&amp;Открыть другую папку...</translation>
    </message>
    <message>
        <source>&amp;Move Notes To...</source>
        <translation>&amp;Переместить заметки в...</translation>
    </message>
    <message>
        <source>QUILLPAD_HOME names the notes folder, and wins over a folder chosen here.</source>
        <translation>Папку заметок задаёт QUILLPAD_HOME, и она важнее папки, выбранной здесь.</translation>
    </message>
    <message>
        <source>Move the Notes To</source>
        <translation>Переместить заметки в</translation>
    </message>
    <message>
        <source>Open Another Notes Folder</source>
        <translation>Открыть другую папку заметок</translation>
    </message>
    <message>
        <source>The notes are in %1 already.</source>
        <translation>Заметки уже находятся в %1.</translation>
    </message>
    <message>
        <source>When you press OK, the notes are moved to %1 and Quillpad starts again there.</source>
        <translation>После нажатия OK заметки будут перемещены в %1, и Quillpad перезапустится там.</translation>
    </message>
    <message>
        <source>When you press OK, Quillpad starts again with the notes of %1.</source>
        <translation>После нажатия OK Quillpad перезапустится с заметками из %1.</translation>
    </message>
    <message>
        <source>Strike Through Ticked Checklist Items</source>
        <translation>Зачёркивать отмеченные пункты списков</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Daily backups to keep:</source>
        <translation>Хранить ежедневных копий:</translation>
    </message>
    <message>
        <source>New note from anywhere:</source>
        <translation>Новая заметка отовсюду:</translation>
    </message>
    <message>
        <source>New note from anywhere</source>
        <translation>Новая заметка отовсюду</translation>
    </message>
    <message>
        <source>Clear the shortcut</source>
        <translation>Очистить сочетание клавиш</translation>
    </message>
</context>
<context>
    <name>qp::TFrmImport</name>
    <message>
        <source>Import Notes</source>
        <translation>Перенос заметок</translation>
    </message>
    <message>
        <source>Bring in the notes of another note program. Each note keeps its text, caption, colour, place and size; the other program&apos;s files are left as they are, and notes imported before are not imported again.</source>
        <translation>Перенесите заметки другой программы. Каждая заметка сохраняет текст, заголовок, цвет, место и размер; файлы другой программы не меняются, а уже перенесённые заметки второй раз не переносятся.</translation>
    </message>
    <message>
        <source>Found on this &amp;computer:</source>
        <translation>Найдено на этом &amp;компьютере:</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>не читается</translation>
    </message>
    <message>
        <source>1 note</source>
        <translation>1 заметка</translation>
    </message>
    <message numerus="yes">
        <source>%n notes</source>
        <translation>
            <numerusform>%n заметка</numerusform>
            <numerusform>%n заметки</numerusform>
            <numerusform>%n заметок</numerusform>
        </translation>
    </message>
    <message>
        <source>No notes of xpad, Sticky Notes, Indicator Stickynotes, the sticky-notes applets, Gnote or Tomboy were found in their usual places.</source>
        <translation>Заметок xpad, Sticky Notes, Indicator Stickynotes, апплетов заметок, Gnote или Tomboy в обычных местах не найдено.</translation>
    </message>
    <message>
        <source>Told by the files</source>
        <translation>По самим файлам</translation>
    </message>
    <message>
        <source>Folder or file to import</source>
        <translation>Папка или файл для переноса</translation>
    </message>
    <message>
        <source>Fol&amp;der...</source>
        <translation>&amp;Папка...</translation>
    </message>
    <message>
        <source>Fi&amp;le...</source>
        <translation>&amp;Файл...</translation>
    </message>
    <message>
        <source>Import f&amp;rom:</source>
        <translation>&amp;Откуда:</translation>
    </message>
    <message>
        <source>For&amp;mat:</source>
        <translation>Фор&amp;мат:</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Перенести</translation>
    </message>
    <message>
        <source>Import Notes from a Folder</source>
        <translation>Перенести заметки из папки</translation>
    </message>
    <message>
        <source>Import Notes from a File</source>
        <translation>Перенести заметки из файла</translation>
    </message>
    <message>
        <source>Imported 1 note from %1.</source>
        <translation>Перенесена 1 заметка из %1.</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n notes from %1.</source>
        <translation>
            <numerusform>Перенесена %n заметка из %1.</numerusform>
            <numerusform>Перенесено %n заметки из %1.</numerusform>
            <numerusform>Перенесено %n заметок из %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 note was imported before and was left as it is.</source>
        <translation>1 заметка уже была перенесена и оставлена как есть.</translation>
    </message>
    <message numerus="yes">
        <source>%n notes were imported before and were left as they are.</source>
        <translation>
            <numerusform>%n заметка уже была перенесена и оставлена как есть.</numerusform>
            <numerusform>%n заметки уже были перенесены и оставлены как есть.</numerusform>
            <numerusform>%n заметок уже были перенесены и оставлены как есть.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qp::TFrmMaintainNotes</name>
    <message>
        <source>Notes &amp; Reminders</source>
        <translation>Заметки и напоминания</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <source>Search captions and text</source>
        <translation>Поиск по заголовкам и тексту</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Shows only the notes whose caption or text holds every word typed here</source>
        <translation>Показывает только заметки, в заголовке или тексте которых есть все введённые здесь слова</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Writes notes to a folder as HTML, RTF or text</source>
        <translation>Записывает заметки в папку в формате HTML, RTF или текста</translation>
    </message>
    <message>
        <source>All Notes</source>
        <translation>Все заметки</translation>
    </message>
    <message>
        <source>Active Reminders</source>
        <translation>Активные напоминания</translation>
    </message>
    <message>
        <source>Trash Bin</source>
        <translation>Корзина</translation>
    </message>
    <message>
        <source>Edit Note Properties...</source>
        <translation>Изменить свойства заметки...</translation>
    </message>
    <message>
        <source>Show Note on Desktop</source>
        <translation>Показать заметку на рабочем столе</translation>
    </message>
    <message>
        <source>Send Note to Trash</source>
        <translation>Переместить заметку в корзину</translation>
    </message>
    <message>
        <source>Export Selected Notes...</source>
        <translation>Экспортировать выбранные заметки...</translation>
    </message>
    <message>
        <source>Export All Notes...</source>
        <translation>Экспортировать все заметки...</translation>
    </message>
    <message>
        <source>Empty Trash Bin</source>
        <translation>Очистить корзину</translation>
    </message>
    <message>
        <source>Restore Note</source>
        <translation>Восстановить заметку</translation>
    </message>
    <message>
        <source>Permanently delete all notes contained in the Trash Bin?</source>
        <translation>Безвозвратно удалить все заметки из корзины?</translation>
    </message>
    <message>
        <source>1 note could not be deleted because another program is using it. It stays in the Trash Bin.</source>
        <translation>1 заметку не удалось удалить: её использует другая программа. Она остаётся в корзине.</translation>
    </message>
    <message numerus="yes">
        <source>%n notes could not be deleted because another program is using them. They stay in the Trash Bin.</source>
        <translation>
            <numerusform>%n заметку не удалось удалить: её использует другая программа. Она остаётся в корзине.</numerusform>
            <numerusform>%n заметки не удалось удалить: их использует другая программа. Они остаются в корзине.</numerusform>
            <numerusform>%n заметок не удалось удалить: их использует другая программа. Они остаются в корзине.</numerusform>
        </translation>
    </message>
    <message>
        <source>Restore this trashed note?</source>
        <translation>Восстановить эту заметку из корзины?</translation>
    </message>
    <message>
        <source>Select the notes to export first.</source>
        <translation>Сначала выберите заметки для экспорта.</translation>
    </message>
    <message>
        <source>1 note exported to %1.</source>
        <translation>1 заметка экспортирована в %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n notes exported to %1.</source>
        <translation>
            <numerusform>%n заметка экспортирована в %1.</numerusform>
            <numerusform>%n заметки экспортированы в %1.</numerusform>
            <numerusform>%n заметок экспортировано в %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Text of the selected note</source>
        <translation>Текст выбранной заметки</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Страницы</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Заметки</translation>
    </message>
    <message>
        <source>The context menu (Menu key) shows, edits, trashes and exports the selected notes</source>
        <translation>Контекстное меню (клавиша Menu) показывает, изменяет, удаляет в корзину и экспортирует выбранные заметки</translation>
    </message>
    <message>
        <source>Trashed notes</source>
        <translation>Заметки в корзине</translation>
    </message>
    <message>
        <source>The context menu (Menu key) restores a note or empties the Trash Bin</source>
        <translation>Контекстное меню (клавиша Menu) восстанавливает заметку или очищает корзину</translation>
    </message>
    <message>
        <source>Delete record?</source>
        <translation>Удалить запись?</translation>
    </message>
    <message>
        <source>Restore from &amp;Backup...</source>
        <translation>Восстановить из &amp;копии...</translation>
    </message>
    <message>
        <source>&amp;Import Notes...</source>
        <translation>&amp;Перенести заметки...</translation>
    </message>
    <message>
        <source>Brings in the notes of xpad, Sticky Notes, Gnote, Tomboy and other note programs</source>
        <translation>Переносит заметки xpad, Sticky Notes, Gnote, Tomboy и других программ</translation>
    </message>
</context>
<context>
    <name>qp::TFrmNote</name>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>The note&apos;s menu</source>
        <translation>Меню заметки</translation>
    </message>
    <message>
        <source>Double click here to change note title</source>
        <translation>Дважды щёлкните здесь, чтобы изменить заголовок заметки</translation>
    </message>
    <message>
        <source>Collapse Note</source>
        <translation>Свернуть заметку</translation>
    </message>
    <message>
        <source>Expand Note</source>
        <translation>Развернуть заметку</translation>
    </message>
    <message>
        <source>Hide Note</source>
        <translation>Скрыть заметку</translation>
    </message>
    <message>
        <source>Edit Note Text</source>
        <translation>Изменить текст заметки</translation>
    </message>
    <message>
        <source>Note &amp;Properties...</source>
        <translation>&amp;Свойства заметки...</translation>
    </message>
    <message>
        <source>&amp;Edit Note...</source>
        <translation>&amp;Изменить заметку...</translation>
    </message>
    <message>
        <source>Set Reminder...</source>
        <translation>Установить напоминание...</translation>
    </message>
    <message>
        <source>&amp;Hide Note</source>
        <translation>Скр&amp;ыть заметку</translation>
    </message>
    <message>
        <source>&amp;Trash Note</source>
        <translation>В &amp;корзину</translation>
    </message>
    <message>
        <source>Email Note...</source>
        <translation>Отправить заметку по почте...</translation>
    </message>
    <message>
        <source>Stay on Top</source>
        <translation>Поверх всех окон</translation>
    </message>
    <message>
        <source>New Note...</source>
        <translation>Новая заметка...</translation>
    </message>
    <message>
        <source>Template %1</source>
        <translation>Шаблон %1</translation>
    </message>
    <message>
        <source>&amp;Notes &amp;&amp; Reminders...</source>
        <translation>&amp;Заметки и напоминания...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Configure...</source>
        <translation>Настроить...</translation>
    </message>
    <message>
        <source>The new note could not be saved: %1
Its text will be lost when it is closed; copy anything you need.</source>
        <translation>Не удалось сохранить новую заметку: %1
Её текст будет потерян при закрытии; скопируйте всё, что нужно.</translation>
    </message>
    <message>
        <source>Quillpad note: %1</source>
        <translation>Заметка Quillpad: %1</translation>
    </message>
    <message>
        <source>The note could not be saved: %1
It stays open so that nothing you wrote is lost; try again in a moment.</source>
        <translation>Не удалось сохранить заметку: %1
Она остаётся открытой, чтобы ничего из написанного не потерялось; повторите попытку чуть позже.</translation>
    </message>
    <message>
        <source>The note could not be moved to the trash: %1</source>
        <translation>Не удалось переместить заметку в корзину: %1</translation>
    </message>
    <message>
        <source>Note text</source>
        <translation>Текст заметки</translation>
    </message>
    <message>
        <source>The note&apos;s text is left as it is in the notes folder, for a repair; this window cannot change it.</source>
        <translation>Текст заметки оставлен в папке заметок как есть, для восстановления; это окно не может его изменить.</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Печать...</translation>
    </message>
    <message>
        <source>No e-mail program was found on this desktop to send the note.</source>
        <translation>На этом рабочем столе не найдена почтовая программа, чтобы отправить заметку.</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Копировать текст</translation>
    </message>
</context>
<context>
    <name>qp::TFrmNoteCaption</name>
    <message>
        <source>Note Caption</source>
        <translation>Заголовок заметки</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>qp::TFrmNoteProps</name>
    <message>
        <source>Note Properties</source>
        <translation>Свойства заметки</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Note Text</source>
        <translation>Текст заметки</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Напоминание</translation>
    </message>
    <message>
        <source>Expiration</source>
        <translation>Срок действия</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Note is Showing</source>
        <translation>Заметка показана</translation>
    </message>
    <message>
        <source>Created On</source>
        <translation>Создана</translation>
    </message>
    <message>
        <source>Keep on Top</source>
        <translation>Поверх всех окон</translation>
    </message>
    <message>
        <source>Note Caption</source>
        <translation>Заголовок заметки</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Выбрать...</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Цвет...</translation>
    </message>
    <message>
        <source>Note Color</source>
        <translation>Цвет заметки</translation>
    </message>
    <message>
        <source>Edit Note Text</source>
        <translation>Изменить текст заметки</translation>
    </message>
    <message>
        <source>Alarm is Active</source>
        <translation>Сигнал включён</translation>
    </message>
    <message>
        <source>Activate On</source>
        <translation>Дата сигнала</translation>
    </message>
    <message>
        <source>Activate At</source>
        <translation>Время сигнала</translation>
    </message>
    <message>
        <source>Note Never Expires</source>
        <translation>Срок действия не ограничен</translation>
    </message>
    <message>
        <source>Move the note to the trash bin when it expires</source>
        <translation>Перемещать заметку в корзину по истечении срока</translation>
    </message>
    <message>
        <source>Expire Date</source>
        <translation>Дата истечения</translation>
    </message>
    <message>
        <source>Expire Once on</source>
        <translation>Истекает однократно</translation>
    </message>
    <message>
        <source>Expires Everyday</source>
        <translation>Истекает ежедневно</translation>
    </message>
    <message>
        <source>at</source>
        <translation>в</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Страницы</translation>
    </message>
    <message>
        <source>Chooses the caption&apos;s font</source>
        <translation>Выбирает шрифт заголовка</translation>
    </message>
    <message>
        <source>Chooses the caption&apos;s color</source>
        <translation>Выбирает цвет заголовка</translation>
    </message>
    <message>
        <source>Chooses the note&apos;s color</source>
        <translation>Выбирает цвет заметки</translation>
    </message>
    <message>
        <source>Reminder date</source>
        <translation>Дата напоминания</translation>
    </message>
    <message>
        <source>Expiry date</source>
        <translation>Дата истечения</translation>
    </message>
    <message>
        <source>Expiry time</source>
        <translation>Время истечения</translation>
    </message>
</context>
<context>
    <name>qp::TFrmNotesMain</name>
    <message>
        <source>Template %1</source>
        <translation>Шаблон %1</translation>
    </message>
    <message>
        <source>New Note</source>
        <translation>Новая заметка</translation>
    </message>
    <message>
        <source>Notes &amp;&amp; Reminders...</source>
        <translation>Заметки и напоминания...</translation>
    </message>
    <message>
        <source>Hide All Notes</source>
        <translation>Скрыть все заметки</translation>
    </message>
    <message>
        <source>Help...</source>
        <translation>Справка...</translation>
    </message>
    <message>
        <source>Configure...</source>
        <translation>Настроить...</translation>
    </message>
    <message>
        <source>Shutdown Quillpad</source>
        <translation>Завершить Quillpad</translation>
    </message>
    <message>
        <source>Quillpad is running. There is no system tray on this desktop, so its commands are here.</source>
        <translation>Quillpad работает. На этом рабочем столе нет области уведомлений, поэтому его команды находятся здесь.</translation>
    </message>
    <message>
        <source>Unable to open </source>
        <translation>Не удалось открыть </translation>
    </message>
    <message>
        <source>The configuration could not be saved: %1</source>
        <translation>Не удалось сохранить настройки: %1</translation>
    </message>
    <message>
        <source>Notes &amp; Reminders</source>
        <translation>Заметки и напоминания</translation>
    </message>
    <message>
        <source>Quillpad (read-only)</source>
        <translation>Quillpad (только чтение)</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Заметки</translation>
    </message>
    <message>
        <source>Show All Notes</source>
        <translation>Показать все заметки</translation>
    </message>
    <message>
        <source>(no notes)</source>
        <translation>(нет заметок)</translation>
    </message>
    <message>
        <source>More in Notes &amp;&amp; Reminders...</source>
        <translation>Ещё в «Заметки и напоминания»...</translation>
    </message>
    <message>
        <source>1 note of %1</source>
        <translation>1 заметка %1</translation>
    </message>
    <message numerus="yes">
        <source>%n notes of %1</source>
        <translation>
            <numerusform>%n заметка %1</numerusform>
            <numerusform>%n заметки %1</numerusform>
            <numerusform>%n заметок %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Quillpad found notes of another note program on this computer:

%1

Import them as Quillpad notes? The other program&apos;s files are left as they are.</source>
        <translation>Quillpad нашёл на этом компьютере заметки другой программы:

%1

Перенести их в Quillpad? Файлы другой программы не изменятся.</translation>
    </message>
</context>
<context>
    <name>qp::TFrmRestore</name>
    <message>
        <source>Restore from Backup</source>
        <translation>Восстановить из копии</translation>
    </message>
    <message>
        <source>Quillpad keeps a copy of your notes each day. Choose a day, then the notes to bring back: they come back as new, hidden notes, beside the notes you have now.</source>
        <translation>Quillpad каждый день сохраняет копию ваших заметок. Выберите день, затем заметки, которые нужно вернуть: они вернутся новыми скрытыми заметками рядом с теми, что у вас есть сейчас.</translation>
    </message>
    <message>
        <source>&amp;Daily backups:</source>
        <translation>&amp;Ежедневные копии:</translation>
    </message>
    <message>
        <source>Search captions and text</source>
        <translation>Поиск по заголовкам и тексту</translation>
    </message>
    <message>
        <source>Search the backup&apos;s notes</source>
        <translation>Поиск в заметках копии</translation>
    </message>
    <message>
        <source>Notes in the backup</source>
        <translation>Заметки в резервной копии</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>First words</source>
        <translation>Первые слова</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Создана</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Напоминание</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Восстановить</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>не читается</translation>
    </message>
    <message>
        <source>1 note</source>
        <translation>1 заметка</translation>
    </message>
    <message numerus="yes">
        <source>%n notes</source>
        <translation>
            <numerusform>%n заметка</numerusform>
            <numerusform>%n заметки</numerusform>
            <numerusform>%n заметок</numerusform>
        </translation>
    </message>
    <message>
        <source>There are no daily backups yet: the first is made when Quillpad is shut down.</source>
        <translation>Ежедневных копий пока нет: первая создаётся при завершении Quillpad.</translation>
    </message>
    <message>
        <source>1 note in this backup</source>
        <translation>1 заметка в этой копии</translation>
    </message>
    <message numerus="yes">
        <source>%n notes in this backup</source>
        <translation>
            <numerusform>%n заметка в этой копии</numerusform>
            <numerusform>%n заметки в этой копии</numerusform>
            <numerusform>%n заметок в этой копии</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 notes match</source>
        <translation>Подходит заметок: %1 из %2</translation>
    </message>
    <message>
        <source>1 note was restored. It is hidden: &quot;Show Note on Desktop&quot; shows it.</source>
        <translation>Восстановлена 1 заметка. Она скрыта: «Показать заметку на рабочем столе» покажет её.</translation>
    </message>
    <message numerus="yes">
        <source>%n notes were restored. They are hidden: &quot;Show Note on Desktop&quot; shows them.</source>
        <translation>
            <numerusform>Восстановлена %n заметка. Она скрыта: «Показать заметку на рабочем столе» покажет её.</numerusform>
            <numerusform>Восстановлены %n заметки. Они скрыты: «Показать заметку на рабочем столе» покажет их.</numerusform>
            <numerusform>Восстановлено %n заметок. Они скрыты: «Показать заметку на рабочем столе» покажет их.</numerusform>
        </translation>
    </message>
    <message>
        <source>From</source>
        <translation>Откуда</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Корзина</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Заметки</translation>
    </message>
    <message>
        <source>In the trash on the day of this backup</source>
        <translation>В корзине в день этой копии</translation>
    </message>
</context>
<context>
    <name>qp::TFrmTemplate</name>
    <message>
        <source>Template Properties</source>
        <translation>Свойства шаблона</translation>
    </message>
    <message>
        <source>Center of Screen </source>
        <translation>Центр экрана</translation>
    </message>
    <message>
        <source>Top Left Corner</source>
        <translation>Левый верхний угол</translation>
    </message>
    <message>
        <source>Top Right Corner</source>
        <translation>Правый верхний угол</translation>
    </message>
    <message>
        <source>Bottom Left Corner</source>
        <translation>Левый нижний угол</translation>
    </message>
    <message>
        <source>Bottom Right Corner</source>
        <translation>Правый нижний угол</translation>
    </message>
    <message>
        <source>Note Color</source>
        <translation>Цвет заметки</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Выбрать...</translation>
    </message>
    <message>
        <source>Note Caption Font</source>
        <translation>Шрифт заголовка заметки</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Цвет...</translation>
    </message>
    <message>
        <source>Edit Note Text</source>
        <translation>Изменить текст заметки</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Template Name</source>
        <translation>Имя шаблона</translation>
    </message>
    <message>
        <source>Default Position</source>
        <translation>Положение по умолчанию</translation>
    </message>
    <message>
        <source>Default Height</source>
        <translation>Высота по умолчанию</translation>
    </message>
    <message>
        <source>Default Width</source>
        <translation>Ширина по умолчанию</translation>
    </message>
    <message>
        <source>Template Note Contents:</source>
        <translation>Содержимое заметки-шаблона:</translation>
    </message>
    <message>
        <source>Chooses the note&apos;s color</source>
        <translation>Выбирает цвет заметки</translation>
    </message>
    <message>
        <source>Chooses the caption&apos;s font</source>
        <translation>Выбирает шрифт заголовка</translation>
    </message>
    <message>
        <source>Chooses the caption&apos;s color</source>
        <translation>Выбирает цвет заголовка</translation>
    </message>
</context>
<context>
    <name>qp::TabsDialog</name>
    <message>
        <source>Right</source>
        <translation>По правому краю</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>По десятичной точке</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>По левому краю</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Табуляция</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation>&amp;Установить</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Снять</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>Снять &amp;все</translation>
    </message>
    <message>
        <source>%1 pt, %2</source>
        <translation>%1 пт, %2</translation>
    </message>
</context>
</TS>
