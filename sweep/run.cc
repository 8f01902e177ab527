#include "sweep/run.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>

#include "model/inputs.h"
#include "options/program.h"
#include "sweep/command_line.h"
#include "sweep/design_table.h"
#include "sweep/grid.h"
#include "sweep/input_file.h"
#include "sweep/program.h"
#include "sweep/progress.h"
#include "sweep/rows.h"
#include "sweep/usage.h"

namespace {

__extension__ typedef unsigned __int128 Uint128;

// Output goes out in blocks of this size; a row never straddles two writes' worth of buffer.
constexpr std::size_t kBlock = 64 * 1024;

int fail(Sink& err, std::string_view message) {
  std::string line(kProgramName);
  line.append(": ").append(message).push_back('\n');
  err.write(line);
  return 2;
}

// Checks -in FILE and fills `table`; returns the error message, or "" when accepted.
std::string read_designs(const SweepCommandLine& line, DesignTable& table) {
  const std::string name(input_file_name(line.in));
  InputFile file = read_input_file(line.in);
  if (!file.error.empty()) return "cannot read " + name + ": " + file.error;
  DesignTableOutcome outcome = read_design_table(file.text);
  if (!outcome.error.empty()) {
    return name + ":" + std::to_string(outcome.line) + ":" + std::to_string(outcome.column) +
           ": " + outcome.error;
  }
  table = std::move(outcome.table);
  for (const std::size_t input : table.inputs) {
    for (const Grid::Dimension& dimension : line.axes) {
      if (dimension.input == input) {
        return "input " + std::string(kInputs[input].name) + " is both an option and a column of " +
               name;
      }
    }
  }
  return {};
}

}  // namespace

int run_sweep(std::span<const char* const> argv, Sink& output, Sink& err) {
  SweepCommandLine line = parse_sweep_command_line(invocation(argv).args);
  if (line.scan.outcome != Scan::Outcome::ok) {
    const std::string prefix = std::string(kProgramName) + ": ";
    return refuse(line.scan, err, prefix, sweep_usage_listing(), ListingAfterError::no);
  }

  DesignTable table;
  Grid grid;
  if (line.has_in) {
    if (const std::string error = read_designs(line, table); !error.empty()) return fail(err, error);
    grid.table = &table;
  }
  grid.axes = std::move(line.axes);
  std::uint64_t rows = 0;
  if (!grid_rows(grid, rows)) return fail(err, "the grid has more than 2^64-1 rows");

  // Shard K of N: rows [floor((K-1)·rows/N), floor(K·rows/N)), sizes differing by one at most.
  const std::uint64_t begin =
      static_cast<std::uint64_t>(static_cast<Uint128>(rows) * (line.shard - 1) / line.shards);
  const std::uint64_t end =
      static_cast<std::uint64_t>(static_cast<Uint128>(rows) * line.shard / line.shards);

  const std::unique_ptr<char[]> buffer(new char[kBlock + RowWriter::kMaxRowBytes]);
  char* const start = buffer.get();
  const std::string header = table_header(line.format, line.columns);
  output.write(header);
  if (begin == end) return exit_status(kProgramName, output, err);

  RowWriter writer(line.format, std::move(line.columns));
  GridWalk walk(grid, begin);
  Progress progress(end - begin, err);
  char* out = start;
  for (std::uint64_t row = begin;;) {
    out = writer.write(out, walk.inputs());
    if (++row == end) break;
    walk.next();
    if (static_cast<std::size_t>(out - start) >= kBlock) {
      output.write({start, static_cast<std::size_t>(out - start)});
      out = start;
      if (output.error() != 0) break;
      progress.update(row - begin);
    }
  }
  output.write({start, static_cast<std::size_t>(out - start)});
  progress.finish();
  return exit_status(kProgramName, output, err);
}
