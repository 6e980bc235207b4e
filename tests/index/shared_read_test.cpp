// Reads of a shared table's index as they reach the files: a scan in
// natural order leaves the semaphore file alone, a Find or a step in tag
// order with nothing changed looks at the semaphore record and no more
// (no lock, no write, no node read once the nodes are cached), and a
// change made through another open of the table (another process, as far
// as the locks and the change counter go) is seen by the next read.
#include <chrono>
#include <functional>
#include <map>

#include "engine/index/semaphore.h"
#include "engine/table/xbase.h"
#include "tests/index/index_fixture.h"
#include "tests/support/manual_clock.h"

namespace qptest {
namespace {

// Counts the calls made on every file opened through it, by extension.
class CountingFiles : public platform::FileSystemWrapper {
 public:
  struct Counts {
    int reads = 0, writes = 0, locks = 0, other = 0;
    int all() const { return reads + writes + locks + other; }
  };

  CountingFiles() : FileSystemWrapper(platform::Files()) { platform::SetFiles(this); }
  ~CountingFiles() override { platform::SetFiles(nullptr); }

  int Open(const std::string& p, int m, std::unique_ptr<platform::File>& out) override {
    std::unique_ptr<platform::File> real;
    const int rc = target_.Open(p, m, real);
    if (rc == 0) out = std::make_unique<Counted>(std::move(real), *this, Extension(p));
    return rc;
  }
  int Create(const std::string& p, int m, std::unique_ptr<platform::File>& out) override {
    std::unique_ptr<platform::File> real;
    const int rc = target_.Create(p, m, real);
    if (rc == 0) out = std::make_unique<Counted>(std::move(real), *this, Extension(p));
    return rc;
  }

  Counts& Of(const std::string& extension) { return counts_[extension]; }
  // Runs `act` once, at the first look at the semaphore file that follows
  // a read of the table file, from now on.
  void AtTheLookAfterARecordRead(std::function<void()> act) {
    act_ = std::move(act);
    record_read_ = false;
  }
  // Zeroes the counts; the files opened keep counting into them.
  void Reset() {
    for (auto& [extension, counts] : counts_) counts = Counts{};
  }

 private:
  static std::string Extension(const std::string& path) { return Upper(path.substr(path.rfind('.') + 1)); }

  // Called before every read: the table file's reads arm the action, the
  // semaphore file's next read runs it.
  void BeforeRead(const std::string& extension) {
    if (!act_) return;
    if (extension == "DBF") record_read_ = true;
    if (extension != "@S@" || !record_read_) return;
    std::function<void()> act = std::move(act_);
    act_ = nullptr;
    act();
  }

  class Counted : public platform::FileWrapper {
   public:
    Counted(std::unique_ptr<platform::File> f, CountingFiles& owner, std::string extension)
        : FileWrapper(std::move(f)), owner_(owner), extension_(std::move(extension)),
          counts_(owner.counts_[extension_]) {}
    int ReadAt(uint64_t o, std::span<uint8_t> out, size_t& r) override {
      ++counts_.reads;
      owner_.BeforeRead(extension_);
      return FileWrapper::ReadAt(o, out, r);
    }
    int WriteAt(uint64_t o, std::span<const uint8_t> d) override {
      ++counts_.writes;
      return FileWrapper::WriteAt(o, d);
    }
    int Lock(uint64_t o, uint64_t l) override {
      ++counts_.locks;
      return FileWrapper::Lock(o, l);
    }
    int Unlock(uint64_t o, uint64_t l) override {
      ++counts_.locks;
      return FileWrapper::Unlock(o, l);
    }
    int Size(uint64_t& s) override {
      ++counts_.other;
      return FileWrapper::Size(s);
    }

   private:
    CountingFiles& owner_;
    std::string extension_;
    Counts& counts_;
  };

