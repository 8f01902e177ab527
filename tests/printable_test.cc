// The table of printable code points that the WebAssembly build uses must answer exactly as ICU
// does in the programs, for every code point.
#include <gtest/gtest.h>

#include <cstdint>

#include "options/printable.h"
#include "options/printable_ranges.h"

namespace {

constexpr char32_t kPrintableStarts[] = {
#include "printable_ranges.inc"
};

TEST(PrintableTable, AnswersAsIcuForEveryCodePoint) {
  std::uint32_t differences = 0;
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    if (in_printable_ranges(kPrintableStarts, c) != is_printable(c)) {
      if (++differences <= 10) ADD_FAILURE() << "U+" << std::hex << static_cast<std::uint32_t>(c);
    }
  }
  EXPECT_EQ(differences, 0u);
}

TEST(PrintableTable, KnowsTheBlanksAndCyrillic) {
  EXPECT_TRUE(in_printable_ranges(kPrintableStarts, U' '));
  EXPECT_FALSE(in_printable_ranges(kPrintableStarts, U'\u00a0'));
  EXPECT_TRUE(in_printable_ranges(kPrintableStarts, U'ж'));
  EXPECT_FALSE(in_printable_ranges(kPrintableStarts, 0x10FFFF));
  EXPECT_FALSE(in_printable_ranges(kPrintableStarts, 0x7F));
}

}  // namespace
