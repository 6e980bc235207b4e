/*
 * Reads and writes the memo text behind one record's memo field. OpenMemoForDump and MemoTextFor
 * turn a field's stored block number into memo bytes from a memo file opened read-only and shared.
 * GetMemoCommand uses them on one record and sends the bytes to a file or to stdout; only bytes
 * that LooksLikeText accepts are converted to UTF-8. RunSetMemo goes the other way: it opens the
 * table through the engine's work area, locks the record, streams the file's bytes into a new memo
 * and only then points the field at it. After opening its table, each command closes it on every
 * return path.
 */
#include "tools/xbtool/memo_commands.h"

#include <cstdlib>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

#include "engine/memo/memo_blob.h"
#include "engine/memo/memo_hooks.h"
#include "engine/table/xbase.h"
#include "platform/codepage.h"
#include "tools/xbtool/commands.h"
#include "platform/file.h"

namespace xbtool {
namespace {

// The engine's last error text is preferred over the fallback, and the status is 1 whatever the
// cause.
int Failed(const std::string& fallback) {
  std::string text = xb::GetErrorText();
  std::cerr << (text.empty() ? fallback : text) << "\n";
  return 1;
}

}  // namespace

std::unique_ptr<xb::MemoFile> OpenMemoForDump(const xb::DbfFile& table) {
  if (!table.has_memo) return nullptr;
  // The memo kind comes from the table's version byte and picks both the memo file's name and the
  // format it is read in.
  const uint8_t kind = xb::MemoKindOf(table.version);
  auto memo = xb::MemoFile::Open(xb::MemoFileNameFor(table.file_name, kind), kind,
                                 platform::open_mode::kReadOnlyShared);
  if (!memo.ok()) {
    std::cerr << memo.status().text() << "\n";
    return nullptr;
  }
  return std::move(*memo);
}

bool MemoTextFor(xb::MemoFile& memo, const std::string& field_text, std::string& out) {
  // strtol skips leading spaces and stops at the first non-digit, so a field of spaces parses to 0
  // and succeeds with empty text, while "        12" reads block 12.
  const long block = std::strtol(field_text.c_str(), nullptr, 10);
  out.clear();
  if (block == 0) return true;
  // The absolute value is taken, so a stored "-12" reads block 12 as well.
  auto text = memo.ReadMemo(static_cast<uint32_t>(std::labs(block)));
  if (!text.ok()) {
    // On failure `out` holds the message and not memo text, and callers print it as a message.
    out = text.status().text();
    return false;
  }
  out = std::move(*text);
  return true;
}

namespace {

// Only the bit patterns of lead and continuation bytes are checked. Empty input counts as UTF-8.
bool IsUtf8(const std::string& bytes) {
  size_t i = 0;
  while (i < bytes.size()) {
    const unsigned char lead = static_cast<unsigned char>(bytes[i]);
    size_t extra = 0;
    // For example, lead 0xC3 has 110 in its top three bits, so one continuation byte follows, as
    // in C3 A9.
    if (lead < 0x80) extra = 0;
    else if ((lead >> 5) == 0x6) extra = 1;
    else if ((lead >> 4) == 0xE) extra = 2;
    else if ((lead >> 3) == 0x1E) extra = 3;
    else return false;
    // A sequence cut short by the end of the input rejects the whole string, for example a file
    // ending in a lone 0xC3.
    if (i + extra >= bytes.size() && extra > 0) return false;
    for (size_t k = 1; k <= extra; ++k)
      if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) return false;
    i += extra + 1;
  }
  return true;
}

}  // namespace

