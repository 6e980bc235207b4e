#pragma once
// The command line of a later start, handed to the running copy. The
// single-instance guard only brings the running copy forward; this channel
// carries what the user asked for beyond that. Both are per notes folder
// (InstanceTitle). The channel is a local socket beside the guard's,
// readable only by the user (LineSocket), and a command crosses it as one
// line of text: "new N" (with " text:BASE64" for a note's text), "hide-all", "show-all", "manager", "quit", "activate",
// "export FORMAT FOLDER". Only this channel turns a Command into text.
#include <QObject>
#include <QString>
#include <optional>

#include "app/ui/Command.h"

class LineServer;

namespace qp {

class CommandServer : public QObject {
  Q_OBJECT
 public:
  explicit CommandServer(const QString& name, QObject* parent = nullptr);
  bool listening() const;

 signals:
  void command(const qp::Command& command);

 private:
  LineServer* server_;
};

// Sends one command to the running copy; false when none answered.
bool SendCommand(const QString& name, const Command& command, int timeoutMs = 3000);
// A command's line on the channel, and back; nothing for a line no
// command has.
QString CommandText(const Command& command);
std::optional<Command> CommandFromText(const QString& line);
// The channel's name for the program title.
QString CommandChannelName(const QString& title);
// The title the copy of the program on `programFolder` runs under, for its
// single-instance guard and its command channel: copies on different notes
// folders run side by side, and a later start reaches only the copy on its
// own folder. Two spellings of one folder (a symbolic link) are one title.
QString InstanceTitle(const QString& programFolder);

}  // namespace qp
