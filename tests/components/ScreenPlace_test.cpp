// Where windows may go: inside a screen's free area, and stored places in
// the screen's own pixels whatever the scale factor. CTest runs this file
// twice, at scale 1 and under QT_SCALE_FACTOR=2.
#include "components/ScreenPlace.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

namespace qp {
namespace {

TEST(ScreenPlace, FitInsideMovesInAndShrinksOnlyWhatIsTooLarge) {
  const QRect area(0, 0, 800, 470);  // a screen less a bottom panel
  const struct {
    QRect in;
    QRect out;
  } cases[] = {
      {{100, 100, 200, 150}, {100, 100, 200, 150}},  // inside: unchanged
      {{700, 400, 200, 150}, {600, 320, 200, 150}},  // under the panel and off the edge
      {{-50, -20, 200, 150}, {0, 0, 200, 150}},
      {{5000, 4000, 200, 150}, {600, 320, 200, 150}},  // on a monitor that is gone
      {{10, 10, 1000, 600}, {0, 0, 800, 470}},  // larger than the area
  };
  for (const auto& c : cases) EXPECT_EQ(FitInside(c.in, area), c.out) << c.in.x() << "," << c.in.y();
}

TEST(ScreenPlace, StoredPlacesAreTheScreensOwnPixels) {
  QScreen* screen = QGuiApplication::primaryScreen();
  const qreal dpr = screen->devicePixelRatio();
  const QPoint origin = screen->geometry().topLeft();
  const QRect logical(origin + QPoint(100, 60), QSize(125, 100));
  const QRect device = ToDevicePixels(logical);
  EXPECT_EQ(device.topLeft(), origin + QPoint(qRound(100 * dpr), qRound(60 * dpr)));
  EXPECT_EQ(device.size(), QSize(qRound(125 * dpr), qRound(100 * dpr)));
  EXPECT_EQ(FromDevicePixels(device), logical);
  // A place written at scale 1 means the same point of the screen now.
  const QRect written(origin + QPoint(676, 386), QSize(250, 200));
  EXPECT_EQ(ToDevicePixels(FromDevicePixels(written)), written);
}

TEST(ScreenPlace, KeepOnScreenBringsAWindowAndItsFrameOntoTheFreeArea) {
  const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
  QWidget window;
  window.setGeometry(free.right() - 50, free.bottom() - 40, 200, 150);
  window.show();
  KeepOnScreen(window);
  EXPECT_TRUE(free.contains(window.frameGeometry()));
  EXPECT_EQ(window.size(), QSize(200, 150));
  EXPECT_EQ(window.frameGeometry().bottomRight(), free.bottomRight());
}

}  // namespace
}  // namespace qp
