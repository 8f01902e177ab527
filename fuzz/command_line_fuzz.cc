// Fuzz target: the command-line parser, on argument lists made from arbitrary bytes (split at NUL
// bytes, so empty arguments occur). Besides ending at all, it checks:
//   every outcome   parsing the same list again gives the same outcome
//   ok              no message; the leftovers are a tail of the arguments; a leftover list that
//                   starts with an option-like argument follows a "--"; the help switch is empty or
//                   a tail of a consumed argument; the consumed arguments alone parse to the same
//                   values and no leftovers; one more non-option argument only joins the leftovers
//   help request    some argument is -h or -help (one or two dashes, any value); more arguments
//                   after the list change nothing
//   error           the message is one of the four kinds and its parts are what the arguments
//                   hold: the whole faulty argument, an undeclared name, a declared name given as
//                   the last argument, or the quoted value with a numeric option's name and the
//                   error word that the number syntax gives for it; an invalid-value message has no
//                   control byte; more arguments after the list change nothing, except after
//                   "flag needs an argument"
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "console/command_line.h"
#include "fuzz/property.h"
#include "model/inputs.h"
#include "options/number_syntax.h"
#include "options/quote.h"

using karvesto::Input;
using karvesto::kInputCount;
using karvesto::kInputs;

namespace {

std::string_view g_input;  // the fuzz input, for the failure report

[[noreturn]] void fail(const char* property, std::string_view detail = {}) {
  violated(property, g_input, "message or argument", detail);
}

// Argument lists that own their texts; `pointers` is what the parser sees.
struct Arguments {
  std::vector<std::string> texts;
  std::vector<const char*> pointers;

  explicit Arguments(std::vector<std::string> list) : texts(std::move(list)) {
    for (const std::string& text : texts) pointers.push_back(text.c_str());
  }
  Text_list list() const { return {pointers.data(), pointers.size()}; }
};

std::vector<std::string> split_at_nul(std::string_view data) {
  std::vector<std::string> texts;
  if (data.empty()) return texts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t nul = data.find('\0', start);
    texts.emplace_back(data.substr(start, nul - start));
    if (nul == std::string_view::npos) break;
    start = nul + 1;
  }
  return texts;
}

bool option_like(std::string_view arg) { return arg.size() >= 2 && arg[0] == '-'; }

// The text after the one or two leading dashes. REQUIRES: option_like(arg).
std::string_view body_of(std::string_view arg) { return arg.substr(arg[1] == '-' ? 2 : 1); }

std::string_view name_of(std::string_view arg) {
  const std::string_view body = body_of(arg);
  return body.substr(0, body.find('='));
}

bool is_numeric_name(std::string_view name) {
  for (const Input& input : kInputs) {
    if (input.name == name) return true;
  }
  return false;
}

bool is_declared(std::string_view name) { return name == "doc" || is_numeric_name(name); }

bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool same_values(const Command_line& a, const Command_line& b) {
  for (std::size_t i = 0; i < kInputCount; ++i) {
    if (!same_bits(a.values[i], b.values[i])) return false;
  }
  return a.doc == b.doc;
}

bool same_leftovers(Text_list a, Text_list b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::strcmp(a[i], b[i]) != 0) return false;
  }
  return true;
}

bool same_outcome(const Command_line& a, const Command_line& b) {
  if (a.scan.outcome != b.scan.outcome || a.scan.error.message != b.scan.error.message)
    return false;
  return a.scan.outcome != Scan::Outcome::ok ||
         (same_values(a, b) && same_leftovers(a.scan.leftovers, b.scan.leftovers));
}

std::vector<std::string> with_extra(const Arguments& args, std::string extra) {
  std::vector<std::string> texts = args.texts;
  texts.push_back(std::move(extra));
  return texts;
}

