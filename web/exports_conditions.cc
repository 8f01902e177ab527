// The conditions a design is built in and the ferrites (web/exports.h): their tables, and each
// condition's value read or refused as karvesto2inv-sweep reads its option of that name.
#include <cmath>
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

#include "model/construction/conditions.h"
#include "model/materials/ferrite.h"
#include "options/error.h"
#include "options/flags.h"
#include "options/option_table.h"
#include "sweep/command_line.h"
#include "sweep/conditions.h"
#include "web/exports.h"
#include "web/exports_shared.h"

using karvesto::Condition;
using karvesto::Condition_bound;
using karvesto::Condition_texts;
using karvesto::Conditions;
using karvesto::default_of;
using karvesto::Ferrite;
using karvesto::kConditions;
using karvesto::kFerrites;
using karvesto::kMaterialCondition;
using web::condition_row;
using web::field_names;
using web::hand;
using web::hand_made;
using web::in_range;
using web::kConditionCount;
using web::state;
using web::Text_field;

namespace {

// Condition c's texts.
const Condition_texts& condition_texts(std::size_t c) {
  // Number 0 is the material, which has a row of its own outside kConditions, so condition 1 is
  // kConditions[0] and condition 3 is kConditions[2]. The cast gives both branches a common base
  // type, so the result refers to the table's own row and not to a temporary.
  return c == 0 ? static_cast<const Condition_texts&>(kMaterialCondition) : kConditions[c - 1];
}

// The text fields of a condition, by name, in the order karvesto_condition_text numbers them; the
// bounds are made from the numbers (the material's: what a design takes).
constexpr Text_field<Condition_texts> kConditionFields[] = {
    {"name", &Condition_texts::name},         {"unit_en", &Condition_texts::unit_en},
    {"unit_ru", &Condition_texts::unit_ru},   {"label_en", &Condition_texts::label_en},
    {"label_ru", &Condition_texts::label_ru}, {"noun_en", &Condition_texts::noun_en},
    {"noun_ru", &Condition_texts::noun_ru},
};
// The bounds have no member to point at, so they are numbered after the seven text fields:
// bounds_en is field 7 and bounds_ru field 8.
constexpr std::string_view kConditionBoundsFields[] = {"bounds_en", "bounds_ru"};

// The row of the ferrite table called `name`, or -1.
int ferrite_index(std::string_view name) {
  // The match is exact and the search stops at the first hit. The row found is the number that
  // stands for the material wherever a condition's value is a double.
  for (std::size_t i = 0; i < kFerrites.size(); ++i) {
    if (kFerrites[i].name == name) return static_cast<int>(i);
  }
  // No row is negative, so a caller can tell an unknown name by the sign.
  return -1;
}

constexpr Text_field<Ferrite> kFerriteFields[] = {
    {"name", &Ferrite::name},
    {"maker", &Ferrite::maker},
};

}  // namespace

KARVESTO_EXPORT(karvesto_condition_count) int karvesto_condition_count() { return kConditionCount; }

KARVESTO_EXPORT(karvesto_condition_fields) const Text* karvesto_condition_fields() {
  // A name's place in this joined list is its field number in karvesto_condition_text, so the text
  // fields must come before the bounds in both.
  return hand_made(field_names(kConditionFields) + "," + field_names(kConditionBoundsFields));
}

KARVESTO_EXPORT(karvesto_condition_text)
const Text* karvesto_condition_text(int condition, int field) {
  constexpr std::size_t kTexts = std::size(kConditionFields);
  // Both numbers are checked while still signed, before the casts below, where a negative one
  // would turn into a huge index.
  if (!in_range(condition, kConditionCount) ||
      !in_range(field, kTexts + std::size(kConditionBoundsFields)))
    return hand({});
  const std::size_t c = static_cast<std::size_t>(condition);
  const std::size_t f = static_cast<std::size_t>(field);
  // Fields 0 to 6 are read through a pointer to member, so a new text field needs a row in
  // kConditionFields and no change here.
  if (f < kTexts) return hand(condition_texts(c).*kConditionFields[f].member);
  const Usage_language language = f == kTexts ? Usage_language::en : Usage_language::ru;
  // A null row means the material, whose limits are words and not numbers; its text for what a
  // design takes stands in for the bounds.
  if (const Condition* row = condition_row(c)) return hand_made(condition_bounds(*row, language));
  return hand(language == Usage_language::en ? kMaterialCondition.want_en
                                             : kMaterialCondition.want_ru);
}

