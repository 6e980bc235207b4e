/*
 * Turns a code page number or name into a 128-entry table of the characters of bytes 0x80..0xFF,
 * and converts between that page and UTF-8. FindCodePage looks first at UTF-8, then at the
 * built-in tables, and only then probes iconv byte by byte. PageCodec builds two lookups from the
 * table once: each upper byte's UTF-8 bytes for Decode, and a character-to-byte list sorted by
 * character for Encode. A UTF-8 page has neither, and both directions copy its bytes through.
 */
#include "platform/codepage_pages.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cctype>
#include <cstring>

#include "platform/codepage_tables.h"
#include "platform/utf8.h"

namespace platform {
namespace {

struct BuiltIn {
  int number;
  const char16_t* table;
};
// Searched before iconv, so these pages resolve even where iconv lacks them.
constexpr BuiltIn kBuiltIn[] = {
    {437, codepage_tables::kCp437},   {850, codepage_tables::kCp850},   {852, codepage_tables::kCp852},
    {866, codepage_tables::kCp866},   {1250, codepage_tables::kCp1250}, {1251, codepage_tables::kCp1251},
    {1252, codepage_tables::kCp1252},
};

std::string Upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// Reads the page `iconv_name` from iconv one byte at a time. A page is
// single-byte and usable when every byte below 0x80 is ASCII; a byte above
// that the page leaves undefined decodes to the C1 control of its number,
// as the built-in tables do.
std::optional<CodePage> FromIconv(const std::string& iconv_name, int number, std::string shown) {
  // UTF-32LE makes each decoded character exactly four bytes, which the out_left == 4 test below
  // relies on.
  iconv_t cd = iconv_open("UTF-32LE", iconv_name.c_str());
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  CodePage page;
  page.number = number;
  page.name = std::move(shown);
  bool single_byte = true;
  for (int b = 0; b < 256 && single_byte; ++b) {
    char in = static_cast<char>(b);
    uint8_t out[8] = {};
    char* in_ptr = &in;
    char* out_ptr = reinterpret_cast<char*>(out);
    size_t in_left = 1, out_left = sizeof out;
    // Resets the conversion state before each byte, so no shift state from the previous byte
    // colours this one.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    errno = 0;
    const bool ok = iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left) != static_cast<size_t>(-1) &&
                    in_left == 0 && out_left == 4;
    // A byte that only begins a character: a multi-byte page.
    if (!ok && errno == EINVAL) single_byte = false;
    // A byte that fails stands for itself: undefined 0x81 becomes U+0081. A character outside the
    // BMP does not fit char16_t and also falls back to the byte's number.
    const char32_t c = ok ? (out[0] | out[1] << 8 | out[2] << 16 | static_cast<char32_t>(out[3]) << 24) : b;
    // Any lower byte that does not decode to itself rejects the page and ends the loop.
    if (b < 0x80) single_byte = ok && c == static_cast<char32_t>(b);
    else page.upper[b - 0x80] = c <= 0xFFFF ? static_cast<char16_t>(c) : static_cast<char16_t>(b);
  }
  iconv_close(cd);
  if (!single_byte) return std::nullopt;
  return page;
}

}  // namespace

std::optional<CodePage> FindCodePage(int number) {
  if (number == kUtf8CodePage) {
    CodePage page;
    page.number = kUtf8CodePage;
    page.name = "UTF-8";
    page.utf8 = true;
    return page;
  }
  for (const BuiltIn& b : kBuiltIn) {
    if (b.number != number) continue;
    CodePage page;
    page.number = number;
    page.name = "CP" + std::to_string(number);
    std::copy(b.table, b.table + 128, page.upper.begin());
    return page;
  }
  // Zero and negative numbers never reach iconv. Otherwise CP<n>, IBM<n> and WINDOWS-<n> are tried
  // in that order; the first single-byte page wins and is always shown as "CP<n>".
  if (number <= 0) return std::nullopt;
  for (const char* prefix : {"CP", "IBM", "WINDOWS-"})
    if (auto page = FromIconv(prefix + std::to_string(number), number, "CP" + std::to_string(number))) return page;
  return std::nullopt;
}

