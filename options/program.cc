/*
 * Splits a process's argument vector into name and arguments, and turns a scan that is not ok into
 * text and an exit status.
 */
#include "options/program.h"

#include <string>

Invocation invocation(std::span<const char* const> argv) {
  // An empty span has no argv[0] to read.
  if (argv.empty()) return {};
  return {argv[0], argv.subspan(1)};
}

int refuse(const Scan& scan, Sink& err, std::string_view prefix, std::string_view listing,
           Listing_after_error after_error) {
  if (scan.outcome == Scan::Outcome::help_request) {
    err.write(listing);
    return 0;
  }
  std::string message(prefix);
  message.append(scan.error.message).push_back('\n');
  if (after_error == Listing_after_error::yes) message.append(listing);
  err.write(message);
  return 2;
}
