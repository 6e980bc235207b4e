#pragma once
// The text forms in which GTK note programs store a note's colours and font:
// what gdk_rgba_parse() accepts for a colour and a Pango font description
// for a font. xpad, the sticky-notes applets and indicator-stickynotes keep
// these strings in their files.
#include <QColor>
#include <QFont>
#include <QStringView>
#include <optional>

namespace qp {

// A colour as GTK writes and reads it: "rgb(r,g,b)" or "rgba(r,g,b,a)" with
// numbers from 0 to 255 or percentages, "#rgb", "#rrggbb", "#rrrgggbbb",
// "#rrrrggggbbbb", or a colour name. Alpha is dropped: a note window is
// opaque. Returns nullopt for anything else.
std::optional<QColor> ParseGtkColor(QStringView text);

// A Pango font description, "[FAMILY-LIST] [STYLE-OPTIONS] [SIZE]", as in
// "Sans Bold Italic 10" or "DejaVu Sans Mono, Monospace 9" or "Serif 12px".
// Only the first family is kept; the weight becomes bold or not; style words
// Qt has no use for (stretch, gravity, variant) are dropped. A missing size
// leaves `fallback`'s size, a missing family `fallback`'s family.
QFont ParsePangoFont(QStringView text, const QFont& fallback);

}  // namespace qp
