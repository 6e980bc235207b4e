/*
 * Builds the RTF and plain-text forms an ImportedNote holds, either from a QTextDocument a reader
 * filled or from plain text shown in one font and colour. SetPlainNoteText lays such text out in a
 * document and passes it to SetNoteText, so both paths share one writer.
 */
#include "app/import/NoteText.h"

#include <QTextCursor>
#include <QTextDocument>

#include "richtext/RtfWriter.h"

namespace qp {

QFont DefaultNoteFont() {
  QFont font;
  font.setFamilies({QStringLiteral("Sans Serif")});
  font.setPointSize(10);
  return font;
}

QTextCharFormat BaseCharFormat(const QFont& font, const QColor& color) {
  QTextCharFormat format;
  format.setFontFamilies(font.families().isEmpty() ? QStringList{font.family()} : font.families());
  // pointSizeF is not positive for a font sized in pixels, and then the format keeps no size of
  // its own.
  if (font.pointSizeF() > 0) format.setFontPointSize(font.pointSizeF());
  if (font.bold()) format.setFontWeight(QFont::Bold);
  if (font.italic()) format.setFontItalic(true);
  if (color.isValid()) format.setForeground(color);
  return format;
}

void SetNoteText(ImportedNote& note, const QTextDocument& document) {
  note.rtf = RtfWriter::write(document);
  note.plainText = document.toPlainText();
}

void SetPlainNoteText(ImportedNote& note, const QString& text, const QFont& font,
                      const QColor& color) {
  QTextDocument document;
  document.setDefaultFont(font);
  QTextCursor cursor(&document);
  cursor.setBlockCharFormat(BaseCharFormat(font, color));
  QString normalised = text;
  // CRLF pairs are replaced first, so "a\r\nb" gives one line break, not two; any lone CR left
  // after that becomes a line break too.
  normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
  cursor.insertText(normalised, BaseCharFormat(font, color));
  SetNoteText(note, document);
}

}  // namespace qp
