#pragma once
// A caption-strip button of a note that draws its glyph (menu, collapse,
// expand, hide) in the caption font colour, so the buttons stay readable on
// any note colour, and its keyboard focus as a dotted frame in that colour.
// Its accessible name is its owner's to give (the glyph says nothing to a
// screen reader).
#include <QColor>
#include <QToolButton>

class QPainter;

namespace qp {

class GlyphButton : public QToolButton {
 public:
  enum class Glyph { Menu, Collapse, Expand, Hide };
  GlyphButton(Glyph glyph, QWidget* parent);
  void setGlyphColor(const QColor& color);
  QColor glyphColor() const { return color_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void drawGlyph(QPainter& p) const;
  // Paints the button from an image shared by all notes where that gives
  // the same pixels; false where it must be drawn.
  bool paintPlain();

  Glyph glyph_;
  QColor color_ = Qt::black;
};

}  // namespace qp
