// Writes the table of printable code points, options/printable_table.inc, to standard output: a
// comment that describes it, then the code points U+0000..U+10FFFF where ICU's answer to
// icu_is_printable() changes, eight to a line, as the body of a C++ array initializer. Same ICU,
// same bytes. The target printable_table runs it (options/printable.cmake).
#include <cstdio>

#include "options/printable_icu.h"

int main() {
  std::printf(
      "// The printable code points of options/printable.h, as the body of a C++ array "
      "initializer:\n"
      "// the code points where printability changes, ascending, eight to a line. The first entry\n"
      "// starts a printable range, the second a range that is not printable, and so on; "
      "everything\n"
      "// below the first entry is not printable, and so is everything from the last entry on "
      "when\n"
      "// the count is even. So c is printable exactly when an odd number of entries are <= c.\n"
      "//\n"
      "// Generated from %s by options/make_printable_table.cc; do not edit.\n"
      "// Regenerate with `cmake --build build/debug --target printable_table`.\n",
      icu_versions());
  bool printable = false;
  int in_line = 0;
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    if (icu_is_printable(c) == printable) continue;
    printable = !printable;
    std::printf("0x%05X,%s", static_cast<unsigned>(c), ++in_line % 8 == 0 ? "\n" : " ");
  }
  std::printf("\n");
  return std::ferror(stdout) ? 1 : 0;
}
