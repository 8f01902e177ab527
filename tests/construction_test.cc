// The construction of computed designs: hand-worked designs, each rule at its edges, and the
// guarantees of the rules over random designs.
#include "model/construction/construction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <numbers>
#include <optional>
#include <random>
#include <string_view>
#include <utility>
#include <vector>

#include "model/construction/build_results.h"
#include "model/construction/on_the_bench.h"
#include "model/inputs.h"
#include "model/materials/enamelled_wire.h"
#include "model/materials/ring_catalogue.h"
#include "model/materials/ring_core.h"
#include "model/materials/standard_series.h"
#include "model/physics/copper.h"
#include "model/results.h"
#include "model/table_column.h"
#include "tests/model_fixtures.h"

using karvesto::Build;
using karvesto::Build_cell;
using karvesto::Build_result;
using karvesto::build_result_column;
using karvesto::built;
using karvesto::Built_winding;
using karvesto::Column_kind;
using karvesto::Column_needs;
using karvesto::Conditions;
using karvesto::construct;
using karvesto::Construction;
using karvesto::find_enamelled_wire;
using karvesto::find_ring;
using karvesto::Input;
using karvesto::kBuildResultCount;
using karvesto::kBuildResults;
using karvesto::kDefaultFillLimit;
using karvesto::kInputs;
using karvesto::kResults;
using karvesto::kRingCatalogue;
using karvesto::kWholeTolerance;
using karvesto::kWindingCount;
using karvesto::kWireMicrometres;
using karvesto::No_build;
using karvesto::on_the_bench;
using karvesto::Result;
using karvesto::Ring_core;
using karvesto::ring_section_cm2;
using karvesto::row_named;
using karvesto::skin_depth_m;
using karvesto::strand_not_above;
using karvesto::Taken_at;
using karvesto::winding;
using karvesto::Winding_role;