  // std::map: references to its values stay valid as entries are added.
  std::map<std::string, Counts> counts_;
  std::function<void()> act_;
  bool record_read_ = false;
};

class SharedReadTest : public SharedIndexTest {
 protected:
  void SetUp() override {
    SharedIndexTest::SetUp();
    records_ = Generate(300, 5);
    for (GenRecord& r : records_) r.deleted = false;
    path_ = WriteTable("shared", records_);
    ASSERT_TRUE(xb::Use(path_ + " EXCLUSIVE"));
    ASSERT_TRUE(xb::MakeIndex({Def("NAME", "NAME"), Def("NUM", "NUM")}, "")) << xb::ErrorText();
    xb::CloseAll();
  }
  void OpenIn(int area, const std::string& options = "") {
    xb::SetSelectedArea(area);
    ASSERT_TRUE(xb::Use(path_ + options + " ALIAS A" + std::to_string(area))) << xb::ErrorText();
    ASSERT_TRUE(xb::SetIndexTo("")) << xb::ErrorText();
    ASSERT_TRUE(xb::SetOrderToTag("NAME")) << xb::ErrorText();
  }
  void AppendName(const std::string& name) {
    ASSERT_TRUE(xb::ALock());
    xb::ClearRecord();
    ASSERT_TRUE(xb::PutSwapText(*xb::CurrentArea(), 1, name));
    ASSERT_TRUE(xb::Append()) << xb::ErrorText();
    xb::Unlock();
  }

