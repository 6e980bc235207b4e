// Linux Mint's Sticky Notes is not packaged for Debian, so these files are
// built from the format its source writes (StickyReader.h describes it):
// notes.json, an object of groups, each a list of notes whose text is in
// sticky's own markup.
#include <gtest/gtest.h>

#include "app/import/StickyReader.h"
#include "import_test_util.h"

namespace qp {
namespace {

using testing::FormatOf;

// Parses in memory under the name notes.json, so no file is written.
ImportResult Parse(const QByteArray& json) {
  return ParseStickyNotes(json, QStringLiteral("notes.json"));
}

// One note that sets every field: place, size, a named colour, a title and plain text.
TEST(StickyReader, ReadsANoteWithItsPlaceSizeColourAndTitle) {
  const ImportResult result = Parse(R"({"Group 1": [
      {"x": 40, "y": 60, "width": 250, "height": 200, "color": "green",
       "title": "Shopping", "text": "milk, bread"}]})");
  ASSERT_TRUE(result.ok()) << qPrintable(result.error);
  ASSERT_EQ(result.notes.size(), 1u);
  const ImportedNote& note = result.notes[0];
  EXPECT_EQ(note.caption, QStringLiteral("Shopping"));  // one group: no prefix
  EXPECT_EQ(note.plainText, QStringLiteral("milk, bread"));
  EXPECT_EQ(note.position, QPoint(40, 60));
  EXPECT_EQ(note.size, QSize(250, 200));
  // The name "green" becomes a fixed RGB value of the reader's own, not Qt's colour of that name.
  EXPECT_EQ(note.color, QColor(0xc1, 0xf0, 0xb6));
  // The file has no visibility field, and the note is shown.
  EXPECT_TRUE(note.showing);
  // The format has no id per note, so the reader builds one. It must carry the "ms:" prefix and
  // fit within kMaxSourceIdLength.
  EXPECT_TRUE(note.sourceId.startsWith(QStringLiteral("ms:")));
  EXPECT_LE(note.sourceId.size(), kMaxSourceIdLength);
}

TEST(StickyReader, GroupsBecomeTheCaptionsPrefixWhenThereAreSeveral) {
  const ImportResult result = Parse(R"({
      "Home": [{"title": "Shopping", "text": "a"}, {"title": "", "text": "b"}],
      "Work": [{"title": "Call", "text": "c"}]})");
  ASSERT_TRUE(result.ok()) << qPrintable(result.error);
  ASSERT_EQ(result.notes.size(), 3u);
  // With several groups, each caption is the group name, then ": ", then the title.
  EXPECT_EQ(result.notes[0].caption, QStringLiteral("Home: Shopping"));
  // An empty title leaves the group name alone, without the ": ".
  EXPECT_EQ(result.notes[1].caption, QStringLiteral("Home"));
  EXPECT_EQ(result.notes[2].caption, QStringLiteral("Work: Call"));
}

// Tags come in pairs, with "#tag:name:" before and after the text, and pairs may nest, as italic
// and highlight do around "both". The \n inside the raw string reaches the JSON parser as an
// escape, which turns it into a newline in the note.
TEST(StickyReader, ReadsStickysMarkupAsFormatting) {
  const ImportResult result = Parse(
      R"({"G": [{"text": "#tag:bold:strong#tag:bold: #tag:italic:#tag:highlight:both#tag:italic:#tag:highlight: )"
      R"(#tag:strikethrough:gone#tag:strikethrough: #tag:underline:under#tag:underline: )"
      R"(#tag:header:Big#tag:header: #tag:small:tiny#tag:small: #tag:monospace:code#tag:monospace:\n)"
      R"(#check:1done #check:0todo\n#bullet: item ## 1 #tag:future:kept#tag:future:"}]})");
  ASSERT_TRUE(result.ok()) << qPrintable(result.error);
  const ImportedNote& note = result.notes[0];
  // All markers vanish from the text. "#check:1" and "#check:0" become a ticked and an empty box,
  // "#bullet:" becomes a bullet, "##" becomes a single "#", and the text inside the unknown
  // "future" tag is kept.
  EXPECT_EQ(note.plainText, QStringLiteral("strong both gone under Big tiny code\n"
                                           "\u2611done \u2610todo\n\u2022 item # 1 kept"));
  // Bold is checked as heavier than Medium, not as one exact weight.
  EXPECT_GT(FormatOf(note, QStringLiteral("strong")).fontWeight(), QFont::Medium);
  EXPECT_TRUE(FormatOf(note, QStringLiteral("both")).fontItalic());
  EXPECT_EQ(FormatOf(note, QStringLiteral("both")).background().color(), QColor(Qt::yellow));
  EXPECT_TRUE(FormatOf(note, QStringLiteral("gone")).fontStrikeOut());
  EXPECT_TRUE(FormatOf(note, QStringLiteral("under")).fontUnderline());
  // header and small set fixed point sizes of 15 and 8.
  EXPECT_EQ(FormatOf(note, QStringLiteral("Big")).fontPointSize(), 15);
  EXPECT_EQ(FormatOf(note, QStringLiteral("tiny")).fontPointSize(), 8);
  EXPECT_EQ(FormatOf(note, QStringLiteral("code")).fontFamilies().toStringList().value(0),
            QStringLiteral("Monospace"));
  // The unknown tag adds no formatting.
  EXPECT_EQ(FormatOf(note, QStringLiteral("kept")).fontWeight(), QFont::Normal);
}

// The first two notes are equal in title and text but must still get two ids. The second file
// changes only place, colour and size, and its ids must match the first file's note by note.
TEST(StickyReader, EqualNotesStayTwoAndIdsDoNotDependOnPlaceOrColour) {
  const ImportResult first = Parse(R"({"G": [
      {"title": "T", "text": "same", "x": 1, "y": 1, "color": "red"},
      {"title": "T", "text": "same", "x": 2, "y": 2},
      {"title": "T", "text": "other"}]})");
  const ImportResult moved = Parse(R"({"G": [
      {"title": "T", "text": "same", "x": 500, "y": 9, "color": "blue"},
      {"title": "T", "text": "same"},
      {"title": "T", "text": "other", "width": 10, "height": 10}]})");
  ASSERT_TRUE(first.ok() && moved.ok());
  ASSERT_EQ(first.notes.size(), 3u);
  EXPECT_NE(first.notes[0].sourceId, first.notes[1].sourceId);
  EXPECT_NE(first.notes[1].sourceId, first.notes[2].sourceId);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(first.notes[i].sourceId, moved.notes[i].sourceId);
}

// An object with no groups is a valid file with no notes, not an error.
TEST(StickyReader, AnEmptyFileOfGroupsHoldsNoNotes) {
  const ImportResult result = Parse("{}");
  EXPECT_TRUE(result.ok());
  EXPECT_TRUE(result.notes.empty());
}

// An unknown colour name gives an invalid QColor rather than a guessed one.
TEST(StickyReader, AColourItDoesNotKnowIsLeftToTheTheme) {
  const ImportResult result = Parse(R"({"G": [{"text": "x", "color": "chartreuse"}]})");
  ASSERT_TRUE(result.ok());
  EXPECT_FALSE(result.notes[0].color.isValid());
}

}  // namespace
}  // namespace qp
