// Streaming one memo through a blob descriptor.
#include "engine/memo/memo_blob.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/table/error_state.h"
#include "engine/table/switches.h"
#include "platform/codepage.h"
#include "tests/support/scratch.h"

namespace xb {
namespace {

// Streams single memos through a BlobDescriptor and checks both what it reads back and the bytes
// it leaves in the file. Each test makes a fresh memo file with 512-byte blocks through Make,
// which also sets path_ so the raw bytes can be read or patched. Stream drives the write order
// OpenWrite, then Write in pieces, then Finish. Slurp drives OpenRead, then Read until it gets
// zero. The one blob_ descriptor is reused for every memo; the cut-short test ends a write with
// Abandon instead of Finish.
class MemoBlobTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSwitches();
    ResetErrorState();
    // The conversion test expects é to be stored as 0x82, which holds under this code page.
    platform::SetOemCodePage(platform::OemCodePage::k437);
  }
  std::unique_ptr<MemoFile> Make(uint8_t kind) {
    path_ = scratch_.Path("blob.dbt");
    EXPECT_TRUE(MemoFile::Create(path_, kind, 512, "test").ok());
    return std::move(*MemoFile::Open(path_, kind, platform::open_mode::kExclusive));
  }
  // Writes `text` in pieces of `piece` bytes as one open-ended memo.
  uint32_t Stream(MemoFile& f, const std::string& text, bool convert = false, size_t piece = 100) {
    // Block 0 and size 0 ask for a new open-ended memo. The known-size test instead passes an
    // existing block and a fixed length.
    auto block = blob_.OpenWrite(f, convert, 0, 0);
    EXPECT_TRUE(block.ok()) << block.status().text();
    for (size_t at = 0; at < text.size(); at += piece) {
      auto part = text.substr(at, piece);
      // Each Write must report that it took the whole piece. A short count would mean bytes were
      // dropped.
      EXPECT_EQ(*blob_.Write(f, reinterpret_cast<const uint8_t*>(part.data()), static_cast<int32_t>(part.size())),
                static_cast<int32_t>(part.size()));
    }
    // Finish is what places a new memo in the file; until then nothing reaches it, as the
    // cut-short test shows.
    EXPECT_TRUE(blob_.Finish(f).ok());
    // A failed open yields block 0, which reads as an empty memo, so the later comparisons fail
    // visibly.
    return block.ok() ? *block : 0;
  }
  std::string Slurp(MemoFile& f, int32_t block, bool convert = false) {
    EXPECT_TRUE(blob_.OpenRead(f, convert, block).ok());
    std::string out;
    // An odd buffer size makes reads stop at points that are neither block nor piece boundaries.
    uint8_t buf[77];
    while (true) {
      auto n = blob_.Read(f, buf, sizeof buf);
      // An error ends the loop the same way as end of memo; the caller's comparison then catches
      // the shortfall.
      if (!n.ok() || *n == 0) break;
      out.append(reinterpret_cast<char*>(buf), static_cast<size_t>(*n));
    }
    return out;
  }

  qptest::Scratch scratch_;
  std::string path_;
  BlobDescriptor blob_;
};

TEST_F(MemoBlobTest, FirstStreamedMemoOfANewDbase4FileStartsAtBlockOne) {
  auto f = Make(kMemoDbase4);
  // Block 0 is the file header, so the first memo lands in block 1.
  ASSERT_EQ(Stream(*f, "abc"), 1u);
  auto b = qptest::ReadBytes(path_);
  // The file is 512 header bytes, 8 memo header bytes and 3 text bytes, with no padding out to the
  // block.
  ASSERT_EQ(b.size(), 523u);
  EXPECT_EQ(std::vector<uint8_t>(b.begin() + 512, b.begin() + 516), (std::vector<uint8_t>{0xFF, 0xFF, 8, 0}));
  // The stored length counts the 8-byte header: 8 + 3 = 11.
  EXPECT_EQ(LoadLe32(&b[516]), 11u);
  EXPECT_EQ(std::string(b.begin() + 520, b.end()), "abc");
  EXPECT_EQ(LoadLe32(&b[0]), 2u) << "next free is left valid, not 0x7FFFFFFF";
}

