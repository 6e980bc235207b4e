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
#include "engine/dataset/record_scan.h"
#include "engine/dataset/uxbfds.h"
#include "engine/index/index_build.h"
#include "engine/table/open_failure.h"
#include "components/TableCodec.h"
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
  // A table's name is its alias, which must be unique in the process: a
  // second store (a test of two programs on one folder) numbers its own.
  static int stores_made = 0;
  const std::string n = ++stores_made > 1 ? std::to_string(stores_made) : std::string();
  notes_ = std::make_unique<xb::TXbDbf>("XbNotes" + n);
  trash_ = std::make_unique<xb::TXbDbf>("XbTrash" + n);
  xb::ConfigureNotesTable(*notes_);
  xb::DeclareNotesFields(*notes_);
  xb::ConfigureNotesTable(*trash_);
  xb::DeclareNotesFields(*trash_);
  templates_ = std::make_unique<TemplateStore>("XbDefaults" + n);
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

xb::TXbDbf& XbNoteStore::table(size_t n) {
  if (n == 0) return *notes_;
  return n == 1 ? *trash_ : templates_->table();
}

bool XbNoteStore::writable() {
  if (read_only_.isEmpty()) return true;
  last_error_ = read_only_;
  return false;
}

void XbNoteStore::readRunStatus() { run_ = std::make_unique<RunRecord>(folder_); }

const RunStatus& XbNoteStore::runStatus() const {
  static const RunStatus kNone;
  return run_ ? run_->status() : kNone;
}

bool XbNoteStore::isOpen() const { return notes_->Active() && trash_->Active() && templates_->isOpen(); }

void XbNoteStore::fail(const QString& what) { last_error_ = WithEngineError(what); }

StoreResult XbNoteStore::run(const QString& failedText, const std::function<StoreResult()>& command) {
  BusyGuard guard(busy_);
  if (!guard.entered()) {
    last_error_ = tr("the notes store is busy with another command");
    return StoreResult::Busy;
  }
  return attempt(failedText, command);
}

StoreResult XbNoteStore::attempt(const QString& failedText, const std::function<StoreResult()>& command) {
  try {
    return command();
  } catch (const std::exception& e) {
    for (xb::TXbDbf* t : {notes_.get(), trash_.get(), &templates_->table()}) DropPendingEdit(*t);
    if (OutcomeOfThrownWrite() == WriteOutcome::LockRefused) {
      // A memo put (a new note's text) that another program's memo lock
      // refused: the record was not written, and the window tries again.
      return ResultOfWrite(WriteOutcome::LockRefused, last_error_, failedText,
                           TextsLockedText());
    }
    last_error_ = WithEngineError(failedText, e);
    return StoreResult::Failed;
  }
}

namespace {

const char* const kTableNames[3][3] = {{"notes.dbf", "notes.dbt", "notes.mdx"},
                                       {"Trash.dbf", "Trash.dbt", "Trash.mdx"},
                                       {"defaults.dbf", "defaults.dbt", "defaults.mdx"}};

QString FromEngine(const std::string& text) { return QString::fromLocal8Bit(text.c_str()); }

// Why the last open failed, as a user can act on it, with the system's or
// the engine's own words.
QString OpenFailureText() {
  const xb::OpenFailure& why = xb::LastOpenFailure();
  QString cause;
  switch (why.cause) {
    case xb::OpenCause::kMissing: cause = XbNoteStore::tr("it is missing"); break;
    case xb::OpenCause::kReadOnly: cause = XbNoteStore::tr("the folder cannot be written"); break;
    case xb::OpenCause::kDiskFull: cause = XbNoteStore::tr("the disk is full"); break;
    case xb::OpenCause::kInUse: cause = XbNoteStore::tr("another program has it to itself"); break;
    case xb::OpenCause::kDamaged: cause = XbNoteStore::tr("it is damaged"); break;
    case xb::OpenCause::kNone:
    case xb::OpenCause::kOther: break;
  }
  QString detail = FromEngine(why.reason);
  if (detail.isEmpty() && xb::ErrorCode() != 0) detail = FromEngine(xb::ErrorText());
  if (!why.file.empty() && !detail.contains(FromEngine(why.file)))
    detail = FromEngine(why.file) + (detail.isEmpty() ? QString() : QStringLiteral(": ") + detail);
  if (cause.isEmpty()) return detail;
  return detail.isEmpty() ? cause : cause + QStringLiteral(" (") + detail + ')';
}

bool FolderCannotBeWritten(const xb::OpenFailure& why) {
  return why.cause == xb::OpenCause::kReadOnly || why.cause == xb::OpenCause::kDiskFull;
}

}  // namespace

