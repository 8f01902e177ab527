// karvesto2inv-sweep as a user meets it: the real binary with its streams, checked against the
// real karvesto2inv binary for the same designs. Cells are found by their column's name; the
// column names and their order are those of the expected table of the default design.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "model/inputs.h"
#include "model/results.h"
#include "model/table_column.h"
#include "tests/case_name.h"
#include "tests/process.h"
#include "tests/report_numbers.h"

#ifndef KARVESTO2INV_SWEEP_BINARY
#error "KARVESTO2INV_SWEEP_BINARY must name the sweep binary under test"
#endif

using karvesto::kInputCount;
using karvesto::kInputs;
using karvesto::kResultCount;
using karvesto::kResults;
using karvesto::row_named;

namespace {

// The path comes from the build through the macro. The strings at this scope are initialized in
// their order here, before main runs, so kDefaultTable has to stay above kHeader, which is cut
// from it.
const std::string kSweep = KARVESTO2INV_SWEEP_BINARY;
// The table of the default design: the header line of every column, then one row.
const std::string kDefaultTable = read_test_data("sweep_default_table.csv");
// The + 1 keeps the line feed. kHeader can then be compared with the start of an output as it
// stands, and it equals the whole output of a run that has no rows.
const std::string kHeader = kDefaultTable.substr(0, kDefaultTable.find('\n') + 1);

// Takes `args` by value, so putting the program's name in front as argv[0] leaves the caller's
// list as it was. Callers pass the options alone; kSweep, not argv[0], picks the binary that runs.
Process_result sweep(std::vector<std::string> args, const Process_options& options = {}) {
  args.insert(args.begin(), "karvesto2inv-sweep");
  return run_program(kSweep, args, options);
}

// Cuts at each separator and keeps empty pieces: n separators give n + 1 pieces, so "a,,b" gives
// "a", "" and "b", and an empty text gives one empty piece. Quotes mean nothing here; a quoted
// cell with a comma in it would be cut in two.
std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = text.find(separator, start);
    // Without a further separator `at` is npos, and at - start is a count beyond the end, which
    // substr clamps: the last piece is the rest of the text. After a trailing separator start
    // equals the size, which substr accepts and answers with "".
    pieces.push_back(text.substr(start, at - start));
    if (at == std::string::npos) return pieces;
    start = at + 1;
  }
}

// The lines of `text`, without their line feeds; `text` must end in one.
std::vector<std::string> lines_of(const std::string& text) {
  EXPECT_TRUE(text.empty() || text.back() == '\n');
  std::vector<std::string> lines = split(text, '\n');
  // The last line feed leaves an empty piece behind it, dropped here: "a\nb\n" is split into "a",
  // "b" and "". An empty text gives the one empty piece, so it ends as no lines at all.
  lines.pop_back();
  return lines;
}

// A CSV table of every column read back: its rows of cells, each found by its column's name.
struct Table {
  // The cell at position i of each row belongs to names[i]; table_of checks that every row is as
  // long as this list.
  std::vector<std::string> names;
  std::vector<std::vector<std::string>> rows;

  // The expectation records a missing column but does not stop the test. The index returned is
  // then names.size(), one past the last, and the at() in cell() throws on it instead of reading a
  // neighbouring cell.
  std::size_t index(std::string_view name) const {
    const auto at = std::find(names.begin(), names.end(), name);
    EXPECT_NE(at, names.end()) << "no column " << name;
    return at - names.begin();
  }
  // The reference points into this table, so it must not outlive it; at() throws on a row or a
  // column out of range.
  const std::string& cell(std::size_t row, std::string_view name) const {
    return rows.at(row).at(index(name));
  }
  // Returns copies, one per row from the top, so it may be called on a temporary table, as in
  // table_of(run.out).column("u").
  std::vector<std::string> column(std::string_view name) const {
    std::vector<std::string> cells;
    for (std::size_t row = 0; row < rows.size(); ++row) cells.push_back(cell(row, name));
    return cells;
  }
};

// The table `out`, its header checked.
Table table_of(const std::string& out) {
  // A differing header is recorded and the reading goes on. An output shorter than the header
  // makes the substr below throw, which is why the tests assert a status of 0 before they call
  // this.
  EXPECT_EQ(out.substr(0, kHeader.size()), kHeader);
  Table table;
  // The line feed that ends kHeader is left out, or it would become part of the last column's name
  // and that column would not be found.
  table.names = split(kHeader.substr(0, kHeader.size() - 1), ',');
  for (const std::string& line : lines_of(out.substr(kHeader.size()))) {
    table.rows.push_back(split(line, ','));
    // Checked as each line is read, so that a missing or surplus cell is shown with its line,
    // before a lookup by name could pick the wrong cell.
    EXPECT_EQ(table.rows.back().size(), table.names.size()) << line;
  }
  return table;
}

