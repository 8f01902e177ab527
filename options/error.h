// An error as a value: what a reader returns when it rejects its input, the one shape every
// reader of the programs uses (options, values, design files).
//
//   code      what kind of fault it is (Error_code below); Error_code::none when the input was
//             accepted. A caller that acts on a kind of fault asks the code, never the message
//   message   one line without its line feed, e.g. `invalid value "x" for flag -b: parse error`;
//             empty when the input was accepted
//   line      for a reader of a file: the 1-based line of the fault; 0 when the fault has no place
//   column    with `line`: the 1-based byte of that line where the offending cell begins
//
// An Error converts to true when it holds a fault:  if (Error e = read(...)) return report(e);
// Error(message) is a fault of the code Error_code::invalid, or none when the message is empty.
#ifndef KARVESTO2INV_OPTIONS_ERROR_H_
#define KARVESTO2INV_OPTIONS_ERROR_H_

#include <cstddef>
#include <string>
#include <utility>

enum class Error_code {
  none,                 // accepted
  invalid,              // a value, cell or file that its reader rejects
  bad_option_syntax,    // an argument that starts like an option but is none ("---b", "-=1")
  unknown_option,       // an option name the program does not declare
  missing_value,        // an option that takes a value, last and without "="
  repeated_option,      // an option given twice where once is the rule
  unexpected_argument,  // an argument after the options where the program takes none
  conflict,             // two options that exclude each other
  number_syntax,        // a text that is not a number of its reader's syntax ("x", "1,5")
  out_of_range,         // a number beyond what its reader takes ("1e999"; a count above its bound)
  cannot_read,          // a file that cannot be opened or read (the message gives the reason)
};

struct Error {
  Error_code code = Error_code::none;
  std::string message;
  std::size_t line = 0;
  std::size_t column = 0;

  Error() = default;
  explicit Error(std::string text, std::size_t at_line = 0, std::size_t at_column = 0)
      : code(text.empty() ? Error_code::none : Error_code::invalid),
        message(std::move(text)),
        line(at_line),
        column(at_column) {}
  Error(Error_code kind, std::string text, std::size_t at_line = 0, std::size_t at_column = 0)
      : code(kind), message(std::move(text)), line(at_line), column(at_column) {}

  explicit operator bool() const { return code != Error_code::none; }
};

#endif  // KARVESTO2INV_OPTIONS_ERROR_H_
