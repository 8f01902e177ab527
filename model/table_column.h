// The tables of rows (the input, results and build tables) read while compiling: one column as an
// array of its own, and the row of a name. A program that reads only some columns at run time
// reads them through such arrays, and so carries (and relocates at start-up) only those columns,
// not every text of every row.
#ifndef KARVESTO2INV_MODEL_TABLE_COLUMN_H_
#define KARVESTO2INV_MODEL_TABLE_COLUMN_H_

#include <array>
#include <cstddef>
#include <iterator>
#include <string_view>

namespace karvesto {

template <class Row, std::size_t N, class T>
consteval std::array<T, N> table_column(const std::array<Row, N>& table, T Row::*column) {
  std::array<T, N> values{};
  for (std::size_t i = 0; i < N; ++i) values[i] = table[i].*column;
  return values;
}

// Not constexpr: the end of row_named() when no row has the name, which no constant expression
// reaches.
inline std::size_t no_row_has_that_name(std::size_t rows) { return rows; }

// The index of the first row of `table` whose `name` is `name`. A name no row has does not
// compile in a constant expression; at run time it gives the number of rows.
template <class Table>
constexpr std::size_t row_named(const Table& table, std::string_view name) {
  for (std::size_t i = 0; i < std::size(table); ++i) {
    if (table[i].name == name) return i;
  }
  return no_row_has_that_name(std::size(table));
}

}  // namespace karvesto

#endif  // KARVESTO2INV_MODEL_TABLE_COLUMN_H_
