#pragma once
// The records of a table opened as a bare DbfFile (read-only, untranslated),
// read in file order many at a time: one read of the file per 1 MB of
// records instead of one per record, and a fixed buffer whatever the
// table's size. Used by the commands that stream a whole table out
// (export, to-sqlite, count).
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/table/dbf_file.h"

namespace xbtool {

class RecordStream {
 public:
  // Reads records 1..table.record_count of `table`, which stays open and
  // owned by the caller.
  explicit RecordStream(xb::DbfFile& table);

  // The next record (deletion flag first) in `record` and its number; false
  // at the end, or on a read error (then error() says what went wrong).
  bool Next(std::span<const uint8_t>& record, int32_t& recno);
  const std::string& error() const { return error_; }

 private:
  xb::DbfFile& table_;
  std::vector<uint8_t> buffer_;
  size_t records_in_buffer_ = 0;
  size_t at_ = 0;
  int32_t first_in_buffer_ = 1;
  std::string error_;
};

}  // namespace xbtool
