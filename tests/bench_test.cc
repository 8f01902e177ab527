// The design on the bench: built on its ring, run until its losses have warmed it (model/
// on_the_bench.h), and the catalogue's rings that fit and stay cool
// (model/construction/ring_choice.h). The worked example (-f 50000 -b 2000 -u 24 -ucm 60) on N87 at
// 40 °C is worked by hand on three rings; the iteration's edges are met by real designs; properties
// hold over random designs.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <initializer_list>
#include <map>
#include <optional>
#include <random>
#include <string_view>
#include <utility>

#include "model/construction/conditions.h"
#include "model/construction/construction.h"
#include "model/construction/on_the_bench.h"
#include "model/construction/ring_choice.h"
#include "model/inputs.h"
#include "model/materials/ring_catalogue.h"
#include "model/physics/drive.h"
#include "model/physics/thermal.h"
#include "tests/model_fixtures.h"

using karvesto::Bench;
using karvesto::Bench_point;
using karvesto::benchable;
using karvesto::Build;
using karvesto::Built_winding;
using karvesto::Conditions;
using karvesto::construct;
using karvesto::Construction;
using karvesto::find_ring;
using karvesto::Half_cycle_end;
using karvesto::index_of;
using karvesto::kRingCatalogue;
using karvesto::kRunawayTemperatureC;
using karvesto::kWindingCount;
using karvesto::Miss_margin;
using karvesto::on_the_bench;
using karvesto::Ring_core;
using karvesto::Ring_losses;
using karvesto::Ring_miss;
using karvesto::ring_verdict;
using karvesto::Ring_verdict;
using karvesto::rings_that_stay_cool;
using karvesto::Temperature_outcome;
using karvesto::toroid_temperature_rise_k;
using karvesto::winding;
using karvesto::Winding_loss;
using karvesto::Winding_role;
using karvesto::wound_ring_surface_cm2;

