#pragma once
// `quillpad --import [FORMAT] PATH`: another note program's notes brought in
// among the notes, without a window. Like --restore it may run beside a
// running copy: the notes are appended under the append lock, and the
// running copy shows those that were showing in their program as it shows
// any note another program adds.
#include <QString>

#include "app/model/NoteImportStore.h"

namespace qp {

// Imports the notes at `path` in `format` ("" or "auto": told by the
// files), prints "Imported N notes from PATH" and returns 0; on failure
// prints the cause to stderr, imports nothing and returns 1.
int RunImportCommand(const QString& programFolder, const QString& format, const QString& path);

// For a running program handed a file or folder to open (the desktop's
// "Open with", D-Bus org.freedesktop.Application.Open): imports it, its
// format told by its files, with places fitted onto the screens present.
// Nothing is shown to the user; the caller tells the outcome.
ImportDone ImportOpenedPath(const QString& programFolder, const QString& path);

}  // namespace qp