namespace {

using fixtures::design;
using fixtures::ideal_switch;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kPi = std::numbers::pi;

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
  double f_b;
  double volts[3];    // Uub, U2b, U3b
  bool wires_worked;  // the wires and the fill below are worked by hand
  double wires[4];    // dwu, dw1, dw2, dw3: the conductor wound
  double strands[4];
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
//   N1 = ⌈115/48⌉ = 3, k = 3 / (115/48) = 144/115, f_b = 50000 × 115/144 = 39930.6 Hz;
//   nu k = 60/23 = 2.609 → Nu = 3, Uub = 10 × 3 / (60/23) = 11.5 V;
//   n2 k = 1.72565 → N2 = 2, U2b = 6.3 × 2 / 1.72565 = 460/63 = 7.30159 V;
//   n3 k = 5940/115 = 51.652 → N3 = 52, U3b = 180 × 52 / 51.652 = 5980/33 = 181.212 V;
//   parts: 100 and 1100 are E24 values, 100 nF an E12 value: all kept.
// Wires at 4 A/mm², d = √(4 I / (π J)) = √(I / π) mm, the computed d the floor:
//   control I = 0.05/√2 = 0.035355 A: √0.011254 = 0.10608 (above 0.025) → 0.112;
//   I: √(1.26196/π) = 0.63379 → 0.71;  II: √(0.7/π) = 0.47203 → 0.5;  III: √(0.04/π) = 0.11284
//   → 0.125. Skin depth at 40 °C: ρ = 1.678e-8 × (1 + 0.004041 × 20) = 1.81362e-8 Ω·m.
// On a ring 40/24/15 (typed), section (40 − 24)/2 × 15 / 100 = 1.2 cm², the -a of the example,
// N87 at 40 °C: the stage runs at 44,153 Hz (see the operating-point table), δ =
// √(1.81362e-8 / (π × 44153 × μ0)) = 0.3225 mm, 2δ = 0.645 < 0.71: strands of 0.63 (the largest
// R20 size not above 0.645), ⌈(0.71 / 0.63)²⌉ = ⌈1.270⌉ = 2. The others are below 2δ.
// Copper: (6 × 0.112² + 3 × 2 × 0.63² + 2 × 0.5² + 52 × 0.125²) × π/4 = 3.769164 × π/4 mm²;
// window 24² π/4 = 144π mm², fill 3.769164 / 576 = 0.00654369.
// On T 38/19/13 of the catalogue, section 9.5 × 13 / 100 = 1.235 cm²: n1 = 1.15e9 / 4.94e8 =
// 2.32794, N1 = 3, f_b = 50000 × 2.32794 / 3 = 38798.9 Hz; the other windings depend only on
// N1 and the voltages (n k = u N1 / u1), so they are as above; it runs at 36,869 Hz, δ = 0.3530,
// 2δ = 0.706 < 0.71: again 2 strands of 0.63; window 19² π/4, fill 3.769164 / 361.
//
// The built-in design (u1 = 7 V, i1 = 14.5125/7 = 2.07321 A, d1 = 0.912214 mm, rbe = 100 Ω,
// rbc = (7.5 − 1) / (1/100) = 650 Ω, cbc = 10⁹ / (2 × 10⁶ × 100) = 5 nF):
// on T 10/6/3, section 2 × 3 / 100 = 0.06 cm²: n1 = 7e8 / (4 × 0.06 × 3800 × 1e6) = 0.767544, so
//   N1 = 1 and f_b = 10⁶ × 0.767544 = 767544 Hz;
//   nu k = 10/7 → Nu = 2, Uub = 10 × 2 / (10/7) = 14 V;
//   n2 k = 1.05 × 6.3 / 7 = 0.945 → N2 = 1, U2b = 6.3 / 0.945 = 6.6667 V;
//   n3 k = 1.1 × 180 / 7 = 28.2857 → N3 = 29, U3b = 180 × 29 / 28.2857 = 184.545 V;
//   window 9π; parts: 650 lies above √(620 × 680) = 649.3, so 680 Ω; 5 nF → 4.7 nF;
// on T 2.5/1.5/1, section 0.5 × 1 / 100 = 0.005 cm²: n1 = 7e8 / 7.6e7 = 9.21053, N1 = 10,
//   f_b = 10⁶ × 9.21053 / 10 = 921053 Hz; n k = u × 10 / 7: Nu = ⌈14.29⌉ = 15, N2 = ⌈9.45⌉ = 10,
//   N3 = ⌈282.857⌉ = 283; window 1.5² π/4; the copper of 283 turns is far over the limit.
// (The built-in design's wires at 1 MHz are stranded; the skin-effect table works such cases.)
const Hand_case kHandCases[] = {
    {"worked example on 40/24/15",
     {{"f", 50000}, {"b", 2000}, {"u", 24}, {"ucm", 60}},
     {"", 40, 24, 15},
     {3, 3, 2, 52},
     50000.0 * 115 / 144,
     {11.5, 460.0 / 63, 5980.0 / 33},
     true,
     {0.112, 0.63, 0.5, 0.125},
     {1, 2, 1, 1},
     1.2,
     144 * kPi,
     3.769164 / 576,
     true,
     100,
     1100,
     100},
    {"worked example on T 38/19/13",
     {{"f", 50000}, {"b", 2000}, {"u", 24}, {"ucm", 60}},
     *find_ring("T 38/19/13"),
     {3, 3, 2, 52},
     50000.0 * (1.15e9 / 4.94e8) / 3,
     {11.5, 460.0 / 63, 5980.0 / 33},
     true,
     {0.112, 0.63, 0.5, 0.125},
     {1, 2, 1, 1},
     1.235,
     361 * kPi / 4,
     3.769164 / 361,
     true,
     100,
     1100,
     100},
    {"built-in design on T 10/6/3",
     {},
     *find_ring("T 10/6/3"),
     {2, 1, 1, 29},
     1e6 * (7e8 / 9.12e8),
     {14, 6.3 / 0.945, 180 * 29 / (1.1 * 180 / 7)},
     false,
     {},
     {},
     0.06,
     9 * kPi,
     0,
     true,
     100,
     680,
     4.7},
    {"built-in design on T 2.5/1.5/1",
     {},
     *find_ring("T 2.5/1.5/1"),
     {15, 10, 10, 283},
     1e6 * (7e8 / 7.6e7) / 10,
     {10 * 15 / (100.0 / 7), 6.3 * 10 / (1.05 * 6.3 * 10 / 7), 180 * 283 / (1.1 * 180 * 10 / 7)},
     false,
     {},
     {},
     0.005,
     2.25 * kPi / 4,
     0,
     false,
     100,
     680,
     4.7},
};

TEST(Construction, HandWorkedDesigns) {
  for (const Hand_case& hand : kHandCases) {
    SCOPED_TRACE(hand.name);
    const Karvesto_invertor record = design(hand.inputs, hand.ring);
    const Build c = construct(record, hand.ring, ideal_switch());
    const Built_winding* windings[] = {
        &winding(c, Winding_role::control_inner), &winding(c, Winding_role::primary),
        &winding(c, Winding_role::secondary), &winding(c, Winding_role::tertiary)};
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(windings[i]->turns, hand.turns[i]) << "winding " << i;
      if (!hand.wires_worked) continue;
      EXPECT_EQ(windings[i]->wire_mm, hand.wires[i]) << "winding " << i;
      EXPECT_EQ(windings[i]->strands, hand.strands[i]) << "winding " << i;
    }
    expect_near(c.f_b_hz, hand.f_b, "fb");
    expect_near(winding(c, Winding_role::control_inner).volts, hand.volts[0], "Uub");
    EXPECT_EQ(winding(c, Winding_role::primary).volts, record.u1);
    expect_near(winding(c, Winding_role::secondary).volts, hand.volts[1], "U2b");
    expect_near(winding(c, Winding_role::tertiary).volts, hand.volts[2], "U3b");
    expect_near(c.section_cm2, hand.section, "section");
    EXPECT_EQ(c.section_cm2, record.a_sm2);
    expect_near(c.window_mm2, hand.window, "window");
    if (hand.wires_worked) expect_near(c.fill, hand.fill, "fill");
    EXPECT_EQ(c.fill_ok, hand.fill_ok);
    EXPECT_EQ(c.parts.rbe_e24, hand.rbe);
    EXPECT_EQ(c.parts.rbc_e24, hand.rbc);
    EXPECT_EQ(c.parts.cbc_e12, hand.cbc);
  }
}

