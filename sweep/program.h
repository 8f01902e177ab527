// The name karvesto2inv-sweep gives itself in every message, whatever name it was started by.
#ifndef KARVESTO2INV_SWEEP_PROGRAM_H_
#define KARVESTO2INV_SWEEP_PROGRAM_H_

#include <string_view>

inline constexpr std::string_view kProgramName = "karvesto2inv-sweep";

#endif  // KARVESTO2INV_SWEEP_PROGRAM_H_
