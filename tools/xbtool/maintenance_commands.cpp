// Commands that work on a whole table with nobody else using it:
//   zap TABLE --yes        every record (and its memo) gone, fields and tags kept
//   reindex TABLE          every tag rebuilt from the index file's own definitions
//   setcodepage TABLE N    the table says it is in code page N
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "engine/index/index_build.h"
#include "engine/index/index_hooks.h"
#include "engine/index/index_open.h"
#include "engine/table/files.h"
#include "engine/table/xbase.h"
#include "tools/xbtool/commands.h"
#include "tools/xbtool/table_code_page.h"

namespace xbtool {
namespace {

bool OpenExclusive(const Options& options, const std::string& table) {
  xb::Switches().ansi_tables = !options.text.engine_oem();
  xb::Select(1);
  return xb::Use(table + " EXCLUSIVE");
}

int Finish(int status) {
  xb::CloseAll();
  return status;
}

}  // namespace

int ZapCommand(const Options& options) {
  std::vector<std::string> words;
  bool yes = false;
  for (const std::string& arg : options.args) {
    if (arg == "--yes") yes = true;
    else if (arg.rfind("--", 0) == 0) return UsageError("zap does not know " + arg);
    else words.push_back(arg);
  }
  if (words.size() != 1) return UsageError("zap takes one table");
  if (!yes) {
    std::cerr << "xbtool: zap removes every record of " << words[0] << " for good; add --yes to do it\n";
    return kExitUsage;
  }
  if (!OpenExclusive(options, words[0])) return EngineError();
  if (xb::HasProductionIndex() && !xb::SetIndexTo("")) return Finish(EngineError());
  xb::Set_Order_To(0);
  // Every record marked, then the engine's pack: it removes them with its
  // journal (a crash leaves the table whole), gives the memo blocks back
  // and rebuilds the tags empty.
  const int32_t count = xb::RecCount();
  for (int32_t n = 1; n <= count; ++n) {
    if (xb::Peek(0, n) == "*") continue;
    xb::Poke("*", 0, n);
    if (xb::ErrorCode() != 0) return Finish(EngineError());
  }
  if (!xb::Pack()) return Finish(EngineError());
  std::cout << count << (count == 1 ? " record" : " records") << " removed\n";
  return Finish(kExitOk);
}

int RebuildTags(const std::string& table, size_t& rebuilt) {
  rebuilt = 0;
  const std::string name = xb::IndexFileNameFor(*xb::CurrentArea(), "");
  if (!xb::FileExists(name)) {
    std::cerr << "xbtool: " << table << " has no index file (" << name << ")\n";
    return kExitEngineError;
  }
  // The definitions are read from the tag headers themselves, so a file
  // whose trees are damaged past opening is rebuilt all the same.
  const std::vector<std::string> lines = xb::ReadTagDefinitions("");
  std::vector<xb::TagDefinition> definitions;
  for (size_t i = 0; i + 1 < lines.size(); i += 2) {
    xb::TagDefinition def;
    if (xb::ParseTagDefinition(lines[i], lines[i + 1], def)) definitions.push_back(def);
  }
  if (definitions.empty()) {
    std::cerr << "xbtool: " << name << " holds no tag definition to rebuild from\n";
    return kExitEngineError;
  }
  xb::ClearErrorCode();
  if (!xb::MakeIndex(definitions, "")) return EngineError();
  xb::SetProductionIndexFlag(true);
  rebuilt = definitions.size();
  return kExitOk;
}

int RunReindex(const Options& options) {
  if (options.args.size() != 1) return UsageError("reindex takes one table");
  if (!OpenExclusive(options, options.args[0])) return EngineError();
  size_t rebuilt = 0;
  const int status = RebuildTags(options.args[0], rebuilt);
  if (status == kExitOk) std::cout << rebuilt << (rebuilt == 1 ? " tag" : " tags") << " rebuilt\n";
  return Finish(status);
}

std::string RecordCodePage(const std::string& path, const platform::CodePage& page, bool write_byte) {
  const uint8_t driver = LanguageDriverFor(page.number);
  const std::string cpg = CpgFileFor(path);
  std::error_code ec;
  if (driver == 0 || std::filesystem::exists(cpg, ec)) {
    std::ofstream out(cpg, std::ios::binary | std::ios::trunc);
    out << (page.number == platform::kUtf8CodePage ? "UTF-8" : page.number ? std::to_string(page.number) : page.name)
        << "\n";
    if (!out.flush()) return "cannot write " + cpg;
  }
  if (!write_byte) return "";
  std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
  file.seekp(29);
  file.put(static_cast<char>(driver));
  if (!file.flush()) return "cannot write the header of " + path;
  return "";
}

int SetCodePageCommand(const Options& options) {
  if (options.args.size() != 2) return UsageError("setcodepage takes a table and a code page");
  const std::optional<platform::CodePage> page = platform::FindCodePage(std::string_view(options.args[1]));
  if (!page) return UsageError("unknown or multi-byte code page: " + options.args[1]);
  // Nobody else may have the table open: a program holding it would write
  // its own header image back.
  if (!OpenExclusive(options, options.args[0])) return EngineError();
  xb::DbfFile& dbf = xb::CurrentArea()->dbf;
  const std::string path = dbf.file_name;
  dbf.header[29] = LanguageDriverFor(page->number);
  const uint8_t byte[1] = {dbf.header[29]};
  if (const int rc = dbf.file->WriteAt(29, byte); rc != 0 || dbf.file->Flush() != 0) {
    std::cerr << "xbtool: cannot write the header of " << path << "\n";
    return Finish(kExitEngineError);
  }
  xb::CloseAll();
  if (const std::string fault = RecordCodePage(path, *page, false); !fault.empty()) {
    std::cerr << "xbtool: " << fault << "\n";
    return kExitEngineError;
  }
  std::cout << path << ": code page " << page->name << "\n";
  return kExitOk;
}

}  // namespace xbtool
