// TXbBlobStream over memo fields: reading, writing in the three modes, the
// empty memo, OEM text, and the by-name stream and memo-from-lines puts.
#include <functional>

#include "engine/memo/memo_blob.h"
#include "platform/file.h"
#include "engine/dataset/xb_blob_stream.h"
#include "tests/dataset/dataset_fixture.h"
#include "tests/support/failing_files.h"

namespace xb {
namespace {

class BlobStreamTest : public DatasetTest {
 protected:
  void SetUp() override {
    DatasetTest::SetUp();
    table_ = Table("Memos", "memos", {"ID, C, 4, 0", "TEXT, M, 10, 0", "NAME, C, 5, 0"});
    table_->SetTableLanguage(TXbTableLanguage::tlAnsi);
    table_->Open();
    AddRecord(*table_, {{"ID", "1"}});
  }
  void TearDown() override {
    table_.reset();
    DatasetTest::TearDown();
  }
  int32_t Block() { return GetSwapMemoBlock(*CurrentArea(), 2); }
  void Post() {
    ASSERT_TRUE(table_->RLock());
    table_->ReplaceRec();
    table_->UnLock();
  }
  std::unique_ptr<TXbDbf> table_;
};

TEST_F(BlobStreamTest, AMemoWithBlockZeroReadsAsEmptyText) {
  EXPECT_EQ(table_->FieldByName("TEXT")->AsString(), "");
  EXPECT_EQ(table_->GetField("TEXT"), "");
}

TEST_F(BlobStreamTest, AWriteStreamStoresTheMemoAndAnEmptyWriteEmptiesIt) {
  table_->PutField("TEXT", "hello memo");
  Post();
  EXPECT_NE(Block(), 0);
  EXPECT_EQ(table_->GetField("TEXT"), "hello memo");
  table_->PutField("TEXT", "");
  Post();
  EXPECT_EQ(Block(), 0);
  EXPECT_EQ(table_->GetField("TEXT"), "");
}

TEST_F(BlobStreamTest, AReadWriteStreamReachesTheFileWhenTheRecordIsPosted) {
  table_->Edit();
  {
    std::unique_ptr<TStream> s = table_->CreateBlobStreamByName("TEXT", 2);
    ASSERT_NE(s, nullptr);
    const std::string text = "{\\rtf1 note}";
    EXPECT_EQ(s->Write(text.data(), static_cast<int32_t>(text.size())), static_cast<int32_t>(text.size()));
    table_->Post();  // while the stream is still open
  }
  table_->Skip(0);
  EXPECT_EQ(table_->GetField("TEXT"), "{\\rtf1 note}");
}

TEST_F(BlobStreamTest, SeekAndPartialReadsFollowTheMemo) {
  table_->PutField("TEXT", "0123456789");
  Post();
  std::unique_ptr<TStream> s = table_->CreateBlobStreamByName("TEXT", 0);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Seek(4, 0), 4);
  char buf[3] = {};
  EXPECT_EQ(s->Read(buf, 3), 3);
  EXPECT_EQ(std::string(buf, 3), "456");
  EXPECT_EQ(s->ReadAll(), "789");
}

TEST_F(BlobStreamTest, WriteModesOutsideEditStateAreRefused) {
  EXPECT_THROW(TXbBlobStream(table_->FieldByName("TEXT"), 1, false), EDatabaseError);
  EXPECT_THROW(TXbBlobStream(table_->FieldByName("NAME"), 0, false), EDatabaseError);
}

TEST_F(BlobStreamTest, ByNameStreamsReportWrongAndUnknownFields) {
  EXPECT_EQ(table_->CreateBlobStreamByName("NOSUCH", 0), nullptr);
  EXPECT_EQ(ErrorCode(), 220);
  EXPECT_NE(ErrorText().find("Field \"NOSUCH\" not in"), std::string::npos) << ErrorText();
  EXPECT_NE(ErrorText().find("[CreateBlobStreamByName]"), std::string::npos) << ErrorText();
}

TEST_F(BlobStreamTest, SetMemoLinesWritesTheLinesAndSetMFieldChecksTheType) {
  table_->SetMemoLines("TEXT", {"abc", "def"});
  EXPECT_EQ(table_->State(), TDataSetState::dsEdit);
  Post();
  EXPECT_EQ(table_->GetField("TEXT"), "abc\r\ndef");
  table_->SetMemoLines("TEXT", {});
  Post();
  EXPECT_EQ(Block(), 0);

  // Lines another program's memo lock keeps out leave the field's memo.
  table_->SetMemoLines("TEXT", {"kept"});
  Post();
  {
    std::unique_ptr<platform::File> other;
    const std::string memo = platform::Files().Resolve(Path("memos.dbt"));
    ASSERT_EQ(platform::Files().Open(memo, platform::open_mode::kReadOnlyShared, other), 0);
    ASSERT_EQ(other->Lock(kMemoLockOffset, 1), 0);
    ClearErrorCode();
    table_->SetMemoLines("TEXT", {"lost"});
    EXPECT_EQ(ErrorCode(), kMemoLockRefused);
    Post();
  }
  table_->Skip(0);
  EXPECT_EQ(table_->GetField("TEXT"), "kept");

  ClearErrorCode();
  table_->SetMField("NAME", {"x"}, false);
  EXPECT_EQ(ErrorCode(), 220);
  EXPECT_EQ(ErrorText(),
            "\"SetMField()\" expects field \"NAME\" to be of type:\r\n\"memo\".\"NAME\" actually is: \"Character\"");
}

TEST_F(BlobStreamTest, OemTablesKeepTheirMemosInTheOemCodePage) {
  auto oem = Table("Oem", "oem", {"TEXT, M, 10, 0"});
  oem->SetTableLanguage(TXbTableLanguage::tlOem);
  oem->Open();
  oem->ClearRecord();
  oem->FieldByName("TEXT")->SetAsString("Zo\xEB");  // ANSI e-diaeresis
  ASSERT_TRUE(oem->ALock());
  oem->AppendRec();
  oem->UnLock();
  EXPECT_EQ(oem->GetField("TEXT"), "Zo\xEB");
  Switches().ansi_tables = true;
  EXPECT_EQ(CreateBlobDescriptor(false, GetSwapMemoBlock(*CurrentArea(), 1), 1) != 0, true);
  char raw[8] = {};
  const int32_t n = ReadBlobStream(raw, sizeof raw);
  DestroyBlobDescriptor();
  ASSERT_EQ(n, 3);
  EXPECT_EQ(static_cast<uint8_t>(raw[2]), 0x89);  // e-diaeresis in code page 437
}

// A memo file cut short after the record was written: the memo's block
// lies past its end. Reading the memo is an error naming the field and the
// record, never an empty text; a write of the record's other fields keeps
// the memo's block number, so the text is still there to mend.
TEST_F(BlobStreamTest, AMemoPastTheEndOfACutShortFileIsAReadErrorAndAWriteKeepsItsReference) {
  table_->PutField("TEXT", std::string(700, 'n'));
  Post();
  const int32_t block = Block();
  ASSERT_NE(block, 0);
  table_->Close();
  const std::string memo = platform::Files().Resolve(Path("memos.dbt"));
  const std::string table = platform::Files().Resolve(Path("memos.dbf"));
  std::vector<uint8_t> bytes = qptest::ReadBytes(memo);
  bytes.resize(512);  // the header block alone
  qptest::WriteBytes(memo, bytes);

  table_->Open();
  for (const auto& read : std::vector<std::function<std::string()>>{
           [&] { return table_->FieldByName("TEXT")->AsString(); },
           [&] { return table_->GetField("TEXT"); },
           [&] { return table_->CreateBlobStreamByName("TEXT", 0)->ReadAll(); }}) {
    try {
      const std::string text = read();
      ADD_FAILURE() << "read as \"" << text << "\"";
    } catch (const EDatabaseError& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find("field TEXT of record 1 of " + table), std::string::npos) << what;
      EXPECT_NE(what.find(std::to_string(block) + " " + memo), std::string::npos) << what;
    }
  }
  table_->Edit();
  table_->PutField("NAME", "kept");
  Post();
  EXPECT_EQ(Block(), block);
  table_->Close();
  EXPECT_EQ(qptest::ReadBytes(memo), bytes) << "the memo file is not written";
  table_->Open();
  EXPECT_EQ(table_->GetField("NAME"), "kept ");
  EXPECT_THROW(table_->GetField("TEXT"), EDatabaseError);
}

