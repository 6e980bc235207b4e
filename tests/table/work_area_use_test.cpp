// Selecting work areas, opening tables with Use and closing them.
#include <chrono>
#include <functional>
#include <thread>

#include "engine/table/open_failure.h"
#include "tests/support/file_holder.h"
#include "tests/support/manual_clock.h"
#include "tests/table/area_fixture.h"

namespace qptest {
namespace {

using xb::ErrorCode;
using xb::ErrorText;

class UseTest : public AreaTest {};

TEST_F(UseTest, SelectZeroTakesTheLowestFreeAreaAndFailsWhenOneToThirtyThreeAreFull) {
  const std::string path = MakePeople(NamedRows(1));
  // 34 and 35 free does not help: Select(0) only hands out 1..33.
  for (int n = 1; n <= xb::kSelectableAreas; ++n) {
    // Each area gets a distinct alias, because a Use under an alias that another area already
    // holds is refused, as the alias test below shows.
    ASSERT_TRUE(xb::Select(n));
    ASSERT_TRUE(xb::Use(path + " ALIAS A" + std::to_string(n))) << ErrorText();
  }
  // Every area from 1 to 33 is now busy, so Select(0) fails with code 220 and the no-free-area
  // text.
  EXPECT_FALSE(xb::Select(0));
  EXPECT_EQ(ErrorCode(), 220);
  EXPECT_EQ(ErrorText(), "No free workarea available [Select(0)]");

  // Freeing area 7 while all the others stay open makes 7 the only free area in range, so
  // Select(0) lands on it even though area 1 is selected.
  xb::Select(7);
  xb::CloseArea();
  xb::Select(1);
  EXPECT_TRUE(xb::Select(0));
  EXPECT_EQ(xb::SelectedArea(), 7);
}

TEST_F(UseTest, SelectOutsideZeroToThirtyThreeIsRefused) {
  // Areas 34 and 35 exist but lie outside Select's range, as do negative numbers and 255. Each
  // refusal gives 220, names the number asked for and leaves area 1 selected.
  for (int n : {34, 35, -1, 255}) {
    // Errors are cleared each round, so the checked code and text come from this one Select.
    ClearErrors();
    EXPECT_FALSE(xb::Select(n));
    EXPECT_EQ(ErrorCode(), 220);
    EXPECT_EQ(ErrorText(), "Invalid workarea selected = [Select(" + std::to_string(n) + ")]");
    EXPECT_EQ(xb::SelectedArea(), 1);
  }
}

TEST_F(UseTest, ExclusiveAndAliasWordsAreTakenOutOfTheCommandInAnyCase) {
  const std::string path = MakePeople(NamedRows(2), "notes");
  // EXCLUSIVE and ALIAS are written in mixed case after the path. Both are recognised and removed,
  // so what remains of the command resolves to notes.DBF.
  ASSERT_TRUE(xb::Use(path + " exclusive Alias other")) << ErrorText();
  xb::WorkArea* area = xb::CurrentArea();
  ASSERT_NE(area, nullptr);
  EXPECT_TRUE(area->exclusive);
  // The alias is stored in upper case, whatever case it was given in.
  EXPECT_EQ(xb::AliasOf(), "OTHER");
  EXPECT_EQ(xb::FileNameOf(), scratch_.Path("notes.DBF")) << "the name of the file found";
  // An exclusive open records 0x12 as the file mode; the shared open in the next test records
  // 0x42.
  EXPECT_EQ(area->dbf.file_mode, 0x12);
  // The open leaves the area on record 1 with its fields loaded, so NAME reads r1.
  EXPECT_EQ(xb::RecNo(), 1);
  EXPECT_EQ(Name(), "r1");
}

TEST_F(UseTest, WithoutAliasTheBaseNameInUpperCaseIsTheAliasAndTheTableIsShared) {
  const std::string path = MakePeople(NamedRows(1), "notes");
  ASSERT_TRUE(xb::Use(path));
  EXPECT_EQ(xb::AliasOf(), "NOTES");
  EXPECT_FALSE(xb::CurrentArea()->exclusive);
  EXPECT_EQ(xb::CurrentArea()->dbf.file_mode, 0x42);
  // Looking up the alias taken from the base name finds the very area that was just opened.
  EXPECT_EQ(xb::FindAreaByAlias("NOTES"), xb::CurrentArea());
}

TEST_F(UseTest, NetworkModeOffOpensEveryTableExclusively) {
  const std::string path = MakePeople(NamedRows(1));
  // With network mode off, a Use that never says EXCLUSIVE still opens exclusively, with the same
  // 0x12 mode.
  xb::Switches().network_mode = false;
  ASSERT_TRUE(xb::Use(path));
  EXPECT_TRUE(xb::CurrentArea()->exclusive);
  EXPECT_EQ(xb::CurrentArea()->dbf.file_mode, 0x12);
}

TEST_F(UseTest, AnAliasAlreadyInUseLeavesTheSecondAreaEmpty) {
  const std::string notes = MakePeople(NamedRows(1), "notes");
  const std::string trash = MakePeople(NamedRows(1), "trash");
  ASSERT_TRUE(xb::Use(notes + " EXCLUSIVE ALIAS other"));
  xb::Select(2);
  // Area 2 asks for OTHER while area 1 holds it. The Use fails with 220, area 2 ends with no
  // table, and area 1 keeps its table open.
  EXPECT_FALSE(xb::Use(trash + " ALIAS OTHER"));
  EXPECT_EQ(ErrorCode(), 220);
  EXPECT_EQ(ErrorText(), "Alias name \"OTHER\" already in use. [USE]");
  EXPECT_EQ(xb::CurrentArea(), nullptr);
  EXPECT_NE(xb::AreaAt(1), nullptr);
}

// Describes one refused Use: a label for the trace, the call to make with the table path and a
// scratch buffer, and the expected code and text built from that path.
struct UseFailure {
  std::string name;
  std::function<bool(const std::string& path, std::vector<uint8_t>& buffer)> use;
  int code;
  std::function<std::string(const std::string& path)> text;
};

TEST_F(UseTest, EveryRefusalOfUseHasItsCodeAndTextAndLeavesTheAreaEmpty) {
  const std::string path = MakePeople(NamedRows(1));
  // NAME 11 + AGE 4 + PRICE 8 + BORN 11 + OK 1 + deleted flag 1.
  const int swap_size = 36;
  // The cases cover the linked list and virtual file forms (1101), a null or zero-sized buffer
  // (220), a buffer one byte short of the 36-byte record (266), and a table that does not exist
  // (2).
  const std::vector<UseFailure> cases = {
      {"linked list", [](const std::string& p, auto&) { return xb::Use(p + " linked list"); }, 1101,
       [](const std::string& p) { return "[USE(" + p + " linked list,<@Buffer>,<size>)]"; }},
      {"virtual file", [](const std::string& p, auto&) { return xb::Use(p + " VIRTUAL FILE"); }, 1101,
       [](const std::string& p) { return "[USE(" + p + " VIRTUAL FILE,<@Buffer>,<size>)]"; }},
      {"nil buffer with a size", [](const std::string& p, auto&) { return xb::Use(p, nullptr, 36); },
       220, [](const std::string& p) { return "Buffer is NIL or size is zero, attempting to open " + p + " [USE]"; }},
      {"buffer of size zero",
       [](const std::string& p, auto& b) { return xb::Use(p, b.data(), 0); }, 220,
       [](const std::string& p) { return "Buffer is NIL or size is zero, attempting to open " + p + " [USE]"; }},
      {"buffer one byte short",
       [](const std::string& p, auto& b) { return xb::Use(p, b.data(), 35); }, 266,
       [&](const std::string& p) {
         // Record Size=36 is the swap_size sum; 35 is the size argument passed to Use, not the
         // length of the vector.
         return "Database record/buffer size mismatch: " + p + " [USE()]\n\rRecord Size=36, Buffer Size=35";
       }},
      {"missing file", [](const std::string& p, auto&) { return xb::Use(p + "_gone"); }, 2,
       [&](const std::string&) { return "Failure to open " + scratch_.Path("people_gone.DBF") + " [USE/OpenDbf]"; }},
  };
  for (const UseFailure& c : cases) {
    SCOPED_TRACE(c.name);
    ClearErrors();
    // A fresh buffer per case, eight bytes longer than the record, so only the size argument given
    // to Use decides the size check.
    std::vector<uint8_t> buffer(swap_size + 8);
    EXPECT_FALSE(c.use(path, buffer));
    EXPECT_EQ(ErrorCode(), c.code);
    EXPECT_EQ(ErrorText(), c.text(path));
    // Every refusal leaves the selected area without a table.
    EXPECT_EQ(xb::CurrentArea(), nullptr);
  }
}

TEST_F(UseTest, AClientBufferOfExactlyTheComputedSizeBecomesTheSwapBuffer) {
  const std::string path = MakePeople({{{"ann", "42", "3.5"}}});
  // Filling with 0xEE means any byte the open leaves unwritten would still show that value.
  std::vector<uint8_t> buffer(36, 0xEE);
  ASSERT_TRUE(xb::Use(path, buffer.data(), 36)) << ErrorText();
  // A buffer of exactly 36 bytes becomes the area's swap buffer itself, and the first record is
  // read straight into it.
  EXPECT_EQ(xb::CurrentArea()->swap, buffer.data());
  EXPECT_EQ(buffer[0], 0);
  EXPECT_EQ(buffer[1], 10);
  // The ten bytes from offset 2 hold NAME padded with blanks, so field 2 starts right after them
  // at offset 12.
  EXPECT_EQ(std::string(buffer.begin() + 2, buffer.begin() + 12), "ann       ");
  EXPECT_EQ(xb::FieldAddress(2), buffer.data() + 12);
}

TEST_F(UseTest, CommandsWithoutAnOpenTableReportTheirNameAndTheAreaNumber) {
  xb::Select(5);
  // Area 5 is selected but holds no table. Calls that return a value give a neutral one: true for
  // dEOF and dBOF, a blank type, a null address, false for ALock and Pack, an empty Peek.
  const std::vector<std::pair<std::string, std::function<void()>>> commands = {
      {"RecCount", [] { xb::RecCount(); }},       {"RecNo", [] { xb::RecNo(); }},
      {"RecSize", [] { xb::RecSize(); }},         {"dEOF", [] { EXPECT_TRUE(xb::dEOF()); }},
      {"dBOF", [] { EXPECT_TRUE(xb::dBOF()); }},  {"GoTop", [] { xb::GoTop(); }},
      {"GoBottom", [] { xb::GoBottom(); }},       {"GO()", [] { xb::Go(1); }},
      {"SKIP()", [] { xb::Skip(1); }},            {"SetIgnoreDel", [] { xb::SetIgnoreDel(true); }},
      {"Set_Filter_To", [] { xb::Set_Filter_To("x"); }},
      {"ClearRecord", [] { xb::ClearRecord(); }}, {"Append", [] { xb::Append(); }},
      {"Replace", [] { xb::Replace(); }},         {"DeleteRec", [] { xb::DeleteRec(); }},
      {"RecallRec", [] { xb::RecallRec(); }},     {"Deleted", [] { xb::Deleted(); }},
      {"FieldType()", [] { EXPECT_EQ(xb::FieldType(1), ' '); }},
      {"FieldLen()", [] { xb::FieldLen(1); }},    {"FieldDec()", [] { xb::FieldDec(1); }},
      {"FieldAddress", [] { EXPECT_EQ(xb::FieldAddress(1), nullptr); }},
      {"Field()", [] { xb::Field(1); }},          {"FieldNo()", [] { xb::FieldNo("A"); }},
      {"FieldCount()", [] { xb::FieldCount(); }}, {"ALock", [] { EXPECT_FALSE(xb::ALock()); }},
      {"RLock", [] { xb::RLock(); }},             {"IsLocked", [] { xb::IsLocked(1); }},
      {"UnlockRec", [] { xb::UnlockRec(1); }},    {"Unlock", [] { xb::Unlock(); }},
      {"Pack", [] { EXPECT_FALSE(xb::Pack()); }},
      {"Locate/Count/Sum", [] { xb::Locate("A", {std::string("x")}, false, false); }},
      {"Peek", [] { EXPECT_EQ(xb::Peek(1, 1), ""); }},
      {"Poke", [] { xb::Poke("x", 1, 1); }},
  };
  for (const auto& [name, run] : commands) {
    SCOPED_TRACE(name);
    ClearErrors();
    run();
    EXPECT_EQ(ErrorCode(), 215);
    // Each command sets 215 with its own name in brackets, then two spaces and the selected area's
    // number.
    EXPECT_EQ(ErrorText(), "No database in use [" + name + "]  WorkArea = 5");
  }
}

TEST_F(UseTest, CloseAllClosesOneToThirtyThreeAndSelectsAreaOne) {
  const std::string path = MakePeople(NamedRows(1));
  // Areas 2 and 33 each get a table, 33 being the highest area Select reaches.
  for (int n : {2, 33}) {
    xb::Select(n);
    ASSERT_TRUE(xb::Use(path + " ALIAS T" + std::to_string(n)));
  }
  // CloseAll empties both areas and leaves area 1 selected.
  xb::CloseAll();
  EXPECT_EQ(xb::AreaAt(2), nullptr);
  EXPECT_EQ(xb::AreaAt(33), nullptr);
  EXPECT_EQ(xb::SelectedArea(), 1);
}

TEST_F(UseTest, EngineShutdownAlsoClosesAreasThirtyFourAndThirtyFive) {
  const std::string path = MakePeople(NamedRows(1));
  // SetSelectedArea reaches area 34, which Select refuses, so a table can be opened there;
  // EngineShutdown must close it as well as area 3.
  xb::SetSelectedArea(34);
  ASSERT_TRUE(xb::Use(path + " ALIAS HIDDEN"));
  xb::Select(3);
  ASSERT_TRUE(xb::Use(path));
  xb::EngineShutdown();
  EXPECT_EQ(xb::AreaAt(34), nullptr);
  EXPECT_EQ(xb::AreaAt(3), nullptr);
}

TEST_F(UseTest, UseOfAnotherTableInTheSameAreaClosesTheFirst) {
  const std::string a = MakePeople(NamedRows(1), "a");
  const std::string b = MakePeople(NamedRows(3), "b");
  // Opening a exclusively means the later exclusive open in area 2 can only succeed if this area
  // has let go of it.
  ASSERT_TRUE(xb::Use(a + " EXCLUSIVE"));
  // A Use of b in the same area replaces a, so RecCount now counts b's three rows.
  ASSERT_TRUE(xb::Use(b));
  EXPECT_EQ(xb::RecCount(), 3);
  // a is closed: it can be opened exclusively in another area.
  xb::Select(2);
  EXPECT_TRUE(xb::Use(a + " EXCLUSIVE")) << ErrorText();
  // An empty Use closes the area's table and still reports success.
  EXPECT_TRUE(xb::Use(""));
  EXPECT_EQ(xb::CurrentArea(), nullptr);
}

TEST_F(UseTest, ASharedTableSeesRecordsAnotherOpenAppended) {
  const std::string path = MakePeople(NamedRows(2));
  ASSERT_TRUE(xb::Use(path + " ALIAS READER"));
  xb::Select(2);
  // The same file is open shared in two areas under different aliases.
  ASSERT_TRUE(xb::Use(path + " ALIAS WRITER"));
  // The writer takes the append lock, fills a blank record with r3, appends it and unlocks.
  ASSERT_TRUE(xb::ALock());
  xb::ClearRecord();
  Put(1, "r3");
  ASSERT_TRUE(xb::Append()) << ErrorText();
  xb::Unlock();

  xb::Select(1);
  // Area 1, opened before the append, now counts three records and finds r3 at the bottom.
  EXPECT_EQ(xb::RecCount(), 3);
  xb::GoBottom();
  EXPECT_EQ(Name(), "r3");
}

TEST_F(UseTest, AnEmptyTableOpensAtBofAndEofWithBlankValues) {
  const std::string path = MakePeople({});
  ASSERT_TRUE(xb::Use(path));
  // An empty table is at its end and its beginning at once. The swap buffer holds blanks: NAME
  // reads as ten spaces and field 2 reads as the integer 0.
  EXPECT_TRUE(xb::dEOF());
  EXPECT_TRUE(xb::dBOF());
  EXPECT_EQ(xb::RecCount(), 0);
  EXPECT_EQ(Text(1), std::string(10, ' '));
  EXPECT_EQ(xb::GetSwapInt(*xb::CurrentArea(), 2), 0);
}

// Memo hooks that count opens and closes, remember the base name they were given, and fail on
// request with error 1003. Creating always succeeds, and OpenLines gives no source.
class FakeMemo : public xb::MemoHooks {
 public:
  bool open_ok = true;
  int opened = 0, closed = 0;
  std::string opened_base;
  std::vector<std::string> lines;
  bool OpenMemo(xb::WorkArea&, const std::string& base) override {
    ++opened;
    opened_base = base;
    // The error is set before false is returned, so Use has a code to report.
    if (!open_ok) xb::SetError(1003, "no memo");
    return open_ok;
  }
  bool CloseMemo(xb::WorkArea&) override {
    ++closed;
    return true;
  }
  bool CreateMemo(const std::string&, uint8_t, int, const std::string&) override { return true; }
  std::unique_ptr<xb::MemoLineSource> OpenLines(xb::WorkArea&, int32_t) override { return nullptr; }
};

TEST_F(UseTest, TheMemoFileIsOpenedWithTheTableAndAFailureClosesTheArea) {
  // A creator that accepts everything lets MakeTable build a table with a memo field; it is
  // removed again before the table is used.
  xb::SetMemoFileCreator([](const std::string&, uint8_t, int, const std::string&) { return true; });
  const std::string path = MakeTable("memos", {Fd("NAME", 'C', 5), Fd("TEXT", 'M', 10)}, {{{"a"}}});
  xb::SetMemoFileCreator(nullptr);
  FakeMemo memo;
  xb::InstallMemoHooks(&memo);
  ASSERT_TRUE(xb::Use(path));
  EXPECT_EQ(memo.opened, 1);
  // The base handed to the hook is the table's path without its .DBF extension.
  EXPECT_EQ(memo.opened_base, scratch_.Path("memos"));
  // Closing the area closes its memo through the hook, exactly once.
  xb::CloseArea();
  EXPECT_EQ(memo.closed, 1);

  memo.open_ok = false;
  // When the memo open fails, Use fails as well. The code stays the hook's 1003, but the text is
  // Use's own, and the area is left empty.
  EXPECT_FALSE(xb::Use(path));
  EXPECT_EQ(ErrorCode(), 1003);
  EXPECT_EQ(ErrorText(), "Problem opening memo file [USE(" + scratch_.Path("memos") + ",<@Buffer>,0)]");
  EXPECT_EQ(xb::CurrentArea(), nullptr);
}

// While another program has the table to itself (a Pack, an index build),
// an open is refused at once, or, when the caller sets a wait, tried again
// until the other program lets go or the wait is over; the message then
// says how long it waited.
TEST_F(UseTest, AnOpenWaitsAsLongAsTheCallerSaysForAProgramThatHasTheTableToItself) {
  const std::string path = MakePeople(NamedRows(2));
  const std::string file = platform::Files().Resolve(path + ".DBF");
  // Holds the .DBF open exclusively, as a program packing the table would.
  FileHolder packing(file, platform::open_mode::kExclusive);
  ASSERT_EQ(packing.result(), 0);
  // With no wait set, the open fails at once with code 32, and LastOpenFailure separates the
  // in-use cause from other failures.
  EXPECT_FALSE(xb::Use(path));
  EXPECT_EQ(ErrorCode(), 32);
  EXPECT_EQ(ErrorText(), "Failure to open " + file + " [USE/OpenDbf]");
  EXPECT_EQ(xb::LastOpenFailure().cause, xb::OpenCause::kInUse);
  {
    ManualClock clock;  // the wait passes without waiting
    xb::Switches().open_wait_ms = 3000;
    // With a 3000 ms wait on the manual clock, the open retries until at least three seconds have
    // been slept, and the message then reports 3 seconds.
    EXPECT_FALSE(xb::Use(path));
    EXPECT_GE(clock.Slept(), std::chrono::milliseconds(3000));
  }
  EXPECT_EQ(ErrorCode(), 32);
  EXPECT_EQ(ErrorText(), "Failure to open " + file +
                             " (waited 3 seconds while another program had it to itself) [USE/OpenDbf]");
  EXPECT_EQ(xb::CurrentArea(), nullptr);

  // With a 60-second wait, and the holder released after 100 ms on another thread, the open keeps
  // retrying until it gets the file.
  xb::Switches().open_wait_ms = 60000;
  std::thread done([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    packing.Release();
  });
  EXPECT_TRUE(xb::Use(path)) << ErrorText();
  // The thread is joined only after Use returns, so the release happens while Use is still
  // retrying.
  done.join();
  EXPECT_EQ(xb::RecCount(), 2);
}

}  // namespace
}  // namespace qptest
