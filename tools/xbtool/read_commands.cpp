// The read-only commands: info (header and fields) and dump (records as
// CSV). Tables are opened read-only and shared.
#include <cstdio>
#include <iostream>
#include <string>

#include "engine/table/error_state.h"
#include "platform/file.h"
#include "tools/xbtool/commands.h"
#include "tools/xbtool/eval_command.h"
#include "tools/xbtool/memo_commands.h"
#include "tools/xbtool/table_text.h"

namespace xbtool {
namespace {

// Names the header's version byte for info. Any other value prints as unknown, with its hex shown
// beside it.
std::string VersionName(uint8_t version) {
  switch (version) {
    case 0x02: return "dBASE II";
    case 0x03: return "dBASE III";
    case 0x83: return "dBASE III with memo";
    case 0x8B: return "dBASE IV with memo";
    case 0x04: return "dBASE 7";
    case 0x8C: return "dBASE 7 with memo";
    case 0xF5: return "FoxPro with memo";
    default: return "unknown";
  }
}

}  // namespace

int InfoCommand(const Options& options) {
  if (options.args.size() != 1) return UsageError("info takes one table");
  xb::DbfFile area;
  if (!OpenTable(options.args[0], platform::open_mode::kReadOnlyShared, area)) return EngineError();
  const TableText& text = options.text;
  char version[8];
  // The 8-byte buffer holds the five bytes of a value such as "0x83" with its terminator.
  std::snprintf(version, sizeof version, "0x%02X", area.version);
  // The production index is reported from a nonzero header byte 28, and never for a dBASE II
  // table.
  std::cout << "file: " << area.file_name << "\n"
            << "version: " << version << " (" << VersionName(area.version) << ")\n"
            << "last update: " << area.last_update << "\n"
            << "records: " << area.record_count << "\n"
            << "header length: " << area.header_length << "\n"
            << "record length: " << area.record_length << "\n"
            << "code page: " << text.page().name << " (" << options.code_page_source << ")\n"
            << "production index: " << (!area.is_dbase2() && area.header[28] != 0 ? "yes" : "no") << "\n"
            << "fields: " << area.fields.size() << "\n";
  for (const xb::FieldDesc& f : area.fields) {
    char line[64];
    // Type, length in 3 columns and decimals in 2, so a numeric 10,2 field prints " N  10  2".
    std::snprintf(line, sizeof line, " %c %3d %2d", f.type, f.length, f.decimals);
    std::string name = text.ToUtf8(f.name);
    // Names are padded with spaces to at least 10 UTF-8 bytes so the columns line up. Longer names
    // are kept whole.
    name.resize(std::max<size_t>(name.size(), 10), ' ');
    std::cout << "  " << name << line << "\n";
  }
  xb::CloseDbf(area);
  return kExitOk;
}

int DumpCommand(const Options& options) {
  std::vector<std::string> words;
  bool with_memo = false;
  std::string filter_text;
  for (size_t i = 0; i < options.args.size(); ++i) {
    const std::string& arg = options.args[i];
    if (arg == "--memo") {
      with_memo = true;
    } else if (arg == "--filter") {
      if (i + 1 == options.args.size()) return UsageError("--filter needs an expression");
      // --filter takes the next argument even when it starts with "--". Other unknown options land
      // in `words` and cause the one-table usage error.
      filter_text = options.args[++i];
    } else {
      words.push_back(arg);
    }
  }
  if (words.size() != 1) return UsageError("dump takes one table");
  xb::DbfFile area;
  if (!OpenTable(words[0], platform::open_mode::kReadOnlyShared, area)) return EngineError();
  DumpFilter filter;
  if (!filter_text.empty() && !filter.Compile(area, filter_text, options.text)) {
    xb::CloseDbf(area);
    return EngineError();
  }
  std::unique_ptr<xb::MemoFile> memo;
  // Without a memo file, or when it fails to open, memo fields show their stored block numbers.
  if (with_memo && area.has_memo) memo = OpenMemoForDump(area);
  const TableText& text = options.text;
  // The first column holds the deletion flag: "*" in the header row, "*" for a deleted record and
  // empty otherwise.
  std::string line = "*";
  for (const xb::FieldDesc& f : area.fields) line += "," + CsvCell(text.ToUtf8(f.name));
  std::cout << line << "\n";
  // A memo that cannot be read shows its stored block number, and is
  // named on stderr: it must not pass for the text.
  int unreadable = 0;
  for (int32_t n = 1; n <= area.record_count; ++n) {
    if (!xb::GetDbfRecord(area, n)) {
      // Flushing stdout first puts the rows already written ahead of the error message on stderr.
      std::cout.flush();
      const int status = EngineError();
      xb::CloseDbf(area);
      return status;
    }
    // The filter is tested after the record is read, so it sees record n. Deleted records that
    // pass are dumped, marked with "*".
    if (!filter_text.empty() && !filter.Passes(area, n)) continue;
    const std::string record(area.record.begin(), area.record.end());
    line = record[0] == '*' ? "*" : "";
    for (const xb::FieldDesc& f : area.fields) {
      std::string stored = record.substr(f.offset, f.length);
      std::string memo_text;
      if (memo && f.type == 'M') {
        if (MemoTextFor(*memo, stored, memo_text)) {
          line += "," + CsvCell(text.ToUtf8(memo_text));
          continue;
        }
        ++unreadable;
        std::cerr << "xbtool: record " << n << ", field " << text.ToUtf8(f.name)
                  << ": the memo cannot be read (" << memo_text << ")\n";
      }
      line += "," + CsvCell(TrimRight(text.ToUtf8(stored)));
    }
    std::cout << line << "\n";
  }
  xb::CloseDbf(area);
  // One unreadable memo makes the exit status an engine error, even though every row was printed.
  return unreadable == 0 ? kExitOk : kExitEngineError;
}

}  // namespace xbtool
