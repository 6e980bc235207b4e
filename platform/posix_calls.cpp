// The libc entries behind Posix().
#include "platform/posix_calls.h"

#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

namespace platform {
namespace {

// Lambdas wrap the calls whose libc declarations do not match the field's pointer type exactly
// (open, fcntl and mremap are variadic in libc), so each entry has the plain signature PosixCalls
// declares.
const PosixCalls kReal = {
    [](const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); },
    ::close,
    ::pread,
    ::pwrite,
    ::ftruncate,
    ::fsync,
    [](int fd, struct stat* st) { return ::fstat(fd, st); },
    [](const char* path, struct stat* st) { return ::stat(path, st); },
    [](int fd, int command, struct flock* lock) { return ::fcntl(fd, command, lock); },
    ::unlink,
    ::rename,
    ::mkstemps,
    [](const char* path, struct statvfs* out) { return ::statvfs(path, out); },
    [](int fd, struct statfs* out) { return ::fstatfs(fd, out); },
    ::mmap,
    ::munmap,
    [](void* address, size_t old_length, size_t new_length, int flags) {
      return ::mremap(address, old_length, new_length, flags);
    },
    ::lseek,
};

}  // namespace

PosixCalls& Posix() {
  // A mutable copy made on first use: tests overwrite its fields, while kReal stays untouched for
  // RealPosix() to restore from.
  static PosixCalls calls = kReal;
  return calls;
}

// Returns the constant table itself, never the copy a test may have changed.
const PosixCalls& RealPosix() { return kReal; }

}  // namespace platform
