// The copper loss of a winding on the ring: its DC resistance at the copper's temperature and the
// factor by which eddy currents in its layers raise it under a square-wave current.
//
//   Rdc = ρ(T) × ℓ / A,  ℓ = turns × MLT / 1000 m,  A = strands × (π × d × d / 4) / 10⁶ m²
//        ρ(T) of model/physics/copper.h, MLT the mean turn length in mm, d the (strand's) copper
//        diameter in mm, strands the wires in parallel.
//
//   Dowell's factor (P. L. Dowell, "Effects of eddy currents in transformer windings", Proc. IEE
//   113(8), 1966) of m layers at one frequency, with Δ the layer's thickness over the skin depth:
//     Fr(Δ, m) = Δ × [ (sinh 2Δ + sin 2Δ) / (cosh 2Δ − cos 2Δ)
//                      + (2 (m² − 1) / 3) × (sinh Δ − sin Δ) / (cosh Δ + cos Δ) ]
//   For round wire of diameter d the layer is taken as one of square conductors of the same copper
//   section with η the copper's share of the layer's length (Dowell's porosity factor):
//     Δ = (π/4)^0.75 × (d / δ) × √η,  δ = skin_depth_m(T, f).
//
//   A square-wave current holds the odd harmonics n with the shares 8 / (π² n²) of its square
//   r.m.s. value; each meets the factor of Δ √n (δ falls as 1/√n). Summed over n = 1, 3, …, 99 and
//   normalised by the sum of those shares (which is 0.99595…, so that a DC current has factor 1):
//     Fr_sq(Δ, m) = Σ 8/(π² n²) × Fr(Δ √n, m) / Σ 8/(π² n²)
//   (harmonics matter for square waves: M. E. Dale, C. R. Sullivan, "Comparison of single-layer and
//   multi-layer windings with physical constraints or strong harmonics", IEEE ISIE 2006).
//
//   The winding's loss P = Fr_sq × Rdc × I², I its r.m.s. current in A.
//
// Limits: Dowell's field is one-dimensional, parallel to layers that fill the window's breadth;
// on a ring the layers fan out from the hole to the outside, so the factor is an estimate, best for
// windings of few layers. The harmonics above the 99th are left out: their share of the square
// r.m.s. value is 0.4 %, but with a thick wire (large Δ) their factor grows as √n, so a winding far
// above its skin depth loses somewhat more than this says. The current is taken as a square wave
// (the magnetizing current's triangle is not in it).
//
// Numbers: Fr is evaluated from sinh Δ, cosh Δ, sin Δ and cos Δ alone, the first quotient as
// (sinh Δ cosh Δ + sin Δ cos Δ) / (sinh² Δ + sin² Δ) (the same number by the double-angle
// formulas, without the cancellation of cosh 2Δ − cos 2Δ near Δ = 0). Below Δ = 1e-4 it is its
// Taylor expansion 1 + (5 m² − 1) / 45 × Δ⁴ (the next term is of order Δ⁸); below Δ = 1.5 the two
// quotients times Δ are their power series in Δ⁴ to 25 terms (tools/dowell-series prints the
// coefficients; the remainder is below 1e-17 of each), a polynomial in place of four
// transcendental functions, where most of a thin wire's harmonics lie; above Δ = 50 the
// two quotients are 1 to far below binary64's resolution (e^−50 ≈ 2e-22), so there
// Fr = Δ × (1 + 2 (m² − 1)/3) (and sinh, which overflows above Δ ≈ 355, is never asked). Δ = 0 (DC)
// gives exactly 1. Nothing else is checked: m is a count of layers ≥ 1 (below, what the formula
// gives), 0 ≤ η ≤ 1, f ≥ 0 (f = 0 is DC: δ infinite, Δ 0).
#ifndef KARVESTO2INV_MODEL_PHYSICS_WINDING_LOSS_H_
#define KARVESTO2INV_MODEL_PHYSICS_WINDING_LOSS_H_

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

#endif  // KARVESTO2INV_MODEL_PHYSICS_WINDING_LOSS_H_
