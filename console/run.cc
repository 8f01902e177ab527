#include "console/run.h"

#include <cstddef>

#include "console/command_line.h"
#include "console/output.h"
#include "console/report_line.h"
#include "console/usage.h"
#include "model/inputs.h"
#include "model/karvesto_invertor.h"

namespace {

int exit_status() { return output_failed() ? 1 : 0; }

void header(TextList leftovers) {
  report_line();
  report_line({"version", VERSION});
  report_line({"-doc ?", "получение справки  "});
  report_line({leftovers});
  report_line({"Входные данные:"});
  report_line();
  for (const Input& input : kInputs) report_line({"  ", p->*input.field, input.echo});
  report_line();
  report_line({"Выходные данные трансформатора:"});
}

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

  header(command_line.leftovers);
  p->power();
  if (p->u > p->uc_max) {
    report_line({"  !!! max напряжение транзистора < питания: ", p->u});
    return exit_status();
  }
  if (p->i1 > p->ic_max) {
    report_line({"  !!! max ток коллектора < тока первичной обмотки: ", p->i1});
    return exit_status();
  }
  p->formator();
  report_line();
  report_line({"Выходные данные инвертора:"});
  p->invertor();
  report_line();
  report_line({"Тюв -- расчет окончен "});
  report_line();
  return exit_status();
}
