// import CSV TABLE [--fields "DEF ..."] [--skip-bad]
//
// Appends the rows of a CSV file whose first line names the fields. A
// table that does not exist yet is created first: from the definitions
// given, or with each column's type found from its values (a first pass
// over the file). All rows are appended under one append lock with the
// production index open, so every tag follows. Each row is checked whole
// before anything of it is written: a row that does not fit is refused
// with its line number and the import stops (--skip-bad: goes on).
#include <atomic>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "engine/index/index_build.h"
#include "engine/memo/memo_append.h"
#include "engine/memo/memo_state.h"
#include "engine/table/dbf_file.h"
#include "engine/table/scatter_gather.h"
#include "engine/table/error_state.h"
#include "engine/table/files.h"
#include "engine/table/xbase.h"
#include "platform/codepage.h"
#include "tools/xbtool/commands.h"
#include "tools/xbtool/csv_reader.h"
#include "tools/xbtool/import_rows.h"
#include "tools/xbtool/table_commands.h"
#include "tools/xbtool/value_checks.h"

namespace xbtool {
namespace {

struct Request {
  std::string csv;
  std::string table;
  std::string fields;
  bool skip_bad = false;
};

std::string ParseRequest(const std::vector<std::string>& args, Request& r) {
  std::vector<std::string> words;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--skip-bad") {
      r.skip_bad = true;
    } else if (args[i] == "--fields") {
      if (i + 1 == args.size()) return "--fields needs field definitions";
      r.fields = args[++i];
    } else if (args[i].rfind("--", 0) == 0) {
      return "import does not know " + args[i];
    } else {
      words.push_back(args[i]);
    }
  }
  if (words.size() != 2) return "import takes a CSV file and a table";
  r.csv = words[0];
  r.table = words[1];
  return "";
}

bool IsDigits(const std::string& s, size_t from = 0) {
  if (from >= s.size()) return false;
  for (size_t i = from; i < s.size(); ++i)
    if (s[i] < '0' || s[i] > '9') return false;
  return true;
}

bool IsIsoDate(const std::string& s) {
  return s.size() == 10 && s[4] == '-' && s[7] == '-' && IsDigits(s.substr(0, 4)) && IsDigits(s.substr(5, 2)) &&
         IsDigits(s.substr(8, 2)) && s.substr(5, 2) >= "01" && s.substr(5, 2) <= "12" && s.substr(8, 2) >= "01" &&
         s.substr(8, 2) <= "31";
}

// What one column's values have shown so far.
struct Column {
  bool any = false;
  bool logical = true, date = true, number = true;
  size_t int_digits = 1, decimals = 0, text_bytes = 1;

  void See(const std::string& value, const TableText& text) {
    text_bytes = std::max(text_bytes, text.FromUtf8(value).size());
    if (value.empty()) return;
    any = true;
    char ignored;
    logical = logical && LogicalWord(value, ignored);
    date = date && IsIsoDate(value);
    if (!number) return;
    const size_t sign = value[0] == '-' || value[0] == '+' ? 1 : 0;
    const size_t point = value.find('.');
    const std::string whole = value.substr(sign, point == std::string::npos ? std::string::npos : point - sign);
    const std::string part = point == std::string::npos ? "" : value.substr(point + 1);
    if (!(whole.empty() || IsDigits(whole)) || !(part.empty() || IsDigits(part)) || whole.size() + part.size() == 0) {
      number = false;
      return;
    }
    int_digits = std::max(int_digits, std::max<size_t>(whole.size(), 1) + (value[0] == '-' ? 1 : 0));
    decimals = std::max(decimals, part.size());
  }

