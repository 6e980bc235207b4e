// Quillpad's engine in xbase64_bench, used as the program uses it: tables
// opened shared (network mode, real locks), the production index, memos
// through blob descriptors.
#include <chrono>
#include <cstdio>

#include "bench/xbase64/side.h"
#include "engine/index/expr_hooks.h"
#include "engine/index/index_build.h"
#include "engine/index/index_hooks.h"
#include "engine/index/index_open.h"
#include "engine/index/index_search.h"
#include "engine/memo/memo_blob.h"
#include "engine/memo/memo_hooks.h"
#include "engine/table/xbase.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;
double Since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// One-based field numbers in kNoteFields order (kBoard 1 to kMemo 9), used by every PutSwap and
// GetSwap call. They must change whenever kNoteFields changes.
enum Field { kBoard = 1, kHandle, kShowing, kAlarm, kExpire, kDesc, kText, kCreated, kMemo };

// Returns a default Timed, whose seconds of -1 make ok() false.
Timed Failed(const char* step) {
  std::fprintf(stderr, "quillpad: %s failed: %d %s\n", step, xb::ErrorCode(),
               xb::ErrorText().c_str());
  return {};
}

std::vector<xb::TagDefinition> Tags() {
  std::vector<xb::TagDefinition> tags;
  for (const TagSpec& t : kNoteTags) tags.push_back({t.name, t.expression, "", false, false});
  return tags;
}

// YYYYMMDD as the engine's date text under the default settings.
std::string DateText(const std::string& yyyymmdd) {
  // Reorders YYYYMMDD to MM/DD/YY: "20230510" becomes "05/10/23".
  return yyyymmdd.substr(4, 2) + "/" + yyyymmdd.substr(6, 2) + "/" + yyyymmdd.substr(2, 2);
}

class QuillpadSide : public Side {
 public:
  // The function-local static runs the engine setup once per process, although Round makes a fresh
  // side every round.
  explicit QuillpadSide(const std::string& folder)
      : plain_(folder + "/qp_plain"), tagged_(folder + "/qp_tagged") {
    static const bool initialized = [] {
      xb::SetReportErrors(false);
      xb::ExpressionInit();
      xb::IndexInit();
      xb::MemoInit();
      xb::Switches().ansi_tables = true;
      return true;
    }();
    (void)initialized;
  }
  const char* name() const override { return "quillpad"; }

  Timed AppendPlain(std::span<const NoteRow> rows) override {
    if (!Create(plain_, false)) return Failed("create plain");
    return Append(plain_, false, rows);
  }

  Timed ScanRecords() override { return Scan(false); }
  Timed ScanMemos() override { return Scan(true); }

  // Closing falls outside the clock and happens even when MakeIndex fails. Items count one key per
  // record per tag: 10,000 records give 50,000.
  Timed BuildTags() override {
    if (!xb::Use(plain_ + " EXCLUSIVE")) return Failed("open for the build");
    const auto start = Clock::now();
    const bool built = xb::MakeIndex(Tags(), "");
    xb::SetProductionIndexFlag(true);
    Timed t{Since(start), xb::RecCount() * static_cast<long>(kNoteTags.size()), 0};
    xb::CloseAll();
    return built ? t : Failed("MakeIndex");
  }

  // Opens the plain table shared and orders it by BOARD. Check counts the hits, which should equal
  // keys.size() because every key comes from a row.
  Timed Finds(const std::vector<std::string>& keys) override {
    if (!xb::Use(plain_) || !xb::SetIndexTo("") || !xb::SetOrderToTag("BOARD"))
      return Failed("open for finds");
    long long found = 0;
    const auto start = Clock::now();
    for (const std::string& key : keys) found += xb::FindExact(key) ? 1 : 0;
    Timed t{Since(start), static_cast<long>(keys.size()), found};
    xb::CloseAll();
    return t;
  }

  Timed AppendIndexed(std::span<const NoteRow> rows) override {
    if (!Create(tagged_, true)) return Failed("create tagged");
    return Append(tagged_, true, rows);
  }

  // Deletes records 1, 11, 21 and so on, each under a record lock and before the clock starts.
  // With 10,000 records that is 1,000 deleted, and the check is the count left after Pack.
  Timed Pack() override {
    if (!xb::Use(tagged_) || !xb::SetIndexTo("")) return Failed("open for pack");
    const int32_t count = xb::RecCount();
    for (int32_t n = 1; n <= count; n += 10) {
      xb::Go(n);
      if (!xb::RLock() || !xb::DeleteRec()) return Failed("delete");
      xb::Unlock();
    }
    const auto start = Clock::now();
    const bool packed = xb::Pack();
    Timed t{Since(start), count, xb::RecCount()};
    xb::CloseAll();
    return packed ? t : Failed("pack");
  }

