#include "sweep/command_line.h"

#include <array>
#include <cstddef>
#include <utility>

#include "model/inputs.h"
#include "options/quote.h"

namespace {

constexpr auto kNames = option_names(kSweepOptionNames);
constexpr std::size_t kIn = kInputCount, kFormat = kInputCount + 1, kColumnList = kInputCount + 2,
                      kShard = kInputCount + 3;

constexpr std::uint64_t kMaxShards = 1'000'000'000'000'000'000;

Error invalid(const Flag& flag, std::string_view word) {
  return Error(invalid_value(flag.value, flag.name, word));
}

}  // namespace

SweepCommandLine parse_sweep_command_line(std::span<const char* const> args) {
  SweepCommandLine line;
  std::array<bool, kNames.size()> given{};
  line.scan = scan_options(args, kNames, [&](const Flag& flag) -> Error {
    if (given[flag.index]) {
      return Error(std::string("flag provided more than once: -").append(flag.name));
    }
    given[flag.index] = true;
    if (flag.index < kInputCount) {
      AxisOutcome axis = parse_axis(flag.value);
      if (!axis.error.empty()) return invalid(flag, axis.error);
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
        return invalid(flag, "want csv or jsonl");
      }
    } else if (flag.index == kColumnList) {
      if (const std::string error = read_columns(flag.value, line.columns); !error.empty()) {
        return invalid(flag, error);
      }
    } else if (flag.index == kShard) {
      const std::size_t slash = flag.value.find('/');
      if (slash == std::string_view::npos ||
          !read_whole_number(flag.value.substr(0, slash), kMaxShards, line.shard) ||
          !read_whole_number(flag.value.substr(slash + 1), kMaxShards, line.shards) ||
          line.shard > line.shards) {
        return invalid(flag, "want K/N with 1 <= K <= N");
      }
    }
    return {};
  });
  if (line.scan.outcome == Scan::Outcome::ok && !line.scan.leftovers.empty()) {
    line.scan.outcome = Scan::Outcome::error;
    line.scan.error = Error("unexpected argument " + quote(line.scan.leftovers[0]) +
                            ": the sweep takes options only");
  }
  return line;
}
