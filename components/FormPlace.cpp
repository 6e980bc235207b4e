#include "components/FormPlace.h"

#include "components/IniFile.h"
#include "components/ScreenPlace.h"
#include "components/WindowManagerHints.h"

#include <QEvent>
#include <QTimer>

#include <algorithm>

namespace {

const QString kSection = QStringLiteral("Screens");

// Show commands and flags of the stored value.
constexpr int kShowNormal = 1;
constexpr int kShowMinimized = 2;
constexpr int kShowMaximized = 3;
constexpr int kRestoreToMaximized = 2;

std::optional<int> ParsePiece(const QString& piece) {
  const QString t = piece.trimmed();
  if (t.isEmpty()) return 0;
  bool ok = false;
  const int value = t.toInt(&ok, 10);
  if (!ok) return std::nullopt;
  return value;
}

}  // namespace

TFormPlace::TFormPlace(QWidget* owner) : QObject(owner), owner_(owner) {
  // Learns the frame the window manager gives the window, for the save.
  if (owner) {
    qp::WhenFramed(*owner, [] {});
    owner->installEventFilter(this);
  }
}

bool TFormPlace::eventFilter(QObject* watched, QEvent* event) {
  if (watched == owner_ && event->type() == QEvent::Show) learnFrame(40);
  return false;
}

void TFormPlace::learnFrame(int tries) {
  // The save comes after the window has hidden, when the window manager
  // may already have taken its frame off it, so the frame is read while it
  // shows. The events that learn it as the window is framed can all come
  // before the window manager sets it (a window closed soon after it first
  // showed was then saved without its frame and came back smaller, moved
  // in): until it is there, it is asked for again.
  if (!owner_ || !owner_->isVisible()) return;
  const std::optional<QMargins> frame = qp::FrameExtents(*owner_);
  if (frame && !frame->isNull()) {
    qp::DeviceFrameMarginsOf(*owner_);  // kept for the save
    return;
  }
  if (tries > 0) QTimer::singleShot(50, this, [this, tries] { learnFrame(tries - 1); });
}

QString TFormPlace::entry() const {
  if (!entry_.isEmpty() || !owner_) return entry_;
  return owner_->objectName();
}

QString TFormPlace::formatPlacement(const Numbers& numbers) {
  QStringList parts;
  for (int n : numbers) parts << QString::number(n);
  return parts.join(QLatin1Char(','));
}

std::optional<TFormPlace::Numbers> TFormPlace::parsePlacement(const QString& text) {
  Numbers numbers{};
  qsizetype pos = 0;
  for (int i = 0; i < 9; ++i) {
    const qsizetype comma = text.indexOf(QLatin1Char(','), pos);
    QString piece;
    if (comma >= 0) {
      piece = text.mid(pos, comma - pos);
      pos = comma + 1;
    }
    const auto value = ParsePiece(piece);
    if (!value) return std::nullopt;
    numbers[i] = *value;
  }
  const auto last = ParsePiece(text.mid(pos));
  if (!last) return std::nullopt;
  numbers[9] = *last;
  return numbers;
}

TFormPlace::Numbers TFormPlace::placementOf(const QWidget& window) {
  const Qt::WindowStates state = window.windowState();
  int show = kShowNormal;
  if (state & Qt::WindowMinimized) show = kShowMinimized;
  else if (state & (Qt::WindowMaximized | Qt::WindowFullScreen)) show = kShowMaximized;
  const int flags =
      (state & Qt::WindowMinimized) && (state & Qt::WindowMaximized) ? kRestoreToMaximized : 0;

  // normalGeometry() holds the restored rectangle only while the window is
  // not in its normal state; in the normal state it can be stale.
  QRect inner = window.geometry();
  if (show != kShowNormal && window.normalGeometry().isValid()) inner = window.normalGeometry();
  // The frame as the window manager drew it while the window showed (a
  // window already hidden is saved with the frame last seen), added in the
  // screen's own pixels, where it is exact under any scale.
  const QRect outer = qp::ToDevicePixels(inner).marginsAdded(qp::DeviceFrameMarginsOf(window));
  return {flags,       show,        -1, -1, -1, -1, outer.left(), outer.top(),
          outer.left() + outer.width(), outer.top() + outer.height()};
}

void TFormPlace::SavePlacement() {
  if (ini_file_name_.isEmpty() || !owner_) return;
  qp::IniFile ini(ini_file_name_);
  // A failed write leaves the old placement; there is no one to tell.
  ini.writeString(kSection, entry(), formatPlacement(placementOf(*owner_)));
}

void TFormPlace::RestorePlacement() {
  if (ini_file_name_.isEmpty() || !owner_) return;
  const qp::IniFile ini(ini_file_name_);
  const QString text = ini.readString(kSection, entry());
  if (text.isEmpty()) return;
  const auto numbers = parsePlacement(text);
  if (!numbers || (*numbers)[6] >= (*numbers)[8]) return;
  applyPlacement(*owner_, *numbers);
}

void TFormPlace::applyPlacement(QWidget& window, const Numbers& n) {
  // Edges are 32-bit; their difference need not be.
  const auto span = [](int from, int to) {
    return static_cast<int>(std::clamp<qint64>(qint64{to} - from, 1, QWIDGETSIZE_MAX));
  };
  const QRect outer(n[6], n[7], span(n[6], n[8]), span(n[7], n[9]));
  Qt::WindowStates state = window.windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized |
                                                    Qt::WindowFullScreen);
  if (state != window.windowState()) window.setWindowState(state);
  // The inner rectangle, which Qt places exactly with the frame around it;
  // then wholly on a screen, frame included.
  const auto place = [&window, outer] {
    QRect inner = qp::FromDevicePixels(outer.marginsRemoved(qp::DeviceFrameMarginsOf(window)));
    if (inner.isEmpty()) inner = qp::FromDevicePixels(outer);
    const QMargins frame = qp::FrameMarginsOf(window);
    const QRect fitted = qp::FitOnScreen(inner.marginsAdded(frame));
    if (fitted != inner.marginsAdded(frame)) inner = fitted.marginsRemoved(frame);
    window.setGeometry(inner);
  };
  place();
  if (!qp::FrameKnown(window))
    qp::WhenFramed(window, [&window, place] {
      if (window.windowState() == Qt::WindowNoState) place();
    });
  // Show commands 0 (hide) and the activation variants restore the window
  // normally: a placement never hides the dialog that is being shown.
  switch (n[1]) {
    case kShowMinimized:
    case 6:  // minimise
    case 7:  // minimised, not activated
      state |= Qt::WindowMinimized;
      if (n[0] & kRestoreToMaximized) state |= Qt::WindowMaximized;
      break;
    case kShowMaximized:
      state |= Qt::WindowMaximized;
      break;
    default:
      break;
  }
  if (state != window.windowState()) window.setWindowState(state);
}
