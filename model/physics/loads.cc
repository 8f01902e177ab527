/*
 * Solves the loaded transformer in closed form: the loads, summed as one conductance at the
 * primary, fix the EMF, from which each winding's voltage, current and power follow.
 */
#include "model/physics/loads.h"

#include <cstddef>
#include <limits>

namespace karvesto {

double load_resistance_ohm(double u, double i) {
  if (!(u >= 0) || !(i >= 0)) return std::numeric_limits<double>::quiet_NaN();
  // Answered before the division, so 0 V at 0 A gives infinity, not NaN.
  if (i == 0) return std::numeric_limits<double>::infinity();
  return u / i;
}

Loaded_windings load_windings(double u1, double r1, const std::array<Winding_load, 2>& windings,
                              double control_a) {
  double g = 0;
  for (const Winding_load& w : windings) {
    g = g + (w.turns_ratio * w.turns_ratio) / (w.load_ohm + w.rdc_ohm);
  }
  Loaded_windings out{};
  out.emf_v = (u1 - r1 * control_a) / (1 + r1 * g);
  out.primary_a = out.emf_v * g + control_a;
  out.output_w = 0;
  for (std::size_t k = 0; k < windings.size(); ++k) {
    const Winding_load& w = windings[k];
    // Not taken as current times load: with an infinite load that would be 0 × ∞, NaN, while here
    // r / R is simply 0.
    out.volts_v[k] = (w.turns_ratio * out.emf_v) / (1 + w.rdc_ohm / w.load_ohm);
    out.amps_a[k] = (w.turns_ratio * out.emf_v) / (w.load_ohm + w.rdc_ohm);
    out.output_w = out.output_w + out.volts_v[k] * out.amps_a[k];
  }
  return out;
}

}  // namespace karvesto
