// The node cache of an index file: bounded, forgetting on request, and
// keeping the upper levels of a tree while a scan passes every leaf.
#include "engine/index/node_cache.h"

#include <gtest/gtest.h>

namespace qptest {
namespace {

xb::NodeBuffer NodeMarked(uint8_t mark) {
  xb::NodeBuffer node{};
  node[8] = mark;
  return node;
}

TEST(NodeCache, HoldsNoMoreThanItsCapacityAndServesWhatWasStoredLast) {
  xb::NodeCache cache(4);
  for (int32_t block = 4; block < 4 + 2 * 10; block += 2)
    cache.Store(block, NodeMarked(static_cast<uint8_t>(block)), false);
  EXPECT_EQ(cache.size(), 4u);
  cache.Store(100, NodeMarked(1), true);
  cache.Store(100, NodeMarked(2), true);
  ASSERT_NE(cache.Find(100), nullptr);
  EXPECT_EQ((*cache.Find(100))[8], 2) << "a store replaces the block's copy";
  cache.Forget(100);
  EXPECT_EQ(cache.Find(100), nullptr);
  cache.Clear();
  EXPECT_EQ(cache.size(), 0u);
  EXPECT_EQ(cache.Find(4), nullptr);
}

// A scan in tag order reads each leaf once; the root and the interior
// nodes a Find needs must still be there afterwards.
TEST(NodeCache, InteriorNodesOutliveAScanOverEveryLeaf) {
  xb::NodeCache cache(16);
  const int32_t interior[] = {4, 6, 8, 10};
  for (int32_t block : interior) cache.Store(block, NodeMarked(1), true);
  for (int32_t leaf = 1000; leaf < 1000 + 2 * 500; leaf += 2) {
    cache.Store(leaf, NodeMarked(0), false);
    // A Find now and then walks down through the interior nodes.
    if (leaf % 20 == 0) {
      for (int32_t block : interior) ASSERT_NE(cache.Find(block), nullptr) << "lost " << block << " at leaf " << leaf;
    }
  }
  EXPECT_LE(cache.size(), 16u);
}

TEST(NodeCache, ACacheOfCapacityZeroHoldsNothing) {
  xb::NodeCache cache(0);
  cache.Store(4, NodeMarked(1), true);
  EXPECT_EQ(cache.Find(4), nullptr);
}

}  // namespace
}  // namespace qptest
