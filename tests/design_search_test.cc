// From a requirement to designs (model/construction/design_search.h): the b that loads a
// candidate, the pruning bounds worked by hand, the bounds against the build, the pruned search
// against the exhaustive one, the ranks, the Pareto front and the nearest misses.
#include "model/construction/design_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <span>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "model/construction/construction.h"
#include "model/construction/on_the_bench.h"
#include "model/construction/ring_choice.h"
#include "model/materials/ring_catalogue.h"
#include "model/physics/copper.h"
#include "model/physics/magnetic_path.h"
#include "tests/model_fixtures.h"

using karvesto::b_for_turns;
using karvesto::Build;
using karvesto::by_efficiency;
using karvesto::by_frequency;
using karvesto::by_loss;
using karvesto::by_size;
using karvesto::by_voltage;
using karvesto::collector_limit_range;
using karvesto::Conditions;
using karvesto::construct;
using karvesto::Construction;
using karvesto::copper_top;
using karvesto::Current_range;
using karvesto::Design_candidate;
using karvesto::Design_rank;
using karvesto::Design_search;
using karvesto::Ferrite;
using karvesto::find_ferrite;
using karvesto::find_ring;
using karvesto::kFerrites;
using karvesto::kMostJudged;
using karvesto::kMostPairs;
using karvesto::kMu0;
using karvesto::kRanks;
using karvesto::kRingCatalogue;
using karvesto::kWholeTolerance;
using karvesto::least_copper_mm2;
using karvesto::meets;
using karvesto::nearness;
using karvesto::on_the_bench;
using karvesto::pareto_front;
using karvesto::primary_current_cap;
using karvesto::rank_named;
using karvesto::Rank_order;
using karvesto::Ring_core;
using karvesto::Ring_miss;
using karvesto::ring_section_cm2;
using karvesto::Ring_verdict;
using karvesto::ring_verdict;
using karvesto::rings_smallest_first;
using karvesto::Search_bounds;
using karvesto::search_designs;
using karvesto::Search_refusal;
using karvesto::smaller_ring;
using karvesto::Temperature_point;
using karvesto::turns_in_band;
using karvesto::Turns_range;
using karvesto::winding;
using karvesto::Winding_role;

