/*
 * Reduces a ring's diameters and height to its effective area, length and volume, in millimetres
 * throughout.
 */
#include "model/physics/magnetic_path.h"

#include <cmath>
#include <numbers>

#include "numeric/elementary.h"

namespace karvesto {

Magnetic_path magnetic_path(const Ring_core& ring) {
  const double r1 = ring.id_mm / 2;
  const double r2 = ring.od_mm / 2;
  const double h = ring.h_mm;
  // Equal diameters make this 0: c1 is then infinite, c2 is 0 / 0, and the results are NaN.
  const double l = elementary::log(r2 / r1);
  const double two_pi = 2 * std::numbers::pi;
  const double c1 = two_pi / (h * l);
  const double c2 = (two_pi * ((1 / r1) - (1 / r2))) / ((h * h) * ((l * l) * l));
  const double ae = c1 / c2;
  const double le = (c1 * c1) / c2;
  return {ae, le, ae * le};
}

}  // namespace karvesto
