// The sweep's readers in-process: the values an option's text gives, and the designs of a CSV file.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "options/number_syntax.h"
#include "sweep/axis.h"
#include "sweep/design_table.h"
#include "sweep/ten_power.h"

namespace {

std::vector<double> values_of(const std::string& text) {
  const AxisOutcome outcome = parse_axis(text);
  EXPECT_EQ(outcome.error, "") << text;
  std::vector<double> values;
  for (std::uint64_t i = 0; i < outcome.axis.count; ++i) values.push_back(outcome.axis.value(i));
  return values;
}

// The value of each text as the number syntax reads it.
std::vector<double> read(const std::vector<std::string>& texts) {
  std::vector<double> values;
  for (const std::string& text : texts) values.push_back(parse_number(text).value);
  return values;
}

struct AxisCase {
  std::string text;
  std::vector<std::string> expected;  // each as the number syntax reads it
};
void PrintTo(const AxisCase& c, std::ostream* os) { *os << c.text; }

class AxisValues : public testing::TestWithParam<AxisCase> {};

TEST_P(AxisValues, AreTheNearestToTheExactDecimals) {
  const std::vector<double> got = values_of(GetParam().text);
  const std::vector<double> want = read(GetParam().expected);
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    // Bit for bit: the sign of a zero and NaN included.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(got[i]), std::bit_cast<std::uint64_t>(want[i]))
        << "point " << i << ": " << got[i] << " != " << want[i];
  }
}

INSTANTIATE_TEST_SUITE_P(
    Forms, AxisValues,
    testing::Values(
        AxisCase{"5", {"5"}},
        AxisCase{"-0", {"-0"}},
        AxisCase{"nan", {"nan"}},
        AxisCase{"3,1,inf,1", {"3", "1", "inf", "1"}},
        AxisCase{"0x1p-1074,1_000", {"0x1p-1074", "1000"}},
        // Exact decimal steps: 0.1 + 2·0.1 is 0.3, not 0.30000000000000004.
        AxisCase{"0.1:0.3:0.1", {"0.1", "0.2", "0.3"}},
        AxisCase{"lin:0.1:0.3:0.1", {"0.1", "0.2", "0.3"}},
        AxisCase{"0.7:1.0:0.1", {"0.7", "0.8", "0.9", "1.0"}},
        AxisCase{"1e-7:5e-7:1e-7", {"1e-7", "2e-7", "3e-7", "4e-7", "5e-7"}},
        // TO only when on the grid.
        AxisCase{"0:1:0.3", {"0", "0.3", "0.6", "0.9"}},
        AxisCase{"2:2:5", {"2"}},
        // Downwards; the sign of FROM's zero is kept, a zero reached later is +0.
        AxisCase{"1:0:-0.25", {"1", "0.75", "0.5", "0.25", "0"}},
        AxisCase{"-0:-0.2:-0.1", {"-0", "-0.1", "-0.2"}},
        AxisCase{"-0.1:0.1:0.1", {"-0.1", "0", "0.1"}},
        // Hexadecimal ends are exact binary fractions.
        AxisCase{"0x1p-2:1:0x1p-2", {"0.25", "0.5", "0.75", "1"}},
        AxisCase{"1e300:3e300:1e300", {"1e300", "2e300", "3e300"}},
        // Decades exact, the points between from 10^(r/N).
        AxisCase{"dec:1e3:1e6:1", {"1e3", "1e4", "1e5", "1e6"}},
        AxisCase{"dec:1:10:2", {"1", "3.1622776601683795", "10"}},
        AxisCase{"dec:0.1:0.5:1", {"0.1"}},
        AxisCase{"dec:1e6:1e3:1", {"1e6", "1e5", "1e4", "1e3"}},
        AxisCase{"dec:10:1:2", {"10", "3.1622776601683795", "1"}},
        AxisCase{"dec:0.3:3:1", {"0.3", "3"}},
        AxisCase{"dec:5:5:7", {"5"}}));

