#pragma once
// Rows of a CSV file as RFC 4180 writes them (and as spreadsheets and
// export do): cells separated by commas, quoted with '"' when they hold a
// comma, a quote (doubled) or a line end; lines ending in LF or CRLF; a
// UTF-8 byte order mark at the start ignored. Read in 64 KB pieces.
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace xbtool {

class CsvReader {
 public:
  // Reads `file`, which stays the caller's.
  explicit CsvReader(std::FILE* file) : file_(file) {}

  // The next row's cells; false at the end of the file or on an error
  // (then error() says which).
  bool Next(std::vector<std::string>& cells);
  // The line the last row began on, counting from 1.
  int64_t line() const { return row_line_; }
  const std::string& error() const { return error_; }

 private:
  bool Fill();  // false at the end of the file
  int Get();    // the next byte, or EOF
  int Peek();
  void TakeRun(std::string& cell, const std::array<bool, 256>& stops);

  std::FILE* file_;
  char buffer_[1 << 16];
  size_t size_ = 0;
  size_t at_ = 0;
  bool started_ = false;
  int64_t line_ = 1;
  int64_t row_line_ = 0;
  std::string error_;
};

}  // namespace xbtool
