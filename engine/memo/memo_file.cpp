/*
 * Implements MemoFile for the dBASE III, dBASE IV and FoxPro memo layouts: creating a file,
 * reading its block size, finding and reading a memo, and handing out or taking back runs of
 * blocks. WriteMemo drives the write path in order: LockPadAndSeekEnd takes the lock and pads to a
 * block boundary, PlaceMemo picks the block, the data and then its header are written,
 * FinishAppend leaves the end pointer naming the new end block, and Unlock follows. PlaceMemo uses
 * tail_ and tail_pending_ to pass the element to update on to MarkEndOpen and FinishAppend.
 * known_size_ caches the last size asked so that SizeAtLeast can skip a system call.
 */
#include "engine/memo/memo_file.h"

#include "engine/table/files.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <thread>
#include <utility>

#include "engine/table/dbf_file.h"
#include "engine/table/switches.h"
#include "platform/error_codes.h"
#include "platform/mapped_file.h"

namespace xb {
namespace {

// Lock tries this many times, yielding the thread between tries, and then fails with
// kMemoLockRefused; it never sleeps or waits on the lock.
constexpr int kLockTries = 11;
constexpr size_t kScanChunk = 4096;
// A free-chain walk that visits more elements than this gives up and
// appends; the header then skips the whole chain (it is rebuilt by a pack).
constexpr int kChainWalkLimit = 100;

// The switch value is used only inside 1..65535, because the headers store the block size in 16
// bits; 0, a negative value or 70000 all give 512.
int DefaultBlockSize() {
  int size = Switches().memo_block_size;
  return size > 0 && size <= 0xFFFF ? size : 512;
}

// Drops everything up to the last '/' or '\' and the extension after the last dot, so
// "dir\\notes.dbt" gives "notes"; ".dbt" gives an empty name.
std::string BaseName(const std::string& path) {
  size_t slash = path.find_last_of("/\\");
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  size_t dot = name.find_last_of('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

// Short writes come back from the platform as 101; the memo messages call
// them a device write fault.
int WriteCode(int rc) { return rc == platform::error::kWriteError ? 29 : rc; }

// Rounds up and truncates to 32 bits: CeilDiv(520, 512) is 2 and CeilDiv(512, 512) is 1; b must
// not be 0.
uint32_t CeilDiv(uint64_t a, uint64_t b) { return static_cast<uint32_t>((a + b - 1) / b); }

}  // namespace

uint32_t LoadLe32(const uint8_t* p) {
  // p[3] is widened before its shift because a byte shifted left by 24 as a promoted int can
  // overflow into the sign bit.
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint32_t LoadBe32(const uint8_t* p) {
  return (static_cast<uint32_t>(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
}
void StoreLe32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
void StoreBe32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * (3 - i)));
}

// Known memo kinds pass through unchanged; any other byte takes the configured default version if
// that is a memo kind, else dBASE IV.
uint8_t MemoKindOf(uint8_t version) {
  switch (version) {
    case kMemoDbase3:
    case kMemoDbase4:
    case kMemoDbase4Long:
    case kMemoFoxPro:
      return version;
    default: {
      uint8_t fallback = Switches().default_version;
      if (fallback == kMemoDbase3 || fallback == kMemoDbase4 || fallback == kMemoDbase4Long ||
          fallback == kMemoFoxPro)
        return fallback;
      return kMemoDbase4;
    }
  }
}

// Both dBASE IV kinds, and any byte that is not 0x83 or 0xF5, give the dBASE IV layout.
MemoFlavor FlavorOf(uint8_t kind) {
  if (kind == kMemoDbase3) return MemoFlavor::kDbase3;
  if (kind == kMemoFoxPro) return MemoFlavor::kFoxPro;
  return MemoFlavor::kDbase4;
}

std::string MemoFileNameFor(const std::string& table_name, uint8_t version) {
  return SiblingFileName(table_name, MemoExtension(MemoKindOf(version)));
}

Status MemoFile::Create(const std::string& path, uint8_t kind, int block_size,
                        const std::string& caller) {
  MemoFlavor flavor = FlavorOf(kind);
  if (block_size <= 0) block_size = DefaultBlockSize();
  // A dBASE III file always uses 512-byte blocks, whatever size was asked for.
  if (flavor == MemoFlavor::kDbase3) block_size = 512;
  // The size must fit the 16-bit header field, and a dBASE IV block must be at least 64 bytes; a
  // non-positive size has already been replaced by the default.
  if (block_size > 0xFFFF || (flavor == MemoFlavor::kDbase4 && block_size < 64))
    return Status(266, "Cannot create memo file " + path + " [" + caller + "]");

  std::vector<uint8_t> image;
  switch (flavor) {
    case MemoFlavor::kDbase3:
      // A next-free value of 1 and a 0x1A at 512 make the 513-byte image that IsFreshDbase3
      // recognizes; the first memo overwrites that 0x1A.
      image.assign(513, 0);
      image[0] = 1;
      image[512] = 0x1A;
      break;
    case MemoFlavor::kDbase4: {
      // Only the 24 header bytes are written; LockPadAndSeekEnd pads the file to its first block
      // on the first append.
      image.assign(24, 0);
      StoreLe32(&image[0], 1);
      std::string base = BaseName(path).substr(0, 8);
      std::copy(base.begin(), base.end(), image.begin() + 8);
      image[18] = 0x02;
      image[19] = 0x01;
      image[20] = static_cast<uint8_t>(block_size);
      image[21] = static_cast<uint8_t>(block_size >> 8);
      break;
    }
    case MemoFlavor::kFoxPro:
      image.assign(512, 0);
      // The next-free block is the first block past the 512-byte header: a 64-byte block gives 8,
      // a 100-byte block gives 6 (offset 600), and a 512-byte block gives 1.
      StoreBe32(&image[0], 511 / block_size + 1);
      image[6] = static_cast<uint8_t>(block_size >> 8);
      image[7] = static_cast<uint8_t>(block_size);
      break;
  }
  std::unique_ptr<platform::File> file;
  if (int rc = platform::Files().Create(path, platform::open_mode::kExclusive, file); rc != 0)
    return Status(rc, "Cannot create memo file " + path + " [" + caller + "]");
  if (int rc = file->WriteAt(0, image); rc != 0) return Status(rc, path + " [" + caller + "]");
  if (int rc = file->Flush(); rc != 0) return Status(rc, path + " [" + caller + "]");
  return Status::OK();
}

Result<std::unique_ptr<MemoFile>> MemoFile::Open(const std::string& path, uint8_t kind, int mode) {
  std::unique_ptr<platform::File> file;
  if (int rc = platform::Files().Open(path, mode, file); rc != 0)
    return Status(rc, "Memo file not found: " + path + " [USE]");
  return Attach(std::move(file), path, kind);
}

Result<std::unique_ptr<MemoFile>> MemoFile::Attach(std::unique_ptr<platform::File> file,
                                                   const std::string& path, uint8_t kind) {
  std::unique_ptr<MemoFile> memo(new MemoFile(std::move(file), path, kind));
  if (Status s = memo->ReadHeaderFields(); !s.ok()) return s;
  return memo;
}

Status MemoFile::ReadHeaderFields() {
  MemoFlavor fl = flavor();
  if (fl == MemoFlavor::kDbase3) {
    block_size_ = 512;
    return Status::OK();
  }
  std::array<uint8_t, 24> head{};
  // FoxPro keeps its block size at bytes 6-7 and dBASE IV at 20-21, so only that much is read; a
  // shorter file fails with code 30.
  size_t need = fl == MemoFlavor::kFoxPro ? 8 : 22;
  if (Status s = ReadExact(0, head.data(), need, "USE"); !s.ok())
    return Status(30, path_ + " memo header cut short [USE]");
  uint32_t size = fl == MemoFlavor::kFoxPro ? (head[6] << 8) | head[7] : head[20] | (head[21] << 8);
  // A stored size of 0 takes DefaultBlockSize, which depends on the current switch.
  if (size == 0) size = DefaultBlockSize();
  // Only dBASE IV has a lower bound; a FoxPro block size is only kept nonzero by the line above.
  if (fl == MemoFlavor::kDbase4 && size < 64) return Corrupt("invalid block size", "USE");
  block_size_ = size;
  return Status::OK();
}

uint32_t MemoFile::FirstDataBlock() const {
  // FoxPro memos start past the 512-byte header (block 8 for 64-byte blocks); the other kinds
  // start at block 1.
  return flavor() == MemoFlavor::kFoxPro ? 511 / block_size_ + 1 : 1;
}

uint32_t MemoFile::BlocksFor(uint64_t length) const {
  uint64_t header = flavor() == MemoFlavor::kDbase3 ? 1 : 8;
  // dBASE IV with 512-byte blocks: 504 data bytes plus the 8-byte header fill one block, and 505
  // need two. An empty memo still takes one block.
  return std::max<uint32_t>(1, CeilDiv(length + header, block_size_));
}

Status MemoFile::Corrupt(const std::string& what, const std::string& caller) const {
  return Status(1003, path_ + " " + what + " [" + caller + "]");
}

int MemoFile::ReadAt(uint64_t offset, std::span<uint8_t> out, size_t& got) {
  if (mapped_reads_) {
    // The mapping is used only while mapped reads are enabled and the file actually has one;
    // otherwise the read goes to the file.
    if (platform::MappedFile* mapping = file_->Mapping()) return mapping->ReadAt(offset, out, got);
  }
  return file_->ReadAt(offset, out, got);
}

Status MemoFile::ReadExact(uint64_t offset, uint8_t* out, size_t count, const std::string& caller) {
  size_t done = 0;
  // Loops over short reads; a read that returns 0 bytes before count is reached fails with code
  // 30.
  while (done < count) {
    size_t got = 0;
    if (int rc = ReadAt(offset + done, {out + done, count - done}, got); rc != 0)
      return Status(rc, path_ + " [" + caller + "]");
    if (got == 0) return Status(30, path_ + " [" + caller + "]");
    done += got;
  }
  return Status::OK();
}

Status MemoFile::WriteBytes(uint64_t offset, const uint8_t* data, size_t count,
                            const std::string& caller) {
  if (count == 0) return Status::OK();
  if (int rc = file_->WriteAt(offset, {data, count}); rc != 0)
    return Status(WriteCode(rc), path_ + " [" + caller + "]");
  return Status::OK();
}

Status MemoFile::Lock(const std::string& caller) {
  // There is no nesting count: a second Lock while held does nothing, and a single Unlock releases
  // the lock.
  if (!locking_ || locked_) return Status::OK();
  for (int attempt = 0; attempt < kLockTries; ++attempt) {
    if (file_->Lock(kMemoLockOffset, 1) == 0) {
      locked_ = true;
      return Status::OK();
    }
    std::this_thread::yield();
  }
  return Status(kMemoLockRefused, path_ + " [" + caller + "]");
}

Status MemoFile::Unlock() {
  if (!locked_) return Status::OK();
  // The flag is cleared before the system call, so a failed unlock (1018) still leaves the object
  // believing it is unlocked.
  locked_ = false;
  if (int rc = file_->Unlock(kMemoLockOffset, 1); rc != 0) return Status(1018, path_);
  return Status::OK();
}

Result<uint64_t> MemoFile::Size() {
  uint64_t size = 0;
  if (int rc = file_->Size(size); rc != 0) return Status(rc, path_);
  known_size_ = size;
  return size;
}

Result<uint64_t> MemoFile::SizeAtLeast(uint64_t end) {
  // Answers from the cached size when it already covers end; otherwise asks the file, which also
  // refreshes the cache.
  if (known_size_ >= end) return known_size_;
  return Size();
}

Result<uint32_t> MemoFile::SizeInBlocks() {
  Result<uint64_t> size = Size();
  if (!size.ok()) return size.status();
  // An empty file still counts as 1 block.
  return std::max<uint32_t>(1, CeilDiv(*size, block_size_));
}

Result<MemoFile::AppendPoint> MemoFile::LockAndFindEnd(const std::string& caller) {
  // The lock is taken before the size is read, so the append point cannot move under another
  // writer.
  if (Status s = Lock(caller); !s.ok()) return s;
  Result<uint64_t> size = Size();
  if (!size.ok()) return size.status();
  if (Result<bool> fresh = IsFreshDbase3(*size); !fresh.ok()) {
    return fresh.status();
  } else if (*fresh) {
    // The first memo of a fresh dBASE III file starts at 512, over the 0x1A, rather than at the
    // next boundary (1024).
    return AppendPoint{*size, 512};
  }
  // A file cut short inside its header still gets its memos past it.
  uint64_t start = std::max<uint64_t>(*size, uint64_t{FirstDataBlock()} * block_size_);
  // FoxPro with 64-byte blocks and a 600-byte file: max(600, 512) rounds up to 640. A new 24-byte
  // dBASE IV file with 512-byte blocks gives 512.
  start = (start + block_size_ - 1) / block_size_ * block_size_;
  return AppendPoint{*size, start};
}

Result<uint64_t> MemoFile::LockPadAndSeekEnd(const std::string& caller) {
  Result<AppendPoint> end = LockAndFindEnd(caller);
  if (!end.ok()) return end.status();
  // The gap between the end of the file and the block boundary is filled with zeros. A failure
  // here leaves the lock held, so the caller must Unlock.
  if (end->start > end->file_size) {
    std::vector<uint8_t> zeros(end->start - end->file_size, 0);
    if (int rc = file_->WriteAt(end->file_size, zeros); rc != 0)
      return Status(rc, path_ + " [LockMemoPadAndSeekEOF]");
  }
  return end->start;
}

// A new dBASE III file is its header plus the 0x1A at 512, which the first
// memo overwrites. A file holding one empty memo has the same bytes, but its
// next-free field already names block 2.
Result<bool> MemoFile::IsFreshDbase3(uint64_t size) {
  if (flavor() != MemoFlavor::kDbase3 || size != 513) return false;
  Result<uint32_t> next = ReadNextFree();
  if (!next.ok()) return next.status();
  // A 513-byte file holding one empty memo has the same bytes as a fresh one; only its next-free
  // value of 2 tells the two apart.
  return *next <= 1;
}

Result<uint32_t> MemoFile::ReadNextFree() {
  uint8_t b[4];
  if (Status s = ReadExact(0, b, 4, "MainHeaderRead()"); !s.ok()) return s;
  // FoxPro stores next-free big-endian; dBASE III and dBASE IV store it little-endian.
  return flavor() == MemoFlavor::kFoxPro ? LoadBe32(b) : LoadLe32(b);
}

Status MemoFile::WriteNextFree(uint32_t block) {
  uint8_t b[4];
  if (flavor() == MemoFlavor::kFoxPro)
    StoreBe32(b, block);
  else
    StoreLe32(b, block);
  return WriteBytes(0, b, 4, "MainHeaderWrite()");
}

Status MemoFile::AddReleasedBlocks(uint32_t count) {
  if (flavor() != MemoFlavor::kDbase4 || count == 0) return Status::OK();
  Result<uint64_t> size = Size();
  if (!size.ok()) return size.status();
  // The tally lives at offset 32, so it exists only once the file has been padded past 36 bytes.
  // The addition wraps modulo 2^32.
  if (*size < 36) return Status::OK();  // not padded yet: nothing was ever released
  uint8_t b[4];
  if (Status s = ReadExact(32, b, 4, "AddReleasedBlocks"); !s.ok()) return s;
  StoreLe32(b, LoadLe32(b) + count);
  return WriteBytes(32, b, 4, "AddReleasedBlocks");
}

Result<MemoSpan> MemoFile::Locate(uint32_t block) {
  MemoSpan span;
  span.block = block;
  // Block 0 gives a span with length 0, header_size 0 and data_start 0, which ReadMemo turns into
  // an empty string.
  if (block == 0) return span;
  uint64_t offset = uint64_t{block} * block_size_;
  Result<uint64_t> size = SizeAtLeast(offset + 8);
  if (!size.ok()) return size.status();
  // Blocks inside the file header (below FirstDataBlock) or at or after the end are rejected
  // before anything is read.
  if (block < FirstDataBlock() || offset >= *size)
    return Corrupt("block " + std::to_string(block) + " lies beyond the end", "ReadMemo");
  uint8_t head[8] = {};
  // Fewer than 8 bytes are read when the block sits within 8 bytes of the end; only a raw memo may
  // be that short.
  size_t got = static_cast<size_t>(std::min<uint64_t>(8, *size - offset));
  if (Status s = ReadExact(offset, head, got, "ReadGroupHeader()"); !s.ok()) return s;
  if (flavor() == MemoFlavor::kFoxPro) {
    if (got < 8) return Corrupt("memo header of block " + std::to_string(block) + " cut short", "ReadMemo");
    span.type = LoadBe32(head);
    span.length = LoadBe32(head + 4);
    span.header_size = 8;
  } else if (got == 8 && head[0] == 0xFF && head[1] == 0xFF && head[2] == 0x08 && head[3] == 0x00) {
    uint32_t total = LoadLe32(head + 4);
    if (total < 8) return Corrupt("memo length of block " + std::to_string(block) + " is invalid", "ReadMemo");
    span.length = total - 8;
    span.header_size = 8;
  } else {
    // With no marker the block is taken as raw text ending at 0x1A or EOF; this also applies to a
    // dBASE IV block without a header.
    span.length = -1;
  }
  span.data_start = offset + span.header_size;
  // With 512-byte blocks, block 3 holding 1000 bytes needs a file of at least 1544 + 1000 = 2544
  // bytes; the size is asked again before failing because another writer may have grown the file.
  if (span.length > 0 && static_cast<uint64_t>(span.length) > *size - span.data_start) {
    size = SizeAtLeast(span.data_start + static_cast<uint64_t>(span.length));  // grown since?
    if (!size.ok()) return size.status();
    if (static_cast<uint64_t>(span.length) > *size - span.data_start)
      return Corrupt("memo length of block " + std::to_string(block) + " runs past the end", "ReadMemo");
  }
  return span;
}

Result<uint32_t> MemoFile::Extent(uint32_t block) {
  Result<MemoSpan> span = Locate(block);
  if (!span.ok()) return span.status();
  // A raw memo has no stored length, so it reports 0 blocks and PlaceMemo never reuses or releases
  // its blocks.
  if (block == 0 || span->header_size == 0) return uint32_t{0};
  // With an 8-byte header, 1000 data bytes and 512-byte blocks, ceil(1008 / 512) gives 2 blocks.
  return std::max<uint32_t>(1, CeilDiv(span->header_size + static_cast<uint64_t>(span->length), block_size_));
}

Result<std::string> MemoFile::ReadMemo(uint32_t block) {
  Result<MemoSpan> span = Locate(block);
  if (!span.ok()) return span.status();
  std::string out;
  if (span->length >= 0) {
    // Locate has checked the length against the file size.
    out.resize(static_cast<size_t>(span->length));
    if (Status s = ReadExact(span->data_start, reinterpret_cast<uint8_t*>(out.data()), out.size(), "ReadMemo");
        !s.ok())
      return s;
    return out;
  }
  std::vector<uint8_t> chunk(kScanChunk);
  // A raw memo is scanned 4 KiB at a time and stops at the first 0x1A, which is not included, or
  // at EOF.
  for (uint64_t at = span->data_start;;) {
    size_t got = 0;
    if (int rc = ReadAt(at, chunk, got); rc != 0) return Status(rc, path_ + " [ReadMemo]");
    if (got == 0) break;
    auto end = std::find(chunk.begin(), chunk.begin() + got, uint8_t{0x1A});
    out.append(chunk.begin(), end);
    if (end != chunk.begin() + got) break;
    at += got;
  }
  return out;
}

void MemoFile::EncodeGroupHeader(uint32_t length, uint32_t type, uint8_t* out) const {
  if (flavor() == MemoFlavor::kFoxPro) {
    StoreBe32(out, type);
    StoreBe32(out + 4, length);
  } else {
    out[0] = out[1] = 0xFF;
    out[2] = 0x08;
    out[3] = 0x00;
    // The stored dBASE IV total counts the 8 header bytes; WriteMemo's size cap keeps length + 8
    // inside 32 bits.
    StoreLe32(out + 4, length + 8);
  }
}

Status MemoFile::WriteGroupHeader(uint32_t block, uint32_t length, uint32_t type) {
  // Block 0 is the file header, so a header is never written there.
  if (block == 0) return Status::OK();
  uint8_t head[8];
  EncodeGroupHeader(length, type, head);
  return WriteBytes(uint64_t{block} * block_size_, head, 8, "WriteGroupHeader()");
}

Result<MemoFile::Element> MemoFile::ReadElement(uint32_t block, const std::string& caller) {
  uint8_t b[8];
  if (Status s = ReadExact(uint64_t{block} * block_size_, b, 8, caller); !s.ok()) return s;
  // Read at block 0, the element is the file's next-free field, and the run field that follows is
  // 0.
  return Element{LoadLe32(b), LoadLe32(b + 4)};
}

Status MemoFile::WriteElement(uint32_t block, Element e, const std::string& caller) {
  uint8_t b[8];
  StoreLe32(b, e.next);
  StoreLe32(b + 4, e.run);
  return WriteBytes(uint64_t{block} * block_size_, b, 8, caller);
}

Status MemoFile::WriteNextPointer(uint32_t block, uint32_t next, const std::string& caller) {
  uint8_t b[4];
  StoreLe32(b, next);
  // Only the first 4 bytes are written. At block 0 this is the file's next-free field, which is
  // how prev == 0 updates the header.
  return WriteBytes(uint64_t{block} * block_size_, b, 4, caller);
}

// Allocation and release keep the chain well-formed after every single
// write: a run is unlinked (or its remainder linked first) before a memo is
// written into it, and a released run gets its own element before the
// pointer to it is written. A crash between two writes can only leak blocks.
Result<uint32_t> MemoFile::PlaceMemo(uint32_t need, uint32_t old_block, uint32_t end_block,
                                     const std::string& caller, bool mark_end) {
  // The previous call's pending state is cleared; an in-place reuse returns with tail_pending_
  // false, so FinishAppend then writes nothing.
  tail_pending_ = false;
  const uint32_t size_blocks = end_block;
  // FoxPro and dBASE III always append; tail_ 0 makes FinishAppend write the header's next-free
  // field.
  if (flavor() != MemoFlavor::kDbase4) {
    tail_ = 0;
    tail_pending_ = true;
    return end_block;
  }
  // A memo of unknown size cannot be fitted into an old run, so reuse is tried only for a known
  // size.
  if (old_block != 0 && need != kOpenEnded) {
    // A damaged old memo is left alone: its blocks are never reused. Its
    // header is read through the file, not the mapping: the blocks are
    // about to be written through the file, and bringing their page into
    // the mapping first (a page fault for every memo rewritten in place)
    // costs more than the read itself.
    const bool mapped = std::exchange(mapped_reads_, false);
    Result<uint32_t> extent = Extent(old_block);
    mapped_reads_ = mapped;
    // An old extent of 5 with need 2 keeps blocks old..old+1, releases the 3 blocks from old+2 and
    // adds 3 to the tally.
    if (extent.ok() && *extent >= need) {
      if (*extent > need) {
        if (Status s = ReleaseMemoBlocks(old_block + need, *extent - need, caller); !s.ok()) return s;
        if (Status s = AddReleasedBlocks(*extent - need); !s.ok()) return s;
      }
      return old_block;
    }
    // An old run that is too small is freed before the walk, so the walk can hand it straight
    // back; a damaged memo (Extent failed) is left alone.
    if (extent.ok() && *extent > 0) {
      if (Status s = ReleaseMemoBlocks(old_block, *extent, caller); !s.ok()) return s;
      if (Status s = AddReleasedBlocks(*extent); !s.ok()) return s;
    }
  }
  uint32_t prev = 0;
  Result<Element> head = ReadElement(0, caller);
  if (!head.ok()) return head.status();
  uint32_t cur = head->next;
  // The header counts as the first visited element; the walk ends at the first pointer at or past
  // the end block, or after kChainWalkLimit elements.
  int visited = 1;
  while (visited <= kChainWalkLimit && cur < size_blocks) {
    Result<Element> e = ReadElement(cur, caller);
    if (!e.ok()) return e.status();
    // A pointer to a live memo is a stale chain end left by a writer that
    // does not keep the chain: cut the chain there.
    if ((e->next & 0xFFFF) == 0xFFFF) break;
    ++visited;
    // Each run must lie inside the file and be nonzero, and its next pointer must fall past its
    // end, which keeps the chain ascending and free of overlaps.
    if (cur < FirstDataBlock() || e->run == 0 || e->run > size_blocks - cur ||
        (e->next < size_blocks && e->next < cur + e->run))
      return Corrupt("free chain broken at block " + std::to_string(cur), caller);
    if (e->run >= need) {
      // First fit with a split: a 6-block run at 10 with need 2 writes an element at 12 with run
      // 4, then points prev to 12, and the memo goes to 10.
      if (e->run > need) {
        if (Status s = WriteElement(cur + need, {e->next, e->run - need}, caller); !s.ok()) return s;
        if (Status s = WriteNextPointer(prev, cur + need, caller); !s.ok()) return s;
      } else if (Status s = WriteNextPointer(prev, e->next, caller); !s.ok()) {
        return s;
      }
      return cur;
    }
    prev = cur;
    cur = e->next;
  }
  uint32_t end = size_blocks;
  // A known size points the chain past the blocks it takes (end + need); an unknown size marks the
  // end open until FinishAppend.
  uint32_t value = need == kOpenEnded ? kOpenEnded : end + need;
  // Past a long chain the header skips it: it becomes the pointer that
  // FinishAppend sets.
  const bool skip_chain = visited > kChainWalkLimit && prev != 0;
  // tail_ names the element whose pointer FinishAppend sets: the last element visited, or the
  // header when the chain is skipped.
  tail_ = skip_chain ? 0 : prev;
  // Without the mark the pointer that FinishAppend sets is left as it is
  // until then.
  if (mark_end || prev != tail_) {
    if (Status s = WriteNextPointer(prev, value, caller); !s.ok()) return s;
  }
  if (skip_chain && mark_end) {
    if (Status s = WriteNextFree(value); !s.ok()) return s;
  }
  tail_pending_ = true;
  return end;
}

// Nothing happens for FoxPro or dBASE III: those kinds never reuse blocks.
Status MemoFile::ReleaseMemoBlocks(uint32_t first, uint32_t count, const std::string& caller) {
  if (flavor() != MemoFlavor::kDbase4 || count == 0) return Status::OK();
  Result<uint32_t> size_blocks = SizeInBlocks();
  if (!size_blocks.ok()) return size_blocks.status();
  // Rejects a run that starts inside the header or reaches past the file's size in blocks.
  if (first < FirstDataBlock() || first >= *size_blocks || count > *size_blocks - first)
    return Corrupt("released run at block " + std::to_string(first) + " lies outside the file", caller);
  uint32_t prev = 0;
  Result<Element> head = ReadElement(0, caller);
  if (!head.ok()) return head.status();
  uint32_t cur = head->next;
  // Walks to the first element at or after first, keeping prev as the pointer to re-aim; an
  // element overlapping first means the run is already free.
  while (cur < *size_blocks && cur < first) {
    Result<Element> e = ReadElement(cur, caller);
    if (!e.ok()) return e.status();
    if ((e->next & 0xFFFF) == 0xFFFF) {
      cur = *size_blocks;
      break;
    }
    if (cur < FirstDataBlock() || e->run == 0 || e->run > *size_blocks - cur ||
        (e->next < *size_blocks && e->next < cur + e->run))
      return Corrupt("free chain broken at block " + std::to_string(cur), caller);
    if (cur + e->run > first)
      return Corrupt("block " + std::to_string(first) + " is already free", caller);
    prev = cur;
    cur = e->next;
  }
  // Releasing 3 blocks from 10 when the next free run starts at 12 would overlap it (3 > 2), so it
  // fails. Adjacent runs are not merged.
  if (cur < *size_blocks && count > cur - first)
    return Corrupt("block " + std::to_string(cur) + " is already free", caller);
  uint32_t next = cur < *size_blocks ? cur : *size_blocks;
  // The new element is written before prev points to it, so a crash between the two writes only
  // leaks the run.
  if (Status s = WriteElement(first, {next, count}, caller); !s.ok()) return s;
  return WriteNextPointer(prev, first, caller);
}

Status MemoFile::MarkEndOpen(const std::string& caller) {
  // Acts only after an append that PlaceMemo left pending in a dBASE IV file.
  if (!tail_pending_ || flavor() != MemoFlavor::kDbase4) return Status::OK();
  return WriteNextPointer(tail_, kOpenEnded, caller);
}

Status MemoFile::FinishAppend(const std::string& caller, uint64_t end) {
  if (!tail_pending_) return Status::OK();
  tail_pending_ = false;
  // With end = 2600 and 512-byte blocks the end block is 6; end 0 asks the file for its size.
  Result<uint32_t> size_blocks = end > 0 ? Result<uint32_t>(CeilDiv(end, block_size_)) : SizeInBlocks();
  if (!size_blocks.ok()) return size_blocks.status();
  if (flavor() != MemoFlavor::kDbase4) return WriteNextFree(*size_blocks);
  return WriteNextPointer(tail_, *size_blocks, caller);
}

Result<int32_t> MemoFile::WriteMemo(uint32_t old_block, std::string_view data, const std::string& caller,
                                    uint32_t type) {
  // The cap keeps the header's length + 8 inside 32 bits and the returned block number positive;
  // larger data fails with 266 before the lock is taken.
  if (data.size() > 0x7FFFFFF0u) return Status(266, path_ + " [" + caller + "]");
  // The lambda gathers every exit after the lock so that the Unlock below runs on each of them.
  Result<int32_t> result = [&]() -> Result<int32_t> {
    Result<uint64_t> end = LockPadAndSeekEnd(caller);
    if (!end.ok()) return end.status();
    // Only dBASE III can write raw text, and only when the data contains neither 0x00 nor 0x1A.
    bool headered = flavor() != MemoFlavor::kDbase3 ||
                    data.find_first_of(std::string_view("\0\x1A", 2)) != std::string_view::npos;
    Result<uint32_t> block =
        PlaceMemo(BlocksFor(data.size()), old_block, static_cast<uint32_t>(*end / block_size_), caller);
    if (!block.ok()) return block.status();
    uint64_t at = uint64_t{*block} * block_size_;
    const auto* bytes = reinterpret_cast<const uint8_t*>(data.data());
    // The data goes first and the header last: the header is what makes the
    // new length visible.
    if (headered) {
      if (Status s = WriteBytes(at + 8, bytes, data.size(), caller); !s.ok()) return s;
      if (Status s = WriteGroupHeader(*block, static_cast<uint32_t>(data.size()), type); !s.ok()) return s;
    } else {
      if (Status s = WriteBytes(at, bytes, data.size(), caller); !s.ok()) return s;
      if (Status s = WriteBytes(at + data.size(), kDbase3End, 2, caller); !s.ok()) return s;
    }
    if (Status s = FinishAppend(caller); !s.ok()) return s;
    int32_t number = static_cast<int32_t>(*block);
    return flavor() == MemoFlavor::kDbase3 && headered ? -number : number;
  }();
  // The lock is released even after a failure; the write's error is returned in preference to the
  // unlock's.
  Status unlocked = Unlock();
  if (!result.ok()) return result;
  if (!unlocked.ok()) return unlocked;
  return result;
}

Status MemoFile::Flush() {
  if (int rc = file_->Flush(); rc != 0) return Status(rc, path_);
  return Status::OK();
}

Status MemoFile::Close() {
  // The file is released even when Unlock fails, and the unlock status is returned.
  Status s = Unlock();
  file_.reset();
  return s;
}

}  // namespace xb
