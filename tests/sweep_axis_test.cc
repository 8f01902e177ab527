// The sweep's readers in-process: the values an option's text gives, and the designs of a CSV file.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "model/inputs.h"
#include "options/number_syntax.h"
#include "sweep/axis.h"
#include "sweep/command_line.h"
#include "sweep/design_table.h"
#include "sweep/grid.h"
#include "sweep/input_file.h"
#include "sweep/ten_power.h"
#include "tests/case_name.h"

using karvesto::Input;
using karvesto::kInputCount;
using karvesto::kInputs;

namespace {

std::vector<double> values_of(const std::string& text) {
  Axis axis;
  EXPECT_EQ(parse_axis(text, axis).message, "") << text;
  std::vector<double> values;
  for (std::uint64_t i = 0; i < axis.count; ++i) values.push_back(axis.value(i));
  return values;
}

// The value of each text as the number syntax reads it.
std::vector<double> read(const std::vector<std::string>& texts) {
  std::vector<double> values;
  for (const std::string& text : texts) values.push_back(parse_number(text).value);
  return values;
}

struct Axis_case {
  std::string text;
  std::vector<std::string> expected;  // each as the number syntax reads it
};
void PrintTo(const Axis_case& c, std::ostream* os) { *os << c.text; }

class AxisValues : public testing::TestWithParam<Axis_case> {};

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

const std::vector<Axis_case> kFormsAxisValues = {
    Axis_case{"5", {"5"}}, Axis_case{"-0", {"-0"}}, Axis_case{"nan", {"nan"}},
    Axis_case{"3,1,inf,1", {"3", "1", "inf", "1"}},
    Axis_case{"0x1p-1074,1_000", {"0x1p-1074", "1000"}},
    // Exact decimal steps: 0.1 + 2·0.1 is 0.3, not 0.30000000000000004.
    Axis_case{"0.1:0.3:0.1", {"0.1", "0.2", "0.3"}},
    Axis_case{"lin:0.1:0.3:0.1", {"0.1", "0.2", "0.3"}},
    Axis_case{"0.7:1.0:0.1", {"0.7", "0.8", "0.9", "1.0"}},
    Axis_case{"1e-7:5e-7:1e-7", {"1e-7", "2e-7", "3e-7", "4e-7", "5e-7"}},
    // TO only when on the grid.
    Axis_case{"0:1:0.3", {"0", "0.3", "0.6", "0.9"}}, Axis_case{"2:2:5", {"2"}},
    // Downwards; the sign of FROM's zero is kept, a zero reached later is +0.
    Axis_case{"1:0:-0.25", {"1", "0.75", "0.5", "0.25", "0"}},
    Axis_case{"-0:-0.2:-0.1", {"-0", "-0.1", "-0.2"}},
    Axis_case{"-0.1:0.1:0.1", {"-0.1", "0", "0.1"}},
    // Hexadecimal ends are exact binary fractions.
    Axis_case{"0x1p-2:1:0x1p-2", {"0.25", "0.5", "0.75", "1"}},
    Axis_case{"1e300:3e300:1e300", {"1e300", "2e300", "3e300"}},
    // Decades exact, the points between from 10^(r/N).
    Axis_case{"dec:1e3:1e6:1", {"1e3", "1e4", "1e5", "1e6"}},
    Axis_case{"dec:1:10:2", {"1", "3.1622776601683795", "10"}}, Axis_case{"dec:0.1:0.5:1", {"0.1"}},
    Axis_case{"dec:1e6:1e3:1", {"1e6", "1e5", "1e4", "1e3"}},
    Axis_case{"dec:10:1:2", {"10", "3.1622776601683795", "1"}},
    Axis_case{"dec:0.3:3:1", {"0.3", "3"}}, Axis_case{"dec:5:5:7", {"5"}}};

INSTANTIATE_TEST_SUITE_P(Forms, AxisValues, testing::ValuesIn(kFormsAxisValues),
                         Case_names(kFormsAxisValues,
                                    [](const Axis_case& c) { return Case_pieces{c.text}; }));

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
      EXPECT_LE(std::fabs(ten_power(r, n, false) - expected),
                2 * (std::nextafter(expected, 100.0) - expected))
          << r << "/" << n;
    }
  }
}

