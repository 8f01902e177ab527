// Windings II and III driving their loads (model/physics/loads.h), worked by hand: no load, one
// load, two loads with the base drive's share, a short, an open winding, the primary's drop; and
// over random windings the power u1 × i1 the supply gives is the loads', the windings' copper and
// the base drive's.
#include "model/physics/loads.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <random>
#include <string_view>

using karvesto::load_resistance_ohm;
using karvesto::load_windings;
using karvesto::Loaded_windings;
using karvesto::Winding_load;

namespace {

constexpr double kOpen = std::numeric_limits<double>::infinity();

TEST(Loads, ResistanceAWindingAsks) {
  EXPECT_DOUBLE_EQ(load_resistance_ohm(6.3, 0.7), 9);      // the worked example's II
  EXPECT_DOUBLE_EQ(load_resistance_ohm(180, 0.04), 4500);  // and its III
  EXPECT_EQ(load_resistance_ohm(0, 1), 0);                 // a short
  EXPECT_EQ(load_resistance_ohm(12, 0), kOpen);            // no current: no load
  EXPECT_EQ(load_resistance_ohm(0, 0), kOpen);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const auto [u, i] : {std::array{-1.0, 1.0}, {1.0, -0.1}, {nan, 1.0}, {1.0, nan}}) {
    EXPECT_TRUE(std::isnan(load_resistance_ohm(u, i))) << u << " V, " << i << " A";
  }
}

// Each case worked by hand from G = Σ n² / (R + r), E = (u1 − r1 ic) / (1 + r1 G),
// V = n E R / (R + r), I = n E / (R + r), i1 = E G + ic.
TEST(Loads, WorkedByHand) {
  struct Case {
    std::string_view name;
    double u1, r1, ic;
    std::array<Winding_load, 2> windings;
    double emf, i1;
    std::array<double, 2> volts, amps;
    double power;
  };
  const Case cases[] = {
      // No load: E = 11.5 − 0.1 × 0.5 = 11.45 V, all the primary carries is the drive's share;
      // each winding gives n E.
      {"no load",
       11.5,
       0.1,
       0.5,
       {{{0.5, kOpen, 0.2}, {2, kOpen, 3}}},
       11.45,
       0.5,
       {5.725, 22.9},
       {0, 0},
       0},
      // One load, II open: G = 4 / 40 = 0.1 S, E = 10 / 1.05 = 9.5238095 V, I = 2 E / 40
      // = 0.47619048 A, V = 38 I = 18.095238 V, i1 = 0.95238095 A, P = 8.6167800 W.
      {"one load",
       10,
       0.5,
       0,
       {{{1, kOpen, 1}, {2, 38, 2}}},
       10 / 1.05,
       1 / 1.05,
       {10 / 1.05, 2 * 38 / 40.0 * 10 / 1.05},
       {0, 10 / 1.05 / 20},
       (2 * 38 / 40.0 * 10 / 1.05) * (10 / 1.05 / 20)},
      // Two loads and the drive: G = 0.25 / 10 + 100 / 1000 = 0.125 S, E = (12 − 0.2 × 0.25)
      // / 1.025 = 11.658537 V; II I = 0.5 E / 10 = 0.58292683 A, V = 9 I = 5.2463415 V; III
      // I = 10 E / 1000 = 0.11658537 A, V = 990 I = 115.41951 V; i1 = 0.125 E + 0.25 = 1.7073171 A.
      {"two loads",
       12,
       0.2,
       0.25,
       {{{0.5, 9, 1}, {10, 990, 10}}},
       11.95 / 1.025,
       0.125 * 11.95 / 1.025 + 0.25,
       {9 * 0.05 * 11.95 / 1.025, 990 * 0.01 * 11.95 / 1.025},
       {0.05 * 11.95 / 1.025, 0.01 * 11.95 / 1.025},
       9 * std::pow(0.05 * 11.95 / 1.025, 2) + 990 * std::pow(0.01 * 11.95 / 1.025, 2)},
      // A short on II (R = 0): G = 1 / 0.5 = 2 S, E = 10 / 3 V, nothing across it, 2 E = 6.6667 A
      // through it and the primary.
      {"a short",
       10,
       1,
       0,
       {{{1, 0, 0.5}, {3, kOpen, 2}}},
       10 / 3.0,
       20 / 3.0,
       {0, 10},
       {20 / 3.0, 0},
       0},
      // Ideal windings (r = r1 = 0, off a ring): E = u1, V = n u1 whatever the load.
      {"ideal",
       11.5,
       0,
       0.3,
       {{{0.2, 4, 0}, {4, 1000, 0}}},
       11.5,
       11.5 * (0.04 / 4 + 16 / 1000.0) + 0.3,
       {2.3, 46},
       {2.3 / 4, 46 / 1000.0},
       2.3 * 2.3 / 4 + 46 * 46 / 1000.0},
  };
  for (const Case& k : cases) {
    const Loaded_windings got = load_windings(k.u1, k.r1, k.windings, k.ic);
    const auto near = [&](double g, double want, const char* what) {
      EXPECT_NEAR(g, want, 1e-12 * (1 + std::fabs(want))) << what << ", " << k.name;
    };
    near(got.emf_v, k.emf, "E");
    near(got.primary_a, k.i1, "i1");
    for (std::size_t w = 0; w < 2; ++w) {
      near(got.volts_v[w], k.volts[w], "V");
      near(got.amps_a[w], k.amps[w], "I");
    }
    near(got.output_w, k.power, "P");
  }
}

