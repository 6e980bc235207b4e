#include "engine/index/external_sort.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

#include "engine/index/mdx_format.h"
#include "engine/table/files.h"
#include "platform/file.h"

namespace xb {
namespace {

// Run files are written and read in pieces of this size.
constexpr size_t kRunIoBytes = size_t{256} << 10;

int32_t RecnoOf(const uint8_t* item, int key_length) { return Get32(item + key_length); }

uint64_t CharPrefix(const uint8_t* key, int length) {
  if (length >= 8) {
    uint64_t bytes;
    std::memcpy(&bytes, key, 8);
    return std::endian::native == std::endian::little ? __builtin_bswap64(bytes) : bytes;
  }
  uint64_t prefix = 0;
  for (int i = 0; i < length; ++i) prefix |= static_cast<uint64_t>(key[i]) << (56 - 8 * i);
  return prefix;
}

uint64_t NumericPrefix(const uint8_t* key) {
  const int digits = (key[1] >> 2) & 0x1F;
  const int digit_bytes = std::min((digits + 1) / 2, 6);
  uint64_t magnitude = static_cast<uint64_t>(digits != 0 ? key[0] : 0) << 55;
  for (int i = 0; i < digit_bytes; ++i)
    magnitude |= static_cast<uint64_t>(key[2 + i]) << (47 - 8 * i);
  constexpr uint64_t kSign = uint64_t{1} << 63;
  return (key[1] & 0x80) != 0 ? ~magnitude & ~kSign : magnitude | kSign;
}

uint64_t DatePrefix(const uint8_t* key) {
  double day = DecodeDate(key);
  if (day == 0) day = 0;  // -0 sorts as 0
  const uint64_t bits = std::bit_cast<uint64_t>(day);
  constexpr uint64_t kSign = uint64_t{1} << 63;
  return (bits & kSign) != 0 ? ~bits : bits | kSign;
}

}  // namespace

ExternalSort::ExternalSort(const KeyOrder& order, int key_length, size_t memory_bytes)
    : order_(order),
      key_length_(key_length),
      item_size_(static_cast<size_t>(key_length) + 4),
      items_per_run_(
          std::max<size_t>(1, memory_bytes / (sizeof(Entry) + static_cast<size_t>(key_length)))),
      memory_bytes_(memory_bytes),
      exact_prefix_(order.type == KeyType::kDate ||
                    (order.type == KeyType::kChar && key_length <= 8)) {}

ExternalSort::~ExternalSort() {
  run_file_.reset();
  if (!run_path_.empty()) (void)platform::Files().Delete(run_path_);
}

uint64_t ExternalSort::Prefix(const uint8_t* key) const {
  uint64_t prefix = 0;
  switch (order_.type) {
    case KeyType::kChar:
      prefix = CharPrefix(key, key_length_);
      break;
    case KeyType::kNumeric:
      prefix = NumericPrefix(key);
      break;
    case KeyType::kDate:
      prefix = DatePrefix(key);
      break;
  }
  return order_.descending ? ~prefix : prefix;
}

int ExternalSort::CompareKeys(uint64_t prefix_a, const uint8_t* a, uint64_t prefix_b,
                              const uint8_t* b) const {
  if (prefix_a != prefix_b) return prefix_a < prefix_b ? -1 : 1;
  return exact_prefix_ ? 0 : order_.Compare(a, b);
}

// Entries added in ascending record order whose prefixes are their whole
// keys: a stable radix sort on the prefix bytes that differ between them
// leaves them in (key, record) order in a pass or two over the entries
// (one for the one-letter keys of many tags), where a comparison sort
// needs some twenty.
void ExternalSort::RadixSortEntries() {
  uint64_t any = 0, all = ~uint64_t{0};
  for (const Entry& e : entries_) {
    any |= e.prefix;
    all &= e.prefix;
  }
  const uint64_t varying = any ^ all;
  std::vector<Entry> other;
  for (int shift = 0; shift < 64; shift += 8) {
    if (((varying >> shift) & 0xFF) == 0) continue;
    size_t start[257] = {};
    for (const Entry& e : entries_) ++start[((e.prefix >> shift) & 0xFF) + 1];
    for (int b = 0; b < 256; ++b) start[b + 1] += start[b];
    other.resize(entries_.size());
    for (const Entry& e : entries_) other[start[(e.prefix >> shift) & 0xFF]++] = e;
    entries_.swap(other);
  }
}

uint64_t ExternalSort::KeyWord(const Entry& e, size_t at) const {
  const uint8_t* key = keys_.data() + e.key * static_cast<size_t>(key_length_) + at;
  const uint64_t word = CharPrefix(key, static_cast<int>(std::min<size_t>(8, key_length_ - at)));
  return order_.descending ? ~word : word;
}

template <typename Run>
void ExternalSort::ForEachEqualRun(size_t first, size_t last, size_t at, Run run) {
  for (size_t i = first; i < last;) {
    const uint64_t word = KeyWord(entries_[i], at);
    size_t j = i + 1;
    while (j < last && KeyWord(entries_[j], at) == word) ++j;
    if (j - i > 1) run(i, j);
    i = j;
  }
}

// REQUIRES: entries_[first, last) share their first `at` key bytes and are
// in record order.
void ExternalSort::SortByKeyTail(size_t first, size_t last, size_t at) {
  const size_t length = static_cast<size_t>(key_length_);
  for (; at < length; at += 8) {
    const uint64_t word = KeyWord(entries_[first], at);
    size_t i = first + 1;
    while (i < last && KeyWord(entries_[i], at) == word) ++i;
    if (i == last) continue;  // all equal here: on to the next bytes
    // Stable: entries equal here stay in record order.
    std::stable_sort(
        entries_.begin() + static_cast<ptrdiff_t>(first),
        entries_.begin() + static_cast<ptrdiff_t>(last),
        [&](const Entry& a, const Entry& b) { return KeyWord(a, at) < KeyWord(b, at); });
    if (at + 8 < length)
      ForEachEqualRun(first, last, at,
                      [&](size_t from, size_t to) { SortByKeyTail(from, to, at + 8); });
    return;
  }
}

void ExternalSort::SortEntries() {
  const uint8_t* keys = keys_.data();
  const size_t length = static_cast<size_t>(key_length_);
  auto by_recno = [](const Entry& a, const Entry& b) { return a.recno < b.recno; };
  if (exact_prefix_ && recnos_ascending_) {
    RadixSortEntries();
  } else if (exact_prefix_) {
    std::sort(entries_.begin(), entries_.end(), [&](const Entry& a, const Entry& b) {
      return a.prefix != b.prefix ? a.prefix < b.prefix : by_recno(a, b);
    });
  } else if (order_.type == KeyType::kChar && recnos_ascending_) {
    // Keys of a long field mostly share far more than their first 8 bytes
    // with others (the same name, blank padding): whole-key comparisons of
    // equal keys would cost most of the sort. In (prefix, record) order
    // by the radix passes, each run of equal prefixes is then ordered by
    // the next 8 bytes, and so on inside runs still equal; a run whose
    // next bytes are all equal (the usual case) costs one pass.
    RadixSortEntries();
    ForEachEqualRun(0, entries_.size(), 0,
                    [&](size_t first, size_t last) { SortByKeyTail(first, last, 8); });
  } else if (order_.type == KeyType::kChar) {
    // Equal prefixes: the first 8 bytes are equal, the rest decides.
    const int sign = order_.descending ? -1 : 1;
    std::sort(entries_.begin(), entries_.end(), [&](const Entry& a, const Entry& b) {
      if (a.prefix != b.prefix) return a.prefix < b.prefix;
      const int r = std::memcmp(keys + a.key * length + 8, keys + b.key * length + 8, length - 8);
      return r != 0 ? sign * r < 0 : by_recno(a, b);
    });
  } else {
    std::sort(entries_.begin(), entries_.end(), [&](const Entry& a, const Entry& b) {
      if (a.prefix != b.prefix) return a.prefix < b.prefix;
      const int r = order_.Compare(keys + a.key * length, keys + b.key * length);
      return r != 0 ? r < 0 : by_recno(a, b);
    });
  }
}

void ExternalSort::Reserve(size_t items) {
  items = std::min(items, items_per_run_);
  entries_.reserve(items);
  if (keys_.size() < items * static_cast<size_t>(key_length_))
    keys_.resize(items * static_cast<size_t>(key_length_));
}

Status ExternalSort::Add(const uint8_t* key, int32_t recno) {
  if (entries_.size() == items_per_run_) {
    if (Status s = WriteRun(); !s.ok()) return s;
  }
  if (!entries_.empty() && recno <= entries_.back().recno) recnos_ascending_ = false;
  const uint32_t index = static_cast<uint32_t>(entries_.size());
  const size_t length = static_cast<size_t>(key_length_);
  const size_t at = index * length;
  if (at + length > keys_.size()) keys_.resize(std::max(at + length, keys_.size() * 2));
  std::memcpy(keys_.data() + at, key, length);
  entries_.push_back({Prefix(key), recno, index});
  return Status::OK();
}

Status ExternalSort::WriteRun() {
  if (run_file_ == nullptr) {
    run_path_ = UniqueFilename();
    if (run_path_.empty()) return Status(ErrorCode() != 0 ? ErrorCode() : 101, " [MakeIndex]");
    if (const int rc =
            platform::Files().Open(run_path_, platform::open_mode::kExclusive, run_file_);
        rc != 0)
      return Status(rc, " [MakeIndex]");
  }
  SortEntries();
  const size_t length = static_cast<size_t>(key_length_);
  std::vector<uint8_t> out;
  out.reserve(std::max(kRunIoBytes, item_size_));
  run_start_.push_back(run_end_);
  run_items_.push_back(static_cast<int64_t>(entries_.size()));
  auto write_out = [&]() -> Status {
    if (const int rc = run_file_->WriteAt(run_end_, out); rc != 0)
      return Status(rc, " [MakeIndex]");
    run_end_ += out.size();
    out.clear();
    return Status::OK();
  };
  for (const Entry& e : entries_) {
    if (out.size() + item_size_ > out.capacity()) {
      if (Status s = write_out(); !s.ok()) return s;
    }
    const uint8_t* key = keys_.data() + e.key * length;
    out.insert(out.end(), key, key + length);
    uint8_t recno[4];
    Put32(recno, e.recno);
    out.insert(out.end(), recno, recno + 4);
  }
  if (!out.empty()) {
    if (Status s = write_out(); !s.ok()) return s;
  }
  entries_.clear();
  recnos_ascending_ = true;
  return Status::OK();
}

Status ExternalSort::FillRun(int r) {
  RunCursor& c = cursors_[static_cast<size_t>(r)];
  const int64_t capacity = static_cast<int64_t>(c.buffer.size() / item_size_);
  const int64_t take = std::min(capacity, run_items_[static_cast<size_t>(r)] - c.read);
  c.at = 0;
  c.in_buffer = static_cast<size_t>(take);
  if (take == 0) return Status::OK();
  const uint64_t offset =
      run_start_[static_cast<size_t>(r)] + static_cast<uint64_t>(c.read) * item_size_;
  std::span<uint8_t> dest(c.buffer.data(), static_cast<size_t>(take) * item_size_);
  size_t got = 0;
  if (const int rc = run_file_->ReadAt(offset, dest, got); rc != 0)
    return Status(rc, " [MakeIndex]");
  if (got != dest.size()) return Status(100, "short read of the sort file [MakeIndex]");
  c.read += take;
  return Status::OK();
}

bool ExternalSort::RunBefore(int a, int b) const {
  const RunCursor& x = cursors_[static_cast<size_t>(a)];
  const RunCursor& y = cursors_[static_cast<size_t>(b)];
  const uint8_t* ix = Current(x);
  const uint8_t* iy = Current(y);
  const int r = CompareKeys(x.prefix, ix, y.prefix, iy);
  return r != 0 ? r < 0 : RecnoOf(ix, key_length_) < RecnoOf(iy, key_length_);
}

Status ExternalSort::Advance(int r) {
  RunCursor& c = cursors_[static_cast<size_t>(r)];
  if (++c.at == c.in_buffer) {
    if (Status s = FillRun(r); !s.ok()) return s;
  }
  if (c.at == c.in_buffer) return Status::OK();  // the run is used up
  c.prefix = Prefix(Current(c));
  // ordered_ runs from the last item to the first.
  auto at = std::upper_bound(ordered_.begin(), ordered_.end(), r,
                             [&](int x, int other) { return RunBefore(other, x); });
  ordered_.insert(at, r);
  return Status::OK();
}

Status ExternalSort::Finish() {
  if (run_file_ == nullptr) {
    SortEntries();
    return Status::OK();
  }
  if (!entries_.empty()) {
    if (Status s = WriteRun(); !s.ok()) return s;
  }
  entries_ = {};
  keys_ = {};
  // Each run is read in pieces of kRunIoBytes, or less when its share of
  // the sort's memory is smaller.
  const size_t n = run_start_.size();
  const size_t slice_items =
      std::max<size_t>(1, std::min(memory_bytes_ / n, kRunIoBytes) / item_size_);
  cursors_.resize(n);
  for (size_t r = 0; r < n; ++r) {
    RunCursor& c = cursors_[r];
    c.buffer.resize(slice_items * item_size_);
    if (Status s = FillRun(static_cast<int>(r)); !s.ok()) return s;
    if (c.in_buffer == 0) continue;
    c.prefix = Prefix(Current(c));
    ordered_.push_back(static_cast<int>(r));
  }
  std::sort(ordered_.begin(), ordered_.end(), [&](int a, int b) { return RunBefore(b, a); });
  return Status::OK();
}

Result<bool> ExternalSort::Next(const uint8_t*& key, int32_t& recno) {
  if (run_file_ == nullptr) {
    if (memory_next_ >= entries_.size()) return false;
    const Entry& e = entries_[memory_next_++];
    key = keys_.data() + e.key * static_cast<size_t>(key_length_);
    recno = e.recno;
    return true;
  }
  // The item handed out last stayed in its buffer until now.
  if (taken_ >= 0) {
    if (Status s = Advance(std::exchange(taken_, -1)); !s.ok()) return s;
  }
  if (ordered_.empty()) return false;
  taken_ = ordered_.back();
  ordered_.pop_back();
  const uint8_t* item = Current(cursors_[static_cast<size_t>(taken_)]);
  key = item;
  recno = RecnoOf(item, key_length_);
  return true;
}

}  // namespace xb
