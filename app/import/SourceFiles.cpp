#include "app/import/SourceFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace qp {

QString FileProblem(const QString& path, const QString& cause) {
  return path + QStringLiteral(": ") + cause;
}

std::optional<QByteArray> ReadSourceFile(const QString& path, QString* error) {
  const QFileInfo info(path);
  if (!info.exists()) {
    *error = FileProblem(path, QStringLiteral("the file does not exist"));
    return std::nullopt;
  }
  if (info.isDir()) {
    *error = FileProblem(path, QStringLiteral("a folder, not a file"));
    return std::nullopt;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    *error = FileProblem(path, QStringLiteral("cannot be opened: ") + file.errorString());
    return std::nullopt;
  }
  if (file.size() > kMaxSourceFileBytes) {
    *error = FileProblem(
        path,
        QStringLiteral("too large for a notes file (%1 MB)").arg(file.size() / (1024 * 1024)));
    return std::nullopt;
  }
  QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    *error = FileProblem(path, QStringLiteral("cannot be read: ") + file.errorString());
    return std::nullopt;
  }
  return bytes;
}

std::optional<QString> DecodeUtf8(const QByteArray& bytes) {
  if (bytes.contains('\0')) return std::nullopt;
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = decoder.decode(bytes);
  if (decoder.hasError()) return std::nullopt;
  if (text.startsWith(QChar::ByteOrderMark)) text.remove(0, 1);
  return text;
}

QDateTime FileModified(const QString& path) { return QFileInfo(path).lastModified(); }

}  // namespace qp
