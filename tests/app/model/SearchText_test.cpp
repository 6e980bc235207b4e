#include "app/model/SearchText.h"

#include <gtest/gtest.h>

namespace qp {
namespace {

// The search's index keeps every note's folded text as a FoldedText (one
// byte a character where it can); a query must find in it exactly what it
// finds in the folded text as a QString.
TEST(FoldedText, FindsWhatTheFoldedStringFinds) {
  const struct {
    const char* text;
    const char* query;
    bool found;
  } cases[] = {
      {"Call the GARAGE about the tyres", "garage TYRES", true},
      {"Call the garage", "garage dentist", false},
      {"Café CRÈME brûlée", "cafe creme brulee", true},
      {"Straße, Ørsted, Łódź", "strasse", false},
      {"Straße, Ørsted, Łódź", "straße orsted lodz", true},
      {"Ÿes, ÿes", "yes", true},                 // Ÿ is past Latin-1 but folds into it
      {"Привет, мир", "ПРИВЕТ мир", true},       // Cyrillic
      {"Привет, мир", "привет world", false},
      {"Meeting at 3 — bring the 報告書", "報告書 meeting", true},
      {"Meeting at 3 — bring the notes", "—", true},  // a query word past Latin-1, found
      {"Meeting at 3, bring the notes", "—", false},  // ... and in a Latin-1 text, never
      {"Apples 🍎 and pears 🍐", "🍐 APPLES", true},  // outside the basic plane
      {"Apples 🍎 and pears", "🍐", false},
      {"naïve café", "naive", true},
      {"tab\tand\nnew line", "tab and new line", true},
      {"anything", "", true},
      {"", "", true},
      {"", "x", false},
  };
  for (const auto& c : cases) {
    const QString text = QString::fromUtf8(c.text);
    const QString query = QString::fromUtf8(c.query);
    EXPECT_EQ(FoldedQuery(query).matches(FoldedText(text)), c.found) << c.text << " / " << c.query;
    EXPECT_EQ(MatchesAllWords(FoldForSearch(text), SearchWords(query)), c.found) << c.text << " / " << c.query;
    EXPECT_EQ(FoldedText(text).toString(), FoldForSearch(text)) << c.text;
  }
}

TEST(FoldedText, ALongTextIsSearchedToItsEnd) {
  // A long note whose only non-Latin-1 character comes last: kept wide,
  // and every word is still found wherever it is.
  QString text;
  for (int i = 0; i < 20000; ++i) text += QStringLiteral("line %1 of the minutes\n").arg(i);
  const QString wide = text + QString::fromUtf8("Ωmega");
  for (const QString& t : {text, wide}) {
    EXPECT_TRUE(FoldedQuery(QStringLiteral("LINE 19999")).matches(FoldedText(t)));
    EXPECT_TRUE(FoldedQuery(QStringLiteral("0 of")).matches(FoldedText(t)));
    EXPECT_FALSE(FoldedQuery(QStringLiteral("line 20000")).matches(FoldedText(t)));
    EXPECT_EQ(FoldedText(t).toString(), FoldForSearch(t));
  }
  EXPECT_TRUE(FoldedQuery(QString::fromUtf8("ωMEGA")).matches(FoldedText(wide)));
  EXPECT_FALSE(FoldedQuery(QString::fromUtf8("ωmega")).matches(FoldedText(text)));
}

}  // namespace
}  // namespace qp
