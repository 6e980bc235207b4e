// The SIGBUS guard around copies out of file mappings.
//
// The handler leaves a guarded copy with siglongjmp. The jump buffer is made
// without the signal mask (saving it would cost a system call per copy), so
// the handler's blocking of SIGBUS outlives the jump; the faulted copy
// unblocks it again before it returns, or the next fault in this thread
// would end the process.
#include "platform/fault_guard.h"

#include <setjmp.h>
#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <mutex>

namespace platform {
namespace {

struct ActiveCopy {
  sigjmp_buf* jump;
  uintptr_t begin;  // the source bytes being copied
  uintptr_t end;
};

// Per thread: a fault in one thread says nothing about another's copy.
thread_local ActiveCopy* active_copy = nullptr;
thread_local GuardedRange* guarded_ranges = nullptr;

struct sigaction previous_action;
uintptr_t page_size = 4096;  // set before the handler is installed

// A page of zeros in place of the faulting page of a guarded range; false
// when the fault is none of them or the page cannot be replaced.
bool ZeroFaultedPage(uintptr_t at) {
  for (GuardedRange* range = guarded_ranges; range != nullptr; range = range->next) {
    if (at < range->begin || at >= range->end) continue;
    void* page = reinterpret_cast<void*>(at & ~(page_size - 1));
    if (mmap(page, page_size, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) ==
        MAP_FAILED)
      return false;
    range->faulted = 1;
    return true;
  }
  return false;
}

void OnSigbus(int signal, siginfo_t* info, void* context) {
  ActiveCopy* copy = active_copy;
  const uintptr_t at = reinterpret_cast<uintptr_t>(info->si_addr);
  if (copy != nullptr && info->si_code > 0 && at >= copy->begin && at < copy->end) {
    active_copy = nullptr;
    siglongjmp(*copy->jump, 1);
  }
  // A range read in place: the faulting access runs again on return and
  // finds the zeros.
  if (info->si_code > 0 && ZeroFaultedPage(at)) return;
  // Not a guarded copy: hand the signal back to whoever had it before. A
  // fault re-executes the faulting instruction on return and lands there;
  // a signal sent by another process is raised again (it stays pending
  // until this handler returns).
  sigaction(SIGBUS, &previous_action, nullptr);
  if (info->si_code <= 0) raise(signal);
}

void UnblockSigbus() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGBUS);
  pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}

}  // namespace

void InstallFaultGuard() {
  static std::once_flag once;
  std::call_once(once, [] {
    page_size = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_sigaction = OnSigbus;
    action.sa_flags = SA_SIGINFO;
    sigemptyset(&action.sa_mask);
    sigaction(SIGBUS, &action, &previous_action);
  });
}

bool GuardedCopy(void* to, const void* from, size_t n) {
  sigjmp_buf jump;
  const uintptr_t begin = reinterpret_cast<uintptr_t>(from);
  ActiveCopy copy{&jump, begin, begin + n};
  if (sigsetjmp(jump, 0) != 0) {
    UnblockSigbus();
    return false;
  }
  active_copy = &copy;
  // The handler must see the copy registered before the first byte is
  // touched, and registered until the last one is.
  std::atomic_signal_fence(std::memory_order_seq_cst);
  std::memcpy(to, from, n);
  std::atomic_signal_fence(std::memory_order_seq_cst);
  active_copy = nullptr;
  return true;
}

void GuardRange(GuardedRange& range) {
  range.next = guarded_ranges;
  // Whole before the handler can find it.
  std::atomic_signal_fence(std::memory_order_seq_cst);
  guarded_ranges = &range;
}

void UnguardRange(GuardedRange& range) {
  for (GuardedRange** link = &guarded_ranges; *link != nullptr; link = &(*link)->next) {
    if (*link == &range) {
      *link = range.next;
      break;
    }
  }
  std::atomic_signal_fence(std::memory_order_seq_cst);
}

}  // namespace platform
