// The sweep's ring-core axis and build columns, through the real binary: every build cell is what
// the model's construction gives for that row's design, the default table stays as it is, and
// the options' errors.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "model/construction/build_results.h"
#include "model/construction/conditions.h"
#include "model/construction/construction.h"
#include "model/construction/on_the_bench.h"
#include "model/inputs.h"
#include "model/materials/ferrite.h"
#include "model/materials/ring_catalogue.h"
#include "report/format_number.h"
#include "sweep/conditions.h"
#include "tests/process.h"

using karvesto::Build_cell;
using karvesto::Build_result;
using karvesto::built;
using karvesto::Condition;
using karvesto::Condition_bound;
using karvesto::Conditions;
using karvesto::Construction;
using karvesto::default_of;
using karvesto::Ferrite;
using karvesto::Ferrite_left_out;
using karvesto::find_ferrite;
using karvesto::find_ring;
using karvesto::Input;
using karvesto::kBuildResults;
using karvesto::kConditions;
using karvesto::kFerrites;
using karvesto::kFerritesLeftOut;
using karvesto::kInputs;
using karvesto::kNoBound;
using karvesto::kRingCatalogue;
using karvesto::on_the_bench;
using karvesto::Ring_core;
using karvesto::saturation_tesla;
using karvesto::within;

namespace {

const std::string kSweep = KARVESTO2INV_SWEEP_BINARY;

// The sweep on `args`. The figures of this file are worked for an ideal switch
// (tests/model_fixtures.h, ideal_switch): a transistor time the arguments do not give is 0.
Process_result sweep(std::vector<std::string> args) {
  for (const std::string time : {"-ts", "-tsw"}) {
    const bool given = std::any_of(args.begin(), args.end(), [&time](const std::string& arg) {
      return arg == time || arg.starts_with(time + "=");
    });
    if (!given) args.insert(args.begin(), {time, "0"});
  }
  args.insert(args.begin(), "karvesto2inv-sweep");
  return run_program(kSweep, args);
}

// The sweep on `args` as given, with the transistor's default times.
Process_result sweep_as_given(std::vector<std::string> args) {
  args.insert(args.begin(), "karvesto2inv-sweep");
  return run_program(kSweep, args);
}

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  for (std::size_t start = 0;;) {
    const std::size_t at = text.find(separator, start);
    pieces.push_back(text.substr(start, at - start));
    if (at == std::string::npos) return pieces;
    start = at + 1;
  }
}

// A CSV table: its header and rows of cells.
struct Table {
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;

  std::size_t column(const std::string& name) const {
    for (std::size_t c = 0; c < header.size(); ++c) {
      if (header[c] == name) return c;
    }
    ADD_FAILURE() << "no column " << name;
    return 0;
  }
};

Table read_table(const std::string& text) {
  Table table;
  std::vector<std::string> lines = split(text, '\n');
  EXPECT_EQ(lines.back(), "");
  lines.pop_back();
  table.header = split(lines.at(0), ',');
  for (std::size_t i = 1; i < lines.size(); ++i) table.rows.push_back(split(lines[i], ','));
  return table;
}

double number_of(const std::string& cell) {
  if (cell == "+Inf") return 1.0 / 0.0;
  if (cell == "-Inf") return -1.0 / 0.0;
  if (cell == "NaN") return 0.0 / 0.0;
  double x = 0;
  const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), x);
  EXPECT_TRUE(error == std::errc() && end == cell.data() + cell.size()) << cell;
  return x;
}

// The text of one build cell as the table must write it.
std::string expected_cell(const Build_cell& cell) {
  switch (cell.kind) {
    case Build_cell::Kind::number:
      return std::string(format_number(cell.number).view());
    case Build_cell::Kind::word:
      return std::string(cell.word);
    case Build_cell::Kind::none:
      break;
  }
  return "none";
}

// Rows on catalogue rings, typed rings (the tiniest, one whose section is infinite, a thin one)
// and no ring at all, with ordinary and degenerate inputs, on the ferrites of -material and in the
// conditions of the options: each build cell equals the construction the model gives for the
// row's inputs, ring and ferrite in those conditions.
TEST(BuildColumns, EveryCellIsTheModelsConstruction) {
  const std::vector<std::vector<std::string>> grids = {
      {"-f", "50000", "-b", "2000", "-u", "24", "-ucm", "60", "-core",
       "40/24/15,T 38/19/13,T 10/6/3,T 2.5/1.5/1", "-build"},
      {"-u", "1,15,40", "-h21e", "0,60", "-i2", "0,1e-9,7", "-core",
       "T 25/15/10,0.002/0.001/0.001,1000000/0.001/1000000,10/9.999999/0.001", "-fill-limit",
       "0.25", "-build"},
      {"-f", "dec:1e3:1e7:3", "-u2", "-6.3,6.3", "-build"},
      {"-f", "20000,50000", "-material", "all", "-b", "2000", "-u", "24", "-ucm", "60", "-core",
       "T 25/15/10,T 40/24/16", "-ambient", "85", "-current-density", "2.5", "-fill-limit", "0.4",
       "-build"},
      {"-material", "3C90,N87,3C90", "-u", "0,24", "-ambient", "-20", "-core", "T 10/6/7",
       "-current-density", "9.5", "-rise-limit", "60", "-build"},
  };
  for (const std::vector<std::string>& args : grids) {
    const Process_result run = sweep(args);
    ASSERT_EQ(run.status, 0) << run.err;
    const Table table = read_table(run.out);
    Conditions conditions;
    conditions.storage_us = 0;  // the ideal switch sweep() asks for
    conditions.switching_us = 0;
    for (std::size_t a = 0; a + 1 < args.size(); ++a) {
      for (const Condition& condition : kConditions) {
        if (args[a] == "-" + std::string(condition.name))
          conditions.*condition.member = number_of(args[a + 1]);
      }
    }
    ASSERT_FALSE(table.rows.empty());
    for (const std::vector<std::string>& row : table.rows) {
      Karvesto_invertor design{};
      for (const Input& input : kInputs)
        design.*input.field = number_of(row[table.column(std::string(input.name))]);
      design.compute();
      std::optional<Ring_core> ring;
      const std::string core = row[table.column("core")];
      if (core != "none") {
        const Ring_core* named = find_ring(core);
        if (named != nullptr) {
          ring = *named;
        } else {
          const std::vector<std::string> sizes = split(core, '/');
          ASSERT_EQ(sizes.size(), 3u) << core;
          ring = Ring_core{core, number_of(sizes[0]), number_of(sizes[1]), number_of(sizes[2])};
        }
      }
      // The ferrite as the row names it; every row names one (tested below in the axis' order).
      const Ferrite* ferrite = find_ferrite(row[table.column("material")]);
      ASSERT_NE(ferrite, nullptr) << row[table.column("material")];
      conditions.material = ferrite->name;
      const Construction built = on_the_bench(design, ring, conditions);
      for (const Build_result& result : kBuildResults) {
        EXPECT_EQ(row[table.column(std::string(result.name))], expected_cell(result.cell(built)))
            << result.name << " of " << core << " in " << args.back();
      }
    }
  }
}

// -core sets the input a to the ring's section; without -build the table has the default columns.
TEST(BuildColumns, TheDefaultColumnsStayWithARingAxis) {
  const Process_result plain = sweep({"-a", "1.2"});
  const Process_result ringed = sweep({"-core", "40/24/15"});
  ASSERT_EQ(ringed.status, 0) << ringed.err;
  EXPECT_EQ(ringed.out, plain.out);  // (40 − 24)/2 × 15 / 100 = 1.2 cm² exactly
  const Process_result all = sweep({"-core", "all", "-columns", "a"});
  EXPECT_EQ(read_table(all.out).rows.size(), kRingCatalogue.size());
}

