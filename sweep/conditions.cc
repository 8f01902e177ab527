#include "sweep/conditions.h"

#include <cmath>

#include "options/number_syntax.h"
#include "report/format_number.h"

namespace {

// The words of the bounds in one language.
struct Bound_words {
  std::string_view number, finite_number, above, not_below, below, at_most, both;
};
constexpr Bound_words kEnglish = {"a number", "a finite number", "above", "not below",
                                  "below",    "at most",         "and"};
constexpr Bound_words kRussian = {"число",  "конечное число", "больше", "не ниже",
                                  "меньше", "не больше",      "и"};

// One finite end: "above 0", "not below -60 (the lowest temperature of the ferrite data)".
std::string end_text(const Condition_bound& end, bool low, const Bound_words& words,
                     UsageLanguage language) {
  std::string text(low ? (end.open ? words.above : words.not_below)
                       : (end.open ? words.below : words.at_most));
  text.append(" ").append(format_number(end.value).view());
  const std::string_view why = language == UsageLanguage::en ? end.why_en : end.why_ru;
  if (!why.empty()) text.append(" (").append(why).append(")");
  return text;
}

}  // namespace

std::string condition_bounds(const Condition& condition, UsageLanguage language) {
  const Bound_words& words = language == UsageLanguage::en ? kEnglish : kRussian;
  const bool low = std::isfinite(condition.low.value);
  const bool high = std::isfinite(condition.high.value);
  std::string text(low && high ? words.number : words.finite_number);
  if (low) text.append(" ").append(end_text(condition.low, true, words, language));
  if (low && high) text.append(" ").append(words.both);
  if (high) text.append(" ").append(end_text(condition.high, false, words, language));
  return text;
}

Error read_condition(const Condition& condition, std::string_view value, double& to) {
  const ParsedNumber number = parse_number(value);
  if (number.code == ErrorCode::number_syntax) return number.error();
  if (number.code != ErrorCode::none || !within(condition, number.value)) {
    const ErrorCode code =
        number.code == ErrorCode::none ? ErrorCode::invalid : ErrorCode::out_of_range;
    return Error(code, "want " + condition_bounds(condition, UsageLanguage::en));
  }
  to = number.value;
  return {};
}