// --- the same numbers as karvesto2inv ---------------------------------------------------------

struct Design {
  // The options only, without a program name: the test puts a different name in front for each of
  // the two binaries.
  std::vector<std::string> args;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Design. The brackets show where an argument begins and ends, also when it is empty or holds a
// space.
void PrintTo(const Design& d, std::ostream* os) {
  for (const std::string& arg : d.args) *os << " [" << arg << "]";
}

class SameAsKarvesto2inv : public testing::TestWithParam<Design> {};

// Gives the same options to both binaries and compares the cells as text, not as numbers, so the
// digits, the sign of a zero and the spelling of an infinity have to agree too.
TEST_P(SameAsKarvesto2inv, EveryCellIsTheReportsNumber) {
  std::vector<std::string> args = {"karvesto2inv"};
  args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
  const Process_result single = run_binary(args);
  ASSERT_EQ(single.status, 0) << single.err;
  const Report_numbers report = read_report(single.out);
  // An assertion, since the loop over the inputs below indexes the report up to kInputCount and
  // would run past a shorter one.
  ASSERT_EQ(report.inputs.size(), kInputCount);

  const Process_result run = sweep(GetParam().args);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const Table table = table_of(run.out);
  // Each option of these designs holds a single value, so the grid is one row, and row 0 is the
  // one to compare with the report.
  ASSERT_EQ(table.rows.size(), 1u);
  for (std::size_t i = 0; i < kInputCount; ++i) {
    EXPECT_EQ(table.cell(0, kInputs[i].name), report.inputs[i]) << kInputs[i].name;
  }
  // A report that stops at a limit check prints the transformer section only, which ends with
  // the primary current i1.
  const std::size_t through_i1 = row_named(kResults, "i1") + 1;
  // The index of i1 plus one is a count: the results up to and including i1. The loop below runs
  // over the results the report has, so for a failed check the later columns of the sweep are not
  // compared here.
  ASSERT_EQ(report.results.size(), report.check == "ok" ? kResultCount : through_i1);
  for (std::size_t r = 0; r < report.results.size(); ++r) {
    EXPECT_EQ(table.cell(0, kResults[r].name), report.results[r]) << kResults[r].name;
  }
  EXPECT_EQ(table.cell(0, "check"), report.check);
}

// The designs mix the spellings of an option (-b 0, -u=1, --icm=2) with values at the edges of a
// double: signed zeros, NaN, infinities and the largest finite value. 4.9e-324 and 0x1p-1074 are
// both the smallest double above zero, once in decimal and once in hexadecimal.
const std::vector<Design> kDesignsSameAsKarvesto2inv = {
    Design{{}},
    Design{{"-f", "50000", "-a", "1.2", "-b", "2000", "-u", "24", "-ucm", "60"}},
    Design{{"-u", "40"}},  // supply check
    Design{{"--icm=2"}},   // current check
    Design{{"-u", "30"}},  // equal to the limit passes
    Design{{"-u=1"}},      // primary at 0 V: +Inf current
    Design{{"-b", "0"}},
    Design{{"-f", "0", "-h21e", "0"}},
    Design{{"-u2", "-0", "-i3", "-0"}},
    Design{{"-u", "-15", "-a", "-1", "-ube", "-2"}},
    Design{{"-f", "inf", "-i2", "-inf"}},
    Design{{"-u", "nan"}},
    Design{{"-h21e", "nan", "-ucm", "nan"}},
    Design{{"-a", "4.9e-324", "-i2", "0x1p-1074"}},
    Design{{"-f", "1.7976931348623157e308", "-b", "1e308"}},
    Design{{"-u3", "1e-300", "-ubm", "1e300"}}};

// The values and the names are both taken from the one list, in its order; a different list for
// the names would label the cases wrongly.
INSTANTIATE_TEST_SUITE_P(Designs, SameAsKarvesto2inv, testing::ValuesIn(kDesignsSameAsKarvesto2inv),
                         Case_names(kDesignsSameAsKarvesto2inv, [](const Design& c) {
                           return Case_pieces(c.args.begin(), c.args.end());
                         }));

// --- rows, order and shards --------------------------------------------------------------------

TEST(Rows, TheDefaultDesignIsTheExpectedTable) {
  const Process_result run = sweep({});
  // The whole output is compared byte for byte, so a change to any column, name or digit of the
  // default design needs the expected table changed with it.
  EXPECT_EQ(run.out, kDefaultTable);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.status, 0);
}

