#pragma once
// What the restore dialog and `quillpad --restore` ask of the dated
// backups (Backup/YYYY-MM-DD, kept by the notes store): which there are,
// the notes one holds, and copies of some of them put back among the notes.
// XbBackupStore implements it over the tables.
#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace qp {

struct BackupGenerationInfo {
  QString name;   // the folder's name, "2026-12-13": what --restore takes
  QDate date;
  int notes = -1; // notes in it; -1 when its notes table cannot be read
};

struct BackupNote {
  int recNo = 0;     // record number in the generation's notes.dbf
  QString caption;
  QString text;      // the note's plain text
  QDate created;
  QDate reminder;    // invalid when the note has no reminder
};

// The first words of a note's text, on one line, for lists.
QString FirstWords(const QString& text, int maxChars = 60);

class BackupStore {
 public:
  virtual ~BackupStore() = default;
  // The generations, newest first.
  virtual QList<BackupGenerationInfo> generations() = 0;
  // The notes of one generation in record order; nullopt with lastError()
  // when it cannot be read.
  virtual std::optional<QList<BackupNote>> notes(const QString& generation) = 0;
  // Appends a copy of each note (by its recNo in the generation) to the
  // notes, hidden, as a trashed note comes back; no note already there is
  // touched. Returns how many were restored; lastError() names each one
  // that was not.
  virtual int restore(const QString& generation, const QList<int>& recNos) = 0;
  virtual QString lastError() const = 0;
};

}  // namespace qp
