#include "sweep/usage.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "model/inputs.h"
#include "options/flags.h"
#include "report/format_number.h"
#include "sweep/command_line.h"
#include "sweep/program.h"

namespace {

// The options after the inputs', in the order of kSweepOptionNames.
constexpr FlagUsage kExtraEntries[] = {
    {"in", "FILE", "designs from a CSV file with a header of input names, - for standard input", {}},
    {"format", "csv|jsonl", "the table's format", "csv"},
    {"columns", "A,B,C", "only these columns, in this order (all by default)", {}},
    {"shard", "K/N", "only the K-th of N equal contiguous blocks of rows", {}},
};
static_assert(std::size(kExtraEntries) == std::size(kSweepOptionNames));

}  // namespace

std::string sweep_usage_listing() {
  std::array<NumberText, kInputCount> defaults;
  std::array<FlagUsage, kInputCount + std::size(kExtraEntries)> entries;
  for (std::size_t i = 0; i < kInputCount; ++i) {
    defaults[i] = format_number(kInputs[i].value);
    entries[i] = {kInputs[i].name, "VALUES", kInputs[i].usage, defaults[i].view()};
  }
  std::copy(std::begin(kExtraEntries), std::end(kExtraEntries), entries.begin() + kInputCount);
  return std::string("Usage of ").append(kProgramName).append(" [options]:\n") +
         usage_lines(entries) +
         "VALUES: V | A,B,C | FROM:TO:STEP | lin:FROM:TO:STEP | dec:FROM:TO:N "
         "(N points per decade)\n";
}
