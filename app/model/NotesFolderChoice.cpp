/*
 * Reads and writes the notes folder chosen in Configure, kept as [Notes] Folder= in a file under
 * the user's config base folder. Only an absolute path counts as a choice, and ProgramFolderPath()
 * looks at it after QUILLPAD_HOME.
 */
#include "app/model/NotesFolderChoice.h"

#include <QDir>
#include <QFileInfo>

#include "app/model/ProgramFolder.h"
#include "components/IniFile.h"

namespace qp {

QString NotesFolderChoiceFile() {
  return UserBaseFolder("XDG_CONFIG_HOME", ".config") + QStringLiteral("/Quillpad/Quillpad.cfg");
}

QString ChosenNotesFolder() {
  const QString folder = IniFile(NotesFolderChoiceFile()).readString("Notes", "Folder");
  // An empty or relative value reads as "", so the caller falls back to the default folder.
  return QDir::isAbsolutePath(folder) ? folder : QString();
}

bool ChooseNotesFolder(const QString& folder, QString* error) {
  const QString file = NotesFolderChoiceFile();
  // The file's folder is made first, so a first choice on a fresh account can be written.
  if (!QDir().mkpath(QFileInfo(file).absolutePath())) {
    if (error) *error = QStringLiteral("%1 could not be made").arg(QFileInfo(file).absolutePath());
    return false;
  }
  IniFile ini(file);
  // cleanPath tidies the kept path, e.g. "/home/u//notes/" is kept as "/home/u/notes".
  if (ini.writeString("Notes", "Folder", QDir::cleanPath(folder))) return true;
  if (error) *error = ini.errorString();
  return false;
}

bool NotesFolderSetByEnvironment() { return !qEnvironmentVariable("QUILLPAD_HOME").isEmpty(); }

}  // namespace qp