namespace {

using fixtures::ideal_switch;
using fixtures::inputs;

// The worked example's requirement: 24 V; 6.3 V 0.7 A; 180 V 40 mA; h21e 60, icm 3 A,
// ucm 60 V; 50 kHz.
Karvesto_invertor worked_example() {
  return inputs({{"u", 24},
                 {"ucm", 60},
                 {"f", 50000},
                 {"u2", 6.3},
                 {"i2", 0.7},
                 {"u3", 180},
                 {"i3", 0.04},
                 {"h21e", 60},
                 {"icm", 3}});
}

const Ring_core& ring_named(std::string_view name) {
  const Ring_core* ring = find_ring(name);
  EXPECT_NE(ring, nullptr) << name;
  return *ring;
}

std::vector<const Ferrite*> ferrites_named(std::initializer_list<std::string_view> names) {
  std::vector<const Ferrite*> all;
  for (const std::string_view name : names) {
    all.push_back(find_ferrite(name));
    EXPECT_NE(all.back(), nullptr) << name;
  }
  return all;
}

// The catalogue's rings from the `first` smallest on, `n` of them.
std::vector<Ring_core> rings_by_size(std::size_t first, std::size_t n) {
  std::vector<Ring_core> rings;
  for (const std::size_t i : rings_smallest_first().subspan(first, n)) {
    rings.push_back(kRingCatalogue[i]);
  }
  return rings;
}

using Key = std::tuple<std::size_t, std::size_t, double>;
std::vector<Key> keys(const std::vector<Design_candidate>& candidates) {
  std::vector<Key> k;
  for (const Design_candidate& c : candidates) k.emplace_back(c.ring, c.ferrite, c.turns);
  return k;
}

TEST(DesignSearch, TheFluxDensityFoundGivesExactlyTheTurnsAndTheFrequencyAsked) {
  // Every N1 from 1 to 300 on three rings: the build takes N1 whole, so f_b is f itself.
  Karvesto_invertor requirement = worked_example();
  requirement.power();
  for (const std::string_view name : {"T 25/15/10", "T 40/24/16", "T 10/6/4"}) {
    const Ring_core& ring = ring_named(name);
    const double a = ring_section_cm2(ring);
    for (double turns = 1; turns <= 300; ++turns) {
      Karvesto_invertor design = requirement;
      design.a_sm2 = a;
      design.b_gauss = b_for_turns(requirement, a, turns);
      design.compute();
      ASSERT_GE(design.n1, turns) << name << " N1 " << turns;
      ASSERT_LE(design.n1, turns * (1 + kWholeTolerance)) << name << " N1 " << turns;
      const Build build = construct(design, ring, ideal_switch());
      ASSERT_EQ(winding(build, Winding_role::primary).turns, turns) << name;
      ASSERT_EQ(build.f_b_hz, 50000) << name << " N1 " << turns;
    }
  }
}

TEST(DesignSearch, TheBandBoundOfAFerriteWithConstantDataWorkedByHand) {
  // Bsat 0.4 T and μi 2000 at every temperature; u1 = 12 − 0.5 = 11.5 V, i1 = (4.41 + 7.2) / 0.8
  // / 11.5 = 1.2619565 A; a = 0.5 cm², le = 0.0600 m (given), f = 50 kHz, icm = 3 A.
  // P_lo = 10⁴ × 11.5 / (4 × 0.5 × 1.25 × 50000) = 0.92 T·turns, P_hi = 10⁴ × 11.5 /
  // (4 × 0.5 × 0.8 × 50000) = 1.4375 T·turns. The primary's current as built lies from 0 to its
  // cap: at the strongest drive, icm and no current, k_max = μ0 × 2000 × 3 / 0.06 = 0.1256637 T a
  // turn. The weakest drive as built over 40 … 80 °C (collector_limit_range) carries icm /
  // max(15 / 13, ρ(80) / ρ(40)) = 3 / max(1.1538462, 1.2424574 / 1.0808200 = 1.1495508) = 3 × 13
  // / 15 = 2.6 A (R2b one step of E24, at most 13 to 15, above its floor); from N1 = 3 on the
  // current as built is at most 11.5 × ((0.5752174 + 1/3)² / 9 + (17.2173913 + 1/3)² / 4500) +
  // (0.8695652 + 1/3) × 0.05 = 11.5 × (0.0917183 + 0.0684507) + 0.0601449 = 1.9020875 A (the
  // turns ratios 1.05 × 6.3 / 11.5, 1.1 × 180 / 11.5 and 10 / 11.5, each less than a turn over;
  // loads of 9 and 4500 Ω), so k_low = μ0 × 2000 × (2.6 − 1.9020875) / 0.06 = 0.0292341.
  // N_min = ⌈max(0.92 / 0.4, √(0.92 / k_max))⌉ = ⌈max(2.3, 2.7058)⌉ = 3;
  // N_max = ⌊max(1.4375 / 0.4, √(1.4375 / k_low))⌋ = ⌊max(3.59, 7.0123)⌋ = 7.
  // k = μ0 × 2000 × (3 − 1.2619565) / 0.06 = 0.0728030 is the calculation's own (i1, icm).
  static constexpr Temperature_point kBsat[] = {{-40, 0.4}, {250, 0.4}};
  static constexpr Temperature_point kMu[] = {{-40, 2000}, {250, 2000}};
  const Ferrite flat{"flat", "", 250, 4800, kBsat, kMu, {}};
  Karvesto_invertor design = inputs({{"u", 24}, {"ucm", 60}, {"f", 50000}});
  design.power();
  const double k = ((kMu0 * 2000) * (3 - design.i1)) / 0.06;
  EXPECT_NEAR(k, 0.0728030, 1e-7);
  EXPECT_NEAR(std::sqrt(0.92 / k), 3.5548, 1e-4);
  EXPECT_NEAR(std::sqrt(1.4375 / k), 4.4435, 1e-4);
  const Current_range limit = collector_limit_range(design, 40, 80);
  EXPECT_NEAR(limit.low, 2.6, 1e-12);
  EXPECT_EQ(limit.high, 3);
  EXPECT_NEAR(std::sqrt(0.92 / (((kMu0 * 2000) * 3) / 0.06)), 2.7058, 1e-4);
  const double cap = primary_current_cap(design, 3);
  EXPECT_NEAR(cap, 1.9020875, 1e-6);
  EXPECT_NEAR(std::sqrt(1.4375 / (((kMu0 * 2000) * (limit.low - cap)) / 0.06)), 7.0123, 1e-4);
  const Turns_range range = turns_in_band(design, 0.5, 60, flat, ideal_switch());
  EXPECT_EQ(range.first, 3);
  EXPECT_EQ(range.last, 7);
  // With the drive at icm: at 4 turns the transistor ends the half-cycle at k × 4 = 0.2912 T,
  // f_op = 10⁴ × 11.5 / (4 × 0.5 × 4 × 0.2912) = 49,363 Hz: within the band. At 3 turns 0.2184 T
  // and 87,756 Hz (above 62,500); at 5 turns 0.3640 T and 31,592 Hz (below 40,000), but with a
  // weaker drive or a heavier load within it: so 3 to 7 stay candidates.
  for (const auto& [turns, near] : {std::pair{3.0, false}, {4.0, true}, {5.0, false}}) {
    const double f_op = (10000 * design.u1) / ((0.5 * 4) * (turns * std::min(0.4, k * turns)));
    EXPECT_EQ(f_op >= 40000 && f_op <= 62500, near) << turns << " turns: " << f_op;
  }
  // A transistor that carries no current: no turns at all. (One rated for the calculation's i1
  // may still run: the loads as built can draw less.)
  Karvesto_invertor stopped = design;
  stopped.ic_max = 0;
  const Turns_range none = turns_in_band(stopped, 0.5, 60, flat, ideal_switch());
  EXPECT_GT(none.first, none.last);
}

TEST(DesignSearch, TheCopperBoundNeverExceedsTheCopperBuilt) {
  // Every ring of the catalogue at every N1 of N87's band and a few beyond: the least copper is
  // at most what the build winds (solid or stranded).
  Karvesto_invertor requirement = worked_example();
  requirement.power();
  const Conditions conditions = ideal_switch();
  int compared = 0;
  for (const Ring_core& ring : kRingCatalogue) {
    const double a = ring_section_cm2(ring);
    for (double turns = 1; turns <= 40; turns = turns * 2 + 1) {
      Karvesto_invertor design = requirement;
      design.a_sm2 = a;
      design.b_gauss = b_for_turns(requirement, a, turns);
      design.compute();
      const Build build = construct(design, ring, conditions);
      if (!build.copper_mm2) continue;
      ASSERT_LE(least_copper_mm2(design, turns, conditions.current_density_a_mm2),
                *build.copper_mm2)
          << ring.name << " N1 " << turns;
      ++compared;
    }
  }
  EXPECT_GT(compared, 1000);
}

// The pruned search against the exhaustive one: every N1 from 1 to kCap, whose builds on the
// largest ring of the slice no longer fit (so no design beyond it is kept either).
struct Slice_case {
  std::string_view name;
  Karvesto_invertor requirement;
  Conditions conditions = ideal_switch();
};

// A requirement some rings can meet: ube = 3 V (the off base then stays within ubm) with a 20 %
// tolerance on the voltages as built.
Karvesto_invertor meetable(Karvesto_invertor requirement) {
  requirement.ube_nas = 3;
  return requirement;
}

// A base resistor in the widest gap of E24 (a floor just above 130 Ω takes 150 Ω, 15 / 13 above
// it): the collector limit falls furthest below icm, and the band's largest N1 with it. The
// pruned search keeps what the exhaustive one keeps, the design at N1 = 3 among them. (The step
// itself is pinned by the band bound worked by hand above: icm × 13 / 15.)
TEST(DesignSearch, PruningKeepsTheDriveInTheWidestE24Gap) {
  const Karvesto_invertor requirement =
      inputs({{"u", 24}, {"ucm", 60}, {"f", 50000}, {"ube", 3}, {"h21e", 46.2}});
  // Winding II comes out 21.5 % over its 6.3 V under load at N1 = 3: a 25 % tolerance keeps it.
  Conditions conditions = ideal_switch();
  conditions.voltage_tolerance = 0.25;
  conditions.rise_limit_k = 10;
  const std::vector<Ring_core> rings = {*find_ring("T 30/17.9/16.0")};
  const std::vector<const Ferrite*> ferrites = ferrites_named({"3C95F"});
  const Design_search pruned =
      search_designs(requirement, conditions, rings, ferrites, kRanks[0], 5);
  const Design_search every =
      search_designs(requirement, conditions, rings, ferrites, kRanks[0], 5, 100.0);
  EXPECT_EQ(keys(pruned.answers), keys(every.answers));
  ASSERT_FALSE(every.answers.empty());
  // The answer's drive: R2b = 150 Ω over a floor in (130, 150) Ω, more than 1.1 above it.
  Karvesto_invertor design = requirement;
  design.power();
  design.a_sm2 = ring_section_cm2(rings[0]);
  design.b_gauss = every.answers[0].b_gauss;
  design.compute();
  Conditions on = conditions;
  on.material = "3C95F";
  const Build build = construct(design, rings[0], on);
  ASSERT_TRUE(build.base);
  const double floor = (build.base->uub_v - build.base->ube_v) / design.iu - build.base->rdcu_ohm;
  EXPECT_EQ(build.base->r2_ohm, 150);
  EXPECT_GT(build.base->r2_ohm / floor, 1.1);
}

TEST(DesignSearch, PruningLosesNoDesignTheExhaustiveSearchKeeps) {
  constexpr double kCap = 100;
  const std::vector<Ring_core> rings = rings_by_size(60, 40);
  const std::vector<const Ferrite*> ferrites = ferrites_named({"N87", "3C90", "N49", "3F4"});
  Conditions tolerant = ideal_switch();
  tolerant.voltage_tolerance = 0.2;
  Conditions hot = tolerant;
  hot.ambient_c = 70;
  hot.rise_limit_k = 60;
  for (const Slice_case& slice : {
           Slice_case{"worked example", meetable(worked_example()), tolerant},
           Slice_case{"100 kHz, 12 V",
                      meetable(inputs({{"u", 12},
                                       {"ucm", 60},
                                       {"f", 100000},
                                       {"u2", 5},
                                       {"i2", 0.5},
                                       {"u3", 15},
                                       {"i3", 0.05}})),
                      tolerant},
           Slice_case{"hot, 100 kHz", meetable(inputs({{"u", 24}, {"ucm", 60}, {"f", 100000}})),
                      hot},
           // A weak transistor: on some answers it, not the core, ends the half-cycle.
           Slice_case{"icm 0.7 A",
                      meetable(inputs({{"u", 24},
                                       {"ucm", 60},
                                       {"f", 50000},
                                       {"icm", 0.7},
                                       {"u2", 5},
                                       {"i2", 0.3},
                                       {"u3", 24},
                                       {"i3", 0.1}})),
                      tolerant},
       }) {
    SCOPED_TRACE(slice.name);
    const Design_search pruned =
        search_designs(slice.requirement, slice.conditions, rings, ferrites, kRanks[0], 5);
    const Design_search every =
        search_designs(slice.requirement, slice.conditions, rings, ferrites, kRanks[0], 5, kCap);
    EXPECT_FALSE(pruned.answers.empty());
    EXPECT_EQ(keys(pruned.answers), keys(every.answers));
    EXPECT_LT(pruned.counts.run, every.counts.run / 4);
    // The cap is past every design: at it, nothing fits the largest ring of the slice.
    Karvesto_invertor design = slice.requirement;
    design.power();
    const double a = ring_section_cm2(rings.back());
    design.a_sm2 = a;
    design.b_gauss = b_for_turns(design, a, kCap);
    const Ring_verdict at_cap = ring_verdict(design, rings.back(), 0, slice.conditions);
    ASSERT_TRUE(at_cap.miss);
    EXPECT_TRUE(*at_cap.miss == Ring_miss::hole || *at_cap.miss == Ring_miss::fill);
  }
}

// Each order says what its name says; equal candidates tie.
TEST(DesignSearch, TheOrdersCompareWhatTheyName) {
  const std::vector<Ring_core> rings = {*find_ring("T 10/6/4"), *find_ring("T 40/24/16")};
  Design_candidate small{}, large{};
  small.ring = 0;
  large.ring = 1;
  small.ve_mm3 = 150;
  large.ve_mm3 = 12000;
  small.verdict.loss_w = 0.5;
  large.verdict.loss_w = 0.2;
  // The transformer's efficiency is the loss again at a fixed output: the stage's is what ranks.
  small.verdict.efficiency = 0.90;
  large.verdict.efficiency = 0.98;
  small.verdict.stage_efficiency = 0.83;
  large.verdict.stage_efficiency = 0.80;
  small.verdict.frequency_off = 0.01;
  large.verdict.frequency_off = 0.2;
  small.verdict.voltage_off = 0.09;
  large.verdict.voltage_off = 0.05;
  struct Case {
    std::string_view name;
    Rank_order order;
    bool small_first;
  };
  for (const Case& c :
       {Case{"loss", by_loss, false}, Case{"size", by_size, true},
        Case{"efficiency", by_efficiency, true}, Case{"frequency", by_frequency, true},
        Case{"voltage", by_voltage, false}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.order(small, large, rings) < 0, c.small_first);
    EXPECT_EQ(c.order(large, small, rings) < 0, !c.small_first);
    EXPECT_EQ(c.order(small, small, rings), 0);
    // No figure goes last.
    Design_candidate unknown = c.small_first ? large : small;
    unknown.verdict.loss_w.reset();
    unknown.verdict.stage_efficiency.reset();
    unknown.verdict.frequency_off.reset();
    unknown.verdict.voltage_off.reset();
    if (c.order != by_size) {
      EXPECT_GT(c.order(unknown, c.small_first ? small : large, rings), 0);
    }
  }
  // Rings of one volume: the smaller ring (outer diameter, window, height) first.
  Design_candidate same = large;
  same.ve_mm3 = small.ve_mm3;
  EXPECT_LT(by_size(small, same, rings), 0);
}

TEST(DesignSearch, EveryRankNamesItselfOnce) {
  for (const Design_rank& rank : kRanks) {
    EXPECT_EQ(rank_named(rank.name), &rank);
    EXPECT_FALSE(rank.en.empty() || rank.ru.empty()) << rank.name;
  }
  EXPECT_EQ(rank_named("cheap"), nullptr);
  EXPECT_EQ(rank_named("Loss"), nullptr);
}

// The requirement the ranks and bounds are tried on: the worked example with ube 3 V and a 20 %
// tolerance over the catalogue on three ferrites, some thousands of answers.
struct Answered {
  std::vector<Ring_core> rings;
  std::vector<const Ferrite*> ferrites;
  Karvesto_invertor requirement;
  Conditions conditions = ideal_switch();
};
Answered answered() {
  Answered a{{kRingCatalogue.begin(), kRingCatalogue.end()},
             ferrites_named({"N87", "N97", "3C95"}),
             meetable(worked_example()),
             ideal_switch()};
  a.conditions.voltage_tolerance = 0.2;
  return a;
}

// More than any search here meets: every answer kept.
constexpr std::size_t kEvery = 1'000'000;

// Every rank of the table: its answers meet the requirement, in its first order, or (a front) as
// the Pareto front of every answer ranked by loss; at most `keep` of them, the first `keep` of
// every answer so ranked.
TEST(DesignSearch, EveryAnswerMeetsTheRequirementAndRanksInOrder) {
  const Answered a = answered();
  const std::span<const Ring_core> rings = a.rings;
  const Design_search by_least_loss =
      search_designs(a.requirement, a.conditions, a.rings, a.ferrites, *rank_named("loss"), kEvery);
  ASSERT_EQ(by_least_loss.answers.size(), by_least_loss.counts.met);
  for (const Design_rank& rank : kRanks) {
    SCOPED_TRACE(rank.name);
    const Design_search search =
        search_designs(a.requirement, a.conditions, a.rings, a.ferrites, rank, 5);
    const Design_search every =
        search_designs(a.requirement, a.conditions, a.rings, a.ferrites, rank, kEvery);
    ASSERT_GE(search.answers.size(), rank.front ? 2U : 5U);
    EXPECT_LE(search.answers.size(), 5U);
    EXPECT_TRUE(search.misses.empty());
    EXPECT_EQ(search.counts.met, by_least_loss.answers.size());
    for (std::size_t i = 0; i < every.answers.size(); ++i) {
      const Design_candidate& c = every.answers[i];
      ASSERT_TRUE(meets(c));
      ASSERT_TRUE(c.verdict.loss_w && c.verdict.efficiency && c.verdict.stage_efficiency &&
                  c.verdict.frequency_off && c.verdict.voltage_off);
      if (i != 0 && !rank.front) {
        EXPECT_LE(rank.orders[0](every.answers[i - 1], c, rings), 0);
      }
    }
    std::vector<Design_candidate> first = every.answers;
    first.resize(std::min<std::size_t>(first.size(), 5));
    EXPECT_EQ(keys(search.answers), keys(first));
    if (rank.front) {
      EXPECT_EQ(keys(every.answers), keys(pareto_front(by_least_loss.answers)));
    } else {
      EXPECT_EQ(every.answers.size(), by_least_loss.answers.size());
    }
  }
  // The front: no member dominated, every other answer dominated by a member.
  const std::vector<Design_candidate>& answers = by_least_loss.answers;
  const std::vector<Design_candidate> front = pareto_front(answers);
  ASSERT_FALSE(front.empty());
  const auto dominates = [](const Design_candidate& x, const Design_candidate& y) {
    return x.ve_mm3 <= y.ve_mm3 && *x.verdict.loss_w <= *y.verdict.loss_w &&
           (x.ve_mm3 < y.ve_mm3 || *x.verdict.loss_w < *y.verdict.loss_w);
  };
  const std::vector<Key> on_front = keys(front);
  for (const Design_candidate& c : answers) {
    const bool member = std::find(on_front.begin(), on_front.end(),
                                  Key{c.ring, c.ferrite, c.turns}) != on_front.end();
    const bool dominated = std::any_of(answers.begin(), answers.end(),
                                       [&](const Design_candidate& x) { return dominates(x, c); });
    EXPECT_NE(member, dominated) << a.rings[c.ring].name;
  }
  for (std::size_t i = 1; i < front.size(); ++i) {
    EXPECT_LT(front[i - 1].ve_mm3, front[i].ve_mm3);
    EXPECT_GT(*front[i - 1].verdict.loss_w, *front[i].verdict.loss_w);
  }
}

// Each rank's first answer is the best of every answer by what the rank names: the least loss,
// the least Ve, the highest stage efficiency, f_op nearest f, the voltages nearest those asked.
// On this requirement they pick different designs: least loss is not the stage's best.
TEST(DesignSearch, EachRankPicksWhatItSays) {
  const Answered a = answered();
  const Design_search every =
      search_designs(a.requirement, a.conditions, a.rings, a.ferrites, *rank_named("loss"), kEvery);
  ASSERT_GT(every.answers.size(), 100U);
  struct Case {
    std::string_view rank;
    double (*figure)(const Design_candidate&);  // the least is the best
  };
  const Case cases[] = {
      {"loss", [](const Design_candidate& c) { return *c.verdict.loss_w; }},
      {"size", [](const Design_candidate& c) { return c.ve_mm3; }},
      {"efficiency", [](const Design_candidate& c) { return -*c.verdict.stage_efficiency; }},
      {"frequency", [](const Design_candidate& c) { return *c.verdict.frequency_off; }},
      {"voltage", [](const Design_candidate& c) { return *c.verdict.voltage_off; }},
  };
  std::vector<Key> firsts;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rank);
    const Design_search search =
        search_designs(a.requirement, a.conditions, a.rings, a.ferrites, *rank_named(c.rank), 1);
    ASSERT_EQ(search.answers.size(), 1U);
    double best = std::numeric_limits<double>::infinity();
    for (const Design_candidate& x : every.answers) best = std::min(best, c.figure(x));
    EXPECT_EQ(c.figure(search.answers[0]), best);
    firsts.push_back(keys(search.answers)[0]);
  }
  // Least loss and the highest stage efficiency disagree; so does every pair but size and loss
  // here, none of them the same design as another.
  for (std::size_t i = 0; i < firsts.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) EXPECT_NE(firsts[i], firsts[j]) << i << " " << j;
  }
  // The figures are the build's: f_op at T against f, U2L and U3L against u2 and u3.
  const Design_candidate& c = every.answers[0];
  Karvesto_invertor design = a.requirement;
  design.power();
  design.a_sm2 = ring_section_cm2(a.rings[c.ring]);
  design.b_gauss = c.b_gauss;
  design.compute();
  Conditions on = a.conditions;
  on.material = a.ferrites[c.ferrite]->name;
  const Construction built = on_the_bench(design, a.rings[c.ring], on);
  ASSERT_TRUE(built.bench && built.bench->at && built.build.loaded);
  EXPECT_EQ(*c.verdict.stage_efficiency, *built.bench->stage_efficiency);
  EXPECT_NEAR(*c.verdict.frequency_off,
              std::abs(std::log(built.bench->at->run.f_op_hz / design.f_Hz)), 1e-12);
  EXPECT_NEAR(*c.verdict.voltage_off,
              std::max(std::abs(std::log(built.build.loaded->volts_v[0] / design.u2)),
                       std::abs(std::log(built.build.loaded->volts_v[1] / design.u3))),
              1e-12);
}

