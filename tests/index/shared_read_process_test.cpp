// Another process changes the table while this one reads it in tag order
// and Finds, step by step: an editor process takes one command at a time
// (append, replace, delete, hold the writer lock over a torn node) and
// answers when it is done, so each change lands between two known reads.
// Every change must be seen by the first read after it: a new or moved key
// ahead of the cursor is reached by the walk, one behind it is not, a
// deleted record is stepped over, and Find finds every key where it now
// is, also after the other process split nodes up to a new root that this
// process had cached. The tag is then checked in a fresh process.
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <sstream>

#include "engine/index/index_check.h"
#include "engine/index/mdx_file.h"
#include "engine/index/semaphore.h"
#include "engine/table/xbase.h"
#include "platform/posix_calls.h"
#include "tests/index/child_role.h"
#include "tests/index/index_fixture.h"
#include "tests/support/manual_clock.h"

namespace qptest {
namespace {

// --- the editor process --------------------------------------------------

bool ReadLine(int fd, std::string& line) {
  line.clear();
  char c = 0;
  while (read(fd, &c, 1) == 1) {
    if (c == '\n') return true;
    line += c;
  }
  return false;
}

void WriteLine(int fd, const std::string& line) {
  const std::string out = line + "\n";
  if (write(fd, out.data(), out.size()) != static_cast<ssize_t>(out.size())) _exit(98);
}

std::string Failure(const std::string& what) {
  return "failed " + what + " (" + std::to_string(xb::ErrorCode()) + " " + xb::ErrorText() + ")";
}

std::string Append(const std::string& name) {
  xb::ClearRecord();
  if (!xb::PutSwapText(*xb::CurrentArea(), 1, name) || !xb::ALock()) return Failure("append lock");
  const bool ok = xb::Append();
  xb::Unlock();
  return ok ? "ok " + std::to_string(xb::RecNo()) : Failure("append");
}

std::string Replace(int32_t n, const std::string& name) {
  xb::Go(n);
  if (!xb::RLock()) return Failure("record lock");
  xb::Go(n);
  const bool ok = xb::PutSwapText(*xb::CurrentArea(), 1, name) && xb::Replace();
  xb::Unlock();
  return ok ? "ok" : Failure("replace");
}

std::string Delete(int32_t n) {
  xb::Go(n);
  if (!xb::RLock()) return Failure("record lock");
  const bool ok = xb::DeleteRec();
  xb::Unlock();
  return ok ? "ok" : Failure("delete");
}

// Takes the writer lock and clears the root of tag 1, as a writer caught
// halfway through an update might leave it; answers "held", waits, puts
// the root back, answers "releasing" and lets the lock go. A reader that
// did not wait for the lock would meet the cleared node.
std::string HoldOverTornRoot(int fd) {
  xb::WorkArea& area = *xb::CurrentArea();
  if (!xb::SetLockSemaphoreProc(area, true)) return Failure("writer lock");
  xb::MdxFile& mdx = *xb::MdxOf(area);
  const uint64_t root = static_cast<uint64_t>(xb::AnchorRoot(mdx.positions[1]->anchor)) * xb::kMdxBlock;
  xb::NodeBuffer saved{}, torn{};
  size_t got = 0;
  if (mdx.file().ReadAt(root, saved, got) != 0 || got != saved.size()) return Failure("root read");
  // An empty leaf: a reader that took it for the root would find nothing
  // and report no error.
  torn.fill(0);
  if (mdx.file().WriteAt(root, torn) != 0) return Failure("root write");
  WriteLine(fd, "held");
  usleep(300 * 1000);
  if (mdx.file().WriteAt(root, saved) != 0) return Failure("root restore");
  WriteLine(fd, "releasing");
  return xb::SetLockSemaphoreProc(area, false) ? "ok" : Failure("writer unlock");
}

int RunEditor(const std::string& path) {
  const int fd = kChildReportFd;
  if (!OpenSharedInChild(path)) {
    WriteLine(fd, Failure("open"));
    return 1;
  }
  WriteLine(fd, "ready");
  std::string line;
  while (ReadLine(fd, line)) {
    std::istringstream words(line);
    std::string command, name;
    int32_t n = 0;
    words >> command;
    if (command == "append" && words >> name) WriteLine(fd, Append(name));
    else if (command == "replace" && words >> n >> name) WriteLine(fd, Replace(n, name));
    else if (command == "delete" && words >> n) WriteLine(fd, Delete(n));
    else if (command == "hold") WriteLine(fd, HoldOverTornRoot(fd));
    else if (command == "quit") break;
    else WriteLine(fd, "unknown " + line);
  }
  xb::CloseAll();
  return 0;
}

// Opens the table in this fresh process and runs the verifier: the exit
// status is the number of faults (at most 100).
int RunVerify(const std::string& path) {
  if (!OpenSharedInChild(path)) return 101;
  const std::vector<std::string> faults = xb::VerifyIndexFile(*xb::CurrentArea());
  for (const std::string& f : faults) std::fprintf(stderr, "fault: %s\n", f.c_str());
  xb::CloseAll();
  return static_cast<int>(std::min<size_t>(faults.size(), 100));
}

int RunRole(const std::string& role) {
  std::istringstream words(role);
  std::string kind, path;
  words >> kind >> path;
  if (kind == "editor") return RunEditor(path);
  if (kind == "verify") return RunVerify(path);
  return 95;
}

const bool roles = RegisterRoles(&RunRole);

// The editor as the test talks to it.
class Editor {
 public:
  explicit Editor(const std::string& path) {
    int fds[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0) throw std::runtime_error("socketpair");
    fd_ = fds[0];
    child_ = std::make_unique<Child>("editor " + path, fds[1]);
    close(fds[1]);
    EXPECT_EQ(Reply(), "ready");
  }
  ~Editor() {
    Send("quit");
    EXPECT_EQ(child_->Wait(), 0);
    close(fd_);
  }
  void Send(const std::string& command) { WriteLine(fd_, command); }
  std::string Reply() {
    std::string line;
    return ReadLine(fd_, line) ? line : "(no answer)";
  }
  std::string Ask(const std::string& command) {
    Send(command);
    return Reply();
  }
  // The record number an append answered with.
  int32_t Append(const std::string& name) {
    const std::string answer = Ask("append " + name);
    EXPECT_EQ(answer.rfind("ok ", 0), 0u) << answer;
    return answer.rfind("ok ", 0) == 0 ? std::stoi(answer.substr(3)) : 0;
  }
  // Whether the next answer has arrived already (it stays to be read).
  bool AnswerArrived() {
    char c = 0;
    return recv(fd_, &c, 1, MSG_PEEK | MSG_DONTWAIT) == 1;
  }

