// The drive as the parts make it and the stage's conduction losses, on the worked example
// (-f 50000 -b 2000 -u 24 -ucm 60 on T 40/24/16: Uub 11.5 V, ube 2 V, iu 0.05 A, h21e 60,
// uce 0.5 V, R1 1100 Ω), with a control winding of 0.3 Ω.
#include "model/physics/drive.h"

#include <gtest/gtest.h>

using karvesto::base_current_a;
using karvesto::base_network_loss_w;
using karvesto::collector_limit_a;
using karvesto::drive_resistor_floor_ohm;
using karvesto::reverse_base_voltage_v;
using karvesto::transistor_loss_w;

namespace {

constexpr double kUub = 11.5, kUbe = 2, kIu = 0.05, kRdcu = 0.3;

TEST(Drive, ResistorFloorAndBaseCurrent) {
  // (11.5 − 2) / 0.05 − 0.3 = 190 − 0.3 = 189.7 Ω: the build takes 200 Ω (E24).
  EXPECT_DOUBLE_EQ(drive_resistor_floor_ohm(kUub, kUbe, kIu, kRdcu), 189.7);
  // 9.5 / 200.3 = 0.0474288567… A; × 60 = 2.84573… A, below icm = 3 A.
  const double ib = base_current_a(kUub, kUbe, 200, kRdcu);
  EXPECT_NEAR(ib, 0.04742885671492761, 1e-17);
  EXPECT_NEAR(collector_limit_a(60, ib), 2.8457314028956566, 1e-15);
  // The resistor at its floor drives exactly iu.
  EXPECT_NEAR(base_current_a(kUub, kUbe, 189.7, kRdcu), kIu, 1e-17);
  // The calculation's 100 Ω drives 9.5 / 100.3 = 0.0947… A: 5.68 A of collector current.
  EXPECT_NEAR(collector_limit_a(60, base_current_a(kUub, kUbe, 100, kRdcu)), 5.6829511465603195,
              1e-14);
}

TEST(Drive, ReverseBaseVoltageOfTheOffTransistor) {
  // R2 = 100 Ω: (11.5 × 1100 − 23.5 × 100.3) / 1200.3 = (12650 − 2357.05) / 1200.3 = 8.5753 V,
  // beyond ubm = 5 V.
  EXPECT_NEAR(reverse_base_voltage_v(24, 0.5, kUub, 1100, 100, kRdcu), 8.575314504707157, 1e-14);
  // R2 = 200 Ω: (12650 − 23.5 × 200.3) / 1300.3 = 7942.95 / 1300.3 = 6.1086 V.
  EXPECT_NEAR(reverse_base_voltage_v(24, 0.5, kUub, 1100, 200, kRdcu), 6.1085518726447745, 1e-14);
  // A base resistor large against R1 pulls the base towards the collector: forward, negative.
  EXPECT_LT(reverse_base_voltage_v(24, 0.5, kUub, 1100, 1e6, kRdcu), 0);
}

TEST(Drive, ConductionLosses) {
  const double ib = 9.5 / 200.3;
  // 0.5 × 1.2619565217391304 + 2 × 0.0474288567 = 0.63097826 + 0.09485771 = 0.72583597 W.
  EXPECT_NEAR(transistor_loss_w(0.5, 1.2619565217391304, kUbe, ib), 0.7258359742994205, 1e-15);
  // On: ib² × 200 + 1.5² / 1100 = 0.44989927 + 0.00204545 = 0.45194474 W;
  // off: ((23.5 + 11.5) / 1300.3)² × 1300 = 0.94187293 W; together 1.39381768 W.
  EXPECT_NEAR(base_network_loss_w(24, 0.5, kUbe, kUub, ib, 1100, 200, kRdcu), 1.3938176759674608,
              1e-14);
}

}  // namespace
