// xbtool end to end: each case runs the tool as a process and checks its
// output, exit status and the bytes of the table it leaves.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/file_holder.h"
#include "tests/support/scratch.h"

namespace {

// Outcome of one xbtool run: the exit status, or -1 when the process did not exit normally, plus
// everything it wrote to stdout and stderr.
struct Result {
  int status = -1;
  std::string out;
  std::string err;
};

// Reads the whole file in binary mode into a string.
std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class Xbtool : public ::testing::Test {
 protected:
  // Runs xbtool with `args` (already shell-quoted where needed), after
  // `runner` (a command that runs another, such as one dropping privileges).
  Result Xb(const std::string& args, const std::string& runner = "") {
    // Output goes to two fixed files in the scratch folder; each run overwrites them, and they are
    // read back once the command has finished.
    const std::string out = scratch_.Path("stdout"), err = scratch_.Path("stderr");
    // The shell first changes into the scratch folder, so relative table names resolve there. The
    // tool path and the redirect targets are single-quoted, while args are passed exactly as
    // written.
    const std::string command = std::string("cd '") + scratch_.dir().string() + "' && " + runner + "'" +
                                XBTOOL_PATH + "' " + args + " >'" + out + "' 2>'" + err + "'";
    const int raw = std::system(command.c_str());
    Result r;
    // WIFEXITED is false when a signal ended the tool, so -1 sets that case apart from every real
    // exit code.
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = Slurp(out);
    r.err = Slurp(err);
    return r;
  }
  std::vector<uint8_t> Bytes(const std::string& name) {
    return qptest::ReadBytes(scratch_.Path(name));
  }

  qptest::Scratch scratch_;
};

TEST_F(Xbtool, CreateThenInfoShowsTheHeaderAndFields) {
  // Record length 41 is the deleted flag plus 20+3+8+1+8. Header length 193 is a 32-byte prolog,
  // five 32-byte field descriptors and a one-byte terminator.
  ASSERT_EQ(Xb("create people NAME,C,20 AGE,N,3,0 BORN,D,8 OK,L,1 RATE,F,8,2").status, 0);
  const std::vector<uint8_t> bytes = Bytes("people.DBF");
  // With no records, the file is the 193-byte header plus one trailing byte, 194 in all.
  ASSERT_EQ(bytes.size(), 32u + 5 * 32 + 2);
  EXPECT_EQ(bytes[0], 0x03);
  const Result info = Xb("info people.DBF");
  ASSERT_EQ(info.status, 0) << info.err;
  EXPECT_NE(info.out.find("version: 0x03 (dBASE III)"), std::string::npos) << info.out;
  EXPECT_NE(info.out.find("records: 0"), std::string::npos);
  EXPECT_NE(info.out.find("header length: 193"), std::string::npos);
  EXPECT_NE(info.out.find("record length: 41"), std::string::npos);
  EXPECT_NE(info.out.find("  NAME       C  20  0\n"), std::string::npos) << info.out;
  EXPECT_NE(info.out.find("  RATE       F   8  2\n"), std::string::npos) << info.out;
}

TEST_F(Xbtool, AppendThenDumpRoundTripsValuesAsCsv) {
  // BORN and OK are given without widths and take 8 and 1. The record is then 1+12+5+8+1 = 27
  // bytes and the header 32+4*32+1 = 161.
  ASSERT_EQ(Xb("create t NAME,C,12 AGE,N,5,1 BORN,D OK,L").status, 0);
  // The value is quoted for the shell so it keeps its comma, space and quotes. Field names on the
  // next append are lower case and still accepted.
  ASSERT_EQ(Xb("append t 'NAME=Zoé, \"Z\"' AGE=4.26 BORN=2020-01-31 OK=T").status, 0);
  ASSERT_EQ(Xb("append t NAME=Bob age=-3 ok=n").status, 0);
  const Result dump = Xb("dump t");
  ASSERT_EQ(dump.status, 0) << dump.err;
  // The deletion mark comes first. A value with a comma or quote is quoted, with its quotes
  // doubled. 4.26 rounds to one decimal in width 5, an empty date prints nothing, and n is stored
  // as F.
  EXPECT_EQ(dump.out,
            "*,NAME,AGE,BORN,OK\n"
            ",\"Zoé, \"\"Z\"\"\",  4.3,20200131,T\n"
            ",Bob, -3.0,,F\n");
  const std::vector<uint8_t> bytes = Bytes("t.DBF");
  // Offset 164 is the third byte of NAME in record 1 (161 header bytes, 1 flag byte, then Z and
  // o), and it holds é as 0xE9.
  EXPECT_EQ(bytes[161 + 1 + 2], 0xE9) << "stored in Windows-1252";
  // Two 27-byte records follow the header, then the 0x1A end byte.
  EXPECT_EQ(bytes.size(), 161u + 2 * 27 + 1);
  EXPECT_EQ(bytes.back(), 0x1A);
}

TEST_F(Xbtool, OemOptionStoresAndReadsCodePage437) {
  ASSERT_EQ(Xb("create o NAME,C,4").status, 0);
  // One field makes a 65-byte header, so record 1's NAME starts at 66. --oem stores é as 0x82, its
  // code page 437 byte, and dumping with --oem gives é back.
  ASSERT_EQ(Xb("--oem append o NAME=é").status, 0);
  EXPECT_EQ(Bytes("o.DBF")[65 + 1], 0x82);
  EXPECT_EQ(Xb("--oem dump o").out, "*,NAME\n,é\n");
}

TEST_F(Xbtool, DumpMarksDeletedRecords) {
  ASSERT_EQ(Xb("create d A,C,3").status, 0);
  ASSERT_EQ(Xb("append d A=x").status, 0);
  std::vector<uint8_t> bytes = Bytes("d.DBF");
  // Offset 65 is the first record's deletion flag; writing '*' there marks the record deleted, and
  // dump shows the mark in its first column.
  bytes[65] = '*';
  qptest::WriteBytes(scratch_.Path("d.DBF"), bytes);
  EXPECT_EQ(Xb("dump d").out, "*,A\n*,x\n");
}

TEST_F(Xbtool, VersionOptionMakesDbaseSevenTables) {
  // Info then reports 0x04 and a 165-byte header, which matches the dBASE 7 layout of a 68-byte
  // prolog, two 48-byte descriptors and a terminator.
  ASSERT_EQ(Xb("create --version 0x8C seven A,C,3 B,N,4,2").status, 0);
  const Result info = Xb("info seven");
  EXPECT_NE(info.out.find("version: 0x04 (dBASE 7)"), std::string::npos) << info.out;
  EXPECT_NE(info.out.find("header length: 165"), std::string::npos) << info.out;
}

TEST_F(Xbtool, EngineErrorsGoToStderrWithStatusOne) {
  // An engine error prints its number, the number's name and the engine's text on stderr, and the
  // tool exits 1.
  const Result missing = Xb("dump nothing");
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("Error # 2 (File not found)"), std::string::npos) << missing.err;
  EXPECT_NE(missing.err.find("Failure to open nothing.DBF [USE/OpenDbf]"), std::string::npos);

