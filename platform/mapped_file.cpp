// Reads through a read-only shared mapping, with pread where the mapping
// cannot answer.
#include "platform/mapped_file.h"

#include <linux/magic.h>
#include <sys/mman.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

#include "platform/error_codes.h"
#include "platform/fault_guard.h"
#include "platform/linux_file.h"
#include "platform/posix_calls.h"

namespace platform {
namespace {

// The mapping reaches this far past the file (at least), so that a growing
// table is re-mapped rarely; the pages past the end cost address space only.
constexpr uint64_t kMinReachAhead = 64ULL << 20;

// statfs f_type values of file systems not in <linux/magic.h> everywhere.
constexpr int64_t kXfsMagic = 0x58465342;
constexpr int64_t kZfsMagic = 0x2FC12FC1;
constexpr int64_t kBcachefsMagic = 0xCA451A4E;
constexpr int64_t kF2fsMagic = 0xF2F52010;

uint64_t PageRounded(uint64_t n) {
  static const uint64_t page = static_cast<uint64_t>(sysconf(_SC_PAGESIZE));
  return (n + page - 1) / page * page;
}

// Asks for every cache line of a read at once before copying it. A node or
// record met at random lies in memory no cache holds, and a copy would wait
// for its lines more or less one after the other. A prefetch never faults,
// so it is safe on pages the file no longer covers.
void Prefetch(const uint8_t* from, size_t n) {
  constexpr size_t kLine = 64;
  for (size_t at = 0; at < n; at += kLine) __builtin_prefetch(from + at);
}

// Every live mapping, for ReleaseAllPages(); the lock also keeps a mapping
// from moving (Reaches) while its pages are given back.
struct Registry {
  std::mutex lock;
  std::vector<MappedFile*> live;
};

Registry& Mappings() {
  static Registry* registry = new Registry;  // outlives every static File
  return *registry;
}

uint64_t LengthFor(uint64_t size) { return PageRounded(size + std::max(size, kMinReachAhead)); }

bool PlainReadsForced() {
  const char* value = std::getenv("QP_PLAIN_READS");
  return value != nullptr && *value != '\0' && std::strcmp(value, "0") != 0;
}

// Local file systems only: the kernel keeps their mappings and every
// process's writes in one page cache. Network and cluster file systems
// (NFS, SMB/CIFS, Ceph, GFS2, ...) and FUSE are left out on purpose, and so
// is anything unknown: a writer on another machine, or a user-space file
// system serving writes past the kernel, need not reach our pages.
bool MappingIsCoherentOn(int64_t type) {
  switch (type) {
    case EXT4_SUPER_MAGIC:  // also ext2 and ext3
    case BTRFS_SUPER_MAGIC:
    case TMPFS_MAGIC:
    case RAMFS_MAGIC:
    case OVERLAYFS_SUPER_MAGIC:
    case kXfsMagic:
    case kZfsMagic:
    case kBcachefsMagic:
    case kF2fsMagic:
      return true;
    default:
      return false;
  }
}

}  // namespace

// Where the plain path is chosen, once per open file: forced by the
// environment (to run a test suite that way), a file system whose mappings
// may miss other writers' changes, anything but a regular file, or no
// address space for the mapping. Test wrappers never get here (FileWrapper
// does not forward Mapping()).
bool MappedFile::Trusted(int fd) {
  if (PlainReadsForced()) return false;
  struct statfs fs;
  if (Posix().fstatfs(fd, &fs) != 0 || !MappingIsCoherentOn(static_cast<int64_t>(fs.f_type)))
    return false;
  struct stat st;
  return Posix().fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

std::unique_ptr<MappedFile> MappedFile::Create(int fd) {
  struct stat st;
  if (!Trusted(fd) || Posix().fstat(fd, &st) != 0) return nullptr;
  const uint64_t size = static_cast<uint64_t>(st.st_size);
  const uint64_t length = LengthFor(size);
  void* base = Posix().mmap(nullptr, length, PROT_READ, MAP_SHARED, fd, 0);
  if (base == MAP_FAILED) return nullptr;
  InstallFaultGuard();
  return std::unique_ptr<MappedFile>(
      new MappedFile(fd, static_cast<const uint8_t*>(base), length, size));
}

MappedFile::MappedFile(int fd, const uint8_t* base, size_t length, uint64_t size)
    : fd_(fd), base_(base), length_(length), known_size_(size) {
  Registry& mappings = Mappings();
  std::lock_guard hold(mappings.lock);
  mappings.live.push_back(this);
}

MappedFile::~MappedFile() {
  {
    Registry& mappings = Mappings();
    std::lock_guard hold(mappings.lock);
    std::erase(mappings.live, this);
  }
  Posix().munmap(const_cast<uint8_t*>(base_), length_);
}

void MappedFile::ReleaseAllPages() {
  Registry& mappings = Mappings();
  std::lock_guard hold(mappings.lock);
  // MADV_DONTNEED on a shared file mapping only unmaps: the pages stay the
  // file's, in the page cache, and the next read faults them in again.
  for (const MappedFile* mapping : mappings.live)
    (void)::madvise(const_cast<uint8_t*>(mapping->base_), mapping->length_, MADV_DONTNEED);
}

int MappedFile::RefreshSize() {
  struct stat st;
  if (Posix().fstat(fd_, &st) != 0) return detail::SystemError(errno, IoContext::kRead);
  known_size_ = static_cast<uint64_t>(st.st_size);
  return error::kNone;
}

// Makes the mapping cover bytes up to `end`; false when it cannot grow.
bool MappedFile::Reaches(uint64_t end) {
  if (end <= length_) return true;
  const uint64_t length = LengthFor(std::max(end, known_size_));
  std::lock_guard hold(Mappings().lock);
  void* moved = Posix().mremap(const_cast<uint8_t*>(base_), length_, length, MREMAP_MAYMOVE);
  if (moved == MAP_FAILED) return false;
  base_ = static_cast<const uint8_t*>(moved);
  length_ = length;
  return true;
}

// Whether the file still holds a byte in the page after the one `end - 1`
// lies in, proved by reading that byte: a page wholly past the end of the
// file faults (and the guard reports it) where the tail of the last page
// reads as zeros. Cheaper than asking the file for its size when a copy
// ends in a zero, as index nodes and blank fields often do.
bool MappedFile::ReachesPageAfter(uint64_t end) {
  const uint64_t next_page = PageRounded(end);
  if (next_page >= known_size_ || next_page >= length_) return false;
  uint8_t byte = 0;
  return GuardedCopy(&byte, base_ + next_page, 1);
}

int MappedFile::ReadAt(uint64_t offset, std::span<uint8_t> out, size_t& read) {
  read = 0;
  if (out.empty()) return error::kNone;
  if (offset > known_size_ || out.size() > known_size_ - offset) {
    if (int rc = RefreshSize(); rc != error::kNone) return rc;
  }
  if (offset >= known_size_) return error::kNone;
  const size_t n = static_cast<size_t>(std::min<uint64_t>(out.size(), known_size_ - offset));
  if (Reaches(offset + n)) {
    Prefetch(base_ + offset, n);
    // A zero may be the tail of the page the file was cut back into.
    if (GuardedCopy(out.data(), base_ + offset, n) &&
        (out[n - 1] != 0 || zero_tail_trusted_ || ReachesPageAfter(offset + n) ||
         (RefreshSize() == error::kNone && offset + n <= known_size_))) {
      read = n;
      return error::kNone;
    }
  }
  // The file is shorter than we knew, or the mapping could not grow: a
  // plain read tells what there is.
  (void)RefreshSize();
  return detail::ReadFully(fd_, offset, out, read);
}

}  // namespace platform
