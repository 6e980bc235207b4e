#include "app/model/NoteSaver.h"

#include "app/model/NoteStore.h"

namespace qp {

namespace {

// The fields a window changes; a store with none of them changed would
// only rewrite the record.
bool SameContent(const NoteRecord& a, const NoteRecord& b) {
  return a.caption == b.caption && a.rtf == b.rtf && a.color == b.color && a.geometry == b.geometry &&
         a.collapsed == b.collapsed && a.stayOnTop == b.stayOnTop && a.alarmDate == b.alarmDate &&
         a.alarmTime == b.alarmTime && a.expireDate == b.expireDate && a.expireTime == b.expireTime &&
         a.alarmActive == b.alarmActive && a.alarmType == b.alarmType && a.expires == b.expires &&
         a.expireType == b.expireType && a.expireToTrash == b.expireToTrash && a.capFontName == b.capFontName &&
         a.capFontSize == b.capFontSize && a.capFontColor == b.capFontColor;
}

}  // namespace

NoteSaver::NoteSaver(NoteStore& store, std::function<NoteRecord()> snapshot, int quietMs, QObject* parent)
    : QObject(parent), store_(store), snapshot_(std::move(snapshot)), autosave_(nullptr, quietMs) {
  connect(&autosave_, &Autosave::storeNow, this, &NoteSaver::storeIfChanged);
}

StoreResult NoteSaver::storeNow(Showing showing) {
  const NoteRecord now = snapshot_();
  autosave_.clear();
  const StoreResult result = store_.updateNote(now, showing);
  if (result == StoreResult::Done) last_stored_ = now;
  return result;
}

void NoteSaver::storeIfChanged() {
  const NoteRecord now = snapshot_();
  if (now.recNo == 0 || SameContent(now, last_stored_)) return;
  const StoreResult result = store_.updateNote(now, Showing::Unchanged);
  if (result == StoreResult::Done) last_stored_ = now;
  if (result == StoreResult::Busy || result == StoreResult::Locked) autosave_.retry();
}

}  // namespace qp
