#pragma once
// Helpers of the import tests: files of another program written into a
// scratch folder, and an imported note's text read back from its RTF the way
// a note window will read it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <memory>

#include "app/import/ImportedNote.h"
#include "richtext/RtfReader.h"

namespace qp::testing {

// Writes `bytes` to folder/name, making the folders on the way.
inline QString WriteFile(const QString& folder, const QString& name, const QByteArray& bytes) {
  const QString path = folder + u'/' + name;
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << qPrintable(path);
  file.write(bytes);
  return path;
}

// The note's RTF as a document; an RTF that does not read fails the test.
inline std::unique_ptr<QTextDocument> ReadBack(const ImportedNote& note) {
  auto document = std::make_unique<QTextDocument>();
  RtfReader reader;
  EXPECT_TRUE(reader.read(note.rtf, *document)) << qPrintable(reader.errorString());
  return document;
}

// The character format of the first run holding `text` in the note's RTF.
inline QTextCharFormat FormatOf(const ImportedNote& note, const QString& text) {
  const auto document = ReadBack(note);
  for (QTextBlock b = document->begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it)
      if (it.fragment().text().contains(text)) return it.fragment().charFormat();
  ADD_FAILURE() << "no run holds " << qPrintable(text);
  return {};
}

}  // namespace qp::testing
