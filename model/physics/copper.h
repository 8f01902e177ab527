// Copper of the windings: its resistivity at a temperature and the skin depth at a frequency.
//
//   ρ(T) = ρ20 × (1 + α20 × (T − 20))      Ω·m, T in °C; ρ20 = 1.678e-8 Ω·m and α20 = 0.004041 per
//                                          kelvin for annealed copper (the enamelled-wire data
//                                          set's copper; IEC 60028 gives 1.7241e-8 and 0.00393 for
//                                          the international annealed copper standard)
//   δ = √(ρ(T) / (π × f × μ0))             m, the depth at which a sinusoidal current density falls
//                                          to 1/e of its value at the surface (a plane conductor,
//                                          relative permeability 1), f in Hz
//
// Each is evaluated in the grouping written, one rounded binary64 operation at a time. Nothing is
// checked: a zero or negative frequency gives what the formula gives (an infinity or NaN).
#ifndef KARVESTO2INV_MODEL_PHYSICS_COPPER_H_
#define KARVESTO2INV_MODEL_PHYSICS_COPPER_H_

namespace karvesto {

// The permeability of free space, H/m (CODATA 2018: 1.25663706212e-6).
inline constexpr double kMu0 = 1.25663706212e-6;

inline constexpr double kCopperResistivity20 = 1.678e-8;           // Ω·m at 20 °C
inline constexpr double kCopperTemperatureCoefficient = 0.004041;  // per kelvin, at 20 °C

// ρ(T), Ω·m.
double copper_resistivity(double temperature_c);

// δ, m.
double skin_depth_m(double temperature_c, double frequency_hz);

}  // namespace karvesto

#endif  // KARVESTO2INV_MODEL_PHYSICS_COPPER_H_
