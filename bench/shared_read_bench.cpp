// Reads and writes of a notes-shaped table opened the way the program opens
// it (shared, locks taken, production index of five tags, a memo per
// record), beside the floor every read is measured against: a raw read of
// the same table file in 64 KB blocks, with each record split into its
// fields. The same reads are repeated on the table opened exclusively, so
// the price of sharing shows in one run.
//
// Phases, each timed on its own:
//   append      ALock, memo written, Append, Unlock per record
//   rebuild     Reindex of the five tags (table exclusive)
//   find        100,000 random FindExact on the BOARD tag
//   tag scan    GoTop, Skip(1) to EOF in BOARD order
//   record scan GoTop, Skip(1) to EOF in natural order (index open), every
//               field read from the record; then the same with no index open
//   pack        every tenth record deleted (RLock, DeleteRec, Unlock), then
//               Pack (memo file included)
//
// Usage: shared_read_bench [--large | --records N] [--dir DIR]
//        (10,000 records; 1,000,000 with --large)
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/index/expr_hooks.h"
#include "engine/index/index_build.h"
#include "engine/index/index_check.h"
#include "engine/index/index_hooks.h"
#include "engine/index/index_open.h"
#include "engine/index/index_search.h"
#include "engine/memo/memo_blob.h"
#include "engine/memo/memo_hooks.h"
#include "engine/table/xbase.h"
#include "platform/file.h"

namespace {

using Clock = std::chrono::steady_clock;
double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

// Field numbers of the table below.
enum Field { kBoard = 1, kHandle, kShowing, kAlarm, kExpire, kDesc, kText, kCreated, kMemo, kFieldCount = kMemo };

const std::vector<xb::TagDefinition> kTags = {{"BOARD", "UPPER(NOTEBOARD)", "", false, false},
                                              {"HANDLE", "HANDLE", "", false, false},
                                              {"SHOWING", "SHOWING", "", false, false},
                                              {"ALARMACT", "ALARMACT", "", false, false},
                                              {"EXPIREACT", "EXPIREACT", "", false, false}};

std::string Board(std::mt19937& rng) {
  static const char* words[] = {"Groceries", "work", "Home", "ideas", "Phone", "travel", "Books", "misc"};
  char buf[64];
  std::snprintf(buf, sizeof buf, "%s %07u", words[rng() % 8], static_cast<unsigned>(rng() % 10000000));
  return buf;
}

bool MakeTable(const std::string& table) {
  std::vector<xb::FieldDesc> fields(kFieldCount);
  fields[kBoard - 1] = {"NOTEBOARD", 'C', 50, 0, 0};
  fields[kHandle - 1] = {"HANDLE", 'N', 10, 0, 0};
  fields[kShowing - 1] = {"SHOWING", 'C', 1, 0, 0};
  fields[kAlarm - 1] = {"ALARMACT", 'C', 1, 0, 0};
  fields[kExpire - 1] = {"EXPIREACT", 'C', 1, 0, 0};
  fields[kDesc - 1] = {"DESC", 'C', 100, 0, 0};
  fields[kText - 1] = {"TEXT", 'C', 108, 0, 0};
  fields[kCreated - 1] = {"DATECREATE", 'D', 8, 0, 0};
  fields[kMemo - 1] = {"MEMO", 'M', 10, 0, 0};
  xb::DbfFile scratch;
  if (!xb::CreateDbf(scratch, table, fields)) return false;
  if (!xb::Use(table + " EXCLUSIVE")) return false;
  const bool built = xb::MakeIndex(kTags, "");
  xb::SetProductionIndexFlag(true);
  xb::CloseAll();
  return built;
}

bool WriteMemo(const std::string& text) {
  const int32_t block = xb::CreateBlobDescriptor(false, 0, static_cast<int>(xb::BlobMode::kWrite),
                                                 static_cast<uint32_t>(text.size()));
  if (xb::ErrorCode() != 0) return false;
  if (xb::WriteBlobStream(text.data(), static_cast<int32_t>(text.size())) != static_cast<int32_t>(text.size()))
    return false;
  if (!xb::DestroyBlobDescriptor()) return false;
  return xb::PutSwapMemoBlock(*xb::CurrentArea(), kMemo, block);
}

bool AppendOne(std::mt19937& rng, int handle, std::vector<std::string>& boards) {
  xb::WorkArea& area = *xb::CurrentArea();
  xb::ClearRecord();
  boards.push_back(Board(rng));
  xb::PutSwapText(area, kBoard, boards.back());
  xb::PutSwapInt(area, kHandle, handle);
  xb::PutSwapText(area, kShowing, rng() % 2 ? "Y" : "N");
  xb::PutSwapText(area, kAlarm, rng() % 5 ? "N" : "Y");
  xb::PutSwapText(area, kExpire, rng() % 7 ? "N" : "Y");
  xb::PutSwapText(area, kDesc, "Note " + std::to_string(handle) + " about " + boards.back());
  xb::PutSwapText(area, kText, "call the garage about the brakes, buy milk, eggs and bread, book the dentist");
  xb::PutSwapText(area, kCreated, "12/13/26");
  if (!xb::ALock()) return false;
  const std::string memo = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Sans;}}\\f0\\fs18 Note " +
                           std::to_string(handle) + ": " + boards.back() +
                           ", call the garage about the brakes and buy milk, eggs and bread.\\par}";
  const bool ok = WriteMemo(memo) && xb::Append();
  xb::Unlock();
  return ok;
}

