#include "options/flags.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "options/quote.h"
#include "report/format_number.h"

namespace {

// An error about the option `index`, or about none when `index` is the number of names.
Flag error(std::string message, std::size_t index) {
  Flag flag;
  flag.kind = Flag::Kind::error;
  flag.index = index;
  flag.message = std::move(message);
  return flag;
}

}  // namespace

Flag FlagScanner::next() {
  if (done_) return last_;
  done_ = true;
  if (next_ == args_.size()) return last_ = Flag{};
  const std::string_view arg = args_[next_];
  if (arg.size() < 2 || arg[0] != '-') return last_ = Flag{};
  if (arg == "--") {
    ++next_;
    return last_ = Flag{};
  }
  const std::string_view body = arg.substr(arg[1] == '-' ? 2 : 1);
  if (body.empty() || body[0] == '-' || body[0] == '=') {
    return last_ = error(std::string("bad flag syntax: ").append(arg), names_.size());
  }
  ++next_;

  Flag flag;
  flag.name = body;
  bool has_value = false;
  if (const std::size_t equals = body.find('='); equals != std::string_view::npos) {
    flag.name = body.substr(0, equals);
    flag.value = body.substr(equals + 1);
    has_value = true;
  }

  while (flag.index < names_.size() && names_[flag.index] != flag.name) ++flag.index;
  if (flag.index == names_.size()) {
    if (flag.name == "h" || flag.name == "help") {
      last_.kind = Flag::Kind::help_request;
      return last_;
    }
    return last_ = error(std::string("flag provided but not defined: -").append(flag.name),
                         names_.size());
  }
  if (!has_value && flag.index < switches_) {
    if (next_ == args_.size()) {
      return last_ = error(std::string("flag needs an argument: -").append(flag.name), flag.index);
    }
    flag.value = args_[next_++];
  }
  flag.kind = Flag::Kind::option;
  done_ = false;
  return flag;
}

std::string usage_lines(std::span<FlagUsage> entries) {
  std::sort(entries.begin(), entries.end(),
            [](const FlagUsage& x, const FlagUsage& y) { return x.name < y.name; });
  std::string lines;
  for (const FlagUsage& entry : entries) {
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

std::string input_usage_lines(std::string_view argument, std::span<const FlagUsage> own) {
  static constexpr auto kName = input_column(&Input::name);
  static constexpr auto kUsage = input_column(&Input::usage);
  static constexpr auto kDefault = input_column(&Input::value);
  std::array<NumberText, kInputCount> defaults;
  std::vector<FlagUsage> entries;
  entries.reserve(kInputCount + own.size());
  for (std::size_t i = 0; i < kInputCount; ++i) {
    defaults[i] = format_number(kDefault[i]);
    // A default equal to the zero value of its kind is not shown.
    const std::string_view shown = defaults[i].view() == "0" ? std::string_view() : defaults[i].view();
    entries.push_back({kName[i], argument, kUsage[i], shown});
  }
  entries.insert(entries.end(), own.begin(), own.end());
  return usage_lines(entries);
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
