// Which characters quote() shows unchanged: a Unicode letter, mark, number, punctuation or symbol
// (by the general category), or the ASCII blank U+0020. Every other blank, the controls, format
// characters, surrogates, private use, noncharacters and unassigned code points are not printable.
//
// Two builds answer the same: the programs ask ICU's character properties (printable_icu.cc); the
// WebAssembly build, which has no ICU, looks the code point up in a table of ranges generated from
// that same ICU when it is built (printable_table.cc, printable_ranges.h).
#ifndef KARVESTO2INV_OPTIONS_PRINTABLE_H_
#define KARVESTO2INV_OPTIONS_PRINTABLE_H_

// REQUIRES: c <= U+10FFFF.
bool is_printable(char32_t c);

#endif  // KARVESTO2INV_OPTIONS_PRINTABLE_H_