TEST(Rows, TheLastOptionVariesFastest) {
  // Two values of u, three of f and one of b make 2 · 3 · 1 = 6 rows. The order is that of the
  // options on the command line, not of the columns: row 4 has the second u and the second f, 10
  // and 2.
  const Process_result run = sweep({"-u", "20,10", "--f=1:3:1", "-b", "5"});
  ASSERT_EQ(run.status, 0) << run.err;
  const Table table = table_of(run.out);
  ASSERT_EQ(table.rows.size(), 6u);
  const char* const expected[6][2] = {{"20", "1"}, {"20", "2"}, {"20", "3"},
                                      {"10", "1"}, {"10", "2"}, {"10", "3"}};
  for (std::size_t r = 0; r < 6; ++r) {
    EXPECT_EQ(table.cell(r, "u"), expected[r][0]) << r;
    EXPECT_EQ(table.cell(r, "f"), expected[r][1]) << r;
    EXPECT_EQ(table.cell(r, "b"), "5") << r;
    EXPECT_EQ(table.cell(r, "a"), "0.5625") << r;  // the default
  }
}

TEST(Rows, RangesAreExactDecimalsInTheTable) {
  // Adding 0.1 to 0.1 twice in doubles gives 0.30000000000000004, and the table must say 0.3. In
  // the same way the middle of -0.2 to 0.2 must be a plain 0. TO belongs to the range, so each
  // option has three values and the grid nine rows.
  const Process_result run = sweep({"-a", "0.1:0.3:0.1", "-u", "lin:-0.2:0.2:0.2"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(
      table_of(run.out).column("a"),
      (std::vector<std::string>{"0.1", "0.1", "0.1", "0.2", "0.2", "0.2", "0.3", "0.3", "0.3"}));
  EXPECT_EQ(table_of(run.out).column("u"),
            (std::vector<std::string>{"-0.2", "0", "0.2", "-0.2", "0", "0.2", "-0.2", "0", "0.2"}));
}

TEST(Rows, EveryResultIsWrittenAlsoWhereACheckFails) {
  // The four rows are u, icm = 15, 3; 15, 2; 40, 3; 40, 2. At u = 15 lowering icm to 2 fails the
  // current check; at u = 40 the supply check fails for either icm.
  const Process_result run = sweep({"-u", "15,40", "-icm", "3,2"});
  ASSERT_EQ(run.status, 0);
  const Table table = table_of(run.out);
  ASSERT_EQ(table.rows.size(), 4u);
  EXPECT_EQ(table.column("check"), (std::vector<std::string>{"ok", "current", "supply", "supply"}));
  // Both fail in the last row: the supply check comes first. Its last result is written all the
  // same, beyond where the report stops.
  EXPECT_EQ(table.cell(3, "cbc"), "3.3333333333333335");
}

TEST(Rows, ShardsConcatenateToTheWholeTable) {
  const std::vector<std::string> grid = {"-u", "10:20:1", "-a", "1,2,3"};  // 33 rows
  const Process_result whole = sweep(grid);
  ASSERT_EQ(whole.status, 0);
  // One shard is the whole table, and 33 shards have a row each. 2 and 5 do not divide 33: five
  // shards hold 7 or 6 rows, as 3 · 7 + 2 · 6 = 33. With 40 shards some have no row and write the
  // header alone.
  for (const int n : {1, 2, 5, 33, 40}) {
    std::string joined = kHeader;
    // The start of `smallest` only has to be above the 33 rows of the grid, so that the first
    // shard's count replaces it.
    std::size_t smallest = 1000, largest = 0;
    for (int k = 1; k <= n; ++k) {
      std::vector<std::string> args = grid;
      args.push_back("-shard=" + std::to_string(k) + "/" + std::to_string(n));
      const Process_result part = sweep(args);
      ASSERT_EQ(part.status, 0) << part.err;
      ASSERT_EQ(part.out.substr(0, kHeader.size()), kHeader);
      // Every shard writes its own header. It is cut off here, since `joined` already starts with
      // the one header that the whole table has.
      const std::string rows = part.out.substr(kHeader.size());
      joined += rows;
      const std::size_t count = lines_of(rows).size();
      smallest = std::min(smallest, count);
      largest = std::max(largest, count);
    }
    // Equality with the whole run shows that no row is lost, repeated or moved between shards; the
    // next check shows that their sizes differ by one row at most.
    EXPECT_EQ(joined, whole.out) << n << " shards";
    EXPECT_LE(largest - smallest, 1u) << n << " shards";
  }
}

TEST(Rows, JsonLinesHaveTheColumnsAsKeys) {
  const Process_result run = sweep({"-u", "1,40", "-format", "jsonl"});
  ASSERT_EQ(run.status, 0);
  const std::vector<std::string> lines = lines_of(run.out);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(lines[0].starts_with("{\"")) << lines[0];
  // The comma at the end of each pair closes the number, so that "u":1 does not match a value such
  // as 15. JSON has no infinity, so i1 is the string "+Inf" while finite values stand bare.
  for (const char* pair : {"\"b\":3800,", "\"f\":1e+06,", "\"a\":0.5625,", "\"u\":1,", "\"u1\":0,",
                           "\"i1\":\"+Inf\","}) {
    EXPECT_NE(lines[0].find(pair), std::string::npos) << pair << " in " << lines[0];
  }
  EXPECT_TRUE(lines[0].ends_with(",\"check\":\"current\"}")) << lines[0];
  EXPECT_TRUE(lines[1].ends_with(",\"check\":\"supply\"}")) << lines[1];
}

// Chosen columns are the full table's cells, rearranged: the same text in either format.
TEST(Rows, ChosenColumnsInTheirOrder) {
  // Two points per decade from 1e4 to 1e5 give three values of f, the middle one near 31623. With
  // three values of u the grid has 9 rows, f varying fastest.
  const std::vector<std::string> grid = {"-u", "1,15,40", "-f", "dec:1e4:1e5:2"};
  const Process_result whole = sweep(grid);
  ASSERT_EQ(whole.status, 0) << whole.err;
  const Table table = table_of(whole.out);
  ASSERT_EQ(table.rows.size(), 9u);

  std::vector<std::string> args = grid;
  args.push_back("-columns=check,f,i1,u");
  const Process_result csv = sweep(args);
  ASSERT_EQ(csv.status, 0) << csv.err;
  // The expected text is put together from the cells of the full table, so a value that depends on
  // the columns chosen would show up as a difference.
  std::string expected = "check,f,i1,u\n";
  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    expected += table.cell(r, "check") + "," + table.cell(r, "f") + "," + table.cell(r, "i1") +
                "," + table.cell(r, "u") + "\n";
  }
  EXPECT_EQ(csv.out, expected);

  args.push_back("-format=jsonl");
  const Process_result jsonl = sweep(args);
  ASSERT_EQ(jsonl.status, 0) << jsonl.err;
  const std::vector<std::string> lines = lines_of(jsonl.out);
  ASSERT_EQ(lines.size(), 9u);
  // Row 0 is the first u with the first f, and row 8 the last of both. The keys follow the order
  // given to -columns.
  EXPECT_EQ(lines[0], "{\"check\":\"current\",\"f\":10000,\"i1\":\"+Inf\",\"u\":1}");
  EXPECT_EQ(lines[8], "{\"check\":\"supply\",\"f\":100000,\"i1\":0.7442307692307691,\"u\":40}");
}

// -build adds the build columns after those -columns names, whichever of the two comes first.
TEST(Rows, BuildColumnsFollowColumnsInEitherOrder) {
  const std::vector<std::string> grid = {"-f", "50000", "-b", "2000",  "-u",
                                         "24", "-ucm",  "60", "-core", "40/24/15"};
  std::vector<std::string> before = grid, after = grid;
  // -build is a switch and takes no argument, so the -columns that follows it is read as the next
  // option.
  before.insert(before.end(), {"-build", "-columns", "N1,core"});
  after.insert(after.end(), {"-columns=N1,core", "--build"});
  const Process_result first = sweep(before), last = sweep(after);
  ASSERT_EQ(first.status, 0) << first.err;
  ASSERT_EQ(last.status, 0) << last.err;
  EXPECT_EQ(first.out, last.out);
  // N1 and core, then every build column but those two, in the build table's order.
  std::vector<std::string> header;
  std::stringstream names(first.out.substr(0, first.out.find('\n')));
  for (std::string name; std::getline(names, name, ',');) header.push_back(name);
  // An assertion, as the two lines below index the header; more than two names also means that
  // -build added columns of its own.
  ASSERT_GT(header.size(), 2u);
  EXPECT_EQ(header[0], "N1");
  EXPECT_EQ(header[1], "core");
  EXPECT_EQ(std::count(header.begin(), header.end(), "N1"), 1);
  EXPECT_EQ(std::count(header.begin(), header.end(), "core"), 1);
  EXPECT_NE(std::find(header.begin(), header.end(), "fill_ok"), header.end());
  // N1, the ring, its sizes and its section.
  EXPECT_NE(first.out.find("\n3,40/24/15,40,24,15,1.2,"), std::string::npos) << first.out;
}

// The largest number of shards is taken: with one row, shard 1 of 10^18 is the header alone.
TEST(Rows, TheLargestShardCountIsTaken) {
  const Process_result run = sweep({"-shard", "1/1000000000000000000"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, kHeader);
}

// --- the design file ---------------------------------------------------------------------------

TEST(DesignFile, EachFileRowIsCrossedWithTheGrid) {
  Process_options options;
  // The input has a byte order mark, quoted cells, CRLF line ends and no line feed after the last
  // row. A hexadecimal escape takes in every hexadecimal digit after it: \xBF ends before the u of
  // ucm, but a name starting with a to f would need the literal split there.
  options.in = "\xEF\xBB\xBFucm,\"u\"\r\n60,24\r\n\"100\",48";
  const Process_result run = sweep({"-in", "-", "-a", "1,2"}, options);
  ASSERT_EQ(run.status, 0) << run.err;
  const Table table = table_of(run.out);
  // Two file rows times two values of a make four rows. The file varies slowest: both values of a
  // come before the next file row.
  EXPECT_EQ(table.column("u"), (std::vector<std::string>{"24", "24", "48", "48"}));
  EXPECT_EQ(table.column("ucm"), (std::vector<std::string>{"60", "60", "100", "100"}));
  EXPECT_EQ(table.column("a"), (std::vector<std::string>{"1", "2", "1", "2"}));
}

TEST(DesignFile, IsReadFromAPath) {
  const std::string path = testing::TempDir() + "sweep_designs.csv";
  // The stream is a temporary, destroyed at the end of this statement. That flushes and closes the
  // file before the sweep opens it.
  std::ofstream(path) << "f\n20000\n50000\n";
  const Process_result run = sweep({"--in=" + path});
  // Removed before the assertion, which would leave the test on failure and the file behind.
  std::remove(path.c_str());
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(table_of(run.out).column("f"), (std::vector<std::string>{"20000", "50000"}));
}

TEST(DesignFile, AHeaderAloneGivesAnEmptyTable) {
  Process_options options;
  options.in = "f,a\n";
  // No file rows times two values of u is an empty grid. That is a success with the header alone,
  // not an error, unlike an input without even a header line.
  const Process_result run = sweep({"-in", "-", "-u", "1,2"}, options);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, kHeader);
}

// --- errors ------------------------------------------------------------------------------------

struct Error_case {
  std::vector<std::string> args;
  std::string in;  // standard input, for -in -
  // Without the program's name in front and the line feed behind, which the test adds.
  std::string message;
};
void PrintTo(const Error_case& c, std::ostream* os) {
  for (const std::string& arg : c.args) *os << " [" << arg << "]";
}

class Errors : public testing::TestWithParam<Error_case> {};

// What -shard asks for, with the largest N it takes.
const std::string kShardRule = "want K/N with 1 <= K <= N <= 1000000000000000000";

TEST_P(Errors, OneLineStatusTwoNothingWritten) {
  Process_options options;
  options.in = GetParam().in;
  const Process_result run = sweep(GetParam().args, options);
  // The whole of standard error is compared, so a second line fails too. The empty output below
  // means that the error was found before even the header was written. Status 2 stands for a
  // refused request; a failed write ends with 1.
  EXPECT_EQ(run.err, "karvesto2inv-sweep: " + GetParam().message + "\n");
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.status, 2);
}

