// Fuzz target: the number syntax of the numeric options, checked against the C library's strtod in
// the C locale, which converts correctly rounded and knows nothing of our grammar's limits.
//
// For a text T, with S being T without its underscores:
//   accepted       strtod reads all of S, gives the same bits (a NaN for a NaN) and does not
//                  overflow
//   out of range   strtod reads all of S and overflows: ±HUGE_VAL with ERANGE (strtod's ERANGE on
//                  underflow is no overflow and is not compared)
//   either         T has no byte outside [0-9a-zA-Z._+-] and is none of the forms below
//   syntax error   T is not a non-empty run of decimal digits, and when strtod reads all of S,
//                  T is one of the forms strtod takes and the option does not:
//                    an underscore that does not stand between two digits (or right after "0x")
//                    leading white space
//                    a signed NaN ("-nan", "+NaN") or a NaN with a payload ("nan(...)")
//                    a hexadecimal number without the binary exponent ("0x10", "-0x1.8")
#include <locale.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "console/number_syntax.h"
#include "fuzz/property.h"

namespace {

locale_t c_locale() {
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return locale;
}

struct Strtod {
  double value;
  bool whole;     // the conversion read every byte of a non-empty text
  bool overflow;  // ±HUGE_VAL with ERANGE
};

// strtod_l in the C locale on `text`, which may hold NUL bytes (strtod stops at the first).
Strtod c_strtod(const std::string& text) {
  char* end = nullptr;
  errno = 0;
  const double value = strtod_l(text.c_str(), &end, c_locale());
  const bool overflow = errno == ERANGE && std::fabs(value) == HUGE_VAL;
  return {value, end != text.c_str() && end == text.c_str() + text.size(), overflow};
}

bool is_decimal_digit(char c) { return c >= '0' && c <= '9'; }

bool is_hex_digit(char c) {
  return is_decimal_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool lower_equals(char c, char lower) { return c == lower || c == lower - 'a' + 'A'; }

bool is_sign(char c) { return c == '+' || c == '-'; }

// The bytes a number of any form is written with.
bool is_number_byte(char c) {
  return is_decimal_digit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '.' ||
         c == '_' || c == '+' || c == '-';
}

// The index just after "0x" when `text` is [sign] "0x"..., else 0.
std::size_t hex_prefix_end(std::string_view text) {
  const std::size_t start = !text.empty() && is_sign(text[0]) ? 1 : 0;
  if (text.size() >= start + 2 && text[start] == '0' && lower_equals(text[start + 1], 'x')) {
    return start + 2;
  }
  return 0;
}

// Whether some "_" of `text` stands anywhere but between two digits or right after "0x" before a
// digit. In a hexadecimal text the digits before the "p" are hexadecimal, those after it decimal.
bool has_misplaced_underscore(std::string_view text) {
  const std::size_t prefix_end = hex_prefix_end(text);
  const bool hex = prefix_end != 0;
  std::size_t exponent_mark = text.size();
  if (hex) {
    for (std::size_t i = prefix_end; i < text.size(); ++i) {
      if (lower_equals(text[i], 'p')) {
        exponent_mark = i;
        break;
      }
    }
  }
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '_') continue;
    const bool hex_digits = hex && i < exponent_mark;
    const auto digit = [hex_digits](char c) {
      return hex_digits ? is_hex_digit(c) : is_decimal_digit(c);
    };
    const bool digit_after = i + 1 < text.size() && digit(text[i + 1]);
    const bool digit_before = i > 0 && digit(text[i - 1]);
    const bool after_prefix = hex && i == prefix_end;
    if (!digit_after || !(digit_before || after_prefix)) return true;
  }
  return false;
}

// The forms that strtod reads whole and the option syntax rejects, seen on the text without
// underscores.
bool strtod_only_form(std::string_view text) {
  if (text.empty()) return false;
  const char first = text[0];
  if (first == ' ' || (first >= '\t' && first <= '\r')) return true;  // leading white space
  const bool signed_text = is_sign(first);
  const std::string_view body = text.substr(signed_text ? 1 : 0);
  const bool nan = body.size() >= 3 && lower_equals(body[0], 'n') && lower_equals(body[1], 'a') &&
                   lower_equals(body[2], 'n');
  if (nan && (signed_text || body.size() > 3)) return true;  // "-nan", "nan(chars)"
  if (hex_prefix_end(text) != 0) {
    bool binary_exponent = false;
    for (const char c : body) binary_exponent = binary_exponent || lower_equals(c, 'p');
    if (!binary_exponent) return true;  // "0x10"
  }
  return false;
}

void print_value(const char* label, double value) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  std::fprintf(stderr, "  %s: %.17g (bits %016llx)\n", label, value,
               static_cast<unsigned long long>(bits));
}

bool same_bits(double a, double b) {
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
  return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const ParsedNumber parsed = parse_number(text);

  bool only_digits = !text.empty();
  bool only_number_bytes = true;
  std::string stripped;
  for (const char c : text) {
    only_digits = only_digits && is_decimal_digit(c);
    only_number_bytes = only_number_bytes && is_number_byte(c);
    if (c != '_') stripped.push_back(c);
  }
  const Strtod reference = c_strtod(stripped);

  if (parsed.error != NumberError::syntax) {
    // Accepted or out of range: the text has one of the option's forms.
    if (!only_number_bytes)
      violated("a text with a byte outside [0-9a-zA-Z._+-] is no syntax error", text);
    if (has_misplaced_underscore(text))
      violated("a text with a misplaced underscore is no syntax error", text);
    if (strtod_only_form(stripped)) violated("a form only strtod takes is no syntax error", text);
  }
  switch (parsed.error) {
    case NumberError::none:
      if (!reference.whole) violated("an accepted text is not read whole by strtod", text);
      if (reference.overflow) violated("an accepted text overflows in strtod", text);
      if (!same_bits(parsed.value, reference.value)) {
        print_value("parse_number", parsed.value);
        print_value("strtod", reference.value);
        violated("an accepted text converts to other bits than strtod gives", text);
      }
      break;
    case NumberError::out_of_range:
      if (!reference.whole || !reference.overflow) {
        print_value("strtod", reference.value);
        violated("a text out of range is not read whole as an overflow by strtod", text);
      }
      break;
    case NumberError::syntax:
      if (only_digits) violated("a text of decimal digits only is a syntax error", text);
      if (reference.whole && !has_misplaced_underscore(text) && !strtod_only_form(stripped)) {
        print_value("strtod", reference.value);
        violated("strtod reads the whole text, which is none of the forms the option rejects",
                 text);
      }
      break;
  }
  return 0;
}
