#include <algorithm>
#include <iterator>

#include "options/printable.h"

namespace {

// The code points where printability changes, ascending; see the head of the included file.
constexpr char32_t kPrintableStarts[] = {
#include "options/printable_table.inc"
};

static_assert(std::is_sorted(std::begin(kPrintableStarts), std::end(kPrintableStarts)));

}  // namespace

// c is printable exactly when an odd number of range starts are <= c.
bool is_printable(char32_t c) {
  const auto after = std::upper_bound(std::begin(kPrintableStarts), std::end(kPrintableStarts), c);
  return (after - std::begin(kPrintableStarts)) % 2 == 1;
}
