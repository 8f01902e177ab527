/*
 * Evaluates the base drive and its losses as independent closed formulas, with no shared state and
 * no check of divisors. The resistor floor inverts the base current: R2 at the floor draws iu, to
 * rounding.
 */
#include "model/physics/drive.h"

namespace karvesto {

double drive_resistor_floor_ohm(double uub, double ube, double iu, double rdcu) {
  return ((uub - ube) / iu) - rdcu;
}

double base_current_a(double uub, double ube, double r2, double rdcu) {
  return (uub - ube) / (r2 + rdcu);
}

double collector_limit_a(double h21e, double ib) { return h21e * ib; }

double reverse_base_voltage_v(double u, double uce, double uub, double r1, double r2, double rdcu) {
  const double r_be = r2 + rdcu;
  return ((uub * r1) - ((u - uce) * r_be)) / (r1 + r_be);
}

double base_diode_current_a(double u, double uce, double uub, double r1, double r2, double rdcu,
                            double drop) {
  // The base sits at −drop, which takes drop from the winding's side and adds it to R1's. The
  // result is zero where reverse_base_voltage_v equals drop.
  return ((uub - drop) / (r2 + rdcu)) - (((u - uce) + drop) / r1);
}

double transistor_loss_w(double uce, double i1, double ube, double ib) {
  return (uce * i1) + (ube * ib);
}

double switching_loss_w(double u, double i, double f_hz, double tsw_s) {
  return ((u * i) * f_hz) * tsw_s;
}

double base_network_loss_w(double u, double uce, double ube, double uub, double ib, double r1,
                           double r2, double rdcu) {
  const double on = ((ib * ib) * r2) + (((ube - uce) * (ube - uce)) / r1);
  const double i_off = ((u - uce) + uub) / ((r1 + r2) + rdcu);
  // Rdcu limits i_off, but its own heat arises in the winding and is left out of this sum.
  const double off = (i_off * i_off) * (r1 + r2);
  return on + off;
}

}  // namespace karvesto
