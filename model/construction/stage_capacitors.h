// The stage's capacitors as built: C2 and C3, the supply's divider, and C1, VT1's base-collector
// capacitor.
//
// C2 and C3 are sized from the current they carry. Each half-cycle the
// primary's current I flows into (or out of) their midpoint for half a period, 1 / (2 f); the
// supply holds the outer ends, so for that current C2 and C3 stand in parallel, 2C together, and
// the midpoint moves by
//   ΔV = (I / (2 f)) / (2 C),   so   C = I / (4 f ΔV)
// (charge balance of the half-bridge's capacitor divider: A. I. Pressman, K. Billings, T. Morey,
// Switching Power Supply Design, 3rd ed., McGraw-Hill 2009, ch. 3, the half-bridge converter).
// I is the collector's peak ipk (the current at the end of a half-cycle, the most the primary
// carries: an upper bound of the mean), f the stage's own frequency f_op, and the ripple stated
// is 5 % of the midpoint's U / 2, peak to peak: the primary's volt-seconds then move by no more
// than ±2.5 % from one half-cycle to the next. Each capacitor is the smallest E12 value not below
// C: a lower bound stays a lower bound.
//
// C1 lies between +U and VT1's base (docs/schematic.tex), and on one transistor only. Each time
// the transistors' midpoint swings through U, C1's voltage swings by about U, and its charge
// C1 × U flows through VT1's base circuit: against the drive while VT1 turns on, with it while
// VT1 turns off. So VT1's half-cycles come out longer than VT2's, the capacitors' midpoint drifts
// from U / 2 and the stage runs lopsided. The calculation bounds C1 from above (cbc) for the
// base-collector voltage; the build also keeps C1 × U within 2 % of the base's charge of a
// half-cycle, iu / (2 f):
//   C1 ≤ 0.02 × iu / (2 f_op U)
// and names the largest E12 value not above the smaller bound. The 2 % is found in simulation
// (sweep/netlist.h, the worked example -f 50000 -b 2000 -u 24 -ucm 60 with a drive of ib = iu):
// on T 40/24/16 the stage's frequency falls by 2.5 % from a stage without C1 at 470 pF, 5 % at
// 1 nF, 9 % at 2.2 nF, 24 % at 10 nF, and the calculation's 100 nF stops the steady oscillation,
// the capacitors' midpoint at 13.2 V (47 nF: 17 V) of 24 V.
#ifndef KARVESTO2INV_MODEL_CONSTRUCTION_STAGE_CAPACITORS_H_
#define KARVESTO2INV_MODEL_CONSTRUCTION_STAGE_CAPACITORS_H_

#include <optional>

namespace karvesto {

// The midpoint's ripple allowed, peak to peak, as a share of U / 2.
inline constexpr double kMidpointRippleShare = 0.05;

// C = I / (4 f ΔV), F, with ΔV = kMidpointRippleShare × U / 2.
double supply_capacitor_f(double ipk_a, double f_op_hz, double u_v);

// C2 (= C3) as built: the smallest E12 value not below supply_capacitor_f(), nF; none where there
// is none (a C that is zero, negative, infinite or NaN, or beyond the series).
std::optional<double> supply_capacitor_e12_nf(double ipk_a, double f_op_hz, double u_v);

// The share of a half-cycle's base charge that C1 × U may take.
inline constexpr double kSpeedUpChargeShare = 0.02;

// C1 as built: the largest E12 value not above min(cbc, kSpeedUpChargeShare × iu / (2 f_op U)),
// nF; none where there is none.
std::optional<double> speed_up_capacitor_e12_nf(double cbc_nf, double iu_a, double f_op_hz,
                                                double u_v);

}  // namespace karvesto

#endif  // KARVESTO2INV_MODEL_CONSTRUCTION_STAGE_CAPACITORS_H_
