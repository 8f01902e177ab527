// The conditions a design is built and run in, each with its default, declared once here:
//   material          the ferrite of the ring, by name in model/materials/ferrite.h: N87, a common
//   power
//                     ferrite;
//   ambient_c         the air around the transformer, °C: 40, inside an enclosure;
//   rise_limit_k      the temperature rise allowed over the ambient, K: 40;
//   current_density   the limit of a winding's r.m.s. current density, A/mm²: 4, a usual figure
//                     for a small transformer cooled by free air;
//   fill_limit        the copper fill of the window a hand-wound ring takes: 0.3.
// construct() decides and runs the stage at the ambient; on_the_bench()
// (model/construction/on_the_bench.h) runs it on to the wound ring's own temperature, which every
// quantity that depends on the temperature then follows.
#ifndef KARVESTO2INV_MODEL_CONSTRUCTION_CONDITIONS_H_
#define KARVESTO2INV_MODEL_CONSTRUCTION_CONDITIONS_H_

#include <string_view>

inline constexpr double kDefaultFillLimit = 0.3;

struct Conditions {
  std::string_view material = "N87";
  double ambient_c = 40;
  double rise_limit_k = 40;
  double current_density_a_mm2 = 4;
  double fill_limit = kDefaultFillLimit;
};

#endif  // KARVESTO2INV_MODEL_CONSTRUCTION_CONDITIONS_H_
