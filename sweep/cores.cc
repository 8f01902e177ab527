#include "sweep/cores.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

#include "model/ring_catalogue.h"
#include "options/number_syntax.h"
#include "sweep/shown.h"

namespace {

// Reads "OD/ID/H" into `ring`. Returns NumberError::syntax when the item is not three numbers
// between two slashes, NumberError::out_of_range when one of them is too large.
NumberError typed_ring(std::string_view item, Ring_core& ring) {
  std::array<double, 3> sizes{};
  std::size_t begin = 0;
  for (std::size_t k = 0; k < 3; ++k) {
    const std::size_t end = k < 2 ? item.find('/', begin) : item.size();
    if (end == std::string_view::npos) return NumberError::syntax;
    const ParsedNumber number = parse_number(item.substr(begin, end - begin));
    if (number.error != NumberError::none) return number.error;
    sizes[k] = number.value;
    begin = end + 1;
  }
  ring = {item, sizes[0], sizes[1], sizes[2]};
  return NumberError::none;
}

}  // namespace

Error read_cores(std::string_view text, std::vector<Ring_core>& rings) {
  for (std::size_t begin = 0;;) {
    const std::size_t comma = std::min(text.find(',', begin), text.size());
    const std::string_view item = text.substr(begin, comma - begin);
    if (item.empty()) return Error("empty item");
    if (item == "all") {
      rings.insert(rings.end(), kRingCatalogue.begin(), kRingCatalogue.end());
    } else if (const Ring_core* named = find_ring(item)) {
      rings.push_back(*named);
    } else {
      Ring_core ring{};
      switch (typed_ring(item, ring)) {
        case NumberError::none:
          rings.push_back(ring);
          break;
        case NumberError::out_of_range:
          return Error("OD/ID/H: value out of range");
        case NumberError::syntax:
          return Error(shown_value(item) + " is neither a ring of the catalogue nor OD/ID/H");
      }
    }
    if (comma == text.size()) return {};
    begin = comma + 1;
  }
}
