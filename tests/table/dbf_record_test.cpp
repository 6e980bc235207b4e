// Reading and writing records, the header write-back and closing, in every
// layout, with and without OEM translation.
#include <fstream>

#include "engine/table/dbf_file.h"
#include "platform/codepage.h"
#include "tests/table/dbf_test_tables.h"

namespace dbftest {
namespace {

using Bytes = std::vector<uint8_t>;

class DbfRecord : public DbfTest {
 protected:
  // Opens a copy of `bytes` as "t.dbf".
  void OpenBytes(const Bytes& bytes) {
    // The file is rewritten before every open, so each pass of a loop starts from the given bytes;
    // a failed ASSERT here ends only this helper, not the calling test.
    qptest::WriteBytes(Path("t.dbf"), bytes);
    ASSERT_TRUE(Open(area_, Path("t.dbf"))) << xb::ErrorText();
  }
  // The text starts with the deletion flag byte and is padded with spaces or cut to record_length;
  // for a 14-byte record, "xAnn" becomes "xAnn" plus 10 spaces.
  void SetRecord(const std::string& text) {
    area_.record.assign(text.begin(), text.end());
    area_.record.resize(area_.record_length, ' ');
  }
  // Read fresh on each call, so it shows what has reached the file so far, not the record buffer.
  Bytes FileBytes() const { return qptest::ReadBytes(Path("t.dbf")); }

