// The wound ring's own temperature: the rise its losses give over its outer surface, and the
// temperature at which that rise and the losses it changes agree.
//
//   A = (π/2) × (ODw² − IDw²) + π × (ODw + IDw) × Hw      mm² (/ 100 for cm²)
//       the two end faces and the outer and inner cylinders of the ring as wound, ODw = OD + 2t,
//       IDw = ID − 2t, Hw = H + 2t, t the total build of the windings (mm)
//   ΔT = (P / A)^0.833                                    K, P in mW, A in cm²
//       the standard estimate for a wound ring core cooled by natural convection and radiation
//       in still air (Magnetics, Inc., ferrite cores catalogue, transformer design section:
//       "temperature rise = (total power dissipated in mW / surface area in cm²)^0.833")
//
// The losses depend on the temperature (the ferrite's Steinmetz factor, its saturation and
// permeability, the copper's resistivity), so the temperature is a fixed point: starting at the
// ambient Ta, T ← Ta + ΔT(P(T)) until T changes by less than 1e-6 K. Aitken's extrapolation
// (A. C. Aitken, Proc. R. Soc. Edinburgh 46, 1926) shortens the steps: where the last three moves
// of the plain steps shrink steadily (each at most kMoveRatioForAitken times the last, ratios of
// one sign) their limit T3 + d3 r / (1 − r), r = d3 / d2, is the next T when it lies between Ta
// and 200 °C; the plain steps go on from there. After a jump a step settles only if it also moves
// at most kMoveRatioForAitken times the plain step before it (or by no more than rounding), so a
// fixed point the plain steps would leave never settles; where the losses have no value at the
// jump's T, the steps go back to the plain step before it and go on without extrapolating. The
// settled T differs from the plain steps' by a few 1e-7 K; steps that shrink more slowly than
// kMoveRatioForAitken are never extrapolated and end exactly as the plain ones. Outcomes:
//   settled    T (and its rise) where the last step moved T less than 1e-6 K;
//   runaway    a step gave a temperature above 200 °C (or an infinite loss): the ferrite nears its
//              Curie point and its data end, the losses grow without bound, no number is given
//              (an ambient above 200 °C is there at once);
//   no_loss    the losses have no value at a temperature the iteration reached (P(T) answered
//              none, a negative number or NaN: e.g. no Steinmetz range holds the frequency);
//   unsettled  kMaxTemperatureSteps steps without settling (the losses fall with T so steeply
//              that the steps overshoot and swing; or a NaN ambient or surface).
// The loss returned with a settled T was evaluated at the step before it (less than 1e-6 K away);
// a caller that shows the losses evaluates them again at T.
//
// Limits: an empirical fit for a ring alone in still air (no forced cooling, no potting, no heat
// led away through its mounting), with one temperature for core and copper; the hot spot inside
// the ring is warmer than this mean. Every formula is evaluated in the grouping written, one
// rounded binary64 operation at a time.
#ifndef KARVESTO2INV_MODEL_PHYSICS_THERMAL_H_
#define KARVESTO2INV_MODEL_PHYSICS_THERMAL_H_

#include <functional>
#include <optional>

inline constexpr double kRunawayTemperatureC = 200.0;  // above: runaway
inline constexpr double kSettledWithinK = 1e-6;        // a step smaller than this settles
inline constexpr int kMaxTemperatureSteps = 1000;
inline constexpr double kMoveRatioForAitken = 0.9;  // steps contracting at least this: extrapolate

// A, cm², of a ring OD/ID/H (mm) wound to a build of t (mm).
double wound_ring_surface_cm2(double od_mm, double id_mm, double h_mm, double build_mm);

// ΔT = ((1000 × P) / A)^0.833, K, for P in W and A in cm².
double toroid_temperature_rise_k(double loss_w, double surface_cm2);

enum class Temperature_outcome { settled, runaway, no_loss, unsettled };

struct Ring_temperature {
  Temperature_outcome outcome;
  double temperature_c;  // settled: T; runaway: the step above 200 °C; no_loss: the T the losses
                         // had no value at; unsettled: the last T
  double rise_k;  // settled: T − Ta as ΔT(P); otherwise the last rise computed (0 if none)
  double loss_w;  // the last loss the losses gave (0 if none)
  int steps;      // evaluations of the losses (those at an extrapolated T included)
};

// The losses in W at a temperature in °C, or none.
using Loss_at_temperature = std::function<std::optional<double>(double)>;

// The fixed point T = Ta + ΔT(P(T)) from T = Ta, as above.
Ring_temperature settle_temperature(double ambient_c, double surface_cm2,
                                    const Loss_at_temperature& loss_w_at);

// Stays cool: settled with a rise at or below the limit, K.
bool stays_cool(const Ring_temperature& temperature, double rise_limit_k);

#endif  // KARVESTO2INV_MODEL_PHYSICS_THERMAL_H_
