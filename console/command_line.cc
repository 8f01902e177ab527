/*
 * Scans the arguments against kOptions, whose setters, defined here, fill the Command_line.
 */
#include "console/command_line.h"

#include "options/number_syntax.h"

Error set_input_value(std::size_t input, std::string_view value, Command_line& line) {
  const Parsed_number number = parse_number(value);
  // Returns before the store, so a rejected text leaves the earlier value.
  if (number.code != Error_code::none) return number.error();
  line.values[input] = number.value;
  return {};
}

Error set_doc(std::string_view value, Command_line& line) {
  // Only a view: the argument's bytes must outlive `line`.
  line.doc = value;
  return {};
}

Command_line parse_command_line(Text_list args) {
  Command_line line;
  line.scan = scan_table<kOptions>(args, line, Scan_rules{});
  return line;
}
