<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Autostart</name>
    <message>
        <source>Unable to remove %1</source>
        <translation>无法删除 %1</translation>
    </message>
    <message>
        <source>Unable to create the folder %1</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <source>Unable to write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
</context>
<context>
    <name>BackupGenerations</name>
    <message>
        <source>The daily backup could not be made: %1 could not be made</source>
        <translation>无法创建每日备份：无法创建 %1</translation>
    </message>
    <message>
        <source>The daily backup could not be made: %1 could not be renamed to %2</source>
        <translation>无法创建每日备份：无法将 %1 重命名为 %2</translation>
    </message>
    <message>
        <source>The daily backup could not be made: %1</source>
        <translation>无法创建每日备份：%1</translation>
    </message>
    <message>
        <source>The old backup %1 could not be removed</source>
        <translation>无法删除旧备份 %1</translation>
    </message>
</context>
<context>
    <name>BackupStore</name>
    <message>
        <source>its trash cannot be read</source>
        <translation>其回收站无法读取</translation>
    </message>
    <message numerus="yes">
        <source>%n in the trash</source>
        <translation>
            <numerusform>回收站中 %n 条</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CaptionSample</name>
    <message>
        <source>Example Note Caption</source>
        <translation>便笺标题示例</translation>
    </message>
    <message>
        <source>Caption Color</source>
        <translation>标题颜色</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>the template number must be 1 to 10</source>
        <translation>模板编号必须在 1 到 10 之间</translation>
    </message>
    <message>
        <source>--export needs the folder to write the notes to</source>
        <translation>--export 需要指定写入便笺的文件夹</translation>
    </message>
    <message>
        <source>--format needs html, rtf or txt</source>
        <translation>--format 需要 html、rtf 或 txt</translation>
    </message>
    <message>
        <source>unknown export format %1 (html, rtf or txt)</source>
        <translation>未知的导出格式 %1（可用 html、rtf 或 txt）</translation>
    </message>
    <message>
        <source>unknown argument %1</source>
        <translation>未知参数 %1</translation>
    </message>
    <message>
        <source>--format goes with --export</source>
        <translation>--format 需与 --export 一起使用</translation>
    </message>
    <message>
        <source>--export runs on its own, without other commands</source>
        <translation>--export 只能单独运行，不能与其他命令同用</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 需要一个值</translation>
    </message>
    <message>
        <source>--restore needs the name of a backup (--restore-list shows them)</source>
        <translation>--restore 需要备份的名称（--restore-list 会列出它们）</translation>
    </message>
    <message>
        <source>--restore takes note numbers (as --restore %1 lists them), not %2</source>
        <translation>--restore 需要便笺编号（如 --restore %1 所列），而不是 %2</translation>
    </message>
    <message>
        <source>--import needs the folder or file of the notes to import</source>
        <translation>--import 需要要导入的便笺所在的文件夹或文件</translation>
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
        <translation>用法：quillpad [--new [N] | --hide-all | --manager | --quit | --help]
      quillpad --export 文件夹 [--format html|rtf|txt]
      quillpad --restore-list | --restore BACKUP [NOTE...]
      quillpad --import [格式] 路径

  （无选项）       启动 Quillpad，或将正在运行的副本调到前台
  --new [N]        用模板 N 新建便笺（默认为 1）
  --hide-all       隐藏正在运行的副本中所有打开的便笺
  --manager        打开“便笺与提醒”管理器
  --quit           有序关闭正在运行的副本
  --export 文件夹  将每条便笺写入该文件夹，每条一个文件（默认 html），
                   不打开窗口；正在运行的副本可继续运行
  --restore-list  列出每日备份及其便笺数
  --restore BACKUP  列出某个每日备份（名称如 --restore-list 所示）
                中的便笺及其编号
  --restore BACKUP NOTE...  将这些便笺以隐藏状态恢复到您的便笺中；
                不会覆盖任何便笺
  --import [格式] 路径  从其他便笺程序的文件夹或文件导入便笺：格式为 xpad、
                sticky、indicator-stickynotes、stickynotes-applet、gnote
                或 tomboy（默认 auto：根据文件判断）；已导入的便笺不会再次导入
  --help           显示本帮助

也接受 Qt 的标准选项（-style 名称、-platform 名称、-reverse……）。
便笺保存在 $QUILLPAD_HOME 中，否则保存在“配置”中选择的文件夹中，
再否则保存在 $XDG_DATA_HOME/Quillpad（~/.local/share/Quillpad）。
每个便笺文件夹运行一个副本，命令行选项会发送给使用同一文件夹的副本。
</translation>
    </message>
    <message>
        <source>no text is selected on the desktop, and the clipboard holds none</source>
        <translation>桌面上没有选中的文字，剪贴板里也没有文字</translation>
    </message>
    <message>
        <source>--text needs the text of the new note</source>
        <translation>--text 需要新便笺的文字</translation>
    </message>
    <message>
        <source>--text and --selection go with --new</source>
        <translation>--text 和 --selection 需与 --new 一起使用</translation>
    </message>
    <message>
        <source>--text and --selection cannot go together</source>
        <translation>--text 和 --selection 不能同时使用</translation>
    </message>
    <message>
        <source>
  --new [N] --text TEXT  make the new note with TEXT in it
  --new [N] --selection  make it with the text selected on the desktop
                (the clipboard&apos;s text when nothing is selected)
  --show-all    show every note of the running copy
</source>
        <translation>
  --new [N] --text 文字  新建含有该文字的便笺
  --new [N] --selection  用桌面上选中的文字新建便笺
                （未选中文字时用剪贴板里的文字）
  --show-all    显示正在运行的副本的全部便笺
</translation>
    </message>
    <message>
        <source>
  --restore BACKUP lists the notes of the backup&apos;s trash after the
                others, numbered t1, t2...: --restore BACKUP t2
                brings one back
</source>
        <translation>
  --restore BACKUP 在其他便笺之后列出该备份回收站中的便笺，
                编号为 t1、t2……：--restore BACKUP t2
                恢复其中一条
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
        <translation>纯文本</translation>
    </message>
    <message>
        <source>Export Notes</source>
        <translation>导出便笺</translation>
    </message>
    <message>
        <source>Save each note as:</source>
        <translation>每条便笺保存为：</translation>
    </message>
    <message>
        <source>Export Notes to Folder</source>
        <translation>将便笺导出到文件夹</translation>
    </message>
</context>
<context>
    <name>DesktopLinks</name>
    <message>
        <source>No program was found on this desktop to open %1.</source>
        <translation>此桌面上找不到可以打开 %1 的程序。</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>复制链接</translation>
    </message>
    <message>
        <source>The help pages are not installed with this copy of Quillpad.</source>
        <translation>此 Quillpad 副本未安装帮助页面。</translation>
    </message>
    <message>
        <source>No browser was found on this desktop to show the help page %1.</source>
        <translation>此桌面上找不到可以显示帮助页面 %1 的浏览器。</translation>
    </message>
    <message>
        <source>Copy Location</source>
        <translation>复制地址</translation>
    </message>
