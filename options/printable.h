// Which characters quote() shows unchanged: a Unicode letter, mark, number, punctuation or symbol
// (by the general category), or the ASCII blank U+0020. Every other blank, the controls, format
// characters, surrogates, private use, noncharacters and unassigned code points are not printable.
//
// Every build, native and WebAssembly, answers from one committed table of code-point ranges,
// options/printable_table.inc, generated from ICU's character properties by
// make_printable_table.cc; no build needs ICU (options/printable.cmake tells how to regenerate and
// check the table where ICU is installed).
#ifndef KARVESTO2INV_OPTIONS_PRINTABLE_H_
#define KARVESTO2INV_OPTIONS_PRINTABLE_H_

// REQUIRES: c <= U+10FFFF.
bool is_printable(char32_t c);

#endif  // KARVESTO2INV_OPTIONS_PRINTABLE_H_
