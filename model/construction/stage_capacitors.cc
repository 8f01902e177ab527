#include "model/construction/stage_capacitors.h"

#include <algorithm>

#include "model/materials/standard_series.h"

namespace karvesto {

double supply_capacitor_f(double ipk_a, double f_op_hz, double u_v) {
  const double ripple_v = kMidpointRippleShare * (u_v / 2);
  return ipk_a / ((4 * f_op_hz) * ripple_v);
}

std::optional<double> supply_capacitor_e12_nf(double ipk_a, double f_op_hz, double u_v) {
  const double c_nf = supply_capacitor_f(ipk_a, f_op_hz, u_v) * 1e9;
  const std::optional<double> below = largest_e12_not_above(c_nf);
  if (!below) return std::nullopt;
  if (*below == c_nf) return below;
  // The next E12 value up: neighbours of the series differ by a ratio of 1.18 to 1.25, and two
  // steps by at least 1.42, so the largest value not above 1.3 × the one below is the next one.
  return largest_e12_not_above(*below * 1.3);
}

std::optional<double> speed_up_capacitor_e12_nf(double cbc_nf, double iu_a, double f_op_hz,
                                                double u_v) {
  const double charge_bound_nf = ((kSpeedUpChargeShare * iu_a) / ((2 * f_op_hz) * u_v)) * 1e9;
  return largest_e12_not_above(std::min(cbc_nf, charge_bound_nf));
}

}  // namespace karvesto
