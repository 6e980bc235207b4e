/*
 * Turns sticky's JSON file into notes. Each group's array is walked in order, and each entry is
 * checked field by field. Its markup text is rendered into a QTextDocument by InsertMarkup, with
 * WithTags giving one character format per run. One ContentIds spans the whole file, so equal
 * notes anywhere in it get distinct ids. The first malformed group or note fails the whole import
 * with a message naming it.
 */
#include "app/import/StickyReader.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QTextCursor>
#include <QTextDocument>

#include "app/import/JsonSource.h"
#include "app/import/NoteText.h"
#include "app/import/SourceFiles.h"
#include "app/import/SourceId.h"

namespace qp {
namespace {

// sticky's colour names, as pastel tones of the colours they name: the
// stylesheet that paints them is sticky's, not in its file.
QColor StickyColor(const QString& name) {
  static const QHash<QString, QColor> kColors = {
      {QStringLiteral("red"), QColor(0xff, 0xb3, 0xb3)},
      {QStringLiteral("green"), QColor(0xc1, 0xf0, 0xb6)},
      {QStringLiteral("blue"), QColor(0xb8, 0xd8, 0xf8)},
      {QStringLiteral("yellow"), QColor(0xff, 0xf3, 0xa0)},
      {QStringLiteral("purple"), QColor(0xdc, 0xc4, 0xf2)},
      {QStringLiteral("teal"), QColor(0xb2, 0xeb, 0xe6)},
      {QStringLiteral("orange"), QColor(0xff, 0xd3, 0xa4)},
      {QStringLiteral("magenta"), QColor(0xf7, 0xb9, 0xe4)},
  };
  return kColors.value(name);  // an unknown name: the theme's
}

// Starts from base and adds the effect of each active tag. Sizes come from the base size, not from
// one another: with the default 10 points, header gives 15 and small gives 8. When both are on,
// small wins because it is applied last.
QTextCharFormat WithTags(const QTextCharFormat& base, const QSet<QString>& tags) {
  QTextCharFormat f = base;
  const double size = base.fontPointSize();
  if (tags.contains(QStringLiteral("bold"))) f.setFontWeight(QFont::Bold);
  if (tags.contains(QStringLiteral("italic"))) f.setFontItalic(true);
  if (tags.contains(QStringLiteral("underline"))) f.setFontUnderline(true);
  if (tags.contains(QStringLiteral("strikethrough"))) f.setFontStrikeOut(true);
  if (tags.contains(QStringLiteral("highlight"))) f.setBackground(QColor(Qt::yellow));
  if (tags.contains(QStringLiteral("header"))) f.setFontPointSize(size * 1.5);
  if (tags.contains(QStringLiteral("small"))) f.setFontPointSize(size * 0.8);
  if (tags.contains(QStringLiteral("monospace"))) f.setFontFamilies({QStringLiteral("Monospace")});
  return f;
}

// Writes sticky's markup (see StickyReader.h) into the document.
void InsertMarkup(QTextDocument& document, const QString& markup) {
  const QTextCharFormat base = BaseCharFormat(DefaultNoteFont());
  QTextCursor cursor(&document);
  cursor.setBlockCharFormat(base);
  QSet<QString> tags;
  QString run;
  // Writes the text gathered under the current tags as one run, then starts a new run; an empty
  // run adds no text.
  const auto flush = [&] {
    cursor.insertText(run, WithTags(base, tags));
    run.clear();
  };
  for (qsizetype i = 0; i < markup.size(); ++i) {
    const QStringView rest = QStringView(markup).mid(i);
    // Each branch leaves i on the last character it consumed, and the loop's ++i steps past it.
    // "##" consumes two characters, so "a##b" yields "a#b".
    if (rest.startsWith(u"##")) {
      run += u'#';
      ++i;
    } else if (rest.startsWith(u"#tag:")) {
      // The tag's name ends at the next colon after "#tag:". Without such a colon, the rest is
      // kept as literal text and reading stops.
      const qsizetype end = markup.indexOf(u':', i + 5);
      if (end < 0) {
        run += rest;
        break;
      }
      flush();
      const QString name = markup.mid(i + 5, end - i - 5);
      // A tag toggles: its first occurrence switches it on and the next switches it off, so
      // "#tag:bold:milk#tag:bold:" makes only "milk" bold.
      if (!tags.remove(name)) tags.insert(name);
      i = end;
    } else if (rest.startsWith(u"#check:0") || rest.startsWith(u"#check:1")) {
      // rest[7] is the digit after "#check:", and i += 7 leaves i on that digit.
      run += rest[7] == u'1' ? QChar(0x2611) : QChar(0x2610);  // ☑ or ☐
      i += 7;
    } else if (rest.startsWith(u"#bullet:")) {
      run += QChar(0x2022);  // •
      i += 7;
    } else if (markup[i] == u'\r') {
      continue;
    } else {
      run += markup[i];
    }
  }
  flush();
}

}  // namespace

ImportResult ParseStickyNotes(const QByteArray& json, const QString& path) {
  QString cause;
  const std::optional<QJsonObject> groups = ParseJsonObject(json, &cause);
  if (!groups) return ImportResult::Failed(FileProblem(path, cause));
  // With a single group, its name is left out of captions.
  const bool nameGroups = groups->size() > 1;
  ContentIds ids(QStringLiteral("ms:"));
  ImportResult result;
  for (auto g = groups->begin(); g != groups->end(); ++g) {
    const QString group = g.key();
    if (!g.value().isArray())
      return ImportResult::Failed(
          FileProblem(path, QCoreApplication::translate("ImportReader", "the group \"%1\" is not a list of notes").arg(group)));
    const QJsonArray notes = g.value().toArray();
    for (qsizetype i = 0; i < notes.size(); ++i) {
      const auto bad = [&](const QString& what) {
        return ImportResult::Failed(FileProblem(
            path, QCoreApplication::translate("ImportReader", "note %1 of the group \"%2\": %3").arg(i + 1).arg(group, what)));
      };
      if (!notes[i].isObject()) return bad(QCoreApplication::translate("ImportReader", "not a note"));
      const QJsonObject n = notes[i].toObject();
      const std::optional<QString> title = JsonString(n[QStringLiteral("title")]);
      const std::optional<QString> text = JsonString(n[QStringLiteral("text")]);
      const std::optional<QString> color = JsonString(n[QStringLiteral("color")]);
      if (!title || !text || !color)
        return bad(QCoreApplication::translate("ImportReader", "a title, text or colour that is not text"));
      ImportedNote note;
      // A key may be absent, but one that is present must be a whole number, or the note fails.
      for (const char* key : {"x", "y", "width", "height"}) {
        const QJsonValue v = n[QLatin1String(key)];
        if (!v.isUndefined() && !JsonInt(v))
          return bad(QCoreApplication::translate("ImportReader", "\"%1\" is not a whole number").arg(QLatin1String(key)));
      }
      const std::optional<int> x = JsonInt(n[QStringLiteral("x")]);
      const std::optional<int> y = JsonInt(n[QStringLiteral("y")]);
      const std::optional<int> w = JsonInt(n[QStringLiteral("width")]);
      const std::optional<int> h = JsonInt(n[QStringLiteral("height")]);
      if (x && y) note.position = QPoint(*x, *y);
      // Position needs both x and y. Size needs both dimensions, and both must be positive;
      // otherwise the note keeps none.
      if (w && h && *w > 0 && *h > 0) note.size = QSize(*w, *h);
      note.sourceId = ids.next({group, *title, *text});
      // With several groups, group "Work" and title "Call" give "Work: Call", and an empty title
      // gives just "Work".
      note.caption = !nameGroups        ? *title
                     : title->isEmpty() ? group
                                        : group + QStringLiteral(": ") + *title;
      note.color = StickyColor(*color);
      note.showing = true;
      QTextDocument document;
      document.setDefaultFont(DefaultNoteFont());
      InsertMarkup(document, *text);
      SetNoteText(note, document);
      result.notes.push_back(std::move(note));
    }
  }
  return result;
}

ImportResult ReadStickyFile(const QString& path) { return ParseSourceFile(path, ParseStickyNotes); }

}  // namespace qp
