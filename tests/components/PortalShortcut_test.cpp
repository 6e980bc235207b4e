// PortalShortcut against a stand-in for the desktop's portal on a session
// bus of the test's own (under dbus-run-session, or a private bus it starts
// when there is none; it skips only without dbus-daemon): the session made,
// the shortcut bound with the trigger the program asks for, its presses, and
// a desktop that says no or offers no shortcuts at all.
#include "components/PortalShortcut.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusVirtualObject>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace portal_test {

struct PortalEntry {
  QString id;
  QVariantMap properties;
};

QDBusArgument& operator<<(QDBusArgument& out, const PortalEntry& e) {
  out.beginStructure();
  out << e.id << e.properties;
  out.endStructure();
  return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, PortalEntry& e) {
  in.beginStructure();
  in >> e.id >> e.properties;
  in.endStructure();
  return in;
}

}  // namespace portal_test

Q_DECLARE_METATYPE(portal_test::PortalEntry)

namespace {

using portal_test::PortalEntry;

const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");

// The portal's side: answers each request through a Response signal on the
// request object the caller's token names, as the real portal does. Taken
// as whole messages, as the portal's arguments come.
class FakePortal : public QDBusVirtualObject {
 public:
  enum class Mode { Grant, Refuse, NoShortcuts };

  explicit FakePortal(QDBusConnection bus) : bus_(std::move(bus)) {}

  Mode mode = Mode::Grant;
  QVariantMap asked;  // the properties of the last shortcut bound
  QString session;

  // Sends Activated as the desktop does on a press.
  void press(const QString& sessionPath, const QString& id) {
    QDBusMessage signal = QDBusMessage::createSignal(kPath, "org.freedesktop.portal.GlobalShortcuts", "Activated");
    signal << QVariant::fromValue(QDBusObjectPath(sessionPath)) << id << qulonglong(1234) << QVariantMap();
    bus_.send(signal);
  }

  QString introspect(const QString&) const override { return {}; }

  bool handleMessage(const QDBusMessage& call, const QDBusConnection& connection) override {
    if (call.interface() != "org.freedesktop.portal.GlobalShortcuts") return false;
    const QString sender = call.service().mid(1).replace('.', '_');
    const QList<QVariant> in = call.arguments();
    if (mode == Mode::NoShortcuts) {
      connection.send(call.createErrorReply(QDBusError::UnknownMethod, "No such interface"));
      return true;
    }
    if (call.member() == "CreateSession") {
      const auto options = qdbus_cast<QVariantMap>(in.value(0));
      session = QStringLiteral("%1/session/%2/%3").arg(kPath, sender, options["session_handle_token"].toString());
      respond(call, connection, options, 0, {{"session_handle", QVariant::fromValue(QDBusObjectPath(session))}});
      return true;
    }
    if (call.member() == "BindShortcuts") {
      EXPECT_EQ(in.value(0).value<QDBusObjectPath>().path(), session);
      const auto shortcuts = qdbus_cast<QList<PortalEntry>>(in.value(1));
      const auto options = qdbus_cast<QVariantMap>(in.value(3));
      if (!shortcuts.isEmpty()) asked = shortcuts.first().properties;
      if (mode == Mode::Refuse) {
        respond(call, connection, options, 2, {});
        return true;
      }
      QList<PortalEntry> bound;
      for (const PortalEntry& s : shortcuts)
        bound.append({s.id, {{"trigger_description", s.properties["preferred_trigger"]}}});
      respond(call, connection, options, 0, {{"shortcuts", QVariant::fromValue(bound)}});
      return true;
    }
    return false;
  }

 private:
  void respond(const QDBusMessage& call, const QDBusConnection& connection, const QVariantMap& options, uint code,
               const QVariantMap& results) {
    const QString sender = call.service().mid(1).replace('.', '_');
    const QString request = QStringLiteral("%1/request/%2/%3").arg(kPath, sender, options["handle_token"].toString());
    connection.send(call.createReply(QVariant::fromValue(QDBusObjectPath(request))));
    // After the reply, as the real portal answers later.
    QDBusMessage response = QDBusMessage::createSignal(request, "org.freedesktop.portal.Request", "Response");
    response << code << results;
    bus_.send(response);
  }

