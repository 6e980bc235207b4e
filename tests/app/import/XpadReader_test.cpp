// xpad's folder as xpad writes it. The files of these cases follow what
// xpad 5.8 (Debian 12) writes, seen in import_real_programs.py, which also
// reads files the real program wrote.
#include <gtest/gtest.h>

#include "app/import/XpadReader.h"
#include "import_test_util.h"

namespace qp {
namespace {

using testing::FormatOf;
using testing::WriteFile;

// Each test gets its own empty temporary folder to act as xpad's folder, and pads are written into
// it in xpad's two-file layout.
class XpadReaderTest : public ::testing::Test {
 protected:
  // Writes a pad as two files: content-<id> holds the text, and info-<id> holds the given settings
  // followed by a "content content-<id>" line pointing at it. Returns the info file's path. The
  // given info bytes must end in a newline so that the appended content line starts a line of its
  // own.
  QString pad(const QString& id, const QByteArray& info, const QByteArray& text) {
    WriteFile(dir_.path(), QStringLiteral("content-") + id, text);
    return WriteFile(dir_.path(), QStringLiteral("info-") + id,
                     info + "content content-" + id.toUtf8() + "\n");
  }
  // Reads the whole fixture folder through the reader under test.
  ImportResult read() { return ReadXpadFolder(dir_.path()); }