</context>
<context>
    <name>DesktopPickers</name>
    <message>
        <source>Select Alarm Sound</source>
        <translation>选择闹铃声音</translation>
    </message>
    <message>
        <source>Wave Files (*.wav *.WAV);;All Files (*)</source>
        <translation>Wave 文件 (*.wav *.WAV);;所有文件 (*)</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>there are no notes in %1</source>
        <translation>%1 中没有便笺</translation>
    </message>
    <message>
        <source>1 note exported to %1</source>
        <translation>已将 1 条便笺导出到 %1</translation>
    </message>
    <message numerus="yes">
        <source>%n notes exported to %1</source>
        <translation>
            <numerusform>已将 %n 条便笺导出到 %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FirstStartTemplates</name>
    <message>
        <source>Plain Note</source>
        <translation>普通便笺</translation>
    </message>
    <message>
        <source>To-Do List</source>
        <translation>待办事项</translation>
    </message>
    <message>
        <source>Phone Message</source>
        <translation>电话留言</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>会议记录</translation>
    </message>
    <message>
        <source>To do, &lt;DATE&gt;</source>
        <extracomment>Keep &lt;DATE&gt;: a new note puts today&apos;s date there</extracomment>
        <translation>待办事项，&lt;DATE&gt;</translation>
    </message>
    <message>
        <source>Phone message</source>
        <translation>电话留言</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>来电人：</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>号码：</translation>
    </message>
    <message>
        <source>Message:</source>
        <translation>留言：</translation>
    </message>
    <message>
        <source>Meeting, &lt;LONGDATE&gt;</source>
        <extracomment>Keep &lt;LONGDATE&gt;: a new note puts today&apos;s date there, written out</extracomment>
        <translation>会议，&lt;LONGDATE&gt;</translation>
    </message>
    <message>
        <source>Present:</source>
        <translation>出席者：</translation>
    </message>
    <message>
        <source>Decisions</source>
        <translation>决定</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>行动项</translation>
    </message>
    <message>
        <source>Welcome to Quillpad</source>
        <translation>欢迎使用 Quillpad</translation>
    </message>
    <message>
        <source>Quillpad keeps sticky notes on your desktop. It runs in the background: find it by its icon, a yellow note, in your panel&apos;s system tray. On a desktop without a tray a small window called Quillpad stands in for it.</source>
        <translation>Quillpad 在桌面上为您保留便笺。它在后台运行：在面板的系统托盘中找到它的图标（一张黄色便笺）。在没有托盘的桌面上，会由一个名为 Quillpad 的小窗口代替。</translation>
    </message>
    <message>
        <source>Make a note:</source>
        <translation>新建便笺：</translation>
    </message>
    <message>
        <source>double-click the icon, or click it once to choose a template (a to-do list, a phone message...).</source>
        <translation>双击图标，或单击一次选择模板（待办事项、电话留言……）。</translation>
    </message>
    <message>
        <source>Hide a note:</source>
        <translation>隐藏便笺：</translation>
    </message>
    <message>
        <source>the button at the top right of its strip. Hidden notes are kept.</source>
        <translation>点击便笺标题栏右上角的按钮。隐藏的便笺会被保留。</translation>
    </message>
    <message>
        <source>Find notes again:</source>
        <translation>找回便笺：</translation>
    </message>
    <message>
        <source>right-click the icon. Notes lists them all, Show All Notes brings back every one, Notes &amp; Reminders searches them.</source>
        <translation>右键单击图标。“便笺”列出所有便笺，“显示所有便笺”让每条便笺重新出现，“便笺与提醒”可搜索便笺。</translation>
    </message>
    <message>
        <source>Notes store themselves as you type. The button at the top left of a note opens its menu, with Help.</source>
        <translation>便笺会在您输入时自动保存。便笺左上角的按钮打开它的菜单，其中有“帮助”。</translation>
    </message>
    <message>
        <source>This note can be thrown away: Trash Note in its menu, or Ctrl+T.</source>
        <translation>这条便笺可以丢弃：使用其菜单中的“移到回收站”，或按 Ctrl+T。</translation>
    </message>
</context>
<context>
    <name>ImportCommand</name>
    <message>
        <source>Imported 1 note from %1</source>
        <translation>已从 %1 导入 1 条便笺</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n notes from %1</source>
        <translation>
            <numerusform>已从 %1 导入 %n 条便笺</numerusform>
        </translation>
    </message>
    <message>
        <source> (1 imported before, left as it is)</source>
        <translation>（1 条此前已导入，保持不变）</translation>
    </message>
    <message numerus="yes">
        <source> (%n imported before, left as they are)</source>
        <translation>
            <numerusform>（%n 条此前已导入，保持不变）</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportReader</name>
    <message>
        <source>&quot;bgcolor_hsv&quot; is not three numbers from 0 to 1</source>
        <translation>“bgcolor_hsv”不是三个 0 到 1 之间的数字</translation>
    </message>
    <message>
        <source>&quot;textcolor&quot; is not three numbers from 0 to 1</source>
        <translation>“textcolor”不是三个 0 到 1 之间的数字</translation>
    </message>
    <message>
        <source>&quot;font&quot; is not text</source>
        <translation>“font”不是文本</translation>
    </message>
    <message>
        <source>no &quot;notes&quot; list: not an indicator-stickynotes data file</source>
        <translation>没有“notes”列表：不是 indicator-stickynotes 的数据文件</translation>
    </message>
    <message>
        <source>category %1: %2</source>
        <translation>类别 %1：%2</translation>
    </message>
    <message>
        <source>note %1: %2</source>
        <translation>第 %1 条便笺：%2</translation>
    </message>
    <message>
        <source>not a note</source>
        <translation>不是便笺</translation>
    </message>
    <message>
        <source>a body, uuid, category or time that is not text</source>
        <translation>body、uuid、category 或时间不是文本</translation>
    </message>
    <message>
        <source>&quot;position&quot; is not two whole numbers</source>
        <translation>“position”不是两个整数</translation>
    </message>
    <message>
        <source>&quot;size&quot; is not two whole numbers</source>
        <translation>“size”不是两个整数</translation>
    </message>
    <message>
        <source>not valid JSON (%1 at byte %2)</source>
        <translation>不是有效的 JSON（第 %2 字节处：%1）</translation>
    </message>
    <message>
        <source>JSON, but not an object of notes</source>
        <translation>是 JSON，但不是便笺对象</translation>
    </message>
    <message>
        <source>there is no such file or folder</source>
        <translation>没有这个文件或文件夹</translation>
    </message>
    <message>
        <source>the folder holds no notes of xpad, Gnote, Tomboy or Sticky Notes</source>
        <translation>该文件夹中没有 xpad、Gnote、Tomboy 或 Sticky Notes 的便笺</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>not the notes of a program Quillpad imports from</source>
        <translation>不是 Quillpad 可以导入的程序的便笺</translation>
    </message>
    <message>
        <source>: unknown format</source>
        <translation>：未知格式</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation>是文件夹，不是文件</translation>
    </message>
    <message>
        <source>cannot be opened: </source>
        <translation>无法打开：</translation>
    </message>
    <message>
        <source>cannot be read: </source>
        <translation>无法读取：</translation>
    </message>
    <message>
        <source>too large for a notes file (over %1 MB)</source>
        <translation>作为便笺文件过大（超过 %1 MB）</translation>
    </message>
    <message>
        <source>the group &quot;%1&quot; is not a list of notes</source>
        <translation>组“%1”不是便笺列表</translation>
    </message>
    <message>
        <source>note %1 of the group &quot;%2&quot;: %3</source>
        <translation>组“%2”的第 %1 条便笺：%3</translation>
    </message>
    <message>
        <source>a title, text or colour that is not text</source>
        <translation>title、text 或 colour 不是文本</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number</source>
        <translation>“%1”不是整数</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; is not a colour</source>
        <translation>%1=&quot;%2&quot; 不是颜色</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; is not a number</source>
        <translation>%1=&quot;%2&quot; 不是数字</translation>
    </message>
    <message>
        <source>&lt;%1&gt; is not a number: %2</source>
        <translation>&lt;%1&gt; 不是数字：%2</translation>
    </message>
    <message>
        <source>a note without &lt;note-content&gt;</source>
        <translation>没有 &lt;note-content&gt; 的便笺</translation>
    </message>
    <message>
        <source>the folder cannot be read</source>
        <translation>无法读取该文件夹</translation>
    </message>
    <message>
        <source>the file holds no XML element</source>
        <translation>文件不包含任何 XML 元素</translation>
    </message>
    <message>
        <source>XML of another kind: its top element is &lt;%1&gt;, not &lt;%2&gt;</source>
        <translation>其他类型的 XML：其顶层元素是 &lt;%1&gt;，而不是 &lt;%2&gt;</translation>
    </message>
    <message>
        <source>XML of another kind: its &lt;%1&gt; is outside the namespace %2</source>
        <translation>其他类型的 XML：其 &lt;%1&gt; 不在命名空间 %2 中</translation>
    </message>
    <message>
        <source>not well-formed XML (line %1, column %2: %3)</source>
        <translation>XML 格式不正确（第 %1 行第 %2 列：%3）</translation>
    </message>
    <message>
        <source>the setting &quot;%1&quot; is not a number: %2</source>
        <translation>设置“%1”不是数字：%2</translation>
    </message>
    <message>
        <source>the setting &quot;%1&quot; is neither 1 nor 0: %2</source>
        <translation>设置“%1”既不是 1 也不是 0：%2</translation>
    </message>
    <message>
        <source>the setting &quot;%1&quot; is not a colour: %2</source>
        <translation>设置“%1”不是颜色：%2</translation>
    </message>
    <message>
        <source>not UTF-8 text</source>
        <translation>不是 UTF-8 文本</translation>
    </message>
    <message>
        <source>line %1 is not an xpad setting</source>
        <translation>第 %1 行不是 xpad 设置</translation>
    </message>
    <message>
        <source>names no content file</source>
        <translation>未指定内容文件</translation>
    </message>
    <message>
        <source>names a content file xpad does not make: </source>
        <translation>指定了 xpad 不会创建的内容文件：</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>文件夹不存在</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>Refused to write [%1] %2: the text would break the file</source>
        <translation>未写入 [%1] %2：该文本会损坏文件</translation>
    </message>
