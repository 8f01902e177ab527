// The number rule of the report: how one binary64 value is printed.
//
//   NaN (any sign, any payload)  "NaN"
//   +infinity / -infinity        "+Inf" / "-Inf"
//   zero                         "0" / "-0"
//   0.0001 <= |x| < 1000000      plain form: "3800", "0.5625", "0.0001", "14.5125"
//   any other finite x           exponent form: "1e+06", "1.234567e+06", "1.2e-05", "1e+100"
//
// The digits are the shortest that read back to the same binary64 value (ties to the nearest, then
// to the even last digit). A finite number gets a sign only when negative; the exponent has at
// least two digits; there are no trailing zeros, no grouping, and the point is always "." whatever
// the locale.
#ifndef KARVESTO2INV_REPORT_FORMAT_NUMBER_H_
#define KARVESTO2INV_REPORT_FORMAT_NUMBER_H_

#include <cstddef>
#include <string_view>

// A rendered number, held by value: the longest rendering, "-1.7976931348623157e+308", has 24
// bytes.
struct Number_text {
  char bytes[32];
  std::size_t size;
  std::string_view view() const { return {bytes, size}; }
};

Number_text format_number(double x);

#endif  // KARVESTO2INV_REPORT_FORMAT_NUMBER_H_
