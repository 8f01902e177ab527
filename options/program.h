// The start and the refusals the programs share.
//
// A run receives its arguments as a process does: argv[0] is the name it was started by (possibly
// missing), the rest are its arguments. When its command line is not ok, it ends as refuse() says:
//   help request   the usage listing on standard error, status 0
//   error          "<prefix><message>" and a line feed on standard error, then the usage listing
//   when
//                  asked for, status 2
// Standard output stays untouched in both cases.
#ifndef KARVESTO2INV_OPTIONS_PROGRAM_H_
#define KARVESTO2INV_OPTIONS_PROGRAM_H_

#include <span>
#include <string_view>

#include "options/flags.h"
#include "report/sink.h"

struct Invocation {
  std::string_view program;           // "" when argv is empty
  std::span<const char* const> args;  // the arguments after the program name
};

Invocation invocation(std::span<const char* const> argv);

enum class Listing_after_error { no, yes };

// REQUIRES: scan.outcome != Scan::Outcome::ok.
int refuse(const Scan& scan, Sink& err, std::string_view prefix, std::string_view listing,
           Listing_after_error after_error);

#endif  // KARVESTO2INV_OPTIONS_PROGRAM_H_
