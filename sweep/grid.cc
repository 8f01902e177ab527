/*
 * Treats a combination's number as a mixed-radix number with one digit per axis, the last axis
 * lowest. The constructor splits a number into digits, and next() adds one with carry.
 */
#include "sweep/grid.h"

using karvesto::kInputCount;
using karvesto::kInputs;

Error combinations(std::span<const Dimension> axes, std::uint64_t& count) {
  count = 1;
  for (const Dimension& dimension : axes) {
    if (__builtin_mul_overflow(count, dimension.axis.count, &count)) {
      return Error(Error_code::out_of_range, "the grid has more than 2^64-1 rows");
    }
  }
  return {};
}

Grid_walk::Grid_walk(std::span<const Dimension> axes, std::uint64_t first)
    : axes_(axes), at_(axes.size()) {
  for (std::size_t i = 0; i < kInputCount; ++i) inputs_[i] = kInputs[i].value;
  for (std::size_t d = axes.size(); d-- > 0;) {
    const Axis& axis = axes[d].axis;
    // For axes of 2 and 3 values, first = 4 gives 4 % 3 = 1 on the last axis, then 4 / 3 = 1 on
    // the other.
    at_[d] = first % axis.count;
    first /= axis.count;
    if (axes[d].input != kNoInput) inputs_[axes[d].input] = axes[d].value(at_[d]);
  }
}

bool Grid_walk::next() {
  for (std::size_t d = axes_.size(); d-- > 0;) {
    const Dimension& dimension = axes_[d];
    if (++at_[d] == dimension.axis.count) at_[d] = 0;
    if (dimension.input != kNoInput) inputs_[dimension.input] = dimension.value(at_[d]);
    if (at_[d] != 0) return true;
  }
  return false;
}
