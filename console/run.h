// The run: one pass from the arguments to the exit status.
//
//   parse the command line      error: message + usage listing on stderr, status 2
//                               -h/-help: usage listing on stderr, status 0
//   the help switch             -doc ? / -doc=т: the help text on stdout, status 0
//   copy the inputs into the record
//   header and echo of inputs   21 lines
//   transformer section         power(): 5 lines
//   supply check                u > ucm: one message line, status 0
//   collector-current check     i1 > icm: one message line, status 0
//   winding section             formator(): 20 lines
//   inverter section            invertor(): 3 lines
//   closing lines               status 0
// The checks are strict comparisons: equality passes, and so does a NaN on either side.
// If writing standard output fails, the run ends with status 1 (see report/output.h).
#ifndef KARVESTO2INV_CONSOLE_RUN_H_
#define KARVESTO2INV_CONSOLE_RUN_H_

// REQUIRES: argv[0..argc) are valid texts; argc may be 0 (then the program name is empty).
int run(int argc, const char* const* argv);

#endif  // KARVESTO2INV_CONSOLE_RUN_H_
