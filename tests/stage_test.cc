// The stage on a real ferrite: the ferrite and wire tables, the ring as a magnetic path, how the
// stage runs, wires and strands, the windings on the ring and their insulation, each against
// numbers worked by hand, and the worked example on two rings of the catalogue.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

#include "model/construction/conditions.h"
#include "model/construction/construction.h"
#include "model/construction/winding_layout.h"
#include "model/materials/enamelled_wire.h"
#include "model/materials/ferrite.h"
#include "model/materials/ring_catalogue.h"
#include "model/materials/standard_series.h"
#include "model/physics/copper.h"
#include "model/physics/magnetic_path.h"
#include "model/physics/operating_point.h"
#include "model/table_column.h"
#include "tests/model_fixtures.h"

using karvesto::at_temperature;
using karvesto::Build;
using karvesto::Built_winding;
using karvesto::Conditions;
using karvesto::construct;
using karvesto::Data_reach;
using karvesto::data_reach;
using karvesto::Enamelled_wire;
using karvesto::Ferrite;
using karvesto::find_enamelled_wire;
using karvesto::find_ferrite;
using karvesto::find_ring;
using karvesto::Frequency_band;
using karvesto::Half_cycle_end;
using karvesto::initial_permeability;
using karvesto::kEnamelledWires;
using karvesto::kFerrites;
using karvesto::kFerritesLeftOut;
using karvesto::kGaussPerTesla;
using karvesto::kMu0;
using karvesto::kWireMicrometres;
using karvesto::Magnetic_path;
using karvesto::magnetic_path;
using karvesto::operating_point;
using karvesto::Ring_core;
using karvesto::row_named;
using karvesto::saturation_tesla;
using karvesto::Steinmetz_range;
using karvesto::strand_not_above;
using karvesto::Temperature_point;
using karvesto::wind;
using karvesto::winding;
using karvesto::Winding_role;
using karvesto::wire_not_below;

namespace {

using fixtures::design;
using fixtures::ideal_switch;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Hand-worked figures carry five or six digits: compared to a relative 1e-5.
void expect_close(std::optional<double> actual, double expected, const char* what) {
  ASSERT_TRUE(actual.has_value()) << what;
  EXPECT_NEAR(*actual, expected, std::fabs(expected) * 1e-5) << what;
}

// IEC 60205 on T 40/24/16: r1 = 12, r2 = 20, h = 16, L = ln(5/3) = 0.5108256;
//   C1 = 2π / (16 × 0.5108256) = 0.7687698 mm⁻¹,
//   C2 = 2π × (1/12 − 1/20) / (256 × 0.5108256³) = 0.2094395 / 34.12289 = 0.006137803 mm⁻³,
//   Ae = C1 / C2 = 125.2526 mm², le = C1² / C2 = 96.28836 mm, Ve = 12060.36 mm³.
// T 10/6/7: r1 = 3, r2 = 5, h = 7: C1 = 2π / (7 × 0.5108256) = 1.757150,
//   C2 = 2π × (2/15) / (49 × 0.1332943) = 0.837758 / 6.531421 = 0.1282658,
//   Ae = 13.69950 mm², le = 24.07209 mm, Ve = 329.7756 mm³.
TEST(MagneticPath, IecRings) {
  struct Case {
    const char* ring;
    double ae, le, ve;
  };
  const Case cases[] = {{"T 40/24/16", 125.2526, 96.28836, 12060.36},
                        {"T 10/6/7", 13.69950, 24.07209, 329.7756}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ring);
    const Magnetic_path path = magnetic_path(*find_ring(c.ring));
    expect_close(path.ae_mm2, c.ae, "Ae");
    expect_close(path.le_mm, c.le, "le");
    expect_close(path.ve_mm3, c.ve, "Ve");
    // The effective area lies below the geometric section, (OD − ID)/2 × H.
    const Ring_core& ring = *find_ring(c.ring);
    EXPECT_LT(path.ae_mm2, (ring.od_mm - ring.id_mm) / 2 * ring.h_mm);
  }
}

