#include "app/ui/CommandChannel.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include "components/LineSocket.h"
#include "components/uonlyone.h"

namespace qp {

QString CommandChannelName(const QString& title) { return TXbOnlyOne::serverNameFor(title) + ".commands"; }

QString InstanceTitle(const QString& programFolder) {
  QString folder = QFileInfo(programFolder).canonicalFilePath();
  if (folder.isEmpty()) folder = QFileInfo(programFolder).absoluteFilePath();
  const QByteArray hash = QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha1).toHex();
  return QStringLiteral("Quillpad-") + QString::fromLatin1(hash.left(12));
}

QString CommandText(const Command& command) {
  switch (command.kind) {
    case Command::Kind::None: return QString();
    case Command::Kind::Activate: return QStringLiteral("activate");
    case Command::Kind::NewNote: {
      QString line = QStringLiteral("new %1").arg(command.templateNumber);
      // Any text, line breaks and all, as one word of the line; a copy
      // that does not know the word still makes the note.
      if (!command.text.isEmpty()) line += QStringLiteral(" text:") + QString::fromLatin1(command.text.toUtf8().toBase64());
      return line;
    }
    case Command::Kind::HideAll: return QStringLiteral("hide-all");
    case Command::Kind::ShowAll: return QStringLiteral("show-all");
    case Command::Kind::Manager: return QStringLiteral("manager");
    case Command::Kind::Quit: return QStringLiteral("quit");
    case Command::Kind::Export:
      return QStringLiteral("export %1 %2").arg(ExportExtension(command.format), command.folder);
    // Restores and imports run headless in their own process, never sent.
    case Command::Kind::RestoreList:
    case Command::Kind::Restore:
    case Command::Kind::Import: return QString();
  }
  return QString();
}

std::optional<Command> CommandFromText(const QString& line) {
  const QStringList words = line.split(' ', Qt::SkipEmptyParts);
  if (words.isEmpty()) return std::nullopt;
  const QString& verb = words[0];
  if (verb == "new") {
    Command command{Command::Kind::NewNote, words.size() > 1 ? words[1].toInt() : 1};
    if (words.size() > 2 && words[2].startsWith(QLatin1String("text:")))
      command.text = QString::fromUtf8(QByteArray::fromBase64(words[2].mid(5).toLatin1()));
    return command;
  }
  if (verb == "hide-all") return Command{Command::Kind::HideAll};
  if (verb == "show-all") return Command{Command::Kind::ShowAll};
  if (verb == "manager") return Command{Command::Kind::Manager};
  if (verb == "quit") return Command{Command::Kind::Quit};
  if (verb == "activate") return Command{Command::Kind::Activate};
  if (verb == "export" && words.size() > 2) {
    Command command{Command::Kind::Export};
    if (!ParseExportFormat(words[1], command.format)) return std::nullopt;
    // The folder is the rest of the line, blanks and all.
    command.folder = line.trimmed().section(' ', 2);
    return command;
  }
  return std::nullopt;
}

CommandServer::CommandServer(const QString& name, QObject* parent)
    : QObject(parent),
      server_(new LineServer(
          [this](const QByteArray& line) {
            // Run it from the event loop: a command may pump events (a
            // shutdown does), which must not happen inside this socket's
            // own signal. A line no command has is answered and dropped.
            if (const std::optional<Command> received = CommandFromText(QString::fromUtf8(line).trimmed()))
              QMetaObject::invokeMethod(this, [this, c = *received] { emit command(c); }, Qt::QueuedConnection);
            return QByteArrayLiteral("ok");
          },
          {}, this)) {
  // Only the first copy gets here, so a socket file left behind by a copy
  // that crashed is stale.
  QFile::remove(name);
  server_->listen(name);
}

bool CommandServer::listening() const { return server_->isListening(); }

bool SendCommand(const QString& name, const Command& command, int timeoutMs) {
  const LineReply reply = AskLineServer(name, CommandText(command).toUtf8(), timeoutMs);
  return reply.reach == LineReach::Answered && reply.answer.trimmed() == "ok";
}

}  // namespace qp
