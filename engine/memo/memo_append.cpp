#include "engine/memo/memo_append.h"

#include <cstring>
#include <memory>

namespace xb {
namespace {

// A dBASE III memo without a header ends with 0x1A 0x1A; one holding 0x00
// or 0x1A carries the dBASE IV memo header instead.
bool NeedsHeader(const MemoFile& file, std::string_view data) {
  return file.flavor() != MemoFlavor::kDbase3 || std::memchr(data.data(), 0, data.size()) != nullptr ||
         std::memchr(data.data(), 0x1A, data.size()) != nullptr;
}

// Blocks `data` covers as written: as BlocksFor counts them, and for a
// headerless dBASE III memo room for both end bytes, so that the next memo
// of the batch does not start on the second.
uint32_t Extent(const MemoFile& file, std::string_view data, bool headered) {
  if (headered || file.flavor() != MemoFlavor::kDbase3) return file.BlocksFor(data.size());
  return static_cast<uint32_t>((data.size() + 2 + file.block_size() - 1) / file.block_size());
}

}  // namespace

Result<std::vector<int32_t>> AppendMemos(MemoFile& file, std::span<const std::string_view> memos,
                                         const std::string& caller) {
  std::vector<int32_t> blocks(memos.size(), 0);
  std::vector<bool> headered(memos.size(), false);
  uint64_t need = 0;
  for (size_t i = 0; i < memos.size(); ++i) {
    if (memos[i].empty()) continue;
    if (memos[i].size() > 0x7FFFFFF0u) return Status(266, file.path() + " [" + caller + "]");
    headered[i] = NeedsHeader(file, memos[i]);
    need += Extent(file, memos[i], headered[i]);
  }
  if (need == 0) return blocks;
  if (need >= kOpenEnded) return Status(266, file.path() + " [" + caller + "]");
  const uint32_t block_size = file.block_size();
  Result<std::vector<int32_t>> result = [&]() -> Result<std::vector<int32_t>> {
    Result<uint64_t> end = file.LockPadAndSeekEnd(caller);
    if (!end.ok()) return end.status();
    Result<uint32_t> first =
        file.PlaceMemo(static_cast<uint32_t>(need), 0, static_cast<uint32_t>(*end / block_size), caller);
    if (!first.ok()) return first.status();
    // The memos one after another, each from a block boundary; the gaps
    // are zeros (set as each memo is laid out: the buffer is not cleared
    // first).
    std::unique_ptr<uint8_t[]> image(new uint8_t[static_cast<size_t>(need) * block_size]);
    size_t at = 0, written = 0;
    for (size_t i = 0; i < memos.size(); ++i) {
      const std::string_view data = memos[i];
      if (data.empty()) continue;
      const auto number = static_cast<int32_t>(*first + at / block_size);
      uint8_t* out = image.get() + at;
      if (headered[i]) {
        file.EncodeGroupHeader(static_cast<uint32_t>(data.size()), 1, out);
        std::memcpy(out + 8, data.data(), data.size());
        written = at + 8 + data.size();
      } else {
        std::memcpy(out, data.data(), data.size());
        std::memcpy(out + data.size(), kDbase3End, 2);
        written = at + data.size() + 2;
      }
      blocks[i] = file.flavor() == MemoFlavor::kDbase3 && headered[i] ? -number : number;
      at += static_cast<size_t>(Extent(file, data, headered[i])) * block_size;
      std::memset(image.get() + written, 0, at - written);
    }
    // The last memo's block is written only as far as its bytes reach, as
    // WriteMemo leaves it.
    const uint64_t offset = uint64_t{*first} * block_size;
    if (int rc = file.file().WriteAt(offset, std::span<const uint8_t>(image.get(), written)); rc != 0)
      return Status(rc, file.path() + " [" + caller + "]");
    if (Status s = file.FinishAppend(caller, offset + written); !s.ok()) return s;
    return blocks;
  }();
  Status unlocked = file.Unlock();
  if (result.ok() && !unlocked.ok()) return unlocked;
  return result;
}

}  // namespace xb
