/*
 * Writes or deletes the desktop entry that starts the program at login: autostart/quillpad.desktop
 * under the folder UserBaseFolder gives for XDG_CONFIG_HOME and .config. The entry's Exec holds
 * the executable's absolute path, quoted by ExecArgument where needed.
 */
#include "app/model/Autostart.h"

#include "app/model/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace qp {

namespace {

// The desktop entry format gives '\', '"', '`', '$' and blanks meaning in
// Exec; a path holding any of them is quoted and escaped.
QString ExecArgument(const QString& path) {
  // A path with none of these characters goes into Exec unchanged; one with any of them is wrapped
  // in double quotes.
  static const QString kSpecial = QStringLiteral(" \t\"'\\`$<>~|&;*?#()");
  bool plain = true;
  for (QChar c : path)
    if (kSpecial.contains(c)) plain = false;
  if (plain) return path;
  QString quoted;
  for (QChar c : path) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    quoted += c;
  }
  // The value itself is then escaped once more as a desktop entry string.
  quoted.replace(QStringLiteral("\\"), QStringLiteral("\\\\"));
  // Example: /opt/a$b becomes /opt/a\$b, the backslash is then doubled, and the entry reads
  // Exec="/opt/a\\$b".
  return '"' + quoted + '"';
}

}  // namespace

QString AutostartEntryPath() {
  return UserBaseFolder("XDG_CONFIG_HOME", ".config") + "/autostart/quillpad.desktop";
}

QString AutostartEntryText(const QString& executable) {
  return QStringLiteral(
             "[Desktop Entry]\n"
             "Type=Application\n"
             "Name=Quillpad\n"
             "Comment=Sticky notes with reminders\n"
             "Exec=%1\n"
             "Icon=quillpad\n"
             "Terminal=false\n"
             "X-GNOME-Autostart-enabled=true\n")
      .arg(ExecArgument(QFileInfo(executable).absoluteFilePath()));
}

bool SetStartAtLogin(bool on, const QString& executable, QString* error) {
  const QString path = AutostartEntryPath();
  if (!on) {
    // Turning off succeeds when there is no entry to remove; error is filled in only when it is
    // not null.
    if (!QFile::exists(path) || QFile::remove(path)) return true;
    if (error) *error = QCoreApplication::translate("Autostart", "Unable to remove %1").arg(path);
    return false;
  }
  if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
    if (error) *error = QCoreApplication::translate("Autostart", "Unable to create the folder %1").arg(QFileInfo(path).absolutePath());
    return false;
  }
  // QSaveFile replaces the entry only on commit, so a failed write leaves any earlier entry as it
  // was.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(AutostartEntryText(executable).toUtf8()) < 0 ||
      !file.commit()) {
    if (error) *error = QCoreApplication::translate("Autostart", "Unable to write %1: %2").arg(path, file.errorString());
    return false;
  }
  return true;
}

}  // namespace qp
