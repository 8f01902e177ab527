// The netlist of -format spice: the loads of windings II and III and the clamp diodes of the bases,
// through the real binary, and
// the refusal the command line cannot reach (it checks the ferrite's name itself), in-process.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "model/construction/conditions.h"
#include "model/inputs.h"
#include "model/materials/ring_catalogue.h"
#include "model/materials/ring_core.h"
#include "report/sink.h"
#include "sweep/netlist.h"
#include "tests/process.h"

namespace {

Process_result sweep(std::vector<std::string> args) {
  args.insert(args.begin(), "karvesto2inv-sweep");
  return run_program(KARVESTO2INV_SWEEP_BINARY, args);
}

struct Load_case {
  std::string name;
  std::string i3;
  std::string line;  // the netlist's line of winding III's load
};

class Loads : public testing::TestWithParam<Load_case> {};

// A load of u3 / i3 where i3 is above zero and u3 / i3 a finite number; else the winding is open.
TEST_P(Loads, OfUOverIOrOpen) {
  const Process_result run = sweep({"-f", "50000", "-b", "2000", "-u", "24", "-ucm", "60", "-i3",
                                    GetParam().i3, "-core", "T 25/15/10", "-format", "spice"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("\nRload2 ii 0 9\n" + GetParam().line + "\n"), std::string::npos)
      << run.out;
  if (GetParam().line[0] == '*') {
    EXPECT_EQ(run.out.find("\nRload3 "), std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Netlist, Loads,
    testing::Values(Load_case{"Loaded", "0.04", "Rload3 iii 0 4500"},
                    Load_case{"NoCurrent", "0",
                              "* winding III has no load (u = 180 V, i = 0 A): open"},
                    // 180 / 1e-320 is +Inf: no resistor of that value
                    Load_case{"InfiniteResistance", "1e-320",
                              "* winding III has no load (u = 180 V, i = 1e-320 A): open"}),
    [](const testing::TestParamInfo<Load_case>& param) { return param.param.name; });

// The clamp diodes, anode at the emitter, across each base where the build fits them: by default on
// the worked example, whose divider drives the off base beyond ubm (bdiode yes), and never with
// -base-diode inf.
TEST(Netlist, BaseDiodesWhereFitted) {
  const std::vector<std::string> worked = {"-f",    "50000",      "-b",      "2000",
                                           "-u",    "24",         "-ucm",    "60",
                                           "-core", "T 25/15/10", "-format", "spice"};
  const std::string diodes = "\nDb1 sw b1 clamp\nDb2 0 b2 clamp\n";
  std::vector<std::string> allowed = worked;
  allowed.insert(allowed.end(), {"-base-diode", "1"});
  const Process_result fitted = sweep(allowed);
  ASSERT_EQ(fitted.status, 0) << fitted.err;
  EXPECT_NE(fitted.out.find(diodes), std::string::npos) << fitted.out;
  EXPECT_NE(fitted.out.find("\n.model clamp d ("), std::string::npos) << fitted.out;
  const Process_result none = sweep(worked);  // by default, none: the schematic as it is
  ASSERT_EQ(none.status, 0) << none.err;
  EXPECT_EQ(none.out.find("clamp"), std::string::npos) << none.out;
  const Process_result column =
      sweep({"-f", "50000", "-b", "2000", "-u", "24", "-ucm", "60", "-core", "T 25/15/10",
             "-base-diode", "1", "-columns", "bdiode"});
  EXPECT_EQ(column.out, "bdiode\nyes\n");
}

TEST(Netlist, NoFerriteOfTheName) {
  const karvesto::Ring_core* ring = karvesto::find_ring("T 25/15/10");
  karvesto::Input_values inputs = karvesto::default_inputs();
  for (std::size_t i = 0; i < karvesto::kInputCount; ++i) {
    if (karvesto::kInputs[i].name == "a") inputs[i] = karvesto::ring_section_cm2(*ring);
  }
  std::string text;
  Sink out(text);
  const Error error = write_row_netlist(inputs, ring, "no such", karvesto::Conditions{}, out);
  EXPECT_EQ(error.message, "no netlist: no ferrite of that name");
  EXPECT_EQ(text, "");
}

}  // namespace