// N87: Bsat 0.49525 T at 25 °C, 0.3898 T at 100 °C; μi 2409 at 30 °C, 2658 at 40 °C, ...
TEST(Ferrite, PropertiesAtATemperature) {
  const Ferrite& n87 = *find_ferrite("N87");
  struct Case {
    double t;
    double bsat, mu;
  };
  const Case cases[] = {
      // 40 °C: 0.49525 + (0.3898 − 0.49525) × (15 / 75) = 0.47416 T; μi on a point, 2658.
      {40, 0.47416, 2658},
      // 35 °C: μi halfway between 2409 and 2658, 2533.5; Bsat 0.49525 − 0.10545 × 10/75.
      {35, 0.49525 - 0.10545 * 10 / 75, 2533.5},
      // The ends: the first and last points, and held beyond them.
      {25, 0.49525, 0},  // μi at 25 °C below
      {-100, 0.49525, 1139},
      {100, 0.3898, 3983},
      {300, 0.3898, 36},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.t << " °C");
    EXPECT_NEAR(saturation_tesla(n87, c.t), c.bsat, 1e-12);
    if (c.t != 25) {
      EXPECT_NEAR(initial_permeability(n87, c.t), c.mu, 1e-9);
    }
  }
  EXPECT_NEAR(initial_permeability(n87, 25), 2208 + (2409 - 2208) * 0.5, 1e-9);  // 20 to 30 °C
  EXPECT_TRUE(std::isnan(saturation_tesla(n87, kNaN)));
  const Temperature_point one[] = {{25, 7}};
  EXPECT_EQ(at_temperature(one, -40), 7);
  EXPECT_EQ(at_temperature(one, 140), 7);
}

// How far N87's data answer: its saturation points run from 25 to 100 °C (its permeability
// points wider), its Curie point is 210 °C.
TEST(Ferrite, HowFarTheDataAnswer) {
  const Ferrite& n87 = *find_ferrite("N87");
  ASSERT_EQ(n87.curie_c, 210);
  EXPECT_EQ(data_reach(n87, 25), Data_reach::within);
  EXPECT_EQ(data_reach(n87, 100), Data_reach::within);
  EXPECT_EQ(data_reach(n87, 24.9), Data_reach::beyond);  // Bsat held at its 25 °C point
  EXPECT_EQ(data_reach(n87, 100.1), Data_reach::beyond);
  EXPECT_EQ(data_reach(n87, 210), Data_reach::beyond);
  EXPECT_EQ(data_reach(n87, 210.1), Data_reach::above_curie);
  EXPECT_EQ(data_reach(n87, kNaN), Data_reach::beyond);
}

// The checks the build makes on the data: what they left out, and that what they kept passes them.
TEST(Ferrite, TheTableAsChecked) {
  EXPECT_EQ(kFerrites.size() + kFerritesLeftOut.size(), 72u);
  auto reason = [](std::string_view name) -> std::string_view {
    const std::size_t row = row_named(kFerritesLeftOut, name);
    return row < kFerritesLeftOut.size() ? kFerritesLeftOut[row].reason : std::string_view{};
  };
  // Each value with its unit, the temperatures as the data write them.
  EXPECT_EQ(
      reason("3F3"),
      "saturation flux density rises with temperature: 0.37 T at 25.0 °C, 0.44 T at 100.0 °C");
  EXPECT_NE(reason("3F46").find("rises with temperature"), std::string_view::npos);
  EXPECT_EQ(reason("4F1"), "no initial permeability");
  EXPECT_EQ(reason("PC200"), "no Steinmetz range left");
  EXPECT_NE(reason("DMR24").find("not strictly rising"), std::string_view::npos);
  EXPECT_EQ(find_ferrite("3F3"), nullptr);
  ASSERT_NE(find_ferrite("N87"), nullptr);
  EXPECT_NE(find_ferrite("N27"), nullptr);  // labelled NiZn, kept: no rule uses the label
  // 3C91 keeps two of its three ranges: alpha 4.05 is out of bounds.
  EXPECT_EQ(find_ferrite("3C91")->steinmetz.size(), 2u);
  for (const Ferrite& f : kFerrites) {
    SCOPED_TRACE(f.name);
    ASSERT_GE(f.saturation_t.size(), 2u);
    ASSERT_GE(f.permeability.size(), 1u);
    ASSERT_GE(f.steinmetz.size(), 1u);
    for (std::size_t i = 1; i < f.saturation_t.size(); ++i) {
      EXPECT_LT(f.saturation_t[i - 1].temperature_c, f.saturation_t[i].temperature_c);
      EXPECT_LE(f.saturation_t[i].value, f.saturation_t[i - 1].value);
    }
    for (std::size_t i = 1; i < f.permeability.size(); ++i) {
      EXPECT_LT(f.permeability[i - 1].temperature_c, f.permeability[i].temperature_c);
    }
    for (const Steinmetz_range& r : f.steinmetz) {
      EXPECT_TRUE(r.alpha >= 1 && r.alpha <= 3 && r.beta >= 2 && r.beta <= 3.5);
      EXPECT_LT(r.f_min_hz, r.f_max_hz);
    }
  }
}

