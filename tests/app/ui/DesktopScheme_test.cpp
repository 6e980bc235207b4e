// A platform theme's palette, mended where it left hints unreadable.
#include <gtest/gtest.h>

#include "app/ui/DesktopScheme.h"
#include "richtext/ReadableColors.h"

namespace qp {
namespace {

TEST(DesktopScheme, PlaceholderTextReadsOnLightAndDarkSchemes) {
  // Qt's KDE theme under Breeze Dark: boxes near black, hints left black.
  QPalette dark;
  dark.setColor(QPalette::Base, QColor(35, 38, 41));
  dark.setColor(QPalette::Text, QColor(239, 240, 241));
  dark.setColor(QPalette::PlaceholderText, QColor(0, 0, 0, 128));
  const QPalette mended = LegiblePalette(dark);
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    const QColor hint = mended.color(group, QPalette::PlaceholderText);
    EXPECT_GE(ContrastRatio(hint, dark.color(QPalette::Base)), 3.0);
    // Still a hint: less than the text itself.
    EXPECT_LT(ContrastRatio(hint, dark.color(QPalette::Base)),
              ContrastRatio(dark.color(QPalette::Text), dark.color(QPalette::Base)));
  }
  // A light scheme whose hints read is left as it is.
  QPalette light;
  light.setColor(QPalette::Base, Qt::white);
  light.setColor(QPalette::Text, Qt::black);
  light.setColor(QPalette::PlaceholderText, QColor(110, 110, 110));
  EXPECT_EQ(LegiblePalette(light).color(QPalette::PlaceholderText), QColor(110, 110, 110));
}

}  // namespace
}  // namespace qp
