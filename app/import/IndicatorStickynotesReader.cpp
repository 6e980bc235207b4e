/*
 * Reads indicator-stickynotes' JSON data file into ImportedNotes. ParseIndicatorStickynotes checks
 * the top object and turns every category into a Look (colours and font) with CategoryLook before
 * any note is read. It then reads the notes in file order, giving each the look of its category or
 * of default_cat. A malformed category or note fails the whole file with a message naming it, so a
 * partial list is never returned. ReadIndicatorStickynotesFile hands the same parser to
 * ParseSourceFile.
 */
#include "app/import/IndicatorStickynotesReader.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QSet>
#include <array>

#include "app/import/GtkStyleText.h"
#include "app/import/JsonSource.h"
#include "app/import/NoteText.h"
#include "app/import/SourceFiles.h"
#include "app/import/SourceId.h"

namespace qp {
namespace {

// Three numbers from 0 to 1, or nullopt.
std::optional<std::array<double, 3>> Triple(const QJsonValue& value) {
  const QJsonArray a = value.toArray();
  // JSON integers count too, so [0, 1, 0.5] is accepted, while [0.5, 1.2, 1] fails on its second
  // value.
  if (!value.isArray() || a.size() != 3) return std::nullopt;
  std::array<double, 3> out;
  for (int i = 0; i < 3; ++i) {
    if (!a[i].isDouble() || a[i].toDouble() < 0 || a[i].toDouble() > 1) return std::nullopt;
    out[i] = a[i].toDouble();
  }
  return out;
}

// A pair of whole numbers, as position and size are written; nullopt for
// anything else. A missing key gives an empty optional inside.
bool Pair(const QJsonValue& value, std::optional<std::pair<int, int>>& out) {
  // Returns false only for a value that is present and malformed; a missing or null value returns
  // true and leaves `out` empty. [12.0, 40] gives (12, 40) through JsonInt, while [12.5, 40]
  // fails.
  if (value.isUndefined() || value.isNull()) return true;
  const QJsonArray a = value.toArray();
  if (!value.isArray() || a.size() != 2) return false;
  const std::optional<int> first = JsonInt(a[0]);
  const std::optional<int> second = JsonInt(a[1]);
  if (!first || !second) return false;
  out = std::make_pair(*first, *second);
  return true;
}

// The look used where a category sets nothing. bgcolor_hsv, textcolor and font each replace only
// their own field, and a note whose category and default_cat are both unknown gets these values
// whole.
struct Look {
  QColor back = QColor::fromHsvF(48.0 / 360, 1, 1).toRgb();
  QColor text = QColor::fromRgbF(32.0 / 255, 32.0 / 255, 32.0 / 255);
  QFont font = DefaultNoteFont();
};

// The look of one category; *cause names what is wrong with it.
std::optional<Look> CategoryLook(const QJsonObject& category, QString* cause) {
  Look look;
  const QJsonValue back = category[QStringLiteral("bgcolor_hsv")];
  if (!back.isUndefined()) {
    const auto hsv = Triple(back);
    if (!hsv) {
      *cause = QCoreApplication::translate("ImportReader", "\"bgcolor_hsv\" is not three numbers from 0 to 1");
      return std::nullopt;
    }
    look.back = QColor::fromHsvF((*hsv)[0], (*hsv)[1], (*hsv)[2]).toRgb();
  }
  const QJsonValue text = category[QStringLiteral("textcolor")];
  if (!text.isUndefined()) {
    const auto rgb = Triple(text);
    if (!rgb) {
      *cause = QCoreApplication::translate("ImportReader", "\"textcolor\" is not three numbers from 0 to 1");
      return std::nullopt;
    }
    look.text = QColor::fromRgbF((*rgb)[0], (*rgb)[1], (*rgb)[2]);
  }
  const std::optional<QString> font = JsonString(category[QStringLiteral("font")]);
  // A missing or null font reads as empty and keeps the default font, but a number or list there
  // fails the category. A font string fills in only what it names; the rest comes from the
  // default.
  if (!font) {
    *cause = QCoreApplication::translate("ImportReader", "\"font\" is not text");
    return std::nullopt;
  }
  if (!font->isEmpty()) look.font = ParsePangoFont(*font, look.font);
  return look;
}

}  // namespace

ImportResult ParseIndicatorStickynotes(const QByteArray& json, const QString& path) {
  QString cause;
  const std::optional<QJsonObject> root = ParseJsonObject(json, &cause);
  if (!root) return ImportResult::Failed(FileProblem(path, cause));
  const QJsonValue notesValue = (*root)[QStringLiteral("notes")];
  if (!notesValue.isArray())
    return ImportResult::Failed(FileProblem(
        path, QCoreApplication::translate("ImportReader", "no \"notes\" list: not an indicator-stickynotes data file")));
  // A "categories" or "properties" that is missing or not an object reads as empty, so every note
  // then gets the default Look and is shown.
  const QJsonObject categories = (*root)[QStringLiteral("categories")].toObject();
  const QJsonObject properties = (*root)[QStringLiteral("properties")].toObject();
  const QJsonValue allVisible = properties[QStringLiteral("all_visible")];
  const QString defaultCategory = properties[QStringLiteral("default_cat")].toString();

  QHash<QString, Look> looks;
  // Building every look first makes a bad category fail the file even when no note uses it.
  for (auto c = categories.begin(); c != categories.end(); ++c) {
    const std::optional<Look> look = CategoryLook(c.value().toObject(), &cause);
    if (!look)
      return ImportResult::Failed(
          FileProblem(path, QCoreApplication::translate("ImportReader", "category %1: %2").arg(c.key(), cause)));
    looks.insert(c.key(), *look);
  }

  const QJsonArray notes = notesValue.toArray();
  ContentIds contentIds(QStringLiteral("is:"));
  QSet<QString> uuids;
  ImportResult result;
  for (qsizetype i = 0; i < notes.size(); ++i) {
    // Messages count notes from 1, so the third entry of the list is "note 3".
    const auto bad = [&](const QString& what) {
      return ImportResult::Failed(
          FileProblem(path, QCoreApplication::translate("ImportReader", "note %1: %2").arg(i + 1).arg(what)));
    };
    if (!notes[i].isObject()) return bad(QCoreApplication::translate("ImportReader", "not a note"));
    const QJsonObject n = notes[i].toObject();
    const std::optional<QString> body = JsonString(n[QStringLiteral("body")]);
    const std::optional<QString> uuid = JsonString(n[QStringLiteral("uuid")]);
    const std::optional<QString> category = JsonString(n[QStringLiteral("category")]);
    const std::optional<QString> modified = JsonString(n[QStringLiteral("last_modified")]);
    if (!body || !uuid || !category || !modified)
      return bad(QCoreApplication::translate("ImportReader", "a body, uuid, category or time that is not text"));
    const QJsonObject props = n[QStringLiteral("properties")].toObject();
    std::optional<std::pair<int, int>> position, size;
    if (!Pair(props[QStringLiteral("position")], position))
      return bad(QCoreApplication::translate("ImportReader", "\"position\" is not two whole numbers"));
    if (!Pair(props[QStringLiteral("size")], size))
      return bad(QCoreApplication::translate("ImportReader", "\"size\" is not two whole numbers"));

    ImportedNote note;
    // A note without a uuid of its own, or with one an earlier note has
    // (a file copied together by hand), is told apart by its text.
    const bool ownId = !uuid->isEmpty() && !uuids.contains(*uuid);
    // The first note with a given uuid keeps it as its id; only later notes with the same uuid are
    // told apart by their text.
    uuids.insert(*uuid);
    note.sourceId = ownId ? OwnSourceId(u"is:", *uuid) : contentIds.next({*uuid, *body});
    if (position) note.position = QPoint(position->first, position->second);
    // Any position is kept, negative ones included, but a size with a zero or negative side is
    // dropped.
    if (size && size->first > 0 && size->second > 0) note.size = QSize(size->first, size->second);
    // all_visible applies to the whole file: every note takes it, and a missing or non-boolean
    // value counts as shown.
    note.showing = allVisible.isBool() ? allVisible.toBool() : true;
    // A time that is not in ISO 8601 form gives an invalid QDateTime rather than failing the note.
    note.modified = QDateTime::fromString(*modified, Qt::ISODate);
    // QHash::value gives a default-constructed Look when default_cat is not a known category
    // either.
    const Look look = looks.value(looks.contains(*category) ? *category : defaultCategory);
    note.color = look.back;
    SetPlainNoteText(note, *body, look.font, look.text);
    result.notes.push_back(std::move(note));
  }
  return result;
}

ImportResult ReadIndicatorStickynotesFile(const QString& path) {
  return ParseSourceFile(path, ParseIndicatorStickynotes);
}

}  // namespace qp
