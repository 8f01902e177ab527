// From a requirement to designs: the rings, ferrites and primary turns that meet it.
//
// A requirement is a design without b and a: the supply, windings II and III, the transistor and
// the frequency f asked (the inputs of model/inputs.h but b and a), and the conditions it is built
// and run in (model/construction/conditions.h; their material is not read: the ferrites are
// searched). With whole turns the stage runs at f_op = 10⁴ × u1 / (4 × a × N1 × Bop) (a in cm²,
// Bop in T; docs/construction-rules.md, "Finding the design"): b and f only choose N1. So the free
// choices are the ring, the ferrite and N1, and every candidate of those is loaded into the
// calculation as
//   a  the ring's section (ring_section_cm2),
//   f  the f asked,
//   b  the flux density that makes the calculation's n1 exactly N1 (within kWholeTolerance above
//      it, so the build takes N1 and f_b = f; b_for_turns()),
// and judged by ring_verdict() (model/construction/ring_choice.h), the judgement "rings that fit
// and stay cool" gives each ring; a candidate it passes whose stage runs near f at T (not `far`)
// meets the requirement: an answer. Each ring and each ferrite is searched once, however often
// `rings` and `ferrites` hold it.
//
// Pruning (each bound with its derivation in docs/construction-rules.md, "Finding the design"):
//   band  N1 × Bop(T) falls within [P_lo, P_hi], P = 10⁴ u1 / (4 a f_edge), for f_op to lie in
//         the band at T (the EMF under load is at most u1); with Bop = min(Bsat(T), μ0 μi(T) N1
//         (ilim − i1) / le), i1 the primary's current as built, 0 at the least and
//         primary_current_cap() at the most, T from the ambient
//         to min(ambient + rise limit, the runaway limit) (a kept design stays cool), and ilim the
//         collector limit within collector_limit_range(), N1 lies within
//           N_min = ⌈max(P_lo / Bsat_max, √(P_lo / k_max))⌉, N_max = ⌊max(P_hi / Bsat_min,
//           √(P_hi / k_min))⌋, k = μ0 μi (ilim − i1) / le
//         with Bsat and μi at their extremes over those temperatures; each end widened by
//         kPruneSlack against rounding;
//   fill  the copper of the windings is at least Σ W × max(π d² / 4, I / J) (the wire chosen is
//         not below d nor below the density's diameter, and strands only add copper), with W
//         N1 for the primary and n × N1 / n1 for the others (whole turns are not below their
//         count): above the fill limit × the window, no ferrite can keep the candidate.
// A pruned candidate cannot be an answer; the tests compare the pruned search with the
// exhaustive one, answer for answer. The least copper grows with N1, so a ring's N1 end at the
// first that the copper prunes (copper_top()).
//
// The engineer's bounds of the ring's size (Conditions: od, volume) decide every candidate on a
// ring past them at once, as ring_verdict() would: those are counted, not run.
//
// Work and memory: the search plans every ring × ferrite pair (turns_in_band(), copper_top()),
// counting the candidates it would judge, and judges them only when they are at most
// Search_bounds::most_judged (else it is refused, having judged none); so is a search of more
// than most_pairs pairs, before it plans any. It keeps the best `keep` answers (a front rank: the
// best of each ring, whose front it keeps), the `keep` nearest misses until the first answer, and
// a few numbers a ring: memory in `keep` and the rings, not in the candidates.
#ifndef KARVESTO2INV_MODEL_CONSTRUCTION_DESIGN_SEARCH_H_
#define KARVESTO2INV_MODEL_CONSTRUCTION_DESIGN_SEARCH_H_

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "model/construction/conditions.h"
#include "model/construction/ring_choice.h"
#include "model/karvesto_invertor.h"
#include "model/materials/ferrite.h"
#include "model/materials/ring_core.h"

