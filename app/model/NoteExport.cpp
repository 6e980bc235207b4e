/*
 * Writes notes as HTML, RTF or text files into one folder, one file per note. ExportNotes names
 * each file from the caption through SafeFileName, adding a counter on clashes. ExportContent
 * turns the stored memo into bytes: LoadNote reads it into a QTextDocument, which XhtmlOf,
 * RtfWriter or toPlainText then render.
 */
#include "app/model/NoteExport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include "components/TableCodec.h"
#include "richtext/RtfReader.h"
#include "richtext/RtfWriter.h"

namespace qp {

namespace {

// Long enough for any caption (50 characters) with a counter, short enough
// for every file system's name limit in UTF-8.
constexpr int kMaxBaseLength = 80;

// An RTF memo the reader fails on, or any memo that is not RTF, is shown as the plain text
// TableCodec decodes from it.
void LoadNote(const QByteArray& memo, QTextDocument& document) {
  if (RtfReader::looksLikeRtf(memo)) {
    RtfReader reader;
    if (reader.read(memo, document)) return;
  }
  document.setPlainText(TableCodec::decode(memo));
}

QByteArray Escaped(const QString& text) { return text.toHtmlEscaped().toUtf8(); }

// Qt writes HTML 4 with unclosed elements; notes leave as XHTML so that
// any XML or HTML reader takes them.
QByteArray XhtmlOf(const QTextDocument& document, const QString& title) {
  QByteArray out =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<!DOCTYPE html>\n<html xmlns=\"http://www.w3.org/1999/xhtml\">\n<head>\n"
      "<meta charset=\"UTF-8\" />\n<title>" +
      Escaped(title) + "</title>\n</head>\n<body>\n";
  // Each block becomes a <p>; each fragment's tags open as b, i, u, s, a and close in reverse, so
  // bold italic "hi" gives <b><i>hi</i></b>.
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    out += "<p>";
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (!fragment.isValid()) continue;
      const QTextCharFormat f = fragment.charFormat();
      QByteArray open, close;
      if (f.fontWeight() >= QFont::Bold) open += "<b>", close.prepend("</b>");
      if (f.fontItalic()) open += "<i>", close.prepend("</i>");
      if (f.fontUnderline()) open += "<u>", close.prepend("</u>");
      if (f.fontStrikeOut()) open += "<s>", close.prepend("</s>");
      if (f.isAnchor() && !f.anchorHref().isEmpty())
        open += "<a href=\"" + Escaped(f.anchorHref()) + "\">", close.prepend("</a>");
      QString text = fragment.text();
      // Breaks inside a paragraph arrive as U+2028 and become <br /> after escaping, so the tag
      // itself is not escaped.
      text.replace(QChar::LineSeparator, QChar('\n'));
      text.remove(QChar::ObjectReplacementCharacter);  // pictures stay behind
      QByteArray body = Escaped(text);
      body.replace("\n", "<br />");
      out += open + body + close;
    }
    out += "</p>\n";
  }
  out += "</body>\n</html>\n";
  return out;
}

bool IsReservedDeviceName(const QString& base) {
  static const QSet<QString> kNames = {"con", "prn", "aux", "nul", "com1", "com2", "com3", "com4", "com5",
                                       "com6", "com7", "com8", "com9", "lpt1", "lpt2", "lpt3", "lpt4",
                                       "lpt5", "lpt6", "lpt7", "lpt8", "lpt9"};
  // Only the part before the first dot counts, in any case: "Con.txt" matches, "console" does not.
  return kNames.contains(base.section('.', 0, 0).toLower());
}

}  // namespace

// Case and surrounding blanks are ignored; on an unknown name format is left as it was and false
// is returned.
bool ParseExportFormat(const QString& text, ExportFormat& format) {
  const QString t = text.trimmed().toLower();
  if (t == "html" || t == "htm") format = ExportFormat::Html;
  else if (t == "rtf") format = ExportFormat::Rtf;
  else if (t == "txt" || t == "text") format = ExportFormat::Text;
  else return false;
  return true;
}

