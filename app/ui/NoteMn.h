#pragma once
// TFrmNotesMain: the program's hidden controller. It owns the tray icon
// with its two menus, the start-up and check timers and the open note
// windows; it opens the tables after start-up, reopens the notes that were
// showing, makes new notes from templates and runs the orderly shutdown.
// Where the desktop has no system tray, a small window offers the tray
// menu's commands instead, so the program is always reachable.
#include <QAccessible>
#include <QDateTime>
#include <QElapsedTimer>
#include <QMap>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "app/ui/Command.h"
#include "app/ui/Config.h"
#include "app/ui/Note1.h"
#include "app/ui/NotesAlarms.h"

class QMenu;
class TTrayNotifyIcon;

namespace qp {

class NoteStore;
struct AppServices;

class TFrmNotesMain : public QWidget, public NoteHost, public ManagerHost, private QAccessible::ActivationObserver {
  Q_OBJECT
 public:
  // The tables open as soon as the event loop runs, right after the tray
  // icon is up: a fixed wait would only delay the first note.
  static constexpr int kInitializeMs = 0;
  static constexpr int kCheckMs = 60000;
  // How often the clock is compared with the last check to notice a resume.
  static constexpr int kWakeMs = 5000;
  // The search's text index is prepared while the program is idle, in
  // slices this long; once done, the tables' stamps are looked at this
  // often for another program's changes.
  static constexpr int kSearchSliceMs = 3;
  static constexpr int kSearchWatchMs = 2000;
  // The tray's Notes menu lists this many notes; the manager has them all.
  static constexpr int kNotesMenuSize = 30;
  // How often the tables' files are looked at for other programs' changes,
  // so that the open notes show them within about two seconds. A look is
  // a stat of nine files.
  static constexpr int kWatchMs = 1000;

  // `startClock` measures the start-up report from the process start.
  TFrmNotesMain(NoteStore& store, AppServices& services, TTrayNotifyIcon* tray, bool forceNoTray,
                QElapsedTimer startClock = {});
  ~TFrmNotesMain() override;

  // Starts the run: the tables open once the event loop runs.
  void start();
  bool started() const { return started_; }
  // Runs a command of the command line or of a later start.
  void runCommand(const Command& command);

  // NoteHost
  QList<TemplateEntry> templateEntries() override;
  void newNoteFromTemplate(int number) override;
  // A new note from template `number` with the caption and the text given
  // (none: the template's), in front with the caret in it, and stored at
  // once when either is given. Null before the tables are open (the note is
  // made once they are) or after shutdown; a window whose note could not be
  // appended has tag() 0.
  TFrmNote* newNote(int number, const QString& caption, const QString& text);
  void noteClosed(int id) override;
  bool shuttingDown() const override { return shut_down_; }

  // The Notes & Reminders manager, modal; a second call raises it
  // (NoteMnManager.cpp).
  void openManager() override;
  TFrmMaintainNotes* manager() const { return manager_; }
  // ManagerHost
  void showNoteWindow(int recNo) override;
  bool hideNoteWindow(int recNo) override;
  void editNoteProperties(int recNo) override;
  std::unique_ptr<BackupStore> backupStore() override;
  std::unique_ptr<NoteImportStore> importStore() override;

  void hideAllNotes();
  // Shows every hidden note and brings the showing ones forward.
  void showAllNotes();
  // Brings the note forward, showing it first when it is hidden (the
  // tray's Notes menu).
  void bringNoteForward(int recNo);
  // Runs the configuration dialog; on OK the preferences are written and
  // read again, and the start-at-login entry follows its check box.
  void configureQuillpad() override;
  // Hides the expired notes and fires the due reminders (the check timer's
  // work), then waits a full interval for the next check.
  void timerCheckTimer();
  // Checks at once when the clock moved on much further than the check
  // timer did since the last check: the computer slept in between.
  void checkAfterClockJump();
  // The watch timer's work: when another program changed the notes, every
  // open note takes the changes of its record (or closes, when the note was
  // hidden, trashed or deleted), and a note another program made showing
  // gets a window.
  void watchTables();
  // Stores every open note as showing, records a clean stop, backs up,
  // empties the trash as the preferences say, and ends the program.
  // Runs once; later calls do nothing.
  // What went wrong in it is told to the user once it is done.
  void shutdown();
  // The shutdown for the end of the session or a termination signal: what
  // went wrong goes to the log only, since a window would hold up the
  // session's end with nobody there to answer it.
  void endOfSession();
  bool shutDown() const { return shut_down_; }
  // Another notes folder asked for in Configure: the program ended for
  // it, and main opens or moves to it and starts the program again.
  NotesFolderRequest folderRequest() const { return folder_request_; }

