#pragma once
// The program's command line, turned into the Command it asks for: none
// (just run), a new note from template N, hide all, the manager or quit,
// which the running copy carries out; or an export, which the program runs
// itself, headless.
#include <QString>
#include <QStringList>

#include "app/ui/Command.h"

namespace qp {

// Returns false, with `error` set (in the program's language once its
// translations are installed), for an unknown argument or a template
// number outside 1..10. `help` is set by --help or -h. Qt's own options
// (-style fusion, -platform xcb, ...) are let through for QApplication.
bool ParseCommandLine(const QStringList& args, Command& command, bool& help, QString& error);
// The --help text.
QString CommandLineUsage();

}  // namespace qp
