// The wound ring's temperature: its surface and the toroid estimate worked by hand, and the
// iteration to the temperature its losses give at each of its ends — settling, runaway, no loss
// at all, losses that have no value, and losses that make it swing.
#include "model/physics/thermal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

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

// A loss that does not change with the temperature settles at the second step: 1 W on 10 cm² from
// 40 °C gives 40 + 46.344692 = 86.344692 °C at the first, the same at the second (moved 0 K).
// No loss at all settles at once on the ambient. A loss that grows with the temperature like
// copper's, P = 1 W × (1 + 0.004041 (T − 20)), on 56.29734 cm² from 40 °C:
//   T1 = 40 + (1080.820 / 56.29734)^0.833 = 40 + 19.198420^0.833 = 40 + 11.720878 = 51.720878,
//   T2 = 40 + (1128.184 / 56.29734)^0.833 = 40 + 20.039740^0.833 = 52.147198,
//   T3 = 52.162647, T4 = 52.163207, …: each step moves 0.036 times the last (ΔT's slope there),
//   to the fixed point T = 40 + ΔT(P(T)) at 52.163228 °C; plain steps would come within 1e-6 K at
//   the sixth (which moves it 7.3e-7 K). The moves 11.720878, 0.426320, 0.015449 contract steadily
//   (ratios 0.0364, 0.0362), so Aitken's extrapolation T3 + 0.015449 × 0.0362 / (1 − 0.0362)
//   = 52.163228 follows them; its step moves less than 1e-6 K but comes right after the jump, and
//   the next, smaller still, settles: the fifth evaluation.
TEST(SettleTemperature, SettlesAtTheFixedPoint) {
  const Ring_temperature steady =
      settle_temperature(40.0, 10.0, [](double) { return std::optional<double>(1.0); });
  EXPECT_EQ(steady.outcome, Temperature_outcome::settled);
  EXPECT_NEAR(steady.temperature_c, 86.344692, 1e-6);
  EXPECT_NEAR(steady.rise_k, 46.344692, 1e-6);
  EXPECT_EQ(steady.loss_w, 1.0);
  EXPECT_EQ(steady.steps, 2);

  const Ring_temperature idle =
      settle_temperature(40.0, 10.0, [](double) { return std::optional<double>(0.0); });
  EXPECT_EQ(idle.outcome, Temperature_outcome::settled);
  EXPECT_EQ(idle.temperature_c, 40.0);
  EXPECT_EQ(idle.rise_k, 0.0);
  EXPECT_EQ(idle.steps, 1);

  const auto copper = [](double t) { return std::optional<double>(1.0 + 0.004041 * (t - 20.0)); };
  const Ring_temperature warm = settle_temperature(40.0, 17.92 * kPi, copper);
  ASSERT_EQ(warm.outcome, Temperature_outcome::settled);
  EXPECT_NEAR(warm.temperature_c, 52.163228, 1e-6);
  EXPECT_NEAR(warm.temperature_c,
              40.0 + toroid_temperature_rise_k(*copper(warm.temperature_c), 17.92 * kPi), 1e-6);
  EXPECT_EQ(warm.steps, 5);
}

// Runaway: any step above 200 °C. A constant loss whose rise is 159.9 K from 40 °C settles at
// 199.9 °C; one of 160.1 K runs away at the first step. P = A × (ΔT)^(1/0.833) / 1000 on 10 cm²:
//   159.9 K: 159.9^1.2004802 = 442.2587 mW/cm² → 4.422587 W; 160.1 K → 4.429229 W.
// 1 W on 1 cm² (315.5 K) and an infinite loss run away at once; a loss that grows faster than the
// rise can shed it, P = 0.5 W × e^((T − 40) / 20) on 10 cm², climbs for some steps, then runs away;
// an ambient above 200 °C is there without any loss.
TEST(SettleTemperature, RunawayAbove200) {
  const auto constant = [](double watts) {
    return [watts](double) { return std::optional<double>(watts); };
  };
  const Ring_temperature below = settle_temperature(40.0, 10.0, constant(4.422587));
  EXPECT_EQ(below.outcome, Temperature_outcome::settled);
  EXPECT_NEAR(below.temperature_c, 199.9, 1e-4);

  struct Case {
    const char* what;
    double ambient_c, surface_cm2;
    Loss_at_temperature loss;
    int steps;  // 0: more than one, not pinned
  };
  const Case cases[] = {
      {"160.1 K", 40.0, 10.0, constant(4.429229), 1},
      {"1 W on 1 cm2", 40.0, 1.0, constant(1.0), 1},
      {"infinite loss", 40.0, 10.0, constant(kInf), 1},
      {"growing loss", 40.0, 10.0,
       [](double t) { return std::optional<double>(0.5 * std::exp((t - 40.0) / 20.0)); }, 0},
      {"hot ambient", 201.0, 10.0, constant(0.0), 1},
  };
  for (const Case& c : cases) {
    const Ring_temperature result = settle_temperature(c.ambient_c, c.surface_cm2, c.loss);
    EXPECT_EQ(result.outcome, Temperature_outcome::runaway) << c.what;
    EXPECT_GT(result.temperature_c, kRunawayTemperatureC) << c.what;
    if (c.steps > 0) {
      EXPECT_EQ(result.steps, c.steps) << c.what;
    } else {
      EXPECT_GT(result.steps, 1) << c.what;
    }
  }
}

