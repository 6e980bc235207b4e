/*
 * Turns the program's arguments into one Command, lets Qt's own options through, and supplies the
 * --help text. QtOptionOf sorts each argument as one of Qt's options or not, so ParseCommandLine
 * can skip it, and also the next argument when that holds its value. ParseCommandLine walks the
 * arguments once, and each command option replaces the command set before it. --text, --selection,
 * --export and --format are held aside and checked against the final command only after the loop,
 * so their place on the line does not matter. Any failure stops at once with a translated message
 * in `error`.
 */
#include "app/ui/CommandLine.h"

#include <QCoreApplication>

namespace qp {

namespace {

// Qt's own options, which QApplication takes out of the command line
// itself: they are let through, and the value of those that take one with
// it. Qt accepts each with one dash or two, and "-style=fusion" as well as
// "-style fusion".
const char* const kQtOptionsWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon",
    "qwindowtitle", "style", "stylesheet", "session", "display", "geometry", "title", "icon", "name",
    "visual", "qmljsdebugger",
};
// Qt's options that take no value; one written with "=" (such as "-reverse=1") is not matched here
// and ends as an unknown argument.
const char* const kQtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// WithValue means the value is the next argument, which must be skipped too; WithValueAttached
// carries it after "=", so nothing more is skipped.
enum class QtOption { None, Flag, WithValue, WithValueAttached };

QtOption QtOptionOf(const QString& arg) {
  // --help and -h begin with a dash but are the program's own, so they never count as Qt's.
  if (!arg.startsWith('-') || arg == "--help" || arg == "-h") return QtOption::None;
  // One or two dashes are dropped, then anything from "=" on: "--style=fusion" gives the name
  // "style", attached. With equals > 0, a name that begins with "=" does not count as attached.
  QString name = arg.mid(arg.startsWith("--") ? 2 : 1);
  const qsizetype equals = name.indexOf('=');
  const bool attached = equals > 0;
  if (attached) name.truncate(equals);
  for (const char* option : kQtOptionsWithValue)
    if (name == QLatin1String(option)) return attached ? QtOption::WithValueAttached : QtOption::WithValue;
  for (const char* flag : kQtFlags)
    if (name == QLatin1String(flag) && !attached) return QtOption::Flag;
  return QtOption::None;
}

}  // namespace

