// A ring (toroid) core: its name and its outer diameter, inner diameter and height in millimetres,
// written OD/ID/H. The windings pass through the hole, so the ring gives the calculation two
// numbers:
//   section  a = (OD − ID) / 2 × H / 100 cm², the magnetic cross-section, which takes the place of
//            the input `a` (a face sets Karvesto_invertor::a_sm2 to it before the steps run);
//   window   π × ID² / 4 mm², the hole the copper of all windings must pass through.
// Each is evaluated in the grouping written, one rounded binary64 operation at a time, like every
// formula of the model. The formulas check nothing; ring_fault() says whether a ring can exist:
// every size finite and above zero, the hole inside the ring (ID < OD), and every size from
// 0.001 mm to 1,000,000 mm (1 µm to 1 km, far beyond any ring that is wound). Within that range
// the section, the window and the magnetic path (model/physics/magnetic_path.h) are finite and
// above zero for every ring with ID < OD, even one whose hole is a rounding step inside it: its
// logarithm ln(OD/ID) stays within 2.2e-16 and 21, so no product of sizes overflows or vanishes;
// a ring beyond it (1e308/1e-308/1e308) would have an infinite section and a path of NaN. A face
// refuses a ring that cannot exist, wherever it reads one (the sweep's -core, the page's ring
// field).
#ifndef KARVESTO2INV_MODEL_MATERIALS_RING_CORE_H_
#define KARVESTO2INV_MODEL_MATERIALS_RING_CORE_H_

#include <string_view>

namespace karvesto {

struct Ring_core {
  // The catalogue name ("T 25/15/10"), or whatever text a face gives a ring typed by its
  // dimensions; may be empty. The model only keeps the view: the text must outlive the ring.
  std::string_view name;
  double od_mm;  // outer diameter, mm
  double id_mm;  // inner diameter, mm
  double h_mm;   // height, mm
};

// Why a ring cannot exist, the first that applies, or none.
enum class Ring_fault {
  none,
  not_finite,    // a size is infinite or NaN
  not_positive,  // a size is zero or negative
  hole_too_big,  // ID ≥ OD
  out_of_scale,  // a size below kSmallestRingSize_mm or above kLargestRingSize_mm
};
inline constexpr double kSmallestRingSize_mm = 1e-3;
inline constexpr double kLargestRingSize_mm = 1e6;
Ring_fault ring_fault(const Ring_core& ring);

// ((OD − ID) / 2 × H) / 100, cm².
double ring_section_cm2(const Ring_core& ring);

// (π × ID²) / 4, mm².
double ring_window_mm2(const Ring_core& ring);

}  // namespace karvesto

#endif  // KARVESTO2INV_MODEL_MATERIALS_RING_CORE_H_
