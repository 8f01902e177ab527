// The columns a table of designs can hold, and the cell of each for one design: the one layout
// that the sweep's rows (sweep/rows.h) and the page's grids share.
//
// Column c, in this order: the inputs (model/inputs.h), the results (model/results.h), `check`
// (the first limit check the design fails, a word of limit_name()), then the build table's
// (model/construction/build_results.h). The default table is the columns before the build's.
#ifndef KARVESTO2INV_SWEEP_COLUMNS_H_
#define KARVESTO2INV_SWEEP_COLUMNS_H_

#include <cstddef>
#include <string_view>

#include "model/construction/build_results.h"
#include "model/construction/on_the_bench.h"
#include "model/inputs.h"
#include "model/karvesto_invertor.h"
#include "model/results.h"

// The table a column comes from, and its row there (0 for check).
enum class Column_source { input, result, check, build };
struct Column_place {
  Column_source source;
  std::size_t row;
};

inline constexpr std::size_t kCheckColumn = karvesto::kInputCount + karvesto::kResultCount;
inline constexpr std::size_t kDefaultColumns = kCheckColumn + 1;
inline constexpr std::size_t kColumns = kDefaultColumns + karvesto::kBuildResultCount;

// Where column `c` comes from. REQUIRES: c < kColumns.
constexpr Column_place column_place(std::size_t c) {
  if (c < karvesto::kInputCount) return {Column_source::input, c};
  if (c < kCheckColumn) return {Column_source::result, c - karvesto::kInputCount};
  if (c == kCheckColumn) return {Column_source::check, 0};
  return {Column_source::build, c - kDefaultColumns};
}

// The name of column `c`. REQUIRES: c < kColumns.
constexpr std::string_view column_name(std::size_t c) {
  const Column_place place = column_place(c);
  switch (place.source) {
    case Column_source::input:
      return karvesto::kInputs[place.row].name;
    case Column_source::result:
      return karvesto::kResults[place.row].name;
    case Column_source::check:
      return "check";
    case Column_source::build:
      return karvesto::kBuildResults[place.row].name;
  }
  return {};
}

// The column named `name`, or kColumns where none is.
constexpr std::size_t column_named(std::string_view name) {
  std::size_t c = 0;
  while (c < kColumns && column_name(c) != name) ++c;
  return c;
}

// What one row is made of: the inputs as given, the design computed from them, and its
// construction (empty where no build column is asked for).
struct Row_values {
  const karvesto::Input_values& inputs;
  const Karvesto_invertor& design;
  const karvesto::Construction& built;
};

// The cell of column `c` for one row: an input or a result a number, the check a word, a build
// column its cell. REQUIRES: c < kColumns.
karvesto::Build_cell column_cell(std::size_t c, const Row_values& row);

#endif  // KARVESTO2INV_SWEEP_COLUMNS_H_
