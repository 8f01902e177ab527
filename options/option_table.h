// A program's option table: its options declared once, one row each, shaped like the input table
// (model/inputs.h), and everything that follows from it. A program's options are the inputs of the
// input table, in its order, then its own rows; each own row holds
//   name        the option (-name)
//   argument    what its value is, for the usage listing ("FILE", "K/N"); empty for a switch
//   usage_en, usage_ru   its usage text in English and in Russian
//   fallback    its default as the usage listing shows it: none, a text, or a number, formatted
//               by the report's number rule from the constant it is declared with
//   is_switch   given bare ("-build"), without a value; "-build=..." is an error, whatever the
//               value, the empty one included
//   set         converts and stores a value (a switch's: empty) in the program's command line;
//               returns the reason a value is rejected, e.g. "want csv or jsonl"
// and the table names the inputs' argument and their one setter. A program checks its table while
// compiling with static_assert(table.sound()). From the table follow the names
// the scanner knows (names()), the scan with the values stored (scan_table), the usage
// listing (table_usage_lines), and, outside this folder, the completions and the page's exports.
#ifndef KARVESTO2INV_OPTIONS_OPTION_TABLE_H_
#define KARVESTO2INV_OPTIONS_OPTION_TABLE_H_

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/inputs.h"
#include "options/error.h"
#include "options/flags.h"

// An option's default as the usage listing shows it.
struct Option_default {
  enum class Kind { none, text, number };
  Kind kind = Kind::none;
  std::string_view text;
  double number = 0;
};
constexpr Option_default no_default() { return {}; }
constexpr Option_default text_default(std::string_view text) {
  return {Option_default::Kind::text, text, 0};
}
constexpr Option_default number_default(double number) {
  return {Option_default::Kind::number, {}, number};
}

// The default as the usage listing shows it: the text, or the number by the report's number rule;
// empty for none.
std::string default_text(const Option_default& fallback);

template <class Line>
struct Option {
  std::string_view name;
  std::string_view argument;
  std::string_view usage_en, usage_ru;
  Option_default fallback;
  bool is_switch = false;
  // Required: a row written without it is refused by -Wmissing-field-initializers (-Wextra).
  Error (*set)(std::string_view value, Line& line);
};

template <class Line, std::size_t N>
struct Option_table {
  std::string_view input_argument;  // the inputs' argument in the usage listing
  Error (*set_input)(std::size_t input, std::string_view value, Line& line);
  std::array<Option<Line>, N> own;

  static constexpr std::size_t size() { return karvesto::kInputCount + N; }
  // The names the scanner knows: the input table's, in its order, then the program's own.
  constexpr std::array<Option_name, karvesto::kInputCount + N> names() const {
    std::array<Option_name, karvesto::kInputCount + N> all{};
    for (std::size_t i = 0; i < karvesto::kInputCount; ++i)
      all[i] = {karvesto::kInputs[i].name, false};
    for (std::size_t i = 0; i < N; ++i)
      all[karvesto::kInputCount + i] = {own[i].name, own[i].is_switch};
    return all;
  }
  // The own row of option `option` (an index into names()), or null for an input.
  constexpr const Option<Line>* own_row(std::size_t option) const {
    return option < karvesto::kInputCount ? nullptr : &own[option - karvesto::kInputCount];
  }
  // Whether the rows can be told apart and read: every name not empty, unique among the inputs'
  // and the own, neither "h" nor "help" (the help request); a switch is exactly a row without an
  // argument. (A setter is not compared with null here: the address of a function declared in
  // another file is no constant under AddressSanitizer.)
  constexpr bool sound() const {
    const auto all = names();
    for (std::size_t i = 0; i < all.size(); ++i) {
      if (all[i].name.empty() || all[i].name == "h" || all[i].name == "help") return false;
      for (std::size_t j = 0; j < i; ++j) {
        if (all[i].name == all[j].name) return false;
      }
    }
    for (const Option<Line>& row : own) {
      if (row.is_switch != row.argument.empty()) return false;
    }
    return true;
  }
  // The index of the own option named `name` in names(). REQUIRES: there is one.
  constexpr std::size_t index_of(std::string_view name) const {
    std::size_t i = 0;
    while (own[i].name != name) ++i;
    return karvesto::kInputCount + i;
  }
};

