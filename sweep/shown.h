// How the sweep shows a text it was given (an option, a value, a file name, a cell) in a message:
// always on one line, without a control byte or an escape sequence, and never longer than a few
// hundred bytes however long the text is.
//
//   value   quoted by options/quote.h:        invalid value "1,x" for flag -b
//           longer than 64 bytes: its first 64 bytes (fewer, to end on a whole UTF-8 character),
//           quoted, then "..." and the whole length:
//                                              "1111111111...1111"... (10000 bytes)
//   name    a file or option name: bare when it is not empty and every byte shows as itself in
//           quotes (no quote, backslash, control or other escaped byte), else shown as a value:
//                                              cannot read designs.csv   cannot read ""
//   start   the first bytes of a text that goes on beyond what was read, quoted, then "...":
//                                              "0x10000000000000000"...
#ifndef KARVESTO2INV_SWEEP_SHOWN_H_
#define KARVESTO2INV_SWEEP_SHOWN_H_

#include <cstddef>
#include <string>
#include <string_view>

// The most bytes of a text that a message shows.
inline constexpr std::size_t kShownBytes = 64;

std::string shown_value(std::string_view text);
std::string shown_name(std::string_view text);
std::string shown_start(std::string_view text);

#endif  // KARVESTO2INV_SWEEP_SHOWN_H_
