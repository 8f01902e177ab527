// The enamelled-wire table: grade 1 of IEC 60317 enamelled round copper winding wire, one row per
// nominal conductor diameter, generated while building from data/round-wires.csv by
// model/materials/make_wire_table.cmake: the conductor's diameter (mm), the outer diameter over the
// enamel (mm; the band's maximum, else the nominal value) and the enamel's breakdown voltage (V).
// The data come from the OpenMagnetics MAS data set under the Apache License 2.0 (NOTICE).
//
// The sizes a winding is built from are the R20 sizes of model/materials/standard_series.h that the
// table holds (all but 0.011 mm):
//   wire_not_below(d)     the smallest of them not below d mm: standard_wire_mm(d), or the next
//                         R20 size the table holds; none where standard_wire_mm has none and for
//                         d < 0 (a negative current has no wire);
//   strand_not_above(x)   the largest of them whose diameter (as binary64) is not above x mm; none
//                         below 0.010 mm and for NaN.
#ifndef KARVESTO2INV_MODEL_MATERIALS_ENAMELLED_WIRE_H_
#define KARVESTO2INV_MODEL_MATERIALS_ENAMELLED_WIRE_H_

#include <array>
#include <optional>

namespace karvesto {

struct Enamelled_wire {
  double conductor_mm;
  double outer_mm;
  double breakdown_v;
};

inline constexpr auto kEnamelledWires = std::to_array<Enamelled_wire>({
#include "model/materials/wire_rows.inc"
});

// The row of the wire whose conductor is exactly `conductor_mm`, or nullptr.
const Enamelled_wire* find_enamelled_wire(double conductor_mm);

// The R20 wire for a needed diameter, mm (see above).
const Enamelled_wire* wire_not_below(double d_mm);

// The thickest R20 strand not above a diameter, mm (see above).
const Enamelled_wire* strand_not_above(double d_mm);

}  // namespace karvesto

#endif  // KARVESTO2INV_MODEL_MATERIALS_ENAMELLED_WIRE_H_
