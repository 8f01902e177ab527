// Fixtures shared by the model's tests and the benchmarks: N87's Steinmetz ranges as the ferrite
// table gives them, and a design made from the input table's defaults with some inputs changed.
// Model headers only, so that bench/ includes it too.
#ifndef KARVESTO2INV_TESTS_MODEL_FIXTURES_H_
#define KARVESTO2INV_TESTS_MODEL_FIXTURES_H_

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>

#include "model/construction/conditions.h"
#include "model/inputs.h"
#include "model/karvesto_invertor.h"
#include "model/materials/ring_core.h"
#include "model/materials/steinmetz.h"

namespace fixtures {

// N87's three ranges (material data of the open magnetics data set, ferrite-steinmetz.csv):
// f_min, f_max, k, alpha, beta, ct0, ct1, ct2.
inline constexpr karvesto::Steinmetz_range kN87[] = {
    {1, 100000.0, 13824.103826607978, 1.188950273156242, 2.6264456146939663, 0.009808497074635,
     0.00014772943887100001, 7.149209522667017e-07},
    {100000.0, 300000.0, 8.240839311387179, 1.783283908091697, 2.622642071669304, 0.012426550542241,
     0.000174382452395, 9.580509181143946e-07},
    {300000.0, 10000000, 0.0014727360841870001, 2.34731328681022, 2.417588220719945,
     0.017476005637088, 0.000176510632716, 1.6384804575335691e-06},
};

// The defaults of the input table with some inputs changed, by name, not computed. A name that
// no input has stops the program with that name: a fixture never builds a design it was not asked.
// The conditions the hand-worked figures assume: the defaults with an ideal switch, no storage
// and no swing, so that f_op is the flux's own (model/physics/operating_point.h).
inline karvesto::Conditions ideal_switch(karvesto::Conditions c = {}) {
  c.storage_us = 0;
  c.switching_us = 0;
  return c;
}

inline Karvesto_invertor inputs(
    std::initializer_list<std::pair<std::string_view, double>> changed) {
  Karvesto_invertor record{};
  for (const karvesto::Input& input : karvesto::kInputs) record.*input.field = input.value;
  for (const auto& [name, value] : changed) {
    bool found = false;
    for (const karvesto::Input& input : karvesto::kInputs) {
      if (input.name == name) {
        record.*input.field = value;
        found = true;
      }
    }
    if (!found) {
      std::fprintf(stderr, "no input named %.*s\n", static_cast<int>(name.size()), name.data());
      std::abort();
    }
  }
  return record;
}

// A computed design: inputs(changed), on a ring (whose section replaces the input a) when one is
// given.
inline Karvesto_invertor design(std::initializer_list<std::pair<std::string_view, double>> changed,
                                const std::optional<karvesto::Ring_core>& ring) {
  Karvesto_invertor record = inputs(changed);
  if (ring) record.a_sm2 = karvesto::ring_section_cm2(*ring);
  record.compute();
  return record;
}

}  // namespace fixtures

#endif  // KARVESTO2INV_TESTS_MODEL_FIXTURES_H_
