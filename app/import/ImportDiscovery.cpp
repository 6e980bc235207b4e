/*
 * Finds which other note programs have notes under a home folder. PlacesUnder lists, for each
 * program and in the order they are offered, the paths it may use, newest first. FindImportSources
 * takes the first of these that exists, reads it whole through ReadImportSource, and records
 * either its note count or its error. One set of canonical paths, shared across all places, lists
 * a file or folder only once, even when a symlink reaches it twice or the XDG folders equal the
 * defaults.
 */
#include "app/import/ImportDiscovery.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include "app/import/NoteImport.h"

namespace qp {
namespace {

// An unset variable reads as empty, which is not absolute, so it also gives the fallback, and so
// does a value like "notes".
QString XdgHome(const char* variable, const QString& fallback) {
  const QString value = qEnvironmentVariable(variable);
  return QDir::isAbsolutePath(value) ? value : fallback;
}

// One program's place: the first of `paths` that exists is the one the
// program reads (the others are where older versions kept their files).
struct Place {
  ImportFormat format;
  QString program;
  QStringList paths;
};

std::vector<Place> PlacesUnder(const ImportLocations& w) {
  const QString homeConfig = w.home + QStringLiteral("/.config");
  const QString homeData = w.home + QStringLiteral("/.local/share");
  std::vector<Place> places = {
      {ImportFormat::Xpad,
       QStringLiteral("xpad"),
       {w.configHome + QStringLiteral("/xpad"), homeConfig + QStringLiteral("/xpad"),
        w.home + QStringLiteral("/.xpad")}},
      {ImportFormat::Sticky,
       QStringLiteral("Sticky Notes"),
       {w.configHome + QStringLiteral("/sticky/notes.json"),
        homeConfig + QStringLiteral("/sticky/notes.json")}},
      // indicator-stickynotes names ~/.config itself, whatever XDG says.
      {ImportFormat::IndicatorStickynotes,
       QStringLiteral("Indicator Stickynotes"),
       {homeConfig + QStringLiteral("/indicator-stickynotes"),
        w.configHome + QStringLiteral("/indicator-stickynotes")}},
      {ImportFormat::StickynotesApplet,
       QStringLiteral("MATE Sticky Notes"),
       {w.configHome + QStringLiteral("/mate/stickynotes-applet.xml"),
        homeConfig + QStringLiteral("/mate/stickynotes-applet.xml"),
        w.home + QStringLiteral("/.mate2/stickynotes_applet")}},
  };
  // GNOME Flashback's applet keeps one file per applet on the panel.
  for (const QString& folder : {w.configHome + QStringLiteral("/gnome-applets/sticky-notes"),
                                homeConfig + QStringLiteral("/gnome-applets/sticky-notes")}) {
    const QDir dir(folder);
    if (!dir.exists()) continue;
    // Sorting by name gives the applet files the same order on every run, and each file becomes a
    // place of its own.
    for (const QString& name :
         dir.entryList({QStringLiteral("sticky-notes*.xml")}, QDir::Files, QDir::Name))
      places.push_back({ImportFormat::StickynotesApplet,
                        QStringLiteral("GNOME Sticky Notes"),
                        {dir.filePath(name)}});
    // Only the first of the two folders that exists is used, as with the paths of one place. An
    // empty folder adds no place.
    break;
  }
  places.push_back({ImportFormat::StickynotesApplet,
                    QStringLiteral("GNOME Sticky Notes"),
                    {w.home + QStringLiteral("/.gnome2/stickynotes_applet")}});
  places.push_back({ImportFormat::Tomboy,
                    QStringLiteral("Gnote"),
                    {w.dataHome + QStringLiteral("/gnote"), homeData + QStringLiteral("/gnote"),
                     w.home + QStringLiteral("/.gnote")}});
  places.push_back({ImportFormat::Tomboy,
                    QStringLiteral("Tomboy"),
                    {w.dataHome + QStringLiteral("/tomboy"), homeData + QStringLiteral("/tomboy"),
                     w.home + QStringLiteral("/.tomboy")}});
  places.push_back(
      {ImportFormat::Tomboy,
       QStringLiteral("tomboy-ng"),
       {w.dataHome + QStringLiteral("/tomboy-ng"), homeData + QStringLiteral("/tomboy-ng")}});
  return places;
}

}  // namespace

ImportLocations ImportLocations::FromEnvironment() {
  // The defaults are filled in first so that XdgHome has a fallback for each variable.
  ImportLocations w = ForHome(QDir::homePath());
  w.configHome = XdgHome("XDG_CONFIG_HOME", w.configHome);
  w.dataHome = XdgHome("XDG_DATA_HOME", w.dataHome);
  return w;
}

ImportLocations ImportLocations::ForHome(const QString& home) {
  return {home, home + QStringLiteral("/.config"), home + QStringLiteral("/.local/share")};
}

std::vector<ImportSource> FindImportSources(const ImportLocations& where) {
  std::vector<ImportSource> found;
  QSet<QString> seen;  // canonical paths already looked at
  for (const Place& place : PlacesUnder(where)) {
    for (const QString& path : place.paths) {
      const QFileInfo info(path);
      if (!info.exists()) continue;
      const QString canonical = info.canonicalFilePath();
      // A path already looked at ends this place without trying its other paths. So a folder that
      // two programs both name, or that a symlink joins to another, is listed once, under the
      // earlier program.
      if (seen.contains(canonical)) break;
      seen.insert(canonical);
      const ImportResult read = ReadImportSource(place.format, path);
      // A source that exists but fails to read is listed with its error and a count of 0. One that
      // reads but has no notes is not listed. In both cases the place's older paths are not tried.
      if (!read.ok())
        found.push_back({place.format, place.program, path, 0, read.error});
      else if (!read.notes.empty())
        found.push_back({place.format, place.program, path, int(read.notes.size()), {}});
      break;
    }
  }
  return found;
}

}  // namespace qp
