// Grids of designs as numbers, computed by the sweep's core (web/exports.h): an input's axis read
// as karvesto2inv-sweep reads it, and the cells of the columns chosen for every design of a grid.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/construction/build_results.h"
#include "model/construction/conditions.h"
#include "model/construction/construction.h"
#include "model/construction/on_the_bench.h"
#include "model/inputs.h"
#include "model/karvesto_invertor.h"
#include "model/materials/ring_core.h"
#include "model/results.h"
#include "options/error.h"
#include "options/flags.h"
#include "sweep/axis.h"
#include "sweep/columns.h"
#include "sweep/grid.h"
#include "sweep/rows.h"
#include "web/exports.h"
#include "web/exports_shared.h"

using karvesto::Build_cell;
using karvesto::Conditions;
using karvesto::Construction;
using karvesto::kInputCount;
using karvesto::kInputs;
using karvesto::limit_name;
using karvesto::no_build;
using karvesto::on_the_bench;
using karvesto::Ring_core;
using web::conditions_of;
using web::design_of;
using web::in_range;
using web::ring_of;
using web::state;

namespace {

// The axis of input `input` from `text`, or the sweep's message.
Error read_axis(int input, std::string_view text, Axis& axis) {
  if (!in_range(input, kInputCount)) return Error("no input " + std::to_string(input));
  if (Error error = parse_axis(text, axis)) {
    return Error(invalid_value(text, kInputs[static_cast<std::size_t>(input)].name, error.message));
  }
  return {};
}

// The cell of column `c` as a number: a number as it is; the check's word its Limit (the page's
// check number); a flag 1 for "yes" and 0 for "no", 2 for any other word; NaN where there is none.
double grid_number(std::size_t c, const Build_cell& cell) {
  if (cell.kind == Build_cell::Kind::number) return cell.number;
  if (cell.kind == Build_cell::Kind::none) return std::nan("");
  if (column_place(c).source == Column_source::check) {
    for (const Limit limit : {Limit::ok, Limit::supply, Limit::current}) {
      if (cell.word == limit_name(limit)) return static_cast<double>(limit);
    }
  }
  if (cell.word == "yes") return 1;
  if (cell.word == "no") return 0;
  return 2;
}

}  // namespace

KARVESTO_EXPORT(karvesto_axis) double karvesto_axis(int input, const char* text, std::size_t size) {
  state.message.clear();
  Axis axis;
  if (Error error = read_axis(input, {text, size}, axis)) {
    state.message = std::move(error.message);
    return 0;
  }
  return static_cast<double>(axis.count);
}

KARVESTO_EXPORT(karvesto_grid)
const double* karvesto_grid(const double* base, int count, const int* inputs,
                            const char* const* texts, const std::size_t* sizes, const char* columns,
                            std::size_t columns_size, int ring, const double* ring_size,
                            const double* conditions, double* rows) {
  state.message.clear();
  *rows = 0;
  std::vector<Dimension> grid;
  std::array<bool, kInputCount> on_axis{};
  std::vector<Dimension> axes;
  for (int k = 0; k < count; ++k) {
    Axis axis;
    if (Error error = read_axis(inputs[k], {texts[k], sizes[k]}, axis)) {
      state.message = std::move(error.message);
      return nullptr;
    }
    on_axis[static_cast<std::size_t>(inputs[k])] = true;
    axes.push_back({static_cast<std::size_t>(inputs[k]), std::move(axis), {}});
  }
  for (std::size_t i = 0; i < kInputCount; ++i) {
    if (on_axis[i]) continue;
    Axis fixed;
    fixed.count = 1;
    fixed.values = {base[i]};
    grid.push_back({i, std::move(fixed), {}});
  }
  for (Dimension& dimension : axes) grid.push_back(std::move(dimension));

  Columns chosen;
  if (Error error = read_columns({columns, columns_size}, chosen)) {
    state.message = invalid_value({columns, columns_size}, "columns", error.message);
    return nullptr;
  }
  // The build columns chosen, if any; when `nobuild` is the only one (the map asks it of every
  // cell), the model's first rule answers without building the design.
  constexpr std::size_t kNoBuildColumn = column_named("nobuild");
  const bool build = std::any_of(chosen.begin(), chosen.end(), [](std::size_t c) {
    return column_place(c).source == Column_source::build && c != kNoBuildColumn;
  });
  std::optional<Ring_core> core;
  if (Error error = ring_of(ring, ring_size, {}, core)) {
    state.message = std::move(error.message);
    return nullptr;
  }
  const Conditions in = conditions_of(conditions);
  std::uint64_t total = 0;
  if (combinations(grid, total) || total > (std::uint64_t{1} << 24)) {
    state.message = "the grid has more than 16777216 rows";
    return nullptr;
  }

  state.cells.assign(total * chosen.size(), 0);
  Grid_walk walk(grid, 0);
  double* out = state.cells.data();
  for (std::uint64_t row = 0; row < total; ++row) {
    if (row != 0) walk.next();
    const Karvesto_invertor design = design_of(walk.inputs(), core);
    Construction c{};
    if (build) {
      c = on_the_bench(design, core, in);
    } else {
      c.build.no_build = no_build(design);
    }
    const Row_values values{walk.inputs(), design, c};
    for (const std::size_t i : chosen) *out++ = grid_number(i, column_cell(i, values));
  }
  *rows = static_cast<double>(total);
  return state.cells.data();
}
