// The transistor's times in the half-cycle, its switching loss, the estimated share of the
// half-cycle its storage and swing take, the stall and the model's domain, worked by hand on a
// stage of round figures: f_flux 50 kHz (10 µs a half-cycle), ipk 3 A, ib 0.05 A (forced gain
// 60), the MJE13005's times ts 1.7 µs and tsw 0.7 µs.
#include "model/construction/model_domain.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string_view>

#include "model/physics/copper.h"
#include "model/physics/drive.h"
#include "model/physics/freewheel.h"
#include "model/physics/operating_point.h"

using karvesto::Domain_failure;
using karvesto::forward_drop_v;
using karvesto::freewheel_share;
using karvesto::kFreewheelDiode;
using karvesto::estimated_switching_share;
using karvesto::half_cycle_delay_s;
using karvesto::Half_cycle_end;
using karvesto::kStallShare;
using karvesto::Operating_point;
using karvesto::operating_point;
using karvesto::outside_domain;
using karvesto::Stage_drive;
using karvesto::Stage_state;
using karvesto::stalls;
using karvesto::switching_loss_w;

namespace {

// A drive whose flux alone gives 50 kHz: f_b 50 kHz at b = Bop, the transistor ending it.
Stage_drive drive_of(double ts_s, double tsw_s) {
  Stage_drive d{};
  d.f_hz = 50000;
  d.f_b_hz = 50000;
  d.i1_a = 1;
  d.collector_limit_a = 3;
  d.turns = 10;
  d.le_m = 0.1;
  d.bsat_t = 1;  // far above the transistor's end
  d.mu_i = 2000;
  d.band = {0.8, 1.25};
  d.storage_s = ts_s;
  d.switching_s = tsw_s;
  // b so that the transistor's Bop = μ0 μi N1 (ilim − i1) / le is b itself: f_flux = f_b.
  d.b_t = (((karvesto::kMu0 * 2000) * 10) * 2) / 0.1;
  return d;
}

TEST(TransistorTimes, LengthenTheHalfCycle) {
  EXPECT_EQ(half_cycle_delay_s(1.7e-6, 0.7e-6), 1.7e-6 + 0.35e-6);
  const std::optional<Operating_point> ideal = operating_point(drive_of(0, 0));
  ASSERT_TRUE(ideal);
  EXPECT_EQ(ideal->ends, Half_cycle_end::transistor);
  EXPECT_NEAR(ideal->f_op_hz, 50000, 1e-6);
  EXPECT_EQ(ideal->switching_share, 0);
  // 10 µs + 1.7 µs + 0.35 µs = 12.05 µs: 41,493.78 Hz, the delay 2.05 / 12.05 of it.
  const std::optional<Operating_point> real = operating_point(drive_of(1.7e-6, 0.7e-6));
  ASSERT_TRUE(real);
  EXPECT_NEAR(real->f_op_hz, 1 / (2 * 12.05e-6), 1e-6);
  EXPECT_NEAR(real->switching_share, 2.05 / 12.05, 1e-12);
  EXPECT_EQ(real->b_op_t, ideal->b_op_t);  // the flux's swing is what ends it
  EXPECT_FALSE(real->far);                 // 41.5 kHz: 0.83 f, in the band
}

TEST(TransistorTimes, SwitchingLoss) {
  // 24 V × 3 A × 41,493.78 Hz × 0.7 µs = 2.0913 W for the two transistors.
  EXPECT_NEAR(switching_loss_w(24, 3, 1 / (2 * 12.05e-6), 0.7e-6), 2.091286307053942, 1e-12);
  EXPECT_EQ(switching_loss_w(24, 3, 50000, 0), 0);
}

// A stage state of the round figures, at f_op, with its times.
Stage_state state(double f_op_hz, double ts_s, double tsw_s,
                  Half_cycle_end ends = Half_cycle_end::transistor, double primary_a = 1,
                  double b_op_t = 0.2) {
  Operating_point run{};
  run.f_op_hz = f_op_hz;
  run.ipk_a = 3;
  run.b_op_t = b_op_t;
  run.ends = ends;
  return {run, primary_a, 0.05, ts_s, tsw_s};
}

TEST(TransistorTimes, ShareStallAndDomain) {
  // TF = 0.07 µs, the charge's life at gain 60: 4.2 µs; with ts: 5.9 µs of a 12.05 µs half-cycle.
  const Stage_state mje = state(1 / (2 * 12.05e-6), 1.7e-6, 0.7e-6);
  EXPECT_NEAR(estimated_switching_share(mje), 5.9 / 12.05, 1e-12);
  EXPECT_FALSE(stalls(mje));
  EXPECT_EQ(outside_domain(mje), Domain_failure::switching);
  // A fast transistor: ts 0.1 µs, tsw 0.05 µs: (0.1 + 0.3) / 10 = 0.04 of 10 µs: inside.
  EXPECT_NEAR(estimated_switching_share(state(50000, 0.1e-6, 0.05e-6)), 0.04, 1e-12);
  EXPECT_EQ(outside_domain(state(50000, 0.1e-6, 0.05e-6)), std::nullopt);
  // The share at the stall: 0.85 of 10 µs is 8.5 µs, storage 1.7 + swing 6.8 (tsw 1.1333 µs).
  EXPECT_TRUE(stalls(state(50000, 1.7e-6, (6.8e-6 / 60) * 10)));
  EXPECT_FALSE(stalls(state(50000, 1.7e-6, (6.7e-6 / 60) * 10)));
  EXPECT_EQ(kStallShare, 0.85);
  // The order of the domain's checks: the drive first, then the peak, the swing, the flux.
  struct Case {
    Stage_state stage;
    std::optional<Domain_failure> failure;
  };
  const Case cases[] = {
      {state(50000, 0, 0, Half_cycle_end::transistor, 1.25), Domain_failure::drive},
      {state(50000, 0, 0, Half_cycle_end::transistor, 1.15), std::nullopt},
      {state(50000, 1.7e-6, 0.7e-6, Half_cycle_end::transistor, 1.25), Domain_failure::drive},
      {state(50000, 0, 0, Half_cycle_end::core), Domain_failure::peak},
      {state(50000, 1.7e-6, 0.7e-6, Half_cycle_end::core), Domain_failure::peak},
      {state(50000, 0.9e-6, 0.01e-6), std::nullopt},         // 0.09 + 0.012
      {state(50000, 1.5e-6, 0), Domain_failure::switching},  // 0.15
      {state(50000, 0, 0, Half_cycle_end::transistor, 1, 0.3), std::nullopt},
      {state(50000, 0, 0, Half_cycle_end::transistor, 1, 0.30001), Domain_failure::flux},
      {state(50000, 1.5e-6, 0, Half_cycle_end::transistor, 1, 0.4), Domain_failure::switching},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(outside_domain(c.stage), c.failure)
        << c.stage.primary_a << " A, " << c.stage.storage_s << " s, " << c.stage.run.b_op_t << " T";
  }
}

// The freewheel diode carries the primary's current while it is negative: for the share
// (Im − i1) / (2 Im) of the half-cycle where Im > i1, at 1.75 × 25.865 mV × ln(1 + I / 2.5 nA)
// + 40 mΩ × I; the source voltage over that share is U/2 + Vf in place of u1 = U/2 − uce.
TEST(FreewheelDiode, ShareDropAndHalfCycle) {
  EXPECT_EQ(freewheel_share(2, 1), 0.25);
  EXPECT_EQ(freewheel_share(1, 1), 0);
  EXPECT_EQ(freewheel_share(1, 2), 0);
  EXPECT_EQ(freewheel_share(2, -2), 1);  // a load that feeds back: the diode all the half-cycle
  // 1 A: 0.045264 × ln(4e8 + 1) + 0.04 = 0.045264 × 19.80704 + 0.04 = 0.93654 V.
  EXPECT_NEAR(forward_drop_v(kFreewheelDiode, 1), (1.75 * 0.025865) * std::log(1 + 4e8) + 0.04,
              1e-12);
  EXPECT_EQ(forward_drop_v(kFreewheelDiode, 0), 0);
  // The stage of round figures with Im = 2 A (its limit 3 A, i1 1 A): the diode a quarter of
  // the half-cycle at 0.5 A, so f_flux × (1 + 0.25 × (0.5 + Vf(0.5 A)) / 11.5).
  Stage_drive d = drive_of(0, 0);
  const double f_ideal = operating_point(d)->f_op_hz;
  d.u1_v = 11.5;
  d.uce_v = 0.5;
  const std::optional<Operating_point> run = operating_point(d);
  ASSERT_TRUE(run);
  EXPECT_NEAR(run->im_a, 2, 1e-12);
  EXPECT_NEAR(run->freewheel_share, 0.25, 1e-12);
  const double vf = forward_drop_v(kFreewheelDiode, 0.5);
  EXPECT_NEAR(run->f_op_hz, f_ideal * (1 + 0.25 * (0.5 + vf) / 11.5), 1e-6);
}

}  // namespace
