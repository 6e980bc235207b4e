// The dated backups as the restore dialog and --restore see them: the
// generations with their notes, and notes copied back without touching
// the ones already there.
#include "app/store/XbBackupStore.h"

#include <gtest/gtest.h>

#include "app/store/BackupGenerations.h"
#include "app/store/NoteTable.h"
#include "app/store/RestoreCommand.h"
#include "tests/app/store_fixture.h"

namespace qp {
namespace {

class XbBackupStoreTest : public StoreTest {
 protected:
  // Notes as a user left them on `day`, and that evening's generation.
  void Day(QDate day, const QStringList& captions) {
    clock_.time = QDateTime(day, QTime(9, 0));
    auto store = OpenStore();
    for (const QString& caption : captions) {
      NoteRecord note = NewNote(*store);
      note.caption = caption;
      note.rtf = "{\\rtf1\\ansi " + caption.toUtf8() + " list: milk, eggs and bread\\par}";
      ASSERT_EQ(store->updateNote(note, Showing::Shown), StoreResult::Done);
    }
    ShutDownOptions options;
    options.backupGenerations = 7;
    ASSERT_TRUE(store->shutDown(options)) << store->lastError().toStdString();
  }
  // The live notes: caption and SHOWING, in record order.
  QStringList LiveNotes() {
    auto store = OpenStore();
    QStringList list;
    xb::TXbDbf& notes = store->notes();
    notes.SetOrderTo(0);
    for (notes.GoTop(); !notes.IsEOF(); notes.Skip(1))
      list.append(FieldText(notes, field::kDesc) + (FieldFlag(notes, field::kShowing) ? "+" : "-"));
    return list;
  }
  const QDate monday_{2026, 6, 1};
};

TEST_F(XbBackupStoreTest, ListsEachGenerationWithItsNotesNewestFirst) {
  Day(monday_, {"Groceries"});
  Day(monday_.addDays(1), {"Garage"});
  XbBackupStore backups(folder());
  const QList<BackupGenerationInfo> generations = backups.generations();
  ASSERT_EQ(generations.size(), 2);
  EXPECT_EQ(generations[0].name, "2026-06-02");
  EXPECT_EQ(generations[0].date, monday_.addDays(1));
  EXPECT_EQ(generations[0].notes, 2);
  EXPECT_EQ(generations[1].notes, 1);
  const std::optional<QList<BackupNote>> notes = backups.notes("2026-06-02");
  ASSERT_TRUE(notes.has_value()) << backups.lastError().toStdString();
  ASSERT_EQ(notes->size(), 2);
  EXPECT_EQ((*notes)[1].caption, "Garage");
  EXPECT_EQ((*notes)[1].text.trimmed(), "Garage list: milk, eggs and bread");
  EXPECT_EQ((*notes)[1].created, monday_.addDays(1));
  EXPECT_EQ((*notes)[1].recNo, 2);
  EXPECT_FALSE(backups.notes("2026-06-09").has_value());
  EXPECT_TRUE(backups.lastError().contains("2026-06-09")) << backups.lastError().toStdString();
}

TEST_F(XbBackupStoreTest, RestoredNotesComeBackHiddenBesideTheNotesThereNow) {
  Day(monday_, {"Groceries", "Garage"});
  {
    // The next day the user trashes "Garage" and changes "Groceries".
    auto store = OpenStore();
    std::optional<NoteRecord> groceries = store->readNote(1);
    ASSERT_TRUE(groceries);
    groceries->caption = "Groceries (new)";
    ASSERT_EQ(store->updateNote(*groceries, Showing::Unchanged), StoreResult::Done);
    ASSERT_EQ(store->trashNote(*store->readNote(2)), StoreResult::Done);
    ASSERT_TRUE(store->shutDown({}));
  }
  XbBackupStore backups(folder());
  EXPECT_EQ(backups.restore("2026-06-01", {2, 1}), 2) << backups.lastError().toStdString();
  EXPECT_TRUE(backups.lastError().isEmpty());
  // Nothing there was overwritten; the copies are new records, hidden.
  EXPECT_EQ(LiveNotes(), QStringList({"Groceries (new)+", "Garage-", "Groceries-"}));
}

TEST_F(XbBackupStoreTest, NotesThatCannotBeRestoredAreNamedAndTheOthersStillCome) {
  Day(monday_, {"Groceries"});
  XbBackupStore backups(folder());
  EXPECT_EQ(backups.restore("2026-06-01", {5, 1}), 1);
  EXPECT_TRUE(backups.lastError().contains("no note 5")) << backups.lastError().toStdString();
  EXPECT_EQ(backups.restore("2025-01-01", {1}), 0);
  EXPECT_TRUE(backups.lastError().contains("2025-01-01"));
  // Another program holds the append lock: the note is not restored, and
  // the user is told why.
  auto other = OtherProgramNotes(folder());
  other->GoTop();  // makes its work area the current one
  ASSERT_TRUE(other->ALock());
  XbBackupStore locked(folder());
  EXPECT_EQ(locked.restore("2026-06-01", {1}), 0);
  EXPECT_TRUE(locked.lastError().contains("locked")) << locked.lastError().toStdString();
  other->UnLock();
  EXPECT_EQ(LiveNotes(), QStringList({"Groceries+", "Groceries-"}));
}

TEST_F(XbBackupStoreTest, TheCommandLineRestoresAndExitsWithItsOutcome) {
  Day(monday_, {"Groceries", "Garage"});
  EXPECT_EQ(RunRestoreListCommand(folder()), 0);
  EXPECT_EQ(RunRestoreCommand(folder(), "2026-06-01", {}), 0);
  EXPECT_EQ(RunRestoreCommand(folder(), "2026-06-01", {2}), 0);
  EXPECT_EQ(RunRestoreCommand(folder(), "2026-06-01", {9}), 1);
  EXPECT_EQ(RunRestoreCommand(folder(), "yesterday", {}), 1);
  EXPECT_EQ(LiveNotes(), QStringList({"Groceries+", "Garage+", "Garage-"}));
}

}  // namespace
}  // namespace qp
