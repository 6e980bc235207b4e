// export TABLE [--format csv|tsv|json|jsonl] [--fields A,B] [--deleted]
//              [--output FILE]
// The records streamed out as UTF-8 (see field_values.h for how each type
// is written, export_writer.h for how the records are read and written).
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/table/error_state.h"
#include "platform/codepage.h"
#include "platform/file.h"
#include "tools/xbtool/cell_writer.h"
#include "tools/xbtool/commands.h"
#include "tools/xbtool/export_writer.h"
#include "tools/xbtool/memo_commands.h"
#include "tools/xbtool/replaced_output.h"

namespace xbtool {
namespace {

enum class Format { kCsv, kTsv, kJson, kJsonLines };

struct Request {
  std::string table;
  Format format = Format::kCsv;
  std::string fields;
  bool deleted = false;
  std::string output;
};

// Options may come before or after the table, and a repeated option overrides the earlier one. A
// value option takes the next argument even when that begins with "--", and any other word
// beginning with "--" is refused. Returns "" on success, else the usage message.
std::string ParseRequest(const std::vector<std::string>& args, Request& r) {
  std::vector<std::string> words;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool has_value = i + 1 < args.size();
    if (arg == "--deleted") {
      r.deleted = true;
    } else if (arg == "--format" || arg == "--fields" || arg == "--output") {
      if (!has_value) return arg + " needs a value";
      const std::string& value = args[++i];
      if (arg == "--fields") {
        r.fields = value;
      } else if (arg == "--output") {
        r.output = value;
      } else if (value == "csv") {
        r.format = Format::kCsv;
      } else if (value == "tsv") {
        r.format = Format::kTsv;
      } else if (value == "json") {
        r.format = Format::kJson;
      } else if (value == "jsonl") {
        r.format = Format::kJsonLines;
      } else {
        return "unknown format: " + value + " (csv, tsv, json or jsonl)";
      }
    } else if (arg.rfind("--", 0) == 0) {
      return "export does not know " + arg;
    } else {
      words.push_back(arg);
    }
  }
  if (words.size() != 1) return "export takes one table";
  r.table = words[0];
  return "";
}

}  // namespace

// Names are matched without regard to case after conversion to the table's code page, and when two
// fields match, the later one wins. A name listed twice is chosen twice, and the order of `list`
// is kept.
std::string SelectFields(const xb::DbfFile& table, const TableText& text, const std::string& list,
                         std::vector<const xb::FieldDesc*>& chosen) {
  chosen.clear();
  if (list.empty()) {
    for (const xb::FieldDesc& f : table.fields) chosen.push_back(&f);
    return "";
  }
  size_t start = 0;
  for (;;) {
    const size_t comma = list.find(',', start);
    std::string name = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    const std::string wanted = platform::AnsiUpper(text.FromUtf8(name));
    const xb::FieldDesc* found = nullptr;
    for (const xb::FieldDesc& f : table.fields)
      if (platform::AnsiUpper(f.name) == wanted) found = &f;
    if (found == nullptr) return "no such field: " + name;
    chosen.push_back(found);
    if (comma == std::string::npos) return "";
    start = comma + 1;
  }
}

