#pragma once
// The only ways the program writes a record. Every write takes the lock
// another program must respect: the append lock for a new record, the
// record lock to rewrite or delete one. The lock is released on every path,
// and a write the engine refuses is reported, never taken for done.
//
// A rewrite reads the record again once its lock is held and puts only the
// fields it means to change, so a field another program wrote since the
// record was last read keeps that program's value.
#include <functional>
#include <string>
#include <vector>

namespace xb {
class TXbDbf;
}

namespace qp {

enum class WriteOutcome {
  Written,
  LockRefused,  // another program holds the lock; nothing changed
  Failed,       // the engine refused the write; its error state says why
  Gone,         // another program deleted the record meanwhile; nothing written
};

// The record buffer is filled; append it under the append lock.
WriteOutcome AppendWithLock(xb::TXbDbf& table);
// Appends a batch as one: once the append lock is held, `prepare` says how
// many records to append (it may read the table as it is then, which no
// other append can change until the lock goes), and `put(i)` fills the
// record buffer with record i (from StartNewRecord on). Either every record
// is appended, or none stays: on a refused lock nothing is written, and a
// write that fails midway has the records this call appended before it
// deleted again under their record locks once the append lock is released
// (`undone` is false only when such a delete failed as well).
struct BatchAppend {
  WriteOutcome outcome = WriteOutcome::Written;
  std::vector<int> recNos;  // the records appended, when Written
  std::string cause;        // the engine's words for a failed write
  bool undone = true;
};
BatchAppend AppendBatchWithLock(xb::TXbDbf& table, const std::function<int()>& prepare,
                                const std::function<void(int)>& put);
// Rewrites the current record under its lock: once the lock is held the
// record is read again and `put` puts the fields to change into it; only
// those change. `put` may look at the record as it is then, and returns
// false to write nothing after all (Written is returned). A record another
// program deleted meanwhile is left alone (Gone).
WriteOutcome RewriteWithLock(xb::TXbDbf& table, const std::function<bool()>& put);
// Deletes the current record under its lock.
WriteOutcome DeleteWithLock(xb::TXbDbf& table);
// The outcome of a write the engine threw out of, from its error state:
// LockRefused when it was the memo file's lock that another program held
// (the memo was not begun and the field still names its old memo: nothing
// changed), else Failed.
WriteOutcome OutcomeOfThrownWrite();
// Drops field puts that will not be written, so the next command starts
// from the stored record rather than from half-made changes.
void DropPendingEdit(xb::TXbDbf& table);
// Copies the current note into the trash and, only when that append
// happened, deletes it from the notes, all under the note's record lock:
// the trash gets the note as it is then, and of two programs that move
// one note only the first does (the second finds it Gone).
WriteOutcome MoveToTrash(xb::TXbDbf& notes, xb::TXbDbf& trash);

// Told of every record the functions above write, so that what the
// program keeps about the tables' content (the search's text index)
// follows the program's own writes record by record instead of reading
// the tables again. beforeWrite runs once the write's lock is held, right
// before the record goes to the table file; afterWrite once the lock is
// released, with the record written (or, for a failed write, the record
// that may have been). A write whose lock is refused is told nothing.
// Memo text is written before the record (it is put with the fields), so
// the table file is the one that changes between the two calls.
class WriteWatcher {
 public:
  virtual ~WriteWatcher() = default;
  virtual void beforeWrite(xb::TXbDbf& table) = 0;
  virtual void afterWrite(xb::TXbDbf& table, int recNo, WriteOutcome outcome) = 0;
};
// Watchers are process-wide, for the GUI thread's writes; a watcher
// removes itself before it dies.
void WatchWrites(WriteWatcher* watcher);
void UnwatchWrites(WriteWatcher* watcher);

}  // namespace qp
