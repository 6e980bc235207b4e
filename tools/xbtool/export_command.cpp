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
#include "tools/xbtool/commands.h"
#include "tools/xbtool/field_values.h"
#include "tools/xbtool/memo_commands.h"
#include "tools/xbtool/record_stream.h"

namespace xbtool {
namespace {

enum class Format { kCsv, kTsv, kJson, kJsonLines };

// Output gathered into 1 MB writes.
class Output {
 public:
  explicit Output(std::FILE* file) : file_(file) { buffer_.reserve(kSize + 4096); }
  std::string& text() { return buffer_; }
  bool MaybeFlush() { return buffer_.size() < kSize || Flush(); }
  bool Flush() {
    const bool ok = std::fwrite(buffer_.data(), 1, buffer_.size(), file_) == buffer_.size();
    buffer_.clear();
    return ok;
  }

 private:
  static constexpr size_t kSize = 1 << 20;
  std::FILE* file_;
  std::string buffer_;
};

void AppendJsonString(std::string& out, const std::string& s) {
  out += '"';
  for (char c : s) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char code[8];
          std::snprintf(code, sizeof code, "\\u%04x", c);
          out += code;
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

void AppendCsvCell(std::string& out, const std::string& s) {
  if (s.find_first_of(",\"\r\n") == std::string::npos) {
    out += s;
    return;
  }
  out += '"';
  for (char c : s) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

// TSV cells escape what would break the layout: \t, \n, \r and \\.
void AppendTsvCell(std::string& out, const std::string& s) {
  for (char c : s) {
    switch (c) {
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\\': out += "\\\\"; break;
      default: out += c;
    }
  }
}

// A value as a cell of a text format (CSV or TSV): null is empty.
const std::string& CellText(const FieldValue& v, std::string& scratch) {
  if (v.kind == FieldValue::Kind::kLogical) return scratch = v.logical ? "true" : "false";
  return v.text;
}

void AppendJsonValue(std::string& out, const FieldValue& v) {
  switch (v.kind) {
    case FieldValue::Kind::kNull: out += "null"; break;
    case FieldValue::Kind::kNumber: out += v.text; break;
    case FieldValue::Kind::kLogical: out += v.logical ? "true" : "false"; break;
    default: AppendJsonString(out, v.text);
  }
}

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
  Output out(file);
  std::string& o = out.text();
  std::vector<std::string> names;
  for (const xb::FieldDesc* f : fields) names.push_back(text.ToUtf8(f->name));
  if (r.format == Format::kCsv || r.format == Format::kTsv) {
    const char separator = r.format == Format::kCsv ? ',' : '\t';
    if (r.deleted) o += "_deleted";
    for (size_t i = 0; i < names.size(); ++i) {
      if (i > 0 || r.deleted) o += separator;
      r.format == Format::kCsv ? AppendCsvCell(o, names[i]) : AppendTsvCell(o, names[i]);
    }
    o += '\n';
  } else if (r.format == Format::kJson) {
    o += '[';
  }
  FieldReader reader(text, memo.get());
  FieldValue value;
  std::string fault, scratch;
  int status = kExitOk;
  bool first = true;
  bool written = true;
  RecordStream stream(table);
  std::span<const uint8_t> record;
  int32_t recno = 0;
  while (written && stream.Next(record, recno)) {
    const bool deleted = record[0] == '*';
    if (deleted && !r.deleted) continue;
    if (r.format == Format::kCsv || r.format == Format::kTsv) {
      const char separator = r.format == Format::kCsv ? ',' : '\t';
      if (r.deleted) o += deleted ? "true" : "false";
      for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0 || r.deleted) o += separator;
        if (!reader.Read(*fields[i], record, value, fault)) {
          std::cerr << "xbtool: record " << recno << ", " << names[i] << ": " << fault << "\n";
          status = kExitEngineError;
        }
        const std::string& cell = CellText(value, scratch);
        r.format == Format::kCsv ? AppendCsvCell(o, cell) : AppendTsvCell(o, cell);
      }
      o += '\n';
    } else {
      if (r.format == Format::kJson) o += first ? "\n" : ",\n";
      o += '{';
      if (r.deleted) o += deleted ? "\"_deleted\":true," : "\"_deleted\":false,";
      for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) o += ',';
        AppendJsonString(o, names[i]);
        o += ':';
        if (!reader.Read(*fields[i], record, value, fault)) {
          std::cerr << "xbtool: record " << recno << ", " << names[i] << ": " << fault << "\n";
          status = kExitEngineError;
        }
        AppendJsonValue(o, value);
      }
      o += '}';
      if (r.format == Format::kJsonLines) o += '\n';
    }
    first = false;
    written = out.MaybeFlush();
  }
  if (r.format == Format::kJson) o += first ? "]\n" : "\n]\n";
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
