// repair TABLE [--dry-run]: mends the damage it can explain, one line per
// finding, and rebuilds the tags when the records changed under them.
//
//   an interrupted pack         its journal is carried out (or its side
//                               files dropped), as the next open would
//   missing header terminator   written, when the descriptors before it add
//                               up to the record length
//   record count                set to the whole records the file holds
//                               (bytes after the last one are left alone)
//   memo pointer past the end   of the memo file: set to none
//
// Anything else that is wrong (a memo that starts inside the file but runs
// past its end, a header that is no dBASE header) is reported and left as
// it is. The raw edits are made with the table held exclusively.
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "engine/index/index_build.h"
#include "engine/index/index_check.h"
#include "engine/index/index_hooks.h"
#include "engine/index/index_open.h"
#include "engine/memo/memo_file.h"
#include "engine/table/dbf_format.h"
#include "engine/table/files.h"
#include "engine/table/pack_journal.h"
#include "engine/table/xbase.h"
#include "platform/file.h"
#include "tools/xbtool/commands.h"

namespace xbtool {
namespace {

struct Field {
  std::string name;
  char type;
  uint32_t offset;
  uint8_t length;
};

class Repair {
 public:
  Repair(std::string path, bool dry_run) : path_(std::move(path)), dry_run_(dry_run) {}

  // False when the table could not be looked at; the reason is printed.
  bool Run();
  bool found() const { return found_; }
  bool changed_records() const { return changed_records_; }

 private:
  void Finding(const std::string& text, bool mended) {
    found_ = true;
    std::cout << text << (dry_run_ ? " (would be mended)" : mended ? " (mended)" : " (left as it is)") << "\n";
  }
  bool Write(uint64_t offset, const std::vector<uint8_t>& bytes) {
    if (dry_run_) return true;
    if (file_->WriteAt(offset, bytes) == 0) return true;
    std::cerr << "xbtool: cannot write " << path_ << "\n";
    return false;
  }
  bool Terminator();
  bool RecordCount();
  bool MemoPointers();

