// schema TABLE [--json]: the fields as create takes them, one word a line,
// then a "tag" line per stored tag as index takes it ("tag NAME,D,U,EXPR",
// with " for COND" when it has a FOR condition). --json: the same as one
// object with the version byte and code page.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "engine/index/index_build.h"
#include "engine/index/index_hooks.h"
#include "engine/index/index_open.h"
#include "engine/table/files.h"
#include "engine/table/xbase.h"
#include "platform/file.h"
#include "tools/xbtool/commands.h"

namespace xbtool {
namespace {

std::string Json(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    if (static_cast<unsigned char>(c) < 0x20) {
      char code[8];
      std::snprintf(code, sizeof code, "\\u%04x", c);
      out += code;
      continue;
    }
    out += c;
  }
  return out + "\"";
}

// One field in create's word form: NAME,TYPE,LENGTH, with decimals appended only for N and F
// fields that have some; an N field of length 10 with 2 decimals gives NAME,N,10,2, and with 0
// decimals gives NAME,N,10.
std::string FieldWord(const xb::FieldDesc& f, const TableText& text) {
  std::string word = text.ToUtf8(f.name) + "," + f.type + "," + std::to_string(f.length);
  if ((f.type == 'N' || f.type == 'F') && f.decimals > 0) word += "," + std::to_string(f.decimals);
  return word;
}

}  // namespace

int SchemaCommand(const Options& options) {
  std::vector<std::string> words;
  bool json = false;
  for (const std::string& arg : options.args) {
    if (arg == "--json") json = true;
    else if (arg.rfind("--", 0) == 0) return UsageError("schema does not know " + arg);
    else words.push_back(arg);
  }
  if (words.size() != 1) return UsageError("schema takes one table");
  const TableText& text = options.text;
  // Set before Use so the table is opened under the ansi_tables setting that matches the text
  // option's engine_oem().
  xb::Switches().ansi_tables = !text.engine_oem();
  xb::Select(1);
  if (!xb::Use(words[0])) return EngineError();
  const xb::DbfFile& dbf = xb::CurrentArea()->dbf;
  std::vector<xb::TagDefinition> tags;
  if (xb::FileExists(xb::IndexFileNameFor(*xb::CurrentArea(), ""))) {
    const std::vector<std::string> lines = xb::ReadTagDefinitions("");
    // Tag definitions come as pairs of lines and are read only when the production index file
    // exists; a pair that fails to parse is skipped, and the i + 1 bound leaves out an odd last
    // line.
    for (size_t i = 0; i + 1 < lines.size(); i += 2) {
      xb::TagDefinition def;
      if (xb::ParseTagDefinition(lines[i], lines[i + 1], def)) tags.push_back(def);
    }
  }
  if (!json) {
    for (const xb::FieldDesc& f : dbf.fields) std::cout << FieldWord(f, text) << "\n";
    for (const xb::TagDefinition& t : tags) {
      std::cout << "tag " << text.EngineToUtf8(xb::TagDefinitionLine(t));
      // The FOR condition follows only when the tag has one, in the form index takes.
      if (!t.for_expression.empty()) std::cout << " for " << text.EngineToUtf8(t.for_expression);
      std::cout << "\n";
    }
  } else {
    char version[8];
    // Two uppercase hex digits, e.g. 0x03 or 0x8B; the 8-byte buffer holds those 4 characters and
    // the terminator.
    std::snprintf(version, sizeof version, "0x%02X", dbf.version);
    std::cout << "{\"version\":\"" << version << "\",\"code_page\":" << Json(text.page().name) << ",\"fields\":[";
    for (size_t i = 0; i < dbf.fields.size(); ++i) {
      const xb::FieldDesc& f = dbf.fields[i];
      // Each object after the first is preceded by a comma and starts on its own line; decimals
      // are written for every field, zero included.
      std::cout << (i ? "," : "") << "\n {\"name\":" << Json(text.ToUtf8(f.name)) << ",\"type\":\"" << f.type
                << "\",\"length\":" << int{f.length} << ",\"decimals\":" << int{f.decimals} << "}";
    }
    std::cout << "],\"tags\":[";
    for (size_t i = 0; i < tags.size(); ++i) {
      const xb::TagDefinition& t = tags[i];
      std::cout << (i ? "," : "") << "\n {\"name\":" << Json(text.EngineToUtf8(t.name))
                << ",\"expression\":" << Json(text.EngineToUtf8(t.key_expression)) << ",\"for\":"
                << (t.for_expression.empty() ? "null" : Json(text.EngineToUtf8(t.for_expression)))
                << ",\"descending\":" << (t.descending ? "true" : "false")
                << ",\"unique\":" << (t.unique ? "true" : "false") << "}";
    }
    std::cout << "]}\n";
  }
  xb::CloseAll();
  return kExitOk;
}

}  // namespace xbtool
