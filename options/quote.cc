#include "options/quote.h"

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

// A character decoded from UTF-8, and the number of bytes it took; length 0 when no well-formed
// sequence starts at the position.
struct Decoded {
  char32_t c;
  std::size_t length;
};

// Strict decoding of the UTF-8 sequence that starts the `size` bytes at `bytes`, by the table of
// well-formed byte sequences in the Unicode standard: the lead byte fixes the length and the range
// of the second byte, every later byte is 80..BF. So overlong forms (C0, C1, E0 80..9F, F0 80..8F),
// encoded surrogates (ED A0..BF), values above U+10FFFF (F4 90..BF, F5..FF), stray continuation
// bytes and truncated sequences give length 0. REQUIRES: size > 0.
Decoded decode_utf8(const std::uint8_t* bytes, std::size_t size) {
  const std::uint8_t lead = bytes[0];
  if (lead < 0x80) return {lead, 1};
  std::size_t length;
  char32_t c;
  std::uint8_t second_low = 0x80;
  std::uint8_t second_high = 0xbf;
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2;
    c = lead & 0x1fu;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3;
    c = lead & 0x0fu;
    if (lead == 0xe0) second_low = 0xa0;
    if (lead == 0xed) second_high = 0x9f;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4;
    c = lead & 0x07u;
    if (lead == 0xf0) second_low = 0x90;
    if (lead == 0xf4) second_high = 0x8f;
  } else {
    return {0, 0};
  }
  if (size < length) return {0, 0};
  for (std::size_t k = 1; k < length; ++k) {
    const std::uint8_t next = bytes[k];
    const std::uint8_t low = k == 1 ? second_low : 0x80;
    const std::uint8_t high = k == 1 ? second_high : 0xbf;
    if (next < low || next > high) return {0, 0};
    c = c << 6 | (next & 0x3fu);
  }
  return {c, length};
}

// The letter of the short escape for BEL, BS, FF, LF, CR, TAB and VT; '\0' for any other character.
char control_letter(char32_t c) {
  switch (c) {
    case '\a':
      return 'a';
    case '\b':
      return 'b';
    case '\f':
      return 'f';
    case '\n':
      return 'n';
    case '\r':
      return 'r';
    case '\t':
      return 't';
    case '\v':
      return 'v';
    default:
      return '\0';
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
    const auto [c, size] = decode_utf8(s + i, length - i);
    if (size == 0) {
      // Only the first byte is escaped; decoding starts again at the byte after it, which may
      // begin a valid sequence.
      append_hex_escape(out, 'x', s[i], 2);
      i += 1;
      continue;
    }
    if (c == '"' || c == '\\') {
      out.push_back('\\');
      out.push_back(static_cast<char>(c));
    } else if (const char letter = control_letter(c); letter != '\0') {
      out.push_back('\\');
      out.push_back(letter);
    } else if (c < 0x20) {
      append_hex_escape(out, 'x', c, 2);
    } else if (is_printable(c)) {
      out.append(bytes.substr(i, size));
    } else if (c <= 0xffff) {
      append_hex_escape(out, 'u', c, 4);
    } else {
      append_hex_escape(out, 'U', c, 8);
    }
    i += size;
  }

  out.push_back('"');
  return out;
}
