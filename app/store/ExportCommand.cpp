/*
 * Runs the windowless export: it checks that the notes table exists, opens the tables through
 * XbManagerStore, hands every note to ExportNotes and reports the outcome. Any error goes to
 * stderr through PrintCommandError and gives exit code 1. Success prints one line to stdout and
 * gives 0.
 */
#include "app/store/ExportCommand.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

#include "app/model/ProgramFolder.h"
#include "app/store/CommandOutput.h"
#include "app/store/XbManagerStore.h"

namespace qp {

int RunExportCommand(const QString& programFolder, const QString& folder, ExportFormat format) {
  // An export reads; it must not leave new, empty tables behind in a
  // folder that had none.
  const QString notes = fileIn(programFolder, "notes.dbf");
  if (!QFileInfo::exists(notes)) {
    PrintCommandError(QCoreApplication::translate("ExportCommand", "there are no notes in %1").arg(programFolder));
    return 1;
  }
  XbManagerStore tables(programFolder);
  if (!tables.open()) {
    PrintCommandError(tables.lastError());
    return 1;
  }
  const ExportResult result = ExportNotes(tables.notesForExport({}), folder, format);
  if (!result.ok()) {
    PrintCommandError(result.error);
    return 1;
  }
  // One note has its own string; any other count uses the %n plural form, so each translation
  // picks its own plural.
  const QString done = result.written == 1
                           ? QCoreApplication::translate("ExportCommand", "1 note exported to %1")
                           : QCoreApplication::translate("ExportCommand", "%n notes exported to %1", nullptr, result.written);
  std::printf("%s\n", qPrintable(done.arg(folder)));
  return 0;
}

}  // namespace qp
