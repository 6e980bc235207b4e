#pragma once
// The rows of an import's CSV file, read, checked and converted a batch at
// a time on a thread of their own, while the caller writes the batch before
// (the two halves of an import take about as long each). The reading side
// touches no engine state: it works on a copy of the field list.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/table/dbf_file.h"
#include "tools/xbtool/commands.h"
#include "tools/xbtool/csv_reader.h"

namespace xbtool {

// true/false as export writes them, T/F as dBASE does.
bool LogicalWord(const std::string& s, char& out);

// One row as it will be stored: each cell in the form the engine takes it
// (text in the table's code page as the work area holds it, memos as their
// stored bytes), except dates, which stay as given (YYYY-MM-DD or
// YYYYMMDD) for the writer to turn into the engine's date text.
struct ImportRow {
  bool deleted = false;
  std::vector<std::string> cells;
};

struct RowBatch {
  std::vector<ImportRow> rows;
  size_t count = 0;
  bool last = false;  // no batch follows
};

struct RowRules {
  std::string csv_name;            // for messages
  std::vector<int> field_of;       // each column's field number; 0: the deletion flag column
  std::vector<xb::FieldDesc> fields;
  bool skip_bad = false;           // a row that does not fit is skipped, not the end
};

class RowReader {
 public:
  // Starts reading `csv` (after its header line). `stop` set (by a signal)
  // ends the reading after the row being read.
  RowReader(const Options& options, CsvReader& csv, RowRules rules, const std::atomic<bool>& stop);
  ~RowReader() { Stop(); }
  RowReader(const RowReader&) = delete;
  RowReader& operator=(const RowReader&) = delete;

  // The next batch (waits for it), or nullptr after the last. Each batch
  // goes back with Done before the next is taken.
  RowBatch* Next();
  void Done(RowBatch* batch);

  // Stops the reading after the row being read and waits for it.
  void Stop();

  // Once stopped:
  int64_t refused() const { return refused_; }
  bool stopped_at_bad_row() const { return stopped_at_bad_row_; }

 private:
  void Run();
  bool Fill(RowBatch& batch);  // false: no rows left

  const Options& options_;
  CsvReader& csv_;
  const RowRules rules_;
  const std::atomic<bool>& stop_;
  RowBatch batches_[2];
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<RowBatch*> filled_, empty_;
  bool closing_ = false, finished_ = false;
  int64_t refused_ = 0;
  bool stopped_at_bad_row_ = false;
  std::thread thread_;
};

}  // namespace xbtool
