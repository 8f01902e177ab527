/*
 * Builds the usage listing afresh from the option table, and holds the fixed help text with the
 * test that selects it.
 */
#include "console/usage.h"

#include "console/command_line.h"
#include "options/option_table.h"

std::string usage_listing(std::string_view program_name) {
  return std::string("Usage of ").append(program_name).append(":\n") +
         table_usage_lines(kOptions, Usage_language::ru);
}

// The second literal is Cyrillic, so a Latin "t" does not match; an empty value gives false.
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
