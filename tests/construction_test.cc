// The construction of computed designs: hand-worked designs, each rule at its edges, and the
// guarantees of the rules over random designs.
#include "model/construction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <numbers>
#include <optional>
#include <random>
#include <string_view>
#include <utility>

#include "model/build_results.h"
#include "model/inputs.h"
#include "model/results.h"
#include "model/ring_catalogue.h"
#include "model/ring_core.h"
#include "model/standard_series.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kPi = std::numbers::pi;

// A computed design: the defaults of the input table with some inputs changed, on a ring (whose
// section replaces the input a) when one is given.
Karvesto_invertor design(std::initializer_list<std::pair<std::string_view, double>> changed,
                         const std::optional<Ring_core>& ring) {
  Karvesto_invertor record{};
  for (const Input& input : kInputs) record.*input.field = input.value;
  for (const auto& [name, value] : changed) {
    for (const Input& input : kInputs) {
      if (input.name == name) record.*input.field = value;
    }
  }
  if (ring) record.a_sm2 = ring_section_cm2(*ring);
  record.compute();
  return record;
}

// Numbers worked by hand as fractions are compared to 1e-12; whole turns, wires and parts exactly.
void expect_near(std::optional<double> actual, double expected, const char* what) {
  ASSERT_TRUE(actual.has_value()) << what;
  EXPECT_NEAR(*actual, expected, std::fabs(expected) * 1e-12) << what;
}

struct Hand_case {
  const char* name;
  std::initializer_list<std::pair<std::string_view, double>> inputs;
  Ring_core ring;
  double turns[4];  // Nu, N1, N2, N3
  double b_peak;
  double volts[3];  // Uub, U2b, U3b
  double wires[4];  // dwu, dw1, dw2, dw3
  double section, window, fill;
  bool fill_ok;
  double rbe, rbc, cbc;
};

