#include "tools/xbtool/export_writer.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <iostream>
#include <memory>
#include <span>
#include <system_error>
#include <thread>

#include "tools/xbtool/field_values.h"

namespace xbtool {
namespace {

// Room a record's line needs for everything but the fields the general
// way writes (CellWriter's Plain functions), its separators or keys
// included.
size_t LineRoom(const ExportLayout& layout) {
  size_t room = 16;
  for (size_t i = 0; i < layout.fields.size(); ++i) {
    const xb::FieldDesc& f = *layout.fields[i];
    room += layout.cells == CellFormat::kJson ? layout.keys[i].size() : 1;
    room += f.type == 'C'                    ? f.length + 18
            : f.type == 'N' || f.type == 'F' ? 16
            : f.type == 'D'                  ? 12
            : f.type == 'L'                  ? 8
                                             : 0;
  }
  return room;
}

// One record as a line of `layout`, `room` (LineRoom) bytes at a time. A
// memo that cannot be read is written as null and named in `messages`.
void AppendRecord(const ExportLayout& layout, size_t room, FieldReader& reader,
                  std::span<const uint8_t> record, int32_t recno, CellWriter& out, std::string& messages) {
  const bool json = layout.cells == CellFormat::kJson;
  const bool deleted = record[0] == '*';
  if (json) {
    // Every record of an array comes after a comma; the first one written
    // loses it (ExportWriter::Emit).
    out.Raw(layout.json_array ? ",\n{" : "{");
    if (layout.deleted) out.Raw(deleted ? "\"_deleted\":true," : "\"_deleted\":false,");
  } else if (layout.deleted) {
    out.Raw(deleted ? "true" : "false");
  }
  FieldValue value;
  std::string fault;
  // Most fields (plain text, numbers and dates) are written straight from
  // the record through the cursor; the others through FieldReader.
  char* o = out.Cursor(room);
  for (size_t i = 0; i < layout.fields.size(); ++i) {
    const xb::FieldDesc& f = *layout.fields[i];
    if (json) {
      std::memcpy(o, layout.keys[i].data(), layout.keys[i].size());
      o += layout.keys[i].size();
    } else if (i > 0 || layout.deleted) {
      *o++ = layout.separator;
    }
    const char* stored = reinterpret_cast<const char*>(record.data()) + f.offset;
    size_t length = f.length;
    char* end = nullptr;
    switch (f.type) {
      case 'C': end = out.PlainText(o, stored, length); break;
      case 'N':
      case 'F': end = out.PlainNumber(o, stored, length); break;
      case 'D': end = out.PlainDate(o, stored, length); break;
      case 'L': {
        // The word copied whole, with no branch on which it is (true and
        // false come at random).
        static constexpr char kWords[4][8] = {"", "null", "false", "true"};
        static constexpr uint8_t kLengths[4] = {0, 4, 5, 4};
        const int value = LogicalOf(length > 0 ? stored[0] : ' ');
        const int word = value < 0 ? (json ? 1 : 0) : 2 + value;
        std::memcpy(o, kWords[word], 8);
        end = o + kLengths[word];
        break;
      }
      default: break;
    }
    if (end != nullptr) {
      o = end;
      continue;
    }
    out.Advance(o);
    if (f.type == 'C') {
      out.Text(std::string_view(stored, length));
      o = out.Cursor(room);
      continue;
    }
    if (!reader.Read(f, record, value, fault))
      messages +=
          "xbtool: record " + std::to_string(recno) + ", " + layout.names[i] + ": " + fault + "\n";
    switch (value.kind) {
      case FieldValue::Kind::kNull:
        if (json) out.Raw("null");
        break;
      case FieldValue::Kind::kLogical:
        out.Raw(value.logical ? "true" : "false");
        break;
      case FieldValue::Kind::kNumber:
        out.Number(value.text);
        break;
      case FieldValue::Kind::kDate:
        if (json) out.Raw('"');
        out.Raw(value.text);
        if (json) out.Raw('"');
        break;
      case FieldValue::Kind::kText:
        out.Text(value.text);
        break;
    }
    o = out.Cursor(room);
  }
  out.Advance(o);
  if (json)
    out.Raw(layout.json_array ? "}" : "}\n");
  else
    out.Raw('\n');
}

}  // namespace

ExportWriter::ExportWriter(xb::DbfFile& table, const ExportLayout& layout,
                           const platform::PageCodec& page, std::vector<xb::MemoFile*> memos,
                           std::FILE* file, std::function<bool()> start)
    : table_(table),
      layout_(layout),
      page_(page),
      memos_(std::move(memos)),
      file_(file),
      start_(std::move(start)) {
  if (memos_.empty()) memos_.push_back(nullptr);
}

bool ExportWriter::Run() {
  // Made here, before any thread starts: a stream sets how the table is read.
  std::vector<std::unique_ptr<RecordStream>> streams;
  for (size_t i = 0; i < memos_.size(); ++i) {
    streams.push_back(std::make_unique<RecordStream>(table_));
    for (size_t k = 0; k < kOutputsPerThread; ++k)
      free_outputs_.push_back(std::make_unique<Output>(file_, layout_.cells, page_));
  }
  std::vector<std::thread> helpers;
  for (size_t i = 1; i < memos_.size(); ++i) {
    try {
      helpers.emplace_back(&ExportWriter::Work, this, memos_[i], std::ref(*streams[i]));
    } catch (const std::system_error&) {
      break;  // the threads running share the batches
    }
  }
  Work(memos_[0], *streams[0]);
  for (std::thread& helper : helpers) helper.join();
  return !failed_;
}

void ExportWriter::Work(xb::MemoFile* memo, RecordStream& plain_stream) {
  // The table and memos read in place through windows of the files where
  // they can be mapped; a stretch of records that a window cannot vouch
  // for (the file was cut short meanwhile) is formatted again from reads,
  // which give the whole records before the cut and then the error.
  const std::unique_ptr<platform::FileWindow> table_window = table_.file->OpenWindow();
  const std::unique_ptr<platform::FileWindow> memo_window =
      memo != nullptr ? memo->file().OpenWindow() : nullptr;
  RecordStream mapped_stream(table_, table_window.get());
  FieldReader mapped_reader(memo, memo_window.get());
  FieldReader plain_reader(memo);
  const auto intact = [&] {
    // Both asked: each starts over when asked.
    const bool table_intact = table_window->Intact();
    return (memo_window == nullptr || memo_window->Intact()) && table_intact;
  };
  const size_t room = LineRoom(layout_);
  std::span<const uint8_t> record;
  int32_t recno = 0;
  while (!stopped_) {
    std::unique_ptr<Output> output = TakeOutput();
    CellWriter& out = output->out;
    const int64_t batch = next_batch_.fetch_add(1);
    const int64_t first = 1 + batch * kBatch;
    if (first > table_.record_count) {
      std::lock_guard lock(mutex_);
      free_outputs_.push_back(std::move(output));
      return;
    }
    const auto last = static_cast<int32_t>(std::min<int64_t>(first + kBatch - 1, table_.record_count));
    bool in_turn = false;
    bool mapped = table_window != nullptr;
    auto from = static_cast<int32_t>(first);  // the first record not written out
    while (!stopped_) {
      RecordStream& stream = mapped ? mapped_stream : plain_stream;
      FieldReader& reader = mapped ? mapped_reader : plain_reader;
      stream.Restart(from, last);
      bool again = false;  // what was read in place is not to be trusted
      while (stream.Next(record, recno)) {
        if (record[0] == '*' && !layout_.deleted) continue;
        AppendRecord(layout_, room, reader, record, recno, out, output->messages);
        if (out.size() >= (in_turn ? CellWriter::kFlushAt : kHoldAt)) {
          if (mapped && !intact()) {
            again = true;
            break;
          }
          // A batch holds its output until its turn comes; past kHoldAt it
          // waits for its turn and then writes as it goes.
          if (!in_turn) WaitTurn(batch);
          in_turn = true;
          Emit(*output);
          from = recno + 1;
          if (stopped_) break;
        }
      }
      if (again || (mapped && !intact())) {
        out.Clear();
        output->messages.clear();
        mapped = false;
        continue;
      }
      if (!stream.error().empty()) {
        output->messages += "xbtool: " + stream.error() + "\n";
        output->unreadable = true;
      }
      break;
    }
    Finish(batch, std::move(output), in_turn);
  }
}

std::unique_ptr<ExportWriter::Output> ExportWriter::TakeOutput() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return !free_outputs_.empty(); });
  std::unique_ptr<Output> output = std::move(free_outputs_.back());
  free_outputs_.pop_back();
  return output;
}

