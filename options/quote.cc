#include "options/quote.h"

#include <unicode/utf8.h>

#include <cstddef>
#include <cstdint>

#include "options/printable.h"

namespace {

// Appends a backslash, `letter` and `value` as exactly `digits` lower-case hexadecimal digits.
void append_hex_escape(std::string& out, char letter, std::uint32_t value, int digits) {
  static constexpr char kHexDigits[] = "0123456789abcdef";
  out.push_back('\\');
  out.push_back(letter);
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) {
    out.push_back(kHexDigits[(value >> shift) & 0xf]);
  }
}

// The letter of the short escape for BEL, BS, FF, LF, CR, TAB and VT; '\0' for any other character.
char control_letter(UChar32 c) {
  switch (c) {
    case '\a': return 'a';
    case '\b': return 'b';
    case '\f': return 'f';
    case '\n': return 'n';
    case '\r': return 'r';
    case '\t': return 't';
    case '\v': return 'v';
    default: return '\0';
  }
}

}  // namespace

std::string quote(std::string_view bytes) {
  const auto* const s = reinterpret_cast<const std::uint8_t*>(bytes.data());
  const std::size_t length = bytes.size();

  std::string out;
  // No input byte gives more than six output bytes (DEL is \u007f); the quotes add two. Every
  // other case gives at most four per byte: \xHH for one byte, \uHHHH for two or three, \U and
  // eight digits for four.
  out.reserve(2 + 6 * length);
  out.push_back('"');

  std::size_t i = 0;
  while (i < length) {
    const std::size_t start = i;
    UChar32 c;
    // Strict decoding: overlong forms, encoded surrogates, values above U+10FFFF, stray
    // continuation bytes and truncated sequences all give c < 0.
    U8_NEXT(s, i, length, c);
    if (c < 0) {
      // The decoder may have taken the valid start of a truncated sequence as one error. Only
      // its first byte is escaped here; decoding resumes at the byte after it.
      append_hex_escape(out, 'x', s[start], 2);
      i = start + 1;
    } else if (c == '"' || c == '\\') {
      out.push_back('\\');
      out.push_back(static_cast<char>(c));
    } else if (const char letter = control_letter(c); letter != '\0') {
      out.push_back('\\');
      out.push_back(letter);
    } else if (c < 0x20) {
      append_hex_escape(out, 'x', static_cast<std::uint32_t>(c), 2);
    } else if (is_printable(static_cast<char32_t>(c))) {
      out.append(bytes.substr(start, i - start));
    } else if (c <= 0xffff) {
      append_hex_escape(out, 'u', static_cast<std::uint32_t>(c), 4);
    } else {
      append_hex_escape(out, 'U', static_cast<std::uint32_t>(c), 8);
    }
  }

  out.push_back('"');
  return out;
}
