/*
 * Stateless formulas for a diode's forward drop and its conducting share of a half-cycle.
 */
#include "model/physics/freewheel.h"

#include "numeric/elementary.h"

namespace karvesto {

double forward_drop_v(const Diode& d, double i_a) {
  return ((d.emission * kThermalVoltageV) * elementary::log(1 + (i_a / d.saturation_a))) +
         (d.series_ohm * i_a);
}

double freewheel_share(double im_a, double i1_a) {
  if (!(im_a > i1_a)) return 0;
  // Im = 3 A with i1 = 1 A gives 2 / 6, a third.
  return (im_a - i1_a) / (2 * im_a);
}

}  // namespace karvesto
