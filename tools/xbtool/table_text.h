#pragma once
// Text crossing between the terminal (UTF-8) and a table's code page, and
// the small helpers every command that prints records as CSV shares.
//
// Tables in code page 437 are opened the way the program opens its OEM
// tables: the engine converts their records to Windows-1252 and back, so
// that tag keys come out as the program makes them. Every other page is
// opened untranslated and converted here, byte for byte, so no character
// the page holds is lost on the way through the engine.
#include <string>
#include <string_view>

#include "platform/codepage_pages.h"

namespace xbtool {

class TableText {
 public:
  TableText();  // Windows-1252
  explicit TableText(platform::CodePage page);

  const platform::CodePage& page() const { return codec_.page(); }
  const platform::PageCodec& codec() const { return codec_; }
  // Whether the engine converts this table's records to Windows-1252.
  bool engine_oem() const { return engine_oem_; }

  // Bytes as stored in the file <-> UTF-8 (the second writes '?' for what
  // the page lacks).
  std::string ToUtf8(std::string_view stored) const { return codec_.Decode(stored); }
  void AppendUtf8(std::string_view stored, std::string& out) const { codec_.Decode(stored, out); }
  std::string FromUtf8(std::string_view utf8) const;
  // Appends `utf8` in the page to `out`; returns the first character the
  // page lacks (0 when none).
  char32_t FromUtf8(std::string_view utf8, std::string& out) const { return codec_.Encode(utf8, out); }
  // Text as a work area holds it (see above) <-> UTF-8. ToEngine returns
  // the first character that cannot be stored as it is (0 when none).
  std::string EngineToUtf8(std::string_view text) const;
  char32_t ToEngine(std::string_view utf8, std::string& out) const;
  std::string ToEngine(std::string_view utf8) const;

  // "" when `utf8` can be stored in field `field_name` as it is (or
  // `lossy` allows '?' for what cannot), else a message naming the field
  // and the first character the page lacks.
  std::string CheckStorable(const std::string& field_name, std::string_view utf8, bool lossy) const;
  // The message of CheckStorable for `missing`, the character FromUtf8 or
  // ToEngine found the page lacks.
  std::string StorableFault(const std::string& field_name, char32_t missing) const;

 private:
  platform::PageCodec codec_;
  bool engine_oem_;
};

// `value` as one CSV cell: quoted (with doubled quotes) only when it holds
// a comma, a quote or a line end.
std::string CsvCell(const std::string& value);
// `text` without its trailing blanks (fields are stored blank-padded).
std::string TrimRight(std::string text);

}  // namespace xbtool
