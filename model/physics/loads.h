// Windings II and III as built, each loaded by the resistor its u / i asks, fed from the
// primary's square wave u1 (half the supply less the collector's saturation drop) through the
// windings' DC resistances; the transformer otherwise ideal (no leakage, the magnetizing current's
// own drop left out). A load is resistive: a rectifier and its reservoir draw a peaked current
// that this does not model. With n = N / N1, the load R and the winding's resistance r:
//   G = Σ n² / (R + r)                      the loads seen from the primary, S
//   E = (u1 − r1 × ic) / (1 + r1 × G)       the primary's EMF, r1 its resistance, ic the base
//                                           drive's current seen from the primary
//   V = n × E / (1 + r / R), I = n × E / (R + r)   each winding's voltage under load, current
//   i1 = E × G + ic                         the primary's current as built
// (Sources and limits: docs/construction-rules.md, "The loads as built".) A winding without
// load (R infinite, i = 0) gives its no-load voltage n × E and no current.
#ifndef KARVESTO2INV_MODEL_PHYSICS_LOADS_H_
#define KARVESTO2INV_MODEL_PHYSICS_LOADS_H_

#include <array>

namespace karvesto {

// One loaded winding: turns over the primary's, the load and the winding's DC resistance, Ω.
struct Winding_load {
  double turns_ratio;
  double load_ohm;  // +∞ for a winding without load
  double rdc_ohm;
};

struct Loaded_windings {
  double emf_v;                   // E
  double primary_a;               // i1 as built, the base drive's share included
  std::array<double, 2> volts_v;  // V of II, III
  std::array<double, 2> amps_a;   // I of II, III
  double output_w;                // Σ V × I
};

// The resistance a winding of voltage u and current i asks: u / i, +∞ for i = 0. NaN where u or i
// is negative or NaN (no load to speak of).
double load_resistance_ohm(double u, double i);

// The loads of `windings` fed from u1 through the primary's resistance r1, with the base drive's
// current `control_a` seen from the primary (Nu / N1 × ib).
Loaded_windings load_windings(double u1, double r1, const std::array<Winding_load, 2>& windings,
                              double control_a);

}  // namespace karvesto

#endif  // KARVESTO2INV_MODEL_PHYSICS_LOADS_H_
