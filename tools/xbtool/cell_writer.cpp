#include "tools/xbtool/cell_writer.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace xbtool {
namespace {

// What a run of bytes holds: a byte of 0x80 or above (text to convert),
// and a byte the format must quote or escape (a control character, `a` or
// `b`).
struct Found {
  bool high = false;
  bool special = false;
};

Found Scan(std::string_view s, char a, char b) {
  const char* p = s.data();
  const size_t n = s.size();
  size_t i = 0;
  Found found;
#if defined(__SSE2__)
  const __m128i va = _mm_set1_epi8(a), vb = _mm_set1_epi8(b), control = _mm_set1_epi8(0x1F);
  __m128i high = _mm_setzero_si128(), special = _mm_setzero_si128();
  for (; i + 16 <= n; i += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    high = _mm_or_si128(high, v);
    special = _mm_or_si128(special, _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, va), _mm_cmpeq_epi8(v, vb)),
                                                 _mm_cmpeq_epi8(_mm_max_epu8(v, control), control)));
  }
  found.high = _mm_movemask_epi8(high) != 0;
  found.special = _mm_movemask_epi8(special) != 0;
#endif
  for (; i < n; ++i) {
    const auto c = static_cast<unsigned char>(p[i]);
    found.high |= c >= 0x80;
    found.special |= c < 0x20 || p[i] == a || p[i] == b;
  }
  return found;
}

}  // namespace

CellWriter::CellWriter(std::FILE* file, CellFormat format, const platform::PageCodec& page)
    : file_(file), format_(format), page_(page), utf8_page_(page.page().utf8) {}

char* CellWriter::Grow(size_t n) {
  const size_t capacity = std::max({capacity_ * 2, size_ + n, kFlushAt + (64 << 10)});
  auto grown = std::make_unique<char[]>(capacity);
  if (size_ > 0) std::memcpy(grown.get(), data_.get(), size_);
  data_ = std::move(grown);
  capacity_ = capacity;
  return data_.get() + size_;
}

bool CellWriter::Flush() {
  const bool ok = std::fwrite(data_.get(), 1, size_, file_) == size_;
  size_ = 0;
  return ok;
}

void CellWriter::Text(std::string_view stored) {
  const Found found = format_ == CellFormat::kCsv   ? Scan(stored, ',', '"')
                      : format_ == CellFormat::kTsv ? Scan(stored, '\\', '\\')
                                                    : Scan(stored, '"', '\\');
  if (found.special) {
    scratch_.clear();
    if (utf8_page_) scratch_.append(stored);
    else page_.Decode(stored, scratch_);
    Escaped(scratch_);
    return;
  }
  if (format_ == CellFormat::kJson) Raw('"');
  if (!found.high || utf8_page_) {
    Raw(stored);
  } else {
    // Runs of ASCII are copied sixteen bytes at a time (the copy may run
    // past the run: the bytes after it are written over); each other byte
    // becomes its one to three UTF-8 bytes.
    const char* p = stored.data();
    const size_t n = stored.size();
    char* out = Reserve(3 * n + 16);
    char* const begin = out;
    for (size_t i = 0; i < n;) {
#if defined(__SSE2__)
      if (i + 16 <= n) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), v);
        const int high = _mm_movemask_epi8(v);
        const int ascii = high == 0 ? 16 : __builtin_ctz(static_cast<unsigned>(high));
        i += ascii;
        out += ascii;
        if (ascii == 16) continue;
      }
#endif
      const auto c = static_cast<uint8_t>(p[i++]);
      if (c < 0x80) {
        *out++ = static_cast<char>(c);
      } else {
        const std::string_view utf8 = page_.Utf8Of(c);
        std::memcpy(out, utf8.data(), 4);  // the table's entry is four bytes long
        out += utf8.size();
      }
    }
    size_ += static_cast<size_t>(out - begin);
  }
  if (format_ == CellFormat::kJson) Raw('"');
}

void CellWriter::Utf8Text(std::string_view utf8) { Escaped(utf8); }

void CellWriter::Escaped(std::string_view s) {
  escaped_.clear();
  AppendEscaped(format_, s, escaped_);
  Raw(escaped_);
}

// The slow way, for text that needs quoting or escaping: a character at a time.
void CellWriter::AppendEscaped(CellFormat format, std::string_view s, std::string& out) {
  switch (format) {
    case CellFormat::kCsv:
      if (s.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += s;
        break;
      }
      out += '"';
      for (char c : s) {
        if (c == '"') out += '"';
        out += c;
      }
      out += '"';
      break;
    case CellFormat::kTsv:  // escapes what would break the layout
      for (char c : s) {
        switch (c) {
          case '\t': out += "\\t"; break;
          case '\n': out += "\\n"; break;
          case '\r': out += "\\r"; break;
          case '\\': out += "\\\\"; break;
          default: out += c;
        }
      }
      break;
    case CellFormat::kJson:
      out += '"';
      for (char c : s) {
        switch (c) {
          case '"': out += "\\\""; break;
          case '\\': out += "\\\\"; break;
          case '\n': out += "\\n"; break;
          case '\r': out += "\\r"; break;
          case '\t': out += "\\t"; break;
          default:
            if (static_cast<unsigned char>(c) < 0x20) {
              char code[8];
              std::snprintf(code, sizeof code, "\\u%04x", c);
              out += code;
            } else {
              out += c;
            }
        }
      }
      out += '"';
      break;
  }
}

}  // namespace xbtool
