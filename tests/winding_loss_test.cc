// The copper of the windings: skin depth, DC resistance, Dowell's factor at one frequency and over
// the square wave's harmonics, each against numbers worked by hand, and the factor at the edges
// of its ways of evaluation.
#include "model/physics/winding_loss.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "model/physics/copper.h"

using karvesto::copper_resistivity;
using karvesto::dowell_delta;
using karvesto::dowell_factor;
using karvesto::dowell_square_wave_factor;
using karvesto::kSquareWaveHighestHarmonic;
using karvesto::skin_depth_m;
using karvesto::Winding_copper;
using karvesto::winding_dc_resistance_ohm;
using karvesto::Winding_loss;
using karvesto::winding_loss;

namespace {

constexpr double kPi = std::numbers::pi;

// δ = √(ρ / (π f μ0)) at 50 kHz, 20 °C: π × 50,000 × 1.25663706212e-6 = 0.1973920881,
// 1.678e-8 / 0.1973920881 = 8.500847303e-8, √ = 2.915621255e-4 m = 0.2916 mm. At 100 °C
// ρ = 1.678e-8 × (1 + 0.004041 × 80) = 1.678e-8 × 1.32328 = 2.22046384e-8 Ω·m and
// δ = √(2.22046384e-8 / 0.1973920881) = √1.12490012e-7 = 3.3539531e-4 m.
TEST(SkinDepth, CopperAt50kHz) {
  EXPECT_NEAR(skin_depth_m(20.0, 50000.0), 2.915621255e-4, 1e-13);
  EXPECT_NEAR(skin_depth_m(20.0, 50000.0) * 1000.0, 0.2916, 5e-5);
  EXPECT_NEAR(copper_resistivity(100.0), 2.22046384e-8, 1e-16);
  EXPECT_NEAR(skin_depth_m(100.0, 50000.0), 3.3539531e-4, 1e-11);
}

// Rdc = ρ(T) × (turns × MLT / 1000) / (strands × π d² / 4 / 10⁶).
//   10 turns × 50 mm = 0.5 m of 0.5 mm wire: A = π × 0.25 / 4 = 0.1963495 mm² = 1.963495e-7 m²,
//   at 20 °C 1.678e-8 × 0.5 / 1.963495e-7 = 0.04272992 Ω; at 100 °C × 1.32328 = 0.05654365 Ω.
//   Four strands of 0.25 mm have the same copper (4 × π × 0.0625 / 4 = 0.1963495 mm²): the same.
//   Twice the turns, twice the resistance; half the diameter, four times.
TEST(WindingResistance, HandWorked) {
  struct Case {
    double t_c, turns, mlt_mm, strands, d_mm;
    double ohm;
  };
  const Case cases[] = {
      {20.0, 10.0, 50.0, 1.0, 0.5, 0.04272992},  {100.0, 10.0, 50.0, 1.0, 0.5, 0.05654365},
      {20.0, 10.0, 50.0, 4.0, 0.25, 0.04272992}, {20.0, 20.0, 50.0, 1.0, 0.5, 0.08545984},
      {20.0, 10.0, 50.0, 1.0, 0.25, 0.17091968},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(winding_dc_resistance_ohm(c.t_c, c.turns, c.mlt_mm, c.strands, c.d_mm), c.ohm,
                c.ohm * 1e-7)
        << c.t_c << " °C, " << c.turns << " turns, " << c.strands << " x " << c.d_mm << " mm";
  }
}

// Dowell's factor at one frequency (these reference values are the single-frequency Fr, not the
// square wave's sum; the sums are pinned below):
//   Δ = 1: (sinh 2 + sin 2) / (cosh 2 − cos 2) = (3.6268604 + 0.9092974) / (3.7621957 + 0.4161468)
//          = 4.5361578 / 4.1783425 = 1.0856357;
//          (sinh 1 − sin 1) / (cosh 1 + cos 1) = (1.1752012 − 0.8414710) / (1.5430806 + 0.5403023)
//          = 0.3337302 / 2.0833829 = 0.1601867;
//     m = 1: 1 × 1.0856357                         = 1.0856357
//     m = 2: 1 × (1.0856357 + 2 × 0.1601867)       = 1.4060091
//     m = 3: 1 × (1.0856357 + 16/3 × 0.1601867)    = 1.9399647
//   Δ = 2: (sinh 4 + sin 4) / (cosh 4 − cos 4)
//          = (27.2899172 − 0.7568025) / (27.3082328 + 0.6536436) = 26.5331147 / 27.9618765
//          = 0.9489032;
//          (sinh 2 − sin 2) / (cosh 2 + cos 2) = 2.7175630 / 3.3460489 = 0.8121707;
//     m = 3: 2 × (0.9489032 + 16/3 × 0.8121707)    = 2 × 5.2804805 = 10.5609610
TEST(DowellFactor, SingleFrequencyHandWorked) {
  struct Case {
    double delta, layers, fr;
  };
  const Case cases[] = {
      {1.0, 1.0, 1.0856357},
      {1.0, 2.0, 1.4060091},
      {1.0, 3.0, 1.9399647},
      {2.0, 3.0, 10.5609610},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(dowell_factor(c.delta, c.layers), c.fr, 1e-7)
        << "delta " << c.delta << ", m " << c.layers;
  }
}

// Over the square wave: Σ 8/(π² n²) Fr(Δ √n, m) / Σ 8/(π² n²), n = 1, 3, …, 99; the weights sum to
// 0.9959472877. For Δ = 1, m = 1 the first terms are
//   n = 1: 0.8105695 × Fr(1)     = 0.8105695 × 1.0856357 = 0.8799832
//   n = 3: 0.0900633 × Fr(√3)    = 0.0900633 × 1.5994531 = 0.1440520
//   n = 5: 0.0324228 × Fr(√5)    = 0.0324228 × 2.1740567 = 0.0704890
//   n = 7 … 99 together                                  = 0.2488331
// so Fr_sq = 1.3433572 / 0.9959472877 = 1.3488235, a quarter above the fundamental's 1.0856.
// The others, summed alike: (1, 2) 2.4644711, (1, 3) 4.3238836, (2, 3) 14.8229891.
TEST(DowellFactor, SquareWaveSumsTheHarmonics) {
  struct Case {
    double delta, layers, fr;
  };
  const Case cases[] = {
      {1.0, 1.0, 1.3488235},
      {1.0, 2.0, 2.4644711},
      {1.0, 3.0, 4.3238836},
      {2.0, 3.0, 14.8229891},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(dowell_square_wave_factor(c.delta, c.layers), c.fr, 1e-7)
        << "delta " << c.delta << ", m " << c.layers;
  }
}

// The weights and the √n, checked where the factor has a closed form.
//   Small Δ: Fr(Δ, m) = 1 + (5m² − 1)/45 × Δ⁴ + O(Δ⁸), so with Δ √n the sum gives
//     Fr_sq − 1 = (5m² − 1)/45 × Δ⁴ × Σ w n² / Σ w,  Σ w n² = 50 × 8/π² (each term is 8/π²),
//     Σ w n² / Σ w = 40.532847 / 0.9959472877 = 40.693392;
//     Δ = 0.01, m = 1: 4/45 × 1e-8 × 40.693392 = 3.6171904e-8 (the O(Δ⁸) term: −1.3e-6 of it),
//     m = 3: 44/45 × 1e-8 × 40.693392 = 3.9789095e-7.
//   Large Δ (every Δ √n above 50): Fr(Δ, m) = Δ (1 + 2(m² − 1)/3), so
//     Fr_sq = Δ (1 + 2(m² − 1)/3) × Σ n^−1.5 / Σ n^−2 = Δ (…) × 1.5887624 / 1.2287007
//     Δ = 60, m = 1: 60 × 1.2930427 = 77.582559; m = 3: 60 × 19/3 × 1.2930427 = 491.35621.
TEST(DowellFactor, SquareWaveAtItsLimits) {
  EXPECT_NEAR(dowell_square_wave_factor(0.01, 1.0) - 1.0, 3.6171904e-8, 3.6171904e-8 * 1e-5);
  EXPECT_NEAR(dowell_square_wave_factor(0.01, 3.0) - 1.0, 3.9789095e-7, 3.9789095e-7 * 1e-5);
  EXPECT_NEAR(dowell_square_wave_factor(60.0, 1.0), 77.582559, 1e-5);
  EXPECT_NEAR(dowell_square_wave_factor(60.0, 3.0), 491.35621, 1e-4);
  EXPECT_EQ(dowell_square_wave_factor(0.0, 5.0), 1.0);  // DC
}

// The four ways the factor is evaluated meet without a step: the Taylor expansion below
// Δ = 1e-4, the power series below Δ = 1.5, the formula, and its limit above Δ = 50; and sinh,
// which overflows above Δ ≈ 355, is never asked there.
TEST(DowellFactor, WaysOfEvaluationMeet) {
  for (double layers : {1.0, 2.0, 7.0, 40.0}) {
    for (double edge : {1e-4, 1.5, 50.0}) {
      const double below = dowell_factor(std::nextafter(edge, 0.0), layers);
      const double above = dowell_factor(std::nextafter(edge, 1e9), layers);
      EXPECT_NEAR(below, above, above * 1e-14) << "edge " << edge << ", m " << layers;
    }
    EXPECT_EQ(dowell_factor(0.0, layers), 1.0);
    EXPECT_EQ(dowell_factor(1e-300, layers), 1.0);
    const double far = dowell_factor(1000.0, layers);
    EXPECT_TRUE(std::isfinite(far)) << "m " << layers;
    EXPECT_NEAR(far, 1000.0 * (1.0 + 2.0 * (layers * layers - 1.0) / 3.0), far * 1e-15);
  }
  EXPECT_TRUE(std::isfinite(dowell_square_wave_factor(400.0, 3.0)));
}

// Fr is at least 1 for every Δ and every whole number of layers, and grows with the layers.
TEST(DowellFactor, NeverBelowOneAndGrowsWithLayers) {
  for (double delta = 0.0; delta <= 60.0; delta += 0.0625) {
    double previous = 0.0;
    for (double layers = 1.0; layers <= 12.0; layers += 1.0) {
      const double fr = dowell_factor(delta, layers);
      EXPECT_GE(fr, 1.0) << "delta " << delta << ", m " << layers;
      EXPECT_GE(fr, previous) << "delta " << delta << ", m " << layers;
      previous = fr;
    }
  }
}

// Δ of round wire: (π/4)^0.75 × (d/δ) × √η. 0.5 mm wire at 50 kHz, 20 °C, η = 0.8:
//   (π/4)^0.75 = 0.8342907, d/δ = 0.5 / 0.2915621 = 1.7149004, √0.8 = 0.8944272,
//   Δ = 0.8342907 × 1.7149004 × 0.8944272 = 1.2796798.
// That winding, 10 turns × 50 mm, two layers, 1.5 A r.m.s.:
//   Fr_sq(1.2796798, 2): n = 1: 0.8105695 × 2.0229121 = 1.6397108, n = 3: 0.0900633 × 6.2483882
//   = 0.5627503, n = 5: 0.0324228 × 9.0498646 = 0.2934218, n = 7: 0.0165422 × 10.745098
//   = 0.1777479, n = 9 … 99: 0.7949082; 3.4685390 / 0.9959472877 = 3.4826532;
//   Rdc = 0.04272992 Ω (above); P = 3.4826532 × 0.04272992 × 2.25 = 0.3348304 W.
// At DC the factor is 1: P = 0.04272992 × 2.25 = 0.09614232 W. Without current, nothing.
TEST(WindingLoss, HandWorkedWinding) {
  EXPECT_NEAR(dowell_delta(0.5, 0.2915621255, 0.8), 1.2796798, 1e-7);

  const Winding_copper winding{10.0, 50.0, 1.0, 0.5, 2.0, 0.8, 1.5};
  const Winding_loss at_50k = winding_loss(winding, 20.0, 50000.0);
  EXPECT_NEAR(at_50k.rdc_ohm, 0.04272992, 1e-8);
  EXPECT_NEAR(at_50k.fr, 3.4826532, 1e-7);
  EXPECT_NEAR(at_50k.loss_w, 0.3348304, 1e-7);

  const Winding_loss at_dc = winding_loss(winding, 20.0, 0.0);
  EXPECT_EQ(at_dc.fr, 1.0);
  EXPECT_NEAR(at_dc.loss_w, 0.09614232, 1e-8);

  Winding_copper idle = winding;
  idle.current_a = 0.0;
  EXPECT_EQ(winding_loss(idle, 20.0, 50000.0).loss_w, 0.0);
}

}  // namespace

// The square wave's factor sums the harmonics below Δ √n = 1.5 through the series' moments and
// the rest one by one; it must be the plain weighted sum of Fr(Δ √n) over n = 1, 3, …, 99 (the
// definition, written out here) for every Δ, wherever the split between the two falls, and for
// one layer and many.
TEST(DowellFactor, SquareWaveSumAsDefined) {
  double weights = 0.0;
  for (int n = 1; n <= kSquareWaveHighestHarmonic; n += 2) {
    weights += 8.0 / (std::numbers::pi * std::numbers::pi * (n * n));
  }
  for (double layers : {1.0, 2.0, 5.0, 30.0}) {
    for (double delta = 1e-3; delta < 60.0; delta *= 1.07) {
      double sum = 0.0;
      for (int n = 1; n <= kSquareWaveHighestHarmonic; n += 2) {
        sum += 8.0 / (std::numbers::pi * std::numbers::pi * (n * n)) *
               dowell_factor(delta * std::sqrt(static_cast<double>(n)), layers);
      }
      const double plain = sum / weights;
      EXPECT_NEAR(dowell_square_wave_factor(delta, layers), plain, plain * 1e-13)
          << "delta " << delta << ", m " << layers;
    }
  }
}
