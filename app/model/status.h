#pragma once
// The run status of the copies of the program that use one notes folder:
// whether one of them ended without shutting down (a crash, a power cut,
// kill -9) and whether the tables are due to be packed.
//
// Each running copy keeps a run file of its own in the folder's ".running"
// subfolder, named after its host and process ("<host>.<pid>.run", the two
// also written inside for a person who looks), and holds a byte-range lock
// on it for its whole run. The lock goes when the process ends, however it
// ends, on this machine and, through the file server, on a network share.
// So another copy tells the two kinds of run file apart without asking the
// processes: one whose lock it can take belongs to a copy that ended
// without a clean stop; one whose lock is refused, to a copy that runs.
// A clean stop deletes its own run file. Nothing in Config.cfg says that a
// copy runs, so a second copy on the same folder starts as the first did.
//
// After an unclean stop the tables are packed (which also rebuilds their
// indexes from the records), but only when no other copy runs: a pack must
// have the tables to itself. Until then the dead copy's run file stays, so
// every later start and the running copy's checks know the recovery is due.
// Every 26th clean run packs the tables as well (Config.cfg [Status]
// LastPacked, counted by the clean stops of every copy).
//
// A folder the program cannot write (read-only, full) cannot take a run
// file; `unwritable` then says why, in the system's words.
//
// Config.cfg's TerminatedOK is still written 1 by a clean stop, for older
// versions of the program. A 0 there, left by an older version that did
// not stop, counts as an unclean stop while no run file is found.
#include <QString>
#include <QStringList>
#include <memory>
#include <string>
#include <thread>

namespace platform {
class File;
}

namespace qp {

struct RunStatus {
  bool uncleanStop = false;    // a copy ended without shutting down; its recovery is due
  bool packTables = false;     // pack the tables once they can be had alone
  bool othersRunning = false;  // another copy ran on the folder when this one started
  QString unwritable;          // why no run file could be written; "" when it could
};

class RunRecord {
 public:
  // Registers this copy as running on `programFolder` (which exists) and
  // reads what the other copies and Config.cfg say. The run file is
  // flushed to the disk on a thread of its own, while the start goes on;
  // every member below waits for it first, so `unwritable` tells of a
  // failed flush too.
  explicit RunRecord(QString programFolder);
  // Lets the lock go; the run file stays unless the run stopped cleanly,
  // so a run that ends without recordCleanStop counts as unclean.
  ~RunRecord();
  RunRecord(const RunRecord&) = delete;
  RunRecord& operator=(const RunRecord&) = delete;

  const RunStatus& status() const;
  // Whether a copy other than this one runs on the folder now.
  bool othersRunning() const;
  // The recovery is done: the dead copies' run files go. `packed`: the
  // tables were packed too; else the pack stays due for a later start.
  // Returns why Config.cfg could not be written, "" when it could.
  QString recovered(bool packed);
  // The tables were packed (the 26th clean run's pack); as recovered().
  QString packed();
  // An orderly end: counts the clean run in Config.cfg, and the run file
  // goes. False, with `error` set, when Config.cfg could not be written.
  bool recordCleanStop(QString* error);

 private:
  struct Found {
    QStringList dead;  // run files of copies that ended uncleanly
    int running = 0;   // copies that run now, this one left out
  };
  Found look() const;
  bool registerThisCopy();
  // Forgets this copy's run file after `why` it could not be written.
  void dropOwnFile(const QString& why) const;
  // Waits for the run file's flush, and takes its outcome.
  void settle() const;

  QString folder_;
  QString run_dir_;
  mutable QString own_file_;
  mutable std::unique_ptr<platform::File> own_;
  mutable RunStatus status_;
  // The flush of the run file, and what it found: the system's message, or
  // "" when the file is on the disk.
  mutable std::thread flush_;
  int flush_result_ = 0;
  std::string flush_error_;
  QStringList dead_;
  bool legacy_unclean_ = false;
};

QString ConfigFileIn(const QString& programFolder);

}  // namespace qp
