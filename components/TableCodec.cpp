#include "components/TableCodec.h"

#include "platform/codepage.h"

namespace qp {

QString TableCodec::decode(std::string_view bytes) {
  const std::u16string text = platform::AnsiToUtf16(bytes);
  return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

std::string TableCodec::encode(const QString& text) {
  return platform::Utf16ToAnsi(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), text.size()));
}

}  // namespace qp
