#pragma once
// The entry to this folder: reads the notes of another note program in any
// of the formats of ImportedNote.h. The program calls it; each format has its
// own reader beside it.
#include <QString>
#include <QStringView>
#include <optional>

#include "app/import/ImportedNote.h"

namespace qp {

// Every note of the source at `path`, or none and a message (ImportedNote.h).
// `path` is what ImportSource::path names: xpad's folder; Sticky's
// notes.json; indicator-stickynotes' data file; the applets' XML file; for
// Tomboy a folder of .note files or one .note file.
// REQUIRES: a QGuiApplication exists (the text is built as a QTextDocument).
ImportResult ReadImportSource(ImportFormat format, const QString& path);

// A source found by its files (DetectImportSource).
struct DetectedSource {
  ImportFormat format;
  QString path;  // what ReadImportSource takes
};

// The format of the notes at `path`, told by the files themselves: a folder
// holding xpad's info-* files, .note files, or Sticky's notes.json; one of
// xpad's info-* or content-* files (its folder is read); a .note file; a
// JSON file shaped as Sticky's or indicator-stickynotes'; an XML file whose
// root is the applets' <stickynotes> or Tomboy's <note>. nullopt, with
// *error naming the file and why, when none fits; a file that fits a format
// but is damaged is still detected, so that its reader says what is wrong.
std::optional<DetectedSource> DetectImportSource(const QString& path, QString* error);

// The format's name on the command line and over D-Bus: "xpad", "sticky",
// "indicator-stickynotes", "stickynotes-applet", "tomboy".
QString ImportFormatName(ImportFormat format);

// The format a name stands for: the names above, and "gnote" and
// "tomboy-ng" for Tomboy; letter case does not matter. nullopt for others.
std::optional<ImportFormat> ImportFormatFromName(QStringView name);

}  // namespace qp
