#include "app/store/XbNoteStore.h"

#include <QDir>
#include <QFile>

#include "app/store/NoteFuncs.h"
#include "app/store/NoteTable.h"
#include "app/store/NoteTextIndex.h"
#include "app/store/ReminderRules.h"
#include "app/store/ReminderScans.h"
#include "app/store/TemplateStore.h"
#include "app/store/WriteProtocol.h"
#include "app/store/FirstStartTemplates.h"
#include "app/model/ProgramFolder.h"
#include "app/store/notes_fields.h"
#include "engine/dataset/ucommon.h"
#include "engine/dataset/uxbfds.h"
#include "engine/table/error_state.h"

namespace qp {

namespace {

// Marks the store busy for one command; a nested command sees it.
class BusyGuard {
 public:
  explicit BusyGuard(bool& busy) : busy_(busy), entered_(!busy) { busy_ = true; }
  ~BusyGuard() {
    if (entered_) busy_ = false;
  }
  bool entered() const { return entered_; }

 private:
  bool& busy_;
  bool entered_;
};

}  // namespace

XbNoteStore::XbNoteStore(QString programFolder, const Clock& clock)
    : folder_(std::move(programFolder)), clock_(clock) {
  if (!folder_.endsWith('/')) folder_ += '/';
  xb::DatasetLayerInit();
  // Engine errors are read from its error state and reported by the store;
  // the engine must never end the program on its own.
  xb::SetReportErrors(false);
  notes_ = std::make_unique<xb::TXbDbf>("XbNotes");
  trash_ = std::make_unique<xb::TXbDbf>("XbTrash");
  xb::ConfigureNotesTable(*notes_);
  xb::DeclareNotesFields(*notes_);
  xb::ConfigureNotesTable(*trash_);
  xb::DeclareNotesFields(*trash_);
  templates_ = std::make_unique<TemplateStore>();
  text_index_ = std::make_unique<NoteTextIndex>(folder_);
}

XbNoteStore::~XbNoteStore() {
  // Tables still open here were not shut down in order (a test, or a start
  // that failed); closing them can only fail where nobody is left to tell,
  // so a failure is kept for lastError() and goes no further.
  QStringList failures;
  for (xb::TXbDbf* t : {notes_.get(), trash_.get(), &templates_->table()}) closeTable(*t, failures);
}

xb::TXbDbf& XbNoteStore::defaults() { return templates_->table(); }

void XbNoteStore::readRunStatus() { run_status_ = ReadRunStatus(folder_); }

bool XbNoteStore::isOpen() const { return notes_->Active() && trash_->Active() && templates_->isOpen(); }

void XbNoteStore::fail(const QString& what) { last_error_ = WithEngineError(what); }

StoreResult XbNoteStore::run(const QString& failedText, const std::function<StoreResult()>& command) {
  BusyGuard guard(busy_);
  if (!guard.entered()) {
    last_error_ = QStringLiteral("the notes store is busy with another command");
    return StoreResult::Busy;
  }
  return attempt(failedText, command);
}

StoreResult XbNoteStore::attempt(const QString& failedText, const std::function<StoreResult()>& command) {
  try {
    return command();
  } catch (const std::exception& e) {
    for (xb::TXbDbf* t : {notes_.get(), trash_.get(), &templates_->table()}) DropPendingEdit(*t);
    last_error_ = WithEngineError(failedText, e);
    return StoreResult::Failed;
  }
}

bool XbNoteStore::open(QStringList* failedPaths) {
  bool ok = true;
  auto openOne = [&](const char* name, const std::function<bool(const QString& path)>& steps) {
    const QString path = fileIn(folder_, name);
    const StoreResult result = run(QStringLiteral("Unable to open ") + path, [&] {
      xb::ClearErrorCode();
      if (!steps(path) || xb::ErrorCode() != 0) {
        fail(QStringLiteral("Unable to open ") + path);
        return StoreResult::Failed;
      }
      return StoreResult::Done;
    });
    if (result == StoreResult::Done) return;
    if (failedPaths) failedPaths->append(path);
    ok = false;
  };
  for (xb::TXbDbf* table : {notes_.get(), trash_.get()}) {
    openOne(table == notes_.get() ? "notes.dbf" : "Trash.dbf", [&](const QString& path) {
      table->SetDbfFileName(path.toStdString());
      table->Open();
      table->SetIndexTo("");
      return !run_status_.packTables || table->Pack();
    });
  }
  openOne("defaults.dbf", [&](const QString& path) { return templates_->open(path, run_status_.packTables); });
  return ok;
}

bool XbNoteStore::moveToNote(int recNo) {
  if (recNo <= 0 || !notes_->Active()) return false;
  const std::string previous = notes_->CurrentTag();
  bool found = false;
  try {
    notes_->SetOrderToTag(tag::kHandle);
    notes_->Go(recNo);
    found = xb::ErrorCode() == 0 && notes_->RecNo() == recNo && !notes_->Deleted();
  } catch (const std::exception& e) {
    // A record that cannot be reached is not there for the command, which
    // answers NoRecord; lastError() says why.
    last_error_ = QStringLiteral("The note could not be found: ") + QString::fromStdString(e.what());
    found = false;
  }
  notes_->SetOrderToTag(previous);
  return found;
}

QList<NoteRecord> XbNoteStore::showingNotes() {
  QList<NoteRecord> found;
  run(QStringLiteral("The notes could not be read"), [&] {
    if (!notes_->Active()) return StoreResult::Done;
    notes_->SetOrderToTag(tag::kShowing);
    if (notes_->Find("Y")) {
      while (!notes_->IsEOF() && FieldFlag(*notes_, field::kShowing)) {
        if (!notes_->Deleted()) found.append(ReadNoteRecord(*notes_));
        notes_->Skip(1);
      }
    }
    return StoreResult::Done;
  });
  return found;
}

std::optional<NoteRecord> XbNoteStore::readNote(int recNo) {
  std::optional<NoteRecord> note;
  run(QStringLiteral("The note could not be read"), [&] {
    if (!moveToNote(recNo)) return StoreResult::NoRecord;
    note = ReadNoteRecord(*notes_);
    return StoreResult::Done;
  });
  return note;
}

StoreResult XbNoteStore::setHandle(int recNo, int handle) {
  return run(QStringLiteral("The note could not be written"), [&] {
    if (!moveToNote(recNo)) return StoreResult::NoRecord;
    notes_->PutFieldInt(field::kHandle, handle);
    return ResultOfWrite(RewriteWithLock(*notes_), last_error_, QStringLiteral("The note could not be written"));
  });
}

NoteRecord XbNoteStore::newNoteFromTemplate(int number, int handle, QSize screen, StoreResult* result) {
  NoteRecord note;
  const StoreResult r = run(QStringLiteral("The note could not be made"), [&] {
    if (!isOpen()) return StoreResult::Failed;
    number = templates_->moveToForNewNote(number);
    if (xb::ErrorCode() != 0) {
      fail(QStringLiteral("The template could not be read"));
      return StoreResult::Failed;
    }
    note = ReadNoteRecord(templates_->table());
    const QDate today = clock_.now().date();
    const QPoint at = TemplatePosition(note.geometry.left(), note.geometry.size(), screen);
    note.geometry.moveTopLeft(at);
    note.recNo = 0;
    note.handle = handle;
    note.showing = true;
    note.collapsed = false;
    note.board = QString::number(number);
    note.created = QString::fromStdString(DateToTableText(today));

    CopyNoteRecord(templates_->table(), *notes_);
    notes_->PutFieldInt(field::kHandle, handle);
    notes_->PutFieldStr(field::kDateCreate, DateToTableText(today));
    notes_->PutFieldInt(field::kLeft, at.x());
    notes_->PutFieldInt(field::kTop, at.y());
    PutFieldFlag(*notes_, field::kShowing, true);
    notes_->PutField(field::kNoteBoard, std::to_string(number));
    const StoreResult appended =
        ResultOfWrite(AppendWithLock(*notes_), last_error_, QStringLiteral("The note could not be written"));
    if (appended == StoreResult::Done) note.recNo = notes_->RecNo();
    return appended;
  });
  if (r != StoreResult::Done) note.recNo = 0;
  if (result) *result = r;
  return note;
}

StoreResult XbNoteStore::updateNote(const NoteRecord& note, Showing showing) {
  return run(QStringLiteral("The note could not be written"), [&] {
    if (!moveToNote(note.recNo)) return StoreResult::NoRecord;
    PutNoteFields(*notes_, note, showing);
    return ResultOfWrite(RewriteWithLock(*notes_), last_error_, QStringLiteral("The note could not be written"));
  });
}

StoreResult XbNoteStore::trashNote(const NoteRecord& note) {
  return run(QStringLiteral("The note could not be written"), [&] {
    if (!moveToNote(note.recNo)) return StoreResult::NoRecord;
    return ResultOfWrite(MoveToTrash(*notes_, *trash_), last_error_, QStringLiteral("The note could not be written"));
  });
}

QList<TemplateEntry> XbNoteStore::templates() {
  QList<TemplateEntry> list;
  run(QStringLiteral("The templates could not be read"), [&] {
    templates_->entries(list);
    return StoreResult::Done;
  });
  return list;
}

std::optional<TemplateContent> XbNoteStore::readTemplate(int number) {
  std::optional<TemplateContent> content;
  const QString failed = QStringLiteral("Template %1 could not be read").arg(number);
  run(failed, [&] {
    if (!templates_->moveTo(number)) {
      fail(failed);
      return StoreResult::Failed;
    }
    content = templates_->current();
    return StoreResult::Done;
  });
  return content;
}

StoreResult XbNoteStore::updateTemplate(int number, const TemplateContent& content) {
  return run(QStringLiteral("The template could not be written"), [&] {
    if (!templates_->moveTo(number)) return StoreResult::NoRecord;
    return ResultOfWrite(templates_->write(content), last_error_, QStringLiteral("The template could not be written"),
                         QStringLiteral("The template is locked by another program."));
  });
}

StoreResult XbNoteStore::resetTemplate(int number) { return updateTemplate(number, RemovedTemplate(number)); }

bool XbNoteStore::checkExpiredNotes(ExpiryCheck mode, const CheckCallbacks& callbacks) {
  QList<int> expired;
  // A check that comes while another command waits is simply skipped: the
  // next one comes a minute later.
  const StoreResult listed = run(QStringLiteral("The expired notes could not be checked"), [&] {
    if (notes_->Active()) expired = ExpiredNotes(*notes_, clock_.now());
    return StoreResult::Done;
  });
  if (listed == StoreResult::Failed) return false;
  for (int recNo : expired) {
    if (hideExpiredNote(recNo, mode, callbacks) == StoreResult::Failed) return false;
    if (callbacks.processEvents) callbacks.processEvents();
  }
  return true;
}

StoreResult XbNoteStore::hideExpiredNote(int recNo, ExpiryCheck mode, const CheckCallbacks& callbacks) {
  const QString failed = QStringLiteral("An expired note could not be hidden");
  bool expired = false;
  bool showing = false;
  bool toTrash = false;
  int handle = 0;
  const StoreResult found = run(failed, [&] {
    if (!moveToNote(recNo)) return StoreResult::NoRecord;
    expired = IsNoteExpired(ReadExpirySchedule(*notes_), clock_.now());
    showing = FieldFlag(*notes_, field::kShowing);
    toTrash = FieldFlag(*notes_, field::kExpireTrsh);
    handle = notes_->GetFieldInt(field::kHandle);
    return StoreResult::Done;
  });
  if (found == StoreResult::Failed) return found;
  if (found != StoreResult::Done || !expired) return StoreResult::Done;
  // From the timer the note's own window hides it, so its last edits are
  // stored with it. A note marked showing without a window here is marked
  // hidden directly, as at start-up.
  const bool windowHidIt =
      showing && mode == ExpiryCheck::Timer && callbacks.hideNoteWindow && callbacks.hideNoteWindow(handle);
  const StoreResult hidden = run(failed, [&] {
    if (showing && !windowHidIt && moveToNote(recNo)) {
      PutFieldFlag(*notes_, field::kShowing, false);
      // A refused lock leaves the note showing until the next check.
      if (RewriteWithLock(*notes_) == WriteOutcome::Failed) {
        fail(failed);
        return StoreResult::Failed;
      }
    }
    // When the trash is locked the note stays, hidden, and is tried again.
    if (toTrash && moveToNote(recNo) && MoveToTrash(*notes_, *trash_) == WriteOutcome::Failed) {
      fail(failed);
      return StoreResult::Failed;
    }
    return StoreResult::Done;
  });
  return hidden == StoreResult::Failed ? hidden : StoreResult::Done;
}

bool XbNoteStore::checkReminders(const CheckCallbacks& callbacks) {
  QList<int> due;
  const StoreResult listed = run(QStringLiteral("The reminders could not be checked"), [&] {
    if (notes_->Active()) due = DueReminders(*notes_, clock_.now());
    return StoreResult::Done;
  });
  if (listed == StoreResult::Failed) return false;
  for (int recNo : due) {
    if (fireReminder(recNo, callbacks) == StoreResult::Failed) return false;
    if (callbacks.processEvents) callbacks.processEvents();
  }
  return true;
}

StoreResult XbNoteStore::fireReminder(int recNo, const CheckCallbacks& callbacks) {
  std::optional<NoteRecord> note;
  bool recorded = true;
  const StoreResult read = run(QStringLiteral("A reminder could not be read"), [&] {
    if (!moveToNote(recNo)) return StoreResult::NoRecord;
    const QDateTime now = clock_.now();
    if (!IsReminderDue(ReadReminderSchedule(*notes_), now)) return StoreResult::Done;
    // The firing is recorded before the alarm opens; when the record
    // cannot be written the alarm still opens and the reminder stays due.
    PutReminderFired(*notes_, now.date());
    if (RewriteWithLock(*notes_) == WriteOutcome::Failed) {
      fail(QStringLiteral("A reminder's firing could not be recorded"));
      DropPendingEdit(*notes_);
      recorded = false;
    }
    note = ReadNoteRecord(*notes_);
    return StoreResult::Done;
  });
  if (read == StoreResult::Failed) return read;
  if (note && callbacks.openAlarm) callbacks.openAlarm(*note);
  return recorded ? StoreResult::Done : StoreResult::Failed;
}

bool XbNoteStore::prepareSearch(int budgetMs) {
  // The index reads through files of its own, so it may work even while a
  // command of the store waits for a lock.
  if (!isOpen()) return true;
  return text_index_->prepare(QDeadlineTimer(budgetMs));
}

void XbNoteStore::closeTable(xb::TXbDbf& table, QStringList& failures) {
  try {
    if (table.Active()) table.Close();
  } catch (const std::exception& e) {
    failures.append(QStringLiteral("%1 could not be closed: %2")
                        .arg(QString::fromStdString(table.DbfFileName()), QString::fromStdString(e.what())));
    last_error_ = failures.last();
  }
}

bool XbNoteStore::backupNotes(const Progress& progress) {
  const QString caption = QStringLiteral("Back Up");
  const QString step = QStringLiteral("Backing up notes file");
  const QString backup = fileIn(folder_, "Backup");
  if (!QDir(folder_).mkpath(backup)) {
    last_error_ = QStringLiteral("The notes could not be backed up: %1 could not be made").arg(backup);
    return false;
  }
  const char* names[] = {"Notes.dbf", "Notes.dbt", "Notes.mdx"};
  int done = 0;
  if (progress) progress(caption, step, done, 6);
  for (const char* name : names) {
    const QString target = fileIn(folder_, QStringLiteral("Backup/") + name);
    if (QFile::exists(target) && !QFile::remove(target)) {
      last_error_ = QStringLiteral("The notes could not be backed up: %1 could not be replaced").arg(target);
      return false;
    }
    if (progress) progress(caption, step, ++done, 6);
  }
  bool ok = true;
  for (const char* name : names) {
    const QString source = fileIn(folder_, name);
    const QString target = fileIn(folder_, QStringLiteral("Backup/") + name);
    if (QFile::exists(source) && !CopyDataFile(source, target)) {
      last_error_ = QStringLiteral("The notes could not be backed up: %1 could not be copied to %2").arg(source, target);
      ok = false;
    }
    if (progress) progress(caption, step, ++done, 6);
  }
  return ok;
}

bool XbNoteStore::emptyTrash(const Progress& progress) {
  if (!trash_->Active()) return true;
  trash_->GoTop();
  if (trash_->IsEOF()) return true;
  const int total = trash_->RecordCount();
  int done = 0;
  const QString caption = QStringLiteral("Compacting");
  const QString step = QStringLiteral("Compacting Trash Bin");
  if (progress) progress(caption, step, done, total);
  while (!trash_->IsEOF()) {
    // A record another program keeps locked stays; the pack below skips
    // it as it skips any record not marked deleted.
    const WriteOutcome outcome = DeleteWithLock(*trash_);
    if (outcome == WriteOutcome::Failed) {
      fail(QStringLiteral("The trash could not be emptied"));
      return false;
    }
    if (outcome == WriteOutcome::LockRefused) break;
    if (progress) progress(caption, step, ++done, total);
    trash_->GoTop();
  }
  if (!trash_->Pack()) {
    fail(QStringLiteral("The trash could not be packed"));
    return false;
  }
  return true;
}

bool XbNoteStore::shutDown(const ShutDownOptions& options) {
  QStringList failures;
  // Each step runs whatever became of the one before: a backup that failed
  // still lets the trash be emptied and every table be closed.
  auto step = [&](const QString& failedText, const std::function<bool()>& body) {
    if (attempt(failedText, [&] { return body() ? StoreResult::Done : StoreResult::Failed; }) != StoreResult::Done)
      failures.append(last_error_);
  };
  const StoreResult result = run(QStringLiteral("The notes could not be shut down"), [&] {
    step(QStringLiteral("The clean stop could not be recorded"), [&] {
      if (RecordCleanStop(folder_)) return true;
      last_error_ = QStringLiteral("The clean stop could not be recorded in ") + ConfigFileIn(folder_);
      return false;
    });
    text_index_->close();
    closeTable(*notes_, failures);
    closeTable(templates_->table(), failures);
    if (options.backupNotes) step(QStringLiteral("The notes could not be backed up"), [&] { return backupNotes(options.progress); });
    if (options.emptyTrash) step(QStringLiteral("The trash could not be emptied"), [&] { return emptyTrash(options.progress); });
    closeTable(*trash_, failures);
    return failures.isEmpty() ? StoreResult::Done : StoreResult::Failed;
  });
  if (!failures.isEmpty()) last_error_ = failures.join('\n');
  return result == StoreResult::Done;
}

}  // namespace qp
