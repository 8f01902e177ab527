// One frequency range of a ferrite's Steinmetz fit of its core loss per volume under a sinusoidal
// flux:
//   Pv = k × f^alpha × B^beta × (ct0 − ct1 × T + ct2 × T²)      W/m³
// with f in Hz, B the peak flux density in tesla and T the core temperature in °C, valid for
// f_min_hz ≤ f ≤ f_max_hz. Makers normalise the temperature factor differently (1 at 100 °C, or
// about 0.002): only the product of k and the factor means anything.
#ifndef KARVESTO2INV_MODEL_MATERIALS_STEINMETZ_H_
#define KARVESTO2INV_MODEL_MATERIALS_STEINMETZ_H_

namespace karvesto {

struct Steinmetz_range {
  double f_min_hz;
  double f_max_hz;
  double k;
  double alpha;
  double beta;
  double ct0;
  double ct1;
  double ct2;
};

}  // namespace karvesto

#endif  // KARVESTO2INV_MODEL_MATERIALS_STEINMETZ_H_
