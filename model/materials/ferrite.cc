// Properties of a ferrite at a temperature.
#include "model/materials/ferrite.h"

#include <cmath>
#include <limits>

namespace karvesto {

double at_temperature(std::span<const Temperature_point> points, double temperature_c) {
  // Comparisons with NaN are false, so without this a single-point table would be read past its
  // end at points[1].
  if (std::isnan(temperature_c)) return std::numeric_limits<double>::quiet_NaN();
  if (temperature_c <= points.front().temperature_c) return points.front().value;
  if (temperature_c >= points.back().temperature_c) return points.back().value;
  // The temperature now lies strictly between the end points, so at least two exist and the search
  // stops by the last.
  std::size_t i = 1;
  while (points[i].temperature_c < temperature_c) ++i;
  const Temperature_point& a = points[i - 1];
  const Temperature_point& b = points[i];
  // Points (25, 0.5) and (100, 0.4) at 40 give 0.5 − 0.1 × (15 / 75) = 0.48.
  return a.value + (b.value - a.value) *
                       ((temperature_c - a.temperature_c) / (b.temperature_c - a.temperature_c));
}

double saturation_tesla(const Ferrite& ferrite, double temperature_c) {
  return at_temperature(ferrite.saturation_t, temperature_c);
}

double initial_permeability(const Ferrite& ferrite, double temperature_c) {
  return at_temperature(ferrite.permeability, temperature_c);
}

Data_reach data_reach(const Ferrite& ferrite, double temperature_c) {
  // Tested first, since such a temperature may also lie outside the points.
  if (temperature_c > ferrite.curie_c) return Data_reach::above_curie;
  for (const auto points : {ferrite.saturation_t, ferrite.permeability}) {
    // The negation makes NaN beyond; a single-point property is within only at exactly its own
    // temperature.
    if (!(temperature_c >= points.front().temperature_c &&
          temperature_c <= points.back().temperature_c)) {
      return Data_reach::beyond;
    }
  }
  return Data_reach::within;
}

}  // namespace karvesto
