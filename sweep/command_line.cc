/*
 * Fills a Sweep_command_line from the arguments and rejects options that do not go together.
 * scan_table runs the setters of sweep_option, each of which stores its value or returns the
 * reason for refusing it. A setter cannot know which options are still to come, so rules between
 * options wait in parse_sweep_command_line until the scan has succeeded. Those rules read what the
 * setters left: the has_ flags, the format, a find above zero and the dimensions in axes. The
 * build columns are added last.
 */
#include "sweep/command_line.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>

#include "model/inputs.h"
#include "model/materials/ring_core.h"
#include "model/table_column.h"
#include "options/number_syntax.h"
#include "report/format_number.h"
#include "sweep/axis.h"
#include "sweep/cores.h"
#include "sweep/materials.h"
#include "sweep/shown.h"

using karvesto::kInputs;
using karvesto::row_named;

namespace {

// The input a ring's section takes the place of.
constexpr std::size_t kSection = row_named(kInputs, "a");

// What -find cannot take with the other options given, or none: -rank without -find; with it,
// -in, -shard, -format spice, -b, -a and an input of more than one value.
Error find_conflict(const Sweep_command_line& line) {
  const auto conflict = [](std::string text) {
    return Error(Error_code::conflict, std::move(text));
  };
  // Zero stands for no -find, since the setter accepts nothing below 1.
  if (line.find == 0) {
    if (line.has_rank) return conflict("-rank orders the answers of -find: give -find N");
    return {};
  }
  if (line.has_in) return conflict("-find takes the requirement from the options, not from -in");
  if (line.has_shard) return conflict("-find writes its answers whole: no -shard");
  if (line.format == Table_format::spice) {
    return conflict(
        "-find writes a table (csv or jsonl): give one answer's b, f and ring to "
        "-format spice");
  }
  for (const Dimension& dimension : line.axes) {
    // Rings and ferrites may have many values: a -material dimension has no input and a -core one
    // holds cores, so both skip the checks below, and kSection past this line means -a.
    if (dimension.input == kNoInput || !dimension.cores.empty()) continue;
    const std::string_view name = kInputs[dimension.input].name;
    if (dimension.input == kSection || name == "b") {
      return conflict(
          "-find chooses b for each ring and turns, and a is each ring's section: no -" +
          std::string(name));
    }
    // Points are counted, not distinct values: a list such as 5,5 has count 2 and is refused too.
    if (dimension.axis.count != 1) {
      return conflict("-find takes one value of each input: -" + std::string(name) + " gives " +
                      std::to_string(dimension.axis.count));
    }
    // A requirement nothing can be built for: no supply, no frequency to run at.
    const double value = dimension.axis.value(0);
    // The negated test also refuses NaN, for which value > 0 is false.
    if ((name == "u" || name == "f") && !(value > 0 && std::isfinite(value))) {
      return conflict("-find needs a requirement that can be built: -" + std::string(name) +
                      " must be a number above zero, not " +
                      std::string(format_number(value).view()));
    }
  }
  return {};
}

// What -format spice cannot take: it writes one design's netlist, not a table's columns.
Error spice_conflict(const Sweep_command_line& line) {
  // line.columns starts out as all_columns(), so has_columns is what tells that -columns was
  // given.
  if (line.format != Table_format::spice || !line.has_columns) return {};
  return Error(Error_code::conflict, "-format spice writes a netlist, not a table: no -columns");
}

}  // namespace