  xb::FieldDesc Field(const std::string& name) const {
    xb::FieldDesc f;
    f.name = name;
    if (any && logical) {
      f.type = 'L';
      f.length = 1;
    } else if (any && date) {
      f.type = 'D';
      f.length = 8;
    } else if (any && number && int_digits + decimals + (decimals ? 1 : 0) <= 20) {
      f.type = 'N';
      f.decimals = static_cast<uint8_t>(decimals);
      f.length = static_cast<uint8_t>(int_digits + decimals + (decimals ? 1 : 0));
    } else if (text_bytes <= 254) {
      f.type = 'C';
      f.length = static_cast<uint8_t>(text_bytes);
    } else {
      f.type = 'M';
      f.length = 10;
    }
    return f;
  }
};

// A header cell as a dBASE field name: letters, digits and '_', starting
// with a letter, at most 10 characters, none given twice.
std::string FieldName(const std::string& header, size_t index, std::set<std::string>& taken) {
  std::string name;
  for (char c : header) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    name += (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ? c : '_';
  }
  if (name.empty()) name = "FIELD" + std::to_string(index + 1);
  if (!(name[0] >= 'A' && name[0] <= 'Z')) name = "F" + name;
  name.resize(std::min<size_t>(name.size(), 10));
  for (int n = 2; !taken.insert(name).second; ++n) {
    const std::string suffix = std::to_string(n);
    name = name.substr(0, std::min(name.size(), 10 - suffix.size())) + suffix;
  }
  return name;
}

std::FILE* OpenCsv(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) std::cerr << "xbtool: cannot read " << path << "\n";
  return file;
}

// Creates the table from --fields or from what the file's columns hold.
int CreateFor(const Request& r, const Options& options, const std::vector<std::string>& header) {
  std::vector<xb::FieldDesc> fields;
  if (!r.fields.empty()) {
    size_t start = 0;
    while (start < r.fields.size()) {
      const size_t end = std::min(r.fields.find_first_of(" \n\t", start), r.fields.size());
      if (end > start) {
        xb::FieldDesc field;
        const std::string word = r.fields.substr(start, end - start);
        if (!ParseFieldDefinition(word, options.text, field)) return UsageError("bad field definition: " + word);
        fields.push_back(field);
      }
      start = end + 1;
    }
  } else {
    std::FILE* file = OpenCsv(r.csv);
    if (file == nullptr) return kExitEngineError;
    CsvReader csv(file);
    std::vector<std::string> cells;
    csv.Next(cells);
    std::vector<Column> columns(header.size());
    while (csv.Next(cells))
      for (size_t i = 0; i < cells.size() && i < columns.size(); ++i) columns[i].See(cells[i], options.text);
    std::fclose(file);
    if (!csv.error().empty()) {
      std::cerr << "xbtool: " << r.csv << ", " << csv.error() << "\n";
      return kExitEngineError;
    }
    std::set<std::string> taken;
    for (size_t i = 0; i < header.size(); ++i) {
      if (header[i] == "_deleted") continue;
      fields.push_back(columns[i].Field(FieldName(header[i], i, taken)));
    }
  }
  if (const std::string fault = CheckFieldDefinitions(fields); !fault.empty()) return UsageError(fault);
  xb::DbfFile area;
  if (!xb::CreateDbf(area, r.table, fields)) return EngineError();
  if (options.code_page_source == "--codepage")
    if (const std::string fault = RecordCodePage(xb::DefaultExt(r.table, "DBF"), options.text.page()); !fault.empty()) {
      std::cerr << "xbtool: " << fault << "\n";
      return kExitEngineError;
    }
  return kExitOk;
}

int Finish(int status) {
  xb::Unlock();
  xb::CloseAll();
  return status;
}

// Set by SIGINT, SIGTERM and SIGHUP: the import stops after the batch it
// is writing, with the table whole and its tags in step.
std::atomic<bool> interrupted{false};
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

void OnSignal(int) { interrupted = true; }

