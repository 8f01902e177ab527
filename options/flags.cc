/*
 * Walks the arguments one option per call, and words the scan's errors and the usage listing. A
 * position and a finished mark carry the scan from call to call, and the result that ended it is
 * kept to be handed out again. Names and values are views into the arguments, so nothing is copied
 * until a message is built. Errors leave the scan as a code and a name, and become text only in
 * scanner_message().
 */
#include "options/flags.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "options/quote.h"

namespace {

// An error of the scanner: `code`, about `name` (or the whole argument) and perhaps one option.
Flag error(Error_code code, std::string_view name, std::optional<std::size_t> option = {}) {
  Flag flag;
  flag.kind = Flag::Kind::error;
  flag.error = code;
  flag.name = name;
  flag.option = option;
  return flag;
}

}  // namespace

Flag Flag_scanner::next() {
  if (done_) return last_;
  // Set before anything is examined, so every early return below ends the scan; only a complete
  // option clears it again.
  done_ = true;
  if (next_ == args_.size()) return last_ = Flag{};
  const std::string_view arg = args_[next_];
  // next_ stays put here, so this argument is the first leftover, whereas "--" is stepped over.
  if (arg.size() < 2 || arg[0] != '-') return last_ = Flag{};
  if (arg == "--") {
    ++next_;
    return last_ = Flag{};
  }
  const std::string_view body = arg.substr(arg[1] == '-' ? 2 : 1);
  if (body.empty() || body[0] == '-' || body[0] == '=') {
    return last_ = error(Error_code::bad_option_syntax, arg);
  }
  ++next_;

  Flag flag;
  flag.name = body;
  if (const std::size_t equals = body.find('='); equals != std::string_view::npos) {
    flag.name = body.substr(0, equals);
    flag.value = body.substr(equals + 1);
    flag.has_value = true;
    // next_ has already moved past this argument, hence the − 1: "-b=3" at index 0 gives 0, while
    // "-b" "3" gives 1 below and leaves next_ at 2.
    flag.argument = next_ - 1;
  }

  const auto known = std::find_if(names_.begin(), names_.end(),
                                  [&flag](const Option_name& n) { return n.name == flag.name; });
  if (known == names_.end()) {
    // Tested only after the lookup fails, so a declared "h" or "help" is an ordinary option.
    if (flag.name == "h" || flag.name == "help") {
      last_.kind = Flag::Kind::help_request;
      return last_;
    }
    return last_ = error(Error_code::unknown_option, flag.name);
  }
  flag.option = static_cast<std::size_t>(known - names_.begin());
  if (!flag.has_value && !known->is_switch) {
    if (next_ == args_.size())
      return last_ = error(Error_code::missing_value, flag.name, flag.option);
    flag.argument = next_;
    flag.value = args_[next_++];
    flag.has_value = true;
  }
  flag.kind = Flag::Kind::option;
  done_ = false;
  return flag;
}

std::string scanner_message(const Flag& flag, Show_text show) {
  const auto shown = [show](std::string text) { return show ? show(text) : text; };
  // Unused for bad syntax, where the name is the whole argument and still has its dashes.
  const std::string dashed = std::string("-").append(flag.name);
  switch (flag.error) {
    case Error_code::bad_option_syntax:
      return "bad flag syntax: " + shown(std::string(flag.name));
    case Error_code::unknown_option:
      return "flag provided but not defined: " + shown(dashed);
    case Error_code::missing_value:
      return "flag needs an argument: " + shown(dashed);
    default:
      return {};
  }
}

std::string usage_lines(std::span<Flag_usage> entries) {
  // Entries of equal name may come out in either order, since std::sort is not stable.
  std::sort(entries.begin(), entries.end(),
            [](const Flag_usage& x, const Flag_usage& y) { return x.name < y.name; });
  std::string lines;
  for (const Flag_usage& entry : entries) {
    lines.append("  -").append(entry.name);
    if (!entry.argument.empty()) lines.append(" ").append(entry.argument);  // a switch has none
    lines.append("\n    \t");
    lines.append(entry.usage);
    if (!entry.default_text.empty()) {
      lines.append(" (default ").append(entry.default_text).append(")");
    }
    lines.push_back('\n');
  }
  return lines;
}

std::string invalid_value(std::string_view value, std::string_view name, std::string_view word) {
  return invalid_shown_value(quote(value), name, word);
}

std::string invalid_shown_value(std::string_view shown, std::string_view name,
                                std::string_view word) {
  return std::string("invalid value ")
      .append(shown)
      .append(" for flag -")
      .append(name)
      .append(": ")
      .append(word);
}
