#pragma once
// The neutral form in which every reader of this folder hands over the notes
// of another note program: what each note showed in that program, in Qt
// types, before anything decides how it becomes a Quillpad note. The readers
// fill it; the store turns it into a note record.
//
// Promises of every reader:
//   (1) a source reads whole or fails: ImportResult holds every note of the
//       source and an empty error, or no note and a message naming the file
//       and the cause;
//   (2) reading the same unchanged source again gives the same notes with
//       the same sourceIds, in the same order;
//   (3) sourceIds of one source are distinct.
#include <QByteArray>
#include <QColor>
#include <QDateTime>
#include <QPoint>
#include <QSize>
#include <QString>
#include <optional>
#include <vector>

namespace qp {

// The programs whose notes can be read, each as it stores them on disk.
enum class ImportFormat {
  Xpad,                  // xpad: a folder of info-* and content-* files
  Sticky,                // Linux Mint's Sticky Notes: one notes.json
  IndicatorStickynotes,  // indicator-stickynotes: one JSON data file
  StickynotesApplet,     // the MATE and GNOME panel applets: one XML file
  Tomboy,                // Gnote, Tomboy, tomboy-ng: a folder of .note files
};

struct ImportedNote {
  // Names the note within its program so that a later import recognises a
  // note it brought in before: the program's own note id where it keeps one
  // (xpad's pad file name, indicator-stickynotes' uuid, the .note file's
  // GUID), else a hash of the note's title and text numbered among equal
  // notes (SourceId.h). Printable ASCII, at most kMaxSourceIdLength
  // characters, starting with a prefix that names the format ("xp:", "ms:",
  // "is:", "sa:", "tb:"); Gnote and Tomboy share "tb:", since a note file
  // moved from one to the other keeps its GUID.
  QString sourceId;
  // The note's title; empty where the program has none.
  QString caption;
  // The text with the program's formatting, font and text colour, as
  // RtfWriter writes it (what the note windows store), and the same text
  // without formatting.
  QByteArray rtf;
  QString plainText;
  // Background; invalid where the program left it to the desktop theme.
  QColor color;
  // The window's top-left corner on the screen and its size, in pixels;
  // each empty where the program keeps none.
  std::optional<QPoint> position;
  std::optional<QSize> size;
  // Open on the desktop in the program.
  bool showing = false;
  // Invalid where the program does not keep it.
  QDateTime created;
  // The program's last change, else the time of the file it is in.
  QDateTime modified;
};

inline constexpr int kMaxSourceIdLength = 40;

// What a reader returns: every note of the source, or none and a message.
struct ImportResult {
  std::vector<ImportedNote> notes;
  QString error;  // empty on success, else "FILE: cause"

  bool ok() const { return error.isEmpty(); }
  static ImportResult Failed(QString message) { return {{}, std::move(message)}; }
};

}  // namespace qp
