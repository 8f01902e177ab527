// Fuzz target: the number syntax of the numeric options, checked against the C library's strtod in
// the C locale, which converts correctly rounded and knows nothing of our grammar's limits, with
// one exception: glibc's strtod rounds some long hexadecimal mantissas twice when the result is
// subnormal (0x1.ffffffffffffd8p-1023 gives 0x0.ffffffffffffep-1022 instead of the nearest,
// 0x0.fffffffffffffp-1022). For a hexadecimal text with a result below 2^-1022 the reference is
// therefore an exact rounding done here with integers.
//
// For a text T, with S being T without its underscores:
//   accepted       strtod reads all of S, gives the same bits (a NaN for a NaN) and does not
//                  overflow
//   out of range   strtod reads all of S and overflows: ±HUGE_VAL with ERANGE (strtod's ERANGE on
//                  underflow is no overflow and is not compared)
//   either         T has no byte outside [0-9a-zA-Z._+-] and is none of the forms below
//   both entries   parse_number(T, parts) gives the same error and bits as parse_number(T); for
//                  an accepted finite decimal text, strtod reads the digits of the parts'
//                  mantissa with the parts' exponent ("[-]DIGITSeEXPONENT") as the same bits
//   syntax error   T is not a non-empty run of decimal digits, and when strtod reads all of S,
//                  T is one of the forms strtod takes and the option does not:
//                    an underscore that does not stand between two digits (or right after "0x")
//                    leading white space
//                    a signed NaN ("-nan", "+NaN") or a NaN with a payload ("nan(...)")
//                    a hexadecimal number without the binary exponent ("0x10", "-0x1.8")
#include <locale.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/property.h"
#include "numeric/decimal_digits.h"
#include "options/number_syntax.h"

using karvesto::Uint128;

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

