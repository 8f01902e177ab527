// The search: the band and copper bounds, then every candidate left through ring_verdict().
#include "model/construction/design_search.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <string_view>
#include <tuple>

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
  return smaller_ring(rings[x.ring], rings[y.ring])   ? -1
         : smaller_ring(rings[y.ring], rings[x.ring]) ? 1
                                                      : 0;
}

int by_efficiency(const Design_candidate& x, const Design_candidate& y,
                  std::span<const Ring_core>) {
  const double a = x.verdict.efficiency.value_or(-kInfinity);
  const double b = y.verdict.efficiency.value_or(-kInfinity);
  return a > b ? -1 : b > a ? 1 : 0;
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

Design_search search_designs(const Karvesto_invertor& requirement, const Conditions& conditions,
                             std::span<const Ring_core> rings,
                             std::span<const Ferrite* const> ferrites, const Design_rank& rank,
                             std::size_t keep, std::optional<double> exhaustive_turns,
                             const std::function<void(std::size_t, std::size_t)>& progress) {
  Design_search search;
  Search_counts& counts = search.counts;
  Karvesto_invertor base = requirement;
  base.power();
  std::vector<Design_candidate> run;
  std::vector<Turns_range> ranges(ferrites.size());
  for (std::size_t r = 0; r < rings.size(); ++r) {
    const Ring_core& ring = rings[r];
    const double a = ring_section_cm2(ring);
    const Magnetic_path path = magnetic_path(ring);
    const double most_copper = (conditions.fill_limit * ring_window_mm2(ring)) * (1 + kPruneSlack);
    double lowest = kInfinity, highest = 0;
    for (std::size_t m = 0; m < ferrites.size(); ++m) {
      ranges[m] = exhaustive_turns ? Turns_range{1, *exhaustive_turns}
                                   : turns_in_band(base, a, path.le_mm, *ferrites[m], conditions);
      ++counts.pairs;
      if (ranges[m].first > ranges[m].last) {
        ++counts.pairs_no_turns;
        continue;
      }
      lowest = std::min(lowest, ranges[m].first);
      highest = std::max(highest, ranges[m].last);
    }
    for (double turns = lowest; turns <= highest; turns = turns + 1) {
      std::size_t offered = 0;
      for (const Turns_range& range : ranges)
        offered += range.first <= turns && turns <= range.last;
      if (offered == 0) continue;
      counts.candidates += offered;
      Karvesto_invertor design = base;
      design.a_sm2 = a;
      design.b_gauss = b_for_turns(base, a, turns);
      design.compute();
      if (!exhaustive_turns &&
          least_copper_mm2(design, turns, conditions.current_density_a_mm2) > most_copper) {
        counts.pruned_copper += offered;
        // Every winding's least copper grows with N1: no more turns can fit either.
        if (!std::isfinite(highest)) break;
        continue;
      }
      for (std::size_t m = 0; m < ferrites.size(); ++m) {
        if (!(ranges[m].first <= turns && turns <= ranges[m].last)) continue;
        Conditions on = conditions;
        on.material = ferrites[m]->name;
        run.push_back(
            {r, m, turns, design.b_gauss, path.ve_mm3, ring_verdict(design, ring, r, on)});
      }
    }
    if (progress) progress(r + 1, rings.size());
  }
  counts.run = run.size();

  const auto last_ties = [](const Design_candidate& x, const Design_candidate& y) {
    return std::tie(x.ring, x.ferrite, x.turns) < std::tie(y.ring, y.ferrite, y.turns);
  };
  for (const Design_candidate& c : run) {
    if (meets(c)) {
      search.answers.push_back(c);
    } else {
      ++counts.missed[static_cast<std::size_t>(*c.verdict.miss)];
    }
  }
  counts.met = search.answers.size();
  std::sort(search.answers.begin(), search.answers.end(),
            [&](const Design_candidate& x, const Design_candidate& y) {
              for (const Rank_order order : rank.orders) {
                if (const int o = order(x, y, rings)) return o < 0;
              }
              return last_ties(x, y);
            });
  if (rank.front) search.answers = pareto_front(search.answers);
  if (search.answers.empty()) {
    search.misses = std::move(run);
    std::sort(search.misses.begin(), search.misses.end(),
              [&](const Design_candidate& x, const Design_candidate& y) {
                const std::size_t px = nearness(x);
                const std::size_t py = nearness(y);
                if (px != py) return px > py;
                if (const int o = by_loss(x, y, rings)) return o < 0;
                if (const int o = by_size(x, y, rings)) return o < 0;
                return last_ties(x, y);
              });
    if (search.misses.size() > keep) search.misses.resize(keep);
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