  // A zero-width character field makes the whole create fail, so the memo file that TEXT would
  // need is never written.
  const Result memo = Xb("create m NOTE,C,0 TEXT,M");
  EXPECT_EQ(memo.status, 1);
  EXPECT_FALSE(std::filesystem::exists(scratch_.Path("m.dbt"))) << "a refused create writes no memo file";

  const Result bad = Xb("create b NAME,C,0");
  EXPECT_EQ(bad.status, 1);
  EXPECT_NE(bad.err.find("Invalid dBASE field definition [CreateDBF]"), std::string::npos);

  // Ten bytes are too short for a header, so info refuses the file with status 1.
  qptest::WriteBytes(scratch_.Path("junk.dbf"), std::vector<uint8_t>(10, 'x'));
  const Result junk = Xb("info junk.dbf");
  EXPECT_EQ(junk.status, 1);
  EXPECT_NE(junk.err.find("Prolog is less than 32 bytes"), std::string::npos) << junk.err;
}

TEST_F(Xbtool, UsageErrorsPrintUsageWithStatusTwo) {
  // These are all usage errors, giving status 2 and the usage text. Separately, create t A,C,2
  // N,N,3 makes a table with no records.
  for (const char* args : {"", "frobnicate t", "create t", "create t NAME", "create t NAME,C,x",
                           "info", "create --version 0x1FF t A,C,1"}) {
    SCOPED_TRACE(args);
    const Result r = Xb(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("usage: xbtool"), std::string::npos);
  }
  ASSERT_EQ(Xb("create t A,C,2 N,N,3").status, 0);
  // An unknown field or a non-number for N is also a usage error, and the table stays empty.
  EXPECT_EQ(Xb("append t NOPE=1").status, 2);
  EXPECT_EQ(Xb("append t N=abc").status, 2);
  EXPECT_EQ(Xb("dump t").out, "*,A,N\n") << "a refused append writes nothing";
}

}  // namespace

namespace {

// The NAME column of a `dump --order` listing, header skipped.
std::vector<std::string> NamesOf(const std::string& listing) {
  std::vector<std::string> names;
  std::istringstream lines(listing);
  std::string line;
  // Drops the header row.
  std::getline(lines, line);
  while (std::getline(lines, line)) {
    const size_t first = line.find(',');
    // Takes the text between the first and second commas, the column after the deletion mark. With
    // no second comma, find gives npos and substr takes the rest of the line.
    names.push_back(line.substr(first + 1, line.find(',', first + 1) - first - 1));
  }
  return names;
}

using Names = std::vector<std::string>;

}  // namespace

