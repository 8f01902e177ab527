// Exact decimal values of number texts, and back to binary64.
//
// A Decimal is sign · digits · 10^exponent with `digits` a run of decimal digits without leading or
// trailing zeros; an empty run is zero. exact_decimal() gives the exact value a text of the number
// syntax (options/number_syntax.h) stands for, from the parts parse_number() scanned:
//   decimal texts      their written value: "0.1" is 1·10^-1 exactly, "1_000e-3" is 1·10^0
//   hexadecimal texts  the binary64 value they read as, written out in full (a binary fraction is
//                      a decimal fraction too): "0x1p-2" is 25·10^-2
// The number syntax reads exponents with saturation past ±10^15, far beyond anything that can be
// aligned or converted.
// to_double() converts sign · digits · 10^exponent with the conversion of parse_number: the
// nearest binary64, ties to even; an underflow gives a zero or subnormal, an overflow infinity.
#ifndef KARVESTO2INV_SWEEP_DECIMAL_H_
#define KARVESTO2INV_SWEEP_DECIMAL_H_

#include <cstdint>
#include <string>
#include <string_view>

struct Decimal {
  bool negative = false;
  std::string digits;         // no leading or trailing zeros; empty for zero
  std::int64_t exponent = 0;  // of the last digit

  bool is_zero() const { return digits.empty(); }
  // The power of ten of the leading digit. REQUIRES: !is_zero().
  std::int64_t leading_power() const {
    return exponent + static_cast<std::int64_t>(digits.size()) - 1;
  }
};

struct Number_parts;

// REQUIRES: parse_number(text, parts) accepted a text and gave the finite value `parsed`.
Decimal exact_decimal(const Number_parts& parts, double parsed);

// The binary64 nearest to (negative ? -1 : 1) · digits · 10^exponent; `digits` may have leading
// zeros and may be empty (zero).
double to_double(bool negative, std::string_view digits, std::int64_t exponent);

#endif  // KARVESTO2INV_SWEEP_DECIMAL_H_
