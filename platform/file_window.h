#pragma once
// FileWindow reads a file a bounded window at a time through mappings of its
// own, in place: for reading a whole large file once in order (export), with
// no copy into a buffer and memory bounded by the window whatever the
// file's size. File::OpenWindow hands one out where the file could be mapped
// at all (mapped_file.h says where it cannot).
//
// The file may be cut short while a window is mapped (another program
// truncates it): a page it no longer covers reads as zeros (fault_guard.h)
// instead of ending the process. What was read is the file's only when
// Intact() says so afterwards; otherwise the reader reads it again with
// File::ReadAt, which reports the short file.
//
// One thread reads through a given FileWindow at a time (the thread that
// mapped the window).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "platform/fault_guard.h"

namespace platform {

class FileWindow {
 public:
  // Maps windows of the open file `fd`, or returns nullptr when the file is
  // to be read plainly (MappedFile::Trusted).
  // REQUIRES: fd stays open for the life of the FileWindow.
  static std::unique_ptr<FileWindow> Create(int fd);
  ~FileWindow();
  FileWindow(const FileWindow&) = delete;
  FileWindow& operator=(const FileWindow&) = delete;

  // Unmaps the window before and maps `length` bytes from `offset`, or as
  // many as the file holds now. kPadding bytes after them may be read.
  // Empty at or past the end of the file, and when no mapping could be made
  // (then Intact() is false).
  std::span<const uint8_t> Map(uint64_t offset, size_t length);

  // Whether every byte handed out since the last call was the file's: no
  // page of a window mapped since then (the one mapped at the last call
  // included) faulted, and the file still reaches as far as they did.
  bool Intact();

  static constexpr size_t kPadding = 64;

 private:
  explicit FileWindow(int fd) : fd_(fd) {}
  void Unmap();

  int fd_;
  uint8_t* base_ = nullptr;  // the reservation: the window and a page of zeros after it
  size_t reserved_ = 0;
  GuardedRange range_;
  bool doubt_ = false;    // a window since the last Intact() faulted or failed
  uint64_t reach_ = 0;    // the furthest end of those windows in the file
  uint64_t current_end_ = 0;  // the end of the window mapped now
};

}  // namespace platform
