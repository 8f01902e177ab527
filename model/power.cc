// Transformer power: the loads of windings II and III, the power the transformer must carry at an
// assumed efficiency of 80 %, and the primary's voltage and current.
#include "model/karvesto_invertor.h"

double Karvesto_invertor::p2() const { return i2 * u2; }
double Karvesto_invertor::p3() const { return i3 * u3; }

double Karvesto_invertor::power() {
  const double secondary = p2();
  const double tertiary = p3();
  p_out = secondary + tertiary;
  p_full = (secondary + tertiary) / 0.8;
  // The primary hangs between the transistors' midpoint and the midpoint of the capacitor divider
  // C2/C3, so it sees half the supply less one collector-emitter saturation drop.
  u1 = (0.5 * u) - uce_nas;
  i1 = p_full / u1;
  return p_full;
}