KARVESTO_EXPORT(karvesto_condition_default) double karvesto_condition_default(int condition) {
  // Zero could be a real default, so a condition out of range is answered with NaN.
  if (!in_range(condition, kConditionCount)) return std::nan("");
  const Condition* row = condition_row(static_cast<std::size_t>(condition));
  // The material's default is a name in Conditions, so it is turned into its row in the ferrite
  // table, the same form in which karvesto_read_condition returns a material.
  return row != nullptr ? default_of(*row) : ferrite_index(Conditions{}.material);
}

KARVESTO_EXPORT(karvesto_condition_bound)
double karvesto_condition_bound(int condition, int end, int* open) {
  const Condition* row = in_range(condition, kConditionCount)
                             ? condition_row(static_cast<std::size_t>(condition))
                             : nullptr;
  // The material has no numeric bounds and ends here together with numbers out of range. On this
  // path *open is left unwritten, so the caller must test for NaN before looking at it.
  if (row == nullptr || !in_range(end, 2)) return std::nan("");
  // End 0 is the low bound and end 1 the high one, the two values in_range(end, 2) lets through.
  const Condition_bound& bound = end == 0 ? row->low : row->high;
  *open = bound.open ? 1 : 0;
  return bound.value;
}

KARVESTO_EXPORT(karvesto_read_condition)
int karvesto_read_condition(int condition, const char* text, std::size_t size, double* value) {
  // Cleared first, so that a reason left by an earlier call is not taken for this one's. On a
  // refusal *value stays as it was.
  state.message.clear();
  if (!in_range(condition, kConditionCount)) return 1;
  const std::size_t c = static_cast<std::size_t>(condition);
  const std::string_view name = condition_texts(c).name;
  const std::string_view typed(text, size);
  // Read as karvesto2inv-sweep reads its option of that name, and refused with its message.
  const std::string arg = "-" + std::string(name) + "=" + std::string(typed);
  // The array points into `arg`, which therefore has to outlive the parse. The text is passed as a
  // single argument of the form -name=text.
  const char* args[] = {arg.c_str()};
  const Sweep_command_line line = parse_sweep_command_line(args);
  // The material goes through this parse too, so a text the sweep refuses gets the sweep's own
  // message and code before the ferrite table is searched.
  if (line.scan.outcome != Scan::Outcome::ok) {
    state.message = line.scan.error.message;
    return static_cast<int>(line.scan.error.code);
  }
  // The parsed conditions hold a field for each numeric condition, and the row's member pointer
  // picks the one asked for.
  if (const Condition* row = condition_row(c)) {
    *value = line.conditions.*row->member;
    return 0;
  }
  // The sweep's -material takes a list or all; a design here is built on one ferrite.
  const int found = ferrite_index(typed);
  // A text the sweep accepts but that is not exactly one name in the table, such as a list, is
  // refused here, with the message made in the same form.
  if (found < 0) {
    state.message = invalid_value(typed, name, "want " + std::string(kMaterialCondition.want_en));
    return static_cast<int>(Error_code::invalid);
  }
  *value = found;
  return 0;
}

KARVESTO_EXPORT(karvesto_ferrite_count) int karvesto_ferrite_count() { return kFerrites.size(); }

KARVESTO_EXPORT(karvesto_ferrite_fields) const Text* karvesto_ferrite_fields() {
  return hand_made(field_names(kFerriteFields));
}

KARVESTO_EXPORT(karvesto_ferrite_text) const Text* karvesto_ferrite_text(int ferrite, int field) {
  if (!in_range(ferrite, kFerrites.size()) || !in_range(field, std::size(kFerriteFields)))
    return hand({});
  // The range check above covers both indexes, so the ferrite can be cast and the field used as it
  // is.
  return hand(kFerrites[static_cast<std::size_t>(ferrite)].*kFerriteFields[field].member);
}
