// Another process appends, replaces and deletes records of a shared table
// while this one scans it and goes to records: each change is seen when the
// cursor moves to the record it touched (an appended record by the first
// forward step past the old end), none is missed, and what the engine shows
// matches the file's bytes read without it. Every case runs on the mapped
// path and on the plain-read path. Records cut away under the reader by
// another program make an ordinary read error, not a crash.
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <random>
#include <sstream>

#include "engine/table/xbase.h"
#include "platform/file.h"
#include "tests/index/child_role.h"
#include "tests/table/area_fixture.h"

namespace qptest {
namespace {

// PEOPLE (MakePeople): header 193 bytes, records of 31 (flag, NAME C10, ...).
constexpr uint64_t kHeader = 193;
constexpr uint64_t kRecord = 31;

// One line each way over a socket: the parent's command, the writer's result.
bool SendLine(int fd, const std::string& line) {
  const std::string out = line + "\n";
  return write(fd, out.data(), out.size()) == static_cast<ssize_t>(out.size());
}

bool ReceiveLine(int fd, std::string& line) {
  line.clear();
  char c;
  while (read(fd, &c, 1) == 1) {
    if (c == '\n') return true;
    line += c;
  }
  return false;
}

bool WithRetry(bool (*take)()) {
  for (int i = 0; i < 5000; ++i) {
    if (take()) return true;
    usleep(200);
  }
  return false;
}

// The writer's commands, each done as the program does it, with its locks:
//   append NAME | replace N NAME | delete N | cut BYTES (truncate the file
//   with a plain handle, as a program that ignores the rules could) |
//   burst COUNT SEED (that many random appends, replaces and deletes at
//   full speed; answers with the number of appends).
int RunWriterCommand(const std::string& path, const std::string& command) {
  std::istringstream in(command);
  std::string verb;
  in >> verb;
  auto replace = [](int32_t n, const std::string& name) {
    xb::Go(n);
    if (!WithRetry(&xb::RLock)) return false;
    xb::PutSwapText(*xb::CurrentArea(), 1, name);
    const bool ok = xb::Replace();
    xb::Unlock();
    return ok;
  };
  auto append = [](const std::string& name) {
    if (!WithRetry(&xb::ALock)) return false;
    xb::ClearRecord();
    xb::PutSwapText(*xb::CurrentArea(), 1, name);
    const bool ok = xb::Append();
    xb::Unlock();
    return ok;
  };
  auto remove = [](int32_t n) {
    xb::Go(n);
    if (!WithRetry(&xb::RLock)) return false;
    const bool ok = xb::DeleteRec();
    xb::Unlock();
    return ok;
  };
  std::string name;
  int32_t n = 0;
  if (verb == "append" && in >> name) return append(name) ? 0 : 1;
  if (verb == "replace" && in >> n >> name) return replace(n, name) ? 0 : 1;
  if (verb == "delete" && in >> n) return remove(n) ? 0 : 1;
  if (verb == "cut") {
    uint64_t bytes = 0;
    std::unique_ptr<platform::File> file;
    if (!(in >> bytes) || platform::Files().Open(path + ".dbf", 0x42, file) != 0) return 1;
    return file->Truncate(bytes) == 0 ? 0 : 1;
  }
  int count = 0;
  unsigned seed = 0;
  if (verb == "burst" && in >> count >> seed) {
    std::mt19937 rng(seed);
    int appends = 0;
    for (int i = 0; i < count; ++i) {
      const int32_t records = xb::RecCount();
      const int32_t target = 1 + static_cast<int32_t>(rng() % static_cast<uint32_t>(records));
      const std::string name = "b" + std::to_string(i);
      const int kind = static_cast<int>(rng() % 3);
      const bool ok = kind == 0 ? append(name) : kind == 1 ? replace(target, name) : remove(target);
      if (!ok) return -1;
      if (kind == 0) ++appends;
    }
    return appends;
  }
  return 1;
}

int RunRole(const std::string& role) {
  std::istringstream in(role);
  std::string kind, path;
  in >> kind >> path;
  if (kind != "writer") return 90;
  xb::SetReportErrors(false);
  if (!xb::Use(path)) return 91;
  std::string command;
  while (ReceiveLine(kChildReportFd, command) && command != "quit")
    if (!SendLine(kChildReportFd, std::to_string(RunWriterCommand(path, command)))) return 92;
  xb::CloseAll();
  return 0;
}

const bool roles_registered = RegisterRoles(&RunRole);

// A record as the file holds it, read with a plain read of the whole file.
struct FileRecord {
  bool present = false;
  bool deleted = false;
  std::string name;
};

class SharedReadsTest : public AreaTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    AreaTest::SetUp();
    (void)roles_registered;
    xb::Switches().mapped_reads = GetParam();
  }
  void TearDown() override {
    if (writer_ != nullptr) {
      SendLine(channel_, "quit");
      EXPECT_EQ(writer_->Wait(), 0);
      close(channel_);
    }
    AreaTest::TearDown();
  }

