#include "console/command_line.h"

#include <array>
#include <utility>
#include <cstddef>

#include "options/flags.h"
#include "options/number_syntax.h"

namespace {

// The sixteen option names: the input table's, then the help switch `doc`.
constexpr std::array<std::string_view, kInputCount + 1> kNames = [] {
  std::array<std::string_view, kInputCount + 1> names{};
  for (std::size_t i = 0; i < kInputCount; ++i) names[i] = kInputs[i].name;
  names[kInputCount] = "doc";
  return names;
}();

}  // namespace

CommandLine parse_command_line(TextList args) {
  CommandLine line;
  for (std::size_t i = 0; i < kInputCount; ++i) line.values[i] = kInputs[i].value;

  FlagScanner scanner(args, kNames);
  for (;;) {
    Flag flag = scanner.next();
    switch (flag.kind) {
      case Flag::Kind::end:
        line.leftovers = scanner.leftovers();
        return line;
      case Flag::Kind::help_request:
        line.outcome = CommandLine::Outcome::help_request;
        return line;
      case Flag::Kind::error:
        line.outcome = CommandLine::Outcome::error;
        line.message = std::move(flag.message);
        return line;
      case Flag::Kind::option:
        break;
    }
    if (flag.index == kInputCount) {
      line.doc = flag.value;
      continue;
    }
    const ParsedNumber number = parse_number(flag.value);
    if (number.error != NumberError::none) {
      line.outcome = CommandLine::Outcome::error;
      line.message = invalid_value(flag.value, flag.name, error_word(number.error));
      return line;
    }
    line.values[flag.index] = number.value;
  }
}
