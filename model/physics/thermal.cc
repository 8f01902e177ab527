#include "model/physics/thermal.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

#include "numeric/elementary.h"

double wound_ring_surface_cm2(double od_mm, double id_mm, double h_mm, double build_mm) {
  const double od = od_mm + 2.0 * build_mm;
  const double id = id_mm - 2.0 * build_mm;
  const double h = h_mm + 2.0 * build_mm;
  const double area_mm2 =
      std::numbers::pi / 2.0 * (od * od - id * id) + std::numbers::pi * (od + id) * h;
  return area_mm2 / 100.0;
}

namespace {

// The rise's fit (Magnetics, Inc., ferrite cores catalogue, transformer design section:
// "temperature rise = (total power dissipated in mW / surface area in cm²)^0.833"): its exponent,
// and its power in milliwatts.
constexpr double kRiseExponent = 0.833;
constexpr double kMilliwattsPerWatt = 1000.0;

}  // namespace

double toroid_temperature_rise_k(double loss_w, double surface_cm2) {
  return elementary::pow(kMilliwattsPerWatt * loss_w / surface_cm2, kRiseExponent);
}

namespace {

// A move of T within this share of T is the rounding of the losses' and rise's operations, not a
// direction the steps take.
constexpr double kRoundingMoves = 64 * std::numeric_limits<double>::epsilon();

// The plain steps since the last extrapolation: their temperatures, oldest first.
struct Recent_steps {
  double t[4];
  int count;
};

// Aitken's extrapolation of the last plain steps towards their limit, or none where they do not
// plainly contract: four temperatures, the three moves between them, each move at most
// kMoveRatioForAitken of the one before, both ratios of one sign (steady climb or steady swing),
// and a limit that is finite and lies between the ambient and the runaway temperature.
std::optional<double> extrapolated(const Recent_steps& recent, double ambient_c) {
  if (recent.count < 4) return std::nullopt;
  const double d1 = recent.t[1] - recent.t[0];
  const double d2 = recent.t[2] - recent.t[1];
  const double d3 = recent.t[3] - recent.t[2];
  const double r1 = d2 / d1;
  const double r2 = d3 / d2;
  if (!(std::fabs(r1) <= kMoveRatioForAitken && std::fabs(r2) <= kMoveRatioForAitken &&
        (r1 < 0.0) == (r2 < 0.0))) {
    return std::nullopt;
  }
  const double limit = recent.t[3] + d3 * (r2 / (1.0 - r2));
  if (!(limit >= ambient_c && limit <= kRunawayTemperatureC)) return std::nullopt;
  return limit;
}

}  // namespace

Ring_temperature settle_temperature(double ambient_c, double surface_cm2,
                                    const Loss_at_temperature& loss_w_at) {
  Ring_temperature state{Temperature_outcome::unsettled, ambient_c, 0.0, 0.0, 0};
  Recent_steps recent{{ambient_c}, 1};
  std::optional<double> before_extrapolation;  // the plain step an extrapolation left, if any
  bool extrapolate = true;
  bool extrapolated_once = false;
  for (int step = 1; step <= kMaxTemperatureSteps; ++step) {
    const std::optional<double> loss = loss_w_at(state.temperature_c);
    state.steps = step;
    if ((!loss || !(*loss >= 0.0)) && before_extrapolation) {
      // The losses have no value where the extrapolation led: back to the plain step, plain on.
      state.temperature_c = *before_extrapolation;
      recent = {{*before_extrapolation}, 1};
      before_extrapolation.reset();
      extrapolate = false;
      continue;
    }
    before_extrapolation.reset();
    if (!loss || !(*loss >= 0.0)) {
      state.outcome = Temperature_outcome::no_loss;
      return state;
    }
    state.loss_w = *loss;
    state.rise_k = toroid_temperature_rise_k(*loss, surface_cm2);
    const double next = ambient_c + state.rise_k;
    const double moved = std::fabs(next - state.temperature_c);
    state.temperature_c = next;
    if (next > kRunawayTemperatureC) {
      state.outcome = Temperature_outcome::runaway;
      return state;
    }
    // Once extrapolated, a small step settles only after a plain one it shrinks from (a point
    // the plain steps contract to, not one they would leave), or when it is rounding alone.
    const bool contracting =
        !extrapolated_once || moved <= kRoundingMoves * std::fabs(next) ||
        (recent.count >= 2 && moved <= kMoveRatioForAitken * std::fabs(recent.t[recent.count - 1] -
                                                                       recent.t[recent.count - 2]));
    if (moved < kSettledWithinK && contracting) {
      state.outcome = Temperature_outcome::settled;
      return state;
    }
    if (recent.count == 4) {
      for (int i = 0; i < 3; ++i) recent.t[i] = recent.t[i + 1];
      recent.count = 3;
    }
    recent.t[recent.count++] = next;
    if (const std::optional<double> limit =
            extrapolate ? extrapolated(recent, ambient_c) : std::nullopt) {
      before_extrapolation = next;
      extrapolated_once = true;
      state.temperature_c = *limit;
      recent = {{*limit}, 1};
    }
  }
  return state;
}

bool stays_cool(const Ring_temperature& temperature, double rise_limit_k) {
  return temperature.outcome == Temperature_outcome::settled && temperature.rise_k <= rise_limit_k;
}
