// The core loss of the triangular flux: the iGSE factor against hand-worked values and against the
// integral it stands for, the choice of a material's Steinmetz range at its edges, the loss of
// N87 worked by hand, and the loss blended continuously across every ferrite's edges.
#include "model/physics/core_loss.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <numbers>
#include <span>
#include <vector>

#include "model/materials/ferrite.h"
#include "model/materials/steinmetz.h"
#include "tests/model_fixtures.h"

using karvesto::Blend_zone;
using karvesto::Core_loss_density;
using karvesto::Core_loss_outcome;
using karvesto::core_loss_w;
using karvesto::Ferrite;
using karvesto::igse_triangle_factor;
using karvesto::igse_triangle_factors;
using karvesto::index_of_range_holding;
using karvesto::kFerrites;
using karvesto::steinmetz_blend_zone;
using karvesto::Steinmetz_range;
using karvesto::steinmetz_sine_loss_density;
using karvesto::triangle_core_loss_density;

namespace {

// Pv of the triangle over `ranges` with their factors worked out as the program works them out.
Core_loss_density triangle_of_ranges(std::span<const Steinmetz_range> ranges, double f_hz,
                                     double b_t, double t_c) {
  return triangle_core_loss_density(ranges, igse_triangle_factors(ranges), f_hz, b_t, t_c);
}

using fixtures::kN87;

constexpr double kPi = std::numbers::pi;

// F(α) = 2^(2α) / ((2π)^(α−1) × I(α)), I(α) = ∫₀^2π |cos θ|^α dθ.
//   α = 1:  I = 4 (four quarter-waves of ∫cos = 1), F = 4 / (1 × 4) = 1.
//   α = 2:  I = π (the mean of cos² is 1/2 over 2π), F = 16 / (2π × π) = 8/π² = 0.8105694691.
//   α = 1.18895 (N87 below 100 kHz):
//           Γ((α+1)/2) = Γ(1.094475) = 0.9536016365, Γ(α/2 + 1) = Γ(1.594475) = 0.8929050275,
//           I = 2 √π × 0.9536016365 / 0.8929050275 = 3.5449077018 × 1.0679767 = 3.7858783204;
//           2^(2α) = 2^2.3779 = 5.1977959536, (2π)^0.18895 = 1.4151943503,
//           F = 5.1977959536 / (1.4151943503 × 3.7858783204) = 0.9701446412.
TEST(IgseTriangleFactor, HandWorkedValues) {
  struct Case {
    double alpha;
    double factor;
  };
  const Case cases[] = {
      {1.0, 1.0},
      {2.0, 8.0 / (kPi * kPi)},
      {1.18895, 0.9701446412},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(igse_triangle_factor(c.alpha), c.factor, 1e-10) << "alpha " << c.alpha;
  }
  // The values as they are usually quoted.
  EXPECT_NEAR(igse_triangle_factor(2.0), 0.810569, 5e-7);
  EXPECT_NEAR(igse_triangle_factor(1.18895), 0.9701, 5e-5);
}

// The closed form of I(α) against the integral itself over the exponents the ferrites have (α from
// 1 to 3, N87's three among them): composite Simpson's rule over a quarter-wave, times four. The
// quarter-wave's integrand behaves as (π/2 − θ)^α at its end, so the rule converges as h^(α+1),
// well within 1e-7 with 20,000 intervals.
TEST(IgseTriangleFactor, ClosedFormIsTheIntegral) {
  for (double alpha :
       {1.0, 1.188950273156242, 1.5, 1.783283908091697, 2.0, 2.34731328681022, 3.0}) {
    constexpr int kIntervals = 20000;
    const double h = kPi / 2.0 / kIntervals;
    double sum = 0.0;
    for (int i = 0; i <= kIntervals; ++i) {
      const double weight = (i == 0 || i == kIntervals) ? 1.0 : (i % 2 == 1 ? 4.0 : 2.0);
      sum += weight * std::pow(std::fabs(std::cos(i * h)), alpha);
    }
    const double integral = 4.0 * (h / 3.0 * sum);
    const double factor =
        std::pow(2.0, 2.0 * alpha) / (std::pow(2.0 * kPi, alpha - 1.0) * integral);
    EXPECT_NEAR(igse_triangle_factor(alpha), factor, 1e-7) << "alpha " << alpha;
  }
}

// The first range in the table's order whose ends (both included) hold f; none beyond them.
TEST(SteinmetzRangeHolding, FirstRangeWithBothEndsIncluded) {
  struct Case {
    double f_hz;
    int range;  // index into kN87, −1 for none
  };
  const double above_100k = std::nextafter(100000.0, 1e9);
  const double above_10m = std::nextafter(10000000.0, 1e9);
  const Case cases[] = {
      {1.0, 0},  // the lowest end
      {50000.0, 0},
      {100000.0, 0},  // where two ranges meet, the first answers
      {above_100k, 1},
      {300000.0, 1},
      {10000000.0, 2},  // the highest end
      {std::nextafter(1.0, 0.0), -1},
      {above_10m, -1},
      {0.0, -1},
      {-50000.0, -1},
      {std::numeric_limits<double>::quiet_NaN(), -1},
      {std::numeric_limits<double>::infinity(), -1},
  };
  for (const Case& c : cases) {
    const std::size_t range = index_of_range_holding(kN87, c.f_hz);
    if (c.range < 0) {
      EXPECT_EQ(range, std::size(kN87)) << "f " << c.f_hz;
    } else {
      EXPECT_EQ(range, static_cast<std::size_t>(c.range)) << "f " << c.f_hz;
    }
  }
  EXPECT_EQ(index_of_range_holding(std::span<const Steinmetz_range>{}, 50000.0), 0u);
}

// N87 at 100 kHz, 200 mT, 100 °C, sinusoidal flux, in its range up to 100 kHz:
//   f^α = 100000^1.188950273 = 10^5.944751 = 880,544.6156
//   B^β = 0.2^2.626445615 = e^(2.626445615 × ln 0.2) = e^−4.2271147 = 0.0145946370
//   ct0 − ct1 T + ct2 T² = 0.009808497 − 0.014772944 + 0.007149210 = 0.0021847627
//   Pv = 13824.10383 × 880,544.6156 × 0.0145946370 × 0.0021847627
//      = 12,172,740,190 × 0.0145946370 × 0.0021847627 = 388,137.79 W/m³ (388 kW/m³).
// Its range from 100 kHz gives 456,085.61 W/m³ at the same point (the fits disagree where they
// meet): the first answers, as the table's order says.
TEST(CoreLoss, N87SineAtItsRangesEnd) {
  EXPECT_NEAR(steinmetz_sine_loss_density(kN87[0], 100000.0, 0.2, 100.0), 388137.786, 1e-3);
  EXPECT_NEAR(steinmetz_sine_loss_density(kN87[1], 100000.0, 0.2, 100.0), 456085.610, 1e-3);
}

// The triangle's Pv is F(α) times the sine's, of the first range: F(1.188950273) = 0.9701445948,
// 0.9701445948 × 388,137.786 = 376,549.775 W/m³. On T 40/24/16 (Ve = 12,060.4 mm³
// = 1.20604e-5 m³): Pcore = 376,549.775 × 1.20604e-5 = 4.5413409 W.
// (The range alone: in the whole table 100 kHz lies in the blend zone, below.)
TEST(CoreLoss, TriangleOfN87AndItsCore) {
  const Core_loss_density pv = triangle_core_loss_density(
      std::span(kN87).first(1), igse_triangle_factors(std::span(kN87).first(1)), 100000.0, 0.2,
      100.0);
  ASSERT_EQ(pv.outcome, Core_loss_outcome::computed);
  EXPECT_NEAR(pv.w_per_m3, 376549.775, 1e-3);
  EXPECT_NEAR(core_loss_w(pv.w_per_m3, 12060.4), 4.5413409, 1e-7);
}

// Blended across the edge at 100 kHz: N87's ranges meet there, the zone's reach is min(1.25,
// 100000^¼ = 17.8, 3^¼ = 1.316) = 1.25, so 80 kHz < f < 125 kHz. At the edge itself
// w = ln(100/80) / ln(125/80) = ln 1.25 / (2 ln 1.25) = ½: the geometric mean of the two
// triangles' Pv. Below: 376,549.775 W/m³ (above). Above: F(1.783283908) = 0.8557230585 times the
// sine's 456,085.610 = 390,282.973 W/m³. √(376,549.775 × 390,282.973) = 383,354.882 W/m³. At the
// zone's ends each fit answers alone, and so it does beyond them (70 kHz: range 1's own fit).
TEST(CoreLoss, BlendedAcrossN87sEdge) {
  const Core_loss_density edge = triangle_of_ranges(kN87, 100000.0, 0.2, 100.0);
  ASSERT_EQ(edge.outcome, Core_loss_outcome::computed);
  EXPECT_NEAR(edge.w_per_m3, 383354.882, 1e-3);
  const std::optional<Blend_zone> zone = steinmetz_blend_zone(kN87, 0);
  ASSERT_TRUE(zone);
  EXPECT_NEAR(zone->f_lo, 80000.0, 1e-9);
  EXPECT_NEAR(zone->f_hi, 125000.0, 1e-9);
  const double f0 = igse_triangle_factor(kN87[0].alpha);
  const double f1 = igse_triangle_factor(kN87[1].alpha);
  for (double f : {70000.0, zone->f_lo}) {
    EXPECT_EQ(triangle_of_ranges(kN87, f, 0.2, 100.0).w_per_m3,
              f0 * steinmetz_sine_loss_density(kN87[0], f, 0.2, 100.0))
        << "f " << f;
  }
  for (double f : {zone->f_hi, 200000.0}) {
    EXPECT_EQ(triangle_of_ranges(kN87, f, 0.2, 100.0).w_per_m3,
              f1 * steinmetz_sine_loss_density(kN87[1], f, 0.2, 100.0))
        << "f " << f;
  }
}

// Every edge of every ferrite of the table, at flux densities and temperatures a design meets:
// the loss just below and just above the edge, and each end of its blend zone, differs by no more
// than its own slope gives over the step (the fits alone jump by up to several times there); away
// from the zones each range's own fit answers to the bit. Every neighbouring pair of the data meets
// (abutting, or a hertz apart), so every edge has a zone.
TEST(CoreLoss, ContinuousAcrossEveryEdge) {
  int edges = 0;
  for (const Ferrite& ferrite : kFerrites) {
    const std::span<const Steinmetz_range> ranges = ferrite.steinmetz;
    for (std::size_t i = 0; i + 1 < ranges.size(); ++i) {
      const std::optional<Blend_zone> zone = steinmetz_blend_zone(ranges, i);
      const double apart = ranges[i + 1].f_min_hz / ranges[i].f_max_hz;
      if (apart > 1.01 || apart < 1 / 1.01) continue;  // a range the build dropped between them
      ASSERT_TRUE(zone) << ferrite.name << " edge " << i;
      ++edges;
      for (double b : {0.05, 0.1, 0.2, 0.3}) {
        for (double t : {25.0, 60.0, 100.0}) {
          for (double f : {zone->f_lo, ranges[i].f_max_hz, zone->f_hi}) {
            const Core_loss_density below = triangle_of_ranges(ranges, f * (1 - 1e-9), b, t);
            const Core_loss_density above = triangle_of_ranges(ranges, f * (1 + 1e-9), b, t);
            if (below.outcome != Core_loss_outcome::computed ||
                above.outcome != Core_loss_outcome::computed) {
              continue;  // a fit negative at t: no loss on either side
            }
            EXPECT_NEAR(above.w_per_m3 / below.w_per_m3, 1.0, 1e-6)
                << ferrite.name << " at " << f << " Hz, " << b << " T, " << t << " C";
          }
          // Beyond the zone, each range's own fit.
          const double f_below = zone->f_lo * (1 - 1e-6);
          const double f_above = zone->f_hi * (1 + 1e-6);
          const Core_loss_density own_below = triangle_of_ranges(ranges, f_below, b, t);
          const Core_loss_density own_above = triangle_of_ranges(ranges, f_above, b, t);
          if (own_below.outcome == Core_loss_outcome::computed) {
            EXPECT_EQ(own_below.w_per_m3, igse_triangle_factor(ranges[i].alpha) *
                                              steinmetz_sine_loss_density(ranges[i], f_below, b, t))
                << ferrite.name;
          }
          if (own_above.outcome == Core_loss_outcome::computed) {
            EXPECT_EQ(own_above.w_per_m3,
                      igse_triangle_factor(ranges[i + 1].alpha) *
                          steinmetz_sine_loss_density(ranges[i + 1], f_above, b, t))
                << ferrite.name;
          }
        }
      }
    }
  }
  EXPECT_GT(edges, 50);
}

// The outcomes at their edges: no flux, no range, and a fit whose temperature factor turns
// negative. DMR40's range from 200 kHz (same data set, all three coefficients negative) has
//   ct0 − ct1 T + ct2 T² = −0.0344058 + 0.0019998 T − 0.0000160197 T²,
// −0.0344058 at 0 °C (a fit outside its temperatures, not a loss) and at 60 °C
//   −0.0344058 + 0.1199906 − 0.0576710 = 0.0279138 > 0.
TEST(CoreLoss, OutcomesAtTheEdges) {
  const std::vector<double> factors = igse_triangle_factors(kN87);
  const Core_loss_density no_flux = triangle_core_loss_density(kN87, factors, 50000.0, 0.0, 60.0);
  EXPECT_EQ(no_flux.outcome, Core_loss_outcome::computed);
  EXPECT_EQ(no_flux.w_per_m3, 0.0);

  for (double f : {0.5, 2e7}) {
    const Core_loss_density none = triangle_core_loss_density(kN87, factors, f, 0.2, 60.0);
    EXPECT_EQ(none.outcome, Core_loss_outcome::no_range) << "f " << f;
    EXPECT_EQ(none.w_per_m3, 0.0) << "f " << f;
  }

  const Steinmetz_range dmr40[] = {{200000, 600000000, 1.3134961169303976, 1.7671808483603777,
                                    1.6605738116141604, -0.03440582679244905, -0.001999842970537152,
                                    -1.601972490688133e-05}};
  const std::vector<double> dmr40_factors = igse_triangle_factors(dmr40);
  const Core_loss_density cold =
      triangle_core_loss_density(dmr40, dmr40_factors, 300000.0, 0.1, 0.0);
  EXPECT_EQ(cold.outcome, Core_loss_outcome::negative_fit);
  EXPECT_EQ(cold.w_per_m3, 0.0);
  const Core_loss_density warm =
      triangle_core_loss_density(dmr40, dmr40_factors, 300000.0, 0.1, 60.0);
  EXPECT_EQ(warm.outcome, Core_loss_outcome::computed);
  EXPECT_GT(warm.w_per_m3, 0.0);
}

// With F(α) given per range (worked out once for a material), Pv is to the bit F(α) of the range
// holding f times that range's sine fit, across the ranges, at their shared ends (the first range
// answers) away from a blend zone (checked on its own, below), outside every range and where the
// fit turns negative (DMR40 at 0 °C, as above); and each range takes its own factor (given
// factors 1, 2, 3, Pv is that multiple of the sine's fit of the range holding f).
TEST(CoreLoss, FactorsGivenOnceGiveTheSameBits) {
  const std::vector<double> factors = igse_triangle_factors(kN87);
  ASSERT_EQ(factors.size(), std::size(kN87));
  struct Case {
    double f_hz, b_t, t_c;
    std::size_t range;  // the range holding f; 3 for none, kInAZone in a blend zone
  };
  constexpr std::size_t kInAZone = 4;
  const Case cases[] = {
      {1.0, 0.1, 25.0, 0},       {50000.0, 0.2, 60.0, 0},   {100000.0, 0.2, 100.0, 4},
      {100001.0, 0.2, 100.0, 4}, {300000.0, 0.05, 80.0, 4}, {300000.5, 0.05, 80.0, 4},
      {150000.0, 0.05, 80.0, 1}, {1e7, 0.02, 40.0, 2},      {0.5, 0.2, 60.0, 3},
      {2e7, 0.2, 60.0, 3},
  };
  const double ones[] = {1.0, 2.0, 3.0};
  for (const Case& c : cases) {
    if (c.range == kInAZone) continue;  // blended: checked on its own
    Core_loss_density each{Core_loss_outcome::no_range, 0.0};
    if (c.range < std::size(kN87)) {
      const double pv = igse_triangle_factor(kN87[c.range].alpha) *
                        steinmetz_sine_loss_density(kN87[c.range], c.f_hz, c.b_t, c.t_c);
      each = pv < 0.0 ? Core_loss_density{Core_loss_outcome::negative_fit, 0.0}
                      : Core_loss_density{Core_loss_outcome::computed, pv};
    }
    const Core_loss_density once = triangle_core_loss_density(kN87, factors, c.f_hz, c.b_t, c.t_c);
    EXPECT_EQ(once.outcome, each.outcome) << "f " << c.f_hz;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(once.w_per_m3),
              std::bit_cast<std::uint64_t>(each.w_per_m3))
        << "f " << c.f_hz;
    const Core_loss_density scaled = triangle_core_loss_density(kN87, ones, c.f_hz, c.b_t, c.t_c);
    if (c.range == std::size(kN87)) {
      EXPECT_EQ(scaled.outcome, Core_loss_outcome::no_range) << "f " << c.f_hz;
    } else if (each.outcome == Core_loss_outcome::computed) {
      EXPECT_EQ(scaled.w_per_m3,
                ones[c.range] * steinmetz_sine_loss_density(kN87[c.range], c.f_hz, c.b_t, c.t_c))
          << "f " << c.f_hz;
    }
  }
  const Steinmetz_range dmr40[] = {{200000, 600000000, 1.3134961169303976, 1.7671808483603777,
                                    1.6605738116141604, -0.03440582679244905, -0.001999842970537152,
                                    -1.601972490688133e-05}};
  const Core_loss_density cold =
      triangle_core_loss_density(dmr40, igse_triangle_factors(dmr40), 300000.0, 0.1, 0.0);
  EXPECT_EQ(cold.outcome, Core_loss_outcome::negative_fit);
  EXPECT_EQ(cold.w_per_m3, 0.0);
}

}  // namespace
