// The freewheel diode across each transistor (emitter to collector), and what it does to a
// half-cycle. Where a transistor turns off, the primary's current goes on through the other
// transistor's diode until it reverses: the primary's current i1 + im(t), the magnetizing
// current ramping from −Im to +Im, is negative for the share (Im − i1) / (2 Im) of the half-cycle
// where Im > i1, and over that share the primary sees the capacitors' half-supply plus the
// diode's drop, not minus the transistor's saturation voltage uce: its mean source voltage is
// u1 (1 + s (uce + Vf) / u1), u1 the calculation's U / 2 − uce (the flux's volt-seconds, so
// f_op, scale with it; model/physics/operating_point.h).
//
// The diode is a fast recovery one (about 1 A, trr 75 ns), its forward drop the Shockley law with
// a series resistance, Vf(I) = N Vt ln(1 + I / IS) + RS I (Vt = kT/q at 300.15 K), at the mean
// current it carries, (Im − i1) / 2; the stage's netlist (sweep/netlist.cc) models the same
// diode with the same figures.
#ifndef KARVESTO2INV_MODEL_PHYSICS_FREEWHEEL_H_
#define KARVESTO2INV_MODEL_PHYSICS_FREEWHEEL_H_

namespace karvesto {

struct Diode {
  double saturation_a;  // IS
  double emission;      // N
  double series_ohm;    // RS
  double transit_s;     // TT, the reverse recovery's charge time (the netlist's)
  double junction_f;    // CJO (the netlist's)
  double breakdown_v;   // BV (the netlist's)
};

inline constexpr Diode kFreewheelDiode = {2.5e-9, 1.75, 0.04, 50e-9, 20e-12, 1000};
inline constexpr double kThermalVoltageV = 0.025865;  // kT/q at 300.15 K

// The forward drop of `diode` at current i_a ≥ 0, V.
double forward_drop_v(const Diode& diode, double i_a);

// The share of a half-cycle the freewheel diode conducts: (Im − i1) / (2 Im) where Im > i1 > −∞,
// else 0.
double freewheel_share(double im_a, double i1_a);

}  // namespace karvesto

#endif  // KARVESTO2INV_MODEL_PHYSICS_FREEWHEEL_H_
