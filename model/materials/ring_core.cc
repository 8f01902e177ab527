// Section and window of a ring core.
#include "model/materials/ring_core.h"

#include <cmath>
#include <numbers>

namespace karvesto {

// Width of the ring's wall times its height: for 25/15/10 it is (25 − 15) / 2 × 10 = 50 mm², so
// 0.5 cm².
double ring_section_cm2(const Ring_core& ring) {
  // mm² to cm²: / 100.
  return (((ring.od_mm - ring.id_mm) / 2) * ring.h_mm) / 100;
}

double ring_window_mm2(const Ring_core& ring) {
  return (std::numbers::pi * (ring.id_mm * ring.id_mm)) / 4;
}

Ring_fault ring_fault(const Ring_core& ring) {
  const double sizes[] = {ring.od_mm, ring.id_mm, ring.h_mm};
  for (const double size : sizes) {
    // Finiteness is settled first: an infinite OD would pass the next two tests and be reported as
    // out_of_scale.
    if (!std::isfinite(size)) return Ring_fault::not_finite;
  }
  for (const double size : sizes) {
    if (!(size > 0)) return Ring_fault::not_positive;
  }
  if (!(ring.id_mm < ring.od_mm)) return Ring_fault::hole_too_big;
  for (const double size : sizes) {
    // Both limits themselves pass. Coming last, this test leaves 5/8/2000000 reported as
    // hole_too_big.
    if (size < kSmallestRingSize_mm || size > kLargestRingSize_mm) return Ring_fault::out_of_scale;
  }
  return Ring_fault::none;
}

}  // namespace karvesto
