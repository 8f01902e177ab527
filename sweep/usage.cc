#include "sweep/usage.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "model/inputs.h"
#include "report/format_number.h"
#include "sweep/command_line.h"
#include "sweep/program.h"

namespace {

struct Entry {
  std::string_view name;
  std::string_view argument;
  std::string_view usage;
  std::string_view default_text;  // empty: no default suffix
};

// The options after the inputs', in the order of kSweepOptionNames.
constexpr Entry kExtraEntries[] = {
    {"in", "FILE", "designs from a CSV file with a header of input names, - for standard input", {}},
    {"format", "csv|jsonl", "the table's format", "csv"},
    {"columns", "A,B,C", "only these columns, in this order (all by default)", {}},
    {"shard", "K/N", "only the K-th of N equal contiguous blocks of rows", {}},
};
static_assert(std::size(kExtraEntries) == std::size(kSweepOptionNames));

}  // namespace

std::string sweep_usage_listing() {
  std::array<NumberText, kInputCount> defaults;
  std::array<Entry, kInputCount + std::size(kExtraEntries)> entries;
  for (std::size_t i = 0; i < kInputCount; ++i) {
    defaults[i] = format_number(kInputs[i].value);
    entries[i] = {kInputs[i].name, "VALUES", kInputs[i].usage, defaults[i].view()};
  }
  std::copy(std::begin(kExtraEntries), std::end(kExtraEntries), entries.begin() + kInputCount);
  std::sort(entries.begin(), entries.end(),
            [](const Entry& x, const Entry& y) { return x.name < y.name; });

  std::string listing;
  listing.append("Usage of ").append(kProgramName).append(" [options]:\n");
  for (const Entry& entry : entries) {
    listing.append("  -").append(entry.name).append(" ").append(entry.argument).append("\n    \t");
    listing.append(entry.usage);
    if (!entry.default_text.empty()) {
      listing.append(" (default ").append(entry.default_text).append(")");
    }
    listing.push_back('\n');
  }
  listing.append(
      "VALUES: V | A,B,C | FROM:TO:STEP | lin:FROM:TO:STEP | dec:FROM:TO:N "
      "(N points per decade)\n");
  return listing;
}
