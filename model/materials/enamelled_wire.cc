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

namespace {

// An R20 size in mm, as binary64 (rising with the micrometres).
double size_mm(int um) { return static_cast<double>(um) / 1000; }

}  // namespace

const Enamelled_wire* wire_not_below(double d_mm) {
  if (d_mm < 0) return nullptr;
  const std::optional<double> standard = standard_wire_mm(d_mm);
  if (!standard) return nullptr;
  // From the first size not below the standard one, found by halving, the first the table holds.
  for (auto um = std::partition_point(kWireMicrometres.begin(), kWireMicrometres.end(),
                                      [&](int size) { return size_mm(size) < *standard; });
       um != kWireMicrometres.end(); ++um) {
    if (const Enamelled_wire* wire = find_enamelled_wire(size_mm(*um))) return wire;
  }
  return nullptr;
}

const Enamelled_wire* strand_not_above(double d_mm) {
  // Down from the last size not above d_mm (none for NaN), found by halving, the first the table
  // holds.
  for (auto um = std::partition_point(kWireMicrometres.begin(), kWireMicrometres.end(),
                                      [&](int size) { return size_mm(size) <= d_mm; });
       um != kWireMicrometres.begin(); --um) {
    if (const Enamelled_wire* wire = find_enamelled_wire(size_mm(*(um - 1)))) return wire;
  }
  return nullptr;
}

}  // namespace karvesto