// The windings in the order declared once: I, the inner and the outer control winding, II, III,
// each with its own r.m.s. current (iu / √2 for each control winding, which conducts half the
// time); the outer control winding has the inner one's turns, voltage and wire, lies over it
// (its mean turn longer) and starts where the inner one ends. The worked example on T 40/24/16
// winds one layer each: the depths are the wires' outer diameters, 0.679 + 2 × 0.13 + 0.544 +
// 0.144 = 1.627 mm, the total build t.
TEST(Construction, WindingsInTheirDeclaredOrder) {
  const Ring_core ring = *find_ring("T 40/24/16");
  const Karvesto_invertor record =
      design({{"f", 50000}, {"b", 2000}, {"u", 24}, {"ucm", 60}}, ring);
  const Build c = construct(record, ring, ideal_switch());
  const Winding_role order[] = {Winding_role::primary, Winding_role::control_inner,
                                Winding_role::control_outer, Winding_role::secondary,
                                Winding_role::tertiary};
  const double currents[] = {record.i1, record.iu / std::numbers::sqrt2,
                             record.iu / std::numbers::sqrt2, record.i2, record.i3};
  double depth = 0;
  for (std::size_t i = 0; i < kWindingCount; ++i) {
    EXPECT_EQ(c.windings[i].role, order[i]) << i;
    EXPECT_EQ(c.windings[i].current_a, currents[i]) << i;
    ASSERT_TRUE(c.windings[i].depth_mm) << i;
    depth = depth + *c.windings[i].depth_mm;
  }
  const Built_winding& inner = winding(c, Winding_role::control_inner);
  const Built_winding& outer = winding(c, Winding_role::control_outer);
  EXPECT_EQ(outer.turns, inner.turns);
  EXPECT_EQ(outer.volts, inner.volts);
  EXPECT_EQ(outer.wire_mm, inner.wire_mm);
  EXPECT_EQ(outer.strands, inner.strands);
  EXPECT_EQ(outer.insulation_ok, inner.insulation_ok);
  ASSERT_TRUE(inner.mlt_mm && outer.mlt_mm);
  EXPECT_GT(*outer.mlt_mm, *inner.mlt_mm);
  expect_near(c.build_mm, 1.627, "t");
  expect_near(c.build_mm, depth, "t, the depths summed");
  EXPECT_EQ(c.hole_left_mm, ring.id_mm - 2 * *c.build_mm);
}

// The typed ring 40/24/15 gives the worked example's section to the last bit, so the design on it
// is the design of -a 1.2.
TEST(Construction, TypedRingGivesTheSectionOfTheWorkedExample) {
  EXPECT_EQ(ring_section_cm2({"", 40, 24, 15}), 1.2);
}

