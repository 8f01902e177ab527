#include "console/usage.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "report/format_number.h"
#include "model/inputs.h"

namespace {

struct Entry {
  std::string_view name;
  std::string_view type;
  std::string_view usage;
  std::string_view default_text;  // empty: no default suffix
};

}  // namespace

std::string usage_listing(std::string_view program_name) {
  std::array<NumberText, kInputCount> defaults;
  std::array<Entry, kInputCount + 1> entries;
  for (std::size_t i = 0; i < kInputCount; ++i) {
    defaults[i] = format_number(kInputs[i].value);
    entries[i] = {kInputs[i].name, "float", kInputs[i].usage, defaults[i].view()};
    // A default equal to the zero value of its kind is not shown.
    if (entries[i].default_text == "0") entries[i].default_text = {};
  }
  entries[kInputCount] = {"doc", "string", "информация", {}};
  std::sort(entries.begin(), entries.end(),
            [](const Entry& x, const Entry& y) { return x.name < y.name; });

  std::string listing;
  listing.append("Usage of ").append(program_name).append(":\n");
  for (const Entry& entry : entries) {
    listing.append("  -").append(entry.name).append(" ").append(entry.type).append("\n    \t");
    listing.append(entry.usage);
    if (!entry.default_text.empty()) {
      listing.append(" (default ").append(entry.default_text).append(")");
    }
    listing.push_back('\n');
  }
  return listing;
}

bool is_help_switch(std::string_view doc) { return doc == "?" || doc == "т"; }

const std::string_view kHelpText =
    "\n"
    "    ------------------------------\n"
    "     схема --  в файле karvesto2inv.pdf\n"
    "    -------------------------------\n"
    "    \n"
    "    Т.к. первичная обмотка подключена к средней точке\n"
    "    источника питания-- С2,С3 -- к ней прикладывается \n"
    "    половина напряжения питания.\n"
    "     ";