// A memo that cannot be written is an error naming the field and the cause,
// and the field goes on naming the memo it named: a record posted after it
// never names an empty memo, nor a memo never finished (which the next
// memo written at its place would fill with another record's text).

// Another program holds the memo file's lock (its own memo write, or a
// backup reading the files whole), for a new record and a rewrite.
TEST_F(BlobStreamTest, AMemoPutRefusedByAnotherProgramsMemoLockIsAnErrorAndNothingNamesIt) {
  table_->PutField("TEXT", "first text");
  Post();
  std::unique_ptr<platform::File> other;
  const std::string memo = platform::Files().Resolve(Path("memos.dbt"));
  ASSERT_EQ(platform::Files().Open(memo, platform::open_mode::kReadOnlyShared, other), 0);
  ASSERT_EQ(other->Lock(kMemoLockOffset, 1), 0);
  const auto refused = [&](const std::string& text) {
    try {
      table_->FieldByName("TEXT")->SetAsString(text);
      ADD_FAILURE() << "\"" << text << "\" was put";
    } catch (const EDatabaseError& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find("field TEXT"), std::string::npos) << what;
      EXPECT_NE(what.find("Cannot lock memo file"), std::string::npos) << what;
      EXPECT_EQ(ErrorCode(), kMemoLockRefused);
    }
  };
  // A new record: the memo it would name was never written.
  table_->ClearRecord();
  table_->PutField("ID", "2");
  refused("second record's text");
  EXPECT_EQ(Block(), 0);
  table_->Cancel();
  // A rewrite, by a caller that posts anyway: the old text stays whole.
  table_->Go(1);
  table_->Edit();
  refused("first text, changed");
  Post();
  table_->Skip(0);
  EXPECT_EQ(table_->GetField("TEXT"), "first text");
  other.reset();
  EXPECT_EQ(table_->RecordCount(), 1);
  table_->Edit();
  table_->FieldByName("TEXT")->SetAsString("first text, changed");
  Post();
  table_->Skip(0);
  EXPECT_EQ(table_->GetField("TEXT"), "first text, changed");
}

