// A file read in place a window at a time: the window holds the file's bytes
// and zeros after them, and a file cut short under a window reads as zeros
// and is reported, instead of ending the process with SIGBUS.
#include "platform/file_window.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "platform/file.h"
#include "tests/support/scratch.h"

namespace {

using platform::File;
using platform::Files;
using platform::FileWindow;

constexpr int kShared = platform::open_mode::kShared;
constexpr uint64_t kPage = 4096;

std::vector<uint8_t> Pattern(size_t n) {
  std::vector<uint8_t> bytes(n);
  for (size_t i = 0; i < n; ++i) bytes[i] = static_cast<uint8_t>('A' + i % 26);
  return bytes;
}

class FileWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(Files().Create(scratch_.Path("t.dbt"), kShared, writer_), 0);
    ASSERT_EQ(writer_->WriteAt(0, Pattern(kSize)), 0);
    ASSERT_EQ(Files().Open(scratch_.Path("t.dbt"), kShared, reader_), 0);
    window_ = reader_->OpenWindow();
    if (window_ == nullptr) GTEST_SKIP() << "no mapping here (QP_PLAIN_READS or the file system)";
  }

  static constexpr size_t kSize = 6 * kPage + 100;
  qptest::Scratch scratch_;
  std::unique_ptr<File> writer_;
  std::unique_ptr<File> reader_;
  std::unique_ptr<FileWindow> window_;
};

TEST_F(FileWindowTest, HandsOutTheFilesBytesAndZerosAfterThem) {
  const std::vector<uint8_t> file = Pattern(kSize);
  const struct {
    const char* name;
    uint64_t offset;
    size_t length;
    size_t got;
  } cases[] = {
      {"inside a page", 10, 100, 100},
      {"from inside a page across pages", kPage - 7, 2 * kPage, 2 * kPage},
      {"short at the end", kSize - 50, kPage, 50},
      {"ending on a page boundary", kPage, kPage, kPage},
      {"past the end", kSize, 10, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::span<const uint8_t> got = window_->Map(c.offset, c.length);
    ASSERT_EQ(got.size(), c.got);
    if (!got.empty()) {
      EXPECT_EQ(std::memcmp(got.data(), file.data() + c.offset, got.size()), 0);
      // kPadding bytes after the window can be read: the rest of its last
      // page, then the page of zeros after it.
      const std::vector<uint8_t> after(got.end(), got.end() + FileWindow::kPadding);
      if (c.offset + got.size() == kSize) {
        EXPECT_EQ(after, std::vector<uint8_t>(FileWindow::kPadding, 0));
      }
    }
    EXPECT_TRUE(window_->Intact());
  }
}

TEST_F(FileWindowTest, AFileCutShortUnderTheWindowReadsZerosAndIsNotIntact) {
  const struct {
    const char* name;
    uint64_t cut_to;
  } cases[] = {
      {"whole pages gone (they fault)", kPage + 10},
      {"into the page the window ends in (zeros, no fault)", kSize - 20},
      {"to nothing", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(writer_->WriteAt(0, Pattern(kSize)), 0);
    const std::span<const uint8_t> got = window_->Map(0, kSize);
    ASSERT_EQ(got.size(), kSize);
    ASSERT_EQ(writer_->Truncate(c.cut_to), 0);
    uint64_t sum = 0;
    for (uint8_t b : got) sum += b;  // every page touched: no crash
    EXPECT_EQ(got[kSize - 1], 0);
    EXPECT_FALSE(window_->Intact());
    // Mapped again, the window holds what the file now holds; the window
    // before was mapped since the last question, so it still counts once.
    EXPECT_EQ(window_->Map(0, kSize).size(), c.cut_to);
    EXPECT_FALSE(window_->Intact());
    EXPECT_TRUE(window_->Intact());
    (void)sum;
  }
}

TEST_F(FileWindowTest, AFaultInAnEarlierWindowIsReportedAfterTheNextOneIsMapped) {
  const std::span<const uint8_t> first = window_->Map(4 * kPage, 2 * kPage);
  ASSERT_EQ(writer_->Truncate(kPage), 0);
  EXPECT_EQ(first[kPage], 0);  // faults, reads as zeros
  ASSERT_EQ(window_->Map(0, 100).size(), 100u);
  EXPECT_FALSE(window_->Intact()) << "the first window's fault";
  EXPECT_TRUE(window_->Intact()) << "asked again: the window now mapped is whole";
}

}  // namespace
