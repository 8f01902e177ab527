// The ferrite table: the materials of data/ferrite-*.csv that pass the build's checks, generated
// while building by model/materials/make_ferrite_table.cmake (which lists the checks and prints
// what it leaves out), in the order of data/ferrite-materials.csv. Each material has its maker,
// Curie temperature (°C) and density (kg/m³), its saturation flux density (T) at two or more
// temperatures, its initial relative permeability at one or more temperatures (both with strictly
// rising temperatures) and its Steinmetz ranges (model/materials/steinmetz.h) in the file's order.
// The data come from the OpenMagnetics MAS data set under the BSD 4-Clause licence (NOTICE).
//
// A property at a temperature T (°C) is read off its points by linear interpolation between the
// two points around T and held at the end value beyond the first or last point:
//   v = v0 + (v1 − v0) × ((T − T0) / (T1 − T0))     for T0 ≤ T ≤ T1,
// one rounded binary64 operation at a time. A NaN temperature gives NaN.
#ifndef KARVESTO2INV_MODEL_MATERIALS_FERRITE_H_
#define KARVESTO2INV_MODEL_MATERIALS_FERRITE_H_

#include <array>
#include <span>
#include <string_view>

#include "model/materials/steinmetz.h"

namespace karvesto {

struct Temperature_point {
  double temperature_c;
  double value;
};

struct Ferrite {
  std::string_view name;
  std::string_view maker;
  double curie_c;
  double density_kg_m3;
  std::span<const Temperature_point> saturation_t;  // Bsat, T
  std::span<const Temperature_point> permeability;  // μi
  std::span<const Steinmetz_range> steinmetz;
};

// A material of the data the build left out, and why.
struct Ferrite_left_out {
  std::string_view name;
  std::string_view reason;
};

#include "model/materials/ferrite_rows.inc"

// The material called `name` (exactly, case included), or nullptr.
constexpr const Ferrite* find_ferrite(std::string_view name) {
  for (const Ferrite& ferrite : kFerrites) {
    if (ferrite.name == name) return &ferrite;
  }
  return nullptr;
}

// The value of `points` at `temperature_c`. REQUIRES: at least one point, temperatures rising.
double at_temperature(std::span<const Temperature_point> points, double temperature_c);

// Bsat(T), tesla.
double saturation_tesla(const Ferrite& ferrite, double temperature_c);

// μi(T).
double initial_permeability(const Ferrite& ferrite, double temperature_c);

// How far the material's data answer for a temperature: within the points of both its saturation
// and its permeability, beyond them (a property held at its end value, not measured there), or
// above its Curie temperature (no longer a magnetic material at all).
enum class Data_reach { within, beyond, above_curie };
Data_reach data_reach(const Ferrite& ferrite, double temperature_c);

}  // namespace karvesto

#endif  // KARVESTO2INV_MODEL_MATERIALS_FERRITE_H_
