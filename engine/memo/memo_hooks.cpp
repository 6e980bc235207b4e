/*
 * Connects memo file handling to the table engine. MemoInit installs one function-local MemoLayer
 * as the MemoHooks and registers CreateForTable as the memo file creator, and MemoDone clears both
 * with nullptr. MemoLayer only forwards each hook to a free function. Opening builds a MemoState
 * around the opened MemoFile and stores it in the work area's memo slot. Closing resets the blob
 * descriptor, closes the file and empties that slot. The argument-free close, lock and unlock
 * commands first find the current area's memo state through RequireMemo.
 */
#include "engine/memo/memo_hooks.h"

#include "engine/memo/memo_lines.h"
#include "engine/memo/memo_pack.h"
#include "engine/memo/memo_state.h"
#include "engine/table/dbf_file.h"
#include "engine/table/open_failure.h"
#include "engine/table/switches.h"

namespace xb {
namespace {

// Turns the table's version byte into a memo kind with MemoKindOf, so the registered creator needs
// only the version.
bool CreateForTable(const std::string& table_name, uint8_t version, int block_size,
                    const std::string& caller) {
  return CreateMemofile(table_name, MemoKindOf(version), block_size, caller);
}

class MemoLayer : public MemoHooks {
 public:
  bool OpenMemo(WorkArea& area, const std::string& table_base) override {
    return OpenMemofile(area, table_base);
  }
  bool CloseMemo(WorkArea& area) override { return CloseMemofile(area); }
  Result<std::unique_ptr<MemoRepacker>> StartMemoPack(WorkArea& area,
                                                      const std::string& side_name) override {
    return StartMemoRepack(area, side_name);
  }
  bool CreateMemo(const std::string& table_name, uint8_t version, int block_size,
                  const std::string& caller) override {
    return CreateForTable(table_name, version, block_size, caller);
  }
  std::unique_ptr<MemoLineSource> OpenLines(WorkArea& area, int32_t block) override {
    return OpenMemoLines(area, block);
  }
};

// Function-local static: built on first use, and the same object is installed by every MemoInit
// call.
MemoLayer& Layer() {
  static MemoLayer layer;
  return layer;
}

}  // namespace

void MemoInit() {
  InstallMemoHooks(&Layer());
  SetMemoFileCreator(&CreateForTable);
}

void MemoDone() {
  InstallMemoHooks(nullptr);
  SetMemoFileCreator(nullptr);
}

uint8_t GetMemoType() {
  WorkArea* area = CurrentArea();
  // With no current area, the kind that MemoKindOf gives for version 0 is reported.
  return MemoKindOf(area == nullptr ? 0 : area->dbf.version);
}

bool CreateMemofile(const std::string& table_name) {
  // The kind comes from the default table version in the engine switches, and the block size from
  // the switches too.
  return CreateMemofile(table_name, MemoKindOf(Switches().default_version), Switches().memo_block_size,
                        "CreateMemofile");
}

bool CreateMemofile(const std::string& table_name, uint8_t kind, int block_size,
                    const std::string& caller) {
  const std::string path = MemoFileNameFor(table_name, kind);
  // A failed creation is recorded through Fail, whose result is returned.
  if (Status s = MemoFile::Create(path, kind, block_size, caller); !s.ok()) return Fail(s);
  return true;
}

bool OpenMemofile(WorkArea& area, const std::string& table_base) {
  const uint8_t kind = MemoKindOf(area.dbf.version);
  const std::string path =
      MemoFileNameFor(area.dbf.file_name.empty() ? table_base + ".DBF" : area.dbf.file_name, kind);
  // An area that already holds an open memo file is refused with 1007 before anything is opened.
  if (MemoStateOf(area) != nullptr) return Fail(Status(1007, path + " [USE]"));
  Result<std::unique_ptr<MemoFile>> file =
      MemoFile::Open(PackedFileFor(area.unfinished_pack, path), kind, MemoOpenMode(area));
  if (!file.ok()) {
    // The slot is emptied so MemoStateOf gives nullptr after a failed open.
    area.memo.reset();
    // 30 and 1003 are the header checks of a file that did open.
    if (file.status().code() == 30 || file.status().code() == 1003)
      NoteOpenFailure(OpenFileKind::kMemo, OpenCause::kDamaged, path, file.status().text());
    else
      NoteOpenFailure(OpenFileKind::kMemo, path);
    return Fail(file.status());
  }
  auto state = std::make_unique<MemoState>();
  state->file = std::move(*file);
  state->file->set_mapped_reads(area.dbf.mapped_reads);
  area.memo = std::move(state);
  return true;
}

bool CloseMemofile(WorkArea& area) {
  MemoState* memo = MemoStateOf(area);
  // Closing an area without a memo file counts as success.
  if (memo == nullptr) return true;
  memo->blob.Reset();
  // The path is copied first, because the file that owns it is released with area.memo before the
  // error text is built.
  const std::string path = memo->file->path();
  Status s = memo->file->Close();
  // The slot is cleared even when Close fails, so the area has no memo state either way.
  area.memo.reset();
  if (!s.ok()) return Fail(Status(s.code(), path + " [CloseMemofile]"));
  return true;
}

bool CloseMemofile() {
  Result<MemoTarget> t = RequireMemo("CloseMemofile");
  if (!t.ok()) return Fail(t.status());
  return CloseMemofile(*t->area);
}

bool LockMemofile() {
  Result<MemoTarget> t = RequireMemo("LockMemofile");
  if (!t.ok()) return Fail(t.status());
  // Only whether the lock status is ok is returned; a Lock failure is not passed to Fail here.
  return t->memo->file->Lock("LockMemofile").ok();
}

bool UnlockMemofile() {
  Result<MemoTarget> t = RequireMemo("UnlockMemofile");
  if (!t.ok()) return Fail(t.status());
  return t->memo->file->Unlock().ok();
}

}  // namespace xb
