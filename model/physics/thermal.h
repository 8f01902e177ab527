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
// permeability, the copper's resistivity), so the ring's temperature is where the rise its losses
// give brings it back to itself: T = Ta + ΔT(P(T)), a zero of g(T) = (Ta + ΔT(P(T))) − T. The
// temperature sought is the LOWEST such T above the ambient, the one a ring switched on at Ta warms
// to and stays at (g > 0 below it: the ring warms; an equilibrium above a lower one is never
// reached). g(Ta) = ΔT ≥ 0; the search brackets the first change of sign of g above Ta and
// refines it:
//   scan    from T0 = Ta upward, each step at most kLongestStepK: the first is the plain
//           fixed-point step g(T0) (T1 = Ta + ΔT(P(Ta)) when that is nearer), each later one
//           kStepPastPrediction times the distance to where the secant through the last two points
//           of g reaches zero (kLongestStepK where the secant does not fall), so that the step
//           lands just past the zero and brackets it; no step shorter than kSettledWithinK / 2;
//   refine  Brent's method (R. P. Brent, "Algorithms for Minimization without Derivatives",
//           Prentice-Hall 1973, ch. 4, the algorithm "zero"; as zbrent in W. H. Press et al.,
//           "Numerical Recipes", 3rd ed. 2007, § 9.3): inverse quadratic or linear interpolation
//           safeguarded by bisection, on the bracket [T_k, T_k+1] with g(T_k) > 0 ≥ g(T_k+1),
//           until the zero lies within kSettledWithinK of the answer; it never leaves the
//           bracket.
// The search runs up to a limit: 200 °C, or the ferrite's Curie temperature where that is lower
// (runaway_limit_c): above it the ferrite's data end and it loses its magnetism. Outcomes:
//   settled  T, within 1e-6 K of the lowest zero of g above Ta (g changes sign there); a ring
//            without losses settles on the ambient;
//   runaway  g stays above zero up to the limit: the losses outgrow what the surface sheds and
//            there is no equilibrium below it; the limit and the rise there are given (an ambient
//            above the limit is there at once, nothing evaluated);
//   no_loss  the losses have no value (P(T) answered none, a negative number or NaN, e.g. no
//            Steinmetz range holds the frequency; or the rise is NaN) at a temperature below any
//            change of sign the search found: where a scan step lands on such a T, the search
//            bisects back to where the losses end (within 1e-6 K) and gives that T unless g
//            changes sign before it; a T inside Brent's bracket without losses is given as it is.
// Limitation: a step passes two zeros at once where g falls below zero and rises back within
// one step (a stable equilibrium with an unstable one less than kLongestStepK above it: g must
// turn from falling at least as fast as T rises to rising within those kelvins, a shallow dip on
// the ferrites' smooth loss curves, a ring on the verge of runaway; a scan of g every 0.05 K
// over 7,053 random rings of every ferrite found none, docs/construction-rules.md);
// the search then goes on to the next change of sign above, or to runaway. g is taken as
// continuous where it has values (the model's losses are: core_loss.h blends the Steinmetz
// ranges across their edges); a loss that jumps would be bracketed at its jump.
// The loss returned with a settled T is P(T) itself.
//
// Limits: an empirical fit for a ring alone in still air (no forced cooling, no potting, no heat
// led away through its mounting), with one temperature for core and copper; the hot spot inside
// the ring is warmer than this mean. Every formula is evaluated in the grouping written, one
// rounded binary64 operation at a time.
#ifndef KARVESTO2INV_MODEL_PHYSICS_THERMAL_H_
#define KARVESTO2INV_MODEL_PHYSICS_THERMAL_H_

#include <functional>
#include <optional>

namespace karvesto {

inline constexpr double kRunawayTemperatureC = 200.0;  // the search's highest limit
inline constexpr double kSettledWithinK = 1e-6;        // the zero lies within this of T
inline constexpr double kLongestStepK = 20.0;          // the scan's longest step, K
inline constexpr double kStepPastPrediction = 1.25;    // the step past the secant's zero

// A, cm², of a ring OD/ID/H (mm) wound to a build of t (mm).
double wound_ring_surface_cm2(double od_mm, double id_mm, double h_mm, double build_mm);

// ΔT = ((1000 × P) / A)^0.833, K, for P in W and A in cm².
double toroid_temperature_rise_k(double loss_w, double surface_cm2);

enum class Temperature_outcome { settled, runaway, no_loss };

struct Ring_temperature {
  Temperature_outcome outcome;
  double temperature_c;  // settled: T; runaway: the limit (or the ambient above it); no_loss: the
                         // T the losses had no value at
  double rise_k;  // settled: T − Ta; runaway: ΔT(P) at the limit; no_loss: the last rise computed
                  // (0 if none)
  double loss_w;  // settled, runaway: P at temperature_c; no_loss: the last loss given (0 if none)
  int steps;      // evaluations of the losses
};

// The losses in W at a temperature in °C, or none.
using Loss_at_temperature = std::function<std::optional<double>(double)>;

// The limit of the search for a ferrite whose Curie temperature is curie_c: min(200 °C, curie_c).
double runaway_limit_c(double curie_c);

// The lowest T above ambient_c, up to limit_c (at most 200 °C; NaN: 200 °C), with T = Ta +
// ΔT(P(T)), as above.
Ring_temperature settle_temperature(double ambient_c, double limit_c, double surface_cm2,
                                    const Loss_at_temperature& loss_w_at);

// Stays cool: settled with a rise at or below the limit, K.
bool stays_cool(const Ring_temperature& temperature, double rise_limit_k);

}  // namespace karvesto

#endif  // KARVESTO2INV_MODEL_PHYSICS_THERMAL_H_
