#include "console/run.h"

#include "console/command_line.h"
#include "console/usage.h"
#include "model/inputs.h"
#include "model/karvesto_invertor.h"
#include "options/program.h"
#include "report/report.h"

using karvesto::set_inputs;

int run(std::span<const char* const> argv, Sink& out, Sink& err) {
  const Invocation invoked = invocation(argv);
  const Command_line command_line = parse_command_line(invoked.args);
  if (command_line.scan.outcome != Scan::Outcome::ok) {
    return refuse(command_line.scan, err, "", usage_listing(invoked.program),
                  Listing_after_error::yes);
  }

  if (is_help_switch(command_line.doc)) {
    report_line(out, {kHelpText});
    return exit_status(invoked.program, out, err);
  }

  // The record starts from zero in every run, also when one process runs many (the page does).
  *p = Karvesto_invertor{};
  set_inputs(*p, command_line.values);

  // Each step stores its results before its section is written; a failed limit check ends the
  // report right after the transformer section.
  report_header(out, *p, command_line.scan.leftovers);
  p->power();
  report_power(out, *p);
  if (const Limit limit = p->limit(); limit != Limit::ok) {
    report_limit(out, *p, limit);
    return exit_status(invoked.program, out, err);
  }
  p->formator();
  report_formator(out, *p);
  p->invertor();
  report_invertor(out, *p);
  report_end(out);
  return exit_status(invoked.program, out, err);
}