</context>
<context>
    <name>NoteExport</name>
    <message>
        <source>Untitled note</source>
        <translation>无标题便笺</translation>
    </message>
    <message>
        <source>Unable to create the folder %1</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <source>Unable to write %1</source>
        <translation>无法写入 %1</translation>
    </message>
</context>
<context>
    <name>NoteRecord</name>
    <message>
        <source> (conflict)</source>
        <extracomment>Follows the caption of a note kept beside another program&apos;s change</extracomment>
        <translation>（冲突）</translation>
    </message>
</context>
<context>
    <name>NoteTable</name>
    <message>
        <source>The note is locked by another program.</source>
        <translation>该便笺已被其他程序锁定。</translation>
    </message>
    <message>
        <source>The notes&apos; texts are locked by another program.</source>
        <translation>便笺的文本已被其他程序锁定。</translation>
    </message>
    <message>
        <source>The text cannot be read</source>
        <translation>无法读取文本</translation>
    </message>
    <message>
        <source>The note was deleted by another program.</source>
        <translation>该便笺已被其他程序删除。</translation>
    </message>
    <message>
        <source>(text cannot be read)</source>
        <translation>（无法读取文本）</translation>
    </message>
</context>
<context>
    <name>NoteTitle</name>
    <message>
        <source>(empty note)</source>
        <translation>（空便笺）</translation>
    </message>
</context>
<context>
    <name>NotesFolder</name>
    <message>
        <source>The notes folder could not be changed: %1</source>
        <translation>无法更换便笺文件夹：%1</translation>
    </message>
    <message>
        <source>The notes could not be moved: %1</source>
        <translation>无法移动便笺：%1</translation>
    </message>
</context>
<context>
    <name>NotesFolderMove</name>
    <message>
        <source>the copy is not as long as the file</source>
        <translation>副本比原文件短</translation>
    </message>
    <message>
        <source>The notes are in %1 already.</source>
        <translation>便笺已经在 %1 中。</translation>
    </message>
    <message>
        <source>%1 holds notes of its own (%2): open it instead, or choose an empty folder.</source>
        <translation>%1 中已有便笺（%2）：请改为打开该文件夹，或选择一个空文件夹。</translation>
    </message>
    <message>
        <source>%1 could not be had alone (another program may have it open)</source>
        <translation>无法独占打开 %1（可能有其他程序正在使用它）</translation>
    </message>
    <message>
        <source>%1 could not be made.</source>
        <translation>无法创建 %1。</translation>
    </message>
    <message>
        <source>The notes could not be copied to %1 (%2); they stay in %3.</source>
        <translation>无法将便笺复制到 %1（%2）；便笺仍保留在 %3 中。</translation>
    </message>
    <message>
        <source>%1 could not be put in place; the notes stay in %2.</source>
        <translation>无法将 %1 放到位；便笺仍保留在 %2 中。</translation>
    </message>
    <message>
        <source>The notes were moved to %1, but these old files could not be removed:
%2</source>
        <translation>便笺已移到 %1，但无法删除以下旧文件：
%2</translation>
    </message>
</context>
<context>
    <name>Placeholders</name>
    <message>
        <source>dddd, MMMM d, yyyy</source>
        <comment>Date format of &lt;LONGDATE&gt; (QLocale&apos;s letters)</comment>
        <translation>yyyy年M月d日 dddd</translation>
    </message>
</context>
<context>
    <name>ReminderTypeList</name>
    <message>
        <source>Every Monday</source>
        <translation>每周一</translation>
    </message>
    <message>
        <source>Every Tuesday</source>
        <translation>每周二</translation>
    </message>
    <message>
        <source>Every Wednesday</source>
        <translation>每周三</translation>
    </message>
    <message>
        <source>Every Thursday</source>
        <translation>每周四</translation>
    </message>
    <message>
        <source>Every Friday</source>
        <translation>每周五</translation>
    </message>
    <message>
        <source>Every Saturday</source>
        <translation>每周六</translation>
    </message>
    <message>
        <source>Every Sunday</source>
        <translation>每周日</translation>
    </message>
    <message>
        <source>dddd, MMMM d, yyyy</source>
        <comment>Date format of a reminder due once (QLocale: dddd weekday, MMMM month)</comment>
        <translation>yyyy年M月d日 dddd</translation>
    </message>
    <message>
        <source>MMMM d</source>
        <comment>Date format of a yearly reminder: the month and the day (QLocale&apos;s letters)</comment>
        <translation>M月d日</translation>
    </message>
    <message>
        <source>Every Month on the %1</source>
        <comment>%1: the day of the month</comment>
        <translation>每月 %1 日</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Every Weekday</source>
        <translation>每个工作日</translation>
    </message>
    <message>
        <source>Every Year on %1</source>
        <translation>每年 %1</translation>
    </message>
</context>
<context>
    <name>RestoreCommand</name>
    <message>
        <source>There are no daily backups in %1</source>
        <translation>%1 中没有每日备份</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>无法读取</translation>
    </message>
    <message>
        <source>1 note</source>
        <translation>1 条便笺</translation>
    </message>
    <message numerus="yes">
        <source>%n notes</source>
        <translation>
            <numerusform>%n 条便笺</numerusform>
        </translation>
    </message>
    <message>
        <source>1 note restored from %1, hidden: Notes &amp; Reminders shows it</source>
        <translation>已从 %1 恢复 1 条便笺，处于隐藏状态：“便笺与提醒”中可以找到它</translation>
    </message>
    <message numerus="yes">
        <source>%n notes restored from %1, hidden: Notes &amp; Reminders shows them</source>
        <translation>
            <numerusform>已从 %1 恢复 %n 条便笺，处于隐藏状态：“便笺与提醒”中可以找到它们</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunStatus</name>
    <message>
        <source>error %1</source>
        <translation>错误 %1</translation>
    </message>
</context>
<context>
    <name>TXbGrid</name>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Delete record?</source>
        <translation>删除该记录？</translation>
    </message>
</context>
<context>
    <name>TXbGridModel</name>
    <message>
        <source>The record is locked by another program.</source>
        <translation>该记录已被其他程序锁定。</translation>
    </message>
    <message>
        <source>The record could not be written</source>
        <translation>无法写入该记录</translation>
    </message>
    <message>
        <source>The record could not be written: </source>
        <translation>无法写入该记录：</translation>
    </message>
    <message>
        <source>The record could not be deleted</source>
        <translation>无法删除该记录</translation>
    </message>
    <message>
        <source>The record could not be appended</source>
        <translation>无法追加该记录</translation>
    </message>
</context>
<context>
    <name>TXbOnlyOne</name>
    <message>
        <source>Cannot reach %1: %2</source>
        <translation>无法连接 %1：%2</translation>
    </message>
    <message>
        <source>Cannot register %1: %2</source>
        <translation>无法注册 %1：%2</translation>
    </message>
</context>
<context>
    <name>TableSnapshot</name>
    <message>
        <source>error %1</source>
        <translation>错误 %1</translation>
    </message>
    <message>
        <source>%1 could not be copied: it does not exist</source>
        <translation>无法复制 %1：文件不存在</translation>
    </message>
    <message>
        <source>%1 could not be opened to be copied: %2</source>
        <translation>无法打开 %1 进行复制：%2</translation>
    </message>
    <message>
        <source>%1 could not be copied: another program kept writing it for %2 seconds</source>
        <translation>无法复制 %1：另一个程序持续写入了 %2 秒</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
</context>
<context>
    <name>TableTexts</name>
    <message>
        <source>The notes could not be read for the search</source>
        <translation>无法读取便笺以进行搜索</translation>
    </message>
    <message>
        <source>A note&apos;s text could not be read for the search</source>
        <translation>无法读取某条便笺的文本以进行搜索</translation>
    </message>
    <message>
        <source>A note could not be read for the search</source>
        <translation>无法读取某条便笺以进行搜索</translation>
    </message>
</context>
<context>
    <name>XbBackupStore</name>
    <message>
        <source>There is no backup named %1</source>
        <translation>没有名为 %1 的备份</translation>
    </message>
    <message>
        <source>The backup %1 holds no notes table</source>
        <translation>备份 %1 中没有便笺表</translation>
    </message>
    <message>
        <source>The backup %1 could not be read</source>
        <translation>无法读取备份 %1</translation>
    </message>
    <message>
        <source>There are no notes in %1 to restore into</source>
        <translation>%1 中没有可恢复到的便笺</translation>
    </message>
    <message>
        <source>Unable to open </source>
        <translation>无法打开 </translation>
    </message>
    <message>
        <source>Note %1 of the backup %2 could not be restored</source>
        <translation>无法恢复备份 %2 中的便笺 %1</translation>
    </message>
    <message>
        <source>The backup %1 has no note %2</source>
        <translation>备份 %1 中没有便笺 %2</translation>
    </message>
    <message>
        <source>The trash of the backup %1 could not be read</source>
        <translation>无法读取备份 %1 的回收站</translation>
    </message>
