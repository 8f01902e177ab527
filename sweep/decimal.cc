#include "sweep/decimal.h"

#include <charconv>
#include <cmath>
#include <cstddef>

#include "options/number_syntax.h"

namespace {

// Drops leading and trailing zeros from d.digits, moving the exponent with the trailing ones.
void normalise(Decimal& d) {
  const std::size_t first = d.digits.find_first_not_of('0');
  if (first == std::string::npos) {
    d.digits.clear();
    d.exponent = 0;
    return;
  }
  const std::size_t last = d.digits.find_last_not_of('0');
  d.exponent += static_cast<std::int64_t>(d.digits.size() - 1 - last);
  d.digits = d.digits.substr(first, last + 1 - first);
}

// The binary64 value written out in full: at most 767 significant digits.
Decimal exact_binary(double value) {
  Decimal d;
  d.negative = std::signbit(value);
  if (value == 0) return d;
  char text[1100];
  const auto [end, ec] =
      std::to_chars(text, text + sizeof text, std::fabs(value), std::chars_format::scientific, 800);
  (void)ec;  // 1100 bytes hold 800 digits and any exponent
  const std::string_view all(text, static_cast<std::size_t>(end - text));
  const std::size_t e = all.find('e');
  d.digits.push_back(all[0]);
  if (e > 2) d.digits.append(all.substr(2, e - 2));
  std::int64_t power = 0;
  std::from_chars(all.data() + e + 2, all.data() + all.size(), power);
  if (all[e + 1] == '-') power = -power;
  d.exponent = power - static_cast<std::int64_t>(d.digits.size() - 1);
  normalise(d);
  return d;
}

}  // namespace

Decimal exact_decimal(const Number_parts& parts, double parsed) {
  if (parts.hexadecimal) return exact_binary(parsed);
  Decimal d;
  d.negative = parts.negative;
  d.exponent = parts.exponent;
  for (const char c : parts.mantissa) {
    if (c >= '0' && c <= '9') d.digits.push_back(c);  // "." and "_" change nothing here
  }
  normalise(d);
  return d;
}

double to_double(bool negative, std::string_view digits, std::int64_t exponent) {
  // "-digits" "e" exponent, then the reader of the number syntax.
  char small[96];
  std::string large;
  char* out = small;
  const std::size_t size = digits.size() + 2 + 21;
  if (size > sizeof small) {
    large.resize(size);
    out = large.data();
  }
  char* const begin = out;
  if (negative) *out++ = '-';
  if (digits.empty()) {
    *out++ = '0';
  } else {
    digits.copy(out, digits.size());
    out += digits.size();
  }
  *out++ = 'e';
  out = std::to_chars(out, begin + size, exponent).ptr;
  const Parsed_number number = parse_number({begin, static_cast<std::size_t>(out - begin)});
  if (number.code == Error_code::out_of_range) {
    return negative ? -HUGE_VAL : HUGE_VAL;
  }
  return number.value;
}
