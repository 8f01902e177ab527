// The tables, as the module hands them (web/exports.h): the inputs, the results, the outcomes of
// the limit checks, and the options of both programs.
#include <cmath>
#include <cstddef>
#include <iterator>
#include <string_view>

#include "console/command_line.h"
#include "model/construction/design_search.h"
#include "model/inputs.h"
#include "model/karvesto_invertor.h"
#include "model/results.h"
#include "options/option_table.h"
#include "sweep/command_line.h"
#include "web/exports.h"
#include "web/exports_shared.h"

using karvesto::by_efficiency;
using karvesto::by_loss;
using karvesto::by_size;
using karvesto::Design_rank;
using karvesto::Input;
using karvesto::kInputCount;
using karvesto::kInputs;
using karvesto::kRanks;
using karvesto::kResultCount;
using karvesto::kResults;
using karvesto::limit_name;
using karvesto::Rank_order;
using karvesto::Result;
using web::field_names;
using web::hand;
using web::hand_made;
using web::in_range;
using web::kOptionCount;
using web::Text_field;

namespace {

// karvesto2inv-sweep's options, as sweep/command_line.h declares them.
constexpr std::size_t kSweepOptionCount = kSweepOptions.size();

// A field's place here is the number karvesto_input_text() takes, so "echo" is field 2.
// karvesto_input_fields() lists the names from the same array, which keeps names and numbers in
// step.
constexpr Text_field<Input> kInputFields[] = {
    {"name", &Input::name},       {"usage", &Input::usage},     {"echo", &Input::echo},
    {"unit_ru", &Input::unit_ru}, {"unit_en", &Input::unit_en}, {"ru", &Input::ru},
    {"en", &Input::en},
};
// Numbered by place in the same way for karvesto_result_text(): "name" is field 0 and "report"
// field 5.
constexpr Text_field<Result> kResultFields[] = {
    {"name", &Result::name}, {"unit_ru", &Result::unit_ru}, {"unit_en", &Result::unit_en},
    {"ru", &Result::ru},     {"en", &Result::en},           {"report", &Result::report},
};
// The build column that gives the figure `rank` compares first, or "" where none does.
std::string_view rank_figure(const Design_rank& rank) {
  // Only the first order decides the column, whatever the later ones are, so each rank must have
  // at least one.
  const Rank_order first = rank.orders[0];
  if (first == by_loss) return "Pring";
  if (first == by_efficiency) return "eff";
  if (first == by_size) return "od";
  return "";
}

// The texts of a rank of -find, in the table's order (the first is -rank's default); "front" is
// "yes" for a rank that keeps the Pareto front, else ""; "figure" the build column of what it
// compares first.
struct Rank_field {
  std::string_view name;
  // A function where Text_field has a member pointer, because "front" and "figure" are worked out
  // from the rank and are not texts stored in it.
  std::string_view (*of)(const Design_rank& rank);
};
// The place is the field number again: "front" is 3 and "figure" 4. The lambdas capture nothing,
// which lets them convert to the plain function pointer.
constexpr Rank_field kRankFields[] = {
    {"name", [](const Design_rank& r) { return r.name; }},
    {"en", [](const Design_rank& r) { return r.en; }},
    {"ru", [](const Design_rank& r) { return r.ru; }},
    {"front", [](const Design_rank& r) { return r.front ? std::string_view("yes") : ""; }},
    {"figure", rank_figure},
};

// The fields of an option of either program; "switch" is "yes" or "".
constexpr std::string_view kOptionFields[] = {"name", "argument", "usage", "default", "switch"};

// Field `field` of option `option` of `table`.
template <class Line, std::size_t N>
const Text* option_text(const Option_table<Line, N>& table, int option, int field,
                        Usage_language language) {
  // Out of range gives an empty Text, not a null pointer, so the host can read the result without
  // a test.
  if (!in_range(option, table.size()) || !in_range(field, std::size(kOptionFields)))
    return hand({});
  const auto o = static_cast<std::size_t>(option);
  // Null when the option is one of the inputs. Those share their numbers with kInputs, which is
  // why `o` indexes that table directly in the branches below.
  const auto* row = table.own_row(o);
  // The branches go by name, not number, so reordering kOptionFields cannot mismatch them. A name
  // added without a branch of its own would fall through to the "switch" answer at the end.
  const std::string_view name = kOptionFields[static_cast<std::size_t>(field)];
  if (name == "name") return hand(row ? row->name : kInputs[o].name);
  if (name == "argument") return hand(row ? row->argument : table.input_argument);
  if (name == "usage") {
    // An input has a single usage text, so `language` matters only for a program's own options.
    if (!row) return hand(kInputs[o].usage);
    return hand(language == Usage_language::en ? row->usage_en : row->usage_ru);
  }
  if (name == "default") {
    // Made afresh on each call and kept in state.made, which the next made text, such as a list of
    // field names, replaces. The other fields are handed straight from the tables.
    return hand_made(default_text(row ? row->fallback : number_default(kInputs[o].value)));
  }
  // What is left is "switch"; an input has no row of its own and so answers "".
  return hand(row && row->is_switch ? "yes" : "");
}

// The number option `option` of `table` defaults to, NaN when its default is no number.
template <class Line, std::size_t N>
double option_default(const Option_table<Line, N>& table, int option) {
  // The same NaN as for an option whose default is no number, so the host tells the two apart by
  // the option count.
  if (!in_range(option, table.size())) return std::nan("");
  const auto o = static_cast<std::size_t>(option);
  const auto* row = table.own_row(o);
  // An input's default is always a number, so its kind needs no test.
  if (!row) return kInputs[o].value;
  return row->fallback.kind == Option_default::Kind::number ? row->fallback.number : std::nan("");
}

}  // namespace

