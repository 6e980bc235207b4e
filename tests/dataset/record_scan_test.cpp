// RecordScan over a notes table: it reads what a dataset over the same
// table shows (OEM text translated, memos by the blob stream's rule, the
// deletion flags), counts the records the file holds, and reports damaged
// memos as errors naming the record instead of reading past the file.
#include "engine/dataset/record_scan.h"

#include <algorithm>

#include "app/store/notes_fields.h"
#include "engine/dataset/field.h"
#include "tests/dataset/dataset_fixture.h"

namespace xb {
namespace {

class RecordScanTest : public DatasetTest {
 protected:
  void SetUp() override {
    DatasetTest::SetUp();
    notes_ = std::make_unique<TXbDbf>("Notes");
    ConfigureNotesTable(*notes_);
    notes_->SetDbfFileName(Path("notes.dbf"));
    notes_->Open();
  }
  void TearDown() override {
    notes_.reset();
    DatasetTest::TearDown();
  }
  void Add(const std::string& caption, const std::string& memo) {
    notes_->ClearRecord();
    notes_->PutField("DESC", caption);
    if (!memo.empty()) notes_->FieldByName("MEMO")->SetAsString(memo);
    ASSERT_TRUE(notes_->ALock());
    notes_->AppendRec();
    notes_->UnLock();
    ASSERT_EQ(ErrorCode(), 0) << ErrorText();
  }
  // The record's memo block field as the file holds it, by byte surgery.
  void SetMemoDigits(int32_t rec_no, const std::string& digits) {
    std::vector<uint8_t> bytes = qptest::ReadBytes(Path("notes.dbf"));
    const size_t header = bytes[8] | bytes[9] << 8, length = bytes[10] | bytes[11] << 8;
    size_t offset = 1;
    for (size_t at = 32; bytes[at] != 0x0D; at += 32) {
      const std::string name(reinterpret_cast<const char*>(&bytes[at]));
      if (name == "MEMO") break;
      offset += bytes[at + 16];
    }
    std::string field = std::string(10 - digits.size(), ' ') + digits;
    std::copy(field.begin(), field.end(), bytes.begin() + header + (rec_no - 1) * length + offset);
    qptest::WriteBytes(Path("notes.dbf"), bytes);
  }

