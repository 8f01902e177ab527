/*
 * Lays one winding on a ring layer by layer, the hole shrinking as the build grows, then works out
 * copper share and mean turn from the starting build. The build is the caller's variable, so
 * successive calls stack windings in call order.
 */
#include "model/construction/winding_layout.h"

#include <cmath>
#include <numbers>

namespace karvesto {

std::optional<Wound_winding> wind(const Ring_core& ring, const Winding_to_wind& w, double& t_mm) {
  const double pi = std::numbers::pi;
  const double t0 = t_mm;
  const double turn_width = w.strands * w.outer_mm;
  double left = w.turns;
  double layers = 0;
  double first = 0;
  while (left > 0) {
    const double hole = ring.id_mm - (2 * t_mm);
    const double per_layer = std::floor((pi * (hole - w.outer_mm)) / turn_width);
    // The layer lies against the wall all round the hole, d_o deep on either side of it.
    if (!(hole >= 2 * w.outer_mm) || !(per_layer >= 1) || layers >= kMostLayers) {
      // The negated tests also bring NaN here; t_mm keeps any layers already added.
      return std::nullopt;
    }
    if (layers == 0) first = per_layer < left ? per_layer : left;
    // A part-filled last layer takes left below zero and still adds a full layer of build.
    left = left - per_layer;
    t_mm = t_mm + w.outer_mm;
    layers = layers + 1;
  }
  Wound_winding out{};
  out.layers = layers;
  out.eta = ((w.conductor_mm * w.strands) * first) / (pi * ((ring.id_mm - (2 * t0)) - w.outer_mm));
  const double width = (ring.od_mm - ring.id_mm) / 2;
  out.mlt_mm = (2 * (width + ring.h_mm)) + ((2 * pi) * (t0 + ((layers * w.outer_mm) / 2)));
  return out;
}

}  // namespace karvesto
