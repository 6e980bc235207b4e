#pragma once
// What the restore dialog and `quillpad --restore` ask of the dated
// backups (Backup/YYYY-MM-DD, kept by the notes store): which there are,
// the notes one holds, and copies of some of them put back among the notes.
// XbBackupStore implements it over the tables.
#include <QDate>
#include <QList>
#include <QString>
#include <optional>

#include "app/model/NoteTitle.h"

namespace qp {

struct BackupGenerationInfo {
  QString name;   // the folder's name, "2026-12-13": what --restore takes
  QDate date;
  int notes = -1; // notes in it; -1 when its notes table cannot be read
  int trashed = 0;  // notes in its trash; -1 when its trash cannot be read
};

// One note of a generation: a record of its notes.dbf, or of its Trash.dbf
// (a note trashed, and the trash emptied, on the day the generation was
// made is there only). A plain number names a record of notes.dbf, as it
// always has.
struct BackupNoteId {
  BackupNoteId(int recNo = 0, bool trashed = false) : recNo(recNo), trashed(trashed) {}  // NOLINT: a number is a note
  int recNo;
  bool trashed;
  friend bool operator==(const BackupNoteId&, const BackupNoteId&) = default;
};

// The number a note has on the command line: "3" in notes.dbf, "t3" in the
// trash; and back. nullopt for anything else ("0", "t", "x3").
QString BackupNoteNumber(const BackupNoteId& id);
std::optional<BackupNoteId> ParseBackupNoteNumber(const QString& text);

struct BackupNote {
  int recNo = 0;     // record number in the generation's notes.dbf, or Trash.dbf
  QString caption;
  QString text;      // the note's plain text
  QDate created;
  QDate reminder;    // invalid when the note has no reminder
  bool trashed = false;  // from the generation's trash

  BackupNoteId id() const { return {recNo, trashed}; }
};

// "2 in the trash", for a generation's line in lists; what -1 means.
QString TrashCountText(int trashed);

// How much of a note's first words the backup lists show (FirstWords).
inline constexpr int kBackupListChars = 60;

class BackupStore {
 public:
  virtual ~BackupStore() = default;
  // The generations, newest first.
  virtual QList<BackupGenerationInfo> generations() = 0;
  // The notes of one generation in record order, then the notes of its
  // trash; nullopt with lastError() when its notes cannot be read. A trash
  // that cannot be read leaves its notes out, and lastError() says so; it
  // is empty when everything was read.
  virtual std::optional<QList<BackupNote>> notes(const QString& generation) = 0;
  // Appends a copy of each note to the notes, hidden, as a trashed note
  // comes back; no note already there is touched. Returns how many were
  // restored; lastError() names each one that was not.
  virtual int restore(const QString& generation, const QList<BackupNoteId>& ids) = 0;
  virtual QString lastError() const = 0;
};

}  // namespace qp
