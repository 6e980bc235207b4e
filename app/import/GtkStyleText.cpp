/*
 * Turns the colour and font strings of GTK note programs into Qt values. ParseGtkColor sends rgb()
 * and rgba() text to ParseRgbFunction, which reads each component with ParseComponent, and checks
 * # forms before handing them and colour names to QColor. ParsePangoFont takes a size and then
 * style words off the end of a description, and keeps what is left before the first comma as the
 * family.
 */
#include "app/import/GtkStyleText.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace qp {
namespace {

// One component of rgb(): "0".."255" or "0%".."100%", as CSS and GDK read it.
std::optional<int> ParseComponent(QStringView text) {
  text = text.trimmed();
  const bool percent = text.endsWith(u'%');
  if (percent) text.chop(1);
  bool ok = false;
  const double value = text.toDouble(&ok);
  if (!ok || !std::isfinite(value)) return std::nullopt;
  // "50%" scales to 127.5 and rounds to 128; "300" is clamped to 255 and "-4" to 0, so a number
  // out of range is kept rather than rejected.
  const double scaled = percent ? value * 255.0 / 100.0 : value;
  return std::clamp(int(std::lround(scaled)), 0, 255);
}

std::optional<QColor> ParseRgbFunction(QStringView text) {
  const bool alpha = text.startsWith(u"rgba(");
  const qsizetype open = alpha ? 5 : 4;
  if (!text.endsWith(u')')) return std::nullopt;
  // The text between the opening and closing parentheses is split on commas, so "rgb(10, 20,30)"
  // gives three parts, and ParseComponent trims each one.
  const QList<QStringView> parts = text.mid(open, text.size() - open - 1).split(u',');
  if (parts.size() != (alpha ? 4 : 3)) return std::nullopt;
  int rgb[3];
  for (int i = 0; i < 3; ++i) {
    const std::optional<int> c = ParseComponent(parts[i]);
    if (!c) return std::nullopt;
    rgb[i] = *c;
  }
  // The alpha must still be a number for the text to count as a colour, but its value is never
  // used.
  if (alpha) {
    bool ok = false;
    (void)parts[3].trimmed().toDouble(&ok);
    if (!ok) return std::nullopt;
  }
  return QColor(rgb[0], rgb[1], rgb[2]);
}

// Words of a Pango description that are style options, not family names,
// as Pango reads them (it reads "Arial Black" as Arial in black weight too).
QStringList Words(const char* list) { return QString::fromLatin1(list).split(u' '); }

bool IsBoldWord(const QString& w) {
  static const QStringList kBold = Words(
      "semi-bold semibold demi-bold demibold bold ultra-bold ultrabold extra-bold "
      "extrabold heavy black ultra-black ultrablack extra-black extrablack");
  return kBold.contains(w);
}

bool IsItalicWord(const QString& w) { return w == u"italic" || w == u"oblique"; }

bool IsOtherStyleWord(const QString& w) {
  static const QStringList kOther = Words(
      "normal roman small-caps all-small-caps petite-caps all-petite-caps unicase title-caps "
      "thin ultra-light ultralight extra-light extralight light semi-light semilight demi-light "
      "demilight book regular medium ultra-condensed ultracondensed extra-condensed "
      "extracondensed condensed semi-condensed semicondensed semi-expanded semiexpanded "
      "expanded extra-expanded extraexpanded ultra-expanded ultraexpanded not-rotated south "
      "upside-down north rotated-left east rotated-right west");
  return kOther.contains(w);
}

}  // namespace

std::optional<QColor> ParseGtkColor(QStringView text) {
  text = text.trimmed();
  if (text.startsWith(u"rgb(") || text.startsWith(u"rgba(")) return ParseRgbFunction(text);
  if (text.startsWith(u'#')) {
    // GDK reads 1 to 4 hex digits per component; QColor would also take 4 or
    // 8 digits as alpha first, which GDK does not.
    const qsizetype digits = text.size() - 1;
    if (digits != 3 && digits != 6 && digits != 9 && digits != 12) return std::nullopt;
    static const QRegularExpression kHex(QStringLiteral("^#[0-9A-Fa-f]+$"));
    // The digit count alone would let "#12g" through, so this check also requires hex digits.
    if (!kHex.match(text).hasMatch()) return std::nullopt;
  }
  const QColor color = QColor::fromString(text);
  if (!color.isValid()) return std::nullopt;
  return color.toRgb();
}

QFont ParsePangoFont(QStringView text, const QFont& fallback) {
  QFont font = fallback;
  QStringList words = text.toString().split(u' ', Qt::SkipEmptyParts);
  if (!words.isEmpty()) {
    QString size = words.last();
    const bool pixels = size.endsWith(QStringLiteral("px"));
    if (pixels) size.chop(2);
    bool ok = false;
    const double value = size.toDouble(&ok);
    // Only the last word can be a size: "Serif 12px" gives 12 × 0.75 = 9 points. A size outside 0
    // to 1000 is still removed as a word, but the fallback's size stays.
    if (ok) {
      words.removeLast();
      // Pango's pixels are device pixels at 96 dpi, three quarters of a point.
      const double points = pixels ? value * 0.75 : value;
      if (points > 0 && points < 1000) font.setPointSizeF(points);
    }
  }
  bool bold = false;
  bool italic = false;
  // Words come off the end until one is not a style word: "Sans Bold Italic" leaves "Sans" with
  // both flags set. Each word is compared in lower case.
  while (!words.isEmpty()) {
    const QString w = words.last().toLower();
    if (IsBoldWord(w)) {
      bold = true;
    } else if (IsItalicWord(w)) {
      italic = true;
    } else if (!IsOtherStyleWord(w)) {
      break;
    }
    words.removeLast();
  }
  // The fallback's bold and italic are replaced, not merged: a description with no weight word
  // gives a font that is not bold.
  font.setBold(bold);
  font.setItalic(italic);
  // "DejaVu Sans Mono, Monospace" keeps "DejaVu Sans Mono"; a description holding only a size or
  // style words leaves the fallback's families.
  const QString family = words.join(u' ').section(u',', 0, 0).trimmed();
  if (!family.isEmpty()) font.setFamilies({family});
  return font;
}

}  // namespace qp
