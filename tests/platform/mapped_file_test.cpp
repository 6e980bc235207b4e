// Reads through a file's shared mapping answer as plain reads do while the
// file grows, is written by another open or is cut short under the mapping;
// files the mapping cannot be trusted with are not mapped at all.
#include "platform/mapped_file.h"

#include <gtest/gtest.h>
#include <linux/magic.h>
#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <memory>
#include <vector>

#include "platform/fault_guard.h"
#include "platform/file.h"
#include "platform/posix_calls.h"
#include "tests/support/scratch.h"

namespace {

using platform::File;
using platform::Files;

constexpr int kShared = platform::open_mode::kShared;

std::vector<uint8_t> Pattern(size_t n, uint8_t seed) {
  std::vector<uint8_t> bytes(n);
  for (size_t i = 0; i < n; ++i) bytes[i] = static_cast<uint8_t>('A' + (seed + i) % 26);
  return bytes;
}

class MappedFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(Files().Create(scratch_.Path("t.dbf"), kShared, writer_), 0);
    ASSERT_EQ(writer_->WriteAt(0, Pattern(kSize, 0)), 0);
    ASSERT_EQ(Files().Open(scratch_.Path("t.dbf"), kShared, reader_), 0);
    mapping_ = reader_->Mapping();
    if (mapping_ == nullptr) GTEST_SKIP() << "no mapping here (QP_PLAIN_READS or the file system)";
  }
  void TearDown() override {
    platform::Posix() = platform::RealPosix();
    unsetenv("QP_PLAIN_READS");
  }

  // Reads through the mapping and through ReadAt; both must agree.
  std::vector<uint8_t> ReadBoth(uint64_t offset, size_t length) {
    std::vector<uint8_t> mapped(length, 0xEE), plain(length, 0xEE);
    size_t mapped_read = 99, plain_read = 99;
    EXPECT_EQ(mapping_->ReadAt(offset, mapped, mapped_read), 0);
    EXPECT_EQ(reader_->ReadAt(offset, plain, plain_read), 0);
    EXPECT_EQ(mapped_read, plain_read) << "at " << offset;
    mapped.resize(mapped_read);
    plain.resize(plain_read);
    EXPECT_EQ(mapped, plain) << "at " << offset;
    return mapped;
  }

  static constexpr size_t kSize = 5 * 4096 + 100;
  qptest::Scratch scratch_;
  std::unique_ptr<File> writer_;
  std::unique_ptr<File> reader_;
  platform::MappedFile* mapping_ = nullptr;
};

TEST_F(MappedFileTest, ReadsWhatThePlainReadReadsUpToAndPastTheEnd) {
  EXPECT_EQ(ReadBoth(0, 31), std::vector<uint8_t>(Pattern(31, 0)));
  EXPECT_EQ(ReadBoth(4090, 12).size(), 12u) << "across a page boundary";
  EXPECT_EQ(ReadBoth(kSize - 10, 31).size(), 10u) << "short at the end";
  EXPECT_TRUE(ReadBoth(kSize, 31).empty());
  EXPECT_TRUE(ReadBoth(kSize + 5000, 31).empty());
}

TEST_F(MappedFileTest, SeesAnotherOpensWritesAndGrowthWithoutBeingTold) {
  ASSERT_EQ(writer_->WriteAt(100, Pattern(31, 7)), 0);
  EXPECT_EQ(ReadBoth(100, 31), Pattern(31, 7));
  // Past the end the mapping had when it was made, and past its reach
  // ahead (a sparse hole, so the file costs no disk).
  for (uint64_t at : {uint64_t{kSize}, uint64_t{kSize} + 3 * 4096, uint64_t{200} << 20}) {
    SCOPED_TRACE(at);
    ASSERT_EQ(writer_->WriteAt(at, Pattern(64, 3)), 0);
    EXPECT_EQ(ReadBoth(at, 64), Pattern(64, 3));
    if (at > kSize) {
      EXPECT_EQ(ReadBoth(at - 10, 10), std::vector<uint8_t>(10, 0)) << "the hole before it";
    }
  }
}

TEST_F(MappedFileTest, SeesItsOwnFilesWrites) {
  ASSERT_EQ(reader_->WriteAt(kSize, Pattern(40, 9)), 0);
  EXPECT_EQ(ReadBoth(kSize, 40), Pattern(40, 9));
}

