// Opening table files: every refusal with its code and text, the layouts
// that must open, and damaged files that must fail cleanly and unchanged.
#include <functional>
#include <random>

#include "tests/table/dbf_test_tables.h"

namespace dbftest {
namespace {

using Bytes = std::vector<uint8_t>;

// One damaged header: the change made to a valid table, and the error code and text that opening
// it must report.
struct DamageCase {
  const char* name;
  // Edits the bytes in place; a case that needs another starting table replaces them entirely.
  std::function<void(Bytes&)> damage;
  int code;
  std::string text;  // "@" stands for the file name
};

std::string WithName(std::string text, const std::string& name) {
  // Replaces every '@' in turn, searching again from the start of the text each time.
  for (size_t at; (at = text.find('@')) != std::string::npos;) text.replace(at, 1, name);
  return text;
}

// Gives the dBASE II table of 32 one-byte character fields used by the "dBASE II without
// terminator" case.
Bytes ThirtyTwoOneByteFields() {
  std::vector<Field> fields;
  for (int i = 0; i < 32; ++i) fields.push_back({"F" + std::to_string(i), 'C', 1});
  return TableBytes(0x02, fields);
}

// Built once on first use, and each case starts from PeopleBytes() unless its lambda replaces the
// bytes. Offsets follow the dBASE header: record count at 4, header length at 8 and record length
// at 10. Field descriptors are 32 bytes each from 32, with the type at +11 and the length at +16.
// dBASE II keeps its record length at 6 and its descriptors from 8.
const std::vector<DamageCase>& DamageCases() {
  // Worked numbers for the people table: header length 97 = 32 + 2 × 32 + 1, so byte 96 is the
  // terminator and byte 97 starts record 1. Its record length is 14 = 1 + 10 + 3. The
  // 256-descriptor case sets 32 + 32 × 256 + 1 = 8225. The "beyond the file" case sets 193 on a
  // table with no records. 0x80000000 is one past the largest signed 32-bit count.
  static const std::vector<DamageCase> cases = {
      {"zero-length file", [](Bytes& b) { b.clear(); }, 210,
       "@ is not a dBASE database. (Prolog is less than 32 bytes) [USE/OpenDBF]"},
      {"truncated prolog", [](Bytes& b) { b.resize(20); }, 210,
       "@ is not a dBASE database. (Prolog is less than 32 bytes) [USE/OpenDBF]"},
      {"version byte 0x30", [](Bytes& b) { b[0] = 0x30; }, 210,
       "@ is not a dBASE database.(Invalid version byte)+ [USE/OpenDBF]"},
      {"version byte 0x00", [](Bytes& b) { b[0] = 0x00; }, 210,
       "@ is not a dBASE database.(Invalid version byte)+ [USE/OpenDBF]"},
      {"header too short for a descriptor", [](Bytes& b) { Put16(b, 8, 40); }, 210,
       "@ is not a dBASE database. (Number of fields is out of range) [Use/OpenDbf]"},
      {"header length of 256 descriptors", [](Bytes& b) { Put16(b, 8, 32 + 32 * 256 + 1); }, 210,
       "@ is not a dBASE database. (Number of fields is out of range) [Use/OpenDbf]"},
      {"dBASE 7 header too short for a descriptor",
       [](Bytes& b) { b = TableBytes(0x04, {{"A", 'C', 1}}); Put16(b, 8, 100); }, 210,
       "@ is not a dBASE database. (Number of fields is out of range) [Use/OpenDbf]"},
      {"header length beyond the file",
       [](Bytes& b) { b = TableBytes(0x03, {{"NAME", 'C', 10}, {"AGE", 'N', 3}}); Put16(b, 8, 32 + 32 * 5 + 1); },
       100, "Error reading @ [Use/OpenDbf]"},
      {"first descriptor is the terminator", [](Bytes& b) { b[32] = 0x0D; }, 222,
       "Error reading @ [Use/OpenDbf]"},
      {"unknown field type", [](Bytes& b) { b[32 + 11] = 'X'; }, 211,
       "Field: NAME [X] in @ is not a valid field type"},
      {"lower-case character type", [](Bytes& b) { b[64 + 11] = 'n'; }, 211,
       "Field: AGE [n] in @ is not a valid field type"},
      {"dBASE II shorter than its header", [](Bytes& b) { b[0] = 0x02; }, 210,
       "@ is not a dBASE database.(Header is less than 521 bytes) [Use/OpenDBF]"},
      {"dBASE II without terminator", [](Bytes& b) { b = ThirtyTwoOneByteFields(); }, 210,
       "@ is not a dBASE database.(Number of fields is out of range) [Use/OpenDbf]"},
      {"dBASE II bad field type", [](Bytes& b) { b = PeopleBytes(0x02); b[8 + 11] = 'Q'; }, 211,
       "Field: NAME [Q] in @ is not a valid field type"},
      // Checks the engine adds so that no length from disk is used unchecked.
      {"record length larger than the fields", [](Bytes& b) { Put16(b, 10, 20); }, 210,
       "@ is not a dBASE database. (Record length does not match the field lengths) [USE/OpenDBF]"},
      {"record length 0", [](Bytes& b) { Put16(b, 10, 0); }, 210,
       "@ is not a dBASE database. (Record length does not match the field lengths) [USE/OpenDBF]"},
      {"field of length 0", [](Bytes& b) { b[32 + 16] = 0; }, 210,
       "@ is not a dBASE database. (Field NAME has length 0) [USE/OpenDBF]"},
      {"header length cuts off the terminator", [](Bytes& b) { Put16(b, 8, 32 + 64); }, 210,
       "@ is not a dBASE database. (Header length does not match the field descriptors) [USE/OpenDBF]"},
      {"terminator overwritten", [](Bytes& b) { b[96] = ' '; }, 210,
       "@ is not a dBASE database. (Header length does not match the field descriptors) [USE/OpenDBF]"},
      // A header length a few bytes too large would read every record
      // shifted; the bytes it claims are record 1's.
      {"header length one byte too large", [](Bytes& b) { Put16(b, 8, 98); }, 210,
       "@ is not a dBASE database. (Header length does not match the field descriptors) [USE/OpenDBF]"},
      {"header length one too large, record 1 deleted", [](Bytes& b) { Put16(b, 8, 98), b[97] = '*'; }, 210,
       "@ is not a dBASE database. (Header length does not match the field descriptors) [USE/OpenDBF]"},
      {"header length five bytes too large", [](Bytes& b) { Put16(b, 8, 102); }, 210,
       "@ is not a dBASE database. (Header length does not match the field descriptors) [USE/OpenDBF]"},
      {"header length one too large, no records",
       [](Bytes& b) { b = TableBytes(0x8B, {{"NAME", 'C', 10}, {"AGE", 'N', 3}}); Put16(b, 8, 98); }, 210,
       "@ is not a dBASE database. (Header length does not match the field descriptors) [USE/OpenDBF]"},
      {"dBASE 7 header length one byte too large", [](Bytes& b) { b = PeopleBytes(0x8C); Put16(b, 8, 166); },
       210, "@ is not a dBASE database. (Header length does not match the field descriptors) [USE/OpenDBF]"},
      {"record count beyond 32 bits signed", [](Bytes& b) { Put32(b, 4, 0x80000000u); }, 210,
       "@ is not a dBASE database. (Record count is out of range) [USE/OpenDBF]"},
      {"dBASE II record length disagrees", [](Bytes& b) { b = PeopleBytes(0x02); Put16(b, 6, 99); },
       210, "@ is not a dBASE database. (Record length does not match the field lengths) [USE/OpenDBF]"},
      {"dBASE II first descriptor is the terminator",
       [](Bytes& b) { b = PeopleBytes(0x02); b[8] = 0x0D; }, 222, "Error reading @ [Use/OpenDbf]"},
  };
  return cases;
}

class DbfOpen : public DbfTest {};

TEST_F(DbfOpen, EveryDamagedHeaderIsRefusedWithItsCodeAndTextAndLeftUnchanged) {
  for (const DamageCase& c : DamageCases()) {
    SCOPED_TRACE(c.name);
    // Error state is reset and reporting turned off on each pass, so one case's code or text
    // cannot carry into the next.
    xb::ResetErrorState();
    xb::SetReportErrors(false);
    // Every case rewrites the same file, damaging a fresh copy of the people table.
    const std::string path = Path("damaged.dbf");
    Bytes bytes = PeopleBytes();
    c.damage(bytes);
    qptest::WriteBytes(path, bytes);
    xb::DbfFile area;
    EXPECT_FALSE(Open(area, path));
    EXPECT_EQ(xb::ErrorCode(), c.code);
    EXPECT_EQ(xb::ErrorText(), WithName(c.text, path));
    // A refused open must leave the area closed, in the closed state, with no fields.
    EXPECT_FALSE(area.is_open());
    EXPECT_EQ(area.state, xb::FileState::kClosed);
    EXPECT_TRUE(area.fields.empty());
    // The file must still hold exactly the bytes written, so a refused open never repairs or
    // rewrites the header.
    EXPECT_EQ(qptest::ReadBytes(path), bytes);
  }
}

TEST_F(DbfOpen, MissingFileReportsTheSystemCodeAndDefaultExtension) {
  xb::DbfFile area;
  // The name has no extension, so .DBF is added and appears in the text; code 2 comes from the
  // failed system open.
  EXPECT_FALSE(Open(area, Path("absent")));
  EXPECT_EQ(xb::ErrorCode(), 2);
  EXPECT_EQ(xb::ErrorText(), "Failure to open " + Path("absent.DBF") + " [USE/OpenDbf]");
}

TEST_F(DbfOpen, ReadsHeaderFieldsAndPositionsOnTheFirstRecord) {
  // The file is written in upper case but opened as "people". file_name keeps the given spelling
  // with .DBF appended, and short_name is the name found on disk.
  qptest::WriteBytes(Path("PEOPLE.DBF"), PeopleBytes());
  xb::DbfFile area;
  ASSERT_TRUE(Open(area, Path("people"))) << xb::ErrorText();
  EXPECT_EQ(area.file_name, Path("people.DBF"));
  EXPECT_EQ(area.short_name, "PEOPLE.DBF") << "the name as found on disk";
  EXPECT_EQ(area.version, 0x03);
  EXPECT_FALSE(area.has_memo);
  // 97 is the 32-byte prolog, two 32-byte descriptors and the terminator. 14 is the deletion flag
  // plus NAME's 10 and AGE's 3, which also gives the offsets 1 and 11.
  EXPECT_EQ(area.header_length, 97);
  EXPECT_EQ(area.record_length, 14);
  EXPECT_EQ(area.last_update, "20240517");
  EXPECT_EQ(area.record_count, 2);
  // A table with records opens positioned on record 1 with neither eof nor bof set.
  EXPECT_EQ(area.current_record, 1);
  EXPECT_FALSE(area.eof);
  EXPECT_FALSE(area.bof);
  EXPECT_EQ(area.state, xb::FileState::kClean);
  ASSERT_EQ(area.fields.size(), 2u);
  EXPECT_EQ(area.fields[0].name, "NAME");
  EXPECT_EQ(area.fields[0].offset, 1);
  EXPECT_EQ(area.fields[1].name, "AGE");
  EXPECT_EQ(area.fields[1].type, 'N');
  EXPECT_EQ(area.fields[1].length, 3);
  EXPECT_EQ(area.fields[1].offset, 11);
  EXPECT_EQ(area.record.size(), 14u);
  ASSERT_TRUE(xb::GetDbfRecord(area, 2));
  EXPECT_EQ(RecordText(area), Person("Bob", 7));
  EXPECT_TRUE(xb::CloseDbf(area));
}

TEST_F(DbfOpen, EmptyTableStartsAtEofAndBof) {
  // TableBytes given only fields writes no records, so the open sets current_record 0 with both
  // eof and bof.
  qptest::WriteBytes(Path("e.dbf"), TableBytes(0x03, {{"A", 'C', 4}}));
  xb::DbfFile area;
  ASSERT_TRUE(Open(area, Path("e.dbf")));
  EXPECT_EQ(area.record_count, 0);
  EXPECT_EQ(area.current_record, 0);
  EXPECT_TRUE(area.eof);
  EXPECT_TRUE(area.bof);
  xb::CloseDbf(area);
}

TEST_F(DbfOpen, LongerHeaderOpensAndTheTerminatorEndsTheList) {
  Bytes bytes = PeopleBytes();
  // 263 zero bytes go in at offset 97, between the terminator and record 1. The header length
  // grows to 360, so the zeros are skipped rather than read as descriptors.
  bytes.insert(bytes.begin() + 97, 263, 0);
  Put16(bytes, 8, 97 + 263);
  qptest::WriteBytes(Path("long.dbf"), bytes);
  xb::DbfFile area;
  ASSERT_TRUE(Open(area, Path("long.dbf"))) << xb::ErrorText();
  EXPECT_EQ(area.fields.size(), 2u);
  ASSERT_TRUE(xb::GetDbfRecord(area, 1));
  EXPECT_EQ(RecordText(area), Person("Alice", 42));
  xb::CloseDbf(area);
}

// Bytes other programs put between the terminator and the records, which
// the header length rightly counts: padding, the Visual FoxPro backlink
// (a path to its database container), a dBASE 7 field-properties block.
TEST_F(DbfOpen, HeadersWithBytesOfTheirOwnAfterTheTerminatorOpen) {
  struct Case {
    const char* name;
    uint8_t version;
    Bytes extra;
  } cases[] = {
      {"one zero byte", 0x03, Bytes(1, 0)},
      {"thirty zero bytes", 0x8B, Bytes(30, 0)},
      {"backlink", 0x03, [] {
         Bytes b(263, 0);
         // A relative path copied into the start of the 263-byte block; the rest stays zero.
         const std::string path = "..\\data\\notes.dbc";
         std::copy(path.begin(), path.end(), b.begin());
         return b;
       }()},
      {"dBASE 7 field properties", 0x8C, {1, 0, 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 31, 0, 31, 0,
                                          'A', 'G', 'E', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes bytes = PeopleBytes(c.version);
    // The version's own header length, 97 or 165 here, marks where the extra bytes go, just before
    // record 1.
    const uint16_t header_length = static_cast<uint16_t>(Get16(bytes, 8));
    bytes.insert(bytes.begin() + header_length, c.extra.begin(), c.extra.end());
    Put16(bytes, 8, header_length + static_cast<uint32_t>(c.extra.size()));
    qptest::WriteBytes(Path("extra.dbf"), bytes);
    xb::DbfFile area;
    ASSERT_TRUE(Open(area, Path("extra.dbf"))) << xb::ErrorText();
    ASSERT_EQ(area.fields.size(), 2u);
    ASSERT_TRUE(xb::GetDbfRecord(area, 2));
    EXPECT_EQ(RecordText(area), Person("Bob", 7));
    xb::CloseDbf(area);
  }
}

TEST_F(DbfOpen, BinaryGeneralAndPictureFieldsAreReadAsMemo) {
  // Upper- and lower-case G, B and P must all load as 'M' and mark the table as having memo.
  for (char type : {'G', 'B', 'P', 'g', 'b', 'p'}) {
    SCOPED_TRACE(type);
    qptest::WriteBytes(Path("g.dbf"), TableBytes(0x8B, {{"PIC", type, 10}}));
    xb::DbfFile area;
    ASSERT_TRUE(Open(area, Path("g.dbf"))) << xb::ErrorText();
    EXPECT_TRUE(area.has_memo);
    EXPECT_EQ(area.fields[0].type, 'M');
    xb::CloseDbf(area);
  }
}

TEST_F(DbfOpen, EveryAcceptedVersionOpensWithItsLayout) {
  struct Case {
    uint8_t version;
    bool memo;
    uint16_t header_length;
  } cases[] = {{0x02, false, 521}, {0x03, false, 97},  {0x83, true, 97},  {0x8B, true, 97},
               {0xF5, true, 97},   {0x04, false, 165}, {0x8C, true, 165}};
  for (const Case& c : cases) {
    // The cast makes the trace show the version as a number rather than a character.
    SCOPED_TRACE(static_cast<int>(c.version));
    qptest::WriteBytes(Path("v.dbf"), PeopleBytes(c.version));
    xb::DbfFile area;
    ASSERT_TRUE(Open(area, Path("v.dbf"))) << xb::ErrorText();
    EXPECT_EQ(area.has_memo, c.memo);
    EXPECT_EQ(area.header_length, c.header_length);
    EXPECT_EQ(area.last_update, "20240517");
    ASSERT_EQ(area.fields.size(), 2u);
    EXPECT_EQ(area.fields[1].name, "AGE");
    ASSERT_TRUE(xb::GetDbfRecord(area, 1));
    EXPECT_EQ(RecordText(area), Person("Alice", 42));
    ASSERT_TRUE(xb::GetDbfRecord(area, 2));
    EXPECT_EQ(RecordText(area), Person("Bob", 7));
    xb::CloseDbf(area);
  }
}

TEST_F(DbfOpen, RecountOnOpenTakesTheCountFromTheFileSize) {
  Bytes bytes = PeopleBytes();
  // Zeroing the count at offset 4 leaves two records on disk that only a recount finds.
  Put32(bytes, 4, 0);
  qptest::WriteBytes(Path("r.dbf"), bytes);
  xb::DbfFile area;
  ASSERT_TRUE(Open(area, Path("r.dbf")));
  EXPECT_EQ(area.record_count, 0);
  xb::CloseDbf(area);
  // With recount_on_open the count comes from the file size, which holds two 14-byte records after
  // the 97-byte header. The last check shows the recount is not written back.
  xb::Switches().recount_on_open = true;
  ASSERT_TRUE(Open(area, Path("r.dbf")));
  EXPECT_EQ(area.record_count, 2);
  xb::CloseDbf(area);
  EXPECT_EQ(qptest::ReadBytes(Path("r.dbf")), bytes);
}

TEST_F(DbfOpen, CountBeyondTheFileOpensButReadingPastTheEndFailsWith213) {
  Bytes bytes = PeopleBytes();
  // The header claims 5 records while only 2 follow it.
  Put32(bytes, 4, 5);
  qptest::WriteBytes(Path("c.dbf"), bytes);
  xb::DbfFile area;
  ASSERT_TRUE(Open(area, Path("c.dbf")));
  EXPECT_EQ(area.record_count, 5);
  ASSERT_TRUE(xb::GetDbfRecord(area, 2));
  EXPECT_FALSE(xb::GetDbfRecord(area, 3));  // only the end-of-file byte is there
  EXPECT_EQ(xb::ErrorCode(), 213);
  EXPECT_EQ(xb::ErrorText(), "File:  " + Path("c.dbf") + "  [GetDbfRecord]");
  // A failed read leaves the area on the last record read successfully.
  EXPECT_EQ(area.current_record, 2);
  // Record 5 lies within the claimed count, yet it also fails with 213.
  EXPECT_FALSE(xb::GetDbfRecord(area, 5));
  EXPECT_EQ(xb::ErrorCode(), 213);
  xb::CloseDbf(area);
  EXPECT_EQ(qptest::ReadBytes(Path("c.dbf")), bytes);
}

TEST_F(DbfOpen, RandomBytesNeverCrashAndNeverChangeTheFile) {
  // A fixed seed makes every round repeat identically from run to run, so a failing round number
  // can be reproduced.
  std::mt19937 random(20240517);
  const std::string path = Path("random.dbf");
  for (int round = 0; round < 400; ++round) {
    SCOPED_TRACE(round);
    Bytes bytes;
    if (round % 2 == 0) {
      bytes.resize(random() % 700);
      for (uint8_t& b : bytes) b = static_cast<uint8_t>(random());
      // Even rounds hold up to 699 random bytes whose first byte is an accepted version, so the
      // open judges more than the version byte.
      if (!bytes.empty()) bytes[0] = std::array<uint8_t, 4>{0x02, 0x03, 0x04, 0x8B}[random() % 4];
    } else {  // a valid table with a few bytes of its header changed
      bytes = PeopleBytes(std::array<uint8_t, 3>{0x02, 0x03, 0x8C}[random() % 3]);
      // Odd rounds make three random writes into the first 100 bytes, which may hit the same byte
      // twice.
      for (int i = 0; i < 3; ++i) bytes[random() % 100] = static_cast<uint8_t>(random());
    }
    qptest::WriteBytes(path, bytes);
    xb::ResetErrorState();
    xb::SetReportErrors(false);
    xb::DbfFile area;
    if (Open(area, path)) {
      // Reads stop at 50 records, since a damaged count may claim far more; each failed read must
      // set an error code.
      for (int32_t n = 1; n <= std::min(area.record_count, 50); ++n)
        if (!xb::GetDbfRecord(area, n)) {
          EXPECT_NE(xb::ErrorCode(), 0);
        }
      EXPECT_TRUE(xb::CloseDbf(area));
    } else {
      EXPECT_NE(xb::ErrorCode(), 0);
      EXPECT_FALSE(xb::ErrorText().empty());
    }
    // Whether or not the open succeeds, and after any reads and the close, the file must be
    // byte-for-byte unchanged.
    EXPECT_EQ(qptest::ReadBytes(path), bytes);
  }
}

}  // namespace
}  // namespace dbftest
