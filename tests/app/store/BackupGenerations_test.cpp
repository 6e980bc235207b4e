// The dated backups: one a day over a week of starts and stops, every 24
// hours of a long run, and copies that hold whole writes while another
// process writes the tables.
#include "app/store/BackupGenerations.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QThread>

#include "app/store/NoteFuncs.h"
#include "app/store/WriteProtocol.h"
#include "app/store/notes_fields.h"
#include "engine/dataset/ucommon.h"
#include "tests/app/store_fixture.h"
#include "tests/support/failing_files.h"
#include "tests/support/manual_clock.h"
#include "tests/support/python.h"

namespace qp {
namespace {

class BackupGenerationsTest : public StoreTest {
 protected:
  QStringList Generations() const {
    QStringList names;
    for (const GenerationFolder& g : BackupGenerations(folder()).list()) names.append(g.name);
    return names;
  }
  // What is in Backup/ besides the generations and the shutdown's copy.
  QStringList Leftovers() const {
    QStringList left;
    for (const QString& name : QDir(folder() + "Backup").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
      if (!Generations().contains(name)) left.append(name);
    return left;
  }
  // The record count in a table's header, read as bytes.
  static int RecordCount(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray h = f.read(8);
    if (h.size() < 8) return -1;
    return static_cast<uchar>(h[4]) | static_cast<uchar>(h[5]) << 8 | static_cast<uchar>(h[6]) << 16 |
           static_cast<uchar>(h[7]) << 24;
  }
  // One day of use: the program starts in the morning, a note is made, and
  // it stops in the evening keeping `keep` generations.
  bool RunDay(QDate day, int keep = 7) {
    clock_.time = QDateTime(day, QTime(9, 0));
    auto store = OpenStore();
    NoteRecord note = NewNote(*store);
    note.caption = day.toString(Qt::ISODate);
    EXPECT_EQ(store->updateNote(note, Showing::Hidden), StoreResult::Done);
    clock_.time = QDateTime(day, QTime(18, 0));
    ShutDownOptions options;
    options.backupGenerations = keep;
    const bool ok = store->shutDown(options);
    last_error_ = store->lastError();
    return ok;
  }
  static QString Day(QDate d) { return d.toString(Qt::ISODate); }

  QString last_error_;
  const QDate monday_{2026, 6, 1};
};

TEST_F(BackupGenerationsTest, AWeekOfDailyRunsKeepsSevenAndTheEighthRemovesTheOldestOnlyOnceComplete) {
  QStringList week;
  for (int i = 0; i < 7; ++i) {
    ASSERT_TRUE(RunDay(monday_.addDays(i))) << last_error_.toStdString();
    week.append(Day(monday_.addDays(i)));
  }
  EXPECT_EQ(Generations(), week);
  EXPECT_TRUE(Leftovers().isEmpty()) << Leftovers().join(", ").toStdString();
  // Each generation holds the three tables with their memo and index files,
  // the notes as they were that evening.
  const QString first = folder() + "Backup/" + week.first() + "/";
  for (const char* name : {"notes.dbf", "notes.dbt", "notes.mdx", "Trash.dbf", "Trash.dbt", "Trash.mdx",
                           "defaults.dbf", "defaults.dbt", "defaults.mdx"})
    EXPECT_TRUE(QFile::exists(first + name)) << name;
  EXPECT_EQ(RecordCount(first + "notes.dbf"), 1);
  EXPECT_EQ(RecordCount(folder() + "Backup/" + week.last() + "/notes.dbf"), 7);

  // A second run on the same day leaves that day's generation as it was.
  ASSERT_TRUE(RunDay(monday_.addDays(6)));
  EXPECT_EQ(Generations(), week);
  EXPECT_EQ(RecordCount(folder() + "Backup/" + week.last() + "/notes.dbf"), 7);

  // The eighth day's backup cannot read the notes (another program keeps a
  // record locked through the whole wait): the week stays complete.
  {
    qptest::ManualClock waits;  // the backup's wait passes without sleeping
    clock_.time = QDateTime(monday_.addDays(7), QTime(9, 0));
    auto store = OpenStore();
    auto other = OtherProgramNotes(folder());
    other->Go(1);
    ASSERT_TRUE(other->RLock());
    ShutDownOptions options;
    options.backupGenerations = 7;
    EXPECT_FALSE(store->shutDown(options));
    EXPECT_TRUE(store->lastError().contains("notes.dbf")) << store->lastError().toStdString();
    EXPECT_EQ(Generations(), week);
    EXPECT_TRUE(Leftovers().isEmpty()) << Leftovers().join(", ").toStdString();
    other->UnLock();
  }
  // The next stop that day makes it, and only then the oldest goes.
  ASSERT_TRUE(RunDay(monday_.addDays(7))) << last_error_.toStdString();
  week.removeFirst();
  week.append(Day(monday_.addDays(7)));
  EXPECT_EQ(Generations(), week);
}

TEST_F(BackupGenerationsTest, TheNumberKeptFollowsThePreferenceAndZeroMakesNone) {
  ASSERT_TRUE(RunDay(monday_, 0));
  EXPECT_TRUE(Generations().isEmpty());
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(RunDay(monday_.addDays(i), 3));
  EXPECT_EQ(Generations(), QStringList({Day(monday_.addDays(1)), Day(monday_.addDays(2)), Day(monday_.addDays(3))}));
  // Fewer wanted: the next backup's clean-up takes the rest away.
  ASSERT_TRUE(RunDay(monday_.addDays(3), 1));
  EXPECT_EQ(Generations(), QStringList({Day(monday_.addDays(3))}));
}

TEST_F(BackupGenerationsTest, ALongRunMakesOneEveryTwentyFourHours) {
  clock_.time = QDateTime(monday_, QTime(9, 0));
  auto store = OpenStore();
  const struct {
    QDateTime at;
    QStringList expected;
  } steps[] = {
      {QDateTime(monday_, QTime(23, 59)), {}},
      {QDateTime(monday_.addDays(1), QTime(8, 59)), {}},
      {QDateTime(monday_.addDays(1), QTime(9, 0)), {Day(monday_.addDays(1))}},
      {QDateTime(monday_.addDays(1), QTime(22, 0)), {Day(monday_.addDays(1))}},
      {QDateTime(monday_.addDays(2), QTime(9, 1)), {Day(monday_.addDays(1)), Day(monday_.addDays(2))}},
  };
  for (const auto& step : steps) {
    clock_.time = step.at;
    EXPECT_TRUE(store->backUpIfDue(7)) << store->lastError().toStdString();
    EXPECT_EQ(Generations(), step.expected) << step.at.toString().toStdString();
  }
  // The day's generation exists: the stop makes no other.
  ShutDownOptions options;
  options.backupGenerations = 7;
  EXPECT_TRUE(store->shutDown(options));
  EXPECT_EQ(Generations().size(), 2);
}

TEST_F(BackupGenerationsTest, AnAbandonedPartialFolderIsNeverTakenForAGeneration) {
  ASSERT_TRUE(RunDay(monday_));
  // A copy that died while writing tomorrow's generation.
  ASSERT_TRUE(QDir().mkpath(folder() + "Backup/." + Day(monday_.addDays(1)) + ".99999.partial"));
  EXPECT_EQ(Generations(), QStringList({Day(monday_)}));
  EXPECT_FALSE(BackupGenerations(folder()).find(Day(monday_.addDays(1))).has_value());
  ASSERT_TRUE(RunDay(monday_.addDays(1)));
  EXPECT_EQ(Generations(), QStringList({Day(monday_), Day(monday_.addDays(1))}));
}

TEST_F(BackupGenerationsTest, ABackupWaitsForAWriteInProgressInAnotherProcess) {
  {
    auto store = OpenStore();
    NoteRecord note = NewNote(*store);
    note.caption = "before";
    ASSERT_EQ(store->updateNote(note, Showing::Hidden), StoreResult::Done);
  }
  xb::CloseAll();
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The other program holds the record's lock for its write, takes its
    // time, then writes and lets go.
    xb::CloseAll();
    xb::TXbDbf notes("OtherWriter");
    xb::ConfigureNotesTable(notes);
    xb::DeclareNotesFields(notes);
    notes.SetDbfFileName((folder() + "notes.dbf").toStdString());
    notes.Open();
    notes.SetIndexTo("");
    notes.Go(1);
    const char ok = notes.RLock() ? 'y' : 'n';
    [[maybe_unused]] ssize_t n = write(ready[1], &ok, 1);
    QThread::msleep(300);
    const WriteOutcome written = RewriteWithLock(notes, [&] {
      notes.PutField("DESC", "after");
      return true;
    });
    _exit(written == WriteOutcome::Written ? 0 : 1);
  }
  char ok = 0;
  ASSERT_EQ(read(ready[0], &ok, 1), 1);
  ASSERT_EQ(ok, 'y');
  BackupGenerations generations(folder());
  EXPECT_TRUE(generations.make(monday_, 7, 20000)) << generations.lastError().toStdString();
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  // The copy was read after the write, never before its end.
  const std::string dbf = (folder() + "Backup/" + Day(monday_) + "/notes.dbf").toStdString();
  EXPECT_EQ(qptest::RunCapture(std::string(XBTOOL_PATH) + " --oem dump '" + dbf + "' | grep -c after"), "1\n");
}

TEST_F(BackupGenerationsTest, AWriteThatFailsAtAnyStepLeavesTheOlderGenerationsWhole) {
  ASSERT_TRUE(RunDay(monday_, 2));
  ASSERT_TRUE(RunDay(monday_.addDays(1), 2));
  const QStringList before = Generations();
  const QDate day = monday_.addDays(2);
  for (int n = 1;; ++n) {
    bool made = false;
    bool fired = false;
    QString error;
    {
      // Every write into the new generation's folder, in turn, fails (a
      // full disk, a folder taken away).
      qptest::FailingFiles files;
      files.OnlyPathsContaining("/Backup/");
      files.FailCall(n);
      BackupGenerations generations(folder());
      made = generations.make(day, 2);
      fired = files.FaultFired();
      error = generations.lastError();
    }
    if (!fired) {
      ASSERT_TRUE(made) << error.toStdString();
      EXPECT_EQ(Generations(), QStringList({Day(monday_.addDays(1)), Day(day)}));
      EXPECT_TRUE(Leftovers().isEmpty());
      EXPECT_GT(n, 9) << "each of the nine files is created, written and flushed";
      break;
    }
    EXPECT_FALSE(made) << "call " << n;
    EXPECT_TRUE(error.contains("/Backup/")) << "call " << n << ": " << error.toStdString();
    EXPECT_EQ(Generations(), before) << "call " << n;
    EXPECT_TRUE(Leftovers().isEmpty()) << "call " << n << ": " << Leftovers().join(", ").toStdString();
  }
}

// The memo every writer below puts: its number, then a letter of its own
// as many times as the number says (20 to 1500 bytes), so rewrites move
// memos to other blocks as often as they keep them in place.
int MemoLength(int n) { return 20 + n * 37 % 1481; }
std::string MemoOf(int n) {
  std::string text = "note " + std::to_string(n) + " ";
  return text + std::string(MemoLength(n) - text.size(), static_cast<char>('a' + n % 26));
}

// The other program: appends and rewrites notes until told to stop.
[[noreturn]] void WriteUntilStopped(const QString& folder, int stopFd) {
  xb::CloseAll();
  xb::TXbDbf notes("OtherWriter");
  xb::ConfigureNotesTable(notes);
  xb::DeclareNotesFields(notes);
  notes.SetDbfFileName((folder + "notes.dbf").toStdString());
  notes.Open();
  notes.SetIndexTo("");
  int n = 1000;
  char byte;
  while (read(stopFd, &byte, 1) < 0) {
    ++n;
    try {
      if (n % 3 == 0) {
        notes.ClearRecord();
        notes.PutField("DESC", std::to_string(n));
        notes.PutField("SHOWING", "N");
        notes.FieldByName("MEMO")->SetAsString(MemoOf(n));
        (void)AppendWithLock(notes);
      } else {
        notes.Go(1 + n % std::max(1, notes.RecordCount()));
        (void)RewriteWithLock(notes, [&] {
          notes.PutField("DESC", std::to_string(n));
          notes.FieldByName("MEMO")->SetAsString(MemoOf(n));
          return true;
        });
      }
    } catch (const std::exception& e) {
      // A write the engine refused under the other side's locks is this
      // program's business, not the backup's: said, and the next one tried.
      std::fprintf(stderr, "writer: %s\n", e.what());
      DropPendingEdit(notes);
    }
  }
  notes.Close();
  _exit(0);
}

TEST_F(BackupGenerationsTest, ABackupTakenWhileAnotherProcessWritesHoldsOnlyWholeWrites) {
  {
    auto store = OpenStore();
    for (int i = 0; i < 20; ++i) {
      NoteRecord note = NewNote(*store);
      store->notes().Go(note.recNo);
      ASSERT_EQ(RewriteWithLock(store->notes(),
                                [&] {
                                  store->notes().PutField("DESC", std::to_string(i));
                                  store->notes().FieldByName("MEMO")->SetAsString(MemoOf(i));
                                  return true;
                                }),
                WriteOutcome::Written);
    }
  }
  xb::CloseAll();
  int stop[2];
  ASSERT_EQ(pipe(stop), 0);
  ASSERT_EQ(fcntl(stop[0], F_SETFL, O_NONBLOCK), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) WriteUntilStopped(folder(), stop[0]);

  QStringList made;
  for (int i = 0; i < 12; ++i) {
    QThread::msleep(40);
    BackupGenerations generations(folder());
    const QDate day = monday_.addDays(i);
    EXPECT_TRUE(generations.make(day, 100, 20000)) << generations.lastError().toStdString();
    made.append(Day(day));
  }
  const char go = 1;
  ASSERT_EQ(write(stop[1], &go, 1), 1);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ASSERT_EQ(Generations(), made);

  // Each copy as two readers that share no code with the store see it:
  // xbtool's check of table, memo and index, and dbfread, for which every
  // memo must be whole, its number's own text, and the number the record's
  // DESC holds: the writer puts both in one write, and a memo put that the
  // backup's memo lock refuses ends that write before the record is
  // written, so a record never keeps an older memo (nor an empty one).
  // (dbfread reads a dBASE IV memo's 8 bytes past its end as well: whatever
  // a longer memo left there.)
  const std::string& python = qptest::PythonWithDbf();
  const std::string oracle =
      "import dbfread,re,sys\n"
      "t=dbfread.DBF(sys.argv[1],load=True,encoding='cp437',char_decode_errors='replace')\n"
      "bad=[]\n"
      "for r in t.records:\n"
      "  m=r['MEMO'] or ''\n"
      "  g=re.match(r'note (\\d+) ',m)\n"
      "  k=int(g.group(1)) if g else 0\n"
      "  n=20+k*37%1481\n"
      "  whole=g and (r['DESC'] or '').strip()==str(k) and len(m) in range(n,n+9)\n"
      "  whole=whole and m[g.end():n]==chr(97+k%26)*(n-g.end())\n"
      "  if not whole: bad.append((r['DESC'],len(m),m[:30]))\n"
      "print(len(t.records),len(bad),bad)\n";
  for (const QString& name : made) {
    const std::string dbf = (folder() + "Backup/" + name + "/notes.dbf").toStdString();
    EXPECT_EQ(qptest::RunCapture(std::string(XBTOOL_PATH) + " check '" + dbf + "' >/dev/null 2>&1; echo $?"), "0\n")
        << name.toStdString();
    if (python.empty()) continue;
    const std::string seen = qptest::RunCapture("'" + python + "' -c \"" + oracle + "\" '" + dbf + "' 2>&1");
    int records = 0, bad = -1;
    ASSERT_EQ(std::sscanf(seen.c_str(), "%d %d", &records, &bad), 2) << seen;
    EXPECT_GE(records, 20) << name.toStdString();
    EXPECT_EQ(bad, 0) << name.toStdString() << ": " << seen;
  }
}

}  // namespace
}  // namespace qp
