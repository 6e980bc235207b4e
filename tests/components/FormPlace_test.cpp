// TFormPlace: the ten numbers in Config.cfg, and windows put back where
// they were (and onto a screen).
#include "components/FormPlace.h"

#include "components/IniFile.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Numbers = TFormPlace::Numbers;

// Each row pairs a stored text with the ten numbers expected back, or with nullopt when the text
// is rejected. A short text fills from the left and its last field lands tenth: "1,2,3" gives 1,2,
// then seven zeros, then 3. Letters, an eleventh field or a value beyond int range give nullopt.
TEST(FormPlaceFormat, TextParsesLeftToRightIntoTenNumbers) {
  struct Case {
    const char* text;
    std::optional<Numbers> expected;
  };
  const Case cases[] = {
      {"0,1,-1,-1,-1,-1,100,100,740,580", Numbers{0, 1, -1, -1, -1, -1, 100, 100, 740, 580}},
      // Too few numbers: the text after the last comma becomes the tenth.
      {"1,2,3", Numbers{1, 2, 0, 0, 0, 0, 0, 0, 0, 3}},
      {"", Numbers{}},
      {"5", Numbers{0, 0, 0, 0, 0, 0, 0, 0, 0, 5}},
      // A text cut at 40 characters by earlier versions, inside the bottom edge.
      {"0,1,-1,-1,-1,-1,-32000,-32000,1200000,12", Numbers{0, 1, -1, -1, -1, -1, -32000, -32000, 1200000, 12}},
      {"2,3,-1,-1,-1,-1,-2147483648,0,2147483647,-2147483648",
       Numbers{2, 3, -1, -1, -1, -1, INT_MIN, 0, INT_MAX, INT_MIN}},
      // Damage that earlier versions failed on with a conversion error.
      {"x,1,-1,-1,-1,-1,100,100,740,580", std::nullopt},
      {"0,1,-1,-1,-1,-1,100,100,740,5a0", std::nullopt},
      {"0,1,-1,-1,-1,-1,100,100,740,580,7", std::nullopt},
      {"0,1,-1,-1,-1,-1,100,100,740,99999999999", std::nullopt},
  };
  // SCOPED_TRACE prints the input text beside any failed row, so a failure shows which entry
  // broke.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TFormPlace::parsePlacement(QString::fromLatin1(c.text)), c.expected);
  }
}

// Negative and seven-digit values must survive formatting unchanged, so parsing the written text
// gives back exactly the original ten numbers.
TEST(FormPlaceFormat, FormattingWritesAllDigitsJoinedByCommas) {
  const Numbers n{0, 1, -1, -1, -1, -1, -32000, -32000, 1200000, 1200000};
  const QString text = TFormPlace::formatPlacement(n);
  EXPECT_EQ(text, "0,1,-1,-1,-1,-1,-32000,-32000,1200000,1200000");
  EXPECT_EQ(TFormPlace::parsePlacement(text), n);
}

// Each test gets a fresh temporary directory, so the config file is absent until a test stores or
// saves an entry.
class FormPlaceTest : public ::testing::Test {
 protected:
  QString config() const { return dir_.filePath(QStringLiteral("config.cfg")); }
  // A placement component on `window` that keeps its entry in config().
  std::unique_ptr<TFormPlace> placeFor(QWidget& window) {
    // A new component per call means a save and a later restore share nothing but the file, under
    // section Screens, key FrmTemplate.
    auto place = std::make_unique<TFormPlace>(&window);
    place->setIniFileName(config());
    place->setEntry(QStringLiteral("FrmTemplate"));
    return place;
  }
  // An ASSERT failing inside this void helper ends only the helper. The calling test then goes on.
  void store(const QString& text) {
    qp::IniFile ini(config());
    ASSERT_TRUE(ini.writeString("Screens", "FrmTemplate", text));
  }
  QString stored() const { return qp::IniFile(config()).readString("Screens", "FrmTemplate"); }
  static QRect screenArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

  QTemporaryDir dir_;
};

// Placements are outer rectangles, frame included; right and bottom are
// exclusive edges.
Numbers NormalPlacement(const QRect& outer) {
  // Right and bottom are left+width and top+height, not QRect::right()/bottom(), which are one
  // less. QRect(100,100,640,480) gives 100,100,740,580.
  return {0, 1, -1, -1, -1, -1, outer.left(), outer.top(), outer.left() + outer.width(),
          outer.top() + outer.height()};
}

