// karvesto2inv-sweep: one row of results for every design of a grid, as CSV or JSON Lines.
//
//   parse the command line      error: "karvesto2inv-sweep: <message>" on stderr, status 2
//                               -h/-help: the usage listing on stderr, status 0
//   open -in FILE, read its     error: "karvesto2inv-sweep: FILE:LINE:COLUMN: <message>",
//   header, check and count     status 2; an input both a column and an option is an error too
//   its designs (sweep/designs.h)
//   count the rows, pick the shard, read the shard's first design
//   the header (csv), then every row of the shard, in blocks of 64 KiB, reading each further
//   design as its rows begin
// Nothing is written to standard output before every check has passed, but for an error late in
// a long stream that can be read only once: its message follows the rows of the designs before
// the faulty line. A failed write ends the run with "karvesto2inv-sweep: write error: <reason>"
// on stderr and status 1 (report/sink.h); a reader that goes away ends it by SIGPIPE; memory
// that runs out, with "karvesto2inv-sweep: out of memory" and status 1. The progress line
// (sweep/progress.h) appears only on a terminal, and is gone before any message.
#ifndef KARVESTO2INV_SWEEP_RUN_H_
#define KARVESTO2INV_SWEEP_RUN_H_

#include <span>

#include "report/sink.h"

// `argv` as the process received it; the program name in argv[0] is not used.
int run_sweep(std::span<const char* const> argv, Sink& out, Sink& err);

#endif  // KARVESTO2INV_SWEEP_RUN_H_