bool XbNoteStore::open(QStringList* failedPaths) {
  if (run_ && !run_->status().unwritable.isEmpty()) setReadOnly(run_->status().unwritable);
  bool ok = true;
  for (size_t n = 0; n < 3; ++n) {
    if (openTable(n)) continue;
    if (failedPaths) failedPaths->append(fileIn(folder_, kTableNames[n][0]));
    ok = false;
  }
  if (ok && read_only_.isEmpty()) packIfDue();
  for (size_t n = 0; n < watches_.size(); ++n) watchFiles(n);
  generation_schedule_.started(clock_.now());
  return ok;
}

void XbNoteStore::setReadOnly(const QString& reason) {
  read_only_ = tr("The notes folder %1 cannot be written (%2): the notes are shown, but no change "
                  "can be saved until it can be written again.")
                   .arg(QDir::toNativeSeparators(folder_), reason);
  startup_notes_.append(read_only_);
}

bool XbNoteStore::openTable(size_t n) {
  xb::TXbDbf& t = table(n);
  const QString path = fileIn(folder_, kTableNames[n][0]);
  std::array<bool, 3> existed;
  for (size_t i = 0; i < 3; ++i) existed[i] = QFile::exists(fileIn(folder_, kTableNames[n][i]));
  // What the open found wrong with the index (and mended), taken before
  // SetIndexTo forgets it.
  xb::OpenFailure indexFailure;
  bool indexOpen = true;
  const auto tableOpened = [&] {
    indexFailure = xb::LastOpenFailure();
    indexOpen = xb::ErrorCode() == 0;
  };
  const auto attemptOpen = [&] {
    const bool readOnly = !read_only_.isEmpty();
    t.SetReadOnly(readOnly);
    // A folder that cannot be written can take no new table either.
    t.SetCreateIfNotFound(!readOnly);
    xb::ClearOpenFailure();
    return run(tr("Unable to open ") + path, [&] {
             xb::ClearErrorCode();
             if (n == 2) {
               templates_->open(path, tableOpened);
             } else {
               t.SetDbfFileName(path.toStdString());
               t.Open();
               tableOpened();
               // The open took the production index already; opening it
               // again would only log out of the table's semaphore file
               // and in again (a file removed and made on the disk).
               if (!indexOpen) t.SetIndexTo("");
             }
             return t.Active() ? StoreResult::Done : StoreResult::Failed;
           }) == StoreResult::Done;
  };
  bool opened = attemptOpen();
  if (!opened && read_only_.isEmpty() && FolderCannotBeWritten(xb::LastOpenFailure())) {
    // Read-only or full: the notes are still shown, and nothing is written.
    setReadOnly(FromEngine(xb::LastOpenFailure().reason));
    opened = attemptOpen();
  }
  if (!opened) {
    last_error_ = tr("Unable to open ") + path;
    const QString why = OpenFailureText();
    if (!why.isEmpty()) last_error_ += QStringLiteral(": ") + why;
    startup_notes_.append(last_error_);
    // A table that could not be made leaves no empty or half-made files
    // behind, which the next start would take for a damaged table.
    for (size_t i = 0; i < 3; ++i) {
      const QString file = fileIn(folder_, kTableNames[n][i]);
      if (!existed[i] && QFile::exists(file)) QFile::remove(file);
    }
    return false;
  }
  // The open mended what it could: a damaged or missing index is built again
  // from the table. The user learns of it, but not of a table made new.
  const xb::OpenFailure& why = indexFailure;
  if (existed[0] && why.kind == xb::OpenFileKind::kIndex &&
      (why.cause == xb::OpenCause::kDamaged || why.cause == xb::OpenCause::kMissing)) {
    const QString index = fileIn(folder_, kTableNames[n][2]);
    QString note = why.cause == xb::OpenCause::kMissing
                       ? tr("The index %1 of %2 was missing").arg(index, path)
                       : tr("The index %1 of %2 was damaged (%3)").arg(index, path, FromEngine(why.reason));
    note += indexOpen ? tr("; it was built again from the table.")
                      : tr("; it could not be built again, so the notes are read without it.");
    startup_notes_.append(note);
  }
  xb::ClearErrorCode();
  if (n == 0 && !existed[0]) new_folder_ = true;
  if (n == 0 && !existed[0] && welcome_scale_ > 0 && read_only_.isEmpty()) {
    // A new notes folder: only a note to read, so a failure to add it is
    // no reason to stop the start.
    run(tr("The welcome note could not be written"),
        [&] { return appendNote(WelcomeNote(clock_.now().date(), welcome_scale_), nullptr); });
  }
  return true;
}

