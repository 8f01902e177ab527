// The texts the command line shows besides its error messages: the usage listing and the help text.
//
// Usage listing, on standard error after every error message and alone on -h/-help:
//   Usage of <program>:
//     -a float
//       \t<usage text> (default 0.5625)        (four blanks, then a tab)
//   ... one such pair per option, sorted byte-wise by name; `doc` is "string" and, its default
//   being empty, has no "(default ...)" suffix. The defaults are always the declared ones,
//   rendered by the number rule of the report.
//
// Help text: the short note on the circuit that -doc ? and -doc=т print instead of the report,
// 377 bytes in nine lines (written with one more line feed).
#ifndef KARVESTO2INV_CONSOLE_USAGE_H_
#define KARVESTO2INV_CONSOLE_USAGE_H_

#include <string>
#include <string_view>

std::string usage_listing(std::string_view program_name);

// True when the value of `doc` asks for the help text: exactly "?" or exactly "т" (U+0442).
bool is_help_switch(std::string_view doc);

extern const std::string_view kHelpText;

#endif  // KARVESTO2INV_CONSOLE_USAGE_H_
