/*
 * Computes winding copper's resistivity linearly in temperature and feeds it into the skin depth,
 * which therefore grows as the copper heats.
 */
#include "model/physics/copper.h"

#include <cmath>
#include <numbers>

namespace karvesto {

double copper_resistivity(double temperature_c) {
  return kCopperResistivity20 * (1.0 + kCopperTemperatureCoefficient * (temperature_c - 20.0));
}

double skin_depth_m(double temperature_c, double frequency_hz) {
  return std::sqrt(copper_resistivity(temperature_c) / (std::numbers::pi * frequency_hz * kMu0));
}

}  // namespace karvesto
