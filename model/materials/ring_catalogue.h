// The catalogue of standard ring cores: 434 rows of a name and the outer diameter, inner diameter
// and height in millimetres, in the order of data/ring-cores.csv (the file it is compiled from
// while building; see model/materials/make_ring_catalogue.cmake). A name gives the nominal size;
// the numbers are the smallest of the maker's tolerance band where it gives one. The sizes come
// from the OpenMagnetics MAS data set under the Apache License 2.0 (NOTICE). Every name follows
// its ring's sizes and is unique, made so where the rows are generated: eight names of the file
// contradict their sizes (they swap ID and H, "T 104/20/80" for a ring 104 × 80 × 20, or round a
// size by more than 5 %, "T 32/19/13" for 32 × 19 × 12) and are shown as the sizes are written,
// "T 104/80/20", "T 32/19/12", the file's name kept as an alias that still finds the ring; and the
// file gives "T 76/38/13.6" to two rings whose outer diameters differ by 0.2 mm, and the second is
// called "T 76/38/13.6~2". The file holds a ring's sizes alone: no ferrite is given with a ring.
#ifndef KARVESTO2INV_MODEL_MATERIALS_RING_CATALOGUE_H_
#define KARVESTO2INV_MODEL_MATERIALS_RING_CATALOGUE_H_

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "model/materials/ring_core.h"

namespace karvesto {

inline constexpr auto kRingCatalogue = std::to_array<Ring_core>({
#include "model/materials/ring_catalogue_rows.inc"
});

// A name of the data file that the catalogue shows otherwise, and the row of its ring.
struct Ring_alias {
  std::string_view name;
  std::size_t row;
};
inline constexpr Ring_alias kRingAliases[] = {
#include "model/materials/ring_catalogue_aliases.inc"
};

// The ring of the catalogue called `name` (exactly, case and blanks included), by its name or by
// the data file's name for it, or nullptr.
constexpr const Ring_core* find_ring(std::string_view name) {
  for (const Ring_core& ring : kRingCatalogue) {
    if (ring.name == name) return &ring;
  }
  for (const Ring_alias& alias : kRingAliases) {
    if (alias.name == name) return &kRingCatalogue[alias.row];
  }
  return nullptr;
}

// The first ring of `rings` whose outer diameter, inner diameter and height are exactly `od_mm`,
// `id_mm` and `h_mm`, or nullptr. No two rings of the catalogue have the same three sizes
// (tests/ring_catalogue_test.cc); were a row added that repeated one, its sizes would find the
// first of the two in the file's order.
constexpr const Ring_core* find_ring_sized(double od_mm, double id_mm, double h_mm,
                                           std::span<const Ring_core> rings = kRingCatalogue) {
  for (const Ring_core& ring : rings) {
    if (ring.od_mm == od_mm && ring.id_mm == id_mm && ring.h_mm == h_mm) return &ring;
  }
  return nullptr;
}

}  // namespace karvesto

#endif  // KARVESTO2INV_MODEL_MATERIALS_RING_CATALOGUE_H_
