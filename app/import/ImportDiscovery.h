#pragma once
// Finds the notes of other note programs in a user's home folder, for the
// question a first start asks: which programs' notes are there to import.
#include <QString>
#include <vector>

#include "app/import/ImportedNote.h"

namespace qp {

// Where the programs keep their files.
struct ImportLocations {
  QString home;        // the user's home folder
  QString configHome;  // $XDG_CONFIG_HOME, else home/.config
  QString dataHome;    // $XDG_DATA_HOME, else home/.local/share

  // From $HOME, $XDG_CONFIG_HOME and $XDG_DATA_HOME (a relative XDG value
  // counts as unset, as the XDG rules say).
  static ImportLocations FromEnvironment();
  // The XDG defaults under `home`.
  static ImportLocations ForHome(const QString& home);
};

struct ImportSource {
  ImportFormat format;
  QString program;    // as users know it: "xpad", "Sticky Notes", "Gnote", …
  QString path;       // what ReadImportSource takes
  int noteCount = 0;  // the notes read from it; 0 when error is set
  QString error;      // why it cannot be read; empty when it can
};

// The places under `where` that hold notes, each once, in this order: xpad,
// Sticky Notes, indicator-stickynotes, the MATE applet, the GNOME applets,
// Gnote, Tomboy, tomboy-ng. A place is listed when it reads with at least one
// note, and also when it is there but cannot be read (with `error` set, so
// the user learns why its notes are not offered). Where a program moved its
// files, only the place the program itself would read is looked at: the
// newer one when both are there.
// REQUIRES: a QGuiApplication exists. Reads every source whole: call it
// once, at the question, not on every start.
std::vector<ImportSource> FindImportSources(const ImportLocations& where);

}  // namespace qp