// The wire table: grade 1 of every R20 size but 0.011 mm, outer diameters above the conductor's.
TEST(EnamelledWire, TableAndRules) {
  for (int um : kWireMicrometres) {
    const double size = um / 1000.0;
    EXPECT_EQ(find_enamelled_wire(size) == nullptr, um == 11) << size;
  }
  for (const Enamelled_wire& w : kEnamelledWires) EXPECT_GT(w.outer_mm, w.conductor_mm);
  const Enamelled_wire& w063 = *find_enamelled_wire(0.63);
  EXPECT_EQ(w063.outer_mm, 0.679);  // a nominal outer diameter
  EXPECT_EQ(w063.breakdown_v, 2600);
  EXPECT_EQ(find_enamelled_wire(0.5)->outer_mm, 0.544);  // the band 0.524…0.544: its maximum

  struct Case {
    double d;
    std::optional<double> not_below, strand_not_above;
  };
  const Case cases[] = {
      {0.63, 0.63, 0.63},                  // on a size: that size either way
      {0.6338, 0.71, 0.63},                // between sizes
      {0.0105, 0.012, 0.01},               // 0.011 is not made: the next size up
      {0, 0.01, std::nullopt},             // a zero current: the thinnest wire; no strand of 0 mm
      {-0.1, std::nullopt, std::nullopt},  // a negative current: no wire
      {5, 5, 5},
      {5.01, std::nullopt, 5},  // thicker than the table: none; a 5 mm strand
      {kNaN, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.d << " mm");
    const Enamelled_wire* below = wire_not_below(c.d);
    const Enamelled_wire* strand = strand_not_above(c.d);
    EXPECT_EQ(below ? std::optional(below->conductor_mm) : std::nullopt, c.not_below);
    EXPECT_EQ(strand ? std::optional(strand->conductor_mm) : std::nullopt, c.strand_not_above);
  }
}

