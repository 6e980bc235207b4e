#include "tools/xbtool/memo_window.h"

#include <algorithm>
#include <cstring>
#include <span>

namespace xbtool {
namespace {

constexpr size_t kHeader = 8;  // a dBASE IV or FoxPro memo header
constexpr size_t kRawPiece = 1024;

}  // namespace

MemoWindow::MemoWindow(xb::MemoFile& memo, platform::FileWindow* mapped)
    : memo_(memo), mapped_(mapped), window_size_(mapped != nullptr ? kMappedSize : kWindowSize) {
  if (mapped_ == nullptr) buffer_.resize(window_size_);
}

std::string_view MemoWindow::From(uint64_t offset) const {
  if (offset < start_ || offset >= start_ + size_) return {};
  const size_t at = static_cast<size_t>(offset - start_);
  return std::string_view(window_ + at, size_ - at);
}

bool MemoWindow::Fill(uint64_t offset, std::string& fault) {
  if (mapped_ != nullptr) {
    // A mapping that could not be made reads as the end of the file here;
    // the FileWindow then says the window was not intact.
    const std::span<const uint8_t> bytes = mapped_->Map(offset, window_size_);
    window_ = reinterpret_cast<const char*>(bytes.data());
    start_ = offset;
    size_ = bytes.size();
    at_end_ = size_ < window_size_;
    return true;
  }
  window_ = buffer_.data();
  size_t got = 0;
  const int rc = memo_.file().ReadAt(
      offset, std::span(reinterpret_cast<uint8_t*>(buffer_.data()), window_size_), got);
  start_ = offset;
  size_ = rc == 0 ? got : 0;
  at_end_ = rc == 0 && got < window_size_;
  if (rc != 0) {
    fault = memo_.path() + ": the memo file cannot be read at byte " + std::to_string(offset) +
            " (error " + std::to_string(rc) + ")";
    return false;
  }
  return true;
}

void MemoWindow::Prefetch(uint64_t offset) const {
  if (offset < start_ || offset + kPrefetched > start_ + size_) return;
  const char* at = window_ + (offset - start_);
  for (size_t line = 0; line < kPrefetched; line += 64) {
#if defined(__x86_64__)
    // As an instruction of its own: GCC 12 drops __builtin_prefetch here
    // once this is inlined into Read.
    asm volatile("prefetcht0 %0" : : "m"(at[line]));
#else
    __builtin_prefetch(at + line);
#endif
  }
}

bool MemoWindow::Read(uint32_t block, std::string_view& out, std::string& fault) {
  const uint64_t offset = uint64_t{block} * memo_.block_size();
  if (block < memo_.FirstDataBlock()) return ReadWhole(block, out, fault);
  // In file order: at or a little after the memo read before, and that
  // one after the memo before it (memos in no order come so now and then).
  const bool near = offset >= last_ && offset - last_ <= kNear;
  const bool in_order = near && last_near_;
  if (near) Prefetch(offset + (offset - last_));
  last_near_ = near;
  last_ = offset;
  std::string_view at = From(offset);
  if (at.size() < kHeader && !(at_end_ && !at.empty())) {
    if (!in_order) return ReadWhole(block, out, fault);
    if (!Fill(offset, fault)) return false;
    at = From(offset);
  }
  // Past the end, or too near it for a header: the memo file names the fault.
  if (at.size() < kHeader) return ReadWhole(block, out, fault);
  const auto* head = reinterpret_cast<const uint8_t*>(at.data());
  uint64_t length = 0;
  if (memo_.flavor() == xb::MemoFlavor::kFoxPro) {
    length = xb::LoadBe32(head + 4);
  } else if (head[0] == 0xFF && head[1] == 0xFF && head[2] == 0x08 && head[3] == 0x00) {
    const uint32_t total = xb::LoadLe32(head + 4);
    if (total < kHeader) return ReadWhole(block, out, fault);
    length = total - kHeader;
  } else {
    // Raw text up to its first 0x1A, or to the end of the file: the window
    // is read again from this memo when it ends inside.
    for (;;) {
      if (const void* end = std::memchr(at.data(), 0x1A, at.size())) {
        out = at.substr(0, static_cast<size_t>(static_cast<const char*>(end) - at.data()));
        return true;
      }
      if (at_end_) {
        out = at;
        return true;
      }
      if (offset == start_) return ReadWhole(block, out, fault);  // longer than the window
      if (!Fill(offset, fault)) return false;
      at = From(offset);
      if (at.empty()) return ReadWhole(block, out, fault);  // cut back since
    }
  }
  if (length > window_size_ - kHeader) return ReadWhole(block, out, fault);
  if (at.size() < kHeader + length && !at_end_ && offset != start_) {
    if (!Fill(offset, fault)) return false;
    at = From(offset);
  }
  // Still short: the memo runs past the end of the file, which the memo
  // file reports (or finds grown since).
  if (at.size() < kHeader + length) return ReadWhole(block, out, fault);
  out = at.substr(kHeader, static_cast<size_t>(length));
  return true;
}

// A memo with a length is read in one piece; a raw dBASE III memo (ending
// at its first 0x1A) a piece at a time.
bool MemoWindow::ReadWhole(uint32_t block, std::string_view& out, std::string& fault) {
  xb::Result<xb::MemoSpan> span = memo_.Locate(block);
  if (!span.ok()) {
    fault = span.status().text();
    return false;
  }
  size_t got = 0;
  const auto cannot_read = [&](int rc) {
    fault = memo_.path() + ": the memo at block " + std::to_string(block) +
            " cannot be read (error " + std::to_string(rc) + ")";
    return false;
  };
  spill_.clear();
  if (span->length < 0) {
    for (uint64_t at = span->data_start;;) {
      const size_t old = spill_.size();
      spill_.resize(old + kRawPiece);
      char* piece = spill_.data() + old;
      if (const int rc =
              memo_.ReadAt(at, std::span(reinterpret_cast<uint8_t*>(piece), kRawPiece), got);
          rc != 0)
        return cannot_read(rc);
      if (const void* end = std::memchr(piece, 0x1A, got)) {
        spill_.resize(old + static_cast<size_t>(static_cast<const char*>(end) - piece));
        break;
      }
      spill_.resize(old + got);
      if (got == 0) break;
      at += got;
    }
  } else {
    spill_.resize(static_cast<size_t>(span->length));
    const int rc = memo_.ReadAt(
        span->data_start, std::span(reinterpret_cast<uint8_t*>(spill_.data()), spill_.size()), got);
    if (rc != 0 || got != spill_.size()) return cannot_read(rc);
  }
  out = spill_;
  return true;
}

}  // namespace xbtool
