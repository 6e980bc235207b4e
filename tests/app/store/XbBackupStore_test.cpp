// The dated backups as the restore dialog and --restore see them: the
// generations with their notes, and notes copied back without touching
// the ones already there.
#include "app/store/XbBackupStore.h"

#include <gtest/gtest.h>

#include <QFile>

#include "app/store/BackupGenerations.h"
#include "app/store/NoteTable.h"
#include "app/store/RestoreCommand.h"
#include "tests/app/store_fixture.h"
#include "tests/support/python.h"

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

// A note trashed on the day of a backup, with the trash emptied at that
// evening's stop, is in that generation's Trash.dbf only: it is listed after
// the notes with a "t" number and restored from there, while the plain
// numbers name the same notes as before.
TEST_F(XbBackupStoreTest, ANoteOnlyInABackupsTrashIsListedAndRestored) {
  Day(monday_, {"Groceries", "Garage"});
  {
    clock_.time = QDateTime(monday_.addDays(1), QTime(9, 0));
    auto store = OpenStore();
    NoteRecord receipt = NewNote(*store);
    receipt.caption = "Receipt";
    receipt.rtf = "{\\rtf1\\ansi warranty until 2029\\par}";
    ASSERT_EQ(store->updateNote(receipt, Showing::Shown), StoreResult::Done);
    ASSERT_EQ(store->trashNote(*store->readNote(receipt.recNo)), StoreResult::Done);
    ShutDownOptions options;
    options.backupGenerations = 7;
    options.emptyTrash = true;
    ASSERT_TRUE(store->shutDown(options)) << store->lastError().toStdString();
  }
  XbBackupStore backups(folder());
  const QList<BackupGenerationInfo> generations = backups.generations();
  ASSERT_EQ(generations.size(), 2);
  EXPECT_EQ(generations[0].notes, 2);
  EXPECT_EQ(generations[0].trashed, 1);
  EXPECT_EQ(generations[1].trashed, 0);
  const std::optional<QList<BackupNote>> notes = backups.notes("2026-06-02");
  ASSERT_TRUE(notes.has_value()) << backups.lastError().toStdString();
  QStringList listed;
  for (const BackupNote& n : *notes) listed.append(BackupNoteNumber(n.id()) + " " + n.caption);
  EXPECT_EQ(listed, QStringList({"1 Groceries", "2 Garage", "t1 Receipt"}));
  EXPECT_EQ(notes->last().text.trimmed(), "warranty until 2029");

  // The command line lists the same numbers and takes them back.
  testing::internal::CaptureStdout();
  EXPECT_EQ(RunRestoreCommand(folder(), "2026-06-02", {}), 0);
  const QStringList lines = QString::fromStdString(testing::internal::GetCapturedStdout()).split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 3);
  EXPECT_TRUE(lines[0].startsWith("    1  Groceries")) << lines[0].toStdString();
  EXPECT_TRUE(lines[2].startsWith("   t1  Receipt")) << lines[2].toStdString();
  EXPECT_EQ(RunRestoreCommand(folder(), "2026-06-02", {{1, true}, 2}), 0);
  EXPECT_EQ(RunRestoreCommand(folder(), "2026-06-02", {{2, true}}), 1);  // the trash had one note
  EXPECT_EQ(RunRestoreCommand(folder(), "2026-06-01", {{1, true}}), 1);  // and Monday's none
  EXPECT_EQ(LiveNotes(), QStringList({"Groceries+", "Garage+", "Receipt-", "Garage-"}));

  // As a reader that is not the program sees the notes table.
  xb::CloseAll();
  if (qptest::PythonWithDbf().empty()) GTEST_SKIP() << "no python3 with dbfread";
  const std::string read = qptest::RunCapture(
      qptest::PythonWithDbf() +
      " -c \"import dbfread,sys\nfor r in dbfread.DBF(sys.argv[1],encoding='cp437'): print(r['DESC'].strip(),r['SHOWING'],'warranty' in (r['MEMO'] or ''))\" '" +
      folder().toStdString() + "notes.dbf' 2>&1");
  EXPECT_EQ(read, "Groceries Y False\nGarage Y False\nReceipt N True\nGarage N False\n");
}

}  // namespace
}  // namespace qp
