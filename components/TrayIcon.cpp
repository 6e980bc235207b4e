/*
 * Links TTrayNotifyIcon to QSystemTrayIcon through a replaceable backend and click timer. It turns
 * activations into click, double-click and menu input, and keeps a list of windows whose taskbar
 * state follows HideTask. Input flows from activated to handleActivation to handleInput. A left
 * press starts the one-shot timer, and clickTimerFired reports a single click only if no double
 * click came in between. While the icon is wanted and there is no status area, recheckTray polls
 * every kTrayRecheckMs and re-adds the icon when one appears.
 */
#include "components/TrayIcon.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QStyle>
#include <QStyleHints>
#include <QWidget>

#include <algorithm>
#include <memory>

#include "components/WindowManagerHints.h"

namespace qp {
namespace {

// The tray icon itself is made on first use: making it asks the desktop
// (over the session bus, and the X server) where icons go, which a start
// leaves until its notes are on the screen.
class SystemTrayBackend : public TrayBackend {
 public:
  bool isAvailable() const override { return QSystemTrayIcon::isSystemTrayAvailable(); }
  void setIcon(const QIcon& icon) override { this->icon().setIcon(icon); }
  void setToolTip(const QString& tip) override { icon().setToolTip(tip); }
  void setVisible(bool visible) override {
    // Hiding never creates the tray icon; with none made yet there is nothing to hide.
    if (visible || icon_) icon().setVisible(visible);
  }
  bool showMessage(const QString& title, const QString& text) override {
    // Tests icon_ directly rather than icon(), so asking for a message never creates the tray
    // icon.
    if (!QSystemTrayIcon::supportsMessages() || !icon_ || !icon_->isVisible()) return false;
    icon_->showMessage(title, text, QSystemTrayIcon::Warning);
    return true;
  }

 private:
  // Made and connected once, on first use. Its activations are forwarded as the backend's own
  // signal.
  QSystemTrayIcon& icon() {
    if (!icon_) {
      icon_ = std::make_unique<QSystemTrayIcon>();
      connect(icon_.get(), &QSystemTrayIcon::activated, this, &TrayBackend::activated);
    }
    return *icon_;
  }

  std::unique_ptr<QSystemTrayIcon> icon_;
};

class QtClickTimer : public ClickTimer {
 public:
  QtClickTimer() {
    timer_.setSingleShot(true);
    // onTimeout is checked on each timeout, so the owner can clear it at any time.
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (onTimeout) onTimeout();
    });
  }
  void start(int interval_ms) override { timer_.start(interval_ms); }
  void stop() override { timer_.stop(); }
  bool isActive() const override { return timer_.isActive(); }

 private:
  QTimer timer_;
};

}  // namespace

std::unique_ptr<TrayBackend> makeSystemTrayBackend() { return std::make_unique<SystemTrayBackend>(); }
std::unique_ptr<ClickTimer> makeClickTimer() { return std::make_unique<QtClickTimer>(); }

}  // namespace qp

TTrayNotifyIcon::TTrayNotifyIcon(QObject* owner)
    : TTrayNotifyIcon(owner, qp::makeSystemTrayBackend(), qp::makeClickTimer()) {}

TTrayNotifyIcon::TTrayNotifyIcon(QObject* owner, std::unique_ptr<qp::TrayBackend> backend,
                                 std::unique_ptr<qp::ClickTimer> timer)
    : QObject(owner), backend_(std::move(backend)), click_timer_(std::move(timer)) {
  // The real hint writer by default; it is a public member, so it can be replaced after
  // construction.
  click_timer_->onTimeout = [this] { clickTimerFired(); };
  setSkipTaskbar = qp::SetSkipTaskbar;
  connect(backend_.get(), &qp::TrayBackend::activated, this, &TTrayNotifyIcon::handleActivation);
  recheck_timer_.setInterval(kTrayRecheckMs);
  connect(&recheck_timer_, &QTimer::timeout, this, &TTrayNotifyIcon::recheckTray);
}

TTrayNotifyIcon::~TTrayNotifyIcon() {
  // The timer lives until the members are destroyed, after this body, so clearing onTimeout keeps
  // it from calling clickTimerFired on a dying object. The icon is hidden only if it was shown.
  click_timer_->onTimeout = nullptr;
  if (visible_) backend_->setVisible(false);
}

QString TTrayNotifyIcon::shownHint() const {
  // Cut at 63 UTF-16 units. E.g. a 70-unit hint whose 63rd unit is a high surrogate is shown as 62
  // units.
  qsizetype n = std::min<qsizetype>(hint_.size(), kMaxHint);
  // Never leave half of a surrogate pair at the end of the tip.
  if (n > 0 && n < hint_.size() && hint_.at(n - 1).isHighSurrogate()) --n;
  return hint_.left(n);
}

QIcon TTrayNotifyIcon::shownIcon() const {
  // Fallback order: the set icon, the application's window icon, the style's computer icon when a
  // QApplication exists, else a null icon.
  if (!icon_.isNull()) return icon_;
  if (!QApplication::windowIcon().isNull()) return QApplication::windowIcon();
  if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
    return app->style()->standardIcon(QStyle::SP_ComputerIcon);
  return {};
}