TEST_F(Xbtool, EditingCommandsKeepEveryTagOfTheProductionIndexInStep) {
  ASSERT_EQ(Xb("create notes NAME,C,10 NUM,N,5,0 CODE,C,3").status, 0);
  // pear becomes record 1. Later appends add apple 5 A, Fig 50 F, banana 20 B and cherry 20 A as
  // records 2 to 5.
  ASSERT_EQ(Xb("append notes.DBF NAME=pear NUM=30 CODE=P").status, 0);
  // Four tags: BYNAME on UPPER(NAME), BYNUM on NUM, CODE with T in its third place, and BIG on
  // NAME for records whose NUM is over 10.
  const Result built =
      Xb("index notes.DBF BYNAME,F,F,'UPPER(NAME)' BYNUM,F,F,NUM CODE,F,T,CODE BIG,F,F,NAME 'NUM > 10'");
  ASSERT_EQ(built.status, 0) << built.err;
  // check must exit 0 and print only OK, which holds only while every tag agrees with the table.
  const auto checked = [&](const std::string& step) {
    const Result r = Xb("check notes.DBF");
    EXPECT_EQ(r.status, 0) << step << ": " << r.out << r.err;
    EXPECT_EQ(r.out, "OK\n") << step;
  };
  // Gives the NAME values in the order of the given tag.
  const auto order = [&](const std::string& tag) {
    const Result r = Xb("dump --order " + tag + " notes.DBF");
    EXPECT_EQ(r.status, 0) << tag << ": " << r.err;
    return NamesOf(r.out);
  };
  checked("index");
  for (const char* values : {"NAME=apple NUM=5 CODE=A", "NAME=Fig NUM=50 CODE=F",
                             "NAME=banana NUM=20 CODE=B", "NAME=cherry NUM=20 CODE=A"}) {
    const Result r = Xb(std::string("append notes.DBF ") + values);
    ASSERT_EQ(r.status, 0) << values << ": " << r.err;
    checked(values);
  }
  // BIG leaves out apple (NUM 5) and sorts on the raw NAME, so Fig, with its capital F, comes
  // before the lower-case names.
  EXPECT_EQ(order("BIG"), (Names{"Fig", "banana", "cherry", "pear"}));
  // cherry shares CODE A with apple and is missing, so this tag keeps one record per key value:
  // the first one appended.
  EXPECT_EQ(order("CODE"), (Names{"apple", "banana", "Fig", "pear"}));

  // pear leaves the FOR tag and moves to the front of the numeric one.
  const Result replaced = Xb("replace notes.DBF 1 NAME=zucchini NUM=1");
  ASSERT_EQ(replaced.status, 0) << replaced.err;
  checked("replace");
  EXPECT_EQ(order("BIG"), (Names{"Fig", "banana", "cherry"}));
  // zucchini now has NUM 1, so BYNUM runs 1, 5, 20, 20, 50.
  EXPECT_EQ(order("BYNUM"), (Names{"zucchini", "apple", "banana", "cherry", "Fig"}));

  // Record 3 is Fig.
  ASSERT_EQ(Xb("delete notes.DBF 3").status, 0);
  checked("delete");
  const Result packed = Xb("pack notes.DBF");
  ASSERT_EQ(packed.status, 0) << packed.err;
  // pack prints the number of records left: five minus the deleted Fig.
  EXPECT_EQ(packed.out, "4\n");
  checked("pack");
  EXPECT_EQ(order("BYNAME"), (Names{"apple", "banana", "cherry", "zucchini"}));
  EXPECT_EQ(order("BYNUM"), (Names{"zucchini", "apple", "banana", "cherry"}));
  EXPECT_EQ(order("CODE"), (Names{"apple", "banana", "zucchini"}));
  // After the pack, CODE keeps A, B and P, and BIG keeps only banana and cherry, the two records
  // with NUM 20.
  EXPECT_EQ(order("BIG"), (Names{"banana", "cherry"}));
  // No .@S@ semaphore file may remain once the commands have finished.
  for (const auto& entry : std::filesystem::directory_iterator(scratch_.dir()))
    EXPECT_NE(entry.path().extension(), ".@S@") << "semaphore file left behind";
}

TEST_F(Xbtool, ReplaceRefusesUnknownFieldsAndValuesThatDoNotFit) {
  ASSERT_EQ(Xb("create t NAME,C,10 NUM,N,5,0").status, 0);
  ASSERT_EQ(Xb("append t.DBF NAME=one NUM=1").status, 0);
  // An unknown field, a non-number, or a replace with nothing to assign each exit 2 and change
  // nothing.
  EXPECT_EQ(Xb("replace t.DBF 1 NOPE=2").status, 2);
  EXPECT_EQ(Xb("replace t.DBF 1 NUM=abc").status, 2);
  EXPECT_EQ(Xb("replace t.DBF 1").status, 2);
  const Result r = Xb("replace t.DBF 1 NUM=7");
  ASSERT_EQ(r.status, 0) << r.err;
  // NUM is five wide with no decimals, so 7 reads back right-aligned.
  EXPECT_EQ(Xb("peek t.DBF NUM 1").out, "    7\n");
}

// The language driver byte of a table another program wrote picks the
// code page; --ansi and --oem override it.
TEST_F(Xbtool, TheLanguageDriverBytePicksTheCodePage) {
  // Written with --oem, so é is stored as its code page 437 byte.
  ASSERT_EQ(Xb("--oem create cp NAME,C,10").status, 0);
  ASSERT_EQ(Xb("--oem append cp NAME=Héllo").status, 0);
  struct Case {
    uint8_t driver;
    const char* options;
    const char* shown;
  };
  // With driver 0x01 the byte reads as é. With 0x03 or 0x57 it shows as ‚, the same byte read as
  // Windows-1252. --ansi and --oem force one reading whatever the byte is.
  for (const Case& c : {Case{0x01, "", "Héllo"}, Case{0x03, "", "H‚llo"}, Case{0x57, "", "H‚llo"},
                        Case{0x01, "--ansi ", "H‚llo"}, Case{0x03, "--oem ", "Héllo"}}) {
    SCOPED_TRACE(std::to_string(c.driver) + " " + c.options);
    std::vector<uint8_t> bytes = Bytes("cp.DBF");
    // Byte 29 is the language driver byte; each case writes its value into a fresh copy of the
    // file.
    bytes[29] = c.driver;
    qptest::WriteBytes(scratch_.Path("cp.DBF"), bytes);
    const Result r = Xb(std::string(c.options) + "dump cp.DBF");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, std::string("*,NAME\n,") + c.shown + "\n");
  }
}

