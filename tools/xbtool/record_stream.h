#pragma once
// The records of a table opened as a bare DbfFile (read-only, untranslated),
// read in file order many at a time: one read of the file per 1 MB of
// records instead of one per record, and a fixed buffer whatever the
// table's size. Used by the commands that stream a whole table out
// (export, to-sqlite, count); export reads it a range at a time, in place
// through windows of the file mapped one after the other where it can.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/table/dbf_file.h"
#include "platform/file_window.h"

namespace xbtool {

class RecordStream {
 public:
  // Reads records 1..table.record_count of `table`, which stays open and
  // owned by the caller. Streams over one table may read it on threads of
  // their own. With `window` (of the table's file, owned by the caller) the
  // records are read in place through it, kWindow bytes at a time; whether
  // they were the file's is then window->Intact()'s to tell.
  explicit RecordStream(xb::DbfFile& table, platform::FileWindow* window = nullptr);

  // Starts again at record `first`, ending after record `last`.
  void Restart(int32_t first, int32_t last);

  // The next record (deletion flag first) in `record` and its number; false
  // at the end, or on a read error (then error() says what went wrong; the
  // whole records before the fault have been handed out).
  // kPadding bytes after the record may be read (vector loads that run past
  // a field's end).
  bool Next(std::span<const uint8_t>& record, int32_t& recno);
  const std::string& error() const { return error_; }
  static constexpr size_t kPadding = 16;
  static constexpr size_t kWindow = 16 << 20;

 private:
  xb::DbfFile& table_;
  platform::FileWindow* window_;
  std::vector<uint8_t> buffer_;
  const uint8_t* records_ = nullptr;  // the buffer, or the window's bytes
  size_t records_in_buffer_ = 0;
  size_t at_ = 0;
  int32_t first_in_buffer_ = 1;
  int32_t last_ = 0;
  bool short_ = false;  // the last read ended before the records it wanted
  std::string error_;
};

}  // namespace xbtool
