#include "engine/index/node_cache.h"

namespace xb {
namespace {

// Sweeps of the clock hand a node survives without being used again.
constexpr uint8_t kLeafLives = 1;
constexpr uint8_t kInteriorLives = 3;

uint8_t LivesOf(bool interior) { return interior ? kInteriorLives : kLeafLives; }

}  // namespace

const NodeBuffer* NodeCache::Find(int32_t block) {
  const auto it = where_.find(block);
  if (it == where_.end()) return nullptr;
  Slot& slot = slots_[it->second];
  slot.lives = LivesOf(slot.interior);
  return &slot.node;
}

void NodeCache::Store(int32_t block, const NodeBuffer& node, bool interior) {
  if (capacity_ == 0) return;
  size_t at = 0;
  if (const auto it = where_.find(block); it != where_.end()) {
    at = it->second;
  } else {
    at = TakeSlot();
    where_.emplace(block, at);
  }
  Slot& slot = slots_[at];
  slot.block = block;
  slot.interior = interior;
  slot.lives = LivesOf(interior);
  slot.node = node;
}

void NodeCache::Forget(int32_t block) {
  const auto it = where_.find(block);
  if (it == where_.end()) return;
  free_.push_back(it->second);
  where_.erase(it);
}

void NodeCache::Clear() {
  where_.clear();
  free_.clear();
  slots_.clear();
  hand_ = 0;
}

size_t NodeCache::TakeSlot() {
  if (!free_.empty()) {
    const size_t at = free_.back();
    free_.pop_back();
    return at;
  }
  if (slots_.size() < capacity_) {
    slots_.emplace_back();
    return slots_.size() - 1;
  }
  // Every slot holds a node (free ones are taken first): each pass of the hand takes one life, so the
  // loop ends within kInteriorLives + 1 sweeps.
  for (;;) {
    Slot& slot = slots_[hand_];
    const size_t at = hand_;
    hand_ = (hand_ + 1) % slots_.size();
    if (slot.lives == 0) {
      where_.erase(slot.block);
      return at;
    }
    --slot.lives;
  }
}

}  // namespace xb
