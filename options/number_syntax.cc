#include "options/number_syntax.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

// Where the C++ library lacks std::from_chars for double (libc++ 14, which the WebAssembly build
// uses), the conversion falls back on the C library's strtod; see read_magnitude() below.
#if !defined(__cpp_lib_to_chars)
#include <cmath>
#include <cstdlib>
#endif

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
struct Digit_run {
  std::size_t end = 0;     // index just after the run
  std::size_t digits = 0;  // digits in the run, separators not counted
  bool valid = true;       // false when an "_" stands anywhere else
  bool separated = false;  // whether the run holds an "_"
  std::size_t lead = 0;    // the position among the digits of the first nonzero digit
  int lead_value = 0;      // that digit's value, 0 when every digit is zero
};

Digit_run scan_run(std::string_view text, std::size_t pos, bool hex, bool after_prefix) {
  Digit_run run;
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
struct Leading_digit {
  int digit;
  std::int64_t power;
};

Leading_digit leading_digit(const Digit_run& whole, const Digit_run& fraction) {
  if (whole.lead_value != 0) {
    return {whole.lead_value, static_cast<std::int64_t>(whole.digits - 1 - whole.lead)};
  }
  if (fraction.lead_value != 0) {
    return {fraction.lead_value, -static_cast<std::int64_t>(fraction.lead + 1)};
  }
  return {0, 0};
}

Parsed_number signed_zero(bool negative) { return {negative ? -0.0 : 0.0, Error_code::none}; }

// What one conversion of an unsigned text gave: the magnitude, whether it was in range, and
// whether the whole text was read.
struct Reading {
  double magnitude;
  std::errc ec;
  bool whole;
};

#if !defined(__cpp_lib_to_chars)
// A checked hexadecimal text (the digits after the "0x", no separators, the binary exponent
// required) to the nearest binary64, ties to even, subnormals included; an overflow gives
// infinity. wasi-libc's strtod drops digits beyond the halfway point of some hexadecimal texts
// (0x1.00000000000008000001p0 gives 1, not 1.0000000000000002), so where strtod converts the
// decimal texts, the hexadecimal ones are rounded here, in integers: the first sixteen significant
// digits and whether any digit after them is nonzero are all that rounding needs.
double read_hexadecimal(std::string_view text) {
  std::uint64_t significand = 0;  // the first sixteen significant digits
  int kept = 0;
  bool sticky = false;        // a nonzero digit after them
  std::int64_t exponent = 0;  // value = (significand + a fraction when sticky) * 2^exponent
  bool point = false;
  std::size_t pos = 0;
  for (; text[pos] != 'p' && text[pos] != 'P'; ++pos) {
    if (text[pos] == '.') {
      point = true;
      continue;
    }
    const int digit = digit_value(text[pos], true);
    if (kept < 16) {
      if (kept > 0 || digit != 0) {
        significand = significand * 16 + static_cast<std::uint64_t>(digit);
        ++kept;
      }
      if (point) exponent -= 4;
    } else {
      sticky = sticky || digit != 0;
      if (!point) exponent += 4;
    }
  }
  ++pos;
  const bool negative = text[pos] == '-';
  if (text[pos] == '+' || text[pos] == '-') ++pos;
  const std::int64_t written = saturated_value(text.substr(pos));
  exponent += negative ? -written : written;
  if (significand == 0) return 0;

  // The value lies in [2^top, 2^(top+1)); binary64 holds 53 significant bits from 2^-1022 up and
  // fewer below, down to the last subnormal bit 2^-1074.
  const int width = std::bit_width(significand);
  const std::int64_t top = width - 1 + exponent;
  if (top > 1023) return std::numeric_limits<double>::infinity();
  const std::int64_t precision = top >= -1022 ? 53 : 53 - (-1022 - top);
  if (precision < 0) return 0;  // below half the smallest subnormal
  const std::int64_t shift = width - precision;
  if (shift <= 0) return std::ldexp(static_cast<double>(significand), static_cast<int>(exponent));
  std::uint64_t rounded = shift < 64 ? significand >> shift : 0;
  const std::uint64_t rest =
      shift < 64 ? significand & ((std::uint64_t{1} << shift) - 1) : significand;
  const std::uint64_t half = std::uint64_t{1} << (shift - 1);
  if (rest > half || (rest == half && (sticky || (rounded & 1) != 0))) ++rounded;
  return std::ldexp(static_cast<double>(rounded), static_cast<int>(exponent + shift));
}
#endif

// Reads `text` as std::from_chars does with chars_format::general (or chars_format::hex, the
// digits after the "0x", when `hex`): no sign, no prefix, no separators.
Reading read_magnitude(std::string_view text, bool hex) {
#if defined(__cpp_lib_to_chars)
  double magnitude = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude,
                                         hex ? std::chars_format::hex : std::chars_format::general);
  return {magnitude, ec, end == text.data() + text.size()};
#else
  // Hexadecimal texts come only from the full path below, checked whole.
  if (hex) {
    const double magnitude = read_hexadecimal(text);
    return {magnitude, std::isinf(magnitude) ? std::errc::result_out_of_range : std::errc(), true};
  }
  // strtod rounds decimal texts correctly to nearest, ties to even, in wasi-libc too. It reads
  // more than from_chars (blanks, "inf", "nan", a "0x" prefix), so the callers hand it only texts
  // of the grammar above: the plain path reads no text holding an "x" and the full path has
  // checked the whole text first. It needs a terminated copy. wasi-libc has only the C locale, so
  // the point is always ".". An overflow gives infinity; an underflow gives the rounded subnormal
  // or zero, which from_chars also reads without error or reports as out of range with the
  // magnitude's scale telling which.
  const std::string copy(text);
  char* end = nullptr;
  const double magnitude = std::strtod(copy.c_str(), &end);
  return {magnitude, std::isinf(magnitude) ? std::errc::result_out_of_range : std::errc(),
          end == copy.c_str() + copy.size()};
#endif
}

