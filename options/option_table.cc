/*
 * Builds the text side of the option table: the usage listing and the message for a refused value.
 * The template in the header turns a program's own rows into usage entries, using default_text()
 * for their defaults, and the overload here puts the input rows before them.
 */
#include "options/option_table.h"

#include "options/quote.h"
#include "report/format_number.h"

using karvesto::Input;
using karvesto::input_column;
using karvesto::kInputCount;

std::string default_text(const Option_default& fallback) {
  switch (fallback.kind) {
    case Option_default::Kind::none:
      return {};
    case Option_default::Kind::text:
      return std::string(fallback.text);
    case Option_default::Kind::number:
      // Copied into a string because the view refers to a temporary that ends with this statement.
      return std::string(format_number(fallback.number).view());
  }
  return {};
}

std::string table_usage_lines(std::string_view input_argument, std::span<const Flag_usage> own) {
  static constexpr auto kName = input_column(&Input::name);
  static constexpr auto kUsage = input_column(&Input::usage);
  static constexpr auto kDefault = input_column(&Input::value);
  std::array<Number_text, kInputCount> defaults;
  std::vector<Flag_usage> entries;
  entries.reserve(kInputCount + own.size());
  for (std::size_t i = 0; i < kInputCount; ++i) {
    // Kept in an array that outlives the loop, since `shown` is a view into this element and the
    // entries are read only afterwards.
    defaults[i] = format_number(kDefault[i]);
    // A default equal to the zero value of its kind is not shown.
    const std::string_view shown =
        defaults[i].view() == "0" ? std::string_view() : defaults[i].view();
    entries.push_back({kName[i], input_argument, kUsage[i], shown});
  }
  // Own rows arrive with their defaults already made, so a numeric 0 there is passed on as "0",
  // not blanked as for an input.
  entries.insert(entries.end(), own.begin(), own.end());
  return usage_lines(entries);
}

std::string rejected_value(std::string_view value, std::string_view name, std::string_view reason,
                           Show_text show_value) {
  // A custom form is applied before the message is built; with null the raw value is handed over.
  return show_value ? invalid_shown_value(show_value(value), name, reason)
                    : invalid_value(value, name, reason);
}