 private:
  int fd_ = -1;
  std::unique_ptr<Child> child_;
};

// --- this process ------------------------------------------------------

std::string KeyName(int i) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "K%04d", i);
  return buf;
}

// The key of a record in the tag on NAME+NAME+NAME+NAME+NAME.
std::string LongKey(const std::string& name) {
  std::string field = name + std::string(20 - name.size(), ' ');
  return field + field + field + field + field;
}

std::string CurrentName() {
  std::string name = xb::GetSwapText(*xb::CurrentArea(), 1);
  name.erase(name.find_last_not_of(' ') + 1);
  return name;
}

// The live records of the table file in tag order (key, then record
// number), read from its bytes, not through the engine.
std::vector<std::pair<std::string, int32_t>> LiveRecordsInOrder(const std::string& dbf) {
  const std::vector<uint8_t> bytes = ReadBytes(dbf);
  const size_t header_length = bytes[8] | bytes[9] << 8, record_length = bytes[10] | bytes[11] << 8;
  std::vector<std::pair<std::string, int32_t>> out;
  for (size_t at = header_length, n = 1; at + record_length <= bytes.size(); at += record_length, ++n) {
    if (bytes[at] == '*') continue;
    std::string name(bytes.begin() + static_cast<long>(at) + 1, bytes.begin() + static_cast<long>(at) + 21);
    name.erase(name.find_last_not_of(' ') + 1);
    out.emplace_back(name, static_cast<int32_t>(n));
  }
  std::sort(out.begin(), out.end());
  return out;
}

