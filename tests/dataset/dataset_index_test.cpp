// Index preparation on open (the CreateIndex modes with IndexList), the
// order commands, Find, Locate with and without an order, SetFilterTo and
// IsSequenced.
#include <filesystem>
#include <tuple>

#include "engine/dataset/dataset_index.h"
#include "engine/table/files.h"
#include "engine/table/open_failure.h"
#include "tests/support/scratch.h"
#include "tests/dataset/dataset_fixture.h"

namespace xb {
namespace {

// Every table here has these two fields; the seed rows fill NAME with a lowercase name and NUM
// with a number from 1 to 4.
const std::vector<std::string> kFields = {"NAME, C, 10, 0", "NUM, N, 5, 0"};
// IndexList lines come in pairs: a "name,descending,unique,key" line, then its FOR condition,
// empty here; NAME orders ascending on upper(name), NUM descending on num.
const std::vector<std::string> kTags = {"NAME,F,F,upper(name)", "", "NUM,T,F,num", ""};

TEST(IndexListTags, DefinitionsComeFromFixedPlacesAndPairsOfLines) {
  struct Case {
    const char* line;
    const char* name;
    bool descending;
    bool unique;
    const char* key;
  } cases[] = {
      {"BOARD,F,F,upper(Noteboard)", "BOARD", false, false, "upper(Noteboard)"},
      {"NUM,T,T,num", "NUM", true, true, "num"},
      {"LOWER,t,Y,num", "LOWER", false, false, "num"},
      {"AVERYLONGTAGNAME,F,F,x", "AVERYLONGT", false, false, "x"},
  };
  // Only an uppercase T sets a flag, so "t" and "Y" both read as false, and a name longer than ten
  // characters is cut to ten, so AVERYLONGTAGNAME becomes AVERYLONGT.
  for (const Case& c : cases) {
    const TagDefinition def = ParseIndexListTag(c.line, "num > 1");
    EXPECT_EQ(def.name, c.name) << c.line;
    EXPECT_EQ(def.descending, c.descending) << c.line;
    EXPECT_EQ(def.unique, c.unique) << c.line;
    EXPECT_EQ(def.key_expression, c.key) << c.line;
    EXPECT_EQ(def.for_expression, "num > 1");
  }
  // Lines are taken two at a time, so the trailing "B,F,F,b" has no FOR line, yields no tag, and
  // only A is returned.
  EXPECT_EQ(TagDefinitionsFromIndexList({"A,F,F,a", "", "B,F,F,b"}).size(), 1u);
}

class DatasetIndexTest : public DatasetTest {
 protected:
  // The seed table is opened without an IndexList, so people.dbf starts with no index file;
  // records 1 to 4 are carol 3, alice 1, bob 2, dave 4, an order that matches neither tag.
  void SetUp() override {
    DatasetTest::SetUp();
    auto t = Table("Seed", "people.dbf", kFields);
    t->Open();
    for (const auto& [name, num] : std::vector<std::pair<std::string, std::string>>{
             {"carol", "3"}, {"alice", "1"}, {"bob", "2"}, {"dave", "4"}})
      AddRecord(*t, {{"NAME", name}, {"NUM", num}});
  }
  // Returns the table unopened so a test can still set callbacks; each build the engine starts is
  // recorded in built_ under the file name it passes, which is how the tests count rebuilds.
  std::unique_ptr<TXbDbf> Indexed(std::vector<std::string> tags = kTags,
                                  TCreateIndexType mode = TCreateIndexType::ciNotFound) {
    auto t = Table("People", "people.dbf", kFields);
    t->SetIndexList(std::move(tags));
    t->SetCreateIndex(mode);
    t->OnBeforeMakeIndex = [this](const std::string& name, bool&) { built_.push_back(name); };
    return t;
  }
  // Walks the current order from top to end; NAME is padded to ten characters, so its first five
  // give "bob  " rather than "bob".
  std::vector<std::string> Names(TXbDbf& t) {
    std::vector<std::string> names;
    for (t.GoTop(); !t.IsEOF(); t.Skip(1)) names.push_back(t.GetField("NAME").substr(0, 5));
    return names;
  }
  std::vector<std::string> built_;
};

TEST_F(DatasetIndexTest, AMissingIndexFileIsBuiltOnOpenAndOrdersTheTable) {
  auto t = Indexed();
  t->SetShowProgress(true);
  std::string after;
  t->OnAfterMakeIndex = [&](const std::string& name) { after = name; };
  t->Open();
  ASSERT_EQ(built_.size(), 1u);
  EXPECT_EQ(built_[0], Path("people.mdx"));
  EXPECT_EQ(after, Path("people.mdx"));
  // Once the file is built, the first tag of the IndexList takes control.
  EXPECT_EQ(t->CurrentTag(), "NAME");
  EXPECT_EQ(Names(*t), (std::vector<std::string>{"alice", "bob  ", "carol", "dave "}));
  EXPECT_TRUE(t->SetOrderToTag("NUM"));
  // NUM is descending, so the walk goes 4, 3, 2, 1.
  EXPECT_EQ(Names(*t), (std::vector<std::string>{"dave ", "carol", "bob  ", "alice"}));
  EXPECT_FALSE(t->IsSequenced());
  // Order 0 drops the controlling tag and returns to record order, the one case here where
  // IsSequenced reports true.
  t->SetOrderTo(0);
  EXPECT_EQ(t->CurrentTag(), "");
  EXPECT_TRUE(t->IsSequenced());
  t->Close();
  t->Open();
  EXPECT_EQ(built_.size(), 1u);  // present and sound: opened, not rebuilt
}

TEST_F(DatasetIndexTest, VerifyHeaderRebuildsOnlyWhenTheDefinitionsChanged) {
  Indexed()->Open();
  ASSERT_EQ(built_.size(), 1u);
  // Definitions that differ only in letter case, in names, flags or key expressions, count as
  // unchanged, so nothing is rebuilt; the next line changes the NAME key from upper(name) to name
  // and forces a build.
  Indexed({"name,f,f,UPPER(NAME)", "", "num,t,f,NUM", ""}, TCreateIndexType::ciVerifyHeader)->Open();
  EXPECT_EQ(built_.size(), 1u);
  Indexed({"NAME,F,F,name", "", "NUM,T,F,num", ""}, TCreateIndexType::ciVerifyHeader)->Open();
  EXPECT_EQ(built_.size(), 2u);
}

TEST_F(DatasetIndexTest, NeverBuildingWithoutAFileOpensTheTableAndReportsTheMissingFile) {
  auto t = Indexed(kTags, TCreateIndexType::ciNever);
  t->Open();
  EXPECT_TRUE(t->Active());
  // The table is active even though it has no index file, and the error code is left set rather
  // than cleared.
  EXPECT_EQ(ErrorCode(), 2);
  EXPECT_TRUE(built_.empty());
}

// A damaged index (here a node) does not keep the table from opening: the
// table holds every key, so the index is built again from the IndexList,
// and the open failure that made it necessary stays on record.
TEST_F(DatasetIndexTest, ADamagedIndexIsRebuiltOnOpenAndSaysWhy) {
  {
    auto t = Indexed();
    t->Open();
  }
  ASSERT_EQ(built_.size(), 1u);
  std::vector<uint8_t> index = qptest::ReadBytes(Path("people.mdx"));
  // Follows two little-endian block numbers scaled by 512: the one at byte 544 locates the tag,
  // and the first two bytes there locate its root; if bytes 544-545 held 2,0 the tag would start
  // at 1024. The root block is then overwritten with 0xEE.
  const size_t tag = (index[544] | index[545] << 8) * 512u;
  const size_t root = (index[tag] | index[tag + 1] << 8) * 512u;
  std::fill(index.begin() + static_cast<long>(root), index.begin() + static_cast<long>(root) + 512, 0xEE);
  qptest::WriteBytes(Path("people.mdx"), index);

  auto t = Indexed();
  t->Open();
  EXPECT_TRUE(t->Active());
  EXPECT_EQ(built_.size(), 2u);
  // The successful rebuild leaves the error code at zero, so the damage is known only through
  // LastOpenFailure.
  EXPECT_EQ(ErrorCode(), 0) << ErrorText();
  EXPECT_EQ(t->CurrentTag(), "NAME");
  EXPECT_EQ(Names(*t), (std::vector<std::string>{"alice", "bob  ", "carol", "dave "}));
  EXPECT_EQ(LastOpenFailure().kind, OpenFileKind::kIndex);
  EXPECT_EQ(LastOpenFailure().cause, OpenCause::kDamaged);
  EXPECT_EQ(LastOpenFailure().file, Path("people.mdx"));
}

TEST_F(DatasetIndexTest, RefusingTheBuildClearsTheProductionIndexFlag) {
  auto t = Indexed();
  // Setting can_make to false refuses the build; the table still opens, but with no tag in
  // control.
  t->OnBeforeMakeIndex = [](const std::string&, bool& can_make) { can_make = false; };
  t->Open();
  EXPECT_FALSE(HasProductionIndex());
  EXPECT_EQ(t->CurrentTag(), "");
  t->Close();
  auto plain = Table("Plain", "people.dbf", kFields);
  ClearErrorCode();
  plain->Open();
  EXPECT_EQ(ErrorCode(), 0);
  // The plain table, with no IndexList, opens cleanly and no index file was made, so the
  // production index flag was cleared rather than left pointing at a file that does not exist.
  EXPECT_FALSE(FileExists(Path("people.mdx")));
}

TEST_F(DatasetIndexTest, FindLandsOnTheKeyOrAtTheEnd) {
  auto t = Indexed();
  t->Open();
  // Keys are upper(name), so "BO" matches bob as a partial key; FindExact needs the whole key and
  // on failure leaves the table at its end, as Find does for a key past every entry.
  EXPECT_TRUE(t->Find("BO"));
  EXPECT_EQ(t->GetField("NAME"), "bob       ");
  EXPECT_FALSE(t->IsEOF());
  EXPECT_FALSE(t->FindExact("BO"));
  EXPECT_TRUE(t->IsEOF());
  EXPECT_FALSE(t->Find("ZZ"));
  EXPECT_TRUE(t->IsEOF());
}

TEST_F(DatasetIndexTest, LocateSeeksTheControllingTagAndIgnoresTheFieldNames) {
  auto t = Indexed();
  t->Open();
  // With NAME in control, the value is sought in that tag whatever field is named: "CAROL" lands
  // on carol, whose NUM is 3.
  EXPECT_TRUE(t->Locate("NUM", {std::string("CAROL")}, TLocateOptions{}));
  EXPECT_EQ(t->GetFieldInt("NUM"), 3);
  EXPECT_TRUE(t->Locate("NUM", {std::string("DA")}, TLocateOptions{false, true}));
  EXPECT_EQ(t->GetField("NAME"), "dave      ");
  t->SetOrderTo(0);
  // Without an order, Locate compares the named field record by record; with the options given on
  // the next call, "ALI" finds alice, record 2.
  EXPECT_TRUE(t->Locate("NUM", {int32_t{2}}, TLocateOptions{}));
  EXPECT_EQ(t->GetField("NAME"), "bob       ");
  EXPECT_TRUE(t->Locate("NAME", {std::string("ALI")}, TLocateOptions{true, true}));
  EXPECT_EQ(t->RecNo(), 2);
  EXPECT_FALSE(t->Locate("NAME", {std::string("zed")}, TLocateOptions{}));
  // A failed Locate leaves the record pointer where it was.
  EXPECT_EQ(t->RecNo(), 2);
}

TEST_F(DatasetIndexTest, AFilterThatHidesTheCurrentRecordMovesToTheLastVisibleOne) {
  auto t = Table("People", "people.dbf", kFields);
  t->Open();
  t->Go(1);  // carol, 3
  // Carol fails num < 3, so the table moves to bob, record 3, which is the last visible record in
  // record order, and not to alice.
  t->SetFilterTo("num < 3");
  EXPECT_TRUE(t->Filtered());
  EXPECT_FALSE(t->IsSequenced());
  EXPECT_EQ(t->GetField("NAME"), "bob       ");
  EXPECT_EQ(Names(*t), (std::vector<std::string>{"alice", "bob  "}));
  t->Go(2);
  t->SetFilterTo("");
  EXPECT_FALSE(t->Filtered());
  // Clearing the filter keeps the current record.
  EXPECT_EQ(t->RecNo(), 2);
  EXPECT_EQ(Names(*t).size(), 4u);
  t->SetFilterTo("no such thing (");
  EXPECT_NE(ErrorCode(), 0);
  // A filter that does not parse sets an error and leaves the table unfiltered.
  EXPECT_FALSE(t->Filtered());
}

// In a folder holding "test.dbf" and "TEST.DBF", each with its memo and
// index file, each name opens its own table, memo, index and semaphore
// file: a name is matched without regard to case only when no file has
// exactly that name.
TEST_F(DatasetIndexTest, TablesWhoseNamesDifferInCaseAloneEachOpenTheirOwnFiles) {
  const std::vector<std::string> fields = {"NAME, C, 10, 0", "TEXT, M, 10, 0"};
  const std::vector<std::string> tags = {"NAME,F,F,name", ""};
  // The two tables are built in separate folders so each gets its own files, and those files are
  // then moved into one folder.
  std::filesystem::create_directories(Path("lower"));
  std::filesystem::create_directories(Path("upper"));
  for (const auto& [file, names] : std::vector<std::pair<std::string, std::vector<std::string>>>{
           {"lower/test.dbf", {"low1", "low2"}}, {"upper/TEST.DBF", {"UP1", "UP2", "UP3"}}}) {
    auto t = Table("Maker", file, fields);
    t->SetIndexList(tags);
    t->Open();
    for (const std::string& name : names) AddRecord(*t, {{"NAME", name}, {"TEXT", "memo of " + name}});
  }
  for (const auto& entry : std::filesystem::directory_iterator(Path("upper")))
    std::filesystem::rename(entry.path(), Path("lower/" + entry.path().filename().string()));
  ASSERT_TRUE(std::filesystem::exists(Path("lower/TEST.MDX")));
  ASSERT_TRUE(std::filesystem::exists(Path("lower/test.mdx")));

  // Each name must open its own files: the row count, the first key and its memo differ between
  // the two tables, and no build means its own index was found.
  for (const auto& [file, first, count] : std::vector<std::tuple<std::string, std::string, int>>{
           {"lower/test.dbf", "low1", 2}, {"lower/TEST.DBF", "UP1", 3}}) {
    SCOPED_TRACE(file);
    built_.clear();
    auto t = Table("Reader", file, fields);
    t->SetIndexList(tags);
    t->Open();
    EXPECT_EQ(FileNameOf(), Path(file));
    EXPECT_TRUE(built_.empty()) << "its own index opened";
    EXPECT_EQ(t->RecordCount(), count);
    EXPECT_TRUE(t->Find(first));
    EXPECT_EQ(t->GetField("TEXT"), "memo of " + first);
    // Open shared with its index: its own semaphore file, beside it.
    const std::string semaphore = file.substr(0, file.size() - 3) + (first == "low1" ? "@s@" : "@S@");
    EXPECT_TRUE(std::filesystem::exists(Path(semaphore))) << semaphore;
    // A write goes to this table and its index.
    AddRecord(*t, {{"NAME", "added"}, {"TEXT", "new"}});
    EXPECT_TRUE(t->Find("added"));
    EXPECT_EQ(t->RecordCount(), count + 1);
  }
  // Three rows here, the two from the start and the one added above, show that the three-row
  // table's append went only to TEST.DBF.
  auto lower = Table("Lower", "lower/test.dbf", fields);
  lower->Open();
  EXPECT_EQ(lower->RecordCount(), 3) << "the other table's append did not land here";
}

}  // namespace
}  // namespace xb
