#include "tools/xbtool/csv_reader.h"

#include <array>
#include <string_view>

namespace xbtool {
namespace {

constexpr std::array<bool, 256> Stops(std::string_view bytes) {
  std::array<bool, 256> stops{};
  for (char c : bytes) stops[static_cast<unsigned char>(c)] = true;
  return stops;
}
// Where a run of a cell ends: inside quotes at a quote or a line end (to
// count lines), else also at a comma.
constexpr std::array<bool, 256> kQuotedStops = Stops("\"\n");
constexpr std::array<bool, 256> kPlainStops = Stops(",\"\r\n");

}  // namespace

bool CsvReader::Fill() {
  if (at_ < size_) return true;
  size_ = std::fread(buffer_, 1, sizeof buffer_, file_);
  at_ = 0;
  return size_ > 0;
}

int CsvReader::Get() {
  if (!Fill()) return EOF;
  return static_cast<unsigned char>(buffer_[at_++]);
}

int CsvReader::Peek() {
  if (!Fill()) return EOF;
  return static_cast<unsigned char>(buffer_[at_]);
}

// Appends the bytes up to the next byte of `stops` (or the end of what is
// buffered) to `cell`: cells are copied a run at a time.
void CsvReader::TakeRun(std::string& cell, const std::array<bool, 256>& stops) {
  const char* p = buffer_ + at_;
  const char* end = buffer_ + size_;
  const char* q = p;
  while (q < end && !stops[static_cast<unsigned char>(*q)]) ++q;
  cell.append(p, q);
  at_ += static_cast<size_t>(q - p);
}

bool CsvReader::Next(std::vector<std::string>& cells) {
  if (!started_) {
    started_ = true;
    if (Peek() == 0xEF) {
      std::string bom;
      for (int k = 0; k < 3 && Peek() != EOF; ++k) bom += static_cast<char>(Get());
      if (bom != "\xEF\xBB\xBF") {
        at_ -= bom.size();  // the piece just read still holds them
      }
    }
  }
  if (Peek() == EOF) {
    cells.clear();
    return false;
  }
  row_line_ = line_;
  // The strings of the last row are written over, so that their buffers
  // serve row after row.
  size_t count = 0;
  const auto next_cell = [&]() -> std::string& {
    if (count == cells.size()) cells.emplace_back();
    std::string& cell = cells[count++];
    cell.clear();
    return cell;
  };
  std::string* cell = &next_cell();
  int c = Get();
  for (;;) {
    if (c == '"' && cell->empty()) {
      const int64_t opened = line_;
      for (;;) {
        TakeRun(*cell, kQuotedStops);
        c = Get();
        if (c == EOF) {
          error_ = "line " + std::to_string(opened) + ": a quoted cell is never closed";
          cells.resize(count);
          return false;
        }
        if (c == '"') {
          if (Peek() != '"') break;
          Get();
        }
        if (c == '\n') ++line_;
        *cell += static_cast<char>(c);
      }
      c = Get();
      // Anything between the closing quote and the separator is kept, as
      // spreadsheets read it.
      while (c != ',' && c != '\n' && c != '\r' && c != EOF) {
        *cell += static_cast<char>(c);
        c = Get();
      }
    }
    if (c == ',') {
      cell = &next_cell();
      c = Get();
      continue;
    }
    if (c == '\r' && Peek() == '\n') c = Get();
    if (c == '\n' || c == '\r' || c == EOF) {
      if (c != EOF) ++line_;
      cells.resize(count);
      return true;
    }
    *cell += static_cast<char>(c);
    TakeRun(*cell, kPlainStops);
    c = Get();
  }
}

}  // namespace xbtool