TEST_F(MemoBlobTest, AWriteWhileTheHeaderHolds7FFFFFFFAppendsAtTheEnd) {
  auto f = Make(kMemoDbase4);
  ASSERT_EQ(Stream(*f, std::string(700, 'a')), 1u);
  f.reset();
  auto b = qptest::ReadBytes(path_);
  // This stores kOpenEnded where the next-free pointer lives, then reopens the file so the new
  // pointer is read.
  StoreLe32(&b[0], kOpenEnded);
  qptest::WriteBytes(path_, b);
  f = std::move(*MemoFile::Open(path_, kMemoDbase4, platform::open_mode::kExclusive));
  // The 700-byte memo plus its 8-byte header spans blocks 1 and 2, so the file's end falls at
  // block 3.
  EXPECT_EQ(Stream(*f, "second"), 3u);
  EXPECT_EQ(Slurp(*f, 1), std::string(700, 'a'));
  // The 6-byte "second" fits in block 3, leaving the next free block at 4.
  EXPECT_EQ(LoadLe32(qptest::ReadBytes(path_).data()), 4u);
}

TEST_F(MemoBlobTest, AnEmptyStreamedMemoStillOwnsItsBlock) {
  for (uint8_t kind : {kMemoDbase3, kMemoDbase4, kMemoFoxPro}) {
    auto f = Make(kind);
    // Even with no bytes, a streamed memo gets a block, so the next memo must land elsewhere.
    uint32_t empty = Stream(*f, "");
    uint32_t next = Stream(*f, "after");
    EXPECT_NE(empty, next) << int(kind);
    EXPECT_EQ(Slurp(*f, empty), "") << int(kind);
    EXPECT_EQ(Slurp(*f, next), "after") << int(kind);
  }
}

TEST_F(MemoBlobTest, Dbase3TextStaysPlainAndBinaryGetsAHeader) {
  auto f = Make(kMemoDbase3);
  uint32_t text = Stream(*f, std::string(1300, 't'), false, 512);
  uint32_t binary = Stream(*f, std::string("a\0b\x1A" "c", 5) + std::string(900, 'z'), false, 300);
  auto b = qptest::ReadBytes(path_);
  // Plain text starts right at block 1 (offset 512); the terminator follows its 1300 bytes.
  EXPECT_EQ(b[512 + 1300], 0x1A) << "plain dBASE III memo ends in 0x1A";
  EXPECT_EQ(b[512], 't');
  // Block numbers convert to byte offsets at 512 bytes per block.
  const size_t at = size_t{binary} * 512;
  EXPECT_EQ(std::vector<uint8_t>(b.begin() + at, b.begin() + at + 4), (std::vector<uint8_t>{0xFF, 0xFF, 8, 0}));
  EXPECT_EQ(Slurp(*f, text), std::string(1300, 't'));
  EXPECT_EQ(Slurp(*f, binary), std::string("a\0b\x1A" "c", 5) + std::string(900, 'z'));
}

TEST_F(MemoBlobTest, SeekToTheEndOfARawMemoFindsItsLength) {
  auto f = Make(kMemoDbase3);
  uint32_t block = Stream(*f, "raw text");
  ASSERT_TRUE(blob_.OpenRead(*f, false, static_cast<int32_t>(block)).ok());
  // A headerless dBASE III memo has no stored length, so it reports -1 until a seek finds the end.
  EXPECT_EQ(blob_.length(), -1);
  // Origin 2 seeks from the end, and "raw text" is 8 bytes long.
  EXPECT_EQ(*blob_.Seek(*f, 0, 2), 8);
  // Origin 1 is relative: 8 - 3 = 5, leaving the 3 bytes "ext" to read.
  EXPECT_EQ(*blob_.Seek(*f, -3, 1), 5);
  uint8_t buf[10];
  EXPECT_EQ(*blob_.Read(*f, buf, 10), 3);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(buf), 3), "ext");
}

TEST_F(MemoBlobTest, BlockZeroIsAnEmptyMemoThatCannotSeek) {
  auto f = Make(kMemoDbase4);
  ASSERT_TRUE(blob_.OpenRead(*f, false, 0).ok());
  uint8_t buf[4];
  EXPECT_EQ(*blob_.Read(*f, buf, 4), 0);
  // With no memo behind block 0, a seek to 10 stays at 0.
  EXPECT_EQ(*blob_.Seek(*f, 10, 0), 0);
}

TEST_F(MemoBlobTest, OemTablesConvertTextButNotBinaryMemos) {
  auto f = Make(kMemoDbase4);
  const std::string ansi = "caf\xE9 cr\xE8me";  // Windows-1252
  uint32_t text = Stream(*f, ansi, true);
  auto b = qptest::ReadBytes(path_);
  // Offset 523 is the fourth text byte, é, since the text starts at 520 after the 8-byte header.
  EXPECT_EQ(b[520 + 3], 0x82) << "stored in the OEM code page";
  EXPECT_EQ(Slurp(*f, text, true), ansi);
  const std::string binary = "\x01\xE9\xE8";
  uint32_t raw = Stream(*f, binary, true);
  EXPECT_EQ(Slurp(*f, raw, false), binary);
  // This memo comes back unchanged whether or not conversion is asked for.
  EXPECT_EQ(Slurp(*f, raw, true), binary);
}