QString XbNoteStore::unreadableTexts() {
  // A memo file cut short (a disk that filled, a copy that stopped) leaves
  // notes whose text cannot be read. Each is named, and its record keeps
  // its memo reference: the windows show the note without its text and
  // never store one over it.
  xb::RecordScan scan;
  const QString path = fileIn(folder_, kTableNames[0][0]);
  if (!isOpen() || !scan.Open(path.toStdString(), xb::NotesTablesAreOem())) return {};
  const int caption = scan.FieldNumber(field::kDesc);
  const int memo = scan.FieldNumber(field::kMemo);
  if (memo == 0) return {};
  QStringList unreadable;
  const int count = scan.RecordCount();
  for (int first = 1; first <= count; first += 256) {
    if (!scan.Read(first, 256)) break;
    for (int rec = scan.first(); rec < scan.first() + scan.count(); ++rec) {
      if (scan.Deleted(rec)) continue;
      std::string text;
      const int32_t block = scan.MemoBlock(rec, memo);
      if (block == 0 || scan.ReadMemo(rec, block, text)) continue;
      const QString name = caption > 0 ? TableCodec::decode(std::string(scan.Field(rec, caption))).trimmed() : QString();
      unreadable.append(tr("\"%1\" (record %2)")
                            .arg(name.isEmpty() ? tr("(no caption)") : name)
                            .arg(rec));
    }
  }
  if (unreadable.isEmpty()) return {};
  return tr("The text of %n note(s) cannot be read from %1. Each shows without its "
            "text, and its text is kept in the file as it is for a repair (xbtool "
            "check tells more):\n",
            nullptr, int(unreadable.size()))
             .arg(fileIn(folder_, kTableNames[0][1])) +
         unreadable.join('\n');
}

void XbNoteStore::watchFiles(size_t n) {
  watches_[n].reset(fileIn(folder_, kTableNames[n][0]), fileIn(folder_, kTableNames[n][1]),
                    fileIn(folder_, kTableNames[n][2]));
}

bool XbNoteStore::reopen(size_t n) {
  const QString path = fileIn(folder_, kTableNames[n][0]);
  const StoreResult result = run(tr("%1 could not be opened again").arg(path), [&] {
    xb::TXbDbf& t = table(n);
    const std::string tag = t.Active() ? t.CurrentTag() : std::string();
    if (n == 2) {
      templates_->close();
      if (!templates_->open(path)) return StoreResult::Failed;
      return StoreResult::Done;
    }
    if (t.Active()) t.Close();
    t.SetDbfFileName(path.toStdString());
    t.Open();
    t.SetIndexTo("");
    if (!tag.empty()) t.SetOrderToTag(tag);
    return xb::ErrorCode() == 0 ? StoreResult::Done : StoreResult::Failed;
  });
  return result == StoreResult::Done;
}

