#include "app/ui/GlyphButton.h"

#include <QPainter>

namespace qp {

GlyphButton::GlyphButton(Glyph glyph, QWidget* parent) : QToolButton(parent), glyph_(glyph) {
  setAutoRaise(true);
  setFixedSize(16, 14);
  // Reached with Tab (and pressed with Space), never focused by a click, so
  // a click on the strip leaves the caret in the text.
  setFocusPolicy(Qt::TabFocus);
  setCursor(Qt::ArrowCursor);
}

void GlyphButton::setGlyphColor(const QColor& color) {
  color_ = color;
  update();
}

void GlyphButton::paintEvent(QPaintEvent* event) {
  QToolButton::paintEvent(event);
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(color_, 1.6));
  p.setBrush(color_);
  const QRectF r = QRectF(rect()).adjusted(4, 3, -4, -3);
  switch (glyph_) {
    case Glyph::Menu:
      for (int i = 0; i < 3; ++i) p.drawLine(QPointF(r.left(), r.top() + i * r.height() / 2), QPointF(r.right(), r.top() + i * r.height() / 2));
      break;
    case Glyph::Collapse:
      p.drawPolygon(QPolygonF({QPointF(r.left(), r.bottom()), QPointF(r.right(), r.bottom()), QPointF(r.center().x(), r.top())}));
      break;
    case Glyph::Expand:
      p.drawPolygon(QPolygonF({QPointF(r.left(), r.top()), QPointF(r.right(), r.top()), QPointF(r.center().x(), r.bottom())}));
      break;
    case Glyph::Hide:
      p.setBrush(Qt::NoBrush);
      p.drawLine(r.topLeft(), r.bottomRight());
      p.drawLine(r.bottomLeft(), r.topRight());
      break;
  }
  // The keyboard's place, in the glyph's colour: the style's own focus
  // frame is drawn in the palette's colour, which a note colour may hide.
  if (hasFocus()) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(color_, 1, Qt::DotLine));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

}  // namespace qp
