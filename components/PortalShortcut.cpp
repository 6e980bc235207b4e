/*
 * Drives the desktop's GlobalShortcuts portal asynchronously over the session bus. bind starts a
 * chain: CreateSession through request(), whose Response reaches sessionCreated, which then calls
 * BindShortcuts, whose Response reaches shortcutsBound, ending in answered(). request() subscribes
 * to each request object's Response before making the call and drops the previous subscription, so
 * only the latest call's answer reaches a slot. The Activated signal, subscribed once in the
 * constructor, is filtered by the current session and this class's single shortcut id.
 */
#include "components/PortalShortcut.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusReply>
#include <algorithm>

namespace qp {
namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kShortcuts = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");
const QString kSession = QStringLiteral("org.freedesktop.portal.Session");
// The only shortcut id this class binds; both the bind answer and each Activated signal are
// checked against it.
const QString kShortcutId = QStringLiteral("new-note");

// One entry of BindShortcuts' a(sa{sv}).
struct Shortcut {
  QString id;
  QVariantMap properties;
};

// Marshals one entry as a D-Bus struct (sa{sv}), the element type of BindShortcuts' list.
QDBusArgument& operator<<(QDBusArgument& out, const Shortcut& s) {
  out.beginStructure();
  out << s.id << s.properties;
  out.endStructure();
  return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, Shortcut& s) {
  in.beginStructure();
  in >> s.id >> s.properties;
  in.endStructure();
  return in;
}

}  // namespace
}  // namespace qp

Q_DECLARE_METATYPE(qp::Shortcut)

namespace qp {

PortalShortcut::PortalShortcut(QObject* parent) : QObject(parent) {
  // Registering both the element and the list lets QVariant::fromValue(shortcuts) marshal as
  // a(sa{sv}) and lets the bind answer be decoded with >>.
  qDBusRegisterMetaType<Shortcut>();
  qDBusRegisterMetaType<QList<Shortcut>>();
  // The bus finds the slot's argument types by name, and Qt gives a type
  // its name only once it is registered.
  qRegisterMetaType<QDBusObjectPath>();
  // The subscription takes Activated for every session on the portal path; shortcutActivated
  // filters it down to this object's session.
  QDBusConnection::sessionBus().connect(kService, kPath, kShortcuts, QStringLiteral("Activated"), this,
                                        SLOT(shortcutActivated(QDBusObjectPath, QString, qulonglong, QVariantMap)));
}

PortalShortcut::~PortalShortcut() { unbind(); }

bool PortalShortcut::available() {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected() || !bus.interface()) return false;
  if (bus.interface()->isServiceRegistered(kService)) return true;
  // A portal that is not running yet but can be started by bus activation also counts as
  // available.
  const QDBusReply<QStringList> activatable = bus.interface()->call(QStringLiteral("ListActivatableNames"));
  return activatable.isValid() && activatable.value().contains(kService);
}

QString PortalShortcut::triggerText(const QKeySequence& keys) {
  if (keys.isEmpty()) return QString();
  // Only the first combination is used, and modifiers come in the fixed order SHIFT, CTRL, ALT,
  // LOGO: Ctrl+Shift+F5 gives "SHIFT+CTRL+F5", and Ctrl+Alt+N gives "CTRL+ALT+n".
  const QKeyCombination combination = keys[0];
  QStringList parts;
  const Qt::KeyboardModifiers m = combination.keyboardModifiers();
  if (m & Qt::ShiftModifier) parts << QStringLiteral("SHIFT");
  if (m & Qt::ControlModifier) parts << QStringLiteral("CTRL");
  if (m & Qt::AltModifier) parts << QStringLiteral("ALT");
  if (m & Qt::MetaModifier) parts << QStringLiteral("LOGO");
  // The key by its X keysym name: a letter in lower case, F1, Home...
  const QString key = QKeySequence(combination.key()).toString(QKeySequence::PortableText);
  parts << (key.size() == 1 ? key.toLower() : key);
  return parts.join('+');
}