// The rows of `parts`, one part after another: a table's own rows from rows written by hand and
// rows made from another table.
template <class Row, std::size_t... N>
constexpr std::array<Row, (N + ...)> joined(const std::array<Row, N>&... parts) {
  std::array<Row, (N + ...)> all{};
  std::size_t next = 0;
  ((std::copy(parts.begin(), parts.end(), all.begin() + next), next += N), ...);
  return all;
}

enum class Usage_language { en, ru };

// The option lines of the table's usage listing (options/flags.h's usage_lines()): every input with
// the table's input argument, its usage text and its default by the number rule of the report
// (a default of 0 is not shown), and the own rows with their usage text in `language`.
template <class Line, std::size_t N>
std::string table_usage_lines(const Option_table<Line, N>& table, Usage_language language);

// How a program scans: whether an option may be repeated, and how its messages show what they
// echo. A rejected value is the message "invalid value %q for flag -%s: %v", %q the value as
// `show_value` shows it.
struct Scan_rules {
  bool once = false;  // an option given twice is an error; else the later value replaces
  Show_text show_value = nullptr;  // how a message shows a value; quoted when null
  Show_text show_name = nullptr;   // how a scanner's message shows a name; as it is when null
};

// Scans `args` with the names of `table` (an Option_table of static storage, whose names are then
// made while compiling), storing each value with its setter into `line`.
template <const auto& table, class Line>
Scan scan_table(std::span<const char* const> args, Line& line, const Scan_rules& rules);

// ---- Implementation ----

std::string table_usage_lines(std::string_view input_argument, std::span<const Flag_usage> own);

template <class Line, std::size_t N>
std::string table_usage_lines(const Option_table<Line, N>& table, Usage_language language) {
  std::array<std::string, N> defaults;
  std::array<Flag_usage, N> own;
  for (std::size_t i = 0; i < N; ++i) {
    const Option<Line>& row = table.own[i];
    defaults[i] = default_text(row.fallback);
    own[i] = {row.name, row.argument, language == Usage_language::en ? row.usage_en : row.usage_ru,
              defaults[i]};
  }
  return table_usage_lines(table.input_argument, own);
}

// The message of a rejected value.
std::string rejected_value(std::string_view value, std::string_view name, std::string_view reason,
                           Show_text show_value);

template <const auto& table, class Line>
Scan scan_table(std::span<const char* const> args, Line& line, const Scan_rules& rules) {
  static constexpr auto kNames = table.names();
  std::array<bool, kNames.size()> given{};
  Flag_scanner scanner(args, kNames);
  for (;;) {
    const Flag flag = scanner.next();
    switch (flag.kind) {
      case Flag::Kind::end:
        return {Scan::Outcome::ok, {}, scanner.leftovers(), {}};
      case Flag::Kind::help_request:
        return {Scan::Outcome::help_request, {}, {}, {}};
      case Flag::Kind::error:
        return {Scan::Outcome::error,
                Error(flag.error, scanner_message(flag, rules.show_name)),
                {},
                flag.option};
      case Flag::Kind::option:
        break;
    }
    const std::size_t option = *flag.option;
    const auto refuse = [&](Error_code code, std::string message) {
      return Scan{Scan::Outcome::error, Error(code, std::move(message)), {}, option};
    };
    if (rules.once && given[option]) {
      return refuse(Error_code::repeated_option,
                    std::string("flag provided more than once: -").append(flag.name));
    }
    given[option] = true;
    const auto* row = table.own_row(option);
    if (row != nullptr && row->is_switch && flag.has_value) {
      return refuse(
          Error_code::invalid,
          rejected_value(flag.value, flag.name, "a switch takes no value", rules.show_value));
    }
    Error error =
        row == nullptr ? table.set_input(option, flag.value, line) : row->set(flag.value, line);
    if (error) {
      return refuse(error.code,
                    rejected_value(flag.value, flag.name, error.message, rules.show_value));
    }
  }
}

#endif  // KARVESTO2INV_OPTIONS_OPTION_TABLE_H_
