// The markers of a template text, filled in when a note is made.
#include <QTextDocument>
#include <gtest/gtest.h>

#include "app/model/Placeholders.h"

namespace qp {
namespace {

// This is a fixed moment on a Friday in December, so the expected long date is a known text.
const QDateTime kNow(QDate(2026, 12, 11), QTime(14, 5, 9));
// US English is fixed so that the long date format does not depend on the machine's locale.
const QLocale kLocale(QLocale::English, QLocale::UnitedStates);

// Loads the text into a fresh document, fills its markers, and reports the returned caret offset
// through the optional pointer.
QString Filled(const QString& text, int* caret = nullptr) {
  QTextDocument doc;
  doc.setPlainText(text);
  const int at = ReplacePlaceholders(doc, kNow, kLocale);
  if (caret) *caret = at;
  return doc.toPlainText();
}

// Marker names are case-sensitive, so "<date>" stays as written, and a second "<DATE>" is left
// untouched.
TEST(Placeholders, EachMarkerIsFilledAtItsFirstPlaceOnly) {
  // The date and time come from the same locale and formats the code uses, so these cases do not
  // depend on a format text.
  const QString date = kLocale.toString(kNow.date(), QLocale::ShortFormat);
  const QString time = kLocale.toString(kNow.time(), QLocale::LongFormat);
  const struct {
    QString text;
    QString filled;
  } cases[] = {
      {"<DATE> and <DATE>", date + " and <DATE>"},
      {"<date> stays", "<date> stays"},
      {"At <TIME>", "At " + time},
      {"<LONGDATE>", "Friday, December 11, 2026"},
      {"no markers", "no markers"},
  };
  for (const auto& c : cases) EXPECT_EQ(Filled(c.text), c.filled) << c.text.toStdString();
}

TEST(Placeholders, TheCaretMarkerIsRemovedAndTheCaretGoesThere) {
  int caret = -1;
  EXPECT_EQ(Filled("Call <C>today", &caret), "Call today");
  // 5 is the offset where "<C>" stood, just after "Call ".
  EXPECT_EQ(caret, 5);
  EXPECT_EQ(Filled("Nothing here", &caret), "Nothing here");
  // Without a caret marker the returned offset is 0.
  EXPECT_EQ(caret, 0);
  // <C> counts after the dates were filled in.
  EXPECT_EQ(Filled("<LONGDATE>: <C>", &caret), "Friday, December 11, 2026: ");
  // 27 is the length of "Friday, December 11, 2026: ", the place where "<C>" ends up once the long
  // date has replaced its marker.
  EXPECT_EQ(caret, 27);
}

}  // namespace
}  // namespace qp
