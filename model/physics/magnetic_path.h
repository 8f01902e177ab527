// A ring core as a magnetic path, by IEC 60205 for a ring of rectangular section without chamfer:
// with r1 = ID / 2, r2 = OD / 2, h = H (mm) and L = ln(r2 / r1),
//   C1 = 2π / (h × L)                          core factor, mm⁻¹
//   C2 = 2π × (1/r1 − 1/r2) / (h² × L³)        mm⁻³
//   Ae = C1 / C2   effective area, mm²
//   le = C1² / C2  effective path length, mm
//   Ve = Ae × le   effective volume, mm³
// each in the grouping written, one rounded binary64 operation at a time. The effective area is a
// little below the geometric section (model/materials/ring_core.h), which the calculation keeps:
// the flux crowds to the inner edge, and Ae and le are the pair that gives the ring's reluctance
// and its core loss. No value is checked: a degenerate ring gives what the formulas give. T
// 40/24/16: Ae 125.253 mm², le 96.288 mm, Ve 12,060.4 mm³.
#ifndef KARVESTO2INV_MODEL_PHYSICS_MAGNETIC_PATH_H_
#define KARVESTO2INV_MODEL_PHYSICS_MAGNETIC_PATH_H_

#include "model/materials/ring_core.h"

namespace karvesto {

// Gauss per tesla: 1 T = 10⁴ G, exactly (the SI and CGS units of flux density; BIPM, The
// International System of Units, 9th ed., 2019, table 9). The design's b is in gauss, the
// physics in tesla.
inline constexpr double kGaussPerTesla = 10000;

struct Magnetic_path {
  double ae_mm2;
  double le_mm;
  double ve_mm3;
};

Magnetic_path magnetic_path(const Ring_core& ring);

}  // namespace karvesto

#endif  // KARVESTO2INV_MODEL_PHYSICS_MAGNETIC_PATH_H_