QString ExportExtension(ExportFormat format) {
  switch (format) {
    case ExportFormat::Html: return QStringLiteral("html");
    case ExportFormat::Rtf: return QStringLiteral("rtf");
    case ExportFormat::Text: return QStringLiteral("txt");
  }
  // Reached only by a value outside the enumerators.
  return QStringLiteral("txt");
}

QString SafeFileName(const QString& caption) {
  QString name;
  for (QChar c : caption) {
    // Separators and the characters other systems reserve become "_".
    if (c.unicode() < 0x20 || c == QChar(0x7F) || QStringLiteral("/\\:*?\"<>|").contains(c))
      name += QChar('_');
    else
      name += c;
  }
  // Example: "  a/b:c. " becomes "  a_b_c. ", simplified gives "a_b_c.", and the trailing dot
  // goes: "a_b_c".
  name = name.simplified();
  // Leading dots would hide the file; trailing dots and blanks are dropped
  // by some file systems, making two names one.
  while (name.startsWith('.')) name.remove(0, 1);
  while (name.endsWith('.') || name.endsWith(' ')) name.chop(1);
  if (name.size() > kMaxBaseLength) name = name.left(kMaxBaseLength).trimmed();
  // A caption of dots only ends up empty and takes the translated "Untitled note"; "NUL" becomes
  // "_NUL".
  if (name.isEmpty()) name = QCoreApplication::translate("NoteExport", "Untitled note");
  if (IsReservedDeviceName(name)) name.prepend(QChar('_'));
  return name;
}

QByteArray ExportContent(const ExportNote& note, ExportFormat format) {
  // An RTF memo is exported byte for byte; only a memo that is not RTF goes through the document
  // and RtfWriter.
  if (format == ExportFormat::Rtf && RtfReader::looksLikeRtf(note.rtf)) return note.rtf;  // as stored
  QTextDocument document;
  LoadNote(note.rtf, document);
  switch (format) {
    case ExportFormat::Rtf: return RtfWriter::write(document);
    case ExportFormat::Html: return XhtmlOf(document, note.caption);
    case ExportFormat::Text: return document.toPlainText().toUtf8() + '\n';
  }
  return {};
}

ExportResult ExportNotes(const QList<ExportNote>& notes, const QString& folder, ExportFormat format) {
  ExportResult result;
  QDir dir(folder);
  // mkpath(".") creates the folder itself with any missing parents; failing here writes nothing.
  if (!dir.mkpath(QStringLiteral("."))) {
    result.error = QCoreApplication::translate("NoteExport", "Unable to create the folder %1").arg(folder);
    return result;
  }
  const QString extension = ExportExtension(format);
  QSet<QString> taken;  // lower case: a name differing only in case is the same file elsewhere
  for (const ExportNote& note : notes) {
    const QString base = SafeFileName(note.caption);
    QString name = base + '.' + extension;
    // A name already used in this run, in any case, or already on disk gets a counter: two notes
    // captioned Shopping give Shopping.txt and Shopping (2).txt, and no existing file is
    // overwritten.
    for (int n = 2; taken.contains(name.toLower()) || QFileInfo::exists(dir.filePath(name)); ++n)
      name = QStringLiteral("%1 (%2).%3").arg(base).arg(n).arg(extension);
    taken.insert(name.toLower());
    QSaveFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(ExportContent(note, format)) < 0 || !file.commit()) {
      // Only the first failure is reported; later notes are still written, and written and files
      // count just the successes.
      if (result.error.isEmpty()) result.error = QCoreApplication::translate("NoteExport", "Unable to write %1").arg(dir.filePath(name));
      continue;
    }
    ++result.written;
    result.files.append(dir.filePath(name));
  }
  return result;
}

}  // namespace qp
