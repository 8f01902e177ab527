// The option syntax shared by the programs: a scanner that walks the arguments one option at a
// time and hands each name and value to its caller, who converts and stores it.
//
// Syntax, argument by argument:
//   -name=value  --name=value   the value is everything after the first "=", possibly empty
//   -name value  --name value   the next argument is the value, whatever it holds
//   -name  --name               for a switch (declared so): an empty value
//   --                          consumed; ends the options, the rest is leftover
//   x  -  ""                    a non-option, a lone dash or an empty argument ends the options
//                               and stays, with everything after it, in the leftover list
// -h and -help (any dashes, any value), unless declared, are a help request. Errors, each ending
// the scan at once (the text is the `message` of the Flag):
//   "bad flag syntax: %s"                    the text after the dashes starts with "-" or "="
//   "flag provided but not defined: -%s"     an unknown name
//   "flag needs an argument: -%s"            a name without "=" as the last argument
// and, made by the caller with invalid_value() when it cannot convert a value:
//   "invalid value %q for flag -%s: %v"      %q is the value quoted by quote()
#ifndef KARVESTO2INV_OPTIONS_FLAGS_H_
#define KARVESTO2INV_OPTIONS_FLAGS_H_

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "model/inputs.h"
#include "options/error.h"

struct Flag {
  enum class Kind {
    option,        // a declared option: `index` into the names, `name`, `value`
    end,           // no more options; FlagScanner::leftovers() holds the rest
    help_request,  // -h or -help
    error,         // `message` says what is wrong; `index` the option it is about, or the
                   // number of names when it is about none
  };
  Kind kind = Kind::end;
  std::size_t index = 0;
  std::string_view name;
  std::string_view value;
  std::string message;
};

class FlagScanner {
 public:
  // REQUIRES: `args` and `names` outlive the scanner.
  // Names from index `switches` on are switches: given bare ("-name") they take no value and give
  // an empty one; "-name=value" still gives its value.
  FlagScanner(std::span<const char* const> args, std::span<const std::string_view> names,
              std::size_t switches = static_cast<std::size_t>(-1))
      : args_(args), names_(names), switches_(switches) {}

  // The next option, the end, a help request or an error. After the end, a help request or an
  // error, every further call gives the same kind again.
  Flag next();

  // The arguments that are not options, a tail of `args`. REQUIRES: next() gave Kind::end.
  std::span<const char* const> leftovers() const { return args_.subspan(next_); }

 private:
  std::span<const char* const> args_;
  std::span<const std::string_view> names_;
  std::size_t switches_;
  std::size_t next_ = 0;
  bool done_ = false;
  Flag last_;
};

// A whole command line scanned: ok (the leftovers are the arguments after the options), a help
// request, or the first error.
struct Scan {
  enum class Outcome { ok, help_request, error };
  static constexpr std::size_t kNoOption = static_cast<std::size_t>(-1);
  Outcome outcome = Outcome::ok;
  Error error;
  std::span<const char* const> leftovers;
  // The option an error is about (an index into the names): its value does not read, or it has
  // none; kNoOption for an unknown option, bad syntax, or no error.
  std::size_t concerns = kNoOption;
};

// Scans `args` to the end, handing each declared option to `take(const Flag&)`, which converts and
// stores its value and returns an Error to end the scan with.
template <class Take>
Scan scan_options(std::span<const char* const> args, std::span<const std::string_view> names,
                  Take take, std::size_t switches = static_cast<std::size_t>(-1)) {
  FlagScanner scanner(args, names, switches);
  for (;;) {
    Flag flag = scanner.next();
    switch (flag.kind) {
      case Flag::Kind::end:
        return {Scan::Outcome::ok, {}, scanner.leftovers()};
      case Flag::Kind::help_request:
        return {Scan::Outcome::help_request, {}, {}};
      case Flag::Kind::error:
        return {Scan::Outcome::error, Error(std::move(flag.message)), {},
                flag.index < names.size() ? flag.index : Scan::kNoOption};
      case Flag::Kind::option:
        break;
    }
    if (Error error = take(flag)) return {Scan::Outcome::error, std::move(error), {}, flag.index};
  }
}

// The option names of a program: the input table's, in its order, then the program's own.
template <std::size_t N>
constexpr std::array<std::string_view, kInputCount + N> option_names(
    const std::array<std::string_view, N>& own) {
  std::array<std::string_view, kInputCount + N> names{};
  for (std::size_t i = 0; i < kInputCount; ++i) names[i] = kInputs[i].name;
  for (std::size_t i = 0; i < N; ++i) names[kInputCount + i] = own[i];
  return names;
}

// One option of a usage listing.
struct FlagUsage {
  std::string_view name;
  std::string_view argument;      // what the value is: "float", "string", "FILE", ...
  std::string_view usage;
  std::string_view default_text;  // empty: no "(default ...)" suffix
};

// The option lines of a usage listing: the entries sorted byte-wise by name (digits before
// letters, a name before its own extensions), each as two lines
//   "  -<name> <argument>"             "  -<name>" for a switch, whose argument is empty
//   "    \t<usage>"                   followed by " (default <default_text>)" unless that is empty
// Sorts `entries` in place.
std::string usage_lines(std::span<FlagUsage> entries);

// The option lines of a program's usage listing: one per input of the input table, with
// `argument`, its usage text and its default by the number rule of the report (a default of 0 is
// not shown), and the program's `own` options, all sorted as usage_lines() sorts them.
std::string input_usage_lines(std::string_view argument, std::span<const FlagUsage> own);

// "invalid value %q for flag -%s: %v" with `value` quoted, `name` and `word`.
std::string invalid_value(std::string_view value, std::string_view name, std::string_view word);

// The same message with the value already shown as the caller shows values (quoted, and perhaps
// cut, as karvesto2inv-sweep does).
std::string invalid_shown_value(std::string_view shown, std::string_view name,
                                std::string_view word);

#endif  // KARVESTO2INV_OPTIONS_FLAGS_H_
