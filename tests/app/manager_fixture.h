#pragma once
// A program folder with the notes store open and, when a test asks, a
// manager's tables over it: stored notes made the way note windows make
// them, and the captions a manager grid shows.
#include "app/store/XbManagerStore.h"
#include "components/XbGridModel.h"
#include "tests/app/store_fixture.h"

namespace qp {

inline QByteArray Rtf(const char* body) { return QByteArray("{\\rtf1\\ansi\\ansicpg1252 ") + body + "\\par}"; }

class ManagerTablesTest : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    store_ = OpenStore();
  }
  void TearDown() override {
    manager_.reset();
    store_.reset();
    StoreTest::TearDown();
  }
  // A stored note of template `board` with its caption and text.
  NoteRecord Note(const QString& caption, const QByteArray& rtf, int board = 1, bool showing = false,
                  bool alarm = false) {
    StoreResult result = StoreResult::Failed;
    NoteRecord note = store_->newNoteFromTemplate(board, 0, QSize(1000, 800), &result);
    EXPECT_EQ(result, StoreResult::Done);
    note.caption = caption;
    note.rtf = rtf;
    note.alarmActive = alarm;
    EXPECT_EQ(store_->updateNote(note, showing ? Showing::Shown : Showing::Hidden), StoreResult::Done);
    return note;
  }
  static QStringList Captions(TXbColumnModel* model) {
    auto* grid = static_cast<TXbGridModel*>(model);
    grid->fetchAll();
    QStringList out;
    for (int r = 0; r < grid->rowCount(); ++r) out << grid->index(r, 0).data().toString();
    return out;
  }

  std::unique_ptr<XbNoteStore> store_;
  std::unique_ptr<XbManagerStore> manager_;
};

}  // namespace qp
