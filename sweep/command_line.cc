#include "sweep/command_line.h"

#include <array>
#include <cstddef>
#include <utility>

#include "model/inputs.h"
#include "options/flags.h"
#include "options/quote.h"

namespace {

constexpr std::size_t kExtra = std::size(kSweepOptionNames);
constexpr std::size_t kIn = kInputCount, kFormat = kInputCount + 1, kColumnList = kInputCount + 2,
                      kShard = kInputCount + 3;

constexpr std::array<std::string_view, kInputCount + kExtra> kNames = [] {
  std::array<std::string_view, kInputCount + kExtra> names{};
  for (std::size_t i = 0; i < kInputCount; ++i) names[i] = kInputs[i].name;
  for (std::size_t i = 0; i < kExtra; ++i) names[kInputCount + i] = kSweepOptionNames[i];
  return names;
}();

constexpr std::uint64_t kMaxShards = 1'000'000'000'000'000'000;

SweepCommandLine failure(std::string message) {
  SweepCommandLine line;
  line.outcome = SweepCommandLine::Outcome::error;
  line.message = std::move(message);
  return line;
}

}  // namespace

SweepCommandLine parse_sweep_command_line(std::span<const char* const> args) {
  SweepCommandLine line;
  std::array<bool, kNames.size()> given{};
  FlagScanner scanner(args, kNames);
  for (;;) {
    Flag flag = scanner.next();
    switch (flag.kind) {
      case Flag::Kind::end:
        if (!scanner.leftovers().empty()) {
          return failure("unexpected argument " + quote(scanner.leftovers()[0]) +
                         ": the sweep takes options only");
        }
        return line;
      case Flag::Kind::help_request:
        line.outcome = SweepCommandLine::Outcome::help_request;
        return line;
      case Flag::Kind::error:
        return failure(std::move(flag.message));
      case Flag::Kind::option:
        break;
    }
    if (given[flag.index]) {
      return failure(std::string("flag provided more than once: -").append(flag.name));
    }
    given[flag.index] = true;
    if (flag.index < kInputCount) {
      AxisOutcome axis = parse_axis(flag.value);
      if (!axis.error.empty()) return failure(invalid_value(flag.value, flag.name, axis.error));
      line.axes.push_back({flag.index, std::move(axis.axis)});
    } else if (flag.index == kIn) {
      line.has_in = true;
      line.in = flag.value;
    } else if (flag.index == kFormat) {
      if (flag.value == "csv") {
        line.format = TableFormat::csv;
      } else if (flag.value == "jsonl") {
        line.format = TableFormat::jsonl;
      } else {
        return failure(invalid_value(flag.value, flag.name, "want csv or jsonl"));
      }
    } else if (flag.index == kColumnList) {
      if (const std::string error = read_columns(flag.value, line.columns); !error.empty()) {
        return failure(invalid_value(flag.value, flag.name, error));
      }
    } else if (flag.index == kShard) {
      const std::size_t slash = flag.value.find('/');
      if (slash == std::string_view::npos ||
          !read_whole_number(flag.value.substr(0, slash), kMaxShards, line.shard) ||
          !read_whole_number(flag.value.substr(slash + 1), kMaxShards, line.shards) ||
          line.shard > line.shards) {
        return failure(invalid_value(flag.value, flag.name, "want K/N with 1 <= K <= N"));
      }
    }
  }
}