// Reads every field of the current record the way a client reading many
// records does, without copying the texts, so the scan pays for the
// record's conversion as well as its read (the floor splits its fields).
size_t TouchFields() {
  const xb::WorkArea& area = *xb::CurrentArea();
  size_t sum = 0;
  for (const int field : {kBoard, kShowing, kAlarm, kExpire, kDesc, kText, kCreated})
    sum += xb::GetSwapTextView(area, field).size();
  sum += static_cast<size_t>(xb::GetSwapInt(area, kHandle)) + static_cast<size_t>(xb::GetSwapMemoBlock(area, kMemo));
  return sum;
}

struct Scan {
  long records = 0;
  double seconds = 0;
};

Scan ScanTable(bool all_fields) {
  Scan scan;
  size_t sink = 0;
  const auto start = Clock::now();
  xb::GoTop();
  while (!xb::dEOF()) {
    ++scan.records;
    if (all_fields) sink += TouchFields();
    xb::Skip(1);
    if (xb::ErrorCode() != 0) break;
  }
  scan.seconds = Seconds(start);
  if (sink == 1) std::puts("");
  return scan;
}

double Finds(std::mt19937& rng, const std::vector<std::string>& boards, int count, int& found) {
  std::vector<std::string> keys;
  keys.reserve(static_cast<size_t>(count));
  std::uniform_int_distribution<size_t> pick(0, boards.size() - 1);
  for (int i = 0; i < count; ++i) {
    std::string key = boards[pick(rng)];
    for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    keys.push_back(std::move(key));
  }
  found = 0;
  const auto start = Clock::now();
  for (const std::string& key : keys) found += xb::FindExact(key) ? 1 : 0;
  return Seconds(start);
}

// The floor: the table file read in 64 KB blocks, each record split into
// its fields (the character fields copied out, the number parsed).
double RawReadAndSplit(const std::string& path, long& records) {
  std::unique_ptr<platform::File> file;
  if (platform::Files().Open(path, platform::open_mode::kReadOnlyShared, file) != 0) return 0;
  std::vector<uint8_t> head(32);
  size_t got = 0;
  file->ReadAt(0, head, got);
  const uint32_t count = head[4] | head[5] << 8 | head[6] << 16 | static_cast<uint32_t>(head[7]) << 24;
  const uint16_t header_length = static_cast<uint16_t>(head[8] | head[9] << 8);
  const uint16_t record_length = static_cast<uint16_t>(head[10] | head[11] << 8);
  const auto start = Clock::now();
  std::vector<uint8_t> block(65536 / record_length * record_length);
  char board[51], desc[101], text[109];
  size_t sink = 0;
  records = 0;
  for (uint64_t offset = header_length; records < static_cast<long>(count); offset += block.size()) {
    if (file->ReadAt(offset, block, got) != 0 || got < record_length) break;
    for (size_t at = 0; at + record_length <= got && records < static_cast<long>(count); at += record_length) {
      const uint8_t* r = &block[at];
      std::memcpy(board, r + 1, 50);
      std::memcpy(desc, r + 64, 100);
      std::memcpy(text, r + 164, 108);
      board[50] = desc[100] = text[108] = 0;
      sink += std::strtol(reinterpret_cast<const char*>(r + 51), nullptr, 10) + board[0] + desc[0] + text[0] +
              (r[0] == '*');
      ++records;
    }
  }
  const double seconds = Seconds(start);
  if (sink == 1) std::puts("");
  return seconds;
}

void Row(const char* what, long count, double seconds, double floor_rate) {
  const double rate = seconds > 0 ? count / seconds : 0;
  std::printf("%-46s %9ld %9.3f %12.0f", what, count, seconds, rate);
  if (floor_rate > 0) std::printf(" %9.1f%%", 100.0 * rate / floor_rate);
  std::printf("\n");
}

bool Fail(const char* step) {
  std::fprintf(stderr, "%s failed: %d %s\n", step, xb::ErrorCode(), xb::ErrorText().c_str());
  return false;
}

