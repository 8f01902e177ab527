#include "options/number_syntax.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

namespace {

// Exponents are read with saturation at this magnitude: anything beyond it is equally far outside
// binary64, and the sums below stay far from the limits of std::int64_t.
constexpr std::int64_t kExponentCap = 1'000'000'000'000'000;

// The value of `c` as a digit (hexadecimal when `hex`), or -1. Written out instead of isdigit and
// isxdigit so that nothing depends on the locale.
int digit_value(char c, bool hex) {
  if (c >= '0' && c <= '9') return c - '0';
  if (hex && c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (hex && c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Whether `text` is `word` in any mix of letter case. REQUIRES: `word` is lower-case ASCII.
bool equals_ignoring_case(std::string_view text, std::string_view word) {
  if (text.size() != word.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    if (lower != word[i]) return false;
  }
  return true;
}

// A run of digits in which "_" may stand only between two digits, or first when the run follows
// "0x" (`after_prefix`). One pass over the run records all that the conversion needs to know.
struct DigitRun {
  std::size_t end = 0;         // index just after the run
  std::size_t digits = 0;      // digits in the run, separators not counted
  bool valid = true;           // false when an "_" stands anywhere else
  bool separated = false;      // whether the run holds an "_"
  std::size_t lead = 0;        // the position among the digits of the first nonzero digit
  int lead_value = 0;          // that digit's value, 0 when every digit is zero
};

DigitRun scan_run(std::string_view text, std::size_t pos, bool hex, bool after_prefix) {
  DigitRun run;
  run.end = pos;
  bool digit_before = after_prefix;
  for (; run.end < text.size(); ++run.end) {
    const char c = text[run.end];
    const int value = digit_value(c, hex);
    if (value >= 0) {
      if (value != 0 && run.lead_value == 0) {
        run.lead = run.digits;
        run.lead_value = value;
      }
      ++run.digits;
      digit_before = true;
    } else if (c == '_') {
      const bool digit_after =
          run.end + 1 < text.size() && digit_value(text[run.end + 1], hex) >= 0;
      if (!digit_before || !digit_after) {
        run.valid = false;
        return run;
      }
      run.separated = true;
      digit_before = false;
    } else {
      break;
    }
  }
  return run;
}

// The value of a checked run of decimal digits and separators; it stops growing once it reaches
// kExponentCap.
std::int64_t saturated_value(std::string_view run) {
  std::int64_t value = 0;
  for (const char c : run) {
    if (c != '_' && value < kExponentCap) value = value * 10 + (c - '0');
  }
  return value;
}

// The leading nonzero digit of a checked mantissa and the power of the radix (10, or 16 when
// `hex`) that it stands at: "120" gives 1 at power 2, ".05" gives 5 at power -2. The digit is 0
// when every digit is zero.
struct LeadingDigit {
  int digit;
  std::int64_t power;
};

LeadingDigit leading_digit(const DigitRun& whole, const DigitRun& fraction) {
  if (whole.lead_value != 0) {
    return {whole.lead_value, static_cast<std::int64_t>(whole.digits - 1 - whole.lead)};
  }
  if (fraction.lead_value != 0) {
    return {fraction.lead_value, -static_cast<std::int64_t>(fraction.lead + 1)};
  }
  return {0, 0};
}

ParsedNumber signed_zero(bool negative) { return {negative ? -0.0 : 0.0, NumberError::none}; }

}  // namespace

ParsedNumber parse_number(std::string_view text) {
  constexpr ParsedNumber kSyntax{0, NumberError::syntax};
  constexpr ParsedNumber kOutOfRange{0, NumberError::out_of_range};

  const bool has_sign = !text.empty() && (text[0] == '+' || text[0] == '-');
  const bool negative = has_sign && text[0] == '-';
  const std::string_view body = text.substr(has_sign ? 1 : 0);

  if (equals_ignoring_case(body, "inf") || equals_ignoring_case(body, "infinity")) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    return {negative ? -kInf : kInf, NumberError::none};
  }
  if (!has_sign && equals_ignoring_case(body, "nan")) {
    return {std::numeric_limits<double>::quiet_NaN(), NumberError::none};
  }

  // The common case first: a plain decimal text. Where std::from_chars reads the whole body as
  // decimal, the body already is one of the decimal forms below: the library's decimal grammar
  // without separators is the same, and it stops short of the end at an "_", an "x", a second
  // point or an exponent without digits, which then take the full path.
  if (!body.empty() && (digit_value(body[0], false) >= 0 || body[0] == '.')) {
    double magnitude = 0;
    const auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), magnitude,
                                           std::chars_format::general);
    if (ec == std::errc() && end == body.data() + body.size()) {
      return {negative ? -magnitude : magnitude, NumberError::none};
    }
  }

