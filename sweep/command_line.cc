#include "sweep/command_line.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "model/inputs.h"
#include "model/materials/ring_core.h"
#include "sweep/axis.h"
#include "sweep/cores.h"
#include "sweep/materials.h"
#include "sweep/shown.h"

namespace {

// The input a ring's section takes the place of.
constexpr std::size_t kSection = [] {
  std::size_t i = 0;
  while (kInputs[i].name != "a") ++i;
  return i;
}();

}  // namespace

namespace sweep_option {

Error axis(std::size_t input, std::string_view value, SweepCommandLine& line) {
  Dimension dimension{input, {}, {}};
  if (Error error = parse_axis(value, dimension.axis)) return error;
  line.axes.push_back(std::move(dimension));
  return {};
}

Error in(std::string_view value, SweepCommandLine& line) {
  line.has_in = true;
  line.in = value;
  return {};
}

Error format(std::string_view value, SweepCommandLine& line) {
  if (value == "csv") {
    line.format = TableFormat::csv;
  } else if (value == "jsonl") {
    line.format = TableFormat::jsonl;
  } else if (value == "spice") {
    line.format = TableFormat::spice;
  } else {
    return Error("want csv, jsonl or spice");
  }
  return {};
}

Error columns(std::string_view value, SweepCommandLine& line) {
  return read_columns(value, line.columns);
}

Error shard(std::string_view value, SweepCommandLine& line) {
  const std::size_t slash = value.find('/');
  Error error = slash == std::string_view::npos
                    ? Error(ErrorCode::number_syntax, "no slash")
                    : read_whole_number(value.substr(0, slash), kMaxShards, line.shard);
  if (!error) error = read_whole_number(value.substr(slash + 1), kMaxShards, line.shards);
  if (!error && line.shard > line.shards) error = Error(ErrorCode::out_of_range, "K above N");
  if (error) {
    // One wording for every fault of the pair; the code keeps the kind.
    error.message = "want K/N with 1 <= K <= N <= " + std::to_string(kMaxShards);
    return error;
  }
  return {};
}

Error core(std::string_view value, SweepCommandLine& line) {
  Dimension dimension{kSection, {}, {}};
  if (Error error = read_cores(value, dimension.cores)) return error;
  dimension.axis.count = dimension.cores.count();
  line.axes.push_back(std::move(dimension));
  return {};
}

Error material(std::string_view value, SweepCommandLine& line) {
  Dimension dimension{kNoInput, {}, {}};
  if (Error error = read_materials(value, dimension.materials)) return error;
  dimension.axis.count = dimension.materials.count();
  line.axes.push_back(std::move(dimension));
  return {};
}

Error build(std::string_view, SweepCommandLine& line) {
  line.build = true;
  return {};
}

}  // namespace sweep_option

SweepCommandLine parse_sweep_command_line(std::span<const char* const> args) {
  SweepCommandLine line;
  line.scan = scan_table<kSweepOptions>(args, line, ScanRules{true, shown_value, shown_name});
  if (line.scan.outcome != Scan::Outcome::ok) return line;
  const auto on_section = [&line](bool ring) {
    return std::any_of(line.axes.begin(), line.axes.end(), [ring](const Dimension& d) {
      return d.input == kSection && d.cores.empty() != ring;
    });
  };
  if (on_section(true) && on_section(false)) {
    line.scan.outcome = Scan::Outcome::error;
    line.scan.error =
        Error(ErrorCode::conflict, "-core and -a both give the core's section: give one of them");
  } else if (!line.scan.leftovers.empty()) {
    line.scan.outcome = Scan::Outcome::error;
    line.scan.error = Error(ErrorCode::unexpected_argument,
                            "unexpected argument " + shown_value(line.scan.leftovers[0]) +
                                ": the sweep takes options only");
  }
  // The build columns follow whatever -columns chose, whichever of the two came first.
  if (line.build) add_build_columns(line.columns);
  return line;
}
