// The command line of karvesto2inv: sixteen options, fifteen numeric ones declared from the input
// table and the text option `doc` (the help switch), read in the syntax of options/flags.h. A later
// occurrence of an option replaces an earlier value. A numeric value the number syntax rejects is
// the error "invalid value %q for flag -%s: %v"; the first error ends parsing.
//
// parse_command_line() writes nothing and ends nothing: it returns its outcome, and the run writes
// the message, the usage listing or the report and chooses the exit status.
#ifndef KARVESTO2INV_CONSOLE_COMMAND_LINE_H_
#define KARVESTO2INV_CONSOLE_COMMAND_LINE_H_

#include <array>
#include <string>
#include <string_view>

#include "report/report_line.h"
#include "model/inputs.h"

struct CommandLine {
  enum class Outcome { ok, help_request, error };
  Outcome outcome = Outcome::ok;
  std::string message;                         // the error line, without its line feed
  std::array<double, kInputCount> values{};    // in input-table order; defaults unless given
  std::string_view doc;                        // the help switch; empty unless given
  TextList leftovers;                          // a tail of the arguments
};

// Parses `args`, the process arguments after the program name.
CommandLine parse_command_line(TextList args);

#endif  // KARVESTO2INV_CONSOLE_COMMAND_LINE_H_
