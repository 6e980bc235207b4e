#pragma once
// The program's command line, turned into the Command it asks for: none
// (just run), a new note from template N, hide all, the manager or quit,
// which the running copy carries out; or an export, which the program runs
// itself, headless.
#include <QString>
#include <QStringList>

#include "app/ui/Command.h"

namespace qp {

// Returns false, with `error` set, for an unknown argument or a template
// number outside 1..10. `help` is set by --help or -h.
bool ParseCommandLine(const QStringList& args, Command& command, bool& help, QString& error);

}  // namespace qp
