// The MATE and GNOME sticky-notes applets run only inside their desktop's
// panel, which this test cannot start; their file is built here as the
// applets' source writes it (stickynotes_save_now in mate-applets 1.26 and
// gnome-applets 3.46: xmlSaveFormatFile of the tree StickynotesAppletReader.h
// shows), byte for byte in libxml2's indented form.
#include <gtest/gtest.h>

#include "app/import/StickynotesAppletReader.h"
#include "import_test_util.h"

namespace qp {
namespace {

using testing::FormatOf;
using testing::WriteFile;

constexpr char kMateFile[] =
    "<?xml version=\"1.0\"?>\n"
    "<stickynotes version=\"1.26.1\">\n"
    "  <note title=\"Shopping\" color=\"rgb(114,159,207)\" font_color=\"rgb(46,52,54)\" "
    "font=\"Serif Bold 12\" locked=\"true\" x=\"412\" y=\"96\" w=\"260\" h=\"180\" "
    "workspace=\"2\">milk &amp; &lt;bread&gt;\n"
    "eggs</note>\n"
    "  <note title=\"13/12/26\" x=\"-1\" y=\"-1\" w=\"0\" h=\"0\"/>\n"
    "  <note title=\"old\" color=\"#ECF833\" x=\"10\" y=\"20\" w=\"100\" h=\"100\">from GTK "
    "2</note>\n"
    "</stickynotes>\n";

TEST(StickynotesAppletReader, ReadsEveryNoteAsTheAppletShowsIt) {
  QTemporaryDir dir;
  const QString path = WriteFile(dir.path(), QStringLiteral("stickynotes-applet.xml"), kMateFile);
  const ImportResult result = ReadStickynotesAppletFile(path);
  ASSERT_TRUE(result.ok()) << qPrintable(result.error);
  ASSERT_EQ(result.notes.size(), 3u);

  const ImportedNote& shopping = result.notes[0];
  EXPECT_EQ(shopping.caption, QStringLiteral("Shopping"));
  EXPECT_EQ(shopping.plainText, QStringLiteral("milk & <bread>\neggs"));
  EXPECT_EQ(shopping.color, QColor(114, 159, 207));
  EXPECT_EQ(shopping.position, QPoint(412, 96));
  EXPECT_EQ(shopping.size, QSize(260, 180));
  EXPECT_TRUE(shopping.showing);
  EXPECT_TRUE(shopping.modified.isValid());
  const QTextCharFormat format = FormatOf(shopping, QStringLiteral("eggs"));
  EXPECT_EQ(format.foreground().color(), QColor(46, 52, 54));
  EXPECT_EQ(format.fontFamilies().toStringList().value(0), QStringLiteral("Serif"));
  EXPECT_GT(format.fontWeight(), QFont::Medium);

  // A new note the applet never placed: theme colour, no place, no size.
  const ImportedNote& fresh = result.notes[1];
  EXPECT_EQ(fresh.plainText, QString());
  EXPECT_FALSE(fresh.color.isValid());
  EXPECT_FALSE(fresh.position);
  EXPECT_FALSE(fresh.size);

  EXPECT_EQ(result.notes[2].color, QColor(0xEC, 0xF8, 0x33));

  for (const ImportedNote& n : result.notes) EXPECT_TRUE(n.sourceId.startsWith(u"sa:"));
  EXPECT_EQ(ReadStickynotesAppletFile(path).notes[0].sourceId, shopping.sourceId);
}

TEST(StickynotesAppletReader, AnAppletWithoutNotesHoldsNone) {
  const ImportResult result = ParseStickynotesApplet(
      "<?xml version=\"1.0\"?>\n<stickynotes version=\"3.46.0\"/>\n", QStringLiteral("f.xml"));
  EXPECT_TRUE(result.ok()) << qPrintable(result.error);
  EXPECT_TRUE(result.notes.empty());
}

}  // namespace
}  // namespace qp
