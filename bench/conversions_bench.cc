// Microbenchmarks of the two number conversions of the program against the standard library
// conversions they are built on:
//   format_number()  against std::to_chars(first, last, x), the shortest round-trip form
//   parse_number()   against std::from_chars(first, last, x), the general decimal form
// Each side converts the same mixed set of values or texts per iteration. Every benchmark runs ten
// repetitions; after the tables the program prints the ratio of the medians of each pair and the
// spread of each side (its lowest and highest repetition as a percentage of its median).
//
//   cmake --preset bench && cmake --build --preset bench && build/bench/bench/conversions_bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "options/number_syntax.h"
#include "report/format_number.h"

namespace {

constexpr int kRepetitions = 10;

// The values of a default report, results of other designs, and the edges of the number rule:
// both notations, long and short digit strings, subnormals, the largest value, zeros, NaN and the
// infinities.
constexpr std::array kValues = {
    3800.0,
    1000000.0,
    0.5625,
    15.0,
    6.3,
    0.04,
    4.409999999999999,
    2.0732142857142857,
    0.11695906432748537,
    0.013999999999999999,
    0.0044444444444444444,
    650.0,
    -0.5,
    123456.789,
    999999.9999999999,
    0.0001,
    9.999999999999999e-05,
    1.234567e+06,
    1.2e-05,
    6.02214076e+23,
    -1.602176634e-19,
    1e+100,
    1.7976931348623157e+308,
    2.2250738585072014e-308,
    5e-324,
    0.0,
    -0.0,
    std::numeric_limits<double>::infinity(),
    -std::numeric_limits<double>::infinity(),
    std::numeric_limits<double>::quiet_NaN(),
};

// Texts that both parse_number() and std::from_chars(general) accept, with the same value: plain
// decimals, fractions, exponents of both signs, long mantissas, extremes, infinities and NaN.
// (A leading "+", "_" separators and hexadecimal are parse_number's own; BM_parse_number_own_forms
// times them separately.)
constexpr std::array<std::string_view, 24> kTexts = {
    "3800",
    "1000000",
    "0.5625",
    "15",
    "6.3",
    "180",
    "0.7",
    "0.04",
    "60",
    "-2",
    ".5",
    "5.",
    "1e6",
    "1E-5",
    "-2.5e-3",
    "6.02214076e23",
    "3.141592653589793238462643383279",
    "123456789012345678901234567890",
    "1.7976931348623157e308",
    "4.9e-324",
    "0.000000000000000000000000000001",
    "inf",
    "-Infinity",
    "nan",
};

constexpr std::array<std::string_view, 6> kOwnForms = {
    "+15", "1_000_000", "0x1.8p1", "-0X_1P-3", "2_5.0_5e+1_0", "+INF",
};

void BM_format_number(benchmark::State& state) {
  for (auto _ : state) {
    for (const double x : kValues) {
      Number_text text = format_number(x);
      benchmark::DoNotOptimize(text);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kValues.size()));
}

void BM_to_chars_shortest(benchmark::State& state) {
  for (auto _ : state) {
    for (const double x : kValues) {
      char bytes[32];
      const std::to_chars_result result = std::to_chars(bytes, bytes + sizeof bytes, x);
      benchmark::DoNotOptimize(bytes);
      benchmark::DoNotOptimize(result);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kValues.size()));
}

void BM_parse_number(benchmark::State& state) {
  for (auto _ : state) {
    for (const std::string_view text : kTexts) {
      Parsed_number parsed = parse_number(text);
      benchmark::DoNotOptimize(parsed);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kTexts.size()));
}

void BM_from_chars(benchmark::State& state) {
  for (auto _ : state) {
    for (const std::string_view text : kTexts) {
      double value = 0;
      const std::from_chars_result result =
          std::from_chars(text.data(), text.data() + text.size(), value);
      benchmark::DoNotOptimize(value);
      benchmark::DoNotOptimize(result);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kTexts.size()));
}

void BM_parse_number_own_forms(benchmark::State& state) {
  for (auto _ : state) {
    for (const std::string_view text : kOwnForms) {
      Parsed_number parsed = parse_number(text);
      benchmark::DoNotOptimize(parsed);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kOwnForms.size()));
}

BENCHMARK(BM_format_number)->Repetitions(kRepetitions);
BENCHMARK(BM_to_chars_shortest)->Repetitions(kRepetitions);
BENCHMARK(BM_parse_number)->Repetitions(kRepetitions);
BENCHMARK(BM_from_chars)->Repetitions(kRepetitions);
BENCHMARK(BM_parse_number_own_forms)->Repetitions(kRepetitions);

// The timing compares like with like only if both sides accept every text with the same value;
// this is checked once before anything is timed.
bool texts_agree() {
  bool agree = true;
  for (const std::string_view text : kTexts) {
    const Parsed_number parsed = parse_number(text);
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    const bool same = parsed.code == Error_code::none && ec == std::errc() &&
                      end == text.data() + text.size() &&
                      (value == parsed.value || (value != value && parsed.value != parsed.value));
    if (!same) {
      std::fprintf(stderr, "conversions_bench: the two readers disagree on \"%.*s\"\n",
                   static_cast<int>(text.size()), text.data());
      agree = false;
    }
  }
  for (const std::string_view text : kOwnForms) {
    if (parse_number(text).code != Error_code::none) {
      std::fprintf(stderr, "conversions_bench: parse_number rejects \"%.*s\"\n",
                   static_cast<int>(text.size()), text.data());
      agree = false;
    }
  }
  return agree;
}

// Shows every run as the console reporter does and keeps, per benchmark, the real time of each
// repetition, for the summary of ratios.
class Recording_reporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
        times_[run.run_name.function_name].push_back(run.GetAdjustedRealTime());
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  struct Summary {
    double median;
    double low_percent;   // lowest repetition, percent of the median
    double high_percent;  // highest repetition, percent of the median
  };

  // REQUIRES: `name` has run at least once.
  Summary summary(const std::string& name) const {
    std::vector<double> times = times_.at(name);
    std::sort(times.begin(), times.end());
    const std::size_t n = times.size();
    const double median = n % 2 == 1 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
    return {median, 100 * times.front() / median, 100 * times.back() / median};
  }

  bool has(const std::string& name) const { return times_.count(name) != 0; }

 private:
  std::map<std::string, std::vector<double>> times_;
};

void print_ratio(const Recording_reporter& reporter, const std::string& ours,
                 const std::string& library, double goal) {
  if (!reporter.has(ours) || !reporter.has(library)) return;
  const Recording_reporter::Summary a = reporter.summary(ours);
  const Recording_reporter::Summary b = reporter.summary(library);
  std::printf("%-26s median %8.1f ns  (%5.1f%% .. %5.1f%%)\n", ours.c_str(), a.median,
              a.low_percent, a.high_percent);
  std::printf("%-26s median %8.1f ns  (%5.1f%% .. %5.1f%%)\n", library.c_str(), b.median,
              b.low_percent, b.high_percent);
  std::printf("  ratio of medians %.2fx (goal at most %.1fx)\n\n", a.median / b.median, goal);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  if (!texts_agree()) return 1;
  Recording_reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf(
      "\nPer iteration: %zu values formatted, %zu texts parsed. Spread: the lowest and\n"
      "highest of %d repetitions, as a percentage of their median.\n\n",
      kValues.size(), kTexts.size(), kRepetitions);
  print_ratio(reporter, "BM_format_number", "BM_to_chars_shortest", 1.3);
  print_ratio(reporter, "BM_parse_number", "BM_from_chars", 1.5);
  benchmark::Shutdown();
  return 0;
}
