// Windows of a file mapped one after the other, each followed by a page of
// zeros so that vector loads may run a little past a window's end.
#include "platform/file_window.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "platform/mapped_file.h"
#include "platform/posix_calls.h"

namespace platform {
namespace {

uint64_t PageSize() {
  static const uint64_t page = static_cast<uint64_t>(sysconf(_SC_PAGESIZE));
  return page;
}

}  // namespace

std::unique_ptr<FileWindow> FileWindow::Create(int fd) {
  if (!MappedFile::Trusted(fd)) return nullptr;
  InstallFaultGuard();
  return std::unique_ptr<FileWindow>(new FileWindow(fd));
}

FileWindow::~FileWindow() { Unmap(); }

void FileWindow::Unmap() {
  if (base_ == nullptr) return;
  UnguardRange(range_);
  doubt_ = doubt_ || range_.faulted != 0;
  range_.faulted = 0;
  Posix().munmap(base_, reserved_);
  base_ = nullptr;
  reserved_ = 0;
}

std::span<const uint8_t> FileWindow::Map(uint64_t offset, size_t length) {
  Unmap();
  current_end_ = 0;
  struct stat st;
  if (Posix().fstat(fd_, &st) != 0) {
    doubt_ = true;
    return {};
  }
  const auto size = static_cast<uint64_t>(st.st_size);
  if (offset >= size || length == 0) return {};
  length = static_cast<size_t>(std::min<uint64_t>(length, size - offset));
  const uint64_t page = PageSize();
  const uint64_t start = offset / page * page;
  const size_t mapped = static_cast<size_t>((offset - start + length + page - 1) / page * page);
  // The reservation first, a page longer than the window, then the file
  // over its front: the page after the window reads as zeros.
  void* base = Posix().mmap(nullptr, mapped + page, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (base == MAP_FAILED) {
    doubt_ = true;
    return {};
  }
  if (Posix().mmap(base, mapped, PROT_READ, MAP_SHARED | MAP_FIXED, fd_,
                   static_cast<off_t>(start)) == MAP_FAILED) {
    Posix().munmap(base, mapped + page);
    doubt_ = true;
    return {};
  }
  // Read once in order: the kernel maps pages ahead of each fault (no
  // MAP_POPULATE, which would map the whole window for each thread though
  // each reads only its own batches' part of it).
  madvise(base, mapped, MADV_SEQUENTIAL);
  base_ = static_cast<uint8_t*>(base);
  reserved_ = mapped + page;
  range_.begin = reinterpret_cast<uintptr_t>(base_);
  range_.end = range_.begin + mapped;
  GuardRange(range_);
  current_end_ = offset + length;
  reach_ = std::max(reach_, current_end_);
  return std::span<const uint8_t>(base_ + (offset - start), length);
}

bool FileWindow::Intact() {
  bool intact = !doubt_ && range_.faulted == 0;
  if (intact && reach_ > 0) {
    struct stat st;
    intact = Posix().fstat(fd_, &st) == 0 && static_cast<uint64_t>(st.st_size) >= reach_;
  }
  doubt_ = false;
  reach_ = current_end_;
  return intact;
}

}  // namespace platform
