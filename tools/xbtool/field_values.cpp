#include "tools/xbtool/field_values.h"

#include <cstdlib>
#include <string_view>

namespace xbtool {
namespace {

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\0')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.remove_suffix(1);
  return s;
}

// A number field's text in the notation JSON and SQLite take ("-.5" is
// "-0.5", "+3" is "3"), or "" when it is no number (blank, or asterisks
// for a value that did not fit).
std::string NumberText(std::string_view t) {
  std::string out;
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
      if (i + 1 >= t.size()) return "";
      for (++i; i < t.size(); ++i) {
        if (t[i] < '0' || t[i] > '9') return "";
        out += t[i];
      }
      break;
    } else {
      return "";
    }
  }
  if (!digits) return "";
  if (out.back() == '.') out.pop_back();
  return out;
}

}  // namespace

bool FieldReader::Read(const xb::FieldDesc& f, std::span<const uint8_t> record, FieldValue& out, std::string& fault) {
  const std::string_view stored(reinterpret_cast<const char*>(record.data()) + f.offset, f.length);
  out.text.clear();
  out.kind = FieldValue::Kind::kNull;
  switch (f.type) {
    case 'N':
    case 'F':
      out.text = NumberText(Trimmed(stored));
      if (!out.text.empty()) out.kind = FieldValue::Kind::kNumber;
      return true;
    case 'D': {
      const std::string_view t = Trimmed(stored);
      if (t.size() == 8 && t.find_first_not_of("0123456789") == std::string_view::npos) {
        out.text.assign(t.substr(0, 4)).append("-").append(t.substr(4, 2)).append("-").append(t.substr(6, 2));
        out.kind = FieldValue::Kind::kDate;
      } else if (!t.empty()) {
        out.text = text_.ToUtf8(t);  // not a date: kept as it stands
        out.kind = FieldValue::Kind::kText;
      }
      return true;
    }
    case 'L': {
      const char c = stored.empty() ? ' ' : stored[0];
      if (c == 'T' || c == 't' || c == 'Y' || c == 'y') out.logical = true;
      else if (c == 'F' || c == 'f' || c == 'N' || c == 'n') out.logical = false;
      else return true;
      out.kind = FieldValue::Kind::kLogical;
      return true;
    }
    case 'M': {
      if (memo_ == nullptr) return true;
      uint32_t block = 0;
      if (f.length == 4) {  // Visual FoxPro: a binary block number
        block = xb::LoadLe32(reinterpret_cast<const uint8_t*>(stored.data()));
      } else {
        const std::string t(Trimmed(stored));
        if (t.empty()) return true;
        if (t.find_first_not_of("-0123456789") != std::string::npos) {
          fault = "the memo pointer is no number: " + text_.ToUtf8(t);
          return false;
        }
        block = static_cast<uint32_t>(std::labs(std::strtol(t.c_str(), nullptr, 10)));
      }
      if (block == 0) return true;
      auto memo = memo_->ReadMemo(block);
      if (!memo.ok()) {
        fault = memo.status().text();
        return false;
      }
      text_.AppendUtf8(*memo, out.text);
      out.kind = FieldValue::Kind::kText;
      return true;
    }
    default: {
      std::string_view t = stored;
      while (!t.empty() && (t.back() == ' ' || t.back() == '\0')) t.remove_suffix(1);
      text_.AppendUtf8(t, out.text);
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

