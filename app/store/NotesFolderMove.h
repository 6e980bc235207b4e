#pragma once
// Moves the notes from one folder to another, whole or not at all.
//
// The three tables are held through the engine, exclusively, while their
// files are copied, so no other program writes them halfway through a copy
// (one that has them open makes the move refuse, naming the table). Every
// file goes first into a staging folder inside the target, is flushed to
// the disk and compared by size; only then is each renamed into place. A
// failure at any step removes what the move made in the target and leaves
// the old folder as it was. Only after every file is in place are the old
// ones removed.
#include <QString>

namespace qp {

struct FolderMove {
  bool moved = false;
  // Why the move did not happen, or (moved) what of the old folder could
  // not be removed.
  QString message;
};

// Moves the tables (notes, Trash, defaults with their memo and index
// files), Config.cfg and Backup/ from `from` to `to`. Refuses a target that
// already holds notes or a Config.cfg of its own.
FolderMove MoveNotesFolder(const QString& from, const QString& to);

}  // namespace qp
