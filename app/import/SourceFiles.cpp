/*
 * Reads another program's file whole, within kMaxSourceFileBytes, and turns every failure into a
 * "FILE: cause" message; it also decodes UTF-8 text for readers that want it. ParseSourceFile ties
 * these together: it reads the bytes, hands them to a reader's parser, and gives each note without
 * a valid modification time the file's own.
 */
#include "app/import/SourceFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace qp {

QString FileProblem(const QString& path, const QString& cause) {
  return path + QStringLiteral(": ") + cause;
}

// error must point to a string, and it is written only when nullopt is returned. The checks run
// from the cheapest, the file's kind, to opening and reading.
std::optional<QByteArray> ReadSourceFile(const QString& path, QString* error) {
  const QFileInfo info(path);
  if (!info.exists()) {
    *error = FileProblem(path, QCoreApplication::translate("ImportReader", "the file does not exist"));
    return std::nullopt;
  }
  if (info.isDir()) {
    *error = FileProblem(path, QCoreApplication::translate("ImportReader", "a folder, not a file"));
    return std::nullopt;
  }
  // A device or a pipe would never end, or end nowhere a note program wrote.
  if (!info.isFile()) {
    *error = FileProblem(path, QCoreApplication::translate("ImportReader", "not a regular file"));
    return std::nullopt;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    *error = FileProblem(path, QCoreApplication::translate("ImportReader", "cannot be opened: ") + file.errorString());
    return std::nullopt;
  }
  // One byte more than allowed tells a file too large from one just large
  // enough, whatever size the file system reports.
  QByteArray bytes = file.read(kMaxSourceFileBytes + 1);
  if (file.error() != QFileDevice::NoError) {
    *error = FileProblem(path, QCoreApplication::translate("ImportReader", "cannot be read: ") + file.errorString());
    return std::nullopt;
  }
  // With the 64 MiB limit, a file of exactly 67108864 bytes is kept, one byte more is refused, and
  // the message shows 64.
  if (bytes.size() > kMaxSourceFileBytes) {
    *error = FileProblem(path, QCoreApplication::translate("ImportReader", "too large for a notes file (over %1 MB)")
                                   .arg(kMaxSourceFileBytes / (1024 * 1024)));
    return std::nullopt;
  }
  return bytes;
}

std::optional<QString> DecodeUtf8(const QByteArray& bytes) {
  // A NUL is valid UTF-8 but marks binary data, so it is refused before decoding.
  if (bytes.contains('\0')) return std::nullopt;
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = decoder.decode(bytes);
  if (decoder.hasError()) return std::nullopt;
  // A leading byte order mark is dropped so that it does not become the first character of a note.
  if (text.startsWith(QChar::ByteOrderMark)) text.remove(0, 1);
  return text;
}

QDateTime FileModified(const QString& path) { return QFileInfo(path).lastModified(); }

ImportResult ParseSourceFile(const QString& path, SourceParser parse) {
  QString error;
  const std::optional<QByteArray> bytes = ReadSourceFile(path, &error);
  if (!bytes) return ImportResult::Failed(error);
  ImportResult result = parse(*bytes, path);
  // This runs on a failed result too. FileModified may itself be invalid, and then the note keeps
  // no time.
  for (ImportedNote& note : result.notes)
    if (!note.modified.isValid()) note.modified = FileModified(path);
  return result;
}

}  // namespace qp
