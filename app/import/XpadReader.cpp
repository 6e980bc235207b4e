/*
 * Turns an xpad folder into notes. ReadXpadFolder first takes the look from default-style, or the
 * built-in one, then for each info file parses its settings against that look, reads the content
 * file it names and fills one ImportedNote per pad. Every settings file goes through
 * ParseXpadSettings, whose key-to-value hash the typed helpers read. Those helpers record a bad
 * value in a cause string and let parsing go on, so a file fails with its last bad value once all
 * keys are read. Any unreadable or invalid file fails the whole import.
 */
#include "app/import/XpadReader.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>

#include "app/import/GtkStyleText.h"
#include "app/import/NoteText.h"
#include "app/import/SourceFiles.h"
#include "app/import/SourceId.h"

namespace qp {
namespace {

using Settings = QHash<QString, QString>;

// What xpad writes into an info file's name after "info-" (and into a content
// file's after "content-"): letters and digits. Anything else in the folder
// that starts so (an editor's backup "info-AB12CD~", a temporary file of a
// write that never finished) is not a pad.
const QRegularExpression& PadFileName() {
  // Anchored at both ends, so "info-AB12CD~" or "info-a.b" does not match; the static is built
  // once, on the first call.
  static const QRegularExpression kName(QStringLiteral("^(info|content)-[A-Za-z0-9]+$"));
  return kName;
}

// Returns nullopt both for a missing key and for a value toInt rejects, but only the second sets
// *cause: "12" gives 12, while "1.5" or an empty value gives nullopt with a cause.
std::optional<int> IntSetting(const Settings& s, const QString& key, QString* cause) {
  if (!s.contains(key)) return std::nullopt;
  bool ok = false;
  const int value = s[key].toInt(&ok);
  if (!ok) *cause = QCoreApplication::translate("ImportReader", "the setting \"%1\" is not a number: %2").arg(key, s[key]);
  return ok ? std::optional<int>(value) : std::nullopt;
}

// xpad writes 1 and 0; a missing key keeps `absent`. Sets *cause on anything else.
bool BoolSetting(const Settings& s, const QString& key, bool absent, QString* cause) {
  if (!s.contains(key)) return absent;
  // Compared lower-cased, so "TRUE" and "False" count too; an unknown value sets *cause and also
  // returns false.
  const QString v = s[key].toLower();
  if (v == u"1" || v == u"true") return true;
  if (v != u"0" && v != u"false")
    *cause = QCoreApplication::translate("ImportReader", "the setting \"%1\" is neither 1 nor 0: %2").arg(key, s[key]);
  return false;
}

// Leaves `color` as it is when the key is missing.
void ColorSetting(const Settings& s, const QString& key, QColor& color, QString* cause) {
  if (!s.contains(key)) return;
  const std::optional<QColor> parsed = ParseGtkColor(s[key]);
  // A value ParseGtkColor rejects also leaves `color` unchanged.
  if (parsed)
    color = *parsed;
  else
    *cause = QCoreApplication::translate("ImportReader", "the setting \"%1\" is not a colour: %2").arg(key, s[key]);
}

}  // namespace

std::optional<Settings> ParseXpadSettings(const QByteArray& bytes, QString* cause) {
  const std::optional<QString> text = DecodeUtf8(bytes);
  if (!text) {
    *cause = QCoreApplication::translate("ImportReader", "not UTF-8 text");
    return std::nullopt;
  }
  // A key is lower-case letters and underscores, and the value is everything after the first
  // space: "fontname Sans Bold 9" gives the key fontname and the value "Sans Bold 9". A key with
  // nothing after it gets an empty value.
  static const QRegularExpression kLine(QStringLiteral("^([a-z_]+)(?: (.*))?$"));
  Settings settings;
  const QStringList lines = text->split(u'\n');
  for (qsizetype i = 0; i < lines.size(); ++i) {
    // Splitting on \n alone leaves a \r at the end of CRLF lines; chopping it keeps it out of the
    // values.
    const QString line = lines[i].endsWith(u'\r') ? lines[i].chopped(1) : lines[i];
    // Blank lines are skipped but still counted by i, so the line number in a message matches the
    // file.
    if (line.trimmed().isEmpty()) continue;
    const QRegularExpressionMatch m = kLine.match(line);
    if (!m.hasMatch()) {
      *cause = QCoreApplication::translate("ImportReader", "line %1 is not an xpad setting").arg(i + 1);
      return std::nullopt;
    }
    // A repeated key keeps its last value, since insert replaces.
    settings.insert(m.captured(1), m.captured(2));
  }
  return settings;
}

XpadStyle DefaultXpadStyle() {
  // The colours xpad gives a new default-style; the font is the theme's,
  // for which the templates' font stands in.
  return {QColor(255, 238, 153), QColor(0, 0, 0), DefaultNoteFont()};
}

std::optional<XpadStyle> ParseXpadStyle(const QByteArray& bytes, QString* cause) {
  const std::optional<Settings> s = ParseXpadSettings(bytes, cause);
  if (!s) return std::nullopt;
  QString problem;  // the last bad value, if any
  XpadStyle style = DefaultXpadStyle();
  ColorSetting(*s, QStringLiteral("back"), style.back, &problem);
  ColorSetting(*s, QStringLiteral("text"), style.text, &problem);
  // The colours are read before use_back and use_text, so a 0 there clears the colour to invalid
  // (the theme's) even when back or text holds a value.
  if (!BoolSetting(*s, QStringLiteral("use_back"), true, &problem)) style.back = QColor();
  if (!BoolSetting(*s, QStringLiteral("use_text"), true, &problem)) style.text = QColor();
  if (s->contains(QStringLiteral("fontname")))
    style.font = ParsePangoFont(s->value(QStringLiteral("fontname")), style.font);
  if (!problem.isEmpty()) {
    *cause = problem;
    return std::nullopt;
  }
  return style;
}

std::optional<XpadPad> ParseXpadInfo(const QByteArray& bytes, const XpadStyle& style,
                                     QString* cause) {
  const std::optional<Settings> s = ParseXpadSettings(bytes, cause);
  if (!s) return std::nullopt;
  XpadPad pad;
  pad.contentFile = s->value(QStringLiteral("content"));
  // A missing content key gives an empty value, which is refused here.
  if (pad.contentFile.isEmpty()) {
    *cause = QCoreApplication::translate("ImportReader", "names no content file");
    return std::nullopt;
  }
  // Only a file beside the info file: a name with a path in it would make
  // the import read whatever file it pointed at.
  if (!PadFileName().match(pad.contentFile).hasMatch() ||
      !pad.contentFile.startsWith(QStringLiteral("content-"))) {
    *cause = QCoreApplication::translate("ImportReader", "names a content file xpad does not make: ") + pad.contentFile;
    return std::nullopt;
  }

  QString problem;  // the last bad value, if any
  const std::optional<int> x = IntSetting(*s, QStringLiteral("x"), &problem);
  const std::optional<int> y = IntSetting(*s, QStringLiteral("y"), &problem);
  const std::optional<int> width = IntSetting(*s, QStringLiteral("width"), &problem);
  const std::optional<int> height = IntSetting(*s, QStringLiteral("height"), &problem);
  // hidden defaults to false and the follow_ keys to true, so an info file holding only content
  // gives a showing pad in the style's look.
  const bool hidden = BoolSetting(*s, QStringLiteral("hidden"), false, &problem);
  const bool followColor = BoolSetting(*s, QStringLiteral("follow_color"), true, &problem);
  const bool followFont = BoolSetting(*s, QStringLiteral("follow_font"), true, &problem);

  // The pad starts from the style's look; only with follow_color 0 do its own back and text
  // replace it, and a key it lacks keeps the style's colour.
  QColor back = style.back;
  pad.textColor = style.text;
  pad.font = style.font;
  if (!followColor) {
    ColorSetting(*s, QStringLiteral("back"), back, &problem);
    ColorSetting(*s, QStringLiteral("text"), pad.textColor, &problem);
  }
  if (!followFont && s->contains(QStringLiteral("fontname")))
    pad.font = ParsePangoFont(s->value(QStringLiteral("fontname")), style.font);
  if (!problem.isEmpty()) {
    *cause = problem;
    return std::nullopt;
  }

  // The position is kept only when both x and y are there, and the size only when both are
  // positive: width 450 with height 0 keeps no size.
  if (x && y) pad.note.position = QPoint(*x, *y);
  if (width && height && *width > 0 && *height > 0) pad.note.size = QSize(*width, *height);
  pad.note.showing = !hidden;
  pad.note.color = back;
  return pad;
}

ImportResult ReadXpadFolder(const QString& folder) {
  const QDir dir(folder);
  if (!dir.exists())
    return ImportResult::Failed(FileProblem(folder, QCoreApplication::translate("ImportReader", "the folder does not exist")));
  if (!QFileInfo(folder).isReadable())
    return ImportResult::Failed(FileProblem(folder, QCoreApplication::translate("ImportReader", "the folder cannot be read")));

  QString error;
  XpadStyle style = DefaultXpadStyle();
  const QString stylePath = dir.filePath(QStringLiteral("default-style"));
  // Without default-style the built-in look stays; a default-style that cannot be read or parsed
  // fails the import.
  if (QFileInfo::exists(stylePath)) {
    const std::optional<QByteArray> bytes = ReadSourceFile(stylePath, &error);
    if (!bytes) return ImportResult::Failed(error);
    QString cause;
    const std::optional<XpadStyle> parsed = ParseXpadStyle(*bytes, &cause);
    if (!parsed) return ImportResult::Failed(FileProblem(stylePath, cause));
    style = *parsed;
  }

  ImportResult result;
  // Hidden files are listed as well, sorted by name, and the loose wildcard is narrowed by
  // PadFileName below.
  const QStringList infos =
      dir.entryList({QStringLiteral("info-*")}, QDir::Files | QDir::Hidden, QDir::Name);
  for (const QString& name : infos) {
    if (!PadFileName().match(name).hasMatch()) continue;
    const QString infoPath = dir.filePath(name);
    const std::optional<QByteArray> info = ReadSourceFile(infoPath, &error);
    if (!info) return ImportResult::Failed(error);
    QString cause;
    std::optional<XpadPad> pad = ParseXpadInfo(*info, style, &cause);
    if (!pad) return ImportResult::Failed(FileProblem(infoPath, cause));

    // ParseXpadInfo accepts only a bare "content-" name, so this path stays inside the folder.
    const QString contentPath = dir.filePath(pad->contentFile);
    const std::optional<QByteArray> content = ReadSourceFile(contentPath, &error);
    if (!content) return ImportResult::Failed(error);
    const std::optional<QString> text = DecodeUtf8(*content);
    if (!text)
      return ImportResult::Failed(FileProblem(contentPath, QCoreApplication::translate("ImportReader", "not UTF-8 text")));

    ImportedNote& note = pad->note;
    // mid(5) drops "info-": "info-AB12CD" gives the random part "AB12CD" under "xp:".
    note.sourceId = OwnSourceId(u"xp:", QStringView(name).mid(5));
    note.modified = FileModified(contentPath);
    SetPlainNoteText(note, *text, pad->font, pad->textColor);
    result.notes.push_back(std::move(note));
  }
  return result;
}

}  // namespace qp
