// The base drive as the parts make it, and what the transistors and their base networks lose.
// Each transistor's base is fed by its control winding (Uub as built, DC resistance Rdcu) through
// R2 (R3) and tied to its collector through R1 (R4) (docs/schematic.tex);
// docs/construction-rules.md
// ("The drive as built") derives every formula below. Voltages V, currents A, resistances Ω.
#ifndef KARVESTO2INV_MODEL_PHYSICS_DRIVE_H_
#define KARVESTO2INV_MODEL_PHYSICS_DRIVE_H_

namespace karvesto {

// The base resistor below which the base would take more than iu: (Uub − ube) / iu − Rdcu.
double drive_resistor_floor_ohm(double uub, double ube, double iu, double rdcu);

// The base current the parts drive while the transistor conducts: (Uub − ube) / (R2 + Rdcu).
double base_current_a(double uub, double ube, double r2, double rdcu);

// The collector current at which the transistor leaves saturation: h21e × ib.
double collector_limit_a(double h21e, double ib);

// The off transistor's reverse base-emitter voltage (positive: reverse), its base a divider of
// (U − uce) through R1 and −Uub through R2 + Rdcu:
// (Uub × R1 − (U − uce) × (R2 + Rdcu)) / (R1 + (R2 + Rdcu)).
double reverse_base_voltage_v(double u, double uce, double uub, double r1, double r2, double rdcu);

// The forward drop of a clamp diode across the base-emitter junction, anode at the emitter, which
// holds the off base's reverse voltage to it, V: a small-signal silicon diode's VF at the tens to
// hundreds of milliamps the drive winding pushes through it, a 1N4148's at most 1 V at 10 mA and
// about 1 V at 100 mA (onsemi and Vishay 1N4148 datasheets, "Electrical characteristics" and the
// forward curve); the upper figure, so that the check against ubm errs on the safe side.
inline constexpr double kBaseDiodeDropV = 1;

// The current of the clamp diode while it holds the off base at −drop: what the control winding
// drives through R2 + Rdcu less what (U − uce) drives through R1,
// (Uub − drop) / (R2 + Rdcu) − (U − uce + drop) / R1; not above zero where the divider alone keeps
// the base within the drop, and the diode then conducts nothing.
double base_diode_current_a(double u, double uce, double uub, double r1, double r2, double rdcu,
                            double drop);

// Conduction loss of both transistors together, W: each conducts half the cycle with a mean
// collector current i1 (the magnetizing ramp averages out) and its base current ib:
// uce × i1 + ube × ib.
double transistor_loss_w(double uce, double i1, double ube, double ib);

// Switching loss of both transistors together, W: each turns on and off once a period, the
// current i switched while the voltage across it swings over the supply u, linearly within the
// rise plus fall time tsw (N. Mohan, T. M. Undeland, W. P. Robbins, "Power Electronics", 3rd ed.,
// Wiley 2003, eq. 2-6: Ps = ½ Vd Io fs (tc(on) + tc(off)) each, an inductive load's clamped
// switching: the upper bound of the usual forms): u × i × f × tsw.
double switching_loss_w(double u, double i, double f_hz, double tsw_s);

// Loss of both base networks' resistors together, W: while conducting, ib² × R2 and
// (ube − uce)² / R1; while off, i_off² × (R1 + R2) with i_off = (U − uce + Uub) / (R1 + R2 + Rdcu);
// each transistor spends half the cycle in each state, so the two together lose the sum.
double base_network_loss_w(double u, double uce, double ube, double uub, double ib, double r1,
                           double r2, double rdcu);

}  // namespace karvesto

#endif  // KARVESTO2INV_MODEL_PHYSICS_DRIVE_H_
