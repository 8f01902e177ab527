// Winding data: turns of all four windings from the transformer equation, the control winding's
// voltage and current, wire diameters from the currents and approximate wire lengths.
#include <cmath>

#include "model/karvesto_invertor.h"

namespace {
// Wire length in metres: four sides of the square core section (side √a, cm) plus the build-up
// allowance of the winding, times the turns, in cm, divided by 100.
double length_m(double a_sm2, double allowance, double turns) {
  const double s = std::sqrt(a_sm2);
  return (((s + allowance) * turns) * 4) / 100;
}
}  // namespace

double Karvesto_invertor::formator() {
  // Transformer equation for a square-wave primary voltage, gauss and cm² units (hence 10⁸).
  n1 = (100000000 * u1) / (((a_sm2 * 4) * b_gauss) * f_Hz);
  const double nwv = n1 / u1;  // turns per volt
  n2 = 1.05 * (u2 * nwv);
  n3 = 1.1 * (u3 * nwv);
  uu = ub_max + ub_max;
  nu = uu * nwv;
  iu = ic_max / h21e;  // the base current that carries the maximum collector current
  d1 = 0.44 * i1;
  d2 = i2 * 0.35;
  d3 = i3 * 0.35;
  du = iu * 0.5;
  return p_full;
}

double Karvesto_invertor::lu() const { return length_m(a_sm2, 0.2, nu); }
double Karvesto_invertor::l1() const { return length_m(a_sm2, 0.2, n1); }
double Karvesto_invertor::l2() const { return length_m(a_sm2, 0.4, n2); }
double Karvesto_invertor::l3() const { return length_m(a_sm2, 0.5, n3); }
