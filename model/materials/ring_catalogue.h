// The catalogue of standard ring cores: 434 rows of a name and the outer diameter, inner diameter
// and height in millimetres, in the order of data/ring-cores.csv (the file it is compiled from
// while building; see model/materials/make_ring_catalogue.cmake). A name gives the nominal size;
// the numbers are the smallest of the maker's tolerance band where it gives one. The sizes come
// from the OpenMagnetics MAS data set under the Apache License 2.0 (NOTICE). Every name is unique,
// made so where the rows are generated: the file gives "T 76/38/13.6" to two rings whose outer
// diameters differ by 0.2 mm, and the second is called "T 76/38/13.6~2".
#ifndef KARVESTO2INV_MODEL_MATERIALS_RING_CATALOGUE_H_
#define KARVESTO2INV_MODEL_MATERIALS_RING_CATALOGUE_H_

#include <array>
#include <string_view>

#include "model/materials/ring_core.h"

inline constexpr auto kRingCatalogue = std::to_array<Ring_core>({
#include "model/materials/ring_catalogue_rows.inc"
});

// The ring of the catalogue called `name` (exactly, case and blanks included), or nullptr.
constexpr const Ring_core* find_ring(std::string_view name) {
  for (const Ring_core& ring : kRingCatalogue) {
    if (ring.name == name) return &ring;
  }
  return nullptr;
}

#endif  // KARVESTO2INV_MODEL_MATERIALS_RING_CATALOGUE_H_
