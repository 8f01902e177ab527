/*
 * Finds the temperature at which a wound ring's loss and its cooling balance. The search starts at
 * ambient, asks the callback for the loss there, turns it into a rise over the surface and repeats
 * from the new temperature. It ends on a small enough move, a runaway, an unusable loss or the
 * step limit, which leaves the outcome unsettled.
 */
#include "model/thermal.h"

#include <cmath>
#include <numbers>

#include "model/elementary.h"

double wound_ring_surface_cm2(double od_mm, double id_mm, double h_mm, double build_mm) {
  const double od = od_mm + 2.0 * build_mm;
  const double id = id_mm - 2.0 * build_mm;
  const double h = h_mm + 2.0 * build_mm;
  const double area_mm2 =
      std::numbers::pi / 2.0 * (od * od - id * id) + std::numbers::pi * (od + id) * h;
  return area_mm2 / 100.0;
}

double toroid_temperature_rise_k(double loss_w, double surface_cm2) {
  // Milliwatts per cm²: 1 W over 10 cm² is 100, and 100^0.833 gives about 46 K.
  return elementary::pow(1000.0 * loss_w / surface_cm2, 0.833);
}

Ring_temperature settle_temperature(double ambient_c, double surface_cm2,
                                    const Loss_at_temperature& loss_w_at) {
  Ring_temperature state{Temperature_outcome::unsettled, ambient_c, 0.0, 0.0, 0};
  for (int step = 1; step <= kMaxTemperatureSteps; ++step) {
    const std::optional<double> loss = loss_w_at(state.temperature_c);
    state.steps = step;
    // The negated comparison also catches NaN; loss_w and rise_k then keep the previous step's
    // values.
    if (!loss || !(*loss >= 0.0)) {
      state.outcome = Temperature_outcome::no_loss;
      return state;
    }
    state.loss_w = *loss;
    state.rise_k = toroid_temperature_rise_k(*loss, surface_cm2);
    const double next = ambient_c + state.rise_k;
    const double moved = std::fabs(next - state.temperature_c);
    state.temperature_c = next;
    // Tested before settling, so a steady value above the limit still counts as runaway.
    if (next > kRunawayTemperatureC) {
      state.outcome = Temperature_outcome::runaway;
      return state;
    }
    if (moved < kSettledWithinK) {
      state.outcome = Temperature_outcome::settled;
      return state;
    }
  }
  return state;
}

bool stays_cool(const Ring_temperature& temperature, double rise_limit_k) {
  return temperature.outcome == Temperature_outcome::settled && temperature.rise_k <= rise_limit_k;
}
