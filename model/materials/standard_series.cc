// The R20 wire rule and the E24 and E12 part rules, decided on exact decimals.
#include "model/materials/standard_series.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "numeric/decimal_digits.h"

namespace karvesto {

namespace {

// A positive decimal d.ddd × 10^exponent of at most 17 significant digits, held as one integer:
// what the program prints for a computed number (shortest_decimal) or a value of a table.
struct Small_decimal {
  std::uint64_t digits;
  int length;    // 1 to 17 digits
  int exponent;  // of the leading digit
};

int digit_count(std::uint64_t n) {
  int count = 1;
  while (n >= 10) {
    n /= 10;
    ++count;
  }
  return count;
}

// The decimal the program prints for x: the shortest digits that read back as x.
// REQUIRES: x > 0 and finite.
Small_decimal printed(double x) {
  const Shortest_decimal shortest = shortest_decimal(x);
  Small_decimal d{0, static_cast<int>(shortest.length), shortest.exponent};
  for (std::size_t i = 0; i < shortest.length; ++i) {
    d.digits = d.digits * 10 + static_cast<std::uint64_t>(shortest.digits[i] - '0');
  }
  return d;
}

// digits × 10^scale as a Small_decimal. REQUIRES: 0 < digits < 10¹⁷.
Small_decimal table_decimal(std::uint64_t digits, int scale) {
  const int length = digit_count(digits);
  return {digits, length, scale + length - 1};
}

// The digits of a and b padded to the same length; compared they order a and b when their
// exponents are equal.
std::pair<std::uint64_t, std::uint64_t> aligned(const Small_decimal& a, const Small_decimal& b) {
  const int length = std::max(a.length, b.length);
  return {a.digits * kTenPowers[length - a.length], b.digits * kTenPowers[length - b.length]};
}

// −1, 0 or 1 as a is below, equal to or above b.
int compare(const Small_decimal& a, const Small_decimal& b) {
  if (a.exponent != b.exponent) return a.exponent < b.exponent ? -1 : 1;
  const auto [x, y] = aligned(a, b);
  return x < y ? -1 : x > y ? 1 : 0;
}

// digits × 10^e as its nearest binary64, when the decade is carried.
std::optional<double> series_value(int digits, int e) {
  if (e < kSeriesMinExponent || e > kSeriesMaxExponent) return std::nullopt;
  const double d = digits;
  return e >= 0 ? d * kExactTenPowers[e] : d / kExactTenPowers[-e];
}

// The index of the largest value of `series` whose digits, in the decade of x, are not above x's
// (series[0] is 10, the first value of the decade, so one always is).
template <std::size_t N>
std::size_t floor_index(const std::array<int, N>& series, const Small_decimal& x) {
  std::size_t i = 0;
  while (i + 1 < N && compare(table_decimal(series[i + 1], x.exponent - 1), x) <= 0) ++i;
  return i;
}

bool positive_finite(double x) { return x > 0 && x < std::numeric_limits<double>::infinity(); }

// The R20 sizes rise strictly, so that the wire searches (here and in enamelled_wire.cc) halve.
static_assert(std::adjacent_find(kWireMicrometres.begin(), kWireMicrometres.end(),
                                 [](int a, int b) { return a >= b; }) == kWireMicrometres.end());

}  // namespace

std::optional<double> standard_wire_mm(double d_mm) {
  if (std::isnan(d_mm)) return std::nullopt;
  const double thinnest = static_cast<double>(kWireMicrometres.front()) / 1000;
  if (!(d_mm > 0)) return thinnest;
  if (!positive_finite(d_mm)) return std::nullopt;
  const Small_decimal d = printed(d_mm);
  // The first size not below d, found by halving (the sizes rise).
  const auto um =
      std::partition_point(kWireMicrometres.begin(), kWireMicrometres.end(), [&d](int size) {
        return compare(d, table_decimal(static_cast<std::uint64_t>(size), -3)) > 0;
      });
  if (um == kWireMicrometres.end()) return std::nullopt;  // thicker than 5 mm
  return static_cast<double>(*um) / 1000;
}

std::optional<double> nearest_e24(double x) {
  if (!positive_finite(x)) return std::nullopt;
  const Small_decimal d = printed(x);
  const std::size_t i = floor_index(kE24, d);
  const int lo = kE24[i];
  const int hi = i + 1 < kE24.size() ? kE24[i + 1] : 100;
  const Small_decimal lo_decimal = table_decimal(static_cast<std::uint64_t>(lo), d.exponent - 1);
  if (compare(d, lo_decimal) == 0) return series_value(lo, d.exponent - 1);
  // x against √(lo × hi): the digits of x, y ∈ (lo, hi) shifted to L ≥ 2 digits, squared,
  // against lo × hi shifted alike.
  const std::uint64_t y = aligned(d, lo_decimal).first;
  const int shift = std::max(d.length, 2) - 2;
  const Uint128 product = static_cast<Uint128>(lo * hi) * kTenPowers[shift] * kTenPowers[shift];
  if (static_cast<Uint128>(y) * y >= product) {
    return hi == 100 ? series_value(10, d.exponent) : series_value(hi, d.exponent - 1);
  }
  return series_value(lo, d.exponent - 1);
}

std::optional<double> largest_e12_not_above(double bound) {
  if (!positive_finite(bound)) return std::nullopt;
  const Small_decimal d = printed(bound);
  return series_value(kE12[floor_index(kE12, d)], d.exponent - 1);
}

std::optional<double> smallest_e24_not_below(double bound) {
  if (!positive_finite(bound)) return std::nullopt;
  const Small_decimal d = printed(bound);
  if (d.exponent - 1 < kSeriesMinExponent) return series_value(10, kSeriesMinExponent);
  const std::size_t i = floor_index(kE24, d);
  if (compare(d, table_decimal(static_cast<std::uint64_t>(kE24[i]), d.exponent - 1)) == 0) {
    return series_value(kE24[i], d.exponent - 1);
  }
  return i + 1 < kE24.size() ? series_value(kE24[i + 1], d.exponent - 1)
                             : series_value(10, d.exponent);
}

}  // namespace karvesto