// kShardRule is used while this list is built, so it must stay defined above it. Places in the
// input are line and column, both from 1: in "f,q" the unknown name is at 1:3. For the grid too
// large, each range 0:1e18:1 has 10^18 + 1 values, which fit in 64 bits, while their product,
// about 10^36, does not.
const std::vector<Error_case> kMessagesErrors = {
    Error_case{{"-x"}, "", "flag provided but not defined: -x"},
    Error_case{{"-doc", "?"}, "", "flag provided but not defined: -doc"},
    Error_case{{"---b=1"}, "", "bad flag syntax: ---b=1"},
    Error_case{{"-b"}, "", "flag needs an argument: -b"},
    Error_case{{"-b", "1", "x"}, "", "unexpected argument \"x\": the sweep takes options only"},
    Error_case{{"--", "-b"}, "", "unexpected argument \"-b\": the sweep takes options only"},
    Error_case{{"-b", "1", "--b=2"}, "", "flag provided more than once: -b"},
    Error_case{{"-format", "csv", "-format", "csv"}, "", "flag provided more than once: -format"},
    Error_case{{"-b", "1,x"}, "", "invalid value \"1,x\" for flag -b: parse error"},
    Error_case{{"-f=1e999"}, "", "invalid value \"1e999\" for flag -f: value out of range"},
    Error_case{{"-a", "0:1:0"}, "", "invalid value \"0:1:0\" for flag -a: STEP is zero"},
    Error_case{
        {"-a", "0:1:-1"}, "", "invalid value \"0:1:-1\" for flag -a: STEP leads away from TO"},
    Error_case{{"-u", "dec:0:1:1"},
               "",
               "invalid value \"dec:0:1:1\" for flag -u: FROM and TO of a decade range must be "
               "finite and above zero"},
    Error_case{
        {"-format", "xml"}, "", "invalid value \"xml\" for flag -format: want csv, jsonl or spice"},
    // The netlist is of one design on a ring, run to its temperature.
    Error_case{{"-format", "spice", "-u", "12,24", "-core", "T 25/15/10"},
               "",
               "-format spice writes the netlist of one design; the grid has 2 rows"},
    Error_case{{"-format", "spice"}, "", "no netlist without a ring: give -core"},
    Error_case{{"-format", "spice", "-columns", "f", "-core", "T 25/15/10"},
               "",
               "-format spice writes a netlist, not a table: no -columns"},
    Error_case{{"-format", "spice", "-in", "-"},
               "u\n24\n12\n",
               "-format spice writes the netlist of one design; the grid has 2 rows"},
    // Each refusal of -format spice names its cause, the first the build meets.
    Error_case{{"-format", "spice", "-u", "0", "-core", "T 25/15/10"},
               "",
               "no netlist: the design has no build: u is not a number above zero"},
    Error_case{{"-format", "spice", "-f", "5000", "-core", "T 10/6/4"},
               "",
               "no netlist: the windings do not fit the ring's hole: winding I has no room"},
    Error_case{{"-format", "spice", "-u3", "0", "-i3", "0", "-core", "T 25/15/10"},
               "",
               "no netlist: winding III has no whole turns (u3 is not above zero)"},
    Error_case{{"-format", "spice", "-i3", "-0.04", "-core", "T 25/15/10"},
               "",
               "no netlist: no enamelled wire of the table is right for winding I"},
    Error_case{{"-format", "spice", "-ube", "20", "-core", "T 25/15/10"},
               "",
               "no netlist: no base resistor R2 keeps the base current within iu: the control "
               "winding's voltage as built, less ube, drives less than iu through its own "
               "resistance"},
    Error_case{{"-format", "spice", "-icm", "0.1", "-core", "T 25/15/10"},
               "",
               "no netlist: the stage does not oscillate: i1 = 2.0732142857142857 A is not below "
               "the collector limit h21e ib = 0.09595150064031902 A"},
    // an ideal switch: with the transistor's default times these two stages stall instead
    Error_case{{"-format", "spice", "-core", "T 10/6/4", "-ts", "0", "-tsw", "0"},
               "",
               "no netlist: the ring's temperature runs away: its losses outgrow what its surface "
               "sheds up to 200 C"},
    Error_case{{"-format", "spice", "-f", "5000000", "-core", "T 25/15/10", "-material", "3C90",
                "-ts", "0", "-tsw", "0"},
               "",
               "no netlist: the ring's temperature does not settle: its losses have no value at "
               "40 C (the stage stops there, or the ferrite's loss data do not reach its "
               "frequency and flux density)"},
    Error_case{
        {"-columns", "f,,n1"}, "", "invalid value \"f,,n1\" for flag -columns: empty column name"},
    Error_case{{"-columns="}, "", "invalid value \"\" for flag -columns: empty column name"},
    Error_case{
        {"-columns", "f,N9"}, "", "invalid value \"f,N9\" for flag -columns: no column \"N9\""},
    Error_case{{"-columns", "n1,f,n1"},
               "",
               "invalid value \"n1,f,n1\" for flag -columns: column n1 named twice"},
    Error_case{{"-shard", "3/2"}, "", "invalid value \"3/2\" for flag -shard: " + kShardRule},
    Error_case{{"-shard", "0/2"}, "", "invalid value \"0/2\" for flag -shard: " + kShardRule},
    Error_case{{"-shard", "1"}, "", "invalid value \"1\" for flag -shard: " + kShardRule},
    // 1 <= K <= N holds; N is one above the most blocks there can be.
    Error_case{{"-shard", "1/1000000000000000001"},
               "",
               "invalid value \"1/1000000000000000001\" for flag -shard: " + kShardRule},
    // A switch is given bare: any value, the empty one too, is refused alike.
    Error_case{{"-build="}, "", "invalid value \"\" for flag -build: a switch takes no value"},
    Error_case{
        {"-build=true"}, "", "invalid value \"true\" for flag -build: a switch takes no value"},
    Error_case{
        {"--build=false"}, "", "invalid value \"false\" for flag -build: a switch takes no value"},
    Error_case{{"-build", "-build"}, "", "flag provided more than once: -build"},
    Error_case{{"-b", "0:1e18:1", "-f", "0:1e18:1"}, "", "the grid has more than 2^64-1 rows"},
    Error_case{{"-in", "/nonexistent/designs.csv"},
               "",
               "cannot read /nonexistent/designs.csv: No such file or directory"},
    Error_case{{"-in", "-"}, "", "<stdin>:1:1: no header line"},
    Error_case{{"-in", "-"}, "f,q\n", "<stdin>:1:3: unknown input \"q\""},
    Error_case{{"-in", "-"}, "f\n1\n2x\n", "<stdin>:3:1: invalid value \"2x\" for f: parse error"},
    Error_case{{"-in", "-"}, "u,a\r\n1,\"2\r\n", "<stdin>:2:3: quoted cell not closed"},
    Error_case{{"-a", "1,2", "-in", "-"},
               "u,a\n1,2\n",
               "input a is both an option and a column of <stdin>"},
    Error_case{
        {"-in", "-", "-core", "40/24/15"},
        "u,a\n1,2\n",
        "-core gives the core's section a, which is also a column of <stdin>: give one of them"}};