int ExportCommand(const Options& options) {
  Request r;
  if (const std::string fault = ParseRequest(options.args, r); !fault.empty()) return UsageError(fault);
  xb::DbfFile table;
  if (!OpenTable(r.table, platform::open_mode::kReadOnlyShared, table)) return EngineError();
  const TableText& text = options.text;
  std::vector<const xb::FieldDesc*> fields;
  if (const std::string fault = SelectFields(table, text, r.fields, fields); !fault.empty()) {
    xb::CloseDbf(table);
    return UsageError(fault);
  }
  ExportLayout layout;
  // csv and tsv differ in cell format and separator. json and jsonl both write JSON cells, and
  // json_array alone tells them apart.
  layout.cells = r.format == Format::kCsv   ? CellFormat::kCsv
                 : r.format == Format::kTsv ? CellFormat::kTsv
                                            : CellFormat::kJson;
  layout.json_array = r.format == Format::kJson;
  layout.deleted = r.deleted;
  layout.separator = r.format == Format::kTsv ? '\t' : ',';
  layout.fields = fields;
  for (const xb::FieldDesc* f : fields) layout.names.push_back(text.ToUtf8(f->name));
  // JSON keys as written before each value: "NAME":
  for (size_t i = 0; i < layout.names.size(); ++i) {
    std::string key = i > 0 ? "," : "";
    CellWriter::AppendEscaped(CellFormat::kJson, layout.names[i], key);
    layout.keys.push_back(key + ":");
  }
  // A second thread formats every other batch of records where there is a
  // second core and more than one batch; each thread reads its own memo file.
  const size_t threads =
      table.record_count > ExportWriter::kBatch && std::thread::hardware_concurrency() > 1 ? 2 : 1;
  // One memo handle is opened per thread so that the threads never share a memo file. None is
  // opened when no memo field is chosen or the table has no memo file, and a failed open returns
  // without printing here.
  bool wants_memo = false;
  for (const xb::FieldDesc* f : fields) wants_memo |= f->type == 'M';
  std::vector<std::unique_ptr<xb::MemoFile>> memos;
  if (wants_memo && table.has_memo) {
    for (size_t i = 0; i < threads; ++i) {
      memos.push_back(OpenMemoForDump(table));
      if (!memos.back()) {
        xb::CloseDbf(table);
        return kExitEngineError;
      }
    }
  }
  ReplacedOutput output;
  if (!r.output.empty() && !output.Open(r.output)) {
    std::cerr << "xbtool: cannot write " << r.output << "\n";
    xb::CloseDbf(table);
    return kExitEngineError;
  }
  // Without --output the records go to standard output, and ReplacedOutput is then left unopened.
  std::FILE* const file = r.output.empty() ? stdout : output.file();
  CellWriter out(file, layout.cells, text.codec());
  if (layout.cells != CellFormat::kJson) {
    // The header row of CSV or TSV: a _deleted column first when --deleted is given, then the
    // field names in UTF-8.
    if (r.deleted) out.Raw("_deleted");
    for (size_t i = 0; i < layout.names.size(); ++i) {
      if (i > 0 || r.deleted) out.Raw(layout.separator);
      out.Utf8Text(layout.names[i]);
    }
    out.Raw('\n');
  } else if (layout.json_array) {
    out.Raw('[');
  }
  // The header goes out before the first record, once the file replaced
  // has been emptied: the records are formatted meanwhile.
  bool started = false;
  // ExportWriter calls this before it first writes, and the code below calls it when no batch ever
  // did. It checks that the replaced file is ready and flushes the header, and `started` keeps it
  // from running twice.
  const auto start = [&] {
    started = true;
    return (r.output.empty() || output.Ready()) && out.Flush();
  };
  // Threads beyond the memo handles opened get nullptr, as does every thread when no memo is read.
  std::vector<xb::MemoFile*> memo_of_thread(threads, nullptr);
  for (size_t i = 0; i < memos.size(); ++i) memo_of_thread[i] = memos[i].get();
  ExportWriter writer(table, layout, text.codec(), memo_of_thread, file, start);
  int status = writer.Run() ? kExitOk : kExitEngineError;
  // Writing has failed when the writer's output failed or the header could not go out. The bracket
  // closes as "]\n" after "[" when no record was written, so an empty export is "[]".
  bool written = !writer.output_failed() && (started || start());
  if (layout.json_array) out.Raw(writer.wrote_records() ? "\n]\n" : "]\n");
  written = written && out.Flush();
  // Closing the replaced file or flushing standard output can fail as well, and either counts as a
  // write failure.
  if (!r.output.empty() ? !output.Close() : std::fflush(stdout) != 0) written = false;
  if (!written) {
    std::cerr << "xbtool: cannot write " << (r.output.empty() ? "the output" : r.output) << "\n";
    status = kExitEngineError;
  }
  // The status keeps an engine error from the writer even when every write succeeded, and a write
  // failure turns an otherwise good run into exit 1.
  xb::CloseDbf(table);
  return status;
}

}  // namespace xbtool