bool ParseCommandLine(const QStringList& args, Command& command, bool& help, QString& error) {
  // The outputs are reset first, so nothing from an earlier call or from the caller's values
  // survives; `error` is written only on failure.
  command = {};
  help = false;
  // These only qualify a command. They are gathered here and checked after the loop, once the
  // final command is known.
  QString exportFolder;
  QString format;
  QString newText;
  bool haveText = false;
  bool fromSelection = false;
  for (int i = 0; i < args.size(); ++i) {
    const QString& arg = args[i];
    const QtOption qt = QtOptionOf(arg);
    // A Qt option's value is skipped along with it: "-style fusion" leaves both words to
    // QApplication. Such an option at the end of the line has no value and is refused.
    if (qt == QtOption::WithValue) {
      if (i + 1 >= args.size()) {
        error = QCoreApplication::translate("CommandLine", "%1 needs a value").arg(arg);
        return false;
      }
      ++i;
      continue;
    }
    // Flags and attached values need nothing more.
    if (qt != QtOption::None) continue;
    if (arg == "--help" || arg == "-h") {
      help = true;
    } else if (arg == "--new") {
      // The next argument is taken as the template number only when it reads as an integer. "--new
      // 3" uses template 3; "--new --text hi" keeps template 1 and lets --text be read next;
      // "--new 0" and "--new 11" fail.
      int number = 1;
      bool isNumber = false;
      const int n = i + 1 < args.size() ? args[i + 1].toInt(&isNumber) : 0;
      if (isNumber) {
        if (n < 1 || n > 10) {
          error = QCoreApplication::translate("CommandLine", "the template number must be 1 to 10");
          return false;
        }
        number = n;
        ++i;
      }
      // This replaces any command given earlier on the line, so "--quit --new" ends as a new note.
      command = {Command::Kind::NewNote, number};
    } else if (arg == "--text") {
      if (i + 1 >= args.size()) {
        error = QCoreApplication::translate("CommandLine", "--text needs the text of the new note");
        return false;
      }
      // The text is taken as it stands, even when it begins with dashes.
      newText = args[++i];
      haveText = true;
    } else if (arg == "--selection") {
      fromSelection = true;
    } else if (arg == "--show-all") {
      command = {Command::Kind::ShowAll};
    } else if (arg == "--hide-all") {
      command = {Command::Kind::HideAll};
    } else if (arg == "--quit") {
      command = {Command::Kind::Quit};
    } else if (arg == "--manager") {
      command = {Command::Kind::Manager};
    } else if (arg == "--export") {
      if (i + 1 >= args.size() || args[i + 1].startsWith("--")) {
        error = QCoreApplication::translate("CommandLine", "--export needs the folder to write the notes to");
        return false;
      }
      // The folder is kept aside and becomes the command only after the loop, where it must stand
      // alone.
      exportFolder = args[++i];
    } else if (arg == "--restore-list") {
      command = {Command::Kind::RestoreList};
    } else if (arg == "--restore") {
      if (i + 1 >= args.size() || args[i + 1].startsWith("--")) {
        error = QCoreApplication::translate("CommandLine", "--restore needs the name of a backup (--restore-list shows them)");
        return false;
      }
      command = {Command::Kind::Restore};
      command.generation = args[++i];
      // Every following word up to the next "--" option is a note number. "--restore B 3 t2" asks
      // for note 3 and the trash's note 2. A single word that is not a note number fails the whole
      // line.
      while (i + 1 < args.size() && !args[i + 1].startsWith("--")) {
        const std::optional<BackupNoteId> n = ParseBackupNoteNumber(args[i + 1]);
        if (!n) {
          error = QCoreApplication::translate("CommandLine", "--restore takes note numbers (as --restore %1 lists them), not %2")
                      .arg(command.generation, args[i + 1]);
          return false;
        }
        command.notes.append(*n);
        ++i;
      }
    } else if (arg == "--import") {
      // --import [FORMAT] PATH: of two words, the first is the format.
      const auto isValue = [&](int at) { return at < args.size() && !args[at].startsWith("--"); };
      if (!isValue(i + 1)) {
        error = QCoreApplication::translate("CommandLine", "--import needs the folder or file of the notes to import");
        return false;
      }
      command = {Command::Kind::Import};
      // With two values, the first is the format: "--import xpad DIR" sets importFormat to "xpad"
      // and folder to DIR, while "--import DIR" leaves the format empty. A third word is read as
      // an argument of its own.
      if (isValue(i + 2)) command.importFormat = args[++i];
      command.folder = args[++i];
    } else if (arg == "--format") {
      if (i + 1 >= args.size()) {
        error = QCoreApplication::translate("CommandLine", "--format needs html, rtf or txt");
        return false;
      }
      // The format is lowered, so "HTML" is accepted; the error repeats the word as typed.
      format = args[++i].toLower();
      if (format != "html" && format != "rtf" && format != "txt") {
        error = QCoreApplication::translate("CommandLine", "unknown export format %1 (html, rtf or txt)").arg(args[i]);
        return false;
      }
    } else {
      // Anything else fails here, including a stray value left behind by an option that took none.
      error = QCoreApplication::translate("CommandLine", "unknown argument %1").arg(arg);
      return false;
    }
  }
  // The final command is known only now, so --text and --selection may come before or after --new:
  // "--text hi --new 2" is accepted.
  if (haveText || fromSelection) {
    if (command.kind != Command::Kind::NewNote) {
      error = QCoreApplication::translate("CommandLine", "--text and --selection go with --new");
      return false;
    }
    if (haveText && fromSelection) {
      error = QCoreApplication::translate("CommandLine", "--text and --selection cannot go together");
      return false;
    }
    // The text is set only after the loop because each command assignment inside it resets every
    // field, so a later --new would have cleared it.
    command.text = newText;
    command.fromSelection = fromSelection;
  }
  if (!format.isEmpty() && exportFolder.isEmpty()) {
    error = QCoreApplication::translate("CommandLine", "--format goes with --export");
    return false;
  }
  if (!exportFolder.isEmpty()) {
    // An export fails when any other command was given on the same line.
    if (command.kind != Command::Kind::None) {
      error = QCoreApplication::translate("CommandLine", "--export runs on its own, without other commands");
      return false;
    }
    command = {Command::Kind::Export};
    command.folder = exportFolder;
    // The format was already checked to be html, rtf or txt. Without --format, the Command's own
    // default format stays.
    if (!format.isEmpty()) ParseExportFormat(format, command.format);
  }
  return true;
}

