/*
 * Converts text between UTF-8 and a table's page, either straight through the page's codec or, for
 * page 437, through the Windows-1252 text the engine keeps in its work areas. ToEngine also finds
 * the first character that would not survive the trip. CheckStorable turns that character into a
 * message through StorableFault. CsvCell and TrimRight shape stored fields for CSV output.
 */
#include "tools/xbtool/table_text.h"

#include <cstdio>

#include "platform/codepage.h"
#include "platform/utf8.h"

namespace xbtool {

TableText::TableText() : TableText(*platform::FindCodePage(1252)) {}

// codec_ is declared, and so constructed, before engine_oem_, which reads the codec's page.
TableText::TableText(platform::CodePage page) : codec_(std::move(page)), engine_oem_(codec_.page().number == 437) {}

std::string TableText::FromUtf8(std::string_view utf8) const {
  std::string out;
  codec_.Encode(utf8, out);
  return out;
}

std::string TableText::EngineToUtf8(std::string_view text) const {
  return engine_oem_ ? platform::AnsiToUtf8(text) : codec_.Decode(text);
}

char32_t TableText::ToEngine(std::string_view utf8, std::string& out) const {
  if (!engine_oem_) return codec_.Encode(utf8, out);
  // The engine takes Windows-1252 and stores its best OEM match: a
  // character is kept when that match is the page's own byte for it.
  out += platform::Utf8ToAnsi(utf8);
  // Each non-ASCII character is encoded alone into the page and compared with CharToOem of its
  // Windows-1252 form. The first character that cannot be encoded, or that maps to a different
  // byte, is returned, though `out` already holds the whole converted text.
  for (size_t i = 0; i < utf8.size();) {
    const size_t start = i;
    const char32_t c = platform::NextUtf8Char(utf8, i);
    if (c < 0x80) continue;
    const std::string_view one = utf8.substr(start, i - start);
    std::string stored;
    if (codec_.Encode(one, stored) != 0 || platform::CharToOem(platform::Utf8ToAnsi(one)) != stored) return c;
  }
  return 0;
}

std::string TableText::ToEngine(std::string_view utf8) const {
  std::string out;
  ToEngine(utf8, out);
  return out;
}

std::string TableText::CheckStorable(const std::string& field_name, std::string_view utf8, bool lossy) const {
  if (lossy) return "";
  std::string ignored;
  return StorableFault(field_name, ToEngine(utf8, ignored));
}

std::string TableText::StorableFault(const std::string& field_name, char32_t missing) const {
  if (missing == 0) return "";
  if (missing == 0xFFFD) return field_name + ": the value is not UTF-8 text";
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(missing));
  return field_name + ": " + platform::Utf8Char(missing) + " (" + code + ") has no place in code page " +
         page().name + " (--lossy stores \"?\" for it)";
}

std::string CsvCell(const std::string& value) {
  // For example, a"b becomes "a""b".
  if (value.find_first_of(",\"\r\n") == std::string::npos) return value;
  std::string quoted = "\"";
  for (char c : value) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

std::string TrimRight(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

}  // namespace xbtool
