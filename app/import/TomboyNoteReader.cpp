/*
 * Reads Tomboy and Gnote .note files, one note per file. ParseTomboyNote walks the children of
 * <note>, gathers their values into NoteFields and passes the first <note-content> to
 * ReadTomboyContent; it then builds one ImportedNote, except for templates, which yield none.
 * ReadTomboyNotes takes a single file or a folder, merges the results of its files and stops at
 * the first failure.
 */
#include "app/import/TomboyNoteReader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTimeZone>

#include "app/import/NoteText.h"
#include "app/import/SourceFiles.h"
#include "app/import/SourceId.h"
#include "app/import/TomboyContent.h"
#include "app/import/XmlSource.h"

namespace qp {
namespace {

constexpr QStringView kTomboyNs = u"http://beatniksoftware.com/tomboy";

// Tomboy writes .NET's round-trip form with seven decimals and an offset,
// "2024-03-01T09:15:00.1234560+01:00"; Gnote writes microseconds and "Z".
// Qt reads neither whole. A date it cannot read is left invalid: the note
// is whole without it.
QDateTime ParseTomboyDate(const QString& text) {
  static const QRegularExpression kDate(
      QStringLiteral(R"(^(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d)(?:\.(\d+))?(Z|[+-]\d\d:\d\d)?$)"));
  // For example, "2024-03-01T09:15:00.1234560+01:00" is split into the date and time, "1234560"
  // and "+01:00".
  const QRegularExpressionMatch m = kDate.match(text.trimmed());
  if (!m.hasMatch()) return {};
  QDateTime t = QDateTime::fromString(m.captured(1), Qt::ISODate);
  if (!t.isValid()) return {};
  // Digits past the third are cut and missing ones are padded: "1234560" gives 123 ms, "5" gives
  // 500 ms, and no fraction gives 0.
  const QString fraction = (m.captured(2) + QStringLiteral("000")).left(3);
  t = t.addMSecs(fraction.toInt());
  const QString zone = m.captured(3);
  if (zone.isEmpty()) return t;  // local time
  int offset = 0;
  if (zone != u"Z") {
    // "+01:00" gives 3600 seconds and "-05:30" gives -19800. "Z" leaves 0, so Gnote's times read
    // as UTC.
    offset = zone.mid(1, 2).toInt() * 3600 + zone.mid(4, 2).toInt() * 60;
    if (zone[0] == u'-') offset = -offset;
  }
  // The clock time that was read stays as it is and is taken to be at this offset.
  t.setTimeZone(QTimeZone(offset));
  return t;
}

struct NoteFields {
  QString title;
  QString contentTitle;
  QDateTime created;
  QDateTime modified;
  std::optional<int> x, y, width, height;
  bool openOnStartup = false;
  bool isTemplate = false;
  bool hasContent = false;
};

}  // namespace

ImportResult ParseTomboyNote(const QByteArray& xml, const QString& path) {
  QXmlStreamReader reader(xml);
  if (!ReadRootElement(reader, u"note", kTomboyNs))
    return ImportResult::Failed(FileProblem(path, XmlProblem(reader)));
  NoteFields f;
  QTextDocument document;
  while (reader.readNextStartElement()) {
    const QStringView name = reader.name();
    if (name == u"text") {
      while (reader.readNextStartElement()) {
        // Only the first <note-content> is read. ReadTomboyContent leaves the reader on its end
        // tag, so this loop goes on with the next sibling.
        if (reader.name() == u"note-content" && !f.hasContent) {
          f.contentTitle = ReadTomboyContent(reader, document);
          f.hasContent = true;
        } else {
          reader.skipCurrentElement();
        }
      }
    } else if (name == u"tags") {
      while (reader.readNextStartElement()) {
        if (reader.name() != u"tag")
          reader.skipCurrentElement();
        else if (reader.readElementText() == QStringLiteral("system:template"))
          f.isTemplate = true;
      }
    } else if (name == u"width" || name == u"height" || name == u"x" || name == u"y") {
      const QString n = name.toString();
      const QString value = reader.readElementText();
      bool ok = false;
      const int number = value.trimmed().toInt(&ok);
      // When the reader itself has failed, no number error is reported here; the check after the
      // loop reports the XML error instead.
      if (!ok && !reader.hasError())
        return ImportResult::Failed(
            FileProblem(path, QCoreApplication::translate("ImportReader", "<%1> is not a number: %2").arg(n, value)));
      (n == u"width" ? f.width : n == u"height" ? f.height : n == u"x" ? f.x : f.y) = number;
    } else if (name == u"title") {
      f.title = reader.readElementText();
    } else if (name == u"create-date") {
      f.created = ParseTomboyDate(reader.readElementText());
    } else if (name == u"last-change-date") {
      f.modified = ParseTomboyDate(reader.readElementText());
    } else if (name == u"open-on-startup") {
      f.openOnStartup =
          reader.readElementText().trimmed().compare(u"true", Qt::CaseInsensitive) == 0;
    } else {
      reader.skipCurrentElement();
    }
  }
  if (reader.hasError() || !ReadToEnd(reader))
    return ImportResult::Failed(FileProblem(path, XmlProblem(reader)));
  if (!f.hasContent)
    return ImportResult::Failed(FileProblem(path, QCoreApplication::translate("ImportReader", "a note without <note-content>")));
  if (f.isTemplate) return {};

  ImportedNote note;
  // The id comes from the file name without its last extension, so "abc.note" gives "tb:abc";
  // OwnSourceId hashes a name that is too long or not printable ASCII.
  note.sourceId = OwnSourceId(u"tb:", QFileInfo(path).completeBaseName());
  // A missing or empty <title> falls back to the content's first line, trimmed.
  note.caption = f.title.isEmpty() ? f.contentTitle.trimmed() : f.title;
  if (f.x && f.y) note.position = QPoint(*f.x, *f.y);
  if (f.width && f.height && *f.width > 0 && *f.height > 0) note.size = QSize(*f.width, *f.height);
  note.showing = f.openOnStartup;
  note.created = f.created;
  // Either date may be invalid. When modified is, ParseSourceFile gives the note the file's
  // modification time.
  note.modified = f.modified;
  SetNoteText(note, document);
  ImportResult result;
  result.notes.push_back(std::move(note));
  return result;
}

ImportResult ReadTomboyNotes(const QString& path) {
  const QFileInfo info(path);
  QStringList files;
  if (info.isDir()) {
    if (!info.isReadable())
      return ImportResult::Failed(FileProblem(path, QCoreApplication::translate("ImportReader", "the folder cannot be read")));
    const QDir dir(path);
    // Takes only files ending in .note, in name order. Subfolders are not searched, and an empty
    // folder gives no notes.
    for (const QString& name : dir.entryList({QStringLiteral("*.note")}, QDir::Files, QDir::Name))
      files.append(dir.filePath(name));
  } else {
    files.append(path);
  }
  ImportResult all;
  for (const QString& file : files) {
    ImportResult one = ParseSourceFile(file, ParseTomboyNote);
    // One bad file fails the whole folder, and the notes read so far are discarded.
    if (!one.ok()) return one;
    for (ImportedNote& note : one.notes) all.notes.push_back(std::move(note));
  }
  return all;
}

}  // namespace qp
