// The temperature of an N87 ring through the bench's own losses (ring_losses of
// model/construction/on_the_bench.h, what the bench sums at every step): a ring worked by hand step
// by step, the iteration's ends as real losses reach them — a ring with no loss, a frequency no
// range of the material holds, and a ring driven into runaway — and the copper loss as the
// windings' sum.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <span>

#include "model/construction/construction.h"
#include "model/construction/on_the_bench.h"
#include "model/materials/ferrite.h"
#include "model/physics/thermal.h"
#include "model/physics/winding_loss.h"

using karvesto::Ferrite;
using karvesto::find_ferrite;
using karvesto::kWindingCount;
using karvesto::Loss_at_temperature;
using karvesto::Ring_losses;
using karvesto::ring_losses;
using karvesto::Ring_temperature;
using karvesto::settle_temperature;
using karvesto::Temperature_outcome;
using karvesto::toroid_temperature_rise_k;
using karvesto::Winding_copper;

namespace {

const Ferrite& kN87 = *find_ferrite("N87");

// A winding that carries no current: no copper loss, at any temperature and frequency.
constexpr Winding_copper kIdle{10.0, 50.0, 1.0, 0.5, 2.0, 0.8, 0.0};
constexpr std::array<Winding_copper, kWindingCount> kIdleWindings = {kIdle, kIdle, kIdle, kIdle,
                                                                     kIdle};

// T 40/24/16: Ve = 12,060.4 mm³ (IEC 60205), bare surface 1536π mm² = 48.254863 cm².
constexpr double kVeMm3 = 12060.4;
constexpr double kSurfaceCm2 = 48.254863159139224;

// N87 with its first Steinmetz range alone (to 100 kHz), which the whole table blends at 100 kHz
// with the range above (model/physics/core_loss.h).
const Ferrite kN87FirstRange = [] {
  Ferrite ferrite = kN87;
  ferrite.steinmetz = ferrite.steinmetz.first(1);
  return ferrite;
}();

// The losses at T of that ring as the bench sums them: the ferrite under the triangle at f and B,
// and the windings given.
Loss_at_temperature losses_of(double f_hz, double b_t,
                              const std::array<Winding_copper, kWindingCount>& windings,
                              const Ferrite& ferrite = kN87) {
  return [=, &ferrite](double t) -> std::optional<double> {
    const std::optional<Ring_losses> losses = ring_losses(ferrite, kVeMm3, windings, f_hz, b_t, t);
    if (!losses) return std::nullopt;
    return losses->core_loss_w + losses->copper_loss_w;
  };
}

// T 40/24/16 at 100 kHz on N87's range up to 100 kHz alone (the whole table blends it there with
// the range above: model/physics/core_loss.h), 100 mT, no copper, 40 °C ambient.
//   F(α) × k × f^α = 0.97014459 × 12,172,740,190; B^β = 0.1^2.62644561 = 0.0023634934;
//   step 1, T = 40:  factor 0.009808497 − 0.005909178 + 0.001143873 = 0.0050431930,
//                    P = 0.97014459 × 12,172,740,190 × 0.0023634934 × 0.0050431930 × 1.20604e-5
//                      = 1.6976436 W; 1697.6436 / 48.254863 = 35.180777 mW/cm²,
//                    ΔT = 35.180777^0.833 = 19.412095, T = 59.412095;
//   step 2: factor 0.0035551074, P = 1.1967230 W, 24.800050 mW/cm², T = 54.507046;
//   step 3: P = 1.3061710 W, T = 55.604085; step 4: P = 1.2806871 W, T = 55.350068; …
// The ferrite loses less as it warms towards 100 °C, so these fixed-point steps swing about the
// equilibrium, each about −0.23 times the last, to 55.397520 °C (P = 1.2854413 W). The search
// (model/physics/thermal.h) scans 40 °C (g 19.41), 50 °C, then the secant's step past its zero,
// brackets the equilibrium and refines it by Brent's method.
TEST(RingTemperature, N87RingWorkedByHand) {
  const Ring_temperature ring = settle_temperature(
      40.0, 200.0, kSurfaceCm2, losses_of(100000.0, 0.1, kIdleWindings, kN87FirstRange));
  ASSERT_EQ(ring.outcome, Temperature_outcome::settled);
  EXPECT_NEAR(ring.temperature_c, 55.397520, 1e-6);
  EXPECT_NEAR(ring.rise_k, 15.397520, 1e-6);
  EXPECT_NEAR(ring.loss_w, 1.2854413, 1e-6);
  EXPECT_LE(ring.steps, 9);
}

// The ends with the model's own losses:
//   no loss at all: no flux and no current settle on the ambient at the first step;
//   no range: 20 MHz is above N87's last range (to 10 MHz), 0.5 Hz below its first: no losses at
//     the ambient, the first step;
//   runaway: 300 mT at 100 kHz from 40 °C, 0.3^2.62644561 = 0.042333815, factor 0.0050431930:
//     Pv = 0.97014459 × 12,172,740,190 × 0.042333815 × 0.0050431930 = 2,521,261 W/m³,
//     P = 30.407418 W, 630.14203 mW/cm², ΔT = 630.14203^0.833 = 214.74953 K at 40 °C, and more
//     than 160 K all the way to 200 °C (the fit's factor is at its least near 103 °C,
//     0.0035 at 100 °C, where ΔT is still 0.70^0.833 × 214.7 = 159.7 K … at 200 °C 1.76^0.833 times
//     the 40 °C figure): no equilibrium below 200 °C, runaway given at the limit.
TEST(RingTemperature, EndsWithTheModelsLosses) {
  struct Case {
    const char* what;
    double f_hz, b_t;
    Temperature_outcome outcome;
    double temperature_c;
    bool at_once;  // decided at the first evaluation
  };
  const Case cases[] = {
      {"no loss at all", 50000.0, 0.0, Temperature_outcome::settled, 40.0, true},
      {"above the ranges", 2e7, 0.1, Temperature_outcome::no_loss, 40.0, true},
      {"below the ranges", 0.5, 0.1, Temperature_outcome::no_loss, 40.0, true},
      {"driven hard", 100000.0, 0.3, Temperature_outcome::runaway, 200.0, false},
  };
  for (const Case& c : cases) {
    const Ring_temperature ring =
        settle_temperature(40.0, 200.0, kSurfaceCm2, losses_of(c.f_hz, c.b_t, kIdleWindings));
    EXPECT_EQ(ring.outcome, c.outcome) << c.what;
    EXPECT_NEAR(ring.temperature_c, c.temperature_c, 1e-5) << c.what;
    if (c.at_once) {
      EXPECT_EQ(ring.steps, 1) << c.what;
    }
  }
  const Ring_temperature hard =
      settle_temperature(40.0, 200.0, kSurfaceCm2, losses_of(100000.0, 0.3, kIdleWindings));
  EXPECT_NEAR(
      hard.rise_k,
      toroid_temperature_rise_k(*losses_of(100000.0, 0.3, kIdleWindings)(200.0), kSurfaceCm2),
      1e-9);
}

// Pcu sums every winding in the wound order, both control windings as two: the winding of
// tests/winding_loss_test.cc (0.3348304 W at 20 °C and 50 kHz) twice and three idle ones give
// 2 × 0.3348304 = 0.6696608 W; idle windings alone give none. No flux: no core loss, its density
// 0 (0^β = 0).
TEST(RingLosses, CopperLossSumsTheWindings) {
  const Winding_copper loaded{10.0, 50.0, 1.0, 0.5, 2.0, 0.8, 1.5};
  const std::optional<Ring_losses> two =
      ring_losses(kN87, kVeMm3, {loaded, kIdle, loaded, kIdle, kIdle}, 50000.0, 0.0, 20.0);
  ASSERT_TRUE(two);
  EXPECT_NEAR(two->copper_loss_w, 0.6696608, 2e-7);
  EXPECT_EQ(two->windings[0].loss_w, two->windings[2].loss_w);
  EXPECT_EQ(two->copper_loss_w, ((two->windings[0].loss_w + 0.0) + two->windings[2].loss_w));
  EXPECT_EQ(two->core_loss_w, 0.0);
  EXPECT_EQ(two->core_loss_density_w_m3, 0.0);
  const std::optional<Ring_losses> none =
      ring_losses(kN87, kVeMm3, kIdleWindings, 50000.0, 0.0, 20.0);
  ASSERT_TRUE(none);
  EXPECT_EQ(none->copper_loss_w, 0.0);
}

}  // namespace
