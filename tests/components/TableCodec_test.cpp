// The tables' text: what each character becomes on disk and back.
#include "components/TableCodec.h"

#include <gtest/gtest.h>

namespace qp {
namespace {

// Each case pairs text with the exact bytes encode must give. Windows-1252 puts the euro at 0x80
// and curly quotes at 0x93 and 0x94. A character the page lacks becomes a single '?', even one
// held as a surrogate pair, so "a", an emoji and "b" give three bytes.
TEST(TableCodec, CharactersBecomeTheirWindows1252BytesOrOneQuestionMark) {
  const struct {
    const char* name;
    QString text;
    std::string bytes;
  } cases[] = {
      {"ascii", "Milk, eggs", "Milk, eggs"},
      {"latin-1 letters", QString::fromUtf8("Caf\u00e9 \u00fc"), "Caf\xe9 \xfc"},
      {"the euro and quotes of 0x80..0x9f", QString::fromUtf8("\u20ac \u201cq\u201d"), "\x80 \x93q\x94"},
      {"a character the page lacks", QString::fromUtf8("\u65e5"), "?"},
      {"a surrogate pair is one character", QString::fromUtf8("a\U0001F600b"), "a?b"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TableCodec::encode(c.text), c.bytes);
  }
}

TEST(TableCodec, ACharacterThePageLacksBecomesTheNearestOneByteItHas) {
  const struct {
    const char* name;
    QString text;
    std::string bytes;
  } cases[] = {
      {"accented letters lose their accents", QString::fromUtf8("\u010capek \u0151"), "Capek o"},
      {"letters Unicode does not decompose", QString::fromUtf8("\u0141\u00f3d\u017a"), "L\xf3" "dz"},
      {"a letter typed with its accent apart", QString::fromUtf8("e\u0301"), "\xe9"},
      {"an accent alone", QString::fromUtf8("\u0301"), "?"},
      {"full-width letters", QString::fromUtf8("\uff21\uff42"), "Ab"},
      {"dashes and the minus sign", QString::fromUtf8("a\u2010b\u2212c"), "a-b-c"},
      {"Cyrillic, one byte a letter", QString::fromUtf8("\u041c\u0438\u0440"), "???"},
      {"an emoji sequence, one byte a code point", QString::fromUtf8("\U0001F468\u200d\U0001F467"), "???"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TableCodec::encode(c.text), c.bytes);
  }
}

// fits is true when the text comes back unchanged. Its second argument picks the OEM page (true)
// or Windows-1252 (false), so the euro fits only Windows-1252.
TEST(TableCodec, TextFitsWhenTheFieldGivesItBackUnchanged) {
  const struct {
    const char* name;
    QString text;
    bool fitsAnsi;
    bool fitsOem;
  } cases[] = {
      {"ascii", "Groceries", true, true},
      {"Latin-1 letters OEM 437 has", QString::fromUtf8("Caf\u00e9 M\u00fcller"), true, true},
      {"the euro sign, Windows-1252 only", QString::fromUtf8("5 \u20ac"), true, false},
      {"a letter neither has", QString::fromUtf8("\u010capek"), false, false},
      {"Greek", QString::fromUtf8("\u03a3\u03b7"), false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TableCodec::fits(c.text, false), c.fitsAnsi);
    EXPECT_EQ(TableCodec::fits(c.text, true), c.fitsOem);
  }
  // Under the OEM page the euro cannot be kept, so stored gives "5 ?".
  EXPECT_EQ(TableCodec::stored(QString::fromUtf8("5 \u20ac"), true), "5 ?");
}

// Bytes 1 to 255 decode to 255 characters, one each, and encode back byte for byte.
TEST(TableCodec, EveryByteReadsAsOneCharacterAndWritesBackTheSame) {
  std::string all;
  for (int b = 1; b < 0x100; ++b) all += static_cast<char>(b);
  const QString text = TableCodec::decode(all);
  EXPECT_EQ(text.size(), static_cast<qsizetype>(all.size()));
  EXPECT_EQ(TableCodec::encode(text), all);
  // The five bytes Windows-1252 leaves undefined read as the C1 control of
  // the same number.
  EXPECT_EQ(TableCodec::decode(std::string("\x81\x8d\x8f\x90\x9d")), QString::fromUtf16(u"\u0081\u008d\u008f\u0090\u009d"));
}

}  // namespace
}  // namespace qp