// How the stage runs, at the edges of its rules: icm = 3 A, le = 0.1 m, N1 = 10, μi = 2000,
// Bsat = 0.4 T, f = f_b = 50 kHz, b = 0.2 T; μ0 μi N1 / le = 1.25664e-6 × 2000 × 10 / 0.1 =
// 0.251327 T/A.
TEST(OperatingPoint, TheHalfCycleEnds) {
  constexpr Frequency_band kBand = {0.8, 1.25};
  struct Case {
    double i1;
    std::optional<Half_cycle_end> ends;
    double b_op;  // T
    bool far;
  };
  const double per_ampere = (kMu0 * 2000 * 10) / 0.1;
  const Case cases[] = {
      // icm − i1 = 2.5 A: Btr = 0.628 T > 0.4: the core ends it at 0.4 T, f_op = 25 kHz: far.
      {0.5, Half_cycle_end::core, 0.4, true},
      // icm − i1 = 0.8 A: Btr = 0.201 T < 0.4: the transistor, f_op = 50000 × 0.2 / 0.201 =
      // 49.7 kHz: near f.
      {2.2, Half_cycle_end::transistor, per_ampere * 0.8, false},
      // Btr = Bsat exactly: the core (both end it at once).
      {3 - 0.4 / per_ampere, Half_cycle_end::core, 0.4, true},
      // i1 = icm, and above: no oscillation.
      {3, std::nullopt, 0, false},
      {4, std::nullopt, 0, false},
      {kNaN, std::nullopt, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "i1 = " << c.i1);
    const auto op = operating_point({50000, 50000, 0.2, c.i1, 3, 10, 0.1, 0.4, 2000, kBand});
    ASSERT_EQ(op.has_value(), c.ends.has_value());
    if (!op) continue;
    EXPECT_EQ(op->ends, *c.ends);
    EXPECT_NEAR(op->b_op_t, c.b_op, 1e-12);
    EXPECT_NEAR(op->f_op_hz, 50000 * (0.2 / c.b_op), 1e-6);
    EXPECT_NEAR(op->im_a, c.b_op / per_ampere, 1e-12);
    EXPECT_EQ(op->ipk_a, 3);  // the collector limit, whichever ends the half-cycle
    EXPECT_EQ(op->far, c.far);
  }
  // "Far": f_op / f outside 0.8…1.25, the ends within. b = 0.2 T against Bop = Bsat = 0.4 T
  // with f_b = 2f × 0.8 gives f_op = 0.8 f; with 2.5 f, 1.25 f. Another band moves the ends.
  EXPECT_FALSE(operating_point({50000, 80000, 0.2, 0, 3, 10, 0.1, 0.4, 2000, kBand})->far);
  EXPECT_FALSE(operating_point({50000, 125000, 0.2, 0, 3, 10, 0.1, 0.4, 2000, kBand})->far);
  EXPECT_TRUE(operating_point({50000, 79999, 0.2, 0, 3, 10, 0.1, 0.4, 2000, kBand})->far);
  EXPECT_TRUE(operating_point({50000, 125001, 0.2, 0, 3, 10, 0.1, 0.4, 2000, kBand})->far);
  EXPECT_TRUE(operating_point({50000, 80000, 0.2, 0, 3, 10, 0.1, 0.4, 2000, {0.9, 1.1}})->far);
  EXPECT_FALSE(operating_point({50000, 90000, 0.2, 0, 3, 10, 0.1, 0.4, 2000, {0.9, 1.1}})->far);
}

