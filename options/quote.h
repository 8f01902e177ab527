// Quoting of an argument for an error message: the text in double quotes with escapes, so that any
// bytes at all, controls and broken UTF-8 included, show unambiguously on one line.
//
//   a double quote, a backslash      \" and \\ (a backslash before each)
//   BEL BS FF LF CR TAB VT           \a \b \f \n \r \t \v
//   other characters below U+0020    \xHH
//   a byte that is not part of a valid UTF-8 sequence (overlong forms, encoded surrogates, values
//   above U+10FFFF, stray continuation bytes, truncated sequences)
//                                    \xHH, one byte at a time
//   other non-printable characters   \uHHHH up to U+FFFF (DEL is \u007f), \UHHHHHHHH above
//   printable characters             unchanged
// Hexadecimal digits are lower case. Printable means a Unicode letter, mark, number, punctuation
// or symbol (by the general category), or the ASCII blank U+0020; other blanks such as U+00A0 are
// escaped, Cyrillic text is not.
//
// The result is valid UTF-8 without a byte below 0x20 or DEL, and reads back to exactly the input.
// It is built in one pass, in a string reserved once for the worst case of six bytes per input
// byte.
#ifndef KARVESTO2INV_OPTIONS_QUOTE_H_
#define KARVESTO2INV_OPTIONS_QUOTE_H_

#include <string>
#include <string_view>

std::string quote(std::string_view bytes);

#endif  // KARVESTO2INV_OPTIONS_QUOTE_H_
