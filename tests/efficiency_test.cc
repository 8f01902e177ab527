// The transformer's efficiency, worked by hand, and where it has none.
#include "model/physics/efficiency.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

using karvesto::transformer_efficiency;

namespace {

// η = Pout / (Pout + Pcore + Pcu). The worked example's loads, 4.41 W + 7.2 W = 11.61 W, with
// 0.5 W in the core and 0.3 W in the copper: 11.61 / 12.41 = 0.9355359. Without loads all that is
// drawn is lost: 0. Nothing drawn at all (no loads, no losses) or a NaN: none.
TEST(TransformerEfficiency, HandWorkedAndNone) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double pout, pcore, pcu;
    std::optional<double> efficiency;
  };
  const Case cases[] = {
      {11.61, 0.5, 0.3, 0.9355359},  {11.61, 0.0, 0.0, 1.0},           {0.0, 0.5, 0.3, 0.0},
      {0.0, 0.0, 0.0, std::nullopt}, {11.61, kNaN, 0.3, std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<double> efficiency = transformer_efficiency(c.pout, c.pcore, c.pcu);
    ASSERT_EQ(efficiency.has_value(), c.efficiency.has_value()) << c.pout << ", " << c.pcore;
    if (c.efficiency) {
      EXPECT_NEAR(*efficiency, *c.efficiency, 1e-7) << c.pout << ", " << c.pcore;
    }
  }
}

}  // namespace