// Windings on a ring OD 20, ID 10, H 5 (w = 5) of a wire 0.9 mm, 1 mm over the enamel:
// the first layer holds ⌊π × (10 − 1) / 1⌋ = ⌊28.27⌋ = 28 turns, the second (t = 1)
// ⌊π × (10 − 2 − 1)⌋ = ⌊21.99⌋ = 21, the third (t = 2) ⌊π × 5⌋ = 15, the fourth ⌊π × 3⌋ = 9,
// the fifth ⌊π × 1⌋ = 3, and a sixth none (10 − 10 − 1 < 0).
TEST(WindingLayout, LayersAndTheHole) {
  const Ring_core ring{"", 20, 10, 5};
  struct Case {
    double turns, strands;
    std::optional<double> layers;
    double t_after;
  };
  const Case cases[] = {
      {28, 1, 1, 1},
      {29, 1, 2, 2},
      {49, 1, 2, 2},
      {50, 1, 3, 3},
      {28 + 21 + 15 + 9 + 3, 1, 5, 5},
      {28 + 21 + 15 + 9 + 3 + 1, 1, std::nullopt, 0},  // the hole closes
      // Two strands side by side: a turn takes 2 mm, ⌊28.27 / 2⌋ = 14 a layer.
      {14, 2, 1, 1},
      {15, 2, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.turns << " turns of " << c.strands);
    double t = 0;
    const auto wound = wind(ring, {c.turns, c.strands, 0.9, 1}, t);
    ASSERT_EQ(wound.has_value(), c.layers.has_value());
    if (!wound) continue;
    EXPECT_EQ(wound->layers, *c.layers);
    EXPECT_EQ(t, c.t_after);
  }
  // η of 10 turns in the first layer: 0.9 × 10 / (π × 9) = 0.318310; of 28 turns (a full first
  // layer of a longer winding): 0.9 × 28 / (π × 9) = 0.891268. MLT of one layer from t0 = 0:
  // 2 × (5 + 5) + 2π × (0 + 1/2) = 23.14159 mm; of two layers from t0 = 1: 20 + 2π × 2 = 32.56637.
  double t = 0;
  auto wound = wind(ring, {10, 1, 0.9, 1}, t);
  expect_close(wound->eta, 0.318310, "eta");
  expect_close(wound->mlt_mm, 23.14159, "MLT");
  t = 0;
  wound = wind(ring, {40, 1, 0.9, 1}, t);
  expect_close(wound->eta, 0.891268, "eta");
  t = 1;
  wound = wind(ring, {30, 1, 0.9, 1}, t);
  EXPECT_EQ(wound->layers, 2);  // 21 then 15
  expect_close(wound->mlt_mm, 32.56637, "MLT");
  // A layer needs a hole of at least 2 d_o: in a hole of 2 mm a layer of wire 1 mm over the enamel
  // holds ⌊π × (2 − 1)⌋ = 3 turns and leaves a hole of 0; in a hole of 1.5 mm, where ⌊π × (1.5 −
  // 1)⌋ = 1 turn would lie on a circle of 0.5 mm, nothing fits (the hole left would be −0.5).
  struct Hole_case {
    double id, turns, strands;
    std::optional<double> t_after;
  };
  const Hole_case holes[] = {
      {2, 3, 1, 1},
      {2, 4, 1, std::nullopt},
      {1.5, 1, 1, std::nullopt},
      {1.9999999, 1, 1, std::nullopt},
      // 2 mm wide, but 4 strands of 1 mm take 4 mm of a layer ⌊π × 1 / 4⌋ = 0 turns long.
      {2, 1, 4, std::nullopt},
  };
  for (const Hole_case& c : holes) {
    SCOPED_TRACE(testing::Message() << "ID " << c.id << ", " << c.turns << " turns");
    t = 0;
    const auto in_hole = wind({"", 5, c.id, 2}, {c.turns, c.strands, 0.9, 1}, t);
    ASSERT_EQ(in_hole.has_value(), c.t_after.has_value());
    if (in_hole) {
      EXPECT_EQ(t, *c.t_after);
    }
  }
  // From build t = 0.5 in a hole of 4: 4 − 2 × 0.5 = 3 ≥ 2; then 4 − 2 × 1.5 = 1 < 2.
  t = 0.5;
  EXPECT_TRUE(wind({"", 8, 4, 2}, {6, 1, 0.9, 1}, t));  // ⌊π × (3 − 1)⌋ = 6 turns in one layer
  t = 0.5;
  EXPECT_FALSE(wind({"", 8, 4, 2}, {7, 1, 0.9, 1}, t));  // a second layer in a hole of 1 mm
}

struct Stage_case {
  const char* ring;
  double turns[4];  // Nu, N1, N2, N3
  double f_b, b_op_gauss, f_op, im, ipk;
  Half_cycle_end ends;
  bool far;
  double wires[4], strands[4];
  std::optional<double> layers[4];
  bool fits;
  std::optional<double> hole;
};