// 740-100 and 580-100 give the 640x480 frame. After the move to 150,120 the size is kept, so the
// saved edges become 150+640=790 and 120+480=600.
TEST_F(FormPlaceTest, StoredNumbersRestoreTheSameOuterRectangle) {
  store(QStringLiteral("0,1,-1,-1,-1,-1,100,100,740,580"));
  QWidget window;
  window.setGeometry(10, 10, 200, 150);
  window.show();
  placeFor(window)->RestorePlacement();
  EXPECT_EQ(window.frameGeometry(), QRect(100, 100, 640, 480));
  EXPECT_EQ(window.windowState(), Qt::WindowNoState);

  window.move(150, 120);
  placeFor(window)->SavePlacement();
  EXPECT_EQ(stored(), "0,1,-1,-1,-1,-1,150,120,790,600");
}

TEST_F(FormPlaceTest, SavedWindowComesBackInTheSamePlace) {
  QRect outer;
  {
    // The first window is destroyed at the end of this scope, so the second window's rectangle can
    // only come from the stored entry.
    QWidget window;
    window.setGeometry(100, 100, 640, 480);
    window.show();
    outer = window.frameGeometry();
    placeFor(window)->SavePlacement();
  }
  EXPECT_EQ(TFormPlace::parsePlacement(stored()), NormalPlacement(outer));
  QWidget again;
  again.show();
  placeFor(again)->RestorePlacement();
  EXPECT_EQ(again.frameGeometry(), outer);
}

// The second number records the state: 3 for maximised, 2 for minimised. The four edges still hold
// the normal rectangle, which is checked after the restored window's state is cleared.
TEST_F(FormPlaceTest, MaximisedAndMinimisedStatesComeBackWithTheirNormalRectangle) {
  const struct {
    Qt::WindowState state;
    int show_command;
  } cases[] = {{Qt::WindowMaximized, 3}, {Qt::WindowMinimized, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.show_command);
    QWidget window;
    window.setGeometry(120, 90, 300, 200);
    window.show();
    const QRect outer = window.frameGeometry();
    window.setWindowState(c.state);
    placeFor(window)->SavePlacement();
    Numbers expected = NormalPlacement(outer);
    expected[1] = c.show_command;
    EXPECT_EQ(TFormPlace::parsePlacement(stored()), expected);

    QWidget again;
    again.show();
    placeFor(again)->RestorePlacement();
    EXPECT_TRUE(again.windowState() & c.state);
    again.setWindowState(Qt::WindowNoState);
    EXPECT_EQ(again.frameGeometry(), outer);
  }
}

TEST_F(FormPlaceTest, MissingOrDamagedEntryKeepsTheDesignedPosition) {
  // Each of these must leave the designed geometry. "1,2,3" parses, but its left and right are
  // both 0, so it is not a usable rectangle.
  const char* entries[] = {
      nullptr,                              // no entry at all
      "",                                   // empty
      "1,2,3",                              // left 0 is not less than right 0
      "0,1,-1,-1,-1,-1,500,100,400,300",    // left beyond right
      "0,1,-1,-1,-1,-1,1oo,100,740,580",    // not a number
  };
  for (const char* entry : entries) {
    SCOPED_TRACE(entry ? entry : "(none)");
    // Entries overwrite one another. The first case, nullptr, runs before any store, so the file
    // does not exist yet.
    if (entry) store(QString::fromLatin1(entry));
    QWidget window;
    window.setGeometry(30, 40, 250, 160);
    window.show();
    placeFor(window)->RestorePlacement();
    // geometry() is compared, not frameGeometry(), since the rectangle set before show must stay
    // untouched.
    EXPECT_EQ(window.geometry(), QRect(30, 40, 250, 160));
  }
}

