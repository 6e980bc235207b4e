/*
 * Turns the mouse's presses, moves and left release into moving or resizing the note's window. A
 * left press records where it began and which grip GripAt finds there; later moves follow it, or,
 * with no press in progress, only set the panel's cursor for the grip under the pointer; a left
 * release calls stop().
 */
#include "app/ui/NoteDrag.h"

#include <QMouseEvent>
#include <QWidget>

namespace qp {

// Press, move and release are all consumed, whatever the button; any other event returns false for
// the caller to handle.
bool NoteDrag::handle(QEvent* event, bool collapsed) {
  switch (event->type()) {
    case QEvent::MouseButtonPress: press(static_cast<QMouseEvent*>(event), collapsed); return true;
    case QEvent::MouseMove: move(static_cast<QMouseEvent*>(event), collapsed); return true;
    case QEvent::MouseButtonRelease:
      if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) stop();
      return true;
    default: return false;
  }
}

void NoteDrag::press(QMouseEvent* event, bool collapsed) {
  if (event->button() != Qt::LeftButton) return;
  pressGlobal_ = event->globalPosition().toPoint();
  pressWindowPos_ = window_.pos();
  // In window coordinates: a press at (500,300) with the window at (400,250) gives (100,50).
  press_ = pressGlobal_ - pressWindowPos_;
  grip_ = GripAt(press_.x(), press_.y(), window_.width(), window_.height(), collapsed);
  moving_ = grip_ == Grip::Move;
  resizing_ = !moving_;
  window_.raise();
  window_.activateWindow();
}

void NoteDrag::move(QMouseEvent* event, bool collapsed) {
  const QPoint global = event->globalPosition().toPoint();
  const QPoint at = global - window_.pos();
  if (!moving_ && !resizing_) {
    switch (GripAt(at.x(), at.y(), window_.width(), window_.height(), collapsed)) {
      case Grip::ResizeCorner: panel_.setCursor(Qt::SizeFDiagCursor); break;
      case Grip::ResizeRight: panel_.setCursor(Qt::SizeHorCursor); break;
      case Grip::ResizeBottom: panel_.setCursor(Qt::SizeVerCursor); break;
      case Grip::Move: panel_.setCursor(Qt::ArrowCursor); break;
    }
    return;
  }
  if (moving_) {
    // The press point stays under the mouse: the window follows it. Taken
    // from where the drag began, so a window manager that reports the new
    // position late cannot make the window run ahead of the mouse.
    window_.move(pressWindowPos_ + global - pressGlobal_);
    return;
  }
  // Each move adds only the distance since the previous one and then resets press_: from (200,150)
  // to (210,155) on the corner grip, the window grows by 10 by 5, never below its minimum size.
  const QPoint delta = at - press_;
  QSize size = window_.size();
  if (grip_ == Grip::ResizeCorner || grip_ == Grip::ResizeRight) size.rwidth() += delta.x();
  if (grip_ == Grip::ResizeCorner || grip_ == Grip::ResizeBottom) size.rheight() += delta.y();
  window_.resize(size.expandedTo(window_.minimumSize()));
  press_ = at;
}

}  // namespace qp
