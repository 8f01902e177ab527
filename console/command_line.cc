/*
 * The table scan calls the two setters below, which store each value straight into the CommandLine
 * being built.
 */
#include "console/command_line.h"

#include "options/number_syntax.h"

Error set_input_value(std::size_t input, std::string_view value, CommandLine& line) {
  const ParsedNumber number = parse_number(value);
  // Returning before the store leaves the input's earlier or default value in place.
  if (number.code != ErrorCode::none) return number.error();
  line.values[input] = number.value;
  return {};
}

Error set_doc(std::string_view value, CommandLine& line) {
  line.doc = value;
  return {};
}

CommandLine parse_command_line(TextList args) {
  CommandLine line;
  line.scan = scan_table<kOptions>(args, line, ScanRules{});
  return line;
}
