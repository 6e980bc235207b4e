#pragma once
// xbtool: a command-line window on table files, for people and for the
// interoperability tests. Each command group lives in its own file; they
// share the parsed options and the helpers below.
//
// Exit status: 0 success, 1 engine error (text on stderr), 2 usage error.
#include <string>
#include <vector>

#include "engine/table/dbf_file.h"
#include "tools/xbtool/table_text.h"

namespace xbtool {

inline constexpr int kExitOk = 0;
inline constexpr int kExitEngineError = 1;
inline constexpr int kExitUsage = 2;

struct Options {
  TableText text;        // the table's code page (--codepage, .cpg, language driver, else 1252)
  bool lossy = false;    // --lossy: store '?' for characters the code page lacks instead of refusing
  int version = -1;      // version byte for create; -1 = engine default
  int wait_seconds = 10; // how long to wait for another program (a table it holds, a lock)
  std::string code_page_source;   // where the code page came from, for info
  std::vector<std::string> args;  // after the command word
};

int InfoCommand(const Options& options);
int DumpCommand(const Options& options);
int CreateCommand(const Options& options);
int SchemaCommand(const Options& options);       // schema_command.cpp
int CountCommand(const Options& options);        // count_command.cpp
int ExportCommand(const Options& options);       // export_command.cpp
int ToSqliteCommand(const Options& options);     // sqlite_command.cpp
int ImportCommand(const Options& options);       // import_command.cpp
int GetMemoCommand(const Options& options);      // memo_commands.cpp
int RepairCommand(const Options& options);       // repair_command.cpp
int ZapCommand(const Options& options);          // maintenance_commands.cpp
int RunReindex(const Options& options);          // maintenance_commands.cpp
int SetCodePageCommand(const Options& options);  // maintenance_commands.cpp
// Rebuilds every tag of the current work area's production index (open
// exclusively) from the index file's own definitions; `table` names it in
// messages; `rebuilt` says how many. kExitOk, or the exit status after
// saying what went wrong.
int RebuildTags(const std::string& table, size_t& rebuilt);

// A field from a create word NAME,TYPE,LEN[,DEC] (D, L and memo fields
// have fixed lengths, so LEN may be left out for them); false when it is
// no such word.
bool ParseFieldDefinition(const std::string& word, const TableText& text, xb::FieldDesc& field);
// The fields named in `list` ("A,B", in that order; every field when
// empty) of `table`; a message naming the first unknown name, else "".
std::string SelectFields(const xb::DbfFile& table, const TableText& text, const std::string& list,
                         std::vector<const xb::FieldDesc*>& chosen);
// Records `page` as the code page of the table `path`: in its .cpg file
// when it has one or dBASE has no language driver byte for the page, and
// (with `write_byte`) in its language driver byte. A message saying what
// failed, else "".
std::string RecordCodePage(const std::string& path, const platform::CodePage& page, bool write_byte = true);

// Prints the engine's pending error (code line and text) to stderr and
// returns kExitEngineError.
int EngineError();
// Prints `message` and the usage text to stderr and returns kExitUsage.
int UsageError(const std::string& message);
// Opens `path` into `area` with `mode`; the tool converts text itself, so
// the engine's OEM translation stays off.
bool OpenTable(const std::string& path, int mode, xb::DbfFile& area);
// Tries `take` (a lock request that does not wait) until it succeeds or
// `seconds` have passed, pausing briefly between tries: the other program
// holds its lock only for its own write.
bool WaitForLock(bool (*take)(), int seconds);

}  // namespace xbtool
