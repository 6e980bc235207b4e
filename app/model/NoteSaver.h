#pragma once
// How a note window's state reaches its record, without the window: soon
// after each change (Autosave's quiet time), at once when asked (hide,
// close, trash, properties), and never when nothing the window changes
// differs from what the record holds. A store refused because the store is
// busy or the record locked is tried again after the quiet time.
#include <QObject>
#include <functional>

#include "app/model/Autosave.h"
#include "app/model/NoteRecord.h"

namespace qp {

class NoteStore;

class NoteSaver : public QObject {
  Q_OBJECT
 public:
  // `snapshot` gives the note as the window shows it now.
  NoteSaver(NoteStore& store, std::function<NoteRecord()> snapshot, int quietMs = Autosave::kQuietMs,
            QObject* parent = nullptr);

  // Something changed: stored after the quiet time.
  void changed() { autosave_.changed(); }
  // Focus left the window: stored now when something is pending.
  void flush() { autosave_.flush(); }
  // Nothing pending any more (the window closes).
  void clear() { autosave_.clear(); }
  // The store was refused: tried again after the quiet time.
  void retry() { autosave_.retry(); }
  bool pending() const { return autosave_.pending(); }
  // The record holds the window's state as it is now (a note just shown).
  void takeAsStored() { last_stored_ = snapshot_(); }
  // Stores the window now (UpdateNote); `showing` decides SHOWING.
  StoreResult storeNow(Showing showing);

 private:
  void storeIfChanged();

  NoteStore& store_;
  std::function<NoteRecord()> snapshot_;
  Autosave autosave_;
  NoteRecord last_stored_;  // what the record holds, as far as this window knows
};

}  // namespace qp
