// The grid of designs: every design of the -in file (or one design that sets nothing, without
// -in) crossed with every combination of the axes, in that order: the design varies slowest,
// then the axes in the order their options were given, the last one fastest. Inputs that neither
// the design nor an axis sets keep the defaults of the input table. An axis of ferrites
// (-material) sets no input: its position says each row's ferrite.
//
// A Grid_walk visits the combinations of the axes from a given one on, starting over after the
// last, and keeps every input of the current row; it computes an axis value only when that
// axis moves. The caller sets the inputs of each design when it starts.
#ifndef KARVESTO2INV_SWEEP_GRID_H_
#define KARVESTO2INV_SWEEP_GRID_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "model/inputs.h"
#include "model/materials/ring_core.h"
#include "options/error.h"
#include "sweep/axis.h"
#include "sweep/cores.h"
#include "sweep/materials.h"

// The input of an axis that sets none.
inline constexpr std::size_t kNoInput = karvesto::kInputCount;

struct Dimension {
  std::size_t input;  // index into kInputs, or kNoInput
  Axis axis;
  // A ring-core axis (-core): the rings, one per value of the axis; their sections set the
  // input `a`. Empty for every other axis.
  Cores cores;

  // The value of the input at index i of the axis. REQUIRES: i < axis.count.
  double value(std::uint64_t i) const {
    return cores.empty() ? axis.value(i) : karvesto::ring_section_cm2(cores.ring(i));
  }
  // A ferrite axis (-material): the ferrites, one per position of the axis, whose input is
  // kNoInput and whose count is theirs. Empty for every other axis.
  Materials materials = {};
};

// The number of combinations of `axes` (1 for none); Error_code::out_of_range, "the grid has more
// than 2^64-1 rows", when it does not fit 64 bits.
Error combinations(std::span<const Dimension> axes, std::uint64_t& count);

class Grid_walk {
 public:
  // Starts at combination `first`. REQUIRES: first < combinations(axes); `axes` outlives the walk.
  Grid_walk(std::span<const Dimension> axes, std::uint64_t first);

  // The inputs of the current row, in input-table order.
  const std::array<double, karvesto::kInputCount>& inputs() const { return inputs_; }

  // Sets what a design gives: kInputs[columns[c]] takes values[c]. No axis sets those inputs.
  void set_design(std::span<const std::size_t> columns, const double* values) {
    for (std::size_t c = 0; c < columns.size(); ++c) inputs_[columns[c]] = values[c];
  }

  // The index on axis `d` of the current row.
  std::uint64_t position(std::size_t d) const { return at_[d]; }

  // Moves to the next combination; false when that is the first again (the next design's turn).
  bool next();

 private:
  std::span<const Dimension> axes_;
  std::array<double, karvesto::kInputCount> inputs_;
  std::vector<std::uint64_t> at_;  // index on each axis
};

#endif  // KARVESTO2INV_SWEEP_GRID_H_
