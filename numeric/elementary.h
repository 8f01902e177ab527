// The elementary functions of the model: e^x, ln x, x^y, sin x, cos x and the ratio of gamma
// functions Γ(x + ½) / Γ(x + 1), built from IEEE basic operations alone.
//
// Why our own: the programs and the page must print the same digits (the page's module tests
// compare its cells with the native sweep's, byte for byte), so these functions must give the same
// bits natively and in WebAssembly. glibc (native, which also picks variants with fused
// multiply-adds at run time) and wasi-libc (the module's, derived from musl) round them differently
// in the last bit now and then. musl's functions compiled natively (Debian's musl 1.2.3) gave the
// same bits as wasi-libc's (clang 14, run under Node's WASI) on 900,000 arguments from nine of the
// model's ranges, where glibc's differed in eight, rounded better (0.5 ulp; 0.04-0.12 % of results
// not correctly rounded, against 9 % of ours for exp and pow) and faster (log 13x, pow 7x); but
// Debian ships them only inside musl's libc.a (its libm.a is empty): a glibc program would have to
// take some twenty of its private objects and rename every symbol, because glibc's static libm
// defines the same internal names (__math_oflow, __exp_data, __log_data, __pow_log_data) with other
// layouts: a name left unrenamed clashes, or binds musl's code to glibc's tables. The build would
// depend on another library's private file and symbol names, and the same bits on two packages
// (musl, wasi-libc) updated each on its own. No correctly rounded library (CRlibm, CORE-MATH) is
// packaged by Debian; SLEEF is, natively only and not correctly rounded. So these are written with
// +, −, ×, ÷ and exact operations only (a double's exponent and mantissa read from its bits,
// scaling by a power of two, floor and nearbyint), each correctly rounded on every IEEE target, and
// compiled with -ffp-contract=off (no fused multiply-add): both builds give the same bits by
// construction, and the golden bits of tests/elementary_test.cc hold them natively.
//
// Methods (J.-M. Muller, "Elementary Functions: Algorithms and Implementation", 3rd ed., 2016;
// W. J. Cody, W. Waite, "Software Manual for the Elementary Functions", 1980; T. J. Dekker, "A
// floating-point technique for extending the available precision", Numer. Math. 18, 1971):
// - exp: x = k ln 2 + r, |r| ≤ ln 2 / 2, with ln 2 in two parts whose first has trailing zero bits
//   (k × ln2_hi exact), e^r by its Taylor polynomial of degree 14 added to 1 last, then × 2^k.
// - log: x = m × 2^e with m in [√½, √2), f = m − 1 (exact), s = f / (2 + f) and
//   ln(1 + f) = 2 s (1 + s²/3 + s⁴/5 + …), the leading terms in double-double arithmetic
//   (Dekker's exact sum and product, Veltkamp's splitting), plus e × ln 2 in two parts.
// - pow: an integer y with |y| ≤ 64 by repeated squaring in double-double (so 2² is exactly 4);
//   otherwise e^(y ln x) with ln x in double-double and y × ln x by Dekker's exact product; the
//   special cases of IEEE 754 / C99 pow (x or y zero, infinite or NaN, x = 1, x < 0).
// - sin, cos: x = k π/2 + r with π/2 in three parts (Cody and Waite), the first two with trailing
//   zero bits, so the reduction is accurate while |k| < 2^20, that is |x| < 1.6e6; beyond that it
//   loses accuracy progressively but still gives the same bits on every target. Taylor kernels
//   of degree 21 (sin) and 20 (cos) on |r| ≤ π/4, the quadrant from k mod 4.
// - Γ(x + ½) / Γ(x + 1): both arguments shifted up by N (to at least 10) with the shift's products
//   in double-double, then ln Γ(A) − ln Γ(A + ½) by Stirling's series with the two logarithmic
//   terms subtracted analytically: −½ ln A + Σ_{k≥2} (−1)^k u^(k−1) / (2k), u = 1 / (2A), plus the
//   difference of the two Bernoulli sums (eight terms each); one exp of the double-double sum.
//
// Accuracy, measured against the x87 long double functions of the C library (tests/
// elementary_test.cc, 200,000 random arguments per domain, which prints the worst error of each):
// exp 0.93 ulp on [−708, 709.7] and 0.89 ulp on [−745, −708] (subnormal results, rounded once);
// log 0.50 ulp on [1e-300, 1e300] and over the subnormals; pow 1.06 ulp for x in
// [1e-300, 1e300] and y in [−2, 2], for x in [0.5, 2] and y in [−1000, 1000], and over the model's
// f^α, B^β and x^0.833, 0.50 ulp for the integer powers; sin and cos 0.77 ulp for |x| ≤ 1e5; the
// gamma ratio 0.93 ulp for x in [0.25, 2] (the model asks for x = α/2, α ≈ 1…3) and 1.2 ulp for
// x in [0, 100]. The test holds exp, log, sin and cos within 1 ulp, pow within 1.5, the ratio
// within 2. Against MPFR (correctly rounded), 100,000 arguments per range of the model: exp of
// Dowell's Δ in [0.01, 50] 7.4 % of results not correctly rounded (worst 0.91 ulp); log of
// OD/ID in [1, 10] and of [1e-300, 1e300] correctly rounded every time; pow over f^α, B^β,
// x^0.833 and (2π)^(α−1) 9.1-9.4 % not correctly rounded (worst 1.06 ulp), the integer powers
// n^(2k) every time; sin and cos of Δ 2.0-2.1 % (worst 0.75 ulp; musl's: 2.2-2.3 %, 0.77 ulp).
//
// Cost (g++ 12 -O2, one core, best of five passes over 20,000 arguments, at a load average of
// about 13; musl 1.2.3 in brackets): exp 8 ns (3-7), log 57 ns (4), pow 90 ns (13), an integer
// power 24 ns (13), sin or cos 14 ns (14). exp_sin_cos_pair, the same steps in two lanes: 14.1 ns
// an argument for its e^x, sin x and cos x against 20.5 ns one at a time (x in [1.5, 50], load
// average about 8). Of a -build row on a ring (bench/run-row-cost): log and pow, most of it the
// double-double arithmetic without fused multiply-adds, about a sixth of the time; e^x, sin x and
// cos x of Dowell's harmonics, two at a time, about a third of the instructions.
//
// Special values follow C99 Annex F: exp(NaN) = NaN, exp(+∞) = +∞, exp(−∞) = 0, overflow gives
// +∞ and underflow 0 (subnormal results rounded once by ldexp); log(0) = −∞, log(x < 0) = NaN,
// log(+∞) = +∞; sin and cos of ±∞ or NaN are NaN; the gamma ratio is NaN for x ≤ −½ or NaN, 0 for
// x = +∞.
#ifndef KARVESTO2INV_NUMERIC_ELEMENTARY_H_
#define KARVESTO2INV_NUMERIC_ELEMENTARY_H_

#include "numeric/two_lanes.h"

namespace karvesto {

namespace elementary {

double exp(double x);
double log(double x);
double pow(double x, double y);
double sin(double x);
double cos(double x);

// sin x and cos x together, from one reduction of x: the same bits as sin(x) and cos(x).
struct Sin_cos {
  double sin, cos;
};
Sin_cos sin_cos(double x);

// e^x, sin x and cos x of both lanes of x: the same bits as exp, sin and cos of each, the two
// computed side by side (numeric/two_lanes.h) where exp's results are normal and |x| ≥ 2^−26, each
// alone elsewhere.
struct Exp_sin_cos {
  Two exp, sin, cos;
};
Exp_sin_cos exp_sin_cos_pair(Two x);

// Γ(x + ½) / Γ(x + 1), for x > −½.
double gamma_half_ratio(double x);

}  // namespace elementary

}  // namespace karvesto

#endif  // KARVESTO2INV_NUMERIC_ELEMENTARY_H_