// Losses without a value: none at the ambient (no range holds the frequency from the start), none
// once the ring warms (at 86.344692 °C, the second step, as when the frequency the stage runs at
// leaves the material's ranges as it warms), a negative or a NaN loss.
TEST(SettleTemperature, NoLossWhereTheLossesHaveNoValue) {
  struct Case {
    const char* what;
    Loss_at_temperature loss;
    double at_c;
    int steps;
  };
  const Case cases[] = {
      {"none at all", [](double) { return std::optional<double>(); }, 40.0, 1},
      {"none when warm",
       [](double t) { return t < 60.0 ? std::optional<double>(1.0) : std::nullopt; }, 86.344692, 2},
      {"negative", [](double) { return std::optional<double>(-0.1); }, 40.0, 1},
      {"NaN", [](double) { return std::optional<double>(kNaN); }, 40.0, 1},
  };
  for (const Case& c : cases) {
    const Ring_temperature result = settle_temperature(40.0, 10.0, c.loss);
    EXPECT_EQ(result.outcome, Temperature_outcome::no_loss) << c.what;
    EXPECT_NEAR(result.temperature_c, c.at_c, 1e-6) << c.what;
    EXPECT_EQ(result.steps, c.steps) << c.what;
  }
}

// Losses that fall off a cliff as the ring warms (1 W below 60 °C, none above) make the steps
// swing between 40 and 86.3 °C for ever: after kMaxTemperatureSteps it is unsettled. A NaN
// surface never settles either.
TEST(SettleTemperature, UnsettledAfterTheLastStep) {
  const Ring_temperature swinging = settle_temperature(
      40.0, 10.0, [](double t) { return std::optional<double>(t < 60.0 ? 1.0 : 0.0); });
  EXPECT_EQ(swinging.outcome, Temperature_outcome::unsettled);
  EXPECT_EQ(swinging.steps, kMaxTemperatureSteps);

  const Ring_temperature nan_surface =
      settle_temperature(40.0, kNaN, [](double) { return std::optional<double>(1.0); });
  EXPECT_EQ(nan_surface.outcome, Temperature_outcome::unsettled);
}

// Aitken's extrapolation never settles what the plain steps would not, and leaves alone what they
// do slowly. Losses P = A × ΔT^(1/0.833) / 1000 W on A = 10 cm² give the rise ΔT chosen, so from
// Ta = 40 °C the steps are T ← g(T) = 40 + ΔT(T):
// - g(T) = 80 + 10 tanh(−1.2 (T − 80) / 10): the fixed point 80 °C has slope −1.2, so the plain
//   steps leave it for the swing between about 73.4 and 86.6 °C (a = 10 tanh(0.12 a), a ≈ 6.6)
//   and never settle. The first moves 49.99, −18.33, 15.94 look like a contracting swing (ratios
//   −0.37, −0.87), so the extrapolation jumps to about 80.2 °C, near the repelling point; the
//   steps from there grow, and the run stays unsettled.
// - g(T) = 60 + 0.95 (T − 60): T1 = 41, each move 0.95 times the last (above kMoveRatioForAitken),
//   so nothing is extrapolated and it settles as the plain steps do, at the first move below
//   1e-6 K: 0.95^(k−1) < 1e-6 first at k = 271.
TEST(SettleTemperature, ExtrapolationKeepsTheOutcomes) {
  const auto losses_for_rise = [](auto rise) {
    return [rise](double t) {
      return std::optional<double>(10.0 * std::pow(rise(t), 1.0 / 0.833) / 1000.0);
    };
  };
  const Ring_temperature swinging = settle_temperature(
      40.0, 10.0,
      losses_for_rise([](double t) { return 40.0 + 10.0 * std::tanh(-1.2 * (t - 80.0) / 10.0); }));
  EXPECT_EQ(swinging.outcome, Temperature_outcome::unsettled);
  EXPECT_EQ(swinging.steps, kMaxTemperatureSteps);

  const Ring_temperature slow = settle_temperature(
      40.0, 10.0, losses_for_rise([](double t) { return 20.0 + 0.95 * (t - 60.0); }));
  EXPECT_EQ(slow.outcome, Temperature_outcome::settled);
  EXPECT_NEAR(slow.temperature_c, 60.0, 2e-5);
  EXPECT_EQ(slow.steps, 271);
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
      {Temperature_outcome::unsettled, 10.0, 40.0, false},
  };
  for (const Case& c : cases) {
    const Ring_temperature t{c.outcome, 40.0 + c.rise_k, c.rise_k, 1.0, 3};
    EXPECT_EQ(stays_cool(t, c.limit_k), c.cool) << "rise " << c.rise_k;
  }
}

}  // namespace