// The worked example -f 50000 -b 2000 -u 24 -ucm 60 (u1 = 11.5 V, i1 = 1.26196 A, iu = 3/60 =
// 0.05 A, icm = 3 A) in the default conditions: N87 at 40 °C (Bsat 0.47416 T, μi 2658), 4 A/mm².
// Wires (√(I / π) at 4 A/mm²): control 0.05/√2 A → 0.10608 → 0.112 (outer 0.13); I 0.63379 →
// 0.71 (outer 0.762); II 0.47203 → 0.5 (0.544); III 0.11284 → 0.125 (0.144).
// μ0 μi = 1.25664e-6 × 2658 = 3.34014e-3.
//
// T 40/24/16: a = 8 × 16 / 100 = 1.28 cm², n1 = 1.15e9 / (4 × 1.28 × 2000 × 50000) = 2.24609375,
//   N1 = 3, f_b = 50000 × 2.24609375 / 3 = 37434.90 Hz; Nu = ⌈10 × 3 / 11.5⌉ = 3, N2 = ⌈6.615 ×
//   3 / 11.5⌉ = 2, N3 = ⌈198 × 3 / 11.5⌉ = ⌈51.65⌉ = 52. le = 96.28836 mm.
//   The wires are chosen on the calculation's stage (f_op 41393.65 Hz there): δ(40 °C) = 0.33314
//   mm, 2δ = 0.66628: I becomes ⌈(0.71 / 0.63)²⌉ = 2 strands of 0.63 (outer 0.679); the rest stay
//   solid; the layers below give each its mean turn.
//   The loads as built at 40 °C (ρ = 1.81362e-8 Ω·m): R2 = 6.3 / 0.7 = 9 Ω, R3 = 180 / 0.04 =
//   4500 Ω; Rdc I = ρ × 3 × 50.13314 mm / (2 × π 0.63² / 4) = 4.37513 mΩ, II 2 × 55.60894 mm of
//   0.5: 10.2728 mΩ, III 52 × 57.77035 mm of 0.125: 4.43960 Ω, u 3 × 52.67469 mm of 0.112:
//   0.290899 Ω; ib = 9.5 / 200.290899 = 0.0474310 A = ic (Nu = N1). G = (2/3)² / 9.0102728 +
//   (52/3)² / 4504.4396 = 0.0493259 + 0.0667002 = 0.116026 S, E = (11.5 − 0.00437513 × 0.047431)
//   / (1 + 0.00437513 × 0.116026) = 11.493958 V (E / u1 = 0.999475), i1 = E G + ib = 1.381029 A
//   (the calculation's 1.26196 A: II and III over-wound, 7.654 V and 199.03 V under load for 6.3
//   and 180 V). The collector limit 60 × ib = 2.845861 A: Btr = 3.34014e-3 × 3 × (2.845861 −
//   1.381029) / 0.09628836 = 0.1524403 T < 0.47416: the transistor ends the half-cycle at
//   1524.40 G, f_flux = 37434.90 × 0.2 / 0.1524403 × 0.999475 = 49088.35 Hz;
//   Im = 2.845861 − 1.381029 = 1.464831 A, ipk = 2.845861 A; the freewheel diode carries
//   (1.464831 − 1.381029) / (2 × 1.464831) = 2.861 % of the half-cycle at Vf 0.7548 V
//   (model/physics/freewheel.h), so f_op = 49088.35 × (1 + 0.02861 × 1.2548 / 11.5) = 49241.54 Hz
//   (0.98 f: near).
//   Layers (ID 24): I ⌊π (24 − 0.679) / 1.358⌋ = 53 a layer: 1, t = 0.679; control ⌊π (24 −
//   1.358 − 0.13) / 0.13⌋ = 544: 1 each, t = 0.939; II 1, t = 1.483; III ⌊π (24 − 2.966 − 0.144)
//   / 0.144⌋ = 455: 1, t = 1.627; hole 24 − 3.254 = 20.746 mm.
// T 10/6/7: a = 2 × 7 / 100 = 0.14 cm², n1 = 1.15e9 / 5.6e7 = 20.5357, N1 = 21, f_b = 50000 ×
//   20.5357 / 21 = 48894.56 Hz; Nu = ⌈10 × 21 / 11.5⌉ = ⌈18.26⌉ = 19, N2 = ⌈12.08⌉ = 13,
//   N3 = ⌈361.57⌉ = 362. le = 24.07209 mm: Btr = 3.34014e-3 × 21 × 1.73804 / 0.02407209 =
//   5.0645 T > 0.47416: the core ends it at 4741.6 G, Im = 0.47416 × 0.02407209 / (3.34014e-3 ×
//   21) = 0.162725 A. The loads as built: I 21 × 20.39389 mm of 0.71: 19.6182 mΩ, II 13 ×
//   26.13044 mm of 0.5: 31.3766 mΩ, III (not wound: no mean turn) 0 Ω; ic = 19/21 × ib (below)
//   = 0.0420566 A; G = (13/21)² / 9.0313766 + (362/21)² / 4500 = 0.108466 S, E = (11.5 −
//   0.0196182 × 0.0420566) / (1 + 0.0196182 × 0.108466) = 11.474758 V (E / u1 = 0.997805):
//   f_op = 48894.56 × 0.2 / 0.47416 × 0.997805 = 20578.39 Hz (0.41 f: far).
//   δ = 0.47197 mm, 2δ = 0.944: all solid. The drive: Uub = 11.5 × 19 / 21 = 10.40476 V,
//   Rdcu = 0.811315 Ω, R2 ≥ 8.40476 / 0.05 − 0.811315 = 167.28: 180 Ω, ib = 8.40476 / 180.811315
//   = 0.0464836 A, and the collector's peak is the collector limit 60 × ib = 2.789016 A.
//   Layers (ID 6): I ⌊π (6 − 0.762) / 0.762⌋ = ⌊21.6⌋ = 21: 1 layer, t = 0.762; control 105 and
//   98 a layer: 1 each, t = 1.022; II ⌊π (6 − 2.044 − 0.544) / 0.544⌋ = 19: 1, t = 1.566; III
//   59, 53, 46, 40, 34, 28, 21, 15, 9, 2 turns in ten layers (307 of 362), then
//   6 − 2 × 3.006 − 0.144 < 0: the hole closes, III does not fit.
const Stage_case kStageCases[] = {
    {"T 40/24/16",
     {3, 3, 2, 52},
     37434.90,
     1524.40,
     49241.54,
     1.464831,
     2.845861,
     Half_cycle_end::transistor,
     false,
     {0.112, 0.63, 0.5, 0.125},
     {1, 2, 1, 1},
     {1, 1, 1, 1},
     true,
     20.746},
    {"T 10/6/7",
     {19, 21, 13, 362},
     48894.56,
     4741.6,
     20578.39,
     0.162725,
     2.789016,
     Half_cycle_end::core,
     true,
     {0.112, 0.71, 0.5, 0.125},
     {1, 1, 1, 1},
     {1, 1, 1, std::nullopt},
     false,
     std::nullopt},
};

