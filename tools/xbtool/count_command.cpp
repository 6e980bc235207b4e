// count TABLE [FILTER]: how many live records there are, or how many of
// them FILTER (a dBASE expression) holds for.
#include <iostream>
#include <string>

#include "platform/file.h"
#include "tools/xbtool/commands.h"
#include "tools/xbtool/eval_command.h"
#include "tools/xbtool/record_stream.h"

namespace xbtool {

// Records marked '*' are deleted and are never counted, with or without a filter. With two
// arguments, the filter is compiled once against the table's fields before the scan starts.
int CountCommand(const Options& options) {
  if (options.args.empty() || options.args.size() > 2) return UsageError("count takes a table and an optional filter");
  xb::DbfFile table;
  if (!OpenTable(options.args[0], platform::open_mode::kReadOnlyShared, table)) return EngineError();
  DumpFilter filter;
  const bool filtered = options.args.size() == 2;
  // A filter that fails to compile closes the table first, so EngineError reports the compile
  // error with no table still open.
  if (filtered && !filter.Compile(table, options.args[1], options.text)) {
    xb::CloseDbf(table);
    return EngineError();
  }
  int64_t count = 0;
  RecordStream stream(table);
  std::span<const uint8_t> record;
  int32_t recno = 0;
  while (stream.Next(record, recno)) {
    if (record[0] == '*') continue;
    if (filtered) {
      // Passes reads the record from table.record, so the streamed bytes are copied there first;
      // an unfiltered count skips this copy.
      table.record.assign(record.begin(), record.end());
      if (!filter.Passes(table, recno)) continue;
    }
    ++count;
  }
  xb::CloseDbf(table);
  // The table is closed before a stream error is reported, and a partial count is then not
  // printed.
  if (!stream.error().empty()) {
    std::cerr << "xbtool: " << stream.error() << "\n";
    return kExitEngineError;
  }
  std::cout << count << "\n";
  return kExitOk;
}

}  // namespace xbtool