void check_ok(const Arguments& args, const Command_line& line) {
  const std::size_t n = args.pointers.size();
  if (!line.scan.error.message.empty())
    fail("a successful parse carries a message", line.scan.error.message);
  if (line.scan.leftovers.size() > n ||
      (!line.scan.leftovers.empty() &&
       line.scan.leftovers.data() != args.pointers.data() + (n - line.scan.leftovers.size()))) {
    fail("the leftovers are not a tail of the arguments");
  }
  const std::size_t consumed = n - line.scan.leftovers.size();
  if (consumed < n && option_like(args.texts[consumed]) &&
      (consumed == 0 || args.texts[consumed - 1] != "--")) {
    fail("an option-like argument is left over without a \"--\" before it", args.texts[consumed]);
  }

  if (!line.doc.empty()) {
    bool inside = false;
    for (std::size_t i = 0; i < consumed; ++i) {
      const std::string& text = args.texts[i];
      const char* end = text.data() + text.size();
      inside =
          inside || (line.doc.data() >= text.data() && line.doc.data() + line.doc.size() == end);
    }
    if (!inside) fail("the help switch is not a tail of a consumed argument", line.doc);
  }

  const Arguments prefix(
      std::vector<std::string>(args.texts.begin(), args.texts.begin() + consumed));
  const Command_line again = parse_command_line(prefix.list());
  if (again.scan.outcome != Scan::Outcome::ok || !again.scan.leftovers.empty() ||
      !same_values(line, again)) {
    fail("the consumed arguments alone do not parse to the same values without leftovers",
         again.scan.error.message);
  }

  const Arguments longer(with_extra(args, "x"));
  const Command_line extended = parse_command_line(longer.list());
  if (extended.scan.outcome != Scan::Outcome::ok || !same_values(line, extended) ||
      extended.scan.leftovers.size() != line.scan.leftovers.size() + 1 ||
      std::strcmp(extended.scan.leftovers.back(), "x") != 0) {
    fail("one more non-option argument does more than join the leftovers",
         extended.scan.error.message);
  }
}

void check_help_request(const Arguments& args) {
  bool asked = false;
  for (const std::string& text : args.texts) {
    if (!option_like(text)) continue;
    const std::string_view name = name_of(text);
    asked = asked || name == "h" || name == "help";
  }
  if (!asked) fail("a help request without -h or -help among the arguments");
  const Arguments longer(with_extra(args, "-undeclared"));
  if (parse_command_line(longer.list()).scan.outcome != Scan::Outcome::help_request) {
    fail("an argument after a help request changes the outcome");
  }
}

bool starts_with(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

bool ends_with(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// Whether `arg` or its value part after the first "=" is a value text `quoted` stands for and the
// number syntax rejects with `word`.
bool holds_value(std::string_view arg, std::string_view quoted, std::string_view word) {
  const auto matches = [&](std::string_view value) {
    const Parsed_number number = parse_number(value);
    return number.code != Error_code::none && number.error().message == word &&
           quote(value) == quoted;
  };
  if (matches(arg)) return true;
  const std::size_t equals = arg.find('=');
  return equals != std::string_view::npos && matches(arg.substr(equals + 1));
}

void check_invalid_value(const Arguments& args, std::string_view message) {
  static constexpr std::string_view kWords[] = {"parse error", "value out of range"};
  static constexpr std::string_view kFlag = " for flag -";
  std::string_view word;
  for (const std::string_view candidate : kWords) {
    if (ends_with(message, std::string(": ").append(candidate))) word = candidate;
  }
  if (word.empty()) fail("an invalid-value message ends in neither error word", message);
  for (const char c : message) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
      fail("an invalid-value message holds a control byte", message);
    }
  }
  // The name is a declared numeric option, so the last " for flag -" begins it.
  const std::string_view head = message.substr(0, message.size() - word.size() - 2);
  const std::size_t flag = head.rfind(kFlag);
  if (flag == std::string_view::npos)
    fail("an invalid-value message without \" for flag -\"", message);
  const std::string_view name = head.substr(flag + kFlag.size());
  if (!is_numeric_name(name)) fail("an invalid-value message names no numeric option", message);
  const std::string_view quoted =
      head.substr(std::strlen("invalid value "), flag - std::strlen("invalid value "));
  bool found = false;
  for (const std::string& text : args.texts) found = found || holds_value(text, quoted, word);
  if (!found) fail("an invalid-value message quotes no rejected value of the arguments", message);
}

