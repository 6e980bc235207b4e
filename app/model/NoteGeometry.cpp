/*
 * Computes note window geometry without a window: the collapse and expand animation rectangles,
 * the grip a press starts, the expanded rectangle kept for a collapsed note, and a free spot for a
 * new note.
 */
#include "app/model/NoteGeometry.h"

#include <algorithm>
#include <cmath>

namespace qp {

namespace {

// In the default rounding mode halves go to even: 18.5 gives 18.
int RoundHalfEven(double v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace

std::vector<QRect> CollapseSteps(const QRect& expanded, int minWidth, int collapsedHeight) {
  std::vector<QRect> steps;
  const int dW = expanded.width() - minWidth;
  const int dH = expanded.height() - collapsedHeight;
  // Example: 300 by 200 at left 50, collapsing to 100 by 18: steps 20 and 18; the tenth rectangle
  // is at 250, 100 by 20, then the exact strip at 250, 100 by 18. The right edge stays at 350.
  const int stepW = RoundHalfEven(dW / 10.0);
  const int stepH = RoundHalfEven(dH / 10.0);
  QRect r = expanded;
  for (int i = 0; i < kAnimationSteps; ++i) {
    const int height = std::max(collapsedHeight, r.height() - stepH);
    const int width = std::max(minWidth, r.width() - stepW);
    r = QRect(r.left() + stepW, r.top(), width, height);
    steps.push_back(r);
  }
  steps.push_back(QRect(expanded.left() + dW, expanded.top(), minWidth, collapsedHeight));
  return steps;
}

std::vector<QRect> ExpandSteps(const QRect& collapsed, QSize saved) {
  std::vector<QRect> steps;
  const int dW = saved.width() - collapsed.width();
  const int dH = saved.height() - collapsed.height();
  const int stepW = RoundHalfEven(dW / 10.0);
  const int stepH = RoundHalfEven(dH / 10.0);
  QRect r = collapsed;
  for (int i = 0; i < kAnimationSteps; ++i) {
    r = QRect(r.left() - stepW, r.top(), r.width() + stepW, r.height() + stepH);
    steps.push_back(r);
  }
  // Steps are not clamped; the last entry lands exactly on saved whatever rounding left.
  steps.push_back(QRect(collapsed.left() - dW, collapsed.top(), saved.width(), saved.height()));
  return steps;
}

Grip GripAt(int x, int y, int w, int h, bool collapsed) {
  // A collapsed strip is only moved, never resized.
  if (collapsed) return Grip::Move;
  const bool right = x >= w - kResizeMargin;
  const bool bottom = y >= h - kResizeMargin;
  if (right && bottom) return Grip::ResizeCorner;
  if (right) return Grip::ResizeRight;
  if (bottom) return Grip::ResizeBottom;
  return Grip::Move;
}

QRect StoredGeometry(const QRect& window, bool collapsed, QSize saved) {
  if (!collapsed) return window;
  return QRect(window.left() + window.width() - saved.width(), window.top(), saved.width(), saved.height());
}

QPoint FreeNotePlace(QPoint at, const QList<QPoint>& taken, QSize size, const QRect& area, int step) {
  // One more try than there are notes: among that many places one is free,
  // unless the area is too small to hold them apart.
  for (qsizetype tries = 0; tries <= taken.size() && taken.contains(at); ++tries) {
    // Example, step 18: at (10,10) with (10,10) and (28,28) taken ends at (46,46). After
    // taken.size()+1 moves the place is returned even if taken; an empty area never wraps.
    at += QPoint(step, step);
    if (!area.isEmpty() && (at.x() + size.width() > area.x() + area.width() ||
                            at.y() + size.height() > area.y() + area.height()))
      at = area.topLeft();
  }
  return at;
}

}  // namespace qp
