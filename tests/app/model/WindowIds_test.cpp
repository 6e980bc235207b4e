// The window ids of the notes reopened at start: kept from the records
// where they can be, so an ordinary start writes nothing.
#include <gtest/gtest.h>

#include "app/model/WindowIds.h"

namespace qp {
namespace {

TEST(ReopenedWindowIds, KeepStoredIdsAndGiveTheOthersFreshOnes) {
  const struct {
    const char* what;
    QList<int> stored;
    int nextId;
    QList<int> ids;
    int nextAfter;
  } cases[] = {
      {"no notes", {}, 1, {}, 1},
      {"ids of the last run are kept", {3, 1, 2}, 1, {3, 1, 2}, 4},
      {"records never shown get ids above every kept one", {0, 5, 0}, 1, {6, 5, 7}, 8},
      {"a copied record's id goes to the first holder only", {4, 4}, 1, {4, 5}, 6},
      {"ids below the next free one may be in use: not taken over", {2, 9}, 5, {10, 9}, 11},
      {"negative and out-of-range ids are not taken over",
       {-3, kMaxReusedWindowId + 1, kMaxReusedWindowId}, 1, {kMaxReusedWindowId + 1, kMaxReusedWindowId + 2,
                                                             kMaxReusedWindowId},
       kMaxReusedWindowId + 3},
  };
  for (const auto& c : cases) {
    int next = c.nextId;
    EXPECT_EQ(ReopenedWindowIds(c.stored, next), c.ids) << c.what;
    EXPECT_EQ(next, c.nextAfter) << c.what;
  }
}

}  // namespace
}  // namespace qp
