// The build: a computed design turned, at the ambient of its conditions, into one value that says
// what to wind, on which ring and ferrite, and which parts to fit. Every field is none where its
// rule has no answer. The rules with their reasons and sources: docs/construction-rules.md ("What
// to build", "Whole turns", "The stage on its ring", "Wires", "The windings on the ring"); the
// bench (model/construction/on_the_bench.h) runs the build to its temperature without changing it.
#ifndef KARVESTO2INV_MODEL_CONSTRUCTION_CONSTRUCTION_H_
#define KARVESTO2INV_MODEL_CONSTRUCTION_CONSTRUCTION_H_

#include <array>
#include <cstddef>
#include <numbers>
#include <optional>
#include <string_view>

#include "model/construction/conditions.h"
#include "model/karvesto_invertor.h"
#include "model/materials/ferrite.h"
#include "model/materials/ring_core.h"
#include "model/physics/loads.h"
#include "model/physics/magnetic_path.h"
#include "model/physics/operating_point.h"

namespace karvesto {

// The relative tolerance within which a count is a whole number.
inline constexpr double kWholeTolerance = 1e-12;

// A wire thicker than this many skin depths is wound as strands: 2δ, the diameter below which the
// current flows in the whole copper (the skin depth from each side), the usual limit for litz.
inline constexpr double kStrandSkinDepths = 2;

// Why a design has no build.
enum class No_build { supply, flux_density, frequency, section };

// The windings in the order they are wound on the ring: I, the two control windings (one per
// transistor, the outer wound over the inner), II, III. The order of Build::windings.
enum class Winding_role { primary, control_inner, control_outer, secondary, tertiary };
inline constexpr std::size_t kWindingCount = 5;

constexpr std::size_t index_of(Winding_role role) { return static_cast<std::size_t>(role); }

// How a message names a winding: "winding I", "the inner control winding", ...
constexpr std::string_view winding_name(Winding_role role) {
  switch (role) {
    case Winding_role::primary:
      return "winding I";
    case Winding_role::control_inner:
      return "the inner control winding";
    case Winding_role::control_outer:
      return "the outer control winding";
    case Winding_role::secondary:
      return "winding II";
    case Winding_role::tertiary:
      return "winding III";
  }
  return "a winding";
}

// Where a winding's count n, voltage u, computed diameter d and current come from in the design.
struct Winding_source {
  Winding_role role;
  double Karvesto_invertor::*count;
  double Karvesto_invertor::*volts;
  double Karvesto_invertor::*diameter;
  double Karvesto_invertor::*current;
  double current_divisor;  // the r.m.s. current is current / current_divisor
  Winding_role turns_of;   // the winding whose turns and wire it takes (itself, or the one it
                           // repeats)
};

// The five windings, in the wound order, declared once: each control winding conducts half the
// time, so carries iu / √2 r.m.s.; the outer one repeats the inner's turns and wire.
inline constexpr std::array<Winding_source, kWindingCount> kWindings = {{
    {Winding_role::primary, &Karvesto_invertor::n1, &Karvesto_invertor::u1, &Karvesto_invertor::d1,
     &Karvesto_invertor::i1, 1, Winding_role::primary},
    {Winding_role::control_inner, &Karvesto_invertor::nu, &Karvesto_invertor::uu,
     &Karvesto_invertor::du, &Karvesto_invertor::iu, std::numbers::sqrt2,
     Winding_role::control_inner},
    {Winding_role::control_outer, &Karvesto_invertor::nu, &Karvesto_invertor::uu,
     &Karvesto_invertor::du, &Karvesto_invertor::iu, std::numbers::sqrt2,
     Winding_role::control_inner},
    {Winding_role::secondary, &Karvesto_invertor::n2, &Karvesto_invertor::u2,
     &Karvesto_invertor::d2, &Karvesto_invertor::i2, 1, Winding_role::secondary},
    {Winding_role::tertiary, &Karvesto_invertor::n3, &Karvesto_invertor::u3, &Karvesto_invertor::d3,
     &Karvesto_invertor::i3, 1, Winding_role::tertiary},
}};

constexpr bool wound_in_declared_order() {
  for (std::size_t i = 0; i < kWindingCount; ++i) {
    if (index_of(kWindings[i].role) != i || index_of(kWindings[i].turns_of) > i) return false;
  }
  return true;
}
static_assert(wound_in_declared_order(),
              "kWindings lists each role once, at its own index, and "
              "a winding repeats only one wound before it");

// One winding as built.
struct Built_winding {
  Winding_role role;
  double current_a;                   // r.m.s. current it carries, A
  std::optional<double> turns;        // whole turns N
  std::optional<double> volts;        // voltage as built, V
  std::optional<double> wire_mm;      // conductor wound: the solid wire or each strand, mm
  std::optional<double> strands;      // conductors in parallel, 1 for a solid wire
  std::optional<double> outer_mm;     // over the enamel, mm
  std::optional<double> no_load_v;    // turns × u1 / N1, V
  std::optional<bool> insulation_ok;  // no-load voltage ≤ the enamel's breakdown voltage
  std::optional<bool> volts_ok;       // II and III: volts ≤ u × (1 + the voltage tolerance)
  // On the ring, where it has room (none without a ring, turns or wire, or once the hole closed).
  std::optional<double> layers;    // layers on the ring
  std::optional<double> eta;       // copper share of the first layer's length
  std::optional<double> depth_mm;  // build depth it adds at the hole, mm
  std::optional<double> mlt_mm;    // mean turn length, mm
};

// The standard parts: the calculation's values made standard, and the capacitors the stage takes
// (model/construction/stage_capacitors.h), none without a run at the ambient.
struct Built_parts {
  std::optional<double> rbe_e24;  // the calculation's R2, R3 from E24, Ω
  std::optional<double> rbc_e24;  // R1, R4, Ω
  std::optional<double> cbc_e12;  // the calculation's bound of C1 from E12, nF
  std::optional<double> c1_nf;    // C1 as built: within the bound and the base's charge, nF
  std::optional<double> c23_nf;   // C2, C3 as built: the supply's divider, nF
};

// The base drive as built (docs/construction-rules.md, "The drive as built"): the base resistor
// R2 (R3) chosen so that the base takes no more than iu, and what it drives at the ambient.
struct Built_drive {
  double r2_ohm;        // the smallest E24 value not below (Uub − ube) / iu − Rdcu
  double rdcu_ohm;      // the inner control winding's resistance at the ambient (0 off a ring)
  double uub_v, ube_v;  // the control winding's voltage as built, the forward base voltage
  double h21e;          // the transistor's gain
  double icm_a;         // the collector current it is rated for
  double u_v, uce_v;    // the supply and the collector's saturation voltage
  std::optional<double> r1_ohm;                  // R1 (R4) from E24
  double base_current_a;                         // ib = (Uub − ube) / (R2 + Rdcu)
  double collector_limit_a;                      // h21e × ib
  std::optional<double> calc_collector_limit_a;  // what the calculation's R2 (R2E24) would drive
  std::optional<double> reverse_base_v;  // the off transistor's reverse base voltage (with R1E24):
                                         // the divider's, or the clamp diode's drop if lower
  std::optional<bool> reverse_base_ok;   // within ubm
  bool base_diode;                       // a clamp diode across each base-emitter is fitted:
                                         // where the divider's exceeds the conditions' share of ubm
  std::optional<double> diode_current_a;  // the clamp's current while it holds the off base, A
};

struct Build {
  std::optional<No_build> no_build;  // set: nothing is built

