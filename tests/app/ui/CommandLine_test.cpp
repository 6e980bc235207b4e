// The command line and its way to the running copy.
#include <QSignalSpy>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <future>
#include <gtest/gtest.h>

#include "app/ui/CommandChannel.h"
#include "app/ui/CommandLine.h"

namespace qp {
namespace {

// Each row gives the arguments, whether they parse, the command's channel text and whether help
// was asked for. The format is case-insensitive ("RTF" gives rtf) and defaults to html. Options
// may come in any order. Qt's own options are accepted beside ours but add nothing. --text and
// --selection need --new. --text and --selection are not accepted together. An empty --text adds
// nothing to the line.
TEST(CommandLine, TurnsArgumentsIntoTheRunningCopysCommands) {
  const struct {
    QStringList args;
    bool ok;
    QString command;
    bool help;
  } cases[] = {
      {{}, true, "", false},
      {{"--new"}, true, "new 1", false},
      {{"--new", "4"}, true, "new 4", false},
      {{"--new", "11"}, false, "", false},
      {{"--new", "0"}, false, "", false},
      {{"--hide-all"}, true, "hide-all", false},
      {{"--show-all"}, true, "show-all", false},
      {{"--quit"}, true, "quit", false},
      {{"--help"}, true, "", true},
      {{"--frobnicate"}, false, "", false},
      {{"--manager"}, true, "manager", false},
      {{"--export", "/tmp/out dir"}, true, "export html /tmp/out dir", false},
      {{"--export", "out", "--format", "RTF"}, true, "export rtf out", false},
      {{"--format", "txt", "--export", "out"}, true, "export txt out", false},
      {{"--export"}, false, "", false},
      {{"--export", "--format", "txt"}, false, "", false},
      {{"--export", "out", "--format", "doc"}, false, "", false},
      {{"--format", "txt"}, false, "", false},
      {{"--export", "out", "--quit"}, false, "", false},
      // Qt's own options, beside ours; QApplication takes them.
      {{"-style", "fusion"}, true, "", false},
      {{"-style=fusion", "--new", "2"}, true, "new 2", false},
      {{"--platform", "xcb", "-reverse", "--quit"}, true, "quit", false},
      {{"-platformtheme", "gtk3", "-qwindowgeometry", "300x200+10+10", "--manager"}, true, "manager", false},
      {{"-style"}, false, "", false},
      {{"-reverse=yes"}, false, "", false},
      // A new note's text travels as one word: "Buy milk\n" in base64.
      {{"--new", "--text", "Buy milk\n"}, true, "new 1 text:QnV5IG1pbGsK", false},
      {{"--new", "3", "--text", ""}, true, "new 3", false},
      {{"--new", "--selection"}, true, "new 1", false},
      {{"--new", "--text"}, false, "", false},
      {{"--text", "alone"}, false, "", false},
      {{"--selection", "--manager"}, false, "", false},
      {{"--new", "--text", "a", "--selection"}, false, "", false},
  };
  for (const auto& c : cases) {
    Command command;
    bool help = false;
    QString error;
    const bool ok = ParseCommandLine(c.args, command, help, error);
    EXPECT_EQ(ok, c.ok) << c.args.join(' ').toStdString();
    // Parsing succeeds exactly when no error text is set, on every row.
    EXPECT_EQ(ok, error.isEmpty());
    if (ok) {
      // Compared as the channel carries it to the running copy.
      EXPECT_EQ(CommandText(command), c.command) << c.args.join(' ').toStdString();
      EXPECT_EQ(help, c.help);
    }
  }
}

// A plain number is a note of the backup's notes, and BackupNoteId{17, true} is trash note 17.
// Zero is refused with or without "t". Only a lowercase "t" followed by digits names a trash note.
// The generation is taken as given.
TEST(CommandLine, TheRestoreCommandsNameABackupAndItsNotes) {
  const struct {
    QStringList args;
    bool ok;
    Command::Kind kind;
    QString generation;
    QList<BackupNoteId> notes;
  } cases[] = {
      {{"--restore-list"}, true, Command::Kind::RestoreList, "", {}},
      {{"--restore", "2026-12-13"}, true, Command::Kind::Restore, "2026-12-13", {}},
      {{"--restore", "2026-12-13", "3", "17"}, true, Command::Kind::Restore, "2026-12-13", {3, 17}},
      {{"--restore"}, false, Command::Kind::None, "", {}},
      {{"--restore", "--quit"}, false, Command::Kind::None, "", {}},
      {{"--restore", "2026-12-13", "milk"}, false, Command::Kind::None, "", {}},
      {{"--restore", "2026-12-13", "0"}, false, Command::Kind::None, "", {}},
      // The trash's notes are "t" numbers; a plain number stays a note of
      // the backup's notes, as it always was.
      {{"--restore", "2026-12-13", "3", "t3", "t17"}, true, Command::Kind::Restore, "2026-12-13",
       {3, {3, true}, {17, true}}},
      {{"--restore", "2026-12-13", "t0"}, false, Command::Kind::None, "", {}},
      {{"--restore", "2026-12-13", "t"}, false, Command::Kind::None, "", {}},
      {{"--restore", "2026-12-13", "T3"}, false, Command::Kind::None, "", {}},
      {{"--restore", "2026-12-13", "3t"}, false, Command::Kind::None, "", {}},
  };
  for (const auto& c : cases) {
    Command command;
    bool help = false;
    QString error;
    const bool ok = ParseCommandLine(c.args, command, help, error);
    EXPECT_EQ(ok, c.ok) << c.args.join(' ').toStdString();
    if (!ok) continue;
    EXPECT_EQ(command.kind, c.kind);
    EXPECT_EQ(command.generation, c.generation);
    EXPECT_EQ(command.notes, c.notes);
    // Never carried to a running copy: they run in their own process.
    EXPECT_EQ(CommandText(command), "");
  }
}

// One argument is the path with no format. Two arguments are the format and then the path. Every
// refusal names --import in its error.
TEST(CommandLine, TheImportCommandTakesAPathAndMaybeAFormat) {
  const struct {
    QStringList args;
    bool ok;
    QString format;
    QString path;
  } cases[] = {
      {{"--import", "/home/ann/.config/xpad"}, true, "", "/home/ann/.config/xpad"},
      {{"--import", "gnote", "/home/ann/.local/share/gnote"}, true, "gnote", "/home/ann/.local/share/gnote"},
      {{"--import", "auto", "notes.json"}, true, "auto", "notes.json"},
      {{"--import"}, false, "", ""},
      {{"--import", "--quit"}, false, "", ""},
  };
  for (const auto& c : cases) {
    Command command;
    bool help = false;
    QString error;
    const bool ok = ParseCommandLine(c.args, command, help, error);
    EXPECT_EQ(ok, c.ok) << c.args.join(' ').toStdString();
    if (!ok) {
      EXPECT_TRUE(error.contains("--import")) << error.toStdString();
      continue;
    }
    EXPECT_EQ(command.kind, Command::Kind::Import);
    EXPECT_EQ(command.importFormat, c.format);
    EXPECT_EQ(command.folder, c.path);
    // Never carried to a running copy: it runs in its own process.
    EXPECT_EQ(CommandText(command), "");
  }
}

// With nobody listening, SendCommand gives up after its 200 ms and returns false.
TEST(CommandChannel, ACommandReachesTheRunningCopy) {
  QTemporaryDir dir;
  const QString name = dir.filePath("channel");
  EXPECT_FALSE(SendCommand(name, {Command::Kind::Quit}, 200));  // nobody listens yet
  CommandServer server(name);
  ASSERT_TRUE(server.listening());
  QSignalSpy received(&server, &CommandServer::command);
  // SendCommand blocks for the answer, which needs this thread's event
  // loop; so it runs on another thread while this one serves.
  auto sent = std::async(std::launch::async, [&] { return SendCommand(name, {Command::Kind::NewNote, 3}); });
  // Polls the future every 5 ms and processes events in between, so the server on this thread can
  // accept the connection and answer.
  while (sent.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  EXPECT_TRUE(sent.get());  // answered "ok"
  // The signal may already have arrived during the polling above. Otherwise the test waits up to 2
  // seconds for it.
  ASSERT_TRUE(received.size() == 1 || received.wait(2000));
  EXPECT_EQ(received.at(0).at(0).value<Command>(), (Command{Command::Kind::NewNote, 3}));
}

// InstanceTitle must treat a trailing slash and a symbolic link as the folder itself, while
// different folders get different titles and channel names.
TEST(CommandChannel, EachNotesFolderHasAChannelOfItsOwn) {
  QTemporaryDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkpath("notes") && QDir(dir.path()).mkpath("work-notes"));
  ASSERT_TRUE(QFile::link(dir.filePath("notes"), dir.filePath("link")));
  const QString notes = InstanceTitle(dir.filePath("notes"));
  EXPECT_NE(notes, InstanceTitle(dir.filePath("work-notes")));
  EXPECT_EQ(notes, InstanceTitle(dir.filePath("notes") + "/"));
  EXPECT_EQ(notes, InstanceTitle(dir.filePath("link")));  // one folder, two spellings
  EXPECT_NE(CommandChannelName(notes), CommandChannelName(InstanceTitle(dir.filePath("work-notes"))));
}

// Each command, including an export with its format, must come back equal from its own line.
TEST(CommandChannel, EveryCommandCrossesAsItsLineAndBack) {
  QString folder = "/tmp/out dir";
  const Command commands[] = {
      {Command::Kind::NewNote, 7},  {Command::Kind::HideAll}, {Command::Kind::Manager},
      {Command::Kind::Quit},        {Command::Kind::Activate}, {Command::Kind::ShowAll},
      {Command::Kind::Export, 1, folder, ExportFormat::Rtf},
  };
  // A new note's text with what a line of the channel cannot hold as is.
  Command withText{Command::Kind::NewNote, 2};
  // Holds a newline, a double space, non-ASCII characters and a trailing space.
  withText.text = QString::fromUtf8("two lines\nand  blanks, ünïcode ☑ ");
  for (const Command& c : {commands[0], commands[1], commands[2], commands[3], commands[4], commands[5], commands[6],
                           withText}) {
    SCOPED_TRACE(CommandText(c).toStdString());
    EXPECT_EQ(CommandFromText(CommandText(c)), c);
  }
  // An unknown word and an empty line both parse to no command.
  EXPECT_EQ(CommandFromText("frobnicate"), std::nullopt);
  EXPECT_EQ(CommandFromText(""), std::nullopt);
}

}  // namespace
}  // namespace qp