  std::string path_;
  bool dry_run_;
  bool found_ = false;
  bool changed_records_ = false;
  std::unique_ptr<platform::File> file_;
  std::vector<uint8_t> header_;
  uint16_t header_length_ = 0, record_length_ = 0;
  uint32_t count_ = 0;
  size_t first_descriptor_ = 32, descriptor_size_ = 32;
  std::vector<Field> fields_;
};

bool Repair::Run() {
  switch (xb::PendingJournal(path_)) {
    case xb::JournalState::kComplete: {
      bool done = dry_run_;
      if (!dry_run_) done = xb::RecoverUnfinishedPack(path_, false).ok();
      Finding("an interrupted pack is waiting to be finished", done);
      changed_records_ = changed_records_ || done;
      break;
    }
    case xb::JournalState::kBusy:
      std::cerr << "xbtool: another program is finishing an interrupted pack of " << path_ << "\n";
      return false;
    case xb::JournalState::kIncomplete:
    case xb::JournalState::kNone:
      break;  // an unfinished pack left the table untouched; opening it removes the side files
  }
  if (int rc = platform::Files().Open(path_, dry_run_ ? platform::open_mode::kReadOnlyExclusive
                                                      : platform::open_mode::kExclusive,
                                      file_);
      rc != 0) {
    std::cerr << "xbtool: cannot open " << path_ << " for itself alone (error " << rc
              << "; is it open in another program?)\n";
    return false;
  }
  header_.resize(32);
  size_t read = 0;
  if (file_->ReadAt(0, header_, read) != 0 || read < 32) {
    std::cerr << "xbtool: " << path_ << " is too short for a dBASE header; nothing changed\n";
    return false;
  }
  const uint8_t version = header_[0];
  if (version == 0x02 || !(version == 0x03 || version == 0x83 || version == 0x8B || version == 0xF5 ||
                           version == 0x30 || version == 0x31 || version == 0x04 || version == 0x8C)) {
    std::cerr << "xbtool: " << path_ << " has a version byte xbtool cannot repair (0x" << std::hex << int{version}
              << std::dec << "); nothing changed\n";
    return false;
  }
  if ((version & 0x07) == 0x04) first_descriptor_ = 68, descriptor_size_ = 48;
  header_length_ = xb::dbf::Get16(header_.data() + 8);
  record_length_ = xb::dbf::Get16(header_.data() + 10);
  count_ = xb::dbf::Get32(header_.data() + 4);
  if (header_length_ < first_descriptor_ + 1 || record_length_ < 2) {
    std::cerr << "xbtool: " << path_ << ": header and record lengths are no dBASE layout; nothing changed\n";
    return false;
  }
  header_.resize(header_length_);
  if (file_->ReadAt(0, header_, read) != 0 || read < header_length_) {
    std::cerr << "xbtool: " << path_ << " ends inside its header; nothing changed\n";
    return false;
  }
  const bool ok = Terminator() && RecordCount() && MemoPointers();
  if (ok && !dry_run_ && found_ && file_->Flush() != 0) {
    std::cerr << "xbtool: cannot write " << path_ << "\n";
    return false;
  }
  file_.reset();
  return ok;
}

// The descriptors up to the terminator (or to the end of the header); the
// terminator is only written where the fields it closes tile the record.
bool Repair::Terminator() {
  uint32_t offset = 1;
  size_t at = first_descriptor_;
  const size_t name_length = descriptor_size_ == 48 ? 32 : 11;
  const size_t type_at = descriptor_size_ == 48 ? 32 : 11, length_at = descriptor_size_ == 48 ? 33 : 16;
  for (; at + descriptor_size_ <= header_length_ && header_[at] != xb::dbf::kTerminator; at += descriptor_size_) {
    std::string name(reinterpret_cast<const char*>(&header_[at]), name_length);
    name.resize(name.find('\0') == std::string::npos ? name.size() : name.find('\0'));
    const char type = static_cast<char>(header_[at + type_at]);
    const uint8_t length = header_[at + length_at];
    fields_.push_back({name, type, offset, length});
    offset += length;
  }
  if (at < header_length_ && header_[at] == xb::dbf::kTerminator) return true;
  // The list ran to the end of the header without a terminator.
  const size_t slot = first_descriptor_ + (header_length_ - 1 - first_descriptor_) / descriptor_size_ * descriptor_size_;
  if ((header_length_ - 1 - first_descriptor_) % descriptor_size_ == 0 && slot == header_length_ - 1) {
    // The last slot's first byte is where the terminator belongs: it was
    // read as a descriptor above; drop it.
    if (!fields_.empty() && first_descriptor_ + fields_.size() * descriptor_size_ > slot) {
      offset -= fields_.back().length;
      fields_.pop_back();
    }
    if (offset == record_length_) {
      Finding("the header terminator is missing at byte " + std::to_string(slot), true);
      header_[slot] = xb::dbf::kTerminator;
      return Write(slot, {xb::dbf::kTerminator});
    }
  }
  Finding("the field descriptors do not end with a terminator and do not match the record length", false);
  return true;
}

bool Repair::RecordCount() {
  uint64_t size = 0;
  if (file_->Size(size) != 0) return false;
  if (size < header_length_) {
    Finding("the file ends inside its header", false);
    return true;
  }
  const uint64_t data = size - header_length_;
  const uint64_t whole = std::min<uint64_t>(data / record_length_, xb::dbf::kMaxRecords);
  const uint64_t rest = data - whole * record_length_;
  if (whole != count_) {
    Finding("the header counts " + std::to_string(count_) + " records, the file holds " + std::to_string(whole),
            true);
    count_ = static_cast<uint32_t>(whole);
    std::vector<uint8_t> bytes(4);
    xb::StoreLe32(bytes.data(), count_);
    if (!Write(4, bytes)) return false;
    changed_records_ = true;
  }
  if (rest > 0) {
    std::vector<uint8_t> tail(rest);
    size_t read = 0;
    if (file_->ReadAt(header_length_ + whole * record_length_, tail, read) != 0) return false;
    if (!(rest == 1 && tail[0] == 0x1A))
      Finding(std::to_string(rest) + " bytes after the last whole record are no record", false);
  }
  return true;
}

bool Repair::MemoPointers() {
  bool any_memo = false;
  for (const Field& f : fields_) any_memo |= f.type == 'M' || f.type == 'B' || f.type == 'G' || f.type == 'P';
  if (!any_memo || count_ == 0) return true;
  const uint8_t kind = xb::MemoKindOf(header_[0]);
  const std::string memo_path = xb::MemoFileNameFor(path_, header_[0]);
  if (!std::filesystem::exists(memo_path)) {
    Finding("the memo file " + memo_path + " is missing", false);
    return true;
  }
  auto memo = xb::MemoFile::Open(memo_path, kind, platform::open_mode::kReadOnlyShared);
  if (!memo.ok()) {
    Finding("the memo file cannot be opened: " + memo.status().text(), false);
    return true;
  }
  auto blocks = (*memo)->SizeInBlocks();
  if (!blocks.ok()) return false;
  std::vector<uint8_t> record(record_length_);
  for (uint32_t n = 1; n <= count_; ++n) {
    size_t read = 0;
    if (file_->ReadAt(header_length_ + uint64_t{n - 1} * record_length_, record, read) != 0 || read < record.size())
      return false;
    for (const Field& f : fields_) {
      if (f.type != 'M' && f.type != 'B' && f.type != 'G' && f.type != 'P') continue;
      if (f.offset + f.length > record.size()) continue;
      uint32_t block = 0;
      if (f.length == 4) {
        block = xb::LoadLe32(&record[f.offset]);
      } else {
        const std::string text(reinterpret_cast<const char*>(&record[f.offset]), f.length);
        const size_t digit = text.find_first_not_of(' ');
        if (digit == std::string::npos) continue;
        block = static_cast<uint32_t>(std::strtoul(text.c_str() + digit, nullptr, 10));
      }
      if (block == 0) continue;
      if (block >= *blocks) {
        Finding("record " + std::to_string(n) + ", " + f.name + ": memo block " + std::to_string(block) +
                    " is past the end of " + std::filesystem::path(memo_path).filename().string() + " (" +
                    std::to_string(*blocks) + " blocks): set to none",
                true);
        if (!Write(header_length_ + uint64_t{n - 1} * record_length_ + f.offset,
                   std::vector<uint8_t>(f.length, f.length == 4 ? 0 : ' ')))
          return false;
        changed_records_ = true;
      } else if (!(*memo)->Locate(block).ok()) {
        Finding("record " + std::to_string(n) + ", " + f.name + ": memo at block " + std::to_string(block) +
                    " runs past the end of the memo file",
                false);
      }
    }
  }
  return true;
}

}  // namespace

int RepairCommand(const Options& options) {
  std::vector<std::string> words;
  bool dry_run = false;
  for (const std::string& arg : options.args) {
    if (arg == "--dry-run") dry_run = true;
    else if (arg.rfind("--", 0) == 0) return UsageError("repair does not know " + arg);
    else words.push_back(arg);
  }
  if (words.size() != 1) return UsageError("repair takes one table");
  std::string path = words[0];
  if (!std::filesystem::is_regular_file(path)) path = xb::DefaultExt(path, "DBF");
  Repair repair(path, dry_run);
  if (!repair.Run()) return kExitEngineError;
  if (dry_run) {
    if (!repair.found()) std::cout << "nothing to repair\n";
    return repair.found() ? kExitEngineError : kExitOk;
  }
  // The tags: rebuilt when records changed, else when check finds them wrong.
  xb::Switches().ansi_tables = !options.text.engine_oem();
  xb::Select(1);
  if (!xb::Use(path + " EXCLUSIVE")) return EngineError();
  bool rebuild = false;
  if (xb::HasProductionIndex() && xb::FileExists(xb::IndexFileNameFor(*xb::CurrentArea(), ""))) {
    rebuild = repair.changed_records();
    if (!rebuild) {
      rebuild = !xb::SetIndexTo("") || !xb::VerifyIndexFile(*xb::CurrentArea()).empty();
      xb::ClearErrorCode();
    }
  }
  xb::CloseAll();
  if (rebuild) {
    std::cout << "the tags are rebuilt from their definitions\n";
    Options reindex = options;
    reindex.args = {path};
    return RunReindex(reindex);
  }
  if (!repair.found()) std::cout << "nothing to repair\n";
  return kExitOk;
}

}  // namespace xbtool
