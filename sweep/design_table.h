// The designs of a CSV file (-in FILE): a header line of input names, then one design a line.
//
// The text is CSV as RFC 4180 has it: cells separated by ",", a cell in double quotes may hold
// commas, line ends and doubled quotes ("" for one "); lines end in LF or CR LF, the last one may
// lack its line end; a UTF-8 byte order mark at the very start is skipped. The header names any
// subset of the fifteen inputs (model/inputs.h), each at most once, in any order; every further
// line has exactly as many cells, each one number in the syntax of options/number_syntax.h.
// A file that is only a header holds no designs.
//
// Errors carry the line (1-based, counting every line end, also those inside quotes) and the
// column: the byte of that line, 1-based, where the offending cell begins (its opening quote for a
// quoted cell; after the byte order mark on line 1); for a line with too few cells, where the line
// ends.
#ifndef KARVESTO2INV_SWEEP_DESIGN_TABLE_H_
#define KARVESTO2INV_SWEEP_DESIGN_TABLE_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct DesignTable {
  std::vector<std::size_t> inputs;  // column c sets kInputs[inputs[c]]
  std::vector<double> values;       // row after row, inputs.size() values each

  std::size_t rows() const { return inputs.empty() ? 0 : values.size() / inputs.size(); }
};

struct DesignTableOutcome {
  DesignTable table;
  std::size_t line = 0;  // with `column`, where the error is; 0 when accepted
  std::size_t column = 0;
  std::string error;     // empty when accepted
};

DesignTableOutcome read_design_table(std::string_view text);

#endif  // KARVESTO2INV_SWEEP_DESIGN_TABLE_H_
