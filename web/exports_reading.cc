// karvesto2inv's command line read as the program reads it (web/exports.h): the outcome, and
// where each option's value was read from.
#include <cstddef>
#include <iterator>
#include <string_view>

#include "console/command_line.h"
#include "console/usage.h"
#include "model/inputs.h"
#include "options/error.h"
#include "options/flags.h"
#include "options/number_syntax.h"
#include "web/exports.h"
#include "web/exports_shared.h"

using karvesto::kInputCount;
using web::field_names;
using web::hand_made;
using web::in_range;
using web::kOptionCount;
using web::Reading;
using web::state;

namespace {

// The outcomes of reading a command line, in the order of Scan::Outcome.
constexpr std::string_view kOutcomes[] = {"ok", "help_request", "error"};
static_assert(std::size(kOutcomes) == static_cast<std::size_t>(Scan::Outcome::error) + 1);

}  // namespace

KARVESTO_EXPORT(karvesto_read_arguments)
int karvesto_read_arguments(int argc, const char* const* argv) {
  const Text_list args(argv, static_cast<std::size_t>(argc > 0 ? argc : 0));
  state.reading = Reading{};
  state.reading.argument.fill(-1);

  // What the program reads, and its message.
  const Command_line line = parse_command_line(args);
  state.reading.values = line.values;
  state.message = line.scan.error.message;
  state.reading.outcome = static_cast<int>(line.scan.outcome);
  state.reading.help = is_help_switch(line.doc);
  if (line.scan.outcome == Scan::Outcome::ok) {
    state.reading.end = static_cast<int>(line.scan.leftovers.data() - args.data());
  }
  if (line.scan.concerns) state.reading.concerns = static_cast<int>(*line.scan.concerns);

  // Where each value comes from: the same scanner over the same names, value by value, each
  // value found in the argument the scanner read it from (a constant time for each, however long
  // the list).
  Flag_scanner scanner(args, kOptionNames);
  for (Flag flag = scanner.next(); flag.kind == Flag::Kind::option; flag = scanner.next()) {
    if (flag.has_value) {
      const std::string_view arg = args[flag.argument];
      state.reading.argument[*flag.option] = static_cast<int>(flag.argument);
      state.reading.offset[*flag.option] = static_cast<int>(flag.value.data() - arg.data());
      state.reading.size[*flag.option] = static_cast<int>(flag.value.size());
    }
    if (*flag.option < kInputCount) {
      if (const Error_code code = parse_number(flag.value).code; code != Error_code::none) {
        state.reading.value_error = static_cast<int>(code);
        break;
      }
    }
  }
  return state.reading.outcome;
}

KARVESTO_EXPORT(karvesto_reading_outcome) int karvesto_reading_outcome() {
  return state.reading.outcome;
}
KARVESTO_EXPORT(karvesto_reading_outcomes) const Text* karvesto_reading_outcomes() {
  return hand_made(field_names(kOutcomes));
}
KARVESTO_EXPORT(karvesto_reading_concerns) int karvesto_reading_concerns() {
  return state.reading.concerns;
}
KARVESTO_EXPORT(karvesto_reading_value_error) int karvesto_reading_value_error() {
  return state.reading.value_error;
}
KARVESTO_EXPORT(karvesto_reading_end) int karvesto_reading_end() { return state.reading.end; }
KARVESTO_EXPORT(karvesto_reading_help) int karvesto_reading_help() {
  return state.reading.help ? 1 : 0;
}
KARVESTO_EXPORT(karvesto_reading_argument) int karvesto_reading_argument(int option) {
  return in_range(option, kOptionCount) ? state.reading.argument[static_cast<std::size_t>(option)]
                                        : -1;
}
KARVESTO_EXPORT(karvesto_reading_offset) int karvesto_reading_offset(int option) {
  return in_range(option, kOptionCount) ? state.reading.offset[static_cast<std::size_t>(option)]
                                        : 0;
}
KARVESTO_EXPORT(karvesto_reading_size) int karvesto_reading_size(int option) {
  return in_range(option, kOptionCount) ? state.reading.size[static_cast<std::size_t>(option)] : 0;
}
KARVESTO_EXPORT(karvesto_reading_value) double karvesto_reading_value(int input) {
  return in_range(input, kInputCount) ? state.reading.values[static_cast<std::size_t>(input)] : 0;
}
