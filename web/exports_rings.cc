// The ring catalogue and the one ring reader (web/exports.h): every ring's name and sizes, their
// order smallest first, and the ring a text names, read as every face reads a ring, or why it is
// none.
#include <cstddef>
#include <iterator>
#include <string_view>
#include <utility>
#include <vector>

#include "model/construction/ring_choice.h"
#include "model/materials/ring_catalogue.h"
#include "model/materials/ring_core.h"
#include "options/error.h"
#include "sweep/cores.h"
#include "web/exports.h"
#include "web/exports_shared.h"

using karvesto::kRingCatalogue;
using karvesto::Ring_core;
using karvesto::Ring_fault;
using karvesto::ring_fault;
using karvesto::rings_smallest_first;
using web::field_names;
using web::hand;
using web::hand_made;
using web::in_range;
using web::state;

namespace {

// Why a ring typed cannot be read: its text is no ring ("unreadable"), or the ring it names cannot
// exist (model/materials/ring_core.h's faults, in their order).
constexpr std::string_view kRingReadFaults[] = {"none",         "unreadable",   "not_finite",
                                                "not_positive", "hole_too_big", "out_of_scale"};
static_assert(std::size(kRingReadFaults) == static_cast<std::size_t>(Ring_fault::out_of_scale) + 2);

// The row of the catalogue `ring` is (the reader hands a catalogue ring with the catalogue's own
// name), or -2 for a ring typed.
double catalogue_row(const Ring_core& ring) {
  for (std::size_t i = 0; i < kRingCatalogue.size(); ++i) {
    if (kRingCatalogue[i].name.data() == ring.name.data()) return static_cast<double>(i);
  }
  return -2;
}

}  // namespace

KARVESTO_EXPORT(karvesto_ring_count) int karvesto_ring_count() { return kRingCatalogue.size(); }

KARVESTO_EXPORT(karvesto_ring_name) const Text* karvesto_ring_name(int ring) {
  return hand(in_range(ring, kRingCatalogue.size())
                  ? kRingCatalogue[static_cast<std::size_t>(ring)].name
                  : std::string_view());
}

KARVESTO_EXPORT(karvesto_ring_sizes) const double* karvesto_ring_sizes() {
  static const std::vector<double> sizes = [] {
    std::vector<double> all;
    for (const Ring_core& ring : kRingCatalogue)
      all.insert(all.end(), {ring.od_mm, ring.id_mm, ring.h_mm});
    return all;
  }();
  return sizes.data();
}

KARVESTO_EXPORT(karvesto_ring_order) const double* karvesto_ring_order() {
  static const std::vector<double> order = [] {
    std::vector<double> rows;
    for (const std::size_t row : rings_smallest_first()) rows.push_back(static_cast<double>(row));
    return rows;
  }();
  return order.data();
}

KARVESTO_EXPORT(karvesto_read_ring)
int karvesto_read_ring(const char* text, std::size_t size, double* ring) {
  state.message.clear();
  const std::string_view typed(text, size);
  // read_one_ring() holds the sizes it read when it refuses a ring that cannot exist, so the
  // fault is asked of them; a text it could not read leaves this ring, which can exist.
  Ring_core read{{}, 2, 1, 1};
  if (Error error = read_one_ring(typed, read)) {
    state.message = std::move(error.message);
    return 1 + static_cast<int>(ring_fault(read));
  }
  // One ring is the whole text: a catalogue ring (by its name, or by its sizes typed), or typed.
  ring[0] = catalogue_row(read);
  ring[1] = read.od_mm;
  ring[2] = read.id_mm;
  ring[3] = read.h_mm;
  return 0;
}

KARVESTO_EXPORT(karvesto_ring_read_faults) const Text* karvesto_ring_read_faults() {
  return hand_made(field_names(kRingReadFaults));
}
