#include "sweep/usage.h"

#include "options/option_table.h"
#include "sweep/command_line.h"
#include "sweep/program.h"

std::string sweep_usage_listing() {
  return std::string("Usage of ").append(kProgramName).append(" [options]:\n") +
         table_usage_lines(kSweepOptions, UsageLanguage::en) +
         "VALUES: V | A,B,C | FROM:TO:STEP | lin:FROM:TO:STEP | dec:FROM:TO:N "
         "(N points per decade)\n";
}
