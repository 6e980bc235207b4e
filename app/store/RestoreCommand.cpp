/*
 * Lists the dated backup generations and restores notes from one, printing to standard output
 * through XbBackupStore. Each command returns an exit code of 0 or 1, and failures are reported
 * with the store's lastError text.
 */
#include "app/store/RestoreCommand.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

#include "app/model/ProgramFolder.h"
#include "app/store/CommandOutput.h"
#include "app/store/XbBackupStore.h"

namespace qp {

int RunRestoreListCommand(const QString& programFolder) {
  XbBackupStore backups(programFolder);
  const QList<BackupGenerationInfo> generations = backups.generations();
  // With no generations, the command prints only a message naming the Backup folder and still
  // exits with 0.
  if (generations.isEmpty()) {
    std::printf("%s\n", qPrintable(QCoreApplication::translate("RestoreCommand", "There are no daily backups in %1")
                                       .arg(QDir::toNativeSeparators(fileIn(programFolder, "Backup")))));
    return 0;
  }
  for (const BackupGenerationInfo& g : generations) {
    // A negative count prints as unreadable. A single note gets its own wording, and the %n form
    // handles plural counts.
    QString count = g.notes < 0    ? QCoreApplication::translate("RestoreCommand", "cannot be read")
                    : g.notes == 1 ? QCoreApplication::translate("RestoreCommand", "1 note")
                                   : QCoreApplication::translate("RestoreCommand", "%n notes", nullptr, g.notes);
    // The trash count is added only when it is nonzero, giving a line like "12 notes, " followed
    // by the trash text.
    if (g.trashed != 0) count += QStringLiteral(", ") + TrashCountText(g.trashed);
    std::printf("%s  %s\n", qPrintable(g.name), qPrintable(count));
  }
  return 0;
}

int RunRestoreCommand(const QString& programFolder, const QString& generation, const QList<BackupNoteId>& notes) {
  XbBackupStore backups(programFolder);
  if (notes.isEmpty()) {
    const std::optional<QList<BackupNote>> list = backups.notes(generation);
    // An empty optional means the generation itself could not be read, so nothing is listed.
    if (!list) {
      PrintCommandError(backups.lastError());
      return 1;
    }
    // The trash's notes come last, numbered t1, t2...: a plain number
    // names the same note of the backup it always did.
    for (const BackupNote& n : *list) {
      std::printf("%5s  %s  %s  %s\n", qPrintable(BackupNoteNumber(n.id())), qPrintable(n.caption),
                  qPrintable(n.created.isValid() ? n.created.toString(Qt::ISODate) : QStringLiteral("          ")),
                  qPrintable(FirstWords(n.text, kBackupListChars)));
    }
    // Its trash could not be read: the notes above are all there is.
    if (!backups.lastError().isEmpty()) {
      PrintCommandError(backups.lastError());
      return 1;
    }
    return 0;
  }
  const int restored = backups.restore(generation, notes);
  // A partial restore still reports the notes that were put back. For example, with 3 asked and 2
  // restored, the success line for 2 prints, then the error, and the exit code is 1.
  if (restored > 0) {
    const QString done =
        restored == 1 ? QCoreApplication::translate("RestoreCommand", "1 note restored from %1, hidden: Notes & Reminders shows it")
                      : QCoreApplication::translate("RestoreCommand",
                                                    "%n notes restored from %1, hidden: Notes & Reminders shows them",
                                                    nullptr, restored);
    std::printf("%s\n", qPrintable(done.arg(generation)));
  }
  if (restored == notes.size()) return 0;
  PrintCommandError(backups.lastError());
  return 1;
}

}  // namespace qp