  // Makes the table, starts the writer on it and opens it shared here.
  void Start(int records) {
    path_ = MakePeople(NamedRows(records));
    int ends[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
    writer_ = std::make_unique<Child>("writer " + path_, ends[1]);
    close(ends[1]);
    channel_ = ends[0];
    ASSERT_TRUE(xb::Use(path_)) << xb::ErrorText();
    const bool mapped = xb::CurrentArea()->dbf.file->Mapping() != nullptr;
    if (GetParam() && !mapped) GTEST_SKIP() << "no mapping here (QP_PLAIN_READS or the file system)";
  }

  // Sends a command and returns the writer's answer.
  int Ask(const std::string& command) {
    std::string answer;
    EXPECT_TRUE(SendLine(channel_, command) && ReceiveLine(channel_, answer)) << command;
    return answer.empty() ? -99 : std::stoi(answer);
  }
  void Do(const std::string& command) { ASSERT_EQ(Ask(command), 0) << command; }

  std::vector<uint8_t> FileBytes() const { return Bytes("PEOPLE.DBF"); }
  int32_t FileRecordCount() const {
    const size_t size = FileBytes().size();
    return size > kHeader ? static_cast<int32_t>((size - kHeader) / kRecord) : 0;
  }
  FileRecord InFile(int32_t n) const {
    const std::vector<uint8_t> bytes = FileBytes();
    const uint64_t at = kHeader + (n - 1) * kRecord;
    FileRecord r;
    if (n < 1 || at + kRecord > bytes.size()) return r;
    r.present = true;
    r.deleted = bytes[at] == '*';
    r.name.assign(bytes.begin() + static_cast<ptrdiff_t>(at) + 1, bytes.begin() + static_cast<ptrdiff_t>(at) + 11);
    while (!r.name.empty() && r.name.back() == ' ') r.name.pop_back();
    return r;
  }
  // The current record as the engine shows it against the file's bytes.
  void ExpectCurrentAsInFile(const std::string& name, bool deleted = false) {
    const int32_t n = xb::RecNo();
    const FileRecord stored = InFile(n);
    ASSERT_TRUE(stored.present) << "record " << n;
    EXPECT_EQ(Name(), stored.name) << "record " << n;
    EXPECT_EQ(xb::Deleted(), stored.deleted) << "record " << n;
    EXPECT_EQ(Name(), name) << "record " << n;
    EXPECT_EQ(xb::Deleted(), deleted) << "record " << n;
  }

  std::string path_;
  std::unique_ptr<Child> writer_;
  int channel_ = -1;
};

TEST_P(SharedReadsTest, AScanSeesEachChangeWhenItMovesToTheRecordAndReachesAppendsPastTheOldEnd) {
  Start(6);
  ExpectCurrentAsInFile("r1");
  Do("replace 3 x3");  // ahead of the cursor
  xb::Skip(1);
  ExpectCurrentAsInFile("r2");
  Do("replace 2 y2");  // under the cursor: the buffer keeps what was read
  EXPECT_EQ(Name(), "r2");
  xb::Skip(0);  // re-reads the record
  ExpectCurrentAsInFile("y2");
  xb::Skip(1);
  ExpectCurrentAsInFile("x3");
  Do("delete 4");
  xb::Skip(1);
  ExpectCurrentAsInFile("r4", true);
  Do("append n7");
  Do("append n8");
  for (const char* name : {"r5", "r6", "n7", "n8"}) {
    EXPECT_FALSE(xb::dEOF());
    xb::Skip(1);
    ExpectCurrentAsInFile(name);
  }
  Do("append n9");  // while on the last record: the next step reaches it
  xb::Skip(1);
  ExpectCurrentAsInFile("n9");
  xb::Skip(1);
  EXPECT_TRUE(xb::dEOF());
  EXPECT_EQ(xb::RecNo(), 10);
  EXPECT_EQ(xb::ErrorCode(), 0) << xb::ErrorText();
  Do("append n10");  // past EOF: RecCount and GoBottom see it
  EXPECT_EQ(xb::RecCount(), 10);
  xb::GoBottom();
  ExpectCurrentAsInFile("n10");
}

TEST_P(SharedReadsTest, GoPeekAndLocateReadRecordsFreshAndReachAppendsPastTheKnownCount) {
  Start(6);
  Do("append n7");
  xb::Go(7);
  ExpectCurrentAsInFile("n7");
  Do("replace 7 z7");
  xb::Go(7);
  ExpectCurrentAsInFile("z7");
  Do("delete 2");
  xb::Go(2);
  ExpectCurrentAsInFile("r2", true);
  Do("replace 5 p5");
  EXPECT_EQ(xb::Peek(1, 5), "p5        ");
  Do("append q8");
  EXPECT_TRUE(xb::Locate("NAME", {std::string("q8")}, false, false, true)) << xb::ErrorText();
  ExpectCurrentAsInFile("q8");
  EXPECT_EQ(xb::RecCount(), FileRecordCount());
}

// The writer changes the table as fast as it can while this process scans
// it again and again; every record a scan lands on must be whole, the count
// never goes back, and once the writer is done a scan sees exactly the
// file: every append it reported, every replace and delete.
TEST_P(SharedReadsTest, ScansWhileAnotherProcessWritesMissNothing) {
  Start(50);
  constexpr int kOperations = 600;
  ASSERT_TRUE(SendLine(channel_, "burst " + std::to_string(kOperations) + " 7"));
  int32_t last_count = 0;
  int scans = 0;
  std::string answer;
  for (bool done = false; !done;) {
    pollfd ready{channel_, POLLIN, 0};
    done = poll(&ready, 1, 0) == 1;
    xb::GoTop();
    int32_t seen = 0;
    while (!xb::dEOF()) {
      ++seen;
      const uint8_t flag = xb::CurrentArea()->dbf.record[0];
      ASSERT_TRUE(flag == ' ' || flag == '*') << "record " << xb::RecNo() << " flag " << int{flag};
      ASSERT_EQ(xb::RecNo(), seen) << "no record skipped";
      xb::Skip(1);
      ASSERT_EQ(xb::ErrorCode(), 0) << xb::ErrorText();
    }
    EXPECT_GE(seen, last_count);
    last_count = seen;
    ++scans;
  }
  ASSERT_TRUE(ReceiveLine(channel_, answer));
  const int appends = std::stoi(answer);
  ASSERT_GE(appends, 0);
  EXPECT_GT(scans, 1);
  xb::GoTop();
  int32_t seen = 0;
  for (; !xb::dEOF(); xb::Skip(1)) {
    ++seen;
    const FileRecord stored = InFile(seen);
    ASSERT_EQ(xb::RecNo(), seen);
    EXPECT_EQ(Name(), stored.name) << "record " << seen;
    EXPECT_EQ(xb::Deleted(), stored.deleted) << "record " << seen;
  }
  EXPECT_EQ(seen, 50 + appends);
  EXPECT_EQ(seen, FileRecordCount());
}

// Another program cuts the file under a reader whose count is still the
// old one: reading a record that is gone is error 213 like any short read,
// whether its page is gone (a mapping faults there) or the file now ends
// inside it (a mapping reads zeros there); the process goes on and the
// records still in the file read as before.
TEST_P(SharedReadsTest, RecordsCutAwayByAnotherProgramAreAReadErrorNotACrash) {
  Start(1000);
  xb::Go(950);
  ExpectCurrentAsInFile("r950");
  Do("cut " + std::to_string(kHeader + 10 * kRecord + 1));
  for (int32_t gone : {900, 11}) {
    SCOPED_TRACE(gone);
    xb::ResetErrorState();
    xb::SetReportErrors(false);
    xb::Go(gone);
    EXPECT_EQ(xb::ErrorCode(), 213) << xb::ErrorText();
    EXPECT_NE(xb::ErrorText().find("GetDbfRecord"), std::string::npos) << xb::ErrorText();
  }
  xb::ResetErrorState();
  xb::SetReportErrors(false);
  xb::Go(10);
  ExpectCurrentAsInFile("r10");
  EXPECT_EQ(xb::ErrorCode(), 0);
}

// A count taken while another program's append was in flight includes its
// record; when that append fails its writer cuts the record off again. A
// scan that reaches the end then stops at EOF, as one that had asked the
// file at every step would, rather than failing on the missing record.
TEST_P(SharedReadsTest, AScanEndsAtEofWhenTheLastRecordItKnewWasTakenBack) {
  Start(6);
  xb::Go(4);
  Do("cut " + std::to_string(kHeader + 5 * kRecord + 1));
  xb::Skip(1);
  ExpectCurrentAsInFile("r5");
  xb::Skip(1);
  EXPECT_EQ(xb::ErrorCode(), 0) << xb::ErrorText();
  EXPECT_TRUE(xb::dEOF());
  EXPECT_EQ(xb::RecNo(), 6);
}

INSTANTIATE_TEST_SUITE_P(Paths, SharedReadsTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "Mapped" : "PlainReads";
                         });

}  // namespace
}  // namespace qptest
