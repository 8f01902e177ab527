// The grid of designs: every row of the design table (or one empty row without -in) crossed with
// every combination of the axes, in that order: the table's row varies slowest, then the axes in
// the order their options were given, the last one fastest. Inputs that neither the table nor an
// axis sets keep the defaults of the input table.
//
// A GridWalk visits a contiguous block of rows and keeps the fifteen inputs of the current row;
// it computes an axis value only when that axis moves.
#ifndef KARVESTO2INV_SWEEP_GRID_H_
#define KARVESTO2INV_SWEEP_GRID_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/inputs.h"
#include "sweep/axis.h"
#include "sweep/design_table.h"

struct Grid {
  struct Dimension {
    std::size_t input;  // index into kInputs
    Axis axis;
  };
  const DesignTable* table = nullptr;  // none: one row that sets nothing
  std::vector<Dimension> axes;         // slowest first
};

// The number of rows, or false when it does not fit 64 bits.
bool grid_rows(const Grid& grid, std::uint64_t& rows);

class GridWalk {
 public:
  // Starts at row `first`. REQUIRES: first < grid_rows(grid).
  GridWalk(const Grid& grid, std::uint64_t first);

  // The inputs of the current row, in input-table order.
  const std::array<double, kInputCount>& inputs() const { return inputs_; }

  // Moves to the next row. REQUIRES: the current row is not the grid's last.
  void next();

 private:
  void load_table_row();

  const Grid& grid_;
  std::array<double, kInputCount> inputs_;
  std::uint64_t table_row_ = 0;
  std::vector<std::uint64_t> at_;  // index on each axis
};

#endif  // KARVESTO2INV_SWEEP_GRID_H_
