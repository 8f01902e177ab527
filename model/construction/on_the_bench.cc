// The construction at the ambient, then the ring's temperature as the fixed point of its losses.
#include "model/construction/on_the_bench.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "model/materials/ferrite.h"
#include "model/physics/core_loss.h"
#include "model/physics/efficiency.h"
#include "model/physics/operating_point.h"
#include "model/physics/thermal.h"
#include "model/physics/winding_loss.h"

namespace {

// The windings in the order they are wound: I, the inner and the outer control winding, II, III.
constexpr std::size_t kWound = 5;

// What does not change as the ring warms.
struct Bench_setup {
  const Ferrite* ferrite;
  std::vector<double> igse_factors;  // F(α) of each of the ferrite's Steinmetz ranges
  Stage_drive drive;                 // Bsat and μi set at each temperature
  double ve_mm3;
  std::array<Winding_copper, kWound> windings;
};

struct At_temperature {
  Operating_point run;
  double core_loss_w;
  std::array<Winding_loss, kWound> windings;
  double copper_loss_w;
};

std::optional<At_temperature> at_temperature(const Bench_setup& s, double t_c) {
  Stage_drive drive = s.drive;
  drive.bsat_t = saturation_tesla(*s.ferrite, t_c);
  drive.mu_i = initial_permeability(*s.ferrite, t_c);
  const std::optional<Operating_point> run = operating_point(drive);
  if (!run) return std::nullopt;
  const Core_loss_density pv = triangle_core_loss_density(s.ferrite->steinmetz, s.igse_factors,
                                                          run->f_op_hz, run->b_op_t, t_c);
  if (pv.outcome != Core_loss_outcome::computed) return std::nullopt;
  At_temperature at{*run, core_loss_w(pv.w_per_m3, s.ve_mm3), {}, 0.0};
  for (std::size_t i = 0; i < kWound; ++i) {
    at.windings[i] = winding_loss(s.windings[i], t_c, run->f_op_hz);
    at.copper_loss_w = at.copper_loss_w + at.windings[i].loss_w;
  }
  return at;
}

// A winding as built for its copper loss; none without its wire or its place on the ring.
std::optional<Winding_copper> copper_of(const Built_winding& w, double layers, double eta,
                                        double mlt_mm, double current_a) {
  if (!w.turns || !w.strands || !w.wire_mm) return std::nullopt;
  return Winding_copper{*w.turns, mlt_mm, *w.strands, *w.wire_mm, layers, eta, current_a};
}

std::optional<Winding_copper> copper_of(const Built_winding& w, double current_a) {
  if (!w.layers || !w.eta || !w.mlt_mm) return std::nullopt;
  return copper_of(w, *w.layers, *w.eta, *w.mlt_mm, current_a);
}

std::optional<Bench_setup> setup(const Karvesto_invertor& r, const Conditions& conditions,
                                 const Construction& c) {
  if (c.no_build || !c.ring || !c.path || !c.run || !c.f_b_hz || !c.primary.turns) {
    return std::nullopt;
  }
  if (c.windings_fit != true || !c.control_outer) return std::nullopt;
  const Ferrite* ferrite = find_ferrite(conditions.material);
  if (ferrite == nullptr) return std::nullopt;
  const double iu = r.iu / std::numbers::sqrt2;
  const Wound_winding& outer = *c.control_outer;
  const std::optional<Winding_copper> w[kWound] = {
      copper_of(c.primary, r.i1), copper_of(c.control, iu),
      copper_of(c.control, outer.layers, outer.eta, outer.mlt_mm, iu), copper_of(c.secondary, r.i2),
      copper_of(c.tertiary, r.i3)};
  Bench_setup s{ferrite,
                igse_triangle_factors(ferrite->steinmetz),
                {r.f_Hz, *c.f_b_hz, r.b_gauss / 10000, r.i1, r.ic_max, *c.primary.turns,
                 c.path->le_mm / 1000, 0.0, 0.0},
                c.path->ve_mm3,
                {}};
  for (std::size_t i = 0; i < kWound; ++i) {
    if (!w[i]) return std::nullopt;
    s.windings[i] = *w[i];
  }
  return s;
}

void set_winding(Built_winding& w, const Winding_loss& loss) {
  w.rdc_ohm = loss.rdc_ohm;
  w.fr = loss.fr;
  w.loss_w = loss.loss_w;
}

}  // namespace

void warm_on_the_bench(const Karvesto_invertor& record, const Conditions& conditions,
                       Construction& c) {
  const std::optional<Bench_setup> s = setup(record, conditions, c);
  if (!s) return;
  const Ring_core& ring = *c.ring;
  const double build_mm = (ring.id_mm - *c.hole_left_mm) / 2;
  const double surface = wound_ring_surface_cm2(ring.od_mm, ring.id_mm, ring.h_mm, build_mm);
  c.heat = settle_temperature(conditions.ambient_c, runaway_limit_c(s->ferrite->curie_c), surface,
                              [&s](double t) -> std::optional<double> {
                                const std::optional<At_temperature> at = at_temperature(*s, t);
                                if (!at) return std::nullopt;
                                return at->core_loss_w + at->copper_loss_w;
                              });
  c.cool = false;
  if (c.heat->outcome != Temperature_outcome::settled) return;
  const double t = c.heat->temperature_c;
  const std::optional<At_temperature> at = at_temperature(*s, t);
  if (!at) {  // the losses ended between the last step and T (a range's end): none at T
    c.heat->outcome = Temperature_outcome::no_loss;
    return;
  }
  c.temperature_c = t;
  c.run = at->run;
  c.core_loss_w = at->core_loss_w;
  c.copper_loss_w = at->copper_loss_w;
  set_winding(c.primary, at->windings[0]);
  set_winding(c.control, at->windings[1]);
  c.control.loss_w = at->windings[1].loss_w + at->windings[2].loss_w;
  set_winding(c.secondary, at->windings[3]);
  set_winding(c.tertiary, at->windings[4]);
  c.efficiency =
      transformer_efficiency(record.p2() + record.p3(), at->core_loss_w, at->copper_loss_w);
  c.cool = stays_cool(*c.heat, conditions.rise_limit_k);
}

Construction on_the_bench(const Karvesto_invertor& record, const std::optional<Ring_core>& ring,
                          const Conditions& conditions) {
  Construction c = construct(record, ring, conditions);
  warm_on_the_bench(record, conditions, c);
  return c;
}
