// Section and window of a ring core.
#include "model/ring_core.h"

#include <numbers>

double ring_section_cm2(const Ring_core& ring) {
  // mm² to cm²: / 100.
  return (((ring.od_mm - ring.id_mm) / 2) * ring.h_mm) / 100;
}

double ring_window_mm2(const Ring_core& ring) {
  return (std::numbers::pi * (ring.id_mm * ring.id_mm)) / 4;
}
