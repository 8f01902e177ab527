// The command line of karvesto2inv: one numeric option per input of the input table and the text
// option `doc` (the help switch), read in the syntax of options/flags.h. A later occurrence of an
// option replaces an earlier value. A numeric value the number syntax rejects is the error
// "invalid value %q for flag -%s: %v"; the first error ends parsing.
//
// parse_command_line() writes nothing and ends nothing: it returns its outcome, and the run writes
// the message, the usage listing or the report and chooses the exit status.
#ifndef KARVESTO2INV_CONSOLE_COMMAND_LINE_H_
#define KARVESTO2INV_CONSOLE_COMMAND_LINE_H_

#include <string_view>

#include "model/inputs.h"
#include "options/flags.h"
#include "report/report_line.h"

struct CommandLine {
  Scan scan;                                   // ok, help request or error; the leftovers
  InputValues values = default_inputs();       // in input-table order; defaults unless given
  std::string_view doc;                        // the help switch; empty unless given
};

// Parses `args`, the process arguments after the program name.
CommandLine parse_command_line(TextList args);

#endif  // KARVESTO2INV_CONSOLE_COMMAND_LINE_H_
