// One column of a table of rows (the input, results and build tables) as an array of its own,
// made while compiling. A program that reads only some columns at run time reads them through
// such arrays, and so carries (and relocates at start-up) only those columns, not every text of
// every row.
#ifndef KARVESTO2INV_MODEL_TABLE_COLUMN_H_
#define KARVESTO2INV_MODEL_TABLE_COLUMN_H_

#include <array>
#include <cstddef>

namespace karvesto {

template <class Row, std::size_t N, class T>
consteval std::array<T, N> table_column(const std::array<Row, N>& table, T Row::*column) {
  std::array<T, N> values{};
  for (std::size_t i = 0; i < N; ++i) values[i] = table[i].*column;
  return values;
}

}  // namespace karvesto

#endif  // KARVESTO2INV_MODEL_TABLE_COLUMN_H_
