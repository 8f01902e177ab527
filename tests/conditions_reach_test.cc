// Every condition reaches the build: each number of kConditions, set at either end of its bounds,
// moves some build cell (kBuildResults) of some fixture, or the ring's verdict (ring_verdict(),
// which "rings that fit" and -find give: the engineer's bounds of the ring, N1 and the stage's
// efficiency judge the build, they do not change it), away from what that fixture has in the
// default conditions. An end that is the default itself (a bound that by default bounds nothing)
// has nothing to move. A condition that no formula reads fails here under its own name, and a row
// added to the table is tried as it stands.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <optional>
#include <ostream>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "model/construction/build_results.h"
#include "model/construction/conditions.h"
#include "model/construction/on_the_bench.h"
#include "model/construction/ring_choice.h"
#include "model/materials/ring_catalogue.h"
#include "model/materials/ring_core.h"
#include "tests/case_name.h"
#include "tests/model_fixtures.h"

namespace karvesto {

// A condition as a failing case shows it: by its name.
inline void PrintTo(const Condition& condition, std::ostream* os) { *os << condition.name; }

}  // namespace karvesto

using karvesto::Build_cell;
using karvesto::Build_result;
using karvesto::Condition;
using karvesto::Condition_bound;
using karvesto::Conditions;
using karvesto::Construction;
using karvesto::default_of;
using karvesto::find_ring;
using karvesto::kBuildResults;
using karvesto::kConditions;
using karvesto::on_the_bench;
using karvesto::Ring_core;
using karvesto::Ring_verdict;
using karvesto::ring_verdict;
using karvesto::within;

