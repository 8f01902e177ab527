// The windings on the ring, wound in the order I, the two control windings (one per transistor),
// II, III, each spread round the ring in layers, every layer against the hole's wall. A winding of
// N turns of s strands of outer diameter d_o (over the enamel), on a ring OD/ID/H (mm) whose build
// at the hole is t before it (t0):
//   turns per layer   ⌊π × (ID − 2t − d_o) / (s × d_o)⌋ at the hole, t growing by d_o with each
//                     layer: strands lie side by side as one turn, so a turn takes s × d_o of the
//                     layer's length;
//   layers m          layers until all N turns are wound; a layer needs the hole it is wound in
//                     to be at least 2 d_o wide (ID − 2t ≥ 2 d_o: it lies d_o deep all round the
//                     wall, so the hole left is never negative) and to hold at least one turn;
//                     where it is not, the hole has closed: the winding does not fit, and nor does
//                     any after it; more than 10,000 layers count as not fitting (no ring is wound
//                     so);
//   η                 (d × s × n_first) / (π × (ID − 2 t0 − d_o)), the copper share of the first
//                     layer's length (d the conductor's diameter, n_first its turns);
//   MLT               2 × (w + H) + 2π × (t0 + m × d_o / 2), mm, w = (OD − ID) / 2: the mean turn
//                     of a winding m layers deep that started at build t0;
//   hole left         ID − 2t after all windings, mm.
// Insulation: a winding's no-load voltage, its turns × the primary's volts per turn u1 / N1,
// stands between its start and its finish, which lie side by side on a ring; it must stay within
// the breakdown voltage of its wire's enamel.
#ifndef KARVESTO2INV_MODEL_CONSTRUCTION_WINDING_LAYOUT_H_
#define KARVESTO2INV_MODEL_CONSTRUCTION_WINDING_LAYOUT_H_

#include <optional>

#include "model/materials/ring_core.h"

namespace karvesto {

inline constexpr double kMostLayers = 10000;

struct Winding_to_wind {
  double turns;
  double strands;
  double conductor_mm;
  double outer_mm;
};

struct Wound_winding {
  double layers;
  double eta;
  double mlt_mm;
};

// Winds one winding on `ring` from build `t_mm`, and moves t_mm on; none when it does not fit.
std::optional<Wound_winding> wind(const Ring_core& ring, const Winding_to_wind& winding,
                                  double& t_mm);

}  // namespace karvesto

#endif  // KARVESTO2INV_MODEL_CONSTRUCTION_WINDING_LAYOUT_H_
