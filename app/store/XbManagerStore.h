#pragma once
// The manager's tables: XbNotesMaint over notes.dbf and XbTrashMaint over
// Trash.dbf, opened shared beside the controller's own components, each
// shown through a TXbGridModel with the manager's columns. Writes take
// the same locks as every other write of the program (WriteProtocol.h).
//
// The search runs over the program's text index (NoteTextIndex.h): the
// rows of the page, kept when their text contains every word. A page in
// record order takes its rows from the index; a page with a tag order and
// a filter walks its table once per reading of the tables.
#include <QCoreApplication>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/store/NoteTextIndex.h"
#include "app/store/WriteProtocol.h"
#include "app/model/NotesManagerStore.h"

class TXbGridModel;
namespace xb {
class TXbDbf;
}

namespace qp {

class XbManagerStore : public NotesManagerStore {
  Q_DECLARE_TR_FUNCTIONS(XbManagerStore)

 public:
  // `textIndex` is the program's (the notes store's); without one the
  // manager keeps an index of its own for as long as it lives.
  explicit XbManagerStore(QString programFolder, NoteTextIndex* textIndex = nullptr);
  ~XbManagerStore() override;

  bool open() override;
  QString lastError() const override { return last_error_; }
  TXbColumnModel* notesModel() override;
  TXbColumnModel* trashModel() override;
  void showPage(ManagerPage page, int templateNumber = 0) override;
  void refresh() override;
  void setSearch(const QString& query) override;
  QString search() const override { return search_; }
  SearchSlice prepareSearch(int budgetMs) override;
  std::optional<NoteRecord> note(int recNo) override;
  std::optional<NoteRecord> trashedNote(int recNo) override;
  StoreResult setShowing(int recNo, bool showing) override;
  StoreResult sendToTrash(int recNo) override;
  StoreResult restore(int trashRecNo) override;
  EmptyTrashResult emptyTrash(const std::function<void()>& between) override;
  QList<ExportNote> notesForExport(const QList<int>& recNos) override;

  NoteTextIndex& textIndex() { return *index_; }
  // How long a search may convert notes whose text changed (tests set 0).
  void setSearchConvertMs(int ms) { convert_ms_ = ms; }
  xb::TXbDbf& notes() { return *notes_; }
  xb::TXbDbf& trash() { return *trash_; }
  // The filter expression of a template page.
  static QString templateFilter(int templateNumber);

 private:
  // Runs one step; an engine failure is kept for lastError() as
  // "<failedText>: <cause>" and gives false.
  bool attempt(const QString& failedText, const std::function<void()>& step);
  // A command with a result: an exception ends it with half-made edits
  // dropped and "<failedText>: <cause>" kept for lastError() (Locked when
  // it was a memo put another program's memo lock refused).
  StoreResult run(const QString& failedText, const std::function<StoreResult()>& command);
  std::optional<NoteRecord> readFrom(xb::TXbDbf& table, int recNo);
  // Puts `table` on the record; false when it is gone or deleted.
  bool moveTo(xb::TXbDbf& table, int recNo);
  void leaveEnd(xb::TXbDbf& table);
  StoreResult resultOf(WriteOutcome outcome, const QString& what);
  void applySearch();
  NoteTextIndex::Table searchedTable() const;
  // The rows of the page shown, in its order.
  std::vector<int> pageRows();
  // The page's rows whose text holds every word of the search.
  std::vector<int> matches();

  QString folder_;
  std::unique_ptr<xb::TXbDbf> notes_;
  std::unique_ptr<xb::TXbDbf> trash_;
  std::unique_ptr<TXbGridModel> notes_model_;
  std::unique_ptr<TXbGridModel> trash_model_;
  std::unique_ptr<NoteTextIndex> own_index_;
  NoteTextIndex* index_;
  ManagerPage page_ = ManagerPage::AllNotes;
  int template_ = 0;
  QString search_;
  std::optional<std::vector<int>> walked_rows_;
  std::vector<int> found_;
  quint64 searched_generation_ = 0;
  int convert_ms_;
  QString last_error_;
};

}  // namespace qp
