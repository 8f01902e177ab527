// On the bench: a design built on a ring and run until its losses have warmed it to its own
// temperature, the whole answer in one Construction (model/construction/construction.h) with its
// losses.
//
// Decided once, at the ambient Ta (construct(): model/construction/construction.h), and fixed while
// the ring warms: the whole turns, each winding's wire and strands (chosen against the skin depth
// at the operating frequency at Ta), the windings' layers, η, mean turn lengths and the total build
// t, so the wound ring's surface A (model/physics/thermal.h). A wire chosen at one temperature is
// what the engineer winds; letting it change inside the iteration would let the fixed point jump
// between two designs. Recomputed at every temperature T the iteration reaches:
//   Bsat(T), μi(T)                 the material's tables (model/materials/ferrite.h);
//   Bop, f_op, Im, ipk, ends       the operating point with them (model/physics/operating_point.h);
//   Pcore = Pv(f_op, Bop, T) × Ve  the iGSE in the first Steinmetz range holding f_op, blended
//                                  across an edge (model/physics/core_loss.h);
//   δ(T, f_op), Rdc(T), Fr         each winding's copper loss (model/physics/winding_loss.h), with
//   I its
//                                  r.m.s. current: i1, i2, i3, and iu / √2 for each of the two
//                                  control windings, each with its own layers, η and MLT (the
//                                  second lies over the first);
//   Pcu = ((P_I + P_u,inner) + P_u,outer) + P_II) + P_III, in the order the windings are wound.
// The temperature is the lowest equilibrium T = Ta + ΔT(Pcore + Pcu) above the ambient, searched
// up to 200 °C or the ferrite's Curie temperature when lower (model/physics/thermal.h). Where it
// settles, every quantity of the construction that follows T is evaluated once more at T: the
// operating point (fop, Bop, Im, ipk, ends, far), the losses, and temperature_c = T; the
// efficiency is transformer_efficiency(p2 + p3, Pcore, Pcu) (model/physics/efficiency.h) and the
// ring stays cool when its rise is within the limit. Where it does not settle (runaway, no loss)
// the construction stays at Ta, with `heat` saying how the iteration ended, no
// losses and cool = false.
//
// The losses are not sought (heat none, cool none) where there is nothing to warm: no build, no
// ring, a material the table has not, no oscillation (i1 ≥ icm), or a winding without turns or
// wire or without room in the hole.
#ifndef KARVESTO2INV_MODEL_CONSTRUCTION_ON_THE_BENCH_H_
#define KARVESTO2INV_MODEL_CONSTRUCTION_ON_THE_BENCH_H_

#include <optional>

#include "model/construction/conditions.h"
#include "model/construction/construction.h"
#include "model/karvesto_invertor.h"
#include "model/materials/ring_core.h"

// The construction of a computed design on `ring` in `conditions`, run to its temperature.
// REQUIRES: as construct().
Construction on_the_bench(const Karvesto_invertor& record, const std::optional<Ring_core>& ring,
                          const Conditions& conditions);

// The same for a construction construct() made of `record` in `conditions`: warms it in place.
void warm_on_the_bench(const Karvesto_invertor& record, const Conditions& conditions,
                       Construction& c);

#endif  // KARVESTO2INV_MODEL_CONSTRUCTION_ON_THE_BENCH_H_
