// The three calculation steps on the design record: what each stores, and what its section of the
// report prints from it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/inputs.h"
#include "model/karvesto_invertor.h"
#include "model/results.h"
#include "model/table_column.h"
#include "report/format_number.h"
#include "report/report.h"
#include "report/sink.h"
#include "tests/captured_stdout.h"
#include "tests/report_numbers.h"

using karvesto::Input;
using karvesto::kInputs;
using karvesto::kResultCount;
using karvesto::kResults;
using karvesto::limit_name;
using karvesto::row_named;

namespace {

// A record holding the default inputs and nothing else, as the run leaves it before the steps.
class Steps : public testing::Test {
 protected:
  void SetUp() override {
    *p = Karvesto_invertor{};
    for (const Input& input : kInputs) p->*input.field = input.value;
  }
  // Runs one step, then writes its section; returns the section.
  static std::string print(double (Karvesto_invertor::*step)(), double* result = nullptr) {
    const double value = (p->*step)();
    if (result != nullptr) *result = value;
    std::string text;
    Sink out(text);
    if (step == &Karvesto_invertor::power) report_power(out, *p);
    if (step == &Karvesto_invertor::formator) report_formator(out, *p);
    if (step == &Karvesto_invertor::invertor) report_invertor(out, *p);
    return text;
  }
  static std::string power() { return print(&Karvesto_invertor::power); }
  static std::string formator() { return print(&Karvesto_invertor::formator); }
  static std::string invertor() { return print(&Karvesto_invertor::invertor); }
};

std::string text(double x) { return std::string(format_number(x).view()); }

// The expected report of the default design, tests/data/default_report.txt.
std::string default_report() {
  std::ifstream file(KARVESTO2INV_TEST_DATA "/default_report.txt", std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// The lines of the default report after the line `after` up to the next empty line, each with its
// line feed.
std::string lines_after(const std::string& after) {
  const std::string report = default_report();
  const std::size_t begin = report.find("\n" + after + "\n") + after.size() + 2;
  return report.substr(begin, report.find("\n\n", begin - 1) + 1 - begin);
}

// The default report's sections of the steps: power's ends with the line of the primary current
// i1, formator's with the last line before the inverter's heading, which begins invertor's.
struct Default_sections {
  std::string power, formator, invertor;
};
Default_sections default_sections() {
  const std::string transformer = lines_after("Выходные данные трансформатора:");
  constexpr std::size_t i1 = row_named(kResults, "i1");
  const std::string i1_line = std::string(kResults[i1].report) + "\n";
  const std::size_t split = transformer.find(i1_line) + i1_line.size();
  const std::string inverter = "Выходные данные инвертора:";
  return {transformer.substr(0, split), transformer.substr(split),
          "\n" + inverter + "\n" + lines_after(inverter)};
}

TEST_F(Steps, RecordStartsAtZeroAndInputsLandInTheirFields) {
  EXPECT_EQ(p->b_gauss, 3800);
  EXPECT_EQ(p->uce_nas, 0.5);
  EXPECT_EQ(p->ic_max, 3);
  EXPECT_EQ(p->ib_max, 1);
  EXPECT_EQ(p->u1, 0);
  EXPECT_EQ(p->rbe, 0);
}

TEST_F(Steps, PowerOnDefaults) {
  double result = 0;
  EXPECT_EQ(print(&Karvesto_invertor::power, &result), default_sections().power);
  EXPECT_EQ(result, p->p_full);
  EXPECT_EQ(text(p->p_out), "11.61");  // stored, never printed
  EXPECT_EQ(text(p->u1), "7");
  EXPECT_EQ(text(p->i1), "2.0732142857142857");
}

TEST_F(Steps, FormatorOnDefaults) {
  power();
  double result = 0;
  EXPECT_EQ(print(&Karvesto_invertor::formator, &result), default_sections().formator);
  EXPECT_EQ(result, p->p_full);
  EXPECT_EQ(text(p->nu), "0.11695906432748537");
  EXPECT_EQ(text(p->du), "0.025");
}

TEST_F(Steps, InvertorOnDefaults) {
  power();
  formator();
  double result = 0;
  EXPECT_EQ(print(&Karvesto_invertor::invertor, &result), default_sections().invertor);
  EXPECT_EQ(result, 100);
  EXPECT_EQ(p->rbc, 650);
  EXPECT_EQ(p->cbc, 5);
}

TEST_F(Steps, PrimaryWithoutVoltageHasInfiniteCurrent) {
  p->u = 1;
  power();
  EXPECT_EQ(p->u1, 0);
  EXPECT_EQ(text(p->i1), "+Inf");
}

TEST_F(Steps, ZeroGainGivesInfiniteControlCurrentAndAZeroNetwork) {
  p->h21e = 0;
  power();
  formator();
  invertor();
  EXPECT_EQ(text(p->iu), "+Inf");
  EXPECT_EQ(text(p->du), "+Inf");
  EXPECT_EQ(text(p->rbe), "0");
  EXPECT_EQ(text(p->rbc), "0");
  EXPECT_EQ(text(p->cbc), "+Inf");
  // The other winding data do not depend on the gain.
  EXPECT_EQ(text(p->n1), "0.08187134502923976");
  EXPECT_EQ(text(p->d1), "0.9122142857142858");
}

TEST_F(Steps, DegenerateCoresFollowIeeeArithmetic) {
  p->a_sm2 = -1;  // no square root: NaN lengths, negative turns
  power();
  const std::string printed = formator();
  EXPECT_EQ(printed.substr(printed.find(" м :\n")),
            " м :\n упр.= NaN\n I   = NaN\n II  = NaN\n III = NaN\n");
  EXPECT_EQ(text(p->n1), "-0.046052631578947366");
  *p = Karvesto_invertor{};
  for (const Input& input : kInputs) p->*input.field = input.value;
  p->f_Hz = 0;
  power();
  formator();
  EXPECT_EQ(text(p->n1), "+Inf");
}

// Each formula is evaluated in its written grouping, one rounding per operation. These inputs
// make the groupings that look equivalent print different digits.
TEST_F(Steps, GroupingFixesTheDigits) {
  p->i2 = 0.49;
  p->u2 = 42.5;
  p->f_Hz = 764011;
  power();
  formator();
  invertor();
  EXPECT_EQ(text(p->p_full), "35.03124999999999");  // divided by 0.8; times 1.25 gives 35.03125
  EXPECT_EQ(text(p->cbc), "6.54440839202577");      // 10⁹ over the product gives ...769
}

// The steps only compute: nothing of a section is written until the report layer writes it.
TEST_F(Steps, StepsWriteNothing) {
  Captured_stdout out;
  p->compute();
  EXPECT_EQ(out.text(), "");
  EXPECT_EQ(text(p->cbc), "5");
}

// The results table gives every number of the report after the echo, in report order, with the
// digits the report prints: here for the default design, whose report goes on to the end.
TEST_F(Steps, ResultsTableFollowsTheReport) {
  std::string sections = power();  // the steps in their order, each after the one it needs
  sections += formator();
  sections += invertor();
  const std::vector<std::string> printed = read_report(sections).results;
  ASSERT_EQ(printed.size(), kResultCount);
  for (std::size_t r = 0; r < kResultCount; ++r) {
    EXPECT_EQ(text(kResults[r].value(*p)), printed[r]) << kResults[r].name;
  }
}

// Supply first, then current; equality passes, NaN passes both.
TEST_F(Steps, LimitChecks) {
  const double nan = std::nan("");
  struct Case {
    double u, uc_max, i1, ic_max;
    Limit expected;
  };
  const Case cases[] = {
      {15, 30, 2, 3, Limit::ok},        {40, 30, 2, 3, Limit::supply},
      {40, 30, 9, 3, Limit::supply},    {30, 30, 2, 3, Limit::ok},
      {15, 30, 3.5, 3, Limit::current}, {15, 30, 3, 3, Limit::ok},
      {nan, 30, nan, 3, Limit::ok},     {15, 30, 1.0 / 0.0, 3, Limit::current},
  };
  for (const Case& c : cases) {
    p->u = c.u;
    p->uc_max = c.uc_max;
    p->i1 = c.i1;
    p->ic_max = c.ic_max;
    EXPECT_EQ(p->limit(), c.expected) << c.u << " " << c.uc_max << " " << c.i1 << " " << c.ic_max;
    EXPECT_EQ(limit_name(p->limit()), c.expected == Limit::ok       ? "ok"
                                      : c.expected == Limit::supply ? "supply"
                                                                    : "current");
  }
}

}  // namespace
