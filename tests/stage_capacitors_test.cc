// C2/C3 and C1 as built (model/construction/stage_capacitors.h), each worked by hand.
#include "model/construction/stage_capacitors.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

using karvesto::speed_up_capacitor_e12_nf;
using karvesto::supply_capacitor_e12_nf;

namespace {

struct Supply_case {
  const char* name;
  double ipk_a, f_op_hz, u_v;
  std::optional<double> c_nf;
};

class Supply : public testing::TestWithParam<Supply_case> {};

TEST_P(Supply, SmallestE12NotBelowTheRippleBound) {
  const Supply_case& c = GetParam();
  EXPECT_EQ(supply_capacitor_e12_nf(c.ipk_a, c.f_op_hz, c.u_v), c.c_nf);
}

// dV = 0.05 × U / 2; C = ipk / (4 f_op dV).
INSTANTIATE_TEST_SUITE_P(
    Capacitors, Supply,
    testing::Values(
        // 1 / (4 × 1000 × 0.5) = 500 µF, between 470 and 560 µF.
        Supply_case{"between", 1, 1000, 20, 560000},
        // 0.94 / (4 × 1000 × 0.5) = 470 µF: on the series.
        Supply_case{"on_the_series", 0.94, 1000, 20, 470000},
        // 8.2 / (4 × 1000 × 0.5) = 4.1 mF: between 3.9 and 4.7 mF, past the decade's last step.
        Supply_case{"decade", 8.2, 1000, 20, 4700000},
        // The worked example on T 40/24/16: 3 / (4 × 33964.39 × 0.6) = 36.80 µF.
        Supply_case{"worked_example", 3, 33964.39112231843, 24, 39000},
        Supply_case{"no_current", 0, 1000, 20, std::nullopt},
        Supply_case{"no_frequency", 1, std::numeric_limits<double>::infinity(), 20, std::nullopt},
        Supply_case{"nan", std::numeric_limits<double>::quiet_NaN(), 1000, 20, std::nullopt}),
    [](const testing::TestParamInfo<Supply_case>& p) { return p.param.name; });

struct Speed_up_case {
  const char* name;
  double cbc_nf, iu_a, f_op_hz, u_v;
  std::optional<double> c_nf;
};

class Speed_up : public testing::TestWithParam<Speed_up_case> {};

TEST_P(Speed_up, LargestE12NotAboveEitherBound) {
  const Speed_up_case& c = GetParam();
  EXPECT_EQ(speed_up_capacitor_e12_nf(c.cbc_nf, c.iu_a, c.f_op_hz, c.u_v), c.c_nf);
}

// The charge bound 0.02 × iu / (2 f_op U).
INSTANTIATE_TEST_SUITE_P(
    Capacitors, Speed_up,
    testing::Values(
        // The worked example on T 40/24/16: 0.001 / (2 × 33964.39 × 24) = 0.6134 nF under the
        // calculation's 100 nF: 0.56 nF.
        Speed_up_case{"worked_example", 100, 0.05, 33964.39112231843, 24, 0.56},
        // 0.02 × 1 / (2 × 1000 × 10) = 1 µF, above the calculation's 47 nF: 47 nF stays.
        Speed_up_case{"calculation_bound", 47, 1, 1000, 10, 47},
        Speed_up_case{"no_drive", 100, 0, 1000, 10, std::nullopt}),
    [](const testing::TestParamInfo<Speed_up_case>& p) { return p.param.name; });

}  // namespace
