// Appending, replacing, deleting and recalling records: lock checks, what
// reaches the file, the index hooks' moments, and I/O failures.
#include <functional>

#include "tests/table/area_fixture.h"

namespace qptest {
namespace {

using xb::ErrorCode;
using xb::ErrorText;

// Each test opens a freshly made people table through xb::Use, so edits go through the work-area
// layer; options such as " EXCLUSIVE" are appended to the path with their leading space.
class EditingTest : public AreaTest {
 protected:
  void Open(int rows = 3, const std::string& options = "") {
    path_ = MakePeople(NamedRows(rows));
    ASSERT_TRUE(xb::Use(path_ + options)) << ErrorText();
  }
  // The name as the area reports it, which is how the error texts spell it.
  std::string File() const { return xb::FileNameOf(); }
  std::string path_;
};

TEST_F(EditingTest, AppendOnASharedTableNeedsTheAppendLock) {
  Open();
  // ClearRecord starts a blank record, so the append stores "new" in field 1 and blank or default
  // values elsewhere.
  xb::ClearRecord();
  Put(1, "new");
  // Without the append lock on this shared open the append fails with code 5 and the count stays
  // 3.
  EXPECT_FALSE(xb::Append());
  EXPECT_EQ(ErrorCode(), 5);
  EXPECT_EQ(ErrorText(), "File must be locked to append: " + File() + " [APPEND]");
  EXPECT_EQ(xb::RecCount(), 3);
  ASSERT_TRUE(xb::ALock());
  EXPECT_TRUE(xb::Append()) << ErrorText();
  // The new record becomes current as number 4, and the area is not at EOF after it.
  EXPECT_EQ(xb::RecNo(), 4);
  EXPECT_FALSE(xb::dEOF());
  // Field 1 of record 4, space-padded to its width of 10.
  EXPECT_EQ(xb::Peek(1, 4), "new       ");
}

TEST_F(EditingTest, AppendNeedsNoLockOnAnExclusiveTableOrWithNetworkModeOff) {
  Open(3, " EXCLUSIVE");
  xb::ClearRecord();
  EXPECT_TRUE(xb::Append());
  xb::CloseArea();
  // With network_mode off a plain open is enough; the count of 5 is the 3 made plus one append per
  // open.
  xb::Switches().network_mode = false;
  ASSERT_TRUE(xb::Use(path_));
  EXPECT_TRUE(xb::Append());
  EXPECT_EQ(xb::RecCount(), 5);
}

TEST_F(EditingTest, ClearRecordThenAppendStoresABlankLiveRecord) {
  Open(1, " EXCLUSIVE");
  xb::ClearRecord();
  ASSERT_TRUE(xb::Append());
  xb::CloseArea();
  const std::vector<uint8_t> bytes = Bytes("PEOPLE.DBF");
  // 193 is the header length of the five-field people table and 31 its record length (1 flag + 10
  // + 3 + 8 + 8 + 1), so the appended second record starts at 193 + 31.
  const size_t at = 193 + 31;
  ASSERT_EQ(bytes.size(), at + 31 + 1);
  // blank text, numbers 0 right-aligned, blank date, F.
  EXPECT_EQ(std::string(bytes.begin() + at, bytes.begin() + at + 31),
            std::string(" ") + std::string(10, ' ') + "  0" + "    0.00" + std::string(8, ' ') + "F");
  EXPECT_EQ(bytes.size(), at + 31 + 1);
  EXPECT_EQ(bytes.back(), 0x1A);
}

// One refused edit: setup puts the area where the edit must fail, edit is the call, and text
// builds the expected message from the file name.
struct RefusedEdit {
  std::string name;
  std::function<void()> setup;
  std::function<bool()> edit;
  int code;
  std::function<std::string(const std::string& file)> text;
};

TEST_F(EditingTest, EditsWithoutTheirLockOrRecordAreRefusedWithTheirCodeAndText) {
  Open();
  // Replace and delete without a record lock give 1200, and the append lock does not count as one;
  // at EOF replace gives 212, while recall gives 1103 even under a record lock.
  const std::vector<RefusedEdit> cases = {
      {"replace unlocked", [] { xb::Go(2); }, xb::Replace, 1200,
       [](const std::string& f) { return "Record #2 in " + f + " [REPLACE]"; }},
      {"replace at eof", [] { xb::GoBottom(); xb::Skip(1); }, xb::Replace, 212,
       [](const std::string& f) { return "Database \"" + f + "\" is at EOF. [REPLACE]"; }},
      {"delete unlocked", [] { xb::Go(2); }, xb::DeleteRec, 1200,
       [](const std::string& f) { return f + " Record not locked [DeleteRec]"; }},
      {"delete with only the append lock", [] { xb::Go(2); xb::ALock(); }, xb::DeleteRec, 1200,
       [](const std::string& f) { return f + " Record not locked [DeleteRec]"; }},
      {"recall unlocked", [] { xb::Go(2); }, xb::RecallRec, 1200,
       [](const std::string&) { return std::string("Record not locked [RecallRec]"); }},
      {"recall at eof", [] { xb::GoBottom(); xb::Skip(1); xb::RLock(); }, xb::RecallRec, 1103,
       [](const std::string& f) { return f + " at EOF [RecallRec]"; }},
  };
  for (const RefusedEdit& c : cases) {
    SCOPED_TRACE(c.name);
    // Locks taken by an earlier case's setup, such as the append or record lock, are dropped so
    // each case starts unlocked.
    xb::Unlock();
    c.setup();
    // Cleared after setup, so the code and text checked come from the edit alone.
    ClearErrors();
    EXPECT_FALSE(c.edit());
    EXPECT_EQ(ErrorCode(), c.code);
    EXPECT_EQ(ErrorText(), c.text(File()));
  }
  xb::Unlock();
  xb::CloseArea();
  // An empty table gives replace the same code 212 as EOF but its own text.
  path_ = MakePeople({}, "empty");
  ASSERT_TRUE(xb::Use(path_ + " EXCLUSIVE"));
  EXPECT_FALSE(xb::Replace());
  EXPECT_EQ(ErrorCode(), 212);
  EXPECT_EQ(ErrorText(), "Database \"" + File() + "\" is empty. [REPLACE]");
}

TEST_F(EditingTest, ReplaceUnderARecordLockWritesTheSwapBufferInPlace) {
  Open();
  xb::Go(2);
  ASSERT_TRUE(xb::RLock());
  Put(1, "changed");
  Put(2, "77");
  ASSERT_TRUE(xb::Replace()) << ErrorText();
  EXPECT_EQ(xb::RecNo(), 2);
  EXPECT_EQ(xb::Peek(1, 2), "changed   ");
  EXPECT_EQ(xb::Peek(2, 2), " 77");
  // Only record 2 was locked and rewritten; record 3 keeps its value.
  EXPECT_EQ(xb::Peek(1, 3), "r3        ");
  // Another open of the table reads the new values.
  xb::Select(2);
  ASSERT_TRUE(xb::Use(path_ + " ALIAS OTHER"));
  xb::Go(2);
  EXPECT_EQ(Name(), "changed");
}

TEST_F(EditingTest, DeletingAndRecallingChangeOnlyTheFlagAndNeverMoveThePointer) {
  Open();
  xb::SetIgnoreDel(true);
  xb::Go(2);
  ASSERT_TRUE(xb::RLock());
  ASSERT_TRUE(xb::DeleteRec());
  // Delete and recall act on the current record and leave RecNo at 2.
  EXPECT_EQ(xb::RecNo(), 2);
  EXPECT_TRUE(xb::Deleted());
  // Field 0 is the flag byte: '*' after the delete, a space after the recall, while field 1 keeps
  // its value.
  EXPECT_EQ(xb::Peek(0, 2), "*");
  EXPECT_EQ(xb::Peek(1, 2), "r2        ");
  ASSERT_TRUE(xb::RecallRec());
  EXPECT_FALSE(xb::Deleted());
  EXPECT_EQ(xb::Peek(0, 2), " ");
}

// An index layer that is active but keeps natural order, so a test can
// override just the write hooks it watches.
struct NaturalOrderIndex : xb::IndexHooks {
  // Reports an active index whose first record is 1 and last the record count, with next and
  // previous stepping current_record by one, so moves keep table order.
  bool IndexActive(xb::WorkArea&) override { return true; }
  int32_t IndexFirst(xb::WorkArea&) override { return 1; }
  int32_t IndexLast(xb::WorkArea& a) override { return a.dbf.record_count; }
  int32_t IndexNext(xb::WorkArea& a) override { return a.dbf.current_record + 1; }
  int32_t IndexPrev(xb::WorkArea& a) override { return a.dbf.current_record - 1; }
  bool IndexAtEOF(xb::WorkArea&) override { return false; }
  bool IndexAtBOF(xb::WorkArea&) override { return false; }
  void IndexSync(xb::WorkArea&) override {}
  void IndexAfterMove(xb::WorkArea&) override {}
  void IndexOnBOF(xb::WorkArea&) override {}
  void IndexOnEOF(xb::WorkArea&) override {}
  void IndexSetMoving(xb::WorkArea&, bool) override {}
  // The write hooks all succeed by default, so a subclass overrides only the ones it checks.
  bool IndexSetUpdating(xb::WorkArea&, bool) override { return true; }
  bool IndexAddKeys(xb::WorkArea&) override { return true; }
  bool IndexBeforeReplace(xb::WorkArea&) override { return true; }
  bool IndexAfterReplace(xb::WorkArea&) override { return true; }
  void IndexClose(xb::WorkArea&) override {}
  void IndexReindex(xb::WorkArea&) override {}
};

TEST_F(EditingTest, TheIndexLayerSeesOldValuesBeforeAReplaceAndNewOnesAfter) {
  struct Watcher : NaturalOrderIndex {
    std::vector<std::string> log;
    // Each overridden write hook logs its step and, for key hooks, field 1 of the swap buffer as
    // seen at that moment, then returns true.
    bool Logged(std::string entry) {
      log.push_back(std::move(entry));
      return true;
    }
    bool IndexSetUpdating(xb::WorkArea&, bool on) override { return Logged(on ? "updating" : "done"); }
    bool IndexAddKeys(xb::WorkArea& a) override { return Logged("add " + xb::GetSwapText(a, 1)); }
    bool IndexBeforeReplace(xb::WorkArea& a) override { return Logged("before " + xb::GetSwapText(a, 1)); }
    bool IndexAfterReplace(xb::WorkArea& a) override { return Logged("after " + xb::GetSwapText(a, 1)); }
  } index;
  // Declared after index, so it is destroyed before index and its work at scope end runs while the
  // hooks object still exists.
  qptest::CloseAreasFirst close_first;
  Open(2, " EXCLUSIVE");
  xb::InstallIndexHooks(&index);
  xb::Go(1);
  Put(1, "new");
  ASSERT_TRUE(xb::Replace());
  xb::ClearRecord();
  Put(1, "third");
  ASSERT_TRUE(xb::Append());
  // A replace logs before with the old "r1" and after with the new value, between updating and
  // done; an append logs only add, with its new value, in the same bracket.
  EXPECT_EQ(index.log, (std::vector<std::string>{"updating", "before r1        ", "after new       ",
                                                 "done", "updating", "add third     ", "done"}));
  // With the swap copy emptied, Replace is refused with 254 and the text below.
  xb::CurrentArea()->swap_copy.clear();
  ClearErrors();
  EXPECT_FALSE(xb::Replace());
  EXPECT_EQ(ErrorCode(), 254);
  EXPECT_EQ(ErrorText(), File() + " Swap-buffer NIL. [REPLACE]");
}

TEST_F(EditingTest, AppendAndReplaceWriteNothingWhenTheIndexLayerRefusesItsWriterLock) {
  struct Refusing : NaturalOrderIndex {
    std::vector<std::string> log;
    bool Logged(std::string entry) {
      log.push_back(std::move(entry));
      return true;
    }
    // Taking the writer lock fails with 1202, but releasing it is still logged, so the log can
    // show each updating matched by done.
    bool IndexSetUpdating(xb::WorkArea&, bool on) override {
      log.push_back(on ? "updating" : "done");
      if (!on) return true;
      xb::SetError(1202, "writer lock refused");
      return false;
    }
    bool IndexAddKeys(xb::WorkArea&) override { return Logged("add"); }
    bool IndexBeforeReplace(xb::WorkArea&) override { return Logged("before"); }
    bool IndexAfterReplace(xb::WorkArea&) override { return Logged("after"); }
  } index;
  qptest::CloseAreasFirst close_first;
  Open(2, " EXCLUSIVE");
  xb::InstallIndexHooks(&index);
  xb::Go(1);
  Put(1, "new");
  EXPECT_FALSE(xb::Replace());
  EXPECT_EQ(ErrorCode(), 1202);
  // The refused replace leaves record 1 as it was.
  EXPECT_EQ(xb::Peek(1, 1), "r1        ");
  xb::ClearRecord();
  Put(1, "third");
  EXPECT_FALSE(xb::Append());
  EXPECT_EQ(ErrorCode(), 1202);
  // The refused append adds no record.
  EXPECT_EQ(xb::RecCount(), 2);
  // Each refused lock is balanced, and no key work was started.
  EXPECT_EQ(index.log, (std::vector<std::string>{"updating", "done", "updating", "done"}));
}

// Key maintenance that fails after the record was stored: the write must
// be reported as failed with the index layer's error, and the writer lock
// still released.
TEST_F(EditingTest, AppendAndReplaceFailWhenKeyMaintenanceFails) {
  struct Failing : NaturalOrderIndex {
    std::vector<std::string> log;
    // The writer lock is granted; the add and after hooks then set 254 with a text naming their
    // step and return false.
    bool IndexSetUpdating(xb::WorkArea&, bool on) override {
      log.push_back(on ? "updating" : "done");
      return true;
    }
    bool Fails(const char* step) {
      log.push_back(step);
      xb::SetError(254, std::string("tag full [") + step + "]");
      return false;
    }
    bool IndexAddKeys(xb::WorkArea&) override { return Fails("add"); }
    bool IndexBeforeReplace(xb::WorkArea&) override { return true; }
    bool IndexAfterReplace(xb::WorkArea&) override { return Fails("after"); }
  } index;
  qptest::CloseAreasFirst close_first;
  Open(2, " EXCLUSIVE");
  xb::InstallIndexHooks(&index);
  xb::ClearRecord();
  Put(1, "third");
  EXPECT_FALSE(xb::Append());
  EXPECT_EQ(ErrorCode(), 254);
  EXPECT_EQ(ErrorText(), "tag full [add]");
  xb::Go(1);
  Put(1, "new");
  EXPECT_FALSE(xb::Replace());
  EXPECT_EQ(ErrorCode(), 254);
  EXPECT_EQ(ErrorText(), "tag full [after]");
  // Each failing hook is followed by done, so the writer lock is released on the failure path too.
  EXPECT_EQ(index.log, (std::vector<std::string>{"updating", "add", "done", "updating", "after", "done"}));
}

// Field number, the text given to Put, the bytes expected in the record and the text read back.
struct StoredCase {
  std::string name;
  int field;
  std::string value;
  std::string stored;
  std::string read_back;
};

TEST_F(EditingTest, GatherStoresEachTypeInItsFixedWidthForm) {
  xb::CurrentDateSettings().date_format = 0;
  Open(1, " EXCLUSIVE");
  // Field 2 is 3 wide: a too-wide value stores asterisks and reads back 0; field 3 is 8 wide with
  // 2 decimals, so 3.456 rounds to 3.46; dates store 8 digits, or blanks when impossible; field 5
  // stores T or F, with "n" giving F.
  const std::vector<StoredCase> cases = {
      {"text padded", 1, "abc", "abc       ", "abc       "},
      {"text cut to the width", 1, "abcdefghijklm", "abcdefghij", "abcdefghij"},
      {"integer right-aligned", 2, "42", " 42", "42"},
      {"negative integer", 2, "-7", " -7", "-7"},
      {"integer too wide", 2, "12345", "***", "0"},
      {"decimals rounded", 3, "3.456", "    3.46", "3.46"},
      {"decimals too wide", 3, "123456789", "********", "0.00"},
      {"date", 4, "12/31/26", "20261231", "12/31/26"},
      {"blank date", 4, "  /  /  ", "        ", "  /  /  "},
      {"short date normalised", 4, "1/5/26", "20260105", "01/05/26"},
      {"impossible date", 4, "02/30", "        ", "  /  /  "},
      {"true", 5, "T", "T", "T"},
      {"false", 5, "n", "F", "F"},
  };
  for (const StoredCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case rewrites record 1, so each replace overwrites the previous case's value.
    xb::Go(1);
    ASSERT_TRUE(Put(c.field, c.value));
    ASSERT_TRUE(xb::Replace());
    EXPECT_EQ(xb::Peek(c.field, 1), c.stored);
    EXPECT_EQ(Text(c.field), c.read_back);
  }
}

// Whole numbers wider than 32 bits: the SwapBuffer cannot hold them, so a
// new one is refused, and one another program stored survives a replace of
// another field digit for digit.
TEST_F(EditingTest, WholeNumbersBeyond32BitsAreRefusedNeverStoredAsAnotherNumber) {
  // Field A is 5 wide and BIG 15 wide with no decimals, so BIG can hold numbers past the 32-bit
  // range.
  const std::string path = MakeTable("big", {Fd("A", 'C', 5), Fd("BIG", 'N', 15, 0)}, {{{"x", "7"}, false}});
  ASSERT_TRUE(xb::Use(path + " EXCLUSIVE")) << ErrorText();
  // One past each 32-bit limit and one far past it are each refused by Put, and the SwapBuffer
  // keeps 7.
  for (const char* value : {"99999999999", "2147483648", "-2147483649"}) {
    SCOPED_TRACE(value);
    xb::Go(1);
    EXPECT_FALSE(Put(2, value));
    EXPECT_EQ(Text(2), "7") << "the SwapBuffer keeps its value";
  }
  // The 32-bit limits themselves are accepted.
  EXPECT_TRUE(Put(2, "2147483647"));
  EXPECT_TRUE(Put(2, "-2147483648"));
  xb::CloseAll();

  // Another program's record holding a wide number.
  std::vector<uint8_t> bytes = Bytes("big.dbf");
  // The header length is the little-endian 16-bit value in bytes 8 and 9.
  const size_t header_length = bytes[8] | bytes[9] << 8;
  const std::string wide = "    99999999999";
  // header_length + 6 skips the flag byte and the 5-byte field A, landing on BIG in record 1.
  std::copy(wide.begin(), wide.end(), bytes.begin() + static_cast<long>(header_length + 6));
  WriteBytes(platform::Files().Resolve(path + ".dbf"), bytes);
  ASSERT_TRUE(xb::Use(path + " EXCLUSIVE")) << ErrorText();
  xb::Go(1);
  ASSERT_TRUE(Put(1, "y"));
  ASSERT_TRUE(xb::Replace()) << ErrorText();
  // Replacing field A rewrites the record, yet BIG keeps all 15 bytes it was given.
  EXPECT_EQ(xb::Peek(2, 1), wide);
  EXPECT_EQ(xb::Peek(1, 1), "y    ");
}

// Whole numbers as other programs may store them: right-aligned is usual,
// but zeros in front, a sign, left alignment and stray text occur too.
TEST_F(EditingTest, StoredWholeNumbersReadAsTheirValueHoweverTheyAreLaidOut) {
  const std::string path = MakeTable("nums", {Fd("N", 'N', 12, 0)}, {{{"N", "1"}, false}});
  // Reading skips leading spaces and zeros, takes a sign, stops at the first space or letter after
  // the digits ("12 34" and "12abc" give 12), reads blanks as 0 and clamps beyond the 32-bit range
  // to INT32_MAX or INT32_MIN.
  const struct {
    const char* stored;  // 12 characters
    int32_t value;
  } cases[] = {
      {"        1234", 1234},        {"000000000042", 42},          {"         -12", -12},
      {"-12         ", -12},         {"          +5", 5},           {"     12 34  ", 12},
      {"            ", 0},           {"       12abc", 12},         {"999999999999", INT32_MAX},
      {"-99999999999", INT32_MIN}, {"  2147483647", INT32_MAX}, {"  2147483648", INT32_MAX},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    std::vector<uint8_t> bytes = Bytes("nums.dbf");
    const size_t header_length = bytes[8] | bytes[9] << 8;
    // +1 skips record 1's deletion flag, so the 12 characters fill field N exactly.
    std::copy(c.stored, c.stored + 12, bytes.begin() + static_cast<long>(header_length + 1));
    // The file is rewritten and reopened each pass, and CloseAll below releases it for the next
    // pass.
    WriteBytes(platform::Files().Resolve(path + ".dbf"), bytes);
    ASSERT_TRUE(xb::Use(path + " EXCLUSIVE")) << ErrorText();
    EXPECT_EQ(xb::GetSwapInt(*xb::CurrentArea(), 1), c.value);
    xb::CloseAll();
  }
}

TEST_F(EditingTest, DatesFollowTheDateFormatCode) {
  Open(1, " EXCLUSIVE");
  // Each code with its century setting lays out the same day its own way, and all four must store
  // the same 8 digits.
  const std::vector<std::tuple<int, bool, std::string>> cases = {
      {1, false, "26.12.31"}, {2, false, "31/12/26"}, {3, true, "31-12-2026"}, {5, true, "31.12.2026"}};
  for (const auto& [code, century, text] : cases) {
    SCOPED_TRACE(code);
    xb::CurrentDateSettings().century = century;
    xb::SetDateFormat(code);
    xb::Go(1);
    ASSERT_TRUE(Put(4, text));
    ASSERT_TRUE(xb::Replace());
    EXPECT_EQ(xb::Peek(4, 1), "20261231");
    EXPECT_EQ(Text(4), text);
  }
}

// Every I/O call of an append or replace (and the close after it) fails in
// turn; each time the failure is named and the records stored before stay.
TEST_F(EditingTest, AFailedWriteIsReportedAndLeavesEarlierRecordsIntact) {
  const std::vector<std::pair<std::string, bool>> ops = {{"append", true}, {"replace", false}};
  for (const auto& [op, append] : ops) {
    // The op runs with the nth I/O call failing, for n = 1, 2, ...; once no fault fires, n is past
    // the calls the op and close make, and that clean run ends the loop.
    for (int n = 1;; ++n) {
      SCOPED_TRACE(op + ", call " + std::to_string(n));
      ClearErrors();
      // A fresh table each pass, so an earlier failure leaves no trace.
      path_ = MakePeople(NamedRows(3));
      FailingFiles files;
      files.OnlyReadsAndWrites();
      ASSERT_TRUE(xb::Use(path_));
      if (append) {
        ASSERT_TRUE(xb::ALock());
        xb::ClearRecord();
      } else {
        xb::Go(2);
        ASSERT_TRUE(xb::RLock());
      }
      Put(1, "written");
      files.FailCall(n);
      const bool op_ok = append ? xb::Append() : xb::Replace();
      const int code = ErrorCode();
      const std::string text = ErrorText();
      xb::CloseArea();
      // Success needs both the op and the close to leave no error.
      const bool ok = op_ok && ErrorCode() == 0;
      const bool fired = files.FaultFired();
      // The real file system is restored before the table is reopened to check it.
      platform::SetFiles(nullptr);
      if (!ok) {
        // Either the op or the close set a code, and one of the two texts names the table file.
        EXPECT_NE(code + ErrorCode(), 0);
        EXPECT_NE((text + ErrorText()).find("people.DBF"), std::string::npos) << text << ErrorText();
      }
      ASSERT_TRUE(xb::Use(path_));
      EXPECT_EQ(xb::Peek(1, 1), "r1        ");
      EXPECT_EQ(xb::Peek(1, 3), "r3        ");
      if (!append) {
        // A failed replace leaves the old record; one that was written
        // before the close failed leaves the new one.
        EXPECT_EQ(xb::Peek(1, 2), op_ok ? "written   " : "r2        ");
      } else {
        // The append never touches record 2.
        EXPECT_EQ(xb::Peek(1, 2), "r2        ");
        // Written before a failed header write, the record is still reached
        // through the count taken from the file size.
        if (op_ok) {
          EXPECT_EQ(xb::RecCount(), 4);
        }
        if (op_ok) {
          EXPECT_EQ(xb::Peek(1, 4), "written   ");
        }
        if (!op_ok) {
          // An append that reported failure leaves the count at 3.
          EXPECT_EQ(xb::RecCount(), 3);
        }
      }
      xb::CloseArea();
      // A pass where no fault fired must have succeeded, and it ends this op's loop.
      if (!fired) {
        EXPECT_TRUE(ok);
        break;
      }
    }
  }
}

}  // namespace
}  // namespace qptest
