// .note files of Tomboy and Gnote. Gnote's are also written by the real
// program in import_real_programs.py; Tomboy (not in Debian 12) is built
// here as it writes its notes: .NET dates with seven decimals and an offset,
// the window's place and size, open-on-startup, and the formatting elements
// of its note-content, nested lists included.
#include <gtest/gtest.h>

#include <QTextList>

#include "app/import/TomboyNoteReader.h"
#include "import_test_util.h"

namespace qp {
namespace {

using testing::FormatOf;
using testing::ReadBack;
using testing::WriteFile;

// Builds a .note file as Tomboy writes it: the title element, the note-content inside a text
// element that preserves spaces, and the namespace declarations that the link: and size: elements
// need. more goes after text and before the closing tag, and holds dates, window geometry and
// tags.
QByteArray Note(const QByteArray& title, const QByteArray& content, const QByteArray& more = {}) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
         "<note version=\"0.3\" xmlns:link=\"http://beatniksoftware.com/tomboy/link\" "
         "xmlns:size=\"http://beatniksoftware.com/tomboy/size\" "
         "xmlns=\"http://beatniksoftware.com/tomboy\">\n"
         "  <title>" +
         title +
         "</title>\n"
         "  <text xml:space=\"preserve\"><note-content version=\"0.1\">" +
         content + "</note-content></text>\n" + more + "</note>\n";
}

// The first line repeats the title and is followed by a blank line, as in Tomboy's own files; the
// reader drops both. A second list nests inside the first item, so the items sit at depths 1, 2
// and 1.
constexpr char kTomboyContent[] =
    "Plans\n\n"
    "<bold>bold</bold> <italic>italic</italic> <strikethrough>struck</strikethrough> "
    "<highlight>marked</highlight> <monospace>code</monospace> "
    "<size:small>small</size:small> <size:large>large</size:large> <size:huge>huge</size:huge>\n"
    "see <link:url>http://example.org/</link:url>, <link:internal>Other note</link:internal> "
    "and <link:broken>Gone note</link:broken>\n"
    "<list><list-item dir=\"ltr\">one\n"
    "<list><list-item dir=\"ltr\">one.a\n</list-item></list></list-item>"
    "<list-item dir=\"ltr\">two\n</list-item></list>"
    "after <datetime>2010-03-14</datetime>";

// The dates carry seven decimal places and a UTC offset. The window's size and place, a notebook
// tag and open-on-startup follow.
constexpr char kTomboyMeta[] =
    "  <last-change-date>2010-03-14T12:30:00.1234560+01:00</last-change-date>\n"
    "  <last-metadata-change-date>2010-03-14T12:31:00.0000000+01:00</last-metadata-change-date>\n"
    "  <create-date>2010-03-01T08:00:00.0000000-05:00</create-date>\n"
    "  <cursor-position>12</cursor-position>\n"
    "  <width>450</width>\n  <height>360</height>\n  <x>96</x>\n  <y>128</y>\n"
    "  <tags>\n    <tag>system:notebook:Home</tag>\n  </tags>\n"
    "  <open-on-startup>True</open-on-startup>\n";

TEST(TomboyNoteReader, ReadsATomboyNoteWithItsFormattingPlaceAndTimes) {
  QTemporaryDir dir;
  const QString path =
      WriteFile(dir.path(), QStringLiteral("1f7c5ad0-6a4c-4a77-8e1f-6d4e2b8f1c33.note"),
                Note("Plans", kTomboyContent, kTomboyMeta));
  const ImportResult result = ReadTomboyNotes(path);
  ASSERT_TRUE(result.ok()) << qPrintable(result.error);
  ASSERT_EQ(result.notes.size(), 1u);
  const ImportedNote& note = result.notes[0];
  // The id is the file name without .note, behind a "tb:" prefix.
  EXPECT_EQ(note.sourceId, QStringLiteral("tb:1f7c5ad0-6a4c-4a77-8e1f-6d4e2b8f1c33"));
  EXPECT_EQ(note.caption, QStringLiteral("Plans"));
  // All markup is gone from the text. Link text and datetime text stay, and each list item keeps
  // only its own line, with no bullet character.
  EXPECT_EQ(note.plainText, QStringLiteral("bold italic struck marked code small large huge\n"
                                           "see http://example.org/, Other note and Gone note\n"
                                           "one\none.a\ntwo\nafter 2010-03-14"));
  EXPECT_EQ(note.position, QPoint(96, 128));
  EXPECT_EQ(note.size, QSize(450, 360));
  // open-on-startup set to True makes the note shown.
  EXPECT_TRUE(note.showing);
  // A Tomboy note stores no colour, so the colour is invalid.
  EXPECT_FALSE(note.color.isValid());
  // create-date is 08:00 at -05:00, which is 13:00 UTC.
  EXPECT_EQ(note.created, QDateTime(QDate(2010, 3, 1), QTime(13, 0), Qt::UTC));
  // modified comes from last-change-date, not last-metadata-change-date. 12:30:00.1234560 at
  // +01:00 is 11:30 UTC, with the fraction cut to the 123 milliseconds that a QDateTime holds.
  EXPECT_EQ(note.modified, QDateTime(QDate(2010, 3, 14), QTime(11, 30, 0, 123), Qt::UTC));

  EXPECT_GT(FormatOf(note, QStringLiteral("bold")).fontWeight(), QFont::Medium);
  EXPECT_TRUE(FormatOf(note, QStringLiteral("italic")).fontItalic());
  EXPECT_TRUE(FormatOf(note, QStringLiteral("struck")).fontStrikeOut());
  EXPECT_EQ(FormatOf(note, QStringLiteral("marked")).background().color(), QColor(Qt::yellow));
  EXPECT_EQ(FormatOf(note, QStringLiteral("code")).fontFamilies().toStringList().value(0),
            QStringLiteral("Monospace"));
  // The three sizes are checked against the plain text size and against each other, not as fixed
  // point values.
  const double base = FormatOf(note, QStringLiteral("bold")).fontPointSize();
  EXPECT_LT(FormatOf(note, QStringLiteral("small")).fontPointSize(), base);
  EXPECT_GT(FormatOf(note, QStringLiteral("large")).fontPointSize(), base);
  EXPECT_GT(FormatOf(note, QStringLiteral("huge")).fontPointSize(),
            FormatOf(note, QStringLiteral("large")).fontPointSize());
  // A URL link becomes an anchor that points to its own text.
  EXPECT_EQ(FormatOf(note, QStringLiteral("http://example.org/")).anchorHref(),
            QStringLiteral("http://example.org/"));
  // An internal link stays plain text.
  EXPECT_FALSE(FormatOf(note, QStringLiteral("Other note")).isAnchor());

  // The six blocks are the formatting line, the links line, the three list items and the last
  // line. A block outside a list counts as depth 0, and a list's indent gives the depth of its
  // items.
  const auto document = ReadBack(note);
  std::vector<int> depths;
  for (QTextBlock b = document->begin(); b.isValid(); b = b.next())
    depths.push_back(b.textList() ? b.textList()->format().indent() : 0);
  EXPECT_EQ(depths, (std::vector<int>{0, 0, 1, 2, 1, 0}));
}

// Notes are read in file name order, though b.note is written first. Three files are left out: the
// note tagged system:template, manifest.xml, which is not a .note, and the note in Backup. That
// last note's bytes are not XML, so reading it would fail the whole folder.
TEST(TomboyNoteReader, ReadsAFolderInFileNameOrderAndLeavesTemplatesOut) {
  QTemporaryDir dir;
  WriteFile(dir.path(), QStringLiteral("b.note"), Note("Second", "Second\n\ntwo"));
  WriteFile(dir.path(), QStringLiteral("a.note"), Note("First", "First\n\none"));
  WriteFile(dir.path(), QStringLiteral("t.note"),
            Note("New Note Template", "New Note Template\n\nDescribe your new note here.",
                 "<tags><tag>system:template</tag></tags>"));
  WriteFile(dir.path(), QStringLiteral("manifest.xml"), "<manifest/>");
  WriteFile(dir.path(), QStringLiteral("Backup/c.note"), "not read: Gnote's backups");
  const ImportResult result = ReadTomboyNotes(dir.path());
  ASSERT_TRUE(result.ok()) << qPrintable(result.error);
  ASSERT_EQ(result.notes.size(), 2u);
  EXPECT_EQ(result.notes[0].caption, QStringLiteral("First"));
  EXPECT_EQ(result.notes[0].plainText, QStringLiteral("one"));
  // The id is the file name b, without its .note ending.
  EXPECT_EQ(result.notes[1].sourceId, QStringLiteral("tb:b"));
  // Without open-on-startup, the note is hidden.
  EXPECT_FALSE(result.notes[0].showing);
  EXPECT_FALSE(result.notes[0].size);               // no size written
  EXPECT_TRUE(result.notes[0].modified.isValid());  // the file's time
}

// When the content holds only the title line, the text is empty.
TEST(TomboyNoteReader, ANoteWithOnlyATitleHasNoText) {
  const ImportResult result = ParseTomboyNote(Note("Alone", "Alone"), QStringLiteral("x.note"));
  ASSERT_TRUE(result.ok()) << qPrintable(result.error);
  EXPECT_EQ(result.notes[0].caption, QStringLiteral("Alone"));
  EXPECT_EQ(result.notes[0].plainText, QString());
}

// An empty title element makes the first line of the text the caption, and the lines after it
// become the text.
TEST(TomboyNoteReader, AnEmptyTitleElementTakesTheTitleFromTheText) {
  const ImportResult result =
      ParseTomboyNote(Note("", "From the text\nbody"), QStringLiteral("x.note"));
  ASSERT_TRUE(result.ok()) << qPrintable(result.error);
  EXPECT_EQ(result.notes[0].caption, QStringLiteral("From the text"));
  EXPECT_EQ(result.notes[0].plainText, QStringLiteral("body"));
}

}  // namespace
}  // namespace qp
