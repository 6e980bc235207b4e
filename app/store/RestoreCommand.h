#pragma once
// quillpad --restore-list and --restore GENERATION [NOTE...]: the dated
// backups looked into, and notes put back from one, without a window. Like
// --export it may run beside a running copy: restored notes are appended
// under the append lock, hidden.
#include <QList>
#include <QString>

#include "app/model/BackupStore.h"

namespace qp {

// Prints each generation with its date and number of notes, newest first.
// Returns the exit code: 0, or 1 when there is no Backup folder to list.
int RunRestoreListCommand(const QString& programFolder);

// Without notes, prints the generation's notes (number, caption, dates,
// first words), then its trash's, numbered t1, t2...; with notes, restores
// those. Returns 0 when every note asked for was restored (or every note
// listed), 1 otherwise.
int RunRestoreCommand(const QString& programFolder, const QString& generation, const QList<BackupNoteId>& notes);

}  // namespace qp