// The help is built from three strings, each looked up in the translations on its own. Qt returns
// a string's source text when it has no translation, so an untranslated block shows in English
// beside the translated ones.
QString CommandLineUsage() {
  return QCoreApplication::translate("CommandLine",
                                     "Usage: quillpad [--new [N] | --hide-all | --manager | --quit | --help]\n"
                                     "       quillpad --export DIR [--format html|rtf|txt]\n"
                                     "       quillpad --restore-list | --restore BACKUP [NOTE...]\n"
                                     "       quillpad --import [FORMAT] PATH\n"
                                     "\n"
                                     "  (no option)   start Quillpad, or bring the running copy forward\n"
                                     "  --new [N]     make a new note from template N (default 1)\n"
                                     "  --hide-all    hide every open note of the running copy\n"
                                     "  --manager     open the Notes & Reminders manager\n"
                                     "  --quit        shut the running copy down in order\n"
                                     "  --export DIR  write every note to DIR, one file each (default html),\n"
                                     "                without a window; the running copy may go on running\n"
                                     "  --restore-list  list the daily backups, with their number of notes\n"
                                     "  --restore BACKUP  list the notes of a daily backup (named as\n"
                                     "                --restore-list shows it), with their numbers\n"
                                     "  --restore BACKUP NOTE...  copy those notes back among your notes,\n"
                                     "                hidden; no note is overwritten\n"
                                     "  --import [FORMAT] PATH  bring in the notes of another program from\n"
                                     "                its folder or file: FORMAT is xpad, sticky,\n"
                                     "                indicator-stickynotes, stickynotes-applet, gnote or\n"
                                     "                tomboy (default auto: told by the files); notes\n"
                                     "                imported before are not imported again\n"
                                     "  --help        show this text\n"
                                     "\n"
                                     "Qt's standard options (-style NAME, -platform NAME, -reverse...) are\n"
                                     "accepted as well.\n"
                                     "Notes are kept in $QUILLPAD_HOME, or else in the folder chosen in\n"
                                     "Configure, or else in $XDG_DATA_HOME/Quillpad (~/.local/share/Quillpad).\n"
                                     "One copy runs per notes folder, and the\n"
                                     "options reach the copy on the same folder.\n") +
         QCoreApplication::translate("CommandLine",
                                     "\n"
                                     "  --new [N] --text TEXT  make the new note with TEXT in it\n"
                                     "  --new [N] --selection  make it with the text selected on the desktop\n"
                                     "                (the clipboard's text when nothing is selected)\n"
                                     "  --show-all    show every note of the running copy\n") +
         QCoreApplication::translate("CommandLine",
                                     "\n"
                                     "  --restore BACKUP lists the notes of the backup's trash after the\n"
                                     "                others, numbered t1, t2...: --restore BACKUP t2\n"
                                     "                brings one back\n");
}

}  // namespace qp
