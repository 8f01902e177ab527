// The search: the band and copper bounds planned for every ring, then every candidate left
// through ring_verdict(), the best kept as they come.
#include "model/construction/design_search.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "model/construction/construction.h"
#include "model/materials/standard_series.h"
#include "model/physics/copper.h"
#include "model/physics/loads.h"
#include "model/physics/magnetic_path.h"
#include "model/physics/operating_point.h"
#include "model/physics/thermal.h"

namespace karvesto {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct Extremes {
  double low, high;
};

// The lowest and highest of a property read by `at` over [t0, t1], T0 ≤ t1: it is linear
// between its points, so its extremes lie at the ends or at a point inside.
Extremes extremes_over(const Ferrite& ferrite, double (*at)(const Ferrite&, double),
                       std::span<const Temperature_point> points, double t0, double t1) {
  Extremes e{std::min(at(ferrite, t0), at(ferrite, t1)),
             std::max(at(ferrite, t0), at(ferrite, t1))};
  for (const Temperature_point& point : points) {
    if (point.temperature_c > t0 && point.temperature_c < t1) {
      const double v = at(ferrite, point.temperature_c);
      e.low = std::min(e.low, v);
      e.high = std::max(e.high, v);
    }
  }
  return e;
}

// The largest ratio of two neighbours of the E24 series, the last to the next decade's first
// included: 15 / 13. R2b, the smallest E24 value not below its floor, lies at most this above it.
constexpr double kE24Step = [] {
  double most = 0;
  for (std::size_t i = 0; i < kE24.size(); ++i) {
    const double next = i + 1 < kE24.size() ? kE24[i + 1] : 10.0 * kE24[0];
    most = std::max(most, next / kE24[i]);
  }
  return most;
}();
static_assert(kE24Step == 15.0 / 13.0);

}  // namespace

int by_loss(const Design_candidate& x, const Design_candidate& y, std::span<const Ring_core>) {
  const double a = x.verdict.loss_w.value_or(kInfinity), b = y.verdict.loss_w.value_or(kInfinity);
  return a < b ? -1 : b < a ? 1 : 0;
}

int by_size(const Design_candidate& x, const Design_candidate& y,
            std::span<const Ring_core> rings) {
  if (x.ve_mm3 != y.ve_mm3) return x.ve_mm3 < y.ve_mm3 ? -1 : 1;
  return smaller_ring(rings[x.ring], rings[y.ring])   ? -1
         : smaller_ring(rings[y.ring], rings[x.ring]) ? 1
                                                      : 0;
}

int by_efficiency(const Design_candidate& x, const Design_candidate& y,
                  std::span<const Ring_core>) {
  const double a = x.verdict.stage_efficiency.value_or(-kInfinity);
  const double b = y.verdict.stage_efficiency.value_or(-kInfinity);
  return a > b ? -1 : b > a ? 1 : 0;
}

int by_frequency(const Design_candidate& x, const Design_candidate& y, std::span<const Ring_core>) {
  const double a = x.verdict.frequency_off.value_or(kInfinity);
  const double b = y.verdict.frequency_off.value_or(kInfinity);
  return a < b ? -1 : b < a ? 1 : 0;
}

int by_voltage(const Design_candidate& x, const Design_candidate& y, std::span<const Ring_core>) {
  const double a = x.verdict.voltage_off.value_or(kInfinity);
  const double b = y.verdict.voltage_off.value_or(kInfinity);
  return a < b ? -1 : b < a ? 1 : 0;
}

Current_range collector_limit_range(const Karvesto_invertor& design, double t0_c, double t1_c) {
  // The drive as built keeps the base within iu, so the limit is at most icm. R2b is at most one
  // E24 step (a ratio of 15 / 13) above its floor (Uub − ube) / iu − Rdcu(t0), and Rdcu grows with
  // the copper's resistivity up to ρ(t1) / ρ(t0) times, so R2b + Rdcu(T) ≤ max(15 / 13, ρ(t1) /
  // ρ(t0)) × (Uub − ube) / iu: the limit is at least icm over that factor.
  const double growth = copper_resistivity(t1_c) / copper_resistivity(t0_c);
  return {design.ic_max / std::max(kE24Step, growth), design.ic_max};
}