void ExportWriter::WaitTurn(int64_t batch) {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return turn_ == batch && !writing_; });
  writing_ = true;
}

void ExportWriter::Finish(int64_t batch, std::unique_ptr<Output> output, bool in_turn) {
  std::unique_lock lock(mutex_);
  finished_.emplace(batch, std::move(output));
  if (!in_turn) {
    // Whoever writes now, or will write the batch before this one, writes
    // this one after it.
    if (writing_ || turn_ != batch) return;
    writing_ = true;
  }
  // Writes the finished batches in turn, the lock let go meanwhile.
  for (auto next = finished_.find(turn_); next != finished_.end(); next = finished_.find(turn_)) {
    std::unique_ptr<Output> done = std::move(next->second);
    finished_.erase(next);
    lock.unlock();
    Emit(*done);
    if (done->unreadable) stopped_ = true;  // the records after the fault are not written
    done->unreadable = false;
    lock.lock();
    free_outputs_.push_back(std::move(done));
    ++turn_;
    changed_.notify_all();
  }
  writing_ = false;
  changed_.notify_all();
}

void ExportWriter::Emit(Output& output) {
  CellWriter& out = output.out;
  if (start_ && !stopped_) {
    if (!start_()) output_failed_ = failed_ = stopped_ = true;
    start_ = nullptr;
  }
  if (!stopped_) {
    if (!output.messages.empty()) {
      std::cerr << output.messages;
      failed_ = true;
    }
    const size_t skip = layout_.json_array && !wrote_records_ ? 1 : 0;  // the first record's comma
    if (out.size() > 0) wrote_records_ = true;
    if (!out.Flush(skip)) output_failed_ = failed_ = stopped_ = true;
  }
  out.Clear();
  output.messages.clear();
}

}  // namespace xbtool
