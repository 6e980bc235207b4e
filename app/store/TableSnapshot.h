#pragma once
// A table's files (table, memo, index) read as they stand between two
// writes, while other programs, and other copies of Quillpad, keep the
// table open and go on writing it.
//
// Every writer of the engine changes a table file and its index only while
// it holds the append lock or a record lock, and a memo file only while it
// holds the memo file's lock. The snapshot holds them all at once: one lock
// over the append byte and every record region of the table file (so no
// record or append lock can be held or taken), and the memo lock. Then it
// reads the files whole and lets go. What it read is what a reader finds
// between two writes, never part of one. A writer meanwhile meets a refused
// lock, as it would meet another program's, and tries again later. The
// locks are held only while reading (milliseconds for a notes folder); the
// copies are written afterwards, without them.
//
// Its shared open keeps an exclusive open (a pack, an index rebuild) out
// while it reads, and such an open keeps the snapshot waiting.
#include <QByteArray>
#include <QList>
#include <QString>

namespace qp {

struct SnapshotFile {
  QString name;  // the file's name as it is on disk ("notes.dbt")
  QByteArray bytes;
};

struct TableSnapshot {
  QList<SnapshotFile> files;  // the table first, then its memo and index files
};

// Reads `tablePath` and the memo and index files beside it (".dbt",
// ".fpt", ".mdx", found as the engine finds them, in any case) under the
// locks above, waiting up to `waitMs` for other programs' locks to go.
// False with `error` naming the file and the cause.
bool ReadTableSnapshot(const QString& tablePath, int waitMs, TableSnapshot& out, QString& error);

// Writes every file of the snapshot into `folder` (which must exist) and
// flushes it to the disk. False with `error` naming the file and the cause.
bool WriteTableSnapshot(const TableSnapshot& snapshot, const QString& folder, QString& error);

}  // namespace qp
