/*
 * Stats the table, memo and index files so that a later look can tell whether the table changed or
 * any of the three files was replaced. reset takes the first stamps, and each look compares fresh
 * stamps with them and then keeps the fresh ones as seen.
 */
#include "app/store/TableWatch.h"

#include <QFile>
#include <sys/stat.h>

namespace qp {

TableWatch::Stamp TableWatch::StampOf(const QString& path) {
  Stamp stamp;
  struct stat st {};
  // A missing file or an empty path leaves every field at zero with exists false, so two missing
  // files compare alike.
  if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0) return stamp;
  stamp.exists = true;
  stamp.device = static_cast<uint64_t>(st.st_dev);
  stamp.inode = static_cast<uint64_t>(st.st_ino);
  stamp.size = static_cast<int64_t>(st.st_size);
  // Whole nanoseconds: 5 s and 20 ns give 5,000,000,020.
  stamp.modified_ns = static_cast<int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
  return stamp;
}

void TableWatch::reset(const QString& table, const QString& memo, const QString& index) {
  paths_ = {table, memo, index};
  for (size_t i = 0; i < paths_.size(); ++i) seen_[i] = StampOf(paths_[i]);
}

bool TableWatch::sameFiles(const std::array<Stamp, 3>& now) const {
  for (size_t i = 0; i < now.size(); ++i)
    if (now[i].exists != seen_[i].exists || now[i].device != seen_[i].device || now[i].inode != seen_[i].inode)
      return false;
  return true;
}

TableWatch::Seen TableWatch::look() {
  std::array<Stamp, 3> now;
  for (size_t i = 0; i < paths_.size(); ++i) now[i] = StampOf(paths_[i]);
  const bool replaced = !sameFiles(now);
  // Only the table file's size and time count as a change; the memo and index stamps serve the
  // replaced test alone.
  const bool changed = now[0].size != seen_[0].size || now[0].modified_ns != seen_[0].modified_ns;
  seen_ = now;
  // Replaced takes precedence over Changed when both hold.
  if (replaced) return Seen::Replaced;
  return changed ? Seen::Changed : Seen::Same;
}

}  // namespace qp
