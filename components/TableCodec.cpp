#include "components/TableCodec.h"

#include <QList>
#include <array>

#include "platform/codepage.h"
#include "platform/codepage_tables.h"

namespace qp {

namespace {

// The Windows-1252 byte of each character of the page's upper half.
struct AnsiBytes {
  std::array<std::pair<char16_t, char>, 128> upper;
  AnsiBytes() {
    for (int k = 0; k < 128; ++k)
      upper[k] = {platform::codepage_tables::kCp1252[k], static_cast<char>(0x80 + k)};
  }
  // The byte of `c`, or 0 when the page has none (NUL is never table text).
  char byteOf(char32_t c) const {
    if (c < 0x80) return c == 0 ? 0 : static_cast<char>(c);
    for (const auto& [character, byte] : upper)
      if (character == c) return byte;
    return 0;
  }
};

const AnsiBytes& Page() {
  static const AnsiBytes page;
  return page;
}

// The nearest byte for a character the page lacks: the first character of
// its decomposition when the page has it and it is not itself a mark (the
// base letter of an accented one, "A" for a full-width "Ａ"), a hyphen for
// the dashes and the minus sign, else '?'.
char NearestByte(char32_t c) {
  if ((c >= 0x2010 && c <= 0x2012) || c == 0x2212 || c == 0x2043) return '-';
  const QString decomposed = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_KD);
  if (!decomposed.isEmpty() && decomposed != QString::fromUcs4(&c, 1)) {
    const char32_t base = decomposed.front().unicode();
    const char byte = Page().byteOf(base);
    if (byte != 0 && base > 0x20 && QChar::category(base) != QChar::Mark_NonSpacing) return byte;
  }
  switch (c) {  // letters Unicode does not decompose
    case 0x0141: return 'L';  // Ł
    case 0x0142: return 'l';  // ł
    case 0x0110: return 'D';  // Đ
    case 0x0111: return 'd';  // đ
    case 0x0131: return 'i';  // dotless ı
    case 0x0127: return 'h';  // ħ
    case 0x0126: return 'H';  // Ħ
    default: return '?';
  }
}

}  // namespace

QString TableCodec::decode(std::string_view bytes) {
  const std::u16string text = platform::AnsiToUtf16(bytes);
  return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

std::string TableCodec::encode(const QString& text) {
  // Composed first, so a letter typed as base and accent is the one byte
  // the page has for it.
  const QString composed = text.normalized(QString::NormalizationForm_C);
  std::string out;
  out.reserve(static_cast<size_t>(composed.size()));
  for (const char32_t c : composed.toUcs4()) {
    const char byte = c == 0 ? '\0' : Page().byteOf(c);
    out += byte != 0 || c == 0 ? byte : NearestByte(c);
  }
  return out;
}

QString TableCodec::stored(const QString& text, bool oemTable) {
  const std::string bytes = encode(text);
  return decode(oemTable ? platform::OemToChar(platform::CharToOem(bytes)) : bytes);
}

}  // namespace qp
