// The run status of the copies on one notes folder: a running copy is told
// from one that ended without a clean stop; after an unclean stop the
// tables are packed and their indexes rebuilt, but only once no other copy
// runs; every 26th clean run packs as well. Two stores in one test stand
// for two programs on one folder.
#include <QDir>
#include <QFile>
#include <fstream>

#include "app/model/status.h"
#include "components/IniFile.h"
#include "engine/dataset/uxbfds.h"
#include "tests/app/store_fixture.h"
#include "tests/support/failing_files.h"

namespace qp {
namespace {

class RunStatusTest : public StoreTest {
 protected:
  IniFile Config() const { return IniFile(folder() + "Config.cfg"); }
  QStringList RunFiles() const { return QDir(folder() + ".running").entryList({"*.run"}, QDir::Files); }
  // A store that ends without shutting down, as a crash ends it, leaving
  // a note shown, a hidden one whose SHOWING flag is set to "Y" behind the
  // index (as a crash between the record and the index write leaves it),
  // and a trashed one.
  void CrashAfterThreeNotes() {
    auto store = OpenStore();
    NewNote(*store, 1);
    NoteRecord hidden = NewNote(*store, 2);
    ASSERT_EQ(store->updateNote(hidden, Showing::Hidden), StoreResult::Done);
    ASSERT_EQ(store->trashNote(NewNote(*store, 3)), StoreResult::Done);
    hidden_ = hidden.recNo;
    // No shutDown: the process "dies" here.
  }
  // Sets SHOWING of record `recNo` to "Y" in the file, past the index.
  void ShowBehindTheIndex(int recNo) {
    std::fstream file(folder().toStdString() + "notes.dbf", std::ios::in | std::ios::out | std::ios::binary);
    char header[12];
    file.read(header, sizeof header);
    const int header_length = static_cast<uint8_t>(header[8]) | static_cast<uint8_t>(header[9]) << 8;
    const int record_length = static_cast<uint8_t>(header[10]) | static_cast<uint8_t>(header[11]) << 8;
    // DESC 50, MEMO 10, COLOR 10, LEFT 10, TOP 10, WIDTH 10, HEIGHT 10,
    // MINIMIZED 1, then SHOWING.
    file.seekp(header_length + (recNo - 1) * record_length + 1 + 50 + 10 * 6 + 1);
    file.put('Y');
  }
  int hidden_ = 0;
};

TEST_F(RunStatusTest, AFirstStartFindsNothingToRecoverAndWritesNothingToConfig) {
  auto store = OpenStore();
  EXPECT_FALSE(store->runStatus().uncleanStop);
  EXPECT_FALSE(store->runStatus().packTables);
  EXPECT_FALSE(store->runStatus().othersRunning);
  EXPECT_TRUE(store->runStatus().unwritable.isEmpty());
  EXPECT_FALSE(QFile::exists(folder() + "Config.cfg"));  // nothing there says that a copy runs
  EXPECT_EQ(RunFiles().size(), 1);
  ASSERT_TRUE(store->shutDown({}));
  EXPECT_TRUE(RunFiles().isEmpty());
  EXPECT_TRUE(Config().readBool("Status", "TerminatedOK", false));
  EXPECT_EQ(Config().readInteger("Status", "LastPacked", -1), 1);
}

TEST_F(RunStatusTest, ASecondCopyOnTheSameFolderStartsAsTheFirstDid) {
  auto first = OpenStore();
  const NoteRecord note = NewNote(*first);
  auto second = OpenStore();
  EXPECT_FALSE(second->runStatus().uncleanStop);
  EXPECT_FALSE(second->runStatus().packTables);
  EXPECT_TRUE(second->runStatus().othersRunning);
  EXPECT_TRUE(second->isOpen());
  EXPECT_EQ(second->readNote(note.recNo)->recNo, note.recNo);
  EXPECT_EQ(RunFiles().size(), 2);
  // The first stops; the second still runs and is not taken for a crash.
  ASSERT_TRUE(first->shutDown({}));
  first.reset();
  auto third = OpenStore();
  EXPECT_FALSE(third->runStatus().uncleanStop);
  EXPECT_TRUE(third->runStatus().othersRunning);
}

TEST_F(RunStatusTest, TheTablesArePackedAfterTwentySixCleanRuns) {
  const struct {
    int lastPacked;
    bool pack;
    int afterStart;
    int afterStop;
  } cases[] = {{0, false, 0, 1}, {25, false, 25, 26}, {26, true, 0, 1}, {40, true, 0, 1}};
  for (const auto& c : cases) {
    int records = 0;
    {
      auto store = OpenStore();
      ASSERT_EQ(store->trashNote(NewNote(*store)), StoreResult::Done);
      records = store->notes().RecordCount();  // the deleted record is still in the file
      ASSERT_TRUE(store->shutDown({}));
    }
    IniFile ini = Config();
    ini.writeBool("Status", "TerminatedOK", true);
    ini.writeInteger("Status", "LastPacked", c.lastPacked);
    auto store = OpenStore();
    EXPECT_FALSE(store->runStatus().uncleanStop);
    EXPECT_FALSE(store->runStatus().packTables);  // packed as the tables opened, or not due
    EXPECT_EQ(store->notes().RecordCount() < records, c.pack) << c.lastPacked;
    EXPECT_EQ(Config().readInteger("Status", "LastPacked", -1), c.afterStart) << c.lastPacked;
    ASSERT_TRUE(store->shutDown({}));
    EXPECT_EQ(Config().readInteger("Status", "LastPacked", -1), c.afterStop) << c.lastPacked;
  }
}

TEST_F(RunStatusTest, AnUncleanStopPacksTheTablesAndRebuildsTheirIndexes) {
  CrashAfterThreeNotes();
  ShowBehindTheIndex(hidden_);
  EXPECT_EQ(RunFiles().size(), 1);  // the dead copy's

  auto store = std::make_unique<XbNoteStore>(folder(), clock_);
  store->readRunStatus();
  EXPECT_TRUE(store->runStatus().uncleanStop);
  EXPECT_TRUE(store->runStatus().packTables);
  EXPECT_FALSE(store->runStatus().othersRunning);
  QStringList failed;
  ASSERT_TRUE(store->open(&failed));
  EXPECT_EQ(store->notes().RecordCount(), 2);  // packed: the trashed note's record is gone
  EXPECT_EQ(store->showingNotes().size(), 2);  // found through the rebuilt SHOWING tag
  EXPECT_EQ(store->trash().RecordCount(), 1);
  EXPECT_EQ(store->templates().size(), 10);
  EXPECT_FALSE(store->runStatus().uncleanStop);
  EXPECT_EQ(RunFiles().size(), 1);  // only this copy's own
  EXPECT_EQ(Config().readInteger("Status", "LastPacked", -1), 0);
}

TEST_F(RunStatusTest, RecoveryWaitsUntilNoOtherCopyRunsAndNeverStopsTheStart) {
  auto running = OpenStore();
  NewNote(*running, 1);
  const NoteRecord hidden = NewNote(*running, 2);
  ASSERT_EQ(running->updateNote(hidden, Showing::Hidden), StoreResult::Done);
  {
    // A copy dies while `running` runs; it leaves a flag set behind the
    // index.
    auto dying = OpenStore();
    EXPECT_TRUE(dying->runStatus().othersRunning);
  }
  ShowBehindTheIndex(hidden.recNo);
  auto later = OpenStore();
  EXPECT_TRUE(later->runStatus().uncleanStop);
  EXPECT_TRUE(later->runStatus().othersRunning);
  EXPECT_TRUE(later->isOpen());                // the start went on
  EXPECT_EQ(later->showingNotes().size(), 1);  // the stale index, not rebuilt
  later->recoverWhenAlone();
  EXPECT_TRUE(later->runStatus().uncleanStop);  // still due: another copy runs

  ASSERT_TRUE(running->shutDown({}));
  running.reset();
  later->recoverWhenAlone();
  EXPECT_FALSE(later->runStatus().uncleanStop);
  EXPECT_EQ(later->showingNotes().size(), 2);  // the rebuilt index sees the flag
  EXPECT_EQ(RunFiles().size(), 1);             // only its own
  // The pack waits for a start that has the tables alone: it would number
  // the records anew under open windows.
  EXPECT_TRUE(later->runStatus().packTables);
  EXPECT_GT(Config().readInteger("Status", "LastPacked", -1), 25);
}

TEST_F(RunStatusTest, AFolderThatCannotBeWrittenIsNamedWithTheSystemsReason) {
  qptest::FailingFiles files;
  files.OnlyPathsContaining(".running");
  files.FailCall(1, 101);
  RunRecord run(folder());
  files.Heal();
  EXPECT_FALSE(run.status().unwritable.isEmpty());
  EXPECT_TRUE(RunFiles().isEmpty());
}

TEST_F(RunStatusTest, ARunFileThatCannotBeWrittenLockedOrFlushedLeavesNothingAndIsNamed) {
  // The run file is made, written, locked and then flushed on a thread of
  // its own: whichever step fails, the status says so once it is read, and
  // no run file of this copy is left for a later start to judge.
  for (int n = 1;; ++n) {
    SCOPED_TRACE(n);
    qptest::FailingFiles files;
    files.OnlyPathsContaining(".running");
    files.FailCall(n);
    RunRecord run(folder());
    const QString unwritable = run.status().unwritable;
    const bool fired = files.FaultFired();
    files.Heal();
    if (!fired) {
      EXPECT_TRUE(unwritable.isEmpty());
      EXPECT_EQ(RunFiles().size(), 1);
      break;
    }
    EXPECT_FALSE(unwritable.isEmpty());
    EXPECT_TRUE(RunFiles().isEmpty());
  }
}

TEST_F(RunStatusTest, AnOlderVersionsUncleanStopCountsOnce) {
  // An older version wrote TerminatedOK=0 while it ran, in a file that may
  // be spelled in lower case.
  IniFile lower(folder() + "config.cfg");
  lower.writeBool("Status", "TerminatedOK", false);
  {
    RunRecord run(folder());
    EXPECT_TRUE(run.status().uncleanStop);
    EXPECT_TRUE(run.recovered(true).isEmpty());
    EXPECT_FALSE(QFile::exists(folder() + "Config.cfg"));  // no second file beside it
    EXPECT_TRUE(lower.readBool("Status", "TerminatedOK", false));
    QString error;
    EXPECT_TRUE(run.recordCleanStop(&error));
  }
  RunRecord next(folder());
  EXPECT_FALSE(next.status().uncleanStop);
}

}  // namespace
}  // namespace qp
