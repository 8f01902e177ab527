#include "model/physics/core_loss.h"

#include <cmath>
#include <numbers>

#include "numeric/elementary.h"

double igse_triangle_factor(double alpha) {
  // Γ((α+1)/2) / Γ(α/2 + 1) as one ratio, its two ln Γ subtracted analytically.
  const double integral =
      2.0 * std::sqrt(std::numbers::pi) * elementary::gamma_half_ratio(alpha / 2.0);
  return elementary::pow(2.0, 2.0 * alpha) /
         (elementary::pow(2.0 * std::numbers::pi, alpha - 1.0) * integral);
}

double steinmetz_sine_loss_density(const Steinmetz_range& range, double f_hz, double b_t,
                                   double t_c) {
  const double factor = range.ct0 - range.ct1 * t_c + range.ct2 * (t_c * t_c);
  return range.k * elementary::pow(f_hz, range.alpha) * elementary::pow(b_t, range.beta) * factor;
}

namespace {

Core_loss_density triangle_of(const Steinmetz_range& range, double factor, double f_hz, double b_t,
                              double t_c) {
  const double pv = factor * steinmetz_sine_loss_density(range, f_hz, b_t, t_c);
  if (pv < 0.0) return {Core_loss_outcome::negative_fit, 0.0};
  return {Core_loss_outcome::computed, pv};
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
  const std::size_t i = index_of_range_holding(ranges, f_hz);
  if (i == ranges.size()) return {Core_loss_outcome::no_range, 0.0};
  return triangle_of(ranges[i], factors[i], f_hz, b_t, t_c);
}

double core_loss_w(double pv_w_per_m3, double ve_mm3) { return pv_w_per_m3 * (ve_mm3 / 1e9); }
