#pragma once
// The JSON reading the readers of JSON files share: a parse whose failure
// says where, and the checks of values another program may have written
// wrong.
#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

namespace qp {

// The file's top object, or nullopt with *cause: not JSON (with the offset
// of the fault), or JSON whose top value is not an object.
std::optional<QJsonObject> ParseJsonObject(const QByteArray& bytes, QString* cause);

// A whole number that fits an int, as a Python program writes window
// positions and sizes (it may write 12.0); nullopt for anything else.
std::optional<int> JsonInt(const QJsonValue& value);

// A string, or nullopt; a missing key or null reads as `absent`.
std::optional<QString> JsonString(const QJsonValue& value, const QString& absent = {});

}  // namespace qp
