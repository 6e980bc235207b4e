// Quillpad's entry: reads the command line, hands it to a running copy when
// there is one, and otherwise wires the store, the seams and the
// controller together and runs the event loop.
#include <QApplication>
#include <QClipboard>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QIcon>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QThread>
#include <cstdio>

#include "app/store/EngineUiHooks.h"
#include "app/store/ExportCommand.h"
#include "app/store/ImportCommand.h"
#include "app/store/RestoreCommand.h"
#include "app/store/NoteTextIndex.h"
#include "app/store/NotesFolderMove.h"
#include "app/model/NotesFolderChoice.h"
#include "app/model/ProgramFolder.h"
#include "app/store/XbBackupStore.h"
#include "app/store/XbImportStore.h"
#include "app/store/XbManagerStore.h"
#include "app/store/XbNoteStore.h"
#include "app/model/status.h"
#include "app/model/Translations.h"
#include "app/ui/Alarm.h"
#include "app/ui/CommandChannel.h"
#include "app/ui/CommandLine.h"
#include "app/ui/DBusClient.h"
#include "app/ui/DBusService.h"
#include "app/ui/GlobalShortcut.h"
#include "app/ui/DesktopScheme.h"
#include "app/ui/NoteMn.h"
#include "app/ui/Pickers.h"
#include "app/ui/Seams.h"
#include "app/ui/TerminationSignals.h"
#include "components/PreparedIcon.h"
#include "components/TrayIcon.h"
#include "components/uonlyone.h"
#include "richtext/Checklist.h"
#include "richtext/RichEdit.h"

namespace {

// Wayland lets no window place itself, and notes must reopen where they
// were: run through XWayland when it is there.
void PreferX11UnderWayland() {
  if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) return;
  if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qEnvironmentVariableIsEmpty("DISPLAY")) return;
  qputenv("QT_QPA_PLATFORM", "xcb");
}

// Starts the program again when armed, at the end of main, once the
// guard and the command channel of this run are gone.
struct StartAgainAtEnd {
  bool armed = false;
  ~StartAgainAtEnd() {
    if (armed) QProcess::startDetached(QCoreApplication::applicationFilePath(), {});
  }
};

// Opens or moves to the notes folder asked for in Configure, with every
// table closed; true when the program is to start again. The choice is
// kept before a move and taken back when the move fails, so the next start
// always finds every note in one folder.
bool ChangeNotesFolder(const qp::NotesFolderRequest& request, const QString& current, qp::Ask& ask) {
  using Kind = qp::NotesFolderRequest::Kind;
  if (request.kind == Kind::None) return false;
  QString error;
  if (!qp::ChooseNotesFolder(request.folder, &error)) {
    ask.warning(nullptr, "Quillpad",
                QCoreApplication::translate("NotesFolder", "The notes folder could not be changed: %1").arg(error));
    return true;
  }
  if (request.kind == Kind::Open) return true;
  const qp::FolderMove move = qp::MoveNotesFolder(current, request.folder);
  if (!move.moved) {
    qp::ChooseNotesFolder(current, &error);
    ask.warning(nullptr, "Quillpad",
                QCoreApplication::translate("NotesFolder", "The notes could not be moved: %1").arg(move.message));
  } else if (!move.message.isEmpty()) {
    ask.warning(nullptr, "Quillpad", move.message);
  }
  return true;
}

// The text selected on the desktop (X's primary selection), else the
// clipboard's, for --new --selection.
QString DesktopSelectionText() {
  QClipboard* clipboard = QGuiApplication::clipboard();
  const QString selected = clipboard->supportsSelection() ? clipboard->text(QClipboard::Selection) : QString();
  return selected.isEmpty() ? clipboard->text(QClipboard::Clipboard) : selected;
}

}  // namespace

