// Every catalogue ring through the conditions in order; the temperature last, for the rings that
// pass the rest.
#include "model/construction/ring_choice.h"

#include <algorithm>
#include <vector>

#include "model/construction/construction.h"
#include "model/construction/on_the_bench.h"
#include "model/materials/ring_catalogue.h"

namespace karvesto {

namespace {

std::vector<std::size_t> by_size() {
  std::vector<std::size_t> order(kRingCatalogue.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [](std::size_t x, std::size_t y) {
    return smaller_ring(kRingCatalogue[x], kRingCatalogue[y]);
  });
  return order;
}

bool insulation_passes(const Build& c) {
  for (const Built_winding& w : c.windings) {
    if (w.insulation_ok != true) return false;
  }
  return true;
}

// The first condition the build misses before its temperature, or none.
std::optional<Ring_miss> miss_before_warming(const Build& c) {
  if (c.no_build || c.ferrite == nullptr || !c.base || c.oscillates != true || !c.run) {
    return Ring_miss::build;
  }
  if (!c.windings_fit) return Ring_miss::build;
  if (!*c.windings_fit) return Ring_miss::hole;
  if (c.fill_ok != true) return c.fill_ok ? Ring_miss::fill : Ring_miss::build;
  if (!insulation_passes(c)) return Ring_miss::insulation;
  for (const Winding_role role : {Winding_role::secondary, Winding_role::tertiary}) {
    if (winding(c, role).volts_ok != true) return Ring_miss::voltage;
  }
  return std::nullopt;
}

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
  if (bench.heat.outcome != Temperature_outcome::settled) return miss_of(bench.heat.outcome);
  if (!bench.at) return Ring_miss::no_loss;
  if (bench.at->run.far) return Ring_miss::far;
  if (!ipk_within_rating(bench.at->run, *c.base)) return Ring_miss::collector;
  if (!bench.cool) return Ring_miss::rise;
  if (c.base->reverse_base_ok != true) return Ring_miss::reverse_base;
  return std::nullopt;
}

}  // namespace

bool smaller_ring(const Ring_core& a, const Ring_core& b) {
  if (a.od_mm != b.od_mm) return a.od_mm < b.od_mm;
  const double wa = ring_window_mm2(a), wb = ring_window_mm2(b);
  if (wa != wb) return wa < wb;
  return a.h_mm < b.h_mm;
}

std::span<const std::size_t> rings_smallest_first() {
  static const std::vector<std::size_t> order = by_size();
  return order;
}

Ring_verdict ring_verdict(const Karvesto_invertor& inputs, const Ring_core& ring, std::size_t index,
                          const Conditions& conditions) {
  Ring_verdict v{index, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt};
  Karvesto_invertor design = inputs;
  design.a_sm2 = ring_section_cm2(ring);
  design.compute();
  if (design.limit() != Limit::ok) {
    v.miss = Ring_miss::limit;
    return v;
  }
  const Build build = construct(design, ring, conditions);
  v.miss = miss_before_warming(build);
  if (v.miss) return v;
  const std::optional<Bench> bench = warm_on_the_bench(build, conditions);
  if (!bench) {
    v.miss = Ring_miss::build;
    return v;
  }
  if (bench->heat.outcome == Temperature_outcome::settled) {
    v.temperature_c = bench->heat.temperature_c;
    v.efficiency = bench->efficiency;
    if (bench->at) {
      v.loss_w = ring_loss_w(bench->at->losses);
      v.far = bench->at->run.far;
    }
  }
  v.miss = miss_when_warm(build, *bench);
  return v;
}

std::vector<Ring_verdict> rings_that_stay_cool(const Karvesto_invertor& inputs,
                                               const Conditions& conditions) {
  std::vector<Ring_verdict> verdicts;
  verdicts.reserve(kRingCatalogue.size());
  for (const std::size_t i : rings_smallest_first()) {
    verdicts.push_back(ring_verdict(inputs, kRingCatalogue[i], i, conditions));
  }
  return verdicts;
}

}  // namespace karvesto
