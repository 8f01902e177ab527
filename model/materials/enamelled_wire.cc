// The enamelled wires a winding is built from.
#include "model/materials/enamelled_wire.h"

#include <cmath>

#include "model/materials/standard_series.h"

namespace karvesto {

const Enamelled_wire* find_enamelled_wire(double conductor_mm) {
  for (const Enamelled_wire& wire : kEnamelledWires) {
    if (wire.conductor_mm == conductor_mm) return &wire;
  }
  return nullptr;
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
