// Whole turns, voltages as built, wires and strands, the ring, the stage on its material, the
// windings on the ring, the fill and the standard parts: the build, decided once at the ambient.
#include "model/construction/construction.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

#include "model/construction/stage_capacitors.h"
#include "model/construction/winding_layout.h"
#include "model/materials/enamelled_wire.h"
#include "model/materials/ferrite.h"
#include "model/materials/standard_series.h"
#include "model/physics/copper.h"
#include "model/physics/drive.h"
#include "model/physics/thermal.h"
#include "model/physics/winding_loss.h"

namespace karvesto {

namespace {

// The sign of a × b − c × d, exactly. REQUIRES: all four positive and finite.
// Each factor is split into a mantissa in [0.5, 1) and an exponent; the mantissas' product is its
// rounded value plus the exact error fma gives, and the two sides differ in exponent by at most
// two when neither clearly wins, so the shifted values stay exact.
int compare_products(double a, double b, double c, double d) {
  int ea = 0, eb = 0, ec = 0, ed = 0;
  const double ma = std::frexp(a, &ea), mb = std::frexp(b, &eb);
  const double mc = std::frexp(c, &ec), md = std::frexp(d, &ed);
  const int left = ea + eb, right = ec + ed;  // the products lie in [0.25, 1) × 2^exponent
  if (left >= right + 3) return 1;
  if (right >= left + 3) return -1;
  double p = ma * mb, pe = std::fma(ma, mb, -p);
  double q = mc * md, qe = std::fma(mc, md, -q);
  if (left > right) {
    q = std::ldexp(q, right - left);
    qe = std::ldexp(qe, right - left);
  } else if (right > left) {
    p = std::ldexp(p, left - right);
    pe = std::ldexp(pe, left - right);
  }
  if (p != q) return p < q ? -1 : 1;
  return pe < qe ? -1 : pe > qe ? 1 : 0;
}

bool positive_finite(double x) { return x > 0 && std::isfinite(x); }

struct Whole {
  double turns;
  bool whole;  // the count was a whole number, exactly or within the tolerance
};

// The primary: max(1, ⌈n1⌉), or the whole number n1 lies within the tolerance above.
std::optional<Whole> whole_primary(double n1) {
  if (!positive_finite(n1)) return std::nullopt;
  const double up = std::max(1.0, std::ceil(n1));
  if (up == n1) return Whole{up, true};
  const double below = up - 1;
  if (below >= 1 && n1 <= below * (1 + kWholeTolerance)) return Whole{below, true};
  return Whole{up, false};
}

// Another winding: the smallest W ≥ 1 with W × n1 ≥ n × N1, or the whole number the count lies
// within the tolerance above.
std::optional<Whole> whole_following(double n, double n1, double turns1) {
  if (!positive_finite(n)) return std::nullopt;
  double w = std::max(1.0, std::ceil(n * (turns1 / n1)));
  if (!std::isfinite(w)) return std::nullopt;
  // From 2⁵³ on every binary64 is a whole number: the count is taken as it is.
  if (w >= 0x1p53) return Whole{w, compare_products(w, n1, n, turns1) == 0};
  while (w > 1 && compare_products(w - 1, n1, n, turns1) >= 0) w = w - 1;
  while (compare_products(w, n1, n, turns1) < 0) w = w + 1;
  if (compare_products(w, n1, n, turns1) == 0) return Whole{w, true};
  if (w > 1 && compare_products(w - 1, n1 * (1 + kWholeTolerance), n, turns1) >= 0) {
    return Whole{w - 1, true};
  }
  return Whole{w, false};
}

// The wire of a winding carrying `current` A r.m.s. with computed diameter d, and its strands
// where thicker than kStrandSkinDepths × δ; δ in mm.
void choose_wire(Built_winding& w, double d, double current, double density, double delta_mm) {
  const double by_density = std::sqrt((4 * current) / (std::numbers::pi * density));
  const double needed = by_density > d ? by_density : d;
  const Enamelled_wire* wire = d < 0 ? nullptr : wire_not_below(needed);
  if (wire == nullptr) return;
  const double thickest = kStrandSkinDepths * delta_mm;
  if (!(wire->conductor_mm > thickest)) {
    w.wire_mm = wire->conductor_mm;
    w.strands = 1;
    w.outer_mm = wire->outer_mm;
    return;
  }
  const Enamelled_wire* strand = strand_not_above(thickest);
  if (strand == nullptr) return;
  // ⌈(d_w / d_s)²⌉ in whole micrometres, exactly (the sizes are decimal: 1.12 / 0.16 = 7, 49
  // strands, where binary64 quotients give 7.000000000000001 and 50). Each size is the binary64
  // nearest a whole number of micrometres up to 5000, so × 1000 rounds back to it.
  const long long dw = std::llround(wire->conductor_mm * 1000);
  const long long ds = std::llround(strand->conductor_mm * 1000);
  w.wire_mm = strand->conductor_mm;
  w.strands = static_cast<double>((dw * dw + ds * ds - 1) / (ds * ds));
  w.outer_mm = strand->outer_mm;
}

double wire_area_mm2(double d) { return (std::numbers::pi * (d * d)) / 4; }

// Turns × strands × wire area of one winding, when all are known.
std::optional<double> copper_area_mm2(const Built_winding& w) {
  if (!w.turns || !w.wire_mm || !w.strands) return std::nullopt;
  return *w.turns * (*w.strands * wire_area_mm2(*w.wire_mm));
}

// The base drive as built on `control`, the inner control winding, at temperature t_c: none
// without its voltage as built or where no resistor keeps the base within iu.
std::optional<Built_drive> base_drive(const Karvesto_invertor& r, const Built_winding& control,
                                      const Built_parts& parts, double t_c) {
  if (!control.volts) return std::nullopt;
  // Off the ring (no mean turn) the winding's resistance is not known: 0, which only makes R2
  // larger, so that the base still takes no more than iu.
  const double rdcu = control.mlt_mm
                          ? winding_dc_resistance_ohm(t_c, *control.turns, *control.mlt_mm,
                                                      *control.strands, *control.wire_mm)
                          : 0.0;
  const double uub = *control.volts;
  const std::optional<double> r2 =
      smallest_e24_not_below(drive_resistor_floor_ohm(uub, r.ube_nas, r.iu, rdcu));
  if (!r2) return std::nullopt;
  Built_drive d{*r2,       rdcu,          uub, r.ube_nas, r.h21e,       r.ic_max,     r.u,
                r.uce_nas, parts.rbc_e24, 0.0, 0.0,       std::nullopt, std::nullopt, std::nullopt};
  d.base_current_a = base_current_a(uub, r.ube_nas, *r2, rdcu);
  d.collector_limit_a = collector_limit_a(r.h21e, d.base_current_a);
  if (parts.rbe_e24) {
    d.calc_collector_limit_a =
        collector_limit_a(r.h21e, base_current_a(uub, r.ube_nas, *parts.rbe_e24, rdcu));
  }
  if (parts.rbc_e24) {
    d.reverse_base_v = reverse_base_voltage_v(r.u, r.uce_nas, uub, *parts.rbc_e24, *r2, rdcu);
    if (!std::isnan(*d.reverse_base_v)) d.reverse_base_ok = *d.reverse_base_v <= r.ub_max;
  }
  return d;
}

}  // namespace

std::optional<No_build> no_build(const Karvesto_invertor& r) {
  if (!(r.u > 0)) return No_build::supply;
  if (!(r.b_gauss > 0)) return No_build::flux_density;
  if (!(r.f_Hz > 0)) return No_build::frequency;
  if (!(r.a_sm2 > 0)) return No_build::section;
  return std::nullopt;
}

Build construct(const Karvesto_invertor& record, const std::optional<Ring_core>& ring,
                const Conditions& conditions) {
  Build c{};
  for (std::size_t i = 0; i < kWindingCount; ++i) {
    const Winding_source& source = kWindings[i];
    c.windings[i].role = source.role;
    c.windings[i].current_a = record.*source.current / source.current_divisor;
  }
  c.output_w = record.p2() + record.p3();
  c.ambient_c = conditions.ambient_c;
  c.ring = ring;
  c.ferrite = find_ferrite(conditions.material);
  c.no_build = no_build(record);
  if (c.no_build) return c;
  const double temperature = conditions.ambient_c;

  // Whole turns and voltages as built; a winding that repeats another takes its turns.
  const std::optional<Whole> primary = whole_primary(record.n1);
  Built_winding& first = c.windings[index_of(Winding_role::primary)];
  first.volts = record.u1;
  if (primary) {
    first.turns = primary->turns;
    c.f_b_hz = primary->whole ? record.f_Hz : record.f_Hz * (record.n1 / primary->turns);
  }
  for (std::size_t i = 0; i < kWindingCount; ++i) {
    const Winding_source& source = kWindings[i];
    if (source.role == Winding_role::primary || source.turns_of != source.role || !primary) {
      continue;
    }
    const double n = record.*source.count;
    const std::optional<Whole> w = whole_following(n, record.n1, primary->turns);
    if (!w) continue;
    const double u = record.*source.volts;
    c.windings[i].turns = w->turns;
    // W n1 ≥ n N1 exactly, so U is never below u, nor is its nearest binary64; the products'
    // rounding may fall an ulp below (u near 1e18 and up) and overflow to ∞ / ∞ (near 1e300):
    // there the quotients are taken first, and u bounds the result.
    const double ratio = (w->turns * record.n1) / (n * primary->turns);
    const double volts =
        std::isfinite(ratio) ? u * ratio : u * ((w->turns / n) * (record.n1 / primary->turns));
    c.windings[i].volts = w->whole ? u : std::fmax(u, volts);
  }

  // The ring's path, and the stage as the calculation intends it (the collector limit icm =
  // h21e × iu), whose frequency the wires are stranded against: the drive as built needs the
  // control winding's resistance, so its wire comes first.
  std::optional<Stage_drive> intended;
  if (ring) {
    c.path = magnetic_path(*ring);
    if (c.ferrite != nullptr && primary) {
      intended = Stage_drive{record.f_Hz,
                             *c.f_b_hz,
                             record.b_gauss / kGaussPerTesla,
                             record.i1,
                             record.ic_max,
                             primary->turns,
                             c.path->le_mm / 1000,
                             saturation_tesla(*c.ferrite, temperature),
                             initial_permeability(*c.ferrite, temperature),
                             {conditions.band_low, conditions.band_high}};
    }
  }
  const std::optional<Operating_point> intended_run =
      intended ? operating_point(*intended) : std::nullopt;

  // Wires by current density, stranded against the skin effect; insulation: the no-load voltage
  // against the enamel's breakdown voltage. A winding that repeats another takes its wire.
  c.wire_f_hz = intended_run ? std::optional(intended_run->f_op_hz) : c.f_b_hz;
  const double delta_mm = c.wire_f_hz ? skin_depth_m(temperature, *c.wire_f_hz) * 1000
                                      : std::numeric_limits<double>::infinity();
  for (std::size_t i = 0; i < kWindingCount; ++i) {
    const Winding_source& source = kWindings[i];
    Built_winding& w = c.windings[i];
    if (source.turns_of != source.role) {
      const Built_winding& repeated = c.windings[index_of(source.turns_of)];
      w.turns = repeated.turns;
      w.volts = repeated.volts;
      w.wire_mm = repeated.wire_mm;
      w.strands = repeated.strands;
      w.outer_mm = repeated.outer_mm;
      w.no_load_v = repeated.no_load_v;
      w.insulation_ok = repeated.insulation_ok;
      continue;
    }
    choose_wire(w, record.*source.diameter, w.current_a, conditions.current_density_a_mm2,
                delta_mm);
    if (!w.turns || !primary || !w.wire_mm) continue;
    w.no_load_v = *w.turns * (record.u1 / primary->turns);
    const Enamelled_wire* wire = find_enamelled_wire(*w.wire_mm);
    if (wire != nullptr && !std::isnan(*w.no_load_v)) {
      w.insulation_ok = *w.no_load_v <= wire->breakdown_v;
    }
  }

  if (ring) {
    c.section_cm2 = ring_section_cm2(*ring);
    c.window_mm2 = ring_window_mm2(*ring);
    // ((Nu × Au) × 2 + N1 × A1) + N2 × A2) + N3 × A3: the control winding counts twice, one per
    // transistor.
    const auto cu = copper_area_mm2(winding(c, Winding_role::control_inner));
    const auto c1 = copper_area_mm2(winding(c, Winding_role::primary));
    const auto c2 = copper_area_mm2(winding(c, Winding_role::secondary));
    const auto c3 = copper_area_mm2(winding(c, Winding_role::tertiary));
    if (cu && c1 && c2 && c3) {
      c.copper_mm2 = (((*cu * 2) + *c1) + *c2) + *c3;
      c.fill = *c.copper_mm2 / *c.window_mm2;
      if (!std::isnan(*c.fill)) c.fill_ok = *c.fill <= conditions.fill_limit;
    }

    // The windings on the ring, in the order they are wound.
    double t = 0;
    std::optional<bool> fit = true;
    for (Built_winding& w : c.windings) {
      if (!w.turns || !w.strands) {
        fit.reset();  // a winding without turns or wire: no telling
        break;
      }
      const double t0 = t;
      const std::optional<Wound_winding> wound =
          wind(*ring, {*w.turns, *w.strands, *w.wire_mm, *w.outer_mm}, t);
      if (!wound) {
        fit = false;  // the hole has closed: this winding and those after it have no room
        break;
      }
      w.layers = wound->layers;
      w.eta = wound->eta;
      w.mlt_mm = wound->mlt_mm;
      w.depth_mm = t - t0;
    }
    c.windings_fit = fit;
    if (fit == true) {
      c.build_mm = t;
      c.hole_left_mm = ring->id_mm - (2 * t);
      c.surface_cm2 = wound_ring_surface_cm2(ring->od_mm, ring->id_mm, ring->h_mm,
                                             (ring->id_mm - *c.hole_left_mm) / 2);
    }
  }

  // Windings II and III as built within the tolerance over the voltage asked.
  for (const Winding_role role : {Winding_role::secondary, Winding_role::tertiary}) {
    Built_winding& w = c.windings[index_of(role)];
    const double u = record.*kWindings[index_of(role)].volts;
    if (w.volts) w.volts_ok = *w.volts <= u * (1 + conditions.voltage_tolerance);
  }

  // The base drive as built, and the stage it runs at the ambient.
  c.parts.rbe_e24 = nearest_e24(record.rbe);
  c.parts.rbc_e24 = nearest_e24(record.rbc);
  c.parts.cbc_e12 = largest_e12_not_above(record.cbc);
  c.base = base_drive(record, winding(c, Winding_role::control_inner), c.parts, temperature);
  if (c.base) {
    c.oscillates = record.i1 < c.base->collector_limit_a;
    if (intended) {
      Stage_drive as_built = *intended;
      as_built.collector_limit_a = c.base->collector_limit_a;
      c.drive = as_built;
      c.run = operating_point(as_built);
    }
  }
  if (c.run && c.parts.cbc_e12) {
    c.parts.c1_nf =
        speed_up_capacitor_e12_nf(*c.parts.cbc_e12, record.iu, c.run->f_op_hz, record.u);
  }
  if (c.run) c.parts.c23_nf = supply_capacitor_e12_nf(c.run->ipk_a, c.run->f_op_hz, record.u);
  return c;
}

}  // namespace karvesto