// A table, this process reading it and an editor process changing it.
// `mapped_` chooses the read path: through the files' mappings or with
// plain reads over the node cache.
class SharedReadProcessFixture : public SharedIndexTest {
 protected:
  void SetUp() override {
    (void)roles;
    SharedIndexTest::SetUp();
    xb::Switches().mapped_reads = mapped_;
  }

  // A table of `count` records K0010, K0020, ... with one tag on `key`.
  void MakeTable(int count, const std::string& key) {
    std::vector<GenRecord> records(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
      records[static_cast<size_t>(i)] = GenRecord{};
      records[static_cast<size_t>(i)].name = KeyName(10 * (i + 1));
    }
    path_ = WriteTable("edited", records);
    ASSERT_TRUE(xb::Use(path_ + " EXCLUSIVE"));
    ASSERT_TRUE(xb::MakeIndex({Def("NAME", key)}, "")) << xb::ErrorText();
    xb::CloseAll();
  }
  void OpenHere() {
    xb::SetSelectedArea(1);
    ASSERT_TRUE(xb::Use(path_)) << xb::ErrorText();
    ASSERT_TRUE(xb::SetIndexTo("")) << xb::ErrorText();
    ASSERT_TRUE(xb::SetOrderToTag("NAME")) << xb::ErrorText();
    (void)xb::SetIgnoreDel(true);
    const bool mapped = xb::CurrentArea()->index_file->Mapping() != nullptr;
    if (mapped_ && !mapped) GTEST_SKIP() << "no mapping here (QP_PLAIN_READS or the file system)";
  }
  void Step(const std::string& expected) {
    xb::Skip(1);
    ASSERT_EQ(xb::ErrorCode(), 0) << xb::ErrorText();
    ASSERT_FALSE(xb::dEOF()) << "expected " << expected;
    EXPECT_EQ(CurrentName(), expected);
  }
  // The whole tag in order, as this process sees it, against the file.
  void ExpectTagMatchesTheFile() {
    std::vector<std::pair<std::string, int32_t>> seen;
    for (xb::GoTop(); !xb::dEOF(); xb::Skip(1)) {
      ASSERT_EQ(xb::ErrorCode(), 0) << xb::ErrorText();
      seen.emplace_back(CurrentName(), xb::RecNo());
    }
    EXPECT_EQ(seen, LiveRecordsInOrder(path_ + ".DBF"));
    xb::CloseAll();
    Child verify("verify " + path_);
    EXPECT_EQ(verify.Wait(), 0) << "faults found by the verifier in a fresh process";
  }

  bool mapped_ = false;
  std::string path_;
};

// Run on both read paths.
class SharedReadProcessTest : public SharedReadProcessFixture, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    mapped_ = GetParam();
    SharedReadProcessFixture::SetUp();
  }
};

