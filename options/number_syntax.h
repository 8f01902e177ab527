// The number syntax of the numeric options, and the conversion of an accepted text to binary64.
//
// The whole text must have one of these forms; nothing may stand before or after it:
//   infinity     [+-] "inf" | "infinity", any letter case           ±infinity
//   not-a-number "nan", any letter case, no sign                    a NaN
//   decimal      [+-] digits with at most one "." and at least one digit,
//                then optionally ("e"|"E") [+-] digits               5  5.  .5  1e6  1E+6
//   hexadecimal  [+-] ("0x"|"0X") hex digits with at most one "." and at least one digit,
//                then a required ("p"|"P") [+-] decimal digits       0x1.8p1 (= 3)
//   "_" may stand in a mantissa or an exponent only between two digits (hex digits in the
//   hexadecimal mantissa) or between "0x" and the first digit: 1_000, 0x_1p0. It changes nothing.
//
// Conversion: a decimal text gives the nearest binary64 to its exact value, ties to even, however
// many digits it has; a hexadecimal text is exact unless it has more significant bits than binary64
// holds, then it is rounded to nearest, ties to even. A magnitude too small rounds to the nearest
// subnormal or to a zero of the text's sign, which is no error. A magnitude that rounds above the
// largest finite value is rejected with the code Error_code::out_of_range, worded "value out of
// range"; every other rejected text with Error_code::number_syntax, worded "parse error" (the words
// the command line shows after the value).
#ifndef KARVESTO2INV_OPTIONS_NUMBER_SYNTAX_H_
#define KARVESTO2INV_OPTIONS_NUMBER_SYNTAX_H_

#include <cstdint>
#include <string_view>

#include "options/error.h"

struct Parsed_number {
  double value = 0;                    // meaningful only when code is Error_code::none
  Error_code code = Error_code::none;  // none, number_syntax or out_of_range

  // The rejection as an Error: the code and its words; no error when the text was accepted. Made
  // when asked, so that reading an accepted number, millions of times in a design file, builds no
  // text.
  Error error() const;
};

// What the grammar scanned in a finite decimal or hexadecimal text, for a reader that needs the
// exact value the text stands for rather than the nearest binary64: a decimal text stands for
// (negative ? -1 : 1) · M · 10^exponent, M the integer that the mantissa's digits spell.
struct Number_parts {
  bool negative = false;
  bool hexadecimal = false;   // then the exact value is the converted value itself
  std::string_view mantissa;  // decimal: the digits as written, with their "." and "_" if any
  std::int64_t exponent = 0;  // decimal: the power of ten of the mantissa's last digit, from an
                              // exponent read with saturation (it stops growing past ±10^15)
};

// Nothing depends on the locale. Allocates only when `text` holds a "_", for a copy without them.
// REQUIRES: text.size() < 2^28 (a command-line argument is at most 128 KiB; the sweep's cells are
// bounded far below).
Parsed_number parse_number(std::string_view text);

// The same acceptance, error and value for every text, and when the text has the decimal or the
// hexadecimal form (accepted, a zero included, or out of range) also its parts; `parts` is left
// alone for an infinity, a NaN and a syntax error. The parts point into `text`. REQUIRES: as
// above.
Parsed_number parse_number(std::string_view text, Number_parts& parts);

#endif  // KARVESTO2INV_OPTIONS_NUMBER_SYNTAX_H_