// Another program holds the append lock for a moment: an append waits for
// it up to --wait seconds, and says what it waited for when it gives up.
TEST_F(Xbtool, EditingCommandsWaitForALockAnotherProgramHolds) {
  ASSERT_EQ(Xb("create w NAME,C,4").status, 0);
  // A python3 script takes an exclusive, non-blocking lock on one byte of w.DBF at the offset it
  // names, creates the held marker once it has the lock, then sleeps for the given seconds.
  const std::string hold =
      "python3 -c 'import fcntl,sys,time\n"
      "f=open(sys.argv[1],\"r+b\")\n"
      "fcntl.lockf(f,fcntl.LOCK_EX|fcntl.LOCK_NB,1,0x40000001)\n"
      "open(sys.argv[2],\"w\").close()\n"
      "time.sleep(float(sys.argv[3]))' '" + scratch_.Path("w.DBF") + "' '" + scratch_.Path("held") + "' ";
  // Removes any old marker, starts the holder in the background and polls up to 500 times at 10
  // ms, so the lock is known to be held before the tool runs.
  auto hold_for = [&](const char* seconds) {
    std::filesystem::remove(scratch_.Path("held"));
    ASSERT_EQ(std::system((hold + seconds + " &").c_str()), 0);
    for (int i = 0; i < 500 && !std::filesystem::exists(scratch_.Path("held")); ++i) usleep(10000);
    ASSERT_TRUE(std::filesystem::exists(scratch_.Path("held")));
  };
  hold_for("3");
  // With --wait 0 the append fails at once, and the text reports 0 seconds waited.
  const Result refused = Xb("--wait 0 append w NAME=a");
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.err, "xbtool: the table's append lock is locked by another program (waited 0 seconds)\n");
  // With --wait 20 the append outlasts the 3-second hold; only b ends up in the table, since the
  // first append wrote nothing.
  const Result waited = Xb("--wait 20 append w NAME=b");
  EXPECT_EQ(waited.status, 0) << waited.err;
  EXPECT_EQ(Xb("dump w").out, "*,NAME\n,b\n");
}

namespace {

struct BadInput {
  const char* name;
  const char* args;     // after "xbtool"; the table is t (NAME C5, N N5.2, D D, NOTE M)
  const char* message;  // part of what is printed
};

// Each refusal leaves the table, memo and index files as they were, exits
// 1 or 2 and says what is wrong; none ends the tool with a signal.
TEST_F(Xbtool, BadInputIsRefusedAndTheFilesStayAsTheyWere) {
  // Each case must fail before it writes: numbers that are not plain decimals or are too wide for
  // N5.2, impossible dates, text or names too long, names given twice, decimals not below the
  // width, bad index expressions, peeks outside the single record, and a folder given as memo
  // text.
  const BadInput cases[] = {
      {"create over a table", "create t A,C,5", "exists"},
      {"memo given text", "append t NOTE=text", "setmemo"},
      {"memo given a number", "replace t 1 NOTE=5", "setmemo"},
      {"inf", "append t N=inf", "N: not a number"},
      {"nan", "append t N=nan", "N: not a number"},
      {"hex", "append t N=0x10", "N: not a number"},
      {"text for a number", "append t N=abc", "N: not a number"},
      {"number too wide", "append t N=1234.5", "does not fit"},
      {"30 February", "append t D=20230230", "D: not a date"},
      {"zero date", "append t D=00000000", "D: not a date"},
      {"month 13", "append t D=20231301", "D: not a date"},
      {"text too long", "replace t 1 NAME=abcdefg", "longer than the field"},
      {"name over 10", "create u ABCDEFGHIJK,C,5", "longer than 10"},
      {"name twice", "create u A,C,5 a,N,3", "given twice"},
      {"decimals not below width", "create u A,N,3,3", "below the width"},
      {"tag name twice", "index t 'A,F,F,NAME' 'a,F,F,N'", "tag name given twice"},
      {"unknown function", "index t 'A,F,F,foo(NAME)'", "Unknown function foo"},
      {"unknown field", "index t 'A,F,F,NAMEX'", "Unknown field or name NAMEX"},
      {"key over 100 bytes", "index t 'A,F,F,replicate(NAME,30)'", "Incorrect key length"},
      {"peek past the end", "peek t NAME 5", "outside the table"},
      {"peek before the start", "peek t NAME 0", "outside the table"},
      {"setmemo from a folder", "setmemo t 1 NOTE folder", "not a file"},
  };
  ASSERT_EQ(Xb("create t NAME,C,5 N,N,5,2 D,D NOTE,M").status, 0);
  // 29 February 2024 is a real date, unlike the 30 February refused below.
  ASSERT_EQ(Xb("append t NAME=ab N=1.5 D=20240229").status, 0);
  ASSERT_EQ(Xb("index t 'NAMES,F,F,NAME'").status, 0);
  // A folder rather than a file, for the setmemo case.
  std::filesystem::create_directory(scratch_.Path("folder"));
  const std::vector<std::string> files = {"t.DBF", "t.DBT", "t.mdx"};
  // Reads the bytes of all three files, for comparison with the state taken before the first bad
  // command.
  auto snapshot = [&] {
    std::vector<std::vector<uint8_t>> bytes;
    for (const std::string& f : files) bytes.push_back(Bytes(f));
    return bytes;
  };
  const auto before = snapshot();
  for (const BadInput& c : cases) {
    SCOPED_TRACE(c.name);
    const Result r = Xb(c.args);
    // Only 1 or 2 is accepted; -1 would mean a signal ended the tool.
    EXPECT_TRUE(r.status == 1 || r.status == 2) << r.status << " " << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_EQ(snapshot(), before);
    // None of the refused creates of u leaves a table behind.
    EXPECT_FALSE(std::filesystem::exists(scratch_.Path("u.DBF")));
  }
}

TEST_F(Xbtool, CreateWithForceReplacesTheTableAndDropsItsMemoAndIndex) {
  ASSERT_EQ(Xb("create t NAME,C,5 NOTE,M").status, 0);
  ASSERT_EQ(Xb("index t 'NAMES,F,F,NAME'").status, 0);
  // The new table has one field, so its size is 32+32+1 header bytes plus the end byte; the old
  // memo and index files are removed.
  ASSERT_EQ(Xb("create --force t CODE,N,4").status, 0);
  EXPECT_EQ(Bytes("t.DBF").size(), 32u + 32 + 2);
  EXPECT_FALSE(std::filesystem::exists(scratch_.Path("t.DBT")));
  EXPECT_FALSE(std::filesystem::exists(scratch_.Path("t.mdx")));
}

}  // namespace

