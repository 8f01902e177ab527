/*
 * Reads a text as one number and words the ways that can fail.
 */
#include "console/number_syntax.h"

#include <charconv>

// Placeholder until the full grammar lands: plain decimal only.
ParsedNumber parse_number(std::string_view text) {
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used: "12x" converts to 12 but stops at the "x", so it is a syntax
  // error.
  if (ec == std::errc() && end == text.data() + text.size()) return {value, NumberError::none};
  return {0, ec == std::errc::result_out_of_range ? NumberError::out_of_range : NumberError::syntax};
}

std::string_view error_word(NumberError error) {
  return error == NumberError::out_of_range ? "value out of range" : "parse error";
}
