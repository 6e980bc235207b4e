#pragma once
// The text of every note of one table (notes.dbf or Trash.dbf) for the
// search, by record number, and the work of keeping it true to the file.
//
// Each live record's entry is the key of its caption and memo bytes (a
// 64-bit hash); the folded text (SearchText.h) of a key lives in a cache
// the two tables share. Turning RTF into text is by far the slowest step,
// so it happens once per distinct caption and memo: a note that moves to
// another record number (a pack, a trash and restore, a table copied back)
// finds its text under the same key.
//
// What has to be read again is told three ways:
//   (1) The program's own writes name their record (WriteWatcher); that
//       record alone is read again.
//   (2) The table file's stamp (size and modification time) tells whether
//       anyone else wrote. Every writer posts the record after writing its
//       memo, so the table file changes with every change a reader can
//       see; the memo file is not watched, as the program's own memo
//       writes come before the lock that announces them.
//   (3) When the stamp moved and the program's own writes do not account
//       for it, a pass reads every record raw (RecordScan) and compares
//       keys: a few tens of milliseconds for 10,000 notes, with no
//       conversion but for the records whose key is new.
//
// Invariants, between calls:
//   (1) Outside a pass, every entry was read after the file had the stamp
//       `expected_` (or was read again after a write of the program's own).
//   (2) During a pass, entries below pass_.next are as (1); those from it
//       on may still be the previous file's, so the search finishes the
//       pass before it trusts them.
//   (3) A live entry whose key has no text is listed in unconverted_.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHash>
#include <QSet>
#include <QString>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "app/model/SearchText.h"
#include "engine/dataset/record_scan.h"

namespace qp {

struct TextCounters {
  qint64 conversions = 0;  // captions and memos turned into folded text
  qint64 recordsRead = 0;  // records read raw (by passes and one by one)
  qint64 passes = 0;       // passes over a whole table
};

class TableTexts {
  Q_DECLARE_TR_FUNCTIONS(TableTexts)

 public:
  TableTexts(std::string path, QHash<quint64, FoldedText>& texts, TextCounters& counters);

  // Does what is due until `until`: records the program wrote, then a
  // pass (started when the stamp moved), then conversions. Idle work
  // (`forSearch` false) always does at least one record's worth, so it
  // gets on however short its slices. Before a search (`forSearch`) a
  // running pass is read to its end whatever the time, and only the
  // conversions wait for later. True once every entry is true to the file.
  bool work(const QDeadlineTimer& until, bool forSearch);
  bool passRunning() const { return pass_.running; }
  // The folded text of a live record; nullptr for a deleted or missing
  // record, and for one whose text is not made yet.
  const FoldedText* text(int recNo) const;
  // Bumped by every entry that changes.
  quint64 changes() const { return changes_; }
  int liveCount() const { return live_; }
  // The live records up to `last`, in record order.
  std::vector<int> liveRecords(int last) const;
  void addLiveKeys(QSet<quint64>& keys) const;
  // Closes the files; the next work opens them again.
  void close();
  QString lastError() const { return last_error_; }

  void beforeWrite();
  void afterWrite(int recNo, bool written);

 private:
  struct Stamp {
    bool exists = false;
    std::uintmax_t size = 0;
    qint64 time = 0;
    bool operator==(const Stamp&) const = default;
  };
  struct Entry {
    quint64 key = 0;
    bool live = false;
  };
  struct Pass {
    bool running = false;
    Stamp stamp;  // the file's when the pass began
    int next = 0;
    int count = 0;
    int appended = 0;  // the last record the program appended during the pass
  };

  Stamp stampNow() const;
  bool open();
  void fail(const QString& what);
  // The entry of record `recNo` from the records the scan has read;
  // converts its text when `convert`, else lists it as unconverted.
  void take(int recNo, bool convert);
  void setEntry(int recNo, Entry entry);
  void readAgain(int recNo);
  // Reads the pass's next records; false when the pass must wait.
  void passSome(const QDeadlineTimer& until, bool finish);
  void convertSome(const QDeadlineTimer& until, bool atLeastOne);

  std::string path_;
  QHash<quint64, FoldedText>& texts_;
  TextCounters& counters_;
  xb::RecordScan scan_;
  int caption_field_ = 0;
  int memo_field_ = 0;
  Stamp expected_;
  bool verified_ = false;
  bool clean_before_write_ = false;
  Pass pass_;
  std::vector<Entry> entries_;  // record n at n - 1
  std::set<int> written_;
  std::vector<int> unconverted_;
  quint64 changes_ = 0;
  int live_ = 0;
  QString last_error_;
};

}  // namespace qp
