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

// The base drive as built on `control`, the inner control winding, at temperature t_c, with the
// clamp diode where the divider reverses the off base beyond `diode_share` × ubm: none without
// the winding's voltage as built or where no resistor keeps the base within iu.
std::optional<Built_drive> base_drive(const Karvesto_invertor& r, const Built_winding& control,
                                      const Built_parts& parts, double t_c, double diode_share) {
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
  Built_drive d{*r2,          rdcu,         uub,           r.ube_nas,   r.h21e, r.ic_max,
                r.u,          r.uce_nas,    parts.rbc_e24, 0.0,         0.0,    std::nullopt,
                std::nullopt, std::nullopt, false,         std::nullopt};
  d.base_current_a = base_current_a(uub, r.ube_nas, *r2, rdcu);
  d.collector_limit_a = collector_limit_a(r.h21e, d.base_current_a);
  if (parts.rbe_e24) {
    d.calc_collector_limit_a =
        collector_limit_a(r.h21e, base_current_a(uub, r.ube_nas, *parts.rbe_e24, rdcu));
  }
  if (parts.rbc_e24) {
    const double divider = reverse_base_voltage_v(r.u, r.uce_nas, uub, *parts.rbc_e24, *r2, rdcu);
    d.reverse_base_v = divider;
    d.base_diode = !std::isinf(diode_share) && divider > diode_share * r.ub_max;
    if (d.base_diode) {
      const double through =
          base_diode_current_a(r.u, r.uce_nas, uub, *parts.rbc_e24, *r2, rdcu, kBaseDiodeDropV);
      d.diode_current_a = std::max(0.0, through);
      if (divider > kBaseDiodeDropV) d.reverse_base_v = kBaseDiodeDropV;
    }
    if (!std::isnan(*d.reverse_base_v)) d.reverse_base_ok = *d.reverse_base_v <= r.ub_max;
  }
  return d;
}

// The build's givens: windings' roles and currents, output, ambient, ring, ferrite, no_build.
Build givens(const Karvesto_invertor& record, const std::optional<Ring_core>& ring,
             const Conditions& conditions) {
  Build c{};
  for (std::size_t i = 0; i < kWindingCount; ++i) {
    const Winding_source& source = kWindings[i];
    c.windings[i].role = source.role;
    c.windings[i].current_a = record.*source.current / source.current_divisor;
  }
  c.output_w = record.p2() + record.p3();
  c.ambient_c = conditions.ambient_c;
  c.u1_v = record.u1;
  c.load_ohm = {load_resistance_ohm(record.u2, record.i2),
                load_resistance_ohm(record.u3, record.i3)};
  c.ring = ring;
  c.ferrite = find_ferrite(conditions.material);
  c.no_build = no_build(record);
  return c;
}

// The ring's magnetic path, section and window.
void measure_ring(Build& c, const Ring_core& ring) {
  c.path = magnetic_path(ring);
  c.section_cm2 = ring_section_cm2(ring);
  c.window_mm2 = ring_window_mm2(ring);
}

// f_b, the frequency the whole primary turns give at b: f, or f × n1 / N1 where n1 is not whole.
double whole_turns_frequency(const Karvesto_invertor& record, const Whole& primary) {
  return primary.whole ? record.f_Hz : record.f_Hz * (record.n1 / primary.turns);
}

// A winding but the primary: its whole turns for count n, and its voltage as built for u asked.
void decide_following(Built_winding& w, double n, double u, double n1, const Whole& primary) {
  const std::optional<Whole> whole = whole_following(n, n1, primary.turns);
  if (!whole) return;
  w.turns = whole->turns;
  // W n1 ≥ n N1 exactly, so U is never below u, nor is its nearest binary64; the products'
  // rounding may fall an ulp below (u near 1e18 and up) and overflow to ∞ / ∞ (near 1e300):
  // there the quotients are taken first, and u bounds the result.
  const double ratio = (whole->turns * n1) / (n * primary.turns);
  const double volts =
      std::isfinite(ratio) ? u * ratio : u * ((whole->turns / n) * (n1 / primary.turns));
  w.volts = whole->whole ? u : std::fmax(u, volts);
}

// Every winding's whole turns and voltage as built; without whole N1, only the primary's u1.
void decide_turns(std::array<Built_winding, kWindingCount>& windings,
                  const Karvesto_invertor& record, const std::optional<Whole>& primary) {
  for (std::size_t i = 0; i < kWindingCount; ++i) {
    const Winding_source& source = kWindings[i];
    Built_winding& w = windings[i];
    if (source.turns_of != source.role) {  // a winding that repeats another takes its turns
      const Built_winding& repeated = windings[index_of(source.turns_of)];
      w.turns = repeated.turns;
      w.volts = repeated.volts;
    } else if (source.role == Winding_role::primary) {
      w.volts = record.u1;
      if (primary) w.turns = primary->turns;
    } else if (primary) {
      decide_following(w, record.*source.count, record.*source.volts, record.n1, *primary);
    }
  }
}

