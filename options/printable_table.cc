#include "options/printable.h"

#include "options/printable_ranges.h"

namespace {

constexpr char32_t kPrintableStarts[] = {
#include "printable_ranges.inc"
};

}  // namespace

bool is_printable(char32_t c) { return in_printable_ranges(kPrintableStarts, c); }
