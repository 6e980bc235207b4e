#pragma once
// A stored field as a value other programs read: text and memos as stored
// (the caller converts them to UTF-8), numbers as plain decimal notation, dates as YYYY-MM-DD, logicals as
// true or false, and blank (or unreadable) values as null. export and
// to-sqlite both write what this gives.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/memo/memo_file.h"
#include "engine/table/dbf_file.h"
#include "tools/xbtool/memo_window.h"

namespace xbtool {

struct FieldValue {
  enum class Kind { kNull, kText, kNumber, kLogical, kDate };
  Kind kind = Kind::kNull;
  // kText: the bytes as stored, in the table's code page (the caller
  // converts them, straight into its output); kNumber: "-12.5"; kDate:
  // "2024-01-31". Valid until the next Read.
  std::string_view text;
  bool logical = false;
};

// A logical field's first byte as a value: 1 true, 0 false, -1 blank or
// unknown (null).
inline int LogicalOf(char c) {
  if (c == 'T' || c == 't' || c == 'Y' || c == 'y') return 1;
  if (c == 'F' || c == 'f' || c == 'N' || c == 'n') return 0;
  return -1;
}

class FieldReader {
 public:
  // `memo` may be nullptr: memo fields then read as null. `mapped`, a
  // window of the memo file, reads memos in place (MemoWindow).
  explicit FieldReader(xb::MemoFile* memo, platform::FileWindow* mapped = nullptr) {
    if (memo != nullptr) memo_.emplace(*memo, mapped);
  }

  // Field `f` of `record` (an untranslated record image) into `out`. False
  // when a memo cannot be read: `out` is then null and `fault` says why.
  bool Read(const xb::FieldDesc& f, std::span<const uint8_t> record, FieldValue& out, std::string& fault);

 private:
  std::optional<MemoWindow> memo_;
  std::string number_;  // the text of a number not stored as NumberText writes it
  char date_[10];       // YYYY-MM-DD
};

// The SQLite column type of a field: TEXT, INTEGER or REAL.
const char* SqlTypeOf(const xb::FieldDesc& f);

}  // namespace xbtool
