#pragma once
// The window ids of the notes reopened at start. Each note's record keeps
// the id of the window that last showed it (HANDLE). A note keeps the id it
// had when the program last stored it, so a start after an orderly stop
// writes nothing to the table; a note without one, or with one an earlier
// note of the list already took, gets a new id, which its record must then
// be told.
#include <QList>

namespace qp {

// Ids above this are not taken over from a record (a damaged field), so
// new ids never run out of room.
constexpr int kMaxReusedWindowId = 1 << 30;

// One id per stored handle, in the same order; `nextId` is the next free
// id, kept above every id handed out.
QList<int> ReopenedWindowIds(const QList<int>& storedHandles, int& nextId);

}  // namespace qp
