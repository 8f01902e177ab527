// The option syntax shared by the programs: a scanner that walks the arguments one option at a
// time and hands each name and value to its caller, who converts and stores it.
//
// Syntax, argument by argument:
//   -name=value  --name=value   the value is everything after the first "=", possibly empty
//   -name value  --name value   the next argument is the value, whatever it holds
//   -name  --name               for a switch (declared so): no value
//   --                          consumed; ends the options, the rest is leftover
//   x  -  ""                    a non-option, a lone dash or an empty argument ends the options
//                               and stays, with everything after it, in the leftover list
// -h and -help (any dashes, any value), unless declared, are a help request. Errors, each ending
// the scan at once, are handed as their parts (the code and the name or argument they are about)
// and worded by scanner_message():
//   Error_code::bad_option_syntax  "bad flag syntax: %s"     the text after the dashes starts with
//                                                           "-" or "="; %s the whole argument
//   Error_code::unknown_option     "flag provided but not defined: -%s"     an unknown name
//   Error_code::missing_value      "flag needs an argument: -%s"   a name without "=" that takes a
//                                                           value, as the last argument
// and, made by the caller (options/option_table.h) when it cannot convert a value:
//   "invalid value %q for flag -%s: %v"      %q is the value quoted by quote(), or shown as the
//                                            program shows values
#ifndef KARVESTO2INV_OPTIONS_FLAGS_H_
#define KARVESTO2INV_OPTIONS_FLAGS_H_

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "options/error.h"

// A name the scanner knows, and whether it is a switch, which takes no value of its own.
struct Option_name {
  std::string_view name;
  bool is_switch = false;
};

struct Flag {
  enum class Kind {
    option,        // a declared option: `option`, `name`, `value`, `has_value`
    end,           // no more options; Flag_scanner::leftovers() holds the rest
    help_request,  // -h or -help
    error,         // `error` says what is wrong, `name` what it is about; `option` the option it
                   // concerns, if any
  };
  Kind kind = Kind::end;
  std::optional<std::size_t> option;  // an index into the names
  std::string_view name;   // the name as given; with Error_code::bad_option_syntax the argument
  std::string_view value;  // empty for a switch given bare
  bool has_value = false;  // a value was given: "=value", or the next argument
  // With has_value: the index in the arguments of the one that holds the value.
  std::size_t argument = 0;
  Error_code error = Error_code::none;
};

class Flag_scanner {
 public:
  // REQUIRES: `args` and `names` outlive the scanner.
  Flag_scanner(std::span<const char* const> args, std::span<const Option_name> names)
      : args_(args), names_(names) {}

  // The next option, the end, a help request or an error. After the end, a help request or an
  // error, every further call gives the same kind again.
  Flag next();

  // The arguments that are not options, a tail of `args`. REQUIRES: next() gave Kind::end.
  std::span<const char* const> leftovers() const { return args_.subspan(next_); }

 private:
  std::span<const char* const> args_;
  std::span<const Option_name> names_;
  std::size_t next_ = 0;
  bool done_ = false;
  Flag last_;
};

// The message of a scanner's error `flag` (Kind::error), the name or argument it is about shown
// by `show` (the program's way of showing a text in a message; as it is when null).
using Show_text = std::string (*)(std::string_view);
std::string scanner_message(const Flag& flag, Show_text show = nullptr);

// A whole command line scanned: ok (the leftovers are the arguments after the options), a help
// request, or the first error.
struct Scan {
  enum class Outcome { ok, help_request, error };
  Outcome outcome = Outcome::ok;
  Error error;
  std::span<const char* const> leftovers;
  // The option an error is about (an index into the names): its value does not read, or it has
  // none; empty for an unknown option, bad syntax, an error about no option, or no error.
  std::optional<std::size_t> concerns;
};

// One option of a usage listing.
struct Flag_usage {
  std::string_view name;
  std::string_view argument;  // what the value is: "float", "string", "FILE", ...
  std::string_view usage;
  std::string_view default_text;  // empty: no "(default ...)" suffix
};

// The option lines of a usage listing: the entries sorted byte-wise by name (digits before
// letters, a name before its own extensions), each as two lines
//   "  -<name> <argument>"             "  -<name>" for a switch, whose argument is empty
//   "    \t<usage>"                   followed by " (default <default_text>)" unless that is empty
// Sorts `entries` in place.
std::string usage_lines(std::span<Flag_usage> entries);

// "invalid value %q for flag -%s: %v" with `value` quoted, `name` and `word`.
std::string invalid_value(std::string_view value, std::string_view name, std::string_view word);

// The same message with the value already shown as the caller shows values (quoted, and perhaps
// cut, as karvesto2inv-sweep does).
std::string invalid_shown_value(std::string_view shown, std::string_view name,
                                std::string_view word);

#endif  // KARVESTO2INV_OPTIONS_FLAGS_H_
