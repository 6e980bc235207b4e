#include "tools/xbtool/cell_writer.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#define XBTOOL_LATIN1_AVX512 1
#endif

namespace xbtool {

CellWriter::CellWriter(std::FILE* file, CellFormat format, const platform::PageCodec& page)
    : file_(file),
      format_(format),
      page_(page),
      utf8_page_(page.page().utf8),
      special_a_(format == CellFormat::kCsv ? ',' : format == CellFormat::kTsv ? '\\' : '"'),
      special_b_(format == CellFormat::kCsv ? '"' : '\\') {
  for (int c = 0; c < 256; ++c) {
    const auto byte = static_cast<uint8_t>(c);
    char bytes[4] = {static_cast<char>(byte), 0, 0, 0};
    uint8_t length = 1;
    if (byte >= 0x80 && !utf8_page_) {
      const std::string_view utf8 = page.Utf8Of(byte);
      std::memcpy(bytes, utf8.data(), std::min<size_t>(utf8.size(), 4));
      length = static_cast<uint8_t>(utf8.size());
    }
    std::memcpy(&utf8_[c], bytes, 4);
    utf8_length_[c] = length;
    quoted_[c] = byte < 0x20 || byte == static_cast<uint8_t>(special_a_) ||
                 byte == static_cast<uint8_t>(special_b_);
  }
#if defined(XBTOOL_LATIN1_AVX512)
  latin1_ = !utf8_page_ && __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
            __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512vbmi2") &&
            __builtin_cpu_supports("popcnt");
  for (int c = 0xA0; c < 0x100 && latin1_; ++c) {
    const char utf8[2] = {static_cast<char>(0xC0 | c >> 6), static_cast<char>(0x80 | (c & 0x3F))};
    latin1_ = page.Utf8Of(static_cast<uint8_t>(c)) == std::string_view(utf8, 2);
  }
#endif
}

char* CellWriter::Grow(size_t n) {
  const size_t capacity = std::max({capacity_ * 2, size_ + n, kFlushAt + (64 << 10)});
  // Not zeroed: every byte is written before it is read, and zeroing
  // megabytes per buffer would touch (and so fault in) pages a small
  // output never uses.
  auto grown = std::make_unique_for_overwrite<char[]>(capacity);
  if (size_ > 0) std::memcpy(grown.get(), data_.get(), size_);
  data_ = std::move(grown);
  capacity_ = capacity;
  return data_.get() + size_;
}

bool CellWriter::Flush(size_t skip) {
  skip = std::min(skip, size_);
  // Nothing to write (a batch of deleted records): the buffer may not exist yet.
  const bool ok = skip == size_ || std::fwrite(data_.get() + skip, 1, size_ - skip, file_) == size_ - skip;
  size_ = 0;
  return ok;
}

void CellWriter::Text(std::string_view stored) {
#if defined(XBTOOL_LATIN1_AVX512)
  if (latin1_ && Latin1Text(stored)) return;
#endif
  // One pass that converts as it goes and counts nothing until the end: a
  // byte the format must quote or escape sends the whole cell the slow way.
  // Sixteen bytes of ASCII at a time are copied as they stand; in a block
  // with other bytes, the ASCII between them is copied sixteen bytes at a
  // time too (each copy's excess is written over) and each other byte
  // becomes its UTF-8 sequence from utf8_. Nothing past the text is read.
  const char* p = stored.data();
  const size_t n = stored.size();
  const bool json = format_ == CellFormat::kJson;
  char* const begin = Reserve(3 * n + 16 + 2);
  char* out = begin;
  if (json) *out++ = '"';
  size_t i = 0;
#if defined(__SSE2__)
  const char a = special_a_, b = special_b_;
  const __m128i va = _mm_set1_epi8(a), vb = _mm_set1_epi8(b), space = _mm_set1_epi8(0x20),
                zero = _mm_setzero_si128();
  for (; i + 16 <= n; i += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    // Below 0x20 as signed bytes and not negative: a control character.
    const __m128i control = _mm_andnot_si128(_mm_cmplt_epi8(v, zero), _mm_cmplt_epi8(v, space));
    if (_mm_movemask_epi8(_mm_or_si128(
            control, _mm_or_si128(_mm_cmpeq_epi8(v, va), _mm_cmpeq_epi8(v, vb)))) != 0)
      return SlowText(stored);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), v);
    auto high = utf8_page_ ? 0u : static_cast<unsigned>(_mm_movemask_epi8(v));
    if (high == 0) {
      out += 16;
      continue;
    }
    if (i + 32 > n) {  // the ASCII copies below would read past the text
      for (size_t j = i; j < i + 16; ++j) out = Put(out, static_cast<uint8_t>(p[j]));
      continue;
    }
    size_t at = 0;  // bytes of the block written; from p + i + at, 16 are stored at out
    while (high != 0) {
      const auto h = static_cast<size_t>(__builtin_ctz(high));
      high &= high - 1;
      out = Put(out + (h - at), static_cast<uint8_t>(p[i + h]));
      at = h + 1;
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out),
                       _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + at)));
    }
    out += 16 - at;
  }
  if (i < n && n >= 16) {
    // The last bytes, as the sixteen that end the text: when all are plain
    // ASCII, the ones before them were written as they stand just before
    // `out`, so storing all sixteen there writes those over unchanged.
    const size_t rest = n - i;
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + n - 16));
    const __m128i control = _mm_andnot_si128(_mm_cmplt_epi8(v, zero), _mm_cmplt_epi8(v, space));
    const auto odd = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(
        control, _mm_or_si128(_mm_cmpeq_epi8(v, va), _mm_cmpeq_epi8(v, vb)))));
    if ((odd >> (16 - rest)) != 0) return SlowText(stored);
    if (utf8_page_ || _mm_movemask_epi8(v) == 0) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out - (16 - rest)), v);
      out += rest;
      i = n;
    }
  }