namespace sweep_option {

Error axis(std::size_t input, std::string_view value, Sweep_command_line& line) {
  Dimension dimension{input, {}, {}};
  if (Error error = parse_axis(value, dimension.axis)) return error;
  // Added only once its text is read, so a refused value leaves no half-read axis.
  line.axes.push_back(std::move(dimension));
  return {};
}

Error in(std::string_view value, Sweep_command_line& line) {
  line.has_in = true;
  // Only a view is kept: the argument's characters must outlive the line.
  line.in = value;
  return {};
}

Error format(std::string_view value, Sweep_command_line& line) {
  if (value == "csv") {
    line.format = Table_format::csv;
  } else if (value == "jsonl") {
    line.format = Table_format::jsonl;
  } else if (value == "spice") {
    line.format = Table_format::spice;
  } else {
    return Error("want csv, jsonl or spice");
  }
  return {};
}

Error columns(std::string_view value, Sweep_command_line& line) {
  line.has_columns = true;
  return read_columns(value, line.columns);
}

Error shard(std::string_view value, Sweep_command_line& line) {
  line.has_shard = true;
  const std::size_t slash = value.find('/');
  Error error = slash == std::string_view::npos
                    ? Error(Error_code::number_syntax, "no slash")
                    : read_whole_number(value.substr(0, slash), kMaxShards, line.shard);
  // Runs only when the first number was read, so slash is a real position; from npos, slash + 1
  // would wrap to 0 and read the whole text as N. 3/8 gives shard 3 and shards 8, while 1/2/3
  // fails here on 2/3.
  if (!error) error = read_whole_number(value.substr(slash + 1), kMaxShards, line.shards);
  if (!error && line.shard > line.shards) error = Error(Error_code::out_of_range, "K above N");
  if (error) {
    // One wording for every fault of the pair; the code keeps the kind.
    error.message = "want K/N with 1 <= K <= N <= " + std::to_string(kMaxShards);
    return error;
  }
  return {};
}

Error core(std::string_view value, Sweep_command_line& line) {
  Dimension dimension{kSection, {}, {}};
  if (Error error = read_cores(value, dimension.cores)) return error;
  // This axis carries the count alone, with no values for value() to read; the rings themselves
  // are in cores.
  dimension.axis.count = dimension.cores.count();
  line.axes.push_back(std::move(dimension));
  return {};
}

Error material(std::string_view value, Sweep_command_line& line) {
  Dimension dimension{kNoInput, {}, {}};
  if (Error error = read_materials(value, dimension.materials)) return error;
  dimension.axis.count = dimension.materials.count();
  line.axes.push_back(std::move(dimension));
  return {};
}

Error build(std::string_view, Sweep_command_line& line) {
  // Only noted here, since a -columns may still follow; the columns are added after the scan.
  line.build = true;
  return {};
}

Error find(std::string_view value, Sweep_command_line& line) {
  // A whole number in any form the number syntax reads ("1000000", "1e6", "1_000"), within range.
  const Parsed_number n = parse_number(value);
  // The range is tested before the cast, because converting a double too large for uint64_t is
  // undefined. NaN differs from its own floor and fails here; infinity equals its floor and is
  // stopped by kMaxFind.
  if (n.code == Error_code::none && n.value == std::floor(n.value) && n.value >= 1 &&
      n.value <= static_cast<double>(kMaxFind)) {
    line.find = static_cast<std::uint64_t>(n.value);
    return {};
  }
  if (n.code == Error_code::number_syntax || (n.code == Error_code::none && std::isnan(n.value))) {
    return Error(Error_code::number_syntax, "not a whole number");
  }
  if (n.code == Error_code::none && std::isfinite(n.value) && n.value != std::floor(n.value)) {
    return Error(Error_code::number_syntax, "not a whole number");
  }
  // Left are whole numbers out of range, such as 0 or 2e6, the infinities, and texts parse_number
  // refused for a reason other than syntax.
  return Error(Error_code::out_of_range, "outside 1 to " + std::to_string(kMaxFind));
}

Error rank(std::string_view value, Sweep_command_line& line) {
  line.has_rank = true;
  line.rank = karvesto::rank_named(value);
  // On refusal line.rank stays null, so it may be followed only when the scan ended ok.
  if (line.rank == nullptr) return Error(std::string(kRankWant.view()));
  return {};
}

}  // namespace sweep_option

Sweep_command_line parse_sweep_command_line(std::span<const char* const> args) {
  Sweep_command_line line;
  line.scan = scan_table<kSweepOptions>(args, line, Scan_rules{true, shown_value, shown_name});
  // Help or an error returns before the checks between options, and without the build columns
  // added.
  if (line.scan.outcome != Scan::Outcome::ok) return line;
  const auto on_section = [&line](bool ring) {
    return std::any_of(line.axes.begin(), line.axes.end(), [ring](const Dimension& d) {
      // True picks the dimensions that hold cores (-core), false those without (-a).
      return d.input == kSection && d.cores.empty() != ring;
    });
  };
  if (on_section(true) && on_section(false)) {
    line.scan.outcome = Scan::Outcome::error;
    line.scan.error =
        Error(Error_code::conflict, "-core and -a both give the core's section: give one of them");
  } else if (!line.scan.leftovers.empty()) {
    line.scan.outcome = Scan::Outcome::error;
    line.scan.error = Error(Error_code::unexpected_argument,
                            "unexpected argument " + shown_value(line.scan.leftovers[0]) +
                                ": the sweep takes options only");
  }
  // An error set above keeps its message. With -find and -format spice together, find_conflict
  // answers first.
  if (line.scan.outcome == Scan::Outcome::ok) {
    Error error = find_conflict(line);
    if (!error) error = spice_conflict(line);
    if (error) {
      line.scan.outcome = Scan::Outcome::error;
      line.scan.error = std::move(error);
    }
  }
  // The build columns follow whatever -columns chose, whichever of the two came first; -find's
  // answers are builds, shown with them unless -columns names some.
  if (line.build || (line.find != 0 && !has_build_column(line.columns))) {
    add_build_columns(line.columns);
  }
  return line;
}
