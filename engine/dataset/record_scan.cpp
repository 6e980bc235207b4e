#include "engine/dataset/record_scan.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/memo/memo_blob.h"
#include "engine/memo/memo_file.h"
#include "engine/table/error_state.h"
#include "engine/table/status.h"
#include "platform/file.h"

namespace xb {
namespace {

// Records per read: big enough that a table of 10,000 notes takes a few
// dozen reads, small enough to stay in the processor's cache.
constexpr size_t kRunBytes = 64 * 1024;

std::string Where(const std::string& file, int32_t rec_no) {
  return "File:  " + file + " Record # " + std::to_string(rec_no) + " [RecordScan]";
}

}  // namespace

// The memo file as the scan reads it: small reads are served from one
// window read ahead, and the size is taken once. Memos of records read in
// record order mostly lie in block order, so a run of records costs a
// read per window instead of three calls per memo (the header, the size,
// the text), which is most of a pass's time. Dropped at every run, so
// nothing older than the run is ever served.
class RecordScan::ReadAhead : public platform::FileWrapper {
 public:
  using FileWrapper::FileWrapper;

  void Drop() {
    window_.clear();
    size_known_ = false;
  }
  int ReadAt(uint64_t offset, std::span<uint8_t> out, size_t& read) override {
    if (out.size() > kWindow / 2) return FileWrapper::ReadAt(offset, out, read);
    const bool inside = !window_.empty() && offset >= start_ &&
                        (offset + out.size() <= start_ + window_.size() || window_.size() < kWindow);
    if (!inside) {
      window_.resize(kWindow);
      size_t got = 0;
      if (const int rc = FileWrapper::ReadAt(offset, window_, got); rc != 0) {
        window_.clear();
        return rc;
      }
      window_.resize(got);
      start_ = offset;
    }
    const uint64_t end = start_ + window_.size();
    read = offset >= end ? 0 : static_cast<size_t>(std::min<uint64_t>(out.size(), end - offset));
    if (read > 0) std::copy_n(window_.begin() + static_cast<std::ptrdiff_t>(offset - start_), read, out.begin());
    return 0;
  }
  int Size(uint64_t& size) override {
    if (!size_known_) {
      if (const int rc = FileWrapper::Size(size_); rc != 0) return rc;
      size_known_ = true;
    }
    size = size_;
    return 0;
  }

