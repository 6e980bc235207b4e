#include "tools/xbtool/export_writer.h"

#include <algorithm>
#include <functional>
#include <iostream>
#include <memory>
#include <span>
#include <system_error>
#include <thread>

#include "tools/xbtool/field_values.h"

namespace xbtool {
namespace {

// One record as a line of `layout`. A memo that cannot be read is written
// as null and named in `messages`.
void AppendRecord(const ExportLayout& layout, FieldReader& reader, std::span<const uint8_t> record,
                  int32_t recno, CellWriter& out, std::string& messages) {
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
  for (size_t i = 0; i < layout.fields.size(); ++i) {
    const xb::FieldDesc& f = *layout.fields[i];
    if (json)
      out.Raw(layout.keys[i]);
    else if (i > 0 || layout.deleted)
      out.Raw(layout.separator);
    if (f.type == 'C') {
      out.FieldText(reinterpret_cast<const char*>(record.data()) + f.offset, f.length);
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
        out.Raw(value.text);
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
  }
  if (json)
    out.Raw(layout.json_array ? "}" : "}\n");
  else
    out.Raw('\n');
}

}  // namespace

ExportWriter::ExportWriter(xb::DbfFile& table, const ExportLayout& layout,
                           const platform::PageCodec& page, std::vector<xb::MemoFile*> memos,
                           std::FILE* file)
    : table_(table), layout_(layout), page_(page), memos_(std::move(memos)), file_(file) {
  if (memos_.empty()) memos_.push_back(nullptr);
}

bool ExportWriter::Run() {
  // Made here, before any thread starts: a stream sets how the table is read.
  std::vector<std::unique_ptr<RecordStream>> streams;
  for (size_t i = 0; i < memos_.size(); ++i)
    streams.push_back(std::make_unique<RecordStream>(table_));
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
  CellWriter out(file_, layout_.cells, page_);
  std::string messages;
  std::span<const uint8_t> record;
  int32_t recno = 0;
  for (;;) {
    const int64_t batch = next_batch_.fetch_add(1);
    const int64_t first = 1 + batch * kBatch;
    if (first > table_.record_count) return;
    const auto last = static_cast<int32_t>(std::min<int64_t>(first + kBatch - 1, table_.record_count));
    bool in_turn = false;
    bool unreadable = false;
    bool mapped = table_window != nullptr;
    auto from = static_cast<int32_t>(first);  // the first record not written out
    while (!stopped_) {
      RecordStream& stream = mapped ? mapped_stream : plain_stream;
      FieldReader& reader = mapped ? mapped_reader : plain_reader;
      stream.Restart(from, last);
      bool again = false;  // what was read in place is not to be trusted
      while (stream.Next(record, recno)) {
        if (record[0] == '*' && !layout_.deleted) continue;
        AppendRecord(layout_, reader, record, recno, out, messages);
        if (out.size() >= (in_turn ? CellWriter::kFlushAt : kHoldAt)) {
          if (mapped && !intact()) {
            again = true;
            break;
          }
          // A batch holds its output until its turn comes; past kHoldAt it
          // waits for its turn and then writes as it goes.
          if (!in_turn) WaitTurn(batch);
          in_turn = true;
          Emit(out, messages);
          from = recno + 1;
          if (stopped_) break;
        }
      }
      if (again || (mapped && !intact())) {
        out.Clear();
        messages.clear();
        mapped = false;
        continue;
      }
      if (!stream.error().empty()) {
        messages += "xbtool: " + stream.error() + "\n";
        unreadable = true;
      }
      break;
    }
    if (!in_turn) WaitTurn(batch);
    Emit(out, messages);
    if (unreadable) stopped_ = true;  // the records after the fault are not written
    EndTurn(batch);
  }
}

void ExportWriter::WaitTurn(int64_t batch) {
  std::unique_lock lock(mutex_);
  turn_ended_.wait(lock, [&] { return turn_ == batch; });
}

void ExportWriter::EndTurn(int64_t batch) {
  {
    std::lock_guard lock(mutex_);
    turn_ = batch + 1;
  }
  turn_ended_.notify_all();
}

void ExportWriter::Emit(CellWriter& out, std::string& messages) {
  if (!stopped_) {
    if (!messages.empty()) {
      std::cerr << messages;
      failed_ = true;
    }
    const size_t skip = layout_.json_array && !wrote_records_ ? 1 : 0;  // the first record's comma
    if (out.size() > 0) wrote_records_ = true;
    if (!out.Flush(skip)) output_failed_ = failed_ = stopped_ = true;
  }
  out.Clear();
  messages.clear();
}

}  // namespace xbtool