KARVESTO_EXPORT(karvesto_input_count) int karvesto_input_count() { return kInputCount; }

KARVESTO_EXPORT(karvesto_input_fields) const Text* karvesto_input_fields() {
  return hand_made(field_names(kInputFields));
}

KARVESTO_EXPORT(karvesto_input_text) const Text* karvesto_input_text(int input, int field) {
  // The empty text has a null data pointer and size 0, so the host must go by the size.
  if (!in_range(input, kInputCount) || !in_range(field, std::size(kInputFields))) return hand({});
  return hand(kInputs[static_cast<std::size_t>(input)].*kInputFields[field].member);
}

KARVESTO_EXPORT(karvesto_input_default) double karvesto_input_default(int input) {
  // Out of range gives 0 here, not the NaN of option_default(), and 0 can also be a real default.
  return in_range(input, kInputCount) ? kInputs[static_cast<std::size_t>(input)].value : 0;
}

KARVESTO_EXPORT(karvesto_result_count) int karvesto_result_count() { return kResultCount; }

KARVESTO_EXPORT(karvesto_result_fields) const Text* karvesto_result_fields() {
  return hand_made(field_names(kResultFields));
}

KARVESTO_EXPORT(karvesto_result_text) const Text* karvesto_result_text(int result, int field) {
  if (!in_range(result, kResultCount) || !in_range(field, std::size(kResultFields)))
    return hand({});
  return hand(kResults[static_cast<std::size_t>(result)].*kResultFields[field].member);
}

KARVESTO_EXPORT(karvesto_check_count) int karvesto_check_count() {
  // Counts on Limit::current being the last check and on the checks being numbered from 0 without
  // gaps. One added after it would be missing from both the count and the names.
  return static_cast<int>(Limit::current) + 1;
}

KARVESTO_EXPORT(karvesto_check_name) const Text* karvesto_check_name(int limit) {
  // Tested on the int before the cast, with the bound karvesto_check_count() uses, so limit_name()
  // is given only numbers inside that count.
  if (limit < 0 || limit > static_cast<int>(Limit::current)) return hand({});
  return hand(limit_name(static_cast<Limit>(limit)));
}

KARVESTO_EXPORT(karvesto_option_fields) const Text* karvesto_option_fields() {
  return hand_made(field_names(kOptionFields));
}

KARVESTO_EXPORT(karvesto_option_count) int karvesto_option_count() { return kOptionCount; }

KARVESTO_EXPORT(karvesto_option_text) const Text* karvesto_option_text(int option, int field) {
  // This program's own options give their usage in Russian, while karvesto_sweep_option_text()
  // gives English; no other field depends on the language.
  return option_text(kOptions, option, field, Usage_language::ru);
}

KARVESTO_EXPORT(karvesto_option_default) double karvesto_option_default(int option) {
  return option_default(kOptions, option);
}

KARVESTO_EXPORT(karvesto_sweep_option_count) int karvesto_sweep_option_count() {
  return kSweepOptionCount;
}

KARVESTO_EXPORT(karvesto_sweep_option_text)
const Text* karvesto_sweep_option_text(int option, int field) {
  return option_text(kSweepOptions, option, field, Usage_language::en);
}

KARVESTO_EXPORT(karvesto_sweep_option_default) double karvesto_sweep_option_default(int option) {
  return option_default(kSweepOptions, option);
}

KARVESTO_EXPORT(karvesto_find_most) double karvesto_find_most() {
  // Handed as a double, which holds whole numbers exactly up to 2^53.
  return static_cast<double>(kMaxFind);
}

KARVESTO_EXPORT(karvesto_rank_count) int karvesto_rank_count() {
  return static_cast<int>(kRanks.size());
}

KARVESTO_EXPORT(karvesto_rank_fields) const Text* karvesto_rank_fields() {
  return hand_made(field_names(kRankFields));
}

KARVESTO_EXPORT(karvesto_rank_text) const Text* karvesto_rank_text(int rank, int field) {
  if (!in_range(rank, kRanks.size()) || !in_range(field, std::size(kRankFields))) return hand({});
  // The field's function runs on each call, but its text is handed without a copy, so state.made
  // keeps what it held.
  return hand(kRankFields[field].of(kRanks[static_cast<std::size_t>(rank)]));
}
