#include "app/model/BackupStore.h"

namespace qp {

QString FirstWords(const QString& text, int maxChars) {
  const QString line = text.simplified();
  if (line.size() <= maxChars) return line;
  // Cut at the last space before the limit, so no word is cut in half.
  qsizetype cut = line.lastIndexOf(' ', maxChars);
  if (cut <= 0) cut = maxChars;
  return line.left(cut) + QChar(0x2026);
}

}  // namespace qp
