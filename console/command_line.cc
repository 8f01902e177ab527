#include "console/command_line.h"

#include <cstddef>
#include <utility>

#include "console/number_syntax.h"
#include "console/quote.h"

namespace {

constexpr std::string_view kDoc = "doc";
constexpr std::size_t kNotFound = kInputCount + 1;

// The index of the numeric option `name` in the input table, kInputCount for `doc`, or kNotFound.
std::size_t find_option(std::string_view name) {
  for (std::size_t i = 0; i < kInputCount; ++i) {
    if (kInputs[i].name == name) return i;
  }
  return name == kDoc ? kInputCount : kNotFound;
}

CommandLine fail(CommandLine& line, std::string message) {
  line.outcome = CommandLine::Outcome::error;
  line.message = std::move(message);
  return std::move(line);
}

}  // namespace

CommandLine parse_command_line(TextList args) {
  CommandLine line;
  for (std::size_t i = 0; i < kInputCount; ++i) line.values[i] = kInputs[i].value;

  std::size_t next = 0;
  while (next < args.size()) {
    const std::string_view arg = args[next];
    if (arg.size() < 2 || arg[0] != '-') break;
    if (arg == "--") {
      ++next;
      break;
    }
    std::string_view body = arg.substr(arg[1] == '-' ? 2 : 1);
    if (body.empty() || body[0] == '-' || body[0] == '=') {
      return fail(line, std::string("bad flag syntax: ").append(arg));
    }
    ++next;

    std::string_view name = body;
    std::string_view value;
    bool has_value = false;
    if (const std::size_t equals = body.find('='); equals != std::string_view::npos) {
      name = body.substr(0, equals);
      value = body.substr(equals + 1);
      has_value = true;
    }

    const std::size_t option = find_option(name);
    if (option == kNotFound) {
      if (name == "h" || name == "help") {
        line.outcome = CommandLine::Outcome::help_request;
        return line;
      }
      return fail(line, std::string("flag provided but not defined: -").append(name));
    }
    if (!has_value) {
      if (next == args.size()) {
        return fail(line, std::string("flag needs an argument: -").append(name));
      }
      value = args[next++];
    }

    if (option == kInputCount) {
      line.doc = value;
      continue;
    }
    const ParsedNumber number = parse_number(value);
    if (number.error != NumberError::none) {
      return fail(line, std::string("invalid value ")
                            .append(quote(value))
                            .append(" for flag -")
                            .append(name)
                            .append(": ")
                            .append(error_word(number.error)));
    }
    line.values[option] = number.value;
  }
  line.leftovers = args.subspan(next);
  return line;
}