int RunSetMemo(const Options& options) {
  const std::vector<std::string>& args = options.args;
  const bool oem = options.text.engine_oem();
  if (args.size() != 4) {
    std::cerr << "usage: xbtool setmemo TABLE RECNO FIELD FILE\n";
    return 2;
  }
  const std::string& table = args[0];
  // Trailing text after the digits is ignored ("5x" is record 5), and a non-number gives 0, which
  // the range check further down refuses.
  const long recno = std::strtol(args[1].c_str(), nullptr, 10);
  // A folder opens as a stream on Linux and then fails while read.
  std::error_code ec;
  // The error_code overload does not throw, so a missing path or a failed check also counts as not
  // a file.
  if (!std::filesystem::is_regular_file(args[3], ec)) {
    std::cerr << "cannot read " << args[3] << ": not a file\n";
    return 1;
  }
  std::ifstream in(args[3], std::ios::binary);
  if (!in) {
    std::cerr << "cannot read " << args[3] << "\n";
    return 1;
  }
  std::string bytes((std::istreambuf_iterator<char>(in)), {});
  // Text goes in as UTF-8 like everywhere in the tool; anything that is not
  // UTF-8 (a picture, text already in the table's code page) is stored as
  // it stands.
  if (IsUtf8(bytes)) {
    // The check runs on the UTF-8 text before conversion and before anything is opened. A
    // character the table's code page lacks stops the command unless options.lossy allows it.
    if (const std::string fault = options.text.CheckStorable(args[3], bytes, options.lossy); !fault.empty()) {
      std::cerr << "xbtool: " << fault << "\n";
      return kExitUsage;
    }
    bytes = options.text.ToEngine(bytes);
  }
  // The cap is applied after conversion, because conversion can change the length. It keeps the
  // total within a signed 32-bit count.
  if (bytes.size() > 0x7FFFFFF0u) {
    std::cerr << args[3] << " is too large for a memo\n";
    return 1;
  }

  xb::MemoInit();
  // This switch is taken from the same engine_oem() that ToEngine used above, so the engine and
  // the converted bytes agree on OEM or ANSI.
  xb::Switches().ansi_tables = !oem;
  if (!xb::Use(table)) return Failed("cannot open " + table);
  xb::WorkArea& area = *xb::CurrentArea();
  int field = 0;
  // The argument is converted from UTF-8 and upper-cased before the comparison, so "notes" matches
  // NOTES. Field numbers are 1-based, so 0 means not found, and with repeated names the last match
  // wins.
  for (size_t i = 0; i < area.dbf.fields.size(); ++i)
    if (area.dbf.fields[i].name == platform::AnsiUpper(options.text.FromUtf8(args[2]))) field = static_cast<int>(i) + 1;
  if (field == 0 || area.dbf.fields[field - 1].type != 'M') {
    xb::CloseArea();
    std::cerr << args[2] << " is not a memo field of " << table << "\n";
    return 2;
  }
  if (recno < 1 || recno > xb::RecCount()) {
    xb::CloseArea();
    std::cerr << "no record " << args[1] << " in " << table << "\n";
    return 1;
  }
  // RLock takes no record number, so Go must come first to pick the record it locks.
  xb::Go(static_cast<int32_t>(recno));
  if (!xbtool::WaitForLock(&xb::RLock, options.wait_seconds)) {
    int rc = Failed("record " + args[1] + " is locked by another program");
    xb::CloseArea();
    return rc;
  }
  // An open-ended write appends and leaves the old memo alone until the
  // record names the new one; the next pack gives its blocks back.
  int rc = 0;
  // A return of 0 means no memo could be started; nothing has been written to the record at that
  // point.
  const int32_t block = xb::CreateBlobDescriptor(oem, 0, 2);
  if (block == 0) {
    rc = Failed("cannot write the memo");
  } else {
    size_t done = 0;
    while (rc == 0 && done < bytes.size()) {
      // The bytes go in pieces of at most 1 MiB, so a 2.5 MiB file is sent as 1, 1 and 0.5 MiB. An
      // empty file writes no piece.
      const int32_t piece = static_cast<int32_t>(std::min<size_t>(bytes.size() - done, 1 << 20));
      if (xb::WriteBlobStream(bytes.data() + done, piece) != piece) rc = Failed("memo write failed");
      done += static_cast<size_t>(piece);
    }
    // The descriptor is destroyed even after a failed write. Its own failure is reported only when
    // nothing failed before, so the first message is kept.
    if (!xb::DestroyBlobDescriptor() && rc == 0) rc = Failed("memo write failed");
    if (rc == 0) {
      // The field gets the new block only after every piece and the close have succeeded, so a
      // failed write leaves the record naming its old memo.
      xb::PutSwapMemoBlock(area, field, block);
      if (!xb::Replace()) rc = Failed("cannot store the record");
    }
  }
  // The unlock and the close run on success and on failure alike.
  xb::Unlock();
  xb::CloseArea();
  return rc;
}

}  // namespace xbtool

