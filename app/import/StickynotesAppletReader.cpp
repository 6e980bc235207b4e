/*
 * Reads the applet's XML file. Each <note> child of <stickynotes> has its attributes checked and
 * converted by ReadAttributes into an AppletNote. Its text is then taken whole and laid out as
 * plain text in the note's font and text colour. Other child elements are skipped, and the first
 * bad attribute fails the whole file.
 */
#include "app/import/StickynotesAppletReader.h"

#include <QCoreApplication>
#include <QXmlStreamReader>

#include "app/import/GtkStyleText.h"
#include "app/import/NoteText.h"
#include "app/import/SourceFiles.h"
#include "app/import/SourceId.h"
#include "app/import/XmlSource.h"

namespace qp {
namespace {

struct AppletNote {
  QString title;
  QString body;
  QColor back;
  QColor text;
  QFont font = DefaultNoteFont();
  std::optional<QPoint> position;
  std::optional<QSize> size;
};

// Reads the attributes of a <note>; *cause names a value that is wrong.
std::optional<AppletNote> ReadAttributes(const QXmlStreamAttributes& a, QString* cause) {
  AppletNote note;
  note.title = a.value(QLatin1String("title")).toString();
  // Both colours are optional. An absent one stays invalid, which leaves the note's colour or the
  // text colour unset.
  for (const auto& [name, target] : {std::pair{QLatin1String("color"), &note.back},
                                     std::pair{QLatin1String("font_color"), &note.text}}) {
    if (!a.hasAttribute(name)) continue;
    const std::optional<QColor> c = ParseGtkColor(a.value(name));
    if (!c) {
      *cause = QCoreApplication::translate("ImportReader", "%1=\"%2\" is not a colour").arg(name, a.value(name));
      return std::nullopt;
    }
    *target = *c;
  }
  if (a.hasAttribute(QLatin1String("font")))
    note.font = ParsePangoFont(a.value(QLatin1String("font")), note.font);
  const QLatin1String names[4] = {QLatin1String("x"), QLatin1String("y"), QLatin1String("w"),
                                  QLatin1String("h")};
  std::optional<int> numbers[4];
  for (int i = 0; i < 4; ++i) {
    if (!a.hasAttribute(names[i])) continue;
    bool ok = false;
    // A value that is present but not a whole number fails the note; absent values stay empty.
    numbers[i] = a.value(names[i]).toInt(&ok);
    if (!ok) {
      *cause = QCoreApplication::translate("ImportReader", "%1=\"%2\" is not a number").arg(names[i], a.value(names[i]));
      return std::nullopt;
    }
  }
  const auto& [x, y, w, h] = numbers;
  // The applet writes -1 for a note it has not placed yet.
  if (x && y && *x >= 0 && *y >= 0) note.position = QPoint(*x, *y);
  // Size is kept only when both w and h are present and positive.
  if (w && h && *w > 0 && *h > 0) note.size = QSize(*w, *h);
  return note;
}

}  // namespace

ImportResult ParseStickynotesApplet(const QByteArray& xml, const QString& path) {
  QXmlStreamReader reader(xml);
  if (!ReadRootElement(reader, u"stickynotes", {}))
    return ImportResult::Failed(FileProblem(path, XmlProblem(reader)));
  ContentIds ids(QStringLiteral("sa:"));
  ImportResult result;
  // Counts <note> elements only, so the number in the message is the note's place among notes,
  // counting from 1.
  int count = 0;
  while (reader.readNextStartElement()) {
    if (reader.name() != u"note") {
      reader.skipCurrentElement();
      continue;
    }
    ++count;
    QString cause;
    std::optional<AppletNote> n = ReadAttributes(reader.attributes(), &cause);
    if (!n)
      return ImportResult::Failed(
          FileProblem(path, QCoreApplication::translate("ImportReader", "note %1: %2").arg(count).arg(cause)));
    // The text of any nested elements is included, so markup inside a note reaches the body as
    // plain text.
    n->body = reader.readElementText(QXmlStreamReader::IncludeChildElements);
    ImportedNote note;
    note.sourceId = ids.next({n->title, n->body});
    note.caption = n->title;
    note.color = n->back;
    note.position = n->position;
    note.size = n->size;
    note.showing = true;
    SetPlainNoteText(note, n->body, n->font, n->text);
    result.notes.push_back(std::move(note));
  }
  // A parse error also ends the readNextStartElement loop, so it is checked here, before ReadToEnd
  // looks at what follows the root's children.
  if (reader.hasError() || !ReadToEnd(reader))
    return ImportResult::Failed(FileProblem(path, XmlProblem(reader)));
  return result;
}

ImportResult ReadStickynotesAppletFile(const QString& path) {
  return ParseSourceFile(path, ParseStickynotesApplet);
}

}  // namespace qp
