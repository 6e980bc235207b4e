/*
 * Runs the table commands on the engine's current work area. Each command splits its arguments
 * with Split, opens the table with OpenShared to read or OpenForEditing to write, and leaves
 * through Finish, which unlocks and closes every area. Changes first wait for the record lock or
 * the append lock through WaitForLock. Assign checks each FIELD=VALUE with CheckFieldValue before
 * putting it in the SwapBuffer. Engine failures exit with EngineError's status and bad arguments
 * or values with kExitUsage. A held lock, a missing match or an out-of-range record exits with
 * kExitEngineError.
 */
#include "tools/xbtool/table_commands.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "engine/index/index_open.h"
#include "engine/table/dates.h"
#include "engine/table/field_info.h"
#include "engine/table/xbase.h"
#include "platform/codepage.h"
#include "tools/xbtool/index_commands.h"
#include "tools/xbtool/table_text.h"
#include "tools/xbtool/value_checks.h"

namespace xbtool {

bool OpenShared(const Options& options, const std::string& table) {
  // This is set before Use so that the open follows TableText, where the engine translates only
  // tables in page 437.
  xb::Switches().ansi_tables = !options.text.engine_oem();
  xb::Select(0);
  return xb::Use(table);
}

int OpenForEditing(const Options& options, const std::string& table) {
  // EngineError is read before Unlock and CloseAll so that the status belongs to the step that
  // failed.
  const auto failed = [] {
    const int status = EngineError();
    xb::Unlock();
    xb::CloseAll();
    return status;
  };
  if (!OpenShared(options, table)) return failed();
  if (!xb::HasProductionIndex()) return kExitOk;
  if (!xb::SetIndexTo("")) return IndexOpenFailed(table);
  xb::Set_Order_To(0);
  return xb::ErrorCode() == 0 ? kExitOk : failed();
}

std::string EngineValue(const TableText& text, int field, const std::string& utf8) {
  // Dashes are dropped so that YYYY-MM-DD and YYYYMMDD both reach DbfToDateText as eight digits,
  // while a date of any other length goes through ToEngine as plain text.
  if (xb::FieldType(field) == 'D') {
    std::string digits;
    for (char c : utf8)
      if (c != '-') digits += c;
    if (digits.size() == 8) return xb::DbfToDateText(digits);
  }
  return text.ToEngine(utf8);
}

namespace {

// Splits the option words this group knows off the positional arguments.
struct Args {
  std::vector<std::string> words;
  bool nocase = false;
  bool exact = false;
  bool hide_deleted = false;
  // Only the last unknown "--" word is kept, and any such word makes the commands here refuse
  // their arguments.
  std::string unknown;
};

Args Split(const Options& options) {
  Args a;
  for (const std::string& arg : options.args) {
    if (arg == "--nocase") a.nocase = true;
    else if (arg == "--exact") a.exact = true;
    else if (arg == "--hide-deleted") a.hide_deleted = true;
    else if (arg.rfind("--", 0) == 0) a.unknown = arg;
    else a.words.push_back(arg);
  }
  return a;
}

// Unlocks before closing all work areas, and most exits after an open go through here.
int Finish(int status) {
  xb::Unlock();
  xb::CloseAll();
  return status;
}

// EngineError is evaluated before Finish runs, so the status is the one from the failing call.
int Failed() { return Finish(EngineError()); }

// A value the field cannot hold: the message alone, no usage text.
int ValueRefused(const std::string& fault) {
  // This closes nothing, so callers close the table themselves, either by CloseAll or by passing
  // the result through Finish.
  std::cerr << "xbtool: " << fault << "\n";
  return kExitUsage;
}

int LockRefused(const std::string& what, int seconds) {
  std::cerr << "xbtool: " << what << " is locked by another program (waited " << seconds << " seconds)\n";
  return Finish(kExitEngineError);
}

bool ParseNumber(const std::string& text, int32_t& out) {
  // Only unsigned digits are accepted, so "-1", "+3" and "" fail, and larger values are clamped,
  // with "99999999999" giving 2147483647.
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
  out = static_cast<int32_t>(std::min(std::stoll(text), 0x7FFFFFFFLL));
  return true;
}

// The current record as a CSV line (deletion flag first) with every field
// as stored (dates YYYYMMDD, numbers as written), like the plain dump.
std::string RecordLine(const TableText& text) {
  // Reads the current area's raw record bytes, so each field shows its stored text minus trailing
  // blanks, with numbers left unformatted.
  const xb::DbfFile& dbf = xb::CurrentArea()->dbf;
  std::string line = xb::Deleted() ? "*" : "";
  for (const xb::FieldDesc& f : dbf.fields) {
    const std::string value(dbf.record.begin() + f.offset, dbf.record.begin() + f.offset + f.length);
    line += "," + CsvCell(text.EngineToUtf8(TrimRight(value)));
  }
  return line;
}

// Stores the FIELD=VALUE words from `first` on in the SwapBuffer; the
// usage message for the first word that does not fit, else "".
std::string Assign(const Options& options, const std::vector<std::string>& words, size_t first) {
  xb::WorkArea& area = *xb::CurrentArea();
  for (size_t i = first; i < words.size(); ++i) {
    const std::string& word = words[i];
    // A word without '=' gives field 0 and so "no such field", and only the first '=' splits, so
    // "A=b=c" stores "b=c" in A.
    const size_t equals = word.find('=');
    const int field =
        equals == std::string::npos ? 0 : xb::FieldNo(options.text.ToEngine(word.substr(0, equals)));
    if (field == 0) return "no such field: " + word;
    const std::string value = word.substr(equals + 1);
    const std::string fault = CheckFieldValue(area.dbf.fields[field - 1], value, options.text, options.lossy);
    if (!fault.empty()) return fault;
    // The first bad word ends the loop, and although fields already put stay in the SwapBuffer,
    // the callers then write nothing.
    if (!xb::PutSwapText(area, field, EngineValue(options.text, field, value))) return "value does not fit the field: " + word;
  }
  return "";
}

int SetDeletion(const Options& options, bool deleted) {
  const Args a = Split(options);
  int32_t rec = 0;
  if (a.words.size() != 2 || !ParseNumber(a.words[1], rec) || !a.unknown.empty())
    return UsageError(std::string(deleted ? "delete" : "recall") + " takes a table and a record number");
  if (const int rc = OpenForEditing(options, a.words[0]); rc != kExitOk) return rc;
  xb::Go(rec);
  if (xb::ErrorCode() != 0) return Failed();
  // The lock is waited for at most options.wait_seconds, and only after the record has been
  // reached.
  if (!WaitForLock(&xb::RLock, options.wait_seconds))
    return LockRefused("record " + a.words[1], options.wait_seconds);
  if (!(deleted ? xb::DeleteRec() : xb::RecallRec())) return Failed();
  return Finish(kExitOk);
}

}  // namespace

int LockedAppendCommand(const Options& options) {
  const Args a = Split(options);
  if (a.words.empty() || !a.unknown.empty()) return UsageError("append needs a table");
  if (const int rc = OpenForEditing(options, a.words[0]); rc != kExitOk) return rc;
  xb::ClearRecord();
  // Values are checked and put before the append lock is taken, so a refused value never holds the
  // lock.
  if (const std::string fault = Assign(options, a.words, 1); !fault.empty()) {
    xb::CloseAll();
    return ValueRefused(fault);
  }
  if (!WaitForLock(&xb::ALock, options.wait_seconds))
    return LockRefused("the table's append lock", options.wait_seconds);
  if (!xb::Append()) return Failed();
  std::cout << xb::RecNo() << "\n";
  return Finish(kExitOk);
}

int ReplaceCommand(const Options& options) {
  const Args a = Split(options);
  int32_t rec = 0;
  // At least three words are needed: the table, the record number and one FIELD=VALUE.
  if (a.words.size() < 3 || !ParseNumber(a.words[1], rec) || !a.unknown.empty())
    return UsageError("replace takes a table, a record number and FIELD=VALUE ...");
  if (const int rc = OpenForEditing(options, a.words[0]); rc != kExitOk) return rc;
  xb::Go(rec);
  if (xb::ErrorCode() != 0) return Failed();
  if (!WaitForLock(&xb::RLock, options.wait_seconds))
    return LockRefused("record " + a.words[1], options.wait_seconds);
  // The record is read again under its lock: another program may have
  // changed it since Go.
  xb::Go(rec);
  if (xb::ErrorCode() != 0) return Failed();
  // Assigning after the second Go lays the new values over the freshly read record, so fields not
  // named keep what is stored now.
  if (const std::string fault = Assign(options, a.words, 2); !fault.empty()) return Finish(ValueRefused(fault));
  if (!xb::Replace()) return Failed();
  return Finish(kExitOk);
}

int DeleteCommand(const Options& options) { return SetDeletion(options, true); }
int RecallCommand(const Options& options) { return SetDeletion(options, false); }

int PackCommand(const Options& options) {
  const Args a = Split(options);
  if (a.words.size() != 1 || !a.unknown.empty()) return UsageError("pack takes one table");
  if (const int rc = OpenForEditing(options, a.words[0]); rc != kExitOk) return rc;
  // A failed Pack with no engine error code is taken to mean the table is open elsewhere.
  if (!xb::Pack()) {
    if (xb::ErrorCode() != 0) return Failed();
    std::cerr << "xbtool: " << a.words[0] << " is open in another program\n";
    return Finish(kExitEngineError);
  }
  std::cout << xb::RecCount() << "\n";
  return Finish(kExitOk);
}

int LocateCommand(const Options& options) {
  const Args a = Split(options);
  if (a.words.size() != 3 || !a.unknown.empty())
    return UsageError("locate takes a table, a field and a value");
  if (!OpenShared(options, a.words[0])) return Failed();
  const std::string field_name = options.text.ToEngine(a.words[1]);
  const int field = xb::FieldNo(field_name);
  // With an unknown field the value is passed as typed, and the name goes to Locate unchanged.
  const std::string value = field == 0 ? a.words[2] : EngineValue(options.text, field, a.words[2]);
  // This is cleared first so that a code left by earlier calls is not read as Locate's failure.
  xb::ClearErrorCode();
  const bool found = xb::Locate(field_name, {value}, a.nocase, a.exact);
  if (xb::ErrorCode() != 0) return Failed();
  if (!found) {
    std::cout << "not found\n";
    // When nothing matches, the message still goes to standard output, but the command exits with
    // kExitEngineError.
    return Finish(kExitEngineError);
  }
  std::cout << xb::RecNo() << "\n" << RecordLine(options.text) << "\n";
  return Finish(kExitOk);
}

int PeekCommand(const Options& options) {
  const Args a = Split(options);
  int32_t rec = 0;
  if (a.words.size() != 3 || !ParseNumber(a.words[2], rec) || !a.unknown.empty())
    return UsageError("peek takes a table, a field and a record number");
  if (!OpenShared(options, a.words[0])) return Failed();
  int32_t field = 0;
  // A numeric FIELD is taken as a number, so a field whose name is all digits cannot be reached by
  // name.
  if (!ParseNumber(a.words[1], field)) field = xb::FieldNo(options.text.ToEngine(a.words[1]));
  // Only the text "0" may stand for the deletion flag, and a name FieldNo does not know also ends
  // up here.
  if (field == 0 && a.words[1] != "0") {
    xb::CloseAll();
    return UsageError("no such field: " + a.words[1]);
  }
  if (field > static_cast<int32_t>(xb::CurrentArea()->dbf.fields.size())) {
    xb::CloseAll();
    return UsageError("no such field: " + a.words[1]);
  }
  // Record 0, or any record past RecCount, is refused before Peek, and the message includes the
  // count.
  if (rec < 1 || rec > xb::RecCount()) {
    std::cerr << "xbtool: record " << a.words[2] << " is outside the table (it has " << xb::RecCount()
              << " records)\n";
    return Finish(kExitEngineError);
  }
  const std::string raw = xb::Peek(field, rec);
  if (xb::ErrorCode() != 0) return Failed();
  // Peek gives the file's own bytes, in the table's code page.
  std::cout << options.text.ToUtf8(raw) << "\n";
  return Finish(kExitOk);
}

int DumpVisibleCommand(const Options& options) {
  const Args a = Split(options);
  if (a.words.size() != 1 || !a.unknown.empty()) return UsageError("dump takes one table");
  if (!OpenShared(options, a.words[0])) return Failed();
  // This is set before GoTop so that the whole walk below follows it.
  xb::SetIgnoreDel(a.hide_deleted);
  // The header row matches RecordLine's cells, with "*" over the deletion-flag cell and then each
  // field name.
  std::string line = "*";
  for (int f = 1; f <= xb::FieldCount(); ++f) line += "," + CsvCell(options.text.ToUtf8(xb::Field(f)));
  std::cout << line << "\n";
  for (xb::GoTop(); !xb::dEOF(); xb::Skip(1)) {
    // This is checked on each pass so that a failed Skip stops the dump before anything is
    // printed, and the error from the last Skip is caught in Finish's argument.
    if (xb::ErrorCode() != 0) return Failed();
    std::cout << RecordLine(options.text) << "\n";
  }
  return Finish(xb::ErrorCode() == 0 ? kExitOk : EngineError());
}

}  // namespace xbtool
