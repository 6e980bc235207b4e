/*
 * Keeps each stored handle at or above nextId, in range and not yet taken; the rest get new ids
 * upward from above every kept one.
 */
#include "app/model/WindowIds.h"

#include <QSet>
#include <algorithm>

namespace qp {

QList<int> ReopenedWindowIds(const QList<int>& storedHandles, int& nextId) {
  QList<int> ids;
  ids.reserve(storedHandles.size());
  QSet<int> taken;
  for (int handle : storedHandles) {
    const bool keep = handle >= nextId && handle <= kMaxReusedWindowId && !taken.contains(handle);
    ids.append(keep ? handle : 0);
    if (keep) taken.insert(handle);
  }
  for (int id : taken) nextId = std::max(nextId, id + 1);
  for (int& id : ids)
    if (id == 0) id = nextId++;
  return ids;
}

}  // namespace qp