</context>
<context>
    <name>XbImportStore</name>
    <message>
        <source>Unknown import format %1 (xpad, sticky, indicator-stickynotes, stickynotes-applet, gnote, tomboy or auto)</source>
        <translation>未知的导入格式 %1（xpad、sticky、indicator-stickynotes、stickynotes-applet、gnote、tomboy 或 auto）</translation>
    </message>
    <message>
        <source>Nothing was imported: %1</source>
        <translation>未导入任何便笺：%1</translation>
    </message>
    <message>
        <source>The notes folder %1 could not be made</source>
        <translation>无法创建便笺文件夹 %1</translation>
    </message>
    <message>
        <source>The notes table %1 is locked by another program; nothing was imported. Try again in a moment.</source>
        <translation>便笺表 %1 被其他程序锁定；未导入任何便笺。请稍后再试。</translation>
    </message>
    <message>
        <source>The notes could not be written to %1: %2</source>
        <translation>无法将便笺写入 %1：%2</translation>
    </message>
    <message>
        <source>; nothing was imported.</source>
        <translation>；未导入任何便笺。</translation>
    </message>
    <message>
        <source>; some of the imported notes could not be taken out again and are in the notes, hidden or shown.</source>
        <translation>；部分已导入的便笺无法撤回，仍留在便笺中（隐藏或显示）。</translation>
    </message>
</context>
<context>
    <name>XbManagerStore</name>
    <message>
        <source>Note Caption</source>
        <translation>便笺标题</translation>
    </message>
    <message>
        <source>(no caption)</source>
        <translation>（无标题）</translation>
    </message>
    <message>
        <source>Showing</source>
        <translation>显示中</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>创建时间</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>提醒</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>闹铃</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>过期</translation>
    </message>
    <message>
        <source>Expire Date</source>
        <translation>过期日期</translation>
    </message>
    <message>
        <source>A table could not be closed</source>
        <translation>无法关闭某个表</translation>
    </message>
    <message>
        <source>Unable to open </source>
        <translation>无法打开 </translation>
    </message>
    <message>
        <source>The page could not be shown</source>
        <translation>无法显示该页面</translation>
    </message>
    <message>
        <source>The trash could not be read again</source>
        <translation>无法重新读取回收站</translation>
    </message>
    <message>
        <source>The notes could not be read again</source>
        <translation>无法重新读取便笺</translation>
    </message>
    <message>
        <source>The page could not be read</source>
        <translation>无法读取该页面</translation>
    </message>
    <message>
        <source>The note could not be found</source>
        <translation>找不到该便笺</translation>
    </message>
    <message>
        <source>The note could not be read</source>
        <translation>无法读取该便笺</translation>
    </message>
    <message>
        <source>The note could not be written</source>
        <translation>无法写入该便笺</translation>
    </message>
    <message>
        <source>The table could not be read</source>
        <translation>无法读取该表</translation>
    </message>
    <message>
        <source>The note could not be moved to the trash</source>
        <translation>无法将该便笺移到回收站</translation>
    </message>
    <message>
        <source>The note could not be restored</source>
        <translation>无法恢复该便笺</translation>
    </message>
    <message>
        <source>The trashed copy could not be deleted</source>
        <translation>无法删除回收站中的副本</translation>
    </message>
    <message>
        <source>The trash could not be read</source>
        <translation>无法读取回收站</translation>
    </message>
    <message>
        <source>A trashed note could not be deleted</source>
        <translation>无法删除回收站中的某条便笺</translation>
    </message>
    <message>
        <source>A note could not be read for the export</source>
        <translation>无法读取某条便笺以进行导出</translation>
    </message>
</context>
<context>
    <name>XbNoteStore</name>
    <message>
        <source>the notes store is busy with another command</source>
        <translation>便笺存储正忙于另一条命令</translation>
    </message>
    <message>
        <source>Unable to open </source>
        <translation>无法打开 </translation>
    </message>
    <message>
        <source>The note could not be found: </source>
        <translation>找不到该便笺：</translation>
    </message>
    <message>
        <source>The notes could not be read</source>
        <translation>无法读取便笺</translation>
    </message>
    <message>
        <source>The note could not be read</source>
        <translation>无法读取该便笺</translation>
    </message>
    <message>
        <source>The note could not be written</source>
        <translation>无法写入该便笺</translation>
    </message>
    <message>
        <source>The note could not be made</source>
        <translation>无法创建便笺</translation>
    </message>
    <message>
        <source>The template could not be read</source>
        <translation>无法读取该模板</translation>
    </message>
    <message>
        <source>The templates could not be read</source>
        <translation>无法读取模板</translation>
    </message>
    <message>
        <source>Template %1 could not be read</source>
        <translation>无法读取模板 %1</translation>
    </message>
    <message>
        <source>The template could not be written</source>
        <translation>无法写入该模板</translation>
    </message>
    <message>
        <source>The template is locked by another program.</source>
        <translation>该模板已被其他程序锁定。</translation>
    </message>
    <message>
        <source>The expired notes could not be checked</source>
        <translation>无法检查已过期的便笺</translation>
    </message>
    <message>
        <source>An expired note could not be hidden</source>
        <translation>无法隐藏某条已过期的便笺</translation>
    </message>
    <message>
        <source>The reminders could not be checked</source>
        <translation>无法检查提醒</translation>
    </message>
    <message>
        <source>A reminder could not be read</source>
        <translation>无法读取某条提醒</translation>
    </message>
    <message>
        <source>A reminder&apos;s firing could not be recorded</source>
        <translation>无法记录提醒已触发</translation>
    </message>
    <message>
        <source>Back Up</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>Backing up notes file</source>
        <translation>正在备份便笺文件</translation>
    </message>
    <message>
        <source>The notes could not be backed up: %1 could not be made</source>
        <translation>无法备份便笺：无法创建 %1</translation>
    </message>
    <message>
        <source>The notes could not be backed up: %1 could not be replaced</source>
        <translation>无法备份便笺：无法替换 %1</translation>
    </message>
    <message>
        <source>The notes could not be backed up: %1 could not be copied to %2</source>
        <translation>无法备份便笺：无法将 %1 复制到 %2</translation>
    </message>
    <message>
        <source>Compacting</source>
        <translation>压缩</translation>
    </message>
    <message>
        <source>Compacting Trash Bin</source>
        <translation>正在压缩回收站</translation>
    </message>
    <message>
        <source>The trash could not be emptied</source>
        <translation>无法清空回收站</translation>
    </message>
    <message>
        <source>The trash could not be packed</source>
        <translation>无法压缩回收站</translation>
    </message>
    <message>
        <source>The notes could not be shut down</source>
        <translation>无法关闭便笺</translation>
    </message>
    <message>
        <source>The clean stop could not be recorded</source>
        <translation>无法记录正常退出</translation>
    </message>
    <message>
        <source>The notes could not be backed up</source>
        <translation>无法备份便笺</translation>
    </message>
    <message>
        <source>it is missing</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>the folder cannot be written</source>
        <translation>文件夹不可写</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>磁盘已满</translation>
    </message>
    <message>
        <source>another program has it to itself</source>
        <translation>其他程序正独占使用该文件</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>文件已损坏</translation>
    </message>
    <message>
        <source>The notes folder %1 cannot be written (%2): the notes are shown, but no change can be saved until it can be written again.</source>
        <translation>便笺文件夹 %1 不可写（%2）：便笺照常显示，但在恢复写入之前无法保存任何更改。</translation>
    </message>
    <message>
        <source>The index %1 of %2 was missing</source>
        <translation>%2 的索引 %1 丢失</translation>
    </message>
    <message>
        <source>The index %1 of %2 was damaged (%3)</source>
        <translation>%2 的索引 %1 已损坏（%3）</translation>
    </message>
    <message>
        <source>; it was built again from the table.</source>
        <translation>；已根据表重新建立。</translation>
    </message>
    <message>
        <source>; it could not be built again, so the notes are read without it.</source>
        <translation>；无法重新建立，因此不使用索引读取便笺。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (record %2)</source>
        <translation>“%1”（记录 %2）</translation>
    </message>
    <message>
        <source>(no caption)</source>
        <translation>（无标题）</translation>
    </message>
    <message numerus="yes">
        <source>The text of %n note(s) cannot be read from %1. Each shows without its text, and its text is kept in the file as it is for a repair (xbtool check tells more):