// A read, write or flush of the memo file fails at any step of the put: a
// memo held until it is finished (the usual size), and one too long to be
// held, which goes to the file as it comes.
TEST_F(BlobStreamTest, AMemoWhoseWriteFailsAtAnyStepIsAnErrorAndTheRecordKeepsItsMemo) {
  for (const size_t length : {size_t{300}, size_t{70000}}) {
    SCOPED_TRACE(length);
    qptest::FailingFiles files;
    files.OnlyPathsContaining(platform::Files().Resolve(Path("memos.dbt")));
    files.OnlyReadsAndWrites();
    table_->Close();
    table_->Open();
    table_->PutField("TEXT", "before");
    Post();
    for (int n = 1;; ++n) {
      SCOPED_TRACE(n);
      const std::string text =
          std::to_string(n) + std::string(length, static_cast<char>('a' + n % 26));
      table_->Edit();
      files.FailCall(n);
      bool threw = false;
      try {
        table_->FieldByName("TEXT")->SetAsString(text);
      } catch (const EDatabaseError& e) {
        threw = true;
        EXPECT_NE(std::string(e.what()).find("field TEXT"), std::string::npos) << e.what();
      }
      const bool fired = files.FaultFired();
      files.Heal();
      Post();  // a caller that goes on
      table_->Skip(0);
      const std::string now = table_->GetField("TEXT");
      EXPECT_EQ(threw, fired);
      // Each failed put leaves the memo file fit for the next one.
      EXPECT_EQ(now, fired ? "before" : text);
      if (!fired) {
        EXPECT_GT(n, 3) << "the put finds the memo file's end, writes the memo and flushes it";
        break;
      }
    }
    table_->Close();  // before the files it opened go
  }
}

}  // namespace
}  // namespace xb
