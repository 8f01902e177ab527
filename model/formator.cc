// Winding data: turns of all four windings from the transformer equation, the control winding's
// voltage and current, wire diameters from the currents and approximate wire lengths.
#include <cmath>

#include "console/report_line.h"
#include "model/karvesto_invertor.h"

namespace {
// The winding marks of the report, each six characters: a blank, the mark filled to four, "=".
constexpr const char* kControl = " упр.=";
constexpr const char* kPrimary = " I   =";
constexpr const char* kSecondary = " II  =";
constexpr const char* kTertiary = " III =";

// Wire length in metres: four sides of the square core section (side s, cm) plus the build-up
// allowance of the winding, times the turns, in cm, divided by 100.
double length_m(double s, double allowance, double turns) {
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

  report_line({uu, "В -- напряжение управляющей обмотки"});
  report_line({iu, "А -- ток управляющей обмотки"});
  report_line({" ----------------------------"});
  report_line({" число витков  обмоток:"});
  report_line({kControl, nu});
  report_line({kPrimary, n1});
  report_line({kSecondary, n2});
  report_line({kTertiary, n3});
  report_line({" ----------------------------"});
  report_line({" диаметр проводов обмоток, мм:"});
  report_line({kControl, du});
  report_line({kPrimary, d1});
  report_line({kSecondary, d2});
  report_line({kTertiary, d3});
  report_line({" ---------------------------"});
  report_line({" длина проводов обмоток ( ориентировочная ), м :"});
  const double s = std::sqrt(a_sm2);  // side of the square core section, cm
  report_line({kControl, length_m(s, 0.2, nu)});
  report_line({kPrimary, length_m(s, 0.2, n1)});
  report_line({kSecondary, length_m(s, 0.4, n2)});
  report_line({kTertiary, length_m(s, 0.5, n3)});
  return p_full;
}
