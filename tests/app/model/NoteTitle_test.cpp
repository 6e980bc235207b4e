/*
 * Checks how a note's title is chosen: the trimmed caption when it is not blank, otherwise the
 * text's first words with line breaks and runs of blanks folded into single spaces. The result is
 * cut at 40 characters with "..." added, and a note with no words becomes "(empty note)". The cut
 * never splits a character made of two UTF-16 units.
 */
#include "app/model/NoteTitle.h"

#include <gtest/gtest.h>

namespace qp {
namespace {

TEST(NoteTitle, CaptionFirstThenTheFirstWordsOfTheText) {
  const struct {
    const char* caption;
    const char* text;
    const char* title;
  } cases[] = {
      {"Groceries", "Buy milk", "Groceries"},
      {"  Groceries  ", "", "Groceries"},
      {"", "Buy milk\n& eggs", "Buy milk & eggs"},
      {"   ", "\t Call Anna at 5 ", "Call Anna at 5"},
      {"", "The quick brown fox jumps over the lazy dog again", "The quick brown fox jumps over the lazy..."},
      {"", "Supercalifragilisticexpialidocious-and-more-of-the-same", "Supercalifragilisticexpialidocious-and-m..."},
      {"", "", "(empty note)"},
      {"", " \n\n ", "(empty note)"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(NoteTitle(QString::fromUtf8(c.caption), QString::fromUtf8(c.text)), QString::fromUtf8(c.title))
        << c.text;
}

// The 39 x's are followed by a character that takes two UTF-16 units, at positions 39 and 40, so a
// 40-unit cut would split it. It is dropped whole, leaving 39 x's plus "...".
TEST(NoteTitle, NeverCutsACharacterInTwo) {
  // 39 letters, then a character outside the basic plane across the cut.
  const QString text = QString(39, QLatin1Char('x')) + QString::fromUtf8("\xF0\x9F\x93\x9D") + "tail";
  const QString words = FirstWords(text);
  // The unit just before the three dots is the last one kept, and it must not be a lone high
  // surrogate.
  EXPECT_FALSE(words.at(words.size() - 4).isHighSurrogate());
  EXPECT_EQ(words, QString(39, QLatin1Char('x')) + "...");
}

}  // namespace
}  // namespace qp
