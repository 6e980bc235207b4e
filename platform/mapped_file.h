#pragma once
// MappedFile reads an open file through a read-only shared mapping
// (PROT_READ, MAP_SHARED), so that a read of bytes the page cache already
// holds is a memory copy and no system call. File::Mapping() hands one out;
// it belongs to that File and dies with it.
//
// What it promises:
//   (1) A read returns what a plain read (File::ReadAt) at the same moment
//       would: on one machine the mapping and every process's writes share
//       the page cache, so another program's write is seen as soon as it
//       has returned, and so is ours (our writes still go through
//       File::WriteAt, never through the mapping).
//   (2) The file may grow: a read past the size last seen asks the file for
//       its size again, and the mapping reaches ahead of the file, growing
//       further when the file outgrows it.
//   (3) The file may shrink under it (another program truncates it): the
//       copy is guarded (fault_guard.h) and a read that finds its bytes gone
//       is done again as a plain read, which reports the short read. The
//       tail of the page the file now ends in reads as zeros in a mapping
//       instead of faulting, so a copy whose last byte is zero is trusted
//       only when a byte of the following page can be read, or the file's
//       size says it reaches that far.
//   (4) Whatever the mapping cannot serve (it could not be made larger, a
//       fault) is read with pread; the answer is the same, only slower.
//
// When there is none (File::Mapping() returns nullptr, and the caller reads
// with ReadAt):
//   - files on file systems whose mappings are not kept coherent with
//     writes made on other machines (NFS, SMB/CIFS, FUSE, cluster and
//     network file systems): there another host's change may never reach
//     our pages. Only local file systems known to be coherent are mapped;
//     any other is read plainly;
//   - files opened through a test's FileSystemWrapper (FileWrapper does not
//     forward Mapping(), so a test that fails or counts reads sees every
//     one), unless the test forwards it;
//   - when the environment variable QP_PLAIN_READS is set to anything but
//     "" or "0" (to run a whole test suite on the plain path);
//   - when the mapping cannot be made (mmap refused).
//
// Not thread-safe: one thread reads through a given MappedFile at a time.
// ReleaseAllPages() may be called from any thread.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace platform {

class MappedFile {
 public:
  // Maps the open file `fd` for reading, or returns nullptr (see above).
  // REQUIRES: fd stays open for the life of the MappedFile.
  static std::unique_ptr<MappedFile> Create(int fd);
  // Whether `fd` may be read through a mapping at all: false in the cases
  // above but the last.
  static bool Trusted(int fd);
  ~MappedFile();
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  // Gives back the pages every mapping of the process has touched: they
  // stay in the page cache (nothing is written or lost, the mappings are
  // read-only), but no longer count as the process's own, and a later read
  // maps again only what it touches. Each page a read touches maps 64 KB
  // around it, so a program that read scattered records of a large table
  // once (at start) would otherwise keep most of the file resident.
  static void ReleaseAllPages();

  // As File::ReadAt: up to out.size() bytes at offset, fewer at the end of
  // the file; 0 or an error number.
  int ReadAt(uint64_t offset, std::span<uint8_t> out, size_t& read);

  // The owner's word that nobody ever cuts this file back (it is only
  // written in place or made longer): a copy ending in zeros is then taken
  // as it is, with no proof that the file still reaches it (3).
  void TrustZeroTail() { zero_tail_trusted_ = true; }

  // What the owning File learned about the size without us: a size query
  // (the file is `size` bytes now) and its own writes and truncations.
  void NoteSize(uint64_t size) { known_size_ = size; }
  void NoteWrittenUpTo(uint64_t end) {
    if (end > known_size_) known_size_ = end;
  }

 private:
  MappedFile(int fd, const uint8_t* base, size_t length, uint64_t size);
  int RefreshSize();
  bool Reaches(uint64_t end);
  bool ReachesPageAfter(uint64_t end);

  int fd_;
  const uint8_t* base_;
  size_t length_;  // bytes mapped, ahead of the file
  uint64_t known_size_;
  bool zero_tail_trusted_ = false;
};

}  // namespace platform
