// The copper loss of a winding on the ring: its DC resistance at the copper's temperature and
// Dowell's factor for a square-wave current (P. L. Dowell, Proc. IEE 113(8), 1966; the harmonics
// to the 99th as M. E. Dale, C. R. Sullivan, IEEE ISIE 2006), P = Fr_sq × Rdc × I². Formulas,
// limits and how they are evaluated (series below Δ = 1.5, Taylor below 1e-4, the asymptote above
// 50): docs/construction-rules.md, "Copper loss". Every formula in the grouping written, one
// rounded binary64 operation at a time; nothing is checked (m ≥ 1 layers, 0 ≤ η ≤ 1, f ≥ 0).
#ifndef KARVESTO2INV_MODEL_PHYSICS_WINDING_LOSS_H_
#define KARVESTO2INV_MODEL_PHYSICS_WINDING_LOSS_H_

namespace karvesto {

// Highest harmonic of the square wave that the factor sums.
inline constexpr int kSquareWaveHighestHarmonic = 99;

// Rdc, Ω, at the copper temperature t_c (°C).
double winding_dc_resistance_ohm(double t_c, double turns, double mlt_mm, double strands,
                                 double d_mm);

// Δ = ((π/4)^0.75 × (d / δ)) × √η, with d and δ in the same unit.
double dowell_delta(double d, double skin_depth, double eta);

// Fr(Δ, m) at one frequency.
double dowell_factor(double delta, double layers);

// Fr_sq(Δ, m): the square wave's factor, Δ that of its fundamental.
double dowell_square_wave_factor(double delta, double layers);

// One winding as built, for its copper loss.
struct Winding_copper {
  double turns;
  double mlt_mm;     // mean turn length, mm
  double strands;    // wires in parallel (1 for a single wire)
  double d_mm;       // copper diameter of one wire (strand), mm
  double layers;     // m
  double eta;        // copper share of a layer's length, 0…1
  double current_a;  // r.m.s. current, A
};

struct Winding_loss {
  double rdc_ohm;  // Rdc at T
  double fr;       // Fr_sq at the fundamental f
  double loss_w;   // (Fr_sq × Rdc) × I²
};

// The winding's loss at copper temperature t_c (°C) under a square wave of fundamental f_hz.
Winding_loss winding_loss(const Winding_copper& winding, double t_c, double f_hz);

}  // namespace karvesto

#endif  // KARVESTO2INV_MODEL_PHYSICS_WINDING_LOSS_H_
