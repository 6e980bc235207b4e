#pragma once
// How a note window's state reaches its record, without the window: soon
// after each change (Autosave's quiet time), at once when asked (hide,
// close, trash, properties), and never when nothing the window changes
// differs from what the record holds. A store refused because the store is
// busy or the record locked is tried again after the quiet time.
//
// Other programs may change the record meanwhile (another Quillpad on the
// notes folder, xbtool, a sync tool). The saver keeps two pictures of the
// note to tell the user's changes from theirs:
//   base_   the record as this window last read or stored it, in the
//           table's own form (the text as its bytes);
//   shown_  the window as it showed that record (the text as the window's
//           editor writes it back).
// The user changed what the window shows now differs in from shown_; a
// store writes only those fields. Another program changed what a fresh
// read of the record differs in from base_; the window takes those fields,
// but for the ones the user changed too, where the user's value stays
// (and a text or caption of theirs is kept as a note of its own by the
// next store, see NoteChange).
#include <QObject>
#include <functional>

#include "app/model/Autosave.h"
#include "app/model/NoteFields.h"
#include "app/model/NoteRecord.h"

namespace qp {

class NoteStore;

class NoteSaver : public QObject {
  Q_OBJECT
 public:
  // `snapshot` gives the note as the window shows it now; `apply` puts the
  // listed fields of a record into the window.
  using Apply = std::function<void(const NoteRecord& record, NoteFields fields)>;
  NoteSaver(NoteStore& store, std::function<NoteRecord()> snapshot, Apply apply, int quietMs = Autosave::kQuietMs,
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
  // The window shows `record` as read from the table (a note just shown).
  void takeAsStored(const NoteRecord& record);
  // The fields the user changed since the record was read or stored.
  NoteFields userChanges() const;
  // `fresh` is the record as another program left it: the fields it
  // changed that the user did not are put into the window.
  void takeOthers(const NoteRecord& fresh);
  // Stores the window now; `showing` decides SHOWING.
  StoreResult storeNow(Showing showing);
  // The record as this window last read or stored it.
  const NoteRecord& base() const { return base_; }

 signals:
  // A store moved the window to another record (its own was deleted by
  // another program, and the user's text was kept as a new note).
  void recordMoved(int recNo);

 private:
  void storeIfChanged();
  StoreResult store(Showing showing);

  NoteStore& store_;
  std::function<NoteRecord()> snapshot_;
  Apply apply_;
  Autosave autosave_;
  NoteRecord base_;
  NoteRecord shown_;
};

}  // namespace qp
