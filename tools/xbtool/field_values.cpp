#include "tools/xbtool/field_values.h"

#include <cstdlib>
#include <cstring>
#include <string_view>

namespace xbtool {
namespace {

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\0')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.remove_suffix(1);
  return s;
}

// A number field's text in the notation JSON and SQLite take ("-.5" is
// "-0.5", "+3" is "3") into `out`, or "" when it is no number (blank, or
// asterisks for a value that did not fit).
void NumberText(std::string_view t, std::string& out) {
  out.clear();
  size_t i = 0;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) {
    if (t[i] == '-') out += '-';
    ++i;
  }
  bool digits = false, point = false;
  for (; i < t.size(); ++i) {
    const char c = t[i];
    if (c >= '0' && c <= '9') {
      digits = true;
      out += c;
    } else if (c == '.' && !point) {
      point = true;
      if (!digits) out += '0';
      out += c;
    } else if ((c == 'e' || c == 'E') && digits) {  // F fields may hold exponents
      out += c;
      if (i + 1 < t.size() && (t[i + 1] == '-' || t[i + 1] == '+')) out += t[++i];
      if (i + 1 >= t.size()) return out.clear();
      for (++i; i < t.size(); ++i) {
        if (t[i] < '0' || t[i] > '9') return out.clear();
        out += t[i];
      }
      break;
    } else {
      return out.clear();
    }
  }
  if (!digits) return out.clear();
  if (out.back() == '.') out.pop_back();
}

// Whether a trimmed number field is already in the notation NumberText
// gives: digits, a '-' before them, a '.' between digits.
bool IsPlainNumber(std::string_view t) {
  size_t i = !t.empty() && t[0] == '-' ? 1 : 0;
  const size_t first = i;
  bool point = false;
  for (; i < t.size(); ++i) {
    if (t[i] >= '0' && t[i] <= '9') continue;
    if (t[i] != '.' || point || i == first || i + 1 == t.size()) return false;
    point = true;
  }
  return i > first;
}

// A memo field's block number; false when the field holds something else.
bool MemoBlock(std::string_view stored, uint32_t& block) {
  block = 0;
  if (stored.size() == 4) {  // Visual FoxPro: a binary block number
    block = xb::LoadLe32(reinterpret_cast<const uint8_t*>(stored.data()));
    return true;
  }
  const std::string_view t = Trimmed(stored);
  size_t i = !t.empty() && t[0] == '-' ? 1 : 0;  // dBASE III: a memo that needed a header
  if (i == t.size()) return i == 0;
  uint64_t n = 0;
  for (; i < t.size(); ++i) {
    if (t[i] < '0' || t[i] > '9') return false;
    n = n * 10 + static_cast<uint64_t>(t[i] - '0');
    if (n > UINT32_MAX) return false;
  }
  block = static_cast<uint32_t>(n);
  return true;
}

}  // namespace

bool FieldReader::Read(const xb::FieldDesc& f, std::span<const uint8_t> record, FieldValue& out, std::string& fault) {
  const std::string_view stored(reinterpret_cast<const char*>(record.data()) + f.offset, f.length);
  out.text = {};
  out.kind = FieldValue::Kind::kNull;
  switch (f.type) {
    case 'N':
    case 'F': {
      const std::string_view t = Trimmed(stored);
      if (IsPlainNumber(t)) {
        out.text = t;  // as stored: no copy
      } else {
        NumberText(t, number_);
        out.text = number_;
      }
      if (!out.text.empty()) out.kind = FieldValue::Kind::kNumber;
      return true;
    }
    case 'D': {
      const std::string_view t = Trimmed(stored);
      if (t.size() == 8 && t.find_first_not_of("0123456789") == std::string_view::npos) {
        char* d = date_;
        std::memcpy(d, t.data(), 4);
        d[4] = '-';
        std::memcpy(d + 5, t.data() + 4, 2);
        d[7] = '-';
        std::memcpy(d + 8, t.data() + 6, 2);
        out.text = std::string_view(date_, sizeof date_);
        out.kind = FieldValue::Kind::kDate;
      } else if (!t.empty()) {
        out.text = t;  // not a date: kept as it stands
        out.kind = FieldValue::Kind::kText;
      }
      return true;
    }
    case 'L': {
      const int value = LogicalOf(stored.empty() ? ' ' : stored[0]);
      if (value < 0) return true;
      out.logical = value == 1;
      out.kind = FieldValue::Kind::kLogical;
      return true;
    }
    case 'M': {
      if (!memo_) return true;
      uint32_t block = 0;
      if (!MemoBlock(stored, block)) {
        fault = "the memo pointer is no number: " + std::string(Trimmed(stored));
        return false;
      }
      if (block == 0) return true;
      if (!memo_->Read(block, out.text, fault)) return false;
      out.kind = FieldValue::Kind::kText;
      return true;
    }
    default: {
      std::string_view t = stored;
      // Blank padding goes: eight bytes at a time first, as most of a
      // character field is often blank.
      static constexpr std::string_view kBlanks = "        ";
      while (t.size() >= 8 && t.substr(t.size() - 8) == kBlanks) t.remove_suffix(8);
      while (!t.empty() && (t.back() == ' ' || t.back() == '\0')) t.remove_suffix(1);
      out.text = t;
      out.kind = FieldValue::Kind::kText;
      return true;
    }
  }
}

const char* SqlTypeOf(const xb::FieldDesc& f) {
  if (f.type == 'N' || f.type == 'F') return f.decimals == 0 && f.type == 'N' && f.length <= 18 ? "INTEGER" : "REAL";
  if (f.type == 'L') return "INTEGER";
  return "TEXT";
}

}  // namespace xbtool

