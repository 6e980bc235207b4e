#pragma once
// The records of a table written out by export as lines of CSV, TSV or
// JSON, in record order. The table is cut into batches of records; two
// threads (one where there is one core) each take the next batch, read it
// and its memos through windows of their own, format it into a buffer of
// their own, and write it once every batch before it has been written. A
// batch whose output outgrows kHoldAt waits for its turn and then writes as
// it goes, so memory stays bounded whatever the table or its memos hold.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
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
  // (nullptr when no memo is read). Writes to `file`.
  ExportWriter(xb::DbfFile& table, const ExportLayout& layout, const platform::PageCodec& page,
               std::vector<xb::MemoFile*> memos, std::FILE* file);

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

 private:
  void Work(xb::MemoFile* memo, RecordStream& plain_stream);
  // Blocks until every batch before `batch` is written.
  void WaitTurn(int64_t batch);
  void EndTurn(int64_t batch);
  // Writes the buffered output and messages of the batch whose turn it is.
  // REQUIRES: the caller's turn.
  void Emit(CellWriter& out, std::string& messages);

  xb::DbfFile& table_;
  const ExportLayout& layout_;
  const platform::PageCodec& page_;
  std::vector<xb::MemoFile*> memos_;
  std::FILE* file_;

  std::atomic<int64_t> next_batch_{0};
  std::mutex mutex_;
  std::condition_variable turn_ended_;
  int64_t turn_ = 0;  // the batch whose output goes out next
  // Set in turn order: an earlier batch could not read the table or write
  // its output, so later batches are dropped.
  std::atomic<bool> stopped_{false};
  // Written only in turn.
  bool wrote_records_ = false;
  bool output_failed_ = false;
  bool failed_ = false;
};

}  // namespace xbtool