double b_for_turns(const Karvesto_invertor& design, double a_cm2, double turns) {
  Karvesto_invertor d = design;
  d.a_sm2 = a_cm2;
  // The transformer equation of the calculation solved for b (model/formator.cc).
  double b = (100000000 * d.u1) / (((a_cm2 * 4) * turns) * d.f_Hz);
  for (int step = 0; step < 64; ++step) {
    d.b_gauss = b;
    d.formator();
    if (d.n1 < turns) {
      b = std::nextafter(b, 0.0);
    } else if (d.n1 > turns * (1 + kWholeTolerance)) {
      b = std::nextafter(b, kInfinity);
    } else {
      break;
    }
  }
  return b;
}

Turns_range turns_in_band(const Karvesto_invertor& design, double a_cm2, double le_mm,
                          const Ferrite& ferrite, const Conditions& conditions) {
  constexpr Turns_range kNone = {1, 0};
  // N1 × Bop for f_op at either end of the band: the flux's own frequency f_flux = 10⁴ u1 /
  // (4 a N1 Bop), and f_op = f_flux / (1 + 2 f_flux d) with the transistor's delay d
  // (model/physics/operating_point.h), so f_op within [lo, hi] asks f_flux within
  // [lo / (1 − 2 lo d), hi / (1 − 2 hi d)], unbounded above where 2 hi d ≥ 1 and empty where
  // 2 lo d ≥ 1.
  const double delay = half_cycle_delay_s(storage_s(conditions), switching_s(conditions));
  const double keep_low = 1 - ((2 * (conditions.band_low * design.f_Hz)) * delay);
  const double keep_high = 1 - ((2 * (conditions.band_high * design.f_Hz)) * delay);
  if (!(keep_low > 0)) return kNone;
  const double p_low = keep_high > 0 ? ((10000 * design.u1) * keep_high) /
                                           ((a_cm2 * 4) * (conditions.band_high * design.f_Hz)) *
                                           (1 - kPruneSlack)
                                     : 0.0;
  const double p_high =
      (((10000 * design.u1) * keep_low) / ((a_cm2 * 4) * (conditions.band_low * design.f_Hz))) *
      (1 + kPruneSlack);
  if (!(p_low >= 0) || !(p_high > 0) || !(p_high >= p_low)) return kNone;
  const double t0 = conditions.ambient_c;
  const double t1 =
      std::max(t0, std::min(t0 + conditions.rise_limit_k, runaway_limit_c(ferrite.curie_c)));
  const Extremes bsat = extremes_over(ferrite, saturation_tesla, ferrite.saturation_t, t0, t1);
  const Extremes mu = extremes_over(ferrite, initial_permeability, ferrite.permeability, t0, t1);
  const Current_range limit = collector_limit_range(design, t0, t1);
  const double le_m = le_mm / 1000;
  // The primary's current as built is at least 0 (the strongest drive's margin) and at most
  // primary_current_cap(N) from N on (the weakest's), a cap that falls as N grows.
  const double k_high = ((kMu0 * mu.high) * limit.high) / le_m;
  if (!(k_high > 0) || !(bsat.high > 0)) return kNone;  // no oscillation, or no data
  const double first =
      std::max(1.0, std::ceil(std::max(p_low / bsat.high, std::sqrt(p_low / k_high))));
  if (std::isnan(first)) return kNone;
  // The last N1: a bound found at some N ≥ first holds for every N1 from N on, and every N1 below
  // N stays a candidate; N doubles until the weakest drive carries more than the cap.
  double last = kInfinity;
  if (bsat.low > 0) {
    for (double n = first; n < 0x1p40; n = 2 * n) {
      const double k_low = ((kMu0 * mu.low) * (limit.low - primary_current_cap(design, n))) / le_m;
      if (!(k_low > 0)) continue;
      const double bound = std::floor(std::max(p_high / bsat.low, std::sqrt(p_high / k_low)));
      last = std::max(n - 1, bound);
      break;
    }
  }
  if (std::isnan(last)) return kNone;
  return {first, last};
}

double primary_current_cap(const Karvesto_invertor& design, double turns) {
  Karvesto_invertor d = design;  // the turns ratios of the calculation, whatever a and b
  d.a_sm2 = 1;
  d.b_gauss = 1;
  d.formator();
  const auto ratio = [&](double n) { return n / d.n1 + 1 / turns; };
  const double r2 = ratio(d.n2), r3 = ratio(d.n3);
  return d.u1 * ((r2 * r2) / load_resistance_ohm(d.u2, d.i2) +
                 (r3 * r3) / load_resistance_ohm(d.u3, d.i3)) +
         ratio(d.nu) * d.iu;
}

