// Find, FindExact and navigation in tag order, compared with a sorted
// in-memory model of the same records.
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "engine/table/julian.h"
#include "tests/index/index_fixture.h"

namespace qptest {
namespace {

// Fixture with a six-record table and five tags made in one MakeIndex call, so the orders are NAME
// 1, NAMEDN 2, NUM 3, BORN 4 and NONE 5. The third Def argument set true gives NAMEDN a descending
// order. NONE's FOR condition NUM > 100 matches no record, so its tag holds no keys.
class IndexSearchTest : public IndexTest {
 protected:
  // 1 abc 5, 2 ABC 3, 3 abd 7, 4 b 1 (deleted), 5 abc 9, 6 zz 2
  void SetUp() override {
    IndexTest::SetUp();
    std::vector<GenRecord> r(6);
    const char* names[] = {"abc", "ABC", "abd", "b", "abc", "zz"};
    const int nums[] = {5, 3, 7, 1, 9, 2};
    for (int i = 0; i < 6; ++i) {
      r[i].name = names[i];
      r[i].num = nums[i];
      // Births run from 20240310 for record 1 to 20240315 for record 6, so record 3 is born
      // 20240312, the date the BORN case searches for.
      r[i].born = "2024031" + std::to_string(i);
    }
    // Index 3 is record 4, key "b". It stays in every tag, and only SetIgnoreDel(true) hides it.
    r[3].deleted = true;
    const std::string path = WriteTable("s", r);
    ASSERT_TRUE(xb::Use(path));
    ASSERT_TRUE(xb::MakeIndex({Def("NAME", "NAME"), Def("NAMEDN", "NAME", true), Def("NUM", "NUM"),
                               Def("BORN", "BORN"), Def("NONE", "NAME", false, false, "NUM > 100")},
                              ""))
        << xb::ErrorText();
    // After this call the first tag, NAME, is the current order, as the order-choice test checks.
    ASSERT_TRUE(xb::SetIndexTo("")) << xb::ErrorText();
  }
};

struct FindCase {
  const char* tag;
  std::string text;
  bool exact;
  bool hide_deleted;
  const char* filter;
  int32_t expected;  // 0: not found
};

// A partial Find lands on the first key in tag order that starts with the text, comparing bytes.
// So "ab" passes "ABC", because uppercase sorts first, and lands on record 1; FindExact "ab" fails
// because no key is "ab" whole. Filters and hidden records are passed over: "abc" with NUM > 6
// skips record 1 (5) for record 5 (9), and the only "b" is the deleted record 4.
TEST_F(IndexSearchTest, FindAndFindExactMatchTheModel) {
  // Going through the Julian day gives the date's display text, not the stored digits.
  const std::string day_text = xb::JulianToText(xb::DbfToJulian("20240312"));
  const FindCase cases[] = {
      {"NAME", "abc", false, false, "", 1},
      {"NAME", "ab", false, false, "", 1},
      {"NAME", "ABC", false, false, "", 2},
      {"NAME", "abd", false, false, "", 3},
      {"NAME", "abe", false, false, "", 0},
      {"NAME", "zzz", false, false, "", 0},
      {"NAME", "zz", false, false, "", 6},
      {"NAME", "~", false, false, "", 0},
      {"NAME", "ab", true, false, "", 0},
      {"NAME", "abc", true, false, "", 1},
      {"NAME", "b", false, true, "", 0},
      {"NAME", "b", false, false, "", 4},
      {"NAME", "abc", false, false, "NUM > 6", 5},
      {"NAME", "abc", false, false, "NUM > 100", 0},
      {"NAMEDN", "ab", false, false, "", 3},
      {"NAMEDN", "abc", false, false, "", 1},
      {"NAMEDN", "a", false, false, "", 3},
      {"NAMEDN", "abc", true, false, "", 1},
      {"NAMEDN", "c", false, false, "", 0},
      {"NAMEDN", "0", false, false, "", 0},
      {"NUM", "7", false, false, "", 3},
      {"NUM", "8", false, false, "", 0},
      {"NUM", "-1", false, false, "", 0},
      {"NUM", "9", false, false, "", 5},
      {"BORN", day_text, false, false, "", 3},
      {"BORN", "01/01/01", false, false, "", 0},
      {"NONE", "abc", false, false, "", 0},
  };
  for (const FindCase& c : cases) {
    SCOPED_TRACE(std::string(c.tag) + " '" + c.text + "'" + (c.exact ? " exact" : "") +
                 (c.hide_deleted ? " hide" : "") + " " + c.filter);
    // Errors are cleared per case so the check below sees only this case's calls. Each case also
    // sets both switches and the filter itself, so none of them leaks into the next case.
    ClearErrors();
    xb::SetIgnoreDel(c.hide_deleted);
    xb::Set_Filter_To(c.filter);
    ASSERT_TRUE(xb::SetOrderToTag(c.tag));
    const bool found = c.exact ? xb::FindExact(c.text) : xb::Find(c.text);
    EXPECT_EQ(xb::ErrorCode(), 0) << xb::ErrorText();
    EXPECT_EQ(found, c.expected != 0);
    EXPECT_EQ(xb::FoundResult(), c.expected != 0);
    if (c.expected != 0) {
      EXPECT_EQ(xb::RecNo(), c.expected);
      EXPECT_FALSE(xb::dEOF());
      // The tag is positioned on the found key: the next step follows it.
      xb::Skip(0);
    } else {
      EXPECT_TRUE(xb::dEOF());
      // A failed search leaves the table at end of file, on record 7, one past the six records.
      EXPECT_EQ(xb::RecNo(), 7);
    }
    EXPECT_FALSE(xb::ExactMatch()) << "FindExact restores the switch";
  }
}

// Natural order has no keys to search, so Find refuses with code 254 and this exact text.
TEST_F(IndexSearchTest, FindInNaturalOrderIsRefused) {
  xb::Set_Order_To(0);
  EXPECT_EQ(xb::CurrentOrder(), 0);
  EXPECT_FALSE(xb::Find("abc"));
  EXPECT_EQ(xb::ErrorCode(), 254);
  EXPECT_EQ(xb::ErrorText(), "Cannot use Find() with index order 0 (natural order) [Find]");
}

TEST_F(IndexSearchTest, NavigationFollowsTheTagOverBothEnds) {
  ASSERT_TRUE(xb::SetOrderToTag("NAME"));
  // Equal keys keep record order (1 before 5), and "ABC" comes before "abc" in byte order. The
  // backward scan is the exact reverse.
  EXPECT_EQ(ScanForward(), (std::vector<int32_t>{2, 1, 5, 3, 4, 6}));
  EXPECT_EQ(ScanBackward(), (std::vector<int32_t>{6, 4, 3, 5, 1, 2}));
  xb::SetIgnoreDel(true);
  // With deleted records hidden, record 4 drops out of the scan while the tag keeps its key.
  EXPECT_EQ(ScanForward(), (std::vector<int32_t>{2, 1, 5, 3, 6}));
  // Next on the last key: EOF; prior from EOF: the last key again.
  xb::GoBottom();
  EXPECT_EQ(xb::RecNo(), 6);
  xb::Skip(1);
  EXPECT_TRUE(xb::dEOF());
  EXPECT_EQ(xb::RecNo(), 7);
  xb::Skip(-1);
  EXPECT_EQ(xb::RecNo(), 6);
  // Prior on the first key: BOF on the first record, and again.
  xb::GoTop();
  xb::Skip(-1);
  EXPECT_TRUE(xb::dBOF());
  EXPECT_EQ(xb::RecNo(), 2);
  xb::Skip(-1);
  EXPECT_EQ(xb::RecNo(), 2);
  // From record 2 at BOF, two steps pass record 1 and reach record 5.
  xb::Skip(2);
  EXPECT_EQ(xb::RecNo(), 5);
  // Go to a record, then step from there in tag order.
  xb::Go(3);
  // Record 3's next key belongs to the hidden record 4, so the step goes on to record 6.
  xb::Skip(1);
  EXPECT_EQ(xb::RecNo(), 6);
  // Natural order answers in record numbers with the index still open.
  xb::Set_Order_To(0);
  EXPECT_EQ(ScanForward(), (std::vector<int32_t>{1, 2, 3, 5, 6}));
  // With deleted records shown again, NAMEDN lists record 4, and its equal "abc" keys still come 1
  // then 5.
  xb::SetIgnoreDel(false);
  ASSERT_TRUE(xb::SetOrderToTag("NAMEDN"));
  EXPECT_EQ(ScanForward(), (std::vector<int32_t>{6, 4, 3, 1, 5, 2}));
  ASSERT_TRUE(xb::SetOrderToTag("NONE"));
  // The empty NONE tag gives no records and leaves the table at end of file at once.
  EXPECT_TRUE(ScanForward().empty());
  EXPECT_TRUE(xb::dEOF());
}

// One order-switch case: the tag to leave, the end to stand at, the tag to switch to, the step
// taken afterwards, the record expected and whether BOF must be set.
struct SwitchCase {
  const char* from;
  bool at_eof;  // reached by a step past the last key, else by one before the first
  const char* to;
  int32_t skip;
  int32_t expected;  // 7: end of file
  bool bof;
};

// Choosing another order keeps the table where it is: at end of file a
// backward step comes back from the end of the new order, and on a record
// the steps go to its neighbours in the new order.
TEST_F(IndexSearchTest, OrderSwitchAtEitherEndKeepsThePosition) {
  // Record 4 is deleted and hidden, so the steps count visible records:
  // NAME 2 1 5 3 6, NAMEDN 6 3 1 5 2, NUM 6 2 1 3 5.
  const SwitchCase cases[] = {
      {"NAME", true, "NAMEDN", -1, 2, false},
      {"NAME", true, "NAMEDN", -3, 1, false},
      {"NAMEDN", true, "NAME", -1, 6, false},
      {"NAMEDN", true, "NUM", -2, 3, false},
      {"NAME", true, "NAME", -1, 6, false},
      {"NAME", true, "NAMEDN", -9, 6, true},
      {"NAME", false, "NAMEDN", 1, 7, false},
      {"NAME", false, "NAMEDN", -1, 5, false},
      {"NAMEDN", false, "NAME", -2, 5, false},
      {"NAME", false, "NUM", -1, 6, false},
      {"NAME", false, "NUM", -2, 6, true},
      {"NAME", false, "NAME", -1, 2, true},
  };
  // Set once for all cases, so every count below skips record 4.
  xb::SetIgnoreDel(true);
  for (const SwitchCase& c : cases) {
    SCOPED_TRACE(std::string(c.from) + (c.at_eof ? " at EOF" : " at BOF") + " to " + c.to + ", Skip(" +
                 std::to_string(c.skip) + ")");
    ClearErrors();
    ASSERT_TRUE(xb::SetOrderToTag(c.from));
    // Each end is reached by stepping past it, so the table stands at EOF or BOF when the order
    // changes.
    if (c.at_eof) {
      xb::GoBottom();
      xb::Skip(1);
      ASSERT_TRUE(xb::dEOF());
      ASSERT_FALSE(xb::dBOF());
    } else {
      xb::GoTop();
      xb::Skip(-1);
      ASSERT_TRUE(xb::dBOF());
    }
    ASSERT_TRUE(xb::SetOrderToTag(c.to));
    EXPECT_EQ(xb::dEOF(), c.at_eof) << "the switch keeps end of file";
    if (c.at_eof) EXPECT_FALSE(xb::dBOF()) << "and does not raise BOF there";
    // For example, NAME at BOF stands on record 2. In NUM (6 2 1 3 5), Skip(-1) reaches 6 without
    // BOF, and Skip(-2) stops on 6 with BOF raised.
    xb::Skip(c.skip);
    EXPECT_EQ(xb::ErrorCode(), 0) << xb::ErrorText();
    EXPECT_EQ(xb::RecNo(), c.expected);
    EXPECT_EQ(xb::dEOF(), c.expected == 7);
    EXPECT_EQ(xb::dBOF(), c.bof);
  }
}

// Orders are numbered from 1 in the sequence MakeIndex received the tags. A name chooses the tag
// it begins, regardless of case ("nu" gives NUM), and an empty name chooses natural order 0.
TEST_F(IndexSearchTest, OrdersAreChosenByNumberOrNamePrefix) {
  EXPECT_EQ(xb::CurrentOrder(), 1);
  EXPECT_EQ(xb::CurrentTagName(), "NAME");
  EXPECT_TRUE(xb::SetOrderToTag("nu"));
  EXPECT_EQ(xb::CurrentOrder(), 3);
  EXPECT_TRUE(xb::SetOrderToTag("NAMED"));
  EXPECT_EQ(xb::CurrentTagName(), "NAMEDN");
  xb::Set_Order_To(1);
  EXPECT_EQ(xb::CurrentTagName(), "NAME");
  EXPECT_TRUE(xb::SetOrderToTag(""));
  EXPECT_EQ(xb::CurrentOrder(), 0);
  EXPECT_FALSE(xb::SetOrderToTag("Q"));
  EXPECT_EQ(xb::ErrorCode(), 220);
  ClearErrors();
  // Only five tags exist, so 6 is out of range; the message names the call and the table's file.
  xb::Set_Order_To(6);
  EXPECT_EQ(xb::ErrorCode(), 220);
  EXPECT_EQ(xb::ErrorText(), "Invalid Index Order Specified: SET_ORDER_TO. [Set_Order_To(6)] (DBF=" +
                                 xb::CurrentArea()->dbf.file_name + ")");
}

// Random moves on a larger table, each compared with the model position.
class IndexModelTest : public IndexTest {};

// Each round sets a tag and builds the same order in memory from the generated records. It then
// makes 2,000 random moves, tracking the model position pos, where len stands for end of file, and
// checks the record number and EOF after every move.
TEST_F(IndexModelTest, RandomMovesAgreeWithASortedModel) {
  // A fresh seed each run explores new tables and moves; QP_SEED=n replays one.
  const char* seed_text = std::getenv("QP_SEED");
  // An empty QP_SEED counts as unset, and a fresh seed is drawn.
  const uint32_t seed = seed_text != nullptr && *seed_text != '\0' ? static_cast<uint32_t>(std::strtoul(seed_text, nullptr, 10))
                                                                    : std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed) + " (replay with QP_SEED=" + std::to_string(seed) + ")");
  std::mt19937 rng(seed);
  const std::vector<GenRecord> records = Generate(3000, seed);
  const std::string path = WriteTable("m", records);
  ASSERT_TRUE(xb::Use(path));
  // NAME orders by the upper-cased name and NUMDN by number, descending; the model keys below use
  // the same expressions.
  ASSERT_TRUE(xb::MakeIndex({Def("NAME", "upper(NAME)"), Def("NUMDN", "NUM", true)}, ""));
  ASSERT_TRUE(xb::SetIndexTo(""));
  xb::SetIgnoreDel(true);
  for (int round = 0; round < 2; ++round) {
    const bool by_name = round == 0;
    ASSERT_TRUE(xb::SetOrderToTag(by_name ? "NAME" : "NUMDN"));
    const std::vector<int32_t> order =
        by_name ? ModelOrder(records, [](const GenRecord& g) { return TextKey(Upper(g.name)); }, false, false, Always)
                : ModelOrder(records, [](const GenRecord& g) { return NumberKey(g.num); }, true, false, Always);
    const int len = static_cast<int>(order.size());
    // Record numbers start at 1, hence the minus one when indexing records.
    auto visible = [&](int pos) { return !records[static_cast<size_t>(order[static_cast<size_t>(pos)] - 1)].deleted; };
    // At end of file RecNo is not in the order, so find returns the end and pos becomes len.
    int pos = static_cast<int>(std::find(order.begin(), order.end(), xb::RecNo()) - order.begin());
    auto first_visible = [&] {
      for (int i = 0; i < len; ++i)
        if (visible(i)) return i;
      // With no visible record at all, the top is end of file.
      return len;
    };
    for (int step = 0; step < 2000; ++step) {
      const int op = static_cast<int>(rng() % 5);
      std::string what;
      if (op == 0) {
        what = "GoTop";
        xb::GoTop();
        pos = first_visible();
      } else if (op == 1) {
        what = "GoBottom";
        xb::GoBottom();
        pos = len;
        for (int i = len - 1; i >= 0; --i)
          if (visible(i)) {
            pos = i;
            break;
          }
      } else if (op == 2) {
        const int32_t n = 1 + static_cast<int32_t>(rng() % records.size());
        what = "Go(" + std::to_string(n) + ")";
        xb::Go(n);
        // Go lands on the record even when it is deleted, so pos is its place in the order whether
        // hidden or not.
        pos = static_cast<int>(std::find(order.begin(), order.end(), n) - order.begin());
      } else {
        const int n = (op == 3 ? 1 : -1) * (1 + static_cast<int>(rng() % 3));
        what = "Skip(" + std::to_string(n) + ")";
        // Nothing moved, so this step's checks are skipped.
        if (n > 0 && pos == len) continue;  // past EOF: an error, tested elsewhere
        xb::Skip(n);
        int counted = 0, i = pos;
        if (n > 0) {
          // Only visible records are counted, and running off the end means end of file: from the
          // last visible record, Skip(2) ends at len.
          while (counted < n && ++i < len)
            if (visible(i)) ++counted;
          pos = i >= len ? len : i;
        } else {
          while (counted < -n && --i >= 0)
            if (visible(i)) ++counted;
          // Running off the front stops on the first visible record, as BOF does. From pos == len,
          // the first step back reaches the last visible record.
          pos = i < 0 ? first_visible() : i;
        }
      }
      // End of file reads as the record count plus one, 3,001 here.
      const int32_t want = pos == len ? static_cast<int32_t>(records.size()) + 1 : order[static_cast<size_t>(pos)];
      ASSERT_EQ(xb::RecNo(), want) << "step " << step << " " << what;
      ASSERT_EQ(xb::dEOF(), pos == len) << "step " << step << " " << what;
      ASSERT_EQ(xb::ErrorCode(), 0) << xb::ErrorText();
    }
  }
}

}  // namespace
}  // namespace qptest
