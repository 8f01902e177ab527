// On the bench: a build (model/construction/construction.h) run until its losses have warmed the
// wound ring to its own temperature T, the fixed point T = Ta + ΔT(Pcore + Pcu)
// (model/physics/thermal.h). The build stays as decided at the ambient; the bench's own value says
// how the stage runs at T and what it loses there. The rules with their reasons and sources:
// docs/construction-rules.md, "Does it stay cool" and "The stage on the bench: what follows T".
#ifndef KARVESTO2INV_MODEL_CONSTRUCTION_ON_THE_BENCH_H_
#define KARVESTO2INV_MODEL_CONSTRUCTION_ON_THE_BENCH_H_

#include <array>
#include <optional>

#include "model/construction/conditions.h"
#include "model/construction/construction.h"
#include "model/karvesto_invertor.h"
#include "model/materials/ferrite.h"
#include "model/materials/ring_core.h"
#include "model/physics/operating_point.h"
#include "model/physics/thermal.h"
#include "model/physics/winding_loss.h"

namespace karvesto {

// The wound ring's losses at one temperature.
struct Ring_losses {
  double core_loss_density_w_m3;                     // Pv, the iGSE (model/physics/core_loss.h)
  double core_loss_w;                                // Pcore = Pv × Ve
  std::array<Winding_loss, kWindingCount> windings;  // in the wound order
  double copper_loss_w;                              // Pcu: the windings' losses in that order
};

// The ring's loss, W: its core's and its copper's, the figure its temperature follows.
constexpr double ring_loss_w(const Ring_losses& losses) {
  return losses.core_loss_w + losses.copper_loss_w;
}

// Whether the collector's peak of `run` is within the rating icm of the transistor `drive` drives.
constexpr bool ipk_within_rating(const Operating_point& run, const Built_drive& drive) {
  return run.ipk_a <= drive.icm_a;
}

// The losses of a ring of `ferrite` and volume Ve wound with `windings` (the wound order) at
// temperature t_c, its flux a triangle of peak b_t at f_hz; none where the core loss has no value.
std::optional<Ring_losses> ring_losses(const Ferrite& ferrite, double ve_mm3,
                                       const std::array<Winding_copper, kWindingCount>& windings,
                                       double f_hz, double b_t, double t_c);

// The build at one temperature: the base drive with the control winding's resistance at T, the
// stage with it and Bsat(T), μi(T), and the losses there: the ring's and the stage's own.
struct Bench_point {
  double temperature_c;
  double base_current_a;   // ib = (Uub − ube) / (R2 + Rdcu(T)); the collector limit is run.ipk_a
  Loaded_windings loaded;  // the loads as built at T (model/physics/loads.h)
  Operating_point run;
  Ring_losses losses;
  double transistor_loss_w;  // both transistors' conduction loss (model/physics/drive.h)
  double switching_loss_w;   // both transistors' switching loss, the peak ipk switched
  double base_loss_w;        // both base networks' resistors
};

// Both transistors' dissipation at `at`, W: their conduction and switching losses.
constexpr double transistors_loss_w(const Bench_point& at) {
  return at.transistor_loss_w + at.switching_loss_w;
}

// Whether the bench can run the build: a ring, a material, a base drive, an oscillating stage and
// every winding in the hole (else there is nothing to warm).
bool benchable(const Build& build);

// The build at t_c; none where the stage does not oscillate or the core loss has no value.
// REQUIRES: benchable(build).
std::optional<Bench_point> bench_point(const Build& build, double t_c);

struct Bench {
  Ring_temperature heat;                   // the fixed point and how the search ended
  std::optional<Bench_point> at;           // settled: the build at T
  std::optional<double> efficiency;        // settled: transformer_efficiency(Pout, Pcore, Pcu),
                                           // Pout the loads' power as built at T
  std::optional<double> stage_efficiency;  // settled: with the transistors' and bases' losses
  bool cool;                               // settled with the rise within the conditions' limit
};

// The bench's value of `build`, made in `conditions`; none where !benchable(build).
std::optional<Bench> warm_on_the_bench(const Build& build, const Conditions& conditions);

// A design built and run: the build, and the bench where it ran.
struct Construction {
  Build build;
  std::optional<Bench> bench;
};

// The construction of a computed design on `ring` in `conditions`. REQUIRES: as construct().
Construction on_the_bench(const Karvesto_invertor& record, const std::optional<Ring_core>& ring,
                          const Conditions& conditions);

}  // namespace karvesto

#endif  // KARVESTO2INV_MODEL_CONSTRUCTION_ON_THE_BENCH_H_
