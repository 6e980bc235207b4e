// indicator-stickynotes is not packaged for Debian, so these files are built
// from the format its source writes (IndicatorStickynotesReader.h describes
// it): one JSON object with the notes, the categories and the settings.
#include <gtest/gtest.h>

#include "app/import/IndicatorStickynotesReader.h"
#include "import_test_util.h"

namespace qp {
namespace {

using testing::FormatOf;

// Parses in memory, so no file is written, and passes the same source name on every call.
ImportResult Parse(const QByteArray& json) {
  return ParseIndicatorStickynotes(json, QStringLiteral("indicator-stickynotes"));
}

// The three notes cover each way a note can find its category. The first has a known one
// ("cat-work"), the second an empty one, and the third one ("gone") that is missing from
// "categories"; the third also has no modified time and empty properties. "default_cat" names
// "cat-home", and the second and third notes are expected to take its colour.
constexpr char kFile[] = R"({
  "notes": [
    {"uuid": "4c2b1a6e-3f1d-4f0e-9a57-0d0b4d1c2e3f", "body": "Call Anna\nat five",
     "last_modified": "2024-03-01T09:15:00", "category": "cat-work",
     "properties": {"position": [120, 80], "size": [200, 150], "locked": false}},
    {"uuid": "7d8e9f00-1111-2222-3333-444455556666", "body": "no category",
     "last_modified": "2024-03-02T10:00:00", "category": "",
     "properties": {"position": [10, 10], "size": [180, 180]}},
    {"uuid": "aaaaaaaa-0000-0000-0000-000000000000", "body": "unknown category",
     "category": "gone", "properties": {}}
  ],
  "categories": {
    "cat-work": {"name": "Work", "bgcolor_hsv": [0.5, 0.25, 1.0],
                 "textcolor": [0.2, 0.0, 0.4], "font": "Serif Italic 13"},
    "cat-home": {"name": "Home", "bgcolor_hsv": [0.0, 0.5, 1.0]}
  },
  "properties": {"all_visible": true, "default_cat": "cat-home"}
})";

TEST(IndicatorStickynotesReader, ReadsNotesWithTheLookOfTheirCategory) {
  const ImportResult result = Parse(kFile);
  ASSERT_TRUE(result.ok()) << qPrintable(result.error);
  // The note whose category is unknown is still kept.
  ASSERT_EQ(result.notes.size(), 3u);
  const ImportedNote& work = result.notes[0];
  // The id is the note's uuid behind an "is:" prefix.
  EXPECT_EQ(work.sourceId, QStringLiteral("is:4c2b1a6e-3f1d-4f0e-9a57-0d0b4d1c2e3f"));
  EXPECT_EQ(work.plainText, QStringLiteral("Call Anna\nat five"));
  // The format holds no title, so the caption stays empty.
  EXPECT_TRUE(work.caption.isEmpty());
  EXPECT_EQ(work.position, QPoint(120, 80));
  EXPECT_EQ(work.size, QSize(200, 150));
  // showing follows the file-wide "all_visible", which is true here.
  EXPECT_TRUE(work.showing);
  // The stored time has no offset and compares equal to a local QDateTime built from the same
  // fields.
  EXPECT_EQ(work.modified, QDateTime(QDate(2024, 3, 1), QTime(9, 15)));
  // bgcolor_hsv holds hue, saturation and value as fractions from 0 to 1. The comparison goes
  // through toRgb because QColor equality also compares the colour spec, so the reader must hand
  // back an RGB colour.
  EXPECT_EQ(work.color, QColor::fromHsvF(0.5, 0.25, 1.0).toRgb());
  const QTextCharFormat format = FormatOf(work, QStringLiteral("Anna"));
  // textcolor, unlike bgcolor_hsv, holds red, green and blue fractions.
  EXPECT_EQ(format.foreground().color(), QColor::fromRgbF(0.2, 0.0, 0.4));
  // The font string "Serif Italic 13" splits into the family, the italic style and a size of 13
  // points.
  EXPECT_EQ(format.fontFamilies().toStringList().value(0), QStringLiteral("Serif"));
  EXPECT_TRUE(format.fontItalic());
  EXPECT_EQ(format.fontPointSize(), 13);
  // Without a category of its own a note shows the default category.
  EXPECT_EQ(result.notes[1].color, QColor::fromHsvF(0.0, 0.5, 1.0).toRgb());
  EXPECT_EQ(result.notes[2].color, QColor::fromHsvF(0.0, 0.5, 1.0).toRgb());
  // The empty properties object leaves the position unset.
  EXPECT_FALSE(result.notes[2].position);
}

// With no categories and no default_cat, the colour is hue 48 degrees at full saturation and
// value. Dividing by 360 turns the degrees into the fraction that fromHsvF takes.
TEST(IndicatorStickynotesReader, WithoutCategoriesNotesShowTheProgramsFallback) {
  const ImportResult result =
      Parse(R"({"notes": [{"uuid": "u1", "body": "x"}], "properties": {"all_visible": false}})");
  ASSERT_TRUE(result.ok()) << qPrintable(result.error);
  EXPECT_EQ(result.notes[0].color, QColor::fromHsvF(48.0 / 360, 1, 1).toRgb());
  EXPECT_FALSE(result.notes[0].showing);  // the user had hidden every note
}

TEST(IndicatorStickynotesReader, NotesWithoutAUuidOrWithADuplicateOneStillGetDistinctIds) {
  const ImportResult result = Parse(R"({"notes": [
      {"uuid": "same", "body": "one"}, {"uuid": "same", "body": "two"},
      {"body": "three"}, {"body": "three"}]})");
  ASSERT_TRUE(result.ok()) << qPrintable(result.error);
  ASSERT_EQ(result.notes.size(), 4u);
  QSet<QString> ids;
  for (const ImportedNote& n : result.notes) ids.insert(n.sourceId);
  // Four notes give four distinct ids, so neither the repeated uuid nor the missing ones make two
  // notes share an id.
  EXPECT_EQ(ids.size(), 4);
  // The first holder of a uuid keeps the plain "is:" form of it.
  EXPECT_EQ(result.notes[0].sourceId, QStringLiteral("is:same"));
  const ImportResult again = Parse(R"({"notes": [
      {"uuid": "same", "body": "one"}, {"uuid": "same", "body": "two"},
      {"body": "three"}, {"body": "three"}]})");
  // A second parse of the same bytes gives the same ids in the same order, so the ids depend on
  // the file alone, not on chance or on state kept between calls.
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(result.notes[i].sourceId, again.notes[i].sourceId);
}

}  // namespace
}  // namespace qp
