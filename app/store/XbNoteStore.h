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
#include <functional>
#include <memory>

#include "app/model/Clock.h"
#include "app/model/NoteStore.h"
#include "app/model/status.h"

namespace xb {
class TXbDbf;
}

namespace qp {

class NoteTextIndex;
class TemplateStore;

class XbNoteStore : public NoteStore {
 public:
  XbNoteStore(QString programFolder, const Clock& clock);
  ~XbNoteStore() override;

  QString programFolder() const override { return folder_; }
  QString lastError() const override { return last_error_; }
  void readRunStatus() override;
  const RunStatus& runStatus() const { return run_status_; }
  bool open(QStringList* failedPaths) override;
  bool isOpen() const override;
  QList<NoteRecord> showingNotes() override;
  std::optional<NoteRecord> readNote(int recNo) override;
  StoreResult setHandle(int recNo, int handle) override;
  NoteRecord newNoteFromTemplate(int number, int handle, QSize screen, StoreResult* result) override;
  StoreResult updateNote(const NoteRecord& note, Showing showing) override;
  StoreResult trashNote(const NoteRecord& note) override;
  QList<TemplateEntry> templates() override;
  std::optional<TemplateContent> readTemplate(int number) override;
  StoreResult updateTemplate(int number, const TemplateContent& content) override;
  StoreResult resetTemplate(int number) override;
  bool checkExpiredNotes(ExpiryCheck mode, const CheckCallbacks& callbacks) override;
  bool checkReminders(const CheckCallbacks& callbacks) override;
  bool prepareSearch(int budgetMs) override;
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
  // made edits dropped and "<failedText>: <cause>" kept for lastError().
  StoreResult run(const QString& failedText, const std::function<StoreResult()>& command);
  // run() without the busy guard, for the steps of a command.
  StoreResult attempt(const QString& failedText, const std::function<StoreResult()>& command);
  // Keeps a failure for lastError(): `what` with the engine's error text.
  void fail(const QString& what);
  bool moveToNote(int recNo);
  StoreResult hideExpiredNote(int recNo, ExpiryCheck mode, const CheckCallbacks& callbacks);
  StoreResult fireReminder(int recNo, const CheckCallbacks& callbacks);
  bool backupNotes(const Progress& progress);
  bool emptyTrash(const Progress& progress);
  void closeTable(xb::TXbDbf& table, QStringList& failures);

  QString folder_;
  const Clock& clock_;
  RunStatus run_status_;
  std::unique_ptr<xb::TXbDbf> notes_;
  std::unique_ptr<xb::TXbDbf> trash_;
  std::unique_ptr<TemplateStore> templates_;
  std::unique_ptr<NoteTextIndex> text_index_;
  QString last_error_;
  bool busy_ = false;
};

}  // namespace qp
