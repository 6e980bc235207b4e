// to-sqlite TABLE DB [--table NAME]: the live records copied into a new
// table of a SQLite database through the SQLite library, in one
// transaction: a failure leaves the database as it was.
#include <sqlite3.h>

#include <charconv>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "engine/index/index_build.h"
#include "engine/index/index_hooks.h"
#include "engine/index/index_open.h"
#include "engine/table/files.h"
#include "engine/table/xbase.h"
#include "platform/codepage.h"
#include "platform/file.h"
#include "tools/xbtool/commands.h"
#include "tools/xbtool/field_values.h"
#include "tools/xbtool/memo_commands.h"
#include "tools/xbtool/record_stream.h"

namespace xbtool {
namespace {

// A number field's value (FieldReader's plain notation) bound as an
// integer where the column is one and it fits, else as a real; a number
// too large for a double (an F field holding 1e999) as its text, which
// the column's affinity reads as it can.
void BindNumber(sqlite3_stmt* statement, int column, std::string_view number, bool integer_column) {
  const char* const first = number.data();
  const char* const last = first + number.size();
  // Example: "42" in an INTEGER column binds as the int64 42, while "42.5" stops the integer parse
  // at the dot (end != last) and falls through to bind the double 42.5.
  if (integer_column) {
    int64_t integer = 0;
    const auto [end, error] = std::from_chars(first, last, integer);
    if (error == std::errc() && end == last) {
      sqlite3_bind_int64(statement, column, integer);
      return;
    }
  }
  double real = 0;
  // "1e999" overflows a double, so from_chars reports an error and the text itself is bound.
  const auto [end, error] = std::from_chars(first, last, real);
  if (error == std::errc() && end == last)
    sqlite3_bind_double(statement, column, real);
  else
    sqlite3_bind_text(statement, column, first, static_cast<int>(number.size()), SQLITE_TRANSIENT);
}

// Quotes an SQL identifier in double quotes, doubling each quote inside it: a"b becomes "a""b".
std::string Quoted(const std::string& name) {
  std::string out = "\"";
  for (char c : name) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

// The tags whose key is one plain field name: (tag name, field name).
std::vector<std::pair<std::string, std::string>> PlainTags(const Options& options, const std::string& table,
                                                           const std::vector<const xb::FieldDesc*>& fields) {
  std::vector<std::pair<std::string, std::string>> out;
  xb::Switches().ansi_tables = !options.text.engine_oem();
  xb::Select(1);
  // Opens the table a second time through engine work area 1 only to read its tag definitions; a
  // failed Use is cleared and yields no tags, so the copy goes on without indexes.
  if (!xb::Use(table)) {
    xb::ClearErrorCode();
    return out;
  }
  if (xb::FileExists(xb::IndexFileNameFor(*xb::CurrentArea(), ""))) {
    const std::vector<std::string> lines = xb::ReadTagDefinitions("");
    for (size_t i = 0; i + 1 < lines.size(); i += 2) {
      xb::TagDefinition def;
      // Tags with a FOR condition are skipped because a plain column index would also cover the
      // records they leave out; the key is matched against each selected field name after
      // AnsiUpper on both, so a key of name matches field NAME.
      if (!xb::ParseTagDefinition(lines[i], lines[i + 1], def) || !def.for_expression.empty()) continue;
      const std::string key = platform::AnsiUpper(def.key_expression);
      for (const xb::FieldDesc* f : fields)
        if (platform::AnsiUpper(f->name) == key) out.emplace_back(def.name, f->name);
    }
  }
  xb::CloseAll();
  xb::ClearErrorCode();
  return out;
}

// Owns the connection: the destructor closes it on every return path; sqlite3_close accepts null,
// so a failed open needs nothing more.
struct Database {
  sqlite3* db = nullptr;
  ~Database() { sqlite3_close(db); }
  // On failure, fault takes the message sqlite3_exec gave or, when it gave none, the connection's
  // last error.
  bool Exec(const std::string& sql, std::string& fault) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK) return true;
    fault = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    return false;
  }
};

}  // namespace

