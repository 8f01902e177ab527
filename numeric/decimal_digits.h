// The decimal pieces of binary64 numbers that the model and every layer above it share, each
// defined here once:
//   Uint128, Int128       the compiler's 128-bit integers (a GNU extension of g++ and clang)
//   kTenPowers            10^0 to 10^19, every power of ten a 64-bit unsigned integer holds
//   kExactTenPowers       10^0 to 10^22, every power of ten a binary64 holds exactly, so that an
//                         integer below 2^53 times or over one of them is one correctly rounded
//                         operation
//   shortest_decimal(x)   the decimal the programs print for x: the shortest digits that read back
//                         as the same binary64 (std::to_chars, ties to the nearest, then to the
//                         even last digit), as the library's scientific text "d[.ddd]e±XX[X]" and
//                         as its significant digits and the power of ten of the first one
#ifndef KARVESTO2INV_NUMERIC_DECIMAL_DIGITS_H_
#define KARVESTO2INV_NUMERIC_DECIMAL_DIGITS_H_

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>

namespace karvesto {

__extension__ typedef unsigned __int128 Uint128;
__extension__ typedef __int128 Int128;

inline constexpr std::array<std::uint64_t, 20> kTenPowers = [] {
  std::array<std::uint64_t, 20> powers{};
  std::uint64_t power = 1;
  for (std::uint64_t& entry : powers) {
    entry = power;
    power *= 10;  // wraps once, after the last
  }
  return powers;
}();

inline constexpr std::array<double, 23> kExactTenPowers = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

struct Shortest_decimal {
  char text[32];       // std::to_chars' scientific text; "1.7976931348623157e+308" has 23 bytes
  std::size_t size;    // of text
  char digits[17];     // the significant digits, no point
  std::size_t length;  // 1 to 17
  int exponent;        // the power of ten of the first digit
};

// REQUIRES: x is finite and above zero.
inline Shortest_decimal shortest_decimal(double x) {
  Shortest_decimal d;
  const auto [end, ec] =
      std::to_chars(d.text, d.text + sizeof d.text, x, std::chars_format::scientific);
  (void)ec;  // 32 bytes hold every value
  d.size = static_cast<std::size_t>(end - d.text);
  // Counted in locals: a store through a char may alias any member, which would keep them in
  // memory.
  std::size_t length = 0;
  const char* s = d.text;
  for (; *s != 'e'; ++s) {
    if (*s != '.') d.digits[length++] = *s;
  }
  ++s;  // past 'e'
  const bool negative = *s++ == '-';
  int e = 0;
  for (; s != end; ++s) e = e * 10 + (*s - '0');
  d.length = length;
  d.exponent = negative ? -e : e;
  return d;
}

}  // namespace karvesto

#endif  // KARVESTO2INV_NUMERIC_DECIMAL_DIGITS_H_
