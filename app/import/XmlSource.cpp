/*
 * Gives the XML readers one way to start and end a file: ReadRootElement raises custom errors on
 * the reader itself, so XmlProblem can later tell them apart from the parser's own errors and word
 * each kind differently.
 */
#include "app/import/XmlSource.h"

#include <QCoreApplication>

namespace qp {

bool ReadRootElement(QXmlStreamReader& reader, QStringView name, QStringView namespaceUri) {
  if (!reader.readNextStartElement()) {
    // readNextStartElement can fail with no parser error when the input ends before any element,
    // as with an empty or whitespace-only file; a custom error is raised so that case still has a
    // message.
    if (!reader.hasError()) reader.raiseError(QCoreApplication::translate("ImportReader", "the file holds no XML element"));
    return false;
  }
  if (reader.name() != name) {
    reader.raiseError(QCoreApplication::translate("ImportReader", "XML of another kind: its top element is <%1>, not <%2>")
                          .arg(reader.qualifiedName(), name));
    return false;
  }
  if (!namespaceUri.isEmpty() && reader.namespaceUri() != namespaceUri) {
    reader.raiseError(QCoreApplication::translate("ImportReader", "XML of another kind: its <%1> is outside the namespace %2")
                          .arg(reader.qualifiedName(), namespaceUri));
    return false;
  }
  return true;
}

bool ReadToEnd(QXmlStreamReader& reader) {
  while (!reader.atEnd()) reader.readNext();
  return !reader.hasError();
}

QString XmlProblem(const QXmlStreamReader& reader) {
  // Errors raised by ReadRootElement already read as whole causes, so they pass through without a
  // line and column.
  if (reader.error() == QXmlStreamReader::CustomError) return reader.errorString();
  return QCoreApplication::translate("ImportReader", "not well-formed XML (line %1, column %2: %3)")
      .arg(reader.lineNumber())
      .arg(reader.columnNumber())
      .arg(reader.errorString());
}

}  // namespace qp