int ToSqliteCommand(const Options& options) {
  std::vector<std::string> words;
  std::string name;
  for (size_t i = 0; i < options.args.size(); ++i) {
    const std::string& arg = options.args[i];
    if (arg == "--table") {
      // --table takes the next argument as its value; as the last argument it has none to take.
      if (i + 1 == options.args.size()) return UsageError("--table needs a name");
      name = options.args[++i];
    } else if (arg.rfind("--", 0) == 0) {
      return UsageError("to-sqlite does not know " + arg);
    } else {
      words.push_back(arg);
    }
  }
  if (words.size() != 2) return UsageError("to-sqlite takes a table and a database");
  xb::DbfFile table;
  if (!OpenTable(words[0], platform::open_mode::kReadOnlyShared, table)) return EngineError();
  // The default table name is the file name without directory or extension, e.g. CUSTOMER for
  // /data/CUSTOMER.DBF.
  if (name.empty()) name = std::filesystem::path(table.file_name).stem().string();
  const TableText& text = options.text;
  std::vector<const xb::FieldDesc*> fields;
  SelectFields(table, text, "", fields);
  std::unique_ptr<xb::MemoFile> memo;
  if (table.has_memo && !(memo = OpenMemoForDump(table))) {
    xb::CloseDbf(table);
    return kExitEngineError;
  }
  // Read before the copy starts; PlainTags closes the work area it opens, so the stream below
  // reads only the DbfFile opened here.
  const auto tags = PlainTags(options, table.file_name, fields);

  Database d;
  std::string fault;
  int status = kExitOk;
  auto failed = [&](const std::string& what) {
    std::cerr << "xbtool: " << words[1] << ": " << what << "\n";
    status = kExitEngineError;
    return status;
  };
  // The database file is created when missing; on failure d.db may still hold a handle that
  // carries the message.
  if (sqlite3_open_v2(words[1].c_str(), &d.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    xb::CloseDbf(table);
    return failed(d.db ? sqlite3_errmsg(d.db) : "cannot open");
  }
  std::string create = "CREATE TABLE " + Quoted(name) + " (";
  std::string insert = "INSERT INTO " + Quoted(name) + " VALUES (";
  for (size_t i = 0; i < fields.size(); ++i) {
    create += (i ? ", " : "") + Quoted(text.ToUtf8(fields[i]->name)) + " " + SqlTypeOf(*fields[i]);
    insert += i ? ", ?" : "?";
  }
  create += ")";
  insert += ")";
  sqlite3_stmt* statement = nullptr;
  // BEGIN comes first so the CREATE TABLE, every insert and the indexes form one transaction,
  // which the ROLLBACK below undoes on any failure.
  if (!d.Exec("BEGIN", fault) || !d.Exec(create, fault) ||
      sqlite3_prepare_v2(d.db, insert.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
    if (fault.empty()) fault = sqlite3_errmsg(d.db);
    xb::CloseDbf(table);
    return failed(fault);
  }
  FieldReader reader(memo.get());
  FieldValue value;
  std::string utf8;
  RecordStream stream(table);
  std::span<const uint8_t> record;
  int32_t recno = 0;
  int64_t copied = 0;
  while (status == kExitOk && stream.Next(record, recno)) {
    // Deleted records (deletion flag '*') are not copied.
    if (record[0] == '*') continue;
    for (size_t i = 0; i < fields.size(); ++i) {
      const int column = static_cast<int>(i) + 1;
      // A field that cannot be read is reported and the rest of the record is still bound; status
      // ends the loop after this record, and the rollback discards what was inserted.
      if (!reader.Read(*fields[i], record, value, fault)) {
        std::cerr << "xbtool: record " << recno << ", " << text.ToUtf8(fields[i]->name) << ": " << fault << "\n";
        status = kExitEngineError;
      }
      switch (value.kind) {
        case FieldValue::Kind::kNull: sqlite3_bind_null(statement, column); break;
        case FieldValue::Kind::kLogical: sqlite3_bind_int(statement, column, value.logical ? 1 : 0); break;
        case FieldValue::Kind::kNumber:
          // SqlTypeOf decides for each field whether an integer bind is tried first.
          BindNumber(statement, column, value.text, std::string_view(SqlTypeOf(*fields[i])) == "INTEGER");
          break;
        case FieldValue::Kind::kDate:
          sqlite3_bind_text(statement, column, value.text.data(), static_cast<int>(value.text.size()), SQLITE_TRANSIENT);
          break;
        case FieldValue::Kind::kText:
          utf8.clear();
          text.AppendUtf8(value.text, utf8);
          sqlite3_bind_text(statement, column, utf8.data(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
          break;
      }
    }
    if (sqlite3_step(statement) != SQLITE_DONE) failed(sqlite3_errmsg(d.db));
    // Resetting lets the one prepared statement serve the next record; each column's binding is
    // overwritten on the next pass.
    sqlite3_reset(statement);
    ++copied;
  }
  sqlite3_finalize(statement);
  // A stream error, e.g. a file shorter than its header's count, fails the command after the rows
  // read before it were inserted; those rows are rolled back.
  if (!stream.error().empty()) {
    std::cerr << "xbtool: " << stream.error() << "\n";
    status = kExitEngineError;
  }
  xb::CloseDbf(table);
  for (const auto& [tag, field] : tags) {
    if (status != kExitOk) break;
    // Each index is named from the table and tag names, e.g. CUSTOMER_NAME for tag NAME of table
    // CUSTOMER, and is created only while nothing has failed.
    if (!d.Exec("CREATE INDEX " + Quoted(name + "_" + text.EngineToUtf8(tag)) + " ON " + Quoted(name) + " (" +
                    Quoted(text.ToUtf8(field)) + ")",
                fault))
      failed(fault);
  }
  if (status != kExitOk) {
    d.Exec("ROLLBACK", fault);
    return status;
  }
  // A failed COMMIT is reported through failed; the Database destructor then closes the
  // connection.
  if (!d.Exec("COMMIT", fault)) return failed(fault);
  std::cout << copied << (copied == 1 ? " record" : " records") << " copied to " << name << "\n";
  return kExitOk;
}

}  // namespace xbtool