void check_error(const Arguments& args, const Command_line& line) {
  const std::string_view message = line.scan.error.message;
  static constexpr std::string_view kBadSyntax = "bad flag syntax: ";
  static constexpr std::string_view kUndefined = "flag provided but not defined: -";
  static constexpr std::string_view kNeedsArgument = "flag needs an argument: -";
  bool needs_argument = false;
  // The code names the kind the message words, and an error concerns an option exactly when the
  // option is named: its value is rejected, or missing.
  const auto coded = [&line, message](Error_code code) {
    if (line.scan.error.code != code)
      fail("an error whose code is not the kind its message words", message);
    const bool about_option = code == Error_code::number_syntax ||
                              code == Error_code::out_of_range || code == Error_code::missing_value;
    if (line.scan.concerns.has_value() != about_option) {
      fail("an error that concerns an option it does not name, or names one it does not concern",
           message);
    }
  };
  if (starts_with(message, kBadSyntax)) {
    coded(Error_code::bad_option_syntax);
    const std::string_view arg = message.substr(kBadSyntax.size());
    bool found = false;
    for (const std::string& text : args.texts) {
      found = found || (text == arg && option_like(text) && text != "--" &&
                        (body_of(text)[0] == '-' || body_of(text)[0] == '='));
    }
    if (!found) fail("\"bad flag syntax\" for no argument of that syntax", message);
  } else if (starts_with(message, kUndefined)) {
    coded(Error_code::unknown_option);
    const std::string_view name = message.substr(kUndefined.size());
    bool found = false;
    for (const std::string& text : args.texts)
      found = found || (option_like(text) && name_of(text) == name);
    if (!found || name.empty() || is_declared(name) || name == "h" || name == "help") {
      fail("\"flag provided but not defined\" for a declared, empty or absent name", message);
    }
  } else if (starts_with(message, kNeedsArgument)) {
    coded(Error_code::missing_value);
    const std::string_view name = message.substr(kNeedsArgument.size());
    const std::string_view last = args.texts.empty() ? std::string_view() : args.texts.back();
    if (!is_declared(name) || !option_like(last) || body_of(last) != name) {
      fail("\"flag needs an argument\" for a name that is not the last argument", message);
    }
    needs_argument = true;
  } else if (starts_with(message, "invalid value ")) {
    coded(ends_with(message, ": value out of range") ? Error_code::out_of_range
                                                     : Error_code::number_syntax);
    check_invalid_value(args, message);
  } else {
    fail("an error message of none of the four kinds", message);
  }

  if (!needs_argument) {
    const Arguments longer(with_extra(args, "-b"));
    const Command_line extended = parse_command_line(longer.list());
    if (extended.scan.outcome != Scan::Outcome::error || extended.scan.error.message != message) {
      fail("an argument after the faulty one changes the error", extended.scan.error.message);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  g_input = std::string_view(reinterpret_cast<const char*>(data), size);
  const Arguments args(split_at_nul(g_input));
  const Command_line line = parse_command_line(args.list());
  if (!same_outcome(line, parse_command_line(args.list()))) fail("two parses of one list differ");
  switch (line.scan.outcome) {
    case Scan::Outcome::ok:
      check_ok(args, line);
      break;
    case Scan::Outcome::help_request:
      check_help_request(args);
      break;
    case Scan::Outcome::error:
      check_error(args, line);
      break;
  }
  return 0;
}
