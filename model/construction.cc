// Whole turns, voltages as built, standard wires, the fill of the ring and the standard parts.
#include "model/construction.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/standard_series.h"

namespace {

// max(1, ⌈n⌉); none for ±∞ and NaN.
std::optional<double> whole_turns(double n) {
  if (!std::isfinite(n)) return std::nullopt;
  return std::max(1.0, std::ceil(n));
}

// A winding other than the primary: n turns computed, u volts asked, k the primary's rounding
// factor, d its computed wire diameter.
Built_winding follow_primary(double n, double u, std::optional<double> k, double d) {
  Built_winding w{std::nullopt, std::nullopt, standard_wire_mm(d)};
  if (!k) return w;
  const double needed = n * *k;
  w.turns = whole_turns(needed);
  if (w.turns) w.volts = u * (*w.turns / needed);
  return w;
}

double wire_area_mm2(double d) { return (std::numbers::pi * (d * d)) / 4; }

// Turns × wire area of one winding, when both are known.
std::optional<double> copper_of(const Built_winding& w) {
  if (!w.turns || !w.wire_mm) return std::nullopt;
  return *w.turns * wire_area_mm2(*w.wire_mm);
}

}  // namespace

Construction construct(const Karvesto_invertor& record, const std::optional<Ring_core>& ring,
                       double fill_limit) {
  Construction c{};
  c.fill_limit = fill_limit;

  c.primary.turns = whole_turns(record.n1);
  c.primary.volts = record.u1;
  c.primary.wire_mm = standard_wire_mm(record.d1);
  std::optional<double> k;
  if (c.primary.turns) {
    k = *c.primary.turns / record.n1;
    c.b_peak_gauss = record.b_gauss * (record.n1 / *c.primary.turns);
  }
  c.control = follow_primary(record.nu, record.uu, k, record.du);
  c.secondary = follow_primary(record.n2, record.u2, k, record.d2);
  c.tertiary = follow_primary(record.n3, record.u3, k, record.d3);

  if (ring) {
    c.ring = ring;
    c.section_cm2 = ring_section_cm2(*ring);
    c.window_mm2 = ring_window_mm2(*ring);
    const auto cu = copper_of(c.control);
    const auto c1 = copper_of(c.primary);
    const auto c2 = copper_of(c.secondary);
    const auto c3 = copper_of(c.tertiary);
    if (cu && c1 && c2 && c3) {
      c.copper_mm2 = (((*cu * 2) + *c1) + *c2) + *c3;
      c.fill = *c.copper_mm2 / *c.window_mm2;
      if (!std::isnan(*c.fill)) c.fill_ok = *c.fill <= fill_limit;
    }
  }

  c.rbe_e24 = nearest_e24(record.rbe);
  c.rbc_e24 = nearest_e24(record.rbc);
  c.cbc_e12 = largest_e12_not_above(record.cbc);
  return c;
}
