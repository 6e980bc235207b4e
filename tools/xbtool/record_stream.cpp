/*
 * Hands out a table's records in file order from batches. When a batch is used up, Next moves
 * first_in_buffer_ past it and reads or maps the next run of records into buffer_ or through the
 * caller's FileWindow. It then calls itself to return the first record of that run. A batch
 * shorter than asked sets short_, so the following call reports the truncation instead of reading
 * on.
 */
#include "tools/xbtool/record_stream.h"

#include <algorithm>

namespace xbtool {

RecordStream::RecordStream(xb::DbfFile& table, platform::FileWindow* window)
    : table_(table), window_(window), last_(table.record_count) {
  static_assert(platform::FileWindow::kPadding >= kPadding);
  if (window_ != nullptr) return;
  // Read in 1 MB blocks straight from the file: the table's own mapping
  // would add a copy out of it for bytes read once.
  table_.mapped_reads = false;
  // Example: a 100-byte record gives 1048576 / 100 = 10485 records per read, and a record over 1
  // MB still gives one; the inner max keeps a zero record length from dividing by zero.
  const size_t per_read = std::max<size_t>(1, (1 << 20) / std::max<uint16_t>(table.record_length, 1));
  buffer_.resize(per_read * table.record_length + kPadding);
}

void RecordStream::Restart(int32_t first, int32_t last) {
  first_in_buffer_ = first;
  // The end is clamped to the header's count, so a caller asking past it gets only the records the
  // header holds.
  last_ = std::min(last, table_.record_count);
  records_in_buffer_ = at_ = 0;
  short_ = false;
  error_.clear();
}

bool RecordStream::Next(std::span<const uint8_t>& record, int32_t& recno) {
  const size_t length = table_.record_length;
  if (at_ == records_in_buffer_) {
    first_in_buffer_ += static_cast<int32_t>(records_in_buffer_);
    at_ = records_in_buffer_ = 0;
    if (short_) {
      error_ = table_.file_name + ": record " + std::to_string(first_in_buffer_) +
               " cannot be read (the file ends before the records its header counts; xbtool repair "
               "mends that)";
      short_ = false;
      return false;
    }
    if (first_in_buffer_ > last_ || length == 0) return false;
    const size_t room = window_ != nullptr ? kWindow : buffer_.size() - kPadding;
    // At least one record is asked for even when it is larger than the room, and never more than
    // remain up to last_.
    const size_t want = std::min<size_t>(std::max<size_t>(room / length, 1), last_ - first_in_buffer_ + 1);
    const uint64_t at = xb::RecordPosition(table_, first_in_buffer_);
    size_t read = 0;
    if (window_ != nullptr) {
      const std::span<const uint8_t> mapped = window_->Map(at, want * length);
      records_ = mapped.data();
      read = mapped.size();
    } else {
      records_ = buffer_.data();
      if (xb::ReadTableBytes(table_, at, std::span(buffer_.data(), want * length), read) != 0) read = 0;
    }
    records_in_buffer_ = read / length;
    // A short read is not an error yet: the whole records it did return are handed out first, and
    // the next refill reports it.
    short_ = records_in_buffer_ < want;
    return Next(record, recno);
  }
  record = std::span<const uint8_t>(records_ + at_ * length, length);
  recno = first_in_buffer_ + static_cast<int32_t>(at_);
  ++at_;
  return true;
}

}  // namespace xbtool