TEST(AxisValues, AHugeRangeIsNeverStored) {
  Axis axis;
  ASSERT_FALSE(parse_axis("0:1e15:1", axis));
  EXPECT_EQ(axis.count, 1'000'000'000'000'001u);
  EXPECT_EQ(axis.value(999'999'999'999'999), 999'999'999'999'999.0);
  EXPECT_TRUE(axis.values.empty());
  Axis decades;
  ASSERT_FALSE(parse_axis("dec:1e-300:1e300:1000000000", decades));
  EXPECT_EQ(decades.count, 600'000'000'001u);
  EXPECT_EQ(decades.value(600'000'000'000), 1e300);
}

// Linear ranges at the edges of what 128-bit integers hold: FROM, TO and STEP of up to 38 digits
// each are exact, their span may need 39; the count, the first, a middle and the last point, or
// the reason of the refusal.
struct Boundary {
  std::string text;
  std::uint64_t count;              // 0: rejected with `error`
  std::vector<std::string> points;  // first, second and last, as the number syntax reads them
  std::string error;
};
void PrintTo(const Boundary& c, std::ostream* os) { *os << c.text; }

class LinearBoundaries : public testing::TestWithParam<Boundary> {};

TEST_P(LinearBoundaries, ExactOrRejectedForTheTrueReason) {
  const Boundary& c = GetParam();
  Axis axis;
  const Error error = parse_axis(c.text, axis);
  EXPECT_EQ(error.message, c.error);
  ASSERT_EQ(axis.count, c.count);
  if (c.count == 0) return;
  const std::vector<double> want = read(c.points);
  EXPECT_EQ(axis.value(0), want[0]);
  EXPECT_EQ(axis.value(1), want[1]);
  EXPECT_EQ(axis.value(c.count - 1), want[2]);
}

const std::string k38Nines(38, '9');

const std::vector<Boundary> kRangesLinearBoundaries = {
    // The span, 1.8e38 + 2, passes 2^127; every point is exact.
    Boundary{"-90000000000000000000000000000000000001:90000000000000000000000000000000000001:"
             "10000000000000000000000000000000000000",
             19,
             {"-90000000000000000000000000000000000001", "-80000000000000000000000000000000000001",
              "89999999999999999999999999999999999999"},
             ""},
    Boundary{"-80000000000000000000000000000000000001:80000000000000000000000000000000000001:"
             "10000000000000000000000000000000000000",
             17,
             {"-8e37", "-7e37", "8e37"},
             ""},
    Boundary{"-" + k38Nines + ":" + k38Nines + ":" + k38Nines, 3, {"-1e38", "0", "1e38"}, ""},
    Boundary{k38Nines + ":-" + k38Nines + ":-1e37",
             20,
             {k38Nines, "8" + std::string(37, '9'), "-9" + std::string(36, '0') + "1"},
             ""},
    Boundary{
        "0:18446744073709551614:1", 18446744073709551615u, {"0", "1", "18446744073709551614"}, ""},
    Boundary{
        "1:1.0000000000000000000000000000000000001:1e-37",
        2,
        {"1", "1.0000000000000000000000000000000000001", "1.0000000000000000000000000000000000001"},
        ""},
    // Rejected.
    Boundary{"0:18446744073709551615:1", 0, {}, "the range has more than 2^64-1 points"},
    Boundary{"1:2:1e-37", 0, {}, "the range has more than 2^64-1 points"},
    Boundary{
        "-" + k38Nines + ":" + k38Nines + ":1", 0, {}, "the range has more than 2^64-1 points"},
    Boundary{"9" + k38Nines + ":1e39:1",
             0,
             {},
             "FROM has 39 significant digits; a range is exact up to 38 digits"},
    Boundary{"1:2:1e-38",
             0,
             {},
             "FROM needs 39 digits to 10^-38, the last decimal of STEP; a range is exact up to 38 "
             "digits"},
    Boundary{"-1e37:1e38:1",
             0,
             {},
             "TO needs 39 digits to 10^0, the last decimal of STEP; a range is exact up to 38 "
             "digits"},
    Boundary{"1:2:1e-40",
             0,
             {},
             "FROM needs 41 digits to 10^-40, the last decimal of STEP; a range is exact up to 38 "
             "digits"},
    Boundary{"0x1p-1074:1:1",
             0,
             {},
             "FROM has 751 significant digits; a range is exact up to 38 digits"}};

INSTANTIATE_TEST_SUITE_P(Ranges, LinearBoundaries, testing::ValuesIn(kRangesLinearBoundaries),
                         Case_names(kRangesLinearBoundaries,
                                    [](const Boundary& c) { return Case_pieces{c.text}; }));

struct Axis_error {
  std::string text, error;
};
void PrintTo(const Axis_error& c, std::ostream* os) { *os << c.text; }

class AxisErrors : public testing::TestWithParam<Axis_error> {};

TEST_P(AxisErrors, SayWhatIsWrong) {
  Axis axis;
  const Error error = parse_axis(GetParam().text, axis);
  EXPECT_EQ(error.message, GetParam().error);
  EXPECT_EQ(error.line, 0u);
  EXPECT_EQ(axis.count, 0u);
}

const std::vector<Axis_error> kTextsAxisErrors = {
    Axis_error{"", "parse error"},
    Axis_error{"1,,2", "parse error"},
    Axis_error{"1,", "parse error"},
    Axis_error{"1e400", "value out of range"},
    Axis_error{"1:2", "a range is FROM:TO:STEP"},
    Axis_error{"1:2:3:4", "a range is FROM:TO:STEP"},
    Axis_error{"lin:1:2", "a range is FROM:TO:STEP"},
    Axis_error{"1:x:1", "parse error"},
    Axis_error{"0:inf:1", "FROM, TO and STEP must be finite"},
    Axis_error{"nan:1:1", "FROM, TO and STEP must be finite"},
    Axis_error{"0:1:0", "STEP is zero"},
    Axis_error{"0:1:-0", "STEP is zero"},
    Axis_error{"0:1:-0.1", "STEP leads away from TO"},
    Axis_error{"1:0:0.1", "STEP leads away from TO"},
    Axis_error{"0:1e20:1", "the range has more than 2^64-1 points"},
    Axis_error{"dec:1:10", "a decade range is dec:FROM:TO:N"},
    Axis_error{"dec:0:10:1", "FROM and TO of a decade range must be finite and above zero"},
    Axis_error{"dec:1:-10:1", "FROM and TO of a decade range must be finite and above zero"},
    Axis_error{"dec:1:inf:1", "FROM and TO of a decade range must be finite and above zero"},
    Axis_error{"dec:1:10:0", "N must be a whole number from 1 to 1000000000"},
    Axis_error{"dec:1:10:1.5", "N must be a whole number from 1 to 1000000000"},
    Axis_error{"dec:1:10:1000000001", "N must be a whole number from 1 to 1000000000"},
    Axis_error{"dec:x:10:1", "parse error"}};

INSTANTIATE_TEST_SUITE_P(Texts, AxisErrors, testing::ValuesIn(kTextsAxisErrors),
                         Case_names(kTextsAxisErrors,
                                    [](const Axis_error& c) { return Case_pieces{c.text}; }));

// --- the design table ------------------------------------------------------------------------

// What the reader makes of a text given `piece` bytes a read: the columns, the values and the
// first error.
struct Table {
  std::vector<std::size_t> inputs;
  std::vector<double> values;
  Error error;
};

Table read_table(const std::string& text, std::size_t piece = std::string::npos) {
  Input_file file(text, piece);
  Design_reader reader(file);
  Table table;
  if ((table.error = reader.read_header())) return table;
  table.inputs = reader.inputs();
  std::vector<double> design(table.inputs.size());
  for (;;) {
    bool more = false;
    if ((table.error = reader.next(design.data(), more)) || !more) return table;
    table.values.insert(table.values.end(), design.begin(), design.end());
  }
}

// The same reading whatever pieces the bytes come in.
Table read_in_pieces(const std::string& text) {
  const Table whole = read_table(text);
  for (const std::size_t piece : {1, 2, 3, 5}) {
    const Table pieces = read_table(text, piece);
    EXPECT_EQ(pieces.inputs, whole.inputs) << piece;
    EXPECT_EQ(pieces.values, whole.values) << piece;
    EXPECT_EQ(pieces.error.message, whole.error.message) << piece;
    EXPECT_EQ(pieces.error.line, whole.error.line) << piece;
    EXPECT_EQ(pieces.error.column, whole.error.column) << piece;
  }
  return whole;
}

struct Table_case {
  std::string text;
  std::vector<std::string_view> inputs;  // by name: the table's order of inputs may change
  std::vector<double> values;
};
void PrintTo(const Table_case& c, std::ostream* os) { *os << testing::PrintToString(c.text); }

class DesignTableValues : public testing::TestWithParam<Table_case> {};

TEST_P(DesignTableValues, AreReadWhateverPiecesTheyComeIn) {
  const Table table = read_in_pieces(GetParam().text);
  ASSERT_EQ(table.error.message, "");
  std::vector<std::string_view> names;
  for (const std::size_t input : table.inputs) names.push_back(kInputs[input].name);
  EXPECT_EQ(names, GetParam().inputs);
  EXPECT_EQ(table.values, GetParam().values);
}

const std::string kZeroOf4096 = "0." + std::string(4094, '0');

const std::vector<Table_case> kTextsDesignTableValues = {
    // Header subsets in any order, quotes, CR LF, a byte order mark, no final line end.
    Table_case{
        "\xEF\xBB\xBFu,\"b\"\r\n1.5,\"2_000\"\r\n\"-3\",0x1p1", {"u", "b"}, {1.5, 2000, -3, 2}},
    // A header alone holds no designs.
    Table_case{"f,a", {"f", "a"}, {}}, Table_case{"f,a\n", {"f", "a"}, {}},
    Table_case{"f,a\r\n", {"f", "a"}, {}},
    // Empty lines at the end are no designs.
    Table_case{"f,a\n1,2\n\n", {"f", "a"}, {1, 2}},
    Table_case{"f,a\r\n1,2\r\n\r\n", {"f", "a"}, {1, 2}}, Table_case{"f\n1\n\n\n\r\n", {"f"}, {1}},
    Table_case{"f,a\n\n", {"f", "a"}, {}},
    // A cell of the most bytes, quoted or not; a line end inside quotes.
    Table_case{"f\n" + kZeroOf4096 + "\n\"" + kZeroOf4096 + "\"\n", {"f"}, {0, 0}},
    Table_case{"f,a\n\"1\",\"2\"\n", {"f", "a"}, {1, 2}}};

INSTANTIATE_TEST_SUITE_P(Texts, DesignTableValues, testing::ValuesIn(kTextsDesignTableValues),
                         Case_names(kTextsDesignTableValues,
                                    [](const Table_case& c) { return Case_pieces{c.text}; }));

// A case's text, made by the test that reads it: some are megabytes, and every process of the
// suite registers every case (ctest runs each case in a process of its own).
struct Text {
  std::function<std::string()> make;
  Text(std::string text) : make([text = std::move(text)] { return text; }) {}
  Text(const char* text) : Text(std::string(text)) {}
  template <typename Make>
  requires std::is_invocable_r_v<std::string, Make> Text(Make m) : make(std::move(m)) {}
};

struct Table_error {
  std::string_view name;  // the text may hold every input's name; the name stays when one is added
  Text text;
  std::size_t line, column;
  std::string error;
};
// The name alone: gtest prints every case's value when it registers it, in every process.
void PrintTo(const Table_error& c, std::ostream* os) { *os << c.name; }

class DesignTableErrors : public testing::TestWithParam<Table_error> {};

TEST_P(DesignTableErrors, NameLineAndColumnOfTheCell) {
  const std::string text = GetParam().text.make();
  const Table table = read_in_pieces(text);
  const std::string start = testing::PrintToString(text.substr(0, 100));
  EXPECT_EQ(table.error.message, GetParam().error) << start;
  EXPECT_EQ(table.error.line, GetParam().line) << start;
  EXPECT_EQ(table.error.column, GetParam().column) << start;
}

std::string repeat(const std::string& text, std::size_t times) {
  std::string all;
  for (std::size_t i = 0; i < times; ++i) all.append(text);
  return all;
}

// Every input's name as a header line, and a line of cells of the most bytes for all inputs but
// one, each with its comma.
std::string all_inputs_header() {
  std::string header;
  for (const Input& input : kInputs) header.append(header.empty() ? "" : ",").append(input.name);
  return header + "\n";
}
std::string longest_cells_but_one() {
  std::string line;
  for (std::size_t c = 0; c + 1 < kInputCount; ++c) line.append("\"" + kZeroOf4096 + "\",");
  return line;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, DesignTableErrors,
    testing::Values(
        Table_error{"Empty", "", 1, 1, "no header line"},
        Table_error{"ByteOrderMarkAlone", "\xEF\xBB\xBF", 1, 1, "no header line"},
        Table_error{"UnknownInput", "f,x\n", 1, 3, "unknown input \"x\""},
        Table_error{"EmptyHeaderCell", "f,,a\n", 1, 3, "unknown input \"\""},
        Table_error{"InputNamedTwice", "f,a,f\n", 1, 5, "input \"f\" named twice"},
        Table_error{"ByteOrderMarkThenUnknownInput",
                    "\xEF\xBB\xBF"
                    "f,F\n",
                    1, 3, "unknown input \"F\""},
        Table_error{"TooFewCells", "f,a\n1,2\n3\n", 3, 2, "1 cell, the header has 2"},
        Table_error{"TooFewCellsOfThree", "f,a,u\n1,2,3\n4,5\n", 3, 4, "2 cells, the header has 3"},
        Table_error{"TooManyCells", "f,a\n1,2,3\n", 2, 5, "at least 3 cells, the header has 2"},
        Table_error{"TooManyCellsOnAMegabyteLine",
                    [] { return "f\n1," + std::string(1 << 20, ',') + "\n"; }, 2, 3,
                    "at least 2 cells, the header has 1"},
        // An empty line before more lines.
        Table_error{"EmptyLineBeforeMore", "f,a\n1,2\n\n3,4\n", 3, 1, "1 cell, the header has 2"},
        Table_error{"EmptyLinesBeforeMore", "f\n1\n\n\n2\n", 3, 1, "empty cell"},
        Table_error{"EmptyLastCell", "f,a\n1,\n", 2, 3, "empty cell"},
        Table_error{"EmptyQuotedCell", "f,a\n1,\"\"\n", 2, 3, "empty cell"},
        Table_error{"EmptyQuotedOnlyCell", "f\n\"\"\n", 2, 1, "empty cell"},
        Table_error{"BlankBeforeNumber", "f,a\n1, 2\n", 2, 3,
                    "invalid value \" 2\" for a: parse error"},
        Table_error{"DecimalComma", "f,a\n1,\"2,5\"\n", 2, 3,
                    "invalid value \"2,5\" for a: parse error"},
        Table_error{"LineFeedInQuotedNumber", "f,a\n\"1\n\",2\n", 2, 1,
                    "invalid value \"1\\n\" for f: parse error"},
        Table_error{"ValueOutOfRange", "f\n1e999\n", 2, 1,
                    "invalid value \"1e999\" for f: value out of range"},
        Table_error{
            "LongInvalidValueCut", "f\n1" + std::string(999, '0') + "x\n", 2, 1,
            "invalid value \"1" + std::string(63, '0') + "\"... (1001 bytes) for f: parse error"},
        Table_error{"QuotedCellNotClosed", "f,a\n1,\"2\n", 2, 3, "quoted cell not closed"},
        // Every fault at the first byte of its cell.
        Table_error{"TextAfterQuoteOnNextLine", "f,a\n1,\"2\n\"x\n", 2, 3,
                    "text after the closing quote"},
        Table_error{"TextAfterClosingQuote", "f,a\n1,\"2\"x\n", 2, 3,
                    "text after the closing quote"},
        Table_error{"TextAfterQuotedFirstCell", "f,a\n\"24\"x,1\n", 2, 1,
                    "text after the closing quote"},
        Table_error{"CarriageReturnAfterQuote", "f\n\"1\"\r", 2, 1, "text after the closing quote"},
        Table_error{"QuoteInsideUnquotedCell", "f,a\n24,1\"0\n", 2, 4,
                    "quote inside an unquoted cell"},
        Table_error{"CarriageReturnInFirstCell", "f,a\n1\r,2\n", 2, 1,
                    "carriage return without line feed"},
        Table_error{"CarriageReturnAtEnd", "f,a\n24,1\r", 2, 4,
                    "carriage return without line feed"},
        Table_error{"CarriageReturnBeforeText", "f,a\n24,1\rx\n", 2, 4,
                    "carriage return without line feed"},
        // The bounds.
        Table_error{"LongestCellPlusOne", [] { return "f\n0" + kZeroOf4096 + "\n"; }, 2, 1,
                    "cell longer than 4096 bytes: \"00." + std::string(61, '0') + "\"..."},
        Table_error{"LongestQuotedCellPlusOne", [] { return "f,a\n1,\"0" + kZeroOf4096 + "\"\n"; },
                    2, 3, "cell longer than 4096 bytes: \"00." + std::string(61, '0') + "\"..."},
        // Cut on a whole character, however the bytes came.
        Table_error{"LongCellCutOnWholeCharacter",
                    [] { return "f\nx" + repeat("\xd0\xb6", 3000) + "\n"; }, 2, 1,
                    "cell longer than 4096 bytes: \"x" + repeat("\xd0\xb6", 31) + "\"..."},
        Table_error{"MegabyteHeaderCell", [] { return std::string(1 << 20, 'u'); }, 1, 1,
                    "cell longer than 4096 bytes: \"" + std::string(64, 'u') + "\"..."},
        Table_error{"MegabyteOfNulBytes", [] { return std::string(1 << 20, '\0'); }, 1, 1,
                    "cell longer than 4096 bytes: \"" + repeat("\\x00", 64) + "\"..."},
        Table_error{"InputNamedTwiceOnAMegabyteLine", [] { return "u" + repeat(",u", 1 << 20); }, 1,
                    3, "input \"u\" named twice"},
        // The last cell, of doubled quotes, passes the line's bound before its own.
        Table_error{"LineBoundBeforeCellBound",
                    [] {
                      return all_inputs_header() + longest_cells_but_one() + "\"" +
                             std::string(9000, '"');
                    },
                    2, (kInputCount - 1) * (kMaxCellBytes + 3) + 1,
                    "line longer than " + std::to_string(kMaxLineBytes) + " bytes"}),
    [](const testing::TestParamInfo<Table_error>& p) { return std::string(p.param.name); });

// --- the kinds of faults ------------------------------------------------------------------------

// Every fault of a sweep's command line carries the code of its kind, which is what a caller
// asks (the page tells a text that is no number from one too large by it), never the message.
struct Kind_case {
  std::vector<const char*> args;
  Error_code code;
};
void PrintTo(const Kind_case& c, std::ostream* os) {
  for (const char* arg : c.args) *os << " [" << arg << "]";
}

class FaultKinds : public testing::TestWithParam<Kind_case> {};

TEST_P(FaultKinds, AreTheCodesOfTheErrors) {
  std::vector<const char*> args = GetParam().args;
  const Sweep_command_line line = parse_sweep_command_line(args);
  EXPECT_EQ(line.scan.error.code, GetParam().code) << line.scan.error.message;
  EXPECT_EQ(line.scan.outcome == Scan::Outcome::error, GetParam().code != Error_code::none);
}

const std::vector<Kind_case> kReadersFaultKinds = {
    Kind_case{{"-b", "1:2:0.5"}, Error_code::none},
    // Numbers: not of the syntax, or beyond binary64; in a list, a range or a decade range.
    Kind_case{{"-b", "x"}, Error_code::number_syntax},
    Kind_case{{"-b", "1,1e999"}, Error_code::out_of_range},
    Kind_case{{"-b", "1:x:1"}, Error_code::number_syntax},
    Kind_case{{"-b", "dec:1e999:1:1"}, Error_code::out_of_range},
    Kind_case{{"-fill-limit", "0,3"}, Error_code::number_syntax},
    Kind_case{{"-fill-limit", "-1e400"}, Error_code::out_of_range},
    // Whole numbers: no digits, or outside their bounds.
    Kind_case{{"-b", "dec:1:10:1.5"}, Error_code::number_syntax},
    Kind_case{{"-b", "dec:1:10:0"}, Error_code::out_of_range},
    Kind_case{{"-b", "dec:1:10:1000000001"}, Error_code::out_of_range},
    Kind_case{{"-shard", "2"}, Error_code::number_syntax},
    Kind_case{{"-shard", "x/2"}, Error_code::number_syntax},
    Kind_case{{"-shard", "3/2"}, Error_code::out_of_range},
    Kind_case{{"-shard", "0/2"}, Error_code::out_of_range},
    Kind_case{{"-shard", "1/1000000000000000001"}, Error_code::out_of_range},
    // Rings: sizes that are no numbers or too large, and a ring that cannot exist.
    Kind_case{{"-core", "40/x/15"}, Error_code::number_syntax},
    Kind_case{{"-core", "1e999/24/15"}, Error_code::out_of_range},
    Kind_case{{"-core", "24/40/15"}, Error_code::invalid},
    // Values that read but make no axis, and the faults of the options themselves.
    Kind_case{{"-b", "0:1:0"}, Error_code::invalid},
    Kind_case{{"-format", "xml"}, Error_code::invalid},
    Kind_case{{"-x"}, Error_code::unknown_option},
    Kind_case{{"-b", "1", "-b", "2"}, Error_code::repeated_option},
    Kind_case{{"-b"}, Error_code::missing_value},
    Kind_case{{"-b", "1", "x"}, Error_code::unexpected_argument},
    Kind_case{{"-a", "1", "-core", "40/24/15"}, Error_code::conflict}};

INSTANTIATE_TEST_SUITE_P(Readers, FaultKinds, testing::ValuesIn(kReadersFaultKinds),
                         Case_names(kReadersFaultKinds, [](const Kind_case& c) {
                           return Case_pieces(c.args.begin(), c.args.end());
                         }));

TEST(FaultKinds, OfFilesAndGrids) {
  Input_file missing;
  EXPECT_EQ(missing.open("/nonexistent/designs.csv").code, Error_code::cannot_read);

  for (const auto& [text, code] : {std::pair{"f\nx\n", Error_code::number_syntax},
                                   std::pair{"f\n1e999\n", Error_code::out_of_range},
                                   std::pair{"f\n\n1\n", Error_code::invalid}}) {
    const Table table = read_table(text);
    EXPECT_EQ(table.error.code, code) << text;
    EXPECT_EQ(table.error.line, 2u) << text;  // the place stays with the kind
  }

  // 2^32 values on each of two axes: 2^64 rows, one more than a count holds.
  std::vector<Dimension> axes(2);
  for (Dimension& d : axes) ASSERT_FALSE(parse_axis("1:4294967296:1", d.axis));
  std::uint64_t rows = 0;
  const Error error = combinations(axes, rows);
  EXPECT_EQ(error.code, Error_code::out_of_range);
  EXPECT_EQ(error.message, "the grid has more than 2^64-1 rows");
  axes.pop_back();
  EXPECT_FALSE(combinations(axes, rows));
  EXPECT_EQ(rows, 4294967296u);
}

}  // namespace