// The primary's drop: the same load from a primary of more resistance leaves less EMF, less
// voltage under load and less current, and r1 = 1 Ω on G = 0.1 S takes E to u1 / 1.1.
TEST(Loads, ThePrimarysDrop) {
  const std::array<Winding_load, 2> one = {Winding_load{1, kOpen, 0}, Winding_load{1, 10, 0}};
  const Loaded_windings stiff = load_windings(10, 0, one, 0);
  const Loaded_windings soft = load_windings(10, 1, one, 0);
  EXPECT_DOUBLE_EQ(stiff.volts_v[1], 10);
  EXPECT_DOUBLE_EQ(soft.emf_v, 10 / 1.1);
  EXPECT_DOUBLE_EQ(soft.volts_v[1], 10 / 1.1);
  EXPECT_DOUBLE_EQ(soft.primary_a, 1 / 1.1);
  EXPECT_LT(soft.output_w, stiff.output_w);
  // The base drive's current drops the EMF by r1 × ic before the loads: 10 − 1 × 0.55 = 9.45 V
  // over 1.1.
  EXPECT_DOUBLE_EQ(load_windings(10, 1, one, 0.55).emf_v, 9.45 / 1.1);
}

// Over random windings: u1 = E + r1 i1, and the supply's power is the loads', the copper's and
// the drive's: u1 i1 = r1 i1² + Σ I² (R + r) + E ic.
TEST(Loads, ThePowerBalances) {
  std::mt19937_64 random(20270105);
  auto log_uniform = [&random](double low, double high) {
    return std::exp(std::uniform_real_distribution<double>(std::log(low), std::log(high))(random));
  };
  for (int n = 0; n < 1000; ++n) {
    const double u1 = log_uniform(1, 100), r1 = log_uniform(1e-3, 10), ic = log_uniform(1e-4, 1);
    if (r1 * ic >= u1) continue;
    const std::array<Winding_load, 2> w = {
        Winding_load{log_uniform(0.05, 20), log_uniform(0.1, 1e5), log_uniform(1e-3, 100)},
        Winding_load{log_uniform(0.05, 20), log_uniform(0.1, 1e5), log_uniform(1e-3, 100)}};
    const Loaded_windings got = load_windings(u1, r1, w, ic);
    EXPECT_NEAR(got.emf_v + r1 * got.primary_a, u1, 1e-12 * u1) << n;
    double loads = 0, copper = r1 * got.primary_a * got.primary_a;
    for (std::size_t k = 0; k < 2; ++k) {
      EXPECT_NEAR(got.volts_v[k], got.amps_a[k] * w[k].load_ohm, 1e-12 * got.volts_v[k]) << n;
      EXPECT_LE(got.volts_v[k], w[k].turns_ratio * got.emf_v) << n;
      loads = loads + got.amps_a[k] * got.amps_a[k] * w[k].load_ohm;
      copper = copper + got.amps_a[k] * got.amps_a[k] * w[k].rdc_ohm;
    }
    EXPECT_NEAR(got.output_w, loads, 1e-12 * (1 + loads)) << n;
    const double supply = u1 * got.primary_a;
    EXPECT_NEAR(supply, loads + copper + got.emf_v * ic, 1e-11 * supply) << n;
  }
}

}  // namespace
