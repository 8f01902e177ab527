// Fuzz target: the quoting of error-message arguments, on arbitrary bytes.
//
// For any input the quoted text
//   is valid UTF-8 (checked by a decoder written here, strict: no overlong forms, no surrogates,
//   nothing above U+10FFFF, no stray or missing continuation bytes),
//   starts and ends with a double quote and has no other unescaped double quote,
//   has no byte below 0x20 and no DEL,
//   has only the escapes \" \\ \a \b \f \n \r \t \v \xHH \uHHHH \UHHHHHHHH, with lower-case digits,
//   unescapes to exactly the input bytes,
//   uses each escape only where it belongs: \xHH for a control without a letter escape or for a
//   byte at which no valid UTF-8 sequence starts, \uHHHH for a character from U+0020 to U+FFFF
//   other than printable ASCII, \UHHHHHHHH above U+FFFF,
//   and is at most 2 + 6 bytes per input byte long.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/property.h"
#include "options/quote.h"

namespace {

struct Utf8 {
  std::size_t length;  // 0 when no valid sequence starts at the position
  std::uint32_t code;
};

// The valid UTF-8 sequence that starts at `text[i]`, if any. REQUIRES: i < text.size().
Utf8 decode(std::string_view text, std::size_t i) {
  const auto byte = [text](std::size_t k) { return static_cast<std::uint8_t>(text[k]); };
  const std::uint8_t lead = byte(i);
  if (lead < 0x80) return {1, lead};
  std::size_t length;
  std::uint32_t code;
  std::uint32_t smallest;
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2, code = lead & 0x1fu, smallest = 0x80;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3, code = lead & 0x0fu, smallest = 0x800;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4, code = lead & 0x07u, smallest = 0x10000;
  } else {
    return {0, 0};
  }
  if (text.size() - i < length) return {0, 0};
  for (std::size_t k = 1; k < length; ++k) {
    const std::uint8_t next = byte(i + k);
    if ((next & 0xc0) != 0x80) return {0, 0};
    code = code << 6 | (next & 0x3fu);
  }
  if (code < smallest || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return {0, 0};
  return {length, code};
}

void append_utf8(std::string& out, std::uint32_t code) {
  if (code < 0x80) {
    out.push_back(static_cast<char>(code));
  } else if (code < 0x800) {
    out.push_back(static_cast<char>(0xc0 | code >> 6));
    out.push_back(static_cast<char>(0x80 | (code & 0x3f)));
  } else if (code < 0x10000) {
    out.push_back(static_cast<char>(0xe0 | code >> 12));
    out.push_back(static_cast<char>(0x80 | (code >> 6 & 0x3f)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3f)));
  } else {
    out.push_back(static_cast<char>(0xf0 | code >> 18));
    out.push_back(static_cast<char>(0x80 | (code >> 12 & 0x3f)));
    out.push_back(static_cast<char>(0x80 | (code >> 6 & 0x3f)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3f)));
  }
}

// The control character that a letter escape stands for, or -1.
int letter_escape(char letter) {
  switch (letter) {
    case 'a':
      return '\a';
    case 'b':
      return '\b';
    case 'f':
      return '\f';
    case 'n':
      return '\n';
    case 'r':
      return '\r';
    case 't':
      return '\t';
    case 'v':
      return '\v';
    default:
      return -1;
  }
}

bool is_letter_escaped(std::uint32_t c) {
  return c == '\a' || c == '\b' || c == '\f' || c == '\n' || c == '\r' || c == '\t' || c == '\v';
}

class Checker {
 public:
  Checker(std::string_view input, std::string_view quoted) : input_(input), quoted_(quoted) {}

  [[noreturn]] void fail(const char* property) const {
    violated(property, input_, "quoted", quoted_);
  }

  void check() {
    if (quoted_.size() > 2 + 6 * input_.size()) fail("longer than 2 + 6 bytes per input byte");
    for (std::size_t i = 0; i < quoted_.size();) {
      const Utf8 c = decode(quoted_, i);
      if (c.length == 0) fail("not valid UTF-8");
      i += c.length;
    }
    for (const char c : quoted_) {
      const auto byte = static_cast<std::uint8_t>(c);
      if (byte < 0x20 || byte == 0x7f) fail("a control byte or DEL stands unescaped");
    }
    if (quoted_.size() < 2 || quoted_.front() != '"' || quoted_.back() != '"') {
      fail("does not start and end with a double quote");
    }
    const std::string_view inner = quoted_.substr(1, quoted_.size() - 2);
    for (std::size_t i = 0; i < inner.size();) {
      const char c = inner[i];
      if (c == '"') fail("an unescaped double quote inside the quotes");
      if (c != '\\') {
        out_.push_back(c);
        ++i;
        continue;
      }
      if (i + 1 == inner.size()) fail("a backslash escapes the closing quote");
      const char kind = inner[i + 1];
      i += 2;
      if (kind == '"' || kind == '\\') {
        out_.push_back(kind);
      } else if (const int control = letter_escape(kind); control >= 0) {
        out_.push_back(static_cast<char>(control));
      } else if (kind == 'x') {
        const std::uint32_t value = hex_digits(inner, i, 2);
        if (value < 0x20) {
          if (is_letter_escaped(value)) fail("\\x for a control that has a letter escape");
        } else if (value < 0x80) {
          fail("\\x for an ASCII character that is not a control");
        } else if (out_.size() < input_.size() && decode(input_, out_.size()).length != 0) {
          fail("\\x for a byte at which a valid UTF-8 sequence starts");
        }
        out_.push_back(static_cast<char>(value));
        i += 2;
      } else if (kind == 'u') {
        const std::uint32_t code = hex_digits(inner, i, 4);
        if (code < 0x20) fail("\\u for a character below U+0020");
        if (code < 0x7f) fail("\\u for printable ASCII");
        if (code >= 0xd800 && code <= 0xdfff) fail("\\u for a surrogate");
        append_utf8(out_, code);
        i += 4;
      } else if (kind == 'U') {
        const std::uint32_t code = hex_digits(inner, i, 8);
        if (code <= 0xffff || code > 0x10ffff) fail("\\U outside U+10000..U+10FFFF");
        append_utf8(out_, code);
        i += 8;
      } else {
        fail("an unknown escape");
      }
    }
    if (out_ != input_) fail("unescaping does not give back the input");
  }

 private:
  // The value of `count` lower-case hexadecimal digits at `text[at]`.
  std::uint32_t hex_digits(std::string_view text, std::size_t at, std::size_t count) const {
    if (text.size() - at < count) fail("an escape with too few hexadecimal digits");
    std::uint32_t value = 0;
    for (std::size_t k = 0; k < count; ++k) {
      const char c = text[at + k];
      std::uint32_t digit;
      if (c >= '0' && c <= '9') {
        digit = static_cast<std::uint32_t>(c - '0');
      } else if (c >= 'a' && c <= 'f') {
        digit = static_cast<std::uint32_t>(c - 'a' + 10);
      } else {
        fail("an escape digit that is not a lower-case hexadecimal digit");
      }
      value = value << 4 | digit;
    }
    return value;
  }

  std::string_view input_;
  std::string_view quoted_;
  std::string out_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string quoted = quote(input);
  Checker(input, quoted).check();
  return 0;
}
