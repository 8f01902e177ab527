/*
 * Tests a character's ICU general category against a bit mask of the printable ones.
 */
#include "options/printable_icu.h"

#include <unicode/uchar.h>
#include <unicode/uvernum.h>

#include <cstdint>

bool icu_is_printable(char32_t c) {
  constexpr std::uint32_t kPrintableCategories =
      U_GC_L_MASK | U_GC_M_MASK | U_GC_N_MASK | U_GC_P_MASK | U_GC_S_MASK;
  // U+0020 is a space separator, outside the mask, so it needs its own test.
  return c == ' ' || (U_MASK(u_charType(static_cast<UChar32>(c))) & kPrintableCategories) != 0;
}

const char* icu_versions() { return "ICU " U_ICU_VERSION ", Unicode " U_UNICODE_VERSION; }
