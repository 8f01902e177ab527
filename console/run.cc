#include "console/run.h"

#include <cstddef>

#include "console/command_line.h"
#include "console/usage.h"
#include "model/inputs.h"
#include "model/karvesto_invertor.h"
#include "report/output.h"
#include "report/report.h"

namespace {

int exit_status() { return output_failed() ? 1 : 0; }

}  // namespace

int run(int argc, const char* const* argv) {
  reset_sigpipe();
  const std::string_view program_name = argc > 0 ? argv[0] : "";
  set_program_name(program_name);

  const TextList args = argc > 1 ? TextList(argv + 1, static_cast<std::size_t>(argc - 1))
                                 : TextList();
  const CommandLine command_line = parse_command_line(args);
  switch (command_line.outcome) {
    case CommandLine::Outcome::help_request:
      write_stderr(usage_listing(program_name));
      return 0;
    case CommandLine::Outcome::error:
      write_stderr(command_line.message + "\n" + usage_listing(program_name));
      return 2;
    case CommandLine::Outcome::ok:
      break;
  }

  if (is_help_switch(command_line.doc)) {
    report_line({kHelpText});
    return exit_status();
  }

  for (std::size_t i = 0; i < kInputCount; ++i) p->*kInputs[i].field = command_line.values[i];

  // Each step stores its results before its section is written; a failed limit check ends the
  // report right after the transformer section.
  report_header(*p, command_line.leftovers);
  p->power();
  report_power(*p);
  if (const Limit limit = p->limit(); limit != Limit::ok) {
    report_limit(*p, limit);
    return exit_status();
  }
  p->formator();
  report_formator(*p);
  p->invertor();
  report_invertor(*p);
  report_end();
  return exit_status();
}
