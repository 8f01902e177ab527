// The wound ring's temperature: its surface and the toroid estimate worked by hand, and the
// search for the temperature its losses give at each of its ends — settling at the lowest
// equilibrium, runaway below the limit, no loss at all, and losses that have no value.
#include "model/physics/thermal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

using karvesto::kRunawayTemperatureC;
using karvesto::Loss_at_temperature;
using karvesto::Ring_temperature;
using karvesto::runaway_limit_c;
using karvesto::settle_temperature;
using karvesto::stays_cool;
using karvesto::Temperature_outcome;
using karvesto::toroid_temperature_rise_k;
using karvesto::wound_ring_surface_cm2;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// A = (π/2)(ODw² − IDw²) + π (ODw + IDw) Hw, mm² / 100:
//   T 40/24/16 bare: (π/2)(1600 − 576) + π × 64 × 16 = 512π + 1024π = 1536π = 4825.486 mm²
//                    = 48.25486 cm²;
//   wound to t = 1 mm (42/22/18): (π/2)(1764 − 484) + π × 64 × 18 = 640π + 1152π = 1792π
//                    = 5629.734 mm² = 56.29734 cm²
//   (the outer and inner cylinders' sum ODw + IDw stays 64: the build adds outside what it takes
//   from the hole).
TEST(WoundRingSurface, HandWorked) {
  EXPECT_NEAR(wound_ring_surface_cm2(40.0, 24.0, 16.0, 0.0), 15.36 * kPi, 1e-12);
  EXPECT_NEAR(wound_ring_surface_cm2(40.0, 24.0, 16.0, 1.0), 17.92 * kPi, 1e-12);
  EXPECT_NEAR(wound_ring_surface_cm2(40.0, 24.0, 16.0, 1.0), 56.29734, 1e-5);
}

