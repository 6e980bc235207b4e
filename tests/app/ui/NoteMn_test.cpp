// The controller's ways back to hidden notes: the tray's Notes menu, Show
// All Notes, a plain second start, and new notes that never land on one
// another.
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "app/ui/NoteMn.h"
#include "app/store/XbManagerStore.h"
#include "tests/app/controller_fixture.h"

namespace qp {
namespace {

class ControllerNotesTest : public ControllerTest {
 protected:
  NoteRecord StoredText(const QString& caption, const QByteArray& text, bool showing) {
    NoteRecord note = Stored(caption, QRect(60, 60, 200, 150), showing);
    note.rtf = "{\\rtf1\\ansi " + text + "\\par}";
    EXPECT_EQ(store_->updateNote(note, showing ? Showing::Shown : Showing::Hidden), StoreResult::Done);
    return note;
  }
  QStringList MenuTexts(QMenu* menu) {
    emit menu->aboutToShow();
    QStringList texts;
    for (QAction* a : menu->actions())
      if (!a->isSeparator()) texts << (a->isChecked() ? "[x] " : "") + a->text();
    return texts;
  }
};

TEST_F(ControllerNotesTest, TheNotesMenuListsEveryNoteAndBringsTheChosenOneForward) {
  const NoteRecord shown = StoredText("Groceries", "milk", true);
  const NoteRecord hidden = StoredText("", "Call Anna at 5 & bring the keys", false);
  Start();
  QMenu* menu = controller_->notesMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(controller_->trayMenu()->actions().indexOf(menu->menuAction()), 1);
  // Untitled notes by their first words; a "&" stays a letter.
  EXPECT_EQ(MenuTexts(menu), (QStringList{"[x] Groceries", "Call Anna at 5 && bring the keys"}));
  menu->actions()[1]->trigger();
  ASSERT_EQ(controller_->noteWindows().size(), 2);
  EXPECT_TRUE(Record(hidden.recNo).showing);  // and so at the next start too
  EXPECT_EQ(MenuTexts(menu), (QStringList{"[x] Groceries", "[x] Call Anna at 5 && bring the keys"}));
  EXPECT_TRUE(Record(shown.recNo).showing);
}

TEST_F(ControllerNotesTest, TheNotesMenuKeepsToItsSizeAndOffersTheManagerForTheRest) {
  for (int i = 0; i < TFrmNotesMain::kNotesMenuSize + 2; ++i) StoredText(QString("note %1").arg(i), "x", false);
  Start();
  const QStringList texts = MenuTexts(controller_->notesMenu());
  EXPECT_EQ(texts.size(), TFrmNotesMain::kNotesMenuSize + 1);
  EXPECT_EQ(texts.last(), "More in Notes && Reminders...");
}

TEST_F(ControllerNotesTest, ShowAllNotesShowsEveryHiddenNote) {
  StoredText("one", "a", false);
  StoredText("two", "b", true);
  StoredText("three", "c", false);
  Start();
  ASSERT_EQ(controller_->noteWindows().size(), 1);
  controller_->findChild<QAction*>("ShowAllNotes1")->trigger();
  EXPECT_EQ(controller_->noteWindows().size(), 3);
  for (const NoteListEntry& note : store_->noteList(0)) EXPECT_TRUE(note.showing) << note.title.toStdString();
  // Hide All, then Show All again: the same three.
  controller_->hideAllNotes();
  QTest::qWait(10);
  EXPECT_TRUE(controller_->noteWindows().isEmpty());
  controller_->showAllNotes();
  EXPECT_EQ(controller_->noteWindows().size(), 3);
}

// quillpad --show-all or --hide-all starting the program, or a second
// copy's command taken while the notes are being made: done once they are
// up, the later of the two winning. Show All was once dropped there.
TEST_F(ControllerNotesTest, ShowAllAndHideAllAskedWhileStartingAreDoneOnceTheNotesAreUp) {
  using Kind = Command::Kind;
  const struct {
    const char* name;
    QList<Kind> asked;
    qsizetype windows;
  } cases[] = {
      {"show all", {Kind::ShowAll}, 2},
      {"hide all", {Kind::HideAll}, 0},
      {"hide all, then show all", {Kind::HideAll, Kind::ShowAll}, 2},
      {"show all, then hide all", {Kind::ShowAll, Kind::HideAll}, 0},
  };
  StoredText("hidden", "a", false);
  StoredText("shown", "b", true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case starts with "shown" showing and "hidden" hidden.
    for (const NoteListEntry& note : store_->noteList(0)) {
      std::optional<NoteRecord> record = store_->readNote(note.recNo);
      ASSERT_TRUE(record);
      ASSERT_EQ(store_->updateNote(*record, record->caption == "shown" ? Showing::Shown : Showing::Hidden),
                StoreResult::Done);
    }
    controller_ = std::make_unique<TFrmNotesMain>(*store_, services_, nullptr, false);
    QSignalSpy ready(controller_.get(), &TFrmNotesMain::ready);
    controller_->start();
    for (Kind kind : c.asked) controller_->runCommand({kind});
    ASSERT_TRUE(ready.wait(3000));
    QTest::qWait(10);  // closed windows go
    EXPECT_EQ(controller_->noteWindows().size(), c.windows);
    controller_->shutdown();
    controller_.reset();
  }
}

TEST_F(ControllerNotesTest, APlainSecondStartWithNothingShowingOpensTheManager) {
  StoredText("hidden", "a", false);
  services_.managerStore = [this] { return std::make_unique<XbManagerStore>(folder(), &store_->textIndex()); };
  Start();
  bool opened = false;
  QTimer::singleShot(0, controller_.get(), [&] {
    opened = controller_->manager() != nullptr;
    if (controller_->manager()) controller_->manager()->reject();
  });
  controller_->runCommand({Command::Kind::Activate});
  EXPECT_TRUE(opened);
  // With a note showing it brings the notes forward instead.
  StoredText("shown", "b", true);
  controller_->showAllNotes();
  opened = false;
  QTimer::singleShot(0, controller_.get(), [&] { opened = controller_->manager() != nullptr; });
  controller_->runCommand({Command::Kind::Activate});
  EXPECT_FALSE(opened);
}

// Two plain notes once opened exactly on top of each other; and, stored,
// went back to the template's place, which the table kept.
TEST_F(ControllerNotesTest, NewNotesFromOneTemplateNeverLandOnEachOther) {
  Start();
  controller_->newNoteFromTemplate(1);
  controller_->newNoteFromTemplate(1);
  controller_->newNoteFromTemplate(1);
  const QList<TFrmNote*> notes = controller_->noteWindows();
  ASSERT_EQ(notes.size(), 3);
  for (TFrmNote* note : notes) ASSERT_EQ(note->storeNote(Showing::Unchanged), StoreResult::Done);
  QList<QPoint> corners;
  for (TFrmNote* note : notes) {
    corners.append(note->pos());
    EXPECT_EQ(store_->readNote(note->tag())->geometry, note->geometry());
  }
  EXPECT_NE(corners[0], corners[1]);
  EXPECT_NE(corners[1], corners[2]);
  EXPECT_NE(corners[0], corners[2]);
  EXPECT_EQ(corners[1] - corners[0], QPoint(kCollapsedHeight, kCollapsedHeight));
}

// A daily backup that cannot be made (here "Backup" is a file, so no folder
// can be made under it) reaches the user once per attempt: during the run
// beside the tray, without a window, and at the user's own shutdown as the
// usual message. The end of the session only logs it.
TEST_F(ControllerNotesTest, AFailedDailyBackupIsToldOnceForEachAttempt) {
  const struct {
    const char* name;
    void (TFrmNotesMain::*stop)();
    int warnings_at_stop;
  } cases[] = {
      {"quit by the user", &TFrmNotesMain::shutdown, 1},
      {"end of the session", &TFrmNotesMain::endOfSession, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    clock_.time = QDateTime(QDate(2026, 6, 1), QTime(9, 0));
    QFile::remove(folder() + "Backup");
    {
      QFile blocker(folder() + "Backup");
      ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    ask_ = FakeAsk();
    Start();
    // Checks every few minutes up to and past the 24-hour mark: one notice.
    for (int minutes : {60, 23 * 60 + 59, 24 * 60, 24 * 60 + 1, 24 * 60 + 5, 47 * 60}) {
      clock_.time = QDateTime(QDate(2026, 6, 1), QTime(9, 0)).addSecs(minutes * 60);
      controller_->timerCheckTimer();
    }
    ASSERT_EQ(ask_.notices.size(), 1) << ask_.notices.join("\n").toStdString();
    EXPECT_TRUE(ask_.notices[0].contains("daily backup")) << ask_.notices[0].toStdString();
    EXPECT_TRUE(ask_.notices[0].contains(folder() + "Backup")) << ask_.notices[0].toStdString();
    EXPECT_TRUE(ask_.warnings.isEmpty());
    // It fails again after the next 24 hours: told again, once.
    for (int minutes : {48 * 60, 48 * 60 + 1}) {
      clock_.time = QDateTime(QDate(2026, 6, 1), QTime(9, 0)).addSecs(minutes * 60);
      controller_->timerCheckTimer();
    }
    EXPECT_EQ(ask_.notices.size(), 2);
    // And at the stop, which tries once more.
    (controller_.get()->*c.stop)();
    EXPECT_EQ(ask_.notices.size(), 2);
    ASSERT_EQ(ask_.warnings.size(), c.warnings_at_stop);
    if (c.warnings_at_stop > 0)
      EXPECT_TRUE(ask_.warnings[0].contains("daily backup")) << ask_.warnings[0].toStdString();
    controller_.reset();
    store_.reset();
  }
}

}  // namespace
}  // namespace qp
