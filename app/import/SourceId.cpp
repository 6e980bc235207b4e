#include "app/import/SourceId.h"

#include <QCryptographicHash>

#include "app/import/ImportedNote.h"

namespace qp {
namespace {

// 128 bits of SHA-256 in hex: unique enough among one user's notes, and
// short enough that every prefix still fits kMaxSourceIdLength.
QString Hash(QStringView text) {
  return QString::fromLatin1(
      QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex().left(32));
}

bool IsPrintableAscii(QStringView text) {
  for (QChar c : text)
    if (c.unicode() < 0x21 || c.unicode() > 0x7E) return false;
  return true;
}

}  // namespace

QString OwnSourceId(QStringView prefix, QStringView id) {
  if (!id.isEmpty() && prefix.size() + id.size() <= kMaxSourceIdLength && IsPrintableAscii(id))
    return prefix.toString() + id.toString();
  return prefix.toString() + Hash(id);
}

QString ContentIds::next(const QStringList& parts) {
  // Each part is preceded by its length, so ("a", "bc") and ("ab", "c")
  // hash apart whatever characters the text holds.
  QString key;
  for (const QString& part : parts) key += QString::number(part.size()) + u':' + part;
  const int earlier = seen_[key]++;
  if (earlier > 0) key += u'#' + QString::number(earlier);
  return prefix_ + Hash(key);
}

}  // namespace qp
