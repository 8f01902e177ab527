// The command line of karvesto2inv: one numeric option per input of the input table and the text
// option `doc` (the help switch), read in the syntax of options/flags.h. A later occurrence of an
// option replaces an earlier value. A numeric value the number syntax rejects is the error
// "invalid value %q for flag -%s: %v"; the first error ends parsing.
//
// parse_command_line() writes nothing and ends nothing: it returns its outcome, and the run writes
// the message, the usage listing or the report and chooses the exit status.
#ifndef KARVESTO2INV_CONSOLE_COMMAND_LINE_H_
#define KARVESTO2INV_CONSOLE_COMMAND_LINE_H_

#include <array>
#include <string_view>

#include "model/inputs.h"
#include "options/flags.h"
#include "report/report_line.h"

// The options after the inputs': the help switch `doc`, as the usage listing shows it.
inline constexpr FlagUsage kDocOption = {"doc", "string", "информация", {}};

// Every option name, the input table's then `doc`: the indices of Flag::index and Scan::concerns.
inline constexpr auto kOptionNames = option_names(std::array<std::string_view, 1>{kDocOption.name});
inline constexpr std::size_t kDoc = kInputCount;

struct CommandLine {
  Scan scan;                                   // ok, help request or error; the leftovers
  InputValues values = default_inputs();       // in input-table order; defaults unless given
  std::string_view doc;                        // the help switch; empty unless given
};

// Parses `args`, the process arguments after the program name.
CommandLine parse_command_line(TextList args);

#endif  // KARVESTO2INV_CONSOLE_COMMAND_LINE_H_