#endif
  for (; i < n; ++i) {
    const auto c = static_cast<uint8_t>(p[i]);
    if (quoted_[c]) return SlowText(stored);
    out = Put(out, c);
  }
  if (json) *out++ = '"';
  size_ += static_cast<size_t>(out - begin);
}

#if defined(XBTOOL_LATIN1_AVX512)
__attribute__((target("avx512f,avx512bw,avx512vl,avx512vbmi2,popcnt"))) bool CellWriter::Latin1Text(
    std::string_view stored) {
  // Each 32 bytes become 32 lanes of 16 bits: a byte below 0x80 as itself
  // in the low half, one from 0xA0 on as its UTF-8 (0xC0 | c >> 6, then
  // 0x80 | c & 0x3F); the bytes in use are then packed together. The last
  // bytes are loaded under a mask, which reads nothing past the text.
  const char* p = stored.data();
  const size_t n = stored.size();
  const bool json = format_ == CellFormat::kJson;
  char* const begin = Reserve(2 * n + 64 + 2);
  char* out = begin;
  if (json) *out++ = '"';
  const char a = special_a_, b = special_b_;
  const __m256i va = _mm256_set1_epi8(a), vb = _mm256_set1_epi8(b), space = _mm256_set1_epi8(0x20),
                c1 = _mm256_set1_epi8(static_cast<char>(0x80));
  const __m512i low6 = _mm512_set1_epi16(0x3F), lead = _mm512_set1_epi16(0xC0), trail = _mm512_set1_epi16(0x80),
                one = _mm512_set1_epi16(0x00FF), both = _mm512_set1_epi16(-1);
  for (size_t i = 0; i < n; i += 32) {
    const size_t count = std::min<size_t>(n - i, 32);
    const __mmask32 valid = count == 32 ? ~__mmask32{0} : (__mmask32{1} << count) - 1;
    const __m256i v = _mm256_maskz_loadu_epi8(valid, p + i);
    const __mmask32 odd = (_mm256_cmplt_epu8_mask(v, space) | _mm256_cmpeq_epi8_mask(v, va) |
                           _mm256_cmpeq_epi8_mask(v, vb)) & valid;
    if (odd != 0) {
      SlowText(stored);
      return true;
    }
    if (_mm256_cmplt_epu8_mask(_mm256_sub_epi8(v, c1), space) != 0) return false;  // 0x80..0x9F
    const __mmask32 high = _mm256_movepi8_mask(v);
    const __m512i w = _mm512_cvtepu8_epi16(v);
    const __m512i two = _mm512_or_si512(
        _mm512_or_si512(_mm512_srli_epi16(w, 6), lead),
        _mm512_slli_epi16(_mm512_or_si512(_mm512_and_si512(w, low6), trail), 8));
    const __m512i lanes = _mm512_mask_mov_epi16(w, high, two);
    const __m512i used = _mm512_mask_mov_epi16(one, high, both);
    _mm512_storeu_si512(out, _mm512_maskz_compress_epi8(_mm512_test_epi8_mask(used, used), lanes));
    out += count + static_cast<size_t>(_mm_popcnt_u32(high));
  }
  if (json) *out++ = '"';
  size_ += static_cast<size_t>(out - begin);
  return true;
}
#endif

// Text that must be quoted or escaped: converted whole, then escaped a
// character at a time.
void CellWriter::SlowText(std::string_view stored) {
  scratch_.clear();
  if (utf8_page_)
    scratch_.append(stored);
  else
    page_.Decode(stored, scratch_);
  Escaped(scratch_);
}