// The worked example -f 50000 -a 1.2 -b 2000 -u 24 -ucm 60 computes
//   u1 = 24/2 − 0.5 = 11.5 V, i1 = 14.5125 / 11.5 = 1.26196 A,
//   n1 = 10⁸ × 11.5 / (4 × 1.2 × 2000 × 50000) = 115/48 = 2.39583, turns per volt n1/u1 = 5/24,
//   nu = 10 × 5/24 = 2.08333, n2 = 1.05 × 6.3 × 5/24 = 1.378125, n3 = 1.1 × 180 × 5/24 = 41.25,
//   du = 0.05 × 0.5 = 0.025, d1 = 0.44 × 1.26196 = 0.55526, d2 = 0.7 × 0.35 = 0.245 (printed
//   0.24499999999999997), d3 = 0.04 × 0.35 = 0.014 (printed 0.013999999999999999),
//   rbe = 5 / 0.05 = 100 Ω, rbc = 11 / 0.01 = 1100 Ω, cbc = 10⁹ / (2 × 50000 × 100) = 100 nF.
// Built:
//   N1 = ⌈115/48⌉ = 3, k = 3 / (115/48) = 144/115, Bpk = 2000 × 115/144 = 1597.22 G;
//   nu k = 60/23 = 2.609 → Nu = 3, Uub = 10 × 3 / (60/23) = 11.5 V;
//   n2 k = 1.72565 → N2 = 2, U2b = 6.3 × 2 / 1.72565 = 460/63 = 7.30159 V;
//   n3 k = 5940/115 = 51.652 → N3 = 52, U3b = 180 × 52 / 51.652 = 5980/33 = 181.212 V;
//   wires: 0.025 is on the series, 0.55526 → 0.56, 0.24499999999999997 → 0.25, and
//   0.013999999999999999 → 0.014 (it prints below 0.014);
//   parts: 100 and 1100 are E24 values, 100 nF an E12 value: all kept.
// Copper: (6 × 0.025² + 3 × 0.56² + 2 × 0.25² + 52 × 0.014²) × π/4 = 1.079742 × π/4 mm².
// On a ring 40/24/15 (typed), section (40 − 24)/2 × 15 / 100 = 1.2 cm², the -a of the example:
// window 24² π/4 = 144π mm², fill 1.079742 / 576 = 0.00187455.
// On T 38/19/13 of the catalogue, section 9.5 × 13 / 100 = 1.235 cm²: n1 = 1.15e9 / 4.94e8 =
// 2.32794, N1 = 3, Bpk = 2000 × 2.32794 / 3 = 1551.96 G; the other windings depend only on
// N1 and the voltages (n k = u N1 / u1), so they are as above; window 19² π/4, fill 1.079742 / 361.
//
// The built-in design (u1 = 7 V, i1 = 14.5125/7 = 2.07321 A, d1 = 0.912214 mm, rbe = 100 Ω,
// rbc = (7.5 − 1) / (1/100) = 650 Ω, cbc = 10⁹ / (2 × 10⁶ × 100) = 5 nF):
// on T 10/6/3, section 2 × 3 / 100 = 0.06 cm²: n1 = 7e8 / (4 × 0.06 × 3800 × 1e6) = 0.767544, so
//   N1 = 1 and Bpk = 3800 × 0.767544 = 2916.67 G;
//   nu k = 10/7 → Nu = 2, Uub = 10 × 2 / (10/7) = 14 V;
//   n2 k = 1.05 × 6.3 / 7 = 0.945 → N2 = 1, U2b = 6.3 / 0.945 = 6.6667 V;
//   n3 k = 1.1 × 180 / 7 = 28.2857 → N3 = 29, U3b = 180 × 29 / 28.2857 = 184.545 V;
//   wires 0.025, 1.0, 0.25, 0.014; window 9π, fill (4 × 0.025² + 1 + 0.25² + 29 × 0.014²) / 36
//   = 0.0297412; parts: 650 lies above √(620 × 680) = 649.3, so 680 Ω; 5 nF → 4.7 nF;
// on T 2.5/1.5/1, section 0.5 × 1 / 100 = 0.005 cm²: n1 = 7e8 / 7.6e7 = 9.21053, N1 = 10,
//   Bpk = 3800 × 9.21053 / 10 = 3500 G; n k = u × 10 / 7: Nu = ⌈14.29⌉ = 15, N2 = ⌈9.45⌉ = 10,
//   N3 = ⌈282.857⌉ = 283; window 1.5² π/4; fill (30 × 0.025² + 10 × 1 + 10 × 0.25² + 283 × 0.014²)
//   / 2.25 = 4.755208: far over the limit.
const Hand_case kHandCases[] = {
    {"worked example on 40/24/15",
     {{"f", 50000}, {"b", 2000}, {"u", 24}, {"ucm", 60}},
     {"", 40, 24, 15},
     {3, 3, 2, 52},
     2000.0 * 115 / 144,
     {11.5, 460.0 / 63, 5980.0 / 33},
     {0.025, 0.56, 0.25, 0.014},
     1.2, 144 * kPi, 1.079742 / 576, true,
     100, 1100, 100},
    {"worked example on T 38/19/13",
     {{"f", 50000}, {"b", 2000}, {"u", 24}, {"ucm", 60}},
     *find_ring("T 38/19/13"),
     {3, 3, 2, 52},
     2000.0 * (1.15e9 / 4.94e8) / 3,
     {11.5, 460.0 / 63, 5980.0 / 33},
     {0.025, 0.56, 0.25, 0.014},
     1.235, 361 * kPi / 4, 1.079742 / 361, true,
     100, 1100, 100},
    {"built-in design on T 10/6/3",
     {},
     *find_ring("T 10/6/3"),
     {2, 1, 1, 29},
     3800 * (7e8 / 9.12e8),
     {14, 6.3 / 0.945, 180 * 29 / (1.1 * 180 / 7)},
     {0.025, 1.0, 0.25, 0.014},
     0.06, 9 * kPi, (4 * 0.000625 + 1 + 0.0625 + 29 * 0.000196) / 36, true,
     100, 680, 4.7},
    {"built-in design on T 2.5/1.5/1",
     {},
     *find_ring("T 2.5/1.5/1"),
     {15, 10, 10, 283},
     3800 * (7e8 / 7.6e7) / 10,
     {10 * 15 / (100.0 / 7), 6.3 * 10 / (1.05 * 6.3 * 10 / 7), 180 * 283 / (1.1 * 180 * 10 / 7)},
     {0.025, 1.0, 0.25, 0.014},
     0.005, 2.25 * kPi / 4, (30 * 0.000625 + 10 + 10 * 0.0625 + 283 * 0.000196) / 2.25, false,
     100, 680, 4.7},
};

