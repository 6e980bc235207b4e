// Opening index files: which file a name means, expression texts written
// by other programs, and damaged files, which must end in an error and
// never in a crash or an endless walk.
#include <cstring>
#include <string>
#include <vector>

#include "engine/index/index_keys.h"
#include "engine/index/mdx_file.h"
#include "engine/index/mdx_format.h"
#include "engine/index/index_check.h"
#include "engine/table/files.h"
#include "engine/table/open_failure.h"
#include "tests/index/index_fixture.h"

namespace qptest {
namespace {

// Fixture for opening index files: each test builds a small indexed table, closes it, then may
// change the index file's raw bytes before opening it again, finding the first tag's header block
// and its root block by offset.
class IndexOpenTest : public IndexTest {
 protected:
  // 100 records, tag NAME (20-byte keys, 42 per node: three leaves under
  // an interior root).
  std::string MakeIndexed(const std::vector<xb::TagDefinition>& defs = {Def("NAME", "NAME")}) {
    // A fixed seed of 4 gives the same 100 records every run, so the tree's shape and the byte
    // offsets found below stay the same.
    const std::string path = WriteTable("d", Generate(100, 4));
    EXPECT_TRUE(xb::Use(path));
    EXPECT_TRUE(xb::MakeIndex(defs, "")) << xb::ErrorText();
    // Closing the area lets the test rewrite the index file on disk and then reopen it through the
    // ordinary open path.
    xb::CloseArea();
    return path;
  }
  // The 32-bit value at byte 544 of the file header is read as a block number; multiplied by the
  // 512-byte block size, it gives the byte offset of the first tag's header.
  static size_t TagHeaderAt(const std::vector<uint8_t>& b) { return static_cast<size_t>(xb::Get32(&b[544])) * 512; }
  // The first 32 bits of the tag header hold the root's block number, so, for example, block 5
  // gives byte 2560.
  static size_t RootAt(const std::vector<uint8_t>& b) {
    return static_cast<size_t>(xb::Get32(&b[TagHeaderAt(b)])) * 512;
  }
};

TEST_F(IndexOpenTest, NamesResolveBesideTheTable) {
  const std::string path = MakeIndexed();
  ASSERT_TRUE(xb::Use(path));
  const xb::WorkArea& area = *xb::CurrentArea();
  const std::string folder = xb::SplitName(area.dbf.file_name).directory;
  // The production index follows the name the table has on disk ("d.DBF").
  EXPECT_EQ(xb::IndexFileNameFor(area, ""), folder + "d.MDX");
  // The name is trimmed and given the table's folder and the .MDX suffix, while an absolute path
  // that already has a suffix is used exactly as written.
  EXPECT_EQ(xb::IndexFileNameFor(area, " x "), folder + "x.MDX");
  EXPECT_EQ(xb::IndexFileNameFor(area, "/a/x.mdx"), "/a/x.mdx");
  EXPECT_TRUE(xb::SetIndexTo(""));
  // A file that does not exist fails with code 2, and the error text names the fully resolved file
  // that was tried.
  EXPECT_FALSE(xb::SetIndexTo("missing"));
  EXPECT_EQ(xb::ErrorCode(), 2);
  EXPECT_EQ(xb::ErrorText(), "SetIndexTo(" + folder + "missing.MDX)");
  EXPECT_EQ(xb::CurrentOrder(), 0) << "the failed open closed the previous index";
}

// A damaged index file never makes the table unusable: the open of the
// index fails and says the index is damaged (not the table), the table
// reads and takes writes without it, and the tags it had are built again.
TEST_F(IndexOpenTest, ADamagedIndexLeavesTheTableUsableAndIsRebuiltFromItsDefinitions) {
  const std::string path = MakeIndexed({Def("NAME", "NAME"), Def("NUM", "NUM", true)});
  const std::string mdx = MdxOf(path);
  std::vector<uint8_t> bytes = ReadBytes(mdx);
  // Filling the root block with 0xEE leaves the header and tag definitions readable but makes the
  // tree itself unreadable.
  std::fill(bytes.begin() + static_cast<long>(RootAt(bytes)), bytes.begin() + static_cast<long>(RootAt(bytes)) + 512,
            0xEE);
  WriteBytes(mdx, bytes);
  ASSERT_TRUE(xb::Use(path + " EXCLUSIVE"));
  // The definitions are read before the failing open, because they are needed later to rebuild;
  // they come as two strings per tag, which is why two tags give four.
  const std::vector<std::string> definitions = xb::ReadTagDefinitions("");
  EXPECT_FALSE(xb::SetIndexTo(""));
  EXPECT_EQ(xb::LastOpenFailure().kind, xb::OpenFileKind::kIndex);
  EXPECT_EQ(xb::LastOpenFailure().cause, xb::OpenCause::kDamaged);
  EXPECT_EQ(xb::LastOpenFailure().file, mdx);
  EXPECT_EQ(xb::CurrentOrder(), 0);
  EXPECT_EQ(ScanForward().size(), 100u) << "the table reads in natural order";
  // Clears the failed open's error before the table is written without an index.
  xb::ClearErrorCode();
  xb::ClearRecord();
  ASSERT_TRUE(xb::PutSwapText(*xb::CurrentArea(), 1, "AAA new"));
  ASSERT_TRUE(xb::Append()) << xb::ErrorText();

  ASSERT_EQ(definitions.size(), 4u);
  std::vector<xb::TagDefinition> defs(2);
  xb::ParseTagDefinition(definitions[0], definitions[1], defs[0]);
  xb::ParseTagDefinition(definitions[2], definitions[3], defs[1]);
  // Rebuilding from the parsed definitions must cover every record, including the one appended
  // while no index was open: 100 + 1 = 101.
  ASSERT_TRUE(xb::MakeIndex(defs, "")) << xb::ErrorText();
  ASSERT_TRUE(xb::SetIndexTo("")) << xb::ErrorText();
  EXPECT_EQ(xb::LastOpenFailure().cause, xb::OpenCause::kNone);
  EXPECT_EQ(ScanForward().size(), 101u);
  EXPECT_TRUE(xb::Find("AAA new"));
  EXPECT_TRUE(xb::VerifyIndexFile(*xb::CurrentArea()).empty());
}

TEST_F(IndexOpenTest, ExpressionTextsKeepDottedWordsApart) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"upper( Noteboard )", "UPPER(NOTEBOARD)"},
      {".NOT. DELETED()", ".NOT. DELETED()"},
      {"a  .and.\tb", "A .AND. B"},
      {"name = 'x y'", "NAME=\"x y\""},
      {"'say \"hi\"' $ name", "'say \"hi\"'$NAME"},
      {"num > 1.5 .or. .t.", "NUM>1.5 .OR. .T."},
  };
  // Words are uppercased outside quotes, spaces around operators are dropped, and dotted words
  // keep one space on each side. A single-quoted string becomes double-quoted unless it contains a
  // double quote.
  for (const auto& c : cases) EXPECT_EQ(xb::NormaliseExpression(c.in), c.out) << c.in;
  // Written as other programs write them, they open and work.
  const std::string path = MakeIndexed({Def("LIVE", "upper( NAME )", false, false, "  .not. deleted()  "),
                                        Def("BOTH", "NAME", false, false, "num > 0 .and. .not. deleted()")});
  ASSERT_TRUE(xb::Use(path));
  ASSERT_TRUE(xb::SetIndexTo("")) << xb::ErrorText();
  EXPECT_FALSE(ScanForward().empty());
  ASSERT_TRUE(xb::SetOrderToTag("BOTH"));
  EXPECT_FALSE(ScanForward().empty());
}