INSTANTIATE_TEST_SUITE_P(Messages, Errors, testing::ValuesIn(kMessagesErrors),
                         Case_names(kMessagesErrors, [](const Error_case& c) {
                           Case_pieces pieces(c.args.begin(), c.args.end());
                           // Several cases have the same options, -in and -, and differ in their
                           // input alone, so the input has to be part of the name to tell them
                           // apart.
                           if (!c.in.empty()) pieces.push_back(c.in);
                           return pieces;
                         }));

TEST(Errors, ADecimalCommaIsNoNumberWhateverTheLocale) {
  // The program never consults the locale: a decimal comma is no number.
  const Process_result run = sweep({"-b=1:2:0,5"});
  // A comma separates the values of a list, but the text is not cut into "1:2:0" and "5" here:
  // that would be refused with "STEP is zero", as 0:1:0 is.
  EXPECT_EQ(run.err, "karvesto2inv-sweep: invalid value \"1:2:0,5\" for flag -b: parse error\n");
}

TEST(Help, ListsEveryOptionWithStatusZero) {
  for (const char* flag : {"-h", "--help"}) {
    // The help flag stands after another option, so it is honoured there too and nothing is
    // computed. The listing goes to standard error although the status is 0.
    const Process_result run = sweep({"-b", "1", flag});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, read_test_data("sweep_usage_listing.txt"));
    // 39 is the length of this first line with its line feed and has to change with the text.
    EXPECT_EQ(run.err.substr(0, 39), "Usage of karvesto2inv-sweep [options]:\n");
    EXPECT_NE(run.err.find("  -a VALUES\n    \tсечение сердечника, см2 (default 0.5625)\n"),
              std::string::npos);
    EXPECT_NE(run.err.find("  -shard K/N\n"), std::string::npos);
    EXPECT_NE(run.err.find("  -ucm VALUES\n"), std::string::npos);
  }
}