// Without a build column, what the table cannot show is said on standard error, and nothing else
// changes: the table is the same as without those options, the status 0. With a build column
// (-build, or one named in -columns) nothing is said.
TEST(BuildColumns, WhatTheTableCannotShowIsNoted) {
  const std::string without = " without a build column (-build, or one named in -columns)";
  const std::string core_note =
      "karvesto2inv-sweep: note: -core sets only each row's a, its "
      "ring's section," +
      without + ": no column says which ring a row is on\n";
  const std::string material_note = "karvesto2inv-sweep: note: -material changes no column" +
                                    without + ": the rows of its ferrites are alike\n";
  struct Case {
    std::vector<std::string> args;
    std::string err;
  };
  const Case cases[] = {
      {{"-material", "N87,3C90"}, material_note},
      {{"-core", "T 10/6/3,T 25/15/10", "-columns", "a,N1"}, ""},
      {{"-core", "T 10/6/3,T 25/15/10"}, core_note},
      {{"-core", "all", "-material", "all", "-columns", "a"}, core_note + material_note},
      {{"-ambient", "85"}, "karvesto2inv-sweep: note: -ambient changes no column" + without + "\n"},
      {{"-fill-limit", "0.5", "-current-density", "3", "-rise-limit", "20", "-ambient", "0"},
       "karvesto2inv-sweep: note: -ambient, -rise-limit, -current-density, -fill-limit change "
       "no column" +
           without + "\n"},
      {{"-ambient", "40", "-fill-limit", "0.3"}, ""},  // the defaults
      {{"-material", "N87,3C90", "-ambient", "85", "-build"}, ""},
      {{"-material", "N87,3C90", "-columns", "a,fill_ok"}, ""},
  };
  const Process_result plain = sweep({"-columns", "a"});
  for (const Case& c : cases) {
    const Process_result run = sweep(c.args);
    EXPECT_EQ(run.status, 0) << c.args[0];
    EXPECT_EQ(run.err, c.err) << c.args[0];
  }
  // The rows are those without the options: two alike for two ferrites.
  const Process_result ferrites = sweep({"-material", "N87,3C90"});
  const Process_result one = sweep({});
  EXPECT_EQ(ferrites.out, one.out + one.out.substr(one.out.find('\n') + 1));
  EXPECT_EQ(sweep({"-ambient", "85", "-columns", "a"}).out, plain.out);
}

TEST(BuildColumns, NamedBuildColumnsAndJsonLines) {
  const Process_result run = sweep(
      {"-u", "1,24", "-core", "T 10/6/3", "-columns", "u,dw1,s1,fill_ok,core", "-format", "jsonl"});
  ASSERT_EQ(run.status, 0) << run.err;
  // u = 1 has no primary (u1 = 0.5 − 0.5 = 0: n1 = 0 and i1 = +∞: no turns, no stage, no wire). u =
  // 24 on T 10/6/3 (a = 0.06 cm²) at the default 1 MHz, 3800 G: u1 = 11.5 V, i1 = 14.5125 / 11.5
  // = 1.26196 A, n1 = 1e8 × 11.5 / (4 × 0.06 × 3800 × 1e6) = 1.26096, N1 = 2, f_b = 630,482 Hz; N87
  // at 40 °C saturates at 0.47416 T first, so f_op = 630482 × 0.38 / 0.47416 = 505,280 Hz. The wire
  // for 1.26196 A at 4 A/mm² is √(1.26196 / π) = 0.634 → 0.71 mm, above 2δ = 2 × 0.09535 = 0.1907
  // mm (ρ(40 °C) = 1.81362e-8 Ω·m): ⌈(0.71 / 0.18)²⌉ = ⌈15.56⌉ = 16 strands of 0.18 mm.
  EXPECT_EQ(run.out,
            "{\"u\":1,\"dw1\":null,\"s1\":null,\"fill_ok\":null,\"core\":\"T 10/6/3\"}\n"
            "{\"u\":24,\"dw1\":0.18,\"s1\":16,\"fill_ok\":\"yes\",\"core\":\"T 10/6/3\"}\n");
  // -build adds only the build columns not named already, after those named.
  const Process_result both = sweep({"-columns", "N1,u", "-build"});
  const Table table = read_table(both.out);
  EXPECT_EQ(table.header.at(0), "N1");
  EXPECT_EQ(table.header.at(1), "u");
  EXPECT_EQ(table.header.size(), 1 + kBuildResults.size());
}

// Whole turns decided exactly, on the real binary: a winding whose count is an exact multiple of
// the primary's keeps it, and its voltage as built is the voltage asked.
TEST(BuildColumns, WholeTurnsOfExactMultiples) {
  struct Case {
    std::vector<std::string> args;
    std::string out;
  };
  const Case cases[] = {
      // T 8/4/4: a = (8 − 4)/2 × 4 / 100 = 0.08 cm². u1 = 21/2 − 0.5 = 10 V, uu = 5 + 5 = 10 V:
      // nu = n1 = 10⁸ × 10 / (4 × 0.08 × 2000 × 20000) = 78.125; N1 = 79 and
      // Nu = 78.125 × 79 / 78.125 = 79 exactly, Uub = 10 V (the rounded k = 79 / 78.125 made it
      // 80 turns and 10.127 V).
      {{"-u", "21", "-uce", "0.5", "-ubm", "5", "-f", "20000", "-b", "2000", "-core", "T 8/4/4",
        "-columns", "u1,uu,n1,nu,N1,Nu,Uub"},
       "u1,uu,n1,nu,N1,Nu,Uub\n10,10,78.125,78.125,79,79,10\n"},
      // u1 = 5 − 1.5 = 3.5 V on 40/24/16 (a = 1.28 cm²): n1 = 3.5e8 / (4 × 1.28 × 2000 × 20000) =
      // 1.708984375, N1 = 2; n2 = 1.05 × 40 × (n1 / 3.5) = 20.5078125, and 20.5078125 × 2 /
      // 1.708984375 is exactly 24: N2 = 24, U2b = 40 V (it was 25 turns).
      {{"-u", "10", "-uce", "1.5", "-u2", "40", "-b", "2000", "-f", "20000", "-core", "40/24/16",
        "-columns", "n1,n2,N1,N2,U2b"},
       "n1,n2,N1,N2,U2b\n1.708984375,20.5078125,2,24,40\n"},
  };
  for (const Case& c : cases) {
    const Process_result run = sweep(c.args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, c.out);
  }
}

// The exactness faults as the sweep shows them (worked in tests/construction_test.cc): strands of
// a decimal wire counted on its decimal sizes, 1.12 mm as 49 strands of 0.16 mm (not 50) and
// 0.56 mm as 196 of 0.04 mm (not 197); a voltage as built never below the one asked, and no NaN
// where N2 × n1 overflows (u2 = 1e300 on a = 1e-9: 1.0000000000000002e+300; on a = 1e-5 it was
// 9.999999999999999e+299).
TEST(BuildColumns, StrandsAndVoltsExactly) {
  struct Case {
    std::vector<std::string> args;
    std::string out;
  };
  const Case cases[] = {
      {{"-a", "0.0767", "-icm", "134.4", "-columns", "du,dwu,su"}, "du,dwu,su\n1.12,0.16,49\n"},
      {{"-a", "0.00443", "-f", "1e8", "-icm", "67.2", "-columns", "du,dwu,su"},
       "du,dwu,su\n0.56,0.04,196\n"},
      {{"-u2", "1e300", "-a", "1e-9", "-columns", "u2,U2b"},
       "u2,U2b\n1e+300,1.0000000000000002e+300\n"},
      {{"-u2", "1e300", "-a", "1e-5", "-columns", "u2,U2b"}, "u2,U2b\n1e+300,1e+300\n"},
  };
  for (const Case& c : cases) {
    const Process_result run = sweep(c.args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, c.out);
  }
}

