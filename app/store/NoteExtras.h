#pragma once
// What the program keeps of a note, or of a template, beyond what its
// character fields can hold, and where: in the record's memo.
//
// DESC and CAPFONTNAM keep their width and their code page, so other dBASE
// programs read them as they always did; a text the code page cannot hold
// is written there as the nearest text it has (TableCodec). The memo holds
// the note's text as RTF, which carries any Unicode character, so the text
// as typed is kept there, in a group that RTF readers skip (a "\*"
// destination), placed just before the document's last closing brace:
//
//   {\*\quillpad{\qpdesc \u1055?\u1088?...}{\qpcapfont ...}{\qpzoom 2}}
//
//   item        holds
//   \qpdesc     DESC as typed, when DESC cannot hold it
//   \qpcapfont  CAPFONTNAM as typed, when CAPFONTNAM cannot hold it
//   \qpzoom     the note's text zoom in steps, when it is not 0
//
// Text in an item is ASCII but for '\', '{' and '}', which are escaped, and
// every other character, which is \uN? (one UTF-16 unit each, under \uc1).
//
// Invariants:
//   (1) A note whose texts fit and whose zoom is 0 has no group: its memo
//       is exactly the RTF of its text, as before.
//   (2) A kept text is used only while the field still holds what writing
//       it there gives (its stored form). Another program that changes the
//       field (xbtool, another dBASE program, an older copy of Quillpad)
//       makes the field's text win from then on; the next store of the
//       program drops the stale item. A program that rewrites the memo and
//       drops the group leaves the fields' nearest texts.
//   (3) Copying a record copies its memo, so a trashed, restored or new
//       note keeps its texts with the fields they belong to.
#include <QByteArray>
#include <QString>

namespace qp {

struct NoteExtras {
  QString caption;   // DESC as typed; empty when DESC holds it
  QString fontName;  // CAPFONTNAM as typed; empty when CAPFONTNAM holds it
  int zoom = 0;      // text zoom steps; 0 = as stored

  bool isEmpty() const { return caption.isEmpty() && fontName.isEmpty() && zoom == 0; }
};

// Removes the program's group from `memo` and returns what it held.
NoteExtras TakeNoteExtras(QByteArray& memo);
// `rtf` with the group for `extras` (none when they are empty); an empty
// `rtf` becomes an empty RTF document to hold it. A memo of plain text has
// no place for the group: it is returned unchanged.
QByteArray WithNoteExtras(const QByteArray& rtf, const NoteExtras& extras);

// The text of a field: `kept` while the field still holds its stored form
// (invariant 2), else the field's own text.
QString ChooseFieldText(const QString& fieldText, const QString& kept, bool oemTable);
// What to keep of `text` for a field: empty when the field holds it.
QString TextToKeep(const QString& text, bool oemTable);
// At most `characters` characters of `text`, as a field of that many bytes
// holds them (one byte a code point), cut before a character that would
// be split (a surrogate pair, a letter and its accents, an emoji sequence).
QString FitToField(const QString& text, int characters);

}  // namespace qp