  std::unique_ptr<TXbDbf> notes_;
};

TEST_F(RecordScanTest, ReadsWhatTheDatasetShows) {
  Add("Caf\xE9 list", "{\\rtf1 milk and bread}");
  Add("plain", "cr\xE8me br\xFBl\xE9" "e");  // text: stored in OEM, shown in Windows-1252
  Add("binary", std::string("\x01\x02\xE9\x00\xFF", 5));
  Add("no memo", "");
  notes_->Go(3);
  ASSERT_TRUE(notes_->RLock());
  notes_->DeleteRec();
  notes_->UnLock();

  RecordScan scan;
  ASSERT_TRUE(scan.Open(Path("notes.dbf"), NotesTablesAreOem())) << ErrorText();
  ASSERT_EQ(scan.RecordCount(), 4);
  ASSERT_TRUE(scan.Read(1, 10));
  ASSERT_EQ(scan.first(), 1);
  ASSERT_EQ(scan.count(), 4);
  const int desc = scan.FieldNumber("desc"), memo = scan.FieldNumber("MEMO");
  ASSERT_GT(desc, 0);
  ASSERT_GT(memo, 0);
  EXPECT_EQ(scan.FieldNumber("NOPE"), 0);
  notes_->SetHideDeletedRecs(false);
  for (int32_t n = 1; n <= 4; ++n) {
    SCOPED_TRACE(n);
    notes_->Go(n);
    EXPECT_EQ(scan.Deleted(n), n == 3);
    EXPECT_EQ(std::string(scan.Field(n, desc)), notes_->GetField("DESC"));
    std::string text;
    ASSERT_TRUE(scan.ReadMemo(n, scan.MemoBlock(n, memo), text)) << ErrorText();
    EXPECT_EQ(text, notes_->FieldByName("MEMO")->AsString());
  }
  EXPECT_EQ(scan.MemoBlock(4, memo), 0);
  // A run from the middle, clipped to the end of the file.
  ASSERT_TRUE(scan.Read(3, 5));
  EXPECT_EQ(scan.first(), 3);
  EXPECT_EQ(scan.count(), 2);
}

TEST_F(RecordScanTest, SeesRecordsAppendedAndATableCutShort) {
  Add("one", "{\\rtf1 1}");
  RecordScan scan;
  ASSERT_TRUE(scan.Open(Path("notes.dbf"), true));
  EXPECT_EQ(scan.RecordCount(), 1);
  Add("two", "{\\rtf1 2}");
  Add("three", "{\\rtf1 3}");
  EXPECT_EQ(scan.RecordCount(), 3);
  // Another program cut the table back to its first record (a pack, say):
  // the scan reads what is there.
  std::vector<uint8_t> bytes = qptest::ReadBytes(Path("notes.dbf"));
  const size_t header = bytes[8] | bytes[9] << 8, length = bytes[10] | bytes[11] << 8;
  bytes.resize(header + length + length / 2);  // one record and half of the next
  qptest::WriteBytes(Path("notes.dbf"), bytes);
  EXPECT_EQ(scan.RecordCount(), 1);
  ASSERT_TRUE(scan.Read(1, 3));
  EXPECT_EQ(scan.count(), 1);
  EXPECT_EQ(std::string(scan.Field(1, scan.FieldNumber("DESC"))).substr(0, 3), "one");
}

TEST_F(RecordScanTest, EachRunOfRecordsReadsTheMemosAsTheyAreNow) {
  Add("one", "{\\rtf1 first}");
  Add("two", "{\\rtf1 second}");
  RecordScan scan;
  ASSERT_TRUE(scan.Open(Path("notes.dbf"), true));
  const int memo = scan.FieldNumber("MEMO");
  std::string text;
  ASSERT_TRUE(scan.Read(1, 2));
  ASSERT_TRUE(scan.ReadMemo(1, scan.MemoBlock(1, memo), text));
  ASSERT_EQ(text, "{\\rtf1 first}");
  // Another program rewrites the first memo where it stands, and appends
  // a note with a memo of its own.
  std::vector<uint8_t> bytes = qptest::ReadBytes(Path("notes.dbt"));
  const std::string old_text = "first", new_text = "FIRST";
  const auto at = std::search(bytes.begin(), bytes.end(), old_text.begin(), old_text.end());
  ASSERT_NE(at, bytes.end());
  std::copy(new_text.begin(), new_text.end(), at);
  qptest::WriteBytes(Path("notes.dbt"), bytes);
  Add("three", "{\\rtf1 third}");
  // Within the run the scan may answer from what it read; the next run
  // reads the files again.
  ASSERT_TRUE(scan.Read(1, 3));
  ASSERT_EQ(scan.count(), 3);
  ASSERT_TRUE(scan.ReadMemo(1, scan.MemoBlock(1, memo), text));
  EXPECT_EQ(text, "{\\rtf1 FIRST}");
  ASSERT_TRUE(scan.ReadMemo(3, scan.MemoBlock(3, memo), text));
  EXPECT_EQ(text, "{\\rtf1 third}");
}

TEST_F(RecordScanTest, ADamagedMemoIsAnErrorNamingTheRecord) {
  Add("first", "{\\rtf1 fine}");
  Add("second", "{\\rtf1 fine too}");
  notes_->Close();
  const struct {
    const char* name;
    std::string digits;  // what record 2's memo field is made to hold
    bool readable;
  } cases[] = {
      {"block past the end of the memo file", "99999", false},
      {"negative block past the end", "-99999", false},
      {"digits damaged", "12x4", true},  // no memo at all: nothing to read
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetMemoDigits(2, c.digits);
    RecordScan scan;
    ASSERT_TRUE(scan.Open(Path("notes.dbf"), true));
    ASSERT_TRUE(scan.Read(1, 2));
    const int memo = scan.FieldNumber("MEMO");
    std::string text;
    ClearErrorCode();
    EXPECT_EQ(scan.ReadMemo(2, scan.MemoBlock(2, memo), text), c.readable);
    EXPECT_TRUE(text.empty());
    if (!c.readable) {
      EXPECT_NE(ErrorCode(), 0);
      EXPECT_NE(ErrorText().find("Record # 2"), std::string::npos) << ErrorText();
    }
    // The record before it reads as ever.
    ASSERT_TRUE(scan.ReadMemo(1, scan.MemoBlock(1, memo), text)) << ErrorText();
    EXPECT_EQ(text, "{\\rtf1 fine}");
  }
}

TEST_F(RecordScanTest, AMissingTableIsAnError) {
  RecordScan scan;
  ClearErrorCode();
  EXPECT_FALSE(scan.Open(Path("absent.dbf"), true));
  EXPECT_NE(ErrorCode(), 0);
  EXPECT_FALSE(scan.is_open());
  EXPECT_EQ(scan.RecordCount(), -1);
  EXPECT_FALSE(scan.Read(1, 1));
}

}  // namespace
}  // namespace xb
