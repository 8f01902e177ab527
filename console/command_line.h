// The command line of karvesto2inv: one numeric option per input of the input table and the text
// option `doc` (the help switch), declared in one option table (options/option_table.h) and read
// in the syntax of options/flags.h. A later occurrence of an option replaces an earlier value. A
// numeric value the number syntax rejects is the error "invalid value %q for flag -%s: %v"; the
// first error ends parsing.
//
// parse_command_line() writes nothing and ends nothing: it returns its outcome, and the run writes
// the message, the usage listing or the report and chooses the exit status.
#ifndef KARVESTO2INV_CONSOLE_COMMAND_LINE_H_
#define KARVESTO2INV_CONSOLE_COMMAND_LINE_H_

#include <string_view>

#include "model/inputs.h"
#include "options/flags.h"
#include "options/option_table.h"
#include "report/report_line.h"

struct Command_line {
  Scan scan;  // ok, help request or error; the leftovers
  karvesto::Input_values values =
      karvesto::default_inputs();  // in input-table order; defaults unless given
  std::string_view doc;            // the help switch; empty unless given
};

Error set_input_value(std::size_t input, std::string_view value, Command_line& line);
Error set_doc(std::string_view value, Command_line& line);

// karvesto2inv's options: the inputs ("float"), then the help switch `doc`, which takes a text.
inline constexpr Option_table<Command_line, 1> kOptions = {
    "float",
    set_input_value,
    {{
        {"doc", "string", "information", "информация", no_default(), false, set_doc},
    }},
};

static_assert(kOptions.sound());

// Every option name, the input table's then `doc`: the indices of Flag::option and Scan::concerns.
inline constexpr auto kOptionNames = kOptions.names();

// Parses `args`, the process arguments after the program name.
Command_line parse_command_line(Text_list args);

#endif  // KARVESTO2INV_CONSOLE_COMMAND_LINE_H_