std::optional<CodePage> FindCodePage(std::string_view name) {
  std::string word = Upper(name);
  while (!word.empty() && std::isspace(static_cast<unsigned char>(word.back()))) word.pop_back();
  while (!word.empty() && std::isspace(static_cast<unsigned char>(word.front()))) word.erase(0, 1);
  if (word == "UTF-8" || word == "UTF8") return FindCodePage(kUtf8CodePage);
  // Each prefix is stripped at most once, in list order: "ANSI 1251" loses "ANSI", then " ",
  // leaving "1251"; "CP 1251" goes the same way.
  std::string digits = word;
  for (const char* prefix : {"WINDOWS-", "WINDOWS", "ANSI", "OEM", "IBM", "CP", "-", "_", " "})
    if (digits.rfind(prefix, 0) == 0) digits.erase(0, std::strlen(prefix));
  while (!digits.empty() && (digits[0] == ' ' || digits[0] == '-')) digits.erase(0, 1);
  // At most five digits keeps stoi within int; 65001 passes.
  if (!digits.empty() && digits.size() <= 5 && std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return FindCodePage(std::stoi(digits));
  if (word.empty()) return std::nullopt;
  // Not a number: the trimmed, upper-cased name goes to iconv as it is, with number 0.
  return FromIconv(word, 0, word);
}

PageCodec::PageCodec(CodePage page) : page_(std::move(page)) {
  if (page_.utf8) return;
  for (int k = 0; k < 128; ++k) {
    std::string text;
    AppendUtf8(text, page_.upper[k]);
    std::copy(text.begin(), text.end(), utf8_of_[k].begin());
    utf8_length_[k] = static_cast<uint8_t>(text.size());
    // Pairs are added in byte order, which the stable sort below keeps among equal characters.
    byte_of_.emplace_back(page_.upper[k], static_cast<uint8_t>(0x80 + k));
  }
  // Where two bytes mean one character the lower byte is the one written.
  std::stable_sort(byte_of_.begin(), byte_of_.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
}

void PageCodec::Decode(std::string_view bytes, std::string& out) const {
  if (page_.utf8) {
    out.append(bytes);
    return;
  }
  for (char ch : bytes) {
    const uint8_t b = static_cast<uint8_t>(ch);
    if (b < 0x80) out += ch;
    else out.append(utf8_of_[b - 0x80].data(), utf8_length_[b - 0x80]);
  }
}

std::string PageCodec::Decode(std::string_view bytes) const {
  std::string out;
  // Only a lower bound: an upper byte can take up to three UTF-8 bytes.
  out.reserve(bytes.size());
  Decode(bytes, out);
  return out;
}

char32_t PageCodec::Encode(std::string_view utf8, std::string& out) const {
  char32_t first_missing = 0;
  out.reserve(out.size() + utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    // ASCII is the same in every page: copied a run at a time.
    size_t ascii = i;
    while (ascii < utf8.size() && static_cast<uint8_t>(utf8[ascii]) < 0x80) ++ascii;
    if (ascii > i) {
      out.append(utf8.data() + i, ascii - i);
      i = ascii;
      continue;
    }
    const size_t start = i;
    const char32_t c = NextUtf8Char(utf8, i);
    if (c < 0x80) {
      out += static_cast<char>(c);
      continue;
    }
    // On a UTF-8 page a valid character is copied as its original bytes; U+FFFD still becomes '?'.
    if (page_.utf8 && c != 0xFFFD) {
      out.append(utf8.substr(start, i - start));
      continue;
    }
    // Searching with byte 0 lands on the first pair for c, the lowest byte that means it.
    const auto at = std::lower_bound(byte_of_.begin(), byte_of_.end(), std::make_pair(c, uint8_t{0}));
    if (c != 0xFFFD && at != byte_of_.end() && at->first == c) {
      out += static_cast<char>(at->second);
      continue;
    }
    out += '?';
    // Only the first missing character is reported; later ones are still written as '?'.
    if (first_missing == 0) first_missing = c;
  }
  return first_missing;
}

}  // namespace platform
