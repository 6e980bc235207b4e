/*
 * Computes relative luminance and contrast ratios from sRGB channels, and from them picks readable
 * text and link colours for a background.
 */
#include "richtext/ReadableColors.h"

#include <algorithm>
#include <cmath>

namespace qp {
namespace {

double Linear(double channel) {
  // Channels at or below 0.03928 lie on the straight segment of the sRGB curve; above that, the
  // power curve applies.
  return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

}  // namespace

double RelativeLuminance(const QColor& color) {
  const QColor c = color.toRgb();
  return 0.2126 * Linear(c.redF()) + 0.7152 * Linear(c.greenF()) + 0.0722 * Linear(c.blueF());
}

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = RelativeLuminance(a);
  const double lb = RelativeLuminance(b);
  // The argument order does not matter: the lighter colour always goes on top.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor TextColorOn(const QColor& background) {
  const QColor black(Qt::black);
  const QColor white(Qt::white);
  return ContrastRatio(black, background) >= ContrastRatio(white, background) ? black : white;
}

QColor LinkColorOn(const QColor& background) {
  const QColor text = TextColorOn(background);
  const QColor blue = text == QColor(Qt::black) ? QColor(0, 0, 128) : QColor(150, 200, 255);
  // Links are underlined as well: on a background no blue reads on, they
  // take the text's colour.
  return ContrastRatio(blue, background) >= 3.0 ? blue : text;
}

}  // namespace qp
