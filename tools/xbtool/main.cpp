// xbtool entry point: option parsing and dispatch to the command groups.
#include <cstdio>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <thread>

#include "engine/memo/memo_hooks.h"
#include "engine/table/error_state.h"
#include "engine/table/open_failure.h"
#include "engine/table/switches.h"
#include "platform/codepage_pages.h"
#include "platform/file.h"
#include "tools/xbtool/command_help.h"
#include "tools/xbtool/commands.h"
#include "tools/xbtool/table_code_page.h"
#include "engine/index/expr_hooks.h"
#include "engine/index/index_hooks.h"
#include "engine/index/semaphore.h"
#include "engine/table/date_settings.h"
#include "tools/xbtool/eval_command.h"
#include "tools/xbtool/index_commands.h"
#include "tools/xbtool/memo_commands.h"
#include "tools/xbtool/table_commands.h"

namespace xbtool {

int UsageError(const std::string& message) {
  if (!message.empty()) std::cerr << "xbtool: " << message << "\n";
  std::cerr << GeneralUsage();
  return kExitUsage;
}

int EngineError() {
  std::string text = xb::GetErrorText();
  if (text.empty()) text = "unknown engine error";
  std::cerr << text << "\n";
  // An open that failed also says why, in the system's words.
  if (const xb::OpenFailure& why = xb::LastOpenFailure();
      why.cause != xb::OpenCause::kNone && text.find(why.reason) == std::string::npos)
    std::cerr << "xbtool: " << why.file << ": " << why.reason << "\n";
  return kExitEngineError;
}

// Options of the commands that take a value: the word after them is no
// table name.
bool TakesValue(const std::string& option) {
  for (const char* name : {"--format", "--fields", "--output", "--table", "--filter", "--order"})
    if (option == name) return true;
  return false;
}

// The table a command names: its first word that is an existing file,
// as given or with the extension DBF (import: its second word).
std::string NamedTable(const std::string& command, const Options& options) {
  int skip = command == "import" ? 1 : 0;
  for (size_t i = 0; i < options.args.size(); ++i) {
    const std::string& arg = options.args[i];
    if (arg.rfind("--", 0) == 0) {
      if (TakesValue(arg)) ++i;
      continue;
    }
    if (skip-- > 0) continue;
    for (const std::string& name : {arg, arg + ".dbf", arg + ".DBF"})
      if (std::filesystem::is_regular_file(name)) return name;
    return "";
  }
  return "";
}

bool WaitForLock(bool (*take)(), int seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  for (;;) {
    if (take()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

bool OpenTable(const std::string& path, int mode, xb::DbfFile& area) {
  area = xb::DbfFile{};
  area.file_name = path;
  area.file_mode = mode;
  area.oem = false;
  return xb::OpenDbf(area);
}

}  // namespace xbtool

namespace {

int Dispatch(const std::string& command, xbtool::Options& options) {
  using namespace xbtool;
  if (command == "info") return InfoCommand(options);
  if (command == "dump") {
    if (HasOrderOption(options)) return RunDumpOrder(options);
    for (const std::string& arg : options.args)
      if (arg == "--hide-deleted") return DumpVisibleCommand(options);
    return DumpCommand(options);
  }
  if (command == "create") return CreateCommand(options);
  if (command == "append") return LockedAppendCommand(options);
  if (command == "replace") return ReplaceCommand(options);
  if (command == "delete") return DeleteCommand(options);
  if (command == "recall") return RecallCommand(options);
  if (command == "pack") return PackCommand(options);
  if (command == "zap") return ZapCommand(options);
  if (command == "locate") return LocateCommand(options);
  if (command == "peek") return PeekCommand(options);
  if (command == "index") return RunIndex(options);
  if (command == "reindex") return RunReindex(options);
  if (command == "tags") return RunTags(options);
  if (command == "find") return RunFind(options);
  if (command == "check") return RunCheck(options);
  if (command == "eval") return RunEval(options.args, options.text);
  if (command == "setmemo") return RunSetMemo(options);
  if (command == "getmemo") return GetMemoCommand(options);
  if (command == "count") return CountCommand(options);
  if (command == "schema") return SchemaCommand(options);
  if (command == "export") return ExportCommand(options);
  if (command == "to-sqlite") return ToSqliteCommand(options);
  if (command == "import") return ImportCommand(options);
  if (command == "repair") return RepairCommand(options);
  if (command == "setcodepage") return SetCodePageCommand(options);
  return UsageError(command.empty() ? "no command given" : "unknown command: " + command);
}

int Run(int argc, char** argv) {
  using namespace xbtool;
  xb::SetReportErrors(false);
  xb::MemoInit();
  xb::ExpressionInit();
  xb::IndexInit();
  // Dates come and go as YYYYMMDD: four-digit years keep every century.
  xb::CurrentDateSettings().century = true;
  Options options;
  std::string command;
  std::optional<platform::CodePage> code_page;
  bool help = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--oem" || arg == "--ansi") {
      code_page = platform::FindCodePage(arg == "--oem" ? 437 : 1252);
    } else if (arg == "--codepage") {
      if (i + 1 >= argc) return UsageError("--codepage needs a code page (437, 866, 1251, ...)");
      code_page = platform::FindCodePage(std::string_view(argv[++i]));
      if (!code_page) return UsageError(std::string("unknown or multi-byte code page: ") + argv[i]);
    } else if (arg == "--lossy") {
      options.lossy = true;
    } else if (arg == "--wait") {
      char* end = nullptr;
      const long value = i + 1 < argc ? std::strtol(argv[++i], &end, 10) : -1;
      if (end == nullptr || *end != '\0' || value < 0 || value > 86400)
        return UsageError("--wait needs a number of seconds");
      options.wait_seconds = static_cast<int>(value);
    } else if (arg == "--dbase4") {
      options.version = 0x8B;
    } else if (arg == "--version") {
      if (i + 1 >= argc) return UsageError("--version needs a value");
      char* end = nullptr;
      const long value = std::strtol(argv[++i], &end, 0);
      if (*end != '\0' || value < 0 || value > 0xFF)
        return UsageError(std::string("bad version byte: ") + argv[i]);
      options.version = static_cast<int>(value);
    } else if (arg == "--help" || arg == "-h") {
      help = true;
    } else if (command.empty() && arg.rfind("--", 0) != 0) {
      command = arg;
    } else {
      options.args.push_back(arg);
      if (TakesValue(arg) && i + 1 < argc) options.args.push_back(argv[++i]);
    }
  }
  if (help || command == "help") {
    const std::string topic = command == "help" && !options.args.empty() ? options.args[0] : command;
    if (const CommandHelp* entry = FindCommandHelp(topic)) {
      std::cout << "usage: xbtool [OPTIONS] " << entry->synopsis << "\n\n" << entry->text;
      return kExitOk;
    }
    std::cout << GeneralUsage();
    return kExitOk;
  }
  // A new table is in the page given (default 1252); an existing one in the
  // page it says it is in.
  std::string fault;
  const std::string table = command == "create" ? "" : NamedTable(command, options);
  const std::optional<TableCodePage> chosen = ChooseCodePage(table, code_page, fault);
  if (!chosen) {
    std::cerr << "xbtool: " << fault << "\n";
    return kExitEngineError;
  }
  options.text = TableText(chosen->page);
  options.code_page_source = chosen->source;
  // Every wait for another program lasts as long as --wait says: for a
  // table a Pack or an index build holds, for the index's semaphore file,
  // and (in the commands) for record and append locks.
  xb::Switches().open_wait_ms = options.wait_seconds * 1000;
  xb::SemaphoreSettings().region_lock_ms = options.wait_seconds * 1000;
  xb::SemaphoreSettings().writer_wait_seconds = options.wait_seconds;
  // Commands that only read open every file read-only, so that they work
  // on tables the user may read but not write.
  for (const char* reader : {"info", "dump", "tags", "find", "check", "eval", "locate", "peek", "export", "to-sqlite",
                             "schema", "count", "getmemo"})
    if (command == reader) xb::Switches().open_mode_override = platform::open_mode::kReadOnlyShared;
  return Dispatch(command, options);
}

}  // namespace

// No input may end the tool with an uncaught exception (and so a signal):
// whatever escapes a command is reported like any other failure.
int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "xbtool: " << e.what() << "\n";
  } catch (...) {
    std::cerr << "xbtool: unexpected failure\n";
  }
  return xbtool::kExitEngineError;
}
