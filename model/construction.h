// What to build: a computed design turned into one that can be wound and assembled. The record
// holds, for the control winding and windings I, II and III, the whole turns, the voltage as built
// and the standard wire; the peak flux density the primary's whole turns give; the ring core, its
// section and window and the copper fill of the window with its flag; and the standard parts
// R2/R3, R1/R4 (E24) and C1 (E12). Every field is std::nullopt where its rule has no answer.
//
// The rules, each evaluated one rounded binary64 operation at a time in the grouping written:
//   N1 = max(1, ⌈n1⌉)              whole primary turns, never fewer than computed, so the flux
//                                  density stays at or below b;
//   k  = N1 / n1                   the primary's rounding factor, ≥ 1;
//   Bpk = b × (n1 / N1)            the peak flux density, gauss;
//   N  = max(1, ⌈n × k⌉)           every other winding keeps the primary's turns per volt, rounded
//                                  up so that its voltage is not below the one asked;
//   U  = u × (N / (n × k))         that winding's voltage as built (u the voltage asked: uu, u2,
//                                  u3); the primary's stays u1.
// The groupings make the guarantees hold in binary64 as they do in real numbers: rounding is
// monotonic and q / q = 1, so for positive counts, voltages and b, N1 / n1 ≥ 1, n × k ≥ n,
// N ≥ n, U ≥ u and Bpk ≤ b, with U = u and Bpk = b exactly where no rounding up was needed.
// A count that is ±∞ or NaN (an infinite or NaN input, or n1 = 0 for the other windings) has no
// whole turns, and what depends on it has no answer either. Zero and negative counts get one turn.
//   wires      standard_wire_mm() of du, d1, d2, d3 (model/standard_series.h);
//   copper     (((Nu × Au) × 2 + N1 × A1) + N2 × A2) + N3 × A3, mm², A = (π × d²) / 4 of the
//              standard wire; the control winding counts twice, one per transistor;
//   fill       copper / window (model/ring_core.h), only with a ring and every N and wire known;
//   fill_ok    fill ≤ the limit (0.3 unless a face gives another); none when the fill is none or
//              NaN. A fill exactly at the limit is ok.
//   parts      nearest_e24(rbe), nearest_e24(rbc), largest_e12_not_above(cbc).
#ifndef KARVESTO2INV_MODEL_CONSTRUCTION_H_
#define KARVESTO2INV_MODEL_CONSTRUCTION_H_

#include <optional>

#include "model/karvesto_invertor.h"
#include "model/ring_core.h"

// The fill above which a hand-wound ring rarely takes its windings.
inline constexpr double kDefaultFillLimit = 0.3;

struct Built_winding {
  std::optional<double> turns;    // whole turns N
  std::optional<double> volts;    // voltage as built, V
  std::optional<double> wire_mm;  // standard wire diameter, mm
};

struct Construction {
  Built_winding control, primary, secondary, tertiary;
  std::optional<double> b_peak_gauss;  // Bpk

  std::optional<Ring_core> ring;       // as given
  std::optional<double> section_cm2;   // of the ring
  std::optional<double> window_mm2;    // of the ring
  std::optional<double> copper_mm2;    // copper of all windings through the window
  std::optional<double> fill;          // copper / window
  std::optional<bool> fill_ok;         // fill ≤ fill_limit
  double fill_limit;

  std::optional<double> rbe_e24;       // R2, R3, Ω
  std::optional<double> rbc_e24;       // R1, R4, Ω
  std::optional<double> cbc_e12;       // C1, nF
};

// The construction of a computed design, on `ring` when one is given.
// REQUIRES: record.compute() has run; with a ring, on record.a_sm2 = ring_section_cm2(*ring)
// (the section of the ring the windings are on).
Construction construct(const Karvesto_invertor& record, const std::optional<Ring_core>& ring,
                       double fill_limit = kDefaultFillLimit);

#endif  // KARVESTO2INV_MODEL_CONSTRUCTION_H_
