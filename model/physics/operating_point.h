// How the self-oscillating stage runs on its ring (G. H. Royer, AIEE Trans. 74, 1955): the
// half-cycle ends where the core saturates or, earlier, where the collector current i1 + Im
// reaches icm = h21e × iu, so Bop = min(Bsat, ((μ0 × μi) × N1 × (icm − i1)) / le),
// f_op = f_b × (b / Bop), Im = (Bop × le) / ((μ0 × μi) × N1), ipk = i1 + Im. No operating point
// when i1 ≥ icm. Reasons and limits (μi makes Im a lower bound): docs/construction-rules.md,
// "How the stage runs".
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