// trim(NAME) gives keys whose length depends on each record, so the open is refused with code 266
// because the table already has records.
TEST_F(IndexOpenTest, KeyOfVaryingLengthIsRefusedOnATableWithRecords) {
  const std::string path = MakeIndexed({Def("T", "trim(NAME)")});
  ASSERT_TRUE(xb::Use(path));
  EXPECT_FALSE(xb::SetIndexTo(""));
  EXPECT_EQ(xb::ErrorCode(), 266);
}

// One way of damaging an index file and the error code its open must give.
struct Damage {
  const char* name;
  void (*apply)(std::vector<uint8_t>& bytes);
  int code;  // 0: any error
};

TEST_F(IndexOpenTest, DamagedFilesGiveAnErrorAndCloseTheIndex) {
  const Damage cases[] = {
      {"shorter than 3072 bytes", [](std::vector<uint8_t>& b) { b.resize(3000); }, 222},
      {"root at block 0", [](std::vector<uint8_t>& b) { xb::Put32(&b[TagHeaderAt(b)], 0); }, 254},
      {"root beyond the file", [](std::vector<uint8_t>& b) { xb::Put32(&b[TagHeaderAt(b)], 100000); }, 100},
      {"child beyond the file", [](std::vector<uint8_t>& b) { xb::Put32(&b[RootAt(b) + 8], 99998); }, 100},
      {"child in the header", [](std::vector<uint8_t>& b) { xb::Put32(&b[RootAt(b) + 8], 2); }, 254},
      {"key count beyond the maximum", [](std::vector<uint8_t>& b) { xb::Put32(&b[RootAt(b)], 1000); }, 254},
      {"negative key count", [](std::vector<uint8_t>& b) { xb::Put32(&b[RootAt(b)], -3); }, 254},
      {"cycle between nodes",
       [](std::vector<uint8_t>& b) { xb::Put32(&b[RootAt(b) + 8], static_cast<int32_t>(RootAt(b) / 512)); }, 254},
      {"invalid key expression",
       [](std::vector<uint8_t>& b) { std::memcpy(&b[TagHeaderAt(b) + 24], "NAME +\0", 7); }, 222},
      {"key of another type than stored",
       [](std::vector<uint8_t>& b) { std::memcpy(&b[TagHeaderAt(b) + 24], "NUM\0", 4); }, 222},
      {"tag header in the file header", [](std::vector<uint8_t>& b) { xb::Put32(&b[544], 1); }, 222},
      {"tag count above 47", [](std::vector<uint8_t>& b) { b[28] = 60; }, 222},
      {"key length 0", [](std::vector<uint8_t>& b) { xb::Put16(&b[TagHeaderAt(b) + 12], 0); }, 266},
  };
  // TearDown then SetUp gives each case a fresh work area and scratch folder, so no open file or
  // error from the case before carries over.
  for (const Damage& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    const std::string path = MakeIndexed();
    const std::string mdx = MdxOf(path);
    std::vector<uint8_t> bytes = ReadBytes(mdx);
    c.apply(bytes);
    WriteBytes(mdx, bytes);
    ASSERT_TRUE(xb::Use(path));
    EXPECT_FALSE(xb::SetIndexTo(""));
    if (c.code != 0) {
      EXPECT_EQ(xb::ErrorCode(), c.code) << xb::ErrorText();
    }
    // After every refused open, no index stays attached to the area and the table is back in
    // natural order.
    EXPECT_EQ(xb::MdxOf(*xb::CurrentArea()), nullptr);
    EXPECT_EQ(xb::CurrentOrder(), 0);
  }
}

// This damage sits past the first leaf, so the open succeeds, and only the walk reaches it.
TEST_F(IndexOpenTest, DamageBeyondTheFirstLeafStopsTheScanWithAnError) {
  const std::string path = MakeIndexed();
  const std::string mdx = MdxOf(path);
  std::vector<uint8_t> bytes = ReadBytes(mdx);
  // The root's second child: a cycle back to the root.
  const size_t root = RootAt(bytes);
  const int entry_length = 24;
  // Child pointers start 8 bytes into the node, one entry every 24 bytes, so root+8+24 is the
  // second child. Pointing it at the root's own block makes the walk loop back on itself.
  xb::Put32(&bytes[root + 8 + entry_length], static_cast<int32_t>(root / 512));
  WriteBytes(mdx, bytes);
  ASSERT_TRUE(xb::Use(path));
  ASSERT_TRUE(xb::SetIndexTo("")) << xb::ErrorText();
  // A cap of 1000 bounds the scan; stopping below it with an error set shows the engine itself
  // noticed the cycle.
  const std::vector<int32_t> seen = ScanForward(1000);
  EXPECT_LT(seen.size(), 1000u);
  EXPECT_NE(xb::ErrorCode(), 0);
}

}  // namespace
}  // namespace qptest
