/*
 * Works out which screen a rectangle belongs to and converts between logical and device pixels by
 * scaling about that screen's top-left corner. It fits rectangles into a screen's free area and
 * learns window frame margins. Margins read from a framed window are kept in two file-level
 * values, so windows not yet framed borrow them. FrameWatch watches a window's events until it is
 * framed, records its margins and then runs a callback. WatchScreens sends every screen change
 * into one 100 ms single-shot timer, so the callback runs once per burst of changes.
 */
#include "components/ScreenPlace.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <limits>

#include "components/WindowManagerHints.h"

namespace qp {
namespace {

// The margins of the last framed window seen: a window manager frames all
// the program's dialogs alike, so they stand in for a window's own until
// it has a frame.
QMargins g_last_frame;
// The last extents the window manager reported, in device pixels. It stays empty until one is
// read; until then DeviceFrameMarginsOf scales the logical margins instead.
std::optional<QMargins> g_last_device_frame;

// Squared distance from p to the nearest point of r, zero inside it; qint64 keeps the squares from
// overflowing. E.g. p=(0,0) and r starting at (3,4) give 9+16=25.
qint64 DistanceSquared(const QPoint& p, const QRect& r) {
  const qint64 dx = p.x() < r.left() ? r.left() - p.x() : p.x() > r.right() ? p.x() - r.right() : 0;
  const qint64 dy = p.y() < r.top() ? r.top() - p.y() : p.y() > r.bottom() ? p.y() - r.bottom() : 0;
  return dx * dx + dy * dy;
}

// intersected() gives an empty rectangle when the two do not overlap, so a screen that misses the
// rectangle counts as showing none of it.
qint64 Area(const QRect& r) { return r.isEmpty() ? 0 : qint64{r.width()} * r.height(); }

// The screen's rectangle in device pixels: the same top-left corner, the
// size times the scale.
QRect DeviceGeometry(const QScreen& screen) {
  const QRect g = screen.geometry();
  const qreal dpr = screen.devicePixelRatio();
  return {g.topLeft(), QSize(qRound(g.width() * dpr), qRound(g.height() * dpr))};
}

// Of `areas` (one per screen), the index showing most of `rect`, else the
// nearest to its centre.
int BestOf(const QList<QRect>& areas, const QRect& rect) {
  // Only a strictly larger overlap or a strictly smaller distance replaces best, so ties keep the
  // earlier screen. An empty list returns 0; both callers return before calling with no screens.
  int best = 0;
  qint64 shown = 0;
  for (int i = 0; i < areas.size(); ++i) {
    const qint64 a = Area(areas[i].intersected(rect));
    if (a > shown) {
      shown = a;
      best = i;
    }
  }
  if (shown > 0) return best;
  qint64 nearest = std::numeric_limits<qint64>::max();
  for (int i = 0; i < areas.size(); ++i) {
    const qint64 d = DistanceSquared(rect.center(), areas[i]);
    if (d < nearest) {
      nearest = d;
      best = i;
    }
  }
  return best;
}

// The top-left moves away from origin by the factor and the size is multiplied, kept at least 1
// pixel. E.g. (1930,10,100,50) about (1920,0) by 2 gives (1940,20,200,100).
QRect Scaled(const QRect& r, const QPoint& origin, qreal by) {
  const QPointF topLeft = QPointF(origin) + QPointF(r.topLeft() - origin) * by;
  return {QPoint(qRound(topLeft.x()), qRound(topLeft.y())),
          QSize(std::max(1, qRound(r.width() * by)), std::max(1, qRound(r.height() * by)))};
}

// Parented to the window, so it goes with the window if no frame ever comes. Move, resize, show,
// repaint requests and activation are each a chance to see the frame.
class FrameWatch : public QObject {
 public:
  FrameWatch(QWidget& window, std::function<void()> then) : QObject(&window), window_(window), then_(std::move(then)) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::Show:
      case QEvent::UpdateRequest:
      case QEvent::WindowActivate:
        // A frameless window passes FrameKnown but is excluded here, so `then` never runs for it.
        if (FrameKnown(window_) && !(window_.windowFlags() & Qt::FramelessWindowHint)) {
          window_.removeEventFilter(this);
          FrameMarginsOf(window_);  // learnt for the windows after it
          DeviceFrameMarginsOf(window_);
          // The filter is removed and `then_` moved out first, so a callback that moves or shows
          // the window does not re-enter this watch. Deletion waits for the event loop, so this
          // object is still alive while then() runs.
          auto then = std::move(then_);
          deleteLater();
          then();
        }
        break;
      default: break;
    }
    return false;
  }

 private:
  QWidget& window_;
  std::function<void()> then_;
};

}  // namespace

QScreen* ScreenFor(const QRect& rect) {
  const QList<QScreen*> screens = QGuiApplication::screens();
  if (screens.isEmpty()) return nullptr;
  QList<QRect> areas;
  for (QScreen* s : screens) areas.append(s->geometry());
  return screens[BestOf(areas, rect)];
}

QRect ToDevicePixels(const QRect& logical) {
  QScreen* screen = ScreenFor(logical);
  // Without a screen, or at scale 1, both systems are the same.
  if (!screen || screen->devicePixelRatio() == 1.0) return logical;
  return Scaled(logical, screen->geometry().topLeft(), screen->devicePixelRatio());
}