// A record with the counts of a rule's edge set by hand; the steps' other results stay zero.
Karvesto_invertor counts(double n1, double nu, double n2 = 1, double n3 = 1) {
  Karvesto_invertor r{};
  r.u = 24;
  r.f_Hz = 20000;
  r.a_sm2 = 1;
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
// 5 and four units in the last place: within the tolerance 1e-12 (an ulp of 5 is 8.9e-16).
const double k5Ulps4 = 5 + 4 * (std::nextafter(5.0, kInf) - 5);

struct Turns_case {
  double n1, nu;
  std::optional<double> N1, Nu, f_b, uub;
};

// The primary's whole turns and one other winding at the edges of ⌈ ⌉, of max(1, ·) and of the
// tolerance; f = 20 kHz, u1 = 12 V, uu = 10 V.
const Turns_case kTurnsCases[] = {
    // Whole numbers stay: no rounding up, so f_b = f and U = u exactly.
    {3, 5, 3, 5, 20000, 10},
    // A few units in the last place above a whole number are that number: N1 = 3, f_b = f; the
    // control winding's count 5 × 3 / kAbove3 lies just below 5: 5 turns, 5 × kAbove3 > 15, so
    // U = 10 × (5 × kAbove3) / 15, a hair above 10.
    {kAbove3, 5, 3, 5, 20000, 10 * ((5 * kAbove3) / 15)},
    {2, kAbove5, 2, 5, 20000, 10},
    {2, k5Ulps4, 2, 5, 20000, 10},
    // Beyond the tolerance a count rounds up: 5 (1 + 1e-11) → 6, U = 10 × (6 × 2) / (5.00000000005
    // × 2).
    {2, 5 * (1 + 1e-11), 2, 6, 20000, 10 * ((6 * 2.0) / ((5 * (1 + 1e-11)) * 2))},
    // n1 = 3.5: N1 = 4, f_b = 20000 × 3.5 / 4 = 17500; the count 5 × 4 / 3.5 = 5.714 → 6,
    // U = 10 × (6 × 3.5) / (5 × 4) = 10.5.
    {3.5, 5, 4, 6, 17500, 10.5},
    // 2.5 × 3 / 2.5 is exactly 3 (the product 3 × 2.5 equals 2.5 × 3): a whole number, U = u.
    {2.5, 2.5, 3, 3, 20000 * (2.5 / 3), 10},
    // The fault of k = N1 / n1: nu = n1 = 78.125, N1 = 79: 79 × 78.125 = 78.125 × 79, so 79 turns
    // (78.125 × (79 / 78.125) rounds above 79 and gave 80).
    {78.125, 78.125, 79, 79, 20000 * (78.125 / 79), 10},
    // Below one turn: one turn. N1 = 1, f_b = 20000 × 0.2; count 0.1 × 1 / 0.2 = 0.5 → 1,
    // U = 10 × (1 × 0.2) / (0.1 × 1) = 20.
    {0.2, 0.1, 1, 1, 20000 * 0.2, 20},
    // A zero or negative count gets no turns, and neither does what follows the primary's.
    {0, 5, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    {-2, 5, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    {3, 0, 3, std::nullopt, 20000, std::nullopt},
    {3, -1, 3, std::nullopt, 20000, std::nullopt},
    // No whole number for an infinite or NaN count, nor for what follows it.
    {kInf, 5, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    {-kInf, 5, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    {kNaN, 5, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    {3, kInf, 3, std::nullopt, 20000, std::nullopt},
    {3, kNaN, 3, std::nullopt, 20000, std::nullopt},
    // Huge finite counts are whole numbers already; the products overflow but compare exactly.
    {1e300, 1e300, 1e300, 1e300, 20000, 10},
};

TEST(Construction, WholeTurnsAtTheirEdges) {
  for (const Turns_case& t : kTurnsCases) {
    SCOPED_TRACE(testing::Message() << "n1 = " << t.n1 << ", nu = " << t.nu);
    const Build c = construct(counts(t.n1, t.nu), std::nullopt, ideal_switch());
    EXPECT_EQ(winding(c, Winding_role::primary).turns, t.N1);
    EXPECT_EQ(winding(c, Winding_role::control_inner).turns, t.Nu);
    EXPECT_EQ(c.f_b_hz, t.f_b);
    EXPECT_EQ(winding(c, Winding_role::control_inner).volts, t.uub);
    EXPECT_EQ(winding(c, Winding_role::primary).volts, 12);
  }
}

// Strands counted exactly: ⌈(d_w / d_s)²⌉ on the decimal sizes, in micrometres. With no ring the
// skin depth is taken at f_b; the built-in design's n1 < 1 gives N1 = 1 and
// f_b = 10⁸ u1 / (4 a b) = 7e8 / (4 × a × 3800), u1 = 15/2 − 0.5 = 7 V; the control winding's
// computed du = iu / 2 = icm / (2 × 60) is above its wire by current density (√(4 iu/√2 / (4π))),
// so it is the wire's floor. ρ(40 °C) = 1.81362e-8 Ω·m.
//   a = 0.0767: f_b = 7e8 / 1165.84 = 600,425.44 Hz, δ = √(1.81362e-8 / (π × 600425.44 × μ0))
//     = 0.087471 mm, 2δ = 0.174943: strands of 0.16 mm; icm = 134.4: du = 1.12 mm, wire 1.12;
//     (1120 / 160)² = 7² = 49 strands (binary64: (1.12 / 0.16)² = 49.00000000000001, 50).
//   a = 0.00443, f = 1e8 (n1 still below 1): f_b = 7e8 / 67.336 = 10,395,628 Hz, δ = 0.0210215 mm,
//     2δ = 0.042043: strands of 0.04 mm; icm = 67.2: du = 0.56 mm; (560 / 40)² = 14² = 196
//     (binary64: 196.00000000000003, 197).
TEST(Construction, StrandsCountedExactly) {
  struct Case {
    std::initializer_list<std::pair<std::string_view, double>> inputs;
    double wire_mm, strand_mm, strands;
  };
  const Case cases[] = {
      {{{"a", 0.0767}, {"icm", 134.4}}, 1.12, 0.16, 49},
      {{{"a", 0.00443}, {"f", 1e8}, {"icm", 67.2}}, 0.56, 0.04, 196},
  };
  for (const Case& c : cases) {
    const Build built = construct(design(c.inputs, std::nullopt), std::nullopt, ideal_switch());
    const Built_winding& control = winding(built, Winding_role::control_inner);
    ASSERT_TRUE(control.wire_mm && control.strands);
    EXPECT_EQ(*control.wire_mm, c.strand_mm) << c.wire_mm;
    EXPECT_EQ(*control.strands, c.strands) << c.wire_mm;
  }
}

// A voltage as built is never below the voltage asked, and a number for finite inputs, however
// large: W n1 ≥ n N1 exactly, so U = u × (W n1) / (n N1) ≥ u, and so is its nearest binary64. The
// worked example with u2 = u3 = m × 10^e (m 1 … 99, e 17 … 300): the products' rounding once
// gave an ulp below u (u2 = 1.4e55: 1.3999999999999998e55). With a = 1e-9, u2 = 1e300:
// n1 = 4.6e7, n2 = 6.9e306, and W × n1 overflowed to ∞ / ∞ = NaN; the quotients first give
// 1.0000000000000002e300.
TEST(Construction, VoltsAsBuiltNeverBelowTheVoltageAsked) {
  std::mt19937_64 random(26);
  for (int i = 0; i < 3000; ++i) {
    const double u2 = std::uniform_int_distribution<int>(1, 99)(random) *
                      std::pow(10.0, std::uniform_int_distribution<int>(17, 300)(random));
    const Karvesto_invertor record = design(
        {{"u2", u2}, {"u3", u2}, {"u", 24}, {"f", 50000}, {"b", 2000}, {"ucm", 60}}, std::nullopt);
    const Build c = construct(record, std::nullopt, ideal_switch());
    for (const auto& [w, u] : {std::pair{&winding(c, Winding_role::secondary), record.u2},
                               std::pair{&winding(c, Winding_role::tertiary), record.u3}}) {
      ASSERT_TRUE(w->volts) << u2;
      EXPECT_GE(*w->volts, u) << u2;
    }
  }
  for (double a : {1e-5, 1e-9}) {
    const Karvesto_invertor record = design({{"u2", 1e300}, {"a", a}}, std::nullopt);
    const Build build = construct(record, std::nullopt, ideal_switch());
    const Built_winding& secondary = winding(build, Winding_role::secondary);
    ASSERT_TRUE(secondary.volts) << a;
    EXPECT_FALSE(std::isnan(*secondary.volts)) << a;
    EXPECT_GE(*secondary.volts, 1e300) << a;
  }
}

// A design whose supply, b, f or section is zero, negative or NaN has no build at all.
TEST(Construction, NoBuildWithItsReason) {
  struct Case {
    const char* input;
    double value;
    No_build why;
  };
  const Case cases[] = {{"u", 0, No_build::supply},       {"u", -24, No_build::supply},
                        {"b", 0, No_build::flux_density}, {"b", kNaN, No_build::flux_density},
                        {"f", -1, No_build::frequency},   {"f", 0, No_build::frequency},
                        {"a", 0, No_build::section},      {"a", -1.2, No_build::section}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.input << " = " << k.value);
    const Ring_core ring{"", 40, 24, 16};
    const Build c = construct(design({{k.input, k.value}}, std::nullopt), ring, ideal_switch());
    EXPECT_EQ(c.no_build, k.why);
    EXPECT_FALSE(winding(c, Winding_role::primary).turns ||
                 winding(c, Winding_role::primary).volts ||
                 winding(c, Winding_role::primary).wire_mm ||
                 winding(c, Winding_role::control_inner).turns ||
                 winding(c, Winding_role::tertiary).wire_mm || c.f_b_hz || c.run || c.path ||
                 c.fill || c.fill_ok || c.windings_fit || c.parts.rbc_e24 || c.parts.cbc_e12);
    EXPECT_TRUE(c.ring);  // the ring and the ferrite as given, which a table's row names
    ASSERT_NE(c.ferrite, nullptr);
    EXPECT_EQ(c.ferrite->name, "N87");
  }
  EXPECT_FALSE(construct(design({}, std::nullopt), std::nullopt, ideal_switch()).no_build);
}

// Wires: a negative current has no wire; a zero one the thinnest.
TEST(Construction, WireOfANegativeOrZeroCurrent) {
  Karvesto_invertor record = design({}, std::nullopt);
  record.d3 = -0.014;
  record.i3 = -0.04;
  record.d2 = 0;
  record.i2 = 0;
  const Build c = construct(record, std::nullopt, ideal_switch());
  EXPECT_FALSE(winding(c, Winding_role::tertiary).wire_mm);
  EXPECT_EQ(winding(c, Winding_role::secondary).wire_mm, 0.01);
  record.d3 = -kInf;
  EXPECT_FALSE(
      winding(construct(record, std::nullopt, ideal_switch()), Winding_role::tertiary).wire_mm);
}

TEST(Construction, NoRingNoFill) {
  const Build c = construct(design({}, std::nullopt), std::nullopt, ideal_switch());
  EXPECT_FALSE(c.ring || c.section_cm2 || c.window_mm2 || c.copper_mm2 || c.fill || c.fill_ok);
  EXPECT_TRUE(winding(c, Winding_role::primary).turns &&
              c.parts.rbc_e24);  // the rest is built all the same
}

// A fill exactly at the limit is within it; the next binary64 below the fill as the limit is not.
TEST(Construction, FillAtTheLimit) {
  const Ring_core ring = *find_ring("T 10/6/3");
  const Karvesto_invertor record = design({}, ring);
  const auto with_limit = [&](double limit) {
    Conditions conditions = ideal_switch();
    conditions.fill_limit = limit;
    return construct(record, ring, conditions);
  };
  const double fill = *construct(record, ring, ideal_switch()).fill;
  EXPECT_EQ(with_limit(fill).fill_ok, true);
  EXPECT_EQ(with_limit(std::nextafter(fill, 0.0)).fill_ok, false);
  EXPECT_EQ(Conditions{}.fill_limit, 0.3);
  EXPECT_EQ(with_limit(kNaN).fill_ok, false);  // a NaN limit passes no fill
}

TEST(Construction, FillWithoutAnAnswer) {
  const Karvesto_invertor record = design({}, std::nullopt);
  // A window of zero: all the copper in no hole, an infinite fill, over any limit.
  Build c = construct(record, Ring_core{"", 10, 0, 3}, ideal_switch());
  EXPECT_EQ(c.fill, kInf);
  EXPECT_EQ(c.fill_ok, false);
  // A NaN window gives a NaN fill, and no flag.
  c = construct(record, Ring_core{"", 10, kNaN, 3}, ideal_switch());
  ASSERT_TRUE(c.fill);
  EXPECT_TRUE(std::isnan(*c.fill));
  EXPECT_FALSE(c.fill_ok);
  // A winding without a standard wire (thicker than 5 mm) leaves the fill unknown.
  Karvesto_invertor thick = record;
  thick.d1 = 6;
  c = construct(thick, Ring_core{"", 10, 6, 3}, ideal_switch());
  EXPECT_FALSE(winding(c, Winding_role::primary).wire_mm);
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
  EXPECT_EQ(kNames[1], "od");  // the ring's sizes beside its name
  EXPECT_EQ(kNames[3], "h");
  EXPECT_EQ(kNames[66], "nobuild");  // the construction's columns, then those on the bench
  EXPECT_EQ(kNames.back(), "data");
  // The build alone, not run on the bench, in the default conditions but for the fill limit.
  const auto built = [](const Karvesto_invertor& record, const std::optional<Ring_core>& ring,
                        double fill_limit = kDefaultFillLimit) {
    Conditions conditions = ideal_switch();
    conditions.fill_limit = fill_limit;
    return Construction{construct(record, ring, conditions), std::nullopt};
  };
  auto cell = [](std::string_view name, const Construction& c) {
    const std::size_t row = row_named(kBuildResults, name);
    if (row < kBuildResults.size()) return kBuildResults[row].cell(c);
    ADD_FAILURE() << "no column " << name;
    return Build_cell{};
  };
  const Ring_core ring = *find_ring("T 2.5/1.5/1");
  const Construction on_ring = built(design({}, ring), ring);
  EXPECT_EQ(cell("core", on_ring).kind, Build_cell::Kind::word);
  EXPECT_EQ(cell("core", on_ring).word, "T 2.5/1.5/1");
  EXPECT_EQ(cell("fill_ok", on_ring).word, "no");
  EXPECT_EQ(cell("N3", on_ring).number, 283);
  EXPECT_EQ(cell("R1E24", on_ring).number, 680);
  EXPECT_EQ(cell("C1E12", on_ring).number, 4.7);
  const Construction small_fill = built(design({}, ring), ring, 10);
  EXPECT_EQ(cell("fill_ok", small_fill).word, "yes");
  const Construction no_ring = built(design({}, std::nullopt), std::nullopt);
  for (std::string_view name : {"core", "a_core", "window", "fill", "fill_ok"}) {
    EXPECT_EQ(cell(name, no_ring).kind, Build_cell::Kind::none) << name;
  }
  const Ring_core typed{"", 10, 6, 3};  // a ring typed by its size, given no name
  EXPECT_EQ(cell("core", built(design({}, typed), typed)).kind, Build_cell::Kind::none);

  // The words of the stage, the windings and the reason of no build.
  EXPECT_EQ(cell("material", on_ring).word, "N87");
  EXPECT_EQ(cell("ends", on_ring).word, "core");
  EXPECT_EQ(cell("stage", on_ring).word, "far");
  EXPECT_EQ(cell("fits", on_ring).word, "no");
  EXPECT_EQ(cell("nobuild", on_ring).kind, Build_cell::Kind::none);
  EXPECT_EQ(cell("Bop", on_ring).number, 4741.6);  // Bsat of N87 at 40 °C, T × 10⁴
  const Ring_core big = *find_ring("T 40/24/16");
  const Construction worked =
      built(design({{"f", 50000}, {"b", 2000}, {"u", 24}, {"ucm", 60}}, big), big);
  EXPECT_EQ(cell("ends", worked).word, "transistor");
  EXPECT_EQ(cell("stage", worked).word, "runs");
  EXPECT_EQ(cell("fits", worked).word, "yes");
  EXPECT_EQ(cell("ins3", worked).word, "yes");
  const Construction stopped = built(design({{"icm", 1}}, big), big);
  EXPECT_EQ(cell("stage", stopped).word, "stopped");
  EXPECT_EQ(cell("ends", stopped).kind, Build_cell::Kind::none);
  EXPECT_EQ(cell("fop", stopped).kind, Build_cell::Kind::none);
  for (const auto& [input, word] : {std::pair{"u", "u"}, {"b", "b"}, {"f", "f"}, {"a", "a"}}) {
    EXPECT_EQ(cell("nobuild", built(design({{input, -1}}, std::nullopt), std::nullopt)).word, word);
  }
}

// Whether two cells say the same: kind, word, and the number's bits.
bool same_cell(const Build_cell& x, const Build_cell& y) {
  return x.kind == y.kind && x.word == y.word &&
         std::bit_cast<std::uint64_t>(x.number) == std::bit_cast<std::uint64_t>(y.number);
}

// What each column declares of itself holds of its cells: its kind, whether it needs a ring, and
// the temperature it is taken at (the bench changes a column taken at the build in nothing, one
// taken at the run or on the bench only where it settled).
TEST(BuildResults, EachColumnIsWhatItDeclares) {
  const Ring_core big = *find_ring("T 40/24/16");
  const std::initializer_list<std::pair<std::string_view, double>> worked = {
      {"f", 50000}, {"b", 2000}, {"u", 24}, {"ucm", 60}};
  // Benched and settled on a ring; without a ring (running, stopped, not built); a ring it does
  // not fit. The clamp diode allowed where the base needs it, so that its columns have cells.
  Conditions conditions = ideal_switch();
  conditions.base_diode_share = 1;
  const Construction settled = on_the_bench(design(worked, big), big, conditions);
  ASSERT_TRUE(settled.bench && settled.bench->at);
  const Construction built_only{settled.build, std::nullopt};
  const std::vector<Construction> no_ring = {
      on_the_bench(design(worked, std::nullopt), std::nullopt, conditions),
      on_the_bench(design({{"icm", 1}}, std::nullopt), std::nullopt, conditions),
      on_the_bench(design({{"u", -1}}, std::nullopt), std::nullopt, conditions)};
  const Ring_core tiny = *find_ring("T 2.5/1.5/1");
  const Construction crowded = on_the_bench(design({}, tiny), tiny, conditions);
  ASSERT_EQ(crowded.build.windings_fit, false);

  for (const Build_result& column : kBuildResults) {
    SCOPED_TRACE(column.name);
    bool answered = false;
    for (const Construction* c :
         {&settled, &built_only, &no_ring[0], &no_ring[1], &no_ring[2], &crowded}) {
      const Build_cell cell = column.cell(*c);
      answered = answered || cell.kind != Build_cell::Kind::none;
      switch (column.kind) {
        case Column_kind::number:
          EXPECT_NE(cell.kind, Build_cell::Kind::word);
          break;
        case Column_kind::word:
          EXPECT_NE(cell.kind, Build_cell::Kind::number);
          break;
        case Column_kind::flag:
          EXPECT_TRUE(cell.kind == Build_cell::Kind::none || cell.word == "yes" ||
                      cell.word == "no");
          break;
      }
    }
    EXPECT_TRUE(answered);
    const bool off_ring = std::any_of(no_ring.begin(), no_ring.end(), [&](const Construction& c) {
      return column.cell(c).kind != Build_cell::Kind::none;
    });
    EXPECT_EQ(off_ring, column.needs == Column_needs::nothing);
    const Build_cell before = column.cell(built_only);
    switch (column.at) {
      case Taken_at::build:
        EXPECT_TRUE(same_cell(column.cell(settled), before));
        break;
      case Taken_at::run:
        EXPECT_EQ(before.kind, column.cell(settled).kind);
        break;
      case Taken_at::bench:
        EXPECT_EQ(before.kind, Build_cell::Kind::none);
        break;
    }
  }
  // Trun says where the run columns are taken: at T on the bench, at the ambient before it.
  const auto cell = [](std::string_view name, const Construction& c) {
    for (const Build_result& row : kBuildResults) {
      if (row.name == name) return row.cell(c);
    }
    ADD_FAILURE() << "no column " << name;
    return Build_cell{};
  };
  EXPECT_EQ(cell("Trun", settled).number, cell("T", settled).number);
  EXPECT_EQ(cell("Trun", built_only).number, Conditions{}.ambient_c);
  EXPECT_NE(cell("fop", settled).number, cell("fop", built_only).number);
  EXPECT_EQ(cell("Pring", settled).number,
            cell("Pcore", settled).number + cell("Pcu", settled).number);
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
    const Build c = construct(record, ring, ideal_switch());
    SCOPED_TRACE(testing::Message() << "design " << i);

    // Whole turns: never fewer than computed, the fewest that are not, and voltages not below
    // the ones asked; the peak flux density not above b.
    ASSERT_TRUE(winding(c, Winding_role::primary).turns && c.f_b_hz);
    const double N1 = *winding(c, Winding_role::primary).turns;
    EXPECT_GE(N1, record.n1 * (1 - kWholeTolerance));
    EXPECT_TRUE(N1 == 1 || N1 - 1 < record.n1);
    EXPECT_LE(*c.f_b_hz, record.f_Hz);
    const double k = N1 / record.n1;
    const std::pair<const Built_winding*, std::pair<double, double>> others[] = {
        {&winding(c, Winding_role::control_inner), {record.nu, record.uu}},
        {&winding(c, Winding_role::secondary), {record.n2, record.u2}},
        {&winding(c, Winding_role::tertiary), {record.n3, record.u3}}};
    for (const auto& [w, asked] : others) {
      const auto [n, u] = asked;
      ASSERT_TRUE(w->turns && w->volts);
      EXPECT_EQ(*w->turns, std::ceil(*w->turns));
      EXPECT_GE(*w->turns, n * k * (1 - 2 * kWholeTolerance));
      EXPECT_TRUE(*w->turns == 1 || *w->turns - 1 < n * k);
      EXPECT_GE(*w->volts, u);
    }

    // Wire: the copper of its conductors not below that of the diameter needed, max(d, √(I / π))
    // at 4 A/mm²; a solid wire is the thinnest R20 size the wire table holds not below it, and
    // strands are not thicker than the solid wire they replace.
    const std::pair<const Built_winding*, std::pair<double, double>> wires[] = {
        {&winding(c, Winding_role::control_inner), {record.du, record.iu / std::numbers::sqrt2}},
        {&winding(c, Winding_role::primary), {record.d1, record.i1}},
        {&winding(c, Winding_role::secondary), {record.d2, record.i2}},
        {&winding(c, Winding_role::tertiary), {record.d3, record.i3}}};
    for (const auto& [w, wanted] : wires) {
      const auto [d, current] = wanted;
      const double needed = std::max(d, std::sqrt(current / kPi));
      if (needed > 5) {
        EXPECT_FALSE(w->wire_mm);
        continue;
      }
      if (!w->wire_mm) {
        // Only a wire too thick for the skin depth, with no strand as thin as 2δ, has none.
        const double f = *c.wire_f_hz;
        EXPECT_EQ(strand_not_above(2 * (skin_depth_m(40, f) * 1000)), nullptr)
            << needed << " mm at " << f << " Hz";
        continue;
      }
      ASSERT_TRUE(w->strands);
      EXPECT_GE(*w->strands * (*w->wire_mm * *w->wire_mm), needed * needed * (1 - 1e-12));
      if (*w->strands == 1) {
        std::size_t j = 0;
        while (kWireMicrometres[j] / 1000.0 != *w->wire_mm) ++j;
        while (j > 0 && find_enamelled_wire(kWireMicrometres[j - 1] / 1000.0) == nullptr) --j;
        if (j > 0) {
          EXPECT_LT(kWireMicrometres[j - 1] / 1000.0, needed);
        }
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
