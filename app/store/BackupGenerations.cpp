#include "app/store/BackupGenerations.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "app/model/ProgramFolder.h"
#include "app/store/TableSnapshot.h"

namespace qp {

namespace {

const QString kDateFormat = QStringLiteral("yyyy-MM-dd");

// The tables of a generation; the notes table is the one a generation
// cannot do without.
const char* const kTables[] = {"notes.dbf", "Trash.dbf", "defaults.dbf"};

std::optional<QDate> GenerationDate(const QString& name) {
  static const QRegularExpression pattern(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
  if (!pattern.match(name).hasMatch()) return std::nullopt;
  const QDate date = QDate::fromString(name, kDateFormat);
  if (!date.isValid()) return std::nullopt;
  return date;
}

// Makes a folder's entries durable: the files written into it, or a rename
// into it. Without it a power cut could lose the new generation's name after
// the oldest one was already removed.
// Returns the folder and the system's reason when that fails, else nothing.
std::optional<QString> SyncFolder(const QString& path) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  const bool synced = fd >= 0 && ::fsync(fd) == 0;
  const int error = errno;
  if (fd >= 0) ::close(fd);
  if (synced) return std::nullopt;
  return QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(error)));
}

}  // namespace

BackupGenerations::BackupGenerations(QString programFolder) : folder_(std::move(programFolder)) {
  if (!folder_.endsWith('/')) folder_ += '/';
  backup_ = fileIn(folder_, "Backup");
}

QList<GenerationFolder> BackupGenerations::list() const {
  QList<GenerationFolder> found;
  const QDir dir(backup_);
  for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
    if (std::optional<QDate> date = GenerationDate(name)) found.append({name, *date, dir.filePath(name)});
  }
  return found;
}

std::optional<GenerationFolder> BackupGenerations::find(const QString& name) const {
  for (const GenerationFolder& g : list())
    if (g.name == name) return g;
  return std::nullopt;
}

bool BackupGenerations::make(QDate day, int keep, int waitMs) {
  last_error_.clear();
  if (keep <= 0) return true;  // dated backups are switched off
  if (!QDir().mkpath(backup_)) {
    last_error_ = tr("The daily backup could not be made: %1 could not be made").arg(backup_);
    return false;
  }
  removeAbandoned();
  const QString name = day.toString(kDateFormat);
  const QString target = backup_ + '/' + name;
  if (!QFileInfo::exists(target)) {
    const QString partial =
        QStringLiteral("%1/.%2.%3.partial").arg(backup_, name).arg(QCoreApplication::applicationPid());
    QDir(partial).removeRecursively();
    if (!QDir().mkpath(partial)) {
      last_error_ = tr("The daily backup could not be made: %1 could not be made").arg(partial);
      return false;
    }
    if (!write(partial, waitMs)) {
      QDir(partial).removeRecursively();
      return false;
    }
    if (std::optional<QString> failed = SyncFolder(partial)) {
      QDir(partial).removeRecursively();
      last_error_ = tr("The daily backup could not be made: %1").arg(*failed);
      return false;
    }
    if (!QDir().rename(partial, target)) {
      QDir(partial).removeRecursively();
      // Another copy of the program made the same day's generation first.
      if (!QFileInfo::exists(target)) {
        last_error_ = tr("The daily backup could not be made: %1 could not be renamed to %2").arg(partial, target);
        return false;
      }
    }
  }
  if (std::optional<QString> failed = SyncFolder(backup_)) {
    // The new generation may not survive a power cut yet: keep the old ones.
    last_error_ = tr("The daily backup could not be made: %1").arg(*failed);
    return false;
  }
  removeOldest(keep);
  return last_error_.isEmpty();
}

bool BackupGenerations::write(const QString& partial, int waitMs) {
  for (const char* table : kTables) {
    const QString path = fileIn(folder_, table);
    if (!QFileInfo::exists(path) && table != kTables[0]) continue;
    TableSnapshot snapshot;
    QString error;
    if (!ReadTableSnapshot(path, waitMs, snapshot, error) || !WriteTableSnapshot(snapshot, partial, error)) {
      last_error_ = tr("The daily backup could not be made: %1").arg(error);
      return false;
    }
  }
  return true;
}

void BackupGenerations::removeOldest(int keep) {
  QList<GenerationFolder> generations = list();
  for (qsizetype i = 0; i + keep < generations.size(); ++i) {
    if (!QDir(generations[i].path).removeRecursively())
      last_error_ = tr("The old backup %1 could not be removed").arg(generations[i].path);
  }
}

void BackupGenerations::removeAbandoned() {
  // A ".partial" folder of a copy that stopped while it wrote (a crash, a
  // power cut) is left behind; one untouched for an hour is nobody's.
  static const QRegularExpression pattern(QStringLiteral("^\\.\\d{4}-\\d{2}-\\d{2}\\.\\d+\\.partial$"));
  const QDir dir(backup_);
  const QDateTime hourAgo = QDateTime::currentDateTime().addSecs(-3600);
  for (const QFileInfo& info : dir.entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
    if (pattern.match(info.fileName()).hasMatch() && info.lastModified() < hourAgo)
      QDir(info.filePath()).removeRecursively();
  }
}

}  // namespace qp