TEST(Construction, HandWorkedDesigns) {
  for (const Hand_case& hand : kHandCases) {
    SCOPED_TRACE(hand.name);
    const Karvesto_invertor record = design(hand.inputs, hand.ring);
    const Construction c = construct(record, hand.ring);
    const Built_winding* windings[] = {&c.control, &c.primary, &c.secondary, &c.tertiary};
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(windings[i]->turns, hand.turns[i]) << "winding " << i;
      EXPECT_EQ(windings[i]->wire_mm, hand.wires[i]) << "winding " << i;
    }
    expect_near(c.b_peak_gauss, hand.b_peak, "Bpk");
    expect_near(c.control.volts, hand.volts[0], "Uub");
    EXPECT_EQ(c.primary.volts, record.u1);
    expect_near(c.secondary.volts, hand.volts[1], "U2b");
    expect_near(c.tertiary.volts, hand.volts[2], "U3b");
    expect_near(c.section_cm2, hand.section, "section");
    EXPECT_EQ(c.section_cm2, record.a_sm2);
    expect_near(c.window_mm2, hand.window, "window");
    expect_near(c.fill, hand.fill, "fill");
    EXPECT_EQ(c.fill_ok, hand.fill_ok);
    EXPECT_EQ(c.rbe_e24, hand.rbe);
    EXPECT_EQ(c.rbc_e24, hand.rbc);
    EXPECT_EQ(c.cbc_e12, hand.cbc);
  }
}

// The typed ring 40/24/15 gives the worked example's section to the last bit, so the design on it
// is the design of -a 1.2.
TEST(Construction, TypedRingGivesTheSectionOfTheWorkedExample) {
  EXPECT_EQ(ring_section_cm2({"", 40, 24, 15}), 1.2);
}

// A record with the counts of a rule's edge set by hand; the steps' other results stay zero.
Karvesto_invertor counts(double n1, double nu, double n2 = 1, double n3 = 1) {
  Karvesto_invertor r{};
  r.b_gauss = 2000;
  r.u1 = 12;
  r.n1 = n1;
  r.nu = nu;
  r.uu = 10;
  r.n2 = n2;
  r.u2 = 6.3;
  r.n3 = n3;
  r.u3 = 180;
  return r;
}

const double kAbove3 = std::nextafter(3.0, kInf);
const double kAbove5 = std::nextafter(5.0, kInf);

struct Turns_case {
  double n1, nu;
  std::optional<double> N1, Nu, b_peak, uub;
};