// Each call returns a new number; the first bind uses quillpad1 for the request and quillpad2 for
// the session.
QString PortalShortcut::nextToken() { return QStringLiteral("quillpad%1").arg(++tokens_); }

void PortalShortcut::request(const QString& method, const QList<QVariant>& arguments, const QString& token,
                             const char* slot) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  // The request object's path is known before the call (the portal names
  // it from the caller's bus name and the token), so its Response cannot
  // come before this program listens for it.
  QString sender = bus.baseService().mid(1);
  sender.replace('.', '_');
  if (!request_path_.isEmpty())
    bus.disconnect(kService, request_path_, kRequest, QStringLiteral("Response"), this, nullptr);
  request_path_ = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
  bus.connect(kService, request_path_, kRequest, QStringLiteral("Response"), this, slot);
  QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kShortcuts, method);
  call.setArguments(arguments);
  auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
  // A successful reply carries only the request path, since the result comes later through
  // Response, so only errors are handled here; w is the sender, hence deleteLater.
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
    w->deleteLater();
    // A portal without global shortcuts refuses the method itself.
    if (w->isError()) emit answered(Status::Unsupported);
  });
}

void PortalShortcut::bind(const QKeySequence& keys, const QString& description) {
  unbind();
  keys_ = keys;
  description_ = description;
  const QString token = nextToken();
  const QVariantMap options{{QStringLiteral("handle_token"), token},
                            {QStringLiteral("session_handle_token"), nextToken()}};
  request(QStringLiteral("CreateSession"), {options}, token, SLOT(sessionCreated(uint, QVariantMap)));
}

void PortalShortcut::sessionCreated(uint code, const QVariantMap& results) {
  // A string in the first versions of the portal, an object path since.
  const QVariant handle = results.value(QStringLiteral("session_handle"));
  session_ = handle.userType() == qMetaTypeId<QDBusObjectPath>() ? handle.value<QDBusObjectPath>().path() : handle.toString();
  // A non-zero code, or an answer without a session handle, means the desktop declined.
  if (code != 0 || session_.isEmpty()) {
    emit answered(Status::Refused);
    return;
  }
  const QVariantMap properties{{QStringLiteral("description"), description_},
                               {QStringLiteral("preferred_trigger"), triggerText(keys_)}};
  const QList<Shortcut> shortcuts{{kShortcutId, properties}};
  const QString token = nextToken();
  // The arguments are the session path, the list of shortcuts, an empty parent-window string and
  // the options holding the request token.
  request(QStringLiteral("BindShortcuts"),
          {QVariant::fromValue(QDBusObjectPath(session_)), QVariant::fromValue(shortcuts), QString(),
           QVariantMap{{QStringLiteral("handle_token"), token}}},
          token, SLOT(shortcutsBound(uint, QVariantMap)));
}

void PortalShortcut::shortcutsBound(uint code, const QVariantMap& results) {
  QList<Shortcut> bound;
  const QVariant value = results.value(QStringLiteral("shortcuts"));
  // A missing or undecodable "shortcuts" entry leaves the list empty, and the result is Refused.
  if (value.canConvert<QDBusArgument>()) value.value<QDBusArgument>() >> bound;
  const bool ours = std::any_of(bound.begin(), bound.end(), [](const Shortcut& s) { return s.id == kShortcutId; });
  emit answered(code == 0 && ours ? Status::Bound : Status::Refused);
}

void PortalShortcut::shortcutActivated(const QDBusObjectPath& session, const QString& id, qulonglong,
                                       const QVariantMap&) {
  if (!session_.isEmpty() && session.path() == session_ && id == kShortcutId) emit activated();
}

void PortalShortcut::unbind() {
  // Close is sent without waiting for the answer; clearing session_ makes later Activated signals
  // for that session ignored.
  if (session_.isEmpty()) return;
  QDBusConnection::sessionBus().asyncCall(
      QDBusMessage::createMethodCall(kService, session_, kSession, QStringLiteral("Close")));
  session_.clear();
}

}  // namespace qp