TEST(AxisValues, ThirtyOnePointsInThreeDecadesEachDecadeExact) {
  const std::vector<double> got = values_of("dec:1e3:1e6:10");
  ASSERT_EQ(got.size(), 31u);
  EXPECT_EQ(got[0], 1000);
  EXPECT_EQ(got[10], 10000);
  EXPECT_EQ(got[20], 100000);
  EXPECT_EQ(got[30], 1e6);
  for (std::size_t i = 1; i < got.size(); ++i) EXPECT_LT(got[i - 1], got[i]) << i;
  EXPECT_EQ(got[1], 1258.9254117941673);  // 1000 · 10^0.1, correctly rounded
}

TEST(AxisValues, TenPowerIsCorrectlyRoundedWhereTheLibraryAgrees) {
  // Every 10^(r/n) for small n against the correctly rounded values of a few known points.
  EXPECT_EQ(ten_power(1, 2, false), 3.1622776601683795);
  EXPECT_EQ(ten_power(1, 3, false), 2.154434690031884);
  EXPECT_EQ(ten_power(1, 2, true), 0.31622776601683794);
  EXPECT_EQ(ten_power(0, 5, false), 1);
  for (std::uint64_t n = 1; n < 60; ++n) {
    for (std::uint64_t r = 1; r < n; ++r) {
      const double expected = std::pow(10.0, static_cast<double>(r) / static_cast<double>(n));
      EXPECT_LE(std::fabs(ten_power(r, n, false) - expected), 2 * (std::nextafter(expected, 100.0) - expected)) << r << "/" << n;
    }
  }
}

