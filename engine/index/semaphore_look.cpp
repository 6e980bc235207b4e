#include <array>

#include "engine/index/semaphore.h"
#include "engine/index/semaphore_handle.h"
#include "engine/table/work_area.h"
#include "platform/clock.h"
#include "platform/file.h"
#include "platform/mapped_file.h"

namespace xb {
namespace {

struct Look {
  uint8_t state = 0;  // byte 1: readers, or 1 while a writer works
  uint16_t counter = 0;
};

// The one place that looks at the record without taking any lock: through
// the semaphore file's mapping where the table's reads use one (no system
// call; every step in tag order looks), else with a positioned read. The
// file is only ever written in place, so the zeros of a young counter need
// no proof that the file still holds them.
bool PeekSemaphoreRecord(WorkArea& area, SemHandle& h, Look& out) {
  std::array<uint8_t, 4> bytes{};
  size_t got = 0;
  platform::MappedFile* mapping = area.dbf.mapped_reads ? h.file->Mapping() : nullptr;
  int rc = 0;
  if (mapping != nullptr) {
    mapping->TrustZeroTail();
    rc = mapping->ReadAt(0, bytes, got);
  } else {
    rc = h.file->ReadAt(0, bytes, got);
  }
  if (rc != 0 || got != bytes.size()) return false;
  out.state = bytes[1];
  out.counter = static_cast<uint16_t>(bytes[2] | bytes[3] << 8);
  return true;
}

// A writer marks byte 1 with 1 before it changes a node and keeps it so
// until it raised the counter. Byte 1 = 1 may also be one registered
// reader; that cannot be told from a writer (another program's writer
// leaves byte 4 alone), so it counts as one.
bool NoWriterAtWork(const Look& look) { return look.state != 1; }

uint32_t Now() { return platform::TickCount(); }

}  // namespace

UnregisteredRead BeginUnregisteredRead(WorkArea& area) {
  SemHandle* h = HandleOf(area);
  if (h == nullptr || area.exclusive || h->region_held || h->registered || h->look_open)
    return UnregisteredRead::kGuarded;
  const uint32_t now = Now();
  if (!h->look_clear || now - h->look_tick > kCounterTrustMs) {
    Look look;
    if (!PeekSemaphoreRecord(area, *h, look) || !NoWriterAtWork(look)) {
      h->look_clear = false;
      return UnregisteredRead::kBusy;
    }
    h->look_clear = true;
    h->look_counter = look.counter;
    h->look_tick = now;
  }
  h->look_open = true;
  return UnregisteredRead::kClear;
}

bool StillClear(WorkArea& area) {
  SemHandle* h = HandleOf(area);
  if (h == nullptr || !h->look_open) return true;
  Look look;
  const uint32_t now = Now();
  const bool peeked = PeekSemaphoreRecord(area, *h, look);
  const bool clear = peeked && NoWriterAtWork(look) && look.counter == h->look_counter &&
                     now - h->look_tick <= kCounterTrustMs;
  if (clear) {
    h->look_tick = now;
    return true;
  }
  // What was read since the last look may be torn: the change check of the
  // next read takes everything from the file again. A look without a
  // writer still starts the next read.
  h->force_change = true;
  h->look_clear = peeked && NoWriterAtWork(look);
  h->look_counter = look.counter;
  h->look_tick = now;
  return false;
}

bool EndUnregisteredRead(WorkArea& area) {
  SemHandle* h = HandleOf(area);
  if (h == nullptr || !h->look_open) return true;
  const bool clear = StillClear(area);
  h->look_open = false;
  return clear;
}

bool ReadingUnregistered(WorkArea& area) {
  SemHandle* h = HandleOf(area);
  return h != nullptr && h->look_open;
}

}  // namespace xb
