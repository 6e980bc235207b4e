#include "tools/xbtool/import_rows.h"

#include <iostream>

#include "tools/xbtool/value_checks.h"

namespace xbtool {
namespace {

// Rows are read this many at a time (fewer when their memos pass
// kBatchMemoBytes): one memo write and, in bulk, one record write a batch.
constexpr size_t kBatchRows = 8192;
constexpr size_t kBatchMemoBytes = 8 << 20;

std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// Checks one cell for field `f` and converts it in place; a message saying
// why it does not fit, else "".
std::string ConvertCell(const Options& options, const xb::FieldDesc& f, std::string& cell, std::string& scratch) {
  if (cell.empty()) return "";
  char logical = 0;
  switch (f.type) {
    case 'N':
    case 'F':
    case 'D':
      return CheckFieldValue(f, cell, options.text, options.lossy);
    case 'L':
      if (LogicalWord(cell, logical)) cell.assign(1, logical);
      return CheckFieldValue(f, cell, options.text, options.lossy);
    default: {
      // Text is converted once: the conversion finds what the page lacks.
      // Memos are stored as the page has them; the engine converts the
      // text of the record itself (see TableText).
      scratch.clear();
      const char32_t missing = f.type == 'M' ? options.text.FromUtf8(cell, scratch)
                                             : options.text.ToEngine(cell, scratch);
      if (missing != 0 && !options.lossy) return options.text.StorableFault(options.text.ToUtf8(f.name), missing);
      if (f.type != 'M' && scratch.size() > f.length)
        return options.text.ToUtf8(f.name) + ": text of " + std::to_string(scratch.size()) +
               " characters is longer than the field (" + std::to_string(f.length) + ")";
      cell.swap(scratch);
      return "";
    }
  }
}

}  // namespace

bool LogicalWord(const std::string& s, char& out) {
  const std::string l = Lower(s);
  if (l == "true" || l == "t") out = 'T';
  else if (l == "false" || l == "f") out = 'F';
  else return false;
  return true;
}

RowReader::RowReader(const Options& options, CsvReader& csv, RowRules rules, const std::atomic<bool>& stop)
    : options_(options), csv_(csv), rules_(std::move(rules)), stop_(stop) {
  for (RowBatch& b : batches_) {
    b.rows.resize(kBatchRows);
    empty_.push_back(&b);
  }
  thread_ = std::thread([this] { Run(); });
}

void RowReader::Stop() {
  {
    std::lock_guard lock(mutex_);
    closing_ = true;
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
}

RowBatch* RowReader::Next() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !filled_.empty() || finished_; });
  if (filled_.empty()) return nullptr;
  RowBatch* batch = filled_.front();
  filled_.erase(filled_.begin());
  return batch;
}

void RowReader::Done(RowBatch* batch) {
  {
    std::lock_guard lock(mutex_);
    empty_.push_back(batch);
  }
  changed_.notify_all();
}

void RowReader::Run() {
  for (;;) {
    RowBatch* batch = nullptr;
    {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [this] { return !empty_.empty() || closing_; });
      if (closing_) break;
      batch = empty_.back();
      empty_.pop_back();
    }
    const bool more = Fill(*batch);
    batch->last = !more;
    std::lock_guard lock(mutex_);
    if (batch->count > 0) filled_.push_back(batch);
    else empty_.push_back(batch);
    if (!more) break;
    changed_.notify_all();
  }
  std::lock_guard lock(mutex_);
  finished_ = true;
  changed_.notify_all();
}

bool RowReader::Fill(RowBatch& batch) {
  batch.count = 0;
  std::vector<std::string> cells;
  std::string fault, scratch;
  size_t memo_bytes = 0;
  while (batch.count < kBatchRows && memo_bytes < kBatchMemoBytes) {
    if (stop_ || !csv_.Next(cells)) return false;
    fault.clear();
    if (cells.size() != rules_.field_of.size())
      fault = std::to_string(cells.size()) + " cells where the header has " + std::to_string(rules_.field_of.size());
    ImportRow& row = batch.rows[batch.count];
    row.deleted = false;
    for (size_t i = 0; fault.empty() && i < cells.size(); ++i) {
      const int field = rules_.field_of[i];
      if (field == 0) {
        char logical = 0;
        row.deleted = LogicalWord(cells[i], logical) && logical == 'T';
        continue;
      }
      const xb::FieldDesc& f = rules_.fields[field - 1];
      fault = ConvertCell(options_, f, cells[i], scratch);
      if (f.type == 'M') memo_bytes += cells[i].size();
    }
    if (!fault.empty()) {
      std::cerr << "xbtool: " << rules_.csv_name << ", line " << csv_.line() << ": " << fault
                << (rules_.skip_bad ? " (skipped)" : "") << "\n";
      ++refused_;
      if (rules_.skip_bad) continue;
      stopped_at_bad_row_ = true;  // the rows before it are still written
      return false;
    }
    // The row keeps these strings; the ones it had serve the next row.
    row.cells.swap(cells);
    ++batch.count;
  }
  return true;
}

}  // namespace xbtool
