// Writes the table of printable code points (see options/printable_ranges.h) to standard output:
// the code points U+0000..U+10FFFF where is_printable() changes its answer, eight to a line, as
// the body of a C++ array initializer. Same ICU, same bytes.
#include <cstdio>

#include "options/printable.h"

int main() {
  bool printable = false;
  int in_line = 0;
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    if (is_printable(c) == printable) continue;
    printable = !printable;
    std::printf("0x%05X,%s", static_cast<unsigned>(c), ++in_line % 8 == 0 ? "\n" : " ");
  }
  std::printf("\n");
  return std::ferror(stdout) ? 1 : 0;
}