TEST_P(SharedReadProcessTest, EachChangeOfAnotherProcessIsSeenByTheNextStepOrFind) {
  MakeTable(50, "NAME");
  OpenHere();
  Editor editor(path_);
  xb::GoTop();
  EXPECT_EQ(CurrentName(), "K0010");
  Step("K0020");

  const int32_t ahead = editor.Append("K0025");
  Step("K0025");
  EXPECT_EQ(xb::RecNo(), ahead);
  const int32_t behind = editor.Append("K0015");
  Step("K0030");  // a key behind the cursor is not met going forward
  ASSERT_TRUE(xb::FindExact("K0015")) << "a key appended behind the cursor is found at once";
  EXPECT_EQ(xb::RecNo(), behind);
  Step("K0020");

  EXPECT_EQ(editor.Ask("replace 4 K0021"), "ok");  // K0040 moves just ahead
  Step("K0021");
  EXPECT_EQ(xb::RecNo(), 4);
  Step("K0025");
  Step("K0030");
  EXPECT_EQ(editor.Ask("delete 6"), "ok");  // K0060, two steps ahead
  Step("K0050");
  Step("K0070");
  EXPECT_EQ(editor.Ask("replace 9 K0005"), "ok");  // K0090 moves behind
  Step("K0080");
  Step("K0100");
  EXPECT_FALSE(xb::FindExact("K0090"));
  ASSERT_TRUE(xb::FindExact("K0005"));
  EXPECT_EQ(xb::RecNo(), 9);
  EXPECT_EQ(editor.Ask("replace 9 K0090"), "ok");  // and back where it was
  ASSERT_TRUE(xb::FindExact("K0090"));
  EXPECT_EQ(xb::RecNo(), 9);
  ExpectTagMatchesTheFile();
}

// Keys of 100 bytes: nine to a node, and a freshly built tag whose leaves,
// interior nodes and root are all full. The other process's appends split
// a leaf, its parent and the root, after this process cached them all.
TEST_P(SharedReadProcessTest, FindFindsOldAndNewKeysAfterAnotherProcessSplitTheNodesItCached) {
  MakeTable(900, "NAME+NAME+NAME+NAME+NAME");
  const std::string mdx = MdxOf(path_);
  const auto root_of = [&] {
    const std::vector<uint8_t> bytes = ReadBytes(mdx);
    const size_t header = static_cast<size_t>(xb::Get32(bytes.data() + 512 + 32));
    return xb::Get32(bytes.data() + header * xb::kMdxBlock);
  };
  const int32_t root_before = root_of();
  OpenHere();
  for (int i = 1; i <= 900; ++i) ASSERT_TRUE(xb::FindExact(LongKey(KeyName(10 * i)))) << KeyName(10 * i);
  Editor editor(path_);
  std::vector<std::string> added;
  for (char c = 'A'; c <= 'Z'; ++c) {
    added.push_back("K0010" + std::string(1, c));
    editor.Append(added.back());
  }
  EXPECT_NE(root_of(), root_before) << "the root was not split";
  for (int i = 1; i <= 900; ++i) {
    ASSERT_TRUE(xb::FindExact(LongKey(KeyName(10 * i)))) << KeyName(10 * i);
    EXPECT_EQ(xb::RecNo(), i);
  }
  for (size_t i = 0; i < added.size(); ++i) {
    ASSERT_TRUE(xb::FindExact(LongKey(added[i]))) << added[i];
    EXPECT_EQ(xb::RecNo(), static_cast<int32_t>(901 + i));
  }
  ExpectTagMatchesTheFile();
}

// While another process holds the writer lock over a torn root, a read
// waits for it instead of walking the garbage, and answers as if the
// writer had never been there.
TEST_P(SharedReadProcessTest, AReadWaitsForAWriterHoldingTheLockOverATornNode) {
  struct Case {
    const char* read;
  };
  for (const Case c : {Case{"find"}, Case{"skip"}}) {
    SCOPED_TRACE(c.read);
    MakeTable(200, "NAME");
    OpenHere();
    ASSERT_TRUE(xb::FindExact("K1000"));  // root and leaves cached
    Editor editor(path_);
    ASSERT_EQ(editor.Ask("hold"), "held");
    if (std::string(c.read) == "find") {
      EXPECT_TRUE(xb::FindExact("K1500"));
      EXPECT_EQ(xb::RecNo(), 150);
    } else {
      xb::Skip(1);
      EXPECT_EQ(CurrentName(), "K1010");
    }
    EXPECT_EQ(xb::ErrorCode(), 0) << xb::ErrorText();
    EXPECT_TRUE(editor.AnswerArrived()) << "the read did not wait for the writer";
    EXPECT_EQ(editor.Reply(), "releasing");
    EXPECT_EQ(editor.Reply(), "ok");
    ExpectTagMatchesTheFile();
  }
}

