// "Rings that fit and stay cool" over the whole catalogue, natively: the time of one call of
// rings_that_stay_cool() (model/construction/ring_choice.h) for the worked example and for the
// built-in design, as the median, 10th and 90th percentile of many calls, with how many rings pass
// and how many fail for each cause. Prints the figures; sets no goal (the page's goal is measured
// in the page).
//
//   build/bench/bench/rings_bench [calls]      (default 200 calls per design)
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "model/construction/conditions.h"
#include "model/construction/ring_choice.h"
#include "model/karvesto_invertor.h"
#include "tests/model_fixtures.h"

using karvesto::Conditions;
using karvesto::kRingMissCount;
using karvesto::kRingMissNames;
using karvesto::Ring_verdict;
using karvesto::rings_that_stay_cool;

namespace {

using fixtures::inputs;

void measure(const char* label, const Karvesto_invertor& record, int calls) {
  std::vector<double> ms;
  std::vector<Ring_verdict> verdicts;
  for (int i = 0; i < calls; ++i) {
    const auto start = std::chrono::steady_clock::now();
    verdicts = rings_that_stay_cool(record, Conditions{});
    const auto end = std::chrono::steady_clock::now();
    ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
  }
  std::sort(ms.begin(), ms.end());
  const auto at = [&ms](double q) { return ms[static_cast<std::size_t>(q * (ms.size() - 1))]; };
  std::array<int, kRingMissCount> misses{};
  int pass = 0;
  for (const Ring_verdict& v : verdicts) {
    if (v.miss) {
      ++misses[static_cast<std::size_t>(*v.miss)];
    } else {
      ++pass;
    }
  }
  std::printf(
      "%s: %zu rings in %.3f ms median (p10 %.3f, p90 %.3f, %d calls); %d fit and stay cool;",
      label, verdicts.size(), at(0.5), at(0.1), at(0.9), calls, pass);
  for (std::size_t m = 0; m < kRingMissCount; ++m) {
    const std::string_view name = kRingMissNames[m];
    if (misses[m] != 0) {
      std::printf(" %.*s %d", static_cast<int>(name.size()), name.data(), misses[m]);
    }
  }
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  const int calls = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
  measure("worked example (-f 50000 -b 2000 -u 24 -ucm 60)",
          inputs({{"f", 50000}, {"b", 2000}, {"u", 24}, {"ucm", 60}}), calls);
  measure("built-in design", inputs({}), calls);
  return 0;
}