// A user who may read a table with its production index but write neither
// the files nor their folder gets from every reading command what a user
// with full rights gets, and nothing is created or changed; an editing
// command is still refused. The semaphore file the index open would create
// cannot be made there, or belongs to another user who is writing.
TEST_F(Xbtool, ReadingCommandsWorkOnFilesTheUserMayOnlyRead) {
  // Switching users needs root; without root, or without setpriv, the test is skipped.
  if (geteuid() != 0) GTEST_SKIP() << "needs root to run xbtool as another user";
  if (std::system("command -v setpriv >/dev/null 2>&1") != 0) GTEST_SKIP() << "setpriv (util-linux) is missing";
  // Runs the tool as uid and gid 65534 with no supplementary groups.
  const std::string nobody = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
  namespace fs = std::filesystem;
  fs::create_directory(scratch_.dir() / "ro");
  ASSERT_EQ(Xb("create ro/t NAME,C,10 NUM,N,5,0").status, 0);
  for (const char* values : {"NAME=pear NUM=30", "NAME=apple NUM=5", "NAME=fig NUM=50"})
    ASSERT_EQ(Xb(std::string("append ro/t.DBF ") + values).status, 0);
  // Three records and two tags, built by the owner in the ro subfolder.
  ASSERT_EQ(Xb("index ro/t.DBF BYNAME,F,F,NAME BYNUM,T,F,NUM").status, 0);

  const std::vector<std::string> readers = {
      "info ro/t.DBF",         "dump ro/t.DBF",          "tags ro/t.DBF",
      "find ro/t.DBF BYNAME fig", "find ro/t.DBF BYNUM 5", "find ro/t.DBF BYNAME kiwi",
      "check ro/t.DBF",        "dump --order BYNAME ro/t.DBF", "dump --order BYNUM ro/t.DBF",
      "eval ro/t.DBF NAME",    "locate ro/t.DBF NAME apple", "peek ro/t.DBF NUM 3"};
  std::vector<Result> expected;
  // Each reader's result, run as the owner with full rights, is what the restricted user must get.
  for (const std::string& args : readers) expected.push_back(Xb(args));
  // find BYNAME fig prints fig's record number first.
  ASSERT_EQ(expected[3].status, 0) << expected[3].err;
  EXPECT_EQ(expected[3].out.substr(0, 2), "3,") << "fig is record 3";

  const fs::perms read_only = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  const fs::perms folder = read_only | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
  // The scratch folder is readable and searchable by everyone but writable only by its owner; the
  // redirect files are opened by the shell before setpriv runs.
  fs::permissions(scratch_.dir(), folder | fs::perms::owner_write);
  struct Case {
    const char* name;
    bool other_users_semaphore;  // a writer of another user has the index open
  };
  // Runs once with no semaphore file and once with one already present, standing for another
  // user's writer.
  for (const Case& c : {Case{"no semaphore file", false}, Case{"another user's semaphore file", true}}) {
    SCOPED_TRACE(c.name);
    // The ro folder is made writable for the owner just long enough to add the semaphore and set
    // each file read-only.
    fs::permissions(scratch_.dir() / "ro", folder | fs::perms::owner_write);
    const std::string semaphore = scratch_.Path("ro/t.@S@");
    if (c.other_users_semaphore) qptest::WriteBytes(semaphore, {1, 0, 7, 0});
    std::vector<std::pair<fs::path, std::vector<uint8_t>>> before;
    for (const auto& entry : fs::directory_iterator(scratch_.dir() / "ro")) {
      // Each file is made read-only for everyone, and its bytes are kept for the comparison after
      // the run.
      fs::permissions(entry.path(), read_only);
      before.emplace_back(entry.path(), qptest::ReadBytes(entry.path().string()));
    }
    // The folder is then readable and searchable only, so no new file can be made in it.
    fs::permissions(scratch_.dir() / "ro", folder);

    for (size_t i = 0; i < readers.size(); ++i) {
      const Result r = Xb(readers[i], nobody);
      // Status, stdout and stderr must each equal the owner's run exactly.
      EXPECT_EQ(r.status, expected[i].status) << readers[i] << ": " << r.err;
      EXPECT_EQ(r.out, expected[i].out) << readers[i];
      EXPECT_EQ(r.err, expected[i].err) << readers[i];
    }
    // An append is an edit, so it is still refused with File access denied and status 1.
    const Result append = Xb("append ro/t.DBF NAME=kiwi NUM=1", nobody);
    EXPECT_EQ(append.status, 1);
    EXPECT_NE(append.err.find("File access denied"), std::string::npos) << append.err;

    size_t files = 0;
    // Every file in the folder afterwards must have existed before with unchanged bytes, and equal
    // counts show that nothing was added.
    for (const auto& entry : fs::directory_iterator(scratch_.dir() / "ro")) {
      ++files;
      const auto kept = std::find_if(before.begin(), before.end(), [&](const auto& b) { return b.first == entry.path(); });
      ASSERT_NE(kept, before.end()) << "created " << entry.path();
      EXPECT_EQ(qptest::ReadBytes(entry.path().string()), kept->second) << "changed " << entry.path();
    }
    EXPECT_EQ(files, before.size());
    // The folder is made writable again so the semaphore can be removed and the next case can
    // prepare the folder.
    fs::permissions(scratch_.dir() / "ro", folder | fs::perms::owner_write);
    fs::remove(semaphore);
  }
}

