#pragma once
// The records of a table written out by export as lines of CSV, TSV or
// JSON, in record order. The table is cut into batches of records; two
// threads (one where there is one core) each take the next batch, read it
// and its memos through windows of their own and format it into an output
// buffer taken from a small pool. A finished batch is written at once when
// every batch before it has been; otherwise it is left for the thread that
// writes the one before it, and its thread goes on to the next batch with
// another buffer. So a thread the system stops for a while (another
// program wanting the core) does not stop the other one, which formats
// ahead until the pool is empty. A batch whose output outgrows kHoldAt
// waits for its turn and then writes as it goes, so memory stays bounded
// whatever the table or its memos hold.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/memo/memo_file.h"
#include "engine/table/dbf_file.h"
#include "platform/codepage_pages.h"
#include "tools/xbtool/cell_writer.h"
#include "tools/xbtool/record_stream.h"

namespace xbtool {

// What each record's line looks like.
struct ExportLayout {
  CellFormat cells = CellFormat::kCsv;
  bool json_array = false;  // JSON records inside [ ] and separated by commas
  bool deleted = false;     // deleted records too, with their flag first
  char separator = ',';
  std::vector<const xb::FieldDesc*> fields;
  std::vector<std::string> names;  // UTF-8, for messages
  std::vector<std::string> keys;   // JSON: "NAME": with the comma before it
};

class ExportWriter {
 public:
  // `table` and the memo files stay open and owned by the caller. One
  // thread runs per entry of `memos`: each its own memo file, opened apart
  // (nullptr when no memo is read). Writes to `file`, once `start` (run by
  // the thread that writes first, if any does) has returned true: false
  // counts as the output failing.
  ExportWriter(xb::DbfFile& table, const ExportLayout& layout, const platform::PageCodec& page,
               std::vector<xb::MemoFile*> memos, std::FILE* file, std::function<bool()> start);

  // Writes every record. False when a record could not be read or the
  // output could not be written (the message is on stderr, output_failed()
  // tells which); a memo that cannot be read is named on stderr and written
  // as null, and makes Run return false at the end.
  bool Run();
  bool output_failed() const { return output_failed_; }
  // Whether any record was written (JSON closes its array after one).
  bool wrote_records() const { return wrote_records_; }

  static constexpr int32_t kBatch = 8192;  // records per batch
  // Output a batch may hold before its turn: several times a batch of
  // notes-sized records, so that a thread seldom waits for the other.
  static constexpr size_t kHoldAt = 8 << 20;
  // Output buffers per thread: one being filled, the others finished
  // batches waiting for the batch before them.
  static constexpr size_t kOutputsPerThread = 2;

 private:
  // A batch's output: its lines, and the messages that go to stderr with them.
  struct Output {
    Output(std::FILE* file, CellFormat format, const platform::PageCodec& page)
        : out(file, format, page) {}
    CellWriter out;
    std::string messages;
    bool unreadable = false;  // the table could not be read past this batch
  };

  void Work(xb::MemoFile* memo, RecordStream& plain_stream);
  // A buffer from the pool; waits while every one holds a batch.
  std::unique_ptr<Output> TakeOutput();
  // Blocks until every batch before `batch` is written and no other thread
  // is writing; the caller then writes `batch` itself, as it goes.
  void WaitTurn(int64_t batch);
  // `batch`, formatted into `output`, handed over: written now when its
  // turn has come (with the finished batches after it), else left for the
  // thread that writes the one before it. `in_turn`: the caller already
  // writes it (WaitTurn).
  void Finish(int64_t batch, std::unique_ptr<Output> output, bool in_turn);
  // Writes the buffered output and messages of the batch whose turn it is.
  // REQUIRES: the caller writes (WaitTurn or Finish).
  void Emit(Output& output);

  xb::DbfFile& table_;
  const ExportLayout& layout_;
  const platform::PageCodec& page_;
  std::vector<xb::MemoFile*> memos_;
  std::FILE* file_;
  std::function<bool()> start_;  // run before the first write, then emptied

  std::atomic<int64_t> next_batch_{0};
  std::mutex mutex_;
  std::condition_variable changed_;  // a turn ended or a buffer came free
  // Under mutex_:
  int64_t turn_ = 0;  // the batch whose output goes out next
  bool writing_ = false;  // a thread is writing output (only one at a time)
  std::vector<std::unique_ptr<Output>> free_outputs_;
  std::map<int64_t, std::unique_ptr<Output>> finished_;  // batches waiting for their turn
  // Set in turn order: an earlier batch could not read the table or write
  // its output, so later batches are dropped.
  std::atomic<bool> stopped_{false};
  // Written only by the thread writing output.
  bool wrote_records_ = false;
  bool output_failed_ = false;
  bool failed_ = false;
};

}  // namespace xbtool
