#pragma once
// GuardedCopy copies bytes out of a file mapping and survives the file being
// cut short under it. A page of a shared mapping that the file no longer
// covers (another program truncated it) raises SIGBUS on access; inside a
// guarded copy that signal ends the copy instead of the process.
//
// The guard is one process-wide SIGBUS handler, installed by the first
// InstallFaultGuard and kept for the life of the process. It acts only when
// the faulting thread is inside a guarded copy and the fault lies in the
// bytes being copied; any other SIGBUS (a real fault elsewhere, a signal
// sent with kill) goes to the action that was in force before the guard, or
// ends the process as it would have without it. Under AddressSanitizer that
// earlier action is the sanitizer's own report.
//
// A GuardedRange is the other kind of guard, for a mapping read in place
// rather than copied out of: a fault inside it puts a page of zeros where
// the file's page was and marks the range faulted, and the read goes on.
#include <csignal>
#include <cstddef>
#include <cstdint>

namespace platform {

// Installs the handler once; later calls do nothing. Cheap to call again.
void InstallFaultGuard();

// Copies n bytes from `from` (inside a file mapping) to `to`. False when the
// copy hit a page the file no longer covers; `to` then holds an unknown part
// of the bytes. No system call on the way: the guard is a sigsetjmp that
// does not save the signal mask.
// REQUIRES: InstallFaultGuard() has run; `to` is ordinary memory.
bool GuardedCopy(void* to, const void* from, size_t n);

// Bytes [begin, end) of a file mapping read in place by one thread. A page
// of it that the file no longer covers reads as zeros once it has faulted,
// and `faulted` is set: the reader must not trust what it read then. (The
// tail of the page a file is cut back into reads as zeros without a fault;
// the reader compares the file's size with what it read for that.)
struct GuardedRange {
  uintptr_t begin = 0;
  uintptr_t end = 0;
  volatile sig_atomic_t faulted = 0;
  GuardedRange* next = nullptr;  // the calling thread's other ranges
};

// Guards `range` for faults in the calling thread until UnguardRange (on
// the same thread). `range` must stay where it is meanwhile.
// REQUIRES: InstallFaultGuard() has run.
void GuardRange(GuardedRange& range);
void UnguardRange(GuardedRange& range);

}  // namespace platform