  // The grammar. Every form is checked here in full; std::from_chars below only converts.
  const bool hex = body.size() >= 2 && body[0] == '0' && (body[1] == 'x' || body[1] == 'X');
  const std::size_t mantissa_begin = hex ? 2 : 0;
  const DigitRun whole = scan_run(body, mantissa_begin, hex, hex);
  if (!whole.valid) return kSyntax;
  DigitRun fraction;
  fraction.end = whole.end;
  if (whole.end < body.size() && body[whole.end] == '.') {
    fraction = scan_run(body, whole.end + 1, hex, false);
    if (!fraction.valid) return kSyntax;
  }
  if (whole.digits + fraction.digits == 0) return kSyntax;

  std::size_t pos = fraction.end;
  std::int64_t exponent = 0;
  bool separated = whole.separated || fraction.separated;
  const char mark = pos < body.size() ? body[pos] : '\0';
  if (hex ? (mark == 'p' || mark == 'P') : (mark == 'e' || mark == 'E')) {
    ++pos;
    const bool exponent_negative = pos < body.size() && body[pos] == '-';
    if (pos < body.size() && (body[pos] == '+' || body[pos] == '-')) ++pos;
    const DigitRun digits = scan_run(body, pos, false, false);
    if (!digits.valid || digits.digits == 0) return kSyntax;
    exponent = saturated_value(body.substr(pos, digits.end - pos));
    separated = separated || digits.separated;
    if (exponent_negative) exponent = -exponent;
    pos = digits.end;
  } else if (hex) {
    return kSyntax;  // the binary exponent is required
  }
  if (pos != body.size()) return kSyntax;

  // The magnitude, read from the text: the value lies in [2^scale, 2^(scale+1)) for hexadecimal,
  // in [10^scale, 10^(scale+1)) for decimal. Far outside binary64 the answer is known without
  // converting. This also keeps huge exponents away from libstdc++'s hexadecimal reader, which
  // holds the written exponent in an int and adds the exponent bias to it unchecked.
  const LeadingDigit lead = leading_digit(whole, fraction);
  if (lead.digit == 0) return signed_zero(negative);
  const std::int64_t scale =
      hex ? 4 * lead.power + std::bit_width(static_cast<unsigned>(lead.digit)) - 1 + exponent
          : lead.power + exponent;
  // Hexadecimal: 2^1024 and above is beyond the largest finite value, below 2^-1075 (half the
  // smallest subnormal) rounds to zero. Decimal: 10^309 and above, below 10^-324 likewise.
  if (scale >= (hex ? 1024 : 309)) return kOutOfRange;
  if (scale <= (hex ? -1076 : -325)) return signed_zero(negative);

  // The conversion. std::from_chars takes neither a "+" nor (for hexadecimal) the "0x", and no
  // separators; the sign is applied afterwards. In libstdc++ 12 both readers round correctly to
  // nearest, ties to even, subnormals and mantissas of any length included.
  std::string_view digits = body.substr(mantissa_begin);
  std::string stripped;
  if (separated) {
    stripped.reserve(digits.size());
    for (const char c : digits) {
      if (c != '_') stripped.push_back(c);
    }
    digits = stripped;
  }
  double magnitude = 0;
  const auto [end, ec] =
      std::from_chars(digits.data(), digits.data() + digits.size(), magnitude,
                      hex ? std::chars_format::hex : std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    // libstdc++ reports an underflow to zero the same way as an overflow and leaves `magnitude`
    // untouched; the scale tells which one it was.
    return scale > 0 ? kOutOfRange : signed_zero(negative);
  }
  if (ec != std::errc() || end != digits.data() + digits.size()) return kSyntax;
  return {negative ? -magnitude : magnitude, NumberError::none};
}

std::string_view error_word(NumberError error) {
  return error == NumberError::out_of_range ? "value out of range" : "parse error";
}