// ΔT = (P[mW] / A[cm²])^0.833:
//   1000 mW on 10 cm²: 100^0.833 = 10^1.666 = 46.3447 K;
//   1 W on T 40/24/16 wound to 1 mm: (1000 / 56.29734)^0.833 = 17.762828^0.833
//   = e^(0.833 × 2.8771080) = e^2.3966310 = 10.986101 K;
//   1 W on 1 cm²: 1000^0.833 = 10^2.499 = 315.5005 K; no loss, no rise.
TEST(ToroidRise, HandWorked) {
  struct Case {
    double loss_w, surface_cm2, rise_k;
  };
  const Case cases[] = {
      {1.0, 10.0, 46.344692},
      {1.0, 17.92 * kPi, 10.986101},
      {1.0, 1.0, 315.500462},
      {0.0, 10.0, 0.0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(toroid_temperature_rise_k(c.loss_w, c.surface_cm2), c.rise_k, 1e-6)
        << c.loss_w << " W on " << c.surface_cm2 << " cm2";
  }
}

// Losses P = A × ΔT^(1/0.833) / 1000 W on A = 10 cm² give the rise ΔT(T) chosen, so that
// g(T) = Ta + ΔT(T) − T is drawn as wished.
Loss_at_temperature losses_for_rise(double (*rise)(double)) {
  return [rise](double t) -> std::optional<double> {
    const double r = rise(t);
    if (r < 0.0) return std::nullopt;
    return 10.0 * std::pow(r, 1.0 / 0.833) / 1000.0;
  };
}

// A loss that does not change with the temperature: 1 W on 10 cm² from 40 °C, g(T) = 86.344692 − T.
// The scan: 40 (g 46.34), steps of 20 K to 80 (g 6.344692; the secant's zero 6.34 K on, the step
// 1.25 times that: 87.930865, g −1.586173); Brent's secant on the straight g lands on 86.344692:
// 5 evaluations. No loss at all settles at once on
// the ambient. A loss that grows with the temperature like copper's,
// P = 1 W × (1 + 0.004041 (T − 20)), on 56.29734 cm² from 40 °C:
//   g(40) = (1080.820 / 56.29734)^0.833 = 19.198420^0.833 = 11.720878, g(50) = 40 + 12.146... − 50
//   = 2.147, …: each fixed-point step moves 0.036 times the last (ΔT's slope there), to the
//   equilibrium T = 40 + ΔT(P(T)) at 52.163228 °C.
TEST(SettleTemperature, SettlesAtTheLowestEquilibrium) {
  const Ring_temperature steady = settle_temperature(
      40.0, kRunawayTemperatureC, 10.0, [](double) { return std::optional<double>(1.0); });
  EXPECT_EQ(steady.outcome, Temperature_outcome::settled);
  EXPECT_NEAR(steady.temperature_c, 86.344692, 1e-6);
  EXPECT_NEAR(steady.rise_k, 46.344692, 1e-6);
  EXPECT_EQ(steady.loss_w, 1.0);
  EXPECT_EQ(steady.steps, 5);

  const Ring_temperature idle = settle_temperature(
      40.0, kRunawayTemperatureC, 10.0, [](double) { return std::optional<double>(0.0); });
  EXPECT_EQ(idle.outcome, Temperature_outcome::settled);
  EXPECT_EQ(idle.temperature_c, 40.0);
  EXPECT_EQ(idle.rise_k, 0.0);
  EXPECT_EQ(idle.steps, 1);

  const auto copper = [](double t) { return std::optional<double>(1.0 + 0.004041 * (t - 20.0)); };
  const Ring_temperature warm = settle_temperature(40.0, kRunawayTemperatureC, 17.92 * kPi, copper);
  ASSERT_EQ(warm.outcome, Temperature_outcome::settled);
  EXPECT_NEAR(warm.temperature_c, 52.163228, 1e-6);
  EXPECT_NEAR(warm.temperature_c,
              40.0 + toroid_temperature_rise_k(*copper(warm.temperature_c), 17.92 * kPi), 1e-6);
  EXPECT_EQ(warm.loss_w, *copper(warm.temperature_c));
  EXPECT_LE(warm.steps, 10);
}

// Equilibria the fixed-point steps T ← Ta + ΔT(P(T)) miss or take long over, each found:
// - like T 16/9.6/6.3 at 200 kHz (the ferrite loses less as it warms towards its loss minimum,
//   then more): ΔT = 143 − 3.2 x + 0.03 x², x = T − 40, so T ↦ 40 + ΔT falls from 183 °C at 40 °C
//   to 99 °C at 100 °C, and g = 143 − 4.2 x + 0.03 x² is zero at x = (4.2 − √(17.64 − 17.16))
//   / 0.06 = (4.2 − 0.6928203) / 0.06 = 58.452995 (T = 98.452995 °C, the ring's equilibrium) and at
//   121.547005 °C (unstable: above it the ring runs away). The first fixed-point step lands at
//   183 °C and the next at 338.87 °C: the old search called it runaway.
// - three equilibria, g = −(T − 55)(T − 62)(T − 68) / 100 (ΔT = T − 40 + g, 92.4 K at 40 °C): the
//   lowest, 55 °C, is the one a ring warming from the ambient stops at; the first fixed-point step
//   lands at 132.4 °C.
// - an equilibrium the fixed-point steps swing away from, ΔT = 40 + 10 tanh(−1.2 (T − 80) / 10)
//   (T ↦ 40 + ΔT has slope −1.2 at 80 °C): in the ring's own warming, dT/dt has the sign of g,
//   which falls through zero at 80 °C, so the ring settles there; only the discrete steps leave it.
// - a slow approach, ΔT = 20 + 0.95 (T − 60): each fixed-point step 0.95 times the last, 271 of
//   them to come within 1e-6 K; the secant's steps bracket 60 °C at the fourth evaluation.
TEST(SettleTemperature, EquilibriaTheFixedPointStepsMiss) {
  struct Case {
    const char* what;
    double (*rise)(double);
    double t_c;
    int most_steps;
  };
  const Case cases[] = {
      {"falling then rising",
       [](double t) {
         const double x = t - 40.0;
         return 143.0 - 3.2 * x + 0.03 * (x * x);
       },
       98.452995, 20},
      {"three equilibria",
       [](double t) { return t - 40.0 - (t - 55.0) * (t - 62.0) * (t - 68.0) / 100.0; }, 55.0, 20},
      {"swinging", [](double t) { return 40.0 + 10.0 * std::tanh(-1.2 * (t - 80.0) / 10.0); }, 80.0,
       20},
      {"slow", [](double t) { return 20.0 + 0.95 * (t - 60.0); }, 60.0, 12},
  };
  for (const Case& c : cases) {
    const Ring_temperature result =
        settle_temperature(40.0, kRunawayTemperatureC, 10.0, losses_for_rise(c.rise));
    ASSERT_EQ(result.outcome, Temperature_outcome::settled) << c.what;
    EXPECT_NEAR(result.temperature_c, c.t_c, 2e-6) << c.what;
    EXPECT_LE(result.steps, c.most_steps) << c.what;
  }
}

// Runaway: no equilibrium up to the limit, 200 °C or a lower Curie point. A constant loss whose
// rise is 159.9 K from 40 °C settles at 199.9 °C; one of 160.1 K runs away, given at 200 °C.
// P = A × (ΔT)^(1/0.833) / 1000 on 10 cm²: 159.9 K: 159.9^1.2004802 = 442.2587 mW/cm² → 4.422587 W;
// 160.1 K → 4.429229 W. 1 W on 10 cm² (46.344692 K: 86.344692 °C) settles below a limit of 90 °C
// and runs away under one of 80 °C (a ferrite whose Curie point is 80 °C). 1 W on 1 cm² (315.5 K),
// an infinite loss, and a loss that grows faster than the rise can shed it, P = 0.5 W ×
// e^((T − 40) / 20) on 10 cm², run away; an ambient above the limit is there at once, nothing
// evaluated.
TEST(SettleTemperature, RunawayWithoutAnEquilibriumBelowTheLimit) {
  const auto constant = [](double watts) {
    return [watts](double) { return std::optional<double>(watts); };
  };
  const Ring_temperature below = settle_temperature(40.0, 200.0, 10.0, constant(4.422587));
  EXPECT_EQ(below.outcome, Temperature_outcome::settled);
  EXPECT_NEAR(below.temperature_c, 199.9, 1e-4);
  const Ring_temperature under_curie = settle_temperature(40.0, 90.0, 10.0, constant(1.0));
  EXPECT_EQ(under_curie.outcome, Temperature_outcome::settled);
  EXPECT_NEAR(under_curie.temperature_c, 86.344692, 1e-6);

  struct Case {
    const char* what;
    double ambient_c, limit_c, surface_cm2;
    Loss_at_temperature loss;
    double t_c;
  };
  const Case cases[] = {
      {"160.1 K", 40.0, 200.0, 10.0, constant(4.429229), 200.0},
      {"over a Curie point of 80 C", 40.0, runaway_limit_c(80.0), 10.0, constant(1.0), 80.0},
      {"1 W on 1 cm2", 40.0, 200.0, 1.0, constant(1.0), 200.0},
      {"infinite loss", 40.0, 200.0, 10.0, constant(kInf), 200.0},
      {"growing loss", 40.0, 200.0, 10.0,
       [](double t) { return std::optional<double>(0.5 * std::exp((t - 40.0) / 20.0)); }, 200.0},
      {"hot ambient", 201.0, 200.0, 10.0, constant(0.0), 201.0},
      {"a limit above 200 C", 40.0, 300.0, 10.0, constant(4.429229), 200.0},
      {"a NaN limit", 40.0, kNaN, 10.0, constant(4.429229), 200.0},
  };
  for (const Case& c : cases) {
    const Ring_temperature result =
        settle_temperature(c.ambient_c, c.limit_c, c.surface_cm2, c.loss);
    EXPECT_EQ(result.outcome, Temperature_outcome::runaway) << c.what;
    EXPECT_EQ(result.temperature_c, c.t_c) << c.what;
  }
  EXPECT_EQ(settle_temperature(201.0, 200.0, 10.0, constant(0.0)).steps, 0);
  EXPECT_EQ(runaway_limit_c(210.0), 200.0);
  EXPECT_EQ(runaway_limit_c(130.0), 130.0);
}

// Losses without a value: none at the ambient (no range holds the frequency from the start), a
// negative or a NaN loss, a NaN surface: no loss at the ambient, the first evaluation. Losses that
// end as the ring warms, 1 W on 10 cm² below 60 °C and none from there (the frequency the stage
// runs at leaves the material's ranges): the scan's step from 50 to 60 °C finds none, and bisects
// back to where they end, 60 °C. Ending at 87 °C instead, just past the equilibrium 86.344692 °C:
// the scan's step from 80 lands at 87.93 (none), the bisection finds g below zero at 86.96 before
// the end, and Brent settles at the equilibrium.
TEST(SettleTemperature, NoLossWhereTheLossesHaveNoValue) {
  struct Case {
    const char* what;
    double surface_cm2;
    Loss_at_temperature loss;
    double at_c;
  };
  const Case cases[] = {
      {"none at all", 10.0, [](double) { return std::optional<double>(); }, 40.0},
      {"negative", 10.0, [](double) { return std::optional<double>(-0.1); }, 40.0},
      {"NaN", 10.0, [](double) { return std::optional<double>(kNaN); }, 40.0},
      {"NaN surface", kNaN, [](double) { return std::optional<double>(1.0); }, 40.0},
      {"none when warm", 10.0,
       [](double t) { return t < 60.0 ? std::optional<double>(1.0) : std::nullopt; }, 60.0},
  };
  for (const Case& c : cases) {
    const Ring_temperature result = settle_temperature(40.0, 200.0, c.surface_cm2, c.loss);
    EXPECT_EQ(result.outcome, Temperature_outcome::no_loss) << c.what;
    EXPECT_NEAR(result.temperature_c, c.at_c, 1e-6) << c.what;
    if (c.at_c == 40.0) {
      EXPECT_EQ(result.steps, 1) << c.what;
    }
  }
  const Ring_temperature just_past = settle_temperature(40.0, 200.0, 10.0, [](double t) {
    return t < 87.0 ? std::optional<double>(1.0) : std::nullopt;
  });
  EXPECT_EQ(just_past.outcome, Temperature_outcome::settled);
  EXPECT_NEAR(just_past.temperature_c, 86.344692, 1e-6);
}

// Stays cool: settled and a rise at or below the limit.
TEST(StaysCool, SettledWithinTheLimit) {
  struct Case {
    Temperature_outcome outcome;
    double rise_k, limit_k;
    bool cool;
  };
  const Case cases[] = {
      {Temperature_outcome::settled, 39.9, 40.0, true},
      {Temperature_outcome::settled, 40.0, 40.0, true},
      {Temperature_outcome::settled, 40.1, 40.0, false},
      {Temperature_outcome::runaway, 10.0, 40.0, false},
      {Temperature_outcome::no_loss, 0.0, 40.0, false},
  };
  for (const Case& c : cases) {
    const Ring_temperature t{c.outcome, 40.0 + c.rise_k, c.rise_k, 1.0, 3};
    EXPECT_EQ(stays_cool(t, c.limit_k), c.cool) << "rise " << c.rise_k;
  }
}

}  // namespace