// The primary's whole turns and one other winding at the edges of ⌈ ⌉ and of max(1, ·).
const Turns_case kTurnsCases[] = {
    // Whole numbers stay: no rounding up, so Bpk = b and U = u exactly.
    {3, 5, 3, 5, 2000, 10},
    // A hair above a whole number takes the next turn.
    {kAbove3, 5, 4, 7, 2000 * (kAbove3 / 4), 10 * (7 / (5 * (4 / kAbove3)))},
    {2, kAbove5, 2, 6, 2000, 10 * (6 / kAbove5)},
    // k = 3 / 2.5 = 1.2 and 2.5 × 1.2 rounds to 3: a whole number of turns for the other winding.
    {2.5, 2.5, 3, 3, 2000 * (2.5 / 3), 10},
    // Below one turn: one turn.
    {0.2, 0.1, 1, 1, 2000 * 0.2, 10 * (1 / (0.1 * (1 / 0.2)))},
    // n1 = 0: one primary turn, Bpk 0, and no finite turns per volt for the others.
    {0, 5, 1, std::nullopt, 0, std::nullopt},
    // Negative counts flow through the formulas: one turn each.
    {-2, 5, 1, 1, 2000 * (-2.0 / 1), 10 * (1 / (5 * (1 / -2.0)))},
    // No whole number for an infinite or NaN count, nor for what follows it.
    {kInf, 5, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    {-kInf, 5, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    {kNaN, 5, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    {3, kInf, 3, std::nullopt, 2000, std::nullopt},
    {3, kNaN, 3, std::nullopt, 2000, std::nullopt},
    // Huge finite counts are whole numbers already.
    {1e300, 1e300, 1e300, 1e300, 2000, 10},
};

TEST(Construction, WholeTurnsAtTheirEdges) {
  for (const Turns_case& t : kTurnsCases) {
    SCOPED_TRACE(testing::Message() << "n1 = " << t.n1 << ", nu = " << t.nu);
    const Construction c = construct(counts(t.n1, t.nu), std::nullopt);
    EXPECT_EQ(c.primary.turns, t.N1);
    EXPECT_EQ(c.control.turns, t.Nu);
    EXPECT_EQ(c.b_peak_gauss, t.b_peak);
    EXPECT_EQ(c.control.volts, t.uub);
    EXPECT_EQ(c.primary.volts, 12);
  }
}

TEST(Construction, NoRingNoFill) {
  const Construction c = construct(design({}, std::nullopt), std::nullopt);
  EXPECT_FALSE(c.ring || c.section_cm2 || c.window_mm2 || c.copper_mm2 || c.fill || c.fill_ok);
  EXPECT_TRUE(c.primary.turns && c.rbc_e24);  // the rest is built all the same
}

// A fill exactly at the limit is within it; the next binary64 below the fill as the limit is not.
TEST(Construction, FillAtTheLimit) {
  const Ring_core ring = *find_ring("T 10/6/3");
  const Karvesto_invertor record = design({}, ring);
  const double fill = *construct(record, ring).fill;
  EXPECT_EQ(construct(record, ring, fill).fill_ok, true);
  EXPECT_EQ(construct(record, ring, std::nextafter(fill, 0.0)).fill_ok, false);
  EXPECT_EQ(construct(record, ring).fill_limit, 0.3);
  EXPECT_EQ(construct(record, ring, kNaN).fill_ok, false);  // a NaN limit passes no fill
}

TEST(Construction, FillWithoutAnAnswer) {
  const Karvesto_invertor record = design({}, std::nullopt);
  // A window of zero: all the copper in no hole, an infinite fill, over any limit.
  Construction c = construct(record, Ring_core{"", 10, 0, 3});
  EXPECT_EQ(c.fill, kInf);
  EXPECT_EQ(c.fill_ok, false);
  // A NaN window gives a NaN fill, and no flag.
  c = construct(record, Ring_core{"", 10, kNaN, 3});
  ASSERT_TRUE(c.fill);
  EXPECT_TRUE(std::isnan(*c.fill));
  EXPECT_FALSE(c.fill_ok);
  // A winding without a standard wire (thicker than 5 mm) leaves the fill unknown.
  Karvesto_invertor thick = record;
  thick.d1 = 6;
  c = construct(thick, Ring_core{"", 10, 6, 3});
  EXPECT_FALSE(c.primary.wire_mm);
  EXPECT_TRUE(c.window_mm2);
  EXPECT_FALSE(c.copper_mm2 || c.fill || c.fill_ok);
}

// The columns of the build table: unique names, and the cells a face gets.
TEST(BuildResults, Cells) {
  for (std::size_t i = 0; i < kBuildResultCount; ++i) {
    for (std::size_t j = 0; j < i; ++j) EXPECT_NE(kBuildResults[i].name, kBuildResults[j].name);
    for (const Result& result : kResults) EXPECT_NE(kBuildResults[i].name, result.name);
    for (const Input& input : kInputs) EXPECT_NE(kBuildResults[i].name, input.name);
    EXPECT_FALSE(kBuildResults[i].ru.empty() || kBuildResults[i].en.empty());
  }
  static constexpr auto kNames = build_result_column(&Build_result::name);
  EXPECT_EQ(kNames.front(), "core");
  EXPECT_EQ(kNames.back(), "C1E12");
  auto cell = [](std::string_view name, const Construction& c) {
    for (const Build_result& row : kBuildResults) {
      if (row.name == name) return row.cell(c);
    }
    ADD_FAILURE() << "no column " << name;
    return Build_cell{};
  };
  const Ring_core ring = *find_ring("T 2.5/1.5/1");
  const Construction on_ring = construct(design({}, ring), ring);
  EXPECT_EQ(cell("core", on_ring).kind, Build_cell::Kind::word);
  EXPECT_EQ(cell("core", on_ring).word, "T 2.5/1.5/1");
  EXPECT_EQ(cell("fill_ok", on_ring).word, "no");
  EXPECT_EQ(cell("N3", on_ring).number, 283);
  EXPECT_EQ(cell("R1E24", on_ring).number, 680);
  EXPECT_EQ(cell("C1E12", on_ring).number, 4.7);
  const Construction small_fill = construct(design({}, ring), ring, 5);
  EXPECT_EQ(cell("fill_ok", small_fill).word, "yes");
  const Construction no_ring = construct(design({}, std::nullopt), std::nullopt);
  for (std::string_view name : {"core", "a_core", "window", "fill", "fill_ok"}) {
    EXPECT_EQ(cell(name, no_ring).kind, Build_cell::Kind::none) << name;
  }
  const Ring_core typed{"", 10, 6, 3};  // a ring typed by its size, given no name
  EXPECT_EQ(cell("core", construct(design({}, typed), typed)).kind, Build_cell::Kind::none);
}

// Random designs over wide ranges of every input, on random rings of the catalogue and without one.
TEST(Construction, GuaranteesOverRandomDesigns) {
  std::mt19937_64 random(20260416);
  auto log_uniform = [&random](double low, double high) {
    return std::exp(std::uniform_real_distribution<double>(std::log(low), std::log(high))(random));
  };
  std::uniform_int_distribution<std::size_t> pick_ring(0, kRingCatalogue.size());
  int designs_with_fill = 0;
  for (int i = 0; i < 20000; ++i) {
    std::optional<Ring_core> ring;
    const std::size_t r = pick_ring(random);
    if (r < kRingCatalogue.size()) ring = kRingCatalogue[r];
    const double uce = log_uniform(0.05, 2);
    Karvesto_invertor record{};
    for (const Input& input : kInputs) record.*input.field = input.value;
    record.b_gauss = log_uniform(200, 20000);
    record.f_Hz = log_uniform(1e3, 1e7);
    record.a_sm2 = ring ? ring_section_cm2(*ring) : log_uniform(0.001, 100);
    record.u = 2 * uce + log_uniform(0.1, 1000);
    record.u2 = log_uniform(0.1, 1000);
    record.u3 = log_uniform(0.1, 1000);
    record.i2 = log_uniform(1e-4, 100);
    record.i3 = log_uniform(1e-4, 100);
    record.h21e = log_uniform(5, 1000);
    record.uce_nas = uce;
    record.ube_nas = log_uniform(0.3, 5);
    record.ub_max = log_uniform(1, 20);
    record.ic_max = log_uniform(0.01, 100);
    record.compute();
    const Construction c = construct(record, ring);
    SCOPED_TRACE(testing::Message() << "design " << i);

    // Whole turns: never fewer than computed, the fewest that are not, and voltages not below
    // the ones asked; the peak flux density not above b.
    ASSERT_TRUE(c.primary.turns && c.b_peak_gauss);
    const double N1 = *c.primary.turns;
    EXPECT_GE(N1, record.n1);
    EXPECT_TRUE(N1 == 1 || N1 - 1 < record.n1);
    EXPECT_LE(*c.b_peak_gauss, record.b_gauss);
    const double k = N1 / record.n1;
    const std::pair<const Built_winding*, std::pair<double, double>> others[] = {
        {&c.control, {record.nu, record.uu}},
        {&c.secondary, {record.n2, record.u2}},
        {&c.tertiary, {record.n3, record.u3}}};
    for (const auto& [w, asked] : others) {
      const auto [n, u] = asked;
      ASSERT_TRUE(w->turns && w->volts);
      EXPECT_EQ(*w->turns, std::ceil(*w->turns));
      EXPECT_GE(*w->turns, n);
      EXPECT_TRUE(*w->turns == 1 || *w->turns - 1 < n * k);
      EXPECT_GE(*w->volts, u);
    }

    // Standard wire: not below the computed diameter, and the next thinner one is below it.
    const std::pair<const Built_winding*, double> wires[] = {
        {&c.control, record.du}, {&c.primary, record.d1},
        {&c.secondary, record.d2}, {&c.tertiary, record.d3}};
    for (const auto& [w, d] : wires) {
      if (d > 5) {
        EXPECT_FALSE(w->wire_mm);
        continue;
      }
      ASSERT_TRUE(w->wire_mm);
      EXPECT_GE(*w->wire_mm, d);
      std::size_t j = 0;
      while (kWireMicrometres[j] / 1000.0 != *w->wire_mm) ++j;
      if (j > 0) {
        EXPECT_LT(kWireMicrometres[j - 1] / 1000.0, d);
      }
    }

    // The fill is the copper over the window, within the limit or not.
    if (ring && c.fill) {
      ++designs_with_fill;
      EXPECT_EQ(*c.fill, *c.copper_mm2 / *c.window_mm2);
      EXPECT_EQ(c.fill_ok, *c.fill <= 0.3);
    }
  }
  EXPECT_GT(designs_with_fill, 10000);
}

}  // namespace
