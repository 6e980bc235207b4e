#pragma once
// Text colours that stay readable on a coloured background, whatever the
// desktop's colour scheme: a note's text follows the note's own colour
// (dark on a light note, light on a dark one), never the desktop palette,
// whose text colour is near white under a dark scheme.
//
// Contrast is measured as the ratio of relative luminances, (L1 + 0.05) /
// (L2 + 0.05), from 1 (none) to 21 (black on white); 4.5 is what ordinary
// reading text needs.
#include <QColor>

namespace qp {

double RelativeLuminance(const QColor& color);
double ContrastRatio(const QColor& a, const QColor& b);
// Black or white, whichever contrasts more with `background` (at least
// 4.58 on any background).
QColor TextColorOn(const QColor& background);
// A link blue that reads on `background` (a contrast of 3 at least, for
// underlined text): dark on light colours, light on dark ones, else the
// text colour.
QColor LinkColorOn(const QColor& background);

}  // namespace qp