// The temperature at its lowest equilibrium, as the sweep writes it.
// - T 16/9.6/6.3 at 200 kHz, u = 48 V, 2000 G, ucm 400 V: its core ends each half-cycle and runs
//   near 92.5 kHz, where N87 loses less as it warms towards 100 °C: T ↦ Ta + ΔT(P(T)) falls from
//   about 183 °C at 40 °C to under 100 °C, so a fixed-point step from the ambient overshot 200 °C
//   and was called runaway (with the loads as built: 183.05 °C at 40 °C, 96.85 °C at 100 °C).
//   Its equilibrium is at 97.49 °C, a 57.5 K rise: within 60 K, cool.
// - the worked example over the catalogue at −40 °C with 100 K allowed, where plain fixed-point
//   steps swung on many rings ("unsettled"): every ring whose windings fit has an equilibrium, a
//   rise of up to 72 K, and settles and stays cool (120 do not fit: no temperature sought).
TEST(BuildColumns, TheTemperatureAtItsLowestEquilibrium) {
  const Process_result hot =
      sweep({"-u", "48", "-ucm", "400", "-f", "200000", "-b", "2000", "-core", "T 16/9.6/6.3",
             "-rise-limit", "60", "-columns", "core,ends,T,dT,cool,heat"});
  ASSERT_EQ(hot.status, 0) << hot.err;
  EXPECT_EQ(hot.out,
            "core,ends,T,dT,cool,heat\n"
            "T 16/9.6/6.3,core,97.48825120652057,57.48825120652057,yes,settled\n");

  const Process_result cold =
      sweep({"-f", "50000", "-b", "2000", "-u", "24", "-ucm", "60", "-core", "all", "-ambient",
             "-40", "-rise-limit", "100", "-columns", "heat,cool"});
  ASSERT_EQ(cold.status, 0) << cold.err;
  std::map<std::string, int> counts;
  std::istringstream lines(cold.out);
  std::string line;
  std::getline(lines, line);
  while (std::getline(lines, line)) ++counts[line];
  const std::map<std::string, int> expected = {{"settled,yes", 314}, {"none,none", 120}};
  EXPECT_EQ(counts, expected);
}

// The stage on the ring as the sweep writes it, for the worked example on N87 at 40 °C ambient
// (the figures at 40 °C are worked in tests/stage_test.cc). T 40/24/16 warms to 58.537 °C, where
// the base drive of R2 = 200 Ω lets the transistor end the half-cycle at 1,798.8 G with the loads
// as built drawing i1 = 1.381 A (tests/bench_test.cc works it): f_op = 41,598 Hz, 0.83 of the
// 50 kHz asked, runs near it; the windings do not fit T 10/6/7, which stays at the ambient's
// figures.
TEST(BuildColumns, TheStageOnTheRing) {
  const Process_result run =
      sweep({"-f", "50000", "-b", "2000", "-u", "24", "-ucm", "60", "-core", "T 40/24/16,T 10/6/7",
             "-columns", "core,material,N1,fb,Bop,ends,stage,dw1,s1,lay3,fits,ins3,nobuild"});
  ASSERT_EQ(run.status, 0) << run.err;
  const Table table = read_table(run.out);
  ASSERT_EQ(table.rows.size(), 2u);
  const std::vector<std::string> big = {"T 40/24/16",
                                        "N87",
                                        "3",
                                        "37434.89583333333",
                                        "1799.6928297120314",
                                        "transistor",
                                        "runs",
                                        "0.63",
                                        "2",
                                        "1",
                                        "yes",
                                        "yes",
                                        "none"};
  const std::vector<std::string> small = {
      "T 10/6/7", "N87", "21",  "48894.557823129246", "4741.6", "core", "far", "0.71", "1", "none",
      "no",       "yes", "none"};
  EXPECT_EQ(table.rows[0], big);
  EXPECT_EQ(table.rows[1], small);
}

