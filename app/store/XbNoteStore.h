#pragma once
// The notes store over the three tables of the program folder: notes.dbf,
// Trash.dbf and defaults.dbf (the templates, TemplateStore). The windows
// see it through NoteStore.
//
// Commands run on the GUI thread and may be reached again while one is
// running (a progress window or a lock wait lets timers and clicks run).
// Every command goes through run(): a nested call gets StoreResult::Busy
// and touches nothing, so the current record never moves under a running
// command, and an engine failure is caught and kept for lastError() there,
// once.
#include <QCoreApplication>
#include <QHash>
#include <array>
#include <functional>
#include <memory>

#include "app/model/Clock.h"
#include "app/model/NoteStore.h"
#include "app/model/status.h"
#include "app/store/BackupGenerations.h"
#include "app/store/TableWatch.h"

namespace xb {
class TXbDbf;
}

namespace qp {

class NoteTextIndex;
class TemplateStore;

class XbNoteStore : public NoteStore {
  Q_DECLARE_TR_FUNCTIONS(XbNoteStore)

 public:
  XbNoteStore(QString programFolder, const Clock& clock);
  ~XbNoteStore() override;

  QString programFolder() const override { return folder_; }
  QString lastError() const override { return last_error_; }
  void readRunStatus() override;
  const RunStatus& runStatus() const;
  // A notes folder opened for the first time (its notes table made by
  // open()) gets the welcome note, showing, sized for a screen of `scale`
  // (its device pixels per logical pixel); 0, the default, adds none. The
  // program asks for it; tests start from empty tables.
  void setWelcomeNote(double scale) { welcome_scale_ = scale; }
  bool open(QStringList* failedPaths) override;
  bool isOpen() const override;
  QStringList startupNotes() const override { return startup_notes_; }
  QString unreadableTexts() override;
  QString readOnly() const override { return read_only_; }
  bool isNewNotesFolder() const override { return new_folder_; }
  void recoverWhenAlone() override;
  QList<NoteRecord> showingNotes() override;
  std::optional<NoteRecord> readNote(int recNo, StoreResult* result = nullptr) override;
  QList<NoteListEntry> noteList(int limit, bool* more = nullptr) override;
  StoreResult setHandle(int recNo, int handle) override;
  NoteRecord newNoteFromTemplate(int number, int handle, QSize screen, StoreResult* result) override;
  StoredNote storeNote(const NoteChange& change) override;
  StoreResult trashNote(const NoteRecord& note) override;
  QList<TemplateEntry> templates() override;
  std::optional<TemplateContent> readTemplate(int number) override;
  StoreResult updateTemplate(int number, const TemplateContent& content) override;
  StoreResult resetTemplate(int number) override;
  bool checkExpiredNotes(ExpiryCheck mode, const CheckCallbacks& callbacks) override;
  bool checkReminders(const CheckCallbacks& callbacks) override;
  TableChanges lookForChanges() override;
  bool prepareSearch(int budgetMs) override;
  bool backUpIfDue(int keep) override;
  bool shutDown(const ShutDownOptions& options) override;

  // The search's text of every note, kept for the whole run; every
  // manager opened searches with it.
  NoteTextIndex& textIndex() { return *text_index_; }
  // The tables, for tests and for the manager of a later version.
  xb::TXbDbf& notes() { return *notes_; }
  xb::TXbDbf& trash() { return *trash_; }
  xb::TXbDbf& defaults();

 private:
  // The one way a command runs: refused with Busy (and nothing touched)
  // while another command runs; an exception ends it with the tables' half
  // made edits dropped and "<failedText>: <cause>" kept for lastError()
  // (Locked when it was a memo put another program's memo lock refused).
  StoreResult run(const QString& failedText, const std::function<StoreResult()>& command);
  // run() without the busy guard, for the steps of a command.
  StoreResult attempt(const QString& failedText, const std::function<StoreResult()>& command);
  // Keeps a failure for lastError(): `what` with the engine's error text.
  void fail(const QString& what);
  bool moveToNote(int recNo);
  StoreResult hideExpiredNote(int recNo, ExpiryCheck mode, const CheckCallbacks& callbacks);
  StoreResult fireReminder(int recNo, const CheckCallbacks& callbacks);
  // Opens table `n` (0 notes, 1 trash, 2 templates), read-only when the
  // folder cannot be written; keeps what it mended or why it failed for
  // startupNotes().
  bool openTable(size_t n);
  // The tables are open read-only from here on, for `reason` (the
  // system's words).
  void setReadOnly(const QString& reason);
  // Packs the three tables when the run status asks for it and no other
  // copy runs (at start-up, before any window has a record number).
  void packIfDue();
  bool backupNotes(const Progress& progress);
  bool emptyTrash(const Progress& progress);
  bool makeGeneration(int keep, const Progress& progress);
  void closeTable(xb::TXbDbf& table, QStringList& failures);
  // False, with lastError() saying why, when the notes may not be written
  // (the folder cannot be written; the tables are open read-only).
  bool writable();
  // Appends `note` (every field of it, SHOWING included) to the notes;
  // `appended` gets the record as it was written.
  StoreResult appendNote(const NoteRecord& note, NoteRecord* appended);
  // The window's record is gone: what the user typed into it is kept as a
  // new note (see NoteChange).
  StoreResult keepAsNewNote(const NoteChange& change, StoredNote& stored);
  // The table's files as they are now become the watch's starting point.
  void watchFiles(size_t table);
  // Opens a table another program replaced under the program again.
  bool reopen(size_t table);
  xb::TXbDbf& table(size_t n);

  QString folder_;
  const Clock& clock_;
  std::unique_ptr<RunRecord> run_;
  QStringList startup_notes_;
  std::unique_ptr<xb::TXbDbf> notes_;
  std::unique_ptr<xb::TXbDbf> trash_;
  std::unique_ptr<TemplateStore> templates_;
  std::unique_ptr<NoteTextIndex> text_index_;
  // notes, trash, templates: the files each was opened on, as last seen.
  std::array<TableWatch, 3> watches_;
  QString read_only_;  // why the tables are open read-only; "" when they are not
  // Reminders fired while read-only, which the table cannot record: record
  // number to the day and the reminder time of the firing.
  QHash<int, QString> fired_unrecorded_;
  QString last_error_;
  bool busy_ = false;
  GenerationSchedule generation_schedule_;
  double welcome_scale_ = 0;
  bool new_folder_ = false;  // open() made the notes table
};

}  // namespace qp
