// Every catalogue ring through the conditions in order; the temperature last, for the rings that
// pass the rest.
#include "model/construction/ring_choice.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "model/construction/construction.h"
#include "model/construction/model_domain.h"
#include "model/construction/on_the_bench.h"
#include "model/materials/enamelled_wire.h"
#include "model/materials/ring_catalogue.h"
#include "model/physics/magnetic_path.h"
#include "numeric/elementary.h"

namespace karvesto {

namespace {

// Sorts indices rather than rings, so a verdict can still name its ring by catalogue index after
// the reordering.
std::vector<std::size_t> by_size() {
  std::vector<std::size_t> order(kRingCatalogue.size());
  // Starting from 0, 1, 2… is what lets the stable sort leave rings of equal size in catalogue
  // order.
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [](std::size_t x, std::size_t y) {
    return smaller_ring(kRingCatalogue[x], kRingCatalogue[y]);
  });
  return order;
}

// An unset insulation_ok counts as a failure: comparing an empty optional with true gives unequal,
// so a winding nobody could judge does not pass.
bool insulation_passes(const Build& c) {
  for (const Built_winding& w : c.windings) {
    if (w.insulation_ok != true) return false;
  }
  return true;
}

// The first condition the build misses before its temperature, or none.
std::optional<Ring_miss> miss_before_warming(const Build& c, const Conditions& conditions) {
  // The oscillation test catches both false and unset; margin_before_warming() later tells the two
  // apart, as just the false case has a figure to show.
  if (c.no_build || c.ferrite == nullptr || !c.base || c.oscillates != true || !c.run) {
    return Ring_miss::build;
  }
  // Unset means the fit was never decided, which is a build miss. A decided false is the hole
  // miss, held back until after the turns check so that a ring failing both reports turns.
  if (!c.windings_fit) return Ring_miss::build;
  const std::optional<double> n1 = winding(c, Winding_role::primary).turns;
  if (!n1) return Ring_miss::build;
  if (*n1 < conditions.least_turns) return Ring_miss::turns;
  if (!*c.windings_fit) return Ring_miss::hole;
  // The inner test asks whether fill_ok holds a value, not whether it is true: a held false is a
  // fill miss, an empty one a build miss.
  if (c.fill_ok != true) return c.fill_ok ? Ring_miss::fill : Ring_miss::build;
  if (!insulation_passes(c)) return Ring_miss::insulation;
  for (const Winding_role role : {Winding_role::secondary, Winding_role::tertiary}) {
    if (winding(c, role).volts_ok != true) return Ring_miss::voltage;
  }
  return std::nullopt;
}

// miss_when_warm() calls this for unsettled outcomes alone, so the settled case just completes the
// switch. The return after the switch covers a value outside the enumerators.
Ring_miss miss_of(Temperature_outcome outcome) {
  switch (outcome) {
    case Temperature_outcome::settled:
      return Ring_miss::rise;
    case Temperature_outcome::runaway:
      return Ring_miss::runaway;
    case Temperature_outcome::no_loss:
      return Ring_miss::no_loss;
  }
  return Ring_miss::no_loss;
}

// The first condition the stage misses at its settled temperature, or none.
std::optional<Ring_miss> miss_when_warm(const Build& c, const Bench& bench) {
  // Has to come first: the checks below read bench.at, which warm_on_the_bench() fills for a
  // settled temperature only.
  if (bench.heat.outcome != Temperature_outcome::settled) return miss_of(bench.heat.outcome);
  if (!bench.at) return Ring_miss::no_loss;
  if (stalls(stage_on_bench(*bench.at, *c.drive))) return Ring_miss::stall;
  if (bench.at->run.far) return Ring_miss::far;
  if (!ipk_within_rating(bench.at->run, *c.base)) return Ring_miss::collector;
  // The temperature has settled by this point, so a false cool can only mean a rise over the
  // limit.
  if (!bench.cool) return Ring_miss::rise;
  if (c.base->reverse_base_ok != true) return Ring_miss::reverse_base;
  return std::nullopt;
}

// The first winding in the wound order whose `ok` is not true; none where all are.
const Built_winding* first_missing(const Build& c, std::optional<bool> Built_winding::*ok) {
  // The flag to test is passed as a pointer to member. The result points into the build's own
  // windings, so it must not outlive c.
  for (const Built_winding& w : c.windings) {
    if (w.*ok != true) return &w;
  }
  return nullptr;
}

// The margin of the calculation's limit check that `design` fails.
Miss_margin limit_margin(const Karvesto_invertor& design) {
  Miss_margin m;
  m.limit = design.limit();
  // Expects a design whose limit() is not ok: whatever is not the supply limit is reported with
  // the current figures.
  const bool supply = m.limit == Limit::supply;
  m.value = supply ? design.u : design.i1;
  m.bound = supply ? design.uc_max : design.ic_max;
  return m;
}

// The margin of a miss after the limit check and before the temperature, or none where it has
// none (Miss_margin).
std::optional<Miss_margin> margin_before_warming(Ring_miss miss, const Karvesto_invertor& design,
                                                 const Build& c, const Conditions& conditions) {
  Miss_margin m;
  switch (miss) {
    case Ring_miss::turns:
      m.value = winding(c, Winding_role::primary).turns;
      m.bound = conditions.least_turns;
      return m;
    case Ring_miss::build:
      // The one build miss with a figure: all else there, the stage does not oscillate.
      if (c.no_build || c.ferrite == nullptr || !c.base || c.oscillates != false) {
        return std::nullopt;
      }
      m.value = c.loaded->primary_a;
      m.bound = c.base->collector_limit_a;
      return m;
    case Ring_miss::hole:
      // The hole closed at the first winding wound without a depth.
      for (const Built_winding& w : c.windings) {
        // The first winding without a depth is the one that found no room, and it is named without
        // any figure.
        if (!w.depth_mm) {
          m.winding = w.role;
          return m;
        }
      }
      return std::nullopt;
    case Ring_miss::fill:
      m.value = c.fill;
      m.bound = conditions.fill_limit;
      return m;
    case Ring_miss::insulation: {
      const Built_winding* w = first_missing(c, &Built_winding::insulation_ok);
      if (w == nullptr) return std::nullopt;
      m.winding = w->role;
      // Null both when the winding has no wire and when the table has no such diameter. The margin
      // then still names the winding but carries neither value nor bound.
      const Enamelled_wire* wire = w->wire_mm ? find_enamelled_wire(*w->wire_mm) : nullptr;
      if (w->no_load_v && wire != nullptr) {
        m.value = w->no_load_v;
        m.bound = wire->breakdown_v;
      }
      return m;
    }
    case Ring_miss::voltage:
      for (std::size_t k = 0; k < 2; ++k) {
        // k also indexes volts_v, where 0 is the secondary and 1 the tertiary; the loop order and
        // that array have to stay in step.
        const Winding_role role = k == 0 ? Winding_role::secondary : Winding_role::tertiary;
        if (winding(c, role).volts_ok == true) continue;
        m.winding = role;
        m.asked = design.*kWindings[index_of(role)].volts;
        m.tolerance = conditions.voltage_tolerance;
        // Asked 12 V with a tolerance of 0.1, the bound is 12 × 1.1 = 13.2 V.
        m.bound = *m.asked * (1 + *m.tolerance);
        if (c.loaded) m.value = c.loaded->volts_v[k];
        return m;
      }
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

// The margin of a miss on the bench (Miss_margin), or none where it has none.
std::optional<Miss_margin> margin_when_warm(Ring_miss miss, const Karvesto_invertor& design,
                                            const Build& c, const Bench& bench,
                                            const Conditions& conditions) {
  Miss_margin m;
  switch (miss) {
    case Ring_miss::runaway:
      m.value = bench.heat.rise_k;
      m.at_c = bench.heat.temperature_c;
      // Turns the limit temperature into a rise, so that it compares with rise_k: a limit of 100
      // °C at an ambient of 25 °C gives a bound of 75 K.
      m.bound = bench.heat.temperature_c - c.ambient_c;
      return m;
    case Ring_miss::no_loss:
      m.value = bench.heat.temperature_c;
      return m;
    case Ring_miss::stall:
      // Rebuilds the stage from the same bench point and drive that miss_when_warm() tested, so
      // the share shown belongs to the stall it found.
      m.value = estimated_switching_share(stage_on_bench(*bench.at, *c.drive));
      m.bound = kStallShare;
      return m;
    case Ring_miss::far:
      m.value = bench.at->run.f_op_hz / design.f_Hz;
      m.bound = conditions.band_low;
      m.bound_high = conditions.band_high;
      return m;
    case Ring_miss::collector:
      m.value = bench.at->run.ipk_a;
      m.bound = c.base->icm_a;
      return m;
    case Ring_miss::rise:
      m.value = bench.heat.rise_k;
      m.bound = conditions.rise_limit_k;
      return m;
    case Ring_miss::reverse_base:
      m.value = c.base->reverse_base_v;
      m.bound = design.ub_max;
      return m;
    default:
      return std::nullopt;
  }
}

// |ln(x / y)|: how far x is from y, as a share on either side; +∞ where either is not above zero.
double off(double x, double y) {
  // Written as a negated comparison so that NaN also ends as infinity instead of reaching the
  // logarithm.
  if (!(x > 0) || !(y > 0)) return std::numeric_limits<double>::infinity();
  // The logarithm makes both directions count alike: 50 against 40 and 40 against 50 both give ln
  // 1.25 ≈ 0.223.
  return std::abs(elementary::log(x / y));
}

// The farther of windings II and III from the voltage asked, loaded as built (Ring_verdict).
double voltage_off(const Karvesto_invertor& design, const Loaded_windings& loaded) {
  double most = 0;
  for (std::size_t k = 0; k < 2; ++k) {
    const Winding_role role = k == 0 ? Winding_role::secondary : Winding_role::tertiary;
    const double asked = design.*kWindings[index_of(role)].volts;
    // A winding asked no voltage is skipped, since off() would return infinity for it and swamp
    // the other winding's figure.
    if (asked > 0) most = std::max(most, off(loaded.volts_v[k], asked));
  }
  return most;
}

}  // namespace

std::optional<Ring_bound_miss> ring_bound_miss(const Ring_core& ring,
                                               const Conditions& conditions) {
  // A ring exactly at the limit passes, and a NaN diameter misses, because the comparison is
  // negated. The volume check below works the same way.
  if (!(ring.od_mm <= conditions.od_limit_mm)) {
    Miss_margin m;
    m.value = ring.od_mm;
    m.bound = conditions.od_limit_mm;
    return Ring_bound_miss{Ring_miss::od, m};
  }
  const double ve = magnetic_path(ring).ve_mm3;
  if (!(ve <= conditions.volume_limit_mm3)) {
    Miss_margin m;
    m.value = ve;
    m.bound = conditions.volume_limit_mm3;
    return Ring_bound_miss{Ring_miss::volume, m};
  }
  return std::nullopt;
}

bool smaller_ring(const Ring_core& a, const Ring_core& b) {
  // Sizes are compared exactly. A tolerance here could make "equal" non-transitive and break the
  // strict weak ordering std::stable_sort needs.
  if (a.od_mm != b.od_mm) return a.od_mm < b.od_mm;
  const double wa = ring_window_mm2(a), wb = ring_window_mm2(b);
  if (wa != wb) return wa < wb;
  return a.h_mm < b.h_mm;
}

std::span<const std::size_t> rings_smallest_first() {
  // Sorted once, on the first call; being static, the vector outlives every span handed out.
  static const std::vector<std::size_t> order = by_size();
  return order;
}

// Runs the checks in stages, returning at the first miss, so a ring rejected on its size costs no
// calculation and one rejected on its build is never warmed.
Ring_verdict ring_verdict(const Karvesto_invertor& inputs, const Ring_core& ring, std::size_t index,
                          const Conditions& conditions) {
  Ring_verdict v{};
  v.ring = index;
  if (const std::optional<Ring_bound_miss> bound = ring_bound_miss(ring, conditions)) {
    v.miss = bound->miss;
    v.margin = bound->margin;
    return v;
  }
  Karvesto_invertor design = inputs;
  // The section must be replaced before compute(), since the limit check and the build both rest
  // on the recomputed design. The copy leaves the caller's inputs untouched for the next ring.
  design.a_sm2 = ring_section_cm2(ring);
  design.compute();
  if (design.limit() != Limit::ok) {
    v.miss = Ring_miss::limit;
    v.margin = limit_margin(design);
    return v;
  }
  const Build build = construct(design, ring, conditions);
  // Recorded before the misses are looked for, so a ring rejected later still shows how far its
  // voltages are off.
  if (build.loaded) v.voltage_off = voltage_off(design, *build.loaded);
  v.miss = miss_before_warming(build, conditions);
  if (v.miss) {
    v.margin = margin_before_warming(*v.miss, design, build, conditions);
    return v;
  }
  const std::optional<Bench> bench = warm_on_the_bench(build, conditions);
  if (!bench) {
    v.miss = Ring_miss::build;
    return v;
  }
  // Filled in before the warm checks, so a ring that settles but then misses, say on rise, keeps
  // its temperature, efficiency and loss. After a runaway they stay empty.
  if (bench->heat.outcome == Temperature_outcome::settled) {
    v.temperature_c = bench->heat.temperature_c;
    v.efficiency = bench->efficiency;
    v.stage_efficiency = bench->stage_efficiency;
    if (bench->at) {
      v.loss_w = ring_loss_w(bench->at->losses);
      v.far = bench->at->run.far;
      v.frequency_off = off(bench->at->run.f_op_hz, design.f_Hz);
    }
  }
  v.miss = miss_when_warm(build, *bench);
  if (v.miss) {
    v.margin = margin_when_warm(*v.miss, design, build, *bench, conditions);
  } else if (conditions.least_efficiency > 0 &&
             !(v.stage_efficiency && *v.stage_efficiency >= conditions.least_efficiency)) {
    // A stage with no efficiency to show cannot show the least.
    v.miss = Ring_miss::efficiency;
    // With a least efficiency of 0.9, a stage at 0.87 misses with value 0.87 and bound 0.9; a
    // stage without an efficiency leaves the value empty. A least of 0 skips the check.
    Miss_margin m;
    m.value = v.stage_efficiency;
    m.bound = conditions.least_efficiency;
    v.margin = m;
  }
  return v;
}

std::vector<Ring_verdict> rings_that_stay_cool(const Karvesto_invertor& inputs,
                                               const Conditions& conditions) {
  std::vector<Ring_verdict> verdicts;
  verdicts.reserve(kRingCatalogue.size());
  for (const std::size_t i : rings_smallest_first()) {
    // Verdicts follow size order, so a verdict's position is not its catalogue index; read its
    // ring field for that.
    verdicts.push_back(ring_verdict(inputs, kRingCatalogue[i], i, conditions));
  }
  return verdicts;
}

}  // namespace karvesto
