// What to build (web/exports.h): the build table, and one design's construction on a ring run on
// the bench to its temperature in the conditions given, cell by cell.
#include <cstddef>
#include <iterator>
#include <optional>
#include <string_view>

#include "model/construction/build_results.h"
#include "model/construction/on_the_bench.h"
#include "model/karvesto_invertor.h"
#include "model/materials/ring_core.h"
#include "model/results.h"
#include "web/exports.h"
#include "web/exports_shared.h"

using karvesto::Build_cell;
using karvesto::Build_result;
using karvesto::kBuildResultCount;
using karvesto::kBuildResults;
using karvesto::kResultCount;
using karvesto::kResults;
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
using web::Text_field;

namespace {

constexpr Text_field<Build_result> kBuildFields[] = {
    {"name", &Build_result::name},       {"unit_ru", &Build_result::unit_ru},
    {"unit_en", &Build_result::unit_en}, {"ru", &Build_result::ru},
    {"en", &Build_result::en},
};
// The kinds of a build cell, in the order of Build_cell::Kind.
constexpr std::string_view kCellKinds[] = {"none", "number", "word"};
static_assert(std::size(kCellKinds) == static_cast<std::size_t>(Build_cell::Kind::word) + 1);

}  // namespace

KARVESTO_EXPORT(karvesto_build_count) int karvesto_build_count() { return kBuildResultCount; }

KARVESTO_EXPORT(karvesto_build_fields) const Text* karvesto_build_fields() {
  return hand_made(field_names(kBuildFields));
}

KARVESTO_EXPORT(karvesto_build_text) const Text* karvesto_build_text(int row, int field) {
  if (!in_range(row, kBuildResultCount) || !in_range(field, std::size(kBuildFields)))
    return hand({});
  return hand(kBuildResults[static_cast<std::size_t>(row)].*kBuildFields[field].member);
}

KARVESTO_EXPORT(karvesto_cell_kinds) const Text* karvesto_cell_kinds() {
  return hand_made(field_names(kCellKinds));
}

KARVESTO_EXPORT(karvesto_construct)
int karvesto_construct(const double* inputs, int ring, const double* size, const char* name,
                       std::size_t name_size, const double* conditions, double* results,
                       double* build_cells) {
  const std::optional<Ring_core> core = ring_of(ring, size, {name, name_size});
  const Karvesto_invertor design = design_of(input_values(inputs), core);
  state.built = on_the_bench(design, core, conditions_of(conditions));
  for (std::size_t r = 0; r < kResultCount; ++r) results[r] = kResults[r].value(design);
  for (std::size_t r = 0; r < kBuildResultCount; ++r) {
    const Build_cell cell = kBuildResults[r].cell(state.built);
    build_cells[2 * r] = static_cast<double>(cell.kind);
    build_cells[2 * r + 1] = cell.number;
  }
  return static_cast<int>(design.limit());
}

KARVESTO_EXPORT(karvesto_construction_word) const Text* karvesto_construction_word(int row) {
  if (!in_range(row, kBuildResultCount)) return hand({});
  return hand(kBuildResults[static_cast<std::size_t>(row)].cell(state.built).word);
}
