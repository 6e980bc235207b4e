#pragma once
// Why the last open of a table, memo, index or semaphore file failed, for a
// caller that must tell the user why and choose what to do next: open the
// table read-only when its folder cannot be written, rebuild an index that
// is damaged or missing (from the table and the tag definitions it knows),
// and stop when the table itself is damaged.
//
// The engine's error state keeps the code and the message of the command;
// this record keeps, beside it, which file it was, the cause as a user can
// act on it, and the system's own words for it ("No space left on device",
// "Permission denied") or what was found wrong in the file.
//
// Promises:
//   (1) Use and SetIndexTo clear the record when they start; a failed open
//       of the table, its memo file, its index file or the index's
//       semaphore file leaves it set. Other commands leave it alone.
//   (2) `reason` is never empty when `cause` is not kNone.
#include <string>

namespace xb {

enum class OpenFileKind { kTable, kMemo, kIndex, kSemaphore, kPackJournal };

enum class OpenCause {
  kNone,
  kMissing,   // the file does not exist
  kReadOnly,  // the file, its folder or the volume may not be written
  kDiskFull,  // a write the open needs found no room
  kInUse,     // another program holds it in a way that shuts this open out
  kDamaged,   // the file is there but not what it should be
  kOther,
};

struct OpenFailure {
  OpenFileKind kind = OpenFileKind::kTable;
  OpenCause cause = OpenCause::kNone;
  std::string file;
  std::string reason;
};

const OpenFailure& LastOpenFailure();
void ClearOpenFailure();
// Records a failure to open or write `file` whose cause is the platform's
// last failure (platform::LastFailureCause and LastSystemMessage).
void NoteOpenFailure(OpenFileKind kind, const std::string& file);
// Records a failure the engine itself found (a damaged file: what is wrong
// with it; a lock another program holds: what was waited for).
void NoteOpenFailure(OpenFileKind kind, OpenCause cause, const std::string& file, const std::string& reason);

}  // namespace xb
