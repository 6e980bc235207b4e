#include "app/ui/DesktopScheme.h"

#include "richtext/ReadableColors.h"

namespace qp {

namespace {

constexpr double kHintContrast = 3.0;

QColor Blend(const QColor& a, const QColor& b, double share) {
  return QColor::fromRgbF(float(a.redF() * share + b.redF() * (1 - share)),
                          float(a.greenF() * share + b.greenF() * (1 - share)),
                          float(a.blueF() * share + b.blueF() * (1 - share)));
}

}  // namespace

QPalette LegiblePalette(QPalette palette) {
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    const QColor base = palette.color(group, QPalette::Base);
    const QColor hint = palette.color(group, QPalette::PlaceholderText);
    // A hint drawn with transparency is laid over the box's background.
    if (ContrastRatio(Blend(hint, base, hint.alphaF()), base) >= kHintContrast) continue;
    const QColor text = palette.color(group, QPalette::Text);
    // The hint's share of the text's colour: as little as still reads, so
    // it stays a hint.
    for (double share = 0.5; share <= 1.0; share += 0.05) {
      const QColor mended = Blend(text, base, share);
      if (ContrastRatio(mended, base) >= kHintContrast || share >= 0.95) {
        palette.setColor(group, QPalette::PlaceholderText, mended);
        break;
      }
    }
  }
  return palette;
}

}  // namespace qp
