/*
 * Keeps a single record of the last open failure in a function-local static. Each NoteOpenFailure
 * overwrites the whole record, and ClearOpenFailure resets it to its defaults (kind kTable, cause
 * kNone). An empty system message or reason is stored as "Unknown failure", so after a note the
 * reason is never empty.
 */
#include "engine/table/open_failure.h"

#include "platform/error_codes.h"

namespace xb {
namespace {

OpenFailure& Record() {
  static OpenFailure failure;
  return failure;
}

// kOther, and any value outside the listed cases, falls through to OpenCause::kOther.
OpenCause CauseOf(platform::FailureCause cause) {
  switch (cause) {
    case platform::FailureCause::kMissing: return OpenCause::kMissing;
    case platform::FailureCause::kNoWriteAccess: return OpenCause::kReadOnly;
    case platform::FailureCause::kDiskFull: return OpenCause::kDiskFull;
    case platform::FailureCause::kInUse: return OpenCause::kInUse;
    case platform::FailureCause::kOther: break;
  }
  return OpenCause::kOther;
}

}  // namespace

const OpenFailure& LastOpenFailure() { return Record(); }

void ClearOpenFailure() { Record() = OpenFailure{}; }

void NoteOpenFailure(OpenFileKind kind, const std::string& file) {
  const std::string& text = platform::LastSystemMessage();
  Record() = OpenFailure{kind, CauseOf(platform::LastFailureCause()), file,
                         text.empty() ? "Unknown failure" : text};
}

void NoteOpenFailure(OpenFileKind kind, OpenCause cause, const std::string& file, const std::string& reason) {
  Record() = OpenFailure{kind, cause, file, reason.empty() ? "Unknown failure" : reason};
}

}  // namespace xb
