// Whether a character prints comes from the committed table options/printable_table.inc. Where ICU
// was found when the build was configured, the table must answer as ICU does for every code point;
// without ICU that comparison is skipped and says so.
#include "options/printable.h"

#include <gtest/gtest.h>

#include <cstdint>
#if KARVESTO_PRINTABLE_ICU
#include "options/printable_icu.h"
#endif

namespace {

TEST(Printable, KnowsBlanksControlsAndLetters) {
  struct Case {
    char32_t c;
    bool printable;
  };
  const Case cases[] = {
      {U' ', true},    {U'~', true},    {U'ж', true},     {U'€', true},      {0x1F600, true},
      {0x0301, true},  {0x00, false},   {0x1F, false},    {0x7F, false},     {0x85, false},
      {0xA0, false},   {0x2028, false}, {0x3000, false},  {0xFEFF, false},   {0xD800, false},
      {0xE000, false}, {0xFFFF, false}, {0xE0001, false}, {0x10FFFF, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(is_printable(c.c), c.printable)
        << "U+" << std::hex << static_cast<std::uint32_t>(c.c);
  }
}

#if KARVESTO_PRINTABLE_ICU
TEST(Printable, AnswersAsIcuForEveryCodePoint) {
  std::uint32_t differences = 0;
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    if (is_printable(c) != icu_is_printable(c) && ++differences <= 10) {
      ADD_FAILURE() << "U+" << std::hex << static_cast<std::uint32_t>(c);
    }
  }
  EXPECT_EQ(differences, 0u) << "options/printable_table.inc is not what " << icu_versions()
                             << " gives: regenerate it with `cmake --build build/debug --target "
                                "printable_table`, read the diff and commit it";
}
#else
TEST(Printable, AnswersAsIcuForEveryCodePoint) {
  GTEST_SKIP() << "left out: ICU (libicu-dev) was not found when this build was configured, so "
                  "options/printable_table.inc was not compared with it";
}
#endif

}  // namespace
