#include "sweep/run.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <new>
#include <span>
#include <string>
#include <utility>

#include "model/inputs.h"
#include "numeric/decimal_digits.h"
#include "options/program.h"
#include "sweep/command_line.h"
#include "sweep/designs.h"
#include "sweep/find.h"
#include "sweep/grid.h"
#include "sweep/netlist.h"
#include "sweep/notes.h"
#include "sweep/program.h"
#include "sweep/progress.h"
#include "sweep/rows.h"
#include "sweep/usage.h"

using karvesto::kInputs;
using karvesto::Uint128;

namespace {

// Output goes out in blocks of about this size, each ending with a whole row.
constexpr std::size_t kBlock = 64 * 1024;

int fail(Sink& err, std::string_view message) {
  std::string line(kProgramName);
  line.append(": ").append(message).push_back('\n');
  err.write(line);
  return 2;
}

// An input both a column of the file and an option (or the section of -core's rings), or none.
Error both_column_and_option(const Designs& designs, const Sweep_command_line& line) {
  for (const std::size_t input : designs.columns()) {
    for (const Dimension& dimension : line.axes) {
      if (dimension.input != input) continue;
      if (!dimension.cores.empty()) {
        return Error(Error_code::conflict,
                     "-core gives the core's section " + std::string(kInputs[input].name) +
                         ", which is also a column of " + designs.name() + ": give one of them");
      }
      return Error(Error_code::conflict, "input " + std::string(kInputs[input].name) +
                                             " is both an option and a column of " +
                                             designs.name());
    }
  }
  return {};
}

int run(std::span<const char* const> argv, Sink& output, Sink& err) {
  Sweep_command_line line = parse_sweep_command_line(invocation(argv).args);
  if (line.scan.outcome != Scan::Outcome::ok) {
    const std::string prefix = std::string(kProgramName) + ": ";
    return refuse(line.scan, err, prefix, sweep_usage_listing(), Listing_after_error::no);
  }
  if (line.find != 0) return run_find(line, output, err);

  Designs designs;
  if (line.has_in) {
    if (Error error =
            designs.open(line.in, line.shards > 1 || line.format == Table_format::spice)) {
      return fail(err, designs.message(error));
    }
    if (Error error = both_column_and_option(designs, line)) return fail(err, error.message);
  }
  const std::span<const Dimension> axes = line.axes;
  std::uint64_t per_design = 0, rows = 0;
  if (Error error = combinations(axes, per_design)) return fail(err, error.message);
  if (designs.counted() && __builtin_mul_overflow(designs.count(), per_design, &rows)) {
    return fail(err, "the grid has more than 2^64-1 rows");
  }

  // Shard K of N: rows [floor((K-1)·rows/N), floor(K·rows/N)), sizes differing by one at most.
  // Designs not counted (a long stream, read once) come without -shard: every row, however many.
  std::uint64_t begin = 0, end = std::numeric_limits<std::uint64_t>::max();
  if (designs.counted()) {
    begin = static_cast<std::uint64_t>(static_cast<Uint128>(rows) * (line.shard - 1) / line.shards);
    end = static_cast<std::uint64_t>(static_cast<Uint128>(rows) * line.shard / line.shards);
  }

  // The design of row `begin`, after those of the rows before it, read before the header is
  // written: a stream read once is checked as far as its first design before any output.
  const double* values = nullptr;
  bool more = begin != end;
  for (std::uint64_t d = 0; more && d <= begin / per_design; ++d) {
    if (Error error = designs.next(values, more)) return fail(err, designs.message(error));
  }
  constexpr std::string_view kOneDesign = "-format spice writes the netlist of one design";
  if (line.format == Table_format::spice) {
    if (designs.counted() && end - begin != 1) {
      return fail(
          err, std::string(kOneDesign) + "; the grid has " + std::to_string(end - begin) + " rows");
    }
    if (per_design != 1) return fail(err, std::string(kOneDesign) + "; there are more");
  }
  if (const std::string notes = unseen_option_notes(line); !notes.empty()) err.write(notes);
  output.write(table_header(line.format, line.columns));
  if (!more) return exit_status(kProgramName, output, err);  // no rows, or a stream without designs

  Grid_walk walk(axes, begin % per_design);
  walk.set_design(designs.columns(), values);

  Row_writer writer(line.format, std::move(line.columns), line.conditions);
  // The ring-core axis and the ferrite axis, if there are: their rings and ferrites go to the
  // rows beside the inputs.
  std::size_t core_axis = axes.size(), material_axis = axes.size();
  for (std::size_t d = 0; d < axes.size(); ++d) {
    if (!axes[d].cores.empty()) core_axis = d;
    if (!axes[d].materials.empty()) material_axis = d;
  }
  if (line.format == Table_format::spice) {
    std::string netlist;
    Sink text(netlist);
    if (Error error = write_row_netlist(
            walk.inputs(),
            core_axis < axes.size() ? &axes[core_axis].cores.ring(walk.position(core_axis))
                                    : nullptr,
            material_axis < axes.size()
                ? axes[material_axis].materials.name(walk.position(material_axis))
                : std::string_view(),
            line.conditions, text)) {
      return fail(err, error.message);
    }
    output.write(netlist);
    return exit_status(kProgramName, output, err);
  }
  Row_block block;
  Progress progress(designs.counted() ? end - begin : 0, output, err);
  Error failure;
  for (std::uint64_t row = begin;;) {
    writer.write(
        block, walk.inputs(),
        core_axis < axes.size() ? &axes[core_axis].cores.ring(walk.position(core_axis)) : nullptr,
        material_axis < axes.size()
            ? axes[material_axis].materials.name(walk.position(material_axis))
            : std::string_view());
    if (++row == end) break;
    if (!walk.next()) {
      if ((failure = designs.next(values, more)) || !more) break;
      walk.set_design(designs.columns(), values);
    }
    if (block.size() >= kBlock) {
      output.write(block.bytes());
      block.clear();
      if (output.error() != 0) break;
      progress.update(row - begin);
    }
  }
  output.write(block.bytes());
  progress.finish();
  if (failure && output.error() == 0) return fail(err, designs.message(failure));
  return exit_status(kProgramName, output, err);
}

}  // namespace

int run_sweep(std::span<const char* const> argv, Sink& output, Sink& err) {
#if defined(__cpp_exceptions)
  try {
    return run(argv, output, err);
  } catch (const std::bad_alloc&) {
    // Every bound of the sweep is far below the memory of any machine it runs on, but a process
    // may be given less.
    err.write(kProgramName);
    err.write(": out of memory\n");
    return 1;
  }
#else
  return run(argv, output, err);
#endif
}
