// A note window's saving policy without a window: what reaches the store,
// when, and what is tried again.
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
  StoreResult updateNote(const NoteRecord& note, Showing showing) override {
    stored.append(note.caption);
    showings.append(showing);
    return answer;
  }
  QStringList stored;
  QList<Showing> showings;
  StoreResult answer = StoreResult::Done;

  QString programFolder() const override { return {}; }
  QString lastError() const override { return {}; }
  void readRunStatus() override {}
  bool open(QStringList*) override { return true; }
  bool isOpen() const override { return true; }
  QList<NoteRecord> showingNotes() override { return {}; }
  std::optional<NoteRecord> readNote(int) override { return std::nullopt; }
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
  NoteSaverTest() { window_.recNo = 3; }
  RecordingStore store_;
  NoteRecord window_;
  NoteSaver saver_{store_, [this] { return window_; }, 10};
};

TEST_F(NoteSaverTest, AChangeIsStoredAfterTheQuietTimeAndAnUnchangedNoteNever) {
  saver_.takeAsStored();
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

}  // namespace
}  // namespace qp
