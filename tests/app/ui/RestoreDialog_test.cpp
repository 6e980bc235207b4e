// The restore dialog over a store the test fills: the backups newest first,
// a backup's notes narrowed by the search, and the selected ones restored.
#include "app/ui/RestoreDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "tests/app/ui_fakes.h"

namespace qp {
namespace {

// A backup store held in memory: generations() hands back `list`, notes() answers from `notes_of`
// and sets `error` for a generation it does not hold, and restore() records each call and counts
// the notes it did not refuse.
class FakeBackups : public BackupStore {
 public:
  QList<BackupGenerationInfo> generations() override { return list; }
  std::optional<QList<BackupNote>> notes(const QString& generation) override {
    if (!notes_of.contains(generation)) {
      error = "The backup " + generation + " could not be read";
      return std::nullopt;
    }
    return notes_of.value(generation);
  }
  // Appends "generation:count" to `restored` on every call, but `asked` keeps only the latest
  // call's ids; an id equal to `refused` sets `error` and is left out of the returned count, so
  // ids 1 and 4 with 1 refused return 1.
  int restore(const QString& generation, const QList<BackupNoteId>& recNos) override {
    restored.append(generation + ":" + QString::number(recNos.size()));
    asked = recNos;
    int done = 0;
    for (const BackupNoteId& n : recNos) {
      if (n == BackupNoteId(refused))
        error = "The note is locked by another program.";
      else
        ++done;
    }
    return done;
  }
  QString lastError() const override { return error; }

  QList<BackupGenerationInfo> list;
  QHash<QString, QList<BackupNote>> notes_of;
  QStringList restored;
  QList<BackupNoteId> asked;
  // -1 matches none of the ids these tests use, so by default every note is restored.
  int refused = -1;
  QString error;
};

class RestoreDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The second generation has a count of -1 and no entry in `notes_of`, so notes() fails for it
    // and the dialog lists it as unreadable.
    backups_.list = {{"2026-06-02", QDate(2026, 6, 2), 3}, {"2026-06-01", QDate(2026, 6, 1), -1}};
    backups_.notes_of["2026-06-02"] = {
        {1, "Groceries", "milk, eggs and bread", QDate(2026, 5, 30), {}},
        {2, "Garage", "call about the tyres", QDate(2026, 5, 31), QDate(2026, 6, 9)},
        {4, "Café", "Ask about the crème brûlée", QDate(2026, 6, 1), {}},
    };
  }
  // A missing child fails the test without stopping it, and the caller still gets null back.
  template <typename T>
  static T* Child(QWidget* w, const char* name) {
    T* child = w->findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name;
    return child;
  }
  // Collects the column-0 text of the top-level rows that are not hidden, in order, because the
  // search hides rows rather than removing them.
  static QStringList Visible(QTreeWidget* tree) {
    QStringList shown;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
      if (!tree->topLevelItem(i)->isHidden()) shown.append(tree->topLevelItem(i)->text(0));
    return shown;
  }
  FakeBackups backups_;
  FakeAsk ask_;
};

TEST_F(RestoreDialogTest, ShowsTheNewestBackupsNotesAndNarrowsThemByTheSearch) {
  TFrmRestore dialog(backups_, ask_);
  auto* generations = Child<QListWidget>(&dialog, "LbGenerations");
  ASSERT_EQ(generations->count(), 2);
  EXPECT_TRUE(generations->item(0)->text().contains("3 notes"));
  EXPECT_TRUE(generations->item(1)->text().contains("cannot be read"));
  auto* notes = Child<QTreeWidget>(&dialog, "LvBackupNotes");
  EXPECT_EQ(Visible(notes), QStringList({"Groceries", "Garage", "Café"}));
  EXPECT_EQ(notes->topLevelItem(1)->text(1), "call about the tyres");
  EXPECT_FALSE(notes->topLevelItem(1)->text(3).isEmpty()) << "the reminder's date";
  // Case and accents do not count, and every word must occur.
  const struct {
    const char* query;
    QStringList shown;
  } searches[] = {{"TYRES", {"Garage"}}, {"creme cafe", {"Café"}}, {"milk tyres", {}}, {"", {"Groceries", "Garage", "Café"}}};
  auto* search = Child<QLineEdit>(&dialog, "EdRestoreSearch");
  for (const auto& s : searches) {
    search->setText(s.query);
    EXPECT_EQ(Visible(notes), s.shown) << s.query;
  }
  // A backup that cannot be read says so instead of showing notes.
  generations->setCurrentRow(1);
  EXPECT_EQ(notes->topLevelItemCount(), 0);
  EXPECT_TRUE(Child<QLabel>(&dialog, "LblBackupSummary")->text().contains("could not be read"));
}

