#pragma once
// UTF-8 one character at a time: the one decoder and encoder every code
// page conversion in the platform goes through.
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// The character at text[i], advancing i past it. A malformed or overlong
// sequence, a surrogate or a value past U+10FFFF yields U+FFFD and
// consumes one byte.
char32_t NextUtf8Char(std::string_view text, size_t& i);
// Appends `c` to `out` as UTF-8.
void AppendUtf8(std::string& out, char32_t c);
// `c` as UTF-8, for messages naming a character.
std::string Utf8Char(char32_t c);

}  // namespace platform
