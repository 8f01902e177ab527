// 10^(r/n) for the points between decades, the same bits on every machine.
//
// The power is evaluated in double-double arithmetic (pairs of binary64 carrying about 106 bits)
// from the four basic operations and fused multiply-adds only, all correctly rounded by IEEE 754,
// and no function of the C library's mathematics, whose last bit differs between libraries:
//   y = r · ln 10 / n                      (ln 10 as a double-double constant)
//   exp(y) = (Σ_{k=0..12} (y/1024)^k / k!)^(2^10)
// The sum and the ten squarings keep a relative error below 10^-28, and the double-double result
// is rounded once to the nearest binary64. `negative` gives 10^(-r/n).
#ifndef KARVESTO2INV_SWEEP_TEN_POWER_H_
#define KARVESTO2INV_SWEEP_TEN_POWER_H_

#include <cstdint>

// REQUIRES: 0 <= r < n <= 2^53.
double ten_power(std::uint64_t r, std::uint64_t n, bool negative);

#endif  // KARVESTO2INV_SWEEP_TEN_POWER_H_
