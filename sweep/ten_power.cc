/*
 * Scales the exponent down, sums a short series and squares the result back up, with values held
 * as unevaluated hi + lo pairs. Compiler options that reassociate floating-point arithmetic would
 * cancel the lo parts to zero.
 */
#include "sweep/ten_power.h"

#include <cmath>

namespace {

struct Pair {
  double hi, lo;  // the value hi + lo, |lo| at most half an ulp of hi
};

// Exact only when a is zero or |a| >= |b|; two_sum takes either order.
Pair quick_two_sum(double a, double b) {
  const double s = a + b;
  return {s, b - (s - a)};
}

Pair two_sum(double a, double b) {
  const double s = a + b;
  const double v = s - a;
  return {s, (a - (s - v)) + (b - v)};
}

Pair add(Pair a, Pair b) {
  const Pair s = two_sum(a.hi, b.hi);
  const Pair t = two_sum(a.lo, b.lo);
  Pair u = quick_two_sum(s.hi, s.lo + t.hi);
  return quick_two_sum(u.hi, u.lo + t.lo);
}

// The fma recovers the rounding error of the high product; a.lo * b.lo is too small to keep.
Pair mul(Pair a, Pair b) {
  const double p = a.hi * b.hi;
  const double e = std::fma(a.hi, b.hi, -p);
  return quick_two_sum(p, e + (a.hi * b.lo + a.lo * b.hi));
}

Pair mul(Pair a, double b) {
  const double p = a.hi * b;
  const double e = std::fma(a.hi, b, -p);
  return quick_two_sum(p, e + a.lo * b);
}

// Long division: each further quotient comes from the remainder left by the one before.
Pair div(Pair a, double b) {
  const double q1 = a.hi / b;
  const Pair r = add(a, mul(Pair{q1, 0}, -b));
  const double q2 = r.hi / b;
  const Pair r2 = add(r, mul(Pair{q2, 0}, -b));
  const double q3 = r2.hi / b;
  return add(quick_two_sum(q1, q2), Pair{q3, 0});
}

constexpr Pair kLn10 = {0x1.26bb1bbb55516p+1, -0x1.f48ad494ea3e9p-53};
constexpr int kHalvings = 10;
constexpr int kTerms = 12;

}  // namespace

double ten_power(std::uint64_t r, std::uint64_t n, bool negative) {
  if (r == 0) return 1;
  Pair y = div(mul(kLn10, static_cast<double>(r)), static_cast<double>(n));
  if (negative) y = {-y.hi, -y.lo};
  const Pair z = {std::ldexp(y.hi, -kHalvings), std::ldexp(y.lo, -kHalvings)};
  // Horner: 1 + z(1 + z/2(1 + z/3(...))).
  Pair sum = {1, 0};
  for (int k = kTerms; k >= 1; --k) sum = add(Pair{1, 0}, div(mul(sum, z), k));
  // Undoes the scaling: for r/n = 1/2, z is about 0.001124 and ten squarings of e^z give about
  // 3.1623.
  for (int i = 0; i < kHalvings; ++i) sum = mul(sum, sum);
  return sum.hi + sum.lo;
}
