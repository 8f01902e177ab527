// From a requirement to designs over the whole catalogue and every ferrite, natively: the time of
// search_designs() (model/construction/design_search.h) for the worked example's requirement
// (24 V; 6.3 V 0.7 A; 180 V 40 mA; h21e 60, icm 3 A, ucm 60 V; 50 kHz; 40 °C, 40 K, 4 A/mm²) and
// for one no ring meets (5 W at 20 MHz), as the median of several calls, with the counts (ring ×
// ferrite pairs, candidates in the band, pruned by the copper, run, met) and the best five by
// loss and by size, or the nearest misses. Prints the figures; sets no goal.
//
//   build/release/bench/design_search_bench [calls]      (default 5 calls per requirement)
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "model/construction/conditions.h"
#include "model/construction/design_search.h"
#include "model/construction/ring_choice.h"
#include "model/karvesto_invertor.h"
#include "model/materials/ring_catalogue.h"
#include "tests/model_fixtures.h"

using karvesto::Conditions;
using karvesto::Design_candidate;
using karvesto::Design_search;
using karvesto::Ferrite;
using karvesto::kFerrites;
using karvesto::kRingCatalogue;
using karvesto::miss_name;
using karvesto::rank_named;
using karvesto::Ring_core;
using karvesto::Search_counts;
using karvesto::search_designs;

namespace {

using fixtures::inputs;

void list(const char* title, const std::vector<Design_candidate>& candidates,
          const std::vector<Ring_core>& rings, const std::vector<const Ferrite*>& ferrites) {
  std::printf("  %s\n", title);
  for (std::size_t i = 0; i < candidates.size() && i < 5; ++i) {
    const Design_candidate& c = candidates[i];
    std::printf(
        "    %-16.*s %-7.*s N1 %3.0f  b %.17g G  loss %.4g W  eff %.4g  T %.4g C  Ve %.0f mm3  "
        "%.*s\n",
        static_cast<int>(rings[c.ring].name.size()), rings[c.ring].name.data(),
        static_cast<int>(ferrites[c.ferrite]->name.size()), ferrites[c.ferrite]->name.data(),
        c.turns, c.b_gauss, c.verdict.loss_w.value_or(-1), c.verdict.efficiency.value_or(-1),
        c.verdict.temperature_c.value_or(-1), c.ve_mm3, static_cast<int>(miss_name(c).size()),
        miss_name(c).data());
  }
}

void measure(const char* label, const Karvesto_invertor& requirement, int calls) {
  const std::vector<Ring_core> rings(kRingCatalogue.begin(), kRingCatalogue.end());
  std::vector<const Ferrite*> ferrites;
  for (const Ferrite& f : kFerrites) ferrites.push_back(&f);
  std::vector<double> ms;
  Design_search search;
  for (int i = 0; i < calls; ++i) {
    const auto start = std::chrono::steady_clock::now();
    search = search_designs(requirement, Conditions{}, rings, ferrites, *rank_named("loss"), 5);
    const auto end = std::chrono::steady_clock::now();
    ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
  }
  std::sort(ms.begin(), ms.end());
  const Search_counts& n = search.counts;
  std::printf(
      "%s: %zu rings x %zu ferrites in %.1f ms median (min %.1f, max %.1f, %d calls)\n"
      "  pairs %zu, with no N1 in the band %zu; candidates in the band %zu: pruned by copper %zu, "
      "run %zu, met %zu\n",
      label, rings.size(), ferrites.size(), ms[ms.size() / 2], ms.front(), ms.back(), calls,
      n.pairs, n.pairs_no_turns, n.candidates, n.pruned_copper, n.run, n.met);
  if (search.answers.empty()) {
    list("nearest misses:", search.misses, rings, ferrites);
    return;
  }
  list("best five by loss:", search.answers, rings, ferrites);
  const Design_search by_size =
      search_designs(requirement, Conditions{}, rings, ferrites, *rank_named("size"), 5);
  list("best five by size:", by_size.answers, rings, ferrites);
  const Design_search front =
      search_designs(requirement, Conditions{}, rings, ferrites, *rank_named("pareto"), 1000000);
  std::printf("  Pareto front of Ve against loss: %zu answers\n", front.answers.size());
}

}  // namespace

int main(int argc, char** argv) {
  const int calls = argc > 1 ? std::atoi(argv[1]) : 5;
  if (calls < 1) {
    std::fprintf(stderr, "usage: design_search_bench [calls >= 1]\n");
    return 2;
  }
  measure("worked example",
          inputs({{"u", 24},
                  {"ucm", 60},
                  {"f", 50000},
                  {"u2", 6.3},
                  {"i2", 0.7},
                  {"u3", 180},
                  {"i3", 0.04},
                  {"h21e", 60},
                  {"icm", 3}}),
          calls);
  measure("5 W at 20 MHz",
          inputs({{"u", 24},
                  {"ucm", 60},
                  {"f", 20000000},
                  {"u2", 5},
                  {"i2", 0.8},
                  {"u3", 100},
                  {"i3", 0.01}}),
          calls);
  return 0;
}
