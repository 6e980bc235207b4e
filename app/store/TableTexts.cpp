#include "app/store/TableTexts.h"

#include <filesystem>
#include <string_view>

#include "app/store/NoteExtras.h"
#include "app/store/NoteTable.h"
#include "app/store/NoteTextIndex.h"
#include "app/model/SearchText.h"
#include "app/store/notes_fields.h"
#include "components/TableCodec.h"
#include "engine/table/error_state.h"

namespace qp {

namespace {

// Records per read of a pass: the pass looks at the clock after each.
constexpr int kRunRecords = 128;

quint64 KeyOf(std::string_view caption, std::string_view memo) {
  const quint64 a = std::hash<std::string_view>{}(caption);
  const quint64 b = std::hash<std::string_view>{}(memo);
  return a ^ (b + 0x9e3779b97f4a7c15ULL + (a << 6) + (a >> 2));
}

QString EngineText() { return QString::fromStdString(xb::ErrorText()); }

}  // namespace

TableTexts::TableTexts(std::string path, QHash<quint64, FoldedText>& texts, TextCounters& counters)
    : path_(std::move(path)), texts_(texts), counters_(counters) {}

TableTexts::Stamp TableTexts::stampNow() const {
  std::error_code error;
  Stamp stamp;
  stamp.size = std::filesystem::file_size(path_, error);
  if (error) return {};
  const auto time = std::filesystem::last_write_time(path_, error);
  if (error) return {};
  stamp.exists = true;
  stamp.time = time.time_since_epoch().count();
  return stamp;
}

void TableTexts::fail(const QString& what) {
  last_error_ = what;
  if (xb::ErrorCode() != 0) last_error_ += QStringLiteral(": ") + EngineText();
}

bool TableTexts::open() {
  // Opened afresh for every pass, so a table another program put in the
  // file's place (a copy renamed over it) is the one read.
  xb::ClearErrorCode();
  if (!scan_.Open(path_, xb::NotesTablesAreOem())) {
    fail(tr("The notes could not be read for the search"));
    return false;
  }
  caption_field_ = scan_.FieldNumber(field::kDesc);
  memo_field_ = scan_.FieldNumber(field::kMemo);
  return true;
}

void TableTexts::close() {
  scan_.Close();
  pass_ = Pass{};
  verified_ = false;
}

const FoldedText* TableTexts::text(int recNo) const {
  if (recNo < 1 || static_cast<size_t>(recNo) > entries_.size()) return nullptr;
  const Entry& entry = entries_[static_cast<size_t>(recNo - 1)];
  if (!entry.live) return nullptr;
  const auto it = texts_.constFind(entry.key);
  return it == texts_.constEnd() ? nullptr : &*it;
}

std::vector<int> TableTexts::liveRecords(int last) const {
  std::vector<int> records;
  records.reserve(static_cast<size_t>(live_));
  const size_t end = std::min(entries_.size(), static_cast<size_t>(std::max(last, 0)));
  for (size_t i = 0; i < end; ++i)
    if (entries_[i].live) records.push_back(static_cast<int>(i + 1));
  return records;
}

void TableTexts::addLiveKeys(QSet<quint64>& keys) const {
  for (const Entry& entry : entries_)
    if (entry.live) keys.insert(entry.key);
}

void TableTexts::setEntry(int recNo, Entry entry) {
  if (entries_.size() < static_cast<size_t>(recNo)) entries_.resize(static_cast<size_t>(recNo));
  Entry& old = entries_[static_cast<size_t>(recNo - 1)];
  if (old.live == entry.live && old.key == entry.key) return;
  live_ += int(entry.live) - int(old.live);
  old = entry;
  ++changes_;
}

void TableTexts::take(int recNo, bool convert) {
  ++counters_.recordsRead;
  if (scan_.Deleted(recNo)) {
    setEntry(recNo, {});
    return;
  }
  const std::string_view caption = caption_field_ > 0 ? scan_.Field(recNo, caption_field_) : std::string_view();
  std::string memo;
  if (memo_field_ > 0 && !scan_.ReadMemo(recNo, scan_.MemoBlock(recNo, memo_field_), memo)) {
    // A damaged memo is searched by its caption; the next change of the
    // record reads it again.
    fail(tr("A note's text could not be read for the search"));
  }
  const quint64 key = KeyOf(caption, memo);
  setEntry(recNo, {key, true});
  if (texts_.contains(key)) return;
  if (!convert) {
    unconverted_.push_back(recNo);
    return;
  }
  ++counters_.conversions;
  QByteArray text = QByteArray::fromStdString(memo);
  const NoteExtras extras = TakeNoteExtras(text);
  const QString typed = ChooseFieldText(TableCodec::decode(caption).trimmed(), extras.caption, xb::NotesTablesAreOem());
  texts_.insert(key, FoldedText(typed + '\n' + PlainTextOfMemo(text)));
  ++changes_;
}

void TableTexts::readAgain(int recNo) {
  if (!scan_.Read(recNo, 1)) {
    fail(tr("A note could not be read for the search"));
    return;
  }
  if (scan_.count() == 0) {
    setEntry(recNo, {});
    return;
  }
  take(recNo, true);
}

void TableTexts::passSome(const QDeadlineTimer& until, bool finish) {
  while (pass_.next <= pass_.count) {
    const int run = std::min(kRunRecords, pass_.count - pass_.next + 1);
    if (!scan_.Read(pass_.next, run)) {
      // The entries stay as they were; the next work starts a new pass.
      fail(tr("The notes could not be read for the search"));
      pass_ = Pass{};
      verified_ = false;
      return;
    }
    if (scan_.count() < run) pass_.count = pass_.next + scan_.count() - 1;
    for (int i = 0; i < scan_.count(); ++i) take(pass_.next + i, !until.hasExpired());
    pass_.next += scan_.count();
    if (!finish && until.hasExpired()) return;
  }
  // Records past the end are gone (a pack, or a shorter table put in
  // place), but for those the program appended since the pass began.
  const size_t end = static_cast<size_t>(std::max(pass_.count, pass_.appended));
  for (size_t n = end; n < entries_.size(); ++n) setEntry(int(n + 1), {});
  entries_.resize(end);
  expected_ = pass_.stamp;
  verified_ = true;
  pass_ = Pass{};
}

void TableTexts::convertSome(const QDeadlineTimer& until, bool atLeastOne) {
  while (!unconverted_.empty() && (atLeastOne || !until.hasExpired())) {
    const int recNo = unconverted_.back();
    unconverted_.pop_back();
    atLeastOne = false;
    // Read again rather than kept from the pass: its key then always
    // matches the bytes its text was made from.
    const Entry* entry = static_cast<size_t>(recNo) <= entries_.size() ? &entries_[size_t(recNo - 1)] : nullptr;
    if (entry && entry->live && !texts_.contains(entry->key)) readAgain(recNo);
  }
}

bool TableTexts::work(const QDeadlineTimer& until, bool forSearch) {
  const bool opened = !scan_.is_open();
  if (opened && !open()) return true;
  bool worked = false;
  if (!pass_.running) {
    const Stamp now = stampNow();
    if (!verified_ || now != expected_) {
      if (!opened && !open()) return true;
      const int count = scan_.RecordCount();
      if (count < 0) {
        fail(tr("The notes could not be read for the search"));
        return true;
      }
      pass_ = {true, now, 1, count};
      ++counters_.passes;
      last_error_.clear();
      // The pass reads every record again, those waiting included.
      written_.clear();
      unconverted_.clear();
    }
  }
  // The program's own writes first: few, and the search must see them. A
  // running pass reads those it has not reached yet.
  const std::set<int> written = std::move(written_);
  written_.clear();
  for (int recNo : written) {
    if (pass_.running && recNo >= pass_.next && recNo <= pass_.count) continue;
    readAgain(recNo);
    if (pass_.running) pass_.appended = std::max(pass_.appended, recNo);
    worked = true;
  }
  if (pass_.running) {
    passSome(until, forSearch);
    worked = true;
  }
  convertSome(until, !worked && !forSearch);
  return !pass_.running && unconverted_.empty() && written_.empty();
}

void TableTexts::beforeWrite() {
  // Only a file nobody else changed since it was read may take the stamp
  // the program's own write leaves.
  const Stamp& base = pass_.running ? pass_.stamp : expected_;
  clean_before_write_ = scan_.is_open() && (pass_.running || verified_) && stampNow() == base;
}

void TableTexts::afterWrite(int recNo, bool written) {
  if (written && clean_before_write_) (pass_.running ? pass_.stamp : expected_) = stampNow();
  clean_before_write_ = false;
  if (recNo > 0) written_.insert(recNo);
}

}  // namespace qp
