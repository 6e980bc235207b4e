#include "app/ui/GlyphButton.h"

#include <QHash>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QStyleOptionToolButton>
#include <tuple>

namespace qp {

namespace {

// The glyphs as drawn over a plain background, shared by every note: a
// screen full of notes shows the same few, and the antialiased strokes
// cost more than copying their pixels. Where a stroke's edge pixels land
// depends on where the button is in its window, not only on the glyph, and
// blending on the window's pixel format, so both are part of the key.
struct PlainGlyphKey {
  int glyph;
  QRgb color;
  QRgb background;
  QRect place;  // the button in its window
  QImage::Format format;
  bool operator==(const PlainGlyphKey& o) const {
    return std::tie(glyph, color, background, format) == std::tie(o.glyph, o.color, o.background, o.format) &&
           place == o.place;
  }
};

size_t qHash(const PlainGlyphKey& key, size_t seed = 0) {
  return qHashMulti(seed, key.glyph, key.color, key.background, key.place.x(), key.place.y(), key.place.width(),
                    key.place.height(), int(key.format));
}

QHash<PlainGlyphKey, QImage>& PlainGlyphs() {
  static QHash<PlainGlyphKey, QImage> images;
  return images;
}

}  // namespace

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

void GlyphButton::drawGlyph(QPainter& p) const {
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
}

bool GlyphButton::paintPlain() {
  // Only where the style draws nothing of the button itself (not hovered,
  // pressed, checked or focused) over its parent's plain fill, at one
  // device pixel a pixel: there the shared image holds the very pixels
  // drawing here would give.
  QStyleOptionToolButton option;
  initStyleOption(&option);
  constexpr QStyle::State kDrawn = QStyle::State_MouseOver | QStyle::State_Sunken | QStyle::State_On |
                                   QStyle::State_HasFocus;
  if ((option.state & kDrawn) || !(option.state & QStyle::State_Enabled) || hasFocus()) return false;
  if (devicePixelRatio() != 1) return false;
  const QWidget* parent = parentWidget();
  if (!parent || !parent->autoFillBackground()) return false;
  const QBrush& fill = parent->palette().brush(parent->backgroundRole());
  if (fill.style() != Qt::SolidPattern || !fill.isOpaque()) return false;
  QPainter painter(this);
  // The window's own pixels, as the painter draws into them.
  const QPaintDevice* target = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
  if (!target || target->devType() != QInternal::Image) return false;
  const QImage::Format format = static_cast<const QImage*>(target)->format();
  const QRect place(mapTo(window(), QPoint(0, 0)), size());
  const PlainGlyphKey key{int(glyph_), color_.rgba(), fill.color().rgba(), place, format};
  QHash<PlainGlyphKey, QImage>& images = PlainGlyphs();
  auto found = images.constFind(key);
  if (found == images.constEnd()) {
    if (images.size() > 64) images.clear();
    // Drawn where the window would draw it, then cut out.
    QImage canvas(place.right() + 1, place.bottom() + 1, format);
    canvas.fill(fill.color());
    QPainter p(&canvas);
    p.translate(place.topLeft());
    drawGlyph(p);
    p.end();
    found = images.insert(key, canvas.copy(place));
  }
  painter.drawImage(0, 0, *found);
  return true;
}

void GlyphButton::paintEvent(QPaintEvent* event) {
  if (paintPlain()) return;
  QToolButton::paintEvent(event);
  QPainter p(this);
  drawGlyph(p);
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