namespace {

using Inputs = std::initializer_list<std::pair<std::string_view, double>>;

// The worked example: 50 kHz, 2000 G, 24 V, a transistor rated for 60 V.
const Inputs kWorked = {{"f", 50000}, {"b", 2000}, {"u", 24}, {"ucm", 60}};

struct Fixture {
  Inputs inputs;
  std::string_view ring;
};

// Designs on rings between which every end of every condition has a cell to move. The stage's
// band needs four: one below it, one in it on either side of f_op / f = 1, one above it.
const Fixture kFixtures[] = {
    // With the transistor's default times (1.7 µs, 0.7 µs): f_op = 0.725 f, below the band (the
    // loads as built draw 1.381 A, so the transistor ends the half-cycle); under load II comes
    // out 21.5 % and III 10.6 % over the voltage asked (a large tolerance passes both); fill
    // 0.0065 (a limit near 0 fails it); its wires follow the current density; the times
    // lengthen its half-cycle (times of 0 move f_op).
    {kWorked, "T 40/24/16"},
    {kWorked, "T 36/23/15"},    // f_op = 0.839 f: in the band, below 1 (a low end of 1 puts it out)
    {kWorked, "T 51/32/13.5"},  // 0.930 f: in the band, below 1
    {kWorked, "T 42/26/18"},    // 2.2 f, but its transistor's storage and swing stall it
    // 1.336 f: above the band (a large high end takes it in)
    {{{"f", 20000}, {"b", 2000}, {"u", 24}, {"ucm", 60}}, "T 63/38/25"},
    // 1.196 f: in the band, above 1 (a high end of 1 puts it out)
    {{{"f", 20000}, {"b", 3000}, {"u", 24}, {"ucm", 60}}, "T 40/24/16"},
    // f_op below the band at the ambient (its windings do not fit; a low end near 0
    // takes it in); fill 0.555, over the default 0.3 (a limit of 1 passes it); III comes out
    // 197.80 V under load, 9.9 % over 180 V (a tolerance of 0 fails it).
    {kWorked, "T 10/6/7"},
    // An answer of -find at 20 kHz with ube = 3 V: it meets every condition (a least efficiency of
    // 1 fails it, effs 0.77).
    {{{"f", 20000}, {"b", 6196.120689655172}, {"u", 24}, {"ucm", 60}, {"ube", 3}}, "T 16/9.6/2.5"},
    // 48 V at 200 kHz on a 400 V transistor: it settles 57.5 K over the ambient, over the default
    // 40 K (a large rise limit keeps it cool).
    {{{"f", 200000}, {"b", 2000}, {"u", 48}, {"ucm", 400}}, "T 16/9.6/6.3"},
    // With ube = 3 V it meets every condition: 20 turns, f_op = 0.819 f, 65.4 °C, the stage's
    // efficiency 0.821 (a least of 1 fails it).
    {{{"f", 50000}, {"b", 3593.75}, {"u", 24}, {"ucm", 60}, {"ube", 3}}, "T 16/9.6/2.5"},
};

// The value tried at one end of a condition's bounds (`outward` the infinity beyond it): a closed
// end itself (inf too, where it is taken), the number next within an open one. No number reaches
// an open infinite end: it is tried at ten times the default, large and still a value a designer
// may give (a rise of 400 K, more than any ring can rise from the lowest ambient to the runaway
// limit; 40 A/mm²; f_op up to 12.5 f; 100 % over the voltage asked; ten primary turns). A default
// of 0 or of the other sign gives no such value: none, and the test asks for one.
std::optional<double> end_value(const Condition& condition, const Condition_bound& end,
                                double outward) {
  if (std::isfinite(end.value)) return end.open ? std::nextafter(end.value, -outward) : end.value;
  if (!end.open) return end.value;
  const double far = 10 * default_of(condition);
  if (!(far * outward > 0)) return std::nullopt;
  return far;
}

// Whether two cells are the same: the same kind, word and number (NaN the same as NaN).
bool same(const Build_cell& a, const Build_cell& b) {
  if (a.kind != b.kind || a.word != b.word) return false;
  return a.number == b.number || (std::isnan(a.number) && std::isnan(b.number));
}

// The fixture built and run on its ring in `conditions`, and the ring's verdict.
struct Judged {
  Construction construction;
  Ring_verdict verdict;
};
Judged built(const Fixture& fixture, const Conditions& conditions) {
  const Ring_core ring = *find_ring(fixture.ring);
  const Karvesto_invertor design = fixtures::design(fixture.inputs, ring);
  return {on_the_bench(design, ring, conditions), ring_verdict(design, ring, 0, conditions)};
}

// Whether some build cell or the verdict's miss differs between two fixtures' builds.
bool moved(const Judged& base, const Judged& got) {
  if (base.verdict.miss != got.verdict.miss) return true;
  for (const Build_result& result : kBuildResults) {
    if (!same(result.cell(base.construction), result.cell(got.construction))) return true;
  }
  return false;
}

class ConditionReach : public testing::TestWithParam<Condition> {};

TEST_P(ConditionReach, EachEndMovesTheBuild) {
  const Condition& condition = GetParam();
  for (const Fixture& fixture : kFixtures) ASSERT_NE(find_ring(fixture.ring), nullptr);
  std::vector<Judged> defaults;
  for (const Fixture& fixture : kFixtures) defaults.push_back(built(fixture, Conditions{}));
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  for (const auto& [end, outward, which] : {std::tuple{condition.low, -kInfinity, "low"},
                                            std::tuple{condition.high, kInfinity, "high"}}) {
    const std::optional<double> x = end_value(condition, end, outward);
    if (!x) {
      ADD_FAILURE() << condition.name << ": no value to try at its infinite " << which
                    << " end; give end_value() one";
      continue;
    }
    ASSERT_TRUE(within(condition, *x)) << condition.name << " " << *x;
    if (*x == default_of(condition)) continue;  // the default itself: nothing to move
    Conditions conditions;
    conditions.*condition.member = *x;
    bool any = false;
    for (std::size_t i = 0; i < std::size(kFixtures); ++i)
      any = any || moved(defaults[i], built(kFixtures[i], conditions));
    EXPECT_TRUE(any) << condition.name << " at its " << which << " end, " << *x
                     << ", moves no build cell or verdict of any fixture";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryCondition, ConditionReach, testing::ValuesIn(kConditions),
                         [](const testing::TestParamInfo<Condition>& param) {
                           return spelled_case({param.param.name});
                         });

}  // namespace