TEST(Stage, WorkedExampleOnRings) {
  for (const Stage_case& s : kStageCases) {
    SCOPED_TRACE(s.ring);
    const Ring_core ring = *find_ring(s.ring);
    const Build c = construct(design({{"f", 50000}, {"b", 2000}, {"u", 24}, {"ucm", 60}}, ring),
                              ring, ideal_switch());
    ASSERT_NE(c.ferrite, nullptr);
    EXPECT_EQ(c.ferrite->name, "N87");
    ASSERT_TRUE(c.drive);  // the stage as built, at the ambient of 40 °C
    EXPECT_EQ(c.drive->bsat_t, saturation_tesla(*c.ferrite, 40));
    EXPECT_EQ(c.drive->mu_i, initial_permeability(*c.ferrite, 40));
    const Built_winding* w[] = {
        &winding(c, Winding_role::control_inner), &winding(c, Winding_role::primary),
        &winding(c, Winding_role::secondary), &winding(c, Winding_role::tertiary)};
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(testing::Message() << "winding " << i);
      EXPECT_EQ(w[i]->turns, s.turns[i]);
      EXPECT_EQ(w[i]->wire_mm, s.wires[i]);
      EXPECT_EQ(w[i]->strands, s.strands[i]);
      EXPECT_EQ(w[i]->layers, s.layers[i]);
      EXPECT_EQ(w[i]->insulation_ok, true);
    }
    expect_close(c.f_b_hz, s.f_b, "fb");
    ASSERT_TRUE(c.run);
    expect_close(c.run->b_op_t * kGaussPerTesla, s.b_op_gauss, "Bop");
    expect_close(c.run->f_op_hz, s.f_op, "fop");
    expect_close(c.run->im_a, s.im, "Im");
    expect_close(c.run->ipk_a, s.ipk, "ipk");
    EXPECT_EQ(c.run->ends, s.ends);
    EXPECT_EQ(c.run->far, s.far);
    EXPECT_EQ(c.windings_fit, s.fits);
    if (s.hole) {
      expect_close(c.hole_left_mm, *s.hole, "hole");
    } else {
      EXPECT_FALSE(c.hole_left_mm);
    }
  }
  // The loads as built on T 40/24/16, worked above: both windings over 1.1 × their voltage.
  const Ring_core ring = *find_ring("T 40/24/16");
  const Build c = construct(design({{"f", 50000}, {"b", 2000}, {"u", 24}, {"ucm", 60}}, ring), ring,
                            ideal_switch());
  ASSERT_TRUE(c.loaded);
  expect_close(c.loaded->emf_v, 11.493958, "E");
  expect_close(c.loaded->primary_a, 1.381029, "i1 as built");
  expect_close(c.loaded->volts_v[0], 7.653902, "U2 under load");
  expect_close(c.loaded->volts_v[1], 199.0322, "U3 under load");
  EXPECT_EQ(winding(c, Winding_role::secondary).volts_ok, false);
  EXPECT_EQ(winding(c, Winding_role::tertiary).volts_ok, false);  // 199.03 V > 198 V
}