namespace karvesto {

// The relative widening of each pruning bound: far above the rounding of the few operations
// between the bound and the calculation's own f_op and copper, far below a turn.
inline constexpr double kPruneSlack = 1e-6;

// The most primary turns searched: beyond 2⁵³ the doubles no longer hold each whole number, and
// no window holds that much copper.
inline constexpr double kMostTurns = 0x1p53;

// The most work a search takes (its time, measured by bench/run-search-benchmarks and stated in
// docs/karvesto2inv-sweep.1): the ring × ferrite pairs it plans (the catalogue's 434 rings × 44
// ferrites are 19,096) and the candidates it judges in full with ring_verdict() (each a build run
// to its temperature, some 2 to 20 µs natively).
inline constexpr std::size_t kMostPairs = 1'000'000;
inline constexpr std::size_t kMostJudged = 2'000'000;
struct Search_bounds {
  std::size_t most_pairs = kMostPairs;
  std::size_t most_judged = kMostJudged;
};

// The collector limit h21e × ib of the drive as built, at its lowest and highest over a design's
// builds between temperatures t0 and t1: at most icm (the base takes no more than iu), at least
// icm / max(15 / 13, ρ(t1) / ρ(t0)) (R2 one E24 step above its floor, the control winding warmer).
struct Current_range {
  double low, high;
};
Current_range collector_limit_range(const Karvesto_invertor& design, double t0_c, double t1_c);

// The flux density, gauss, that makes the calculation's n1 a whole N1 on section a_cm2 at the
// design's f: n1 within [N1, N1 × (1 + kWholeTolerance)]. REQUIRES: design.power() has run;
// N1 ≥ 1; a, f and u1 above zero and finite.
double b_for_turns(const Karvesto_invertor& design, double a_cm2, double turns);

// The primary turns that can put f_op in the band on a ring of section a_cm2 and path le_mm of
// `ferrite` (the `band` bound above); empty (first > last) where none can.
struct Turns_range {
  double first, last;
};
Turns_range turns_in_band(const Karvesto_invertor& design, double a_cm2, double le_mm,
                          const Ferrite& ferrite, const Conditions& conditions);

// The most current the primary draws as built (model/physics/loads.h) with N1 ≥ `turns` whole
// turns: its loads at most u1 × Σ r² / R, each turns ratio r of whole turns at most the
// calculation's n / n1 + 1 / N1 (a winding's whole turns exceed n × N1 / n1 by less than one),
// and the base drive at most (nu / n1 + 1 / N1) × iu. REQUIRES: design.power() has run.
double primary_current_cap(const Karvesto_invertor& design, double turns);

// The least copper, mm², the windings of `design` (computed, n1 whole at N1 = turns) can take:
// the `fill` bound above. It grows with N1.
double least_copper_mm2(const Karvesto_invertor& design, double turns, double current_density);

// The most N1 within [first, last] whose least copper on a ring of section a_cm2 is at most
// `most_copper` mm², first − 1 where none is. REQUIRES: design.power() has run; 1 ≤ first ≤ last
// ≤ kMostTurns.
double copper_top(const Karvesto_invertor& design, double a_cm2, double first, double last,
                  double current_density, double most_copper);

// One candidate run: its ring (an index into the rings searched), ferrite (into the ferrites),
// N1, the b that loads it, and its verdict; ve_mm3 the ring's volume.
struct Design_candidate {
  std::size_t ring;
  std::size_t ferrite;
  double turns;
  double b_gauss;
  double ve_mm3;
  Ring_verdict verdict;
};

// Whether a candidate meets the requirement: the verdict passes it and the stage runs near f.
bool meets(const Design_candidate& candidate);

// The conditions from the farthest miss to the nearest: those before the temperature in their
// order (the ring's size first), then the temperature's outcomes (no loss figure, then runaway),
// then the stage at T (far, collector), then the settled rise over its limit, then the reverse
// base voltage, then the stage's efficiency. A design past the engineer's bounds of the ring or
// N1 is the farthest of all, for the misses say why nothing within them meets the requirement;
// one that runs and settles but below the least efficiency, the nearest.
inline constexpr std::array<Ring_miss, kRingMissCount> kFarthestMissFirst = {
    Ring_miss::od,        Ring_miss::volume,    Ring_miss::limit,   Ring_miss::build,
    Ring_miss::turns,     Ring_miss::hole,      Ring_miss::fill,    Ring_miss::insulation,
    Ring_miss::voltage,   Ring_miss::no_loss,   Ring_miss::runaway, Ring_miss::stall,
    Ring_miss::far,       Ring_miss::collector, Ring_miss::rise,    Ring_miss::reverse_base,
    Ring_miss::efficiency};

// Whether `order` holds every condition once.
constexpr bool each_miss_once(const std::array<Ring_miss, kRingMissCount>& order) {
  for (std::size_t i = 0; i < kRingMissCount; ++i) {
    std::size_t seen = 0;
    for (const Ring_miss miss : order) seen += static_cast<std::size_t>(miss) == i;
    if (seen != 1) return false;
  }
  return true;
}
static_assert(each_miss_once(kFarthestMissFirst));

// How near a candidate came to meeting the requirement, from 0 up: its miss's place in
// kFarthestMissFirst, kRingMissCount for one that meets it.
std::size_t nearness(const Design_candidate& candidate);

// The name of a candidate's miss (kRingMissNames), or "meets".
constexpr std::string_view miss_name(const Design_candidate& candidate) {
  return candidate.verdict.miss ? kRingMissNames[static_cast<std::size_t>(*candidate.verdict.miss)]
                                : "meets";
}

// An order of answers: a negative number when x goes before y, 0 when it cannot tell them apart;
// `rings` those searched, which a candidate's ring indexes.
using Rank_order = int (*)(const Design_candidate& x, const Design_candidate& y,
                           std::span<const Ring_core> rings);

// Least loss Pcore + Pcu first (no loss figure last); smallest ring volume Ve first (rings of one
// volume: smaller_ring()); highest stage efficiency effs first (none last); f_op at T nearest the
// f asked first (Ring_verdict::frequency_off; none last); the loaded voltages of windings II and
// III nearest those asked first (voltage_off; none last).
int by_loss(const Design_candidate& x, const Design_candidate& y, std::span<const Ring_core>);
int by_size(const Design_candidate& x, const Design_candidate& y, std::span<const Ring_core> rings);
int by_efficiency(const Design_candidate& x, const Design_candidate& y, std::span<const Ring_core>);
int by_frequency(const Design_candidate& x, const Design_candidate& y, std::span<const Ring_core>);
int by_voltage(const Design_candidate& x, const Design_candidate& y, std::span<const Ring_core>);

// A way to rank a search's answers: its name (the sweep's -rank takes it), the orders it compares
// by in turn (the ties left: the ring's, ferrite's and N1's order in the search), whether only
// the answers on the Pareto front of ring volume against loss are kept (pareto_front(), smallest
// ring first), and what it ranks by in English and Russian.
struct Design_rank {
  std::string_view name;
  std::array<Rank_order, 3> orders;
  bool front;
  std::string_view en, ru;
};

// The first row is -rank's default. A rank's name stays what scripts give -rank; new ranks go
// after the others.
inline constexpr auto kRanks = std::to_array<Design_rank>({
    {"loss", {by_loss, by_size, by_efficiency}, false, "least loss", "наименьшие потери"},
    {"size",
     {by_size, by_loss, by_efficiency},
     false,
     "smallest ring volume",
     "наименьший объём кольца"},
    {"efficiency",
     {by_efficiency, by_loss, by_size},
     false,
     "highest stage efficiency",
     "наибольший КПД каскада"},
    {"pareto",
     {by_loss, by_size, by_efficiency},
     true,
     "the Pareto front of ring volume against loss",
     "фронт Парето объёма кольца против потерь"},
    {"frequency",
     {by_frequency, by_efficiency, by_size},
     false,
     "f_op nearest the f asked",
     "f_op ближе всего к заданной f"},
    {"voltage",
     {by_voltage, by_efficiency, by_size},
     false,
     "loaded voltages nearest those asked",
     "напряжения под нагрузкой ближе всего к заданным"},
});

// The rank named `name`, or nullptr.
constexpr const Design_rank* rank_named(std::string_view name) {
  for (const Design_rank& rank : kRanks) {
    if (rank.name == name) return &rank;
  }
  return nullptr;
}

// What the search did. A ring × ferrite pair offers the N1 of its band (turns_in_band()); each of
// those is a candidate, pruned by the copper or run. A band that reaches beyond kMostTurns counts
// its candidates up to the first N1 the copper prunes.
struct Search_counts {
  std::size_t pairs = 0;                             // ring × ferrite, each ring and ferrite once
  std::size_t pairs_no_turns = 0;                    // pairs no N1 can put in the band
  std::size_t candidates = 0;                        // ring × ferrite × N1 within the band bounds
  std::size_t pruned_copper = 0;                     // of those, pruned by the copper
  std::size_t run = 0;                               // judged: by ring_verdict(), or on a ring
                                                     // past the bounds of its size by those
  std::size_t judged = 0;                            // of those to run, by ring_verdict() (all
                                                     // the plan counted, where it was refused)
  std::size_t met = 0;                               // answers
  std::array<std::size_t, kRingMissCount> missed{};  // of those run, how many missed each
                                                     // condition, in the order of Ring_miss
};

// Why a search judged nothing: its pairs or the candidates to judge over Search_bounds.
enum class Search_refusal { none, pairs, judged };

struct Design_search {
  std::vector<Design_candidate> answers;  // the best `keep` answers, best first
  std::vector<Design_candidate> misses;   // no answer: the `keep` nearest misses, nearest first
  Search_counts counts;
  Search_refusal refused = Search_refusal::none;
};

// The search over every ring of `rings` × every ferrite of `ferrites` × N1: within the pruning
// bounds, or with `exhaustive_turns` set, every N1 from 1 to it (pruning nothing, and every
// candidate through ring_verdict()). The answers are ranked by `rank`, the best `keep` of them,
// or of its front where it keeps one (counts.met counts them all); with no answer, the `keep`
// nearest misses (nearness(); ties: least loss, then smaller_ring()). `progress`, when given, is
// told the candidates judged by ring_verdict() and their total after each. Within `bounds`, or
// refused. `rings` in any order; a ring or ferrite that repeats one before it is left out (the
// candidates index the first).
Design_search search_designs(const Karvesto_invertor& requirement, const Conditions& conditions,
                             std::span<const Ring_core> rings,
                             std::span<const Ferrite* const> ferrites, const Design_rank& rank,
                             std::size_t keep,
                             std::optional<double> exhaustive_turns = std::nullopt,
                             const std::function<void(std::size_t, std::size_t)>& progress = {},
                             const Search_bounds& bounds = {});

// The answers (ranked by anything) on the Pareto front of the ring's volume against the loss:
// none with another of no more volume and no more loss, one of them less; by volume ascending.
std::vector<Design_candidate> pareto_front(std::span<const Design_candidate> answers);

}  // namespace karvesto

#endif  // KARVESTO2INV_MODEL_CONSTRUCTION_DESIGN_SEARCH_H_