  std::vector<GenRecord> records_;
  std::string path_;
  CountingFiles files_;
};

TEST_F(SharedReadTest, AScanInNaturalOrderLeavesTheSemaphoreFileAlone) {
  OpenIn(1);
  xb::Set_Order_To(0);
  files_.Reset();
  const std::vector<int32_t> order = ScanForward();
  EXPECT_EQ(order.size(), records_.size());
  EXPECT_EQ(files_.Of("@S@").all(), 0);
  EXPECT_EQ(files_.Of("MDX").all(), 0);
}

// With nothing changed, a step in tag order and a Find look at the
// semaphore record once each, never lock or write it, and the nodes come
// from memory once the first Find has read them.
TEST_F(SharedReadTest, ReadsWithNothingChangedOnlyLookAtTheSemaphoreRecord) {
  OpenIn(1);
  // The first scan reads every node once.
  const std::vector<int32_t> order = ScanForward();
  ASSERT_EQ(order.size(), records_.size());
  files_.Reset();
  (void)ScanForward();
  EXPECT_EQ(files_.Of("@S@").locks + files_.Of("@S@").writes, 0);
  EXPECT_LE(files_.Of("@S@").reads, static_cast<int>(records_.size()) + 2);

  ASSERT_TRUE(xb::FindExact(records_[17].name));
  files_.Reset();

  for (const GenRecord& r : records_) EXPECT_TRUE(xb::FindExact(r.name)) << r.name;
  EXPECT_EQ(files_.Of("MDX").reads, 0) << "a Find read a node again";
  EXPECT_EQ(files_.Of("@S@").locks + files_.Of("@S@").writes, 0);
  EXPECT_EQ(files_.Of("@S@").reads, static_cast<int>(records_.size()));
}

TEST_F(SharedReadTest, AnExclusiveTableFindsFromCachedNodesWithoutASemaphoreFile) {
  OpenIn(1, " EXCLUSIVE");
  for (const GenRecord& r : records_) ASSERT_TRUE(xb::FindExact(r.name)) << r.name;
  files_.Reset();
  for (const GenRecord& r : records_) EXPECT_TRUE(xb::FindExact(r.name)) << r.name;
  EXPECT_EQ(files_.Of("MDX").all(), 0);
  EXPECT_EQ(files_.Of("@S@").all(), 0);
}

// Area 2 is another open of the table, which to the locks and the change
// counter is another process. Area 1's cached nodes are dropped when it
// sees the counter move, so the keys area 2 added (splitting nodes as it
// went) and the ones it moved are found where they now are.
TEST_F(SharedReadTest, KeysAnotherOpenAddedOrMovedAreFoundByTheNextFind) {
  OpenIn(1);
  OpenIn(2);
  xb::SetSelectedArea(1);
  for (const GenRecord& r : records_) ASSERT_TRUE(xb::FindExact(r.name));
  EXPECT_FALSE(xb::FindExact("NEW0000"));

  xb::SetSelectedArea(2);
  for (int i = 0; i < 200; ++i) AppendName("NEW" + std::to_string(1000 + i));
  xb::Go(1);
  ASSERT_TRUE(xb::RLock());
  ASSERT_TRUE(xb::PutSwapText(*xb::CurrentArea(), 1, "MOVED"));
  ASSERT_TRUE(xb::Replace()) << xb::ErrorText();
  xb::Unlock();

  xb::SetSelectedArea(1);
  for (int i = 0; i < 200; ++i) {
    const std::string name = "NEW" + std::to_string(1000 + i);
    ASSERT_TRUE(xb::FindExact(name)) << name;
    EXPECT_EQ(xb::RecNo(), static_cast<int32_t>(records_.size()) + 1 + i);
  }
  for (size_t i = 1; i < records_.size(); ++i) EXPECT_TRUE(xb::FindExact(records_[i].name)) << records_[i].name;
  ASSERT_TRUE(xb::FindExact("MOVED"));
  EXPECT_EQ(xb::RecNo(), 1);
  const std::vector<int32_t> order = ScanForward();
  EXPECT_EQ(order.size(), records_.size() + 200);
  EXPECT_EQ(xb::ErrorCode(), 0) << xb::ErrorText();
}

// Another program appends a record (written straight into the files, as
// a program of its own would) just after the last step in tag order read
// the last record and found no next key, before the tag is put past its
// end: the refreshed count then takes in the number the table stands on at
// end of file, which must still count as end of file, not as a record.
TEST_F(SharedReadTest, AnAppendBetweenTheLastStepAndTheEndOfFileIsNoRecordToSyncOn) {
  OpenIn(1);
  xb::GoBottom();
  ASSERT_FALSE(xb::dEOF());
  const std::string semaphore = xb::SemaphoreFileName(path_ + ".DBF");
  files_.AtTheLookAfterARecordRead([&] {
    std::vector<uint8_t> table = ReadBytes(path_ + ".DBF");
    const std::string image = Image(GenRecord{"ZZZZ", 1, 0, "", 'N', false});
    table.insert(table.end() - 1, image.begin(), image.end());
    WriteBytes(path_ + ".DBF", table);
    std::vector<uint8_t> record = ReadBytes(semaphore);
    ++record[2];  // the change counter, as that program's writer leaves it
    WriteBytes(semaphore, record);
  });
  xb::Skip(1);
  EXPECT_EQ(xb::ErrorCode(), 0) << xb::ErrorText();
  EXPECT_TRUE(xb::dEOF());
  EXPECT_EQ(xb::RecCount(), static_cast<int32_t>(records_.size()) + 1);
}

// The change counter is 16 bits: after a pause long enough for it to have
// come round, the counter proves nothing and the next read takes anchors
// and nodes from the file again.
TEST_F(SharedReadTest, AfterAPauseTheNextFindReadsTheIndexAgain) {
  OpenIn(1);
  ManualClock clock;
  ASSERT_TRUE(xb::FindExact(records_[5].name));
  files_.Reset();
  ASSERT_TRUE(xb::FindExact(records_[5].name));
  EXPECT_EQ(files_.Of("MDX").reads, 0);
  clock.Advance(std::chrono::seconds(1));
  ASSERT_TRUE(xb::FindExact(records_[5].name));
  EXPECT_GT(files_.Of("MDX").reads, 0);
}

}  // namespace
}  // namespace qptest
