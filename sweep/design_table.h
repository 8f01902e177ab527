// The designs of a CSV file (-in FILE): a header line of input names, then one design a line,
// read as they are needed, with memory that does not grow with the file.
//
// The text is CSV as RFC 4180 has it: cells separated by ",", a cell in double quotes may hold
// commas, line ends and doubled quotes ("" for one "); lines end in LF or CR LF, the last one may
// lack its line end, and empty lines at the very end are no designs; a UTF-8 byte order mark at
// the very start is skipped. The header names any subset of the inputs (model/inputs.h),
// each at most once, in any order; every further line has exactly as many cells, each one number
// in the syntax of options/number_syntax.h. A file that is only a header holds no designs.
//
// Bounds, checked as the bytes arrive: a cell holds at most kMaxCellBytes bytes (its text, without
// its quotes, a doubled quote counting one), a line at most kMaxLineBytes (without its line end).
// A number needs far fewer (about 770 digits write out any binary64 exactly), and a line of such
// cells for every input fits.
//
// Errors carry the line (1-based, counting every line end, also those inside quotes) and the
// column: the byte of that line, 1-based, where the cell in which the fault was found begins (its
// opening quote for a quoted cell; after the byte order mark on line 1); for a line with too few
// cells, where the line ends, which is where the missing cell would begin. A line with too many
// cells is rejected at its first cell beyond the header's count, before the rest is read.
#ifndef KARVESTO2INV_SWEEP_DESIGN_TABLE_H_
#define KARVESTO2INV_SWEEP_DESIGN_TABLE_H_

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/inputs.h"
#include "options/error.h"
#include "sweep/input_file.h"

inline constexpr std::size_t kMaxCellBytes = 4096;
// At least 64 KiB, and always a line of as many quoted cells of the most bytes as there are inputs,
// with their commas.
inline constexpr std::size_t kMaxLineBytes = std::max<std::size_t>(
    65536, karvesto::kInputCount*(kMaxCellBytes + 2) + karvesto::kInputCount - 1);

class Design_reader {
 public:
  // REQUIRES: `file` outlives the reader and nothing has been read from it.
  explicit Design_reader(Input_file& file) : file_(file) {}

  // Reads the header line. REQUIRES: called once, first.
  Error read_header();

  // The inputs the columns set: column c sets kInputs[inputs()[c]].
  const std::vector<std::size_t>& inputs() const { return inputs_; }

  // Reads the next design: `values` gets inputs().size() values; `more` is false at the end of
  // the designs, when `values` is left alone. REQUIRES: read_header() accepted the header.
  Error next(double* values, bool& more);

  // The line the next design starts on (the end of the file after the last one).
  std::uint64_t line() const { return line_; }

 private:
  // Where a cell begins, and once it is read, how it ended; its text is in text_.
  struct Cell {
    std::uint64_t line = 0, column = 0;
    bool quoted = false;
    bool last = false;                           // the line ends after it
    std::uint64_t end_line = 0, end_column = 0;  // where the line ends, when `last`
  };

  bool refill();
  std::uint64_t column() const { return offset_ - line_start_ + 1; }
  Error read_cell(Cell& cell);
  Error read_unquoted(Cell& cell);
  Error read_quoted(Cell& cell);
  void mark_last(Cell& cell) const;
  Error end_of_file(Cell& cell) const;
  Error end_line(Cell& cell, const char* fault);
  Error advance(std::size_t bytes, const Cell& cell);
  Error take(std::size_t bytes, const Cell& cell);
  Error at_cell(const Cell& cell, std::string message) const;

  Input_file& file_;
  std::vector<std::size_t> inputs_;
  std::string_view chunk_;    // what is left of the last read
  std::string_view pending_;  // what comes after chunk_ before the next read
  Error read_error_;          // a failed read, which ends the bytes
  bool ended_ = false;        // the file has no more bytes
  std::string head_;          // the first bytes, gathered to look for the byte order mark
  std::string text_;          // the current cell's text
  std::uint64_t offset_ = 0;  // of the next byte, in the file
  std::uint64_t line_ = 1;
  std::uint64_t line_start_ = 0;
  std::uint64_t empty_lines_ = 0;  // empty lines read but not yet known to be the last ones
  std::uint64_t first_empty_ = 0;  // the first of them
};

#endif  // KARVESTO2INV_SWEEP_DESIGN_TABLE_H_
