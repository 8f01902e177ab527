// The enamelled wires a winding is built from.
#include "model/materials/enamelled_wire.h"

#include <algorithm>
#include <cmath>

#include "model/materials/standard_series.h"

namespace karvesto {

// The table's conductors rise strictly, so that a diameter is found by halving.
static_assert(std::adjacent_find(kEnamelledWires.begin(), kEnamelledWires.end(),
                                 [](const Enamelled_wire& a, const Enamelled_wire& b) {
                                   return !(a.conductor_mm < b.conductor_mm);
                                 }) == kEnamelledWires.end());

const Enamelled_wire* find_enamelled_wire(double conductor_mm) {
  const auto wire =
      std::lower_bound(kEnamelledWires.begin(), kEnamelledWires.end(), conductor_mm,
                       [](const Enamelled_wire& w, double d) { return w.conductor_mm < d; });
  return wire != kEnamelledWires.end() && wire->conductor_mm == conductor_mm ? &*wire : nullptr;
}

const Enamelled_wire* wire_not_below(double d_mm) {
  if (d_mm < 0) return nullptr;
  const std::optional<double> standard = standard_wire_mm(d_mm);
  if (!standard) return nullptr;
  for (int um : kWireMicrometres) {
    const double size = static_cast<double>(um) / 1000;
    if (size < *standard) continue;
    if (const Enamelled_wire* wire = find_enamelled_wire(size)) return wire;
  }
  return nullptr;
}

const Enamelled_wire* strand_not_above(double d_mm) {
  const Enamelled_wire* found = nullptr;
  for (int um : kWireMicrometres) {
    const double size = static_cast<double>(um) / 1000;
    if (!(size <= d_mm)) break;
    if (const Enamelled_wire* wire = find_enamelled_wire(size)) found = wire;
  }
  return found;
}

}  // namespace karvesto
