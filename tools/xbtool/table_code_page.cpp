/*
 * Decides which code page a table's text is in, and maps driver bytes to page numbers through one
 * table that both lookups search front to back. ChooseCodePage takes the caller's page first, then
 * the .cpg file beside the table, then header byte 29, and otherwise falls back to page 1252. Only
 * a .cpg file naming an unknown page is an error, reported through `fault`. The `source` of the
 * result records which step decided.
 */
#include "tools/xbtool/table_code_page.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/table/files.h"

namespace xbtool {
namespace {

// The single-byte pages of the language driver bytes dBASE, FoxPro and
// Visual FoxPro write. Where two bytes name one page the first listed is
// the one written.
struct Driver {
  uint8_t byte;
  int code_page;
};
constexpr Driver kDrivers[] = {
    {0x01, 437},   {0x02, 850},   {0x03, 1252},  {0x04, 10000}, {0x64, 852},   {0x65, 866},
    {0x66, 865},   {0x67, 861},   {0x6A, 737},   {0x6B, 857},   {0x6C, 863},   {0x7C, 874},
    {0x7D, 1255},  {0x7E, 1256},  {0x96, 10007}, {0x97, 10029}, {0x98, 10006}, {0xC8, 1250},
    {0xC9, 1251},  {0xCA, 1254},  {0xCB, 1253},  {0xCC, 1257},
    // Other bytes seen for the same pages.
    {0x08, 865},   {0x09, 437},   {0x0A, 850},   {0x0B, 437},   {0x0D, 437},   {0x0E, 850},
    {0x0F, 437},   {0x10, 850},   {0x11, 437},   {0x12, 850},   {0x13, 932},   {0x14, 850},
    {0x15, 437},   {0x16, 850},   {0x17, 865},   {0x18, 437},   {0x19, 437},   {0x1A, 850},
    {0x1B, 437},   {0x1C, 863},   {0x1D, 850},   {0x1F, 852},   {0x22, 852},   {0x23, 852},
    {0x24, 860},   {0x25, 850},   {0x26, 866},   {0x37, 850},   {0x40, 852},   {0x4D, 936},
    {0x4E, 949},   {0x4F, 950},   {0x50, 874},   {0x57, 1252},  {0x58, 1252},  {0x59, 1252},
    {0x86, 737},   {0x87, 852},   {0x88, 857},
};

}  // namespace

// The first entry for a page wins, so 437 gives 0x01 rather than 0x09, while 932, listed once,
// gives 0x13.
uint8_t LanguageDriverFor(int code_page) {
  for (const Driver& d : kDrivers)
    if (d.code_page == code_page) return d.byte;
  return 0;
}

// For example, 0x65 gives 866, and a byte not in the table, such as 0x00, gives 0.
int CodePageOfLanguageDriver(uint8_t driver) {
  for (const Driver& d : kDrivers)
    if (d.byte == driver) return d.code_page;
  return 0;
}

std::string CpgFileFor(const std::string& table) { return xb::SiblingFileName(table, "CPG"); }

std::optional<TableCodePage> ChooseCodePage(const std::string& table, const std::optional<platform::CodePage>& given,
                                            std::string& fault) {
  if (given) return TableCodePage{*given, "--codepage"};
  // This relies on page 1252 being known, since the result of FindCodePage is dereferenced without
  // a check.
  auto fallback = [] { return TableCodePage{*platform::FindCodePage(1252), "default"}; };
  if (table.empty()) return fallback();
  const std::string cpg = CpgFileFor(table);
  std::error_code ec;
  // The error_code overload keeps an unreadable path from throwing, and any failure counts as
  // having no .cpg file.
  if (std::filesystem::is_regular_file(cpg, ec)) {
    std::ifstream in(cpg, std::ios::binary);
    std::string name((std::istreambuf_iterator<char>(in)), {});
    // A leading UTF-8 byte order mark is dropped, and the rest of the file, including any line
    // end, goes to FindCodePage as the name.
    if (name.size() >= 3 && name.compare(0, 3, "\xEF\xBB\xBF") == 0) name.erase(0, 3);
    if (auto page = platform::FindCodePage(name))
      return TableCodePage{*page, std::filesystem::path(cpg).filename().string()};
    fault = cpg + " names a code page xbtool does not know: " + name.substr(0, 40) +
            " (give one with --codepage)";
    return std::nullopt;
  }
  std::ifstream in(table, std::ios::binary);
  char header[32] = {};
  // A table that will not open, or is shorter than 32 bytes, takes the default instead of raising
  // an error.
  if (!in.read(header, sizeof header)) return fallback();
  const uint8_t driver = static_cast<uint8_t>(header[29]);
  if (const int number = CodePageOfLanguageDriver(driver); number != 0) {
    if (auto page = platform::FindCodePage(number)) {
      char source[32];
      std::snprintf(source, sizeof source, "language driver 0x%02X", driver);
      return TableCodePage{*page, source};
    }
  }
  return fallback();
}

}  // namespace xbtool