// A ring written as Russian engineers write it is the ring of its sizes, named as given; sizes
// that are a catalogue ring's, in any form, are that ring, named by the catalogue, and so is its
// name with no blank after the T.
TEST(BuildColumns, TheRussianFormIsTheRingOfItsSizes) {
  const Process_result typed = sweep({"-core", "40/24/15", "-build", "-format", "jsonl"});
  ASSERT_EQ(typed.status, 0) << typed.err;
  for (const std::string form :
       {"К40х24х15", "k 40 x 24 x 15", "К40×24×15", "40х24х15", "40/24/15 мм"}) {
    const Process_result run = sweep({"-core", form, "-build", "-format", "jsonl"});
    ASSERT_EQ(run.status, 0) << run.err;
    std::string expected = typed.out;
    expected.replace(expected.find("\"40/24/15\""), 10, "\"" + form + "\"");
    EXPECT_EQ(run.out, expected);
  }
  const Process_result named = sweep({"-core", "T 40/24/16", "-build", "-format", "jsonl"});
  ASSERT_EQ(named.status, 0) << named.err;
  for (const std::string form : {"К40х24х16", "k 40 x 24 x 16", "К40×24×16", "40х24х16",
                                 "40/24/16 мм", "40/24/16", "T40/24/16", "Т 40/24/16"}) {
    const Process_result run = sweep({"-core", form, "-build", "-format", "jsonl"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, named.out) << form;
  }
  const Process_result list =
      sweep({"-core", "К39,88х24,13х14,48,T40/24/16,40/24/15", "-columns", "core,a_core"});
  ASSERT_EQ(list.status, 0) << list.err;
  EXPECT_EQ(list.out,
            "core,a_core\nT 40/24/14.5,1.1403000000000003\nT 40/24/16,1.28\n40/24/15,1.2\n");
}

// A ring's own sizes stand beside its name, which gives them only nominally: T 29/19/7.6 is
// 29.9 × 19 × 7.6 mm, so its section is 9 % above the 0.38 cm² the name promises.
TEST(BuildColumns, TheRingsSizesStandBesideItsName) {
  const Process_result run =
      sweep({"-core", "T 29/19/7.6,T 30/20/12,T 34/19/12,T 28/14/24,T 29/19/15,К16х10х4,5",
             "-columns", "core,od,id,h,a_core"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "core,od,id,h,a_core\n"
            "T 29/19/7.6,29.9,19,7.6,0.41419999999999996\n"
            "T 30/20/12,30.5,20,12.5,0.65625\n"
            "T 34/19/12,33.66,19.4,11.5,0.81995\n"
            "T 28/14/24,27.99,13.5,23.62,1.7112689999999997\n"
            "T 29/19/15,29.9,19,15,0.8174999999999999\n"
            "\"К16х10х4,5\",16,10,4.5,0.135\n");
  // -build writes them after the name; without a ring they are none.
  const Process_result built = sweep({"-core", "T 29/19/7.6", "-build"});
  ASSERT_EQ(built.status, 0) << built.err;
  const Table table = read_table(built.out);
  const auto at = [&](const std::string& name) {
    return std::find(table.header.begin(), table.header.end(), name) - table.header.begin();
  };
  ASSERT_LT(at("core"), static_cast<std::ptrdiff_t>(table.header.size()));
  EXPECT_EQ(at("od"), at("core") + 1);
  EXPECT_EQ(at("id"), at("core") + 2);
  EXPECT_EQ(at("h"), at("core") + 3);
  EXPECT_EQ(table.rows[0][at("od")], "29.9");
  const Process_result bare = sweep({"-a", "1", "-columns", "core,od,id,h"});
  ASSERT_EQ(bare.status, 0) << bare.err;
  EXPECT_EQ(bare.out, "core,od,id,h\nnone,none,none,none\n");
}

// -core all is the catalogue smallest first, by OD, then ID, then H.
TEST(BuildColumns, AllRingsAreSmallestFirst) {
  const Process_result run = sweep({"-core", "all", "-columns", "core,od,id,h"});
  ASSERT_EQ(run.status, 0) << run.err;
  const Table table = read_table(run.out);
  ASSERT_EQ(table.rows.size(), kRingCatalogue.size());
  std::vector<std::tuple<double, double, double>> sizes;
  std::set<std::string> names;
  for (const std::vector<std::string>& row : table.rows) {
    sizes.emplace_back(std::stod(row[1]), std::stod(row[2]), std::stod(row[3]));
    names.insert(row[0]);
  }
  EXPECT_TRUE(std::is_sorted(sizes.begin(), sizes.end()));
  EXPECT_EQ(std::adjacent_find(sizes.begin(), sizes.end()), sizes.end());
  EXPECT_EQ(names.size(), kRingCatalogue.size());
  EXPECT_EQ(table.rows.front()[0], "T 1.78/0.89/0.76");
  EXPECT_EQ(table.rows.back()[0], "T 202/153/25");
}

// A decimal comma in a standard size (К16х10х4,5 is 16/10/4.5): the CSV quotes the name, which
// holds a comma, and JSON Lines gives it as it is.
TEST(BuildColumns, ADecimalCommaIsTheRingOfItsSizes) {
  const Process_result typed = sweep({"-core", "16/10/4.5", "-build", "-format", "jsonl"});
  ASSERT_EQ(typed.status, 0) << typed.err;
  const Process_result comma = sweep({"-core", "К16х10х4,5", "-build", "-format", "jsonl"});
  ASSERT_EQ(comma.status, 0) << comma.err;
  std::string expected = typed.out;
  expected.replace(expected.find("\"16/10/4.5\""), 11, "\"К16х10х4,5\"");
  EXPECT_EQ(comma.out, expected);
  const Process_result csv = sweep({"-core", "К16х10х4,5,К16×10×4,5", "-columns", "core,a"});
  ASSERT_EQ(csv.status, 0) << csv.err;
  // (16 − 10) / 2 × 4.5 / 100 cm².
  EXPECT_EQ(csv.out, "core,a\n\"К16х10х4,5\",0.135\n\"К16×10×4,5\",0.135\n");
}

// A name of the data set that contradicts its sizes is shown as the sizes are, and still taken.
TEST(BuildColumns, ARingNamedAsItsSizes) {
  const Process_result run = sweep({"-core", "T 104/20/80,T 32/19/12", "-columns", "core,a"});
  ASSERT_EQ(run.status, 0) << run.err;
  // (104 − 80) / 2 × 20 / 100 and (32 − 19) / 2 × 12 / 100 cm².
  EXPECT_EQ(run.out, "core,a\nT 104/80/20,2.4\nT 32/19/12,0.78\n");
}

// Both rings the data file calls "T 76/38/13.6" can be chosen by name: the second is "~2".
TEST(BuildColumns, EveryCatalogueRingHasItsOwnName) {
  const Process_result run = sweep({"-core", "T 76/38/13.6,T 76/38/13.6~2", "-columns", "core,a"});
  ASSERT_EQ(run.status, 0) << run.err;
  // (75.65 − 37.6)/2 × 13.6 / 100 and (75.85 − 37.6)/2 × 13.6 / 100, cm².
  EXPECT_EQ(run.out, "core,a\nT 76/38/13.6,2.5874\nT 76/38/13.6~2,2.6009999999999995\n");
}

// A layer needs a hole of 2 d_o: the last layers of III on T 13/7.9/6.4 and T 8.5/3.5/3.8 would
// lie on a circle narrower than their wire (hole −0.06 and −0.022 mm), so III does not fit.
TEST(BuildColumns, NoWindingFitsInANegativeHole) {
  const Process_result thin =
      sweep({"-b", "2000", "-u", "24", "-i2", "0.1", "-ucm", "100", "-f", "20000", "-core",
             "T 13/7.9/6.4", "-fill-limit", "1", "-columns", "core,lay2,lay3,hole,fits"});
  ASSERT_EQ(thin.status, 0) << thin.err;
  EXPECT_EQ(thin.out, "core,lay2,lay3,hole,fits\nT 13/7.9/6.4,1,none,none,no\n");
  const Process_result hot = sweep({"-b", "2000", "-u", "12", "-ucm", "100", "-f", "500000",
                                    "-core", "T 8.5/3.5/3.8", "-material", "N27", "-ambient", "100",
                                    "-columns", "core,lay2,lay3,hole,fits,fill_ok"});
  ASSERT_EQ(hot.status, 0) << hot.err;
  EXPECT_EQ(hot.out, "core,lay2,lay3,hole,fits,fill_ok\nT 8.5/3.5/3.8,1,none,none,no,no\n");
}

// -core and a design file's column a both give the core's section: the message says so.
TEST(BuildColumns, CoreAndAColumnOfTheFile) {
  char path[] = "/tmp/sweep-core-column-XXXXXX";
  const int fd = ::mkstemp(path);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::write(fd, "a\n1\n", 4), 4);
  ::close(fd);
  const Process_result run = sweep({"-in", path, "-core", "40/24/15"});
  ::unlink(path);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err,
            "karvesto2inv-sweep: -core gives the core's section a, which is also a column "
            "of " +
                std::string(path) + ": give one of them\n");
}

