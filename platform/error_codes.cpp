// errno -> DOS/Windows error numbers, and the per-thread system message.
#include "platform/error_codes.h"

#include <cerrno>

namespace platform {

// The context decides the number for errno values whose meaning depends on the call: EIO gives 100
// on a read, 101 on a write and 31 elsewhere, while ENOSPC outside a read or write gives 101.
int FromErrno(int errno_value, IoContext context) {
  switch (errno_value) {
    case 0:
      return error::kNone;
    case ENOENT:
      return error::kFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return error::kPathNotFound;
    case EMFILE:
    case ENFILE:
      return error::kTooManyOpenFiles;
    case EACCES:
      // fcntl may refuse a held lock with EACCES; on a lock call it means
      // "held elsewhere", not "no right".
      return context == IoContext::kLock ? error::kLockViolation : error::kAccessDenied;
    case EAGAIN:
      return context == IoContext::kLock ? error::kLockViolation : error::kGeneralFailure;
    case EPERM:
    case EISDIR:
    case ETXTBSY:
    case EEXIST:
      return error::kAccessDenied;
    case EBADF:
      return error::kInvalidHandle;
    case ENOMEM:
      return error::kNotEnoughMemory;
    case EROFS:
      return error::kWriteProtected;
    case ESPIPE:
    case EOVERFLOW:
      return error::kSeekError;
    case EINVAL:
      // An invalid argument to open is an access mode the system refused (12); on any other call
      // it is taken as a bad offset (25).
      return context == IoContext::kOpen ? error::kInvalidAccess : error::kSeekError;
    case EIO:
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
      if (context == IoContext::kRead) return error::kReadError;
      if (context == IoContext::kWrite) return error::kWriteError;
      return errno_value == EIO ? error::kGeneralFailure : error::kWriteError;
    // An errno not listed here still gives a read or write error on those calls, so callers see
    // the operation that failed.
    default:
      if (context == IoContext::kRead) return error::kReadError;
      if (context == IoContext::kWrite) return error::kWriteError;
      return error::kGeneralFailure;
  }
}

// EACCES always counts as missing rights here. kInUse never comes from this function, so a caller
// that knows it made a lock call has to choose that cause itself.
FailureCause CauseOfErrno(int errno_value) {
  switch (errno_value) {
    case ENOENT:
    case ENOTDIR:
      return FailureCause::kMissing;
    case EACCES:
    case EPERM:
    case EROFS:
      return FailureCause::kNoWriteAccess;
    case ENOSPC:
    case EDQUOT:
      return FailureCause::kDiskFull;
    default:
      return FailureCause::kOther;
  }
}

namespace {
// Per thread, so one thread's failure never overwrites another's. The reference from
// LastSystemMessage stays valid only until this thread sets a new message.
thread_local std::string last_message;
thread_local FailureCause last_cause = FailureCause::kOther;
}  // namespace

const std::string& LastSystemMessage() { return last_message; }
FailureCause LastFailureCause() { return last_cause; }
void SetLastSystemMessage(std::string text, FailureCause cause) {
  last_message = std::move(text);
  last_cause = cause;
}

}  // namespace platform
