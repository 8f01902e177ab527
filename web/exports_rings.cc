// The ring catalogue and the one ring reader (web/exports.h): every ring's name and sizes, and the
// ring a text names, read as every face reads a ring, or why it is none.
#include <cstddef>
#include <iterator>
#include <string_view>
#include <utility>
#include <vector>

#include "model/materials/ring_catalogue.h"
#include "model/materials/ring_core.h"
#include "options/error.h"
#include "sweep/cores.h"
#include "web/exports.h"
#include "web/exports_shared.h"

using karvesto::find_ring;
using karvesto::kRingCatalogue;
using karvesto::Ring_core;
using karvesto::Ring_fault;
using karvesto::ring_fault;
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
  // One ring is the whole text: a catalogue name, or typed.
  const Ring_core* named = find_ring(typed);
  ring[0] = named ? static_cast<double>(named - kRingCatalogue.data()) : -2;
  ring[1] = read.od_mm;
  ring[2] = read.id_mm;
  ring[3] = read.h_mm;
  return 0;
}

KARVESTO_EXPORT(karvesto_ring_read_faults) const Text* karvesto_ring_read_faults() {
  return hand_made(field_names(kRingReadFaults));
}