  // Removed together with its files when the fixture is destroyed, so pads from one test never
  // reach another.
  QTemporaryDir dir_;
};

// With follow_font 1 and follow_color 1, the pad's own back, text and fontname lines give way to
// default-style, so the note is 200,230,255 and its text is DejaVu Serif 11 in 20,40,60. Position
// and size still come from the pad's own x, y, width and height.
TEST_F(XpadReaderTest, PadsFollowingTheDefaultsShowDefaultStyle) {
  WriteFile(dir_.path(), QStringLiteral("default-style"),
            "decorations 0\nheight 300\nwidth 300\nback rgb(200,230,255)\nuse_back 1\n"
            "text rgb(20,40,60)\nuse_text 1\nfontname DejaVu Serif 11\ntoolbar 1\n");
  // xpad writes the pad's own colour and font too, but shows the defaults.
  pad(QStringLiteral("NWGXZ3"),
      "width 377\nheight 300\nx 362\ny 234\nfollow_font 1\nfollow_color 1\nsticky 0\n"
      "hidden 0\nback rgb(238,238,236)\ntext rgb(0,0,0)\nfontname Sans 9\n",
      "Grüße & <tags>\nsecond line");
  const ImportResult result = read();
  ASSERT_TRUE(result.ok()) << qPrintable(result.error);
  ASSERT_EQ(result.notes.size(), 1u);
  const ImportedNote& note = result.notes[0];
  // The note's sourceId is the pad id after its "content-"/"info-" file prefix, written with an
  // "xp:" prefix.
  EXPECT_EQ(note.sourceId, QStringLiteral("xp:NWGXZ3"));
  // The & and < come through as plain characters of the text, and the line break between the two
  // lines is kept.
  EXPECT_EQ(note.plainText, QStringLiteral("Grüße & <tags>\nsecond line"));
  EXPECT_TRUE(note.caption.isEmpty());
  EXPECT_EQ(note.color, QColor(200, 230, 255));
  EXPECT_EQ(note.position, QPoint(362, 234));
  EXPECT_EQ(note.size, QSize(377, 300));
  EXPECT_TRUE(note.showing);
  // No line of the info file gives a time, yet the note must still carry a valid modification
  // time.
  EXPECT_TRUE(note.modified.isValid());
  // The look is checked on the second line, not only the first, so the default style must cover
  // the whole text.
  const QTextCharFormat format = FormatOf(note, QStringLiteral("second"));
  EXPECT_EQ(format.foreground().color(), QColor(20, 40, 60));
  EXPECT_EQ(format.fontFamilies().toStringList().value(0), QStringLiteral("DejaVu Serif"));
  EXPECT_EQ(format.fontPointSize(), 11);
}

// With follow_font 0 and follow_color 0, the pad keeps its own colour and font. "Sans Bold 12"
// must yield size 12 and a weight above Medium, so the style word is read out of the font name.
// hidden 1 becomes showing false.
TEST_F(XpadReaderTest, PadsWithTheirOwnLookKeepIt) {
  pad(QStringLiteral("AAAAAA"),
      "width 240\nheight 180\nx 600\ny 400\nfollow_font 0\nfollow_color 0\nhidden 1\n"
      "back rgb(255,200,220)\ntext rgb(90,0,0)\nfontname Sans Bold 12\n",
      "pink");
  const ImportResult result = read();
  ASSERT_TRUE(result.ok()) << qPrintable(result.error);
  ASSERT_EQ(result.notes.size(), 1u);
  const ImportedNote& note = result.notes[0];
  EXPECT_EQ(note.color, QColor(255, 200, 220));
  EXPECT_FALSE(note.showing);
  const QTextCharFormat format = FormatOf(note, QStringLiteral("pink"));
  EXPECT_EQ(format.foreground().color(), QColor(90, 0, 0));
  EXPECT_EQ(format.fontPointSize(), 12);
  EXPECT_GT(format.fontWeight(), QFont::Medium);
}

// Without a default-style file and with follow_color 1, the note takes the reader's fixed built-in
// colour. An empty content file gives empty text, and with no x, y, width or height, position and
// size stay unset.
TEST_F(XpadReaderTest, WithoutDefaultStyleTheBuiltInLookIsUsed) {
  pad(QStringLiteral("B1"), "follow_color 1\n", "");
  const ImportResult result = read();
  ASSERT_TRUE(result.ok()) << qPrintable(result.error);
  ASSERT_EQ(result.notes.size(), 1u);
  EXPECT_EQ(result.notes[0].color, QColor(255, 238, 153));
  EXPECT_EQ(result.notes[0].plainText, QString());
  // position and size are optionals; false here means they hold no value.
  EXPECT_FALSE(result.notes[0].position);
  EXPECT_FALSE(result.notes[0].size);
}

// use_back 0 makes the style's back line count for nothing even though it is present, so the note
// gets an invalid QColor and its colour is left to the theme.
TEST_F(XpadReaderTest, AStyleThatUsesTheThemesColourLeavesTheColourToTheTheme) {
  WriteFile(dir_.path(), QStringLiteral("default-style"), "back rgb(1,2,3)\nuse_back 0\n");
  pad(QStringLiteral("C1"), "follow_color 1\n", "x");
  const ImportResult result = read();
  ASSERT_TRUE(result.ok()) << qPrintable(result.error);
  EXPECT_FALSE(result.notes[0].color.isValid());
}

// Pads are written ZZZ111 first, yet they come out sorted by file name, with AAA111 before ZZZ111.
TEST_F(XpadReaderTest, PadsComeInTheOrderOfTheirFileNamesAndOtherFilesAreLeftAlone) {
  pad(QStringLiteral("ZZZ111"), "", "last");
  pad(QStringLiteral("AAA111"), "", "first");
  // An editor's backup, a temporary file, xpad's socket stand-in and a
  // lone content file are not pads.
  WriteFile(dir_.path(), QStringLiteral("info-AAA111~"), "garbage \x01");
  WriteFile(dir_.path(), QStringLiteral("info-AAA111.K2J4Q1"), "garbage \x01");
  // Neither the server file nor a content file without a matching info file yields a note, so the
  // count stays at 2.
  WriteFile(dir_.path(), QStringLiteral("server"), "");
  WriteFile(dir_.path(), QStringLiteral("content-LONELY"), "orphan");
  const ImportResult result = read();
  ASSERT_TRUE(result.ok()) << qPrintable(result.error);
  ASSERT_EQ(result.notes.size(), 2u);
  EXPECT_EQ(result.notes[0].plainText, QStringLiteral("first"));
  EXPECT_EQ(result.notes[1].plainText, QStringLiteral("last"));
}

// A content line leading outside the folder fails the whole read. The error must name both the
// info file and the path, and no notes come back, not even partial ones.
TEST_F(XpadReaderTest, AnInfoFileMayNotPointOutsideTheFolder) {
  WriteFile(dir_.path(), QStringLiteral("info-EVIL01"), "content ../../etc/passwd\n");
  const ImportResult result = read();
  EXPECT_FALSE(result.ok());
  EXPECT_TRUE(result.error.contains(QStringLiteral("info-EVIL01"))) << qPrintable(result.error);
  EXPECT_TRUE(result.error.contains(QStringLiteral("../../etc/passwd")))
      << qPrintable(result.error);
  EXPECT_TRUE(result.notes.empty());
}

// An empty folder counts as success with zero notes, not as an error.
TEST_F(XpadReaderTest, AnEmptyFolderHoldsNoPads) {
  const ImportResult result = read();
  EXPECT_TRUE(result.ok());
  EXPECT_TRUE(result.notes.empty());
}

}  // namespace
}  // namespace qp