char* CellWriter::PlainText(char* o, const char* p, size_t& length) const {
  size_t n = length;
#if defined(__SSE2__)
  const __m128i blank = _mm_set1_epi8(' '), zero = _mm_setzero_si128();
  for (; n >= 16; n -= 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + n - 16));
    const unsigned kept = ~static_cast<unsigned>(_mm_movemask_epi8(
                              _mm_or_si128(_mm_cmpeq_epi8(v, blank), _mm_cmpeq_epi8(v, zero)))) &
                          0xFFFF;
    if (kept != 0) {
      n -= 16 - (32 - static_cast<size_t>(__builtin_clz(kept)));
      break;
    }
  }
#endif
  while (n > 0 && (p[n - 1] == ' ' || p[n - 1] == '\0')) --n;
  length = n;
#if defined(__SSE2__)
  // Copied as it is scanned; nothing counts until the whole field has been
  // found plain. A byte below 0x20 or above 0x7F (both below 0x20 as
  // signed bytes) or one the format quotes sends the field the general way.
  const bool json = format_ == CellFormat::kJson;
  const char a = special_a_, b = special_b_;
  const __m128i va = _mm_set1_epi8(a), vb = _mm_set1_epi8(b), control = _mm_set1_epi8(0x20);
  char* const text = o + (json ? 1 : 0);
  for (size_t i = 0; i < n; i += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(text + i), v);
    unsigned odd = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(
        _mm_cmplt_epi8(v, control), _mm_or_si128(_mm_cmpeq_epi8(v, va), _mm_cmpeq_epi8(v, vb)))));
    if (n - i < 16) odd &= (1u << (n - i)) - 1;
    if (odd != 0) return nullptr;
  }
  if (!json) return o + n;
  o[0] = '"';
  text[n] = '"';
  return text + n + 1;
#else
  (void)o;
  return nullptr;
#endif
}

char* CellWriter::PlainNumber(char* o, const char* p, size_t n) const {
#if defined(__SSE2__)
  // Masks of the field's bytes by kind, sixteen at a time; the field is
  // plain when its bytes other than blanks are one run of digits with at
  // most a '-' first and a '.' between two digits.
  if (n == 0 || n > 16) return nullptr;
  const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const unsigned field = (1u << n) - 1;
  const auto mask = [&](__m128i m) { return static_cast<unsigned>(_mm_movemask_epi8(m)) & field; };
  const unsigned digits =
      mask(_mm_and_si128(_mm_cmpgt_epi8(v, _mm_set1_epi8('0' - 1)), _mm_cmplt_epi8(v, _mm_set1_epi8('9' + 1))));
  const unsigned blanks =
      mask(_mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8(' ')), _mm_cmpeq_epi8(v, _mm_setzero_si128())));
  const unsigned minus = mask(_mm_cmpeq_epi8(v, _mm_set1_epi8('-')));
  const unsigned point = mask(_mm_cmpeq_epi8(v, _mm_set1_epi8('.')));
  const unsigned kept = field & ~blanks;
  if (digits == 0 || kept != (digits | minus | point)) return nullptr;
  const auto first = static_cast<unsigned>(__builtin_ctz(kept));
  const unsigned run = kept >> first;
  if ((run & (run + 1)) != 0) return nullptr;  // blanks between
  if ((minus & ~(1u << first)) != 0) return nullptr;
  if (point != 0 && ((point & (point - 1)) != 0 || (point >> 1 & digits) == 0 || (point << 1 & digits) == 0))
    return nullptr;
  if (format_ == CellFormat::kJson) {
    const unsigned lead = first + (minus >> first & 1);  // the first digit
    if (p[lead] == '0' && (digits >> (lead + 1) & 1) != 0) return nullptr;
  }
  _mm_storeu_si128(reinterpret_cast<__m128i*>(o), _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + first)));
  return o + (32 - static_cast<unsigned>(__builtin_clz(kept)) - first);
#else
  (void)o, (void)p, (void)n;
  return nullptr;
#endif
}

char* CellWriter::PlainDate(char* o, const char* p, size_t n) const {
  if (n != 8) return nullptr;
  for (size_t i = 0; i < 8; ++i)
    if (p[i] < '0' || p[i] > '9') return nullptr;
  const bool json = format_ == CellFormat::kJson;
  if (json) *o++ = '"';
  std::memcpy(o, p, 4);
  o[4] = '-';
  std::memcpy(o + 5, p + 4, 2);
  o[7] = '-';
  std::memcpy(o + 8, p + 6, 2);
  o += 10;
  if (json) *o++ = '"';
  return o;
}

void CellWriter::Number(std::string_view plain) {
  if (format_ == CellFormat::kJson) {
    const size_t sign = !plain.empty() && plain[0] == '-' ? 1 : 0;
    size_t first = sign;  // the zeros before another digit go
    while (first + 1 < plain.size() && plain[first] == '0' && plain[first + 1] >= '0' && plain[first + 1] <= '9')
      ++first;
    if (first > sign) {
      if (sign != 0) Raw('-');
      return Raw(plain.substr(first));
    }
  }
  Raw(plain);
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
