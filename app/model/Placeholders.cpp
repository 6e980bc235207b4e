/*
 * Fills in a note's text from a template. The first <TIME>, <DATE> and <LONGDATE> are replaced by
 * the current time and date in the locale's formats. The first <C> is removed, and its position is
 * returned as the place for the caret.
 */
#include "app/model/Placeholders.h"

#include <QCoreApplication>
#include <QTextCursor>
#include <QTextDocument>

namespace qp {

namespace {

// Replaces the first case-sensitive match of `marker`; returns its position
// or -1.
int ReplaceFirst(QTextDocument& document, const QString& marker, const QString& with) {
  QTextCursor found = document.find(marker, 0, QTextDocument::FindCaseSensitively);
  if (found.isNull()) return -1;
  const int at = found.selectionStart();
  found.insertText(with);  // keeps the marker's character format
  return at;
}

}  // namespace

int ReplacePlaceholders(QTextDocument& document, const QDateTime& now, const QLocale& locale) {
  // Only the first match of each marker is replaced; a second <TIME> stays as typed.
  ReplaceFirst(document, QStringLiteral("<TIME>"), locale.toString(now.time(), QLocale::LongFormat));
  ReplaceFirst(document, QStringLiteral("<DATE>"), locale.toString(now.date(), QLocale::ShortFormat));
  ReplaceFirst(document, QStringLiteral("<LONGDATE>"),
               locale.toString(now.date(), QCoreApplication::translate("Placeholders", "dddd, MMMM d, yyyy",
                                                                       "Date format of <LONGDATE> (QLocale's letters)")));
  // <C> is looked up last, so its position counts the text already put in for the date and time
  // markers before it.
  const int caret = ReplaceFirst(document, QStringLiteral("<C>"), QString());
  // Without a <C>, the caret goes to the start of the document.
  return caret < 0 ? 0 : caret;
}

}  // namespace qp
