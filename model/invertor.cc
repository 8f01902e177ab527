// Drive network: the base-emitter resistors R2, R3, the base-collector resistors R1, R4 and the
// upper bound of the base-collector capacitor C1.
#include "model/karvesto_invertor.h"

double Karvesto_invertor::invertor() {
  // The divisor is the base current for the maximum collector current, recomputed from the inputs.
  rbe = (uu - ub_max) / (ic_max / h21e);
  const double ube = ube_nas * 0.5;
  const double ibe = ube / rbe;
  const double ubc = (0.5 * u) - ube;
  rbc = ubc / ibe;
  // The reciprocal first, then scaled to nanofarads: 1e9 / (2·f·rbe) would round differently.
  cbc = (1 / ((f_Hz * rbe) * 2)) * 1000000000;
  return rbe;
}
