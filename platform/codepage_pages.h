#pragma once
// Any single-byte code page a table may be written in, by number or name,
// and a codec between it and UTF-8 that says which character it could not
// store. The pages the engine itself works in (codepage.h) and the common
// DOS and Windows pages of Western, Central European and Cyrillic tables
// are built in; any other single-byte page is read from iconv once, byte by
// byte, into the same kind of table. UTF-8 (65001) is accepted as a page
// too: GIS programs write such tables and say so in a .cpg file.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

inline constexpr int kUtf8CodePage = 65001;

struct CodePage {
  int number = 1252;  // the Windows code page number (437, 1251, 65001, ...); 0 for a page known only by name
  std::string name;   // as shown to people: "CP1251", "UTF-8", "ISO-8859-5"
  bool utf8 = false;
  std::array<char16_t, 128> upper{};  // the character of each byte 0x80..0xFF
};

// "1251", "cp1251", "CP 1251", "windows-1251", "ANSI 1251", "OEM 866",
// "ibm850", "UTF-8", or any single-byte name iconv knows ("ISO-8859-5",
// "KOI8-R"). Nothing for a page that is unknown or not single-byte.
std::optional<CodePage> FindCodePage(std::string_view name);
std::optional<CodePage> FindCodePage(int number);

class PageCodec {
 public:
  explicit PageCodec(CodePage page);
  const CodePage& page() const { return page_; }

  // Appends `bytes` (stored in the page) to `out` as UTF-8.
  void Decode(std::string_view bytes, std::string& out) const;
  std::string Decode(std::string_view bytes) const;
  // Byte `b` (0x80 or above) of the page as UTF-8, for callers that decode
  // straight into buffers of their own. Not for a UTF-8 page.
  std::string_view Utf8Of(uint8_t b) const { return {utf8_of_[b - 0x80].data(), utf8_length_[b - 0x80]}; }
  // Appends `utf8` in the page to `out`. Returns the first character the
  // page has no byte for (written as '?'), U+FFFD for bytes that are not
  // UTF-8, or 0 when every character was stored as it is.
  char32_t Encode(std::string_view utf8, std::string& out) const;

 private:
  CodePage page_;
  std::array<std::array<char, 4>, 128> utf8_of_{};  // each upper byte as UTF-8
  std::array<uint8_t, 128> utf8_length_{};
  std::vector<std::pair<char32_t, uint8_t>> byte_of_;  // sorted by character
};


}  // namespace platform