TEST_F(MemoBlobTest, AKnownSizeWriteReusesTheOldRun) {
  auto f = Make(kMemoDbase4);
  // 1500 bytes plus the 8-byte header take 3 blocks (1 to 3), so "keep" goes to block 4.
  ASSERT_EQ(*f->WriteMemo(0, std::string(1500, 'o'), "test"), 1);
  ASSERT_EQ(*f->WriteMemo(0, "keep", "test"), 4);
  // Rewriting block 1 with a fixed size of 10 keeps the memo in its old run.
  auto block = blob_.OpenWrite(*f, false, 1, 10);
  ASSERT_TRUE(block.ok());
  EXPECT_EQ(*block, 1u);
  // Of the 13 bytes offered, the fixed size admits only 10.
  EXPECT_EQ(*blob_.Write(*f, reinterpret_cast<const uint8_t*>("0123456789ABC"), 13), 10);
  ASSERT_TRUE(blob_.Finish(*f).ok());
  EXPECT_EQ(*f->ReadMemo(1), "0123456789");
  EXPECT_EQ(*f->ReadMemo(4), "keep");
}

TEST_F(MemoBlobTest, TheLengthIsTheFurthestByteWrittenNotTheLastPosition) {
  auto f = Make(kMemoFoxPro);
  auto block = blob_.OpenWrite(*f, false, 0, 0);
  ASSERT_TRUE(block.ok());
  ASSERT_EQ(*blob_.Write(*f, reinterpret_cast<const uint8_t*>("hello world"), 11), 11);
  // Origin 0 is absolute; overwriting byte 0 must not shrink the length below 11.
  EXPECT_EQ(*blob_.Seek(*f, 0, 0), 0);
  ASSERT_EQ(*blob_.Write(*f, reinterpret_cast<const uint8_t*>("J"), 1), 1);
  EXPECT_EQ(*blob_.Seek(*f, 0, 2), 11);
  ASSERT_TRUE(blob_.Finish(*f).ok());
  EXPECT_EQ(*f->ReadMemo(*block), "Jello world");
}

TEST_F(MemoBlobTest, AReadBeyondTheEndOfTheFileIsRefused) {
  auto f = Make(kMemoDbase4);
  Stream(*f, "x");
  auto s = blob_.OpenRead(*f, false, 40);
  // Block 40 lies past the file's end; the open fails with code 1003 and leaves the descriptor
  // inactive.
  EXPECT_EQ(s.code(), 1003);
  EXPECT_FALSE(blob_.active());
}

// A new memo reaches the file only when it is finished: one cut short
// leaves the file as it was, and the next memo takes the block it would
// have had.
TEST_F(MemoBlobTest, ANewMemoCutShortLeavesTheFileAsItWas) {
  for (uint8_t kind : {kMemoDbase3, kMemoDbase4, kMemoFoxPro}) {
    SCOPED_TRACE(int(kind));
    auto f = Make(kind);
    Stream(*f, "first");
    const std::vector<uint8_t> before = qptest::ReadBytes(path_);
    auto block = blob_.OpenWrite(*f, false, 0, 0);
    ASSERT_TRUE(block.ok());
    ASSERT_EQ(*blob_.Write(*f, reinterpret_cast<const uint8_t*>("cut short"), 9), 9);
    // The written bytes are still held by the descriptor; the file is byte for byte as before.
    EXPECT_EQ(qptest::ReadBytes(path_), before);
    blob_.Abandon(*f);
    EXPECT_EQ(qptest::ReadBytes(path_), before);
    EXPECT_EQ(Stream(*f, "second"), *block);
    EXPECT_EQ(Slurp(*f, *block), "second");
  }
}

// Memos too big to hold until they are finished go to the file as they
// come, a dBASE III one with a 0x1A past that point moved behind a header
// at the end; the memo after each one starts behind it.
TEST_F(MemoBlobTest, AMemoTooBigToHoldIsWrittenAsItComes) {
  std::string big(200000, 'b');
  // A letter every 997 bytes lets a misplaced or repeated chunk show up in the comparison.
  for (size_t i = 0; i < big.size(); i += 997) big[i] = static_cast<char>('a' + i % 26);
  std::string binary = big;
  // A 0x1A byte at 150000 is a byte a plain dBASE III memo cannot hold.
  binary[150000] = '\x1A';
  for (uint8_t kind : {kMemoDbase3, kMemoDbase4, kMemoFoxPro}) {
    SCOPED_TRACE(int(kind));
    auto f = Make(kind);
    const uint32_t small = Stream(*f, "small");
    const uint32_t text = Stream(*f, big, false, 4096);
    const uint32_t after_text = Stream(*f, "after");
    const uint32_t raw = Stream(*f, binary, false, 4096);
    const uint32_t after_raw = Stream(*f, "last");
    EXPECT_EQ(Slurp(*f, small), "small");
    EXPECT_EQ(Slurp(*f, text), big);
    EXPECT_EQ(Slurp(*f, after_text), "after");
    EXPECT_EQ(Slurp(*f, raw), binary);
    EXPECT_EQ(Slurp(*f, after_raw), "last");
    // 200000 / 512 = 390 blocks, so the next memo must start past them.
    EXPECT_GT(after_text, text + big.size() / 512);
    EXPECT_GT(after_raw, raw + binary.size() / 512);
  }
}