  xb::DbfFile area_;
};

TEST_F(DbfRecord, AppendThenCloseLeavesCountAndEofByte) {
  for (uint8_t version : {0x03, 0x8B, 0x04}) {
    // Cast so the trace prints the version as a number instead of a character.
    SCOPED_TRACE(static_cast<int>(version));
    OpenBytes(TableBytes(version, {{"NAME", 'C', 10}, {"AGE", 'N', 3}}));
    // Record offsets below are taken from the opened table's header length instead of a fixed
    // number.
    const uint16_t hl = area_.header_length;
    for (const std::string& r : {Person("One", 1), Person("Two", 2), Person("Three", 3)}) {
      SetRecord(r);
      ASSERT_TRUE(xb::AppendDbfRecord(area_)) << xb::ErrorText();
    }
    EXPECT_EQ(area_.record_count, 3);
    EXPECT_EQ(area_.current_record, 3);
    EXPECT_EQ(area_.state, xb::FileState::kAppended);
    // The record count at offset 4 stays 0 after three appends; CloseDbf is what writes it here.
    EXPECT_EQ(Get32(FileBytes(), 4), 0u) << "the header is written only at close";
    ASSERT_TRUE(xb::CloseDbf(area_));
    const Bytes bytes = FileBytes();
    EXPECT_EQ(Get32(bytes, 4), 3u);
    // Each record is 1 flag byte + 10 + 3 = 14 bytes, so three records plus the single end-of-file
    // byte give hl + 43.
    ASSERT_EQ(bytes.size(), hl + 3u * 14 + 1);
    EXPECT_EQ(bytes.back(), 0x1A);
    // The third record starts at hl + 2 * 14 = hl + 28 and ends at hl + 42.
    EXPECT_EQ(std::string(bytes.begin() + hl + 28, bytes.begin() + hl + 42), Person("Three", 3));
    // Bytes 1..3 hold the header's year (counted from 1900), month and day, set when the header is
    // written.
    EXPECT_EQ(bytes[1], 124);
    EXPECT_EQ(bytes[2], 5);
    EXPECT_EQ(bytes[3], 17);
  }
}

// Many records in one write land as the same records appended one by one
// would; a buffer of part of a record is refused with nothing written.
TEST_F(DbfRecord, AppendingManyAtOnceWritesWhatOneAtATimeWould) {
  // Three 14-byte records, 42 bytes, added to the two records PeopleBytes already holds.
  const std::string people = Person("One", 1) + Person("Two", 2) + Person("Three", 3);
  Bytes one_by_one;
  // The one-at-a-time pass runs first, so one_by_one holds its closed file when the batch pass
  // compares against it.
  for (const bool at_once : {false, true}) {
    SCOPED_TRACE(at_once);
    OpenBytes(PeopleBytes());
    if (at_once) {
      const Bytes records(people.begin(), people.end());
      // 41 bytes are not a whole number of 14-byte records, so the call fails and record_count
      // stays at the table's 2.
      EXPECT_FALSE(xb::AppendDbfRecords(area_, std::span(records).first(records.size() - 1)));
      EXPECT_EQ(area_.record_count, 2);
      ASSERT_TRUE(xb::AppendDbfRecords(area_, records)) << xb::ErrorText();
      EXPECT_EQ(area_.state, xb::FileState::kAppended);
    } else {
      for (size_t at = 0; at < people.size(); at += 14) {
        SetRecord(people.substr(at, 14));
        ASSERT_TRUE(xb::AppendDbfRecord(area_));
      }
    }
    // Both passes end with the table's 2 records plus the 3 appended.
    EXPECT_EQ(area_.record_count, 5);
    EXPECT_EQ(area_.current_record, 5);
    // Even before close, each append has left the end-of-file byte after the last record.
    EXPECT_EQ(FileBytes().back(), 0x1A) << "the file ends right before the header is written";
    ASSERT_TRUE(xb::CloseDbf(area_));
    if (at_once) EXPECT_EQ(FileBytes(), one_by_one);
    else one_by_one = FileBytes();
  }
}

TEST_F(DbfRecord, UpdateHeaderWritesCountAndEofAndKeepsTheMultiUserBytes) {
  OpenBytes(PeopleBytes());
  // Another program keeps its own data in bytes 16..27 meanwhile.
  {
    // A separate stream plays the other program; leaving its block closes it, so the 12 bytes are
    // on disk before the append.
    std::fstream other(Path("t.dbf"), std::ios::in | std::ios::out | std::ios::binary);
    other.seekp(16);
    other.write("ABCDEFGHIJKL", 12);
  }
  SetRecord(Person("Carol", 30));
  ASSERT_TRUE(xb::AppendDbfRecord(area_));
  // UpdateHeader writes the count and end-of-file byte now and returns the state to kClean,
  // without waiting for close.
  ASSERT_TRUE(xb::UpdateHeader(area_));
  EXPECT_EQ(area_.state, xb::FileState::kClean);
  Bytes bytes = FileBytes();
  EXPECT_EQ(Get32(bytes, 4), 3u);
  EXPECT_EQ(std::string(bytes.begin() + 16, bytes.begin() + 28), "ABCDEFGHIJKL");
  // 97 is this table's header length, so after 3 records of 14 bytes the end-of-file byte sits at
  // 97 + 42 = 139.
  EXPECT_EQ(bytes[97 + 3 * 14], 0x1A);
  ASSERT_TRUE(xb::CloseDbf(area_));
  // bytes was read while the state was clean, so equality shows close wrote nothing more.
  EXPECT_EQ(FileBytes(), bytes) << "a clean table is closed without writing";
}

TEST_F(DbfRecord, ReadingPastTheLastRecordFailsWith212AndKeepsTheCurrentRecord) {
  OpenBytes(PeopleBytes());
  ASSERT_TRUE(xb::GetDbfRecord(area_, 2));
  const Bytes before = area_.record;
  // 3 is one past the count of 2; 0 and -1 are below the first record number, 1.
  for (int32_t n : {3, 0, -1}) {
    SCOPED_TRACE(n);
    EXPECT_FALSE(xb::GetDbfRecord(area_, n));
    EXPECT_EQ(xb::ErrorCode(), 212);
    EXPECT_EQ(xb::ErrorText(), "Invalid record number = " + std::to_string(n) + " (" +
                                   Path("t.dbf") + ")  [GetDbfRecord]");
    // A refused read leaves both current_record and the buffer as record 2 left them.
    EXPECT_EQ(area_.current_record, 2);
    EXPECT_EQ(area_.record, before);
  }
}

TEST_F(DbfRecord, ReplaceWritesInPlaceAndMarksTheHeaderModified) {
  OpenBytes(PeopleBytes());
  SetRecord(Person("Alicia", 43));
  // Record 1 is inside the count, so it is rewritten in place: the state becomes kModified, not
  // kAppended, and the count stays 2.
  ASSERT_TRUE(xb::PutDbfRecord(area_, 1));
  EXPECT_EQ(area_.state, xb::FileState::kModified);
  EXPECT_EQ(area_.record_count, 2);
  // Moving to record 2 and back makes record 1 come from the file rather than from the buffer just
  // written.
  ASSERT_TRUE(xb::GetDbfRecord(area_, 2));
  ASSERT_TRUE(xb::GetDbfRecord(area_, 1));
  EXPECT_EQ(RecordText(area_), Person("Alicia", 43));
  ASSERT_TRUE(xb::CloseDbf(area_));
  const Bytes bytes = FileBytes();
  EXPECT_EQ(bytes.size(), 97u + 2 * 14 + 1);
  EXPECT_EQ(Get32(bytes, 4), 2u);
}

TEST_F(DbfRecord, PutBeyondTheCountAppendsOneRecord) {
  OpenBytes(PeopleBytes());
  SetRecord(Person("Dan", 9));
  // 40 is past the count of 2, yet only one record is added, as number 3.
  ASSERT_TRUE(xb::PutDbfRecord(area_, 40));
  EXPECT_EQ(area_.record_count, 3);
  EXPECT_EQ(area_.current_record, 3);
  EXPECT_EQ(area_.state, xb::FileState::kAppended);
  ASSERT_TRUE(xb::CloseDbf(area_));
  EXPECT_EQ(FileBytes().size(), 97u + 3 * 14 + 1);
}

TEST_F(DbfRecord, WritesOutsideTheRecordsAreRefusedAndLeaveTheFileUnchanged) {
  OpenBytes(PeopleBytes());
  const Bytes before = FileBytes();
  SetRecord("*XXXXXXXXXXXXX");
  EXPECT_FALSE(xb::PutDbfRecord(area_, 0));
  EXPECT_EQ(xb::ErrorCode(), 212);
  EXPECT_EQ(xb::ErrorText(),
            "Invalid record number = 0 (" + Path("t.dbf") + ") [Replace/Append/PutDbfRecord]");
  // 3 is one past the count of 2, so the flag write is refused with the same code but its own
  // text.
  EXPECT_FALSE(xb::WriteDeleteFlag(area_, 3));
  EXPECT_EQ(xb::ErrorCode(), 212);
  EXPECT_EQ(xb::ErrorText(),
            "Invalid record number = 3 (" + Path("t.dbf") + ") [DeleteRec/RecallRec]");
  EXPECT_FALSE(xb::WriteDeleteFlag(area_, 0));
  // A 5-byte buffer no longer matches record_length 14, so even a valid record number is refused,
  // with 254.
  area_.record.resize(5);
  EXPECT_FALSE(xb::PutDbfRecord(area_, 1));
  EXPECT_EQ(xb::ErrorCode(), 254);
  // After four refused writes the state is still kClean, so close writes no header and the file
  // keeps its bytes.
  EXPECT_EQ(area_.state, xb::FileState::kClean);
  ASSERT_TRUE(xb::CloseDbf(area_));
  EXPECT_EQ(FileBytes(), before);
}

TEST_F(DbfRecord, DeleteFlagWritesOnlyTheFirstByte) {
  OpenBytes(PeopleBytes());
  // Every byte of the buffer differs from record 2, but only its first byte, the '*' flag, is
  // written.
  SetRecord(Person("Changed", 99, '*'));
  ASSERT_TRUE(xb::WriteDeleteFlag(area_, 2));
  EXPECT_EQ(area_.state, xb::FileState::kModified);
  ASSERT_TRUE(xb::GetDbfRecord(area_, 2));
  EXPECT_EQ(RecordText(area_), Person("Bob", 7, '*'));
  ASSERT_TRUE(xb::CloseDbf(area_));
}

TEST_F(DbfRecord, OemTableStoresOemBytesAndReadsBackAnsi) {
  qptest::WriteBytes(Path("t.dbf"), TableBytes(0x03, {{"NAME", 'C', 4}}));
  // area_ is reset so nothing from an earlier open carries into this one.
  area_ = xb::DbfFile{};
  area_.file_name = Path("t.dbf");
  area_.file_mode = 0x42;
  area_.oem = true;
  ASSERT_TRUE(xb::OpenDbf(area_));
  // The first byte is the deletion flag, so é is the record's fifth byte.
  SetRecord(" caf\xE9");  // é in Windows-1252
  ASSERT_TRUE(xb::AppendDbfRecord(area_));
  // Translation to OEM happens only on the way to the file; the buffer is left as given.
  EXPECT_EQ(RecordText(area_), " caf\xE9") << "the buffer keeps the ANSI form";
  ASSERT_TRUE(xb::CloseDbf(area_));
  const Bytes bytes = FileBytes();
  // 65 is this one-field table's header length; +1 skips the flag and +3 passes "caf" to reach é.
  EXPECT_EQ(bytes[65 + 1 + 3], 0x82) << "é in code page 437";
  area_ = xb::DbfFile{};
  area_.file_name = Path("t.dbf");
  area_.oem = true;
  ASSERT_TRUE(xb::OpenDbf(area_));
  ASSERT_TRUE(xb::GetDbfRecord(area_, 1));
  EXPECT_EQ(RecordText(area_), " caf\xE9");
  xb::CloseDbf(area_);
}

TEST_F(DbfRecord, DeletionFlagIsNeverTranslated) {
  qptest::WriteBytes(Path("t.dbf"), TableBytes(0x03, {{"NAME", 'C', 4}}));
  area_ = xb::DbfFile{};
  area_.file_name = Path("t.dbf");
  area_.oem = true;
  ASSERT_TRUE(xb::OpenDbf(area_));
  SetRecord("\xE9" "abc");
  ASSERT_TRUE(xb::AppendDbfRecord(area_));
  ASSERT_TRUE(xb::CloseDbf(area_));
  // Byte 65 is record 1's flag, stored as 0xE9 unchanged although the same value in a text byte
  // becomes 0x82.
  EXPECT_EQ(FileBytes()[65], 0xE9);
}

TEST_F(DbfRecord, DbaseTwoTablesReadWriteAndKeepTheirShortHeader) {
  // Version 0x02 uses the short header checked below: 16-bit count at offset 1, date at 3..5,
  // record length at 6, descriptors from 8.
  OpenBytes(PeopleBytes(0x02));
  ASSERT_TRUE(xb::GetDbfRecord(area_, 2));
  EXPECT_EQ(RecordText(area_), Person("Bob", 7));
  SetRecord(Person("Eve", 51));
  ASSERT_TRUE(xb::AppendDbfRecord(area_));
  SetRecord(Person("Bobby", 8));
  ASSERT_TRUE(xb::PutDbfRecord(area_, 2));
  ASSERT_TRUE(xb::CloseDbf(area_));
  const Bytes bytes = FileBytes();
  // The dBASE II header is 521 bytes; after the append the file holds 3 records of 14 bytes and
  // the end-of-file byte.
  ASSERT_EQ(bytes.size(), 521u + 3 * 14 + 1);
  EXPECT_EQ(Get16(bytes, 1), 3u);
  EXPECT_EQ(bytes[3], 5);    // month
  EXPECT_EQ(bytes[4], 17);   // day
  EXPECT_EQ(bytes[5], 124);  // year - 1900
  EXPECT_EQ(Get16(bytes, 6), 14u);
  EXPECT_EQ(bytes.back(), 0x1A);
  // The first descriptor's name begins at offset 8, so 'N' there shows the header write stopped
  // before the descriptors.
  EXPECT_EQ(bytes[8], 'N') << "descriptors untouched";
  ASSERT_TRUE(Open(area_, Path("t.dbf")));
  ASSERT_TRUE(xb::GetDbfRecord(area_, 3));
  EXPECT_EQ(RecordText(area_), Person("Eve", 51));
  ASSERT_TRUE(xb::GetDbfRecord(area_, 2));
  EXPECT_EQ(RecordText(area_), Person("Bobby", 8));
  xb::CloseDbf(area_);
}

TEST_F(DbfRecord, DbaseSevenTablesReadWriteAndKeepTheirExtension) {
  OpenBytes(PeopleBytes(0x8C));
  SetRecord(Person("Eve", 51));
  ASSERT_TRUE(xb::AppendDbfRecord(area_));
  ASSERT_TRUE(xb::CloseDbf(area_));
  const Bytes bytes = FileBytes();
  // 165 is this layout's header length; three records and the end-of-file byte follow it.
  ASSERT_EQ(bytes.size(), 165u + 3 * 14 + 1);
  EXPECT_EQ(Get32(bytes, 4), 3u);
  // Bytes 32..39 lie past the 32-byte common header part, and the header write keeps them.
  EXPECT_EQ(std::string(bytes.begin() + 32, bytes.begin() + 40), "DBWINWE0");
  ASSERT_TRUE(Open(area_, Path("t.dbf")));
  ASSERT_TRUE(xb::GetDbfRecord(area_, 3));
  EXPECT_EQ(RecordText(area_), Person("Eve", 51));
  xb::CloseDbf(area_);
}

TEST_F(DbfRecord, ReadOnlyOpenReadsAndFailsToWrite) {
  qptest::WriteBytes(Path("t.dbf"), PeopleBytes());
  ASSERT_TRUE(Open(area_, Path("t.dbf"), 0x40));
  ASSERT_TRUE(xb::GetDbfRecord(area_, 1));
  // Reading works, but the write is refused with a nonzero code and a text naming only the file.
  EXPECT_FALSE(xb::PutDbfRecord(area_, 1));
  EXPECT_NE(xb::ErrorCode(), 0);
  EXPECT_EQ(xb::ErrorText(), "File:  " + Path("t.dbf") + " [Replace/Append/PutDbfRecord]");
  // Closing still succeeds, and since no write got through the file equals the bytes it was made
  // from.
  EXPECT_TRUE(xb::CloseDbf(area_));
  EXPECT_EQ(FileBytes(), PeopleBytes());
}

TEST_F(DbfRecord, MemoExtensionFollowsTheVersionByte) {
  // Among these versions only 0xF5 maps to FPT; 0x8B, 0x83 and 0x30 all give DBT.
  EXPECT_EQ(xb::MemoExtension(0xF5), "FPT");
  EXPECT_EQ(xb::MemoExtension(0x8B), "DBT");
  EXPECT_EQ(xb::MemoExtension(0x83), "DBT");
  EXPECT_EQ(xb::MemoExtension(0x30), "DBT");
}

}  // namespace
}  // namespace dbftest
