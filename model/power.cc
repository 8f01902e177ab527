// Transformer power: the loads of windings II and III, the power the transformer must carry at an
// assumed efficiency of 80 %, and the primary's voltage and current.
#include "console/report_line.h"
#include "model/karvesto_invertor.h"

double Karvesto_invertor::power() {
  const double p2 = i2 * u2;
  const double p3 = i3 * u3;
  p_out = p2 + p3;
  p_full = (p2 + p3) / 0.8;
  // The primary hangs between the transistors' midpoint and the midpoint of the capacitor divider
  // C2/C3, so it sees half the supply less one collector-emitter saturation drop.
  u1 = (0.5 * u) - uce_nas;
  i1 = p_full / u1;

  report_line({p2, "Вт -- мощность вторичной обмотки"});
  report_line({p3, "Вт -- мощность третичной обмотки"});
  report_line({p_full, "Вт -- мощность трансформатора"});
  report_line({u1, "В -- напряжение первичной обмотки"});
  report_line({i1, "А -- ток первичной обмотки"});
  return p_full;
}