// In a folder holding test.dbf and TEST.DBF (each with its index), every
// command given "test.dbf" works on test.dbf; "append test.dbf" used to
// write into TEST.DBF and exit 0.
TEST_F(Xbtool, EveryCommandOpensTheTableOfExactlyTheNameGiven) {
  namespace fs = std::filesystem;
  // TEST.DBF and its index are built in a subfolder and then moved beside test.dbf, so both names
  // sit in one folder on a filesystem that keeps them apart.
  fs::create_directory(scratch_.dir() / "up");
  ASSERT_EQ(Xb("create test.dbf NAME,C,10").status, 0);
  ASSERT_EQ(Xb("append test.dbf NAME=lower").status, 0);
  ASSERT_EQ(Xb("index test.dbf LOW,F,F,NAME").status, 0);
  ASSERT_EQ(Xb("create up/TEST.DBF NAME,C,10").status, 0);
  ASSERT_EQ(Xb("append up/TEST.DBF NAME=UPPER").status, 0);
  ASSERT_EQ(Xb("index up/TEST.DBF UP,F,F,NAME").status, 0);
  for (const char* file : {"TEST.DBF", "TEST.MDX"}) fs::rename(scratch_.dir() / "up" / file, scratch_.dir() / file);

  // tags prints each tag spec and then a blank line; only test.dbf's LOW tag appears.
  EXPECT_EQ(Xb("tags test.dbf").out, "LOW,F,F,NAME\n\n");
  EXPECT_EQ(Xb("check test.dbf").out, "OK\n");
  // find prints the record number, the deletion mark and the fields.
  EXPECT_EQ(Xb("find test.dbf LOW lower").out, "1,,lower\n");
  EXPECT_EQ(Xb("peek test.dbf NAME 1").out, "lower     \n");
  EXPECT_EQ(Xb("dump --order LOW test.dbf").out, "*,NAME\n,lower\n");
  // The append reaches test.dbf only; TEST.DBF keeps its single UPPER record and its own UP tag.
  const Result append = Xb("append test.dbf NAME=added");
  EXPECT_EQ(append.status, 0) << append.err;
  EXPECT_EQ(Xb("dump test.dbf").out, "*,NAME\n,lower\n,added\n");
  EXPECT_EQ(Xb("dump TEST.DBF").out, "*,NAME\n,UPPER\n");
  EXPECT_EQ(Xb("check test.dbf").out, "OK\n");
  EXPECT_EQ(Xb("tags TEST.DBF").out, "UP,F,F,NAME\n\n");
}

// A write to a table whose index is damaged or missing would leave the
// index behind the table: it is refused, the message says what is wrong
// and how to mend it, and the command it gives does.
TEST_F(Xbtool, EditingATableWithADamagedOrMissingIndexSaysHowToRebuildIt) {
  ASSERT_EQ(Xb("create t NAME,C,10 NUM,N,4").status, 0);
  ASSERT_EQ(Xb("append t.DBF NAME=pear NUM=3").status, 0);
  ASSERT_EQ(Xb("index t.DBF NAMES,F,F,NAME 'BIG,T,F,upper(NAME)' 'NUM > 1'").status, 0);
  std::vector<uint8_t> index = Bytes("t.MDX");
  // Reads a little-endian 16-bit block number at offset 544 and scales it by 512-byte blocks. The
  // first two bytes of that block give a second block, and the whole second block is then filled
  // with 0xEE.
  const size_t tag = (index[544] | index[545] << 8) * 512u;
  const size_t root = (index[tag] | index[tag + 1] << 8) * 512u;
  std::fill(index.begin() + static_cast<long>(root), index.begin() + static_cast<long>(root) + 512, 0xEE);
  qptest::WriteBytes(scratch_.Path("t.MDX"), index);
  // The table's bytes are kept to check that each refused command leaves the .DBF untouched.
  const std::vector<uint8_t> table = Bytes("t.DBF");

  // Each edit, and check, exits 1, says the .MDX is damaged, and prints the index command that
  // rebuilds every tag with its expression and FOR condition.
  for (const char* command : {"append t.DBF NAME=fig NUM=5", "replace t.DBF 1 NAME=apple", "delete t.DBF 1",
                              "pack t.DBF", "check t.DBF"}) {
    const Result r = Xb(command);
    EXPECT_EQ(r.status, 1) << command;
    EXPECT_NE(r.err.find("the index file " + scratch_.Path("t.MDX") + " is damaged"), std::string::npos)
        << command << ": " << r.err;
    EXPECT_NE(r.err.find("  xbtool index 't.DBF' 'NAMES,F,F,NAME' 'BIG,T,F,upper(NAME)' 'NUM > 1'\n"),
              std::string::npos)
        << command << ": " << r.err;
    EXPECT_EQ(Bytes("t.DBF"), table) << command;
  }
  // Running exactly the printed command rebuilds the index, and edits then work again.
  ASSERT_EQ(Xb("index 't.DBF' 'NAMES,F,F,NAME' 'BIG,T,F,upper(NAME)' 'NUM > 1'").status, 0);
  EXPECT_EQ(Xb("append t.DBF NAME=fig NUM=5").status, 0);
  EXPECT_EQ(Xb("check t.DBF").out, "OK\n");

  // With the .MDX gone its tags cannot be read, so the message offers a generic command form
  // instead.
  std::filesystem::remove(scratch_.Path("t.MDX"));
  const Result missing = Xb("append t.DBF NAME=kiwi NUM=7");
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("the index file " + scratch_.Path("t.MDX") + " is missing"), std::string::npos)
      << missing.err;
  EXPECT_NE(missing.err.find("  xbtool index 't.DBF' TAG,D,U,EXPR ..."), std::string::npos) << missing.err;
}

