#pragma once
// How the program's text is kept in the tables' character fields and memos,
// and turned into Unicode for the windows and back: today Windows-1252, one
// byte per character, with '?' for a character it has no byte for (as the
// Windows ANSI functions write it). Every table text of the program passes
// here, so this is the one place where that choice is made.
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
};

}  // namespace qp
