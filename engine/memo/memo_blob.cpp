/*
 * Streams one memo at a time through the BlobDescriptor kept in the current work area's memo
 * state, and exposes it as create, read, write, seek and destroy commands. OpenRead locates an
 * existing memo, and Read then returns its bytes, converting them when they look like text.
 * OpenWrite with a known size locks the file, places the memo, writes an empty placeholder and
 * sends later Write calls straight to the file. With size 0 it holds the bytes in memory until
 * they pass kHeldBytes. Finish then writes the header or terminator the flavor needs, ends the
 * append, unlocks and flushes, and Reset makes the descriptor ready for the next
 * CreateBlobDescriptor.
 */
#include "engine/memo/memo_blob.h"

#include <algorithm>
#include <vector>

#include "engine/memo/memo_state.h"
#include "platform/codepage.h"

namespace xb {
namespace {

// Read and Write handle at most this many bytes per step, and each step is tested and converted on
// its own.
constexpr size_t kPiece = 32767;
// MoveBehindHeader reads and rewrites at most this many bytes at a time.
constexpr size_t kMoveChunk = 32768;
// A new memo of up to this many bytes is held until it is finished.
constexpr uint64_t kHeldBytes = 65536;

// True when every byte is 32 or above or one of 9, 10, 13, 15, 20 or 21; an empty range counts as
// text.
bool IsText(const uint8_t* p, size_t n) {
  for (size_t i = 0; i < n; ++i) {
    uint8_t c = p[i];
    if (c < 32 && c != 9 && c != 10 && c != 13 && c != 15 && c != 20 && c != 21) return false;
  }
  return true;
}

}  // namespace

// Members are reset by assigning a fresh descriptor, so the two vectors are moved out first and
// moved back afterwards. Only held_ is emptied, because WriteHeld rebuilds image_ with assign
// before each use.
void BlobDescriptor::Reset() {
  // The buffers keep their room for the next memo.
  std::vector<uint8_t> held = std::move(held_), image = std::move(image_);
  *this = BlobDescriptor();
  held_ = std::move(held);
  held_.clear();
  image_ = std::move(image);
}

// convert_ is -1 only until the first piece is seen, and that piece alone settles it. For example,
// a first piece holding a 0 byte sets it to 0, and later plain-text pieces are then not converted.
void BlobDescriptor::Decide(const uint8_t* piece, size_t count) {
  if (convert_ == -1) convert_ = IsText(piece, count) ? 1 : 0;
}

Status BlobDescriptor::OpenRead(MemoFile& file, bool convert, int32_t block) {
  Reset();
  // A negative number, as AppendMemos returns for a dBASE III memo with a header, is taken by its
  // magnitude; negating in unsigned arithmetic also covers INT32_MIN.
  uint32_t b = block < 0 ? 0u - static_cast<uint32_t>(block) : static_cast<uint32_t>(block);
  Result<MemoSpan> span = file.Locate(b);
  if (!span.ok()) return span.status();
  active_ = true;
  mode_ = BlobMode::kRead;
  block_ = b;
  length_ = span->length;
  data_start_ = span->data_start;
  header_size_ = span->header_size;
  // -1 leaves the text decision to the first bytes Read returns.
  convert_ = convert ? -1 : 0;
  return Status::OK();
}

// Returns the memo's first block. The old block is passed to PlaceMemo, which may reuse its room
// for the new memo.
Result<uint32_t> BlobDescriptor::OpenWrite(MemoFile& file, bool convert, int32_t old_block,
                                           uint32_t size) {
  Reset();
  const std::string caller = "CreateBlobDescriptor";
  if (size == 0) return OpenHeld(file, convert);
  Result<uint64_t> end = file.LockPadAndSeekEnd(caller);
  if (!end.ok()) return end.status();
  uint64_t free_bytes = 0;
  // The check runs only when the free-space query succeeds, and it compares whole KiB. For
  // example, size 5000 gives 4 and 4500 free bytes give 4, so the open fails.
  if (platform::Files().DiskFreeBytes(file.path(), free_bytes) == 0 && size / 1024 >= free_bytes / 1024)
    return Status(1004, file.path() + " [" + caller + "]");
  uint32_t old = old_block < 0 ? 0u - static_cast<uint32_t>(old_block) : static_cast<uint32_t>(old_block);
  Result<uint32_t> block =
      file.PlaceMemo(file.BlocksFor(size), old, static_cast<uint32_t>(*end / file.block_size()), caller);
  if (!block.ok()) return block.status();
  uint64_t at = uint64_t{*block} * file.block_size();
  // With from equal to at there is no padding, only the empty memo. The call also sets
  // header_size_, which data_start_ needs on the next lines.
  if (Status s = WritePlaceholder(file, at, at); !s.ok()) return s;
  active_ = true;
  mode_ = BlobMode::kWrite;
  block_ = *block;
  length_ = static_cast<int64_t>(size);
  data_start_ = at + header_size_;
  convert_ = convert ? -1 : 0;
  return *block;
}

// Nothing is written yet and the lock stays held. The memo's length is unknown (-1) until Finish,
// and the file end is not marked.
Result<uint32_t> BlobDescriptor::OpenHeld(MemoFile& file, bool convert) {
  static const std::string caller = "CreateBlobDescriptor";
  Result<MemoFile::AppendPoint> end = file.LockAndFindEnd(caller);
  if (!end.ok()) return end.status();
  Result<uint32_t> block = file.PlaceMemo(kOpenEnded, 0, static_cast<uint32_t>(end->start / file.block_size()),
                                          caller, /*mark_end=*/false);
  if (!block.ok()) return block.status();
  const uint64_t at = uint64_t{*block} * file.block_size();
  // dBASE III data starts at the block even if a header is needed later; WriteHeld then puts the
  // header in front of the held bytes.
  header_size_ = file.flavor() == MemoFlavor::kDbase3 ? 0 : 8;
  active_ = true;
  mode_ = BlobMode::kWrite;
  block_ = *block;
  length_ = -1;
  data_start_ = at + header_size_;
  convert_ = convert ? -1 : 0;
  holding_ = true;
  // If the block lies past the file's end, the zeros between them are written later. For example,
  // a 1000-byte file with 512-byte blocks placed at block 2 gives at 1024 and write_from_ 1000, so
  // 24 zero bytes follow. A block inside the file gives write_from_ equal to at.
  write_from_ = std::min(end->file_size, at);
  return *block;
}

// The file padded with zeros from `from` up to the memo's block at `at`,
// then an empty memo there: a dBASE III terminator or a memo header.
Status BlobDescriptor::WritePlaceholder(MemoFile& file, uint64_t from, uint64_t at) {
  // Starts with at - from zero bytes; the terminator or header is appended after them.
  std::vector<uint8_t> image(at - from, 0);
  if (file.flavor() == MemoFlavor::kDbase3) {
    image.insert(image.end(), std::begin(kDbase3End), std::end(kDbase3End));
    header_size_ = 0;
  } else {
    uint8_t head[8];
    file.EncodeGroupHeader(0, 1, head);
    image.insert(image.end(), head, head + 8);
    header_size_ = 8;
  }
  if (int rc = file.file().WriteAt(from, image); rc != 0) return Status(rc, file.path());
  return Status::OK();
}

// Called once a held memo would grow past kHeldBytes. It writes the padding, a placeholder and the
// bytes held so far, and from then on Write goes to the file.
Status BlobDescriptor::StopHolding(MemoFile& file) {
  holding_ = false;
  const uint64_t at = uint64_t{block_} * file.block_size();
  if (Status s = file.MarkEndOpen("CreateBlobDescriptor"); !s.ok()) return s;
  if (Status s = WritePlaceholder(file, write_from_, at); !s.ok()) return s;
  if (!held_.empty()) {
    if (int rc = file.file().WriteAt(data_start_, held_); rc != 0) return Status(rc, file.path());
  }
  held_ = {};
  return Status::OK();
}

// The held memo in its final form, after the zeros that pad the file up
// to its block, in one write.
Status BlobDescriptor::WriteHeld(MemoFile& file) {
  static const std::string caller = "DestroyBlobDescriptor";
  const uint64_t at = uint64_t{block_} * file.block_size();
  // written_ is the furthest byte written, so a gap left by Seek counts in the length.
  const uint32_t length = static_cast<uint32_t>(written_);
  std::vector<uint8_t>& image = image_;
  image.assign(at - write_from_, 0);
  const bool plain_dbase3 = file.flavor() == MemoFlavor::kDbase3 && !needs_header_;
  if (!plain_dbase3) {
    uint8_t head[8];
    file.EncodeGroupHeader(length, 1, head);
    image.insert(image.end(), head, head + 8);
  }
  image.insert(image.end(), held_.begin(), held_.begin() + written_);
  if (plain_dbase3) image.insert(image.end(), std::begin(kDbase3End), std::end(kDbase3End));
  if (int rc = file.file().WriteAt(write_from_, image); rc != 0) return Status(rc, file.path());
  return file.FinishAppend(caller, write_from_ + image.size());
}

// Returns 0 when the descriptor is not open for reading or count is not positive. A known length
// caps the read at the bytes left; an unknown length caps it at the file's end, and the first 0x1A
// ends the memo.
Result<int32_t> BlobDescriptor::Read(MemoFile& file, uint8_t* out, int32_t count) {
  if (!active_ || mode_ != BlobMode::kRead || count <= 0) return 0;
  uint64_t at = data_start_ + static_cast<uint64_t>(position_);
  uint64_t want = static_cast<uint64_t>(count);
  if (length_ >= 0) {
    // OpenRead found the whole memo inside the file.
    want = std::min<uint64_t>(want, static_cast<uint64_t>(std::max<int64_t>(0, length_ - position_)));
  } else {
    Result<uint64_t> size = file.Size();
    if (!size.ok()) return size.status();
    want = at < *size ? std::min<uint64_t>(want, *size - at) : 0;
  }
  int32_t total = 0;
  while (want > 0) {
    size_t piece = static_cast<size_t>(std::min<uint64_t>(want, kPiece));
    size_t got = 0;
    if (int rc = file.ReadAt(at, {out + total, piece}, got); rc != 0) return Status(rc, file.path());
    // A zero-byte read means the file ended, and the bytes read so far are returned.
    if (got == 0) break;
    uint8_t* p = out + total;
    size_t keep = got;
    bool ended = false;
    if (length_ < 0) {
      // For example, a piece "abc" followed by 0x1A keeps 3 bytes and sets length_ to the new
      // position, so later reads stop there.
      uint8_t* stop = std::find(p, p + got, uint8_t{0x1A});
      ended = stop != p + got;
      keep = static_cast<size_t>(stop - p);
    }
    // The text test looks only at memo bytes, never at the terminator.
    Decide(p, keep);
    if (convert_ == 1) platform::OemToChar({p, keep});
    position_ += static_cast<int64_t>(keep);
    total += static_cast<int32_t>(keep);
    if (ended) {
      length_ = position_;
      break;
    }
    at += got;
    want -= got;
  }
  return total;
}

// A known size caps the bytes written at what remains of it; the rest of count is dropped
// silently.
Result<int32_t> BlobDescriptor::Write(MemoFile& file, const uint8_t* data, int32_t count) {
  if (!active_ || mode_ != BlobMode::kWrite || count <= 0) return 0;
  uint64_t want = static_cast<uint64_t>(count);
  if (length_ >= 0) want = std::min<uint64_t>(want, static_cast<uint64_t>(std::max<int64_t>(0, length_ - position_)));
  // A Seek past written_ leaves a zero-filled gap, and zeros rule out the plain dBASE III form.
  if (position_ > written_) needs_header_ = true;  // the gap holds no text
  // The check covers this call's bytes before any are stored. For example, position 65000 and 1000
  // bytes reach 66000, which is past 65536, so the memo moves to the file first.
  if (holding_ && static_cast<uint64_t>(position_) + want > kHeldBytes) {
    if (Status s = StopHolding(file); !s.ok()) return s;
  }
  std::vector<uint8_t> converted;
  int32_t total = 0;
  while (want > 0) {
    size_t n = static_cast<size_t>(std::min<uint64_t>(want, kPiece));
    Decide(data + total, n);
    std::span<const uint8_t> piece(data + total, n);
    if (convert_ == 1) {
      // Converted in a copy: the caller's buffer stays as it was.
      converted.assign(piece.begin(), piece.end());
      platform::CharToOem(converted);
      piece = converted;
    }
    // A plain dBASE III memo is ended by 0x1A, so a 0 or 0x1A byte in the text forces the header
    // form.
    if (file.flavor() == MemoFlavor::kDbase3 &&
        std::any_of(piece.begin(), piece.end(), [](uint8_t c) { return c == 0 || c == 0x1A; }))
      needs_header_ = true;
    if (holding_) {
      const size_t at = static_cast<size_t>(position_);
      if (held_.size() < at + n) held_.resize(at + n);  // a gap reads as zeros, as in the file
      std::copy(piece.begin(), piece.end(), held_.begin() + static_cast<ptrdiff_t>(at));
    } else if (int rc = file.file().WriteAt(data_start_ + static_cast<uint64_t>(position_), piece); rc != 0) {
      return Status(rc, file.path());
    }
    position_ += static_cast<int64_t>(n);
    written_ = std::max(written_, position_);
    total += static_cast<int32_t>(n);
    want -= n;
  }
  return total;
}

// Reads block-sized chunks from data_start_ and returns the offset of the first 0x1A. With no 0x1A
// it returns the bytes up to the file's end, or 0 if the data starts past it.
Result<int64_t> BlobDescriptor::ScanLength(MemoFile& file) {
  Result<uint64_t> size = file.Size();
  if (!size.ok()) return size.status();
  std::vector<uint8_t> chunk(file.block_size());
  uint64_t at = data_start_;
  while (at < *size) {
    size_t got = 0;
    if (int rc = file.ReadAt(at, chunk, got); rc != 0) return Status(rc, file.path());
    if (got == 0) break;
    auto stop = std::find(chunk.begin(), chunk.begin() + got, uint8_t{0x1A});
    if (stop != chunk.begin() + got) return static_cast<int64_t>(at - data_start_ + (stop - chunk.begin()));
    at += got;
  }
  return static_cast<int64_t>(std::max<uint64_t>(at, data_start_) - data_start_);
}

// Origin 0 is absolute, 1 relative and 2 from the end; any other origin keeps the position. In
// read mode an unknown end is scanned once and then cached in length_. For example, with written_
// 100, Seek(-10, 2) while writing gives 90.
Result<int64_t> BlobDescriptor::Seek(MemoFile& file, int64_t offset, int origin) {
  if (!active_ || block_ == 0 || mode_ == BlobMode::kNone) return int64_t{0};
  int64_t target = position_;
  if (origin == 0) {
    target = offset;
  } else if (origin == 1) {
    target = position_ + offset;
  } else if (origin == 2) {
    if (mode_ == BlobMode::kRead && length_ < 0) {
      Result<int64_t> found = ScanLength(file);
      if (!found.ok()) return found.status();
      length_ = *found;
    }
    int64_t end = mode_ == BlobMode::kWrite && length_ < 0 ? written_ : length_;
    target = end + offset;
  }
  // A target before the start lands on 0; a target past the end is kept as it is.
  position_ = std::max<int64_t>(0, target);
  return position_;
}

// Moves the text 8 bytes up, from its end backwards so no byte is
// overwritten before it was copied, then puts the header in front.
Status BlobDescriptor::MoveBehindHeader(MemoFile& file, uint64_t length) {
  // For example, with a length of 40000, bytes 7232 to 39999 move first, then bytes 0 to 7231.
  std::vector<uint8_t> chunk;
  uint64_t base = uint64_t{block_} * file.block_size();
  for (uint64_t end = length; end > 0;) {
    size_t n = static_cast<size_t>(std::min<uint64_t>(end, kMoveChunk));
    chunk.resize(n);
    size_t got = 0;
    if (int rc = file.file().ReadAt(base + end - n, chunk, got); rc != 0 || got != n)
      return Status(rc != 0 ? rc : 30, file.path());
    if (int rc = file.file().WriteAt(base + end - n + 8, chunk); rc != 0) return Status(rc, file.path());
    end -= n;
  }
  return file.WriteGroupHeader(block_, static_cast<uint32_t>(length));
}

// Whatever the mode, the descriptor is reset. Unlock runs even after an earlier failure, and the
// first failure is the one returned. In read mode only Reset runs.
Status BlobDescriptor::Finish(MemoFile& file) {
  Status status;
  if (active_ && mode_ == BlobMode::kWrite && holding_) {
    status = WriteHeld(file);
    Status unlocked = file.Unlock();
    if (status.ok()) status = unlocked;
    if (status.ok()) status = file.Flush();
  } else if (active_ && mode_ == BlobMode::kWrite) {
    uint64_t length = static_cast<uint64_t>(written_);
    if (file.flavor() != MemoFlavor::kDbase3) {
      status = file.WriteGroupHeader(block_, static_cast<uint32_t>(length));
    } else if (needs_header_) {
      status = MoveBehindHeader(file, length);
    } else {
      // kDbase3End goes right after the last written byte, so a shorter rewrite cuts off the old
      // tail.
      if (int rc = file.file().WriteAt(data_start_ + length, kDbase3End); rc != 0) status = Status(rc, file.path());
    }
    if (status.ok()) status = file.FinishAppend("DestroyBlobDescriptor");
    Status unlocked = file.Unlock();
    if (status.ok()) status = unlocked;
    if (status.ok()) status = file.Flush();
  }
  Reset();
  return status;
}

// Used after a failed stream call: the append is ended and the lock released, with their results
// ignored so that the original error is reported.
void BlobDescriptor::Abandon(MemoFile& file) {
  if (mode_ == BlobMode::kWrite) (void)file.FinishAppend("DestroyBlobDescriptor");
  (void)file.Unlock();
  Reset();
}

// ---- Commands on the current work area ----

namespace {

Status BlobError(const MemoTarget& t, uint32_t block, const Status& s, const std::string& op) {
  // These four codes pass through unchanged; any other code gets a message naming the block, memo
  // path, record and operation.
  if (s.code() == 1017 || s.code() == 1004 || s.code() == 215 || s.code() == 1019) return s;
  return Status(s.code(), std::to_string(block) + " " + t.memo->file->path() + " Record # " +
                              std::to_string(t.area->dbf.current_record) + " [" + op + "]");
}

}  // namespace

// Mode 1 opens for reading and mode 2 for writing; any other mode only resets and returns 0. The
// block number is returned, or 0 on failure.
int32_t CreateBlobDescriptor(bool convert, int32_t block, int mode, uint32_t size) {
  Result<MemoTarget> t = RequireMemo("CreateBlobDescriptor");
  if (!t.ok()) return Fail(t.status(), 0);
  MemoState* memo = t->memo;
  // The magnitude of a negative number, used only in error messages.
  uint32_t shown = block < 0 ? 0u - static_cast<uint32_t>(block) : static_cast<uint32_t>(block);
  if (mode == 1) {
    if (Status s = memo->blob.OpenRead(*memo->file, convert, block); !s.ok()) {
      memo->blob.Abandon(*memo->file);
      return FailMemo(memo, BlobError(*t, shown, s, "CreateBlobDescriptor"), 0);
    }
    return static_cast<int32_t>(memo->blob.block());
  }
  if (mode == 2) {
    Result<uint32_t> b = memo->blob.OpenWrite(*memo->file, convert, block, size);
    if (!b.ok()) {
      (void)memo->file->FinishAppend("CreateBlobDescriptor");
      memo->blob.Reset();
      return FailMemo(memo, BlobError(*t, shown, b.status(), "CreateBlobDescriptor"), 0);
    }
    return static_cast<int32_t>(*b);
  }
  memo->blob.Reset();
  return 0;
}

int32_t ReadBlobStream(void* buffer, int32_t count) {
  Result<MemoTarget> t = RequireMemo("ReadBlobStream");
  if (!t.ok()) return Fail(t.status(), 0);
  BlobDescriptor& blob = t->memo->blob;
  Result<int32_t> n = blob.Read(*t->memo->file, static_cast<uint8_t*>(buffer), count);
  if (!n.ok()) {
    uint32_t b = blob.block();
    blob.Abandon(*t->memo->file);
    return FailMemo(t->memo, BlobError(*t, b, n.status(), "ReadBlobStream"), 0);
  }
  return *n;
}

int32_t WriteBlobStream(const void* buffer, int32_t count) {
  Result<MemoTarget> t = RequireMemo("WriteBlobStream");
  if (!t.ok()) return Fail(t.status(), 0);
  BlobDescriptor& blob = t->memo->blob;
  Result<int32_t> n = blob.Write(*t->memo->file, static_cast<const uint8_t*>(buffer), count);
  if (!n.ok()) {
    uint32_t b = blob.block();
    blob.Abandon(*t->memo->file);
    return FailMemo(t->memo, BlobError(*t, b, n.status(), "WriteBlobStream"), 0);
  }
  return *n;
}

int32_t SeekBlobStream(int32_t offset, int origin) {
  Result<MemoTarget> t = RequireMemo("SeekBlobStream");
  if (!t.ok()) return Fail(t.status(), 0);
  BlobDescriptor& blob = t->memo->blob;
  Result<int64_t> pos = blob.Seek(*t->memo->file, offset, origin);
  if (!pos.ok()) {
    uint32_t b = blob.block();
    blob.Abandon(*t->memo->file);
    return FailMemo(t->memo, BlobError(*t, b, pos.status(), "ReadBlobStream"), 0);
  }
  // A position beyond the int32 range is reported as 0x7FFFFFFF.
  return static_cast<int32_t>(std::min<int64_t>(*pos, 0x7FFFFFFF));
}

// Returns true once Finish succeeds; on failure the error is reported and false is returned.
bool DestroyBlobDescriptor() {
  Result<MemoTarget> t = RequireMemo("DestroyBlobDescriptor");
  if (!t.ok()) return Fail(t.status(), false);
  uint32_t b = t->memo->blob.block();
  if (Status s = t->memo->blob.Finish(*t->memo->file); !s.ok())
    return FailMemo(t->memo, BlobError(*t, b, s, "WriteBlobStream"), false);
  return true;
}

}  // namespace xb
