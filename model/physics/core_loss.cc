/*
 * Turns a material's Steinmetz ranges into the core loss of a triangular flux. The waveform
 * factors are worked out once per range and handed back in with the same ranges, matched by index.
 * For a frequency, the edges between neighbouring ranges are tried first, and the first blend zone
 * holding it answers from both fits; otherwise the first range holding it answers alone. The
 * resulting density is scaled by the core's volume at the end.
 */
#include "model/physics/core_loss.h"

#include <cmath>
#include <numbers>

#include "numeric/elementary.h"

namespace karvesto {

double igse_triangle_factor(double alpha) {
  // Γ((α+1)/2) / Γ(α/2 + 1) as one ratio, its two ln Γ subtracted analytically.
  const double integral =
      2.0 * std::sqrt(std::numbers::pi) * elementary::gamma_half_ratio(alpha / 2.0);
  // At alpha = 1 the integral is 4 and this gives 2² / ((2π)⁰ × 4) = 1.
  return elementary::pow(2.0, 2.0 * alpha) /
         (elementary::pow(2.0 * std::numbers::pi, alpha - 1.0) * integral);
}

double steinmetz_sine_loss_density(const Steinmetz_range& range, double f_hz, double b_t,
                                   double t_c) {
  const double factor = range.ct0 - range.ct1 * t_c + range.ct2 * (t_c * t_c);
  return range.k * elementary::pow(f_hz, range.alpha) * elementary::pow(b_t, range.beta) * factor;
}

std::optional<Blend_zone> steinmetz_blend_zone(std::span<const Steinmetz_range> ranges,
                                               std::size_t i) {
  if (i + 1 >= ranges.size()) return std::nullopt;
  const Steinmetz_range& a = ranges[i];
  const Steinmetz_range& b = ranges[i + 1];
  const double reach =
      std::fmin(kBlendReach, std::fmin(std::sqrt(std::sqrt(a.f_max_hz / a.f_min_hz)),
                                       std::sqrt(std::sqrt(b.f_max_hz / b.f_min_hz))));
  // The test runs both ways, so an overlap beyond the reach is refused like a gap. With reach
  // 1.25, a range ending at 100 kHz meets one starting at 120 kHz, but not one starting at 130
  // kHz.
  if (!(b.f_min_hz <= a.f_max_hz * reach && a.f_max_hz <= b.f_min_hz * reach)) return std::nullopt;
  const double edge = std::sqrt(a.f_max_hz * b.f_min_hz);
  return Blend_zone{edge / reach, edge * reach};
}

namespace {

Core_loss_density triangle_of(const Steinmetz_range& range, double factor, double f_hz, double b_t,
                              double t_c) {
  const double pv = factor * steinmetz_sine_loss_density(range, f_hz, b_t, t_c);
  // A NaN compares false here and so goes out as computed.
  if (pv < 0.0) return {Core_loss_outcome::negative_fit, 0.0};
  return {Core_loss_outcome::computed, pv};
}

// Pv of the triangle as above, with factor_of(i) giving F(α) of range i.
template <typename Factor_of>
Core_loss_density triangle_density(std::span<const Steinmetz_range> ranges, double f_hz, double b_t,
                                   double t_c, const Factor_of& factor_of) {
  for (std::size_t i = 0; i + 1 < ranges.size(); ++i) {
    // A cheap filter that spares the roots and loses no zone: the edge lies within √reach of
    // f_max_hz, so a zone ends within reach^1.5, at most 1.40, while this window extends to
    // 1.5625.
    if (!(f_hz > ranges[i].f_max_hz / (kBlendReach * kBlendReach) &&
          f_hz < ranges[i].f_max_hz * (kBlendReach * kBlendReach))) {
      continue;  // far from this edge: no zone can hold f
    }
    const std::optional<Blend_zone> zone = steinmetz_blend_zone(ranges, i);
    if (!zone || !(zone->f_lo < f_hz && f_hz < zone->f_hi)) continue;
    const Core_loss_density below = triangle_of(ranges[i], factor_of(i), f_hz, b_t, t_c);
    const Core_loss_density above = triangle_of(ranges[i + 1], factor_of(i + 1), f_hz, b_t, t_c);
    if (below.outcome != Core_loss_outcome::computed) return below;
    if (above.outcome != Core_loss_outcome::computed) return above;
    // Zero must leave before the ratio below, which would divide by it and could give NaN.
    if (below.w_per_m3 == 0.0 || above.w_per_m3 == 0.0) return {Core_loss_outcome::computed, 0.0};
    // For ranges meeting at 100 kHz with reach 1.25 the zone is 80 to 125 kHz. At 100 kHz w = 0.5,
    // so losses of 340 and 551 kW/m³ blend to their geometric mean, about 433.
    const double w = elementary::log(f_hz / zone->f_lo) / elementary::log(zone->f_hi / zone->f_lo);
    return {Core_loss_outcome::computed,
            below.w_per_m3 * elementary::pow(above.w_per_m3 / below.w_per_m3, w)};
  }
  // Looked up only after the zones, because a zone can bridge a small gap: between ranges ending
  // at 100 kHz and starting at 110 kHz, 105 kHz is blended though neither holds it.
  const std::size_t i = index_of_range_holding(ranges, f_hz);
  if (i == ranges.size()) return {Core_loss_outcome::no_range, 0.0};
  return triangle_of(ranges[i], factor_of(i), f_hz, b_t, t_c);
}

}  // namespace

std::size_t index_of_range_holding(std::span<const Steinmetz_range> ranges, double f_hz) {
  std::size_t i = 0;
  while (i < ranges.size() && !(ranges[i].f_min_hz <= f_hz && f_hz <= ranges[i].f_max_hz)) ++i;
  return i;
}

std::vector<double> igse_triangle_factors(std::span<const Steinmetz_range> ranges) {
  std::vector<double> factors;
  factors.reserve(ranges.size());
  for (const Steinmetz_range& range : ranges) factors.push_back(igse_triangle_factor(range.alpha));
  return factors;
}

Core_loss_density triangle_core_loss_density(std::span<const Steinmetz_range> ranges,
                                             std::span<const double> factors, double f_hz,
                                             double b_t, double t_c) {
  return triangle_density(ranges, f_hz, b_t, t_c, [factors](std::size_t i) { return factors[i]; });
}

// 1e9 mm³ make 1 m³: 100,000 W/m³ in 5000 mm³ is 0.5 W.
double core_loss_w(double pv_w_per_m3, double ve_mm3) { return pv_w_per_m3 * (ve_mm3 / 1e9); }

}  // namespace karvesto
