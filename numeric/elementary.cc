#include "numeric/elementary.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>

namespace karvesto {

namespace elementary {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// ln 2 = kLn2Hi + kLn2Lo: the first with 32 significant bits (k × kLn2Hi is exact for |k| < 2^21),
// the second the rest rounded to nearest; ln 2 as a double-double for the products that need it.
constexpr double kLn2Hi = 6.93147180369123816490e-01;  // 0x3FE62E42FEE00000
constexpr double kLn2Lo = 1.90821492927058770002e-10;
constexpr double kInvLn2 = 1.4426950408889634;
// π/2 = kPio2_1 + kPio2_2 + kPio2_3: 31 and 32 significant bits, then the rest rounded.
constexpr double kPio2_1 = 1.57079632673412561417e+00;  // 0x3FF921FB54400000
constexpr double kPio2_2 = 6.07710050630396597660e-11;  // 0x3DD0B4611A600000
constexpr double kPio2_3 = 2.0222662487959506e-21;
constexpr double kTwoOverPi = 0.6366197723675814;
constexpr double kSqrt2 = 1.4142135623730951;

// The integer lanes of Two (numeric/two_lanes.h), for the bits.
using Two_bits = std::int64_t __attribute__((vector_size(16)));

// v as a T: a double, or the same in both lanes of Two.
template <typename T>
T splat(double v) {
  if constexpr (std::is_same_v<T, Two>) {
    return Two{v, v};
  } else {
    return v;
  }
}

// 1.5 × 2^52: v + kShifter, for |v| < 2^51, has the integer nearest v in its last bits.
constexpr double kShifter = 6755399441055744.0;

// The integer nearest v, ties to even, for |v| < 2^51: adding 1.5 × 2^52 leaves the units in the
// sum's last bit, subtracting it again is exact (nearbyint without a call).
template <typename T>
T nearest_integer(T v) {
  return (v + kShifter) - kShifter;
}

// The integers k of both lanes (|k| < 2^51, integers already) as integer lanes: k + kShifter is
// exact, and its bits less kShifter's are k.
Two_bits integer_lanes(Two k) {
  return std::bit_cast<Two_bits>(k + kShifter) - std::bit_cast<std::int64_t>(kShifter);
}

// 2^k for −1022 ≤ k ≤ 1023, from its bits.
double power_of_two(int k) {
  return std::bit_cast<double>(static_cast<std::uint64_t>(k + 1023) << 52);
}

// The same for the integers of both lanes.
Two power_of_two(Two k) { return std::bit_cast<Two>((integer_lanes(k) + 1023) << 52); }

// ---- Double-double arithmetic: a value hi + lo with |lo| ≤ ulp(hi) / 2 ----

template <typename T>
struct Dd_of {
  T hi, lo;
};
using Dd = Dd_of<double>;

// a + b exactly, for any a and b (Knuth's two-sum).
template <typename T>
Dd_of<T> two_sum(T a, T b) {
  const T s = a + b;
  const T bb = s - a;
  return {s, (a - (s - bb)) + (b - bb)};
}

// a + b exactly, for |a| ≥ |b| or a = 0 (Dekker's fast two-sum).
Dd fast_two_sum(double a, double b) {
  const double s = a + b;
  return {s, b - (s - a)};
}

// a = hi + lo with 26 significant bits each (Veltkamp's splitting); |a| < 2^996.
Dd split(double a) {
  const double c = 134217729.0 * a;  // 2^27 + 1
  const double hi = c - (c - a);
  return {hi, a - hi};
}

// a × b exactly, without a fused multiply-add (Dekker's product); |a|, |b| < 2^996.
Dd two_prod(double a, double b) {
  const double p = a * b;
  const Dd x = split(a);
  const Dd y = split(b);
  return {p, ((x.hi * y.hi - p) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo};
}

Dd dd_add(Dd a, Dd b) {
  Dd s = two_sum(a.hi, b.hi);
  const Dd t = two_sum(a.lo, b.lo);
  s = fast_two_sum(s.hi, s.lo + t.hi);
  return fast_two_sum(s.hi, s.lo + t.lo);
}

Dd dd_mul(Dd a, Dd b) {
  const Dd p = two_prod(a.hi, b.hi);
  return fast_two_sum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

// a / b as a double-double.
Dd dd_div(Dd a, Dd b) {
  const double q = a.hi / b.hi;
  const Dd p = two_prod(q, b.hi);
  const double remainder = (((a.hi - p.hi) - p.lo) + a.lo) - q * b.lo;
  return fast_two_sum(q, remainder / b.hi);
}

// ---- Polynomial coefficients, each rounded once from its exact rational ----

// 1/n! for n = 0 … 14.
constexpr std::array<double, 15> kExpTaylor = [] {
  std::array<double, 15> c{};
  double factorial = 1.0;  // exact up to 18!
  for (std::size_t n = 0; n < c.size(); ++n) {
    if (n > 0) factorial *= static_cast<double>(n);
    c[n] = 1.0 / factorial;
  }
  return c;
}();

// (−1)^n / (2n+1)! and (−1)^n / (2n)! for n = 0 … 10.
struct Trig_taylor {
  std::array<double, 11> sin, cos;
};
constexpr Trig_taylor kTrigTaylor = [] {
  Trig_taylor c{};
  double factorial = 1.0;  // (2n)!, exact: n! is a double up to 22!
  for (int n = 0; n <= 10; ++n) {
    if (n > 0) factorial = factorial * (2.0 * n - 1.0) * (2.0 * n);
    const double sign = n % 2 == 0 ? 1.0 : -1.0;
    c.cos[n] = sign / factorial;
    c.sin[n] = sign / (factorial * (2.0 * n + 1.0));
  }
  return c;
}();

// 1/(2k+1) and 1/(2k) for k = 0 … 14 (the second from k = 1), the coefficients of the series of
// ln(1 + f) and of ln Γ's logarithmic terms.
struct Reciprocals {
  std::array<double, 15> odd, even;
};
constexpr Reciprocals kReciprocals = [] {
  Reciprocals c{};
  for (int k = 0; k < 15; ++k) {
    c.odd[k] = 1.0 / (2.0 * k + 1.0);
    c.even[k] = k == 0 ? 0.0 : 1.0 / (2.0 * k);
  }
  return c;
}();

// Horner's rule from c[last] down to c[first]: q = c[last], then q = q × z + c[n] for n = last − 1
// … first, the loop written out (the same operations in the same order, no loop to count).
template <std::size_t First, std::size_t Last, typename T, std::size_t N>
[[gnu::always_inline]] inline T horner(T z, const std::array<double, N>& c) {
  static_assert(First <= Last && Last < N);
  const auto steps = [&]<std::size_t... I>(std::index_sequence<I...>) {
    T q = splat<T>(c[Last]);
    ((q = q * z + c[Last - 1 - I]), ...);
    return q;
  };
  return steps(std::make_index_sequence<Last - First>{});
}

// ---- exp ----

// e^(hi + lo) = mantissa × 2^k, |hi| ≤ 746, |lo| ≤ ulp(hi) / 2: of one value, or of two lanes.
template <typename T>
struct Exp_parts {
  T mantissa, k;
};

template <typename T>
[[gnu::always_inline]] inline Exp_parts<T> exp_parts(T hi, T lo) {
  const T k = nearest_integer(hi * kInvLn2);
  const T t = hi - k * kLn2Hi;  // exact
  const T k_lo = k * kLn2Lo;
  const T r = t - k_lo;
  const T c = ((t - r) - k_lo) + lo;  // what r leaves out of hi + lo − k ln 2
  const T q = horner<2, 14>(r, kExpTaylor);
  const T p = r + (r * r) * q;  // e^r − 1
  // e^(r + c) = (1 + p)(1 + c), c tiny; then × 2^k (by the caller), exact while the result is
  // normal (the mantissa lies in [0.7, 1.42]), ldexp's one rounding below that.
  return {1.0 + (p + (c + c * p)), k};
}

// e^(hi + lo), |lo| ≤ ulp(hi) / 2.
double exp_dd(double hi, double lo) {
  if (std::isnan(hi)) return hi;
  if (hi > 710.0) return kInf;
  if (hi < -746.0) return 0.0;
  const Exp_parts<double> e = exp_parts(hi, lo);
  const int scale = static_cast<int>(e.k);
  if (scale >= -1021 && scale <= 1023) return e.mantissa * power_of_two(scale);
  return std::ldexp(e.mantissa, scale);
}

// ---- log ----

// ln x as a double-double, for positive finite x.
Dd log_dd(double x) {
  // x = m × 2^e, m in [1, 2), from the bits (a subnormal x scaled up by 2^54 first, exactly).
  int e = 0;
  std::uint64_t bits = std::bit_cast<std::uint64_t>(x);
  if (bits < (std::uint64_t{1} << 52)) {
    bits = std::bit_cast<std::uint64_t>(x * 0x1p54);
    e = -54;
  }
  e += static_cast<int>(bits >> 52) - 1023;
  double m =
      std::bit_cast<double>((bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1023} << 52));
  if (m >= kSqrt2) {
    m *= 0.5;
    ++e;
  }
  const double f = m - 1.0;  // exact: m in [√½, √2)
  const Dd s = dd_div({f, 0.0}, two_sum(2.0, f));
  const Dd z = dd_mul(s, s);  // z ≤ 0.0295
  // ln(1 + f) = 2 s (1 + z/3 + z² (1/5 + z/7 + …)); the tail, below 1e-3 of the whole, in double.
  const double tail = horner<2, 13>(z.hi, kReciprocals.odd);
  const Dd third{0.3333333333333333, 1.850371707708594e-17};
  const Dd inner = dd_add(third, {z.hi * tail, 0.0});
  const Dd series = dd_add({1.0, 0.0}, dd_mul(z, inner));
  const Dd log1p = dd_mul({2.0 * s.hi, 2.0 * s.lo}, series);
  const double scale = static_cast<double>(e);
  return dd_add(two_sum(scale * kLn2Hi, scale * kLn2Lo), log1p);
}

// ln(a.hi + a.lo) for a positive finite double-double.
Dd log_dd(Dd a) {
  const Dd l = log_dd(a.hi);
  return dd_add(l, {a.lo / a.hi, 0.0});
}

// ---- pow ----

// x^n for an integer 0 < n ≤ 64 by repeated squaring: in double-double where every partial
// power stays well inside the normal range, else in double (zeros, infinities, near-overflows).
Dd integer_power(double x, unsigned n) {
  int e = 0;
  (void)std::frexp(x, &e);
  const int span = static_cast<int>(n);
  if (std::isfinite(x) && x != 0.0 && (e - 1) * span > -960 && e * span < 960) {
    Dd result{1.0, 0.0};
    Dd base{x, 0.0};
    for (unsigned left = n;;) {
      if (left & 1U) result = dd_mul(result, base);
      left >>= 1U;
      if (left == 0) return result;
      base = dd_mul(base, base);
    }
  }
  double result = 1.0;
  double base = x;
  for (unsigned left = n;;) {
    if (left & 1U) result = result * base;
    left >>= 1U;
    if (left == 0) return {result, 0.0};
    base = base * base;
  }
}

// x^y for finite x > 0, x ≠ 1, finite y.
double positive_power(double x, double y) {
  const Dd l = log_dd(x);
  const double estimate = y * l.hi;
  if (estimate > 1000.0) return kInf;
  if (estimate < -1000.0) return 0.0;
  Dd p = two_prod(y, l.hi);
  p = fast_two_sum(p.hi, p.lo + y * l.lo);
  return exp_dd(p.hi, p.lo);
}

// ---- sin, cos ----

// r + rr = x − k π/2, and k mod 4.
struct Reduced {
  double r, rr;
  int quadrant;
};

// x − k π/2 as a double-double, for an integer k: of one value, or of two lanes.
template <typename T>
[[gnu::always_inline]] inline Dd_of<T> reduce_by(T x, T k) {
  const T a = x - k * kPio2_1;                    // exact while |k| < 2^22
  const Dd_of<T> b = two_sum(a, -(k * kPio2_2));  // k × kPio2_2 exact while |k| < 2^21
  return two_sum(b.hi, b.lo - k * kPio2_3);
}

[[gnu::always_inline]] inline Reduced reduce(double x) {
  const double v = x * kTwoOverPi;
  double k = 0.0;
  int quadrant = 0;
  if (std::fabs(v) < 0x1p50) {
    k = nearest_integer(v);
    quadrant = static_cast<int>(static_cast<std::int64_t>(k) & 3);
  } else {  // far beyond the accurate range: the same bits still, by exact operations
    k = std::nearbyint(v);
    quadrant = static_cast<int>(k - 4.0 * std::floor(k / 4.0));
  }
  const Dd r = reduce_by(x, k);
  return {r.hi, r.lo, quadrant};
}

// sin(r + rr) and cos(r + rr) for |r| ≤ π/4 (a little more), |rr| ≤ ulp(r): of one value, or of
// two lanes.
template <typename T>
T sin_kernel(T r, T rr) {
  const T z = r * r;
  const T q = horner<1, 10>(z, kTrigTaylor.sin);
  return r + ((r * z) * q + rr * (1.0 - 0.5 * z));
}

template <typename T>
T cos_kernel(T r, T rr) {
  const T z = r * r;
  const T q = horner<2, 10>(z, kTrigTaylor.cos);
  const T half_z = 0.5 * z;
  const T w = 1.0 - half_z;
  return w + (((1.0 - w) - half_z) + ((z * z) * q - r * rr));
}

// sin x and cos x from s = sin r and c = cos r, x = k π/2 + r, k in `quadrant` mod 4.
[[gnu::always_inline]] inline Sin_cos in_quadrant(double s, double c, std::int64_t quadrant) {
  switch (quadrant) {
    case 0:
      return {s, c};
    case 1:
      return {c, -s};
    case 2:
      return {-s, -c};
    default:
      return {-c, s};
  }
}

// ---- Γ(x + ½) / Γ(x + 1) ----

// The Bernoulli sum of Stirling's series, Σ B_2n / (2n (2n−1) z^(2n−1)), n = 1 … 8; for z ≥ 10
// the first term left out, (43867 / 244188) / z^17, is below 1.8e-18.
double stirling_sum(double z) {
  const double w = 1.0 / (z * z);
  const double q =
      1.0 / 12.0 -
      w * (1.0 / 360.0 -
           w * (1.0 / 1260.0 -
                w * (1.0 / 1680.0 -
                     w * (1.0 / 1188.0 -
                          w * (691.0 / 360360.0 - w * (1.0 / 156.0 - w * (3617.0 / 122400.0)))))));
  return q / z;
}

constexpr double kStirlingFrom = 10.0;

}  // namespace

double exp(double x) { return exp_dd(x, 0.0); }

double log(double x) {
  if (std::isnan(x)) return x;
  if (x < 0.0) return kNaN;
  if (x == 0.0) return -kInf;
  if (x == kInf) return kInf;
  return log_dd(x).hi;
}

double pow(double x, double y) {
  if (y == 0.0 || x == 1.0) return 1.0;
  if (std::isnan(x) || std::isnan(y)) return x + y;
  if (std::isinf(y)) {
    const double ax = std::fabs(x);
    if (ax == 1.0) return 1.0;
    return (ax < 1.0) == (y < 0.0) ? kInf : 0.0;
  }
  const bool integer = std::floor(y) == y;
  if (integer && std::fabs(y) <= 64.0) {
    const Dd power = integer_power(x, static_cast<unsigned>(std::fabs(y)));
    if (y > 0.0) return power.hi;
    if (power.lo == 0.0) return 1.0 / power.hi;
    return dd_div({1.0, 0.0}, power).hi;
  }
  const bool odd = integer && std::fabs(y) < 9007199254740992.0 && std::floor(y / 2.0) != y / 2.0;
  if (x == 0.0) {
    if (y < 0.0) return odd ? 1.0 / x : kInf;
    return odd ? x : 0.0;
  }
  if (std::isinf(x)) {
    if (x > 0.0) return y > 0.0 ? kInf : 0.0;
    if (y > 0.0) return odd ? -kInf : kInf;
    return odd ? -0.0 : 0.0;
  }
  if (x < 0.0) {
    if (!integer) return kNaN;
    const double magnitude = positive_power(-x, y);
    return odd ? -magnitude : magnitude;
  }
  return positive_power(x, y);
}

double sin(double x) {
  if (!std::isfinite(x)) return kNaN;
  if (std::fabs(x) < 0x1p-26) return x;  // x − x³/6 rounds to x; keeps the sign of zero
  const Reduced t = reduce(x);
  switch (t.quadrant) {
    case 0:
      return sin_kernel(t.r, t.rr);
    case 1:
      return cos_kernel(t.r, t.rr);
    case 2:
      return -sin_kernel(t.r, t.rr);
    default:
      return -cos_kernel(t.r, t.rr);
  }
}

double cos(double x) {
  if (!std::isfinite(x)) return kNaN;
  const Reduced t = reduce(x);
  switch (t.quadrant) {
    case 0:
      return cos_kernel(t.r, t.rr);
    case 1:
      return -sin_kernel(t.r, t.rr);
    case 2:
      return -cos_kernel(t.r, t.rr);
    default:
      return sin_kernel(t.r, t.rr);
  }
}

Sin_cos sin_cos(double x) {
  if (!std::isfinite(x)) return {kNaN, kNaN};
  const Reduced t = reduce(x);
  const double s = sin_kernel(t.r, t.rr);
  const double c = cos_kernel(t.r, t.rr);
  // sin keeps a tiny x as it is (and the sign of zero), as sin() does (k = 0 there).
  if (std::fabs(x) < 0x1p-26) return {x, c};
  return in_quadrant(s, c, t.quadrant);
}

Exp_sin_cos exp_sin_cos_pair(Two x) {
  // Both results of exp normal (k within [−1021, 1023]) and |x| from 2^−26 on (below it sin keeps
  // x; |x| ≤ 709 lies well within the plain reduction, |x × 2/π| < 2^50): side by side, as exp()
  // and sin_cos() go for each; else each by those.
  const double a0 = std::fabs(x[0]);
  const double a1 = std::fabs(x[1]);
  if (!(x[0] >= -708.0 && x[0] <= 709.0 && x[1] >= -708.0 && x[1] <= 709.0 && a0 >= 0x1p-26 &&
        a1 >= 0x1p-26)) {
    const Sin_cos first = sin_cos(x[0]);
    const Sin_cos second = sin_cos(x[1]);
    return {Two{exp(x[0]), exp(x[1])}, Two{first.sin, second.sin}, Two{first.cos, second.cos}};
  }
  const Exp_parts<Two> e = exp_parts(x, Two{0.0, 0.0});
  const Two k = nearest_integer(x * kTwoOverPi);
  const Dd_of<Two> r = reduce_by(x, k);
  const Two s = sin_kernel(r.hi, r.lo);
  const Two c = cos_kernel(r.hi, r.lo);
  const Two_bits quadrant = integer_lanes(k) & 3;
  const Sin_cos first = in_quadrant(s[0], c[0], quadrant[0]);
  const Sin_cos second = in_quadrant(s[1], c[1], quadrant[1]);
  return {e.mantissa * power_of_two(e.k), Two{first.sin, second.sin}, Two{first.cos, second.cos}};
}

double gamma_half_ratio(double x) {
  if (std::isnan(x) || x <= -0.5) return kNaN;
  if (x == kInf) return 0.0;
  // Γ(a) = Γ(a + N) / Π (a + i), i < N: shift a = x + ½ and b = x + 1 up to A = a + N ≥ 10 and
  // B = A + ½, the products and the shifted arguments kept exactly enough in double-double.
  const double shift = x < kStirlingFrom ? std::ceil(kStirlingFrom - x) : 0.0;
  Dd product_a{1.0, 0.0};
  Dd product_b{1.0, 0.0};
  for (double i = 0.0; i < shift; i += 1.0) {
    product_a = dd_mul(product_a, two_sum(x, 0.5 + i));
    product_b = dd_mul(product_b, two_sum(x, 1.0 + i));
  }
  const Dd a = two_sum(x, 0.5 + shift);
  const double b = a.hi + 0.5;
  // ln Γ(A) − ln Γ(A + ½) = (A − ½) ln A − A ln(A + ½) + ½ + S(A) − S(A + ½)
  //                      = −½ ln A + (½ − A ln(1 + u)) + S(A) − S(B),  u = 1 / (2A),
  // with ½ − A ln(1 + u) = Σ_{k≥2} (−1)^k u^(k−1) / (2k) (u ≤ 1/20: 14 terms).
  const double u = 1.0 / (2.0 * a.hi);
  double series = kReciprocals.even[14];
  for (int k = 13; k >= 2; --k) series = kReciprocals.even[k] - u * series;
  series = series * u;
  const double small = series + (stirling_sum(a.hi) - stirling_sum(b));
  // Γ(a) / Γ(b) = e^(ln Γ(A) − ln Γ(B)) × Π (b + i) / Π (a + i), whose two logarithms are one:
  // −½ ln A + ln(Pb / Pa) = ½ ln((Pb / Pa)² / A).
  const Dd quotient = dd_div(product_b, product_a);
  const Dd l = log_dd(dd_div(dd_mul(quotient, quotient), a));
  const Dd exponent = dd_add({0.5 * l.hi, 0.5 * l.lo}, {small, 0.0});
  return exp_dd(exponent.hi, exponent.lo);
}

}  // namespace elementary

}  // namespace karvesto
