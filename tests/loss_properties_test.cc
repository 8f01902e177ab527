// The losses and the temperature over random designs: N87 rings of any size with up to five
// windings, at any frequency, flux density and ambient the program meets. What must hold for
// every one: no loss below zero, no factor below one, a settled ring no colder than the air, at
// its equilibrium and at the lowest one, and more current never less copper loss.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <random>

#include "model/construction/construction.h"
#include "model/construction/on_the_bench.h"
#include "model/materials/ferrite.h"
#include "model/physics/thermal.h"
#include "model/physics/winding_loss.h"

using karvesto::Ferrite;
using karvesto::find_ferrite;
using karvesto::kRunawayTemperatureC;
using karvesto::kWindingCount;
using karvesto::Ring_losses;
using karvesto::ring_losses;
using karvesto::Ring_temperature;
using karvesto::settle_temperature;
using karvesto::Temperature_outcome;
using karvesto::toroid_temperature_rise_k;
using karvesto::Winding_copper;
using karvesto::Winding_loss;
using karvesto::wound_ring_surface_cm2;

namespace {

const Ferrite& kN87 = *find_ferrite("N87");

struct Design {
  double od_mm, id_mm, h_mm, build_mm;
  double f_hz, b_t, ambient_c;
  std::array<Winding_copper, kWindingCount> windings;  // the first `wound` drawn, the rest idle
  int wound;
};

Design random_design(std::mt19937_64& random) {
  auto uniform = [&random](double lo, double hi) {
    return std::uniform_real_distribution<double>(lo, hi)(random);
  };
  Design d;
  d.od_mm = uniform(5.0, 100.0);
  d.id_mm = d.od_mm * uniform(0.3, 0.8);
  d.h_mm = uniform(2.0, 40.0);
  d.build_mm = d.id_mm * uniform(0.0, 0.2);
  d.f_hz = uniform(1e3, 5e5);
  d.b_t = uniform(0.0, 0.45);
  d.ambient_c = uniform(-20.0, 85.0);
  d.wound = std::uniform_int_distribution<int>(1, 5)(random);
  d.windings.fill({10.0, 50.0, 1.0, 0.5, 2.0, 0.8, 0.0});
  for (int i = 0; i < d.wound; ++i) {
    d.windings[static_cast<std::size_t>(i)] = {std::floor(uniform(1.0, 300.0)),
                                               uniform(10.0, 300.0),
                                               std::floor(uniform(1.0, 20.0)),
                                               uniform(0.02, 2.0),
                                               std::floor(uniform(1.0, 12.0)),
                                               uniform(0.0, 1.0),
                                               uniform(0.0, 5.0)};
  }
  return d;
}

// Ve of the bare rectangle section, enough for a fixture: π/4 (OD² − ID²) H, mm³.
double volume_mm3(const Design& d) {
  return std::numbers::pi / 4.0 * (d.od_mm * d.od_mm - d.id_mm * d.id_mm) * d.h_mm;
}

TEST(LossProperties, OverRandomDesigns) {
  std::mt19937_64 random(20261215);
  bool seen_settled = false;
  bool seen_runaway = false;
  for (int n = 0; n < 3000; ++n) {
    const Design d = random_design(random);
    // The bench's losses (model/construction/on_the_bench.h), with the rectangle's volume.
    const auto losses_at = [&d](const std::array<Winding_copper, kWindingCount>& windings,
                                double t) {
      return ring_losses(kN87, volume_mm3(d), windings, d.f_hz, d.b_t, t);
    };
    const auto loss_at = [&](double t) -> std::optional<double> {
      const std::optional<Ring_losses> losses = losses_at(d.windings, t);
      if (!losses) return std::nullopt;
      return losses->core_loss_w + losses->copper_loss_w;
    };

    for (double t : {d.ambient_c, 100.0, 200.0}) {
      const std::optional<Ring_losses> losses = losses_at(d.windings, t);
      ASSERT_TRUE(losses) << "design " << n;
      EXPECT_GE(losses->core_loss_density_w_m3, 0.0) << "design " << n << " at " << t << " °C";
      for (int i = 0; i < d.wound; ++i) {
        const Winding_loss& loss = losses->windings[static_cast<std::size_t>(i)];
        EXPECT_GT(loss.rdc_ohm, 0.0) << "design " << n;
        EXPECT_GE(loss.fr, 1.0) << "design " << n;
        EXPECT_GE(loss.loss_w, 0.0) << "design " << n;
      }
      // More current in any one winding never gives less copper loss.
      const double before = losses->copper_loss_w;
      for (std::size_t i = 0; i < static_cast<std::size_t>(d.wound); ++i) {
        std::array<Winding_copper, kWindingCount> more = d.windings;
        more[i].current_a *= 1.0 + std::uniform_real_distribution<double>(0.0, 1.0)(random);
        EXPECT_GE(losses_at(more, t)->copper_loss_w, before) << "design " << n << ", winding " << i;
      }
    }

    const double surface = wound_ring_surface_cm2(d.od_mm, d.id_mm, d.h_mm, d.build_mm);
    const Ring_temperature temperature =
        settle_temperature(d.ambient_c, kRunawayTemperatureC, surface, loss_at);
    // g(T) = Ta + ΔT(P(T)) − T, above zero below the temperature found: it is the lowest
    // equilibrium (checked every 0.5 K on the first 300 designs).
    const auto g = [&](double t) {
      return d.ambient_c + toroid_temperature_rise_k(*loss_at(t), surface) - t;
    };
    if (n < 300 && temperature.outcome != Temperature_outcome::no_loss) {
      for (double t = d.ambient_c; t < temperature.temperature_c - 1e-6; t += 0.5) {
        ASSERT_GT(g(t), 0.0) << "design " << n << " at " << t << " °C";
      }
    }
    switch (temperature.outcome) {
      case Temperature_outcome::settled:
        seen_settled = true;
        EXPECT_GE(temperature.temperature_c, d.ambient_c) << "design " << n;
        EXPECT_LE(temperature.temperature_c, kRunawayTemperatureC) << "design " << n;
        EXPECT_NEAR(
            temperature.temperature_c,
            d.ambient_c + toroid_temperature_rise_k(*loss_at(temperature.temperature_c), surface),
            1e-5)
            << "design " << n;
        break;
      case Temperature_outcome::runaway:
        seen_runaway = true;
        EXPECT_EQ(temperature.temperature_c, kRunawayTemperatureC) << "design " << n;
        EXPECT_GT(g(kRunawayTemperatureC), 0.0) << "design " << n;
        break;
      case Temperature_outcome::no_loss:
        ADD_FAILURE() << "design " << n << ": N87 holds every frequency drawn";
        break;
    }
  }
  // The draw reaches both ends, or the properties above were checked on one kind of ring only.
  EXPECT_TRUE(seen_settled);
  EXPECT_TRUE(seen_runaway);
}

}  // namespace