double least_copper_mm2(const Karvesto_invertor& design, double turns, double current_density) {
  double copper = 0;
  for (const Winding_source& source : kWindings) {
    const double n = design.*source.count;
    const double w = source.role == Winding_role::primary
                         ? turns
                         : std::max(1.0, (n * (turns / design.n1)) * (1 - kPruneSlack));
    const double d = design.*source.diameter;
    const double current = design.*source.current / source.current_divisor;
    copper = copper + w * std::max((std::numbers::pi * (d * d)) / 4, current / current_density);
  }
  return copper;
}

bool meets(const Design_candidate& c) { return !c.verdict.miss; }

std::size_t nearness(const Design_candidate& c) {
  if (!c.verdict.miss) return kRingMissCount;
  return static_cast<std::size_t>(
      std::find(kFarthestMissFirst.begin(), kFarthestMissFirst.end(), *c.verdict.miss) -
      kFarthestMissFirst.begin());
}

double copper_top(const Karvesto_invertor& design, double a_cm2, double first, double last,
                  double current_density, double most_copper) {
  const auto fits = [&](double turns) {
    Karvesto_invertor d = design;
    d.a_sm2 = a_cm2;
    d.b_gauss = b_for_turns(design, a_cm2, turns);
    d.compute();
    return least_copper_mm2(d, turns, current_density) <= most_copper;
  };
  if (!fits(first)) return first - 1;
  // The least copper grows with N1: gallop up from the first, then halve the gap.
  double good = first, bad = kInfinity;
  for (double step = 1; bad == kInfinity;) {
    const double next = std::min(good + step, last);
    if (!fits(next)) {
      bad = next;
    } else if (next == last) {
      return last;
    } else {
      good = next;
      step = 2 * step;
    }
  }
  while (bad - good > 1) {
    const double middle = std::floor(good + (bad - good) / 2);
    (fits(middle) ? good : bad) = middle;
  }
  return good;
}

namespace {

// The whole numbers in [first, last]; 0 where none.
double whole_in(double first, double last) { return last >= first ? (last - first) + 1 : 0; }

// n added to `to`, a count, held at the most a size_t holds.
void add(std::size_t& to, double n) {
  constexpr double kMost = 0x1p64;
  const double sum = static_cast<double>(to) + n;
  to = sum >= kMost ? std::numeric_limits<std::size_t>::max() : to + static_cast<std::size_t>(n);
}

// The index of each element of `all` that no earlier one equals (neither is `less` than the
// other), ascending.
template <class T, class Less>
std::vector<std::size_t> first_of_each(std::span<const T> all, Less less) {
  std::vector<std::size_t> order(all.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t x, std::size_t y) { return less(all[x], all[y]); });
  std::vector<std::size_t> first;
  for (std::size_t k = 0; k < order.size(); ++k) {
    if (k == 0 || less(all[order[k - 1]], all[order[k]])) first.push_back(order[k]);
  }
  std::sort(first.begin(), first.end());
  return first;
}

// One ring as the search takes it: its section, path and room for copper, and the N1 each
// ferrite offers, [lowest, highest] spanning them.
struct Ring_turns {
  double a;
  Magnetic_path path;
  double most_copper;
  std::vector<Turns_range> ranges;  // one per ferrite searched
  double lowest, highest;           // lowest > highest: none
  bool beyond;                      // some range reached past kMostTurns
};

Ring_turns ring_turns(const Karvesto_invertor& base, const Ring_core& ring,
                      std::span<const Ferrite* const> ferrites,
                      std::span<const std::size_t> ferrite_ids, const Conditions& conditions,
                      std::optional<double> exhaustive_turns) {
  Ring_turns t{ring_section_cm2(ring), magnetic_path(ring), 0, {}, kInfinity, 0, false};
  t.most_copper = (conditions.fill_limit * ring_window_mm2(ring)) * (1 + kPruneSlack);
  t.ranges.reserve(ferrite_ids.size());
  for (const std::size_t m : ferrite_ids) {
    Turns_range range = exhaustive_turns
                            ? Turns_range{1, *exhaustive_turns}
                            : turns_in_band(base, t.a, t.path.le_mm, *ferrites[m], conditions);
    if (!exhaustive_turns && range.last > kMostTurns) {
      t.beyond = true;
      range.last = kMostTurns;
    }
    t.ranges.push_back(range);
    if (range.first > range.last) continue;
    t.lowest = std::min(t.lowest, range.first);
    t.highest = std::max(t.highest, range.last);
  }
  return t;
}