namespace xbtool {
namespace {

// Text is what has no control bytes but tab and line ends; a picture or
// other binary memo is given out as stored.
bool LooksLikeText(const std::string& bytes) {
  // Bytes at 0x80 and above count as text, so code-page text with accented letters is converted.
  // An empty memo counts as text.
  for (char c : bytes) {
    const unsigned char b = static_cast<unsigned char>(c);
    if (b < 0x20 && b != '\t' && b != '\n' && b != '\r') return false;
  }
  return true;
}

}  // namespace

int GetMemoCommand(const Options& options) {
  const std::vector<std::string>& args = options.args;
  if (args.size() != 3 && args.size() != 4) return UsageError("getmemo takes a table, a record number, a field and an optional file");
  char* end = nullptr;
  const long recno = std::strtol(args[1].c_str(), &end, 10);
  // Checking `end` refuses trailing characters, so "12a" is refused. An empty argument parses to 0
  // and fails the lower bound.
  if (*end != '\0' || recno < 1) return UsageError("bad record number: " + args[1]);
  xb::DbfFile table;
  if (!OpenTable(args[0], platform::open_mode::kReadOnlyShared, table)) return EngineError();
  const std::string wanted = platform::AnsiUpper(options.text.FromUtf8(args[2]));
  const xb::FieldDesc* field = nullptr;
  for (const xb::FieldDesc& f : table.fields)
    if (f.name == wanted && f.type == 'M') field = &f;
  if (field == nullptr) {
    xb::CloseDbf(table);
    std::cerr << "xbtool: " << args[2] << " is not a memo field of " << args[0] << "\n";
    return kExitUsage;
  }
  // A record past the header's count, such as 11 in a 10-record table, gives the engine-error
  // status and not the usage status.
  if (recno > table.record_count) {
    std::cerr << "xbtool: record " << args[1] << " is outside the table (it has " << table.record_count
              << " records)\n";
    xb::CloseDbf(table);
    return kExitEngineError;
  }
  if (!xb::GetDbfRecord(table, static_cast<int32_t>(recno))) {
    const int status = EngineError();
    xb::CloseDbf(table);
    return status;
  }
  // When memo is null, `read` becomes false and no message is added below.
  std::unique_ptr<xb::MemoFile> memo = OpenMemoForDump(table);
  std::string bytes;
  // These are the field's raw bytes, taken from the record buffer at its offset and length.
  const std::string stored(table.record.begin() + field->offset, table.record.begin() + field->offset + field->length);
  const bool read = memo != nullptr && MemoTextFor(*memo, stored, bytes);
  // The table is closed before output, because the memo bytes are already held in `bytes`.
  xb::CloseDbf(table);
  if (!read) {
    if (memo != nullptr) std::cerr << "xbtool: record " << recno << ", " << args[2] << ": " << bytes << "\n";
    return kExitEngineError;
  }
  // A binary memo is written byte for byte without conversion.
  if (LooksLikeText(bytes)) bytes = options.text.ToUtf8(bytes);
  if (args.size() == 4) {
    // trunc overwrites an existing file.
    std::ofstream out(args[3], std::ios::binary | std::ios::trunc);
    if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !out.flush()) {
      std::cerr << "xbtool: cannot write " << args[3] << "\n";
      return kExitEngineError;
    }
  } else {
    std::cout.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  return kExitOk;
}

}  // namespace xbtool
