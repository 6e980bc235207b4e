#include "app/model/NoteSaver.h"

#include "app/model/NoteStore.h"

namespace qp {

NoteSaver::NoteSaver(NoteStore& store, std::function<NoteRecord()> snapshot, Apply apply, int quietMs,
                     QObject* parent)
    : QObject(parent),
      store_(store),
      snapshot_(std::move(snapshot)),
      apply_(std::move(apply)),
      autosave_(nullptr, quietMs) {
  connect(&autosave_, &Autosave::storeNow, this, &NoteSaver::storeIfChanged);
}

void NoteSaver::takeAsStored(const NoteRecord& record) {
  base_ = record;
  shown_ = snapshot_();
}

NoteFields NoteSaver::userChanges() const { return DifferingFields(snapshot_(), shown_) & kWindowFields; }

void NoteSaver::takeOthers(const NoteRecord& fresh) {
  const NoteFields others = DifferingFields(fresh, base_);
  if (!others) return;
  const NoteFields mine = userChanges();
  const NoteFields take = others & ~mine & kWindowFields;
  if (take) apply_(fresh, take);
  NoteRecord base = fresh;
  // A caption or text the user changed too stays as it was read, so that
  // the next store finds the other one in the record and keeps it.
  CopyFields(base, base_, others & mine & (NoteField::Text | NoteField::Caption));
  base_ = base;
  if (take) CopyFields(shown_, snapshot_(), take);
}

StoreResult NoteSaver::storeNow(Showing showing) {
  autosave_.clear();
  return store(showing);
}

void NoteSaver::storeIfChanged() {
  if (!userChanges()) return;
  const StoreResult result = store(Showing::Unchanged);
  if (result == StoreResult::Busy || result == StoreResult::Locked) autosave_.retry();
}

StoreResult NoteSaver::store(Showing showing) {
  NoteRecord now = snapshot_();
  if (now.recNo == 0) return StoreResult::NoRecord;  // never appended: nothing to store into
  NoteFields fields = DifferingFields(now, shown_) & kWindowFields;
  if (showing != Showing::Unchanged) {
    now.showing = showing == Showing::Shown;
    if (now.showing != base_.showing) fields |= NoteField::Showing;
  }
  if (!fields) return StoreResult::Done;  // the record holds it all already
  const StoredNote stored = store_.storeNote({now, fields, base_});
  if (stored.result != StoreResult::Done) return stored.result;
  if (stored.record.recNo > 0 && stored.record.recNo != now.recNo) {
    // The window's record was gone; its note lives on in a new record
    // under a caption that says so.
    base_ = stored.record;
    apply_(stored.record, NoteField::Caption);
    emit recordMoved(stored.record.recNo);
    shown_ = snapshot_();
    return StoreResult::Done;
  }
  CopyFields(shown_, now, fields);
  if (stored.record.recNo == 0) {
    // Written, but not read back: the record holds what was written.
    CopyFields(base_, now, fields);
    return StoreResult::Done;
  }
  CopyFields(base_, stored.record, fields);
  // The others' changes to the fields not written.
  takeOthers(stored.record);
  return StoreResult::Done;
}

}  // namespace qp
