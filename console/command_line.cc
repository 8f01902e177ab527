#include "console/command_line.h"

#include "options/number_syntax.h"

CommandLine parse_command_line(TextList args) {
  CommandLine line;
  line.scan = scan_options(args, kOptionNames, [&line](const Flag& flag) -> Error {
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