// The correctly rounded value of a hexadecimal text S ([sign] "0x" mantissa "p" exponent, no
// underscores, already accepted) when its magnitude is below 2^-1022, where a binary64 value is a
// whole number of units of 2^-1074; false when the magnitude is larger. Rounds to nearest, ties to
// even, from the first 30 significant hexadecimal digits and whether any later digit is nonzero.
bool exact_hex_subnormal(std::string_view text, double* result) {
  const bool negative = text[0] == '-';
  // The mantissa's digits, and how many of them stand before the point.
  std::vector<int> digits;
  std::int64_t whole = -1;
  std::size_t i = hex_prefix_end(text);
  for (; !lower_equals(text[i], 'p'); ++i) {
    const char c = text[i];
    if (c == '.') {
      whole = static_cast<std::int64_t>(digits.size());
    } else {
      digits.push_back(is_decimal_digit(c) ? c - '0' : (c | 0x20) - 'a' + 10);
    }
  }
  if (whole < 0) whole = static_cast<std::int64_t>(digits.size());
  ++i;  // past "p"
  const bool exponent_negative = text[i] == '-';
  if (is_sign(text[i])) ++i;
  std::int64_t exponent = 0;
  for (; i < text.size(); ++i) {
    if (exponent < 1'000'000'000'000) exponent = exponent * 10 + (text[i] - '0');
  }
  if (exponent_negative) exponent = -exponent;

  std::size_t first = 0;
  while (first < digits.size() && digits[first] == 0) ++first;
  if (first == digits.size()) {
    *result = negative ? -0.0 : 0.0;
    return true;
  }
  // acc holds up to 30 significant digits; its last digit has the weight 16^(whole - first -
  // taken).
  const std::size_t taken = std::min<std::size_t>(30, digits.size() - first);
  Uint128 acc = 0;
  for (std::size_t j = first; j < first + taken; ++j)
    acc = acc * 16 + static_cast<unsigned>(digits[j]);
  bool sticky = false;
  for (std::size_t j = first + taken; j < digits.size(); ++j) sticky = sticky || digits[j] != 0;
  const std::int64_t e2 =
      4 * (whole - static_cast<std::int64_t>(first) - static_cast<std::int64_t>(taken)) + exponent;

  // The value is acc · 2^e2; its top bit stands at 2^(width - 1 + e2).
  int width = 0;
  for (Uint128 rest = acc; rest != 0; rest >>= 1) ++width;
  if (width - 1 + e2 > -1023) return false;  // 2^-1022 or more: not subnormal

  // Units of 2^-1074: acc · 2^shift, rounded to nearest, ties to even.
  const std::int64_t shift = e2 + 1074;
  std::uint64_t units = 0;
  if (shift >= 0) {
    units = static_cast<std::uint64_t>(acc << shift);  // exact: fewer than 30 digits, no sticky
  } else if (-shift <= 127) {
    const int r = static_cast<int>(-shift);
    const Uint128 one = 1;
    units = static_cast<std::uint64_t>(acc >> r);
    const Uint128 remainder = acc & ((one << r) - 1);
    const Uint128 half = one << (r - 1);
    if (remainder > half || (remainder == half && (sticky || (units & 1) != 0))) ++units;
  } else if (-shift == 128) {
    const Uint128 half = static_cast<Uint128>(1) << 127;
    units = acc > half || (acc == half && sticky) ? 1 : 0;
  }
  const double magnitude = std::ldexp(static_cast<double>(units), -1074);
  *result = negative ? -magnitude : magnitude;
  return true;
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
  const Parsed_number parsed = parse_number(text);
  Number_parts parts;
  const Parsed_number with_parts = parse_number(text, parts);
  if (with_parts.code != parsed.code ||
      (parsed.code == Error_code::none && !same_bits(with_parts.value, parsed.value))) {
    violated("parse_number with parts accepts and converts as without", text);
  }
  if (parsed.code == Error_code::none && std::isfinite(parsed.value) && !parts.hexadecimal) {
    std::string spelled = parts.negative ? "-" : "";
    for (const char c : parts.mantissa) {
      if (is_decimal_digit(c)) spelled.push_back(c);
    }
    spelled.append("e").append(std::to_string(parts.exponent));
    const Strtod from_parts = c_strtod(spelled);
    if (!from_parts.whole || !same_bits(from_parts.value, parsed.value)) {
      print_value("parse_number", parsed.value);
      print_value("strtod of the parts", from_parts.value);
      violated("the parts spell the value", text, "spelled", spelled);
    }
  }

  bool only_digits = !text.empty();
  bool only_number_bytes = true;
  std::string stripped;
  for (const char c : text) {
    only_digits = only_digits && is_decimal_digit(c);
    only_number_bytes = only_number_bytes && is_number_byte(c);
    if (c != '_') stripped.push_back(c);
  }
  const Strtod reference = c_strtod(stripped);

  if (parsed.code != Error_code::number_syntax) {
    // Accepted or out of range: the text has one of the option's forms.
    if (!only_number_bytes)
      violated("a text with a byte outside [0-9a-zA-Z._+-] is no syntax error", text);
    if (has_misplaced_underscore(text))
      violated("a text with a misplaced underscore is no syntax error", text);
    if (strtod_only_form(stripped)) violated("a form only strtod takes is no syntax error", text);
  }
  switch (parsed.code) {
    case Error_code::none: {
      if (!reference.whole) violated("an accepted text is not read whole by strtod", text);
      if (reference.overflow) violated("an accepted text overflows in strtod", text);
      double exact = 0;
      if (hex_prefix_end(stripped) != 0 && exact_hex_subnormal(stripped, &exact)) {
        if (!same_bits(parsed.value, exact)) {
          print_value("parse_number", parsed.value);
          print_value("exact", exact);
          violated("an accepted hexadecimal text below 2^-1022 is not rounded to nearest", text);
        }
      } else if (!same_bits(parsed.value, reference.value)) {
        print_value("parse_number", parsed.value);
        print_value("strtod", reference.value);
        violated("an accepted text converts to other bits than strtod gives", text);
      }
      break;
    }
    case Error_code::out_of_range:
      if (!reference.whole || !reference.overflow) {
        print_value("strtod", reference.value);
        violated("a text out of range is not read whole as an overflow by strtod", text);
      }
      break;
    case Error_code::number_syntax:
      if (only_digits) violated("a text of decimal digits only is a syntax error", text);
      if (reference.whole && !has_misplaced_underscore(text) && !strtod_only_form(stripped)) {
        print_value("strtod", reference.value);
        violated("strtod reads the whole text, which is none of the forms the option rejects",
                 text);
      }
      break;
    default:
      violated("a kind of error the number syntax does not give", text);
  }
  return 0;
}