// --- output failures ---------------------------------------------------------------------------

TEST(Output, AFullDeviceIsReportedOnceWithStatusOne) {
  Process_options options;
  options.out = Stdout::dev_full;
  // The 100000 rows are far more than one small write, so the exact comparison below also shows
  // that the failure is not reported again for later output.
  const Process_result run = sweep({"-b", "1:100000:1"}, options);
  EXPECT_EQ(run.err, "karvesto2inv-sweep: write error: No space left on device\n");
  EXPECT_EQ(run.status, 1);
}

TEST(Output, TheNameIsFixedWhateverArgvZeroSays) {
  Process_options options;
  options.out = Stdout::closed;
  // Calls run_program directly, as sweep() would put its usual name in front. No options are
  // given, so the default table is what fails to be written.
  const Process_result run = run_program(kSweep, {"/some/other/name"}, options);
  EXPECT_EQ(run.err, "karvesto2inv-sweep: write error: Bad file descriptor\n");
  EXPECT_EQ(run.status, 1);
}

TEST(Output, AReaderThatLeavesEndsItBySigpipe) {
  // An ignored SIGPIPE is inherited through exec, and a write to the closed pipe would then fail
  // with EPIPE instead of ending the process. The program has to end by the signal in both cases.
  for (const bool ignored : {false, true}) {
    Process_options options;
    options.out = Stdout::reader_leaves;
    // The reader stops long before the million rows are written, so the writer is sure to meet the
    // closed pipe.
    options.read_limit = 100000;
    options.sigpipe_ignored = ignored;
    const Process_result run = sweep({"-b", "1:1000000:1"}, options);
    EXPECT_EQ(run.signal, SIGPIPE) << ignored;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out.substr(0, kHeader.size()), kHeader);
  }
}