namespace {

using fixtures::design;
using fixtures::ideal_switch;

const std::initializer_list<std::pair<std::string_view, double>> kWorked = {
    {"f", 50000}, {"b", 2000}, {"u", 24}, {"ucm", 60}};

Construction worked_on(std::string_view ring_name, const Conditions& conditions = ideal_switch()) {
  const Ring_core ring = *find_ring(ring_name);
  return on_the_bench(design(kWorked, ring), ring, conditions);
}

void expect_close(std::optional<double> got, double want, const char* what, std::string_view on) {
  ASSERT_TRUE(got) << what << " on " << on;
  EXPECT_NEAR(*got, want, std::fabs(want) * 1e-9) << what << " on " << on;
}

// The worked example: u1 = 24/2 − 0.5 = 11.5 V, iu = 0.05 A, icm = 3 A; the loads 6.3 V / 0.7 A
// = 9 Ω on II and 180 V / 0.04 A = 4500 Ω on III (the calculation's i1 = 14.5125 / 11.5 =
// 1.2619565 A and Pout = 11.61 W sized the wires; as built the windings' currents, the primary's
// i1 and the loads' power come from the turns and resistances at T, model/physics/loads.h:
// G = Σ n² / (R + r), E = (u1 − r1 ib Nu / N1) / (1 + r1 G), I = n E / (R + r), V = R I,
// i1 = E G + ib Nu / N1; the primary carries √(i1² + Im² / 3) r.m.s., each control winding
// ib / √2). N87 (Bsat 0.49525 T at 25 °C, 0.3898 T at
// 100 °C; μi 3180 at 60 °C, 3448 at 70 °C, 3712 at 80 °C); ρ(T) = 1.678e-8 (1 + 0.004041 (T − 20)).
// The turns, wires and layout are fixed at 40 °C (tests/stage_test.cc works them).
//
// T 40/24/16 (a = 1.28 cm², n1 = 2.24609, N1 = 3, f_b = 37,434.90 Hz; le = 96.28836 mm,
// Ve = 12,060.363 mm³). Wound I 3 × (2 × 0.63 mm, d_o 0.679), u 3 × 0.112 (0.13) twice, II 2 × 0.5
// (0.544), III 52 × 0.125 (0.144), one layer each: build t = 0.679 + 2 × 0.13 + 0.544 + 0.144
// = 1.627 mm, ODw 43.254, IDw 20.746, Hw 19.254: A = (π/2)(43.254² − 20.746²) + π × 64 × 19.254
// = 6133.997 mm² = 61.33997 cm². η and MLT: I 2 × 0.63 × 3 / (π (24 − 0.679)) = 0.0515935,
// 2 (8 + 16) + 2π (0.679 / 2) = 50.13314 mm; u (inner) 0.0047509, 52.67469 mm; u (outer)
// 0.0048064, 53.49150 mm; II 0.0147516, 55.60894 mm; III 52 × 0.125 / (π (24 − 2 × 1.483 −
// 0.144)) = 0.0990433, 57.77035 mm.
//   The drive as built (tests/stage_test.cc): R2 = 200 Ω, Rdcu(40 °C) = 0.290899 Ω, Uub 11.5 V,
//   ube 2 V. At T the control winding's resistance follows ρ(T), so does ib = 9.5 / (200 + Rdcu(T))
//   and the collector limit 60 × ib, where the transistor ends the half-cycle.
//   The search (a scan from 40 °C and the secant's step, then Brent's method) settles in 6
//   evaluations at T = 58.484084 °C:
//     Rdcu = 0.290899 × (1 + 0.004041 × 38.484084) / 1.08082 = 0.3110030 Ω; ib = 9.5 / 200.3110030
//     = 0.04742625 A; limit = 2.8455751 A. The loads: Rdc I 4.677485 mΩ, II 10.98277 mΩ, III
//     4.746415 Ω; G = (2/3)² / 9.01098277 + (52/3)² / 4504.746415 = 0.1160176 S, E = (11.5 −
//     0.004677485 × 0.04742625) / (1 + 0.004677485 × 0.1160176) = 11.493541 V (E / u1 =
//     0.9994383), i1 = 1.3808794 A; II 0.8503357 A at 7.653022 V, III 0.04422477 A at
//     199.0115 V, Pout = 15.308874 W (II and III over-wound: 2 turns for 1.75, 52 for 51.65).
//     μi = 2895 + 285 × 0.8484084 = 3136.796; Btr = μ0 × 3136.796 × 3 × (2.8455751 − 1.3808794)
//     / 0.09628836 = 0.1798834 T < Bsat: the transistor ends the half-cycle at 1,798.83 G,
//     f_op = 37,434.9 × 0.2 / 0.1798834 × 0.9994383 = 41,597.92 Hz; Im = 1.4646957 A, the
//     primary's √(1.3808794² + 1.4646957² / 3) = 1.6192403 A. Pcore = 2.004199 W; Pcu =
//     30.543088 mW (I 12.598025 mW at Fr 1.027229, u 0.704947 mW at 0.0335354 A each, II
//     7.954168 mW, III 9.285948 mW); P = 2.034742 W, 33.17156 mW/cm², ΔT = 33.17156^0.833 =
//     18.484084 K.
//   η = 15.308874 / (15.308874 + 2.004199 + 0.030543) = 0.882681; 18.5 K is within 40 K: cool.
//   The stage: Ptr = 0.5 × 1.3808794 + 2 × 0.04742625 = 0.785292 W; the base networks lose
//     0.04742625² × 200 + 1.5² / 1100 = 0.451896 W conducting and ((23.5 + 11.5) / 1300.3110030)²
//     × 1300 = 0.941856 W off: 1.393752 W; the stage's efficiency 15.308874 / (15.308874
//     + 2.034742 + 2.179044) = 0.784159.
//
// T 25/15/10 (a = 0.5 cm², n1 = 5.75, N1 = 6, f_b = 47,916.67 Hz; le = 60.18023 mm,
// Ve = 2944.4246 mm³): the primary's 0.71 mm is within 2δ at 40 °C, one wire; the windings one
// layer each, t = 0.762 + 0.26 + 0.544 + 0.144 = 1.71 mm, A = 27.444953 cm²; Nu = N1 = 6, N2 = 4,
// N3 = 104, mean turns I 32.39389, u 35.19619, II 38.13044, III 40.29216 mm. Fixed-point steps
// would swing (the core loses less as it warms); the search (model/physics/thermal.h: a scan of
// 20 K steps and the secant's, then Brent's method) brackets and refines the equilibrium in 7
// evaluations, at T = 73.094250 °C: Bsat = 0.49525 − 0.10545 × 48.094250 / 75 = 0.4276295 T;
// μi = 3448 + 264 × 0.3094250 = 3529.688. The loads: Rdc I 10.004988 mΩ, II 15.831085 mΩ, III
// 6.959042 Ω, u 0.4368474 Ω, ib = 9.5 / 200.4368474 = 0.04739647 A; G = (4/6)² / 9.015831 +
// (104/6)² / 4506.959042 = 0.1159583 S, E = 11.486200 V (E / u1 = 0.9988000), i1 = 1.3793172 A,
// Pout = 15.273708 W. Btr = μ0 × 3529.688 × 6 × (2.8437885 − 1.3793172) / 0.06018023 = 0.647626
// T > Bsat: the core ends the half-cycle at 4,276.29 G, f_op = 47,916.67 × 0.2 / 0.4276295 ×
// 0.9988 = 22,383.47 Hz, Im = 0.9669945 A; Pv = 605,513.6 W/m³, Pcore = 1.782889 W; Pcu =
// 48.983875 mW (I 22.924785 mW at Fr 1.034833, u 0.992734 mW, II 11.473216 mW, III 13.593140
// mW); P = 1.831873 W, 66.74717 mW/cm², ΔT = 33.094250 K, η = 15.273708 / (15.273708 +
// 1.782889 + 0.048984) = 0.892908; cool.
//
// With the freewheel diode across each transistor (model/physics/freewheel.h), on T 40/24/16 the
// magnetizing current's 1.46470 A is above the loads' 1.38088 A: the diode carries the first
// (1.46470 − 1.38088) / (2 × 1.46470) = 2.861 % of each half-cycle, where the primary sees
// U/2 + Vf (Vf = 1.75 × 0.025865 × ln(1 + 0.04191 / 2.5e-9) + 0.04 × 0.04191 = 0.7548 V) in
// place of U/2 − uce: f_op × (1 + 0.02861 × 1.2548 / 11.5) = × 1.003122, and the ring settles
// a little warmer, at 58.536672 °C, where f_op = 41,707.85 Hz, Pcore 2.011144 W, Pcu 30.54989 mW,
// η 0.882327 (the figures above are those the ring reached before, at 58.484084 °C). On
// T 25/15/10 the magnetizing current (0.967 A) is below the loads' (1.379 A): no diode share.
//
// So the stage runs near 42 kHz at 1,800 G with the transistor ending the half-cycle at 58 °C on
// T 40/24/16, and near 22 kHz at 4,280 G with the core ending it at 73 °C on T 25/15/10.
//
// T 10/6/7: its 362 tertiary turns of 0.125 mm do not fit the 6 mm hole, so no temperature is
// sought: the construction stays at 40 °C (f_op 20,623.65 Hz, Bop 4,741.6 G, the core ends it).
TEST(OnTheBench, WorkedExampleByHand) {
  struct Case {
    std::string_view ring;
    double t_c, rise_k, pcore_w, pcu_w, eff, fop_hz, bop_t;
    Half_cycle_end ends;
    int steps;
    std::array<double, 4> rdc, fr, loss;  // u, I, II, III
    std::array<double, 4> loaded;         // i1, U2 and U3 under load, Pout
  };
  const Case cases[] = {
      {"T 40/24/16",
       58.536671631963983,
       18.536671631963983,
       2.0111438258666117,
       0.030549886023724389,
       0.88232691648621608,
       41707.845085536217,
       0.17996928297120315,
       Half_cycle_end::transistor,
       6,
       {0.31106017693189447, 0.0046783455583871616, 0.010984791081089521, 4.7472877651661607},
       {1.0000004486603526, 1.0273211779356144, 1.0016251382940724, 1.0002993976742567},
       {0.00070507648068635304, 0.012601460559250112, 0.0079556852281679538, 0.0092876637556199709},
       {1.3808790027885698, 7.6530190899179402, 199.01140837827256, 15.30886472445062}},
      {"T 25/15/10",
       73.09425042549411,
       33.09425042549411,
       1.7828889905952692,
       0.048983874516981211,
       0.89290788268665022,
       22383.473662253527,
       0.42762948390175526,
       Half_cycle_end::core,
       7,
       {0.43684741161857671, 0.01000498772623243, 0.015831084814600056, 6.9590420189748494},
       {1.0000013316384735, 1.0348326909750294, 1.004652355723997, 1.0009689862629931},
       {0.0009927339212706475, 0.022924784759443935, 0.01147321615378556, 0.013593139682481071},
       {1.379317220171058, 7.6440207275984964, 198.7867179626509, 15.273707928964498}},
  };
  for (const Case& k : cases) {
    const Construction c = worked_on(k.ring);
    ASSERT_TRUE(c.bench) << k.ring;
    const Bench& bench = *c.bench;
    ASSERT_EQ(bench.heat.outcome, Temperature_outcome::settled) << k.ring;
    EXPECT_EQ(bench.heat.steps, k.steps) << k.ring;
    expect_close(bench.heat.temperature_c, k.t_c, "T", k.ring);
    ASSERT_TRUE(bench.at) << k.ring;
    const Bench_point& at = *bench.at;
    expect_close(at.temperature_c, k.t_c, "the bench's temperature", k.ring);
    expect_close(bench.heat.rise_k, k.rise_k, "dT", k.ring);
    expect_close(at.losses.core_loss_w, k.pcore_w, "Pcore", k.ring);
    expect_close(at.losses.core_loss_density_w_m3 * (c.build.path->ve_mm3 / 1e9), k.pcore_w,
                 "Pv × Ve", k.ring);
    expect_close(at.losses.copper_loss_w, k.pcu_w, "Pcu", k.ring);
    expect_close(bench.efficiency, k.eff, "eff", k.ring);
    expect_close(at.run.f_op_hz, k.fop_hz, "fop", k.ring);
    expect_close(at.run.b_op_t, k.bop_t, "Bop", k.ring);
    EXPECT_EQ(at.run.ends, k.ends) << k.ring;
    EXPECT_EQ(bench.cool, true) << k.ring;
    const auto& w = at.losses.windings;
    const Winding_loss* shown[] = {
        &w[index_of(Winding_role::control_inner)], &w[index_of(Winding_role::primary)],
        &w[index_of(Winding_role::secondary)], &w[index_of(Winding_role::tertiary)]};
    const double control_loss = w[index_of(Winding_role::control_inner)].loss_w +
                                w[index_of(Winding_role::control_outer)].loss_w;
    const double losses[] = {control_loss, shown[1]->loss_w, shown[2]->loss_w, shown[3]->loss_w};
    for (std::size_t i = 0; i < 4; ++i) {
      expect_close(shown[i]->rdc_ohm, k.rdc[i], "Rdc", k.ring);
      expect_close(shown[i]->fr, k.fr[i], "Fr", k.ring);
      expect_close(losses[i], k.loss[i], "winding loss", k.ring);
    }
    // The loads at T worked again from the resistances above, the base current from the control
    // winding's: the primary's EMF, its current, II and III under load, and the currents the
    // windings' losses carry (the primary's with the magnetizing triangle).
    const auto turns = [&c](Winding_role role) { return *winding(c.build, role).turns; };
    const double n1 = turns(Winding_role::primary);
    const double ib = 9.5 / (200 + k.rdc[0]);
    expect_close(at.base_current_a, ib, "ib", k.ring);
    const double ic = turns(Winding_role::control_inner) / n1 * ib;
    const double n2 = turns(Winding_role::secondary) / n1, n3 = turns(Winding_role::tertiary) / n1;
    const double g = n2 * n2 / (9 + k.rdc[2]) + n3 * n3 / (4500 + k.rdc[3]);
    const double e = (11.5 - k.rdc[1] * ic) / (1 + k.rdc[1] * g);
    const double i1 = e * g + ic, i2 = n2 * e / (9 + k.rdc[2]), i3 = n3 * e / (4500 + k.rdc[3]);
    const double by_hand[] = {i1, 9 * i2, 4500 * i3, 9 * i2 * i2 + 4500 * i3 * i3};
    const double got[] = {at.loaded.primary_a, at.loaded.volts_v[0], at.loaded.volts_v[1],
                          at.loaded.output_w};
    for (std::size_t i = 0; i < 4; ++i) {
      EXPECT_NEAR(by_hand[i], k.loaded[i], std::fabs(k.loaded[i]) * 1e-12) << i << " " << k.ring;
      expect_close(got[i], k.loaded[i], "the loads as built", k.ring);
    }
    // The freewheel diode's share s of the half-cycle raises the mean source voltage by
    // s (uce + Vf) / u1, Vf at the diode's mean current (Im − i1) / 2 (model/physics/freewheel.h).
    const double im = at.run.im_a;
    const double s = im > i1 ? (im - i1) / (2 * im) : 0;
    const double vf = 1.75 * 0.025865 * std::log(1 + (im - i1) / 2 / 2.5e-9) + 0.04 * (im - i1) / 2;
    expect_close(at.run.freewheel_share, s, "the freewheel diode's share", k.ring);
    expect_close(at.loaded.emf_v / 11.5 * (0.2 / at.run.b_op_t) * *c.build.f_b_hz *
                     (s > 0 ? 1 + s * (0.5 + vf) / 11.5 : 1),
                 k.fop_hz, "f_op = f_b (b / Bop) (E / u1) (1 + s (uce + Vf) / u1)", k.ring);
    const double amps[] = {ib / std::sqrt(2), std::sqrt(i1 * i1 + im * im / 3), i2, i3};
    for (std::size_t i = 1; i < 4; ++i) {
      expect_close(k.fr[i] * k.rdc[i] * amps[i] * amps[i], k.loss[i], "Fr Rdc I²", k.ring);
    }
    const double inner = w[index_of(Winding_role::control_inner)].loss_w;
    expect_close(k.fr[0] * k.rdc[0] * amps[0] * amps[0], inner, "Fr Rdc (ib / √2)²", k.ring);
    expect_close(bench.efficiency, k.loaded[3] / (k.loaded[3] + k.pcore_w + k.pcu_w), "Pout / Pin",
                 k.ring);
    // The drive at T: the collector's peak is the collector limit h21e × ib, whichever ends it.
    expect_close(at.run.ipk_a, 60 * at.base_current_a, "ipk", k.ring);
    // Pcu is the windings' losses, the two control windings counted in their own loss.
    expect_close(at.losses.copper_loss_w, ((losses[1] + losses[0]) + losses[2]) + losses[3],
                 "Pcu as the windings' sum", k.ring);
  }

  // The stage's own losses on T 40/24/16, worked above (at 58.537 °C: ib 0.04742624 A).
  const Construction big = worked_on("T 40/24/16");
  ASSERT_TRUE(big.bench && big.bench->at);
  expect_close(big.bench->at->base_current_a, 0.047426237930191101, "ib", "T 40/24/16");
  expect_close(big.bench->at->transistor_loss_w, 0.78529197725466715, "Ptr", "T 40/24/16");
  expect_close(big.bench->at->base_loss_w, 1.3937519722681038, "Pbase", "T 40/24/16");
  expect_close(big.bench->stage_efficiency, 0.7838800003184786, "effs", "T 40/24/16");

  const Construction small = worked_on("T 10/6/7");
  EXPECT_EQ(small.build.windings_fit, false);
  EXPECT_FALSE(small.bench);     // nothing warmed: no heat, no cool, no losses, no efficiency
  ASSERT_TRUE(small.build.run);  // the stage at the ambient, 40 °C
  EXPECT_EQ(small.build.run->b_op_t, 0.47416);  // Bsat at 40 °C: 0.49525 − 0.10545 × 15 / 75
  EXPECT_EQ(small.build.run->ends, Half_cycle_end::core);
}

// The wire stays what the ambient chose while the ring warms: the construction on the bench and
// the one at the ambient wind the same turns, wires, strands and layers.
TEST(OnTheBench, TheBuildIsFixedAtTheAmbient) {
  for (std::string_view ring : {"T 40/24/16", "T 25/15/10"}) {
    const Ring_core r = *find_ring(ring);
    const Karvesto_invertor record = design(kWorked, r);
    const Build cold = construct(record, r, ideal_switch());
    const Construction warm = on_the_bench(record, r, ideal_switch());
    ASSERT_TRUE(warm.bench) << ring;
    for (std::size_t i = 0; i < kWindingCount; ++i) {
      EXPECT_EQ(cold.windings[i].turns, warm.build.windings[i].turns) << ring;
      EXPECT_EQ(cold.windings[i].wire_mm, warm.build.windings[i].wire_mm) << ring;
      EXPECT_EQ(cold.windings[i].strands, warm.build.windings[i].strands) << ring;
      EXPECT_EQ(cold.windings[i].layers, warm.build.windings[i].layers) << ring;
      EXPECT_EQ(cold.windings[i].mlt_mm, warm.build.windings[i].mlt_mm) << ring;
    }
    EXPECT_EQ(cold.hole_left_mm, warm.build.hole_left_mm) << ring;
    EXPECT_EQ(cold.fill, warm.build.fill) << ring;
    ASSERT_TRUE(cold.run && warm.build.run) << ring;  // the run at the ambient stays as built
    EXPECT_EQ(cold.run->f_op_hz, warm.build.run->f_op_hz) << ring;
  }
}

// The iteration's edges with real designs, and where no temperature is sought.
//   runaway: the default design (1 MHz, 3800 G) on T 6.3/3.8/2.5: f_op 688 kHz at 0.4071 T in
//     N87's range from 300 kHz, Pv of the order of 10⁷ W/m³ on 52 mm³ and 1.6 cm²: g stays above
//     zero all the way to 200 °C (N87's Curie point is 210 °C), scanned in 20 K steps from 40 °C:
//     9 evaluations, runaway given at 200 °C;
//   no loss: the worked example on ferrite 61, whose fits hold 2 … 15 MHz only, runs near 40 kHz:
//     no range at the ambient, at the first step;
//   a lower limit: T 40/24/16 rises 22.2 K, over a limit of 20 K: settled, not cool;
//   not sought: no ring; a material the table has not; i1 ≥ icm (icm = 1 A < 1.262 A).
TEST(OnTheBench, EdgesOfTheTemperature) {
  const Ring_core tiny = *find_ring("T 6.3/3.8/2.5");
  const Construction hot = on_the_bench(design({}, tiny), tiny, ideal_switch());
  ASSERT_TRUE(hot.bench);
  EXPECT_EQ(hot.bench->heat.outcome, Temperature_outcome::runaway);
  EXPECT_EQ(hot.bench->heat.steps, 9);
  EXPECT_EQ(hot.bench->heat.temperature_c, kRunawayTemperatureC);
  EXPECT_EQ(hot.bench->cool, false);
  EXPECT_FALSE(hot.bench->at || hot.bench->efficiency);  // no losses, no temperature of its own

  Conditions ferrite61 = ideal_switch();
  ferrite61.material = "61";
  const Construction no_range = worked_on("T 40/24/16", ferrite61);
  ASSERT_TRUE(no_range.bench);
  EXPECT_EQ(no_range.bench->heat.outcome, Temperature_outcome::no_loss);
  EXPECT_EQ(no_range.bench->heat.steps, 1);
  EXPECT_EQ(no_range.bench->cool, false);
  EXPECT_FALSE(no_range.bench->at);

  // No range on N87 itself: u = 11.4 V at 20 kHz (3800 G) on T 40/24/16 leaves u1 = 5.2 V; with
  // II's load lowered to 0.534 A (11.8 Ω) the loads as built on N1 2, N2 3, N3 77 draw i1 =
  // 2.79174 A, just below the collector limit 60 × 0.0465703 = 2.79422 A of the drive as built
  // (at the default 0.7 A they draw 3.10 A and it stops); the magnetizing current may reach only
  // 2.5 mA, so Btr is 1.7 G and f_op = f_b × 0.38 / Btr × E / u1 is 29.5 MHz, beyond N87's last
  // range (to 10 MHz).
  const Ring_core big = *find_ring("T 40/24/16");
  const Construction brink =
      on_the_bench(design({{"u", 11.4}, {"f", 20000}, {"i2", 0.534}}, big), big, ideal_switch());
  ASSERT_TRUE(brink.bench);
  ASSERT_TRUE(brink.build.run && brink.build.loaded && brink.build.base);
  EXPECT_NEAR(brink.build.loaded->primary_a, brink.build.base->collector_limit_a, 0.005);
  EXPECT_GT(brink.build.run->f_op_hz, 1e7);
  EXPECT_EQ(brink.bench->heat.outcome, Temperature_outcome::no_loss);
  EXPECT_EQ(brink.bench->cool, false);

  // The worked example rises 18.5 K on T 40/24/16: over a limit of 18 K it is not cool.
  Conditions strict = ideal_switch();
  strict.rise_limit_k = 18;
  const Construction over = worked_on("T 40/24/16", strict);
  ASSERT_TRUE(over.bench);
  EXPECT_EQ(over.bench->heat.outcome, Temperature_outcome::settled);
  EXPECT_EQ(over.bench->cool, false);
  EXPECT_TRUE(over.bench->at && over.bench->efficiency);  // the figures are given all the same

  Conditions unknown = ideal_switch();
  unknown.material = "N0";
  const Construction cases[] = {
      on_the_bench(design(kWorked, std::nullopt), std::nullopt, ideal_switch()),
      worked_on("T 40/24/16", unknown),
      on_the_bench(design({{"icm", 1}}, big), big, ideal_switch()),
  };
  for (const Construction& c : cases) {
    EXPECT_FALSE(c.bench);  // no heat, no cool, no losses, no efficiency
    EXPECT_FALSE(benchable(c.build));
  }
}

// Over random designs on random rings: no loss below zero, a settled ring no colder than its air
// and at the fixed point of its own losses, an efficiency within 0 … 1; and more load current on
// the same wires never less copper loss in that winding.
TEST(OnTheBench, PropertiesOverRandomDesigns) {
  std::mt19937_64 random(20261215);
  auto log_uniform = [&random](double low, double high) {
    return std::exp(std::uniform_real_distribution<double>(std::log(low), std::log(high))(random));
  };
  std::uniform_int_distribution<std::size_t> pick_ring(0, kRingCatalogue.size() - 1);
  int settled = 0, compared = 0;
  for (int n = 0; n < 3000; ++n) {
    const Ring_core ring = kRingCatalogue[pick_ring(random)];
    Conditions conditions = ideal_switch();
    conditions.ambient_c = std::uniform_real_distribution<double>(-20.0, 85.0)(random);
    conditions.fill_limit = 1;
    const double i2 = log_uniform(0.01, 3);
    const auto inputs = {std::pair<std::string_view, double>{"f", log_uniform(5e3, 5e5)},
                         {"b", log_uniform(500, 4000)},
                         {"u", log_uniform(10, 60)},
                         {"ucm", 100},
                         {"i2", i2},
                         {"i3", log_uniform(0.005, 0.2)}};
    const Karvesto_invertor record = design(inputs, ring);
    const Construction c = on_the_bench(record, ring, conditions);
    if (!c.bench || c.bench->heat.outcome != Temperature_outcome::settled) continue;
    ++settled;
    ASSERT_TRUE(c.bench->at) << n;
    const Ring_losses& losses = c.bench->at->losses;
    EXPECT_GE(c.bench->heat.temperature_c, conditions.ambient_c) << n;
    EXPECT_GE(losses.core_loss_density_w_m3, 0.0) << n;
    EXPECT_GE(losses.core_loss_w, 0.0) << n;
    EXPECT_GE(losses.copper_loss_w, 0.0) << n;
    for (const Winding_loss& w : losses.windings) {
      EXPECT_GE(w.loss_w, 0.0) << n;
      EXPECT_GE(w.fr, 1.0) << n;
    }
    ASSERT_TRUE(c.bench->efficiency) << n;
    EXPECT_GT(*c.bench->efficiency, 0.0) << n;
    EXPECT_LE(*c.bench->efficiency, 1.0) << n;
    // At the fixed point: the rise the losses at T give is T − Ta, within the step that settled.
    // The build's depth is that of its windings, and leaves the hole it says.
    double depth = 0;
    for (const Built_winding& w : c.build.windings) depth = depth + *w.depth_mm;
    EXPECT_NEAR(depth, *c.build.build_mm, 1e-12) << n;
    EXPECT_NEAR(ring.id_mm - 2 * *c.build.build_mm, *c.build.hole_left_mm, 1e-12) << n;
    const double again = toroid_temperature_rise_k(
        losses.core_loss_w + losses.copper_loss_w,
        wound_ring_surface_cm2(ring.od_mm, ring.id_mm, ring.h_mm, *c.build.build_mm));
    EXPECT_NEAR(conditions.ambient_c + again, c.bench->heat.temperature_c, 1e-5) << n;

    // A tenth more secondary current: where the wires stay the same, its loss is not less.
    const auto more = {inputs.begin()[0],
                       inputs.begin()[1],
                       inputs.begin()[2],
                       inputs.begin()[3],
                       std::pair<std::string_view, double>{"i2", i2 * 1.1},
                       inputs.begin()[5]};
    const Construction m = on_the_bench(design(more, ring), ring, conditions);
    if (!m.bench || m.bench->heat.outcome != Temperature_outcome::settled) continue;
    const Built_winding& was = winding(c.build, Winding_role::secondary);
    const Built_winding& now = winding(m.build, Winding_role::secondary);
    if (now.wire_mm != was.wire_mm || now.strands != was.strands || now.layers != was.layers) {
      continue;
    }
    ++compared;
    const std::size_t ii = index_of(Winding_role::secondary);
    EXPECT_GE(m.bench->at->losses.windings[ii].loss_w, losses.windings[ii].loss_w) << n;
  }
  EXPECT_GT(settled, 300);  // the properties were met by enough settled rings to mean something
  EXPECT_GT(compared, 100);
}

// Every catalogue ring once, smallest first, each with the first condition it misses.
TEST(RingChoice, WorkedExampleOverTheCatalogue) {
  const std::vector<Ring_verdict> verdicts =
      rings_that_stay_cool(design(kWorked, std::nullopt), ideal_switch());
  ASSERT_EQ(verdicts.size(), kRingCatalogue.size());
  std::vector<bool> seen(kRingCatalogue.size());
  double last_od = 0;
  int pass = 0;
  std::map<Ring_miss, int> misses;
  for (const Ring_verdict& v : verdicts) {
    ASSERT_LT(v.ring, seen.size());
    EXPECT_FALSE(seen[v.ring]);
    seen[v.ring] = true;
    EXPECT_GE(kRingCatalogue[v.ring].od_mm, last_od);
    last_od = kRingCatalogue[v.ring].od_mm;
    // The verdict is the construction on the bench's.
    const Ring_core& ring = kRingCatalogue[v.ring];
    const Karvesto_invertor record = design(kWorked, ring);
    const Construction c = on_the_bench(record, ring, ideal_switch());
    if (!v.miss) {
      ++pass;
      EXPECT_EQ(record.limit(), Limit::ok);
      EXPECT_EQ(c.build.windings_fit, true);
      EXPECT_EQ(c.build.fill_ok, true);
      ASSERT_TRUE(c.bench && c.bench->at);
      EXPECT_EQ(c.bench->cool, true);
      EXPECT_EQ(v.temperature_c, c.bench->at->temperature_c);
      EXPECT_EQ(v.efficiency, c.bench->efficiency);
    } else if (*v.miss == Ring_miss::hole) {
      EXPECT_EQ(c.build.windings_fit, false) << ring.name;
    } else if (*v.miss == Ring_miss::fill) {
      EXPECT_EQ(c.build.fill_ok, false) << ring.name;
    } else if (*v.miss == Ring_miss::voltage) {
      EXPECT_TRUE(winding(c.build, Winding_role::secondary).volts_ok == false ||
                  winding(c.build, Winding_role::tertiary).volts_ok == false)
          << ring.name;
    } else if (*v.miss == Ring_miss::far) {
      ASSERT_TRUE(c.bench && c.bench->at) << ring.name;
      EXPECT_TRUE(c.bench->at->run.far) << ring.name;
    }
    if (v.miss) ++misses[*v.miss];
  }
  const auto named = [&](std::string_view name) {
    for (const Ring_verdict& v : verdicts) {
      if (kRingCatalogue[v.ring].name == name) return v;
    }
    ADD_FAILURE() << name;
    return verdicts.front();
  };
  // Under load winding II's 6.3 V comes out 7.65 V, 21 % over, on T 40/24/16 (2 turns for 1.75)
  // and III's 180 V 199.0 V, 10.6 % over: the calculation winds II and III 10 % more turns for
  // their drop, which the loads as built hardly have (III's 4.7 Ω against its 4500 Ω load), so
  // with the turns rounded up most rings miss the 10 % tolerance. 284 rings miss the voltage
  // first: the 243 that the whole turns' rounding alone put over (U2b, U3b), and 41 whose stage
  // ran far when the check was on those (22 by II, 19 by III); the stage runs far from 50 kHz on
  // the other 17; no ring passes.
  EXPECT_EQ(named("T 40/24/16").miss, Ring_miss::voltage);
  EXPECT_EQ(named("T 10/6/7").miss, Ring_miss::hole);
  EXPECT_EQ(pass, 0);
  const std::map<Ring_miss, int> expected = {{Ring_miss::hole, 120},
                                             {Ring_miss::fill, 13},
                                             {Ring_miss::voltage, 284},
                                             {Ring_miss::far, 17}};
  EXPECT_EQ(misses, expected);
}

// Each miss's margin shows the miss: the figure beyond its bound (outside the band for far), the
// winding named where the condition is a winding's; over the worked example (hole, fill, voltage,
// far; and reverse_base and rise with ube = 3 V and a loose tolerance, reverse_base without the
// clamp diode, rise at a 10 K limit), the default design (runaway), icm = 1 A (limit) and an
// unknown material (build, no margin).
TEST(RingChoice, MarginsShowTheMiss) {
  Conditions loose = ideal_switch();
  loose.voltage_tolerance = 0.25;
  loose.base_diode_share = karvesto::kNoBound;
  Conditions tight_rise = loose;
  tight_rise.rise_limit_k = 10;
  Conditions runaway_loose = ideal_switch();
  runaway_loose.voltage_tolerance = 0.2;
  Conditions unknown = ideal_switch();
  unknown.material = "N0";
  const std::initializer_list<std::pair<std::string_view, double>> ube3 = {
      {"f", 50000}, {"b", 2000}, {"u", 24}, {"ucm", 60}, {"ube", 3}};
  const std::initializer_list<std::pair<std::string_view, double>> ube2 = {
      {"f", 50000}, {"b", 2000}, {"u", 24}, {"ucm", 60}};
  const std::vector<std::pair<Karvesto_invertor, Conditions>> cases = {
      {design(kWorked, std::nullopt), ideal_switch()},
      {design(ube2, std::nullopt), loose},
      {design(ube3, std::nullopt), tight_rise},
      {design({}, std::nullopt), runaway_loose},
      {design({{"icm", 1}}, std::nullopt), ideal_switch()},
      {design(kWorked, std::nullopt), unknown}};
  std::map<Ring_miss, int> seen;
  for (const auto& [inputs, conditions] : cases) {
    for (const Ring_verdict& v : rings_that_stay_cool(inputs, conditions)) {
      if (!v.miss) {
        EXPECT_FALSE(v.margin);
        continue;
      }
      const std::string_view name = kRingCatalogue[v.ring].name;
      const Ring_miss miss = *v.miss;
      if (miss == Ring_miss::build) {
        EXPECT_FALSE(v.margin) << name;  // no material: nothing to build, no figure
        ++seen[miss];
        continue;
      }
      ASSERT_TRUE(v.margin) << name << " " << static_cast<int>(miss);
      const Miss_margin& m = *v.margin;
      ++seen[miss];
      if (miss == Ring_miss::hole) {
        EXPECT_TRUE(m.winding) << name;
        continue;
      }
      ASSERT_TRUE(m.value) << name << " " << static_cast<int>(miss);
      if (miss == Ring_miss::no_loss) continue;
      ASSERT_TRUE(m.bound) << name;
      if (miss == Ring_miss::far) {
        ASSERT_TRUE(m.bound_high) << name;
        EXPECT_TRUE(*m.value < *m.bound || *m.value > *m.bound_high) << name;
        EXPECT_EQ(*m.bound, conditions.band_low);
        EXPECT_EQ(*m.bound_high, conditions.band_high);
        continue;
      }
      EXPECT_GT(*m.value, *m.bound) << name << " " << static_cast<int>(miss);
      if (miss == Ring_miss::limit) {
        EXPECT_EQ(m.limit, inputs.limit()) << name;
      }
      if (miss == Ring_miss::rise) {
        EXPECT_EQ(*m.bound, conditions.rise_limit_k) << name;
      }
      if (miss == Ring_miss::fill) {
        EXPECT_EQ(*m.bound, conditions.fill_limit) << name;
      }
      if (miss == Ring_miss::voltage) {
        ASSERT_TRUE(m.winding && m.asked && m.tolerance) << name;
        EXPECT_TRUE(*m.winding == Winding_role::secondary || *m.winding == Winding_role::tertiary);
        EXPECT_EQ(*m.bound, *m.asked * (1 + *m.tolerance)) << name;
      }
    }
  }
  for (const Ring_miss miss :
       {Ring_miss::limit, Ring_miss::build, Ring_miss::hole, Ring_miss::fill, Ring_miss::voltage,
        Ring_miss::runaway, Ring_miss::far, Ring_miss::rise, Ring_miss::reverse_base}) {
    EXPECT_GT(seen[miss], 0) << static_cast<int>(miss);
  }
  // T 40/24/16 on the worked example: winding II first over, 7.65 V against 6.3 V + 10 %.
  const Ring_core* t40 = find_ring("T 40/24/16");
  ASSERT_NE(t40, nullptr);
  const Ring_verdict v = ring_verdict(design(kWorked, std::nullopt), *t40, 0, ideal_switch());
  ASSERT_EQ(v.miss, Ring_miss::voltage);
  ASSERT_TRUE(v.margin && v.margin->value && v.margin->bound);
  EXPECT_EQ(v.margin->winding, Winding_role::secondary);
  EXPECT_NEAR(*v.margin->value, 7.65, 0.01);
  EXPECT_DOUBLE_EQ(*v.margin->bound, 6.3 * 1.1);
}

// With ube = 3 V the drive's resistor is larger against R1 and the off base stays within ubm
// (T 40/24/16: 6.1 V with 2 V, within 5 V with 3 V), and with a tolerance of 25 % winding II
// passes where it comes out 21.5 % over under load (7.65 V for 6.3 V, above; III 10.6 %): twelve
// rings meet every condition, each as its construction on the bench shows it.
TEST(RingChoice, RingsThatPass) {
  const std::initializer_list<std::pair<std::string_view, double>> inputs = {
      {"f", 50000}, {"b", 2000}, {"u", 24}, {"ucm", 60}, {"ube", 3}};
  Conditions loose = ideal_switch();
  loose.voltage_tolerance = 0.25;
  int pass = 0;
  for (const Ring_verdict& v : rings_that_stay_cool(design(inputs, std::nullopt), loose)) {
    if (v.miss) continue;
    ++pass;
    const Ring_core& ring = kRingCatalogue[v.ring];
    const Construction c = on_the_bench(design(inputs, ring), ring, loose);
    ASSERT_TRUE(c.bench && c.bench->at) << ring.name;
    EXPECT_EQ(c.bench->cool, true) << ring.name;
    EXPECT_FALSE(c.bench->at->run.far) << ring.name;
    EXPECT_LE(c.bench->at->run.ipk_a, 3) << ring.name;
    EXPECT_EQ(c.build.base->reverse_base_ok, true) << ring.name;
    EXPECT_EQ(winding(c.build, Winding_role::secondary).volts_ok, true) << ring.name;
    EXPECT_EQ(winding(c.build, Winding_role::tertiary).volts_ok, true) << ring.name;
    EXPECT_EQ(v.temperature_c, c.bench->at->temperature_c) << ring.name;
  }
  EXPECT_EQ(pass, 12);
}

// The clamp diode as a remedy: on the worked example (ube = 2 V, the off base driven beyond ubm)
// with a 25 % tolerance, every ring whose only miss is reverse_base without the diode passes with
// it (by default, where the divider's ubr exceeds ubm), its diode fitted and its ubr the diode's
// 1 V drop; every other ring keeps its verdict and its build, and has no diode.
TEST(RingChoice, TheBaseDiodeMendsTheReverseBase) {
  Conditions with_diode = ideal_switch();
  with_diode.base_diode_share = 1;
  with_diode.voltage_tolerance = 0.25;
  Conditions without = with_diode;
  without.base_diode_share = karvesto::kNoBound;
  const Karvesto_invertor inputs = design(kWorked, std::nullopt);
  const std::vector<Ring_verdict> before = rings_that_stay_cool(inputs, without);
  const std::vector<Ring_verdict> after = rings_that_stay_cool(inputs, with_diode);
  ASSERT_EQ(before.size(), after.size());
  int mended = 0;
  for (std::size_t i = 0; i < before.size(); ++i) {
    const Ring_core& ring = kRingCatalogue[before[i].ring];
    ASSERT_EQ(before[i].ring, after[i].ring);
    const Construction c = on_the_bench(design(kWorked, ring), ring, with_diode);
    if (before[i].miss == Ring_miss::reverse_base) {
      ++mended;
      EXPECT_FALSE(after[i].miss) << ring.name;
      ASSERT_TRUE(c.build.base) << ring.name;
      EXPECT_TRUE(c.build.base->base_diode) << ring.name;
      EXPECT_EQ(c.build.base->reverse_base_v, karvesto::kBaseDiodeDropV) << ring.name;
      EXPECT_EQ(c.build.base->reverse_base_ok, true) << ring.name;
      EXPECT_GT(c.build.base->diode_current_a.value_or(0), 0) << ring.name;
      continue;
    }
    EXPECT_EQ(after[i].miss, before[i].miss) << ring.name;
    EXPECT_EQ(after[i].loss_w, before[i].loss_w) << ring.name;
    if (!before[i].miss) {
      ASSERT_TRUE(c.build.base) << ring.name;
      EXPECT_FALSE(c.build.base->base_diode) << ring.name;
      EXPECT_FALSE(c.build.base->diode_current_a) << ring.name;
    }
  }
  EXPECT_GT(mended, 0);
  // T 40/24/16: the divider's 6.11 V (above) held at 1 V; the diode carries the winding's
  // (11.5 − 1) / (200 + Rdcu) less the collector's (23.5 + 1) / 1100 through R1: 30.15 mA.
  const Construction t40 = worked_on("T 40/24/16", with_diode);
  ASSERT_TRUE(t40.build.base);
  EXPECT_TRUE(t40.build.base->base_diode);
  EXPECT_EQ(t40.build.base->reverse_base_v, 1);
  EXPECT_NEAR(*t40.build.base->diode_current_a, 0.030151, 1e-6);
  const Construction bare = worked_on("T 40/24/16", without);
  ASSERT_TRUE(bare.build.base);
  EXPECT_FALSE(bare.build.base->base_diode);
  EXPECT_NEAR(*bare.build.base->reverse_base_v, 6.108759, 1e-6);
  EXPECT_EQ(bare.build.base->reverse_base_ok, false);
}

// The causes as a face counts them: the default design (1 MHz, 3800 G) runs some rings away, and
// with icm = 1 A every ring fails the current check. Under load the default design's II comes out
// 11 % over and III 13 % (the calculation's 10 % more turns for a drop the loads as built hardly
// have), so at the default tolerance every ring that fits misses the voltage before it warms:
// a tolerance of 20 % lets them reach the bench.
TEST(RingChoice, Causes) {
  int runaway = 0;
  Conditions loose = ideal_switch();
  loose.voltage_tolerance = 0.2;
  for (const Ring_verdict& v : rings_that_stay_cool(design({}, std::nullopt), loose)) {
    if (v.miss == Ring_miss::runaway) {
      ++runaway;
      EXPECT_FALSE(v.temperature_c || v.efficiency || v.loss_w);
    }
  }
  EXPECT_GT(runaway, 0);
  for (const Ring_verdict& v :
       rings_that_stay_cool(design({{"icm", 1}}, std::nullopt), ideal_switch())) {
    EXPECT_EQ(v.miss, Ring_miss::limit);
  }
  Conditions unknown = ideal_switch();
  unknown.material = "N0";
  for (const Ring_verdict& v : rings_that_stay_cool(design(kWorked, std::nullopt), unknown)) {
    EXPECT_TRUE(v.miss == Ring_miss::build || v.miss == Ring_miss::limit);
  }
}

}  // namespace
