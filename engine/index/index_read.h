#pragma once
// One read of a shared table's index, done without registering as a reader
// when the semaphore record allows (semaphore.h, promise 7), else under a
// read registration. The navigation hooks and Find go through ReadIndex, so
// a step in tag order or a Find costs one look at the semaphore record and
// whatever the node cache does not hold.
//
// A read may run more than once: unregistered first, and again (at last
// registered) when a writer worked meanwhile or the unregistered try met
// anything it could not make sense of. Every try starts from the controlling
// tag's position flags as they were before the first, from the table's
// current record, and with the change check reporting a change after a try
// that failed, so the read re-derives everything else (anchors, path, tag
// position) from the file. The read itself returns a Status and records no
// error: its caller reports what the try that stands returned.
#include <cstdint>

#include "engine/index/mdx_file.h"
#include "engine/index/semaphore.h"

namespace xb {

// Unregistered tries before a read registers: a second one after a writer
// finished during the first, so that a change seen once costs no
// registration.
inline constexpr int kUnregisteredTries = 2;

// The controlling tag's position as a read may have to find it again.
struct TagPlace {
  bool bof = true;
  bool eof = true;
  int32_t node_block = 0;
  int entry = 0;

  static TagPlace Of(const IndexTag* tag) {
    return tag == nullptr ? TagPlace{} : TagPlace{tag->bof, tag->eof, tag->node_block, tag->entry};
  }
  void RestoreTo(IndexTag* tag) const {
    if (tag == nullptr) return;
    tag->bof = bof;
    tag->eof = eof;
    tag->node_block = node_block;
    tag->entry = entry;
  }
};

// Ends an unregistered read on every path out of a try, an exception too.
class UnregisteredReadScope {
 public:
  explicit UnregisteredReadScope(WorkArea& area) : area_(area) {}
  ~UnregisteredReadScope() {
    if (!ended_) (void)EndUnregisteredRead(area_);
  }
  UnregisteredReadScope(const UnregisteredReadScope&) = delete;
  UnregisteredReadScope& operator=(const UnregisteredReadScope&) = delete;
  // Whether the try stands.
  bool End() {
    ended_ = true;
    return EndUnregisteredRead(area_);
  }

 private:
  WorkArea& area_;
  bool ended_ = false;
};

// Runs `read` (Status()) as one consistent read of `mdx`.
template <typename Read>
Status ReadIndex(MdxFile& mdx, Read&& read) {
  WorkArea& area = mdx.area();
  const TagPlace before = TagPlace::Of(mdx.controlling());
  for (int attempt = 0; attempt < kUnregisteredTries; ++attempt) {
    const UnregisteredRead look = BeginUnregisteredRead(area);
    if (look == UnregisteredRead::kGuarded) return read();
    if (look == UnregisteredRead::kBusy) break;
    UnregisteredReadScope scope(area);
    Status s = read();
    const bool stands = scope.End();
    if (stands && s.ok()) return s;
    before.RestoreTo(mdx.controlling());
    // An error from a try that stands is real; the registered read
    // reports it through the usual paths.
    if (stands) break;
  }
  ReadRegistration reading(area);
  return read();
}

// For walks whose length the file decides (runs of equal keys, records
// hidden by a filter): a look every so many steps, so that a walk over
// nodes torn by a writer ends instead of going round for ever.
inline Status WalkGoesOn(MdxFile& mdx, int& steps) {
  constexpr int kStepsBetweenLooks = 1024;
  if (++steps % kStepsBetweenLooks != 0 || StillClear(mdx.area())) return Status::OK();
  return Status(254, "Index changed while it was read: " + mdx.name());
}

}  // namespace xb
