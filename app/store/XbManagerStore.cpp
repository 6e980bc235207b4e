#include "app/store/XbManagerStore.h"

#include "app/store/NoteFuncs.h"
#include "app/store/NoteTable.h"
#include "app/model/ProgramFolder.h"
#include "app/model/SearchText.h"
#include "app/store/WriteProtocol.h"
#include "app/store/notes_fields.h"
#include "components/XbGridModel.h"
#include "engine/dataset/field.h"
#include "engine/dataset/uxbfds.h"
#include "engine/table/error_state.h"

namespace qp {

namespace {

// What a search may spend converting notes whose text changed, on top of
// the raw pass over a table another program changed (a few tens of
// milliseconds for 10,000 notes): the whole answer stays within 100 ms.
constexpr int kSearchConvertMs = 40;

TXbGridColumn Column(const char* field, const QString& title, int width, bool flag = false) {
  TXbGridColumn c;
  c.fieldName = QString::fromLatin1(field);
  c.title = title;
  c.width = width;
  if (flag) c.displayValues = QStringLiteral("Y;N");
  return c;
}

// Notes made with a double click have no caption until the user gives one;
// the grid shows their first words instead (the model's blank text reader).
TXbGridColumn CaptionColumn(int width) {
  TXbGridColumn c = Column(field::kDesc, XbManagerStore::tr("Note Caption"), width);
  c.blankText = XbManagerStore::tr("(no caption)");
  return c;
}

QList<TXbGridColumn> NotesColumns() {
  using namespace field;
  return {CaptionColumn(205),
          Column(kShowing, XbManagerStore::tr("Showing"), 61, true),
          Column(kDateCreate, XbManagerStore::tr("Created"), 63),
          Column(kAlarmAct, XbManagerStore::tr("Reminder"), 49, true),
          Column(kAlarmAct, XbManagerStore::tr("Alarm"), 32, true),
          Column(kExpires, XbManagerStore::tr("Expires"), 40, true),
          Column(kExpireDate, XbManagerStore::tr("Expire Date"), -1)};
}

QList<TXbGridColumn> TrashColumns() {
  return {CaptionColumn(328), Column(field::kDateCreate, XbManagerStore::tr("Created"), 85)};
}


}  // namespace

XbManagerStore::XbManagerStore(QString programFolder, NoteTextIndex* textIndex)
    : folder_(std::move(programFolder)),
      own_index_(textIndex ? nullptr : std::make_unique<NoteTextIndex>(folder_)),
      index_(textIndex ? textIndex : own_index_.get()),
      convert_ms_(kSearchConvertMs) {
  if (!folder_.endsWith('/')) folder_ += '/';
  xb::DatasetLayerInit();
  xb::SetReportErrors(false);
  notes_ = std::make_unique<xb::TXbDbf>("XbNotesMaint");
  trash_ = std::make_unique<xb::TXbDbf>("XbTrashMaint");
  for (xb::TXbDbf* t : {notes_.get(), trash_.get()}) {
    xb::ConfigureNotesTable(*t);
    xb::DeclareNotesFields(*t);
  }
  notes_model_ = std::make_unique<TXbGridModel>(*notes_);
  notes_model_->setColumns(NotesColumns());
  notes_model_->setReadOnly(true);
  trash_model_ = std::make_unique<TXbGridModel>(*trash_);
  trash_model_->setColumns(TrashColumns());
  trash_model_->setReadOnly(true);
  // Captions as typed, also those DESC holds only in part (NoteExtras.h).
  for (TXbGridModel* model : {notes_model_.get(), trash_model_.get()})
    model->setFieldReader(QString::fromLatin1(field::kDesc), [](xb::TXbDbf& t) { return CaptionText(t); });
  for (TXbGridModel* model : {notes_model_.get(), trash_model_.get()}) model->setBlankTextReader(NoteTitleOf);
}

XbManagerStore::~XbManagerStore() {
  notes_model_.reset();
  trash_model_.reset();
  // The manager's window is gone: a table that cannot be closed has nobody
  // left to tell, and the program's own tables are not affected.
  for (xb::TXbDbf* t : {notes_.get(), trash_.get()}) attempt(tr("A table could not be closed"), [t] {
      if (t->Active()) t->Close();
    });
}

bool XbManagerStore::attempt(const QString& failedText, const std::function<void()>& step) {
  // The engine raises where it cannot go on; the manager reports, never stops.
  try {
    xb::ClearErrorCode();
    step();
    if (xb::ErrorCode() == 0) return true;
    last_error_ = WithEngineError(failedText);
  } catch (const std::exception& e) {
    last_error_ = WithEngineError(failedText, e);
  }
  return false;
}

StoreResult XbManagerStore::run(const QString& failedText, const std::function<StoreResult()>& command) {
  try {
    return command();
  } catch (const std::exception& e) {
    // A failed command leaves no half-made record behind.
    for (xb::TXbDbf* t : {notes_.get(), trash_.get()}) DropPendingEdit(*t);
    if (OutcomeOfThrownWrite() == WriteOutcome::LockRefused) {
      // A memo put (a restored note's text) that another program's memo
      // lock refused: nothing was written.
      return ResultOfWrite(WriteOutcome::LockRefused, last_error_, failedText,
                           TextsLockedText());
    }
    last_error_ = WithEngineError(failedText, e);
    return StoreResult::Failed;
  }
}

TXbColumnModel* XbManagerStore::notesModel() { return notes_model_.get(); }
TXbColumnModel* XbManagerStore::trashModel() { return trash_model_.get(); }

bool XbManagerStore::open() {
  const struct {
    xb::TXbDbf* table;
    const char* name;
  } tables[] = {{notes_.get(), "notes.dbf"}, {trash_.get(), "Trash.dbf"}};
  for (const auto& [table, name] : tables) {
    const QString path = fileIn(folder_, name);
    const bool opened = attempt(tr("Unable to open ") + path, [&] {
      table->SetDbfFileName(path.toStdString());
      table->Open();
      table->SetIndexTo("");
      table->GoTop();
    });
    if (!opened) return false;
  }
  return true;
}

QString XbManagerStore::templateFilter(int templateNumber) {
  // Compared whole: NOTEBOARD = "1" would also take the notes of template
  // 10, as "=" compares only as far as the shorter text.
  return QStringLiteral("trim(NOTEBOARD) == \"%1\"").arg(templateNumber);
}

void XbManagerStore::showPage(ManagerPage page, int templateNumber) {
  page_ = page;
  template_ = templateNumber;
  walked_rows_.reset();
  if (page == ManagerPage::Trash) {
    trash_model_->refresh();
    applySearch();
    return;
  }
  attempt(tr("The page could not be shown"), [&] {
        notes_->SetFilterTo("");
        switch (page) {
          case ManagerPage::AllNotes: notes_->SetOrderTo(0); break;
          case ManagerPage::ActiveReminders:
            notes_->SetOrderToTag(tag::kAlarmAct);
            notes_->SetFilterTo("ALARMACT == \"Y\"");
            break;
          case ManagerPage::Template:
            notes_->SetOrderToTag(tag::kBoard);
            notes_->SetFilterTo(templateFilter(templateNumber).toStdString());
            break;
          case ManagerPage::Trash: break;
        }
        notes_->GoTop();
  });
  notes_model_->refresh();
  applySearch();
}

void XbManagerStore::refresh() {
  attempt(tr("The trash could not be read again"), [&] { trash_->Refresh(); });
  attempt(tr("The notes could not be read again"), [&] { notes_->Refresh(); });
  walked_rows_.reset();
  notes_model_->refresh();
  trash_model_->refresh();
  applySearch();
}

void XbManagerStore::setSearch(const QString& query) {
  search_ = query.trimmed();
  applySearch();
}

NoteTextIndex::Table XbManagerStore::searchedTable() const {
  return page_ == ManagerPage::Trash ? NoteTextIndex::Table::Trash : NoteTextIndex::Table::Notes;
}

std::vector<int> XbManagerStore::pageRows() {
  xb::TXbDbf& table = page_ == ManagerPage::Trash ? *trash_ : *notes_;
  bool recordOrder = false;
  int count = 0;
  attempt(tr("The page could not be read"), [&] {
    recordOrder = table.CurrentTag().empty() && table.Filter().empty();
    count = table.RecordCount();
  });
  // In record order the page is every live record the grid's table holds,
  // which the index has just read: no walk through the table (tens of
  // milliseconds for 10,000 notes).
  if (recordOrder) return index_->liveRecords(searchedTable(), count);
  // An order and a filter are the table's to apply: walked once per
  // reading of the table, as the grid walks it, then kept.
  if (!walked_rows_) {
    walked_rows_.emplace();
    // A table that cannot be read further searches the rows found so far.
    attempt(tr("The page could not be read"), [&] {
      for (table.GoTop(); !table.IsEOF(); table.Skip(1)) walked_rows_->push_back(table.RecNo());
    });
  }
  return *walked_rows_;
}

std::vector<int> XbManagerStore::matches() {
  const FoldedQuery query(search_);
  const NoteTextIndex::Table table = searchedTable();
  std::vector<int> found;
  for (int recNo : pageRows()) {
    const FoldedText* text = index_->text(table, recNo);
    if (text && query.matches(*text)) found.push_back(recNo);
  }
  return found;
}

void XbManagerStore::applySearch() {
  TXbGridModel* model = page_ == ManagerPage::Trash ? trash_model_.get() : notes_model_.get();
  TXbGridModel* other = model == notes_model_.get() ? trash_model_.get() : notes_model_.get();
  if (other->hasRecordList()) other->setRecordList(std::nullopt);
  if (search_.isEmpty()) {
    if (model->hasRecordList()) model->setRecordList(std::nullopt);
    return;
  }
  // A search answers at once from the index as another program's changes
  // leave it: the raw pass over the changed table always runs to its end
  // (no note is matched on text its record no longer holds), but only the
  // notes converted within convert_ms_ take part; the others are left
  // out until prepareSearch() converts them and corrects the rows. Making
  // every conversion fit instead would fail for a table packed or copied
  // under the program, where thousands of records may move or change.
  index_->refresh(searchedTable(), QDeadlineTimer(convert_ms_));
  // A note that could not be read is searched by what could be; the
  // failure is kept for lastError().
  if (const QString error = index_->lastError(); !error.isEmpty()) last_error_ = error;
  found_ = matches();
  searched_generation_ = index_->generation();
  model->setRecordList(found_);
}

SearchSlice XbManagerStore::prepareSearch(int budgetMs) {
  SearchSlice slice;
  slice.done = index_->prepare(QDeadlineTimer(budgetMs));
  // Rows are corrected only from a settled table: during a pass, records
  // not read yet may still hold another note's text.
  if (search_.isEmpty() || index_->generation() == searched_generation_ || !index_->settled(searchedTable()))
    return slice;
  searched_generation_ = index_->generation();
  std::vector<int> found = matches();
  if (found == found_) return slice;
  found_ = std::move(found);
  (page_ == ManagerPage::Trash ? trash_model_ : notes_model_)->setRecordList(found_);
  slice.resultsChanged = true;
  return slice;
}

bool XbManagerStore::moveTo(xb::TXbDbf& table, int recNo) {
  if (recNo <= 0 || !table.Active()) return false;
  bool found = false;
  // A record that cannot be reached is not there: the caller answers
  // NoRecord, and lastError() says why.
  const bool reached = attempt(tr("The note could not be found"), [&] {
    table.Go(recNo);
    found = table.RecNo() == recNo && !table.Deleted();
  });
  return found && reached;
}

StoreResult XbManagerStore::resultOf(WriteOutcome outcome, const QString& what) {
  // A write changes the rows a page with an order or a filter walks.
  if (outcome == WriteOutcome::Written) walked_rows_.reset();
  return ResultOfWrite(outcome, last_error_, what);
}

std::optional<NoteRecord> XbManagerStore::readFrom(xb::TXbDbf& table, int recNo) {
  std::optional<NoteRecord> record;
  run(tr("The note could not be read"), [&] {
    if (!moveTo(table, recNo)) return StoreResult::NoRecord;
    record = ReadNoteRecord(table);
    return StoreResult::Done;
  });
  return record;
}

std::optional<NoteRecord> XbManagerStore::note(int recNo) { return readFrom(*notes_, recNo); }

std::optional<NoteRecord> XbManagerStore::trashedNote(int recNo) { return readFrom(*trash_, recNo); }

StoreResult XbManagerStore::setShowing(int recNo, bool showing) {
  const QString failed = tr("The note could not be written");
  return run(failed, [&] {
    if (!moveTo(*notes_, recNo)) return StoreResult::NoRecord;
    return resultOf(RewriteWithLock(*notes_,
                                    [&] {
                                      PutFieldFlag(*notes_, field::kShowing, showing);
                                      return true;
                                    }),
                    failed);
  });
}

void XbManagerStore::leaveEnd(xb::TXbDbf& table) {
  // A dataset left past its last record by a walk refuses the next append
  // with "at end" (1403): the table that receives a record starts from its
  // first one.
  if (table.IsEOF()) attempt(tr("The table could not be read"), [&] { table.GoTop(); });
}

StoreResult XbManagerStore::sendToTrash(int recNo) {
  leaveEnd(*trash_);
  const QString failed = tr("The note could not be moved to the trash");
  return run(failed, [&] {
    if (!moveTo(*notes_, recNo)) return StoreResult::NoRecord;
    return resultOf(MoveToTrash(*notes_, *trash_), failed);
  });
}

StoreResult XbManagerStore::restore(int trashRecNo) {
  leaveEnd(*notes_);
  return run(tr("The note could not be restored"), [&] {
    if (!moveTo(*trash_, trashRecNo)) return StoreResult::NoRecord;
    CopyNoteRecord(*trash_, *notes_);
    // Back hidden: its window is long gone, and "Show Note on Desktop"
    // brings it back where the user wants it.
    PutFieldFlag(*notes_, field::kShowing, false);
    const StoreResult appended =
        resultOf(AppendWithLock(*notes_), tr("The note could not be restored"));
    if (appended != StoreResult::Done) return appended;
    if (!moveTo(*trash_, trashRecNo)) return StoreResult::Done;
    // The note is back among the notes; a trash record that cannot be
    // deleted now leaves a copy in the trash rather than losing the note.
    return resultOf(DeleteWithLock(*trash_), tr("The trashed copy could not be deleted"));
  });
}

EmptyTrashResult XbManagerStore::emptyTrash(const std::function<void()>& between) {
  EmptyTrashResult result;
  // The records are listed first and then deleted one by one: a record
  // whose lock another program holds is passed over, not retried.
  std::vector<int> recNos;
  if (!attempt(tr("The trash could not be read"), [&] {
        trash_->SetFilterTo("");
        trash_->GoTop();
        while (!trash_->IsEOF()) {
          recNos.push_back(trash_->RecNo());
          trash_->Skip(1);
        }
      })) {
    result.failed = true;
    return result;
  }
  for (int recNo : recNos) {
    if (moveTo(*trash_, recNo)) {
      switch (DeleteWithLock(*trash_)) {
        case WriteOutcome::Written:
        case WriteOutcome::Gone: ++result.deleted; break;
        case WriteOutcome::LockRefused: ++result.locked; break;
        case WriteOutcome::Failed:
          result.failed = true;
          resultOf(WriteOutcome::Failed, tr("A trashed note could not be deleted"));
          break;
      }
    }
    if (between) between();
  }
  walked_rows_.reset();
  trash_model_->refresh();
  applySearch();
  return result;
}

QList<ExportNote> XbManagerStore::notesForExport(const QList<int>& recNos) {
  QList<ExportNote> out;
  auto add = [&] {
    const NoteRecord r = ReadNoteRecord(*notes_);
    out.append({r.caption, r.rtf});
  };
  // A note that cannot be read is left out; lastError() says why.
  const QString failed = tr("A note could not be read for the export");
  if (!recNos.isEmpty()) {
    for (int recNo : recNos)
      if (moveTo(*notes_, recNo)) attempt(failed, add);
    return out;
  }
  attempt(failed, [&] {
        // Every note, in record order, whatever page the manager shows.
        const std::string tag = notes_->CurrentTag();
        const std::string filter = notes_->Filter();
        notes_->SetFilterTo("");
        notes_->SetOrderTo(0);
        for (notes_->GoTop(); !notes_->IsEOF(); notes_->Skip(1)) add();
        if (!tag.empty()) notes_->SetOrderToTag(tag);
        if (!filter.empty()) notes_->SetFilterTo(filter);
  });
  return out;
}

}  // namespace qp
