#pragma once
// What the program last saw of one table's files, to notice cheaply (one
// stat per file and look) that another program changed the table or put
// another file in its place.
//
//   (1) Changed: the table file's size or modification time moved. Every
//       writer writes the record after its memo, so every change another
//       program can see moves the table file's stamp.
//   (2) Replaced: the table, memo or index file under its name is another
//       file than the one seen (a sync tool writes a new copy and renames
//       it over the old). The program's open files are then the old ones,
//       which nobody will read again: the table must be opened anew.
//
// The program's own writes count as changes too: a look after them finds
// nothing to take, at the cost of reading the open notes once.
#include <QString>
#include <array>
#include <cstdint>

namespace qp {

class TableWatch {
 public:
  enum class Seen { Same, Changed, Replaced };

  TableWatch() = default;
  // The table file and the memo and index files beside it, as they are now.
  void reset(const QString& table, const QString& memo, const QString& index);
  // What happened since the last look (or reset); the files as they are
  // now are taken as seen.
  Seen look();
  // Forgets what was seen: the next look finds the files replaced (a
  // table that could not be opened again is tried again).
  void forget() { seen_ = {}; }

 private:
  struct Stamp {
    bool exists = false;
    uint64_t device = 0;
    uint64_t inode = 0;
    int64_t size = 0;
    int64_t modified_ns = 0;
    bool operator==(const Stamp&) const = default;
  };
  static Stamp StampOf(const QString& path);
  bool sameFiles(const std::array<Stamp, 3>& now) const;

  std::array<QString, 3> paths_;
  std::array<Stamp, 3> seen_;
};

}  // namespace qp
