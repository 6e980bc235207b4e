#pragma once
// How the readers open another program's files: whole, with a limit on size,
// and with messages that name the file. Every message a reader returns has
// the form "FILE: cause", so that the user knows which file to look at.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

#include "app/import/ImportedNote.h"

namespace qp {

// Larger files are refused without reading more than this: no note program
// writes one, and a path given by mistake (a disk image, a video) must not
// fill the memory.
inline constexpr qint64 kMaxSourceFileBytes = 64 * 1024 * 1024;

QString FileProblem(const QString& path, const QString& cause);

// The file's bytes, or nullopt with *error naming the file and the reason.
std::optional<QByteArray> ReadSourceFile(const QString& path, QString* error);

// UTF-8 text, or nullopt where the bytes hold a NUL or a sequence that is
// not UTF-8: then the file is not one a note program wrote as text.
std::optional<QString> DecodeUtf8(const QByteArray& bytes);

// The time the file was last written, invalid when it cannot be told.
QDateTime FileModified(const QString& path);

// Reads the file whole and hands it to `parse`; notes without a time of
// their own take the file's as their last change.
using SourceParser = ImportResult (*)(const QByteArray& bytes, const QString& path);
ImportResult ParseSourceFile(const QString& path, SourceParser parse);

}  // namespace qp