TableChanges XbNoteStore::lookForChanges() {
  TableChanges changes;
  if (busy_ || !isOpen()) return changes;
  const TableChange kinds[] = {TableChange::Notes, TableChange::Trash, TableChange::Templates};
  for (size_t n = 0; n < watches_.size(); ++n) {
    switch (watches_[n].look()) {
      case TableWatch::Seen::Same: break;
      case TableWatch::Seen::Changed: changes |= kinds[n]; break;
      case TableWatch::Seen::Replaced:
        // The open files are the old ones, which nobody writes any more. A
        // table caught halfway through being replaced (its memo not yet)
        // is seen replaced again at the next look, and opened again then.
        if (reopen(n)) {
          watchFiles(n);
          changes |= kinds[n];
        } else {
          watches_[n].forget();  // every look tries again
        }
        break;
    }
  }
  return changes;
}

void XbNoteStore::packIfDue() {
  if (!run_ || !run_->status().packTables) return;
  // Another copy has the tables open: a pack would be refused anyway, and
  // the start goes on without it; the recovery waits (recoverWhenAlone).
  if (run_->othersRunning()) return;
  bool packed = true;
  for (xb::TXbDbf* table : {notes_.get(), trash_.get(), &templates_->table()}) {
    run(tr("%1 could not be packed").arg(QString::fromStdString(table->DbfFileName())), [&] {
      xb::ClearErrorCode();
      if (table->Pack()) return StoreResult::Done;
      packed = false;
      // A table another program holds is refused without an error: the
      // pack is only put off. Anything else the user is told.
      if (xb::ErrorCode() != 0)
        startup_notes_.append(WithEngineError(
            tr("%1 could not be packed").arg(QString::fromStdString(table->DbfFileName()))));
      return StoreResult::Failed;
    });
  }
  if (!packed) return;
  const QString error = run_->status().uncleanStop ? run_->recovered(true) : run_->packed();
  if (!error.isEmpty()) startup_notes_.append(error);
}

void XbNoteStore::recoverWhenAlone() {
  if (!run_ || !run_->status().uncleanStop || !isOpen() || run_->othersRunning()) return;
  // The pack waits for a start that has the tables alone, since it would
  // number the records anew under the open windows; rebuilding the indexes
  // keeps every record where it is.
  const StoreResult result = run(tr("The indexes could not be rebuilt"), [&] {
    text_index_->releaseFiles();
    for (xb::TXbDbf* table : {notes_.get(), trash_.get(), &templates_->table()}) {
      xb::ClearErrorCode();
      const std::string tag = table->CurrentTag();
      // Refused while another program has the table open: tried again at
      // the next call.
      if (!table->CheckOpen("Reindex") || !xb::Reindex()) return StoreResult::Failed;
      table->ResyncFromEngine();
      table->SetOrderToTag(tag);
    }
    return StoreResult::Done;
  });
  for (size_t n = 0; n < watches_.size(); ++n) watchFiles(n);
  if (result == StoreResult::Done) {
    const QString error = run_->recovered(false);
    if (!error.isEmpty()) last_error_ = error;
  }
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
    last_error_ = tr("The note could not be found: ") + QString::fromStdString(e.what());
    found = false;
  }
  notes_->SetOrderToTag(previous);
  return found;
}

