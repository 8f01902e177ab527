// The table of printable code points that the WebAssembly build uses instead of ICU: a sorted
// list of the code points where printability changes. The first entry starts a printable range,
// the second a range that is not printable, and so on; everything below the first entry and from
// the last entry of an odd-length list on is not printable. So c is printable exactly when an odd
// number of entries are <= c.
//
// make_printable_ranges writes the list, as the body of a C++ array initializer, from the very
// predicate the programs use (printable_icu.cc); a unit test compares the two for every code point.
#ifndef KARVESTO2INV_OPTIONS_PRINTABLE_RANGES_H_
#define KARVESTO2INV_OPTIONS_PRINTABLE_RANGES_H_

#include <algorithm>
#include <span>

// REQUIRES: `starts` is sorted ascending.
constexpr bool in_printable_ranges(std::span<const char32_t> starts, char32_t c) {
  return (std::upper_bound(starts.begin(), starts.end(), c) - starts.begin()) % 2 == 1;
}

#endif  // KARVESTO2INV_OPTIONS_PRINTABLE_RANGES_H_
