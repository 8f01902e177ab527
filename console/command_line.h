// The command line: sixteen options, fifteen numeric ones declared from the input table and the
// text option `doc` (the help switch), and the parser that reads them.
//
// Syntax, argument by argument:
//   -name=value  --name=value   the value is everything after the first "=", possibly empty
//   -name value  --name value   the next argument is the value, whatever it holds
//   --                          consumed; ends parsing, the rest is leftover
//   x  -  ""                    a non-option, a lone dash or an empty argument ends parsing and
//                               stays, with everything after it, in the leftover list
// A later occurrence of an option replaces an earlier value. -h and -help (any dashes, any value)
// are a help request. Errors, each ending parsing at once:
//   "bad flag syntax: %s"                    the text after the dashes starts with "-" or "="
//   "flag provided but not defined: -%s"     an unknown name
//   "flag needs an argument: -%s"            a name without "=" as the last argument
//   "invalid value %q for flag -%s: %v"      a numeric value the number syntax rejects
//
// parse_command_line() writes nothing and ends nothing: it returns its outcome, and the run writes
// the message, the usage listing or the report and chooses the exit status.
#ifndef KARVESTO2INV_CONSOLE_COMMAND_LINE_H_
#define KARVESTO2INV_CONSOLE_COMMAND_LINE_H_

#include <array>
#include <string>
#include <string_view>

#include "console/report_line.h"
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