TEST(AxisValues, AHugeRangeIsNeverStored) {
  const AxisOutcome outcome = parse_axis("0:1e15:1");
  ASSERT_EQ(outcome.error, "");
  EXPECT_EQ(outcome.axis.count, 1'000'000'000'000'001u);
  EXPECT_EQ(outcome.axis.value(999'999'999'999'999), 999'999'999'999'999.0);
  EXPECT_TRUE(outcome.axis.values.empty());
  const AxisOutcome decades = parse_axis("dec:1e-300:1e300:1000000000");
  ASSERT_EQ(decades.error, "");
  EXPECT_EQ(decades.axis.count, 600'000'000'001u);
  EXPECT_EQ(decades.axis.value(600'000'000'000), 1e300);
}

struct AxisError {
  std::string text, error;
};
void PrintTo(const AxisError& c, std::ostream* os) { *os << c.text; }

class AxisErrors : public testing::TestWithParam<AxisError> {};

TEST_P(AxisErrors, SayWhatIsWrong) {
  EXPECT_EQ(parse_axis(GetParam().text).error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, AxisErrors,
    testing::Values(AxisError{"", "parse error"}, AxisError{"1,,2", "parse error"},
                    AxisError{"1,", "parse error"}, AxisError{"1e400", "value out of range"},
                    AxisError{"1:2", "a range is FROM:TO:STEP"},
                    AxisError{"1:2:3:4", "a range is FROM:TO:STEP"},
                    AxisError{"lin:1:2", "a range is FROM:TO:STEP"},
                    AxisError{"1:x:1", "parse error"},
                    AxisError{"0:inf:1", "FROM, TO and STEP must be finite"},
                    AxisError{"nan:1:1", "FROM, TO and STEP must be finite"},
                    AxisError{"0:1:0", "STEP is zero"}, AxisError{"0:1:-0", "STEP is zero"},
                    AxisError{"0:1:-0.1", "STEP leads away from TO"},
                    AxisError{"1:0:0.1", "STEP leads away from TO"},
                    AxisError{"1:2:1e-40", "the range needs more than 38 digits to be exact"},
                    AxisError{"0x1p-1074:1:1", "the range needs more than 38 digits to be exact"},
                    AxisError{"-1e37:1e38:1", "the range needs more than 38 digits to be exact"},
                    AxisError{"0:1e20:1", "too many points"},
                    AxisError{"dec:1:10", "a decade range is dec:FROM:TO:N"},
                    AxisError{"dec:0:10:1",
                              "FROM and TO of a decade range must be finite and above zero"},
                    AxisError{"dec:1:-10:1",
                              "FROM and TO of a decade range must be finite and above zero"},
                    AxisError{"dec:1:inf:1",
                              "FROM and TO of a decade range must be finite and above zero"},
                    AxisError{"dec:1:10:0", "N must be a whole number from 1 to 1000000000"},
                    AxisError{"dec:1:10:1.5", "N must be a whole number from 1 to 1000000000"},
                    AxisError{"dec:1:10:1000000001",
                              "N must be a whole number from 1 to 1000000000"},
                    AxisError{"dec:x:10:1", "parse error"}));

// --- the design table ------------------------------------------------------------------------

TEST(DesignTable, ReadsHeaderSubsetsInAnyOrderWithQuotesCrLfAndBom) {
  const DesignTableOutcome outcome =
      read_design_table("\xEF\xBB\xBFu,\"b\"\r\n1.5,\"2_000\"\r\n\"-3\",0x1p1");
  ASSERT_EQ(outcome.error, "");
  EXPECT_EQ(outcome.table.inputs, (std::vector<std::size_t>{3, 0}));
  EXPECT_EQ(outcome.table.values, (std::vector<double>{1.5, 2000, -3, 2}));
  EXPECT_EQ(outcome.table.rows(), 2u);
}

TEST(DesignTable, AHeaderAloneHoldsNoDesigns) {
  for (const char* text : {"f,a", "f,a\n", "f,a\r\n"}) {
    const DesignTableOutcome outcome = read_design_table(text);
    ASSERT_EQ(outcome.error, "") << text;
    EXPECT_EQ(outcome.table.rows(), 0u) << text;
  }
}

struct TableError {
  std::string text;
  std::size_t line, column;
  std::string error;
};
void PrintTo(const TableError& c, std::ostream* os) { *os << testing::PrintToString(c.text); }

class DesignTableErrors : public testing::TestWithParam<TableError> {};

TEST_P(DesignTableErrors, NameLineAndColumn) {
  const DesignTableOutcome outcome = read_design_table(GetParam().text);
  EXPECT_EQ(outcome.error, GetParam().error);
  EXPECT_EQ(outcome.line, GetParam().line);
  EXPECT_EQ(outcome.column, GetParam().column);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, DesignTableErrors,
    testing::Values(
        TableError{"", 1, 1, "no header line"},
        TableError{"\xEF\xBB\xBF", 1, 1, "no header line"},
        TableError{"f,x\n", 1, 3, "unknown input \"x\""},
        TableError{"f,,a\n", 1, 3, "unknown input \"\""},
        TableError{"f,a,f\n", 1, 5, "input \"f\" named twice"},
        TableError{"\xEF\xBB\xBF" "f,F\n", 1, 3, "unknown input \"F\""},
        TableError{"f,a\n1,2\n3\n", 3, 2, "1 cells, the header has 2"},
        TableError{"f,a\n1,2,3\n", 2, 5, "3 cells, the header has 2"},
        TableError{"f,a\r\n1,2\r\n\r\n", 3, 1, "1 cells, the header has 2"},
        TableError{"f\n1\n\n", 3, 1, "empty cell"},
        TableError{"f,a\n1,\n", 2, 3, "empty cell"},
        TableError{"f,a\n1,\"\"\n", 2, 3, "empty cell"},
        TableError{"f,a\n1, 2\n", 2, 3, "invalid value \" 2\" for a: parse error"},
        TableError{"f,a\n1,\"2,5\"\n", 2, 3, "invalid value \"2,5\" for a: parse error"},
        TableError{"f,a\n\"1\n\",2\n", 2, 1, "invalid value \"1\\n\" for f: parse error"},
        TableError{"f,a\n1,\"2\n\"x\n", 3, 2, "text after the closing quote"},
        TableError{"f\n1e999\n", 2, 1, "invalid value \"1e999\" for f: value out of range"},
        TableError{"f,a\n1,\"2\n", 2, 3, "quoted cell not closed"},
        TableError{"f,a\n1,\"2\"x\n", 2, 6, "text after the closing quote"},
        TableError{"f,a\n1,2\"\n", 2, 4, "quote inside an unquoted cell"},
        TableError{"f,a\n1\r,2\n", 2, 2, "carriage return without line feed"}));

}  // namespace
