#pragma once
// The search's memory of what every note says, for the whole run of the
// program: the caption and the plain text of the rich text of each record
// of notes.dbf and of Trash.dbf, folded for comparison (SearchText.h). The
// notes store owns it; the program prepares it while idle from start-up
// on, and every manager opened later searches with it, so the first word
// typed finds the work done.
//
// It reads the tables through files of its own (RecordScan), never
// through a table component, so it moves no dataset of the program's and
// can work in any idle moment. Each table's entries follow the program's
// own writes record by record (it watches WriteProtocol) and another
// program's changes by a raw pass that converts only what changed
// (TableTexts.h).
#include <QByteArray>
#include <QDeadlineTimer>
#include <QHash>
#include <QString>
#include <array>

#include "app/store/TableTexts.h"
#include "app/store/WriteProtocol.h"

namespace qp {

class NoteTextIndex : public WriteWatcher {
 public:
  enum class Table { Notes, Trash };

  explicit NoteTextIndex(const QString& programFolder);
  ~NoteTextIndex() override;
  NoteTextIndex(const NoteTextIndex&) = delete;
  NoteTextIndex& operator=(const NoteTextIndex&) = delete;

  // Idle work until `until` (at least one record's worth): true once both
  // tables' entries are true to their files.
  bool prepare(const QDeadlineTimer& until);
  // Before `table` is searched: its entries are made true to the file (a
  // raw pass over the records, when another program changed it), and the
  // notes whose text changed are converted as far as `until` allows; the
  // rest have no text until prepare() gets to them.
  void refresh(Table table, const QDeadlineTimer& until);
  // Whether refresh(table) would find a pass running (entries not all
  // read from the file as it is).
  bool settled(Table table) const { return !of(table).passRunning(); }
  // The folded text of a live record; nullptr when the record is deleted
  // or missing, or its text is not made yet.
  const FoldedText* text(Table table, int recNo) const { return of(table).text(recNo); }
  // The records of `table` up to `last` that are not deleted, in record
  // order, as the last refresh(table) found them.
  std::vector<int> liveRecords(Table table, int last) const { return of(table).liveRecords(last); }
  // Changes whenever a text or an entry does.
  quint64 generation() const;
  // Closes the files and reads nothing more: the program is ending (and
  // packs the trash, which wants no reader).
  void close();
  // Closes the files for a moment, for a command that must have the tables
  // alone (an index rebuilt); the next work opens them again and reads
  // every record as it is then.
  void releaseFiles();
  QString lastError() const;
  const TextCounters& counters() const { return counters_; }

  void beforeWrite(xb::TXbDbf& table) override;
  void afterWrite(xb::TXbDbf& table, int recNo, WriteOutcome outcome) override;

 private:
  TableTexts& of(Table table) { return *tables_[static_cast<size_t>(table)]; }
  const TableTexts& of(Table table) const { return *tables_[static_cast<size_t>(table)]; }
  // The table of ours that `table` is open on; nullptr for another file.
  TableTexts* watched(xb::TXbDbf& table);
  // Drops the texts no entry uses any more.
  void collect();

  std::array<std::string, 2> paths_;
  QHash<quint64, FoldedText> texts_;
  TextCounters counters_;
  std::array<std::unique_ptr<TableTexts>, 2> tables_;
  bool ended_ = false;
};

// The plain text of a stored memo (RTF, or Windows-1252 text).
QString PlainTextOfMemo(const QByteArray& memo);

}  // namespace qp