// The losses on the bench as the sweep writes them (worked in tests/bench_test.cc): T 40/24/16
// settles at 58.537 °C with 2.011 W in the core and 30.5 mW in the copper, η 0.8823 of the loads'
// 15.31 W as built; T 10/6/7's
// windings do not fit, so it has no temperature and no losses (none), and no word on cooling.
TEST(BuildColumns, TheLossesOnTheBench) {
  const Process_result run = sweep(
      {"-f", "50000", "-b", "2000", "-u", "24", "-ucm", "60", "-core", "T 40/24/16,T 10/6/7",
       "-columns", "core,T,dT,Pcore,Pcu,eff,cool,heat,Rdc3,Fr1,Pcuu,Pcu3", "-format", "jsonl"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "{\"core\":\"T 40/24/16\",\"T\":58.53667163196398,\"dT\":18.536671631963983,"
            "\"Pcore\":2.0111438258666117,\"Pcu\":0.03054988602372439,\"eff\":0.8823269164862161,"
            "\"cool\":\"yes\",\"heat\":\"settled\",\"Rdc3\":4.747287765166161,"
            "\"Fr1\":1.0273211779356144,\"Pcuu\":0.000705076480686353,"
            "\"Pcu3\":0.009287663755619971}\n"
            "{\"core\":\"T 10/6/7\",\"T\":null,\"dT\":null,\"Pcore\":null,\"Pcu\":null,"
            "\"eff\":null,\"cool\":null,\"heat\":null,\"Rdc3\":null,\"Fr1\":null,"
            "\"Pcuu\":null,\"Pcu3\":null}\n");
  // The default design runs T 6.3/3.8/2.5 away: the word says so, and no number is made up.
  const Process_result away =
      sweep({"-core", "T 6.3/3.8/2.5", "-columns", "T,Pcore,eff,cool,heat"});
  ASSERT_EQ(away.status, 0) << away.err;
  EXPECT_EQ(away.out, "T,Pcore,eff,cool,heat\nnone,none,none,no,runaway\n");
}

// A ring × material grid: -material is an axis among the others, in the order the options were
// given, the last varying fastest, and the material column names each row's ferrite.
TEST(MaterialAxis, RingsByFerritesInTheOrderGiven) {
  const std::vector<std::string> design = {"-f", "50000", "-b", "2000",     "-u",
                                           "24", "-ucm",  "60", "-ambient", "60"};
  const auto grid = [&](std::vector<std::string> axes) {
    axes.insert(axes.begin(), design.begin(), design.end());
    axes.insert(axes.end(), {"-columns", "core,material,T,Bop,fop,ends"});
    const Process_result run = sweep(axes);
    EXPECT_EQ(run.status, 0) << run.err;
    return read_table(run.out);
  };
  // T 10/6/7: its windings do not fit, so it has no temperature of its own and the stage runs at
  // the ambient, 60 °C. The core ends the half-cycle at Bsat(60 °C), read between the points at
  // 25 and 100 °C: N87 0.49525 − 0.10545 × 35/75 = 0.44604 T, 3C90 0.47 − 0.09 × 35/75 = 0.428 T;
  // f_op = f_b × 0.2 / Bsat × E / u1 with f_b = 48,894.56 Hz. E / u1 is the loads' at 60 °C
  // (tests/stage_test.cc works them at 40 °C; ρ(60) / ρ(40) = 1.0747766): I 21.08518 mΩ, II
  // 33.72283 mΩ, III off the ring, ib = 8.40476 / (180 + 0.8719823) = 0.0464680 A, ic = 19/21 ib;
  // G = (13/21)² / 9.0337228 + (362/21)² / 4500 = 0.1084548 S, E = (11.5 − 0.02108518 × ic)
  // / (1 + 0.02108518 G) = 11.472877 V, E / u1 = 0.9976415: 21,872.14 and 22,794.04 Hz.
  const Table small = grid({"-core", "T 10/6/7", "-material", "N87,3C90"});
  const std::vector<std::vector<std::string>> at_ambient = {
      {"T 10/6/7", "N87", "none", "4460.4", "21872.137572333984", "core"},
      {"T 10/6/7", "3C90", "none", "4280", "22794.03795038283", "core"}};
  EXPECT_EQ(small.rows, at_ambient);

  // Rings that settle at their own temperature T, which each ferrite's losses make different:
  // where the core ends the half-cycle, Bop is that ferrite's Bsat at the row's T.
  const Table by_ring = grid({"-core", "T 25/15/10,T 40/24/16", "-material", "N87,3C90"});
  const std::vector<std::pair<std::string, std::string>> order = {
      {"T 25/15/10", "N87"}, {"T 25/15/10", "3C90"}, {"T 40/24/16", "N87"}, {"T 40/24/16", "3C90"}};
  ASSERT_EQ(by_ring.rows.size(), order.size());
  for (std::size_t r = 0; r < order.size(); ++r) {
    const std::vector<std::string>& row = by_ring.rows[r];
    EXPECT_EQ(std::make_pair(row[0], row[1]), order[r]);
    if (row[5] != "core") continue;
    const double t = number_of(row[2]);
    EXPECT_GT(t, 60);
    EXPECT_EQ(row[3], format_number(saturation_tesla(*find_ferrite(row[1]), t) * 10000).view())
        << row[0] << " " << row[1];
  }
  // Given first, the ferrites vary slowest; a ferrite may repeat, in the order written.
  const Table by_ferrite = grid({"-material", "3C90,N87,3C90", "-core", "T 40/24/16,T 25/15/10"});
  // 3C90 on 40/24/16 and 25/15/10, N87 on both, 3C90 on both again: rows 3, 1, 2, 0, 3, 1 above.
  const std::size_t same[] = {3, 1, 2, 0, 3, 1};
  ASSERT_EQ(by_ferrite.rows.size(), std::size(same));
  for (std::size_t r = 0; r < std::size(same); ++r) {
    EXPECT_EQ(by_ferrite.rows[r], by_ring.rows[same[r]]) << "row " << r;
  }

  // all: every ferrite of the table, in its order, crossed with the other axes.
  const Process_result all = sweep({"-u", "1,24", "-material", "all", "-columns", "u,material"});
  ASSERT_EQ(all.status, 0) << all.err;
  const Table table = read_table(all.out);
  ASSERT_EQ(table.rows.size(), 2 * kFerrites.size());
  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    const std::vector<std::string> want = {r < kFerrites.size() ? "1" : "24",
                                           std::string(kFerrites[r % kFerrites.size()].name)};
    EXPECT_EQ(table.rows[r], want) << "row " << r;
  }
}