void CatchSignals() {
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

// Opens the table for itself alone when nobody else has it open: then the
// rows go in without their keys and the tags are rebuilt once at the end,
// which for a large import is far cheaper than a key at a time. Only when
// the import is large beside the table (the CSV file at least a tenth of
// the table's size, or the table empty). False: not open.
bool OpenForBulk(const Options& options, const Request& r, const std::string& table_file) {
  std::error_code ec;
  const uint64_t csv_size = std::filesystem::file_size(r.csv, ec);
  const uint64_t table_size = ec ? 0 : std::filesystem::file_size(table_file, ec);
  if (ec) return false;
  xb::Switches().ansi_tables = !options.text.engine_oem();
  xb::Select(0);
  const int wait = xb::Switches().open_wait_ms;
  xb::Switches().open_wait_ms = 0;  // a table in use goes the shared way at once
  const bool open = xb::Use(r.table + " EXCLUSIVE");
  xb::Switches().open_wait_ms = wait;
  xb::ClearErrorCode();
  if (!open) return false;
  // An index that cannot be rebuilt from its own definitions goes the
  // shared way too, which says what is wrong with it before anything is
  // written.
  const bool rebuildable = !xb::HasProductionIndex() || !xb::ReadTagDefinitions("").empty();
  if (rebuildable && (xb::RecCount() == 0 || csv_size * 10 >= table_size)) return true;
  xb::CloseAll();
  return false;
}

}  // namespace

