#include "model/physics/winding_loss.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "model/physics/copper.h"
#include "numeric/elementary.h"
#include "numeric/two_lanes.h"

namespace karvesto {

namespace {

constexpr int kHarmonics = (kSquareWaveHighestHarmonic + 1) / 2;  // n = 1, 3, …, 99

// 8 / (π² n²) for the odd n in order, and their sum in that order.
constexpr std::array<double, kHarmonics> kWeights = [] {
  std::array<double, kHarmonics> weights{};
  for (int i = 0; i < kHarmonics; ++i) {
    const double n = 2 * i + 1;
    weights[i] = 8.0 / (std::numbers::pi * std::numbers::pi * (n * n));
  }
  return weights;
}();
constexpr double kWeightSum = [] {
  double sum = 0.0;
  for (double weight : kWeights) sum += weight;
  return sum;
}();

constexpr double kSmallDelta = 1e-4;
constexpr double kLargeDelta = 50.0;

// √n of the odd harmonics, n = 1, 3, …, 99 (correctly rounded, as std::sqrt gives them).
const std::array<double, kHarmonics> kRoots = [] {
  std::array<double, kHarmonics> roots{};
  for (int i = 0; i < kHarmonics; ++i) roots[i] = std::sqrt(2.0 * i + 1.0);
  return roots;
}();

// Below kSeriesDelta the two quotients times Δ are their power series in Δ⁴ (printed by
// tools/dowell-series from the exact rational coefficients):
//   Δ (sinh 2Δ + sin 2Δ) / (cosh 2Δ − cos 2Δ) = Σ kSkinSeries[k] Δ^(4k),
//   Δ (sinh Δ − sin Δ) / (cosh Δ + cos Δ)       = Σ kNearSeries[k] Δ^(4k+4),
// 25 terms, whose remainder below Δ = 1.5 is under 1e-17 of either (their nearest poles lie at
// |Δ| = π/√2 ≈ 2.22). A polynomial instead of four transcendental functions: most of a
// square wave's harmonics on a thin wire lie there.
constexpr double kSeriesDelta = 1.5;
constexpr std::array<double, 25> kSkinSeries = {
    1.0,
    0.08888888888888889,
    -0.0033862433862433864,
    0.00013852187397160942,
    -5.686939850234798e-06,
    2.3352474833502396e-07,
    -9.589435113400272e-09,
    3.9377986082091343e-10,
    -1.617014819728397e-11,
    6.64009817650793e-13,
    -2.7266852019384902e-14,
    1.1196840758874819e-15,
    -4.597862741565162e-17,
    1.8880630925752824e-18,
    -7.753128881640909e-20,
    3.183739340688247e-21,
    -1.307368463001838e-22,
    5.368568576604321e-24,
    -2.204545189619036e-25,
    9.052728718511495e-27,
    -3.7174060952284106e-28,
    1.52651300028281e-29,
    -6.268462148979308e-31,
    2.57407684742328e-32,
    -1.0570170895136477e-33,
};
constexpr std::array<double, 25> kNearSeries = {
    0.16666666666666666,     -0.006746031746031746,   0.00027697611030944367,
    -1.1373706148838424e-05, 4.6704905125693843e-07,  -1.9178869083650797e-08,
    7.875597187079383e-10,   -3.234029638703813e-11,  1.3280196352822607e-12,
    -5.4533704038720207e-14, 2.2393681517748363e-15,  -9.19572548313029e-17,
    3.776126185150564e-18,   -1.5506257763281817e-19, 6.367478681376494e-21,
    -2.614736926003676e-22,  1.0737137153208643e-23,  -4.409090379238072e-25,
    1.810545743702299e-26,   -7.434812190456821e-28,  3.05302600056562e-29,
    -1.2536924297958616e-30, 5.14815369484656e-32,    -2.1140341790272955e-33,
    8.681054947076153e-35,
};

// The two series at y = Δ⁴: Σ kSkinSeries[k] y^k and Σ kNearSeries[k] y^k, summed from the
// first term on until a term no longer changes either sum (the terms fall at least as 0.21^k,
// so none after it would; a thin wire's Δ needs a few terms, not 25).
struct Series_sums {
  double skin, near;
};

Series_sums series_sums(double y) {
  double skin = kSkinSeries[0];
  double near = kNearSeries[0];
  double power = 1.0;
  for (std::size_t k = 1; k < kSkinSeries.size(); ++k) {
    power = power * y;
    const double next_skin = skin + kSkinSeries[k] * power;
    const double next_near = near + kNearSeries[k] * power;
    if (next_skin == skin && next_near == near) break;
    skin = next_skin;
    near = next_near;
  }
  return {skin, near};
}

// The moments M_k(j) = Σ w_i n_i^(2k) over the first j odd harmonics, k = 0 … 25, j = 0 … 50:
// the weights of the series' terms once summed over those harmonics (Δ √n to the power 4k is
// Δ^(4k) n^(2k)). M_0(50) is the weights' sum in the same order, so DC gives exactly 1. Worked out
// on first use (1,300 powers), not at every start of a program that may never ask for them.
using Moments = std::array<std::array<double, kHarmonics + 1>, kSkinSeries.size() + 1>;

const Moments& moments() {
  static const Moments table = [] {
    Moments m{};
    for (std::size_t k = 0; k < m.size(); ++k) {
      double sum = 0.0;
      m[k][0] = 0.0;
      for (int i = 0; i < kHarmonics; ++i) {
        const double n2 = (2.0 * i + 1.0) * (2.0 * i + 1.0);
        sum += kWeights[i] * elementary::pow(n2, static_cast<double>(k));
        m[k][i + 1] = sum;
      }
    }
    return m;
  }();
  return table;
}

// Σ_k a_k y^k M_k(j) and Σ_k b_k y^k M_(k+1)(j), from the first term on until a term no longer
// changes either sum (the terms fall at least as (1.5 / 2.22)⁴ ≈ 0.21 each, Δ √n being below 1.5
// for every harmonic summed).
Series_sums moment_sums(const Moments& m, double y, int j) {
  double skin = kSkinSeries[0] * m[0][j];
  double near = kNearSeries[0] * m[1][j];
  double power = 1.0;
  for (std::size_t k = 1; k < kSkinSeries.size(); ++k) {
    power = power * y;
    const double next_skin = skin + kSkinSeries[k] * (power * m[k][j]);
    const double next_near = near + kNearSeries[k] * (power * m[k + 1][j]);
    if (next_skin == skin && next_near == near) break;
    skin = next_skin;
    near = next_near;
  }
  return {skin, near};
}

// Dowell's closed form at Δ from e = e^Δ, s = sin Δ and c = cos Δ, p the proximity factor
// 2 (m² − 1) / 3: Δ (skin + p near), for kSeriesDelta ≤ Δ ≤ kLargeDelta.
// sinh 2Δ = 2 sinh Δ cosh Δ, sin 2Δ = 2 sin Δ cos Δ, cosh 2Δ − cos 2Δ = 2 (sinh² Δ + sin² Δ):
// four functions of Δ instead of eight of Δ and 2Δ, and no cancellation in the denominator.
// Here Δ ≥ 1.5, so e^Δ ≥ 4.48 and e^Δ − e^−Δ loses no digits: one exponential for both.
// Of one Δ, or of two side by side (numeric/two_lanes.h).
template <typename T>
T closed_form(T delta, T e, T s, T c, double proximity) {
  const T inverse = 1.0 / e;
  const T sh = (e - inverse) / 2.0;
  const T ch = (e + inverse) / 2.0;
  const T skin = (sh * ch + s * c) / (sh * sh + s * s);
  const T near = (sh - s) / (ch + c);
  return delta * (skin + proximity * near);
}

}  // namespace

double winding_dc_resistance_ohm(double t_c, double turns, double mlt_mm, double strands,
                                 double d_mm) {
  const double length_m = turns * mlt_mm / 1000.0;
  const double area_m2 = strands * (std::numbers::pi * d_mm * d_mm / 4.0) / 1e6;
  return copper_resistivity(t_c) * length_m / area_m2;
}

// (π/4)^0.75, once.
const double kDowellConstant = elementary::pow(std::numbers::pi / 4.0, 0.75);

double dowell_delta(double d, double skin_depth, double eta) {
  return kDowellConstant * (d / skin_depth) * std::sqrt(eta);
}

double dowell_factor(double delta, double layers) {
  const double proximity = 2.0 * (layers * layers - 1.0) / 3.0;
  if (delta < kSmallDelta) {
    const double delta2 = delta * delta;
    return 1.0 + (5.0 * (layers * layers) - 1.0) / 45.0 * (delta2 * delta2);
  }
  if (delta > kLargeDelta) return delta * (1.0 + proximity);
  if (delta < kSeriesDelta) {
    const double delta2 = delta * delta;
    const double y = delta2 * delta2;
    const Series_sums sums = series_sums(y);
    return sums.skin + proximity * (y * sums.near);
  }
  const auto [s, c] = elementary::sin_cos(delta);
  return closed_form(delta, elementary::exp(delta), s, c, proximity);
}

double dowell_square_wave_factor(double delta, double layers) {
  // The harmonics whose Δ √n lies below kSeriesDelta (a prefix: Δ √n grows with n) are summed
  // through the moments: Σ w Fr(Δ √n) = Σ_k a_k Δ^(4k) M_k + p Σ_k b_k Δ^(4k+4) M_(k+1), the rest
  // one by one. (The prefix found by halving: Δ √n < kSeriesDelta holds for every n up to some
  // harmonic and for none after it, whatever Δ, NaN included.)
  const int in_series = static_cast<int>(
      std::partition_point(kRoots.begin(), kRoots.end(),
                           [delta](double root) { return delta * root < kSeriesDelta; }) -
      kRoots.begin());
  const double proximity = 2.0 * (layers * layers - 1.0) / 3.0;
  double sum = 0.0;
  if (in_series > 0) {
    const double delta2 = delta * delta;
    const double y = delta2 * delta2;
    const Series_sums sums = moment_sums(moments(), y, in_series);
    sum = sums.skin + proximity * (y * sums.near);
  }
  // Two harmonics at a time where both take the closed form (Δ √n from kSeriesDelta on, rising
  // with n), their functions side by side; the terms added in the order of n all the same.
  int i = in_series;
  for (; i + 1 < kHarmonics; i += 2) {
    const double x0 = delta * kRoots[i];
    const double x1 = delta * kRoots[i + 1];
    if (x0 >= kSeriesDelta && x1 <= kLargeDelta) {
      const Two x{x0, x1};
      const elementary::Exp_sin_cos f = elementary::exp_sin_cos_pair(x);
      const Two factor = closed_form(x, f.exp, f.sin, f.cos, proximity);
      sum += kWeights[i] * factor[0];
      sum += kWeights[i + 1] * factor[1];
    } else {
      sum += kWeights[i] * dowell_factor(x0, layers);
      sum += kWeights[i + 1] * dowell_factor(x1, layers);
    }
  }
  for (; i < kHarmonics; ++i) sum += kWeights[i] * dowell_factor(delta * kRoots[i], layers);
  return sum / kWeightSum;
}

Winding_loss winding_loss(const Winding_copper& winding, double t_c, double f_hz) {
  const double rdc =
      winding_dc_resistance_ohm(t_c, winding.turns, winding.mlt_mm, winding.strands, winding.d_mm);
  const double delta = dowell_delta(winding.d_mm / 1000.0, skin_depth_m(t_c, f_hz), winding.eta);
  const double fr = dowell_square_wave_factor(delta, winding.layers);
  return {rdc, fr, fr * rdc * (winding.current_a * winding.current_a)};
}

}  // namespace karvesto
