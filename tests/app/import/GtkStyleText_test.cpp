// The colour and font strings GTK note programs write, as the readers take
// them.
#include <gtest/gtest.h>

#include "app/import/GtkStyleText.h"

namespace qp {
namespace {

// Each case pairs an input string with the expected lower-case #rrggbb name.
struct ColorCase {
  const char* text;
  const char* expected;  // "" for refused
};

// Percentages scale to 255 and round, so 50% becomes 0x80. For the 12- and 9-digit GTK 2 forms,
// only the leading two hex digits of each channel are kept.
TEST(GtkStyleText, ReadsEveryColourFormGtkWrites) {
  const ColorCase cases[] = {
      {"rgb(255,238,153)", "#ffee99"},      // xpad 5, GTK 3 applets
      {"rgba(236,248,51,0.5)", "#ecf833"},  // alpha is dropped
      {"rgb(100%,50%,0%)", "#ff8000"},      // percentages
      {" rgb( 1 , 2 , 3 ) ", "#010203"},
      {"#ECF833", "#ecf833"},  // MATE's default
      {"#fe0", "#ffee00"},
      {"#ffffeeee9999", "#ffee99"},  // gdk_color_to_string, GTK 2
      {"#fffeee999", "#ffee99"},
      {"yellow", "#ffff00"},
      {"", ""},
      {"rgb(1,2)", ""},
      {"rgb(1,2,3", ""},
      {"rgb(a,b,c)", ""},
      {"#12345678", ""},  // GDK reads no alpha digits
      {"#ggg", ""},
      {"not a colour", ""},
  };
  for (const ColorCase& c : cases) {
    const std::optional<QColor> color = ParseGtkColor(QString::fromUtf8(c.text));
    // An empty expected string means the parser must return no colour.
    if (*c.expected == '\0') {
      EXPECT_FALSE(color) << c.text;
    } else {
      ASSERT_TRUE(color) << c.text;
      EXPECT_EQ(color->name().toStdString(), c.expected) << c.text;
    }
  }
}

// Each case lists the family, point size and bold and italic flags expected from parsing the text.
struct FontCase {
  const char* text;
  const char* family;
  double points;
  bool bold;
  bool italic;
};

// The fallback font supplies whatever the description leaves out. "16px" is converted to 12 pt, a
// semi-bold weight counts as bold, and of a comma-separated family list only the first is kept.
TEST(GtkStyleText, ReadsPangoFontDescriptions) {
  QFont fallback;
  fallback.setFamilies({QStringLiteral("Fallback")});
  fallback.setPointSizeF(10);
  const FontCase cases[] = {
      {"Sans 9", "Sans", 9, false, false},
      {"DejaVu Serif 11", "DejaVu Serif", 11, false, false},
      {"Sans Bold Italic 12", "Sans", 12, true, true},
      {"Ubuntu Mono Semi-Bold Condensed 10.5", "Ubuntu Mono", 10.5, true, false},
      {"DejaVu Sans Mono, Monospace 8", "DejaVu Sans Mono", 8, false, false},
      {"Serif 16px", "Serif", 12, false, false},
      {"Cantarell", "Cantarell", 10, false, false},  // no size: the fallback's
      {"Oblique 14", "Fallback", 14, false, true},   // no family: the fallback's
      {"", "Fallback", 10, false, false},
  };
  for (const FontCase& c : cases) {
    const QFont font = ParsePangoFont(QString::fromUtf8(c.text), fallback);
    EXPECT_EQ(font.families().value(0).toStdString(), c.family) << c.text;
    EXPECT_DOUBLE_EQ(font.pointSizeF(), c.points) << c.text;
    EXPECT_EQ(font.bold(), c.bold) << c.text;
    EXPECT_EQ(font.italic(), c.italic) << c.text;
  }
}

}  // namespace
}  // namespace qp