// The least N1 from `turns` on that some range offers; +∞ where none does.
double next_offered(const std::vector<Turns_range>& ranges, double turns) {
  double next = kInfinity;
  for (const Turns_range& r : ranges) {
    if (r.first <= r.last && r.last >= turns) next = std::min(next, std::max(r.first, turns));
  }
  return next;
}

// What the plan of one ring counts: its candidates (in the band), those the copper prunes and
// those left to judge, N1 up to `top`.
struct Ring_count {
  double candidates = 0, pruned = 0, judged = 0;
};

Ring_count ring_count(const Ring_turns& t, double top) {
  Ring_count n;
  for (const Turns_range& r : t.ranges) n.judged += whole_in(r.first, std::min(r.last, top));
  if (t.beyond) {
    // As far as the first N1 the copper prunes, that any ferrite offers.
    const double next = next_offered(t.ranges, top + 1);
    for (const Turns_range& r : t.ranges) n.pruned += r.first <= next && next <= r.last;
  } else {
    for (const Turns_range& r : t.ranges) n.pruned += whole_in(std::max(r.first, top + 1), r.last);
  }
  n.candidates = n.judged + n.pruned;
  return n;
}

// The best `keep` candidates under `before` (x before y), held as a heap with the last at its
// top: what a full sort would give first, in memory of `keep`.
template <class Before>
class Best_kept {
 public:
  Best_kept(std::size_t keep, Before before) : keep_(keep), before_(before) {}
  void offer(const Design_candidate& c) {
    if (keep_ == 0) return;
    if (held_.size() < keep_) {
      held_.push_back(c);
      std::push_heap(held_.begin(), held_.end(), before_);
    } else if (before_(c, held_.front())) {
      std::pop_heap(held_.begin(), held_.end(), before_);
      held_.back() = c;
      std::push_heap(held_.begin(), held_.end(), before_);
    }
  }
  // Empties it and stops it keeping any.
  void close() {
    held_ = {};
    keep_ = 0;
  }
  std::size_t size() const { return held_.size(); }
  // The candidates kept, first first.
  std::vector<Design_candidate> sorted() && {
    std::sort_heap(held_.begin(), held_.end(), before_);
    return std::move(held_);
  }

 private:
  std::size_t keep_;
  Before before_;
  std::vector<Design_candidate> held_;
};

// One ring of the search: its index, whether its size is past the bounds, and the last N1 the
// copper leaves on it.
struct Ring_plan {
  std::size_t ring;
  std::optional<Ring_bound_miss> bound;
  double top;
};

// What the search takes in: the requirement computed, each ring and ferrite once (indices into
// those given), the rings with candidates left and how many of those ring_verdict() judges.
struct Search_plan {
  Karvesto_invertor base;
  std::vector<std::size_t> ring_ids, ferrite_ids;
  std::vector<Ring_plan> rings;
  double to_judge = 0;
};

