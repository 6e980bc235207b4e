#include "app/store/NoteTextIndex.h"

#include <QSet>
#include <filesystem>

#include "app/store/EngineUiHooks.h"
#include "app/model/ProgramFolder.h"
#include "app/store/RtfPlainText.h"
#include "components/TableCodec.h"
#include "engine/dataset/uxbfds.h"
#include "richtext/RtfReader.h"

namespace qp {

namespace {

bool SameFile(const std::string& a, const std::string& b) {
  namespace fs = std::filesystem;
  if (fs::path(a).lexically_normal() == fs::path(b).lexically_normal()) return true;
  std::error_code error;
  return fs::equivalent(a, b, error) && !error;
}

}  // namespace

QString PlainTextOfMemo(const QByteArray& memo) {
  if (RtfReader::looksLikeRtf(memo)) return RtfPlainText(memo);
  return TableCodec::decode(memo);
}

NoteTextIndex::NoteTextIndex(const QString& programFolder) {
  QString folder = programFolder;
  if (!folder.endsWith('/')) folder += '/';
  paths_ = {fileIn(folder, QStringLiteral("notes.dbf")).toStdString(),
            fileIn(folder, QStringLiteral("Trash.dbf")).toStdString()};
  for (size_t i = 0; i < tables_.size(); ++i) tables_[i] = std::make_unique<TableTexts>(paths_[i], texts_, counters_);
  WatchWrites(this);
}

NoteTextIndex::~NoteTextIndex() { UnwatchWrites(this); }

bool NoteTextIndex::prepare(const QDeadlineTimer& until) {
  if (ended_) return true;
  if (EngineUiHooks::EngineWaiting()) return false;
  bool done = true;
  for (auto& table : tables_) {
    done = table->work(until, false) && done;
    // The next table waits for the next slice once this one used it up.
    if (until.hasExpired() && !done) break;
  }
  collect();
  return done;
}

void NoteTextIndex::refresh(Table table, const QDeadlineTimer& until) {
  // While an engine command waits, the search answers from the index as
  // it stands.
  if (ended_ || EngineUiHooks::EngineWaiting()) return;
  of(table).work(until, true);
  collect();
}

quint64 NoteTextIndex::generation() const {
  quint64 sum = static_cast<quint64>(counters_.conversions);
  for (const auto& table : tables_) sum += table->changes();
  return sum;
}

void NoteTextIndex::close() {
  releaseFiles();
  ended_ = true;
}

void NoteTextIndex::releaseFiles() {
  for (auto& table : tables_) table->close();
}

QString NoteTextIndex::lastError() const {
  for (const auto& table : tables_)
    if (!table->lastError().isEmpty()) return table->lastError();
  return {};
}

void NoteTextIndex::collect() {
  // Every change of a note leaves its old text behind; such texts are kept
  // while few, for a note that comes back (restored, or a table copied
  // back), and dropped once they would double the memory.
  int live = 0;
  for (const auto& table : tables_) live += table->liveCount();
  if (texts_.size() <= 2 * live + 256) return;
  QSet<quint64> keep;
  for (const auto& table : tables_) table->addLiveKeys(keep);
  for (auto it = texts_.begin(); it != texts_.end();) it = keep.contains(it.key()) ? std::next(it) : texts_.erase(it);
}

TableTexts* NoteTextIndex::watched(xb::TXbDbf& table) {
  const std::string& file = table.DbfFileName();
  for (size_t i = 0; i < paths_.size(); ++i)
    if (SameFile(file, paths_[i])) return tables_[i].get();
  return nullptr;
}

void NoteTextIndex::beforeWrite(xb::TXbDbf& table) {
  if (TableTexts* texts = watched(table)) texts->beforeWrite();
}

void NoteTextIndex::afterWrite(xb::TXbDbf& table, int recNo, WriteOutcome outcome) {
  if (TableTexts* texts = watched(table)) texts->afterWrite(recNo, outcome == WriteOutcome::Written);
}

}  // namespace qp
