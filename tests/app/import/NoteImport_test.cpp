// Damaged and foreign files, one table for every reader: each case must fail
// with a message naming the file and the cause, and return no note at all.
#include <gtest/gtest.h>

#include "app/import/NoteImport.h"
#include "import_test_util.h"

namespace qp {
namespace {

using testing::WriteFile;

// These are the good files of four formats, each holding one note whose text is "ok".
// TheUndamagedFilesRead checks that they read, and several damage cases cut or alter them.
const QByteArray kStickyJson = R"({"Group 1": [{"title": "T", "text": "ok"}]})";
const QByteArray kIndicatorJson = R"({"notes": [{"uuid": "u", "body": "ok"}], "categories": {}})";
const QByteArray kAppletXml =
    "<?xml version=\"1.0\"?>\n<stickynotes version=\"1.26.1\">\n"
    "  <note title=\"T\" x=\"1\" y=\"2\" w=\"100\" h=\"100\">ok</note>\n</stickynotes>\n";
// The content starts with the title line and a blank line, as Tomboy writes it, so the note's text
// comes out as "ok" alone.
const QByteArray kTomboyNote =
    "<?xml version=\"1.0\"?>\n<note version=\"0.3\" xmlns=\"http://beatniksoftware.com/tomboy\">"
    "<title>T</title><text xml:space=\"preserve\"><note-content version=\"0.1\">T\n\nok"
    "</note-content></text></note>\n";
// These bytes are not JSON, XML or UTF-8 text. The explicit length keeps the bytes after the
// embedded nul characters, where the const char* constructor would stop.
const QByteArray kBinary(
    "\x7f"
    "ELF\x02\x01\x01\0\0\0\xff\xfe\x80\x81 binary",
    22);

// One row of the damage table: which reader runs, what goes into the scratch folder, which path is
// read, and what the error must say.
struct Damage {
  // SCOPED_TRACE shows this name, so a failing row can be told apart from the others.
  const char* name;
  // The format is named outright, so the reader runs without any detection.
  ImportFormat format;
  // Files written into the scratch folder: name, bytes (a null name ends).
  std::vector<std::pair<QString, QByteArray>> files;
  // An empty value means the scratch folder itself is handed over, as the Tomboy folder row and
  // the xpad rows do.
  QString read;       // the path handed to the reader, within the folder
  // The path is relative to the scratch folder. It differs from read when a whole folder is read
  // and one file inside it is at fault.
  QString blamed;     // the file the message must name
  const char* cause;  // words the message must hold
};

// Most rows write one damaged file and read it. Rows with an empty read path hand over the whole
// folder and blame the one file inside it that is at fault. Cutting a good fixture with left or
// chopped gives broken JSON or XML. A fixture of one format handed to another reader must be
// refused with a cause, never read.
std::vector<Damage> Cases() {
  // These file names are used both as the path to read and as the file the message must blame.
  const QString notes = QStringLiteral("notes.json");
  const QString data = QStringLiteral("indicator-stickynotes");
  const QString applet = QStringLiteral("stickynotes-applet.xml");
  const QString note = QStringLiteral("0001.note");
  // The xpad rows use the two files a pad has: an info file whose "content" line names the content
  // file. A missing or non-UTF-8 content file is blamed by its own name, while a bad setting
  // blames the info file. The entry "stickynotes-applet.xml/x" writes a file beneath that name,
  // which makes the name itself a folder. Rows with no files test paths that do not exist.
  return {
      {"truncated Sticky JSON",
       ImportFormat::Sticky,
       {{notes, kStickyJson.left(30)}},
       notes,
       notes,
       "not valid JSON"},
      {"Sticky JSON of another shape",
       ImportFormat::Sticky,
       {{notes, R"({"Group 1": {"title": "T"}})"}},
       notes,
       notes,
       "not a list of notes"},
      {"indicator-stickynotes' file given as Sticky's",
       ImportFormat::Sticky,
       {{notes, kIndicatorJson}},
       notes,
       notes,
       "not a list of notes"},
      {"a Sticky note with a place that is not a number",
       ImportFormat::Sticky,
       {{notes, R"({"G": [{"text": "t", "x": "left"}]})"}},
       notes,
       notes,
       "\"x\" is not a whole number"},
      {"binary data as Sticky's file",
       ImportFormat::Sticky,
       {{notes, kBinary}},
       notes,
       notes,
       "not valid JSON"},
      {"truncated indicator-stickynotes JSON",
       ImportFormat::IndicatorStickynotes,
       {{data, kIndicatorJson.chopped(3)}},
       data,
       data,
       "not valid JSON"},
      {"Sticky's file given as indicator-stickynotes'",
       ImportFormat::IndicatorStickynotes,
       {{data, kStickyJson}},
       data,
       data,
       "not an indicator-stickynotes data file"},
      {"a JSON list instead of an object",
       ImportFormat::IndicatorStickynotes,
       {{data, "[1, 2]"}},
       data,
       data,
       "not an object"},
      {"a category colour out of range",
       ImportFormat::IndicatorStickynotes,
       {{data, R"({"notes": [], "categories": {"c": {"bgcolor_hsv": [2, 0, 0]}}})"}},
       data,
       data,
       "bgcolor_hsv"},
      {"truncated applet XML",
       ImportFormat::StickynotesApplet,
       {{applet, kAppletXml.left(70)}},
       applet,
       applet,
       "not well-formed XML"},
      {"a Tomboy note given as the applet's file",
       ImportFormat::StickynotesApplet,
       {{applet, kTomboyNote}},
       applet,
       applet,
       "top element is <note>"},
      {"an applet note with a size that is not a number",
       ImportFormat::StickynotesApplet,
       {{applet, "<stickynotes><note w=\"wide\" h=\"1\">t</note></stickynotes>"}},
       applet,
       applet,
       "w=\"wide\" is not a number"},
      {"an applet note with a colour GTK does not read",
       ImportFormat::StickynotesApplet,
       {{applet, "<stickynotes><note color=\"rgb(1,2)\">t</note></stickynotes>"}},
       applet,
       applet,
       "is not a colour"},
      {"binary data as the applet's file",
       ImportFormat::StickynotesApplet,
       {{applet, kBinary}},
       applet,
       applet,
       "XML"},
      {"the applet's file given as a Tomboy note",
       ImportFormat::Tomboy,
       {{note, kAppletXml}},
       note,
       note,
       "top element is <stickynotes>"},
      {"a note in the wrong namespace",
       ImportFormat::Tomboy,
       {{note, "<note><title>T</title></note>"}},
       note,
       note,
       "outside the namespace"},
      {"one damaged note among good ones fails the folder",
       ImportFormat::Tomboy,
       {{QStringLiteral("a.note"), kTomboyNote},
        {QStringLiteral("b.note"), kTomboyNote.left(120)},
        {QStringLiteral("c.note"), kTomboyNote}},
       QString(),
       QStringLiteral("b.note"),
       "not well-formed XML"},
      {"a note without its text",
       ImportFormat::Tomboy,
       {{note, "<note xmlns=\"http://beatniksoftware.com/tomboy\"><title>T</title></note>"}},
       note,
       note,
       "without <note-content>"},
      {"a note window size that is not a number",
       ImportFormat::Tomboy,
       {{note, QByteArray(kTomboyNote).replace("</note>\n", "<width>big</width></note>\n")}},
       note,
       note,
       "<width> is not a number"},
      {"missing xpad content file",
       ImportFormat::Xpad,
       {{QStringLiteral("info-AB12CD"), "width 300\ncontent content-AB12CD\n"}},
       QString(),
       QStringLiteral("content-AB12CD"),
       "does not exist"},
      {"binary xpad info file",
       ImportFormat::Xpad,
       {{QStringLiteral("info-AB12CD"), kBinary}},
       QString(),
       QStringLiteral("info-AB12CD"),
       "not UTF-8 text"},
      {"an xpad info file of another program",
       ImportFormat::Xpad,
       {{QStringLiteral("info-AB12CD"), "[Desktop Entry]\nName=Xpad\n"}},
       QString(),
       QStringLiteral("info-AB12CD"),
       "line 1 is not an xpad setting"},
      {"an xpad info file naming no content",
       ImportFormat::Xpad,
       {{QStringLiteral("info-AB12CD"), "width 300\n"}},
       QString(),
       QStringLiteral("info-AB12CD"),
       "names no content file"},
      {"an xpad pad whose text is not UTF-8",
       ImportFormat::Xpad,
       {{QStringLiteral("info-AB12CD"), "content content-AB12CD\n"},
        {QStringLiteral("content-AB12CD"), "caf\xe9"}},
       QString(),
       QStringLiteral("content-AB12CD"),
       "not UTF-8 text"},
      {"an xpad size that is not a number",
       ImportFormat::Xpad,
       {{QStringLiteral("info-AB12CD"), "width wide\ncontent content-AB12CD\n"},
        {QStringLiteral("content-AB12CD"), "t"}},
       QString(),
       QStringLiteral("info-AB12CD"),
       "\"width\" is not a number"},
      {"a damaged xpad default-style",
       ImportFormat::Xpad,
       {{QStringLiteral("default-style"), "back sky-ish\n"}},
       QString(),
       QStringLiteral("default-style"),
       "\"back\" is not a colour"},
      {"a missing file", ImportFormat::Sticky, {}, notes, notes, "does not exist"},
      {"a folder where a file belongs",
       ImportFormat::StickynotesApplet,
       {{QStringLiteral("stickynotes-applet.xml/x"), "x"}},
       applet,
       applet,
       "a folder, not a file"},
      {"a missing folder",
       ImportFormat::Xpad,
       {},
       QStringLiteral("xpad"),
       QStringLiteral("xpad"),
       "does not exist"},
  };
}

// Every row must fail. It must hand back no note at all, even when other files in the same folder
// are good, and it must name the blamed file in full before the cause.
TEST(ImportDamagedInput, EveryDamageFailsWithTheFileAndTheCauseAndNoNote) {
  for (const Damage& damage : Cases()) {
    SCOPED_TRACE(damage.name);
    // Each case gets a fresh scratch folder, so no case sees another's files.
    QTemporaryDir dir;
    for (const auto& [name, bytes] : damage.files) WriteFile(dir.path(), name, bytes);
    // An empty read path hands the reader the scratch folder itself.
    const QString path = damage.read.isEmpty() ? dir.path() : dir.filePath(damage.read);
    const ImportResult result = ReadImportSource(damage.format, path);
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(result.notes.empty());
    // The message must start with the full path of the blamed file followed by ": ", so the cause
    // always comes after the file name.
    EXPECT_TRUE(result.error.startsWith(dir.filePath(damage.blamed) + QStringLiteral(": ")))
        << qPrintable(result.error);
    EXPECT_TRUE(result.error.contains(QString::fromUtf8(damage.cause))) << qPrintable(result.error);
  }
}

// A device never ends: reading it whole would never return.
TEST(ImportDamagedInput, ADeviceGivenAsTheFileIsRefusedUnread) {
  // The device is refused by its kind before any reading, and the message is just the path and
  // that cause.
  const ImportResult result = ReadImportSource(ImportFormat::Sticky, QStringLiteral("/dev/zero"));
  EXPECT_EQ(result.error, QStringLiteral("/dev/zero: not a regular file"));
}

// The table's good files read, so each case fails for its damage alone.
TEST(ImportDamagedInput, TheUndamagedFilesRead) {
  // Xpad is left out here; its files appear only in the damage table.
  QTemporaryDir dir;
  // WriteFile returns the path of the file it wrote, and that path is what each reader gets.
  const std::pair<ImportFormat, QString> good[] = {
      {ImportFormat::Sticky, WriteFile(dir.path(), QStringLiteral("notes.json"), kStickyJson)},
      {ImportFormat::IndicatorStickynotes,
       WriteFile(dir.path(), QStringLiteral("data"), kIndicatorJson)},
      {ImportFormat::StickynotesApplet, WriteFile(dir.path(), QStringLiteral("a.xml"), kAppletXml)},
      {ImportFormat::Tomboy, WriteFile(dir.path(), QStringLiteral("n.note"), kTomboyNote)},
  };
  for (const auto& [format, path] : good) {
    const ImportResult result = ReadImportSource(format, path);
    EXPECT_TRUE(result.ok()) << qPrintable(result.error);
    // ASSERT ends the test before notes[0] would be read from an empty list.
    ASSERT_EQ(result.notes.size(), 1u) << qPrintable(path);
    EXPECT_EQ(result.notes[0].plainText, QStringLiteral("ok"));
  }
}

// Without a format named, the files tell it; a foreign file or an empty
// folder is named with the cause.
TEST(ImportDetection, TheFilesTellTheFormatAndThePathToRead) {
  // Each format gets a folder or file placed as its program keeps it. Alongside them are a file of
  // no known format, an empty folder, a missing path and a device.
  QTemporaryDir dir;
  const QString xpad = dir.filePath(QStringLiteral("xpad"));
  // The xpad folder holds only an info file that names no content file. Detection is still
  // expected to find xpad here, though reading the folder would fail with "names no content file".
  WriteFile(xpad, QStringLiteral("info-ABC"), "width 200\n");
  const QString gnote = dir.filePath(QStringLiteral("gnote"));
  // A Gnote folder holding one note is detected as the Tomboy format.
  const QString note = WriteFile(gnote, QStringLiteral("1234.note"), kTomboyNote);
  const QString sticky = dir.filePath(QStringLiteral("sticky"));
  WriteFile(sticky, QStringLiteral("notes.json"), kStickyJson);
  const QString indicator = WriteFile(dir.path(), QStringLiteral("indicator-stickynotes"), kIndicatorJson);
  const QString applet = WriteFile(dir.path(), QStringLiteral("stickynotes-applet.xml"), kAppletXml);
  // A few bytes under a .png name make a file that no reader takes.
  const QString picture = WriteFile(dir.path(), QStringLiteral("photo.png"), "\x89PNG\r\n\x1a\n....");
  const QString empty = dir.filePath(QStringLiteral("empty"));
  QDir().mkpath(empty);
  struct Case {
    QString path;
    std::optional<ImportFormat> format;
    // On success this is the exact path to read; on failure it is what the error must start with.
    QString read;  // the path to read, or the start of the error
  };
  // Detection can point somewhere other than the path it was given. A file inside the xpad folder
  // leads to the folder, and the sticky folder leads to the notes.json inside it. A single .note
  // file is read as itself, and the Gnote folder as a folder.
  const Case cases[] = {
      {xpad, ImportFormat::Xpad, xpad},
      {xpad + QStringLiteral("/info-ABC"), ImportFormat::Xpad, xpad},
      {gnote, ImportFormat::Tomboy, gnote},
      {note, ImportFormat::Tomboy, note},
      {sticky, ImportFormat::Sticky, sticky + QStringLiteral("/notes.json")},
      {sticky + QStringLiteral("/notes.json"), ImportFormat::Sticky, sticky + QStringLiteral("/notes.json")},
      {indicator, ImportFormat::IndicatorStickynotes, indicator},
      {applet, ImportFormat::StickynotesApplet, applet},
      {picture, std::nullopt, picture + QStringLiteral(": not the notes")},
      {empty, std::nullopt, empty + QStringLiteral(": the folder holds no notes")},
      {dir.filePath(QStringLiteral("gone")), std::nullopt, dir.filePath(QStringLiteral("gone: there is no such"))},
      {QStringLiteral("/dev/zero"), std::nullopt, QStringLiteral("/dev/zero: not a regular file")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(qPrintable(c.path));
    QString error;
    const std::optional<DetectedSource> found = DetectImportSource(c.path, &error);
    // Detection and expectation must agree on whether a format was found before either branch
    // compares further.
    ASSERT_EQ(found.has_value(), c.format.has_value()) << qPrintable(error);
    if (found) {
      EXPECT_EQ(found->format, *c.format);
      EXPECT_EQ(found->path, c.read);
    } else {
      // On failure only the start of the message is fixed: the path, then the cause.
      EXPECT_TRUE(error.startsWith(c.read)) << qPrintable(error);
    }
  }
}

}  // namespace
}  // namespace qp