// The stage as the calculation intends it (icm = h21e × iu); none without path, ferrite or N1.
std::optional<Stage_drive> intended_stage(const Karvesto_invertor& record, const Build& c,
                                          const std::optional<Whole>& primary,
                                          const Conditions& conditions) {
  if (!c.path || c.ferrite == nullptr || !primary) return std::nullopt;
  return Stage_drive{record.f_Hz,
                     *c.f_b_hz,
                     record.b_gauss / kGaussPerTesla,
                     record.i1,
                     record.ic_max,
                     primary->turns,
                     c.path->le_mm / 1000,
                     saturation_tesla(*c.ferrite, c.ambient_c),
                     initial_permeability(*c.ferrite, c.ambient_c),
                     {conditions.band_low, conditions.band_high},
                     1,
                     storage_s(conditions),
                     switching_s(conditions),
                     record.u1,
                     record.uce_nas};
}

// The frequency the wires are stranded against: the intended stage's f_op, else f_b.
std::optional<double> wire_frequency(const std::optional<Stage_drive>& intended,
                                     std::optional<double> f_b_hz) {
  const std::optional<Operating_point> run = intended ? operating_point(*intended) : std::nullopt;
  return run ? std::optional(run->f_op_hz) : f_b_hz;
}

// The skin depth δ in copper at `temperature` and frequency f, mm; ∞ without a frequency.
double skin_depth_mm(std::optional<double> f_hz, double temperature) {
  return f_hz ? skin_depth_m(temperature, *f_hz) * 1000 : std::numeric_limits<double>::infinity();
}

// Every winding's wire and strands for skin depth δ (mm), its no-load voltage and insulation.
void choose_wires(std::array<Built_winding, kWindingCount>& windings,
                  const Karvesto_invertor& record, const std::optional<Whole>& primary,
                  double density, double delta_mm) {
  for (std::size_t i = 0; i < kWindingCount; ++i) {
    const Winding_source& source = kWindings[i];
    Built_winding& w = windings[i];
    if (source.turns_of != source.role) {  // a winding that repeats another takes its wire
      const Built_winding& repeated = windings[index_of(source.turns_of)];
      w.wire_mm = repeated.wire_mm;
      w.strands = repeated.strands;
      w.outer_mm = repeated.outer_mm;
      w.no_load_v = repeated.no_load_v;
      w.insulation_ok = repeated.insulation_ok;
      continue;
    }
    choose_wire(w, record.*source.diameter, w.current_a, density, delta_mm);
    // Insulation: the no-load voltage against the enamel's breakdown voltage.
    if (!w.turns || !primary || !w.wire_mm) continue;
    w.no_load_v = *w.turns * (record.u1 / primary->turns);
    const Enamelled_wire* wire = find_enamelled_wire(*w.wire_mm);
    if (wire != nullptr && !std::isnan(*w.no_load_v)) {
      w.insulation_ok = *w.no_load_v <= wire->breakdown_v;
    }
  }
}

// The copper through the measured ring's window and the fill, where every winding has its wire.
void fill_window(Build& c, double fill_limit) {
  // ((Nu × Au) × 2 + N1 × A1) + N2 × A2) + N3 × A3: the control winding counts twice, one per
  // transistor.
  const auto cu = copper_area_mm2(winding(c, Winding_role::control_inner));
  const auto c1 = copper_area_mm2(winding(c, Winding_role::primary));
  const auto c2 = copper_area_mm2(winding(c, Winding_role::secondary));
  const auto c3 = copper_area_mm2(winding(c, Winding_role::tertiary));
  if (!cu || !c1 || !c2 || !c3) return;
  c.copper_mm2 = (((*cu * 2) + *c1) + *c2) + *c3;
  c.fill = *c.copper_mm2 / *c.window_mm2;
  if (!std::isnan(*c.fill)) c.fill_ok = *c.fill <= fill_limit;
}

