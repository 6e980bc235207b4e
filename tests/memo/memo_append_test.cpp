// Many memos written at once (AppendMemos): each reads back as written in
// every kind of memo file, the free pointer ends past them so that the next
// memo goes after them, and a free run that holds them all is used.
#include "engine/memo/memo_append.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/table/error_state.h"
#include "engine/table/switches.h"
#include "tests/support/scratch.h"

namespace xb {
namespace {

class MemoAppendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSwitches();
    ResetErrorState();
  }
  std::unique_ptr<MemoFile> Make(uint8_t kind) {
    const std::string path = scratch_.Path("notes.dbt");
    EXPECT_TRUE(MemoFile::Create(path, kind, 512, "test").ok());
    auto file = MemoFile::Open(path, kind, platform::open_mode::kExclusive);
    EXPECT_TRUE(file.ok()) << file.status().text();
    return file.ok() ? std::move(*file) : nullptr;
  }
  qptest::Scratch scratch_;
};

TEST_F(MemoAppendTest, EveryMemoReadsBackAndTheNextGoesAfterThem) {
  // Lengths around the block size (510 + the two end bytes of dBASE III
  // fill a block; 504 + the 8-byte header do), an empty memo, and bytes a
  // headerless dBASE III memo cannot hold.
  const std::vector<std::string> texts = {"short", std::string(510, 'a'), "", std::string(504, 'b'),
                                          std::string("with \x1A and \0 inside", 20), std::string(2000, 'c')};
  for (const uint8_t kind : {kMemoDbase3, kMemoDbase4, kMemoFoxPro}) {
    SCOPED_TRACE(kind);
    auto file = Make(kind);
    ASSERT_NE(file, nullptr);
    auto first = file->WriteMemo(0, "before", "test");
    ASSERT_TRUE(first.ok());
    const std::vector<std::string_view> memos(texts.begin(), texts.end());
    auto blocks = AppendMemos(*file, memos, "test");
    ASSERT_TRUE(blocks.ok()) << blocks.status().text();
    ASSERT_EQ(blocks->size(), texts.size());
    EXPECT_EQ((*blocks)[2], 0) << "an empty memo takes no block";
    for (size_t i = 0; i < texts.size(); ++i) {
      if (texts[i].empty()) continue;
      const auto block = static_cast<uint32_t>(std::abs((*blocks)[i]));
      EXPECT_GT(block, static_cast<uint32_t>(std::abs(*first)));
      auto read = file->ReadMemo(block);
      ASSERT_TRUE(read.ok()) << read.status().text();
      EXPECT_EQ(*read, texts[i]) << i;
    }
    EXPECT_EQ((*blocks)[4] < 0, kind == kMemoDbase3) << "a dBASE III memo with a header is marked so";
    auto after = file->WriteMemo(0, "after", "test");
    ASSERT_TRUE(after.ok());
    EXPECT_GT(*after, std::abs(blocks->back()));
    for (size_t i = 0; i < texts.size(); ++i)
      if (!texts[i].empty()) EXPECT_EQ(*file->ReadMemo(static_cast<uint32_t>(std::abs((*blocks)[i]))), texts[i]);
  }
}

TEST_F(MemoAppendTest, AFreeRunThatHoldsThemAllIsUsed) {
  auto file = Make(kMemoDbase4);
  ASSERT_NE(file, nullptr);
  auto big = file->WriteMemo(0, std::string(5000, 'x'), "test");  // 10 blocks
  auto last = file->WriteMemo(0, "last", "test");
  ASSERT_TRUE(big.ok() && last.ok());
  // Replacing the big memo by a small one gives 9 of its blocks back.
  auto small = file->WriteMemo(static_cast<uint32_t>(*big), "small", "test");
  ASSERT_TRUE(small.ok());
  ASSERT_EQ(*small, *big);
  const std::vector<std::string_view> memos = {"one", "two", "three"};
  auto blocks = AppendMemos(*file, memos, "test");
  ASSERT_TRUE(blocks.ok()) << blocks.status().text();
  EXPECT_EQ(*blocks, (std::vector<int32_t>{*big + 1, *big + 2, *big + 3}));
  EXPECT_EQ(*file->ReadMemo(static_cast<uint32_t>(*last)), "last");
  EXPECT_EQ(*file->ReadMemo(static_cast<uint32_t>(*small)), "small");
  for (size_t i = 0; i < memos.size(); ++i) EXPECT_EQ(*file->ReadMemo(static_cast<uint32_t>((*blocks)[i])), memos[i]);
}

}  // namespace
}  // namespace xb