// Each of the engineer's bounds: the answers are exactly those of the search without it that
// keep within it, in the same order; the others are counted as its misses; and where it leaves
// none, the nearest misses name it with its margin.
TEST(DesignSearch, EachBoundExcludesAndNamesItsMiss) {
  const Answered a = answered();
  const Design_search unbounded =
      search_designs(a.requirement, a.conditions, a.rings, a.ferrites, *rank_named("loss"), kEvery);
  struct Case {
    std::string_view name;
    double Conditions::*member;
    double within, beyond;  // a bound that keeps some answers, one that keeps none
    Ring_miss miss;
    bool (*keeps)(const Design_candidate&, const Ring_core&, double bound);
  };
  const Case cases[] = {
      {"od", &Conditions::od_limit_mm, 14, 2, Ring_miss::od,
       [](const Design_candidate&, const Ring_core& ring, double bound) {
         return ring.od_mm <= bound;
       }},
      {"volume", &Conditions::volume_limit_mm3, 400, 10, Ring_miss::volume,
       [](const Design_candidate& c, const Ring_core&, double bound) { return c.ve_mm3 <= bound; }},
      {"turns", &Conditions::least_turns, 10, 1000, Ring_miss::turns,
       [](const Design_candidate& c, const Ring_core&, double bound) { return c.turns >= bound; }},
      {"efficiency", &Conditions::least_efficiency, 0.83, 0.99, Ring_miss::efficiency,
       [](const Design_candidate& c, const Ring_core&, double bound) {
         return *c.verdict.stage_efficiency >= bound;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Conditions bounded = a.conditions;
    bounded.*c.member = c.within;
    const Design_search search =
        search_designs(a.requirement, bounded, a.rings, a.ferrites, *rank_named("loss"), kEvery);
    std::vector<Design_candidate> kept;
    for (const Design_candidate& x : unbounded.answers) {
      if (c.keeps(x, a.rings[x.ring], c.within)) kept.push_back(x);
    }
    ASSERT_FALSE(kept.empty());
    ASSERT_LT(kept.size(), unbounded.answers.size());
    EXPECT_EQ(keys(search.answers), keys(kept));
    const std::size_t missed = search.counts.missed[static_cast<std::size_t>(c.miss)];
    EXPECT_GE(missed, unbounded.answers.size() - kept.size());
    EXPECT_EQ(search.counts.run, unbounded.counts.run);

    bounded.*c.member = c.beyond;
    const Design_search none =
        search_designs(a.requirement, bounded, a.rings, a.ferrites, *rank_named("loss"), 3);
    EXPECT_TRUE(none.answers.empty());
    ASSERT_EQ(none.misses.size(), 3U);
    for (const Design_candidate& x : none.misses) {
      ASSERT_EQ(x.verdict.miss, c.miss) << a.rings[x.ring].name;
      ASSERT_TRUE(x.verdict.margin && x.verdict.margin->bound);
      EXPECT_EQ(*x.verdict.margin->bound, c.beyond);
      ASSERT_TRUE(x.verdict.margin->value);
      EXPECT_FALSE(c.keeps(x, a.rings[x.ring], c.beyond) &&
                   (c.miss != Ring_miss::efficiency || x.verdict.stage_efficiency));
      // Each as ring_verdict() judges that candidate.
      Karvesto_invertor design = a.requirement;
      design.power();
      design.a_sm2 = ring_section_cm2(a.rings[x.ring]);
      design.b_gauss = x.b_gauss;
      Conditions on = bounded;
      on.material = a.ferrites[x.ferrite]->name;
      const Ring_verdict v = ring_verdict(design, a.rings[x.ring], x.ring, on);
      EXPECT_EQ(v.miss, x.verdict.miss);
      EXPECT_EQ(v.margin->value, x.verdict.margin->value);
    }
  }
}

// A ring or ferrite given again is searched once: the answers of the catalogue given three times
// over and its ferrites twice are those of the catalogue, each once, every index the first's.
TEST(DesignSearch, RepeatedRingsAndFerritesAreSearchedOnce) {
  const Answered a = answered();
  std::vector<Ring_core> thrice = a.rings;
  for (int i = 0; i < 2; ++i) thrice.insert(thrice.end(), a.rings.begin(), a.rings.end());
  std::vector<const Ferrite*> twice = a.ferrites;
  twice.insert(twice.end(), a.ferrites.begin(), a.ferrites.end());
  for (const Design_rank& rank : kRanks) {
    SCOPED_TRACE(rank.name);
    const Design_search once =
        search_designs(a.requirement, a.conditions, a.rings, a.ferrites, rank, 50);
    const Design_search again =
        search_designs(a.requirement, a.conditions, thrice, twice, rank, 50);
    EXPECT_EQ(keys(again.answers), keys(once.answers));
    EXPECT_EQ(again.counts.pairs, once.counts.pairs);
    EXPECT_EQ(again.counts.run, once.counts.run);
    EXPECT_EQ(again.counts.met, once.counts.met);
  }
}

// The search's work: it judges what its plan counted, tells the progress after each, and a
// search over its bounds judges nothing.
TEST(DesignSearch, TheSearchKeepsToItsBounds) {
  const Answered a = answered();
  const std::vector<Ring_core> rings = rings_by_size(100, 40);
  std::size_t calls = 0, last_done = 0, last_total = 0;
  const Design_search search =
      search_designs(a.requirement, a.conditions, rings, a.ferrites, kRanks[0], 5, std::nullopt,
                     [&](std::size_t done, std::size_t total) {
                       ++calls;
                       EXPECT_EQ(done, last_done + 1);
                       last_done = done;
                       last_total = total;
                     });
  ASSERT_GT(search.counts.run, 100U);
  EXPECT_EQ(calls, search.counts.run);
  EXPECT_EQ(last_total, search.counts.judged);
  EXPECT_EQ(last_done, search.counts.judged);
  EXPECT_EQ(search.refused, Search_refusal::none);

  const std::size_t judged = search.counts.judged;
  const Design_search just =
      search_designs(a.requirement, a.conditions, rings, a.ferrites, kRanks[0], 5, std::nullopt, {},
                     Search_bounds{kMostPairs, judged});
  EXPECT_EQ(keys(just.answers), keys(search.answers));
  const Design_search over =
      search_designs(a.requirement, a.conditions, rings, a.ferrites, kRanks[0], 5, std::nullopt, {},
                     Search_bounds{kMostPairs, judged - 1});
  EXPECT_EQ(over.refused, Search_refusal::judged);
  EXPECT_TRUE(over.answers.empty() && over.misses.empty());
  EXPECT_EQ(over.counts.judged, judged);
  EXPECT_EQ(over.counts.run, 0U);
  const Design_search wide =
      search_designs(a.requirement, a.conditions, rings, a.ferrites, kRanks[0], 5, std::nullopt, {},
                     Search_bounds{rings.size() * 3 - 1, kMostJudged});
  EXPECT_EQ(wide.refused, Search_refusal::pairs);
  EXPECT_EQ(wide.counts.pairs, rings.size() * 3);
  EXPECT_EQ(wide.counts.candidates, 0U);
}

// The copper's last N1 is the last of a scan of every N1, on rings from the smallest to the
// largest at two current densities.
TEST(DesignSearch, TheCopperTopIsTheLastN1TheCopperLeaves) {
  Karvesto_invertor requirement = worked_example();
  requirement.power();
  int compared = 0;
  for (const std::size_t i : {0, 60, 200, 433}) {
    const Ring_core& ring = kRingCatalogue[rings_smallest_first()[i]];
    const double a = ring_section_cm2(ring);
    for (const double density : {4.0, 40.0}) {
      const double most = 0.3 * karvesto::ring_window_mm2(ring);
      double scanned = 0;
      for (double turns = 1; turns <= 400; ++turns) {
        Karvesto_invertor design = requirement;
        design.a_sm2 = a;
        design.b_gauss = b_for_turns(requirement, a, turns);
        design.compute();
        if (least_copper_mm2(design, turns, density) > most) break;
        scanned = turns;
      }
      EXPECT_EQ(copper_top(requirement, a, 1, 400, density, most), scanned)
          << ring.name << " " << density;
      // Ending at the last, and starting past the first.
      EXPECT_EQ(copper_top(requirement, a, 1, std::max(1.0, scanned), density, most), scanned);
      EXPECT_EQ(copper_top(requirement, a, 5, 400, density, most), std::max(4.0, scanned));
      compared += scanned > 1 && scanned < 400;
    }
  }
  EXPECT_GT(compared, 2);
}

TEST(DesignSearch, ARequirementNoRingMeetsAnswersWithTheNearestMisses) {
  // 5 W at 20 MHz from 24 V (4 W on II, 1 W on III): no ring meets it.
  const Karvesto_invertor requirement = inputs(
      {{"u", 24}, {"ucm", 60}, {"f", 20000000}, {"u2", 5}, {"i2", 0.8}, {"u3", 100}, {"i3", 0.01}});
  const std::vector<Ring_core> rings(kRingCatalogue.begin(), kRingCatalogue.end());
  std::vector<const Ferrite*> ferrites;
  for (const Ferrite& f : kFerrites) ferrites.push_back(&f);
  const Design_search search =
      search_designs(requirement, ideal_switch(), rings, ferrites, kRanks[0], 7);
  EXPECT_TRUE(search.answers.empty());
  ASSERT_EQ(search.misses.size(), 7U);
  EXPECT_GT(search.counts.run, 0U);
  for (std::size_t i = 1; i < search.misses.size(); ++i) {
    EXPECT_GE(nearness(search.misses[i - 1]), nearness(search.misses[i]));
  }
}

}  // namespace
