// export TABLE [--format csv|tsv|json|jsonl] [--fields A,B] [--deleted]
//              [--output FILE]
// The records streamed out as UTF-8, one record in memory at a time (see
// field_values.h for how each type is written).
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "engine/table/error_state.h"
#include "platform/codepage.h"
#include "platform/file.h"
#include "tools/xbtool/cell_writer.h"
#include "tools/xbtool/commands.h"
#include "tools/xbtool/field_values.h"
#include "tools/xbtool/memo_commands.h"
#include "tools/xbtool/record_stream.h"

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
  bool wants_memo = false;
  for (const xb::FieldDesc* f : fields) wants_memo |= f->type == 'M';
  std::unique_ptr<xb::MemoFile> memo;
  if (wants_memo && table.has_memo) {
    memo = OpenMemoForDump(table);
    if (!memo) {
      xb::CloseDbf(table);
      return kExitEngineError;
    }
  }
  std::FILE* file = stdout;
  if (!r.output.empty() && !(file = std::fopen(r.output.c_str(), "wb"))) {
    std::cerr << "xbtool: cannot write " << r.output << "\n";
    xb::CloseDbf(table);
    return kExitEngineError;
  }
  const bool json = r.format == Format::kJson || r.format == Format::kJsonLines;
  CellWriter out(file, r.format == Format::kCsv ? CellFormat::kCsv : json ? CellFormat::kJson : CellFormat::kTsv,
                 text.codec());
  const char separator = r.format == Format::kTsv ? '\t' : ',';
  std::vector<std::string> names;
  for (const xb::FieldDesc* f : fields) names.push_back(text.ToUtf8(f->name));
  if (!json) {
    if (r.deleted) out.Raw("_deleted");
    for (size_t i = 0; i < names.size(); ++i) {
      if (i > 0 || r.deleted) out.Raw(separator);
      out.Utf8Text(names[i]);
    }
    out.Raw('\n');
  } else if (r.format == Format::kJson) {
    out.Raw('[');
  }
  // JSON keys as written before each value: "NAME":
  std::vector<std::string> keys;
  for (size_t i = 0; i < names.size(); ++i) {
    std::string key = i > 0 ? "," : "";
    CellWriter::AppendEscaped(CellFormat::kJson, names[i], key);
    keys.push_back(key + ":");
  }
  FieldReader reader(memo.get());
  FieldValue value;
  std::string fault;
  int status = kExitOk;
  bool first = true;
  bool written = true;
  RecordStream stream(table);
  std::span<const uint8_t> record;
  int32_t recno = 0;
  while (written && stream.Next(record, recno)) {
    const bool deleted = record[0] == '*';
    if (deleted && !r.deleted) continue;
    if (json) {
      if (r.format == Format::kJson) out.Raw(first ? "\n{" : ",\n{");
      else out.Raw('{');
      if (r.deleted) out.Raw(deleted ? "\"_deleted\":true," : "\"_deleted\":false,");
    } else if (r.deleted) {
      out.Raw(deleted ? "true" : "false");
    }
    for (size_t i = 0; i < fields.size(); ++i) {
      if (json) out.Raw(keys[i]);
      else if (i > 0 || r.deleted) out.Raw(separator);
      if (!reader.Read(*fields[i], record, value, fault)) {
        std::cerr << "xbtool: record " << recno << ", " << names[i] << ": " << fault << "\n";
        status = kExitEngineError;
      }
      switch (value.kind) {
        case FieldValue::Kind::kNull:
          if (json) out.Raw("null");
          break;
        case FieldValue::Kind::kLogical: out.Raw(value.logical ? "true" : "false"); break;
        case FieldValue::Kind::kNumber: out.Raw(value.text); break;
        case FieldValue::Kind::kDate:
          if (json) out.Raw('"');
          out.Raw(value.text);
          if (json) out.Raw('"');
          break;
        case FieldValue::Kind::kText: out.Text(value.text); break;
      }
    }
    if (json) out.Raw(r.format == Format::kJsonLines ? "}\n" : "}");
    else out.Raw('\n');
    first = false;
    written = out.MaybeFlush();
  }
  if (r.format == Format::kJson) out.Raw(first ? "]\n" : "\n]\n");
  written = written && out.Flush();
  if (!stream.error().empty()) {
    std::cerr << "xbtool: " << stream.error() << "\n";
    status = kExitEngineError;
  }
  if (file != stdout ? std::fclose(file) != 0 : std::fflush(stdout) != 0) written = false;
  if (!written) {
    std::cerr << "xbtool: cannot write " << (r.output.empty() ? "the output" : r.output) << "\n";
    status = kExitEngineError;
  }
  xb::CloseDbf(table);
  return status;
}

}  // namespace xbtool
