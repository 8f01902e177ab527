// An error as a value: what a reader returns when it rejects its input, the one shape every
// reader of the programs uses (options, values, design files).
//
//   message   one line without its line feed, e.g. `invalid value "x" for flag -b: parse error`;
//             empty when the input was accepted
//   line      for a reader of a file: the 1-based line of the fault; 0 when the fault has no place
//   column    with `line`: the 1-based byte of that line where the offending cell begins
//
// An Error converts to true when it holds a fault:  if (Error e = read(...)) return report(e);
#ifndef KARVESTO2INV_OPTIONS_ERROR_H_
#define KARVESTO2INV_OPTIONS_ERROR_H_

#include <cstddef>
#include <string>
#include <utility>

struct Error {
  std::string message;
  std::size_t line = 0;
  std::size_t column = 0;

  Error() = default;
  explicit Error(std::string text, std::size_t at_line = 0, std::size_t at_column = 0)
      : message(std::move(text)), line(at_line), column(at_column) {}

  explicit operator bool() const { return !message.empty(); }
};

#endif  // KARVESTO2INV_OPTIONS_ERROR_H_