int main(int argc, char** argv) {
  QElapsedTimer startClock;
  startClock.start();

  qp::Command command;
  bool help = false;
  QString error;
  QStringList args;
  for (int i = 1; i < argc; ++i) args.append(QString::fromLocal8Bit(argv[i]));
  if (!qp::ParseCommandLine(args, command, help, error) || help) {
    // Told in the user's language, without a display: parsed again once
    // the translations are in.
    QCoreApplication core(argc, argv);
    qp::InstallTranslations(core, qp::ContentFolderPath(QCoreApplication::applicationDirPath()));
    if (!qp::ParseCommandLine(args, command, help, error)) {
      std::fprintf(stderr, "quillpad: %s\n\n%s", qPrintable(error), qPrintable(qp::CommandLineUsage()));
      return 2;
    }
    std::fputs(qPrintable(qp::CommandLineUsage()), stdout);
    return 0;
  }

  using Kind = qp::Command::Kind;
  if (command.kind == Kind::Export) {
    // Headless: no display is needed, and no window opens.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    qp::InstallTranslations(app, qp::ContentFolderPath(QCoreApplication::applicationDirPath()));
    return qp::RunExportCommand(qp::ProgramFolderPath(), command.folder, command.format);
  }
  if (command.kind == Kind::RestoreList || command.kind == Kind::Restore) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    qp::InstallTranslations(app, qp::ContentFolderPath(QCoreApplication::applicationDirPath()));
    if (command.kind == Kind::RestoreList) return qp::RunRestoreListCommand(qp::ProgramFolderPath());
    return qp::RunRestoreCommand(qp::ProgramFolderPath(), command.generation, command.notes);
  }
  if (command.kind == Kind::Import) {
    // No window opens, but with a display the imported places are fitted
    // onto its screens; without one (or where it cannot be reached) the
    // notes are fitted when they are shown.
    PreferX11UnderWayland();
    const bool display = !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (!display || !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
      qputenv("QT_QPA_PLATFORM", display ? "xcb;wayland;offscreen" : "offscreen");
    QGuiApplication app(argc, argv);
    qp::InstallTranslations(app, qp::ContentFolderPath(QCoreApplication::applicationDirPath()));
    return qp::RunImportCommand(qp::ProgramFolderPath(), command.importFormat, command.folder);
  }

  PreferX11UnderWayland();
  QApplication app(argc, argv);
  QApplication::setApplicationName("Quillpad");
  // No display name: on X11 Qt would append it to every window title, and
  // the windows carry their own captions ("Note Alarm", a note's caption).
  QApplication::setQuitOnLastWindowClosed(false);
  const QString contentFolder = qp::ContentFolderPath(QCoreApplication::applicationDirPath());
  qp::InstallTranslations(app, contentFolder);
  // The desktop's light or dark scheme, with its unreadable hints mended.
  if (const QPalette legible = qp::LegiblePalette(QApplication::palette()); legible != QApplication::palette())
    QApplication::setPalette(legible);

  // Declared before the guard and the command channel, so that a start on
  // another notes folder comes after they are gone.
  StartAgainAtEnd startAgain;

  // One running copy per notes folder: QUILLPAD_HOME=~/work-notes runs
  // beside the copy on the usual folder, and a command goes to the copy on
  // the folder it names.
  const QString programFolder = qp::ProgramFolderPath();
  const QString title = qp::InstanceTitle(programFolder);
  const QString channel = qp::CommandChannelName(title);
  if (command.fromSelection) {
    command.text = DesktopSelectionText();
    command.fromSelection = false;
    if (command.text.isEmpty()) {
      std::fprintf(stderr, "quillpad: %s\n",
                   qPrintable(QCoreApplication::translate(
                       "CommandLine", "no text is selected on the desktop, and the clipboard holds none")));
      return 1;
    }
  }
  const bool asked = command.kind != Kind::None;
  const QString busName = qp::DBusServiceName(programFolder, qp::NotesFolderSetByEnvironment());
  // A command goes over the session bus first, where there is one; then
  // through the command channel. A plain start asks the guard below, which
  // brings a running copy forward as the bus would: the bus is not
  // connected to before the notes are shown.
  if (asked) {
    QString busError;
    switch (qp::SendCommandOverDBus(busName, command, &busError)) {
      case qp::DBusSent::Done: return 0;
      case qp::DBusSent::Failed: std::fprintf(stderr, "quillpad: %s\n", qPrintable(busError)); return 1;
      case qp::DBusSent::NoCopy: break;
    }
  }
  if (asked && qp::SendCommand(channel, command)) return 0;
  if (command.kind == Kind::Quit || command.kind == Kind::HideAll) return 0;  // nothing runs: nothing to do

  // A plain second start on the same folder brings the running copy
  // forward and ends.
  TXbOnlyOne guard(title, nullptr);
  if (guard.otherCopyRunning()) {
    // The running copy may still be starting, before its command channel
    // listens: keep trying for a few seconds rather than drop the command.
    for (int attempt = 0; asked && attempt < 10; ++attempt) {
      if (qp::SendCommand(channel, command, 300)) break;
      QThread::msleep(300);
    }
    return 0;
  }
  // Listen at once, so a command sent while this copy starts is not lost;
  // it is handled when the event loop runs.
  qp::CommandServer commands(channel);
  // Without them this copy still runs, but a later start would not find it.
  if (guard.role() == TXbOnlyOne::Role::Failed) qWarning("%s", qPrintable(guard.errorString()));
  if (!commands.listening()) qWarning("Commands for Quillpad cannot be received on %s", qPrintable(channel));

  const QString iconFile = contentFolder.isEmpty() ? QString() : contentFolder + "quillpad.svg";
  const bool haveIcon = !iconFile.isEmpty() && QFileInfo::exists(iconFile);
  // Every window sends the icon at four sizes: pixels drawn from the SVG
  // when the program was built give them without the SVG plug-in.
  const QIcon icon = haveIcon ? PreparedIcon(iconFile, contentFolder + "icons") : QIcon();
  if (haveIcon) QApplication::setWindowIcon(icon);

  qp::Clock clock;
  qp::XbNoteStore store(programFolder, clock);
  // A new notes folder starts with the welcome note, sized for the screen.
  QScreen* screen = QGuiApplication::primaryScreen();
  store.setWelcomeNote(screen ? screen->devicePixelRatio() : 1.0);
  store.readRunStatus();

  qp::DesktopSound sound(contentFolder, qp::SoundModulePath(QCoreApplication::applicationDirPath()));
  qp::DesktopShell shell;
  qp::DesktopAsk ask;
  qp::DesktopHelp helpPages(shell, ask, contentFolder);
  qp::DesktopPickers pickers;
  qp::AlarmWindows alarms(sound, contentFolder, qp::ConfigFileIn(store.programFolder()));
  qp::AppServices services{sound, shell, helpPages, ask, alarms, pickers, clock};
  // A link clicked in any note, alarm or preview: opened, or offered for
  // copying when the desktop has no program for it.
  qp::RichEdit::setLinkOpener([&shell, &ask](const QUrl& url, QWidget* from) { qp::OpenLink(shell, ask, from, url); });
  // Printing loads its module when a note is first printed.
  qp::RichEdit::setPrintModule(qp::PrintModulePath(QCoreApplication::applicationDirPath()),
                               [&ask](const QString& message, QWidget* from) { ask.warning(from, "Quillpad", message); });
  services.contentFolder = contentFolder;
  services.managerStore = [&store] {
    return std::make_unique<qp::XbManagerStore>(store.programFolder(), &store.textIndex());
  };
  services.backupStore = [&store] { return std::make_unique<qp::XbBackupStore>(store.programFolder()); };
  services.importStore = [&store] { return std::make_unique<qp::XbImportStore>(store.programFolder(), true); };
  services.preferences = qp::LoadPreferences(qp::ConfigFileIn(store.programFolder()), contentFolder);
  qp::Checklist::SetStrikeTicked(services.preferences.strikeTicked);
  qp::GlobalShortcut shortcut;
  services.globalShortcut = &shortcut;

  auto* tray = new TTrayNotifyIcon;
  if (haveIcon) tray->setIcon(icon);
  // See README: with the taskbar icon preference off, notes stay off the
  // task bar.
  tray->setHideTask(!services.preferences.enableTaskbarIcon);
  const bool noTray = qEnvironmentVariable("QUILLPAD_NO_TRAY") == "1";
  qp::TFrmNotesMain controller(store, services, tray, noTray, startClock);
  // A failed daily backup is told beside the tray icon, where there is one.
  ask.trayMessage = [tray = QPointer<TTrayNotifyIcon>(tray)](const QString& title, const QString& text) {
    return tray && tray->showMessage(title, text);
  };

  // Lock waits and long engine loops keep the windows alive, stop waiting
  // once shutdown has begun, and show their messages as the program does.
  qp::EngineUiHooks engineHooks([&ask](const QString& caption, const QString& text) { ask.warning(nullptr, caption, text); },
                                [&controller] { return controller.shutDown(); });
  engineHooks.install();

  QObject::connect(&commands, &qp::CommandServer::command, &controller, &qp::TFrmNotesMain::runCommand);
  QObject::connect(&guard, &TXbOnlyOne::activated, &controller, [&controller] { controller.runCommand({Kind::Activate}); });
  qp::TerminationSignals signals_;
  QObject::connect(&signals_, &qp::TerminationSignals::terminate, &controller, &qp::TFrmNotesMain::endOfSession);
  QObject::connect(&app, &QGuiApplication::commitDataRequest, &controller, &qp::TFrmNotesMain::endOfSession);

  // On the session bus once the notes are up, so that every call finds
  // them; a command sent earlier comes through the channel.
  // Open: another program's notes handed to the running copy (a file
  // manager's "Open with", a launcher), imported as --import would.
  qp::DBusService bus(store, controller, busName, [&store](const QString& path) {
    const qp::ImportDone done = qp::ImportOpenedPath(store.programFolder(), path);
    return done.ok() ? QString() : done.error;
  });
  QObject::connect(&controller, &qp::TFrmNotesMain::ready, &bus, [&bus] {
    QString error;
    if (!bus.start(&error) && !error.isEmpty()) qWarning("Quillpad: not on the session bus: %s", qPrintable(error));
  });

  controller.start();
  if (asked) controller.runCommand(command);
  const int result = app.exec();
  controller.shutdown();  // any other way out of the loop still stores the notes
  startAgain.armed = ChangeNotesFolder(controller.folderRequest(), store.programFolder(), ask);
  return result;
}
