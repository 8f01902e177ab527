// The run of karvesto2inv: one pass from the arguments to the exit status.
//
//   parse the command line      error: message + usage listing on `err`, status 2
//                               -h/-help: usage listing on `err`, status 0
//   the help switch             -doc ? / -doc=т: the help text on `out`, status 0
//   copy the inputs into the record
//   header and echo of inputs   the header lines, then one echo line per input
//   transformer section         power(): a line per result of the section
//   supply check                u > ucm: one message line, status 0
//   collector-current check     i1 > icm: one message line, status 0
//   winding section             formator(): a line per result of the section, headings, rules
//   inverter section            invertor(): a heading, then a line per result of the section
//   closing lines               status 0
// The checks are strict comparisons: equality passes, and so does a NaN on either side.
// If a write to `out` fails, the run ends with status 1 and says so on `err` (report/sink.h).
// The design is computed in karvesto2inv's record, `p` (model/karvesto_invertor.h).
#ifndef KARVESTO2INV_CONSOLE_RUN_H_
#define KARVESTO2INV_CONSOLE_RUN_H_

#include <span>

#include "report/sink.h"

// `argv` as the process received it: argv[0] the program name, possibly missing.
int run(std::span<const char* const> argv, Sink& out, Sink& err);

#endif  // KARVESTO2INV_CONSOLE_RUN_H_
