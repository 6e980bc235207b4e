#pragma once
// PortalShortcut: one global shortcut asked of the desktop through the
// shortcuts portal (org.freedesktop.portal.GlobalShortcuts on the session
// bus), the way a Wayland desktop, where no program may grab keys, offers
// them. The portal answers later: a session is made, the shortcut bound
// with the combination the program would like, and the desktop (often
// after asking the user) says yes or no through answered().
//
// A portal without the interface answers Unsupported, and the caller falls
// back on another way (an X key grab).
#include <QKeySequence>
#include <QObject>
#include <QString>
#include <QVariantMap>

class QDBusObjectPath;
class QDBusPendingCallWatcher;

namespace qp {

class PortalShortcut : public QObject {
  Q_OBJECT
 public:
  enum class Status {
    Bound,        // pressing it emits activated()
    Refused,      // the desktop or the user said no (taken, or not allowed)
    Unsupported,  // no portal, or one without global shortcuts
  };
  Q_ENUM(Status)

  explicit PortalShortcut(QObject* parent = nullptr);
  ~PortalShortcut() override;

  // Whether the session bus has a desktop portal to ask (a quick question
  // to the bus itself; whether it offers shortcuts is learnt from bind()).
  static bool available();
  // The shortcuts portal's text for a key combination ("CTRL+ALT+n").
  static QString triggerText(const QKeySequence& keys);

  // Asks for `keys` (the first combination), described to the user as
  // `description`, in place of any shortcut asked for before.
  void bind(const QKeySequence& keys, const QString& description);
  // Gives the shortcut back (closes the portal session).
  void unbind();

 signals:
  void activated();
  void answered(qp::PortalShortcut::Status status);

 private slots:
  void sessionCreated(uint code, const QVariantMap& results);
  void shortcutsBound(uint code, const QVariantMap& results);
  void shortcutActivated(const QDBusObjectPath& session, const QString& id, qulonglong timestamp,
                         const QVariantMap& options);

 private:
  // Calls `method` of the portal, whose Response signal comes on a request
  // object named by `token`, to `slot`.
  void request(const QString& method, const QList<QVariant>& arguments, const QString& token, const char* slot);
  QString nextToken();

  QKeySequence keys_;
  QString description_;
  QString session_;
  QString request_path_;
  int tokens_ = 0;
};

}  // namespace qp