bool Run(const std::string& folder, int records) {
  const std::string table = folder + "/notes";
  const std::string path = table + ".dbf";
  if (!MakeTable(table)) return Fail("create");
  std::mt19937 rng(12345);
  std::vector<std::string> boards;
  boards.reserve(static_cast<size_t>(records));

  std::printf("\n%d records\n%-46s %9s %9s %12s %10s\n", records, "phase", "records", "seconds", "records/s",
              "of floor");
  long raw_records = 0;
  // Appends, shared, as the program writes.
  if (!xb::Use(table) || !xb::SetIndexTo("")) return Fail("open shared");
  auto start = Clock::now();
  for (int i = 0; i < records; ++i)
    if (!AppendOne(rng, i + 1, boards)) return Fail("append");
  Row("append, 5 tags + memo (shared)", records, Seconds(start), 0);
  xb::CloseAll();

  // The floor, read after the appends so the page cache is as warm for it
  // as for the scans.
  double raw_seconds = RawReadAndSplit(path, raw_records);
  for (int i = 0; i < 2; ++i) raw_seconds = std::min(raw_seconds, RawReadAndSplit(path, raw_records));
  const double floor_rate = raw_seconds > 0 ? raw_records / raw_seconds : 0;
  Row("raw read 64 KB + field split (floor)", raw_records, raw_seconds, floor_rate);

  for (const bool exclusive : {false, true}) {
    const char* mode = exclusive ? "exclusive" : "shared";
    if (!xb::Use(exclusive ? table + " EXCLUSIVE" : table) || !xb::SetIndexTo("")) return Fail("open");
    const int find_count = 100000;
    if (!xb::SetOrderToTag("BOARD")) return Fail("order");
    int found = 0;
    const double find_seconds = Finds(rng, boards, find_count, found);
    Row((std::string("random FindExact (") + mode + ")").c_str(), find_count, find_seconds, 0);
    if (found != find_count) std::printf("  (only %d of %d found)\n", found, find_count);
    const Scan tag = ScanTable(false);
    Row((std::string("scan in tag order (") + mode + ")").c_str(), tag.records, tag.seconds, floor_rate);
    xb::Set_Order_To(0);
    const Scan natural = ScanTable(true);
    Row((std::string("scan in record order, all fields (") + mode + ")").c_str(), natural.records, natural.seconds,
        floor_rate);
    if (tag.records != records || natural.records != records)
      std::printf("  (scans saw %ld and %ld of %d records)\n", tag.records, natural.records, records);
    xb::CloseAll();
    // The table layer alone: no index open, so no step asks the index layer
    // anything.
    if (!xb::Use(exclusive ? table + " EXCLUSIVE" : table)) return Fail("open without index");
    const Scan bare = ScanTable(true);
    Row((std::string("scan in record order, no index open (") + mode + ")").c_str(), bare.records, bare.seconds,
        floor_rate);
    if (bare.records != records) std::printf("  (scan saw %ld of %d records)\n", bare.records, records);
    xb::CloseAll();
  }

  if (!xb::Use(table + " EXCLUSIVE") || !xb::SetIndexTo("")) return Fail("open exclusive");
  start = Clock::now();
  if (!xb::Reindex()) return Fail("reindex");
  Row("rebuild 5 tags (exclusive)", records, Seconds(start), 0);
  xb::CloseAll();

  if (!xb::Use(table) || !xb::SetIndexTo("")) return Fail("open shared");
  for (int n = 1; n <= records; n += 10) {
    xb::Go(n);
    if (!xb::RLock() || !xb::DeleteRec()) return Fail("delete");
    xb::Unlock();
  }
  xb::CloseAll();
  if (!xb::Use(table) || !xb::SetIndexTo("")) return Fail("open shared");
  start = Clock::now();
  if (!xb::Pack()) return Fail("pack");
  Row("pack, 10% deleted, memo file included", records, Seconds(start), 0);
  const bool verified = xb::VerifyIndexFile(*xb::CurrentArea()).empty();
  if (!verified) std::printf("  index faults after pack\n");
  xb::CloseAll();
  return verified;
}

}  // namespace

int main(int argc, char** argv) {
  int records = 10000;
  std::filesystem::path dir = std::filesystem::temp_directory_path();
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--large") == 0) records = 1000000;
    else if (std::strcmp(argv[i], "--records") == 0 && i + 1 < argc) records = std::atoi(argv[++i]);
    else if (std::strcmp(argv[i], "--dir") == 0 && i + 1 < argc) dir = argv[++i];
  }
  const std::string folder = (dir / ("shared_read_bench_" + std::to_string(getpid()))).string();
  std::filesystem::create_directories(folder);
  xb::SetReportErrors(false);
  xb::ExpressionInit();
  xb::IndexInit();
  xb::MemoInit();
  xb::Switches().ansi_tables = true;
  const bool ok = Run(folder, records);
  std::filesystem::remove_all(folder);
  return ok ? 0 : 1;
}
