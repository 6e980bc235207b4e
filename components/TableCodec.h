#pragma once
// How the program's text is kept in the tables' character fields and memos,
// and turned into Unicode for the windows and back: Windows-1252, one byte
// per character, as every dBASE program on the desktop reads it. Every table
// text of the program passes here, so this is the one place where that
// choice is made.
//
// A character the page has no byte for is written as the nearest one it
// has: the letter under its accents ("č" is written "c"), a plain hyphen
// for the Unicode dashes, else '?' (as the Windows ANSI functions write it).
// Each character (each code point, a surrogate pair included) is written
// as exactly one byte, so a field of n bytes holds n characters whatever
// they are. What the field cannot hold is the caller's to keep elsewhere
// (app/store/NoteExtras.h).
#include <QByteArray>
#include <QString>
#include <string>
#include <string_view>

namespace qp {

class TableCodec {
 public:
  static QString decode(std::string_view bytes);
  static QString decode(const QByteArray& bytes) { return decode(std::string_view(bytes.constData(), bytes.size())); }
  static std::string encode(const QString& text);

  // The text a character field gives back after `text` was put into it:
  // the nearest text of the page, and for an OEM table (`oemTable`) what
  // the engine's conversion to the current OEM page and back leaves of it.
  static QString stored(const QString& text, bool oemTable);
  // True when a field gives `text` back exactly as given.
  static bool fits(const QString& text, bool oemTable) { return stored(text, oemTable) == text; }
};

}  // namespace qp
