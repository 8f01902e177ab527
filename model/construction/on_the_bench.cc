// The build at a temperature, and its temperature as the fixed point of its losses.
#include "model/construction/on_the_bench.h"

#include <cmath>
#include <cstddef>
#include <functional>
#include <numbers>
#include <span>
#include <vector>

#include "model/physics/core_loss.h"
#include "model/physics/drive.h"
#include "model/physics/efficiency.h"

namespace karvesto {

namespace {

// F(α) of each Steinmetz range of `ferrite`, worked out once for the whole table on first use (F
// depends on α alone); empty for a ferrite that is no row of kFerrites.
std::span<const double> igse_factors_of(const Ferrite& ferrite) {
  static const std::vector<std::vector<double>> factors = [] {
    std::vector<std::vector<double>> all;
    all.reserve(kFerrites.size());
    for (const Ferrite& f : kFerrites) all.push_back(igse_triangle_factors(f.steinmetz));
    return all;
  }();
  const std::less<const Ferrite*> before;
  if (before(&ferrite, kFerrites.data()) ||
      !before(&ferrite, kFerrites.data() + kFerrites.size())) {
    return {};  // not a row of the table
  }
  return factors[static_cast<std::size_t>(&ferrite - kFerrites.data())];
}

// A winding as wound, for its copper loss. REQUIRES: it has turns, wire and a place on the ring.
Winding_copper wound_copper(const Built_winding& w) {
  return {*w.turns, *w.mlt_mm, *w.strands, *w.wire_mm, *w.layers, *w.eta, w.current_a};
}

// The point at t_c: the one of `evaluated` at t_c (the same value, as bench_point is a function
// of the build and T alone), else bench_point's.
std::optional<Bench_point> at_temperature_evaluated(const Build& b,
                                                    const std::vector<Bench_point>& evaluated,
                                                    double t_c) {
  for (auto p = evaluated.rbegin(); p != evaluated.rend(); ++p) {
    if (p->temperature_c == t_c) return *p;
  }
  return bench_point(b, t_c);
}

}  // namespace

std::optional<Ring_losses> ring_losses(const Ferrite& ferrite, double ve_mm3,
                                       const std::array<Winding_copper, kWindingCount>& windings,
                                       double f_hz, double b_t, double t_c) {
  std::span<const double> factors = igse_factors_of(ferrite);
  std::vector<double> own;  // a ferrite of no row of the table: its factors worked out here
  if (factors.size() != ferrite.steinmetz.size()) {
    own = igse_triangle_factors(ferrite.steinmetz);
    factors = own;
  }
  const Core_loss_density pv =
      triangle_core_loss_density(ferrite.steinmetz, factors, f_hz, b_t, t_c);
  if (pv.outcome != Core_loss_outcome::computed) return std::nullopt;
  Ring_losses losses{pv.w_per_m3, core_loss_w(pv.w_per_m3, ve_mm3), {}, 0.0};
  for (std::size_t i = 0; i < kWindingCount; ++i) {
    losses.windings[i] = winding_loss(windings[i], t_c, f_hz);
    losses.copper_loss_w = losses.copper_loss_w + losses.windings[i].loss_w;
  }
  return losses;
}

bool benchable(const Build& b) {
  return !b.no_build && b.ring && b.path && b.ferrite != nullptr && b.base && b.base->r1_ohm &&
         b.drive && b.run && b.windings_fit == true && b.surface_cm2;
}

std::optional<Bench_point> bench_point(const Build& b, double t_c) {
  std::array<Winding_copper, kWindingCount> windings;
  for (std::size_t i = 0; i < kWindingCount; ++i) windings[i] = wound_copper(b.windings[i]);
  const Winding_copper& control = windings[index_of(Winding_role::control_inner)];
  const double rdcu =
      winding_dc_resistance_ohm(t_c, control.turns, control.mlt_mm, control.strands, control.d_mm);
  const Built_drive& base = *b.base;
  const double ib = base_current_a(base.uub_v, base.ube_v, base.r2_ohm, rdcu);
  const std::optional<Loaded_windings> loaded = loads_as_built(b, t_c, ib);
  if (!loaded) return std::nullopt;
  Stage_drive drive = *b.drive;
  drive.i1_a = loaded->primary_a;
  drive.emf_share = loaded->emf_v / b.u1_v;
  drive.collector_limit_a = collector_limit_a(base.h21e, ib);
  drive.bsat_t = saturation_tesla(*b.ferrite, t_c);
  drive.mu_i = initial_permeability(*b.ferrite, t_c);
  const std::optional<Operating_point> run = operating_point(drive);
  if (!run) return std::nullopt;
  // The currents the windings carry as built: the primary its loads' square wave with the
  // magnetizing triangle (r.m.s. √(i1² + Im² / 3)), II and III their loads', each control
  // winding the base current half the time.
  windings[index_of(Winding_role::primary)].current_a =
      std::sqrt(loaded->primary_a * loaded->primary_a + (run->im_a * run->im_a) / 3);
  windings[index_of(Winding_role::secondary)].current_a = loaded->amps_a[0];
  windings[index_of(Winding_role::tertiary)].current_a = loaded->amps_a[1];
  for (const Winding_role role : {Winding_role::control_inner, Winding_role::control_outer}) {
    windings[index_of(role)].current_a = ib / std::numbers::sqrt2;
  }
  const std::optional<Ring_losses> losses =
      ring_losses(*b.ferrite, b.path->ve_mm3, windings, run->f_op_hz, run->b_op_t, t_c);
  if (!losses) return std::nullopt;
  return Bench_point{t_c,
                     ib,
                     *loaded,
                     *run,
                     *losses,
                     transistor_loss_w(base.uce_v, drive.i1_a, base.ube_v, ib),
                     switching_loss_w(base.u_v, run->ipk_a, run->f_op_hz, drive.switching_s),
                     base_network_loss_w(base.u_v, base.uce_v, base.ube_v, base.uub_v, ib,
                                         *base.r1_ohm, base.r2_ohm, rdcu)};
}

std::optional<Bench> warm_on_the_bench(const Build& b, const Conditions& conditions) {
  if (!benchable(b)) return std::nullopt;
  std::vector<Bench_point> evaluated;  // every point the search evaluated, the settled T among them
  evaluated.reserve(16);
  Ring_temperature heat =
      settle_temperature(conditions.ambient_c, runaway_limit_c(b.ferrite->curie_c), *b.surface_cm2,
                         [&b, &evaluated](double t) -> std::optional<double> {
                           const std::optional<Bench_point> at = bench_point(b, t);
                           if (!at) return std::nullopt;
                           evaluated.push_back(*at);
                           return ring_loss_w(at->losses);
                         });
  if (heat.outcome != Temperature_outcome::settled)
    return Bench{heat, std::nullopt, std::nullopt, std::nullopt, false};
  const std::optional<Bench_point> at = at_temperature_evaluated(b, evaluated, heat.temperature_c);
  if (!at) {  // the losses ended between the last step and T (a range's end): none at T
    heat.outcome = Temperature_outcome::no_loss;
    return Bench{heat, std::nullopt, std::nullopt, std::nullopt, false};
  }

  const double output_w = at->loaded.output_w;
  return Bench{heat, at,
               transformer_efficiency(output_w, at->losses.core_loss_w, at->losses.copper_loss_w),
               stage_efficiency(output_w, ring_loss_w(at->losses),
                                transistors_loss_w(*at) + at->base_loss_w),
               stays_cool(heat, conditions.rise_limit_k)};
}

Construction on_the_bench(const Karvesto_invertor& record, const std::optional<Ring_core>& ring,
                          const Conditions& conditions) {
  Construction c{construct(record, ring, conditions), std::nullopt};
  c.bench = warm_on_the_bench(c.build, conditions);
  return c;
}

}  // namespace karvesto
