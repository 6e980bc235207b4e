#pragma once
// The notes folder chosen in Configure ("Notes folder"), kept outside every
// notes folder, in $XDG_CONFIG_HOME/Quillpad/Quillpad.cfg, [Notes] Folder=.
// QUILLPAD_HOME still wins over it; ProgramFolderPath() reads both.
#include <QString>

namespace qp {

// The file that keeps the choice.
QString NotesFolderChoiceFile();
// The folder chosen, or "" when none was (or what is kept is not an
// absolute path).
QString ChosenNotesFolder();
// Keeps `folder` as the notes folder from the next start on; false, with
// `error` saying why, when the file could not be written (it is then as it
// was).
bool ChooseNotesFolder(const QString& folder, QString* error);
// QUILLPAD_HOME names the notes folder, whatever was chosen.
bool NotesFolderSetByEnvironment();

}  // namespace qp
