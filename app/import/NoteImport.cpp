/*
 * Decides which program's notes a path holds, and reads them. DetectImportSource looks at a
 * folder's contents, or at a file's name and then its first bytes through FormatOfFile. It returns
 * the format together with the path that format's reader takes. ReadImportSource passes that path
 * to the reader for the format. ImportFormatName and ImportFormatFromName map formats to and from
 * their names.
 */
#include "app/import/NoteImport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QXmlStreamReader>

#include "app/import/IndicatorStickynotesReader.h"
#include "app/import/SourceFiles.h"
#include "app/import/StickyReader.h"
#include "app/import/StickynotesAppletReader.h"
#include "app/import/TomboyNoteReader.h"
#include "app/import/XpadReader.h"

namespace qp {

namespace {

// The first bytes of a file, enough to tell JSON from XML and the XML's
// root; empty when it cannot be read.
QByteArray Head(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  // At most 64 KiB is read; a longer file is cut off, and FormatOfFile allows for that.
  return file.read(64 * 1024);
}

std::optional<ImportFormat> FormatOfFile(const QString& path) {
  const QFileInfo info(path);
  const QString name = info.fileName();
  // The name is checked before the contents, so a file named *.note or info-* is taken by its name
  // even when its contents are damaged; its reader then reports the damage.
  if (name.endsWith(QStringLiteral(".note"), Qt::CaseInsensitive)) return ImportFormat::Tomboy;
  if (name.startsWith(QStringLiteral("info-")) || name.startsWith(QStringLiteral("content-")))
    return ImportFormat::Xpad;
  const QByteArray head = Head(path);
  const QByteArray start = head.trimmed();
  if (start.startsWith('{')) {
    // Only indicator-stickynotes keeps "categories" beside its notes;
    // Sticky's top keys are its group names. A file longer than the head
    // does not parse, and is told by the key's name.
    const QJsonDocument whole = QJsonDocument::fromJson(head);
    const bool indicator = whole.isObject() ? whole.object().contains(QStringLiteral("categories"))
                                            : head.contains("\"categories\"");
    return indicator ? ImportFormat::IndicatorStickynotes : ImportFormat::Sticky;
  }
  if (start.startsWith('<')) {
    QXmlStreamReader xml(head);
    // Skips everything before the first start tag; if the head holds none, name() is empty and no
    // format matches.
    while (!xml.atEnd() && xml.readNext() != QXmlStreamReader::StartElement) {
    }
    if (xml.name() == u"stickynotes") return ImportFormat::StickynotesApplet;
    if (xml.name() == u"note") return ImportFormat::Tomboy;
  }
  return std::nullopt;
}

}  // namespace

std::optional<DetectedSource> DetectImportSource(const QString& path, QString* error) {
  const QFileInfo info(path);
  if (!info.exists()) {
    *error = FileProblem(path, QCoreApplication::translate("ImportReader", "there is no such file or folder"));
    return std::nullopt;
  }
  if (info.isDir()) {
    const QDir dir(path);
    // This order settles a folder holding several kinds: info-* files win over .note files, and
    // both win over a notes.json.
    if (!dir.entryList({QStringLiteral("info-*")}, QDir::Files).isEmpty()) return DetectedSource{ImportFormat::Xpad, path};
    if (!dir.entryList({QStringLiteral("*.note")}, QDir::Files).isEmpty()) return DetectedSource{ImportFormat::Tomboy, path};
    // Sticky's reader takes the file, so the folder's notes.json is returned rather than the
    // folder.
    if (dir.exists(QStringLiteral("notes.json")))
      return DetectedSource{ImportFormat::Sticky, dir.filePath(QStringLiteral("notes.json"))};
    *error = FileProblem(path, QCoreApplication::translate("ImportReader", "the folder holds no notes of xpad, Gnote, Tomboy or Sticky Notes"));
    return std::nullopt;
  }
  // A pipe or a device is never a note program's file, and reading one
  // might never end.
  if (!info.isFile()) {
    *error = FileProblem(path, QCoreApplication::translate("ImportReader", "not a regular file"));
    return std::nullopt;
  }
  const std::optional<ImportFormat> format = FormatOfFile(path);
  if (!format) {
    *error = FileProblem(path, QCoreApplication::translate("ImportReader", "not the notes of a program Quillpad imports from"));
    return std::nullopt;
  }
  // An info-* or content-* file stands for the whole pad folder, which is what ReadXpadFolder
  // takes.
  if (*format == ImportFormat::Xpad) return DetectedSource{*format, info.absolutePath()};
  return DetectedSource{*format, path};
}

ImportResult ReadImportSource(ImportFormat format, const QString& path) {
  switch (format) {
    case ImportFormat::Xpad:
      return ReadXpadFolder(path);
    case ImportFormat::Sticky:
      return ReadStickyFile(path);
    case ImportFormat::IndicatorStickynotes:
      return ReadIndicatorStickynotesFile(path);
    case ImportFormat::StickynotesApplet:
      return ReadStickynotesAppletFile(path);
    case ImportFormat::Tomboy:
      return ReadTomboyNotes(path);
  }
  // Reached only for a value that is none of the enum's listed members.
  return ImportResult::Failed(path + QCoreApplication::translate("ImportReader", ": unknown format"));
}

QString ImportFormatName(ImportFormat format) {
  switch (format) {
    case ImportFormat::Xpad:
      return QStringLiteral("xpad");
    case ImportFormat::Sticky:
      return QStringLiteral("sticky");
    case ImportFormat::IndicatorStickynotes:
      return QStringLiteral("indicator-stickynotes");
    case ImportFormat::StickynotesApplet:
      return QStringLiteral("stickynotes-applet");
    case ImportFormat::Tomboy:
      return QStringLiteral("tomboy");
  }
  return {};
}

std::optional<ImportFormat> ImportFormatFromName(QStringView name) {
  // Case and surrounding spaces are ignored, so " Gnote " reads as Tomboy.
  const QString n = name.trimmed().toString().toLower();
  for (ImportFormat f :
       {ImportFormat::Xpad, ImportFormat::Sticky, ImportFormat::IndicatorStickynotes,
        ImportFormat::StickynotesApplet, ImportFormat::Tomboy})
    if (n == ImportFormatName(f)) return f;
  if (n == u"gnote" || n == u"tomboy-ng") return ImportFormat::Tomboy;
  return std::nullopt;
}

}  // namespace qp
