// The caption font dialog offers only what a note's caption keeps: a face
// and a size from 6 to 12 points, no style.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFontComboBox>
#include <QLabel>

#include "app/ui/CaptionFontDialog.h"

namespace qp {
namespace {

TEST(CaptionFontDialog, OffersSixToTwelvePointsAndNoStyle) {
  QFont bold(QStringLiteral("DejaVu Sans"), 20);
  bold.setBold(true);
  bold.setItalic(true);
  CaptionFontDialog dialog(bold);
  auto* size = dialog.findChild<QComboBox*>("CmbxSize");
  ASSERT_NE(size, nullptr);
  QStringList sizes;
  for (int i = 0; i < size->count(); ++i) sizes << size->itemText(i);
  EXPECT_EQ(sizes, (QStringList{"6", "7", "8", "9", "10", "11", "12"}));
  // Nothing in the dialog chooses a style: two choices, a face and a size.
  EXPECT_EQ(dialog.findChildren<QComboBox*>().size(), 2);
  // What comes in too large or styled goes out as the nearest it can keep.
  const QFont chosen = dialog.chosenFont();
  EXPECT_EQ(chosen.pointSize(), 12);
  EXPECT_FALSE(chosen.bold());
  EXPECT_FALSE(chosen.italic());
  size->setCurrentIndex(0);
  EXPECT_EQ(dialog.chosenFont().pointSize(), 6);
  EXPECT_EQ(dialog.findChild<QLabel*>("LblSample")->font().pointSize(), 6);
}

}  // namespace
}  // namespace qp
