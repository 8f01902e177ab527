/*
 * Computes copper loss as DC resistance times an AC factor times current squared. The wire
 * diameter over the skin depth gives the fundamental's Δ, from which the square-wave factor
 * averages Dowell's factor over the odd harmonics. All windings in a sum share one temperature and
 * one frequency.
 */
#include "model/winding_loss.h"

#include <array>
#include <cmath>
#include <numbers>

#include "model/copper.h"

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
// Dividing by this sum makes up for the harmonics cut off. At Δ = 0 each factor is 1, and adding
// in the same order gives exactly 1.
constexpr double kWeightSum = [] {
  double sum = 0.0;
  for (double weight : kWeights) sum += weight;
  return sum;
}();

constexpr double kSmallDelta = 1e-4;
constexpr double kLargeDelta = 50.0;

}  // namespace

double winding_dc_resistance_ohm(double t_c, double turns, double mlt_mm, double strands,
                                 double d_mm) {
  const double length_m = turns * mlt_mm / 1000.0;
  const double area_m2 = strands * (std::numbers::pi * d_mm * d_mm / 4.0) / 1e6;
  return copper_resistivity(t_c) * length_m / area_m2;
}

double dowell_delta(double d, double skin_depth, double eta) {
  return std::pow(std::numbers::pi / 4.0, 0.75) * (d / skin_depth) * std::sqrt(eta);
}

double dowell_factor(double delta, double layers) {
  // Zero for a single layer; two layers give 2.
  const double proximity = 2.0 * (layers * layers - 1.0) / 3.0;
  // The closed form below becomes 0/0 at Δ = 0, so small values take the first Taylor terms.
  if (delta < kSmallDelta) {
    const double delta2 = delta * delta;
    return 1.0 + (5.0 * (layers * layers) - 1.0) / 45.0 * (delta2 * delta2);
  }
  // Both quotients below tend to 1 here, and sinh² would overflow from about Δ = 355.
  if (delta > kLargeDelta) return delta * (1.0 + proximity);
  // sinh 2Δ = 2 sinh Δ cosh Δ, sin 2Δ = 2 sin Δ cos Δ, cosh 2Δ − cos 2Δ = 2 (sinh² Δ + sin² Δ):
  // four functions of Δ instead of eight of Δ and 2Δ, and no cancellation in the denominator.
  const double sh = std::sinh(delta);
  const double ch = std::cosh(delta);
  const double s = std::sin(delta);
  const double c = std::cos(delta);
  const double skin = (sh * ch + s * c) / (sh * sh + s * s);
  const double near = (sh - s) / (ch + c);
  return delta * (skin + proximity * near);
}

double dowell_square_wave_factor(double delta, double layers) {
  double sum = 0.0;
  for (int i = 0; i < kHarmonics; ++i) {
    const double n = 2 * i + 1;
    // Skin depth falls as 1/√f, so harmonic n sees √n times the fundamental's Δ: three times for n
    // = 9.
    sum += kWeights[i] * dowell_factor(delta * std::sqrt(n), layers);
  }
  return sum / kWeightSum;
}

Winding_loss winding_loss(const Winding_copper& winding, double t_c, double f_hz) {
  const double rdc = winding_dc_resistance_ohm(t_c, winding.turns, winding.mlt_mm,
                                               winding.strands, winding.d_mm);
  const double delta =
      dowell_delta(winding.d_mm / 1000.0, skin_depth_m(t_c, f_hz), winding.eta);
  const double fr = dowell_square_wave_factor(delta, winding.layers);
  return {rdc, fr, fr * rdc * (winding.current_a * winding.current_a)};
}

double copper_loss_w(std::span<const Winding_copper> windings, double t_c, double f_hz) {
  double sum = 0.0;
  // An empty span gives 0 W.
  for (const Winding_copper& winding : windings) sum += winding_loss(winding, t_c, f_hz).loss_w;
  return sum;
}
