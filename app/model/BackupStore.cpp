/*
 * Converts between a backup note's id and its command-line number, and words a generation's trash
 * count.
 */
#include "app/model/BackupStore.h"

#include <algorithm>

#include <QCoreApplication>

namespace qp {

QString TrashCountText(int trashed) {
  // Any negative count, not only -1, gives the unreadable wording.
  if (trashed < 0) return QCoreApplication::translate("BackupStore", "its trash cannot be read");
  return QCoreApplication::translate("BackupStore", "%n in the trash", nullptr, trashed);
}

QString BackupNoteNumber(const BackupNoteId& id) {
  return (id.trashed ? QStringLiteral("t") : QString()) + QString::number(id.recNo);
}

std::optional<BackupNoteId> ParseBackupNoteNumber(const QString& text) {
  const bool trashed = text.startsWith('t');
  const QString digits = trashed ? text.mid(1) : text;
  // Digits only: toInt() would take "+3" or " 3" too.
  const auto isDigit = [](QChar c) { return c >= '0' && c <= '9'; };
  // At most nine digits keep toInt within int range; "t" alone leaves no digits and is refused.
  if (digits.isEmpty() || digits.size() > 9 || !std::all_of(digits.begin(), digits.end(), isDigit))
    return std::nullopt;
  const int recNo = digits.toInt();
  // Rejects zero, as in "0" or "t00".
  if (recNo < 1) return std::nullopt;
  return BackupNoteId{recNo, trashed};
}

}  // namespace qp
