// How the stage runs. The control windings sit on the power transformer, so the stage oscillates
// by itself: each half-cycle the primary's volt-seconds swing the flux density from −Bop to +Bop,
// and the half-cycle ends when the core saturates or, earlier, when the collector current — the
// load's i1 plus the magnetizing current — reaches what the base drive carries, h21e × iu = icm
// (the calculation sizes iu for exactly that). With N1 whole primary turns on a path of length le
// and a material of initial permeability μi and saturation flux density Bsat at the temperature T:
//   f_b  = f × (n1 / N1)                     the frequency the whole turns give at b, Hz (f where
//                                            the primary needed no rounding up);
//   Btr  = ((μ0 × μi) × N1 × (icm − i1)) / le    the flux density at which the transistor ends
//                                            the half-cycle, T (grouped as written below);
//   Bop  = min(Bsat, Btr)                    the flux density at the end of a half-cycle, T;
//   ends = core where Bsat ≤ Btr, else transistor;
//   f_op = f_b × (b / Bop)                   the frequency the stage runs at, Hz (the volt-seconds
//                                            are fixed by u1 and N1, so the frequency scales as
//                                            1/B);
//   Im   = (Bop × le) / ((μ0 × μi) × N1)     the magnetizing current at Bop, A;
//   ipk  = i1 + Im                           the collector current at the end of a half-cycle, A.
// μi is the initial permeability; near saturation the permeability falls, so the real magnetizing
// current is larger and the half-cycle ends no later than these figures say. When i1 ≥ icm the
// transistor cannot carry even the load: there is no oscillation to speak of, and no operating
// point. f_op is far from the f asked when f_op / f lies outside kNearFrequencyBand.
#ifndef KARVESTO2INV_MODEL_PHYSICS_OPERATING_POINT_H_
#define KARVESTO2INV_MODEL_PHYSICS_OPERATING_POINT_H_

#include <optional>

// The band of f_op / f within which the stage runs near the f asked: a quarter off either way
// (1.25 and its inverse 0.8), a choice of this program, beyond which the parts sized for f (C1,
// the wires, the losses) no longer hold (docs/construction-rules.md, `stage`).
struct Frequency_band {
  double low, high;
};
inline constexpr Frequency_band kNearFrequencyBand = {0.8, 1.25};

enum class Half_cycle_end { core, transistor };

struct Operating_point {
  double b_op_t;
  double f_op_hz;
  double im_a;
  double ipk_a;
  Half_cycle_end ends;
  bool far;  // f_op / f outside kNearFrequencyBand
};

struct Stage_drive {
  double f_hz;    // the frequency asked
  double f_b_hz;  // f_b
  double b_t;     // b asked, tesla
  double i1_a;    // load's primary current
  double icm_a;   // h21e × iu, the collector current the base drive carries
  double turns;   // N1
  double le_m;    // effective path length
  double bsat_t;  // Bsat(T)
  double mu_i;    // μi(T)
};

// The operating point; none when i1 ≥ icm (or either is NaN): no oscillation.
std::optional<Operating_point> operating_point(const Stage_drive& drive);

#endif  // KARVESTO2INV_MODEL_PHYSICS_OPERATING_POINT_H_
