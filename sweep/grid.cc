#include "sweep/grid.h"

bool grid_rows(const Grid& grid, std::uint64_t& rows) {
  rows = grid.table != nullptr ? grid.table->rows() : 1;
  for (const Grid::Dimension& dimension : grid.axes) {
    if (__builtin_mul_overflow(rows, dimension.axis.count, &rows)) return false;
  }
  return true;
}

GridWalk::GridWalk(const Grid& grid, std::uint64_t first) : grid_(grid), at_(grid.axes.size()) {
  for (std::size_t i = 0; i < kInputCount; ++i) inputs_[i] = kInputs[i].value;
  for (std::size_t d = grid.axes.size(); d-- > 0;) {
    const Axis& axis = grid.axes[d].axis;
    at_[d] = first % axis.count;
    first /= axis.count;
    inputs_[grid.axes[d].input] = axis.value(at_[d]);
  }
  table_row_ = first;
  load_table_row();
}

void GridWalk::load_table_row() {
  if (grid_.table == nullptr) return;
  const std::size_t columns = grid_.table->inputs.size();
  const double* row = grid_.table->values.data() + table_row_ * columns;
  for (std::size_t c = 0; c < columns; ++c) inputs_[grid_.table->inputs[c]] = row[c];
}

void GridWalk::next() {
  for (std::size_t d = grid_.axes.size(); d-- > 0;) {
    const Grid::Dimension& dimension = grid_.axes[d];
    if (++at_[d] == dimension.axis.count) at_[d] = 0;
    inputs_[dimension.input] = dimension.axis.value(at_[d]);
    if (at_[d] != 0) return;
  }
  ++table_row_;
  load_table_row();
}