int ImportCommand(const Options& options) {
  Request r;
  if (const std::string fault = ParseRequest(options.args, r); !fault.empty()) return UsageError(fault);
  std::FILE* file = OpenCsv(r.csv);
  if (file == nullptr) return kExitEngineError;
  struct Closer {
    std::FILE* f;
    ~Closer() { std::fclose(f); }
  } closer{file};
  CsvReader csv(file);
  std::vector<std::string> header;
  if (!csv.Next(header)) {
    std::cerr << "xbtool: " << r.csv << (csv.error().empty() ? " is empty" : ", " + csv.error()) << "\n";
    return kExitEngineError;
  }
  if (!xb::FileExists(xb::DefaultExt(r.table, "DBF"))) {
    if (const int status = CreateFor(r, options, header); status != kExitOk) return status;
  } else if (!r.fields.empty()) {
    return UsageError("--fields is for a new table; " + r.table + " exists");
  }
  const bool bulk = OpenForBulk(options, r, xb::DefaultExt(r.table, "DBF"));
  if (!bulk)
    if (const int status = OpenForEditing(options, r.table); status != kExitOk) return status;
  xb::WorkArea& area = *xb::CurrentArea();
  const bool rebuild_tags = bulk && xb::HasProductionIndex();

  // Each column's field (by name, as the header was turned into names);
  // 0 for the deletion flag column.
  std::vector<int> field_of(header.size(), -1);
  std::set<std::string> taken;
  for (size_t i = 0; i < header.size(); ++i) {
    if (header[i] == "_deleted") {
      field_of[i] = 0;
      continue;
    }
    int field = xb::FieldNo(options.text.ToEngine(header[i]));
    if (field == 0) field = xb::FieldNo(FieldName(header[i], i, taken));
    if (field == 0) {
      xb::CloseAll();
      return UsageError(r.csv + ": column " + header[i] + " is no field of " + r.table);
    }
    field_of[i] = field;
  }

  if (!bulk && !WaitForLock(&xb::ALock, options.wait_seconds)) {
    std::cerr << "xbtool: the table's append lock is locked by another program (waited " << options.wait_seconds
              << " seconds)\n";
    return Finish(kExitEngineError);
  }
  xb::MemoFile* memo_file = nullptr;
  if (area.dbf.has_memo) {
    (void)xb::RequireMemo("import");
    if (xb::MemoState* memo = xb::MemoStateOf(area); memo != nullptr && memo->file) memo_file = memo->file.get();
  }
  CatchSignals();
  int64_t imported = 0;
  std::vector<std::string_view> memos;
  std::vector<uint8_t> records;
  std::string date;
  int status = kExitOk;
  RowReader reader(options, csv, RowRules{r.csv, field_of, area.dbf.fields, r.skip_bad}, interrupted);
  while (RowBatch* batch = reader.Next()) {
    const size_t rows = batch->count;
    // The batch's memos first, in one write: nothing refers to them until
    // the records that name them are written.
    memos.clear();
    for (size_t n = 0; n < rows; ++n)
      for (size_t i = 0; i < header.size(); ++i)
        if (field_of[i] > 0 && area.dbf.fields[field_of[i] - 1].type == 'M')
          memos.push_back(batch->rows[n].cells[i]);
    std::vector<int32_t> blocks;
    if (!memos.empty()) {
      auto written = memo_file == nullptr ? xb::Result<std::vector<int32_t>>(xb::Status(
                                                1019, area.dbf.file_name + " has no memo file [import]"))
                                          : xb::AppendMemos(*memo_file, memos, "import");
      if (!written.ok()) {
        std::cerr << "xbtool: " << written.status().text() << "\n";
        status = kExitEngineError;
        break;
      }
      blocks = std::move(*written);
    }

    // Then the records: in bulk, built here and written in one piece;
    // else one at a time through the engine, each with its keys.
    records.clear();
    size_t next_memo = 0;
    int64_t appended = 0;
    for (size_t n = 0; n < rows && status == kExitOk; ++n) {
      const ImportRow& row = batch->rows[n];
      xb::ClearRecord();
      for (size_t i = 0; i < header.size(); ++i) {
        const int field = field_of[i];
        if (field <= 0) continue;
        const char type = area.dbf.fields[field - 1].type;
        const int32_t block = type == 'M' ? blocks[next_memo++] : 0;
        // Blank as ClearRecord left it (a logical one reads false: the
        // engine's record values know no "unknown").
        if (row.cells[i].empty()) continue;
        bool put = false;
        if (type == 'M') put = xb::PutSwapMemoBlock(area, field, block);
        else if (type == 'D') put = xb::PutSwapText(area, field, date = EngineValue(options.text, field, row.cells[i]));
        else put = xb::PutSwapText(area, field, row.cells[i]);
        if (!put) status = EngineError();
      }
      if (status != kExitOk) break;
      xb::PutSwapDeleted(area, row.deleted);
      if (bulk) {
        xb::Gather(area);
        records.insert(records.end(), area.dbf.record.begin(), area.dbf.record.end());
      } else if (xb::Append()) {
        ++appended;
      } else {
        std::cerr << "xbtool: " << r.csv << ": ";
        status = EngineError();
      }
    }
    if (bulk && status == kExitOk) {
      if (xb::AppendDbfRecords(area.dbf, records) && xb::WritePendingHeader(area.dbf, "import"))
        appended = static_cast<int64_t>(rows);
      else
        status = EngineError();
    }
    imported += appended;
    reader.Done(batch);
    if (status != kExitOk) break;
  }
  reader.Stop();
  const int64_t refused = reader.refused();
  if (reader.stopped_at_bad_row()) status = kExitEngineError;
  if (!csv.error().empty()) {
    std::cerr << "xbtool: " << r.csv << ", " << csv.error() << "\n";
    status = kExitEngineError;
  }
  if (memo_file != nullptr && imported > 0) {
    if (xb::Status flushed = memo_file->Flush(); !flushed.ok()) {
      std::cerr << "xbtool: " << flushed.text() << "\n";
      status = kExitEngineError;
    }
  }
  std::cout << imported << (imported == 1 ? " record" : " records") << " imported";
  if (refused > 0) std::cout << ", " << refused << " refused";
  std::cout << "\n";
  size_t tags = 0;
  if (rebuild_tags && imported > 0)
    if (const int rebuilt = RebuildTags(r.table, tags); rebuilt != kExitOk) status = rebuilt;
  if (interrupted) {
    std::cerr << "xbtool: interrupted; the records imported so far are stored whole\n";
    if (status == kExitOk) status = kExitEngineError;
  }
  return Finish(status);
}

}  // namespace xbtool