// Each condition reaches the build columns it governs, worked by hand.
TEST(Conditions, OptionsReachTheColumns) {
  struct Case {
    std::vector<std::string> args;
    std::string out;
  };
  const std::vector<std::string> example = {"-f", "50000", "-b", "2000", "-u", "24", "-ucm", "60"};
  const Case cases[] = {
      // Current density, on the worked example's 40/24/15 (f_op 44,153 Hz: at 40 °C
      // ρ = 1.678e-8 × 1.08082 = 1.81362e-8 Ω·m, δ = √(ρ / (π × 44153 × μ0)) = 0.3226 mm, so
      // strands are of 0.63 mm, the largest R20 size not above 2δ = 0.645 mm). The wire is not
      // below √(4 I / (π J)):
      //   J = 4: i1 1.26196 A → 0.6338 → 0.71 > 2δ: ⌈(0.71 / 0.63)²⌉ = ⌈1.270⌉ = 2 strands;
      //          i2 0.7 → 0.4720 → 0.5; i3 0.04 → 0.1128 → 0.125; iu / √2 = 0.035355 → 0.1061 →
      //          0.112
      //   J = 1: i1 → 1.2676 → 1.32: ⌈(1.32 / 0.63)²⌉ = ⌈4.390⌉ = 5 strands; i2 → 0.9441 → 1.0:
      //          ⌈(1 / 0.63)²⌉ = ⌈2.520⌉ = 3 strands of 0.63; i3 → 0.2257 → 0.25; the control
      //          winding → 0.2122 → 0.224
      {{"-core", "40/24/15", "-columns", "dw1,s1,dw2,s2,dw3,s3,dwu,su"},
       "dw1,s1,dw2,s2,dw3,s3,dwu,su\n0.63,2,0.5,1,0.125,1,0.112,1\n"},
      {{"-core", "40/24/15", "-current-density", "4", "-columns", "dw1,s1,dw2,s2,dw3,s3,dwu,su"},
       "dw1,s1,dw2,s2,dw3,s3,dwu,su\n0.63,2,0.5,1,0.125,1,0.112,1\n"},
      {{"-core", "40/24/15", "-current-density", "1", "-columns", "dw1,s1,dw2,s2,dw3,s3,dwu,su"},
       "dw1,s1,dw2,s2,dw3,s3,dwu,su\n0.63,5,0.63,3,0.25,1,0.224,1\n"},
      // The ambient, on T 10/6/7, whose windings do not fit: it has no temperature of its own and
      // the stage runs at the ambient T, the core ending the half-cycle at N87's Bsat(T): 0.47416 T
      // at 40 °C, held at 0.49525 T below 25 °C and at 0.3898 T above 100 °C, halfway between at
      // 62.5 °C (0.442525 T); f_op = f_b × 0.2 / Bsat × E / u1 with f_b = 48,894.56 Hz and E / u1
      // the loads' at T: the windings' resistances (tests/stage_test.cc works them at 40 °C: I
      // 19.6182 mΩ, II 31.3766 mΩ, III off the ring, u 0.811315 Ω) follow ρ(T), ib = 8.40476 /
      // (180 + Rdcu(T)), ic = 19/21 ib, G = (13/21)² / (9 + r2) + (362/21)² / 4500, E = (11.5 −
      // r1 ic) / (1 + r1 G): E / u1 = 0.9978050 at 40 °C, 0.9986238 at −60 (ρ × 0.6261172),
      // 0.9976211 at 62.5 (× 1.0841236), 0.9969068 at 150 (× 1.4112711) and 0.9964995 at 200 °C
      // (× 1.5982125), so above 100 °C, Bsat held, f_op still falls as the copper warms. (Near
      // its Curie point, 210 °C, N87's μi falls so far that the transistor would end it first;
      // the ambient stops at 200 °C.) The lowest and the highest ambient the sweep takes, -60 and
      // 200 °C.
      {{"-core", "T 10/6/7", "-columns", "Bop,fop"}, "Bop,fop\n4741.6,20578.385154212385\n"},
      {{"-core", "T 10/6/7", "-ambient", "-60", "-columns", "Bop,fop"},
       "Bop,fop\n4952.5,19718.23174309848\n"},
      {{"-core", "T 10/6/7", "-ambient", "62.5", "-columns", "Bop,fop"},
       "Bop,fop\n4425.25,22045.4176490865\n"},
      {{"-core", "T 10/6/7", "-ambient", "150", "-columns", "Bop,fop"},
       "Bop,fop\n3898,25009.399522709802\n"},
      {{"-core", "T 10/6/7", "-ambient", "200", "-columns", "Bop,fop"},
       "Bop,fop\n3898,24999.17933679619\n"},
      // The rise limit at its edges: the worked example on T 40/24/16 settles 18.537 K above the
      // ambient (worked in tests/bench_test.cc): within 40 K and 18.6 K, over 18.5 K.
      {{"-core", "T 40/24/16", "-columns", "dT,cool"}, "dT,cool\n18.536671631963983,yes\n"},
      {{"-core", "T 40/24/16", "-rise-limit", "18.6", "-columns", "dT,cool"},
       "dT,cool\n18.536671631963983,yes\n"},
      {{"-core", "T 40/24/16", "-rise-limit", "18.5", "-columns", "dT,cool"},
       "dT,cool\n18.536671631963983,no\n"},
      // The band of f_op / f: the worked example on T 40/24/16 runs at 41,707.85 Hz, 0.834157 f
      // (worked in tests/bench_test.cc): near within the band 0.8 … 1.25 and 0.8341 … 1, far from
      // 0.8342 … 1.25.
      {{"-core", "T 40/24/16", "-columns", "fop,stage"}, "fop,stage\n41707.84508553622,runs\n"},
      {{"-core", "T 40/24/16", "-band-high", "1", "-columns", "fop,stage"},
       "fop,stage\n41707.84508553622,runs\n"},
      {{"-core", "T 40/24/16", "-band-low", "0.8341", "-band-high", "1", "-columns", "fop,stage"},
       "fop,stage\n41707.84508553622,runs\n"},
      {{"-core", "T 40/24/16", "-band-low", "0.8342", "-columns", "fop,stage"},
       "fop,stage\n41707.84508553622,far\n"},
      // The drive as built (worked in tests/bench_test.cc and tests/drive_test.cc): R2 = 200 Ω
      // drives ib ≈ 47.4 mA; the calculation's R2E24 = 100 Ω would let the collector reach
      // 5.68 A; the off base sees 6.11 V against ubm = 5 V. With ube = 3 V the floor is
      // (11.5 − 3) / 0.05 − Rdcu = 169.7: 180 Ω, the calculation's R1 is 680 Ω, and the off base
      // (11.5 × 680 − 23.5 × 180.29) / 860.29 = 4.165 V stays within 5 V. C1 and C2/C3 as built
      // at the ambient's f_op, 49.1 kHz (49.7 kHz with ube = 3 V). Without the clamp diode
      // (-base-diode inf) those are the divider's figures.
      {{"-core", "T 40/24/16", "-ube", "2,3", "-base-diode", "inf", "-columns",
        "ube,R2b,ubr,ubr_ok,iclimc,C1b,C23b,data"},
       "ube,R2b,ubr,ubr_ok,iclimc,C1b,C23b,data\n"
       "2,200,6.108759102566137,no,5.683466835973065,0.39,27000,within\n"
       "3,180,4.16506076021121,yes,5.085207169028532,0.39,27000,within\n"},
      // The clamp diode, by default where the divider's ubr exceeds ubm: with ube = 2 V it holds
      // the off base at its 1 V drop and carries (11.5 − 1) / 200.29 − (23.5 + 1) / 1100 =
      // 30.15 mA (R1 1100 Ω); with 3 V the divider's 4.165 V needs none, but at 0.8 × ubm = 4 V
      // (and at 0, wherever the base is reversed) it is fitted: 10.5 / 180.29 − 24.5 / 680 =
      // 22.21 mA.
      {{"-core", "T 40/24/16", "-ube", "2,3", "-base-diode", "1", "-columns",
        "ube,ubr,ubr_ok,bdiode,ibd"},
       "ube,ubr,ubr_ok,bdiode,ibd\n"
       "2,1,yes,yes,0.030151022572208263\n"
       "3,4.16506076021121,yes,no,none\n"},
      {{"-core", "T 40/24/16", "-ube", "2,3", "-base-diode", "0.8", "-columns",
        "ube,ubr,ubr_ok,bdiode,ibd"},
       "ube,ubr,ubr_ok,bdiode,ibd\n"
       "2,1,yes,yes,0.030151022572208263\n"
       "3,1,yes,yes,0.022209800763558767\n"},
      {{"-core", "T 40/24/16", "-ube", "3", "-base-diode", "0", "-columns", "ubr,bdiode"},
       "ubr,bdiode\n1,yes\n"},
      // A rating below the drop (ubm 0.9 V, ube 0.5 V): the diode is fitted and holds the base at
      // 1 V, still beyond the rating.
      {{"-core", "T 40/24/16", "-ube", "0.5", "-ubm", "0.9", "-base-diode", "1", "-columns",
        "ubr,ubr_ok,bdiode"},
       "ubr,ubr_ok,bdiode\n1,no,yes\n"},
      // The voltage tolerance, checked on the voltages under load at the ambient: with N1 = 3,
      // II's 2 turns give 7.3016 V for 6.3 by their turns (U2b) and 7.653902 V under load (21.49 %
      // over), III's 52 give 181.21 V for 180 by their turns and 199.0322 V under load (10.573 %
      // over; tests/stage_test.cc works both): II within 0.215, not within 0.2149 or the default
      // 0.1; III within 0.1058 but not 0.1057.
      {{"-core", "T 40/24/16", "-columns", "U2b,U2L,U2ok,U3b,U3L,U3ok"},
       "U2b,U2L,U2ok,U3b,U3L,U3ok\n"
       "7.301587301587302,7.653902190338822,no,181.21212121212122,199.03224149906728,no\n"},
      {{"-core", "T 40/24/16", "-voltage-tolerance", "0.215", "-columns", "U2ok,U3ok"},
       "U2ok,U3ok\nyes,yes\n"},
      {{"-core", "T 40/24/16", "-voltage-tolerance", "0.2149", "-columns", "U2ok,U3ok"},
       "U2ok,U3ok\nno,yes\n"},
      {{"-core", "T 40/24/16", "-voltage-tolerance", "0.1058", "-columns", "U2ok,U3ok"},
       "U2ok,U3ok\nno,yes\n"},
      {{"-core", "T 40/24/16", "-voltage-tolerance", "0.1057", "-columns", "U2ok,U3ok"},
       "U2ok,U3ok\nno,no\n"},
      // The fill limit at its edges: the fill 0.0065436875 of the worked example passes up to 1
      // and fails below it.
      {{"-core", "40/24/15", "-fill-limit", "1", "-columns", "fill,fill_ok"},
       "fill,fill_ok\n0.0065436875,yes\n"},
      {{"-core", "40/24/15", "-fill-limit", "0.0065436875", "-columns", "fill,fill_ok"},
       "fill,fill_ok\n0.0065436875,yes\n"},
      {{"-core", "40/24/15", "-fill-limit", "0.006", "-columns", "fill,fill_ok"},
       "fill,fill_ok\n0.0065436875,no\n"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = example;
    args.insert(args.end(), c.args.begin(), c.args.end());
    const Process_result run = sweep(args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, c.out) << testing::PrintToString(c.args);
  }
}

// The collector's peak follows the drive: with the core ending the half-cycle it is the collector
// limit h21e × ib, not i1 + Im, so it moves with icm (which sizes iu and so R2) — it stayed at
// 0.4301 and 0.4302 A when it was i1 + Im. At the ring's T, 60 × 8.964516 / (R2 + Rdcu(T)):
// R2 = 560 Ω at 63.36 °C (Rdcu 2.447067 Ω), 180 Ω at 63.18 °C (0.777517 Ω).
TEST(BuildColumns, ThePeakFollowsTheDrive) {
  const Process_result run = sweep({"-f",       "25000",
                                    "-b",       "2000",
                                    "-u",       "310",
                                    "-ucm",     "400",
                                    "-icm",     "1,3",
                                    "-u2",      "12",
                                    "-i2",      "2",
                                    "-u3",      "24",
                                    "-i3",      "1",
                                    "-core",    "T 25/15/10",
                                    "-columns", "icm,ends,ipk,ipk_ok"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "icm,ends,ipk,ipk_ok\n1,core,0.9563050454517615,yes\n3,core,2.9753200315726924,yes\n");
}

TEST(BuildColumns, OptionErrors) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const Case cases[] = {
      {{"-core", "10/6/3", "-a", "1"},
       "-core and -a both give the core's section: give one of them"},
      {{"-a", "1", "-core", "10/6/3"},
       "-core and -a both give the core's section: give one of them"},
      // The program's messages are English, and their examples Latin.
      {{"-core", "T 10/6/9"},
       "invalid value \"T 10/6/9\" for flag -core: not a ring: a name of the catalogue (T "
       "40/24/16), or OD/ID/H in mm as 40/24/16, 40x24x16, K40x24x16 or 40/24/16 mm"},
      {{"-core", "40/24/15,T 10/6/9"},
       "invalid value \"40/24/15,T 10/6/9\" for flag -core: \"T 10/6/9\": not a ring: a name of "
       "the catalogue (T 40/24/16), or OD/ID/H in mm as 40/24/16, 40x24x16, K40x24x16 or "
       "40/24/16 mm"},
      {{"-core", "T40/24/17"},
       "invalid value \"T40/24/17\" for flag -core: not a ring: a name of the catalogue (T "
       "40/24/16), or OD/ID/H in mm as 40/24/16, 40x24x16, K40x24x16 or 40/24/16 mm"},
      // A ring whose section would overflow: a = +inf, Ae, le and Ve NaN.
      {{"-core", "1e308/1e-308/1e308", "-build"},
       "invalid value \"1e308/1e-308/1e308\" for flag -core: sizes must be from 0.001 to "
       "1000000 mm"},
      // Rings that cannot exist, in both forms.
      {{"-core", "10/12/5"}, "invalid value \"10/12/5\" for flag -core: ID must be below OD"},
      {{"-core", "К10х12х5"}, "invalid value \"К10х12х5\" for flag -core: ID must be below OD"},
      {{"-core", "0/0/0"}, "invalid value \"0/0/0\" for flag -core: sizes must be above zero"},
      {{"-core", "all,40/24/-15"},
       "invalid value \"all,40/24/-15\" for flag -core: \"40/24/-15\": sizes must be above zero"},
      {{"-core", "-1/inf/nan"},
       "invalid value \"-1/inf/nan\" for flag -core: sizes must be finite"},
      {{"-core", "all", "-core", "all"}, "flag provided more than once: -core"},
      {{"-build=yes"}, "invalid value \"yes\" for flag -build: a switch takes no value"},
      {{"-fill-limit", "30%"}, "invalid value \"30%\" for flag -fill-limit: parse error"},
      {{"-fill-limit"}, "flag needs an argument: -fill-limit"},
      {{"-material", "N87", "-material", "3C90"}, "flag provided more than once: -material"},
      {{"-material", "N87,,3C90"}, "invalid value \"N87,,3C90\" for flag -material: empty item"},
      {{"-material="}, "invalid value \"\" for flag -material: empty item"},
      {{"-material", "3C90,"}, "invalid value \"3C90,\" for flag -material: empty item"},
      // Names are exact; one that differs only in case is pointed to.
      {{"-material", "n87"},
       "invalid value \"n87\" for flag -material: no ferrite \"n87\"; did you "
       "mean N87?"},
      {{"-material", "N87,3c90"},
       "invalid value \"N87,3c90\" for flag -material: no ferrite "
       "\"3c90\"; did you mean 3C90?"},
      {{"-ambient", "30C"}, "invalid value \"30C\" for flag -ambient: parse error"},
      {{"-ambient", "20,40"}, "invalid value \"20,40\" for flag -ambient: parse error"},
      // The ambient within the temperatures the model answers for, beyond binary64 included:
      // from N27's and others' permeability at -60 °C to the runaway limit.
      {{"-ambient", "1e309"},
       "invalid value \"1e309\" for flag -ambient: want a number not below -60 (the lowest "
       "temperature of the ferrite data) and at most 200 (the runaway limit)"},
      {{"-ambient", "250"},
       "invalid value \"250\" for flag -ambient: want a number not below -60 (the lowest "
       "temperature of the ferrite data) and at most 200 (the runaway limit)"},
      {{"-rise-limit", "1e400"},
       "invalid value \"1e400\" for flag -rise-limit: want a finite "
       "number above 0"},
      {{"-fill-limit", "-0x1p1024"},
       "invalid value \"-0x1p1024\" for flag -fill-limit: want a "
       "number above 0 and at most 1"},
      {{"-current-density"}, "flag needs an argument: -current-density"},
  };
  for (const Case& c : cases) {
    const Process_result run = sweep(c.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "karvesto2inv-sweep: " + c.message + "\n");
  }
}

// What cannot be is refused, with the bounds, status 2 and nothing written; the edges that can be
// are taken. Every condition of the table at its bounds: an open end and the number next beyond a
// closed one are refused, a closed end and the number next within an open one taken; NaN, the
// infinities and numbers beyond binary64 are refused, but inf where the high end is a closed
// infinity; the default is taken. (The words of the
// bounds are pinned in SweepConditions.BoundsAsMessagesStateThem and the errors above.)
TEST(Conditions, ImpossibleValuesAreRefused) {
  const auto text = [](double x) {
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, std::end(buffer), x);
    return std::string(buffer, end);
  };
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  for (const Condition& c : kConditions) {
    // inf is taken where the high end is a closed infinity, a bound that bounds nothing.
    const bool infinity_taken = c.high.value == kInfinity && !c.high.open;
    std::vector<std::string> refused = {"nan", "-inf", "1e309", "-1e309"};
    std::vector<std::string> taken = {text(default_of(c))};
    (infinity_taken ? taken : refused).push_back("inf");
    for (const auto& [end, outward] :
         {std::pair{c.low, -kInfinity}, std::pair{c.high, kInfinity}}) {
      if (!std::isfinite(end.value)) continue;
      const double beyond = std::nextafter(end.value, outward);
      const double within = std::nextafter(end.value, -outward);
      refused.push_back(text(end.open ? end.value : beyond));
      taken.push_back(text(end.open ? within : end.value));
    }
    const std::string option = "-" + std::string(c.name);
    const std::string message = "want " + condition_bounds(c, Usage_language::en);
    for (const std::string& value : refused) {
      const Process_result run = sweep({"-core", "40/24/15", option + "=" + value, "-build"});
      EXPECT_EQ(run.status, 2) << option << " " << value;
      EXPECT_EQ(run.out, "");
      EXPECT_EQ(run.err, "karvesto2inv-sweep: invalid value \"" + value + "\" for flag " + option +
                             ": " + message + "\n");
    }
    for (const std::string& value : taken) {
      const Process_result run = sweep({"-core", "40/24/15", option, value, "-build"});
      EXPECT_EQ(run.status, 0) << option << " " << value << ": " << run.err;
      EXPECT_EQ(read_table(run.out).rows.size(), 1u);
    }
  }
}

