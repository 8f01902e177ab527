#include "sweep/usage.h"

#include <iterator>
#include <string_view>

#include "options/flags.h"
#include "sweep/command_line.h"
#include "sweep/program.h"

namespace {

// The options after the inputs', in the order of kSweepOptionNames.
constexpr FlagUsage kExtraEntries[] = {
    {"in", "FILE", "designs from a CSV file with a header of input names, - for standard input", {}},
    {"format", "csv|jsonl", "the table's format", "csv"},
    {"columns", "A,B,C", "only these columns, in this order (by default the inputs, the results and check)", {}},
    {"shard", "K/N", "only the K-th of N equal contiguous blocks of rows", {}},
    {"core", "RINGS",
     "ring cores as an axis, in place of -a: OD/ID/H in mm, a catalogue name (\"T 10/6/3\"), "
     "all, or a list",
     {}},
    {"fill-limit", "X", "the copper fill of a ring's window the fill_ok column allows", "0.3"},
    {"build", "", "add the build columns: whole turns, voltages as built, standard wires and "
     "parts, the ring's fill", {}},
};
static_assert(std::size(kExtraEntries) == std::size(kSweepOptionNames));

}  // namespace

std::string sweep_usage_listing() {
  return std::string("Usage of ").append(kProgramName).append(" [options]:\n") +
         input_usage_lines("VALUES", kExtraEntries) +
         "VALUES: V | A,B,C | FROM:TO:STEP | lin:FROM:TO:STEP | dec:FROM:TO:N "
         "(N points per decade)\n";
}
