// One design and one value (web/exports.h): a design computed from its inputs, a number by the
// report's rule, an input's value read as karvesto2inv reads it, and the kinds of an error.
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

#include "model/inputs.h"
#include "model/karvesto_invertor.h"
#include "model/results.h"
#include "options/error.h"
#include "options/flags.h"
#include "options/number_syntax.h"
#include "report/format_number.h"
#include "web/exports.h"
#include "web/exports_shared.h"

using karvesto::Input_values;
using karvesto::kInputCount;
using karvesto::kInputs;
using karvesto::kResultCount;
using karvesto::kResults;
using karvesto::set_inputs;
using web::field_names;
using web::hand;
using web::hand_made;
using web::in_range;
using web::state;

namespace {

// The kinds of an error, in the order of Error_code (options/error.h).
constexpr std::string_view kErrorCodes[] = {
    "none",          "invalid",         "bad_option_syntax",   "unknown_option",
    "missing_value", "repeated_option", "unexpected_argument", "conflict",
    "number_syntax", "out_of_range",    "cannot_read",
};
// Eleven names against the value of cannot_read, 10, plus one. The order is not checked, so a new
// code needs its name at the same place in the list.
static_assert(std::size(kErrorCodes) == static_cast<std::size_t>(Error_code::cannot_read) + 1);

}  // namespace

KARVESTO_EXPORT(karvesto_compute) int karvesto_compute(const double* inputs, double* results) {
  Karvesto_invertor design{};
  Input_values values;
  // `inputs` must hold kInputCount doubles; no count is passed to check it by.
  std::copy(inputs, inputs + kInputCount, values.begin());
  set_inputs(design, values);
  // The results and the limit are read from the design after this step, which works them out from
  // the inputs set above.
  design.compute();
  for (std::size_t r = 0; r < kResultCount; ++r) results[r] = kResults[r].value(design);
  return static_cast<int>(design.limit());
}

KARVESTO_EXPORT(karvesto_format_number) const Text* karvesto_format_number(double x) {
  // The view is copied into a string of its own, so the text does not hang on the temporary that
  // format_number returns.
  return hand_made(std::string(format_number(x).view()));
}

KARVESTO_EXPORT(karvesto_parse_value)
int karvesto_parse_value(int input, const char* text, std::size_t size, double* value) {
  const std::string_view value_text(text, size);
  // The text is parsed before `input` is looked at, since the input supplies just the name for the
  // message: a well-formed number gives 0 whatever `input` is.
  const Parsed_number parsed = parse_number(value_text);
  state.message.clear();
  if (parsed.code == Error_code::none) {
    *value = parsed.value;
    return 0;
  }
  // With no such input there is no name to quote, so the code is returned with the message left
  // empty.
  if (in_range(input, kInputCount)) {
    state.message = invalid_value(value_text, kInputs[static_cast<std::size_t>(input)].name,
                                  parsed.error().message);
  }
  return static_cast<int>(parsed.code);
}

KARVESTO_EXPORT(karvesto_error_codes) const Text* karvesto_error_codes() {
  // A name's place is the number karvesto_parse_value and karvesto_read_condition return, with 0,
  // none, for success.
  return hand_made(field_names(kErrorCodes));
}

// The message is that of the last call that clears or sets it, so read it before making another
// such call; karvesto_compute leaves it alone.
KARVESTO_EXPORT(karvesto_message) const Text* karvesto_message() { return hand(state.message); }