  TFrmNote* noteWindow(int id) const;
  // The window showing the note of record `recNo`; null when none does.
  TFrmNote* windowOfNote(int recNo) const;
  QList<TFrmNote*> noteWindows() const;
  QMenu* trayMenu() const { return popupMenu1_; }
  QMenu* templateMenu() const { return pupTemplate_; }
  QMenu* notesMenu() const { return notesMenu_; }
  QWidget* noTrayWindow() const { return no_tray_; }
  const QTimer& checkTimer() const { return timer_check_; }
  const QTimer& searchTimer() const { return timer_search_; }
  const QTimer& watchTimer() const { return timer_watch_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 signals:
  // The tables are open, the notes that were showing are shown, and the
  // tray icon (or the window standing in for it) is up.
  void ready();

 private:
  // A screen reader has started or stopped listening.
  void accessibilityActiveChanged(bool active) override;
  void timerInitialize();
  // The note window runs its properties dialog.
  void runNoteProperties(TFrmNote* note);
  void displayOpenNotes();
  // A first start finds notes of other note programs: one question offers
  // to import them all.
  void offerImportAtFirstStart();
  void refreshTemplateItems(QMenu* menu);
  void refreshNotesMenu();
  QMenu* buildTemplateMenu(const QString& title, const char* name);
  void buildTrayMenu();
  void showNoTrayWindow(bool show);
  // The tray icon, or the window standing in for it, once the notes are up.
  void showTray();
  // A window with the id given, or with the next free one for 0.
  TFrmNote* createNoteWindow(int id = 0);
  void reportStartup(const QString& line);
  void bringForward();
  QDateTime now() const;
  // Logs a failed check's error once, until a minute's checks both work.
  void reportCheck(bool ok);
  // Tells a daily backup that failed while running, without a window in
  // front of the user's work. Each attempt is told once; the next comes 24
  // hours later, or at shutdown.
  void reportBackup(bool ok);
  void prepareSearch();
  // Brings every open note up to its record; false when the store was busy
  // and it must be done again.
  bool refreshNoteWindows();

  NoteStore& store_;
  NotesFolderRequest folder_request_;
  AppServices& services_;
  TTrayNotifyIcon* tray_;
  bool force_no_tray_;
  QElapsedTimer start_clock_;
  QTimer timer_initialize_;
  QTimer timer_check_;
  QTimer timer_wake_;
  QTimer timer_search_;
  QTimer timer_watch_;
  bool refresh_due_ = false;
  QDateTime last_check_;
  QStringList reported_check_errors_;  // logged since the checks last worked
  bool checking_ = false;
  bool configuring_ = false;
  QMenu* popupMenu1_ = nullptr;
  QMenu* newNoteMenu_ = nullptr;
  QMenu* notesMenu_ = nullptr;
  QMenu* pupTemplate_ = nullptr;
  QWidget* no_tray_ = nullptr;
  QMap<int, QPointer<TFrmNote>> notes_;
  int next_id_ = 1;
  bool started_ = false;
  // The tray icon (or the window standing in for it) shown at start.
  bool tray_shown_ = false;
  bool search_prepared_ = false;
  bool shut_down_ = false;
  bool end_of_session_ = false;  // shutdown() tells its failures to the log only
  QList<Command> pending_new_notes_;  // asked for before the tables opened
  // Show All or Hide All asked for before the notes were up (None: neither).
  Command::Kind all_pending_ = Command::Kind::None;
  QPointer<TFrmMaintainNotes> manager_;
};

}  // namespace qp