QRect FromDevicePixels(const QRect& device) {
  const QList<QScreen*> screens = QGuiApplication::screens();
  if (screens.isEmpty()) return device;
  QList<QRect> areas;
  // Screens are compared by their device-pixel rectangles: the same corner, a scaled size. Logical
  // geometry would fall on the wrong screen for a device rectangle under a scale above 1.
  for (QScreen* s : screens) areas.append(DeviceGeometry(*s));
  QScreen* screen = screens[BestOf(areas, device)];
  if (screen->devicePixelRatio() == 1.0) return device;
  // The inverse of ToDevicePixels: device (1940,20,200,100) on a screen at (1920,0) with scale 2
  // gives back (1930,10,100,50).
  return Scaled(device, screen->geometry().topLeft(), 1.0 / screen->devicePixelRatio());
}

QRect FitInside(const QRect& rect, const QRect& area) {
  if (area.isEmpty()) return rect;
  const int w = std::min(rect.width(), area.width());
  const int h = std::min(rect.height(), area.height());
  // The corner is clamped so that the rectangle ends at the far edge at most. E.g.
  // (1800,100,300,200) in (0,0,1920,1080) keeps its width 300, and x becomes 1920-300=1620.
  const int x = std::clamp(rect.left(), area.left(), area.left() + area.width() - w);
  const int y = std::clamp(rect.top(), area.top(), area.top() + area.height() - h);
  return {x, y, w, h};
}

QRect FitOnScreen(const QRect& outer) {
  QScreen* screen = ScreenFor(outer);
  return screen ? FitInside(outer, screen->availableGeometry()) : outer;
}

bool FrameKnown(const QWidget& window) {
  if (!window.isVisible()) return false;
  if (window.windowFlags() & Qt::FramelessWindowHint) return true;
  // Until the window manager's frame is reported, Qt gives frameGeometry equal to geometry.
  return window.frameGeometry() != window.geometry();
}

QMargins FrameMarginsOf(const QWidget& window) {
  if (window.windowFlags() & Qt::FramelessWindowHint) return {};
  // Unframed: the last framed window's margins, or zero margins if no framed window has been read
  // yet.
  if (!FrameKnown(window)) return g_last_frame;
  const QRect inner = window.geometry();
  const QRect outer = window.frameGeometry();
  // Every framed read replaces the shared guess, so the latest window seen sets it.
  g_last_frame = {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                  outer.bottom() - inner.bottom()};
  return g_last_frame;
}

QMargins DeviceFrameMarginsOf(const QWidget& window) {
  if (window.windowFlags() & Qt::FramelessWindowHint) return {};
  // Only a window showing: once it hides, the window manager may already
  // have emptied the frame it leaves on it, and a window saved with that
  // came back smaller and moved in by its frame.
  if (std::optional<QMargins> extents = window.isVisible() ? FrameExtents(window) : std::nullopt) {
    g_last_device_frame = extents;
    return *extents;
  }
  // The fallbacks in order: exact extents while visible, then the last extents read from any
  // window, then this window's logical margins times its scale, rounded.
  if (g_last_device_frame) return *g_last_device_frame;
  QScreen* screen = window.screen();
  const qreal dpr = screen ? screen->devicePixelRatio() : 1.0;
  const QMargins m = FrameMarginsOf(window);
  return {qRound(m.left() * dpr), qRound(m.top() * dpr), qRound(m.right() * dpr), qRound(m.bottom() * dpr)};
}

void KeepOnScreen(QWidget& window) {
  // The frame is added so the whole decorated window stays on screen. The fitted rectangle goes
  // back to an inner geometry by removing the same margins, and it is applied only when it moved.
  const QMargins frame = FrameMarginsOf(window);
  const QRect outer = window.geometry().marginsAdded(frame);
  const QRect fitted = FitOnScreen(outer);
  if (fitted != outer) window.setGeometry(fitted.marginsRemoved(frame));
}

void KeepWindowsOnScreens() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    // Hidden and minimized windows stay where they are. Only normal, dialog and tool windows are
    // moved.
    if (!window->isVisible() || window->isMinimized()) continue;
    const Qt::WindowType type = window->windowType();
    if (type != Qt::Window && type != Qt::Dialog && type != Qt::Tool) continue;
    // The status area's own window lives inside the panel.
    if (window->windowFlags() & Qt::X11BypassWindowManagerHint) continue;
    KeepOnScreen(*window);
  }
}

void WatchScreens(QObject* context, std::function<void()> changed) {
  // Adding a screen reports each of its properties in turn: the windows
  // move once, when the changes are done.
  auto* settle = new QTimer(context);
  // Each signal restarts the timer, so changes less than 100 ms apart end in one call, 100 ms
  // after the last.
  settle->setSingleShot(true);
  settle->setInterval(100);
  QObject::connect(settle, &QTimer::timeout, context, std::move(changed));
  const auto watch = [context, settle](QScreen* screen) {
    const auto start = [settle] { settle->start(); };
    QObject::connect(screen, &QScreen::geometryChanged, context, start);
    QObject::connect(screen, &QScreen::availableGeometryChanged, context, start);
    QObject::connect(screen, &QScreen::logicalDotsPerInchChanged, context, start);
    QObject::connect(screen, &QScreen::physicalDotsPerInchChanged, context, start);
  };
  for (QScreen* screen : QGuiApplication::screens()) watch(screen);
  // A new screen is watched for its later changes, and its arrival starts the timer itself.
  QObject::connect(qGuiApp, &QGuiApplication::screenAdded, context, [watch, settle](QScreen* screen) {
    watch(screen);
    settle->start();
  });
  QObject::connect(qGuiApp, &QGuiApplication::screenRemoved, context, [settle] { settle->start(); });
}

// The watch frees itself once the window is framed, or goes with the window as its child.
void WhenFramed(QWidget& window, std::function<void()> then) { new FrameWatch(window, std::move(then)); }

}  // namespace qp
