#pragma once
// The pack journal: how a Pack switches a table, its memo file and its
// index file to their packed versions so that a crash at any moment leaves
// either all old files or all new ones once the table is next opened.
//
// Pack writes the packed files beside the table under side names
// ("<base>.$PD" table, "<base>.$PM" memo, "<base>.$PX" index); no other
// dBASE program looks at those extensions. When all of them are complete
// and flushed it writes the journal "<base>.$PK":
//
//   QUILLPAD PACK 1
//   <side name>|<name it replaces>      one line per file, memo and index
//   ...                                 first, the table last
//   END
//
// Only names without folder are stored, so a folder moved after a crash
// still recovers. The journal is flushed before the first rename: it is
// the commit point.
//
//   before the journal is complete   the old files are untouched; the side
//                                    files are garbage, removed by the next
//                                    open or Pack (RemovePackSideFiles)
//   journal complete                 every side file still present is
//                                    renamed over its target (renames are
//                                    atomic, so each target is old or new),
//                                    then the journal is deleted
//
// Who may touch what, between processes:
//   (1) A Pack holds the table open exclusively from its first side file to
//       the end, across the renames: it keeps the packed table's own handle,
//       which the last rename makes the table. Whatever the table's name
//       names meanwhile, no other open gets it.
//   (2) Whoever carries out a journal (the Pack itself, or an open that
//       finds one after a crash) holds the journal open exclusively from
//       reading it until it is deleted. A journal another open holds is
//       being carried out right now: the table is "in use" (32) until it
//       is gone, and nobody else renames, deletes or starts over meanwhile.
//   (3) A journal is carried out without the table to itself: its renames
//       only ever replace old files by packed ones, and every open of the
//       table finishes the journal (or reads the packed files) before it
//       reads anything, so no open can be left with a mix. Side files
//       without a complete journal are removed only by an open that has
//       the table to itself, since a live Pack may be writing them.
//   (4) Where the journal cannot be carried out (a folder that may not be
//       written), a read-only open reads the packed files under their side
//       names, and a read-write open is refused and says why.
#include <memory>
#include <string>
#include <vector>

#include "engine/table/status.h"
#include "platform/file.h"

namespace xb {

struct FileSwitch {
  std::string side;    // full path of the packed file
  std::string target;  // full path of the file it replaces
};

// The side name Pack uses for the table at `table_path`; `kind` is
// "table", "memo", "index" or "journal".
std::string PackSideName(const std::string& table_path, const std::string& kind);

enum class JournalState {
  kNone,        // no journal
  kIncomplete,  // left by a Pack that stopped before its commit point
  kComplete,    // committed: waiting to be carried out
  kBusy,        // held by another open that is carrying it out
};
JournalState PendingJournal(const std::string& table_path);

// Deletes side files and a journal that no complete Pack left behind.
// REQUIRES: the table is open exclusively (no live Pack can be writing them).
void RemovePackSideFiles(const std::string& table_path);

// Writes and flushes the journal naming `switches`, in the order given, and
// keeps it open in `held` (promise 2). `switches` then name the files as
// the journal does: in the table's folder.
Status WritePackJournal(const std::string& table_path, std::vector<FileSwitch>& switches,
                        std::unique_ptr<platform::File>& held);

// Renames every side file still present over its target, in order.
Status SwitchPackedFiles(const std::vector<FileSwitch>& switches);

// Deletes the journal of `table_path` once its files are switched. One
// already gone is no failure.
void DeletePackJournal(const std::string& table_path);

// What the open of a table found.
struct PackRecovery {
  bool finished = false;  // a complete journal was carried out
  bool undone = false;    // an incomplete one was thrown away
  // A complete journal that cannot be carried out here (promise 4): the
  // packed files still under their side names, for a read-only open.
  std::vector<FileSwitch> unfinished;
};
// Finishes or undoes a Pack that was interrupted, before the table at
// `table_path` is opened. Fails with 32 while another open carries the
// journal out, and with the rename's code where it cannot be carried out
// and `read_only` is false.
Result<PackRecovery> RecoverUnfinishedPack(const std::string& table_path, bool read_only);

// `path` or, when an unfinished journal replaces it, the side file that
// holds its packed version (promise 4).
std::string PackedFileFor(const std::vector<FileSwitch>& unfinished, const std::string& path);

}  // namespace xb
