// The table the sweep writes: its columns and the text of one row.
//
// Columns (sweep/columns.h), by default all of these in this order: the inputs (model/inputs.h),
// the results (model/results.h), then `check`: "supply", "current" or "ok", the first limit check
// the design fails (Karvesto_invertor::limit). Then, only when asked for (-build, or by name), the
// build columns (model/construction/build_results.h): whole turns, voltages as built, standard
// wires and parts, the ring, its fill and the flag; a build cell without an answer is "none" (JSON
// null). A table may instead hold any columns, each once, in any order (-columns). Every result is
// computed for every row, whatever the check says, and every number is written by the number rule
// of the report (report/format_number.h), so a cell is exactly what karvesto2inv prints for that
// number.
//
//   csv    a header line of the column names, then one line a row: cells separated by ",",
//          LF line ends; nothing quoted but a ring's name with a comma (a decimal comma, as
//          "К16х10х4,5"), in double quotes; no cell holds a quote or a line end
//   jsonl  no header; one JSON object a row with the column names as keys in column order:
//          finite numbers as JSON numbers (the number rule's text is one: "1e+06", "-0", "0.5"),
//          "+Inf", "-Inf", "NaN" and the check as JSON strings
#ifndef KARVESTO2INV_SWEEP_ROWS_H_
#define KARVESTO2INV_SWEEP_ROWS_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/construction/conditions.h"
#include "model/construction/construction.h"
#include "model/inputs.h"
#include "model/materials/ring_core.h"
#include "options/error.h"
#include "report/format_number.h"

// spice is not a table: the netlist of one design (sweep/netlist.h), which sweep/run.h writes.
enum class Table_format { csv, jsonl, spice };

// The columns of a table, each an index into the full list above (column_place()).
using Columns = std::vector<std::size_t>;

// Every column of the default table, in the order above.
Columns all_columns();

// Whether `columns` holds a build column.
bool has_build_column(const Columns& columns);

// Appends the build columns that `columns` lacks, in the build table's order.
void add_build_columns(Columns& columns);

// The columns named in `list`, "A,B,C", in that order. The error, without a place: an empty list
// or name, an unknown name, a name given twice.
Error read_columns(std::string_view list, Columns& columns);

// The conditions with the ferrite `material`, when one is named.
karvesto::Conditions of_material(karvesto::Conditions conditions, std::string_view material);

// The header line of `format` with its line feed; empty but for csv.
std::string table_header(Table_format format, const Columns& columns);

// Rows waiting to be written out: bytes that grow to give any row the room it asks for, and keep
// their storage when cleared.
class Row_block {
 public:
  std::string_view bytes() const { return {storage_.data(), size_}; }
  std::size_t size() const { return size_; }
  void clear() { size_ = 0; }

  // Room for `bytes` more bytes after those held: where to write them, then commit() the end.
  char* room(std::size_t bytes) {
    if (storage_.size() - size_ < bytes) storage_.resize(size_ + bytes);
    return storage_.data() + size_;
  }
  // Holds the bytes written up to `end`. REQUIRES: `end` lies within the last room() given.
  void commit(const char* end) { size_ = static_cast<std::size_t>(end - storage_.data()); }

 private:
  std::string storage_;
  std::size_t size_ = 0;
};

class Row_writer {
 public:
  // REQUIRES: `columns` is not empty.
  Row_writer(Table_format format, Columns columns, const karvesto::Conditions& conditions = {});

  // The most bytes one row of these columns takes, its line feed included.
  std::size_t max_row_bytes() const { return max_row_bytes_; }

  // Computes the design of `inputs` (on `ring`, when one is given: its section is already the
  // input a; of the ferrite `material`, when one is named, else of the conditions') and adds its
  // row with its line feed to `out`.
  void write(Row_block& out, const std::array<double, karvesto::kInputCount>& inputs,
             const karvesto::Ring_core* ring = nullptr, std::string_view material = {});

 private:
  Table_format format_;
  Columns columns_;
  karvesto::Conditions conditions_;
  bool build_ = false;  // a build column is asked for: on_the_bench() each design
  std::size_t max_row_bytes_;
  // The text of each number cell, by its position in the row, rendered again only when the
  // number's bits change (in a grid most cells repeat the row before's).
  struct Cell_text {
    std::uint64_t bits;
    Number_text text;
  };
  std::vector<Cell_text> texts_;
};

#endif  // KARVESTO2INV_SWEEP_ROWS_H_
