#pragma once
// The dated backups of the notes folder: a copy of the three tables, each
// with its memo and index file, at most one a day, the newest few kept.
//
// Layout of the folder "Backup" of the notes folder:
//
//   Backup/Notes.dbf, .dbt, .mdx       the copy made at shutdown when
//                                      BackupFiles is on (not touched here)
//   Backup/YYYY-MM-DD/                 one generation, complete: notes,
//                                      Trash and defaults with their .dbt
//                                      and .mdx, names as in the notes folder
//   Backup/.YYYY-MM-DD.<pid>.partial/  a generation being written
//
// Invariants:
//   (1) A folder named by a date alone is complete: a generation is
//       written into its ".partial" folder, every file flushed, and only
//       then renamed to its date (one rename, which either happens whole
//       or not at all).
//   (2) Old generations are removed only after the new one is complete, so
//       a backup that fails (a full disk, a table another program keeps
//       locked) never leaves fewer generations than before.
//   (3) Two copies of Quillpad on one notes folder may make the same day's
//       generation at once: each writes its own ".partial" folder, the
//       first rename wins and the other copy drops its folder.
//   (4) Each table is read under the locks every writer respects
//       (TableSnapshot.h), so a generation holds no half-made write.
#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QDateTime>
#include <QString>
#include <optional>

namespace qp {

struct GenerationFolder {
  QString name;  // "2026-12-13"
  QDate date;
  QString path;  // the folder, without a trailing slash
};

class BackupGenerations {
  Q_DECLARE_TR_FUNCTIONS(BackupGenerations)

 public:
  explicit BackupGenerations(QString programFolder);

  // The complete generations, oldest first.
  QList<GenerationFolder> list() const;
  // The generation named `name`, if it is complete.
  std::optional<GenerationFolder> find(const QString& name) const;

  // Makes the generation of `day` unless it exists already, then removes
  // the oldest beyond `keep`. Waits up to `waitMs` for each table's
  // writers. False, with lastError(), when the generation could not be
  // made (nothing is removed then) or an old one could not be removed.
  bool make(QDate day, int keep, int waitMs = 5000);
  QString lastError() const { return last_error_; }

 private:
  bool write(const QString& partial, int waitMs);
  void removeOldest(int keep);
  void removeAbandoned();

  QString backup_;  // the Backup folder, without a trailing slash
  QString folder_;  // the notes folder, with a trailing slash
  QString last_error_;
};

// While the program runs without a stop, a generation is made every 24
// hours; the shutdown makes the day's generation when there is none yet.
class GenerationSchedule {
 public:
  // The run starts (the tables opened) at `now`.
  void started(const QDateTime& now) { next_ = now.addSecs(24 * 3600); }
  // True once 24 hours have passed since the start or the last generation
  // made while running; it then waits another 24 hours.
  bool dueWhileRunning(const QDateTime& now) {
    if (!next_.isValid() || now < next_) return false;
    next_ = now.addSecs(24 * 3600);
    return true;
  }

 private:
  QDateTime next_;
};

}  // namespace qp