// A header length one byte too large shifts every record by a byte; such
// a table is refused, and check says what is wrong and how to mend it.
TEST_F(Xbtool, CheckExplainsAHeaderLengthThatDisagreesWithTheFieldsAndHowToMendIt) {
  ASSERT_EQ(Xb("create t NAME,C,10 NUM,N,4").status, 0);
  ASSERT_EQ(Xb("append t.DBF NAME=pear NUM=3").status, 0);
  // Two fields give a header of 32+2*32+1 = 97 bytes, stored at byte 8; writing 98 makes every
  // record start one byte late.
  std::vector<uint8_t> bytes = Bytes("t.DBF");
  ASSERT_EQ(bytes[8], 97);
  bytes[8] = 98;
  qptest::WriteBytes(scratch_.Path("t.DBF"), bytes);
  // pack refuses the table and leaves its bytes unchanged.
  const Result pack = Xb("pack t.DBF");
  EXPECT_EQ(pack.status, 1);
  EXPECT_NE(pack.err.find("Header length does not match the field descriptors"), std::string::npos) << pack.err;
  EXPECT_EQ(Bytes("t.DBF"), bytes);

  const Result check = Xb("check t.DBF");
  EXPECT_EQ(check.status, 1);
  EXPECT_NE(check.out.find("the header length (bytes 8 and 9) is 98, but the field descriptors and their "
                           "terminator end at byte 97"),
            std::string::npos)
      << check.out;
  // The printed mend uses dd to write octal 141 (97) and a zero byte into bytes 8 and 9, without
  // truncating the file.
  const std::string mend = "printf '\\141\\000' | dd of='" + scratch_.Path("t.DBF") + "' bs=1 seek=8 count=2 conv=notrunc";
  ASSERT_NE(check.out.find("  " + mend + "\n"), std::string::npos) << check.out;
  ASSERT_EQ(std::system((mend + " 2>/dev/null").c_str()), 0);
  // Once mended, the record reads back correctly; NUM, four wide, shows as three blanks and 3.
  EXPECT_EQ(Xb("dump t.DBF").out, "*,NAME,NUM\n,pear,   3\n");
}

// While another program has the table to itself (packing it, building its
// index), every command waits as long as --wait says, and then says what
// it waited for.
TEST_F(Xbtool, EveryCommandWaitsForATableAnotherProgramHasToItself) {
  ASSERT_EQ(Xb("create t NAME,C,10").status, 0);
  ASSERT_EQ(Xb("append t.DBF NAME=pear").status, 0);
  ASSERT_EQ(Xb("index t.DBF NAMES,F,F,NAME").status, 0);
  {
    // Holds t.DBF with mode 0x12, the file_mode an exclusive Use records.
    qptest::FileHolder packing(scratch_.Path("t.DBF"), 0x12);
    ASSERT_EQ(packing.result(), 0);
    // --wait 0 fails at once. --wait 1 fails after one second for both a read and an edit, and the
    // message says it waited.
    for (const char* command : {"--wait 0 dump t.DBF", "--wait 1 find t.DBF NAMES pear", "--wait 1 append t.DBF NAME=fig"}) {
      const Result r = Xb(command);
      EXPECT_EQ(r.status, 1) << command;
      EXPECT_NE(r.err.find("File sharing violation"), std::string::npos) << command << ": " << r.err;
      if (std::string(command).find("--wait 1") == 0) {
        EXPECT_NE(r.err.find("(waited 1 second while another program had it to itself)"), std::string::npos)
            << command << ": " << r.err;
      }
    }
    // Releases the hold after 300 ms while the --wait 30 append is still retrying; that append
    // then succeeds.
    std::thread done([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      packing.Release();
    });
    const Result waited = Xb("--wait 30 append t.DBF NAME=fig");
    done.join();
    EXPECT_EQ(waited.status, 0) << waited.err;
  }
  // fig was appended as record 2 and is in the NAMES tag.
  EXPECT_EQ(Xb("find t.DBF NAMES fig").out, "2,,fig\n");
}