// The windings wound on the ring in their order; when all fit, the build, hole left and surface.
void wind_on_ring(Build& c, const Ring_core& ring) {
  double t = 0;
  std::optional<bool> fit = true;
  for (Built_winding& w : c.windings) {
    if (!w.turns || !w.strands) {
      fit.reset();  // a winding without turns or wire: no telling
      break;
    }
    const double t0 = t;
    const std::optional<Wound_winding> wound =
        wind(ring, {*w.turns, *w.strands, *w.wire_mm, *w.outer_mm}, t);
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
  if (fit != true) return;
  c.build_mm = t;
  c.hole_left_mm = ring.id_mm - (2 * t);
  c.surface_cm2 =
      wound_ring_surface_cm2(ring.od_mm, ring.id_mm, ring.h_mm, (ring.id_mm - *c.hole_left_mm) / 2);
}

// Windings II and III: whether the voltage under load is within `tolerance` over the voltage asked.
void check_volts(std::array<Built_winding, kWindingCount>& windings,
                 const Karvesto_invertor& record, const std::optional<Loaded_windings>& loaded,
                 double tolerance) {
  if (!loaded) return;
  for (std::size_t k = 0; k < 2; ++k) {
    const Winding_role role = k == 0 ? Winding_role::secondary : Winding_role::tertiary;
    const double u = record.*kWindings[index_of(role)].volts;
    windings[index_of(role)].volts_ok = loaded->volts_v[k] <= u * (1 + tolerance);
  }
}

// The calculation's R2 (R3), R1 (R4) from E24 and its bound of C1 from E12; no capacitors yet.
Built_parts standard_parts(const Karvesto_invertor& record) {
  Built_parts parts{};
  parts.rbe_e24 = nearest_e24(record.rbe);
  parts.rbc_e24 = nearest_e24(record.rbc);
  parts.cbc_e12 = largest_e12_not_above(record.cbc);
  return parts;
}

// With a base drive and the loads as built: whether it oscillates (the primary's current as built
// below the collector limit), and the stage at its collector limit and its run.
void run_as_built(Build& c, const std::optional<Stage_drive>& intended) {
  if (!c.base || !c.loaded) return;
  c.oscillates = c.loaded->primary_a < c.base->collector_limit_a;
  if (!intended) return;
  Stage_drive as_built = *intended;
  as_built.i1_a = c.loaded->primary_a;
  as_built.collector_limit_a = c.base->collector_limit_a;
  as_built.emf_share = c.loaded->emf_v / c.u1_v;
  c.drive = as_built;
  c.run = operating_point(as_built);
}

// The stage's capacitors C1 and C2, C3 at its run's frequency; none without a run.
void choose_capacitors(Built_parts& parts, const Karvesto_invertor& record,
                       const std::optional<Operating_point>& run) {
  if (!run) return;
  if (parts.cbc_e12) {
    parts.c1_nf = speed_up_capacitor_e12_nf(*parts.cbc_e12, record.iu, run->f_op_hz, record.u);
  }
  parts.c23_nf = supply_capacitor_e12_nf(run->ipk_a, run->f_op_hz, record.u);
}

}  // namespace

std::optional<Loaded_windings> loads_as_built(const Build& c, double t_c, double ib) {
  const Built_winding& primary = winding(c, Winding_role::primary);
  const Built_winding& control = winding(c, Winding_role::control_inner);
  const Built_winding& second = winding(c, Winding_role::secondary);
  const Built_winding& third = winding(c, Winding_role::tertiary);
  if (!primary.turns || !control.turns || !second.turns || !third.turns) return std::nullopt;
  const auto rdc = [t_c](const Built_winding& w) {
    return w.mlt_mm && w.strands && w.wire_mm
               ? winding_dc_resistance_ohm(t_c, *w.turns, *w.mlt_mm, *w.strands, *w.wire_mm)
               : 0.0;
  };
  const double n1 = *primary.turns;
  return load_windings(c.u1_v, rdc(primary),
                       {Winding_load{*second.turns / n1, c.load_ohm[0], rdc(second)},
                        Winding_load{*third.turns / n1, c.load_ohm[1], rdc(third)}},
                       (*control.turns / n1) * ib);
}

std::optional<No_build> no_build(const Karvesto_invertor& r) {
  if (!(r.u > 0)) return No_build::supply;
  if (!(r.b_gauss > 0)) return No_build::flux_density;
  if (!(r.f_Hz > 0)) return No_build::frequency;
  if (!(r.a_sm2 > 0)) return No_build::section;
  return std::nullopt;
}

Build construct(const Karvesto_invertor& record, const std::optional<Ring_core>& ring,
                const Conditions& conditions) {
  Build c = givens(record, ring, conditions);
  if (c.no_build) return c;
  const std::optional<Whole> primary = whole_primary(record.n1);
  if (primary) c.f_b_hz = whole_turns_frequency(record, *primary);
  decide_turns(c.windings, record, primary);
  if (ring) measure_ring(c, *ring);
  const std::optional<Stage_drive> intended = intended_stage(record, c, primary, conditions);
  c.wire_f_hz = wire_frequency(intended, c.f_b_hz);
  choose_wires(c.windings, record, primary, conditions.current_density_a_mm2,
               skin_depth_mm(c.wire_f_hz, c.ambient_c));
  if (ring) {
    fill_window(c, conditions.fill_limit);
    wind_on_ring(c, *ring);
  }
  c.parts = standard_parts(record);
  // The drive as built needs the inner control winding's wire and mean turn: after the winding.
  c.base = base_drive(record, winding(c, Winding_role::control_inner), c.parts, c.ambient_c,
                      conditions.base_diode_share);
  if (c.base) c.loaded = loads_as_built(c, c.ambient_c, c.base->base_current_a);
  check_volts(c.windings, record, c.loaded, conditions.voltage_tolerance);
  run_as_built(c, intended);
  choose_capacitors(c.parts, record, c.run);
  return c;
}

}  // namespace karvesto
