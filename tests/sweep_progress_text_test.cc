// The text of the sweep's progress line: the rate and the time left when they can be said, and
// nothing rather than a wrong time when they cannot (no rate, an estimate beyond 64 bits).
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "sweep/progress.h"

namespace {

TEST(ProgressText, SaysTheTimeLeftOnlyWhenItIsKnown) {
  constexpr std::uint64_t kMost = std::numeric_limits<std::uint64_t>::max();
  struct Case {
    std::uint64_t done, total;
    double seconds;
    std::string text;
  };
  const Case cases[] = {
      // 1000 rows in 0.5 s: 2000 rows/s; 9000 left take 4.5 s.
      {1000, 10000, 0.5, "  1000/10000 rows  2000 rows/s  4.5 s left"},
      {1000, 0, 0.5, "  1000 rows  2000 rows/s"},  // the total not known
      {10000, 10000, 2, "  10000/10000 rows  5000 rows/s  0.0 s left"},
      // No rows yet: a rate of 0 gives no time, not "0.0 s left".
      {0, 10000, 0.1, "  0/10000 rows  0 rows/s"},
      // Below one row a second: the rate is 0 in whole rows, so no time either.
      {1, 10000, 2, "  1/10000 rows  0 rows/s"},
      // No time has passed: no rate.
      {5, 10000, 0, "  5/10000 rows"},
      // A rate beyond 64 bits: 2^64 − 1 rows in 10^-300 s.
      {kMost, 0, 1e-300, "  18446744073709551615 rows"},
      // One row a second and 2^64 − 2 rows left: 1.8·10^20 tenths, beyond 64 bits.
      {1, kMost, 1, "  1/18446744073709551615 rows  1 rows/s"},
      // 2^64 − 1 − 10^9 rows left at 10^9 rows/s: 184467440727.1 tenths, 18446744072.7 s.
      {1000000000, kMost, 1,
       "  1000000000/18446744073709551615 rows  1000000000 rows/s  18446744072.7 s left"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(progress_text(c.done, c.total, c.seconds), c.text) << c.done << " " << c.total;
  }
}

TEST(ProgressText, CountsTheUnitItIsGiven) {
  // Another unit than rows: 217 rings of 434 in 0.25 s, 868 a second, 0.25 s left.
  EXPECT_EQ(progress_text(217, 434, 0.25, "rings"), "  217/434 rings  868 rings/s  0.2 s left");
}

}  // namespace
