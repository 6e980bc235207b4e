// A note window's saving policy without a window: what reaches the store,
// when, and what is tried again.
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "app/model/NoteSaver.h"
#include "app/model/NoteStore.h"

namespace qp {
namespace {

// Runs the event loop until `done` holds; false when it never did.
template <typename F>
bool Eventually(F done) {
  return QTest::qWaitFor(done, 3000);
}

// Records the stores and answers each with `answer`.
class RecordingStore : public NoteStore {
 public:
  StoredNote storeNote(const NoteChange& change) override {
    stored.append(change.note.caption);
    showings.append(!change.fields.testFlag(NoteField::Showing) ? Showing::Unchanged
                    : change.note.showing                        ? Showing::Shown
                                                                 : Showing::Hidden);
    fields.append(change.fields);
    bases.append(change.base);
    StoredNote result;
    result.result = answer;
    result.record = record ? *record : change.note;
    return result;
  }
  QList<NoteFields> fields;
  QList<std::optional<NoteRecord>> bases;
  std::optional<NoteRecord> record;  // what a store reads back, when not the window's note
  QStringList stored;
  QList<Showing> showings;
  StoreResult answer = StoreResult::Done;

  QString programFolder() const override { return {}; }
  QString lastError() const override { return {}; }
  void readRunStatus() override {}
  bool open(QStringList*) override { return true; }
  bool isOpen() const override { return true; }
  QList<NoteRecord> showingNotes() override { return {}; }
  std::optional<NoteRecord> readNote(int, StoreResult*) override { return std::nullopt; }
  QList<NoteListEntry> noteList(int, bool*) override { return {}; }
  StoreResult setHandle(int, int) override { return StoreResult::Done; }
  NoteRecord newNoteFromTemplate(int, int, QSize, StoreResult*) override { return {}; }
  StoreResult trashNote(const NoteRecord&) override { return StoreResult::Done; }
  QList<TemplateEntry> templates() override { return {}; }
  std::optional<TemplateContent> readTemplate(int) override { return std::nullopt; }
  StoreResult updateTemplate(int, const TemplateContent&) override { return StoreResult::Done; }
  StoreResult resetTemplate(int) override { return StoreResult::Done; }
  bool checkExpiredNotes(ExpiryCheck, const CheckCallbacks&) override { return true; }
  bool checkReminders(const CheckCallbacks&) override { return true; }
  bool prepareSearch(int) override { return true; }
  bool shutDown(const ShutDownOptions&) override { return true; }
};

class NoteSaverTest : public ::testing::Test {
 protected:
  NoteSaverTest() {
    window_.recNo = 3;
    window_.showing = true;
  }
  RecordingStore store_;
  NoteRecord window_;
  QList<NoteFields> applied_;
  NoteSaver saver_{store_, [this] { return window_; },
                   [this](const NoteRecord& record, NoteFields fields) {
                     CopyFields(window_, record, fields);
                     applied_.append(fields);
                   },
                   10};
};

TEST_F(NoteSaverTest, AChangeIsStoredAfterTheQuietTimeAndAnUnchangedNoteNever) {
  saver_.takeAsStored(window_);
  saver_.changed();  // a move and back: nothing differs from the record
  ASSERT_TRUE(Eventually([&] { return !saver_.pending(); }));
  EXPECT_TRUE(store_.stored.isEmpty());

  window_.caption = "Milk";
  saver_.changed();
  ASSERT_TRUE(Eventually([&] { return !saver_.pending(); }));
  EXPECT_EQ(store_.stored, QStringList({"Milk"}));
  EXPECT_EQ(store_.showings, QList<Showing>({Showing::Unchanged}));
}

TEST_F(NoteSaverTest, ABusyOrLockedStoreIsTriedAgainAndAFailedOneIsNot) {
  for (StoreResult refused : {StoreResult::Busy, StoreResult::Locked}) {
    store_.stored.clear();
    store_.answer = refused;
    window_.caption += "x";
    saver_.changed();
    // Refused, then tried again after the quiet time, until it is taken.
    ASSERT_TRUE(Eventually([&] { return store_.stored.size() >= 2; }));
    EXPECT_TRUE(saver_.pending());
    store_.answer = StoreResult::Done;
    ASSERT_TRUE(Eventually([&] { return !saver_.pending(); }));
  }
  store_.stored.clear();
  store_.answer = StoreResult::Failed;
  window_.caption = "lost?";
  saver_.changed();
  ASSERT_TRUE(Eventually([&] { return store_.stored.size() == 1; }));
  QTest::qWait(50);
  EXPECT_EQ(store_.stored.size(), 1);
}

TEST_F(NoteSaverTest, StoringNowTakesThePendingChangeWithIt) {
  saver_.takeAsStored(window_);
  window_.caption = "Hide me";
  saver_.changed();
  EXPECT_EQ(saver_.storeNow(Showing::Hidden), StoreResult::Done);
  EXPECT_FALSE(saver_.pending());
  // The record holds it now: the quiet time brings no second store.
  saver_.changed();
  ASSERT_TRUE(Eventually([&] { return !saver_.pending(); }));
  EXPECT_EQ(store_.stored, QStringList({"Hide me"}));
  EXPECT_EQ(store_.showings, QList<Showing>({Showing::Hidden}));
}

TEST_F(NoteSaverTest, ANoteWithoutARecordIsNeverStoredByTheQuietTime) {
  window_.recNo = 0;
  window_.caption = "Unsaved";
  saver_.changed();
  ASSERT_TRUE(Eventually([&] { return !saver_.pending(); }));
  EXPECT_TRUE(store_.stored.isEmpty());
}

TEST_F(NoteSaverTest, AStoreWritesOnlyTheFieldsTheUserChanged) {
  window_.rtf = "{\\rtf1 as read}";
  saver_.takeAsStored(window_);
  window_.caption = "Renamed";
  window_.geometry.translate(10, 0);
  ASSERT_EQ(saver_.storeNow(Showing::Unchanged), StoreResult::Done);
  ASSERT_EQ(store_.fields.size(), 1);
  EXPECT_EQ(store_.fields[0], NoteField::Caption | NoteField::Place);
  // Hidden with nothing else changed: SHOWING alone.
  ASSERT_EQ(saver_.storeNow(Showing::Hidden), StoreResult::Done);
  EXPECT_EQ(store_.fields.value(1), NoteFields(NoteField::Showing));
  // Hidden again: the record says so already.
  ASSERT_EQ(saver_.storeNow(Showing::Hidden), StoreResult::Done);
  EXPECT_EQ(store_.fields.size(), 2);
}

// The conflict rule without a table: what another program changed reaches
// the window unless the user changed it too; the user's text then stays,
// and the store is told the text as it was read, so that it keeps the
// other one as a note of its own.
TEST_F(NoteSaverTest, AnotherProgramsChangeReachesTheWindowButNeverOverTheUsersOwn) {
  window_.caption = "Shopping";
  window_.rtf = "{\\rtf1 milk}";
  saver_.takeAsStored(window_);
  const NoteRecord asRead = window_;
  window_.rtf = "{\\rtf1 milk, eggs}";  // the user types

  NoteRecord theirs = asRead;
  theirs.rtf = "{\\rtf1 milk, bread}";
  theirs.caption = "Shopping list";
  theirs.color = 0x00CCFFCC;
  saver_.takeOthers(theirs);
  ASSERT_EQ(applied_.size(), 1);
  EXPECT_EQ(applied_[0], NoteField::Caption | NoteField::Color);
  EXPECT_EQ(window_.rtf, "{\\rtf1 milk, eggs}");
  EXPECT_EQ(window_.caption, "Shopping list");
  EXPECT_EQ(saver_.base().rtf, asRead.rtf);  // the text as read stays the base
  EXPECT_EQ(saver_.base().color, theirs.color);

  ASSERT_EQ(saver_.storeNow(Showing::Unchanged), StoreResult::Done);
  ASSERT_EQ(store_.fields.size(), 1);
  EXPECT_EQ(store_.fields[0], NoteFields(NoteField::Text));  // their caption and colour are not written back
  ASSERT_TRUE(store_.bases[0].has_value());
  EXPECT_EQ(store_.bases[0]->rtf, asRead.rtf);
}

TEST_F(NoteSaverTest, WhatAStoreReadsBackOfOthersReachesTheWindow) {
  saver_.takeAsStored(window_);
  window_.caption = "Mine";
  NoteRecord readBack = window_;
  readBack.alarmActive = true;  // another program set a reminder meanwhile
  readBack.stayOnTop = true;
  store_.record = readBack;
  ASSERT_EQ(saver_.storeNow(Showing::Unchanged), StoreResult::Done);
  EXPECT_TRUE(window_.alarmActive);
  EXPECT_TRUE(window_.stayOnTop);
  EXPECT_EQ(applied_.value(0), NoteField::AlarmActive | NoteField::StayOnTop);
  // Taken as stored: nothing to store again.
  EXPECT_FALSE(saver_.userChanges());
}

TEST_F(NoteSaverTest, ANoteKeptInANewRecordMovesTheWindowThere) {
  saver_.takeAsStored(window_);
  window_.rtf = "{\\rtf1 typed after the note was trashed elsewhere}";
  NoteRecord kept = window_;
  kept.recNo = 9;
  kept.caption = ConflictCaption(window_.caption);
  store_.record = kept;
  QSignalSpy moved(&saver_, &NoteSaver::recordMoved);
  ASSERT_EQ(saver_.storeNow(Showing::Unchanged), StoreResult::Done);
  ASSERT_EQ(moved.size(), 1);
  EXPECT_EQ(moved[0][0].toInt(), 9);
  EXPECT_EQ(window_.caption, " (conflict)");
  EXPECT_EQ(saver_.base().recNo, 9);
}

}  // namespace
}  // namespace qp