// The plan of a search, its counts before judging in `counts`; none where it has more pairs than
// `most_pairs` (counts.pairs then says how many).
std::optional<Search_plan> plan_search(const Karvesto_invertor& requirement,
                                       const Conditions& conditions,
                                       std::span<const Ring_core> rings,
                                       std::span<const Ferrite* const> ferrites,
                                       std::optional<double> exhaustive_turns,
                                       std::size_t most_pairs, Search_counts& counts) {
  Search_plan plan;
  plan.base = requirement;
  plan.base.power();
  plan.ring_ids = first_of_each(rings, [](const Ring_core& x, const Ring_core& y) {
    return std::tie(x.name, x.od_mm, x.id_mm, x.h_mm) < std::tie(y.name, y.od_mm, y.id_mm, y.h_mm);
  });
  plan.ferrite_ids =
      first_of_each(ferrites, [](const Ferrite* x, const Ferrite* y) { return x < y; });
  const double pairs =
      static_cast<double>(plan.ring_ids.size()) * static_cast<double>(plan.ferrite_ids.size());
  add(counts.pairs, pairs);
  if (pairs > static_cast<double>(most_pairs)) return std::nullopt;
  for (const std::size_t r : plan.ring_ids) {
    const Ring_turns t =
        ring_turns(plan.base, rings[r], ferrites, plan.ferrite_ids, conditions, exhaustive_turns);
    for (const Turns_range& range : t.ranges) counts.pairs_no_turns += range.first > range.last;
    if (t.lowest > t.highest) continue;
    const double top = exhaustive_turns
                           ? t.highest
                           : copper_top(plan.base, t.a, t.lowest, t.highest,
                                        conditions.current_density_a_mm2, t.most_copper);
    const Ring_count n = ring_count(t, top);
    add(counts.candidates, n.candidates);
    add(counts.pruned_copper, n.pruned);
    if (n.judged == 0) continue;
    Ring_plan ring{r, std::nullopt, top};
    // The exhaustive search runs every candidate through ring_verdict(), these too.
    if (!exhaustive_turns) ring.bound = ring_bound_miss(rings[r], conditions);
    if (ring.bound) {
      add(counts.run, n.judged);
      add(counts.missed[static_cast<std::size_t>(ring.bound->miss)], n.judged);
    } else {
      plan.to_judge = plan.to_judge + n.judged;
    }
    plan.rings.push_back(ring);
  }
  add(counts.judged, plan.to_judge);
  return plan;
}

// The misses on the rings past the bounds of their size, as ring_verdict() would judge them,
// appended to `misses` until it holds `keep`: farther than any judged, volume then od, each
// ring's smallest first, by ferrite and N1 (the misses' order among equals).
void add_misses_past_bounds(const Search_plan& plan, const Conditions& conditions,
                            std::span<const Ring_core> rings,
                            std::span<const Ferrite* const> ferrites, std::size_t keep,
                            std::vector<Design_candidate>& misses) {
  for (const Ring_miss kind : {Ring_miss::volume, Ring_miss::od}) {
    std::vector<const Ring_plan*> past;
    for (const Ring_plan& ring : plan.rings) {
      if (ring.bound && ring.bound->miss == kind) past.push_back(&ring);
    }
    std::stable_sort(past.begin(), past.end(), [&](const Ring_plan* x, const Ring_plan* y) {
      return smaller_ring(rings[x->ring], rings[y->ring]);
    });
    for (const Ring_plan* ring : past) {
      const Ring_turns t = ring_turns(plan.base, rings[ring->ring], ferrites, plan.ferrite_ids,
                                      conditions, std::nullopt);
      for (std::size_t k = 0; k < plan.ferrite_ids.size(); ++k) {
        const Turns_range& range = t.ranges[k];
        for (double turns = range.first; turns <= std::min(range.last, ring->top);
             turns = turns + 1) {
          if (misses.size() >= keep) return;
          Ring_verdict verdict{};
          verdict.ring = ring->ring;
          verdict.miss = ring->bound->miss;
          verdict.margin = ring->bound->margin;
          misses.push_back({ring->ring, plan.ferrite_ids[k], turns,
                            b_for_turns(plan.base, t.a, turns), t.path.ve_mm3, verdict});
        }
      }
    }
  }
}

}  // namespace

