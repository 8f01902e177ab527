/*
 * Turns a column number into one design's cell: column_place() names the table and the row there,
 * and that row reads the inputs, the design or its construction.
 */
#include "sweep/columns.h"

using karvesto::Build_cell;
using karvesto::kBuildResults;
using karvesto::kResults;
using karvesto::limit_name;
using karvesto::number_cell;
using karvesto::word_cell;

Build_cell column_cell(std::size_t c, const Row_values& row) {
  const Column_place place = column_place(c);
  switch (place.source) {
    case Column_source::input:
      return number_cell(row.inputs[place.row]);
    case Column_source::result:
      return number_cell(kResults[place.row].value(row.design));
    case Column_source::check:
      return word_cell(limit_name(row.design.limit()));
    case Column_source::build:
      return kBuildResults[place.row].cell(row.built);
  }
  // Not reached while the switch covers each Column_source.
  return {};
}