// parse_number() with the parts handed out when `parts` is not null. Inlined into both entry
// points, so that the one without parts is the plain conversion it always was.
[[gnu::always_inline]] inline Parsed_number parse(std::string_view text, Number_parts* parts) {
  constexpr Parsed_number kSyntax{0, Error_code::number_syntax};
  constexpr Parsed_number kOutOfRange{0, Error_code::out_of_range};

  const bool has_sign = !text.empty() && (text[0] == '+' || text[0] == '-');
  const bool negative = has_sign && text[0] == '-';
  const std::string_view body = text.substr(has_sign ? 1 : 0);

  if (equals_ignoring_case(body, "inf") || equals_ignoring_case(body, "infinity")) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    return {negative ? -kInf : kInf, Error_code::none};
  }
  if (!has_sign && equals_ignoring_case(body, "nan")) {
    return {std::numeric_limits<double>::quiet_NaN(), Error_code::none};
  }

  // The common case first: a plain decimal text. Where std::from_chars reads the whole body as
  // decimal, the body already is one of the decimal forms below: the library's decimal grammar
  // without separators is the same, and it stops short of the end at an "_", an "x", a second
  // point or an exponent without digits, which then take the full path. strtod would read a
  // hexadecimal text here whole, "0x1" without its exponent too, so with strtod those texts
  // take the full path at once. A caller that wants the parts takes the full path too.
#if defined(__cpp_lib_to_chars)
  if (parts == nullptr && !body.empty() && (digit_value(body[0], false) >= 0 || body[0] == '.')) {
#else
  if (parts == nullptr && !body.empty() && (digit_value(body[0], false) >= 0 || body[0] == '.') &&
      body.find_first_of("xX") == std::string_view::npos) {
#endif
    const Reading reading = read_magnitude(body, false);
    if (reading.ec == std::errc() && reading.whole) {
      return {negative ? -reading.magnitude : reading.magnitude, Error_code::none};
    }
  }

  // The grammar. Every form is checked here in full; std::from_chars below only converts.
  const bool hex = body.size() >= 2 && body[0] == '0' && (body[1] == 'x' || body[1] == 'X');
  const std::size_t mantissa_begin = hex ? 2 : 0;
  const Digit_run whole = scan_run(body, mantissa_begin, hex, hex);
  if (!whole.valid) return kSyntax;
  Digit_run fraction;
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
    const Digit_run digits = scan_run(body, pos, false, false);
    if (!digits.valid || digits.digits == 0) return kSyntax;
    exponent = saturated_value(body.substr(pos, digits.end - pos));
    separated = separated || digits.separated;
    if (exponent_negative) exponent = -exponent;
    pos = digits.end;
  } else if (hex) {
    return kSyntax;  // the binary exponent is required
  }
  if (pos != body.size()) return kSyntax;
  if (parts != nullptr) {
    parts->negative = negative;
    parts->hexadecimal = hex;
    parts->mantissa = body.substr(mantissa_begin, fraction.end - mantissa_begin);
    parts->exponent = hex ? 0 : exponent - static_cast<std::int64_t>(fraction.digits);
  }

  // The magnitude, read from the text: the value lies in [2^scale, 2^(scale+1)) for hexadecimal,
  // in [10^scale, 10^(scale+1)) for decimal. Far outside binary64 the answer is known without
  // converting. This also keeps huge exponents away from libstdc++'s hexadecimal reader, which
  // holds the written exponent in an int and adds the exponent bias to it unchecked.
  const Leading_digit lead = leading_digit(whole, fraction);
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
  const Reading reading = read_magnitude(digits, hex);
  if (reading.ec == std::errc::result_out_of_range) {
    // libstdc++ reports an underflow to zero the same way as an overflow and leaves `magnitude`
    // untouched; the scale tells which one it was.
    return scale > 0 ? kOutOfRange : signed_zero(negative);
  }
  if (reading.ec != std::errc() || !reading.whole) return kSyntax;
  return {negative ? -reading.magnitude : reading.magnitude, Error_code::none};
}

}  // namespace

Parsed_number parse_number(std::string_view text) { return parse(text, nullptr); }

Parsed_number parse_number(std::string_view text, Number_parts& parts) {
  return parse(text, &parts);
}

Error Parsed_number::error() const {
  switch (code) {
    case Error_code::none:
      return {};
    case Error_code::out_of_range:
      return Error(code, "value out of range");
    default:
      return Error(code, "parse error");
  }
}
