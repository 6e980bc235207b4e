/*
 * JSON helpers shared by the readers: a parse that says why it failed, and checks that reject
 * values of the wrong type instead of converting them.
 */
#include "app/import/JsonSource.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonParseError>
#include <cmath>
#include <limits>

namespace qp {

std::optional<QJsonObject> ParseJsonObject(const QByteArray& bytes, QString* cause) {
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
  if (error.error != QJsonParseError::NoError) {
    *cause =
        QCoreApplication::translate("ImportReader", "not valid JSON (%1 at byte %2)").arg(error.errorString()).arg(error.offset);
    return std::nullopt;
  }
  if (!document.isObject()) {
    *cause = QCoreApplication::translate("ImportReader", "JSON, but not an object of notes");
    return std::nullopt;
  }
  return document.object();
}

std::optional<int> JsonInt(const QJsonValue& value) {
  if (!value.isDouble()) return std::nullopt;
  const double d = value.toDouble();
  // 12.0 gives 12, while 12.5, NaN or 3e10 give nullopt.
  if (!std::isfinite(d) || d != std::floor(d) || d < std::numeric_limits<int>::min() ||
      d > std::numeric_limits<int>::max())
    return std::nullopt;
  return int(d);
}

std::optional<QString> JsonString(const QJsonValue& value, const QString& absent) {
  // A number or list gives nullopt, while a missing key gives `absent`, so callers can tell a
  // missing value from a wrong one.
  if (value.isUndefined() || value.isNull()) return absent;
  if (!value.isString()) return std::nullopt;
  return value.toString();
}

}  // namespace qp
