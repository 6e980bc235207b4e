#pragma once
// ExternalSort orders the (key, record number) items of one tag build in
// bounded memory: items collect in memory up to a byte budget; when the
// budget is used up they are sorted and written as one run to a temporary
// "XBP" file; at the end the runs are merged in one pass. A build whose
// items fit the budget never touches the disk.
//
// In memory each item is an entry (key prefix, record number, key offset)
// beside its key in one arena. The prefix is an unsigned 64-bit number
// whose order agrees with the tag's comparison (below), so most
// comparisons of the sort are one integer comparison that never looks at
// the keys; only entries with equal prefixes compare their keys.
//
// Run file item layout: key (key length bytes) then the record number (4
// bytes, little-endian). Run file: the runs one after the other, each a
// sorted sequence of items; run r starts at run_start_[r] and holds
// run_items_[r].
//
// Order: the tag's key comparison, equal keys by ascending record number.
// That order is total (record numbers differ), so the sequence Next()
// yields is the same whether it came from memory or through runs.
//
// Prefixes (before a descending tag's inversion):
//   C   the first 8 key bytes, big-endian, zero-padded: exact for keys of
//       up to 8 bytes, else equal prefixes compare the rest of the keys;
//   N   negative keys below positive ones, then the exponent byte (0 when
//       the key has no digits), then the first 6 BCD bytes, the digits
//       past the key's digit count taken as zero; the bits of a negative
//       key inverted. Equal prefixes compare the whole keys;
//   D   the day number's bits made to sort as the double does (-0 as 0):
//       exact.
// REQUIRES: numeric keys as EncodeNumericText makes them (no digits past
// the digit count), which is what every key of a build is.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/index/mdx_node.h"
#include "engine/table/status.h"

namespace platform {
class File;
}

namespace xb {

// Memory the sorts of one build may hold together before they write runs
// (index_build.cpp shares it out among the tags): bounded whatever the
// table's size, and enough that the five tags of a notes table of a few
// hundred thousand records sort without a run file.
inline constexpr size_t kSortMemoryBytes = size_t{64} << 20;

class ExternalSort {
 public:
  // Bytes an item takes in memory beside its key.
  static constexpr size_t kEntryBytes = 16;

  ExternalSort(const KeyOrder& order, int key_length, size_t memory_bytes = kSortMemoryBytes);
  ~ExternalSort();  // closes and deletes the run file
  ExternalSort(const ExternalSort&) = delete;
  ExternalSort& operator=(const ExternalSort&) = delete;

  // Room for `items` items (at most one run's worth), so that adding them
  // never moves what was added before.
  void Reserve(size_t items);
  Status Add(const uint8_t* key, int32_t recno);
  // Ends the input: sorts the last items and, with runs, prepares the merge.
  Status Finish();
  // The next item in order after Finish; false when all were given. `key`
  // holds until the next call.
  Result<bool> Next(const uint8_t*& key, int32_t& recno);

  int runs() const { return static_cast<int>(run_start_.size()); }
  // Items held in memory before a run is written.
  size_t items_per_run() const { return items_per_run_; }

 private:
  struct Entry {
    uint64_t prefix;
    int32_t recno;
    uint32_t key;  // index of the key in keys_
  };
  static_assert(sizeof(Entry) == kEntryBytes);
  // Merge state of one run: a slice of its items, and the prefix of the
  // current one.
  struct RunCursor {
    std::vector<uint8_t> buffer;
    size_t in_buffer = 0;  // items in the buffer
    size_t at = 0;         // current item in the buffer
    int64_t read = 0;      // items of the run taken into buffers so far
    uint64_t prefix = 0;
  };

  uint64_t Prefix(const uint8_t* key) const;
  // Order of two keys with their prefixes.
  int CompareKeys(uint64_t prefix_a, const uint8_t* a, uint64_t prefix_b, const uint8_t* b) const;
  const uint8_t* Current(const RunCursor& c) const { return c.buffer.data() + c.at * item_size_; }
  // True when run a's current item comes before run b's.
  bool RunBefore(int a, int b) const;
  // Moves run r to its next item and puts it back in the merge order.
  Status Advance(int r);
  void SortEntries();
  void RadixSortEntries();
  // Character keys: the 8 key bytes from `at` as a number in the tag's
  // order, zero-padded past the key's end.
  uint64_t KeyWord(const Entry& e, size_t at) const;
  // Calls run(i, j) for each run entries_[i, j) of two or more entries of
  // [first, last) with the same KeyWord at `at`.
  template <typename Run>
  void ForEachEqualRun(size_t first, size_t last, size_t at, Run run);
  void SortByKeyTail(size_t first, size_t last, size_t at);
  Status WriteRun();
  Status FillRun(int r);

  KeyOrder order_;
  int key_length_;
  size_t item_size_;  // in the run file
  size_t items_per_run_;
  size_t memory_bytes_;
  bool exact_prefix_;

  std::vector<Entry> entries_;
  std::vector<uint8_t> keys_;     // entry i's key at i * key length; sized ahead
  bool recnos_ascending_ = true;  // entries_ came in ascending record order

  std::string run_path_;
  std::unique_ptr<platform::File> run_file_;
  uint64_t run_end_ = 0;
  std::vector<uint64_t> run_start_;
  std::vector<int64_t> run_items_;

  std::vector<RunCursor> cursors_;
  // Runs with items left, by their current item, the first one last.
  std::vector<int> ordered_;
  int taken_ = -1;  // the run whose item Next() handed out last
  size_t memory_next_ = 0;
};

}  // namespace xb