// A pack stopped between its commit and its last rename: check says so,
// and the open it makes finishes the switch.
TEST_F(Xbtool, CheckReportsAPackThatDidNotFinishAndTheOpenFinishesIt) {
  ASSERT_EQ(Xb("create t NAME,C,10").status, 0);
  for (const char* name : {"NAME=pear", "NAME=fig", "NAME=kiwi"}) ASSERT_EQ(Xb(std::string("append t.DBF ") + name).status, 0);
  ASSERT_EQ(Xb("index t.DBF NAMES,F,F,NAME").status, 0);
  // Keeps copies of the table and index from before the delete and the pack.
  std::filesystem::copy_file(scratch_.Path("t.DBF"), scratch_.Path("keep.DBF"));
  std::filesystem::copy_file(scratch_.Path("t.MDX"), scratch_.Path("keep.MDX"));
  ASSERT_EQ(Xb("delete t.DBF 2").status, 0);
  ASSERT_EQ(Xb("pack t.DBF").status, 0);
  // The packed files as side files beside the old ones, and the journal.
  std::filesystem::rename(scratch_.Path("t.DBF"), scratch_.Path("t.$PD"));
  std::filesystem::rename(scratch_.Path("t.MDX"), scratch_.Path("t.$PX"));
  std::filesystem::rename(scratch_.Path("keep.DBF"), scratch_.Path("t.DBF"));
  std::filesystem::rename(scratch_.Path("keep.MDX"), scratch_.Path("t.MDX"));
  // Recreates a pack stopped after its commit: the packed files sit under side names, the old
  // files are back in place, and the journal pairs each side name with the name it replaces.
  const std::string journal = "QUILLPAD PACK 1\nt.$PX|t.MDX\nt.$PD|t.DBF\nEND\n";
  qptest::WriteBytes(scratch_.Path("t.$PK"), std::vector<uint8_t>(journal.begin(), journal.end()));

  const Result check = Xb("check t.DBF");
  EXPECT_EQ(check.status, 0) << check.err;
  // check reports the unfinished pack with the journal's path and completes it before finding the
  // table OK. The dump then shows pear and kiwi without fig, and the journal is gone.
  EXPECT_EQ(check.out, "a pack of t.DBF stopped before it had switched every file (" + scratch_.Path("t.$PK") +
                           "): finished now, the table, memo and index are the packed ones\nOK\n");
  EXPECT_EQ(Xb("dump t.DBF").out, "*,NAME\n,pear\n,kiwi\n");
  EXPECT_FALSE(std::filesystem::exists(scratch_.Path("t.$PK")));
}

// A memo file cut short: dump --memo names every memo it cannot read and
// exits 1, instead of printing their block numbers as if they were texts.
TEST_F(Xbtool, DumpNamesTheMemosItCannotRead) {
  ASSERT_EQ(Xb("create m NAME,C,4 NOTE,M").status, 0);
  ASSERT_EQ(Xb("append m.DBF NAME=a").status, 0);
  qptest::WriteBytes(scratch_.Path("text"), std::vector<uint8_t>(600, 'x'));
  // A 600-byte text becomes record 1's memo.
  ASSERT_EQ(Xb("setmemo m.DBF 1 NOTE text").status, 0);
  std::vector<uint8_t> memo = Bytes("m.DBT");
  // The memo file is cut to its first 512 bytes, so the stored memo reaches past the end of the
  // file.
  memo.resize(512);
  qptest::WriteBytes(scratch_.Path("m.DBT"), memo);
  const Result dump = Xb("dump --memo m.DBF");
  EXPECT_EQ(dump.status, 1);
  // dump --memo exits 1 and names the record and field whose memo it cannot read.
  EXPECT_NE(dump.err.find("xbtool: record 1, field NOTE: the memo cannot be read ("), std::string::npos) << dump.err;
  EXPECT_NE(dump.err.find("lies beyond the end"), std::string::npos) << dump.err;
}

// An import into a table another program has open goes row by row under
// the append lock, each row with its keys; one into a table nobody uses
// goes in bulk and rebuilds the tags at the end. Either way every tag
// holds every row, and memos read back.
TEST_F(Xbtool, ImportKeepsEveryTagWhetherTheTableIsInUseOrNot) {
  // Runs once with the table held open by another holder in mode 0x42, the shared file_mode, and
  // once with nobody using it.
  for (const bool in_use : {true, false}) {
    SCOPED_TRACE(in_use ? "in use" : "not in use");
    // Files from the previous round are removed so that create starts fresh.
    std::filesystem::remove(scratch_.Path("t.DBF"));
    std::filesystem::remove(scratch_.Path("t.DBT"));
    std::filesystem::remove(scratch_.Path("t.MDX"));
    ASSERT_EQ(Xb("create t NAME,C,10 N,N,5 NOTE,M").status, 0);
    ASSERT_EQ(Xb("index t NAMES,F,F,NAME NS,T,F,N").status, 0);
    {
      std::ofstream csv(scratch_.Path("in.csv"));
      csv << "NAME,N,NOTE\n";
      // 20000 rows; row n has NAME "n" followed by the number, N equal to n, and the memo text
      // "memo n".
      for (int n = 0; n < 20000; ++n) csv << "n" << n << "," << n << ",memo " << n << "\n";
    }
    std::unique_ptr<qptest::FileHolder> holder;
    if (in_use) {
      holder = std::make_unique<qptest::FileHolder>(scratch_.Path("t.DBF"), 0x42);
      ASSERT_EQ(holder->result(), 0);
    }
    const Result imported = Xb("import in.csv t");
    EXPECT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(imported.out, "20000 records imported\n");
    // The holder is released before the checks, so the later commands run with no other opener.
    holder.reset();
    EXPECT_EQ(Xb("check t").out, "OK\n");
    // rfind at position 0 tests for a prefix: n19999 is the 20000th row and so record 20000.
    EXPECT_EQ(Xb("find t NAMES n19999").out.rfind("20000,,n19999,19999,", 0), 0u);
    // NS, with T in its second place, lists the largest N first.
    EXPECT_EQ(Xb("dump --order NS t").out.rfind("*,NAME,N,NOTE\n,n19999,19999,", 0), 0u);
    // getmemo prints the memo text with no trailing newline.
    EXPECT_EQ(Xb("getmemo t 20000 NOTE").out, "memo 19999");
  }
}
