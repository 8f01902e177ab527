/*
 * Words a condition's two bounds as an English or Russian phrase and checks an option's text
 * against them. read_condition() parses first, then tests the range; a refusal for range or
 * overflow takes its wording from condition_bounds(), which has end_text() write each finite end.
 * Nothing is shared between calls but the two constant word tables.
 */
#include "sweep/conditions.h"

#include <cmath>

#include "options/number_syntax.h"
#include "report/format_number.h"

using karvesto::Condition;
using karvesto::Condition_bound;
using karvesto::within;

namespace {

// The words of the bounds in one language.
struct Bound_words {
  // Both tables below fill these by position, and all are string views, so a changed order here
  // still compiles but swaps words.
  std::string_view number, finite_number, above, not_below, below, at_most, both, or_infinity;
};
constexpr Bound_words kEnglish = {"a number", "a finite number", "above", "not below",
                                  "below",    "at most",         "and",   "or inf"};
constexpr Bound_words kRussian = {"число",  "конечное число", "больше", "не ниже",
                                  "меньше", "не больше",      "и",      "или inf"};

// One finite end: "above 0", "not below -60 (the lowest temperature of the ferrite data)".
std::string end_text(const Condition_bound& end, bool low, const Bound_words& words,
                     Usage_language language) {
  // An open end excludes its own value: low 0 gives "above 0" when open, "not below 0" when
  // closed.
  std::string text(low ? (end.open ? words.above : words.not_below)
                       : (end.open ? words.below : words.at_most));
  text.append(" ").append(format_number(end.value).view());
  const std::string_view why = language == Usage_language::en ? end.why_en : end.why_ru;
  if (!why.empty()) text.append(" (").append(why).append(")");
  return text;
}

}  // namespace

std::string condition_bounds(const Condition& condition, Usage_language language) {
  const Bound_words& words = language == Usage_language::en ? kEnglish : kRussian;
  const bool low = std::isfinite(condition.low.value);
  const bool high = std::isfinite(condition.high.value);
  // An infinite high end that is closed takes inf itself, a bound that bounds nothing.
  const bool infinity_taken = !high && !condition.high.open;
  // "finite" is dropped only when the ends written out already settle it: 0 to 1 gives "a number",
  // above 0 with an open infinite high end "a finite number".
  std::string text(low && (high || infinity_taken) ? words.number : words.finite_number);
  if (low) text.append(" ").append(end_text(condition.low, true, words, language));
  if (low && high) text.append(" ").append(words.both);
  if (high) text.append(" ").append(end_text(condition.high, false, words, language));
  if (infinity_taken) {
    const std::string_view why =
        language == Usage_language::en ? condition.high.why_en : condition.high.why_ru;
    text.append(" ").append(words.or_infinity).append(" (").append(why).append(")");
  }
  return text;
}

Error read_condition(const Condition& condition, std::string_view value, double& to) {
  const Parsed_number number = parse_number(value);
  if (number.code == Error_code::number_syntax) return number.error();
  // The code is tested first, so within() sees only a number that parsed. With bounds above 0 and
  // at most 1, "2" parses and is refused as invalid.
  if (number.code != Error_code::none || !within(condition, number.value)) {
    const Error_code code =
        number.code == Error_code::none ? Error_code::invalid : Error_code::out_of_range;
    return Error(code, "want " + condition_bounds(condition, Usage_language::en));
  }
  // Reached only on success, so a refused text leaves `to` unchanged.
  to = number.value;
  return {};
}
