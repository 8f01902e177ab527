// The command line of karvesto2inv-sweep, in the option syntax of options/flags.h:
//   -NAME VALUES     one per input of the input table, VALUES as sweep/axis.h reads them; each
//                    becomes an axis of the grid, in the order given
//   -in FILE         designs from a CSV file, "-" for standard input (sweep/design_table.h)
//   -format F        csv (the default) or jsonl
//   -columns A,B,C   only these columns of the table, in this order (sweep/rows.h)
//   -shard K/N       only the K-th of N contiguous blocks of rows, 1 <= K <= N
//   -core RINGS      ring cores as one axis of the grid (sweep/cores.h), in the order given among
//                    the other axes; each ring's section takes the place of the input a, so -core
//                    and -a are not given together
//   -fill-limit X    the copper fill a ring's window may take before the flag says no (0.3)
//   -build           a switch: the build columns after the others (sweep/rows.h)
//   -h, -help        the usage listing
// Every option may be given once; the sweep takes no operands, so an argument that is not an
// option is an error. The first error ends parsing; its message is one line without the program
// name, e.g. `invalid value "0:1:0" for flag -b: STEP is zero`, that shows the text it was given
// as sweep/shown.h does: a value quoted and cut, an option name bare only when it prints as it is.
#ifndef KARVESTO2INV_SWEEP_COMMAND_LINE_H_
#define KARVESTO2INV_SWEEP_COMMAND_LINE_H_

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/construction.h"
#include "options/flags.h"
#include "sweep/grid.h"
#include "sweep/rows.h"

struct SweepCommandLine {
  Scan scan;                            // ok, help request or the error
  std::vector<Dimension> axes;           // in the order given
  bool has_in = false;
  std::string_view in;                  // the -in FILE
  TableFormat format = TableFormat::csv;
  Columns columns = all_columns();
  std::uint64_t shard = 1, shards = 1;  // -shard K/N
  double fill_limit = kDefaultFillLimit;
};

// Parses `args`, the process arguments after the program name.
SweepCommandLine parse_sweep_command_line(std::span<const char* const> args);

// The names of the options after the inputs', in the order of the usage listing.
// The switches come last.
inline constexpr std::array<std::string_view, 7> kSweepOptionNames = {
    "in", "format", "columns", "shard", "core", "fill-limit", "build"};
inline constexpr std::size_t kSweepSwitches = 1;

#endif  // KARVESTO2INV_SWEEP_COMMAND_LINE_H_
