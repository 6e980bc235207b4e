#pragma once
// A small cache of the nodes of one open index file, by block number, so
// that the upper levels of every tag cost no file access while nobody else
// writes the file. A Find that meets only cached nodes on its way down
// reads nothing but the record it lands on. It serves the plain-read path
// only: where the index file is mapped, a node is copied from the mapping
// instead (mdx_file.cpp).
//
// Whether a cached node still matches the file is decided outside: the
// change check (ApplyOtherChanges) empties the cache when another process
// (or another work area of this one) finished a write, and a read that ran
// without registration and failed its validation empties it as well,
// since what it stored may be torn. This process's own writes keep it in
// step (SeekAndWrite stores what it writes, or forgets the block when the
// write failed), so a writer keeps its cache across its own updates.
//
// Promises:
//   (1) At most capacity() nodes are held; the memory is allocated as nodes
//       arrive and freed with the file.
//   (2) Interior nodes outlive leaves: eviction is a clock whose hand lets
//       a leaf go after one sweep without use and an interior node after
//       three, so a scan in tag order, which passes every leaf once, does
//       not push the upper levels of the tree out.
//   (3) A node read from the file is stored only after its key count was
//       checked (ReadNode); nodes this process writes are stored as written.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/index/mdx_format.h"

namespace xb {

class NodeCache {
 public:
  // Enough for the root and the two levels below it of every tag of the
  // notes table at a million records, in 384 KB.
  static constexpr size_t kDefaultCapacity = 384;

  explicit NodeCache(size_t capacity = kDefaultCapacity) : capacity_(capacity) {}

  // The cached copy of `block`, or nullptr.
  const NodeBuffer* Find(int32_t block);
  // Puts `node` in the cache as the content of `block`, replacing what was
  // there. `interior` chooses how long it survives without use.
  void Store(int32_t block, const NodeBuffer& node, bool interior);
  // Forgets `block` (its content on disk is no longer known).
  void Forget(int32_t block);
  void Clear();

  size_t size() const { return where_.size(); }
  size_t capacity() const { return capacity_; }

 private:
  struct Slot {
    int32_t block = 0;
    uint8_t lives = 0;  // sweeps of the hand left; 0 = may be taken
    bool interior = false;
    NodeBuffer node{};
  };
  // A slot for a new node: a free one, or the one the clock hand evicts.
  size_t TakeSlot();

  std::vector<Slot> slots_;
  std::unordered_map<int32_t, size_t> where_;
  std::vector<size_t> free_;
  size_t hand_ = 0;
  size_t capacity_;
};

}  // namespace xb
