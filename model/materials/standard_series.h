// Standard values a design is built from: the R20 series of enamelled round copper winding wire
// and the E24 and E12 series of resistors and capacitors. The tables hold exact decimals as
// integers: wire diameters in micrometres (25 is 0.025 mm), E-series values as their two
// significant digits (47 is 4.7, 47, 470, ... in every decade).
//
// The three rules:
//   standard_wire_mm(d)             the smallest wire of the table not below d mm; none above
//                                   5 mm and none for NaN. Every d ≤ 0.010 (zero, negatives,
//                                   −∞) gets 0.010.
//   nearest_e24(x)                  the E24 value nearest to x by ratio: between neighbours lo < hi
//                                   of the series, x goes to hi when x² ≥ lo × hi (a tie goes up).
//                                   None for x ≤ 0, +∞ and NaN.
//   largest_e12_not_above(x)        the largest E12 value ≤ x: an upper bound stays an upper
//                                   bound. None for x ≤ 0 (no value lies at or below it), +∞ (no
//                                   largest) and NaN.
//   smallest_e24_not_below(x)       the smallest E24 value ≥ x: a lower bound stays a lower bound.
//                                   None for x ≤ 0 (the bound asks for no part), +∞ and NaN.
// The E-series are carried from 1.0·10⁻²¹ to 9.1·10²³ (two digits times 10^e, |e| ≤ 22, whose
// nearest binary64 is one correctly rounded product or quotient of the digits and an exact power
// of ten); where the answer lies outside that range, there is none.
//
// Exactness. A computed number is taken as the decimal the program prints for it: the shortest
// digits that read back as the same binary64 (std::to_chars). Those digits (at most 17) are
// compared with the exact decimals of the tables in 64-bit integers, and for the E24 tie
// x² ≥ lo × hi in 128-bit integers (both sides below 10³⁴), so every decision is exact. A wire
// computed as 0.025 is therefore on the series value 0.025 although its binary64 lies a little
// above 0.025, and 0.013999999999999999 is below 0.014. No exact tie of E24 exists (no product of
// two neighbours is a square), so x² = lo × hi never happens; the rule says up regardless. The
// answers are the nearest binary64 of the table's decimals, which print back as those decimals.
#ifndef KARVESTO2INV_MODEL_MATERIALS_STANDARD_SERIES_H_
#define KARVESTO2INV_MODEL_MATERIALS_STANDARD_SERIES_H_

#include <array>
#include <optional>

namespace karvesto {

// R20 nominal diameters of enamelled round copper winding wire, µm, 0.010 to 5.000 mm.
inline constexpr std::array<int, 55> kWireMicrometres = {
    10,   11,   12,   14,   16,   18,   20,   22,   25,   28,   32,   36,   40,   45,
    50,   56,   63,   71,   80,   90,   100,  112,  125,  140,  160,  180,  200,  224,
    250,  280,  315,  355,  400,  450,  500,  560,  630,  710,  800,  900,  1000, 1120,
    1250, 1400, 1600, 1800, 2000, 2240, 2500, 2800, 3150, 3550, 4000, 4500, 5000};

// The two significant digits of the E24 and E12 values in one decade.
inline constexpr std::array<int, 24> kE24 = {10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                             33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};
inline constexpr std::array<int, 12> kE12 = {10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};

// The exponents e of the decades carried: values digits × 10^e.
inline constexpr int kSeriesMinExponent = -22;
inline constexpr int kSeriesMaxExponent = 22;

// Standard wire diameter for a computed one, mm; std::nullopt when there is none.
std::optional<double> standard_wire_mm(double d_mm);

// The E24 value nearest by ratio; std::nullopt when there is none.
std::optional<double> nearest_e24(double x);

// The largest E12 value not above the bound; std::nullopt when there is none.
std::optional<double> largest_e12_not_above(double bound);

// The smallest E24 value not below the bound; std::nullopt when there is none.
std::optional<double> smallest_e24_not_below(double bound);

}  // namespace karvesto

#endif  // KARVESTO2INV_MODEL_MATERIALS_STANDARD_SERIES_H_
