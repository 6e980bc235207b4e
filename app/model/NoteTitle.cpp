#include "app/model/NoteTitle.h"

#include <QCoreApplication>

#include <QStringList>

namespace qp {

QString FirstWords(const QString& text, int maxChars) {
  // Any run of blanks, tabs and line breaks is one space.
  const QString line = text.simplified();
  if (line.size() <= maxChars) return line;
  qsizetype cut = line.lastIndexOf(QLatin1Char(' '), maxChars);
  if (cut <= 0) cut = maxChars;  // one long word: cut inside it
  // Never leave half of a surrogate pair at the end.
  if (line.at(cut - 1).isHighSurrogate()) --cut;
  return line.left(cut) + QStringLiteral("...");
}

QString NoteTitle(const QString& caption, const QString& text) {
  const QString trimmed = caption.trimmed();
  if (!trimmed.isEmpty()) return trimmed;
  const QString words = FirstWords(text);
  return words.isEmpty() ? QCoreApplication::translate("NoteTitle", "(empty note)") : words;
}

}  // namespace qp