// The system calls made on any file while the test counts them.
struct CallCounts {
  int reads = 0, writes = 0, sizes = 0, locks = 0;
  int all() const { return reads + writes + sizes + locks; }
};
CallCounts g_calls;

void CountCalls() {
  g_calls = {};
  platform::Posix().pread = [](int fd, void* buf, size_t n, off_t at) {
    ++g_calls.reads;
    return platform::RealPosix().pread(fd, buf, n, at);
  };
  platform::Posix().pwrite = [](int fd, const void* buf, size_t n, off_t at) {
    ++g_calls.writes;
    return platform::RealPosix().pwrite(fd, buf, n, at);
  };
  platform::Posix().fstat = [](int fd, struct stat* st) {
    ++g_calls.sizes;
    return platform::RealPosix().fstat(fd, st);
  };
  platform::Posix().lseek = [](int fd, off_t offset, int whence) {
    ++g_calls.sizes;
    return platform::RealPosix().lseek(fd, offset, whence);
  };
  platform::Posix().fcntl_lock = [](int fd, int command, struct flock* lock) {
    ++g_calls.locks;
    return platform::RealPosix().fcntl_lock(fd, command, lock);
  };
}

// With nothing changed by anyone, Finds and steps in tag order of a shared
// table only look at the semaphore record: through the mappings that is no
// system call at all; with plain reads it is one read per look beside the
// record's (and a node's now and then), and never a lock or a write. (The clock stands still, so no look is old enough to
// count as a change.)
TEST_P(SharedReadProcessTest, ReadsWithNothingChangedMakeNoSystemCallThroughTheMappings) {
  MakeTable(200, "NAME");
  qptest::ManualClock clock;
  OpenHere();
  if (IsSkipped()) return;
  ASSERT_TRUE(xb::FindExact("K1000"));
  int reads = 0;
  CountCalls();
  for (int i = 1; i <= 200; i += 7, ++reads) ASSERT_TRUE(xb::FindExact(KeyName(10 * i))) << KeyName(10 * i);
  xb::GoTop();
  ++reads;
  for (int i = 2; i <= 51; ++i, ++reads) Step(KeyName(10 * i));
  platform::Posix() = platform::RealPosix();
  if (mapped_) {
    EXPECT_EQ(g_calls.all(), 0) << g_calls.reads << " reads, " << g_calls.sizes << " size queries, "
                                << g_calls.locks << " locks";
  } else {
    EXPECT_EQ(g_calls.locks + g_calls.writes, 0);
    EXPECT_LE(g_calls.reads, 3 * reads);
  }
}

// Another program cuts the index file back to its header while this one
// has it open (and, on the mapped path, mapped): the next Find is a read
// error through the error state, not a crash, and asks again next time.
TEST_P(SharedReadProcessTest, AnIndexCutShortUnderTheReaderIsAReadErrorNotACrash) {
  MakeTable(400, "NAME");
  const std::string mdx = MdxOf(path_);
  OpenHere();
  ASSERT_TRUE(xb::FindExact("K2000"));
  ASSERT_EQ(truncate(mdx.c_str(), static_cast<off_t>(xb::kMinIndexFileSize)), 0);
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_FALSE(xb::FindExact("K3990"));
    EXPECT_NE(xb::ErrorCode(), 0) << "attempt " << attempt;
    EXPECT_NE(xb::ErrorText().find("Error reading index file"), std::string::npos) << xb::ErrorText();
  }
  xb::CloseAll();
}

