/*
 * Runs the index commands against the engine's global work-area state. Each command opens the
 * table in work area 1 through OpenForIndex, which sets up the expression and index layers first,
 * then opens the production index or one of its tags and calls the engine. Once a table is open,
 * each command returns through Finish, so every area is closed before the exit status goes back.
 * Open failures in check, and index failures reported through IndexOpenFailed, are explained
 * rather than passed on: a header length that disagrees with the field descriptors gets a
 * printf/dd mend, and a damaged or missing index gets a ready-made rebuild command. Records print
 * as CSV lines whose first cell is the deletion mark.
 */
#include "tools/xbtool/index_commands.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "engine/index/expr.h"
#include "engine/index/expr_hooks.h"
#include "engine/index/index_build.h"
#include "engine/index/index_check.h"
#include "engine/index/index_hooks.h"
#include "engine/index/index_open.h"
#include "engine/index/index_search.h"
#include "engine/table/files.h"
#include "engine/table/open_failure.h"
#include "engine/table/pack_journal.h"
#include "engine/table/xbase.h"
#include "platform/codepage.h"
#include "tools/xbtool/table_text.h"

namespace xbtool {
namespace {

// Opens the table in work area 1 with the engine's index and expression
// layers present; the tool gives the engine ANSI or OEM text as asked.
bool OpenForIndex(const Options& options, const std::string& table, bool exclusive) {
  xb::ExpressionInit();
  xb::IndexInit();
  // The engine takes text as OEM or ANSI, so it is told whichever one the chosen page is not.
  xb::Switches().ansi_tables = !options.text.engine_oem();
  xb::Select(1);
  return xb::Use(table + (exclusive ? " EXCLUSIVE" : ""));
}

std::string HeaderLine(const TableText& text) {
  xb::WorkArea* area = xb::CurrentArea();
  // The leading "*" heads the deletion column that RecordLine fills with "*" or nothing.
  std::string line = "*";
  for (const xb::FieldDesc& f : area->dbf.fields) line += "," + CsvCell(text.ToUtf8(f.name));
  return line;
}

std::string RecordLine(const TableText& text) {
  xb::WorkArea* area = xb::CurrentArea();
  // Byte 0 of the raw record is the deletion flag. Each field is cut out by its offset and length,
  // right-trimmed and converted to UTF-8 before it is quoted.
  const std::string record(area->dbf.record.begin(), area->dbf.record.end());
  std::string line = record[0] == '*' ? "*" : "";
  for (const xb::FieldDesc& f : area->dbf.fields)
    line += "," + CsvCell(TrimRight(text.EngineToUtf8(record.substr(f.offset, f.length))));
  return line;
}

int Finish(int status) {
  xb::CloseAll();
  return status;
}

int Failed() { return Finish(EngineError()); }

bool IsFlag(const std::string& s) { return s == "T" || s == "F" || s == "t" || s == "f"; }

// "NAME,D,U,expression" with a plausible name and T/F flags.
bool LooksLikeDefinition(const std::string& arg) {
  // Only the first three commas matter, so the expression may hold commas of its own.
  // "NAME,T,F,UPPER(A,B)" gives the name "NAME" and the flags "T" and "F". "AGE>3" has no comma
  // and fails here.
  const size_t p1 = arg.find(','), p2 = arg.find(',', p1 + 1), p3 = arg.find(',', p2 + 1);
  if (p1 == std::string::npos || p2 == std::string::npos || p3 == std::string::npos) return false;
  const std::string name = arg.substr(0, p1);
  // A name of up to 10 letters, digits or underscores; anything else makes the argument a FOR
  // condition or a usage error.
  if (name.empty() || name.size() > 10) return false;
  for (char c : name)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
  return IsFlag(arg.substr(p1 + 1, p2 - p1 - 1)) && IsFlag(arg.substr(p2 + 1, p3 - p2 - 1));
}

// `text` for a POSIX shell, in single quotes.
std::string ShellQuoted(const std::string& text) {
  std::string out = "'";
  // Each single quote becomes '\'' (close, escaped quote, reopen), so it's becomes 'it'\''s'.
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// The index command that rebuilds the open table's production index with
// the tag definitions it had, as far as they can still be read.
std::string RebuildCommand(const std::string& table) {
  std::string command = "xbtool index " + ShellQuoted(table);
  // Lines come in pairs of definition and FOR condition; the loops stop at i + 1 < size, so an
  // unpaired last line is ignored.
  const std::vector<std::string> lines = xb::ReadTagDefinitions("");
  // A damaged file may hand back definitions that are not expressions.
  bool readable = !lines.empty();
  // Each pair is compiled as a trial. One expression that does not compile marks the whole list
  // unreadable, and a placeholder command is printed instead.
  for (size_t i = 0; readable && i + 1 < lines.size(); i += 2) {
    xb::TagDefinition def;
    xb::ParseTagDefinition(lines[i], lines[i + 1], def);
    readable = xb::AssignExpr(def.key_expression) != nullptr &&
               (def.for_expression.empty() || xb::AssignExpr(def.for_expression) != nullptr);
  }
  // Clears whatever error code the trial compiles left.
  xb::ClearErrorCode();
  if (!readable) return command + " TAG,D,U,EXPR ...  (the tag definitions cannot be read from it)";
  for (size_t i = 0; i + 1 < lines.size(); i += 2) {
    command += " " + ShellQuoted(platform::AnsiToUtf8(lines[i]));
    // An empty FOR condition adds no argument, matching RunIndex, where an extra argument becomes
    // the FOR condition of the definition before it.
    if (!lines[i + 1].empty()) command += " " + ShellQuoted(platform::AnsiToUtf8(lines[i + 1]));
  }
  return command;
}

// Opens the table and its production index with `tag` controlling.
bool OpenOrdered(const Options& options, const std::string& table, const std::string& tag) {
  // Opened shared; SetIndexTo("") opens the production index, and then the named tag controls the
  // order.
  if (!OpenForIndex(options, table, false)) return false;
  if (!xb::SetIndexTo("")) return false;
  return xb::SetOrderToTag(tag);
}

}  // namespace

int RunIndex(const Options& options) {
  if (options.args.size() < 2) return UsageError("index takes a table and at least one TAG,D,U,EXPR");
  const TableText& text = options.text;
  std::vector<xb::TagDefinition> definitions;
  for (size_t i = 1; i < options.args.size(); ++i) {
    const std::string& arg = options.args[i];
    // An argument that is not a definition is the FOR condition of the previous definition, but
    // only once. In "A,F,F,NAME 'AGE>3' X", X is a usage error, as is a condition given before any
    // definition.
    if (LooksLikeDefinition(arg)) {
      xb::TagDefinition def;
      // Converted to engine text before parsing, so names and expressions compare the way the
      // engine stores them.
      xb::ParseTagDefinition(text.ToEngine(arg), "", def);
      definitions.push_back(def);
    } else if (!definitions.empty() && definitions.back().for_expression.empty()) {
      definitions.back().for_expression = text.ToEngine(arg);
    } else {
      return UsageError("not a tag definition: " + arg);
    }
  }
  // A second tag of the same name would silently replace the first.
  for (size_t i = 0; i < definitions.size(); ++i)
    for (size_t j = 0; j < i; ++j)
      if (platform::AnsiUpper(definitions[i].name) == platform::AnsiUpper(definitions[j].name))
        return UsageError("tag name given twice: " + text.EngineToUtf8(definitions[i].name));
  // Building needs the table exclusive; duplicate names were already refused, before anything is
  // opened.
  if (!OpenForIndex(options, options.args[0], true)) return Failed();
  xb::ClearErrorCode();
  if (!xb::MakeIndex(definitions, "")) return Failed();
  // Marks the table header as having a production index, so later opens find it.
  xb::SetProductionIndexFlag(true);
  std::cout << definitions.size() << (definitions.size() == 1 ? " tag" : " tags") << " built\n";
  return Finish(kExitOk);
}

int RunTags(const Options& options) {
  if (options.args.size() != 1) return UsageError("tags takes one table");
  if (!OpenForIndex(options, options.args[0], false)) return Failed();
  const TableText& text = options.text;
  // A missing index file is named plainly instead of going through the engine's error text.
  const std::string name = xb::IndexFileNameFor(*xb::CurrentArea(), "");
  if (!xb::FileExists(name)) {
    std::cerr << "xbtool: no index file " << name << "\n";
    return Finish(kExitEngineError);
  }
  for (const std::string& line : xb::ReadTagDefinitions("")) std::cout << text.EngineToUtf8(line) << "\n";
  // The definitions may print even when reading them set an engine error; the exit status then
  // reports it.
  return Finish(xb::ErrorCode() == 0 ? kExitOk : EngineError());
}

bool HasOrderOption(const Options& options) {
  for (const std::string& arg : options.args)
    if (arg == "--order") return true;
  return false;
}

int RunDumpOrder(const Options& options) {
  std::string table, tag;
  // --order takes the next word. The first other word is the table, and any second one is a usage
  // error.
  for (size_t i = 0; i < options.args.size(); ++i) {
    if (options.args[i] == "--order") {
      if (i + 1 >= options.args.size()) return UsageError("--order needs a tag name");
      tag = options.args[++i];
    } else if (table.empty()) {
      table = options.args[i];
    } else {
      return UsageError("dump takes one table");
    }
  }
  if (table.empty()) return UsageError("dump takes one table");
  if (!OpenOrdered(options, table, tag)) return Failed();
  const TableText& text = options.text;
  std::cout << HeaderLine(text) << "\n";
  xb::GoTop();
  // Walks in the tag's order from the top and stops at end of file or at the first engine error,
  // which then decides the status.
  while (!xb::dEOF() && xb::ErrorCode() == 0) {
    std::cout << RecordLine(text) << "\n";
    xb::Skip(1);
  }
  return Finish(xb::ErrorCode() == 0 ? kExitOk : EngineError());
}

int RunFind(const Options& options) {
  std::vector<std::string> args;
  bool exact = false;
  for (const std::string& arg : options.args) {
    if (arg == "--exact")
      exact = true;
    else
      args.push_back(arg);
  }
  if (args.size() != 3) return UsageError("find takes a table, a tag and a key");
  if (!OpenOrdered(options, args[0], args[1])) return Failed();
  const TableText& text = options.text;
  // The key goes to engine text so it compares with keys built from stored records.
  const std::string key = text.ToEngine(args[2]);
  xb::ClearErrorCode();
  const bool found = exact ? xb::FindExact(key) : xb::Find(key);
  if (xb::ErrorCode() != 0) return Failed();
  // The record number comes first, then RecordLine, whose own first cell is the deletion mark, as
  // in "5,,ALICE".
  if (found)
    std::cout << xb::RecNo() << "," << RecordLine(text) << "\n";
  else
    std::cout << "not found\n";
  return Finish(kExitOk);
}

// After the table itself failed to open in check: a header length that
// disagrees with the field descriptors is explained, with the mend.
int TableOpenFailed(const std::string& table) {
  const xb::OpenFailure why = xb::LastOpenFailure();
  // Only a damaged table whose reason mentions the header length mismatch gets this explanation;
  // anything else gets the engine's message.
  if (why.kind != xb::OpenFileKind::kTable || why.cause != xb::OpenCause::kDamaged ||
      why.reason.find("Header length does not match") == std::string::npos)
    return Failed();
  // 0 here means the descriptors have no 0x0D terminator, so no length can be offered.
  const uint16_t described = xb::DescribedHeaderLength(why.file);
  std::ifstream in(why.file, std::ios::binary);
  uint8_t prolog[12] = {};
  in.read(reinterpret_cast<char*>(prolog), sizeof prolog);
  // The stored length is little-endian: bytes 0x41 and 0x01 give 0x0141 = 321. A short read leaves
  // the zeroed bytes.
  const unsigned stored = prolog[8] | prolog[9] << 8;
  std::cout << table << ": the header length (bytes 8 and 9) is " << stored << ", but the field descriptors";
  if (described == 0) {
    std::cout << " do not end in a terminator byte (0x0D): the header is damaged beyond a simple mend.\n";
    return Finish(kExitEngineError);
  }
  // Octal escapes: every shell's printf knows them.
  char bytes[32];
  // Low byte first, to match the file. For 321, 0x41 is octal 101 and 0x01 is 001, giving
  // "\101\001".
  std::snprintf(bytes, sizeof bytes, "\\%03o\\%03o", described & 0xFF, described >> 8);
  std::cout << " and their terminator end at byte " << described << ", where the records begin.\n"
            << "No program should write to it until it is mended: read with the wrong length every record\n"
               "is shifted, and a pack would store it so. To mend it, write "
            << described << " as the header length:\n  printf '" << bytes << "' | dd of=" << ShellQuoted(why.file)
            << " bs=1 seek=8 count=2 conv=notrunc\nthen check again.\n";
  return Finish(kExitEngineError);
}

int IndexOpenFailed(const std::string& table) {
  const xb::OpenFailure why = xb::LastOpenFailure();
  if (why.kind != xb::OpenFileKind::kIndex ||
      (why.cause != xb::OpenCause::kDamaged && why.cause != xb::OpenCause::kMissing))
    return Failed();
  // A missing index on a table that claims none is only reported; no rebuild is offered.
  if (why.cause == xb::OpenCause::kMissing && !xb::HasProductionIndex()) {
    std::cerr << "xbtool: no index file " << why.file << "\n";
    return Finish(kExitEngineError);
  }
  std::cerr << "xbtool: the index file " << why.file << " is "
            << (why.cause == xb::OpenCause::kMissing ? "missing, though the table's header says it has one"
                                                     : "damaged (" + why.reason + ")")
            << ".\nThe table itself is not affected; nothing was changed. Rebuild the index from the table,\n"
               "then try again:\n  "
            << RebuildCommand(table) << "\n";
  return Finish(kExitEngineError);
}

int RunCheck(const Options& options) {
  if (options.args.size() != 1) return UsageError("check takes one table");
  const std::string& table = options.args[0];
  // The path is resolved the same way the open resolves it, so the journal lookup finds the same
  // table.
  const std::string path = xb::FullName(xb::DefaultExt(table, "DBF"));
  // A pack that stopped between its commit and its last rename: until it
  // is finished, readers that do not know the journal see the old table
  // with the new memo file. The open below finishes it where it can.
  const xb::JournalState journal = xb::PendingJournal(path);
  if (!OpenForIndex(options, table, false)) return TableOpenFailed(table);
  bool pack_pending = false;
  if (journal == xb::JournalState::kComplete || journal == xb::JournalState::kBusy) {
    // Read again after the open. A journal that is still there means the pack could not be
    // finished, and that alone keeps check from passing.
    pack_pending = xb::PendingJournal(path) != xb::JournalState::kNone;
    std::cout << "a pack of " << table << " stopped before it had switched every file ("
              << xb::PackSideName(path, "journal") << "): "
              << (pack_pending ? "it cannot be finished here; the packed files were checked"
                               : "finished now, the table, memo and index are the packed ones")
              << "\n";
  }
  if (!xb::SetIndexTo("")) return IndexOpenFailed(table);
  const std::vector<std::string> faults = xb::VerifyIndexFile(*xb::CurrentArea());
  for (const std::string& fault : faults) std::cout << fault << "\n";
  // "OK" requires both no index faults and no unfinished pack.
  if (faults.empty() && !pack_pending) {
    std::cout << "OK\n";
    return Finish(kExitOk);
  }
  return Finish(kExitEngineError);
}

}  // namespace xbtool