QList<NoteRecord> XbNoteStore::showingNotes() {
  QList<NoteRecord> found;
  run(tr("The notes could not be read"), [&] {
    if (!notes_->Active()) return StoreResult::Done;
    if (!notes_->SetOrderToTag(tag::kShowing)) {
      // Without its index (one that could not be built again) the table is
      // read record by record.
      xb::ClearErrorCode();
      for (notes_->GoTop(); !notes_->IsEOF(); notes_->Skip(1))
        if (!notes_->Deleted() && FieldFlag(*notes_, field::kShowing)) found.append(ReadNoteRecord(*notes_));
      return StoreResult::Done;
    }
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

std::optional<NoteRecord> XbNoteStore::readNote(int recNo, StoreResult* result) {
  std::optional<NoteRecord> note;
  const StoreResult r = run(tr("The note could not be read"), [&] {
    if (!moveToNote(recNo)) return StoreResult::NoRecord;
    note = ReadNoteRecord(*notes_);
    return StoreResult::Done;
  });
  if (result) *result = r;
  return note;
}

QList<NoteListEntry> XbNoteStore::noteList(int limit, bool* more) {
  QList<NoteListEntry> found;
  if (more) *more = false;
  run(tr("The notes could not be read"), [&] {
    if (!notes_->Active()) return StoreResult::Done;
    notes_->SetOrderTo(0);
    for (notes_->GoTop(); !notes_->IsEOF(); notes_->Skip(1)) {
      if (notes_->Deleted()) continue;
      if (limit > 0 && found.size() == limit) {
        if (more) *more = true;
        break;
      }
      found.append({notes_->RecNo(), NoteTitleOf(*notes_), FieldFlag(*notes_, field::kShowing)});
    }
    return StoreResult::Done;
  });
  return found;
}

StoreResult XbNoteStore::setHandle(int recNo, int handle) {
  return run(tr("The note could not be written"), [&] {
    if (!writable()) return StoreResult::Failed;
    if (!moveToNote(recNo)) return StoreResult::NoRecord;
    const WriteOutcome outcome = RewriteWithLock(*notes_, [&] {
      // An unchanged handle is not written: every write is a change the
      // other programs on the folder look at.
      if (notes_->GetFieldInt(field::kHandle) == handle) return false;
      notes_->PutFieldInt(field::kHandle, handle);
      return true;
    });
    return ResultOfWrite(outcome, last_error_, tr("The note could not be written"));
  });
}

NoteRecord XbNoteStore::newNoteFromTemplate(int number, int handle, QSize screen, StoreResult* result) {
  NoteRecord note;
  const StoreResult r = run(tr("The note could not be made"), [&] {
    if (!isOpen() || !writable()) return StoreResult::Failed;
    number = templates_->moveToForNewNote(number);
    if (xb::ErrorCode() != 0) {
      fail(tr("The template could not be read"));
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
        ResultOfWrite(AppendWithLock(*notes_), last_error_, tr("The note could not be written"));
    if (appended == StoreResult::Done) note.recNo = notes_->RecNo();
    return appended;
  });
  if (r != StoreResult::Done) note.recNo = 0;
  if (result) *result = r;
  return note;
}

namespace {

// Whether writing `fields` of `mine` over the record `now` would put away a
// caption or a text that another program wrote since the record was
// `expected`.
bool Overwrites(NoteFields fields, const NoteRecord& mine, const NoteRecord& now, const NoteRecord& expected) {
  const bool text = fields.testFlag(NoteField::Text) && now.rtf != mine.rtf &&
                    (now.rtf != expected.rtf || now.textError != expected.textError);
  const bool caption =
      fields.testFlag(NoteField::Caption) && now.caption != mine.caption && now.caption != expected.caption;
  return text || caption;
}

// Of two changes of one caption or text, this program's goes to the
// record; the other is kept as a note of its own, shown beside it, without
// the reminder and expiry that would otherwise fire twice.
NoteRecord ConflictNote(const NoteRecord& theirs) {
  NoteRecord kept = theirs;
  kept.caption = ConflictCaption(theirs.caption);
  kept.geometry.translate(24, 24);
  kept.showing = true;
  kept.collapsed = false;
  kept.alarmActive = false;
  kept.expires = false;
  return kept;
}

// A store gives up keeping others' changes after this many in a row and
// writes: another program that rewrites the note faster than this one can
// lock it would otherwise keep it waiting for ever.
constexpr int kConflictRounds = 3;

}  // namespace

StoreResult XbNoteStore::appendNote(const NoteRecord& note, NoteRecord* appended) {
  StartNewRecord(*notes_);
  PutNoteFields(*notes_, note, kAllNoteFields);
  notes_->PutFieldStr(field::kDateCreate, DateToTableText(clock_.now().date()));
  notes_->PutField(field::kNoteBoard, note.board.toStdString());
  const StoreResult result =
      ResultOfWrite(AppendWithLock(*notes_), last_error_, tr("The note could not be written"));
  if (result == StoreResult::Done && appended) *appended = ReadNoteRecord(*notes_);
  return result;
}

StoreResult XbNoteStore::keepAsNewNote(const NoteChange& change, StoredNote& stored) {
  // Without what the window last read there is nothing to tell a user's
  // typing from the record's; nor is there anything to keep when the user
  // typed nothing.
  if (!change.base || !(change.fields & (NoteField::Text | NoteField::Caption))) return StoreResult::NoRecord;
  NoteRecord mine = change.note;
  mine.caption = ConflictCaption(mine.caption);
  if (!change.fields.testFlag(NoteField::Showing)) mine.showing = true;
  return appendNote(mine, &stored.record);
}

StoredNote XbNoteStore::storeNote(const NoteChange& change) {
  StoredNote stored;
  const QString failed = tr("The note could not be written");
  const int recNo = change.note.recNo;
  stored.result = run(failed, [&] {
    if (!writable()) return StoreResult::Failed;
    // What the record should hold where this store writes; another
    // program's caption or text found there instead is kept first.
    std::optional<NoteRecord> expected = change.base;
    for (int round = 0;; ++round) {
      if (!moveToNote(recNo)) return keepAsNewNote(change, stored);
      std::optional<NoteRecord> theirs;
      const WriteOutcome outcome = RewriteWithLock(*notes_, [&] {
        if (expected && round < kConflictRounds) {
          NoteRecord now = ReadNoteRecord(*notes_);
          if (Overwrites(change.fields, change.note, now, *expected)) {
            theirs = std::move(now);
            return false;
          }
        }
        PutNoteFields(*notes_, change.note, change.fields);
        return true;
      });
      if (outcome == WriteOutcome::Gone) return keepAsNewNote(change, stored);
      if (!theirs) {
        const StoreResult result = ResultOfWrite(outcome, last_error_, failed);
        if (result == StoreResult::Done && moveToNote(recNo)) stored.record = ReadNoteRecord(*notes_);
        return result;
      }
      // Nothing of this store is written until the other caption and text
      // are safe: when they cannot be kept, the window tries again later.
      NoteRecord kept;
      const StoreResult keptResult = appendNote(ConflictNote(*theirs), &kept);
      if (keptResult != StoreResult::Done) return keptResult;
      stored.conflictRecNo = kept.recNo;
      expected = std::move(theirs);
    }
  });
  return stored;
}

StoreResult XbNoteStore::trashNote(const NoteRecord& note) {
  return run(tr("The note could not be written"), [&] {
    if (!writable()) return StoreResult::Failed;
    if (!moveToNote(note.recNo)) return StoreResult::NoRecord;
    return ResultOfWrite(MoveToTrash(*notes_, *trash_), last_error_, tr("The note could not be written"));
  });
}

QList<TemplateEntry> XbNoteStore::templates() {
  QList<TemplateEntry> list;
  run(tr("The templates could not be read"), [&] {
    templates_->entries(list);
    return StoreResult::Done;
  });
  return list;
}

std::optional<TemplateContent> XbNoteStore::readTemplate(int number) {
  std::optional<TemplateContent> content;
  const QString failed = tr("Template %1 could not be read").arg(number);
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
  return run(tr("The template could not be written"), [&] {
    if (!writable()) return StoreResult::Failed;
    if (!templates_->moveTo(number)) return StoreResult::NoRecord;
    return ResultOfWrite(templates_->write(content), last_error_, tr("The template could not be written"),
                         tr("The template is locked by another program."));
  });
}

StoreResult XbNoteStore::resetTemplate(int number) { return updateTemplate(number, RemovedTemplate(number)); }

bool XbNoteStore::checkExpiredNotes(ExpiryCheck mode, const CheckCallbacks& callbacks) {
  QList<int> expired;
  // A check that comes while another command waits is simply skipped: the
  // next one comes a minute later.
  const StoreResult listed = run(tr("The expired notes could not be checked"), [&] {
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
  const QString failed = tr("An expired note could not be hidden");
  bool expired = false;
  bool showing = false;
  bool toTrash = false;
  const StoreResult found = run(failed, [&] {
    if (!moveToNote(recNo)) return StoreResult::NoRecord;
    expired = IsNoteExpired(ReadExpirySchedule(*notes_), clock_.now());
    showing = FieldFlag(*notes_, field::kShowing);
    toTrash = FieldFlag(*notes_, field::kExpireTrsh);
    return StoreResult::Done;
  });
  if (found == StoreResult::Failed) return found;
  if (found != StoreResult::Done || !expired) return StoreResult::Done;
  // From the timer the note's own window hides it, so its last edits are
  // stored with it. A note marked showing without a window here is marked
  // hidden directly, as at start-up.
  const bool windowHidIt =
      showing && mode == ExpiryCheck::Timer && callbacks.hideNoteWindow && callbacks.hideNoteWindow(recNo);
  const StoreResult hidden = run(failed, [&] {
    if (!writable()) return StoreResult::Done;  // nothing can be hidden for good; it was said at start
    if (showing && !windowHidIt && moveToNote(recNo)) {
      const WriteOutcome outcome = RewriteWithLock(*notes_, [&] {
        PutFieldFlag(*notes_, field::kShowing, false);
        return true;
      });
      // A refused lock leaves the note showing until the next check.
      if (outcome == WriteOutcome::Failed) {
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
  const StoreResult listed = run(tr("The reminders could not be checked"), [&] {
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
  const StoreResult read = run(tr("A reminder could not be read"), [&] {
    if (!moveToNote(recNo)) return StoreResult::NoRecord;
    const QDateTime now = clock_.now();
    const ReminderSchedule schedule = ReadReminderSchedule(*notes_);
    if (!IsReminderDue(schedule, now)) return StoreResult::Done;
    if (!read_only_.isEmpty()) {
      // Nothing can be recorded in the table: the firing is remembered for
      // the run, or the alarm would ring again every minute of the day.
      const QString firing = now.date().toString(Qt::ISODate) + ' ' + schedule.time.toString();
      if (fired_unrecorded_.value(recNo) == firing) return StoreResult::Done;
      fired_unrecorded_.insert(recNo, firing);
      note = ReadNoteRecord(*notes_);
      return StoreResult::Done;
    }
    // The firing is recorded before the alarm opens; when the record
    // cannot be written the alarm still opens and the reminder stays due.
    // Under the lock the reminder is tested again: of two programs on one
    // folder, the one that recorded the firing first rings.
    bool stillDue = true;
    const WriteOutcome outcome = RewriteWithLock(*notes_, [&] {
      stillDue = IsReminderDue(ReadReminderSchedule(*notes_), now);
      if (stillDue) PutReminderFired(*notes_, now.date());
      return stillDue;
    });
    if (outcome == WriteOutcome::Gone || !stillDue) return StoreResult::Done;
    if (outcome == WriteOutcome::Failed) {
      fail(tr("A reminder's firing could not be recorded"));
      recorded = false;
    }
    if (moveToNote(recNo)) note = ReadNoteRecord(*notes_);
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
    failures.append(tr("%1 could not be closed: %2")
                        .arg(QString::fromStdString(table.DbfFileName()), QString::fromStdString(e.what())));
    last_error_ = failures.last();
  }
}

bool XbNoteStore::backupNotes(const Progress& progress) {
  const QString caption = tr("Back Up");
  const QString step = tr("Backing up notes file");
  const QString backup = fileIn(folder_, "Backup");
  if (!QDir(folder_).mkpath(backup)) {
    last_error_ = tr("The notes could not be backed up: %1 could not be made").arg(backup);
    return false;
  }
  const char* names[] = {"Notes.dbf", "Notes.dbt", "Notes.mdx"};
  int done = 0;
  if (progress) progress(caption, step, done, 6);
  for (const char* name : names) {
    const QString target = fileIn(folder_, QStringLiteral("Backup/") + name);
    if (QFile::exists(target) && !QFile::remove(target)) {
      last_error_ = tr("The notes could not be backed up: %1 could not be replaced").arg(target);
      return false;
    }
    if (progress) progress(caption, step, ++done, 6);
  }
  bool ok = true;
  for (const char* name : names) {
    const QString source = fileIn(folder_, name);
    const QString target = fileIn(folder_, QStringLiteral("Backup/") + name);
    if (QFile::exists(source) && !CopyDataFile(source, target)) {
      last_error_ = tr("The notes could not be backed up: %1 could not be copied to %2").arg(source, target);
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
  const QString caption = tr("Compacting");
  const QString step = tr("Compacting Trash Bin");
  if (progress) progress(caption, step, done, total);
  while (!trash_->IsEOF()) {
    // A record another program keeps locked stays; the pack below skips
    // it as it skips any record not marked deleted.
    const WriteOutcome outcome = DeleteWithLock(*trash_);
    if (outcome == WriteOutcome::Failed) {
      fail(tr("The trash could not be emptied"));
      return false;
    }
    if (outcome == WriteOutcome::LockRefused) break;
    if (progress) progress(caption, step, ++done, total);
    trash_->GoTop();
  }
  if (!trash_->Pack()) {
    fail(tr("The trash could not be packed"));
    return false;
  }
  return true;
}

bool XbNoteStore::makeGeneration(int keep, const Progress& progress) {
  const QString caption = tr("Back Up");
  const QString step = tr("Making the daily backup");
  if (progress) progress(caption, step, 0, 1);
  BackupGenerations generations(folder_);
  const bool made = generations.make(clock_.now().date(), keep);
  if (!made) last_error_ = generations.lastError();
  if (progress) progress(caption, step, 1, 1);
  return made;
}

bool XbNoteStore::backUpIfDue(int keep) {
  // A store busy with another command (a lock wait) is asked again at the
  // next minute's check: the 24 hours start again only once it was tried.
  if (keep <= 0 || busy_ || !isOpen() || !read_only_.isEmpty() ||
      !generation_schedule_.dueWhileRunning(clock_.now()))
    return true;
  // Through run(): no command of this store writes while the tables are
  // read, and a failure reaches lastError() the one way.
  return run(tr("The daily backup could not be made"), [&] {
           return makeGeneration(keep, {}) ? StoreResult::Done : StoreResult::Failed;
         }) == StoreResult::Done;
}

bool XbNoteStore::shutDown(const ShutDownOptions& options) {
  QStringList failures;
  // Each step runs whatever became of the one before: a backup that failed
  // still lets the trash be emptied and every table be closed.
  auto step = [&](const QString& failedText, const std::function<bool()>& body) {
    if (attempt(failedText, [&] { return body() ? StoreResult::Done : StoreResult::Failed; }) != StoreResult::Done)
      failures.append(last_error_);
  };
  const StoreResult result = run(tr("The notes could not be shut down"), [&] {
    // A folder that cannot be written gets no backup and no trash emptied
    // at the end either, and its Config.cfg is not expected to take the
    // clean stop (the run file, if this copy could make one, still goes).
    const bool writable = read_only_.isEmpty();
    step(tr("The clean stop could not be recorded"), [&] {
      QString error;
      if (!run_ || run_->recordCleanStop(&error) || !writable) return true;
      last_error_ = tr("The clean stop could not be recorded: ") + error;
      return false;
    });
    text_index_->close();
    closeTable(*notes_, failures);
    closeTable(templates_->table(), failures);
    if (writable && options.backupNotes)
      step(tr("The notes could not be backed up"), [&] { return backupNotes(options.progress); });
    if (writable && options.backupGenerations > 0)
      step(tr("The daily backup could not be made"), [&] { return makeGeneration(options.backupGenerations, options.progress); });
    if (writable && options.emptyTrash)
      step(tr("The trash could not be emptied"), [&] { return emptyTrash(options.progress); });
    closeTable(*trash_, failures);
    return failures.isEmpty() ? StoreResult::Done : StoreResult::Failed;
  });
  if (!failures.isEmpty()) last_error_ = failures.join('\n');
  return result == StoreResult::Done;
}

}  // namespace qp