// Springs once, when this process reads one record of the table file: it
// has the editor change the table right before that read (the read finds
// the change) or right after it (what was read is out of date at once).
// Plain reads only: through a mapping a record is copied without a system
// call to stop at; where the reads go does not matter to what it shows.
class RecordReadTrap {
 public:
  RecordReadTrap(const std::string& table, int32_t record, bool before, std::function<void()> spring) {
    const std::vector<uint8_t> header = ReadBytes(table);
    table_ = std::filesystem::canonical(table).string();
    offset_ = static_cast<off_t>((header[8] | header[9] << 8) + (record - 1) * (header[10] | header[11] << 8));
    before_ = before;
    spring_ = std::move(spring);
    platform::Posix().pread = &Pread;
  }
  ~RecordReadTrap() { platform::Posix() = platform::RealPosix(); }
  RecordReadTrap(const RecordReadTrap&) = delete;
  RecordReadTrap& operator=(const RecordReadTrap&) = delete;
  bool sprung() const { return offset_ < 0; }

 private:
  static bool IsTable(int fd) {
    char target[4096];
    const ssize_t n = readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), target, sizeof target);
    return n > 0 && std::string(target, static_cast<size_t>(n)) == table_;
  }
  static ssize_t Pread(int fd, void* buf, size_t count, off_t at) {
    if (at != offset_ || !IsTable(fd)) return platform::RealPosix().pread(fd, buf, count, at);
    offset_ = -1;
    if (before_) spring_();
    const ssize_t got = platform::RealPosix().pread(fd, buf, count, at);
    if (!before_) spring_();
    return got;
  }

  static inline std::string table_;
  static inline off_t offset_ = -1;
  static inline bool before_ = true;
  static inline std::function<void()> spring_;
};

// A move reads the record it arrives at in the same read of the index as
// the step that chose it. Read after that read, the record may already
// carry a key another process gave it: a walk in tag order would show a
// key out of order (a record moved behind the cursor, met once more), and
// Go would look for the record under its old key and report it missing.
TEST_F(SharedReadProcessFixture, AMoveShowsTheRecordAsTheIndexPlacedItWhenAnotherProcessChangesItMidMove) {
  struct Case {
    const char* what;
    std::function<void()> before;  // moves that stand the table where the case starts
    int32_t record;                // the record the editor changes while this process reads it
    bool change_first;             // before its read, else just after it
    const char* replacement;
    std::function<void()> move;
    const char* arrives_at;
    int32_t recno;
  };
  const auto to_second = [] {
    xb::GoTop();
    xb::Skip(1);
  };
  const Case cases[] = {
      {"a step forward onto a record moved behind the cursor", to_second, 3, true, "K0005",
       [] { xb::Skip(1); }, "K0040", 4},
      {"a step back onto a record moved ahead of the cursor", [&] {
         to_second();
         xb::Skip(1);
       }, 2, true, "K0995",
       [] { xb::Skip(-1); }, "K0010", 1},
      {"GoTop onto a first record moved to the end", [] {}, 1, true, "K0995", [] { xb::GoTop(); }, "K0020", 2},
      {"GoBottom onto a last record moved to the start", [] {}, 50, true, "K0005", [] { xb::GoBottom(); },
       "K0490", 49},
      {"Go to a record moved just after it was read", to_second, 3, false, "K0005", [] { xb::Go(3); }, "K0005", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MakeTable(50, "NAME");
    OpenHere();
    Editor editor(path_);
    c.before();
    ASSERT_EQ(xb::ErrorCode(), 0) << xb::ErrorText();
    {
      RecordReadTrap trap(path_ + ".DBF", c.record, c.change_first, [&] {
        EXPECT_EQ(editor.Ask("replace " + std::to_string(c.record) + " " + c.replacement), "ok");
      });
      c.move();
      EXPECT_TRUE(trap.sprung());
    }
    EXPECT_EQ(xb::ErrorCode(), 0) << xb::ErrorText();
    EXPECT_EQ(CurrentName(), c.arrives_at);
    EXPECT_EQ(xb::RecNo(), c.recno);
    ExpectTagMatchesTheFile();
  }
}

INSTANTIATE_TEST_SUITE_P(Paths, SharedReadProcessTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "Mapped" : "PlainReads";
                         });

}  // namespace
}  // namespace qptest