// A reader that has read memos before finds one another open of the file
// appended since, through the file's mapping and without it.
TEST_F(MemoBlobTest, AReaderFindsAMemoAnotherOpenAppendedSinceItsLastRead) {
  for (const bool mapped : {true, false}) {
    SCOPED_TRACE(mapped ? "mapped" : "plain reads");
    path_ = scratch_.Path(mapped ? "mapped.dbt" : "plain.dbt");
    ASSERT_TRUE(MemoFile::Create(path_, kMemoDbase4, 512, "test").ok());
    // Reader and writer are separate shared opens, so the reader learns of appends only from the
    // file itself.
    auto reader = std::move(*MemoFile::Open(path_, kMemoDbase4, platform::open_mode::kShared));
    auto writer = std::move(*MemoFile::Open(path_, kMemoDbase4, platform::open_mode::kShared));
    reader->set_mapped_reads(mapped);
    BlobDescriptor writing;
    auto stream = [&](const std::string& text) {
      auto block = writing.OpenWrite(*writer, false, 0, 0);
      EXPECT_TRUE(block.ok());
      EXPECT_EQ(*writing.Write(*writer, reinterpret_cast<const uint8_t*>(text.data()), static_cast<int32_t>(text.size())),
                static_cast<int32_t>(text.size()));
      EXPECT_TRUE(writing.Finish(*writer).ok());
      return block.ok() ? *block : 0;
    };
    const uint32_t first = stream("first");
    // Reading first leaves the reader with state from before the second append.
    EXPECT_EQ(Slurp(*reader, first), "first");
    const uint32_t second = stream(std::string(3000, 's'));
    EXPECT_EQ(Slurp(*reader, second), std::string(3000, 's'));
  }
}

// Another program may end the file with the last memo's last byte: no
// terminator, no padding to the block. That memo reads whole, through the
// file's mapping and without it, whether its end falls on a page boundary
// or inside a page.
TEST_F(MemoBlobTest, AMemoEndingAtTheFilesLastByteReadsWhole) {
  for (uint8_t kind : {kMemoDbase3, kMemoDbase4, kMemoFoxPro}) {
    // Memo data starts right at block 1 for dBASE III and after the 8-byte header for the other
    // kinds.
    const size_t data_start = kind == kMemoDbase3 ? 512 : 520;
    // The three lengths end the memo inside the first 4096-byte page, exactly on the 4096
    // boundary, and 7 bytes past 8192.
    for (const size_t length : {size_t{100}, 4096 - data_start, 8192 - data_start + 7}) {
      for (const bool mapped : {true, false}) {
        SCOPED_TRACE(std::to_string(int(kind)) + ", " + std::to_string(length) + " bytes" +
                     (mapped ? ", mapped" : ", plain reads"));
        std::string text(length, 'm');
        for (size_t i = 0; i < length; i += 61) text[i] = static_cast<char>('a' + i % 26);
        uint32_t block = 0;
        {
          auto f = Make(kind);
          block = Stream(*f, text, false, 1000);
        }
        ASSERT_EQ(block, 1u);
        std::vector<uint8_t> bytes = qptest::ReadBytes(path_);
        ASSERT_GE(bytes.size(), data_start + length);
        // This cuts off everything after the memo's last byte, including any terminator or
        // padding.
        bytes.resize(data_start + length);
        qptest::WriteBytes(path_, bytes);
        auto f = std::move(*MemoFile::Open(path_, kind, platform::open_mode::kShared));
        f->set_mapped_reads(mapped);
        EXPECT_EQ(Slurp(*f, 1), text);
        // ReadMemo is checked as well as the descriptor, because the two take separate paths to
        // the same bytes.
        Result<std::string> whole = f->ReadMemo(1);
        ASSERT_TRUE(whole.ok()) << whole.status().text();
        EXPECT_EQ(*whole, text);
      }
    }
  }
}

}  // namespace
}  // namespace xb
