#include "app/model/ProgramFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "app/model/NotesFolderChoice.h"

namespace qp {

namespace {

QString WithSlash(QString path) {
  if (!path.endsWith('/')) path += '/';
  return path;
}

}  // namespace

QString UserBaseFolder(const char* variable, const QString& underHome) {
  const QString value = qEnvironmentVariable(variable);
  // A relative value would move the user's files with the folder the
  // program happens to be started from (a menu, a terminal, autostart);
  // desktops ignore such a value, and so do we.
  if (value.isEmpty() || QDir::isRelativePath(value)) return QDir::homePath() + "/" + underHome;
  return value;
}

QString ProgramFolderPath() {
  QString folder = qEnvironmentVariable("QUILLPAD_HOME");
  if (folder.isEmpty()) folder = ChosenNotesFolder();
  if (folder.isEmpty()) folder = UserBaseFolder("XDG_DATA_HOME", ".local/share") + "/Quillpad";
  QDir().mkpath(folder);
  return WithSlash(QFileInfo(folder).absoluteFilePath());
}

QString ContentFolderPath(const QString& executableDir) {
  // The installed layout comes first: a build folder never has a
  // share/quillpad beside its bin, while an installed copy could have been
  // given a stray data folder it must not prefer over its own content.
  const QString candidates[] = {
      executableDir + "/../share/quillpad",
      executableDir + "/data",
  };
  for (const QString& dir : candidates)
    if (QFileInfo(dir).isDir()) return WithSlash(QDir(dir).absolutePath());
  return QString();
}

QString SoundFileIn(const QString& contentFolder, const QString& name) {
  if (contentFolder.isEmpty()) return QString();
  return WithSlash(contentFolder) + "sounds/" + name;
}

namespace {

QString ModulePath(const QString& executableDir, const QString& fileName) {
  // Installed first, as for the content folder.
  const QString candidates[] = {
      executableDir + "/../lib/quillpad/modules/" + fileName,
      executableDir + "/" + fileName,
  };
  for (const QString& file : candidates)
    if (QFileInfo(file).isFile()) return QFileInfo(file).absoluteFilePath();
  return QString();
}

}  // namespace

QString SoundModulePath(const QString& executableDir) { return ModulePath(executableDir, "quillpad-sound.so"); }
QString PrintModulePath(const QString& executableDir) { return ModulePath(executableDir, "quillpad-print.so"); }

QString fileIn(const QString& folder, const QString& name) {
  const QString base = WithSlash(folder);
  // A relative part such as "Backup/Notes.dbf" is resolved step by step.
  const QStringList parts = name.split('/', Qt::SkipEmptyParts);
  QString path = base;
  for (int i = 0; i < parts.size(); ++i) {
    QString part = parts[i];
    // The folder is listed only when the name is not there as written: a
    // start looks up a dozen files this way.
    if (!QFileInfo::exists(path + part)) {
      const QStringList entries = QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
      if (!entries.contains(part)) {
        for (const QString& entry : entries) {
          if (entry.compare(part, Qt::CaseInsensitive) == 0) {
            part = entry;
            break;
          }
        }
      }
    }
    path += part;
    if (i + 1 < parts.size()) path += '/';
  }
  return path;
}

}  // namespace qp
