#pragma once
// A stored field as a value other programs read: text and memos as UTF-8,
// numbers as plain decimal notation, dates as YYYY-MM-DD, logicals as
// true or false, and blank (or unreadable) values as null. export and
// to-sqlite both write what this gives.
#include <cstdint>
#include <span>
#include <string>

#include "engine/memo/memo_file.h"
#include "engine/table/dbf_file.h"
#include "tools/xbtool/table_text.h"

namespace xbtool {

struct FieldValue {
  enum class Kind { kNull, kText, kNumber, kLogical, kDate };
  Kind kind = Kind::kNull;
  std::string text;  // kText: UTF-8; kNumber: "-12.5"; kDate: "2024-01-31"
  bool logical = false;
};

class FieldReader {
 public:
  // `memo` may be nullptr: memo fields then read as null.
  FieldReader(const TableText& text, xb::MemoFile* memo) : text_(text), memo_(memo) {}

  // Field `f` of `record` (an untranslated record image) into `out`. False
  // when a memo cannot be read: `out` is then null and `fault` says why.
  bool Read(const xb::FieldDesc& f, std::span<const uint8_t> record, FieldValue& out, std::string& fault);

 private:
  const TableText& text_;
  xb::MemoFile* memo_;
};

// The SQLite column type of a field: TEXT, INTEGER or REAL.
const char* SqlTypeOf(const xb::FieldDesc& f);

}  // namespace xbtool
