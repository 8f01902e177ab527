// What to build: a computed design turned into one that can be wound, assembled and run. The
// record holds, for the control winding and windings I, II and III, the whole turns, the voltage
// as built, the wire and how it lies on the ring; the ring core, its section and window, its
// magnetic path and the copper fill; how the stage runs on the ring's material at the temperature
// T; and the standard parts R2/R3, R1/R4 (E24) and C1 (E12). Every field is std::nullopt where its
// rule has no answer. docs/construction-rules.md gives every rule with its reason and source.
//
// No build. A design whose supply u, flux density b, frequency f or section a is zero, negative or
// NaN has no build: every field is none but the ring and the material as given, and `no_build`
// says which input (the first of u, b, f, a that fails).
//
// Whole turns, decided exactly. A count c ≥ 0 in real numbers is whole W when W ≤ c ≤ W × (1 + τ),
// τ = 1e-12: a count the calculation left a few units in the last place above a whole number is
// that whole number (the calculation's rounding, not the design, put it there). Otherwise it
// rounds up.
//   N1 = max(1, ⌈n1⌉)        whole primary turns; none for n1 ≤ 0, ±∞ and NaN;
//   N  = max(1, ⌈n × N1 / n1⌉)  every other winding keeps the primary's turns per volt, rounded up
//                            so that its voltage is not below the one asked. The ceiling is taken
//                            on the exact real quotient of the binary64 values: the smallest W
//                            with W × n1 ≥ n × N1, products compared exactly (each product is
//                            split into its rounded value and the exact error of the rounding);
//                            none for n ≤ 0, ±∞ and NaN, and when N1 is none;
//   U  = u where the count was whole, else u × ((N × n1) / (n × N1)); the primary's stays u1.
// So N ≥ n × N1 / n1 − τ and U ≥ u always, U = u exactly where no rounding up was needed.
//
// Wires, strands and the ring: model/materials/enamelled_wire.h, model/physics/magnetic_path.h,
// model/physics/operating_point.h and model/construction/winding_layout.h; each winding's r.m.s.
// current is i1, i2, i3, and iu / √2 for each control winding (it conducts half the time). A
// winding's wire is wire_not_below(max(d, √((4 × I) / (π × J)))) with d the computed diameter (the
// floor) and J the current density limit; where it is thicker than twice the skin depth δ(T, f_op)
// (f_b without a ring, whose stage frequency cannot be known) it becomes n = ⌈(d_w / d_s)²⌉ strands
// of d_s = strand_not_above(2δ) (none where no strand is that thin).
//   copper     (((Nu × Au) × 2 + N1 × A1) + N2 × A2) + N3 × A3, mm², A = s × (π × d²) / 4 of each
//              conductor wound; the control winding counts twice, one per transistor;
//   fill       copper / window (model/materials/ring_core.h), only with a ring and every N and wire
//   known; fill_ok    fill ≤ the limit; none when the fill is none or NaN. A fill exactly at the
//   limit
//              is ok.
//   parts      nearest_e24(rbe), nearest_e24(rbc), largest_e12_not_above(cbc).
#ifndef KARVESTO2INV_MODEL_CONSTRUCTION_CONSTRUCTION_H_
#define KARVESTO2INV_MODEL_CONSTRUCTION_CONSTRUCTION_H_

#include <optional>
#include <string_view>

#include "model/construction/conditions.h"
#include "model/construction/winding_layout.h"
#include "model/karvesto_invertor.h"
#include "model/materials/ring_core.h"
#include "model/physics/magnetic_path.h"
#include "model/physics/operating_point.h"
#include "model/physics/thermal.h"

// The relative tolerance within which a count is a whole number.
inline constexpr double kWholeTolerance = 1e-12;

// Why a design has no build.
enum class No_build { supply, flux_density, frequency, section };

