// The Notes & Reminders manager over a running controller and real tables
// (offscreen): its pages, showing and hiding, the properties of a hidden
// note, trash and restore, emptying a trash with a locked record, the
// search box with its highlights, export, and the ways to open it.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/store/NoteTextIndex.h"
#include "app/store/WriteProtocol.h"
#include "app/store/XbManagerStore.h"
#include "app/ui/NoteMn.h"
#include "app/ui/NotesAlarms.h"
#include "app/ui/Seams.h"
#include "components/axbgrids.h"
#include "richtext/RichEdit.h"
#include "tests/app/controller_fixture.h"

namespace qp {
namespace {

// Drives the manager form directly, without its modal loop, over the same tables the running
// controller uses.
class ManagerTest : public ControllerTest {
 protected:
  void SetUp() override {
    ControllerTest::SetUp();
    // The store is opened before Start() so that Note() can add records for the controller to
    // load.
    store_ = OpenStore();
    // As main() makes it: every manager searches with the store's index.
    services_.managerStore = [this] { return std::make_unique<XbManagerStore>(folder(), &store_->textIndex()); };
  }
  // The form was built over *tables_, so it is destroyed first.
  void TearDown() override {
    form_.reset();
    tables_.reset();
    ControllerTest::TearDown();
  }
  // Makes a note from template `board`, fixing its text, caption and place. It is stored hidden
  // unless `showing` is set.
  NoteRecord Note(const QString& caption, const QByteArray& body, int board = 1, bool showing = false) {
    StoreResult result = StoreResult::Failed;
    NoteRecord note = store_->newNoteFromTemplate(board, 0, QSize(1000, 800), &result);
    note.caption = caption;
    note.rtf = "{\\rtf1\\ansi " + body + "\\par}";
    note.geometry = QRect(50, 50, 200, 180);
    EXPECT_EQ(store_->updateNote(note, showing ? Showing::Shown : Showing::Hidden), StoreResult::Done);
    return note;
  }
  // The manager as the controller builds it, shown without its modal loop.
  TFrmMaintainNotes& Open() {
    // Each Open() makes a new table set and form, replacing any earlier ones.
    tables_ = services_.managerStore();
    EXPECT_TRUE(tables_->open());
    form_ = std::make_unique<TFrmMaintainNotes>(*tables_, *controller_, ask_, folder() + "Config.cfg");
    form_->show();
    return *form_;
  }
  TXbGrid* Grid(const char* name) { return form_->findChild<TXbGrid*>(name); }
  // Fetches every row the model can load lazily, then reads column 0, which holds the caption.
  QStringList Rows(const char* grid) {
    QAbstractItemModel* m = Grid(grid)->model();
    while (m->canFetchMore({})) m->fetchMore({});
    QStringList out;
    for (int r = 0; r < m->rowCount(); ++r) out << m->index(r, 0).data().toString();
    return out;
  }
  // Makes the row with that caption current, and fails the test when no row has it.
  void Choose(const char* grid, const QString& caption) {
    TXbGrid* g = Grid(grid);
    const int row = Rows(grid).indexOf(caption);
    ASSERT_GE(row, 0) << caption.toStdString();
    g->setCurrentIndex(g->model()->index(row, 0));
  }
  std::unique_ptr<NotesManagerStore> tables_;
  std::unique_ptr<TFrmMaintainNotes> form_;
  // What the manager asked and told the user, through the program's Ask.
  Ask::Answer& answer_ = ask_.answer;
  QStringList& questions_ = ask_.questions;
  QStringList& told_ = ask_.informations;
};

// Templates 2 and 3 get their "Not Set" description, so only templates 1 and 4 in use are left to
// get pages. These come after the three fixed pages, in template order.
TEST_F(ManagerTest, ThePagesAreTheFixedOnesThenOnePerTemplateInUse) {
  // Only templates 1 and 4 in use.
  for (int n : {2, 3}) {
    // Each description is rewritten under a record lock, and the rewrite must report Written.
    store_->defaults().Go(n);
    ASSERT_EQ(RewriteWithLock(store_->defaults(),
                              [&] {
                                store_->defaults().PutField("DESC", "Template " + std::to_string(n) + " - Not Set");
                                return true;
                              }),
              WriteOutcome::Written);
  }
  Note("plain", "a", 1);
  Note("meeting", "b", 4);
  Start();
  Open();
  auto* pages = form_->findChild<QTabWidget*>("PageControl1");
  ASSERT_NE(pages, nullptr);
  QStringList captions;
  for (int i = 0; i < pages->count(); ++i) captions << pages->tabText(i);
  EXPECT_EQ(captions, QStringList({"All Notes", "Active Reminders", "Trash Bin", "Plain Note", "Meeting Notes"}));
  EXPECT_EQ(form_->windowTitle(), "Notes & Reminders");
  EXPECT_EQ(Rows("XbGrid1"), QStringList({"plain", "meeting"}));
  // Page 4 is the second template page, so it stands for template 4.
  pages->setCurrentIndex(4);
  int number = 0;
  EXPECT_EQ(form_->currentPage(&number), ManagerPage::Template);
  EXPECT_EQ(number, 4);
  EXPECT_EQ(Rows("XbGrid1"), QStringList({"meeting"}));
  // The one notes grid moved onto the page shown.
  EXPECT_TRUE(pages->currentWidget()->isAncestorOf(Grid("XbGrid1")));
  pages->setCurrentIndex(3);
  EXPECT_EQ(Rows("XbGrid1"), QStringList({"plain"}));
}

// The same action toggles the note: the first call shows it and stores it as showing, and the
// second hides it and stores it as hidden.
TEST_F(ManagerTest, ShowNoteOnDesktopOpensAndHidesTheWindow) {
  const NoteRecord hidden = Note("hidden", "text");
  Start();
  Open();
  Choose("XbGrid1", "hidden");
  form_->showNoteOnDesktop();
  ASSERT_EQ(controller_->noteWindows().size(), 1);
  EXPECT_EQ(controller_->noteWindows()[0]->tag(), hidden.recNo);
  EXPECT_TRUE(Record(hidden.recNo).showing);
  // The menu shows the state; the same item hides it again.
  auto* menu = form_->findChild<QMenu*>("PupMenuNotes");
  // The menu refreshes its check marks when it is about to show, so the item reflects the note's
  // state.
  emit menu->aboutToShow();
  EXPECT_TRUE(form_->findChild<QAction*>("ShowNoteonDesktop1")->isChecked());
  Choose("XbGrid1", "hidden");
  form_->showNoteOnDesktop();
  // Gives the hidden window time to close.
  QTest::qWait(10);
  EXPECT_TRUE(controller_->noteWindows().isEmpty());
  EXPECT_FALSE(Record(hidden.recNo).showing);
}

// With several rows selected it once showed only one of them.
TEST_F(ManagerTest, ShowNoteOnDesktopShowsAndHidesEverySelectedNote) {
  const NoteRecord a = Note("a", "first");
  const NoteRecord b = Note("b", "second");
  Note("c", "third");
  Start();
  Open();
  Choose("XbGrid1", "a");
  TXbGrid* grid = Grid("XbGrid1");
  grid->selectionModel()->select(grid->model()->index(Rows("XbGrid1").indexOf("b"), 0),
                                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
  form_->showNoteOnDesktop();
  QList<int> shown;
  for (TFrmNote* note : controller_->noteWindows()) shown.append(note->tag());
  std::sort(shown.begin(), shown.end());
  EXPECT_EQ(shown, (QList<int>{a.recNo, b.recNo}));
  EXPECT_TRUE(Record(a.recNo).showing && Record(b.recNo).showing);

  // Selecting both again, now that both are showing, must hide them both.
  grid->selectionModel()->select(grid->model()->index(Rows("XbGrid1").indexOf("a"), 0),
                                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
  grid->selectionModel()->select(grid->model()->index(Rows("XbGrid1").indexOf("b"), 0),
                                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
  form_->showNoteOnDesktop();
  QTest::qWait(10);
  EXPECT_TRUE(controller_->noteWindows().isEmpty());
  EXPECT_FALSE(Record(a.recNo).showing || Record(b.recNo).showing);
}

// Delete once did nothing although the help promised "Delete record?".
TEST_F(ManagerTest, DeleteSendsTheSelectedNotesToTheTrashAfterAsking) {
  Note("keep", "stays");
  Note("one", "goes");
  Note("two", "goes too");
  Start();
  Open();
  TXbGrid* grid = Grid("XbGrid1");
  Choose("XbGrid1", "one");
  grid->selectionModel()->select(grid->model()->index(Rows("XbGrid1").indexOf("two"), 0),
                                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
  grid->setFocus();
  answer_ = Ask::Answer::No;
  QTest::keyClick(grid, Qt::Key_Delete);
  EXPECT_EQ(questions_, QStringList{"Delete record?"});
  EXPECT_EQ(Rows("XbGrid1"), (QStringList{"keep", "one", "two"}));

  answer_ = Ask::Answer::Yes;
  Choose("XbGrid1", "one");
  grid->selectionModel()->select(grid->model()->index(Rows("XbGrid1").indexOf("two"), 0),
                                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
  QTest::keyClick(grid, Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_EQ(questions_.size(), 2);
  EXPECT_EQ(Rows("XbGrid1"), QStringList{"keep"});
  EXPECT_EQ(Rows("XbGridTrash"), (QStringList{"one", "two"}));
}

// The dialog needs a note window, so one is opened for the hidden note while the dialog runs. It
// closes afterwards, the note stays hidden, and the new caption reaches the store and the grid.
TEST_F(ManagerTest, EditingAHiddenNotesPropertiesOpensItsWindowOnlyForTheDialog) {
  const NoteRecord hidden = Note("hidden", "text");
  Start();
  Open();
  Choose("XbGrid1", "hidden");
  QList<int> openDuringDialog;
  QString dialogName;
  // The properties dialog runs modally; this answers it from inside.
  QTimer::singleShot(0, [&] {
    for (TFrmNote* n : controller_->noteWindows()) openDuringDialog.append(n->tag());
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    dialogName = dialog->objectName();
    dialog->findChild<QLineEdit*>("EdDescription")->setText("renamed");
    dialog->accept();
  });
  form_->editNoteProperties();
  QTest::qWait(20);
  EXPECT_EQ(dialogName, "FrmNoteProps");
  EXPECT_EQ(openDuringDialog, QList<int>({hidden.recNo}));
  EXPECT_TRUE(controller_->noteWindows().isEmpty());
  const NoteRecord after = Record(hidden.recNo);
  EXPECT_FALSE(after.showing);
  EXPECT_EQ(after.caption, "renamed");
  EXPECT_EQ(Rows("XbGrid1"), QStringList({"renamed"}));
}

// Trashing a showing note closes its window. A restore needs a Yes and brings the note back
// hidden, at the end of the list. Emptying the trash skips a record that another handle holds
// locked, and it tells the user how many notes were skipped.
TEST_F(ManagerTest, TrashRestoreAndEmptyTrashWithALockedRecord) {
  const NoteRecord shown = Note("showing", "latest", 1, true);
  Note("second", "x");
  Note("third", "y");
  Start();
  ASSERT_EQ(controller_->noteWindows().size(), 1);
  Open();
  Choose("XbGrid1", "showing");
  form_->sendNoteToTrash();
  QTest::qWait(10);
  EXPECT_TRUE(controller_->noteWindows().isEmpty());  // its window stored itself and closed
  EXPECT_EQ(Rows("XbGrid1"), QStringList({"second", "third"}));
  EXPECT_EQ(Rows("XbGridTrash"), QStringList({"showing"}));

  // Declining the question restores nothing; Yes brings it back hidden.
  Choose("XbGridTrash", "showing");
  answer_ = Ask::Answer::No;
  form_->restoreNote();
  EXPECT_EQ(Rows("XbGridTrash"), QStringList({"showing"}));
  answer_ = Ask::Answer::Yes;
  form_->restoreNote();
  EXPECT_EQ(questions_, QStringList({"Restore this trashed note?", "Restore this trashed note?"}));
  EXPECT_TRUE(Rows("XbGridTrash").isEmpty());
  EXPECT_EQ(Rows("XbGrid1"), QStringList({"second", "third", "showing"}));
  EXPECT_TRUE(controller_->noteWindows().isEmpty());

  // Two notes in the trash, one locked by another program.
  for (const char* caption : {"second", "third"}) {
    Choose("XbGrid1", caption);
    form_->sendNoteToTrash();
  }
  auto other = std::make_unique<xb::TXbDbf>("OtherTrash");
  other->SetDbfFileName((folder() + "Trash.dbf").toStdString());
  other->Open();
  // Trash records keep their numbers after a restore, so "third" is record 3.
  other->Go(3);  // "third": record 1 was restored, 2 is "second"
  // A second handle holds the lock, just as another program would.
  ASSERT_TRUE(other->RLock());
  questions_.clear();
  form_->emptyTrashBin();
  EXPECT_EQ(questions_, QStringList({"Permanently delete all notes contained in the Trash Bin?"}));
  EXPECT_EQ(Rows("XbGridTrash"), QStringList({"third"}));
  ASSERT_EQ(told_.size(), 1);
  EXPECT_TRUE(told_[0].startsWith("1 note could not be deleted")) << told_[0].toStdString();
  // The form must be enabled again after a partial failure.
  EXPECT_TRUE(form_->isEnabled());
  other->UnLock();
}

// The upper-case, unaccented "CREME" finds "crème". The highlight covers the preview's own
// accented text, and clearing the box brings back every row and removes the highlight.
TEST_F(ManagerTest, TypingInTheSearchBoxFiltersTheGridAndHighlightsThePreview) {
  Note("Groceries", "eggs and cr\\'e8me");
  Note("Car", "tyres");
  Start();
  Open();
  auto* search = form_->findChild<QLineEdit*>("EdSearch");
  ASSERT_NE(search, nullptr);
  QTest::keyClicks(search, "CREME");
  EXPECT_EQ(Rows("XbGrid1"), QStringList({"Groceries"}));
  auto* preview = form_->findChild<RichEdit*>("RichEditNotes");
  ASSERT_EQ(preview->extraSelections().size(), 1);
  EXPECT_EQ(preview->extraSelections()[0].cursor.selectedText(), QString::fromUtf8("crème"));
  search->clear();
  EXPECT_EQ(Rows("XbGrid1"), QStringList({"Groceries", "Car"}));
  EXPECT_TRUE(preview->extraSelections().isEmpty());
}

// Once the controller's search timer switches to its watch interval, both notes have already been
// converted. A search right after opening must then read and convert nothing more.
TEST_F(ManagerTest, ASearchRightAfterOpeningFindsTheTextPreparedSinceStartUp) {
  Note("Groceries", "eggs and milk");
  Note("Car", "new tyres");
  Start();
  // The controller prepares the search while idle, once the notes are up.
  ASSERT_TRUE(QTest::qWaitFor([&] { return controller_->searchTimer().interval() == TFrmNotesMain::kSearchWatchMs; }, 5000));
  const TextCounters prepared = store_->textIndex().counters();
  EXPECT_EQ(prepared.conversions, 2);
  Open();
  QTest::keyClicks(form_->findChild<QLineEdit*>("EdSearch"), "tyres");
  EXPECT_EQ(Rows("XbGrid1"), QStringList({"Car"}));
  EXPECT_EQ(store_->textIndex().counters().recordsRead, prepared.recordsRead);
  EXPECT_EQ(store_->textIndex().counters().conversions, prepared.conversions);
}

// Another handle rewrites note 2's text under a lock. With no conversion time left, the first
// search cannot see the change. The manager's idle slices must then add "two" and its highlight.
TEST_F(ManagerTest, TheSearchsRowsFollowAnotherProgramsChange) {
  Note("one", "old words");
  Note("two", "old words");
  Start();
  Open();
  auto* search = form_->findChild<QLineEdit*>("EdSearch");
  QTest::keyClicks(search, "old");
  EXPECT_EQ(Rows("XbGrid1"), QStringList({"one", "two"}));
  auto other = OtherProgramNotes(folder());
  other->Go(2);
  other->Edit();
  other->FieldByName("MEMO")->SetAsString("{\\rtf1\\ansi new words\\par}");
  ASSERT_TRUE(other->RLock());
  other->ReplaceRec();
  other->UnLock();
  // Typed with no time left to convert: "two" is left out at first, and
  // the manager's idle slices bring it in.
  static_cast<XbManagerStore*>(tables_.get())->setSearchConvertMs(0);
  search->clear();
  QTest::keyClicks(search, "new");
  EXPECT_TRUE(Rows("XbGrid1").isEmpty());
  ASSERT_TRUE(QTest::qWaitFor([&] { return Rows("XbGrid1") == QStringList({"two"}); }, 5000)) << Rows("XbGrid1").join(", ").toStdString();
  auto* preview = form_->findChild<RichEdit*>("RichEditNotes");
  ASSERT_TRUE(QTest::qWaitFor([&] { return preview->extraSelections().size() == 1; }, 5000));
  EXPECT_EQ(preview->extraSelections()[0].cursor.selectedText(), "new");
}

TEST_F(ManagerTest, ExportWritesTheSelectedNotesOrAll) {
  Note("one", "1");
  Note("two", "2");
  Start();
  Open();
  QTemporaryDir dir;
  ask_.exportChoice = {dir.path(), ExportFormat::Text};
  Choose("XbGrid1", "two");
  // Narrows the selection to row 1, "two", so the first export writes only that note.
  Grid("XbGrid1")->selectRow(1);
  form_->exportNotes(true);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"two.txt"}));
  form_->exportNotes(false);
  // Exporting all writes a second "two" beside the first, so it is numbered "two (2)". Each export
  // tells the user once.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files, QDir::Name), QStringList({"one.txt", "two (2).txt", "two.txt"}));
  ASSERT_EQ(told_.size(), 2);
  EXPECT_TRUE(told_[1].startsWith("2 notes exported")) << told_[1].toStdString();
}

// The 50 ms timer runs inside the modal loop of the Manager command. It checks that the form is
// visible and closes it, after which the controller drops the manager.
TEST_F(ManagerTest, TheTrayItemAndTheManagerCommandOpenIt) {
  Note("n", "x");
  Start();
  QAction* item = controller_->trayMenu()->findChild<QAction*>("NotesReminders1");
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->isEnabled());
  bool seen = false;
  QTimer::singleShot(50, [&] {
    TFrmMaintainNotes* open = controller_->manager();
    seen = open && open->isVisible();
    if (open) open->reject();
  });
  controller_->runCommand({Command::Kind::Manager});  // returns once the modal window closed
  EXPECT_TRUE(seen);
  EXPECT_EQ(controller_->manager(), nullptr);
}

}  // namespace
}  // namespace qp