</source>
        <translation>
            <numerusform>无法从 %1 读取 %n 条便笺的文本。这些便笺显示时不带文本，文本原样保留在文件中以便修复（xbtool check 可提供更多信息）：
</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 could not be opened again</source>
        <translation>无法重新打开 %1</translation>
    </message>
    <message>
        <source>%1 could not be packed</source>
        <translation>无法压缩 %1</translation>
    </message>
    <message>
        <source>The indexes could not be rebuilt</source>
        <translation>无法重建索引</translation>
    </message>
    <message>
        <source>%1 could not be closed: %2</source>
        <translation>无法关闭 %1：%2</translation>
    </message>
    <message>
        <source>The clean stop could not be recorded: </source>
        <translation>无法记录正常退出：</translation>
    </message>
    <message>
        <source>The welcome note could not be written</source>
        <translation>无法写入欢迎便笺</translation>
    </message>
    <message>
        <source>Making the daily backup</source>
        <translation>正在创建每日备份</translation>
    </message>
    <message>
        <source>The daily backup could not be made</source>
        <translation>无法创建每日备份</translation>
    </message>
</context>
<context>
    <name>qp::CaptionFontDialog</name>
    <message>
        <source>Caption Font</source>
        <translation>标题字体</translation>
    </message>
    <message>
        <source>Example Note Caption</source>
        <translation>便笺标题示例</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>字体(&amp;F)：</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>大小(&amp;S)：</translation>
    </message>
</context>
<context>
    <name>qp::DBusService</name>
    <message>
        <source>The template number must be 1 to 10.</source>
        <translation>模板编号必须为 1 到 10。</translation>
    </message>
    <message>
        <source>Quillpad has no action called &quot;%1&quot;.</source>
        <translation>Quillpad 没有名为“%1”的操作。</translation>
    </message>
    <message>
        <source>Quillpad opens only files on this computer, not %1.</source>
        <translation>Quillpad 只打开本机上的文件，不能打开 %1。</translation>
    </message>
    <message>
        <source>Quillpad is starting or shutting down.</source>
        <translation>Quillpad 正在启动或关闭。</translation>
    </message>
    <message>
        <source>There is no note %1.</source>
        <translation>没有便笺 %1。</translation>
    </message>
    <message>
        <source>Note %1 is locked by another program; nothing was changed. Try again in a moment.</source>
        <translation>便笺 %1 被另一个程序锁定，未作任何更改。请稍后再试。</translation>
    </message>
    <message>
        <source>Not every note could be hidden; these stay showing: %1. %2</source>
        <translation>并非所有便笺都能隐藏；以下便笺仍然显示：%1。%2</translation>
    </message>
    <message>
        <source>Quillpad is in the middle of another change of the notes; try again in a moment.</source>
        <translation>Quillpad 正在进行另一项便笺更改，请稍后再试。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date and time such as 2026-12-24T09:00.</source>
        <translation>“%1”不是形如 2026-12-24T09:00 的日期和时间。</translation>
    </message>
    <message>
        <source>The repeat must be 0 (once) to 5 (every year).</source>
        <translation>重复方式必须为 0（一次）到 5（每年）。</translation>
    </message>
    <message>
        <source>The object %1 on the session bus is taken.</source>
        <translation>会话总线上的对象 %1 已被占用。</translation>
    </message>
    <message>
        <source>The name %1 on the session bus belongs to another program.</source>
        <translation>会话总线上的名称 %1 属于另一个程序。</translation>
    </message>
