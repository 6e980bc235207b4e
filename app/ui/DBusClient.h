#pragma once
// A later start's command carried to the running copy over the session
// bus (DBusService.h), where there is one: the command line's way to the
// running copy first, before the local command channel.
#include <QString>

#include "app/ui/Command.h"

namespace qp {

enum class DBusSent {
  NoCopy,  // no session bus, or no copy owns the name: try the channel
  Done,
  Failed,  // the copy answered with an error; `error` says it
};

// Sends `command` to the copy owning `serviceName`. Never starts a copy
// through the bus's activation: the caller starts one itself, with its
// own environment (QUILLPAD_HOME, the display).
DBusSent SendCommandOverDBus(const QString& serviceName, const Command& command, QString* error);

}  // namespace qp
