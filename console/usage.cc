#include "console/usage.h"

#include <array>
#include <cstddef>

#include "model/inputs.h"
#include "options/flags.h"
#include "report/format_number.h"

std::string usage_listing(std::string_view program_name) {
  std::array<NumberText, kInputCount> defaults;
  std::array<FlagUsage, kInputCount + 1> entries;
  for (std::size_t i = 0; i < kInputCount; ++i) {
    defaults[i] = format_number(kInputs[i].value);
    entries[i] = {kInputs[i].name, "float", kInputs[i].usage, defaults[i].view()};
    // A default equal to the zero value of its kind is not shown.
    if (entries[i].default_text == "0") entries[i].default_text = {};
  }
  entries[kInputCount] = {"doc", "string", "информация", {}};
  return std::string("Usage of ").append(program_name).append(":\n") + usage_lines(entries);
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
