// ICU's answer to the question of options/printable.h, by the same rule: c is U+0020, or ICU gives
// it the general category of a letter, mark, number, punctuation or symbol. Only the generator of
// the committed table (make_printable_table.cc) and the unit test that checks the table use it;
// the programs answer from the table and never link ICU.
#ifndef KARVESTO2INV_OPTIONS_PRINTABLE_ICU_H_
#define KARVESTO2INV_OPTIONS_PRINTABLE_ICU_H_

// REQUIRES: c <= U+10FFFF.
bool icu_is_printable(char32_t c);

// The ICU release and the Unicode version of its character properties: "ICU 72.1, Unicode 15.0".
const char* icu_versions();

#endif  // KARVESTO2INV_OPTIONS_PRINTABLE_ICU_H_
