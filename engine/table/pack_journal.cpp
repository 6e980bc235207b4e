#include "engine/table/pack_journal.h"

#include <memory>
#include <span>

#include "engine/table/files.h"
#include "platform/error_codes.h"
#include "platform/file.h"

namespace xb {
namespace {

constexpr const char* kJournalTitle = "QUILLPAD PACK 1";
constexpr const char* kJournalEnd = "END";
// A journal names at most three files with short names; anything larger
// is not one of ours.
constexpr size_t kMaxJournalBytes = 4096;
// Read, deny everybody: the hold of promise 2. A read-only open, so that a
// folder that may only be read still lets its reader see the journal.
constexpr int kHoldMode = platform::open_mode::kRead | platform::open_mode::kDenyAll;

std::string Leaf(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string Folder(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

struct Journal {
  bool complete = false;
  std::vector<FileSwitch> switches;
};

// Reads the journal through `file`; a missing END line (or anything not
// in the journal's shape) makes it incomplete.
Journal ReadJournal(platform::File& file, const std::string& folder) {
  Journal journal;
  std::string text(kMaxJournalBytes, '\0');
  size_t got = 0;
  if (file.ReadAt(0, {reinterpret_cast<uint8_t*>(text.data()), text.size()}, got) != 0) return journal;
  text.resize(got);
  std::vector<std::string> lines;
  for (size_t at = 0; at < text.size();) {
    const size_t end = text.find('\n', at);
    if (end == std::string::npos) break;  // an unfinished last line does not count
    lines.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  if (lines.size() < 2 || lines.front() != kJournalTitle || lines.back() != kJournalEnd) return journal;
  for (size_t i = 1; i + 1 < lines.size(); ++i) {
    const size_t bar = lines[i].find('|');
    if (bar == std::string::npos || bar == 0 || bar + 1 == lines[i].size()) return journal;
    const std::string side = lines[i].substr(0, bar);
    const std::string target = lines[i].substr(bar + 1);
    if (side.find_first_of("/\\") != std::string::npos || target.find_first_of("/\\") != std::string::npos)
      return journal;
    journal.switches.push_back({folder + side, folder + target});
  }
  journal.complete = true;
  return journal;
}

void DeleteIfPresent(const std::string& path) {
  if (FileExists(path)) (void)platform::Files().Delete(path);
}

// Side files and a journal left without a complete journal: removed when
// the table can be had alone (promise 3). `journal`: whether the journal
// file was there a moment ago (every look costs a folder scan when absent).
Result<PackRecovery> UndoLeftovers(const std::string& table_path, bool journal) {
  PackRecovery recovery;
  bool leftovers = journal;
  for (const char* kind : {"table", "memo", "index"})
    leftovers = leftovers || FileExists(PackSideName(table_path, kind));
  if (!leftovers) return recovery;
  // Held until the cleanup is over; refused while a Pack (or anyone) has
  // the table open, and then the side files may be a live Pack's.
  std::unique_ptr<platform::File> guard;
  if (FileExists(table_path) && platform::Files().Open(table_path, platform::open_mode::kExclusive, guard) != 0)
    return recovery;
  // Looked at again under the guard: a Pack may have committed since.
  if (const JournalState state = PendingJournal(table_path);
      state != JournalState::kIncomplete && state != JournalState::kNone)
    return recovery;
  RemovePackSideFiles(table_path);
  recovery.undone = true;
  return recovery;
}

}  // namespace

std::string PackSideName(const std::string& table_path, const std::string& kind) {
  if (kind == "table") return SiblingFileName(table_path, "$PD");
  if (kind == "memo") return SiblingFileName(table_path, "$PM");
  if (kind == "index") return SiblingFileName(table_path, "$PX");
  return SiblingFileName(table_path, "$PK");
}

JournalState PendingJournal(const std::string& table_path) {
  const std::string path = PackSideName(table_path, "journal");
  if (!FileExists(path)) return JournalState::kNone;
  std::unique_ptr<platform::File> file;
  const int rc = platform::Files().Open(path, platform::open_mode::kReadOnlyShared, file);
  if (rc == platform::error::kSharingViolation) return JournalState::kBusy;
  if (rc != 0) return FileExists(path) ? JournalState::kIncomplete : JournalState::kNone;
  return ReadJournal(*file, Folder(table_path)).complete ? JournalState::kComplete : JournalState::kIncomplete;
}

void RemovePackSideFiles(const std::string& table_path) {
  // The journal goes first: without it the side files mean nothing, and a
  // crash half-way through this cleanup must not leave a journal that
  // names files already gone.
  DeleteIfPresent(PackSideName(table_path, "journal"));
  for (const char* kind : {"table", "memo", "index"}) DeleteIfPresent(PackSideName(table_path, kind));
}

Status WritePackJournal(const std::string& table_path, std::vector<FileSwitch>& switches,
                        std::unique_ptr<platform::File>& held) {
  const std::string path = PackSideName(table_path, "journal");
  std::string text = std::string(kJournalTitle) + "\n";
  for (FileSwitch& s : switches) {
    text += Leaf(s.side) + "|" + Leaf(s.target) + "\n";
    s = {Folder(table_path) + Leaf(s.side), Folder(table_path) + Leaf(s.target)};
  }
  text += std::string(kJournalEnd) + "\n";
  std::unique_ptr<platform::File> file;
  int rc = platform::Files().Create(path, platform::open_mode::kExclusive, file);
  if (rc == 0) rc = file->WriteAt(0, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
  if (rc == 0) rc = file->Flush();
  if (rc != 0) {
    file.reset();
    DeleteIfPresent(path);
    return Status(rc, "Cannot write " + path + " [Pack]");
  }
  held = std::move(file);
  return Status::OK();
}

Status SwitchPackedFiles(const std::vector<FileSwitch>& switches) {
  for (const FileSwitch& s : switches) {
    // A side file already gone was renamed before an earlier attempt
    // stopped; its target is the new file.
    if (!FileExists(s.side)) continue;
    if (const int rc = platform::Files().Rename(s.side, s.target); rc != 0)
      return Status(rc, "Cannot rename " + s.side + " to " + s.target + " [Pack]");
  }
  return Status::OK();
}

void DeletePackJournal(const std::string& table_path) {
  // A journal left here after its files were switched names side files
  // that are gone: the next open deletes it and does nothing else.
  DeleteIfPresent(PackSideName(table_path, "journal"));
}

Result<PackRecovery> RecoverUnfinishedPack(const std::string& table_path, bool read_only) {
  const std::string path = PackSideName(table_path, "journal");
  if (!FileExists(path)) return UndoLeftovers(table_path, false);
  std::unique_ptr<platform::File> held;
  const int rc = platform::Files().Open(path, kHoldMode, held);
  if (rc == platform::error::kSharingViolation)
    return Status(rc, "The files of " + table_path + " are being switched to their packed versions");
  if (rc != 0) return UndoLeftovers(table_path, true);  // deleted meanwhile, or unreadable
  const Journal journal = ReadJournal(*held, Folder(table_path));
  if (!journal.complete) {
    held.reset();
    return UndoLeftovers(table_path, true);
  }
  PackRecovery recovery;
  if (Status s = SwitchPackedFiles(journal.switches); !s.ok()) {
    if (!read_only || platform::LastFailureCause() != platform::FailureCause::kNoWriteAccess)
      return Status(s.code(), "The last pack of " + table_path + " did not finish and cannot be finished: " +
                                  platform::LastSystemMessage() + " (" + s.text() + ")");
    for (const FileSwitch& sw : journal.switches)
      if (FileExists(sw.side)) recovery.unfinished.push_back(sw);
    return recovery;
  }
  DeletePackJournal(table_path);
  recovery.finished = true;
  return recovery;
}

std::string PackedFileFor(const std::vector<FileSwitch>& unfinished, const std::string& path) {
  if (unfinished.empty()) return path;
  // Both as they are found on disk: the journal may spell a name in
  // another letter case than the caller.
  const std::string real = platform::Files().Resolve(path);
  for (const FileSwitch& s : unfinished)
    if (platform::Files().Resolve(s.target) == (real.empty() ? path : real)) return s.side;
  return path;
}

}  // namespace xb
