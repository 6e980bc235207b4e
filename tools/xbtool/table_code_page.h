#pragma once
// Which code page a table's text is in, as other dBASE software says it:
// the language driver byte (header byte 29) and, beside the table, a .cpg
// file holding the page's name (as GIS programs write it: "1251",
// "ANSI 1251", "UTF-8", ...). The tool's --codepage overrides both; a .cpg
// file overrides the byte, since a program that writes one means it.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/codepage_pages.h"

namespace xbtool {

// The language driver byte for `code_page`; 0 when dBASE has none for it.
uint8_t LanguageDriverFor(int code_page);
// The code page a language driver byte names; 0 for none or unknown.
int CodePageOfLanguageDriver(uint8_t driver);

// "people.dbf" -> "people.cpg" (the extension's case follows the table's).
std::string CpgFileFor(const std::string& table);

struct TableCodePage {
  platform::CodePage page;
  std::string source;  // where it came from, for `info`: "--codepage", "people.cpg", "language driver 0x65", "default"
};

// The page of `table` (a path, possibly "" for none): `given` (from
// --codepage) when set, else its .cpg file, else its language driver byte,
// else Windows-1252. Sets `fault` and returns nothing when a .cpg file
// names a page that is unknown.
std::optional<TableCodePage> ChooseCodePage(const std::string& table, const std::optional<platform::CodePage>& given,
                                            std::string& fault);

}  // namespace xbtool
