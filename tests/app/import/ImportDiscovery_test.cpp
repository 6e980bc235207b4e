// Which programs' notes FindImportSources finds in a home folder. The files
// are minimal ones of each format (the readers' own tests cover their
// content).
#include <gtest/gtest.h>

#include "app/import/ImportDiscovery.h"
#include "app/import/NoteImport.h"
#include "import_test_util.h"

namespace qp {
namespace {

using testing::WriteFile;

// This is the smallest note file that a Tomboy-format reader counts as one note.
const QByteArray kTomboyNote =
    "<note version=\"0.3\" xmlns=\"http://beatniksoftware.com/tomboy\"><title>T</title>"
    "<text><note-content>T\n\nbody</note-content></text></note>";

// Reduces an ImportSource to comparable fields. The path is made relative to the temporary home,
// so the expected values do not depend on where that home is.
struct Found {
  QString program;
  QString path;  // relative to the home folder
  int notes;
  bool failed;
  bool operator==(const Found&) const = default;
};

// Lets gtest print mismatched Found values readably when EXPECT_EQ fails.
std::ostream& operator<<(std::ostream& out, const Found& f) {
  return out << qPrintable(f.program) << " " << qPrintable(f.path) << " " << f.notes
             << (f.failed ? " failed" : "");
}

// Keeps the order in which FindImportSources returns its sources, so the tests below also check
// that order.
std::vector<Found> Find(const ImportLocations& where) {
  std::vector<Found> found;
  for (const ImportSource& s : FindImportSources(where))
    found.push_back(
        {s.program, QDir(where.home).relativeFilePath(s.path), s.noteCount, !s.error.isEmpty()});
  return found;
}

// xpad is counted by its info/content pair and reported as its folder. The two GNOME files are
// listed separately, sticky-notes-2.xml before sticky-notes.xml. Folder-based programs such as
// Gnote and Tomboy are reported by folder, not by note file.
TEST(ImportDiscovery, FindsEveryProgramsNotesInItsOwnPlace) {
  QTemporaryDir home;
  const QString h = home.path();
  WriteFile(h, QStringLiteral(".config/xpad/info-AAAAAA"), "content content-AAAAAA\n");
  WriteFile(h, QStringLiteral(".config/xpad/content-AAAAAA"), "pad");
  WriteFile(h, QStringLiteral(".config/sticky/notes.json"),
            R"({"G": [{"text": "a"}, {"text": "b"}]})");
  // Here indicator-stickynotes is a single file directly under .config, not a folder.
  WriteFile(h, QStringLiteral(".config/indicator-stickynotes"), R"({"notes": [{"body": "x"}]})");
  WriteFile(h, QStringLiteral(".config/mate/stickynotes-applet.xml"),
            "<stickynotes><note title=\"t\">x</note></stickynotes>");
  WriteFile(h, QStringLiteral(".config/gnome-applets/sticky-notes/sticky-notes.xml"),
            "<stickynotes><note>x</note></stickynotes>");
  WriteFile(h, QStringLiteral(".config/gnome-applets/sticky-notes/sticky-notes-2.xml"),
            "<stickynotes><note>y</note><note>z</note></stickynotes>");
  WriteFile(h, QStringLiteral(".local/share/gnote/a.note"), kTomboyNote);
  WriteFile(h, QStringLiteral(".tomboy/b.note"), kTomboyNote);
  WriteFile(h, QStringLiteral(".local/share/tomboy-ng/c.note"), kTomboyNote);

  EXPECT_EQ(
      Find(ImportLocations::ForHome(h)),
      (std::vector<Found>{
          {"xpad", ".config/xpad", 1, false},
          {"Sticky Notes", ".config/sticky/notes.json", 2, false},
          {"Indicator Stickynotes", ".config/indicator-stickynotes", 1, false},
          {"MATE Sticky Notes", ".config/mate/stickynotes-applet.xml", 1, false},
          {"GNOME Sticky Notes", ".config/gnome-applets/sticky-notes/sticky-notes-2.xml", 2, false},
          {"GNOME Sticky Notes", ".config/gnome-applets/sticky-notes/sticky-notes.xml", 1, false},
          {"Gnote", ".local/share/gnote", 1, false},
          {"Tomboy", ".tomboy", 1, false},
          {"tomboy-ng", ".local/share/tomboy-ng", 1, false},
      }));
}

// Empty program folders, an xpad style file with no pads, and a notes.json with no groups must
// each produce no source at all.
TEST(ImportDiscovery, AnEmptyHomeHasNothingToOffer) {
  QTemporaryDir home;
  // Programs that were started once but hold no note are not offered.
  QDir(home.path()).mkpath(QStringLiteral(".config/xpad"));
  WriteFile(home.path(), QStringLiteral(".config/xpad/default-style"), "back rgb(1,2,3)\n");
  WriteFile(home.path(), QStringLiteral(".config/sticky/notes.json"), "{}");
  QDir(home.path()).mkpath(QStringLiteral(".local/share/gnote"));
  EXPECT_TRUE(Find(ImportLocations::ForHome(home.path())).empty());
}

// xpad files exist in both the current .config/xpad and the older .xpad, but only the current
// place is listed. The .mate2 file, which is the only MATE file present, is still found.
TEST(ImportDiscovery, OnlyThePlaceTheProgramReadsCountsWhenItMovedItsFiles) {
  QTemporaryDir home;
  const QString h = home.path();
  WriteFile(h, QStringLiteral(".config/xpad/info-NEW111"), "content content-NEW111\n");
  WriteFile(h, QStringLiteral(".config/xpad/content-NEW111"), "new");
  WriteFile(h, QStringLiteral(".xpad/info-OLD111"), "content content-OLD111\n");
  WriteFile(h, QStringLiteral(".xpad/content-OLD111"), "old");
  WriteFile(h, QStringLiteral(".mate2/stickynotes_applet"),
            "<stickynotes><note>x</note></stickynotes>");
  EXPECT_EQ(Find(ImportLocations::ForHome(h)),
            (std::vector<Found>{{"xpad", ".config/xpad", 1, false},
                                {"MATE Sticky Notes", ".mate2/stickynotes_applet", 1, false}}));
}

TEST(ImportDiscovery, XdgFoldersElsewhereAreLookedAtAndADamagedSourceIsListedWithItsError) {
  QTemporaryDir home;
  const QString h = home.path();
  // Gives home, config home and data home in that order, with the XDG folders placed outside the
  // usual ones under home.
  const ImportLocations where{h, h + QStringLiteral("/cfg"), h + QStringLiteral("/data")};
  WriteFile(h, QStringLiteral("cfg/sticky/notes.json"), R"({"G": [{"text": "a"}]})");
  // The note is cut off mid-element, so it cannot be parsed.
  WriteFile(h, QStringLiteral("data/gnote/a.note"), "<note><title>cut off");
  const std::vector<ImportSource> found = FindImportSources(where);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].format, ImportFormat::Sticky);
  EXPECT_EQ(found[0].path, h + QStringLiteral("/cfg/sticky/notes.json"));
  EXPECT_EQ(found[1].program, QStringLiteral("Gnote"));
  EXPECT_EQ(found[1].noteCount, 0);
  // An unreadable source is still listed, with zero notes and an error that names the file at
  // fault.
  EXPECT_TRUE(found[1].error.contains(QStringLiteral("a.note"))) << qPrintable(found[1].error);
}

