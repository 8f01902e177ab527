#include "console/command_line.h"

#include <array>

#include "options/number_syntax.h"

namespace {

// The options: the input table's, then the help switch `doc`.
constexpr auto kNames = option_names(std::array<std::string_view, 1>{"doc"});
constexpr std::size_t kDoc = kInputCount;

}  // namespace

CommandLine parse_command_line(TextList args) {
  CommandLine line;
  line.scan = scan_options(args, kNames, [&line](const Flag& flag) -> Error {
    if (flag.index == kDoc) {
      line.doc = flag.value;
      return {};
    }
    const ParsedNumber number = parse_number(flag.value);
    if (number.error != NumberError::none) {
      return Error(invalid_value(flag.value, flag.name, error_word(number.error)));
    }
    line.values[flag.index] = number.value;
    return {};
  });
  return line;
}