Design_search search_designs(const Karvesto_invertor& requirement, const Conditions& conditions,
                             std::span<const Ring_core> rings,
                             std::span<const Ferrite* const> ferrites, const Design_rank& rank,
                             std::size_t keep, std::optional<double> exhaustive_turns,
                             const std::function<void(std::size_t, std::size_t)>& progress,
                             const Search_bounds& bounds) {
  Design_search search;
  Search_counts& counts = search.counts;
  const std::optional<Search_plan> planned = plan_search(
      requirement, conditions, rings, ferrites, exhaustive_turns, bounds.most_pairs, counts);
  if (!planned) {
    search.refused = Search_refusal::pairs;
    return search;
  }
  const Search_plan& plan = *planned;
  if (plan.to_judge > static_cast<double>(bounds.most_judged)) {
    search.refused = Search_refusal::judged;
    return search;
  }

  const auto last_ties = [](const Design_candidate& x, const Design_candidate& y) {
    return std::tie(x.ring, x.ferrite, x.turns) < std::tie(y.ring, y.ferrite, y.turns);
  };
  const auto ranks_before = [&](const Design_candidate& x, const Design_candidate& y) {
    for (const Rank_order order : rank.orders) {
      if (const int o = order(x, y, rings)) return o < 0;
    }
    return last_ties(x, y);
  };
  const auto nearer = [&](const Design_candidate& x, const Design_candidate& y) {
    const std::size_t px = nearness(x);
    const std::size_t py = nearness(y);
    if (px != py) return px > py;
    if (const int o = by_loss(x, y, rings)) return o < 0;
    if (smaller_ring(rings[x.ring], rings[y.ring])) return true;
    if (smaller_ring(rings[y.ring], rings[x.ring])) return false;
    return last_ties(x, y);
  };
  // A ring's best on the front: its least loss, the first in the rank's order among equals.
  const auto front_before = [&](const Design_candidate& x, const Design_candidate& y) {
    if (const int o = by_loss(x, y, rings)) return o < 0;
    return ranks_before(x, y);
  };
  Best_kept answers(rank.front ? 0 : keep, ranks_before);
  std::vector<std::optional<Design_candidate>> best_of_ring(rank.front ? plan.rings.size() : 0);
  Best_kept misses(keep, nearer);

  // Every candidate left on a ring within the bounds of its size, through ring_verdict().
  const std::size_t total = static_cast<std::size_t>(plan.to_judge);
  std::size_t done = 0;
  for (std::size_t p = 0; p < plan.rings.size(); ++p) {
    const Ring_plan& on_ring = plan.rings[p];
    if (on_ring.bound) continue;
    const Ring_core& ring = rings[on_ring.ring];
    const Ring_turns t =
        ring_turns(plan.base, ring, ferrites, plan.ferrite_ids, conditions, exhaustive_turns);
    // Each N1 some ferrite offers, from the lowest to the last the copper leaves.
    for (double turns = t.lowest; turns <= on_ring.top; turns = next_offered(t.ranges, turns + 1)) {
      Karvesto_invertor design = plan.base;
      design.a_sm2 = t.a;
      design.b_gauss = b_for_turns(plan.base, t.a, turns);
      design.compute();
      for (std::size_t k = 0; k < plan.ferrite_ids.size(); ++k) {
        if (!(t.ranges[k].first <= turns && turns <= t.ranges[k].last)) continue;
        Conditions on = conditions;
        on.material = ferrites[plan.ferrite_ids[k]]->name;
        const Design_candidate c{on_ring.ring,  plan.ferrite_ids[k],
                                 turns,         design.b_gauss,
                                 t.path.ve_mm3, ring_verdict(design, ring, on_ring.ring, on)};
        ++counts.run;
        if (meets(c)) {
          ++counts.met;
          misses.close();  // misses are said only where nothing meets the requirement
          answers.offer(c);
          if (rank.front && (!best_of_ring[p] || front_before(c, *best_of_ring[p]))) {
            best_of_ring[p] = c;
          }
        } else {
          ++counts.missed[static_cast<std::size_t>(*c.verdict.miss)];
          misses.offer(c);
        }
        if (progress) progress(++done, total);
      }
    }
  }

  if (rank.front) {
    // The front is made of each ring's best: any other answer on a ring has its volume and no
    // less loss.
    std::vector<Design_candidate> best;
    for (const std::optional<Design_candidate>& c : best_of_ring) {
      if (c) best.push_back(*c);
    }
    std::sort(best.begin(), best.end(), ranks_before);
    search.answers = pareto_front(best);
    if (search.answers.size() > keep) search.answers.resize(keep);
  } else {
    search.answers = std::move(answers).sorted();
  }
  if (counts.met == 0) {
    search.misses = std::move(misses).sorted();
    add_misses_past_bounds(plan, conditions, rings, ferrites, keep, search.misses);
  }
  return search;
}

std::vector<Design_candidate> pareto_front(std::span<const Design_candidate> answers) {
  std::vector<Design_candidate> by_volume(answers.begin(), answers.end());
  std::stable_sort(by_volume.begin(), by_volume.end(),
                   [](const Design_candidate& x, const Design_candidate& y) {
                     if (x.ve_mm3 != y.ve_mm3) return x.ve_mm3 < y.ve_mm3;
                     return by_loss(x, y, {}) < 0;
                   });
  std::vector<Design_candidate> front;
  double least = kInfinity;
  for (const Design_candidate& c : by_volume) {
    const double loss = c.verdict.loss_w.value_or(kInfinity);
    if (loss < least) {
      front.push_back(c);
      least = loss;
    }
  }
  return front;
}

}  // namespace karvesto