TEST(ImportDiscovery, TheEnvironmentGivesTheXdgFoldersUnlessTheyAreRelative) {
  // Restores a variable to its saved state, unsetting it if it was unset before the test.
  const auto restore = [](const char* name, const std::optional<QByteArray>& value) {
    if (value)
      qputenv(name, *value);
    else
      qunsetenv(name);
  };
  const auto saved = [](const char* name) {
    return qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
  };
  const std::optional<QByteArray> config = saved("XDG_CONFIG_HOME");
  const std::optional<QByteArray> data = saved("XDG_DATA_HOME");
  qputenv("XDG_CONFIG_HOME", "/elsewhere/config");
  qputenv("XDG_DATA_HOME", "relative/data");
  const ImportLocations where = ImportLocations::FromEnvironment();
  // The environment is restored before any assertion runs, so a failing check cannot leave the
  // changed variables behind for later tests.
  restore("XDG_CONFIG_HOME", config);
  restore("XDG_DATA_HOME", data);
  EXPECT_EQ(where.configHome, QStringLiteral("/elsewhere/config"));
  // A relative XDG_DATA_HOME is ignored and the default under home is used, while the absolute
  // XDG_CONFIG_HOME is taken as given.
  EXPECT_EQ(where.dataHome, where.home + QStringLiteral("/.local/share"));
}

TEST(ImportFormatNames, EveryFormatHasANameThatReadsBack) {
  // Each format's name must map back to the same format.
  for (ImportFormat f :
       {ImportFormat::Xpad, ImportFormat::Sticky, ImportFormat::IndicatorStickynotes,
        ImportFormat::StickynotesApplet, ImportFormat::Tomboy})
    EXPECT_EQ(ImportFormatFromName(ImportFormatName(f)), f);
  // Gnote and tomboy-ng share the Tomboy format, so their program names also map to it.
  EXPECT_EQ(ImportFormatFromName(u"Gnote"), ImportFormat::Tomboy);
  EXPECT_EQ(ImportFormatFromName(u"tomboy-ng"), ImportFormat::Tomboy);
  // An unknown program name yields an empty result rather than a format.
  EXPECT_FALSE(ImportFormatFromName(u"knotes"));
}

}  // namespace
}  // namespace qp