TEST(Output, ASlowNonBlockingReaderGetsEveryByte) {
  Process_options options;
  // A write to a non-blocking descriptor can take a part of the data or fail for the moment. The
  // output is compared with that of a plain run, so bytes lost or written twice would show.
  options.out = Stdout::slow_nonblocking;
  const Process_result run = sweep({"-b", "1:30:1"}, options);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, sweep({"-b", "1:30:1"}).out);
}

// On a terminal the progress line is drawn over itself and cleared at the end; the table on
// standard output is whole.
TEST(Output, AProgressLineOnATerminal) {
  Process_options options;
  options.stderr_terminal = true;
  const Process_result run = sweep({"-b", "1:300000:1"}, options);
  EXPECT_EQ(run.status, 0);
  // The header and the 300000 rows.
  EXPECT_EQ(lines_of(run.out).size(), 300001u);
  ASSERT_TRUE(run.err.ends_with("\r\x1b[K")) << run.err;
  // The 4 characters taken off are the final clear: carriage return, escape, [ and K. Each draw
  // starts with a carriage return, so the first piece is the empty text before the first draw, and
  // the draws proper start at index 1.
  const std::vector<std::string> draws = split(run.err.substr(0, run.err.size() - 4), '\r');
  ASSERT_GE(draws.size(), 2u) << "no progress line drawn: " << run.err;
  EXPECT_EQ(draws[0], "");
  // Each draw ends by erasing to the end of the line, or the tail of a longer earlier one would
  // stay visible. The pattern requires the rate and the time left, so a draw without either fails.
  const std::regex line(R"(  (\d+)/300000 rows  \d+ rows/s  \d+\.\d s left\x1b\[K)");
  std::uint64_t before = 0;
  for (std::size_t i = 1; i < draws.size(); ++i) {
    std::smatch match;
    ASSERT_TRUE(std::regex_match(draws[i], match, line)) << draws[i];
    const std::uint64_t done = std::stoull(match[1]);
    // The count must grow from draw to draw. As `before` starts at 0, a draw with no rows done
    // fails as well, and so does one at the full 300000.
    EXPECT_GT(done, before);
    EXPECT_LT(done, 300000u);
    before = done;
  }
}

TEST(Output, NoProgressLineWhenStandardErrorIsNoTerminal) {
  // The same grid as in the terminal test, which is long enough for a line to be drawn there; here
  // standard error must stay empty.
  const Process_result run = sweep({"-b", "1:300000:1"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(lines_of(run.out).size(), 300001u);
}

}  // namespace