struct Built_winding {
  std::optional<double> turns;        // whole turns N
  std::optional<double> volts;        // voltage as built, V
  std::optional<double> wire_mm;      // conductor wound: the solid wire or each strand, mm
  std::optional<double> strands;      // conductors in parallel, 1 for a solid wire
  std::optional<double> outer_mm;     // over the enamel, mm
  std::optional<double> layers;       // on the ring
  std::optional<double> eta;          // copper share of the first layer's length
  std::optional<double> mlt_mm;       // mean turn length, mm
  std::optional<double> no_load_v;    // turns × u1 / N1, V
  std::optional<bool> insulation_ok;  // no-load voltage ≤ the enamel's breakdown voltage
  // On the bench (model/construction/on_the_bench.h), at the ring's settled temperature; none
  // otherwise.
  std::optional<double> rdc_ohm;  // DC resistance at T, Ω (the control winding: the inner one)
  std::optional<double> fr;       // Dowell's square-wave factor at f_op (likewise)
  std::optional<double> loss_w;   // Fr × Rdc × I², W (the control winding: both together)
};

struct Construction {
  std::optional<No_build> no_build;  // set: nothing is built

  Built_winding control, primary, secondary, tertiary;

  std::optional<Ring_core> ring;      // as given
  std::optional<double> section_cm2;  // of the ring
  std::optional<double> window_mm2;   // of the ring
  std::optional<double> copper_mm2;   // copper of all windings through the window
  std::optional<double> fill;         // copper / window
  std::optional<bool> fill_ok;        // fill ≤ fill_limit
  double fill_limit;

  // The material and the stage on it at temperature_c (the ambient of the conditions).
  std::string_view material;  // empty: no material of that name
  double temperature_c;
  std::optional<Magnetic_path> path;  // of the ring
  std::optional<double> f_b_hz;
  std::optional<Operating_point> run;          // none: no ring, no material, or i1 ≥ icm
  std::optional<bool> oscillates;              // i1 < icm (none without a design to build)
  std::optional<double> hole_left_mm;          // after all windings
  std::optional<bool> windings_fit;            // every winding has room in the hole
  std::optional<Wound_winding> control_outer;  // the second control winding: wound over the
                                               // first, the same turns and wire, further out

  std::optional<double> rbe_e24;  // R2, R3, Ω
  std::optional<double> rbc_e24;  // R1, R4, Ω
  std::optional<double> cbc_e12;  // C1, nF

  // On the bench (model/construction/on_the_bench.h); none from construct() alone, and where the
  // ring's temperature cannot be sought (no ring, no material, no oscillation, a winding that does
  // not fit or has no wire).
  std::optional<Ring_temperature> heat;  // the fixed point and how it ended
  std::optional<double> core_loss_w;     // Pcore at T, W (settled only)
  std::optional<double> copper_loss_w;   // Pcu at T, W (settled only)
  std::optional<double> efficiency;      // Pout / (Pout + Pcore + Pcu) (settled only)
  std::optional<bool> cool;              // settled with the rise within rise_limit_k
  double rise_limit_k;
};

// Why `design` has no build (its supply, b, f or section is zero, negative or NaN), or none when
// it has one: the first rule of construct(), for a face that needs only this answer.
std::optional<No_build> no_build(const Karvesto_invertor& design);

// The construction of a computed design, on `ring` when one is given, in `conditions`.
// REQUIRES: record.compute() has run; with a ring, on record.a_sm2 = ring_section_cm2(*ring)
// (the section of the ring the windings are on).
Construction construct(const Karvesto_invertor& record, const std::optional<Ring_core>& ring,
                       const Conditions& conditions);

// The same in the default conditions with the fill limit given.
Construction construct(const Karvesto_invertor& record, const std::optional<Ring_core>& ring,
                       double fill_limit = kDefaultFillLimit);

#endif  // KARVESTO2INV_MODEL_CONSTRUCTION_CONSTRUCTION_H_
