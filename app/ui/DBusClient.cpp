/*
 * Turns a Command into one method call on the running copy's bus object and waits for its answer.
 * The object path comes from DBusObjectPath, so client and service agree on it for either kind of
 * name. Activation and the manager and quit actions go through org.freedesktop.Application, while
 * note commands go through the program's own Notes interface. NoCopy sends the caller on to the
 * local command channel.
 */
#include "app/ui/DBusClient.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>

#include "app/ui/DBusService.h"

namespace qp {

DBusSent SendCommandOverDBus(const QString& serviceName, const Command& command, QString* error) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  // Asking first whether the name is owned means an absent copy answers at once instead of after
  // the call's timeout.
  if (!bus.isConnected() || !bus.interface() || !bus.interface()->isServiceRegistered(serviceName))
    return DBusSent::NoCopy;
  const QString path = DBusObjectPath(serviceName);
  const QString application = QStringLiteral("org.freedesktop.Application");
  const QString notes = QStringLiteral("io.github.quillpad.quillpad.Notes");
  auto call = [&](const QString& interface, const QString& method, const QList<QVariant>& arguments) {
    QDBusMessage message = QDBusMessage::createMethodCall(serviceName, path, interface, method);
    message.setArguments(arguments);
    // With auto-start off, a name that vanished after the check answers ServiceUnknown below
    // rather than having the bus launch a copy.
    message.setAutoStartService(false);
    return message;
  };
  auto action = [&](const char* name) {
    return call(application, QStringLiteral("ActivateAction"),
                {QString::fromLatin1(name), QVariant::fromValue(QVariantList()), QVariantMap()});
  };
  QDBusMessage message;
  switch (command.kind) {
    case Command::Kind::None:
    case Command::Kind::Activate: message = call(application, QStringLiteral("Activate"), {QVariantMap()}); break;
    case Command::Kind::NewNote:
      message = call(notes, QStringLiteral("NewNote"), {command.caption, command.text, command.templateNumber});
      break;
    case Command::Kind::HideAll: message = call(notes, QStringLiteral("HideAll"), {}); break;
    case Command::Kind::ShowAll: message = call(notes, QStringLiteral("ShowAll"), {}); break;
    case Command::Kind::Manager: message = action("manager"); break;
    case Command::Kind::Quit: message = action("quit"); break;
    // Run headless by the process started, never sent.
    case Command::Kind::Export:
    case Command::Kind::RestoreList:
    case Command::Kind::Restore: return DBusSent::NoCopy;
  }
  // Blocks for at most 10000 ms; a timeout comes back as an error message and so ends as Failed.
  const QDBusMessage reply = bus.call(message, QDBus::Block, 10000);
  if (reply.type() != QDBusMessage::ErrorMessage) return DBusSent::Done;
  // The copy went away between the question and the call.
  if (reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown")) return DBusSent::NoCopy;
  if (error) *error = reply.errorMessage();
  return DBusSent::Failed;
}

}  // namespace qp