// Insulation: the no-load voltage N × u1 / N1 against the enamel's breakdown. The worked example
// on T 40/24/16 with u3 = 3000 V: N1 = 3, N3 = ⌈1.1 × 3000 × 3 / 11.5⌉ = ⌈860.87⌉ = 861, no-load
// 861 × 11.5 / 3 = 3300.5 V over the 1500 V of the 0.125 mm wire (grade 1).
TEST(Stage, InsulationAndConditions) {
  const Ring_core ring = *find_ring("T 40/24/16");
  const Karvesto_invertor high =
      design({{"f", 50000}, {"b", 2000}, {"u", 24}, {"ucm", 60}, {"u3", 3000}}, ring);
  Build c = construct(high, ring, ideal_switch());
  EXPECT_EQ(winding(c, Winding_role::tertiary).turns, 861);
  expect_close(winding(c, Winding_role::tertiary).no_load_v, 3300.5, "no-load");
  EXPECT_EQ(winding(c, Winding_role::tertiary).insulation_ok, false);
  EXPECT_EQ(winding(c, Winding_role::secondary).insulation_ok, true);  // 2 turns, 7.7 V
  // The primary's computed d = 0.44 × 13.52 A = 5.95 mm is thicker than any wire: no wire, no flag.
  EXPECT_FALSE(winding(c, Winding_role::primary).wire_mm ||
               winding(c, Winding_role::primary).insulation_ok);

  // Another material and temperature: no material of the name leaves the stage unknown.
  Conditions unknown = ideal_switch();
  unknown.material = "N999";
  c = construct(high, ring, unknown);
  EXPECT_EQ(c.ferrite, nullptr);
  EXPECT_FALSE(c.run);
  EXPECT_TRUE(c.path && winding(c, Winding_role::primary).turns && c.f_b_hz);
  // A denser current limit takes thinner wire: 8 A/mm² for III's 0.04 A gives √(0.04 / (2π)) =
  // 0.0798 → 0.08 mm.
  Conditions dense = ideal_switch();
  dense.current_density_a_mm2 = 8;
  EXPECT_EQ(winding(construct(high, ring, dense), Winding_role::tertiary).wire_mm, 0.08);
  EXPECT_EQ(Conditions{}.material, "N87");
  EXPECT_EQ(Conditions{}.ambient_c, 40);
  EXPECT_EQ(Conditions{}.rise_limit_k, 40);
  EXPECT_EQ(Conditions{}.current_density_a_mm2, 4);
}

}  // namespace