// Another open cuts the file; reads of what is gone come back short, as
// a plain read does, instead of ending the process with SIGBUS.
TEST_F(MappedFileTest, AFileCutShortUnderTheMappingReadsShortAndDoesNotCrash) {
  struct Case {
    const char* name;
    uint64_t cut_to;
    uint64_t read_at;
  };
  const Case cases[] = {
      {"whole pages gone (they fault)", 4096, 3 * 4096 + 50},
      {"into the page the file now ends in (zeros)", 2 * 4096 + 10, 2 * 4096 + 20},
      {"a read that straddles the new end", 2 * 4096 + 10, 2 * 4096},
      {"to nothing", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(writer_->WriteAt(0, Pattern(kSize, 0)), 0);
    ASSERT_EQ(ReadBoth(c.read_at, 31).size(), 31u) << "read once while the bytes are there";
    ASSERT_EQ(writer_->Truncate(c.cut_to), 0);
    const std::vector<uint8_t> got = ReadBoth(c.read_at, 31);
    EXPECT_EQ(got.size(), c.read_at >= c.cut_to ? 0u : c.cut_to - c.read_at);
  }
}

// Resident kilobytes of this process's mappings of `path`, from smaps.
int ResidentKb(const std::string& path) {
  std::ifstream smaps("/proc/self/smaps");
  std::string line;
  bool ours = false;
  int kb = 0;
  while (std::getline(smaps, line)) {
    const size_t dash = line.find('-'), space = line.find(' ');
    if (dash != std::string::npos && dash < space && line.find(':') > space) {  // a mapping's first line
      ours = line.size() >= path.size() && line.compare(line.size() - path.size(), path.size(), path) == 0;
    } else if (ours && line.rfind("Rss:", 0) == 0) {
      std::istringstream(line.substr(4)) >> kb;
      if (kb > 0) return kb;
    }
  }
  return kb;
}

// The pages a read touched are given back, and the next read maps what it
// needs again and still sees every write.
TEST_F(MappedFileTest, PagesGivenBackAreReadAgainAsTheFileIsNow) {
  const std::string path = std::filesystem::canonical(scratch_.Path("t.dbf")).string();
  ReadBoth(0, kSize);
  ASSERT_GT(ResidentKb(path), 0) << "the read maps the file's pages";
  platform::MappedFile::ReleaseAllPages();
  EXPECT_EQ(ResidentKb(path), 0);
  EXPECT_EQ(ReadBoth(0, kSize), Pattern(kSize, 0));
  platform::MappedFile::ReleaseAllPages();
  ASSERT_EQ(writer_->WriteAt(4096 * 2 + 5, Pattern(40, 4)), 0);
  EXPECT_EQ(ReadBoth(4096 * 2 + 5, 40), Pattern(40, 4));
}

// Index nodes and blank fields end in zeros. Inside the file such a read
// is proved by the page after it and asks the file nothing; only a read in
// the last page needs the file's size.
TEST_F(MappedFileTest, ZerosWellInsideTheFileAreTrustedWithoutAskingTheSize) {
  static int size_queries = 0;
  ASSERT_EQ(writer_->WriteAt(0, std::vector<uint8_t>(kSize, 0)), 0);
  std::vector<uint8_t> out(31);
  size_t read = 0;
  ASSERT_EQ(mapping_->ReadAt(kSize - 31, out, read), 0);  // learns the size
  platform::Posix().fstat = [](int fd, struct stat* st) {
    ++size_queries;
    return platform::RealPosix().fstat(fd, st);
  };
  const struct {
    uint64_t at;
    int queries;
  } cases[] = {{0, 0}, {4096 - 31, 0}, {3 * 4096 + 7, 0}, {kSize - 31, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.at);
    size_queries = 0;
    ASSERT_EQ(mapping_->ReadAt(c.at, out, read), 0);
    EXPECT_EQ(read, out.size());
    EXPECT_EQ(out, std::vector<uint8_t>(31, 0));
    EXPECT_EQ(size_queries, c.queries);
  }
  // A file its owner never cuts back takes its last page's zeros as read.
  mapping_->TrustZeroTail();
  size_queries = 0;
  ASSERT_EQ(mapping_->ReadAt(kSize - 31, out, read), 0);
  EXPECT_EQ(read, out.size());
  EXPECT_EQ(size_queries, 0);
}

TEST(FaultGuard, ASigbusOutsideAGuardedCopyStillEndsTheProcess) {
  qptest::Scratch scratch;
  const std::string path = scratch.Path("gone.bin");
  std::unique_ptr<File> file;
  ASSERT_EQ(Files().Create(path, kShared, file), 0);
  ASSERT_EQ(file->WriteAt(0, Pattern(3 * 4096, 1)), 0);
  platform::InstallFaultGuard();
  EXPECT_DEATH(
      {
        std::unique_ptr<File> other;
        if (Files().Open(path, kShared, other) != 0) std::abort();
        void* raw = mmap(nullptr, 3 * 4096, PROT_READ, MAP_SHARED, open(path.c_str(), O_RDONLY), 0);
        if (raw == MAP_FAILED || other->Truncate(0) != 0) std::abort();
        volatile const uint8_t* bytes = static_cast<const uint8_t*>(raw);
        std::exit(bytes[2 * 4096]);  // unguarded: must not be caught
      },
      "");
}

TEST(FaultGuard, AGuardedCopyFromPagesTheFileNoLongerCoversFails) {
  qptest::Scratch scratch;
  std::unique_ptr<File> file;
  ASSERT_EQ(Files().Create(scratch.Path("gone.bin"), kShared, file), 0);
  ASSERT_EQ(file->WriteAt(0, Pattern(3 * 4096, 1)), 0);
  platform::InstallFaultGuard();
  const int fd = open(scratch.Path("gone.bin").c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  void* raw = mmap(nullptr, 3 * 4096, PROT_READ, MAP_SHARED, fd, 0);
  ASSERT_NE(raw, MAP_FAILED);
  const uint8_t* bytes = static_cast<const uint8_t*>(raw);
  uint8_t out[64];
  EXPECT_TRUE(platform::GuardedCopy(out, bytes + 4096, sizeof out));
  ASSERT_EQ(file->Truncate(4096), 0);
  EXPECT_FALSE(platform::GuardedCopy(out, bytes + 2 * 4096, sizeof out));
  EXPECT_FALSE(platform::GuardedCopy(out, bytes + 2 * 4096, sizeof out)) << "and again: the guard stays";
  EXPECT_TRUE(platform::GuardedCopy(out, bytes, sizeof out));
  munmap(raw, 3 * 4096);
  close(fd);
}

// Where a mapping could show stale bytes, or a test must see every read,
// reads go through ReadAt.
TEST(MappedFileChoice, NoMappingWhereItCannotBeTrusted) {
  qptest::Scratch scratch;
  const std::string path = scratch.Path("t.dbf");
  std::unique_ptr<File> file;
  ASSERT_EQ(Files().Create(path, kShared, file), 0);
  file.reset();
  auto mapped = [&] {
    std::unique_ptr<File> f;
    EXPECT_EQ(Files().Open(path, kShared, f), 0);
    return f->Mapping() != nullptr;
  };
  if (!mapped()) GTEST_SKIP() << "no mapping here (QP_PLAIN_READS or the file system)";

  struct FileSystemCase {
    const char* name;
    long type;
  };
  static long faked_type;
  for (const FileSystemCase& c : {FileSystemCase{"NFS", NFS_SUPER_MAGIC},
                                  FileSystemCase{"SMB2", static_cast<long>(0xFE534D42)},
                                  FileSystemCase{"CIFS", static_cast<long>(0xFF534D42)},
                                  FileSystemCase{"FUSE", 0x65735546},
                                  FileSystemCase{"unknown", 0x12345678}}) {
    faked_type = c.type;
    platform::Posix().fstatfs = [](int fd, struct statfs* out) {
      const int rc = platform::RealPosix().fstatfs(fd, out);
      out->f_type = faked_type;
      return rc;
    };
    EXPECT_FALSE(mapped()) << c.name;
  }
  platform::Posix() = platform::RealPosix();
  EXPECT_TRUE(mapped());

  setenv("QP_PLAIN_READS", "1", 1);
  EXPECT_FALSE(mapped()) << "forced plain reads";
  setenv("QP_PLAIN_READS", "0", 1);
  EXPECT_TRUE(mapped());
  unsetenv("QP_PLAIN_READS");

  class Wrapped : public platform::FileSystemWrapper {
   public:
    using FileSystemWrapper::FileSystemWrapper;
    int Open(const std::string& p, int m, std::unique_ptr<File>& out) override {
      std::unique_ptr<File> real;
      const int rc = target_.Open(p, m, real);
      if (rc == 0) out = std::make_unique<platform::FileWrapper>(std::move(real));
      return rc;
    }
  } wrapped(Files());
  platform::SetFiles(&wrapped);
  EXPECT_FALSE(mapped()) << "a wrapped file";
  platform::SetFiles(nullptr);
}

}  // namespace
