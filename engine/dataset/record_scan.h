#pragma once
// RecordScan reads a table's records straight from its file, a run of
// records per read, and their memos straight from its memo file, for a
// caller that looks at every record to tell which ones changed (the notes
// search keeps each note's text and converts again only the notes whose
// caption or memo bytes differ). Through a dataset each record is a move, a
// scatter and a blob stream; here 10,000 records are a few dozen reads of
// the table and of the memo file (see ReadAhead in record_scan.cpp).
//
// It opens the two files itself, read-only and shared with every other
// open, and is no work area: it has no index, no alias, no record pointer
// and takes no lock, so it moves no dataset and waits for no writer. A
// record another program writes at that moment may be read half changed;
// the caller sees a change and reads it again once the table file settles.
// Reopening it reaches a file another program put in the table's place.
//
// Text comes back as a dataset over the table shows it: record bytes
// translated from OEM for an OEM table (never the deletion flag), memos
// with the blob stream's rule (text translated, anything else as stored).
// Every call that fails records the failure in the engine's error state,
// naming the file and the record, and returns false (or -1).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/table/dbf_file.h"

namespace xb {

class MemoFile;

class RecordScan {
 public:
  RecordScan();
  ~RecordScan();
  RecordScan(const RecordScan&) = delete;
  RecordScan& operator=(const RecordScan&) = delete;

  // Opens `table_path` and, when the table has memo fields, its memo file.
  // `oem`: the table's text is OEM (a dataset's tlOem).
  bool Open(const std::string& table_path, bool oem);
  void Close();
  bool is_open() const { return dbf_.is_open(); }

  // The records in the file now, counted from its size, so that records
  // other programs appended count before their header write.
  int32_t RecordCount();
  // Reads records first .. first + count - 1, clipped to the whole records
  // the file holds; what was read is first() .. first() + count() - 1.
  bool Read(int32_t first, int32_t count);
  int32_t first() const { return first_; }
  int32_t count() const { return count_; }

  // 1-based number of the field called `name` (any case), 0 when none.
  int FieldNumber(std::string_view name) const;
  // Of a record among those read. REQUIRES: first() <= rec_no < first() +
  // count(), and 1 <= field_no <= the table's field count.
  bool Deleted(int32_t rec_no) const;
  // The field's bytes as stored (translated), padded to its width.
  std::string_view Field(int32_t rec_no, int field_no) const;
  // The block number a memo field holds: 0 for no memo, and for digits
  // another program left damaged.
  int32_t MemoBlock(int32_t rec_no, int field_no) const;
  // The memo of record `rec_no` at `block`; empty for block 0.
  bool ReadMemo(int32_t rec_no, int32_t block, std::string& out);

 private:
  class ReadAhead;
  const uint8_t* Record(int32_t rec_no) const;

  DbfFile dbf_;
  std::unique_ptr<MemoFile> memo_;
  ReadAhead* read_ahead_ = nullptr;  // the memo file's, owned by memo_
  std::vector<uint8_t> records_;
  int32_t first_ = 0;
  int32_t count_ = 0;
};

}  // namespace xb
