// The run and the measurements of the stage's netlist (sweep/netlist.h): ngspice's control
// section, which runs the transient until the stage has settled and prints what it measured.
//
// The run. The supply has risen after kSupplyRiseS; the transient then goes on in chunks of
// kChunkPeriods periods of the run's frequency, each step at most 1/kStepsPerPeriod of the period
// and Gear's integration, until the last two chunks agree (the capacitors' midpoint within
// kSettledMidpointShare of U, the frequency within kSettledFrequencyShare) or kMostPeriods have
// run. The first run is at the tool's f_op; a second follows at a tenth of it where a chunk holds
// fewer than two whole periods of the flux, or at the frequency found where that is more than
// kFasterRerun times f_op (the steps would be too coarse for it).
//
// Why so. Measured on 80 random designs (supplies of 9 to 320 V, loads of 1 to 60 W, rings of the
// catalogue, ferrites of the table):
//   - the capacitors' midpoint walks away from U/2 for hundreds of periods where the core ends
//     the half-cycle (C1 sits on VT1 alone): on 70 of 80 designs that oscillate, the frequency
//     after 80 periods differs from the settled one by up to 54 %, the collectors' peak by up to
//     91 % (28 designs by more than 5 %), and 10 have not settled within 1000 periods (the worked
//     example settles after 300, its midpoint at 12.6 V of 24 V);
//   - the trapezoidal rule rings from one step to the next in the collectors' currents after each
//     edge (±0.2 A on a peak of 1 A), and the peak measured that ringing: Gear's rule does not;
//   - with Gear's rule, halving the step from 1/600 of the period to 1/1200 moves, over 45
//     settled designs, the frequency by 0.2 % at most, the flux's peak by 0.35 % and the
//     collectors' peak by 2 % but on one design (3.9 %, whose peak differs by as much from one
//     period to the next); from 1/300 to 1/600, one design's frequency moves 5.5 %, another's peak
//     2.5 %;
//   - the stage's own frequency lies between a twentieth and twice the tool's f_op on random
//     designs, hence the second run.
// The supply's rise is a bench supply's at the quickest (0.1 ms to a few ms), fixed whatever the
// stage's frequency: 20 periods at 200 kHz, one at 10 kHz.
//
// The measurements, each a line "name = value" (six digits), over the whole periods of the last
// chunk, the periods between its first and last rising crossing of the flux through zero:
//   runs         1, or 2 where a second run followed
//   simulated_s  the time simulated
//   periods      whole periods of the flux in the last chunk (-1: no crossing)
//   settled      1 where the last two chunks agree, else 0
//   b_max, b_min the flux density's extremes, T
//   oscillates   1 where the flux swings through zero both ways, two whole periods at least, by
//                kSwingShare × Bsat or more; else 0, and the four below read "failed"
//   mid_v        the capacitors' midpoint, V (the middle of its ripple)
//   f_hz         the stage's frequency
//   bpk_gauss    the flux density's peak, G
//   ipk_a        the collectors' peak current, A
#ifndef KARVESTO2INV_SWEEP_NETLIST_RUN_H_
#define KARVESTO2INV_SWEEP_NETLIST_RUN_H_

#include <string>
#include <string_view>

#include "report/format_number.h"

inline constexpr double kSupplyRiseS = 100e-6;
inline constexpr int kChunkPeriods = 20;
inline constexpr double kSettledMidpointShare = 0.001;
inline constexpr double kSettledFrequencyShare = 0.01;
inline constexpr int kMostPeriods = 1000;
inline constexpr int kStepsPerPeriod = 600;
inline constexpr double kFasterRerun = 1.5;
inline constexpr double kSwingShare = 0.01;

// Appends the lines of a netlist to a text: texts as they are, numbers as the report prints
// them (SPICE reads them as written).
class Netlist_lines {
 public:
  explicit Netlist_lines(std::string& text) : text_(text) {}
  Netlist_lines& operator<<(std::string_view part) {
    text_.append(part);
    return *this;
  }
  Netlist_lines& operator<<(double x) {
    text_.append(format_number(x).view());
    return *this;
  }

 private:
  std::string& text_;
};

// What the run starts from and measures against.
struct Run_figures {
  double f_op_hz, b_op_t, ipk_a;  // the tool's, at the ring's temperature
  std::string_view ends;          // what ends the half-cycle, in the tool's word
  double u_v;                     // the supply
  double bsat_t;                  // Bsat at the ring's temperature
};

// Writes the run and its measurements, the netlist's last lines, to `out`.
void write_run(Netlist_lines& out, const Run_figures& figures);

#endif  // KARVESTO2INV_SWEEP_NETLIST_RUN_H_
