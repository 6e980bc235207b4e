// The tables' text: what each character becomes on disk and back.
#include "components/TableCodec.h"

#include <gtest/gtest.h>

namespace qp {
namespace {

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