  QDBusConnection bus_;
};

// A plain CTest run has no session bus: start a private one for these
// tests, before the first connection reads the address.
class PrivateSessionBus : public ::testing::Environment {
 public:
  void SetUp() override {
    if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")) return;
    daemon_.start(QStringLiteral("dbus-daemon"),
                  {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    if (!daemon_.waitForStarted(5000)) return;
    while (!daemon_.canReadLine() && daemon_.waitForReadyRead(5000)) {
    }
    const QByteArray address = daemon_.readLine().trimmed();
    if (!address.isEmpty()) qputenv("DBUS_SESSION_BUS_ADDRESS", address);
  }
  void TearDown() override {
    if (daemon_.state() == QProcess::NotRunning) return;
    daemon_.terminate();
    daemon_.waitForFinished(3000);
  }

 private:
  QProcess daemon_;
};
[[maybe_unused]] ::testing::Environment* const kPrivateBus =
    ::testing::AddGlobalTestEnvironment(new PrivateSessionBus);

class PortalShortcutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!QDBusConnection::sessionBus().isConnected()) GTEST_SKIP() << "no session bus, and none could be started (dbus-daemon)";
    qDBusRegisterMetaType<PortalEntry>();
    qDBusRegisterMetaType<QList<PortalEntry>>();
    // The portal on a connection of its own, as another program.
    bus_ = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(QDBusConnection::SessionBus, "portal"));
    portal_ = std::make_unique<FakePortal>(*bus_);
    ASSERT_TRUE(bus_->registerVirtualObject(kPath, portal_.get()));
    ASSERT_TRUE(bus_->registerService("org.freedesktop.portal.Desktop"));
  }
  void TearDown() override {
    if (!bus_) return;
    bus_->unregisterService("org.freedesktop.portal.Desktop");
    bus_->unregisterObject(kPath);
    portal_.reset();
    QDBusConnection::disconnectFromBus("portal");
  }

  qp::PortalShortcut::Status Bind(qp::PortalShortcut& shortcut, const QKeySequence& keys) {
    QSignalSpy answered(&shortcut, &qp::PortalShortcut::answered);
    shortcut.bind(keys, "New Note");
    EXPECT_TRUE(answered.wait(5000));
    return answered.isEmpty() ? qp::PortalShortcut::Status::Unsupported
                              : answered.first().first().value<qp::PortalShortcut::Status>();
  }

  std::unique_ptr<QDBusConnection> bus_;
  std::unique_ptr<FakePortal> portal_;
};

TEST_F(PortalShortcutTest, TheShortcutIsBoundWithTheTriggerAskedForAndItsPressesArrive) {
  ASSERT_TRUE(qp::PortalShortcut::available());
  qp::PortalShortcut shortcut;
  EXPECT_EQ(Bind(shortcut, QKeySequence("Ctrl+Alt+N")), qp::PortalShortcut::Status::Bound);
  EXPECT_EQ(portal_->asked["preferred_trigger"].toString(), "CTRL+ALT+n");
  EXPECT_EQ(portal_->asked["description"].toString(), "New Note");

  QSignalSpy activated(&shortcut, &qp::PortalShortcut::activated);
  portal_->press(portal_->session + "_another", "new-note");  // another program's session
  portal_->press(portal_->session, "new-note");
  ASSERT_TRUE(activated.wait(5000));
  QTest::qWait(100);
  EXPECT_EQ(activated.count(), 1);
}

TEST_F(PortalShortcutTest, ADesktopThatSaysNoOrHasNoShortcutsIsToldApart) {
  qp::PortalShortcut shortcut;
  portal_->mode = FakePortal::Mode::Refuse;
  EXPECT_EQ(Bind(shortcut, QKeySequence("Ctrl+Alt+N")), qp::PortalShortcut::Status::Refused);
  portal_->mode = FakePortal::Mode::NoShortcuts;
  EXPECT_EQ(Bind(shortcut, QKeySequence("Ctrl+Alt+N")), qp::PortalShortcut::Status::Unsupported);
}

TEST(PortalShortcutTrigger, KeysAreNamedAsTheShortcutsPortalNamesThem) {
  const struct {
    const char* keys;
    const char* trigger;
  } cases[] = {
      {"Ctrl+Alt+N", "CTRL+ALT+n"},
      {"Meta+Shift+F9", "SHIFT+LOGO+F9"},
      {"Ctrl+Alt+Home", "CTRL+ALT+Home"},
      {"Ctrl+5, B", "CTRL+5"},  // only the first combination is a shortcut
      {"", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(qp::PortalShortcut::triggerText(QKeySequence(c.keys)), c.trigger) << c.keys;
}

}  // namespace

#include "PortalShortcut_test.moc"
