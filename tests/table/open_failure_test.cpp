// Why an open failed: which file, the cause a user can act on, and the
// system's words or what was found wrong, for each kind of failure a
// program must tell apart (open_failure.h).
#include "engine/table/open_failure.h"

#include <filesystem>
#include <functional>

#include "engine/memo/memo_hooks.h"
#include "platform/error_codes.h"
#include "tests/table/area_fixture.h"

namespace qptest {
namespace {

// Refuses to open `path` for writing, as a file without write permission
// does (the tests run as root, whom the permission bits do not stop).
class WriteProtected : public platform::FileSystemWrapper {
 public:
  explicit WriteProtected(std::string path) : FileSystemWrapper(platform::Files()), path_(std::move(path)) {
    platform::SetFiles(this);
  }
  ~WriteProtected() override { platform::SetFiles(nullptr); }
  int Open(const std::string& p, int mode, std::unique_ptr<platform::File>& out) override {
    if (target_.Resolve(p) == path_ && (mode & 0x0F) != platform::open_mode::kRead) {
      platform::SetLastSystemMessage("Permission denied", platform::FailureCause::kNoWriteAccess);
      return platform::error::kAccessDenied;
    }
    return target_.Open(p, mode, out);
  }

 private:
  std::string path_;
};

class OpenFailureTest : public AreaTest {
 protected:
  void SetUp() override {
    AreaTest::SetUp();
    xb::MemoInit();
  }
  void TearDown() override {
    xb::MemoDone();
    AreaTest::TearDown();
  }
};

TEST_F(OpenFailureTest, EachFailedOpenSaysWhichFileAndWhy) {
  struct Case {
    const char* name;
    std::function<void(const std::string& table, const std::string& memo)> spoil;
    xb::OpenFileKind kind;
    xb::OpenCause cause;
    bool memo_file;       // the failure names the memo file, not the table
    const char* reason;   // part of the reason
  };
  const Case cases[] = {
      {"missing table", [](const std::string& t, const std::string&) { std::filesystem::remove(t); },
       xb::OpenFileKind::kTable, xb::OpenCause::kMissing, false, "No such file or directory"},
      {"damaged table", [](const std::string& t, const std::string&) {
         std::vector<uint8_t> bytes = ReadBytes(t);
         bytes[8] += 1;
         WriteBytes(t, bytes);
       },
       xb::OpenFileKind::kTable, xb::OpenCause::kDamaged, false, "Header length does not match the field descriptors"},
      {"missing memo file", [](const std::string&, const std::string& m) { std::filesystem::remove(m); },
       xb::OpenFileKind::kMemo, xb::OpenCause::kMissing, true, "No such file or directory"},
      {"memo header cut short", [](const std::string&, const std::string& m) { WriteBytes(m, {0, 0, 0, 1}); },
       xb::OpenFileKind::kMemo, xb::OpenCause::kDamaged, true, "memo header cut short"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = MakeTable("notes", {Fd("NAME", 'C', 10), Fd("TEXT", 'M', 10)}, {{{"a"}}});
    const std::string table = platform::Files().Resolve(path + ".DBF");
    const std::string memo = platform::Files().Resolve(path + ".DBT");
    c.spoil(table, memo);
    EXPECT_FALSE(xb::Use(path));
    const xb::OpenFailure& why = xb::LastOpenFailure();
    EXPECT_EQ(why.kind, c.kind);
    EXPECT_EQ(why.cause, c.cause);
    EXPECT_EQ(why.file, c.memo_file ? memo : table);
    EXPECT_NE(why.reason.find(c.reason), std::string::npos) << why.reason;
    for (const auto& entry : std::filesystem::directory_iterator(scratch_.dir())) std::filesystem::remove(entry.path());
  }
}

// A table the user may only read: the read-write open fails and says so,
// a read-only open works, and the next open starts with a clean record.
TEST_F(OpenFailureTest, AFileThatMayNotBeWrittenIsToldFromADamagedOne) {
  const std::string path = MakePeople(NamedRows(2));
  const std::string table = platform::Files().Resolve(path + ".DBF");
  {
    WriteProtected protect(table);
    EXPECT_FALSE(xb::Use(path));
    EXPECT_EQ(xb::LastOpenFailure().kind, xb::OpenFileKind::kTable);
    EXPECT_EQ(xb::LastOpenFailure().cause, xb::OpenCause::kReadOnly);
    EXPECT_EQ(xb::LastOpenFailure().reason, "Permission denied");
    xb::Switches().open_mode_override = platform::open_mode::kReadOnlyShared;
    ASSERT_TRUE(xb::Use(path)) << xb::ErrorText();
    xb::Switches().open_mode_override = -1;
  }
  EXPECT_EQ(xb::LastOpenFailure().cause, xb::OpenCause::kNone);
  EXPECT_EQ(xb::RecCount(), 2);
}

}  // namespace
}  // namespace qptest
