/*
 * Builds the help text as one string, option lines taken from kSweepOptions between a heading and
 * fixed closing text, and leaves printing to the caller.
 */
#include "sweep/usage.h"

#include "options/option_table.h"
#include "sweep/command_line.h"
#include "sweep/program.h"

std::string sweep_usage_listing() {
  // Starting from a std::string makes each + a string concatenation; the adjacent literals at the
  // end join into one before any + applies.
  return std::string("Usage of ").append(kProgramName).append(" [options]:\n") +
         table_usage_lines(kSweepOptions, Usage_language::en) +
         "VALUES: V | A,B,C | FROM:TO:STEP | lin:FROM:TO:STEP | dec:FROM:TO:N "
         "(N points per decade)\n"
         "Rows: the product of the axes' counts (times the designs of -in); a row is about 380 "
         "bytes and 1.2 us as CSV, up to 1900 bytes and 36 us as JSON Lines with -build on a "
         "ring (10^9 rows: 380 GB in 20 min; 1.9 TB in 10 h)\n";
}