  std::array<Built_winding, kWindingCount> windings;  // in the wound order (Winding_role)
  double output_w;                                    // the loads' power p2 + p3, W
  double ambient_c;                                   // the conditions' ambient, °C
  double u1_v;                                        // the primary's voltage u1 of the calculation
  std::array<double, 2> load_ohm;  // II, III: the loads u / i (model/physics/loads.h)

  std::optional<Ring_core> ring;      // as given
  std::optional<double> section_cm2;  // of the ring
  std::optional<double> window_mm2;   // of the ring
  std::optional<double> copper_mm2;   // copper of all windings through the window
  std::optional<double> fill;         // copper / window
  std::optional<bool> fill_ok;        // fill ≤ the fill limit

  const Ferrite* ferrite;             // the conditions' material; nullptr: none of that name
  std::optional<Magnetic_path> path;  // of the ring
  std::optional<double> f_b_hz;
  std::optional<Built_drive> base;  // none without the control winding's voltage as built, or
                                    // where (Uub − ube) / iu − Rdcu is not above zero
  // Windings II and III driving their loads at the ambient (none without the turns of I, II, III
  // and the control winding, or a base drive): their voltages and currents, the primary's current.
  std::optional<Loaded_windings> loaded;
  std::optional<bool> oscillates;  // the primary's current as built < the collector limit (none
                                   // without the loads as built)
  // The stage as built on its ring and ferrite (Bsat and μi at the ambient), and how it runs at
  // the ambient; none without a ring, a material or whole primary turns, the run also when
  // i1 ≥ icm.
  std::optional<Stage_drive> drive;
  std::optional<Operating_point> run;
  // The frequency the wires are stranded against: the stage's as the calculation intends it
  // (collector limit icm), else f_b; none without whole primary turns.
  std::optional<double> wire_f_hz;

  std::optional<bool> windings_fit;    // every winding has room in the hole
  std::optional<double> build_mm;      // total build t of all windings, when they fit
  std::optional<double> hole_left_mm;  // ID − 2t
  // The wound ring's surface A, cm², which sheds its losses (model/physics/thermal.h), at the
  // build the hole left gives back, (ID − hole) / 2: t to within its rounding, and the bits
  // every face has shown.
  std::optional<double> surface_cm2;

  Built_parts parts;
};

constexpr const Built_winding& winding(const Build& build, Winding_role role) {
  return build.windings[index_of(role)];
}

// The loads as built (model/physics/loads.h) on `build` at temperature t_c with base current ib:
// each winding's resistance at t_c where it is wound on the ring, 0 off it. None without the
// whole turns of I, II, III and the control winding.
std::optional<Loaded_windings> loads_as_built(const Build& build, double t_c, double ib);

// Why `design` has no build (its supply, b, f or section is zero, negative or NaN), or none when
// it has one: the first rule of construct(), for a face that needs only this answer.
std::optional<No_build> no_build(const Karvesto_invertor& design);

// The build of a computed design, on `ring` when one is given, at the ambient of `conditions`.
// REQUIRES: record.compute() has run; with a ring, on record.a_sm2 = ring_section_cm2(*ring).
Build construct(const Karvesto_invertor& record, const std::optional<Ring_core>& ring,
                const Conditions& conditions);

}  // namespace karvesto

#endif  // KARVESTO2INV_MODEL_CONSTRUCTION_CONSTRUCTION_H_