TEST_F(RestoreDialogTest, RestoresTheSelectedNotesThatTheSearchShows) {
  TFrmRestore dialog(backups_, ask_);
  auto* notes = Child<QTreeWidget>(&dialog, "LvBackupNotes");
  auto* restore = Child<QPushButton>(&dialog, "BtnRestore");
  EXPECT_FALSE(restore->isEnabled());
  // Selecting Groceries and Café is what enables Restore, which starts out disabled.
  notes->topLevelItem(0)->setSelected(true);
  notes->topLevelItem(2)->setSelected(true);
  EXPECT_TRUE(restore->isEnabled());
  // A selected note the search hides is not restored.
  Child<QLineEdit>(&dialog, "EdRestoreSearch")->setText("cafe");
  restore->click();
  EXPECT_EQ(backups_.restored, QStringList({"2026-06-02:1"}));
  EXPECT_EQ(backups_.asked, QList<BackupNoteId>({4}));
  EXPECT_EQ(dialog.restored(), 1);
  ASSERT_EQ(ask_.informations.size(), 1);
  EXPECT_TRUE(ask_.informations[0].contains("1 note was restored"));

  // One of two refused: the other comes back and the user reads why.
  Child<QLineEdit>(&dialog, "EdRestoreSearch")->clear();
  // Refusing id 1 makes this call return 1, yet dialog.restored() reads 2: the 1 from the first
  // click plus the 1 from this one.
  backups_.refused = 1;
  restore->click();
  EXPECT_EQ(backups_.asked, QList<BackupNoteId>({1, 4}));
  EXPECT_EQ(dialog.restored(), 2);
  EXPECT_EQ(ask_.warnings, QStringList({"The note is locked by another program."}));
}

TEST_F(RestoreDialogTest, WithoutBackupsItSaysWhenTheFirstIsMade) {
  backups_.list.clear();
  TFrmRestore dialog(backups_, ask_);
  EXPECT_TRUE(Child<QLabel>(&dialog, "LblBackupSummary")->text().contains("no daily backups"));
  EXPECT_FALSE(Child<QPushButton>(&dialog, "BtnRestore")->isEnabled());
}

// A note trashed and emptied on the backup's day is in its trash only: it
// is listed after the others, marked, and restored as a trash note.
TEST_F(RestoreDialogTest, ListsTheBackupsTrashAfterItsNotesAndRestoresFromIt) {
  // The trashed count shows in the generation's entry; the trashed note shares recNo 1 with
  // Groceries and is told apart only by its trash flag, which is why the id asked for is {1,
  // true}.
  backups_.list[0].trashed = 1;
  BackupNote trashed{1, "Garage", "old tyres", QDate(2026, 5, 1), {}};
  trashed.trashed = true;
  backups_.notes_of["2026-06-02"].append(trashed);
  TFrmRestore dialog(backups_, ask_);
  EXPECT_TRUE(Child<QListWidget>(&dialog, "LbGenerations")->item(0)->text().contains("1 in the trash"));
  auto* notes = Child<QTreeWidget>(&dialog, "LvBackupNotes");
  EXPECT_EQ(Visible(notes), QStringList({"Groceries", "Garage", "Café", "Garage"}));
  EXPECT_EQ(notes->topLevelItem(0)->text(4), "Notes");
  EXPECT_EQ(notes->topLevelItem(3)->text(4), "Trash");
  Child<QLineEdit>(&dialog, "EdRestoreSearch")->setText("old tyres");
  EXPECT_EQ(Visible(notes), QStringList({"Garage"}));
  notes->topLevelItem(3)->setSelected(true);
  Child<QPushButton>(&dialog, "BtnRestore")->click();
  EXPECT_EQ(backups_.asked, QList<BackupNoteId>({{1, true}}));
}

}  // namespace
}  // namespace qp
