#include "sweep/command_line.h"

#include <array>
#include <cstddef>
#include <utility>

#include "model/inputs.h"
#include "model/ring_core.h"
#include "options/number_syntax.h"
#include "sweep/cores.h"
#include "sweep/shown.h"

namespace {

constexpr auto kNames = option_names(kSweepOptionNames);
constexpr std::size_t kIn = kInputCount, kFormat = kInputCount + 1, kColumnList = kInputCount + 2,
                      kShard = kInputCount + 3, kCore = kInputCount + 4,
                      kFillLimit = kInputCount + 5, kBuild = kInputCount + 6;
constexpr std::size_t kFirstSwitch = kNames.size() - kSweepSwitches;
static_assert(kBuild == kFirstSwitch);

// The input a ring's section takes the place of.
constexpr std::size_t kSection = [] {
  std::size_t i = 0;
  while (kInputs[i].name != "a") ++i;
  return i;
}();

constexpr std::uint64_t kMaxShards = 1'000'000'000'000'000'000;

// What options/flags.h's invalid_value() says, with the value shown as sweep/shown.h shows it.
Error invalid(const Flag& flag, std::string_view word) {
  return Error(invalid_shown_value(shown_value(flag.value), flag.name, word));
}

// The scanner's own errors end in the argument or option name as given ("bad flag syntax: ---b",
// "flag provided but not defined: -x"): that name is shown as sweep/shown.h shows names.
Error shown_scanner_error(const Error& error) {
  const std::size_t colon = error.message.find(": ");
  if (colon == std::string::npos) return error;
  return Error(error.message.substr(0, colon + 2) + shown_name(error.message.substr(colon + 2)));
}

// Converts and stores the value of one option.
Error take(const Flag& flag, std::array<bool, kNames.size()>& given, SweepCommandLine& line) {
  if (given[flag.index]) {
    return Error(std::string("flag provided more than once: -").append(flag.name));
  }
  given[flag.index] = true;
  if (flag.index < kInputCount) {
    Dimension dimension{flag.index, {}, {}};
    if (Error error = parse_axis(flag.value, dimension.axis)) {
      return invalid(flag, error.message);
    }
    line.axes.push_back(std::move(dimension));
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
    if (Error error = read_columns(flag.value, line.columns)) return invalid(flag, error.message);
  } else if (flag.index == kCore) {
    Dimension dimension{kSection, {}, {}};
    if (Error error = read_cores(flag.value, dimension.cores)) return invalid(flag, error.message);
    dimension.axis.count = dimension.cores.count();
    line.axes.push_back(std::move(dimension));
  } else if (flag.index == kFillLimit) {
    const ParsedNumber limit = parse_number(flag.value);
    if (limit.error != NumberError::none) return invalid(flag, error_word(limit.error));
    line.fill_limit = limit.value;
  } else if (flag.index == kBuild) {
    if (!flag.value.empty()) return invalid(flag, "a switch takes no value");
    add_build_columns(line.columns);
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
}

}  // namespace

SweepCommandLine parse_sweep_command_line(std::span<const char* const> args) {
  SweepCommandLine line;
  std::array<bool, kNames.size()> given{};
  bool taken_error = false;  // the error, if any, is one of those below, not the scanner's
  line.scan = scan_options(
      args, kNames,
      [&](const Flag& flag) -> Error {
        Error error = take(flag, given, line);
        taken_error = static_cast<bool>(error);
        return error;
      },
      kFirstSwitch);
  if (line.scan.outcome == Scan::Outcome::error && !taken_error) {
    line.scan.error = shown_scanner_error(line.scan.error);
  }
  if (line.scan.outcome == Scan::Outcome::ok && given[kCore] && given[kSection]) {
    line.scan.outcome = Scan::Outcome::error;
    line.scan.error = Error("-core and -a both give the core's section: give one of them");
  }
  if (line.scan.outcome == Scan::Outcome::ok && !line.scan.leftovers.empty()) {
    line.scan.outcome = Scan::Outcome::error;
    line.scan.error = Error("unexpected argument " + shown_value(line.scan.leftovers[0]) +
                            ": the sweep takes options only");
  }
  return line;
}


