#include "tools/xbtool/csv_reader.h"

namespace xbtool {

int CsvReader::Get() {
  if (at_ == size_) {
    size_ = std::fread(buffer_, 1, sizeof buffer_, file_);
    at_ = 0;
    if (size_ == 0) return EOF;
  }
  return static_cast<unsigned char>(buffer_[at_++]);
}

int CsvReader::Peek() {
  const int c = Get();
  if (c != EOF) --at_;
  return c;
}

bool CsvReader::Next(std::vector<std::string>& cells) {
  cells.clear();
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
  int c = Get();
  if (c == EOF) return false;
  row_line_ = line_;
  std::string cell;
  for (;;) {
    if (c == '"' && cell.empty()) {
      const int64_t opened = line_;
      for (;;) {
        c = Get();
        if (c == EOF) {
          error_ = "line " + std::to_string(opened) + ": a quoted cell is never closed";
          return false;
        }
        if (c == '"') {
          if (Peek() != '"') break;
          Get();
        }
        if (c == '\n') ++line_;
        cell += static_cast<char>(c);
      }
      c = Get();
      // Anything between the closing quote and the separator is kept, as
      // spreadsheets read it.
      while (c != ',' && c != '\n' && c != '\r' && c != EOF) {
        cell += static_cast<char>(c);
        c = Get();
      }
    }
    if (c == ',') {
      cells.push_back(std::move(cell));
      cell.clear();
      c = Get();
      continue;
    }
    if (c == '\r' && Peek() == '\n') c = Get();
    if (c == '\n' || c == '\r' || c == EOF) {
      if (c != EOF) ++line_;
      cells.push_back(std::move(cell));
      return true;
    }
    cell += static_cast<char>(c);
    c = Get();
  }
}

}  // namespace xbtool
