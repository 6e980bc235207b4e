#pragma once
// The per-work-area state behind the semaphore protocol (semaphore.cpp)
// and behind reading without registration (semaphore_look.cpp). Private to
// those two files; everything else goes through semaphore.h.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/index/semaphore.h"
#include "platform/file.h"

namespace xb {

inline constexpr int kHandleSlots = 35;  // work areas 1..34 may have a handle

// Two readings of the change counter further apart than this prove nothing
// by being equal: the 16-bit counter may have come round in between. Each
// change costs a writer at least a lock, a read, two writes and an unlock
// of the semaphore file, microseconds, and 65,536 of them take far longer.
inline constexpr uint32_t kCounterTrustMs = 20;

struct SemHandle {
  std::string path;
  std::unique_ptr<platform::File> file;
  std::array<uint8_t, 4> record{};
  bool writer_at_work = false;  // byte 4 as last read
  bool repair_owed = false;     // byte 4 says the tags still need a rebuild
  bool has_flag_byte = false;   // the file reaches byte 4
  uint16_t last_seen = 0;
  uint32_t last_seen_tick = 0;  // when the change check last compared it
  bool region_held = false;
  bool registered = false;
  bool repaired_dead_writer = false;
  int reader_slot = -1;  // the byte held while registered, if one was free
  int read_nesting = 0;
  int write_nesting = 0;

  // Reading without registration (semaphore_look.cpp): the last look at
  // the record, and whether a read relies on it now.
  bool look_clear = false;     // the last look found no writer at work
  uint16_t look_counter = 0;   // the change counter it found
  uint32_t look_tick = 0;      // when it was taken
  bool look_open = false;      // an unregistered read is in progress
  bool force_change = false;   // the next change check reports a change

  uint16_t counter() const { return static_cast<uint16_t>(record[2] | record[3] << 8); }
  void set_counter(uint16_t c) {
    record[2] = static_cast<uint8_t>(c);
    record[3] = static_cast<uint8_t>(c >> 8);
  }
};

struct SemaphoreEngine {
  std::array<std::unique_ptr<SemHandle>, kHandleSlots> handles;
  std::array<int, kHandleSlots> read_proc{};
  std::array<int, kHandleSlots> lock_proc{};
  SemaphoreTimings timings;
};

SemaphoreEngine& SemaphoreState();
// The handle of `area`, or nullptr (no LOGIN, or an area out of range).
SemHandle* HandleOf(WorkArea& area);

}  // namespace xb
