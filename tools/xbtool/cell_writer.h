#pragma once
// The output of export: cells of CSV, TSV or JSON written straight into a
// large buffer, text converted from the table's code page to UTF-8 on the
// way, and the buffer written out in writes of about 1 MB. Most text needs
// neither quoting nor escaping and is plain ASCII: it is found so sixteen
// bytes at a time and copied as it stands.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "platform/codepage_pages.h"

namespace xbtool {

enum class CellFormat { kCsv, kTsv, kJson };

class CellWriter {
 public:
  // Writes to `file` (left open); text is in `page`.
  CellWriter(std::FILE* file, CellFormat format, const platform::PageCodec& page);

  // `stored` (bytes in the table's page) as one cell: CSV quoted only when
  // it holds a comma, a quote or a control character; TSV with \t, \n, \r
  // and \\ escaped; JSON as a string.
  void Text(std::string_view stored);
  // Cells written one after the other through a cursor into the buffer,
  // which stays in the caller's hands (a register) from cell to cell
  // instead of going through the buffer's size with each: Cursor gives
  // room for `room` bytes after what is written, the Plain functions write
  // a cell at `o` and return its end, Advance takes everything before `end`
  // as written. A Plain function that returns nullptr has written nothing
  // that counts: the caller advances to `o` and writes the field the
  // general way.
  char* Cursor(size_t room) { return Reserve(room); }
  void Advance(const char* end) { size_ = static_cast<size_t>(end - data_.get()); }
  // A character field of `length` bytes at `stored`, its trailing blanks
  // and zeros left out, when it is plain ASCII needing no quotes (most
  // fields): trimmed and copied sixteen bytes at a time. Writes at most
  // length + 18 bytes. Otherwise nullptr, with `length` cut to the text
  // for Text.
  // REQUIRES: 15 bytes after the field may be read.
  char* PlainText(char* o, const char* stored, size_t& length) const;
  // A number field already in the notation FieldReader gives (digits, a
  // '-' before them, a '.' between digits, blanks or zeros around: most
  // number fields), written as it stands; at most 16 bytes. Otherwise
  // nullptr: FieldReader writes the rest (and JSON's numbers with leading
  // zeros, through Number).
  // REQUIRES: 15 bytes after the field may be read.
  char* PlainNumber(char* o, const char* stored, size_t length) const;
  // A date field of eight digits written as YYYY-MM-DD (quoted in JSON);
  // at most 12 bytes. Otherwise nullptr.
  char* PlainDate(char* o, const char* stored, size_t length) const;
  // A number in plain notation (FieldReader's) as one cell; in JSON
  // without the leading zeros some programs store ("007" is 7), which
  // JSON does not allow.
  void Number(std::string_view plain);
  // UTF-8 text as one cell (field names).
  void Utf8Text(std::string_view utf8);
  // Bytes written as they are: separators, numbers, JSON punctuation.
  void Raw(std::string_view bytes) { std::memcpy(Reserve(bytes.size()), bytes.data(), bytes.size()), size_ += bytes.size(); }
  void Raw(char c) { *Reserve(1) = c, ++size_; }

  // `utf8` as a cell of `format`, quoted or escaped as it needs, appended
  // to `out` (JSON keys are made so).
  static void AppendEscaped(CellFormat format, std::string_view utf8, std::string& out);

  // Writes the buffer out once it has grown past kFlushAt; false when the
  // write failed.
  bool MaybeFlush() { return size_ < kFlushAt || Flush(); }
  // Writes the buffer out but its first `skip` bytes; false when the write
  // failed.
  bool Flush(size_t skip = 0);
  // Forgets what the buffer holds.
  void Clear() { size_ = 0; }
  size_t size() const { return size_; }

  static constexpr size_t kFlushAt = 1 << 20;

 private:
  // Room for `n` more bytes at the end of the buffer.
  char* Reserve(size_t n) { return size_ + n <= capacity_ ? data_.get() + size_ : Grow(n); }
  char* Grow(size_t n);
  void SlowText(std::string_view stored);
  // Text for a page whose bytes from 0xA0 on are U+00A0..U+00FF (1252),
  // on processors with AVX-512 (VBMI2): 32 bytes at a time, an accented
  // letter widened to its two bytes in the same steps as plain ASCII, with
  // no branch on which a byte is. False, with nothing written, when the
  // text holds one of the page's own characters 0x80..0x9F (the euro sign,
  // curly quotes), which Text converts.
  bool Latin1Text(std::string_view stored);
  // The UTF-8 of byte `c` at `out` (four bytes written); returns its end.
  char* Put(char* out, uint8_t c) const {
    std::memcpy(out, &utf8_[c], 4);
    return out + utf8_length_[c];
  }
  void Escaped(std::string_view utf8);

  std::FILE* file_;
  CellFormat format_;
  const platform::PageCodec& page_;
  bool utf8_page_;
  // The two characters besides controls that make a cell quoted (CSV: the
  // comma and the quote) or escaped (TSV: the backslash; JSON: the quote
  // and the backslash).
  char special_a_, special_b_;
  bool latin1_ = false;  // Latin1Text may be used: the page and the processor allow it
  std::unique_ptr<char[]> data_;
  size_t size_ = 0, capacity_ = 0;
  // Per byte of the page: its UTF-8 (up to three bytes, zeros after),
  // its length, and whether the format quotes or escapes it.
  uint32_t utf8_[256];
  uint8_t utf8_length_[256];
  bool quoted_[256];
  std::string scratch_;  // text decoded for Escaped
  std::string escaped_;
};

}  // namespace xbtool
