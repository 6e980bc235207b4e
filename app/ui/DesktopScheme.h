#pragma once
// The desktop's colour scheme as the platform theme hands it to Qt. Qt 6.4
// has no colour-scheme hint, so nothing here asks whether the scheme is
// light or dark: colours are worked out from the palette itself, and hold
// in either.
#include <QPalette>

namespace qp {

// The palette with what a platform theme left unreadable mended: the
// placeholder text of an empty box ("Search captions and text"), which
// Qt's KDE theme leaves near black on a dark scheme's near-black boxes,
// becomes a blend of the box's text and background. Unchanged when it
// reads (a contrast of 3 at least, for a hint).
QPalette LegiblePalette(QPalette palette);

}  // namespace qp