 private:
  static constexpr size_t kWindow = 64 * 1024;
  std::vector<uint8_t> window_;
  uint64_t start_ = 0;
  uint64_t size_ = 0;
  bool size_known_ = false;
};

RecordScan::RecordScan() = default;

RecordScan::~RecordScan() { Close(); }

bool RecordScan::Open(const std::string& table_path, bool oem) {
  Close();
  dbf_.file_name = table_path;
  dbf_.file_mode = platform::open_mode::kReadOnlyShared;
  dbf_.oem = oem;
  if (!OpenDbf(dbf_)) return false;
  if (!dbf_.has_memo) return true;
  const std::string memo_path = MemoFileNameFor(dbf_.file_name, dbf_.version);
  std::unique_ptr<platform::File> file;
  if (const int rc = platform::Files().Open(memo_path, platform::open_mode::kReadOnlyShared, file); rc != 0) {
    Close();
    return Fail(Status(rc, "Memo file not found: " + memo_path + " [RecordScan]"));
  }
  auto read_ahead = std::make_unique<ReadAhead>(std::move(file));
  ReadAhead* window = read_ahead.get();
  Result<std::unique_ptr<MemoFile>> memo = MemoFile::Attach(std::move(read_ahead), memo_path, MemoKindOf(dbf_.version));
  if (!memo.ok()) {
    Close();
    return Fail(memo.status());
  }
  memo_ = std::move(*memo);
  read_ahead_ = window;
  return true;
}

void RecordScan::Close() {
  // Both files were opened for reading: nothing to write back, so the
  // table's close (which may write its header) is not used.
  memo_.reset();
  read_ahead_ = nullptr;
  dbf_ = DbfFile();
  records_.clear();
  first_ = count_ = 0;
}

int32_t RecordScan::RecordCount() {
  if (!is_open()) return Fail(Status(1103, "No table open [RecordScan]"), -1);
  uint64_t size = 0;
  if (const int rc = dbf_.file->Size(size); rc != 0)
    return Fail(Status(rc, "File:  " + dbf_.file_name + " [RecordScan]"), -1);
  if (size <= dbf_.header_length) return 0;
  return static_cast<int32_t>(std::min<uint64_t>((size - dbf_.header_length) / dbf_.record_length, INT32_MAX));
}

bool RecordScan::Read(int32_t first, int32_t count) {
  first_ = std::max(first, 1);
  count_ = 0;
  if (read_ahead_ != nullptr) read_ahead_->Drop();
  if (!is_open()) return Fail(Status(1103, "No table open [RecordScan]"));
  const size_t length = dbf_.record_length;
  const size_t per_run = std::max<size_t>(1, kRunBytes / length);
  records_.resize(static_cast<size_t>(std::max(count, 0)) * length);
  while (count_ < count) {
    const size_t want = std::min<size_t>(per_run, static_cast<size_t>(count - count_));
    uint8_t* at = records_.data() + static_cast<size_t>(count_) * length;
    size_t got = 0;
    if (const int rc = dbf_.file->ReadAt(RecordPosition(dbf_, first_ + count_), {at, want * length}, got); rc != 0)
      return Fail(Status(rc, Where(dbf_.file_name, first_ + count_)));
    const size_t whole = got / length;
    for (size_t i = 0; i < whole; ++i) dbf::TranslateForRead(dbf_, {at + i * length, length});
    count_ += static_cast<int32_t>(whole);
    // A short read is the end of the file: a table cut shorter since the
    // count was taken (another program packed it) has fewer records.
    if (whole < want) break;
  }
  return true;
}

int RecordScan::FieldNumber(std::string_view name) const {
  for (size_t i = 0; i < dbf_.fields.size(); ++i) {
    const std::string& f = dbf_.fields[i].name;
    if (f.size() == name.size() && std::equal(f.begin(), f.end(), name.begin(), [](char a, char b) {
          return a == std::toupper(static_cast<unsigned char>(b));
        }))
      return static_cast<int>(i + 1);
  }
  return 0;
}

const uint8_t* RecordScan::Record(int32_t rec_no) const {
  return records_.data() + static_cast<size_t>(rec_no - first_) * dbf_.record_length;
}

bool RecordScan::Deleted(int32_t rec_no) const { return Record(rec_no)[0] == '*'; }

std::string_view RecordScan::Field(int32_t rec_no, int field_no) const {
  const FieldDesc& f = dbf_.fields[static_cast<size_t>(field_no - 1)];
  return {reinterpret_cast<const char*>(Record(rec_no)) + f.offset, f.length};
}

int32_t RecordScan::MemoBlock(int32_t rec_no, int field_no) const {
  std::string_view text = Field(rec_no, field_no);
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  int32_t block = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), block);
  return error == std::errc() && end == text.data() + text.size() ? block : 0;
}

bool RecordScan::ReadMemo(int32_t rec_no, int32_t block, std::string& out) {
  out.clear();
  if (block == 0) return true;
  if (memo_ == nullptr) return Fail(Status(1019, dbf_.file_name + " No Memo Field [RecordScan]"));
  const auto failed = [&](const Status& s) {
    out.clear();
    return Fail(Status(s.code(), std::to_string(block) + " " + memo_->path() + " Record # " +
                                     std::to_string(rec_no) + " [RecordScan]"));
  };
  BlobDescriptor blob;
  if (Status s = blob.OpenRead(*memo_, dbf_.oem, block); !s.ok()) return failed(s);
  // A dBASE IV or FoxPro memo knows its length and comes in one read; a
  // raw dBASE III memo is read until its end mark.
  const size_t piece = blob.length() > 0 ? static_cast<size_t>(blob.length()) : 4096;
  for (;;) {
    const size_t had = out.size();
    out.resize(had + piece);
    Result<int32_t> n = blob.Read(*memo_, reinterpret_cast<uint8_t*>(out.data() + had),
                                  static_cast<int32_t>(std::min<size_t>(piece, INT32_MAX)));
    if (!n.ok()) return failed(n.status());
    out.resize(had + static_cast<size_t>(*n));
    if (*n == 0 || (blob.length() >= 0 && blob.position() >= blob.length())) break;
  }
  return true;
}

}  // namespace xb
