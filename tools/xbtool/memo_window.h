#pragma once
// The memos of a table streamed out (export, to-sqlite) read through one
// bounded window of the memo file. A table's records mostly name their memos
// in file order (each append puts its memo at the end), so a memo is most
// often already inside the window, handed out where it lies: one large read
// per window instead of a read of the header and another of the text per
// memo, and no copy. A memo past the window moves the window forward to
// start at it when it and the memo before it each came at or a little after
// the one before. A memo met out of order (an edited note whose memo went
// into a freed run) is read on its own by the memo file, through its
// mapping where it has one, so that memos in no order cost what they cost
// before and not a window each. Memory stays at one window whatever the
// file's size; a memo larger than the window is read on its own too.
// Given a FileWindow of the memo file, the window is a mapping of it read in
// place (no copy of the blocks' unused bytes); whether what it handed out
// was the file's is then the FileWindow's Intact() to tell.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/memo/memo_file.h"
#include "platform/file_window.h"

namespace xbtool {

class MemoWindow {
 public:
  // Reads `memo`, which stays open and owned by the caller, through
  // `mapped` (a window of its file, owned by the caller) or with reads.
  explicit MemoWindow(xb::MemoFile& memo, platform::FileWindow* mapped = nullptr);

  // The text of the memo at `block` (not 0) in `out`, valid until the next
  // Read: up to its first 0x1A for a raw dBASE III memo. False with the
  // memo file's message in `fault` when the memo cannot be read.
  bool Read(uint32_t block, std::string_view& out, std::string& fault);

  static constexpr size_t kWindowSize = 1 << 20;  // the window's size, read
  static constexpr size_t kMappedSize = 16 << 20;  // and mapped
  // How far past the memo before a memo still counts as in file order.
  static constexpr uint64_t kNear = 64 << 10;

 private:
  // Asks the processor to load the first bytes at `offset` when they lie
  // inside the window. Read asks it for where the next memo most likely
  // starts (memos read in file order mostly follow each other at a like
  // distance), so that they load while this one is formatted: the first
  // touch of each memo waited on memory. A prefetch never faults, even on
  // a page of a file cut short since it was mapped.
  void Prefetch(uint64_t offset) const;
  static constexpr size_t kPrefetched = 256;  // about a note's memo
  // Reads the window at `offset`: size_ bytes, or up to the end of the file.
  bool Fill(uint64_t offset, std::string& fault);
  // Bytes of the window from `offset` on; empty when it lies outside.
  std::string_view From(uint64_t offset) const;
  // The memo found by the memo file itself, read whole into spill_: a memo
  // larger than the window, and everything the window finds amiss (the
  // file's own messages name the fault).
  bool ReadWhole(uint32_t block, std::string_view& out, std::string& fault);

  xb::MemoFile& memo_;
  platform::FileWindow* mapped_;
  const size_t window_size_;
  std::vector<char> buffer_;  // the window when it is read
  const char* window_ = nullptr;
  uint64_t start_ = 0;      // file offset of window_[0]
  size_t size_ = 0;         // bytes of the window read
  bool at_end_ = false;     // the last fill reached the end of the file
  uint64_t last_ = 0;       // offset of the memo read before
  bool last_near_ = false;  // that memo came at or a little after the one before it
  std::string spill_;
};

}  // namespace xbtool
