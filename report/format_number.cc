#include "report/format_number.h"

#include <cmath>
#include <cstring>

#include "numeric/decimal_digits.h"

using karvesto::Shortest_decimal;
using karvesto::shortest_decimal;

namespace {

// Appends `count` copies of `c` at `out`; returns the end.
char* fill(char* out, std::size_t count, char c) {
  std::memset(out, c, count);
  return out + count;
}

char* copy(char* out, const char* from, std::size_t count) {
  std::memcpy(out, from, count);
  return out + count;
}

}  // namespace

Number_text format_number(double x) {
  Number_text text;
  char* out = text.bytes;
  if (std::isnan(x)) {
    out = copy(out, "NaN", 3);
  } else if (std::isinf(x)) {
    out = copy(out, x > 0 ? "+Inf" : "-Inf", 4);
  } else {
    if (std::signbit(x)) *out++ = '-';
    const double magnitude = std::fabs(x);
    if (magnitude == 0) {
      *out++ = '0';
    } else {
      // The shortest round-trip digits, from the library in scientific form. The plain form is
      // laid out from them here: the library's fixed notation would give it directly, but its
      // code path touches about 140 KiB more of the binary at run time.
      const Shortest_decimal d = shortest_decimal(magnitude);
      const char* const digits = d.digits;
      const std::size_t n = d.length;
      const int e = d.exponent;

      if (e >= 6 || e < -4) {
        // Exponent form: the library's text already is it ("1e+06", "1.2e-05", "1e+100").
        out = copy(out, d.text, d.size);
      } else if (e >= 0) {
        const std::size_t whole = static_cast<std::size_t>(e) + 1;
        if (n <= whole) {
          out = copy(out, digits, n);
          out = fill(out, whole - n, '0');
        } else {
          out = copy(out, digits, whole);
          *out++ = '.';
          out = copy(out, digits + whole, n - whole);
        }
      } else {
        out = copy(out, "0.", 2);
        out = fill(out, static_cast<std::size_t>(-e - 1), '0');
        out = copy(out, digits, n);
      }
    }
  }
  text.size = static_cast<std::size_t>(out - text.bytes);
  return text;
}