</context>
<context>
    <name>qp::FindReplaceDialog</name>
    <message>
        <source>Replace &amp;with:</source>
        <translation>替换为(&amp;W)：</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>查找内容(&amp;N)：</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>区分大小写(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>查找下一个(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>替换(&amp;R)</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation>全部替换(&amp;A)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>Cannot find &quot;%1&quot;</source>
        <translation>找不到“%1”</translation>
    </message>
    <message numerus="yes">
        <source>%n replacement(s)</source>
        <translation>
            <numerusform>已替换 %n 处</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qp::GlobalShortcut</name>
    <message>
        <source>The desktop did not let Quillpad have %1: it may be taken by another program. Choose another shortcut, or change it in the desktop&apos;s own keyboard settings.</source>
        <translation>桌面没有把 %1 交给 Quillpad：它可能已被另一个程序占用。请选择其他快捷键，或在桌面的键盘设置中更改。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a key combination.</source>
        <translation>“%1”不是组合键。</translation>
    </message>
    <message>
        <source>New Note</source>
        <translation>新建便笺</translation>
    </message>
    <message>
        <source>%1 is already taken by another program. Choose another shortcut, or leave the field blank for none.</source>
        <translation>%1 已被另一个程序占用。请选择其他快捷键，或留空表示不用快捷键。</translation>
    </message>
    <message>
        <source>%1 cannot be used: this keyboard has no such key.</source>
        <translation>无法使用 %1：此键盘没有这个键。</translation>
    </message>
    <message>
        <source>This desktop offers no way to use a shortcut outside Quillpad&apos;s own windows.</source>
        <translation>此桌面无法在 Quillpad 窗口之外使用快捷键。</translation>
    </message>
</context>
<context>
    <name>qp::ParagraphDialog</name>
    <message>
        <source>Paragraph</source>
        <translation>段落</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左对齐</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右对齐</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>两端对齐</translation>
    </message>
    <message>
        <source>&amp;Alignment:</source>
        <translation>对齐方式(&amp;A)：</translation>
    </message>
    <message>
        <source>&amp;Left indent (pt):</source>
        <translation>左缩进（磅）(&amp;L)：</translation>
    </message>
    <message>
        <source>&amp;Right indent (pt):</source>
        <translation>右缩进（磅）(&amp;R)：</translation>
    </message>
    <message>
        <source>&amp;First line (pt):</source>
        <translation>首行（磅）(&amp;F)：</translation>
    </message>
    <message>
        <source>Space &amp;before (pt):</source>
        <translation>段前间距（磅）(&amp;B)：</translation>
    </message>
    <message>
        <source>Space &amp;after (pt):</source>
        <translation>段后间距（磅）(&amp;A)：</translation>
    </message>
    <message>
        <source>As its text reads</source>
        <translation>按文本方向</translation>
    </message>
    <message>
        <source>Left to right</source>
        <translation>从左到右</translation>
    </message>
    <message>
        <source>Right to left</source>
        <translation>从右到左</translation>
    </message>
    <message>
        <source>&amp;Direction:</source>
        <translation>方向(&amp;D)：</translation>
    </message>
</context>
<context>
    <name>qp::RichEdit</name>
    <message>
        <source>Insert Object</source>
        <translation>插入对象</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif);;All files (*)</source>
        <translation>图片 (*.png *.jpg *.jpeg *.bmp *.gif);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Printing is not available: %1</source>
        <translation>无法打印：%1</translation>
    </message>
    <message>
        <source>the print module was not found</source>
        <translation>找不到打印模块</translation>
    </message>
</context>
<context>
    <name>qp::RichEditActions</name>
    <message>
        <source>&amp;Edit...</source>
        <translation>编辑(&amp;E)...</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>粗体(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>斜体(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>下划线(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>字体(&amp;F)...</translation>
    </message>
    <message>
        <source>Bu&amp;llet</source>
        <translation>项目符号(&amp;L)</translation>
    </message>
    <message>
        <source>P&amp;aragraph...</source>
        <translation>段落(&amp;A)...</translation>
    </message>
    <message>
        <source>Ta&amp;bs...</source>
        <translation>制表位(&amp;S)...</translation>
    </message>
    <message>
        <source>F&amp;ind...</source>
        <translation>查找(&amp;N)...</translation>
    </message>
    <message>
        <source>&amp;Replace...</source>
        <translation>替换(&amp;R)...</translation>
    </message>
    <message>
        <source>Insert &amp;Object...</source>
        <translation>插入对象(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>打印(&amp;D)...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>打印预览(&amp;V)...</translation>
    </message>
    <message>
        <source>Chec&amp;klist</source>
        <translation>清单(&amp;K)</translation>
    </message>
    <message>
        <source>Checklist: a box at the start of each selected line</source>
        <translation>清单：在每个选中行的开头加一个复选框</translation>
    </message>
</context>
<context>
    <name>qp::RichEditDialog</name>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Formatting</source>
        <translation>格式</translation>
    </message>
</context>
<context>
    <name>qp::TFrmAlarm</name>
    <message>
        <source>Note Alarm</source>
        <translation>便笺闹铃</translation>
    </message>
    <message>
        <source>The following alarm has activated:</source>
        <translation>以下闹铃已触发：</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>稍后提醒</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Note text</source>
        <translation>便笺文本</translation>
    </message>
</context>
<context>
    <name>qp::TFrmConfig</name>
    <message>
        <source>Configure Quillpad</source>
        <translation>配置 Quillpad</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>提醒</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>模板</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>&lt;b&gt;Quillpad&lt;/b&gt;</source>
        <translation>&lt;b&gt;Quillpad&lt;/b&gt;</translation>
    </message>
    <message>
        <source>These preferences control global settings for Quillpad.  </source>
        <translation>这些首选项控制 Quillpad 的全局设置。</translation>
    </message>
    <message>
        <source>Load Quillpad during Windows Startup</source>
        <translation>系统启动时加载 Quillpad</translation>
    </message>
    <message>
        <source>Backup Notes upon Exit of Quillpad</source>
        <translation>退出 Quillpad 时备份便笺</translation>
    </message>
    <message>
        <source>Empty Note Trash Bin upon Exit of Quillpad</source>
        <translation>退出 Quillpad 时清空便笺回收站</translation>
    </message>
    <message>
        <source>Enable Sound Effects</source>
        <translation>启用音效</translation>
    </message>
    <message>
        <source>Enable URL &amp;&amp; E-Mail addresses in Notes</source>
        <translation>在便笺中启用网址和电子邮件地址链接</translation>
    </message>
    <message>
        <source>Display Quillpad Icon on Windows Taskbar</source>
        <translation>在任务栏上显示 Quillpad 图标</translation>
    </message>
    <message>
        <source>Use these settings to control whether or not a sound is played for reminder notes.</source>
        <translation>这些设置控制提醒便笺是否播放声音。</translation>
    </message>
    <message>
        <source>Play sound when reminder activates</source>
        <translation>提醒触发时播放声音</translation>
    </message>
    <message>
        <source>Select Sound...</source>
        <translation>选择声音...</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>试听</translation>
    </message>
    <message>
        <source>Top Left Corner</source>
        <translation>左上角</translation>
    </message>
    <message>
        <source>Top Right Corner</source>
        <translation>右上角</translation>
    </message>
    <message>
        <source>Bottom Left Corner</source>
        <translation>左下角</translation>
    </message>
    <message>
        <source>Bottom Right Corner</source>
        <translation>右下角</translation>
    </message>
    <message>
        <source>Sound File</source>
        <translation>声音文件</translation>
    </message>
    <message>
        <source>Repeat Reminder sound every</source>
        <translation>提醒声音重复间隔</translation>
    </message>
    <message>
        <source>minutes.</source>
        <translation>分钟。</translation>
    </message>
    <message>
        <source>Set Snooze to last for </source>
        <translation>稍后提醒时长 </translation>
    </message>
    <message>
        <source>Reminder Notification Position</source>
        <translation>提醒通知位置</translation>
    </message>
    <message>
        <source>Templates enable you to easily define different styles of notes, each with their own specific formatting, color and text contents.</source>
        <translation>使用模板可以轻松定义不同样式的便笺，每种样式都有自己的格式、颜色和文本内容。</translation>
    </message>
    <message>
        <source>Edit Properties...</source>
        <translation>编辑属性...</translation>
    </message>
    <message>
        <source>Remove Template</source>
        <translation>删除模板</translation>
    </message>
    <message>
        <source>Unable to locate </source>
        <translation>找不到 </translation>
    </message>
    <message>
        <source>Template %1 - Not Set</source>
        <translation>模板 %1 - 未设置</translation>
    </message>
    <message>
        <source>The template could not be read: %1</source>
        <translation>无法读取该模板：%1</translation>
    </message>
    <message>
        <source>The template could not be saved: %1</source>
        <translation>无法保存该模板：%1</translation>
    </message>
    <message>
        <source>The template could not be removed: %1</source>
        <translation>无法删除该模板：%1</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>页面</translation>
    </message>
    <message>
        <source>Plays the sound file</source>
        <translation>播放该声音文件</translation>
    </message>
    <message>
        <source>Notes Folder</source>
        <translation>便笺文件夹</translation>
    </message>
    <message>
        <source>Quillpad keeps your notes, their trash, the templates and these settings in the notes folder:</source>
        <translation>Quillpad 将您的便笺、回收站、模板和这些设置保存在便笺文件夹中：</translation>
    </message>
    <message>
        <source>&amp;Open Another Folder...</source>
        <translation>打开其他文件夹(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Move Notes To...</source>
        <translation>将便笺移到(&amp;M)...</translation>
    </message>
    <message>
        <source>QUILLPAD_HOME names the notes folder, and wins over a folder chosen here.</source>
        <translation>QUILLPAD_HOME 指定了便笺文件夹，其优先级高于此处选择的文件夹。</translation>
    </message>
    <message>
        <source>Move the Notes To</source>
        <translation>将便笺移到</translation>
    </message>
    <message>
        <source>Open Another Notes Folder</source>
        <translation>打开其他便笺文件夹</translation>
    </message>
    <message>
        <source>The notes are in %1 already.</source>
        <translation>便笺已经在 %1 中。</translation>
    </message>
    <message>
        <source>When you press OK, the notes are moved to %1 and Quillpad starts again there.</source>
        <translation>按“确定”后，便笺将移到 %1，Quillpad 将在那里重新启动。</translation>
    </message>
    <message>
        <source>When you press OK, Quillpad starts again with the notes of %1.</source>
        <translation>按“确定”后，Quillpad 将使用 %1 中的便笺重新启动。</translation>
    </message>
    <message>
        <source>Strike Through Ticked Checklist Items</source>
        <translation>为已勾选的清单项加删除线</translation>
    </message>
    <message>
        <source>none</source>
        <translation>不保留</translation>
    </message>
    <message>
        <source>Daily backups to keep:</source>
        <translation>保留的每日备份数：</translation>
    </message>
    <message>
        <source>New note from anywhere:</source>
        <translation>随处新建便笺：</translation>
    </message>
    <message>
        <source>New note from anywhere</source>
        <translation>随处新建便笺</translation>
    </message>
    <message>
        <source>Clear the shortcut</source>
        <translation>清除快捷键</translation>
    </message>
</context>
<context>
    <name>qp::TFrmImport</name>
    <message>
        <source>Import Notes</source>
        <translation>导入便笺</translation>
    </message>
    <message>
        <source>Bring in the notes of another note program. Each note keeps its text, caption, colour, place and size; the other program&apos;s files are left as they are, and notes imported before are not imported again.</source>
        <translation>导入其他便笺程序的便笺。每条便笺保留其文本、标题、颜色、位置和大小；其他程序的文件保持不变，已导入的便笺不会再次导入。</translation>
    </message>
    <message>
        <source>Found on this &amp;computer:</source>
        <translation>在此计算机上找到(&amp;C)：</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>无法读取</translation>
    </message>
    <message>
        <source>1 note</source>
        <translation>1 条便笺</translation>
    </message>
    <message numerus="yes">
        <source>%n notes</source>
        <translation>
            <numerusform>%n 条便笺</numerusform>
        </translation>
    </message>
    <message>
        <source>No notes of xpad, Sticky Notes, Indicator Stickynotes, the sticky-notes applets, Gnote or Tomboy were found in their usual places.</source>
        <translation>在常用位置未找到 xpad、Sticky Notes、Indicator Stickynotes、便笺小程序、Gnote 或 Tomboy 的便笺。</translation>
    </message>
    <message>
        <source>Told by the files</source>
        <translation>根据文件判断</translation>
    </message>
    <message>
        <source>Folder or file to import</source>
        <translation>要导入的文件夹或文件</translation>
    </message>
    <message>
        <source>Fol&amp;der...</source>
        <translation>文件夹(&amp;D)...</translation>
    </message>
    <message>
        <source>Fi&amp;le...</source>
        <translation>文件(&amp;L)...</translation>
    </message>
    <message>
        <source>Import f&amp;rom:</source>
        <translation>导入来源(&amp;R)：</translation>
    </message>
    <message>
        <source>For&amp;mat:</source>
        <translation>格式(&amp;M)：</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>导入(&amp;I)</translation>
    </message>
    <message>
        <source>Import Notes from a Folder</source>
        <translation>从文件夹导入便笺</translation>
    </message>
    <message>
        <source>Import Notes from a File</source>
        <translation>从文件导入便笺</translation>
    </message>
    <message>
        <source>Imported 1 note from %1.</source>
        <translation>已从 %1 导入 1 条便笺。</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n notes from %1.</source>
        <translation>
            <numerusform>已从 %1 导入 %n 条便笺。</numerusform>
        </translation>
    </message>
    <message>
        <source>1 note was imported before and was left as it is.</source>
        <translation>有 1 条便笺此前已导入，保持不变。</translation>
    </message>
    <message numerus="yes">
        <source>%n notes were imported before and were left as they are.</source>
        <translation>
            <numerusform>有 %n 条便笺此前已导入，保持不变。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qp::TFrmMaintainNotes</name>
    <message>
        <source>Notes &amp; Reminders</source>
        <translation>便笺与提醒</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Search captions and text</source>
        <translation>搜索标题和文本</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Shows only the notes whose caption or text holds every word typed here</source>
        <translation>只显示标题或文本包含此处输入的每个词的便笺</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Writes notes to a folder as HTML, RTF or text</source>
        <translation>将便笺以 HTML、RTF 或文本格式写入文件夹</translation>
    </message>
    <message>
        <source>All Notes</source>
        <translation>所有便笺</translation>
    </message>
    <message>
        <source>Active Reminders</source>
        <translation>有效提醒</translation>
    </message>
    <message>
        <source>Trash Bin</source>
        <translation>回收站</translation>
    </message>
    <message>
        <source>Edit Note Properties...</source>
        <translation>编辑便笺属性...</translation>
    </message>
    <message>
        <source>Show Note on Desktop</source>
        <translation>在桌面上显示便笺</translation>
    </message>
    <message>
        <source>Send Note to Trash</source>
        <translation>将便笺移到回收站</translation>
    </message>
    <message>
        <source>Export Selected Notes...</source>
        <translation>导出所选便笺...</translation>
    </message>
    <message>
        <source>Export All Notes...</source>
        <translation>导出所有便笺...</translation>
    </message>
    <message>
        <source>Empty Trash Bin</source>
        <translation>清空回收站</translation>
    </message>
    <message>
        <source>Restore Note</source>
        <translation>恢复便笺</translation>
    </message>
    <message>
        <source>Permanently delete all notes contained in the Trash Bin?</source>
        <translation>永久删除回收站中的所有便笺？</translation>
    </message>
    <message>
        <source>1 note could not be deleted because another program is using it. It stays in the Trash Bin.</source>
        <translation>有 1 条便笺正被其他程序使用，无法删除，仍保留在回收站中。</translation>
    </message>
    <message numerus="yes">
        <source>%n notes could not be deleted because another program is using them. They stay in the Trash Bin.</source>
        <translation>
            <numerusform>有 %n 条便笺正被其他程序使用，无法删除，仍保留在回收站中。</numerusform>
        </translation>
    </message>
    <message>
        <source>Restore this trashed note?</source>
        <translation>恢复这条已删除的便笺？</translation>
    </message>
    <message>
        <source>Select the notes to export first.</source>
        <translation>请先选择要导出的便笺。</translation>
    </message>
    <message>
        <source>1 note exported to %1.</source>
        <translation>已将 1 条便笺导出到 %1。</translation>
    </message>
    <message numerus="yes">
        <source>%n notes exported to %1.</source>
        <translation>
            <numerusform>已将 %n 条便笺导出到 %1。</numerusform>
        </translation>
    </message>
    <message>
        <source>Text of the selected note</source>
        <translation>所选便笺的文本</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>页面</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>便笺</translation>
    </message>
    <message>
        <source>The context menu (Menu key) shows, edits, trashes and exports the selected notes</source>
        <translation>上下文菜单（菜单键）可显示、编辑、删除和导出所选便笺</translation>
    </message>
    <message>
        <source>Trashed notes</source>
        <translation>回收站中的便笺</translation>
    </message>
    <message>
        <source>The context menu (Menu key) restores a note or empties the Trash Bin</source>
        <translation>上下文菜单（菜单键）可恢复便笺或清空回收站</translation>
    </message>
    <message>
        <source>Delete record?</source>
        <translation>删除该记录？</translation>
    </message>
    <message>
        <source>Restore from &amp;Backup...</source>
        <translation>从备份恢复(&amp;B)...</translation>
    </message>
    <message>
        <source>&amp;Import Notes...</source>
        <translation>导入便笺(&amp;I)...</translation>
    </message>
    <message>
        <source>Brings in the notes of xpad, Sticky Notes, Gnote, Tomboy and other note programs</source>
        <translation>导入 xpad、Sticky Notes、Gnote、Tomboy 等便笺程序的便笺</translation>
    </message>
</context>
<context>
    <name>qp::TFrmNote</name>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>The note&apos;s menu</source>
        <translation>便笺菜单</translation>
    </message>
    <message>
        <source>Double click here to change note title</source>
        <translation>双击此处可更改便笺标题</translation>
    </message>
    <message>
        <source>Collapse Note</source>
        <translation>折叠便笺</translation>
    </message>
    <message>
        <source>Expand Note</source>
        <translation>展开便笺</translation>
    </message>
    <message>
        <source>Hide Note</source>
        <translation>隐藏便笺</translation>
    </message>
    <message>
        <source>Edit Note Text</source>
        <translation>编辑便笺文本</translation>
    </message>
    <message>
        <source>Note &amp;Properties...</source>
        <translation>便笺属性(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Edit Note...</source>
        <translation>编辑便笺(&amp;E)...</translation>
    </message>
    <message>
        <source>Set Reminder...</source>
        <translation>设置提醒...</translation>
    </message>
    <message>
        <source>&amp;Hide Note</source>
        <translation>隐藏便笺(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Trash Note</source>
        <translation>移到回收站(&amp;T)</translation>
    </message>
    <message>
        <source>Email Note...</source>
        <translation>通过电子邮件发送便笺...</translation>
    </message>
    <message>
        <source>Stay on Top</source>
        <translation>总在最前</translation>
    </message>
    <message>
        <source>New Note...</source>
        <translation>新建便笺...</translation>
    </message>
    <message>
        <source>Template %1</source>
        <translation>模板 %1</translation>
    </message>
    <message>
        <source>&amp;Notes &amp;&amp; Reminders...</source>
        <translation>便笺与提醒(&amp;N)...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Configure...</source>
        <translation>配置...</translation>
    </message>
    <message>
        <source>The new note could not be saved: %1
Its text will be lost when it is closed; copy anything you need.</source>
        <translation>无法保存新便笺：%1
关闭后其文本将会丢失；请复制您需要的内容。</translation>
    </message>
    <message>
        <source>Quillpad note: %1</source>
        <translation>Quillpad 便笺：%1</translation>
    </message>
    <message>
        <source>The note could not be saved: %1
It stays open so that nothing you wrote is lost; try again in a moment.</source>
        <translation>无法保存该便笺：%1
便笺将保持打开，以免丢失您写的内容；请稍后重试。</translation>
    </message>
    <message>
        <source>The note could not be moved to the trash: %1</source>
        <translation>无法将该便笺移到回收站：%1</translation>
    </message>
    <message>
        <source>Note text</source>
        <translation>便笺文本</translation>
    </message>
    <message>
        <source>The note&apos;s text is left as it is in the notes folder, for a repair; this window cannot change it.</source>
        <translation>便笺的文本原样保留在便笺文件夹中以便修复；此窗口无法更改它。</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>打印...</translation>
    </message>
    <message>
        <source>No e-mail program was found on this desktop to send the note.</source>
        <translation>此桌面上找不到可以发送便笺的电子邮件程序。</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>复制文本</translation>
    </message>
</context>
<context>
    <name>qp::TFrmNoteCaption</name>
    <message>
        <source>Note Caption</source>
        <translation>便笺标题</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>qp::TFrmNoteProps</name>
    <message>
        <source>Note Properties</source>
        <translation>便笺属性</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Note Text</source>
        <translation>便笺文本</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>提醒</translation>
    </message>
    <message>
        <source>Expiration</source>
        <translation>过期</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Note is Showing</source>
        <translation>便笺正在显示</translation>
    </message>
    <message>
        <source>Created On</source>
        <translation>创建于</translation>
    </message>
    <message>
        <source>Keep on Top</source>
        <translation>总在最前</translation>
    </message>
    <message>
        <source>Note Caption</source>
        <translation>便笺标题</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>选择...</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>颜色...</translation>
    </message>
    <message>
        <source>Note Color</source>
        <translation>便笺颜色</translation>
    </message>
    <message>
        <source>Edit Note Text</source>
        <translation>编辑便笺文本</translation>
    </message>
    <message>
        <source>Alarm is Active</source>
        <translation>闹铃已启用</translation>
    </message>
    <message>
        <source>Activate On</source>
        <translation>触发日期</translation>
    </message>
    <message>
        <source>Activate At</source>
        <translation>触发时间</translation>
    </message>
    <message>
        <source>Note Never Expires</source>
        <translation>便笺永不过期</translation>
    </message>
    <message>
        <source>Move the note to the trash bin when it expires</source>
        <translation>便笺过期时移到回收站</translation>
    </message>
    <message>
        <source>Expire Date</source>
        <translation>过期日期</translation>
    </message>
    <message>
        <source>Expire Once on</source>
        <translation>在此日期过期一次</translation>
    </message>
    <message>
        <source>Expires Everyday</source>
        <translation>每天过期</translation>
    </message>
    <message>
        <source>at</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>页面</translation>
    </message>
    <message>
        <source>Chooses the caption&apos;s font</source>
        <translation>选择标题字体</translation>
    </message>
    <message>
        <source>Chooses the caption&apos;s color</source>
        <translation>选择标题颜色</translation>
    </message>
    <message>
        <source>Chooses the note&apos;s color</source>
        <translation>选择便笺颜色</translation>
    </message>
    <message>
        <source>Reminder date</source>
        <translation>提醒日期</translation>
    </message>
    <message>
        <source>Expiry date</source>
        <translation>过期日期</translation>
    </message>
    <message>
        <source>Expiry time</source>
        <translation>过期时间</translation>
    </message>
</context>
<context>
    <name>qp::TFrmNotesMain</name>
    <message>
        <source>Template %1</source>
        <translation>模板 %1</translation>
    </message>
    <message>
        <source>New Note</source>
        <translation>新建便笺</translation>
    </message>
    <message>
        <source>Notes &amp;&amp; Reminders...</source>
        <translation>便笺与提醒...</translation>
    </message>
    <message>
        <source>Hide All Notes</source>
        <translation>隐藏所有便笺</translation>
    </message>
    <message>
        <source>Help...</source>
        <translation>帮助...</translation>
    </message>
    <message>
        <source>Configure...</source>
        <translation>配置...</translation>
    </message>
    <message>
        <source>Shutdown Quillpad</source>
        <translation>关闭 Quillpad</translation>
    </message>
    <message>
        <source>Quillpad is running. There is no system tray on this desktop, so its commands are here.</source>
        <translation>Quillpad 正在运行。此桌面没有系统托盘，因此它的命令在这里。</translation>
    </message>
    <message>
        <source>Unable to open </source>
        <translation>无法打开 </translation>
    </message>
    <message>
        <source>The configuration could not be saved: %1</source>
        <translation>无法保存配置：%1</translation>
    </message>
    <message>
        <source>Notes &amp; Reminders</source>
        <translation>便笺与提醒</translation>
    </message>
    <message>
        <source>Quillpad (read-only)</source>
        <translation>Quillpad（只读）</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>便笺</translation>
    </message>
    <message>
        <source>Show All Notes</source>
        <translation>显示所有便笺</translation>
    </message>
    <message>
        <source>(no notes)</source>
        <translation>（无便笺）</translation>
    </message>
    <message>
        <source>More in Notes &amp;&amp; Reminders...</source>
        <translation>在“便笺与提醒”中查看更多...</translation>
    </message>
    <message>
        <source>1 note of %1</source>
        <translation>%1 的 1 条便笺</translation>
    </message>
    <message numerus="yes">
        <source>%n notes of %1</source>
        <translation>
            <numerusform>%1 的 %n 条便笺</numerusform>
        </translation>
    </message>
    <message>
        <source>Quillpad found notes of another note program on this computer:

%1

Import them as Quillpad notes? The other program&apos;s files are left as they are.</source>
        <translation>Quillpad 在此计算机上找到了其他便笺程序的便笺：

%1

要将它们导入为 Quillpad 便笺吗？其他程序的文件保持不变。</translation>
    </message>
</context>
<context>
    <name>qp::TFrmRestore</name>
    <message>
        <source>Restore from Backup</source>
        <translation>从备份恢复</translation>
    </message>
    <message>
        <source>Quillpad keeps a copy of your notes each day. Choose a day, then the notes to bring back: they come back as new, hidden notes, beside the notes you have now.</source>
        <translation>Quillpad 每天保存一份便笺副本。请选择一天，再选择要找回的便笺：它们会作为新的隐藏便笺回来，与您现有的便笺并存。</translation>
    </message>
    <message>
        <source>&amp;Daily backups:</source>
        <translation>每日备份(&amp;D)：</translation>
    </message>
    <message>
        <source>Search captions and text</source>
        <translation>搜索标题和文本</translation>
    </message>
    <message>
        <source>Search the backup&apos;s notes</source>
        <translation>搜索备份中的便笺</translation>
    </message>
    <message>
        <source>Notes in the backup</source>
        <translation>备份中的便笺</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>First words</source>
        <translation>开头文字</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>创建日期</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>提醒</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>恢复(&amp;R)</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>无法读取</translation>
    </message>
    <message>
        <source>1 note</source>
        <translation>1 条便笺</translation>
    </message>
    <message numerus="yes">
        <source>%n notes</source>
        <translation>
            <numerusform>%n 条便笺</numerusform>
        </translation>
    </message>
    <message>
        <source>There are no daily backups yet: the first is made when Quillpad is shut down.</source>
        <translation>还没有每日备份：第一份将在关闭 Quillpad 时创建。</translation>
    </message>
    <message>
        <source>1 note in this backup</source>
        <translation>此备份中有 1 条便笺</translation>
    </message>
    <message numerus="yes">
        <source>%n notes in this backup</source>
        <translation>
            <numerusform>此备份中有 %n 条便笺</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 notes match</source>
        <translation>%2 条便笺中有 %1 条匹配</translation>
    </message>
    <message>
        <source>1 note was restored. It is hidden: &quot;Show Note on Desktop&quot; shows it.</source>
        <translation>已恢复 1 条便笺。它处于隐藏状态：“在桌面上显示便笺”可显示它。</translation>
    </message>
    <message numerus="yes">
        <source>%n notes were restored. They are hidden: &quot;Show Note on Desktop&quot; shows them.</source>
        <translation>
            <numerusform>已恢复 %n 条便笺。它们处于隐藏状态：“在桌面上显示便笺”可显示它们。</numerusform>
        </translation>
    </message>
    <message>
        <source>From</source>
        <translation>来源</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>回收站</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>便笺</translation>
    </message>
    <message>
        <source>In the trash on the day of this backup</source>
        <translation>备份当天位于回收站中</translation>
    </message>
</context>
<context>
    <name>qp::TFrmTemplate</name>
    <message>
        <source>Template Properties</source>
        <translation>模板属性</translation>
    </message>
    <message>
        <source>Center of Screen </source>
        <translation>屏幕中央</translation>
    </message>
    <message>
        <source>Top Left Corner</source>
        <translation>左上角</translation>
    </message>
    <message>
        <source>Top Right Corner</source>
        <translation>右上角</translation>
    </message>
    <message>
        <source>Bottom Left Corner</source>
        <translation>左下角</translation>
    </message>
    <message>
        <source>Bottom Right Corner</source>
        <translation>右下角</translation>
    </message>
    <message>
        <source>Note Color</source>
        <translation>便笺颜色</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>选择...</translation>
    </message>
    <message>
        <source>Note Caption Font</source>
        <translation>便笺标题字体</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>颜色...</translation>
    </message>
    <message>
        <source>Edit Note Text</source>
        <translation>编辑便笺文本</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Template Name</source>
        <translation>模板名称</translation>
    </message>
    <message>
        <source>Default Position</source>
        <translation>默认位置</translation>
    </message>
    <message>
        <source>Default Height</source>
        <translation>默认高度</translation>
    </message>
    <message>
        <source>Default Width</source>
        <translation>默认宽度</translation>
    </message>
    <message>
        <source>Template Note Contents:</source>
        <translation>模板便笺内容：</translation>
    </message>
    <message>
        <source>Chooses the note&apos;s color</source>
        <translation>选择便笺颜色</translation>
    </message>
    <message>
        <source>Chooses the caption&apos;s font</source>
        <translation>选择标题字体</translation>
    </message>
    <message>
        <source>Chooses the caption&apos;s color</source>
        <translation>选择标题颜色</translation>
    </message>
</context>
<context>
    <name>qp::TabsDialog</name>
    <message>
        <source>Right</source>
        <translation>右对齐</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>小数点对齐</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左对齐</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>制表位</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation>设置(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>清除(&amp;C)</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>全部清除(&amp;A)</translation>
    </message>
    <message>
        <source>%1 pt, %2</source>
        <translation>%1 磅，%2</translation>
    </message>
</context>
</TS>