TEST_F(FormPlaceTest, PlacementOffEveryScreenIsPulledBackOntoOne) {
  const QRect area = screenArea();
  // The last case starts at area.right()-5, so only six columns (right-5 through right) would lie
  // on the screen.
  const QRect far_away[] = {
      {area.right() + 5000, area.bottom() + 5000, 300, 200},
      {area.left() - 10000, area.top(), 300, 200},
      {area.left(), area.top() - 900, 300, 200},
      // Only a sliver showing is as good as lost.
      {area.right() - 5, area.top() + 50, 300, 200},
  };
  for (const QRect& r : far_away) {
    SCOPED_TRACE(QString("%1,%2").arg(r.left()).arg(r.top()).toStdString());
    store(TFormPlace::formatPlacement(NormalPlacement(r)));
    QWidget window;
    window.show();
    placeFor(window)->RestorePlacement();
    EXPECT_TRUE(area.contains(window.frameGeometry()))
        << window.frameGeometry().x() << "," << window.frameGeometry().y();
    // Pulling the window back may move it, but it must never resize it.
    EXPECT_EQ(window.frameGeometry().size(), QSize(300, 200));
  }
}

// A window partly under a panel or off the edge has its buttons out of
// reach: it comes back wholly inside the screen's free area, its size kept.
TEST_F(FormPlaceTest, PartlyVisibleWindowComesBackWhollyInside) {
  const QRect area = screenArea();
  const QRect r(area.right() - 100, area.bottom() - 100, 300, 200);
  store(TFormPlace::formatPlacement(NormalPlacement(r)));
  QWidget window;
  window.show();
  placeFor(window)->RestorePlacement();
  // The frame ends flush with the free area's exclusive edges. With an area of 0,0,1920x1040,
  // right() is 1919, so x is 1920-300=1620 and the frame covers 1620 to 1919.
  EXPECT_EQ(window.frameGeometry(), QRect(area.right() + 1 - 300, area.bottom() + 1 - 200, 300, 200));
}

// Opening and closing a dialog again and again must leave it where it was.
TEST_F(FormPlaceTest, SavingAndRestoringAgainAndAgainNeverMovesTheWindow) {
  QRect first;
  // Here restore runs before show. Round 0 finds no entry and keeps 130,90. Every later round
  // restores what the previous round saved, and must give the same frame, with no drift by the
  // frame's border.
  for (int round = 0; round < 10; ++round) {
    SCOPED_TRACE(round);
    QWidget window;
    window.setGeometry(130, 90, 451, 353);
    auto place = placeFor(window);
    place->RestorePlacement();
    window.show();
    if (round == 0) first = window.frameGeometry();
    EXPECT_EQ(window.frameGeometry(), first);
    place->SavePlacement();
  }
}

TEST_F(FormPlaceTest, PlacementLargerThanTheDesktopIsCutToIt) {
  // The stored width, 2000000000-(-2000000000), is four billion and does not fit in an int. The
  // restored frame must still lie within the primary screen's free area.
  store(QStringLiteral("0,1,-1,-1,-1,-1,-2000000000,-2000000000,2000000000,2000000000"));
  QWidget window;
  window.show();
  placeFor(window)->RestorePlacement();
  EXPECT_TRUE(screenArea().contains(window.frameGeometry()));
}

TEST_F(FormPlaceTest, EmptyIniFileNameNeverTouchesAFile) {
  const QString previous = QDir::currentPath();
  // Making the temporary directory current means any file opened by a relative name would show up
  // there, so isEmpty() proves none was touched.
  ASSERT_TRUE(QDir::setCurrent(dir_.path()));
  QWidget window;
  TFormPlace place(&window);
  place.setIniFileName(QString());
  window.setGeometry(30, 40, 250, 160);
  place.SavePlacement();
  place.RestorePlacement();
  EXPECT_TRUE(QDir(dir_.path()).isEmpty());
  EXPECT_EQ(window.geometry(), QRect(30, 40, 250, 160));
  QDir::setCurrent(previous);
}

// Without setters, the file name is DIMWIN.INI and the entry is the owner's objectName. setEntry
// replaces the entry.
TEST_F(FormPlaceTest, EntryDefaultsToTheOwnerName) {
  QWidget window;
  window.setObjectName(QStringLiteral("FrmMaintainNotes"));
  TFormPlace place(&window);
  EXPECT_EQ(place.iniFileName(), "DIMWIN.INI");
  EXPECT_EQ(place.entry(), "FrmMaintainNotes");
  place.setEntry(QStringLiteral("Other"));
  EXPECT_EQ(place.entry(), "Other");
}

}  // namespace