// The bounds as the sweep's refusals and the page's messages state them, for each shape of bounds
// a condition may have, and the ambient's bounds: the lowest point of the ferrite data (N27's and
// others' permeability at -60 °C) and the runaway limit.
TEST(Conditions, BoundsAsMessagesStateThem) {
  struct Case {
    Condition_bound low, high;
    std::string en, ru;
  };
  const Case cases[] = {
      {{0, true, "", ""},
       {kNoBound, true, "", ""},
       "a finite number above 0",
       "конечное число больше 0"},
      {{0, true, "", ""},
       {1, false, "", ""},
       "a number above 0 and at most 1",
       "число больше 0 и не больше 1"},
      {{-kNoBound, true, "", ""},
       {2.5, true, "", ""},
       "a finite number below 2.5",
       "конечное число меньше 2.5"},
      {{-kNoBound, true, "", ""}, {kNoBound, true, "", ""}, "a finite number", "конечное число"},
      {{0, true, "", ""},
       {kNoBound, false, "no bound", "без ограничения"},
       "a number above 0 or inf (no bound)",
       "число больше 0 или inf (без ограничения)"},
      {{-60, false, "the lowest", "низшая"},
       {200, false, "the runaway limit", "предел"},
       "a number not below -60 (the lowest) and at most 200 (the runaway limit)",
       "число не ниже -60 (низшая) и не больше 200 (предел)"},
  };
  for (const Case& c : cases) {
    const Condition row{{}, &Conditions::ambient_c, c.low, c.high};
    EXPECT_EQ(condition_bounds(row, Usage_language::en), c.en);
    EXPECT_EQ(condition_bounds(row, Usage_language::ru), c.ru);
  }
  const Condition& ambient = kConditions[0];
  EXPECT_EQ(ambient.member, &Conditions::ambient_c);
  EXPECT_EQ(ambient.low.value, -60);
  EXPECT_EQ(ambient.high.value, 200);
  EXPECT_FALSE(ambient.low.open || ambient.high.open);
}

