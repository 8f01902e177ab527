// The ferrite's core loss under the flux a square-wave primary drives: a symmetric triangle.
//
// Improved generalised Steinmetz equation (iGSE; K. Venkatachalam, C. R. Sullivan, T. Abdallah,
// H. Tacca, "Accurate prediction of ferrite core loss with nonsinusoidal waveforms using only
// Steinmetz parameters", IEEE COMPEL 2002). For a flux that swings linearly from −B to +B and back
// within each period at frequency f (equal rise and fall: a square wave's volt-seconds) the iGSE
// reduces to the sinusoidal Steinmetz law times a factor of α alone:
//
//   Pv = F(α) × k × f^α × B^β × (ct0 − ct1 × T + ct2 × T²)          W/m³
//   F(α) = 2^(2α) / ((2π)^(α−1) × I(α)),  I(α) = ∫₀^2π |cos θ|^α dθ = 2 √π Γ((α+1)/2) / Γ(α/2 + 1)
//
// (F(1) = 1: below α = 1 nothing depends on the waveform's shape but its peak; F(2) = 8/π²: the
// triangle's lower r.m.s. rate of change; F < 1 for every α > 1.) The closed form of I(α) is
// Wallis' integral ∫₀^(π/2) cos^α θ dθ = (√π / 2) Γ((α+1)/2) / Γ(α/2 + 1), four times.
//
// Limits: the Steinmetz fit holds within its frequency range and within the flux densities and
// temperatures it was fitted over (the maker's curves, typically 25…200 mT and 25…120 °C); the
// iGSE ignores relaxation (a flux that rests between swings: not the case here, it never rests)
// and a DC bias (none: the half-bridge's flux is symmetric). A range is taken as the first, in the
// table's order, whose ends hold f (both ends included); no range holding f is an outcome of its
// own, not a number. A fit whose temperature factor is negative at T (outside the temperatures it
// was fitted over) gives no loss either.
//
// Where two ranges meet, their fits disagree (each is fitted to its own stretch of the maker's
// curve; by several times at some edges of the data: ferrite 95 at 350 kHz, 100 mT, 100 °C gives
// 340 kW/m³ by the range below and 551 kW/m³ by the one above), while the material's real loss is
// smooth in f. So the loss is
// blended across each edge: a maker's loss curves are close to straight on log–log axes (which is
// what the Steinmetz law is), so between two neighbouring fits ln Pv is interpolated linearly in
// ln f, the usual way of reading a loss between two points of a loss map (J. Mühlethaler, J.
// Biela, J. W. Kolar, "Improved core-loss calculation for magnetic components employed in power
// electronic systems", IEEE Trans. Power Electron. 27(2), 2012: local Steinmetz parameters from
// neighbouring points on log–log axes). For ranges i and i + 1 that meet (range i + 1 begins within
// a factor r of where range i ends: abutting, or overlapping or apart by a hertz as some data do),
// with the edge fe = √(f_max,i × f_min,i+1) and the zone fe / r < f < fe × r:
//   Pv = Pv_i × (Pv_i+1 / Pv_i)^w,  w = ln(f / (fe / r)) / ln((fe × r) / (fe / r))
// (each Pv the triangle's F(α) × fit of its range, each fit extended over the zone beyond its own
// end), so Pv is Pv_i at the zone's lower end, Pv_i+1 at its upper end (to rounding) and continuous
// in f between; outside every zone each range's own fit answers exactly as before. r is
// kBlendReach = 1.25 (the zone a factor 1.56 wide, a third of an octave: wide enough that the
// blended slope stays moderate, d ln Pv / d ln f = α + ln(jump) / ln 1.56, narrow enough to leave
// most of each fit alone), and at most the fourth root of either range's f_max / f_min (a narrow
// range, 1.14 wide in the data, keeps its middle half unblended). Where either fit is negative at
// T there is no loss (negative_fit); where either is zero (no flux) the loss is zero.
//
// Units: f in Hz, B the peak flux density in tesla (B ≥ 0), T in °C, Ve in mm³, Pv in W/m³,
// Pcore in W. Every formula is evaluated in the grouping written, one rounded binary64 operation
// at a time; nothing else is checked (a NaN f is held by no range; a negative or NaN B gives a NaN
// Pv, passed on as computed).
#ifndef KARVESTO2INV_MODEL_PHYSICS_CORE_LOSS_H_
#define KARVESTO2INV_MODEL_PHYSICS_CORE_LOSS_H_

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "model/materials/steinmetz.h"

namespace karvesto {

// The blend zone's reach on each side of an edge between two ranges, as a factor of f.
inline constexpr double kBlendReach = 1.25;

// F(α), for α > 0.
double igse_triangle_factor(double alpha);

// The index of the first range, in the order given, with f_min_hz ≤ f ≤ f_max_hz; ranges.size()
// when no range holds f.
std::size_t index_of_range_holding(std::span<const Steinmetz_range> ranges, double f_hz);

// The blend zone of the edge between ranges i and i + 1, fe / r < f < fe × r as above; none where
// range i + 1 does not begin within a factor r of where range i ends (a real gap), or i is the
// last range.
struct Blend_zone {
  double f_lo, f_hi;
};
std::optional<Blend_zone> steinmetz_blend_zone(std::span<const Steinmetz_range> ranges,
                                               std::size_t i);

// The fit itself, for a sinusoidal flux: k × f^α × B^β × (ct0 − ct1 × T + ct2 × T²), W/m³, in
// that grouping (((k × f^α) × B^β) × factor), whatever the range's frequencies.
double steinmetz_sine_loss_density(const Steinmetz_range& range, double f_hz, double b_t,
                                   double t_c);

enum class Core_loss_outcome {
  computed,      // w_per_m3 holds Pv (≥ 0 for B ≥ 0)
  no_range,      // no range of the material holds f
  negative_fit,  // the fit gives a loss below zero at T (its temperature factor is negative)
};

struct Core_loss_density {
  Core_loss_outcome outcome;
  double w_per_m3;  // Pv when computed, else 0
};

// F(α) of each range, in the order given: for a caller that asks for Pv at many temperatures of
// one material (F depends on α alone, so it is worked out once per range, not at every call).
std::vector<double> igse_triangle_factors(std::span<const Steinmetz_range> ranges);

// Pv of the symmetric triangular flux: factors[i] × (the sinusoidal fit) of the first range i
// holding f, factors[i] = igse_triangle_factor(ranges[i].alpha).
// REQUIRES: factors.size() == ranges.size().
Core_loss_density triangle_core_loss_density(std::span<const Steinmetz_range> ranges,
                                             std::span<const double> factors, double f_hz,
                                             double b_t, double t_c);

// Pcore = Pv × (Ve / 10⁹), W.
double core_loss_w(double pv_w_per_m3, double ve_mm3);

}  // namespace karvesto

#endif  // KARVESTO2INV_MODEL_PHYSICS_CORE_LOSS_H_
