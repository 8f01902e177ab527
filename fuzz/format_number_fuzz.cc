// Fuzz target: the number rule of the report, on the binary64 value that the first eight input
// bytes hold (missing bytes are zero), so every bit pattern occurs: both zeros, subnormals, both
// infinities and NaNs with any sign and payload.
//
//   NaN          "NaN"; the infinities "+Inf" and "-Inf"
//   finite       "-" exactly when the sign bit is set; the text reads back to the same bits by
//                std::from_chars and by the option's own number syntax
//   form         plain exactly for zero and for 0.0001 <= |x| < 1000000; plain is digits with at
//                most one point, no superfluous zero in front and none at the end of a fraction;
//                exponent form is d[.ddd]e±XX[X] with a nonzero first digit, no trailing zero in
//                the fraction and at least two exponent digits without a superfluous zero
//   shortest     with n significant digits, no decimal of n - 1 significant digits reads back to
//                the value: neither the nearest one (printf's rounding) nor its neighbours
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <system_error>

#include "fuzz/property.h"
#include "options/number_syntax.h"
#include "report/format_number.h"

namespace {

double g_value;

[[noreturn]] void fail(const char* property, std::string_view text) {
  std::uint64_t bits;
  std::memcpy(&bits, &g_value, sizeof bits);
  std::fprintf(stderr, "\nvalue: %.17g (bits %016llx)", g_value,
               static_cast<unsigned long long>(bits));
  violated(property, std::string_view(reinterpret_cast<const char*>(&g_value), sizeof g_value),
           "text", text);
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool all_digits(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text) {
    if (!is_digit(c)) return false;
  }
  return true;
}

bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Whether the decimal text `text` reads back to exactly `magnitude`.
bool reads_back(const std::string& text, double magnitude) {
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() && same_bits(value, magnitude);
}

// The decimal "d.ddde<exponent>" with the digits `digits` moved by one unit in their last place,
// up or down, carrying into the exponent at a power of ten ("9.9e3" up is "1.0e4", "1.0e4" down
// is "9.9e3").
std::string step(std::string digits, int exponent, bool up) {
  std::size_t i = digits.size();
  if (up) {
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    if (i == 0) {
      digits[0] = '1';
      ++exponent;
    } else {
      ++digits[i - 1];
    }
  } else {
    while (i > 0 && digits[i - 1] == '0') digits[--i] = '9';
    --digits[i - 1];  // digits[0] is nonzero, so the borrow stops
    if (digits[0] == '0') {
      digits = std::string(digits.size(), '9');
      --exponent;
    }
  }
  std::string text(1, digits[0]);
  if (digits.size() > 1) text.append(".").append(digits, 1);
  return text.append("e").append(std::to_string(exponent));
}

// Whether some decimal of `count` significant digits reads back to `magnitude`.
// REQUIRES: 1 <= count <= 17, magnitude finite and positive.
bool shorter_reads_back(double magnitude, int count) {
  char nearest[48];
  std::snprintf(nearest, sizeof nearest, "%.*e", count - 1, magnitude);
  if (reads_back(nearest, magnitude)) return true;
  std::string digits;
  const char* s = nearest;
  for (; *s != 'e'; ++s) {
    if (*s != '.') digits.push_back(*s);
  }
  const int exponent = std::atoi(s + 1);
  return reads_back(step(digits, exponent, true), magnitude) ||
         reads_back(step(digits, exponent, false), magnitude);
}

void check_plain(std::string_view magnitude) {
  const std::size_t point = magnitude.find('.');
  const std::string_view whole = magnitude.substr(0, point);
  if (!all_digits(whole) || (whole.size() > 1 && whole[0] == '0')) {
    fail("plain form with a bad integer part", magnitude);
  }
  if (point != std::string_view::npos) {
    const std::string_view fraction = magnitude.substr(point + 1);
    if (!all_digits(fraction) || fraction.back() == '0')
      fail("plain form with a bad fraction", magnitude);
  }
}

void check_exponent_form(std::string_view magnitude) {
  const std::size_t e = magnitude.find('e');
  const std::string_view mantissa = magnitude.substr(0, e);
  if (mantissa.empty() || !is_digit(mantissa[0]) || mantissa[0] == '0') {
    fail("exponent form without a nonzero first digit", magnitude);
  }
  if (mantissa.size() > 1) {
    const std::string_view fraction = mantissa.substr(1);
    if (fraction.size() < 2 || fraction[0] != '.' || !all_digits(fraction.substr(1)) ||
        fraction.back() == '0') {
      fail("exponent form with a bad fraction", magnitude);
    }
  }
  const std::string_view exponent = magnitude.substr(e + 1);
  if (exponent.size() < 3 || (exponent[0] != '+' && exponent[0] != '-') ||
      !all_digits(exponent.substr(1)) || (exponent.size() > 3 && exponent[1] == '0')) {
    fail("exponent form with a bad exponent", magnitude);
  }
}

// The significant digits of a finite nonzero rendering: no leading or trailing zeros.
std::string significant_digits(std::string_view magnitude) {
  std::string digits;
  for (const char c : magnitude.substr(0, magnitude.find('e'))) {
    if (is_digit(c) && (c != '0' || !digits.empty())) digits.push_back(c);
  }
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  return digits;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  unsigned char bytes[sizeof(double)] = {};
  std::memcpy(bytes, data, size < sizeof bytes ? size : sizeof bytes);
  std::memcpy(&g_value, bytes, sizeof g_value);
  const double x = g_value;
  const Number_text rendered = format_number(x);
  const std::string_view text = rendered.view();

  if (std::isnan(x)) {
    if (text != "NaN") fail("a NaN does not render as \"NaN\"", text);
    return 0;
  }
  if (std::isinf(x)) {
    if (text != (x > 0 ? "+Inf" : "-Inf"))
      fail("an infinity does not render as \"+Inf\"/\"-Inf\"", text);
  } else {
    const bool minus = !text.empty() && text[0] == '-';
    if (minus != std::signbit(x)) fail("the minus sign does not follow the sign bit", text);
    const std::string_view magnitude = text.substr(minus ? 1 : 0);
    const double size_of_x = std::fabs(x);
    const bool plain_expected = size_of_x == 0 || (size_of_x >= 0.0001 && size_of_x < 1e6);
    const bool plain = magnitude.find('e') == std::string_view::npos;
    if (plain != plain_expected) fail("the form does not follow the magnitude", text);
    if (plain) {
      check_plain(magnitude);
    } else {
      check_exponent_form(magnitude);
    }
    if (!reads_back(std::string(text), x))
      fail("std::from_chars does not read the text back", text);
    if (size_of_x != 0) {
      const std::string digits = significant_digits(magnitude);
      const int count = static_cast<int>(digits.size());
      if (count < 1 || count > 17) fail("not 1 to 17 significant digits", text);
      if (count > 1 && shorter_reads_back(size_of_x, count - 1)) {
        fail("fewer significant digits would read back too", text);
      }
    }
  }
  const Parsed_number parsed = parse_number(text);
  if (parsed.code != Error_code::none || !same_bits(parsed.value, x)) {
    fail("the number syntax of the options does not read the text back", text);
  }
  return 0;
}
