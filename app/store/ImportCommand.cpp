/*
 * Two entry points share XbImportStore::importFrom, which does the import itself. RunImportCommand
 * serves the windowless --import: it prints one result line and returns an exit code.
 * ImportOpenedPath serves a running program and returns the ImportDone for its caller to report.
 */
#include "app/store/ImportCommand.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "app/store/CommandOutput.h"
#include "app/store/XbImportStore.h"

namespace qp {

int RunImportCommand(const QString& programFolder, const QString& format, const QString& path) {
  // Without a display (the offscreen platform) there are no screens to fit
  // the places onto: the notes are fitted when they are shown.
  XbImportStore store(programFolder, QGuiApplication::platformName() != QStringLiteral("offscreen"));
  const ImportDone done = store.importFrom(format, path);
  if (!done.ok()) {
    PrintCommandError(done.error);
    return 1;
  }
  const QString from = QDir::toNativeSeparators(path);
  QString line = done.added == 1
                     ? QCoreApplication::translate("ImportCommand", "Imported 1 note from %1").arg(from)
                     : QCoreApplication::translate("ImportCommand", "Imported %n notes from %1", nullptr, done.added)
                           .arg(from);
  // Notes imported before are counted apart and added to the line. For example, 3 added and 2
  // already there gives "Imported 3 notes from PATH (2 imported before, left as they are)". A
  // count of 0 adds nothing.
  if (done.alreadyThere == 1)
    line += QCoreApplication::translate("ImportCommand", " (1 imported before, left as it is)");
  else if (done.alreadyThere > 1)
    line += QCoreApplication::translate("ImportCommand", " (%n imported before, left as they are)", nullptr,
                                        done.alreadyThere);
  std::printf("%s\n", qPrintable(line));
  return 0;
}

ImportDone ImportOpenedPath(const QString& programFolder, const QString& path) {
  return XbImportStore(programFolder, true).importFrom(QString(), path);
}

}  // namespace qp
