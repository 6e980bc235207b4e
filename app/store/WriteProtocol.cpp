#include "app/store/WriteProtocol.h"

#include <algorithm>
#include <vector>

#include "app/store/NoteFuncs.h"
#include "engine/dataset/uxbfds.h"
#include "engine/memo/memo_file.h"
#include "engine/table/error_state.h"

namespace qp {

namespace {

std::vector<WriteWatcher*>& Watchers() {
  static std::vector<WriteWatcher*> watchers;
  return watchers;
}

void TellBefore(xb::TXbDbf& table) {
  for (WriteWatcher* watcher : Watchers()) watcher->beforeWrite(table);
}

void TellAfter(xb::TXbDbf& table, int recNo, WriteOutcome outcome) {
  for (WriteWatcher* watcher : Watchers()) watcher->afterWrite(table, recNo, outcome);
}

}  // namespace

void WatchWrites(WriteWatcher* watcher) {
  if (std::find(Watchers().begin(), Watchers().end(), watcher) == Watchers().end()) Watchers().push_back(watcher);
}

void UnwatchWrites(WriteWatcher* watcher) { std::erase(Watchers(), watcher); }

WriteOutcome OutcomeOfThrownWrite() {
  return xb::ErrorCode() == xb::kMemoLockRefused ? WriteOutcome::LockRefused : WriteOutcome::Failed;
}

void DropPendingEdit(xb::TXbDbf& table) {
  const auto state = table.State();
  if (state == xb::TDataSetState::dsEdit || state == xb::TDataSetState::dsInsert) table.Cancel();
}

WriteOutcome AppendWithLock(xb::TXbDbf& table) {
  if (!table.ALock()) {
    DropPendingEdit(table);
    return WriteOutcome::LockRefused;
  }
  TellBefore(table);
  WriteOutcome outcome = WriteOutcome::Written;
  try {
    table.AppendRec();
    if (xb::ErrorCode() != 0) outcome = WriteOutcome::Failed;
  } catch (const std::exception&) {
    // The engine's error state says why; the caller reports the outcome.
    outcome = WriteOutcome::Failed;
  }
  // The header's record count is written when the append lock goes, so
  // watchers hear of the append after that.
  table.UnLock();
  if (outcome != WriteOutcome::Written) DropPendingEdit(table);
  TellAfter(table, table.RecNo(), outcome);
  return outcome;
}

BatchAppend AppendBatchWithLock(xb::TXbDbf& table, const std::function<int()>& prepare,
                                const std::function<void(int)>& put) {
  BatchAppend batch;
  if (!table.ALock()) {
    DropPendingEdit(table);
    batch.outcome = WriteOutcome::LockRefused;
    return batch;
  }
  std::vector<int> appended;
  xb::ClearErrorCode();
  TellBefore(table);
  try {
    const int count = prepare();
    for (int i = 0; i < count && batch.outcome == WriteOutcome::Written; ++i) {
      put(i);
      if (xb::ErrorCode() == 0) table.AppendRec();
      if (xb::ErrorCode() != 0) {
        batch.outcome = WriteOutcome::Failed;
        batch.cause = xb::ErrorText();
      } else {
        appended.push_back(table.RecNo());
      }
    }
  } catch (const std::exception& e) {
    batch.outcome = WriteOutcome::Failed;
    batch.cause = xb::ErrorCode() != 0 ? xb::ErrorText() : std::string(e.what());
  }
  table.UnLock();
  DropPendingEdit(table);
  for (int recNo : appended) TellAfter(table, recNo, WriteOutcome::Written);
  if (batch.outcome == WriteOutcome::Written) {
    batch.recNos = std::move(appended);
    return batch;
  }
  for (int recNo : appended) {
    try {
      table.Go(recNo);
      if (table.RecNo() != recNo || DeleteWithLock(table) != WriteOutcome::Written) batch.undone = false;
    } catch (const std::exception&) {
      batch.undone = false;
    }
  }
  return batch;
}

WriteOutcome RewriteWithLock(xb::TXbDbf& table, const std::function<bool()>& put) {
  // Puts made before the lock would be dropped by the read below.
  DropPendingEdit(table);
  WriteOutcome outcome = WriteOutcome::LockRefused;
  const int recNo = table.RecNo();
  bool told = false;
  try {
    if (table.RLock()) {
      // The record as another program may have left it since it was read.
      table.Skip(0);
      if (xb::ErrorCode() != 0) {
        outcome = WriteOutcome::Failed;
      } else if (table.RecNo() != recNo || table.Deleted()) {
        outcome = WriteOutcome::Gone;
      } else if (!put()) {
        outcome = WriteOutcome::Written;
      } else {
        TellBefore(table);
        told = true;
        table.ReplaceRec();
        outcome = xb::ErrorCode() == 0 ? WriteOutcome::Written : WriteOutcome::Failed;
      }
    }
  } catch (const std::exception&) {
    // The engine's error state says why; the caller reports the outcome.
    // Before the record's write only the puts can throw, and a memo put
    // refused by the memo lock changed nothing.
    outcome = told ? WriteOutcome::Failed : OutcomeOfThrownWrite();
  }
  table.UnLock();
  DropPendingEdit(table);
  if (told) TellAfter(table, recNo, outcome);
  return outcome;
}

WriteOutcome DeleteWithLock(xb::TXbDbf& table) {
  WriteOutcome outcome = WriteOutcome::LockRefused;
  // Taken first: a table that hides deleted records moves off this one.
  const int recNo = table.RecNo();
  bool told = false;
  try {
    if (table.RLock()) {
      TellBefore(table);
      told = true;
      table.DeleteRec();
      outcome = xb::ErrorCode() == 0 ? WriteOutcome::Written : WriteOutcome::Failed;
    }
  } catch (const std::exception&) {
    // The engine's error state says why; the caller reports the outcome.
    outcome = WriteOutcome::Failed;
  }
  table.UnLock();
  if (told) TellAfter(table, recNo, outcome);
  return outcome;
}

WriteOutcome MoveToTrash(xb::TXbDbf& notes, xb::TXbDbf& trash) {
  const int recNo = notes.RecNo();
  WriteOutcome outcome = WriteOutcome::LockRefused;
  try {
    if (notes.RLock()) {
      notes.Skip(0);
      if (xb::ErrorCode() != 0) {
        outcome = WriteOutcome::Failed;
      } else if (notes.RecNo() != recNo || notes.Deleted()) {
        outcome = WriteOutcome::Gone;
      } else {
        CopyNoteRecord(notes, trash);
        outcome = AppendWithLock(trash);
        // The record lock is still held: DeleteWithLock takes it again at
        // once and lets it go at the end.
        if (outcome == WriteOutcome::Written) outcome = DeleteWithLock(notes);
      }
    }
  } catch (const std::exception&) {
    // The engine's error state says why; the caller reports the outcome.
    // The copy's memo put refused by the memo lock changed nothing.
    outcome = OutcomeOfThrownWrite();
    DropPendingEdit(trash);
  }
  notes.UnLock();
  return outcome;
}

}  // namespace qp
