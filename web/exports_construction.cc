// What to build (web/exports.h): the build table, and one design's construction on a ring run on
// the bench to its temperature in the conditions given, cell by cell.
#include <cstddef>
#include <iterator>
#include <optional>
#include <string_view>
#include <utility>

#include "model/construction/build_results.h"
#include "model/construction/on_the_bench.h"
#include "model/karvesto_invertor.h"
#include "model/materials/ring_core.h"
#include "model/results.h"
#include "options/error.h"
#include "web/exports.h"
#include "web/exports_shared.h"

using karvesto::Build_cell;
using karvesto::Build_result;
using karvesto::kBuildResultCount;
using karvesto::kBuildResults;
using karvesto::kColumnKindNames;
using karvesto::kColumnNeedsNames;
using karvesto::kResultCount;
using karvesto::kResults;
using karvesto::kTakenAtNames;
using karvesto::on_the_bench;
using karvesto::Ring_core;
using web::conditions_of;
using web::design_of;
using web::field_names;
using web::hand;
using web::hand_made;
using web::in_range;
using web::input_values;
using web::ring_of;
using web::state;

namespace {

// A field of a build row as the page reads it: its texts, and the words of what it declares.
struct Build_field {
  std::string_view name;
  // A function and not a pointer to member, because kind, needs and at are enum values that must
  // first be looked up in their tables of words. The lambdas capture nothing, so they convert to
  // this pointer and the table can be constexpr.
  std::string_view (*of)(const Build_result& row);
};
// A row's place here is the field number karvesto_build_text takes, and karvesto_build_fields
// lists the names in the same order.
constexpr Build_field kBuildFields[] = {
    {"name", [](const Build_result& r) { return r.name; }},
    {"unit_ru", [](const Build_result& r) { return r.unit_ru; }},
    {"unit_en", [](const Build_result& r) { return r.unit_en; }},
    {"ru", [](const Build_result& r) { return r.ru; }},
    {"en", [](const Build_result& r) { return r.en; }},
    {"kind",
     [](const Build_result& r) { return kColumnKindNames[static_cast<std::size_t>(r.kind)]; }},
    {"needs",
     [](const Build_result& r) { return kColumnNeedsNames[static_cast<std::size_t>(r.needs)]; }},
    {"at", [](const Build_result& r) { return kTakenAtNames[static_cast<std::size_t>(r.at)]; }},
};
// The kinds of a build cell, in the order of Build_cell::Kind.
constexpr std::string_view kCellKinds[] = {"none", "number", "word"};
// Three names against the value of word, 2, plus one. This catches a name added or dropped, but
// not two names swapped.
static_assert(std::size(kCellKinds) == static_cast<std::size_t>(Build_cell::Kind::word) + 1);

}  // namespace

KARVESTO_EXPORT(karvesto_build_count) int karvesto_build_count() { return kBuildResultCount; }

KARVESTO_EXPORT(karvesto_build_fields) const Text* karvesto_build_fields() {
  return hand_made(field_names(kBuildFields));
}

KARVESTO_EXPORT(karvesto_build_text) const Text* karvesto_build_text(int row, int field) {
  if (!in_range(row, kBuildResultCount) || !in_range(field, std::size(kBuildFields)))
    return hand({});
  return hand(kBuildFields[field].of(kBuildResults[static_cast<std::size_t>(row)]));
}

KARVESTO_EXPORT(karvesto_cell_kinds) const Text* karvesto_cell_kinds() {
  // A kind's place in this list is the number karvesto_construct stores for it: 0 for none, 1 for
  // number, 2 for word.
  return hand_made(field_names(kCellKinds));
}

KARVESTO_EXPORT(karvesto_construct)
int karvesto_construct(const double* inputs, int ring, const double* size, const char* name,
                       std::size_t name_size, const double* conditions, double* results,
                       double* build_cells) {
  state.message.clear();
  std::optional<Ring_core> core;
  // A refused ring returns before the output arrays or state.built are written, so they keep what
  // an earlier call left there.
  if (Error error = ring_of(ring, size, {name, name_size}, core)) {
    state.message = std::move(error.message);
    return -1;
  }
  const Karvesto_invertor design = design_of(input_values(inputs), core);
  // The construction is kept in `state` because its words cannot go into an array of doubles;
  // karvesto_construction_word reads them from it afterwards.
  state.built = on_the_bench(design, core, conditions_of(conditions));
  // The caller's `results` must have room for kResultCount doubles, and `build_cells` for twice
  // kBuildResultCount.
  for (std::size_t r = 0; r < kResultCount; ++r) results[r] = kResults[r].value(design);
  for (std::size_t r = 0; r < kBuildResultCount; ++r) {
    const Build_cell cell = kBuildResults[r].cell(state.built);
    // Two doubles to a row, the kind and then the number: row 3 fills places 6 and 7. The kind
    // tells the reader whether to use the number or to ask for the word.
    build_cells[2 * r] = static_cast<double>(cell.kind);
    build_cells[2 * r + 1] = cell.number;
  }
  return static_cast<int>(design.limit());
}

KARVESTO_EXPORT(karvesto_construction_word) const Text* karvesto_construction_word(int row) {
  if (!in_range(row, kBuildResultCount)) return hand({});
  // The cell is made again from state.built, so the word belongs to the last design
  // karvesto_construct built. Call this after it, and before the next one replaces that design.
  return hand(kBuildResults[static_cast<std::size_t>(row)].cell(state.built).word);
}
