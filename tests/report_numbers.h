// karvesto2inv's report read back into its numbers, as the texts the report prints them with:
//   inputs    the echo: each line "   <value> <label>" after "Входные данные:" and its empty line,
//             up to the next empty line
//   results   every later number, in report order: the value lines "<value> <unit> -- <meaning>"
//             and the winding lines "<mark>= <value>", up to the closing line "Тюв ..."
//   check     "supply" or "current" when a limit-check line "  !!! max ..." is printed, else "ok"
// A text without the echo's heading, such as a section of the report alone, has no inputs and
// its results are read from its first line.
#ifndef KARVESTO2INV_TESTS_REPORT_NUMBERS_H_
#define KARVESTO2INV_TESTS_REPORT_NUMBERS_H_

#include <string>
#include <vector>

struct Report_numbers {
  std::vector<std::string> inputs, results;
  std::string check = "ok";
};

// REQUIRES: `text` ends in a line feed.
Report_numbers read_report(const std::string& text);

#endif  // KARVESTO2INV_TESTS_REPORT_NUMBERS_H_
