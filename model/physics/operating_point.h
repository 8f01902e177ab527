// How the self-oscillating stage runs on its ring (G. H. Royer, AIEE Trans. 74, 1955): the
// half-cycle ends where the core saturates or, earlier, where the collector current i1 + Im
// reaches the collector limit h21e × ib the base drive carries, so
// Bop = min(Bsat, ((μ0 × μi) × N1 × (ilim − i1)) / le), f_op = f_b × (b / Bop) × E / u1,
// Im = (Bop × le) / ((μ0 × μi) × N1), and the collector's peak ipk = ilim whichever ends it (where
// the core ends it, the magnetizing current rises steeply until the transistor leaves saturation).
// The transistor's times lengthen the half-cycle beyond the flux's own 1 / (2 f_flux), f_flux the
// f_op above: by its storage time ts (it conducts on until its stored charge is gone after its
// drive collapses, whichever ends the half-cycle) and by half its rise plus fall time tsw (the
// midpoint swings linearly, so half a swing's volt-seconds count):
// f_op = f_flux / (1 + 2 f_flux (ts + tsw / 2)), f_flux raised by the freewheel diode's share of
// the half-cycle, u1 (1 + s (uce + Vf) / u1) its mean source voltage
// (model/physics/freewheel.h). A first-order account: the simulated stage's
// swing lasts far longer than the datasheet's tsw where the base drive is weak (see the domain,
// model/construction/model_domain.h).
// No operating point when i1 ≥ ilim. Reasons and limits (with μi the real Bop is higher where the
// transistor ends it): docs/construction-rules.md, "How the stage runs", "The drive as built".
#ifndef KARVESTO2INV_MODEL_PHYSICS_OPERATING_POINT_H_
#define KARVESTO2INV_MODEL_PHYSICS_OPERATING_POINT_H_

#include <optional>

namespace karvesto {

// A band of f_op / f within which the stage runs near the f asked (the conditions' band-low and
// band-high, model/construction/conditions.h).
struct Frequency_band {
  double low, high;
};

enum class Half_cycle_end { core, transistor };

struct Operating_point {
  double b_op_t;
  double f_op_hz;
  double im_a;
  double ipk_a;
  Half_cycle_end ends;
  bool far;                // f_op / f outside the band
  double switching_share;  // the share of the half-cycle the storage and the swing take:
                           // 2 f_op (ts + tsw / 2)
  double freewheel_share;  // the share the freewheel diode conducts (model/physics/freewheel.h)
};

struct Stage_drive {
  double f_hz;               // the frequency asked
  double f_b_hz;             // f_b
  double b_t;                // b asked, tesla
  double i1_a;               // load's primary current
  double collector_limit_a;  // h21e × ib, the collector current the base drive carries
  double turns;              // N1
  double le_m;               // effective path length
  double bsat_t;             // Bsat(T)
  double mu_i;               // μi(T)
  Frequency_band band;       // of f_op / f
  double emf_share = 1;      // the primary's EMF under load over u1 (model/physics/loads.h): the
                             // volt-seconds of a half-cycle, so f_op, scale with it
  double storage_s = 0;      // the transistor's storage time ts (model/construction/conditions.h)
  double switching_s = 0;    // its rise time plus fall time tsw
  double u1_v = 0;           // the calculation's primary voltage U / 2 − uce, and uce: with them the
  double uce_v = 0;          // freewheel diode's share raises the mean source voltage
                             // (model/physics/freewheel.h); with u1_v = 0 it does not
};

// The time the transistor's storage ts and its swing tsw add to a half-cycle: ts + tsw / 2.
constexpr double half_cycle_delay_s(double storage_s, double switching_s) {
  return storage_s + (switching_s / 2);
}

// The operating point; none when i1 ≥ the collector limit (or either is NaN): no oscillation.
std::optional<Operating_point> operating_point(const Stage_drive& drive);

}  // namespace karvesto

#endif  // KARVESTO2INV_MODEL_PHYSICS_OPERATING_POINT_H_