void TTrayNotifyIcon::setIcon(const QIcon& icon) {
  icon_ = icon;
  if (visible_) backend_->setIcon(shownIcon());
}

void TTrayNotifyIcon::setHint(const QString& hint) {
  // The backend is told only when the cut text changes, so edits past the 63rd unit reach it not
  // at all.
  const QString before = shownHint();
  hint_ = hint;
  if (visible_ && shownHint() != before) backend_->setToolTip(shownHint());
}

void TTrayNotifyIcon::setIconVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  if (visible) {
    // Icon and tip are set before showing, so the icon appears with both.
    backend_->setIcon(shownIcon());
    backend_->setToolTip(shownHint());
  }
  backend_->setVisible(visible);
  if (!visible) {
    recheck_timer_.stop();
    return;
  }
  // Showing looks for a status area at once and starts polling if there is none.
  recheckTray();
}

bool TTrayNotifyIcon::showMessage(const QString& title, const QString& text) {
  return visible_ && backend_->isAvailable() && backend_->showMessage(title, text);
}

void TTrayNotifyIcon::recheckTray() {
  const bool available = backend_->isAvailable();
  // Look again only while someone wants the icon and there is nowhere to put it.
  if (visible_ && !available) {
    // A poll already running keeps its schedule rather than restarting on every look.
    if (!recheck_timer_.isActive()) recheck_timer_.start();
  } else {
    recheck_timer_.stop();
  }
  // tray_known_available_ starts true, so the first look that finds no status area emits
  // trayAvailabilityChanged(false). Later looks emit only on a change.
  if (available == tray_known_available_) return;
  tray_known_available_ = available;
  if (available && visible_) {
    // A status area that appeared after the icon was shown may not know it.
    backend_->setVisible(false);
    backend_->setVisible(true);
  }
  emit trayAvailabilityChanged(available);
}

void TTrayNotifyIcon::handleActivation(QSystemTrayIcon::ActivationReason reason) {
  switch (reason) {
    case QSystemTrayIcon::Trigger:
      handleInput(Input::LeftButtonDown, QCursor::pos());
      break;
    case QSystemTrayIcon::DoubleClick:
      handleInput(Input::LeftDoubleClick, QCursor::pos());
      break;
    case QSystemTrayIcon::Context:
      handleInput(Input::RightButtonDown, QCursor::pos());
      break;
    default:
      break;
  }
}

void TTrayNotifyIcon::handleInput(Input input, const QPoint& global_pos) {
  switch (input) {
    case Input::LeftButtonDown:
      // A second press while the timer runs does not restart it, so a single click is reported one
      // interval after the first press.
      if (!click_timer_->isActive())
        click_timer_->start(QGuiApplication::styleHints()->mouseDoubleClickInterval());
      break;
    case Input::LeftDoubleClick:
      // doubleClicked() is emitted either way. Only swallowing the pending single click needs the
      // timer to be running.
      if (click_timer_->isActive()) double_click_seen_ = true;
      emit doubleClicked();
      break;
    case Input::RightButtonDown:
      // A QPointer, so a destroyed menu reads as null and the press does nothing.
      if (popup_menu_) popup_menu_->popup(global_pos);
      break;
  }
}

void TTrayNotifyIcon::clickTimerFired() {
  click_timer_->stop();
  const bool was_double = double_click_seen_;
  // The flag is cleared before clicked() is emitted, so clicks handled by a slot start from a
  // clean state.
  double_click_seen_ = false;
  if (!was_double) emit clicked();
}

void TTrayNotifyIcon::setHideTask(bool hide) {
  if (hide == hide_task_) return;
  hide_task_ = hide;
  // Destroyed windows leave null pointers, which are dropped before each remaining one is
  // dereferenced.
  task_windows_.removeAll(nullptr);
  for (const QPointer<QWidget>& window : task_windows_) setSkipTaskbar(*window, hide_task_);
}

void TTrayNotifyIcon::applyHideTask(QWidget* window) {
  // Null, non-top-level and already listed windows are ignored, so each window gets the filter
  // once.
  if (!window || !window->isWindow() || task_windows_.contains(window)) return;
  task_windows_.removeAll(nullptr);
  task_windows_.append(window);
  window->installEventFilter(this);
  // A window not shown yet is told as it shows.
  if (hide_task_ && window->isVisible()) setSkipTaskbar(*window, true);
}

bool TTrayNotifyIcon::eventFilter(QObject* watched, QEvent* event) {
  // A window shown again may have a new native window, or one the window
  // manager withdrew with its states: it is told again before it maps.
  if (event->type() == QEvent::Show && hide_task_)
    if (auto* window = qobject_cast<QWidget*>(watched)) setSkipTaskbar(*window, true);
  // The Show event is never consumed and still reaches the window.
  return QObject::eventFilter(watched, event);
}
