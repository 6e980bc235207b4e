// import_dump: what the import readers make of another program's files, as
// JSON, for the tests that drive those programs (import_real_programs.py).
// The text is shown as the stored RTF reads back through RtfReader, so the
// check covers the whole path from the other program's file to the memo.
//
//   import_dump FORMAT PATH    the notes, or exit 1 with the message
//   import_dump --find HOME    the sources FindImportSources lists
#include <QFont>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <cstdio>

#include "app/import/ImportDiscovery.h"
#include "app/import/NoteImport.h"
#include "richtext/RtfReader.h"

namespace {

// An invalid colour becomes JSON null and a valid one its #rrggbb name, so "no colour" stays
// distinct from any real colour.
QJsonValue ColorJson(const QColor& c) { return c.isValid() ? QJsonValue(c.name()) : QJsonValue(); }

// Writes one object per text fragment. Family and size are always written, while the other
// attributes appear only when set. Bold means a weight above Medium.
QJsonObject RunJson(const QTextFragment& fragment) {
  const QTextCharFormat f = fragment.charFormat();
  QJsonObject run{{"text", fragment.text()}};
  run["family"] = f.fontFamilies().toStringList().value(0);
  run["size"] = f.fontPointSize();
  if (f.fontWeight() > QFont::Medium) run["bold"] = true;
  if (f.fontItalic()) run["italic"] = true;
  if (f.fontUnderline()) run["underline"] = true;
  if (f.fontStrikeOut()) run["strike"] = true;
  // Checking the brush style rather than the colour tells an unset brush apart from one that is
  // set to black.
  if (f.background().style() != Qt::NoBrush) run["highlight"] = f.background().color().name();
  if (f.foreground().style() != Qt::NoBrush) run["color"] = f.foreground().color().name();
  if (f.isAnchor()) run["href"] = f.anchorHref();
  return run;
}

// Reads the note's RTF back into a fresh document and dumps it block by block. When the RTF does
// not read, the array holds a single object carrying the reader's error, so the failure shows up
// in the JSON instead of stopping the program.
QJsonArray BlocksJson(const QByteArray& rtf) {
  QTextDocument document;
  qp::RtfReader reader;
  if (!reader.read(rtf, document)) return {QJsonObject{{"error", reader.errorString()}}};
  QJsonArray blocks;
  for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
    QJsonArray runs;
    for (auto it = b.begin(); !it.atEnd(); ++it)
      if (it.fragment().isValid()) runs.append(RunJson(it.fragment()));
    QJsonObject block{{"runs", runs}};
    // A block inside a list carries its list's indent level; blocks outside a list have no "list"
    // key.
    if (b.textList()) block["list"] = b.textList()->format().indent();
    blocks.append(block);
  }
  return blocks;
}

// Unset position and size become null. Times are written in UTC ISO form, or as an empty string
// when invalid.
QJsonObject NoteJson(const qp::ImportedNote& n) {
  return {
      {"sourceId", n.sourceId},
      {"caption", n.caption},
      {"text", n.plainText},
      {"blocks", BlocksJson(n.rtf)},
      {"color", ColorJson(n.color)},
      {"position",
       n.position ? QJsonValue(QJsonArray{n.position->x(), n.position->y()}) : QJsonValue()},
      {"size", n.size ? QJsonValue(QJsonArray{n.size->width(), n.size->height()}) : QJsonValue()},
      {"showing", n.showing},
      {"created", n.created.isValid() ? n.created.toUTC().toString(Qt::ISODate) : QString()},
      {"modified", n.modified.isValid() ? n.modified.toUTC().toString(Qt::ISODate) : QString()},
  };
}

// Prints arrays and objects alike as indented JSON on stdout and returns 0, so that main can
// return the result as its exit code.
int Print(const QJsonValue& value) {
  const QByteArray out = QJsonDocument(value.isArray() ? QJsonDocument(value.toArray())
                                                       : QJsonDocument(value.toObject()))
                             .toJson(QJsonDocument::Indented);
  std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Uses the offscreen platform unless the caller has set one, so the tool runs without a display.
  // QGuiApplication is created because QTextDocument needs fonts.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  // Exit codes are 2 for wrong use or an unknown format, 1 when the reader fails (with its message
  // on stderr), and 0 when the JSON goes to stdout.
  if (args.size() != 3) {
    std::fprintf(stderr, "usage: import_dump FORMAT PATH | import_dump --find HOME\n");
    return 2;
  }
  // Treats the second argument as a home folder and lists every source FindImportSources finds
  // there, with its note count and error.
  if (args[1] == QStringLiteral("--find")) {
    QJsonArray sources;
    for (const qp::ImportSource& s : qp::FindImportSources(qp::ImportLocations::ForHome(args[2])))
      sources.append(QJsonObject{{"format", qp::ImportFormatName(s.format)},
                                 {"program", s.program},
                                 {"path", s.path},
                                 {"notes", s.noteCount},
                                 {"error", s.error}});
    return Print(sources);
  }
  // An unknown format name is rejected before the path is touched.
  const std::optional<qp::ImportFormat> format = qp::ImportFormatFromName(args[1]);
  if (!format) {
    std::fprintf(stderr, "import_dump: unknown format %s\n", qPrintable(args[1]));
    return 2;
  }
  const qp::ImportResult result = qp::ReadImportSource(*format, args[2]);
  if (!result.ok()) {
    std::fprintf(stderr, "%s\n", qPrintable(result.error));
    return 1;
  }
  QJsonArray notes;
  for (const qp::ImportedNote& n : result.notes) notes.append(NoteJson(n));
  return Print(notes);
}
