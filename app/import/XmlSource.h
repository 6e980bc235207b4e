#pragma once
// The XML reading the readers of XML files share: finding the root element
// of the kind of file expected, and a message that says where a file stops
// being XML or which program's file it seems to be instead.
#include <QString>
#include <QStringView>
#include <QXmlStreamReader>

namespace qp {

// Moves to the root element; false, with a custom error on the reader, when
// the file is not XML or its root is not `name` (in `namespaceUri`, where
// that is not empty).
bool ReadRootElement(QXmlStreamReader& reader, QStringView name, QStringView namespaceUri);

// Reads the rest of the document, so that damage after the last note (a
// truncated file, a second root) still counts; false when there is any.
bool ReadToEnd(QXmlStreamReader& reader);

// The reader's error as the cause part of a message.
QString XmlProblem(const QXmlStreamReader& reader);

}  // namespace qp