 private:
  // For the tagged table, the five tags are built on the still-empty table, so later appends must
  // keep them up to date.
  static bool Create(const std::string& table, bool tagged) {
    std::vector<xb::FieldDesc> fields;
    for (const FieldSpec& f : kNoteFields)
      fields.push_back({f.name, f.type, static_cast<uint8_t>(f.length), 0, 0});
    xb::DbfFile scratch;
    if (!xb::CreateDbf(scratch, table, fields)) return false;
    if (!tagged) return true;
    if (!xb::Use(table + " EXCLUSIVE")) return false;
    const bool built = xb::MakeIndex(Tags(), "");
    xb::SetProductionIndexFlag(true);
    xb::CloseAll();
    return built;
  }

  // The memo is written first, through a descriptor opened for writing. A returned block of zero
  // counts as failure. The block number goes into the MEMO field of the record buffer only after
  // the descriptor is destroyed.
  static bool WriteMemo(const std::string& text) {
    const int32_t block =
        xb::CreateBlobDescriptor(false, 0, static_cast<int>(xb::BlobMode::kWrite));
    if (block == 0) return false;
    if (xb::WriteBlobStream(text.data(), static_cast<int32_t>(text.size())) !=
        static_cast<int32_t>(text.size()))
      return false;
    if (!xb::DestroyBlobDescriptor()) return false;
    return xb::PutSwapMemoBlock(*xb::CurrentArea(), kMemo, block);
  }

  // Fields go into the buffer before the append lock is taken. The lock then covers both the memo
  // write and the append, and it is released whether or not either one succeeded.
  static bool AppendOne(const NoteRow& row) {
    xb::WorkArea& area = *xb::CurrentArea();
    xb::ClearRecord();
    xb::PutSwapText(area, kBoard, row.board);
    xb::PutSwapInt(area, kHandle, row.handle);
    xb::PutSwapText(area, kShowing, std::string(1, row.showing));
    xb::PutSwapText(area, kAlarm, std::string(1, row.alarm));
    xb::PutSwapText(area, kExpire, std::string(1, row.expire));
    xb::PutSwapText(area, kDesc, row.desc);
    xb::PutSwapText(area, kText, row.text);
    xb::PutSwapText(area, kCreated, DateText(row.created));
    if (!xb::ALock()) return false;
    const bool ok = WriteMemo(row.memo) && xb::Append();
    xb::Unlock();
    return ok;
  }

  // The check is RecCount after the appends, which both sides must agree on.
  static Timed Append(const std::string& table, bool indexed, std::span<const NoteRow> rows) {
    if (!xb::Use(table)) return Failed("open for appends");
    if (indexed && !xb::SetIndexTo("")) return Failed("open the index");
    const auto start = Clock::now();
    for (const NoteRow& row : rows)
      if (!AppendOne(row)) return Failed("append");
    Timed t{Since(start), static_cast<long>(rows.size()), xb::RecCount()};
    xb::CloseAll();
    return t;
  }

  // The memo pass sums memo bytes. The field pass sums the text lengths of seven fields plus every
  // HANDLE value. Only the check is compared between sides, and only for memos.
  Timed Scan(bool memos) {
    if (!xb::Use(plain_)) return Failed("open for the scan");
    long records = 0;
    long long check = 0;
    std::string text;
    char chunk[4096];
    const auto start = Clock::now();
    const xb::WorkArea& area = *xb::CurrentArea();
    for (xb::GoTop(); !xb::dEOF(); xb::Skip(1)) {
      ++records;
      if (memos) {
        // As the program reads a memo's text: a blob descriptor read in
        // 4 KB pieces until it gives nothing more.
        if (xb::CreateBlobDescriptor(false, xb::GetSwapMemoBlock(area, kMemo), 1) == 0)
          return Failed("memo");
        // ReadBlobStream is called until it returns zero or less, so a memo longer than 4 KB is
        // read in several pieces.
        text.clear();
        for (int32_t n; (n = xb::ReadBlobStream(chunk, sizeof chunk)) > 0;)
          text.append(chunk, static_cast<size_t>(n));
        xb::DestroyBlobDescriptor();
        check += static_cast<long long>(text.size());
      } else {
        for (const int field : {kBoard, kShowing, kAlarm, kExpire, kDesc, kText, kCreated})
          check += static_cast<long long>(xb::GetSwapTextView(area, field).size());
        check += xb::GetSwapInt(area, kHandle);
      }
    }
    Timed t{Since(start), records, check};
    if (xb::ErrorCode() != 0) return Failed("scan");
    xb::CloseAll();
    return t;
  }

  std::string plain_;
  std::string tagged_;
};

}  // namespace

std::unique_ptr<Side> MakeQuillpadSide(const std::string& folder) {
  return std::make_unique<QuillpadSide>(folder);
}

}  // namespace bench