// An unknown ferrite is refused with every name the table holds, and one that the build left out
// with the reason the build gave.
TEST(MaterialAxis, UnknownAndLeftOutFerrites) {
  std::string names;
  for (const Ferrite& ferrite : kFerrites)
    names.append(names.empty() ? "" : ", ").append(ferrite.name);
  const Process_result unknown = sweep({"-material", "N87,N99"});
  EXPECT_EQ(unknown.status, 2);
  EXPECT_EQ(unknown.out, "");
  EXPECT_EQ(unknown.err,
            "karvesto2inv-sweep: invalid value \"N87,N99\" for flag -material: no "
            "ferrite \"N99\"; want all or some of " +
                names + "\n");
  ASSERT_FALSE(kFerritesLeftOut.empty());
  for (const Ferrite_left_out& left_out : kFerritesLeftOut) {
    const std::string name(left_out.name);
    const Process_result run = sweep({"-material", name});
    EXPECT_EQ(run.status, 2) << name;
    EXPECT_EQ(run.err,
              "karvesto2inv-sweep: invalid value \"" + name + "\" for flag -material: " + name +
                  " is left out of the ferrite table: " + std::string(left_out.reason) + "\n");
  }
  // A name with a control byte is shown escaped, on the message's one line.
  const Process_result odd = sweep({"-material", "N87\n"});
  EXPECT_EQ(odd.err.find('\n'), odd.err.size() - 1) << odd.err;
}

// The transistor's times as the sweep takes them: the defaults are the MJE13005's (1.7 µs and
// 0.7 µs, model/construction/conditions.h), the same as giving them; each lengthens the
// half-cycle, so f_op falls; the swing alone costs switching loss (Psw = u ipk f_op tsw), which
// the transistors' dissipation Pvt adds to their conduction loss Ptr; the estimated share
// tshare and the domain follow, and a transistor slow enough for the share to reach 0.85 stalls.
TEST(BuildColumns, TheTransistorTimes) {
  const std::vector<std::string> worked = {
      "-f",    "50000",      "-b",       "2000",
      "-u",    "24",         "-ucm",     "60",
      "-core", "T 40/24/16", "-columns", "fop,Ptr,Psw,Pvt,tshare,domain,stage,ipk"};
  const auto row = [&worked](std::vector<std::string> times) {
    std::vector<std::string> args = worked;
    args.insert(args.end(), times.begin(), times.end());
    const Process_result run = sweep_as_given(args);
    EXPECT_EQ(run.status, 0) << run.err;
    const Table table = read_table(run.out);
    EXPECT_EQ(table.rows.size(), 1u);
    return table.rows.empty() ? std::vector<std::string>{} : table.rows[0];
  };
  const std::vector<std::string> by_default = row({});
  ASSERT_EQ(by_default.size(), 8u);
  EXPECT_EQ(by_default, row({"-ts", "1.7", "-tsw", "0.7"}));
  const std::vector<std::string> ideal = row({"-ts", "0", "-tsw", "0"});
  const std::vector<std::string> storage = row({"-ts", "1.7", "-tsw", "0"});
  const std::vector<std::string> swing = row({"-ts", "0", "-tsw", "0.7"});
  const auto number = [](const std::vector<std::string>& cells, std::size_t i) {
    return std::stod(cells.at(i));
  };
  EXPECT_EQ(ideal[2], "0");  // no swing, no switching loss
  EXPECT_EQ(ideal[4], "0");
  EXPECT_EQ(ideal[5], "drive");  // i1b 1.381 A of h21e ib 2.846 A: 0.485, at least 0.4
  EXPECT_GT(number(ideal, 0), number(swing, 0));
  EXPECT_GT(number(ideal, 0), number(storage, 0));
  EXPECT_GT(number(storage, 0), number(by_default, 0));
  for (const auto& cells : {by_default, swing}) {
    EXPECT_NEAR(number(cells, 2), 24 * number(cells, 7) * number(cells, 0) * 0.7e-6,
                number(cells, 2) * 1e-12);
    EXPECT_DOUBLE_EQ(number(cells, 3), number(cells, 1) + number(cells, 2));
  }
  EXPECT_EQ(by_default[5], "drive");  // the drive first; the share is 0.43 of the half-cycle
  EXPECT_EQ(by_default[6], "far");
  EXPECT_EQ(row({"-tsw", "1.5"})[6], "far");   // 0.76 of the half-cycle
  EXPECT_EQ(row({"-tsw", "2"})[6], "stalls");  // 0.95
}

}  // namespace
