// What every export shares (web/exports_shared.h): the state handed to the host, the blocks the
// host copies its arguments into, and the ring, inputs and conditions of a call.
#include "web/exports_shared.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "model/materials/ferrite.h"
#include "model/materials/ring_catalogue.h"
#include "sweep/cores.h"

using karvesto::Condition;
using karvesto::Conditions;
using karvesto::Input_values;
using karvesto::kConditions;
using karvesto::kFerrites;
using karvesto::kInputCount;
using karvesto::kRingCatalogue;
using karvesto::Ring_core;
using karvesto::Ring_fault;
using karvesto::ring_fault;
using karvesto::ring_section_cm2;
using karvesto::set_inputs;

namespace web {

// The one definition behind the header's extern. A pointer handed out of it holds only until a
// later call rewrites or regrows the member it points into.
Handed state;

Error ring_of(int ring, const double* size, std::string_view name, std::optional<Ring_core>& core) {
  // Emptied first, so that a refusal or -1 never leaves the caller's earlier ring in place.
  core.reset();
  if (in_range(ring, kRingCatalogue.size())) {
    core = kRingCatalogue[static_cast<std::size_t>(ring)];
    return {};
  }
  if (ring == -1) return {};
  if (ring != -2) {
    return Error("no ring " + std::to_string(ring) + ": a ring is -1 (none), -2 (typed) or a row " +
                 "of the catalogue, 0 to " + std::to_string(kRingCatalogue.size() - 1));
  }
  const Ring_core typed{{}, size[0], size[1], size[2]};
  if (const Ring_fault fault = ring_fault(typed); fault != Ring_fault::none) {
    return Error(std::string(ring_fault_reason(fault)));
  }
  // Copied before core is built, so that core takes its name from text that outlives the call; the
  // next typed ring overwrites it. A refused ring has already returned and leaves the old name
  // alone.
  state.typed_name = name;
  core = Ring_core{state.typed_name, size[0], size[1], size[2]};
  return {};
}

Karvesto_invertor design_of(const Input_values& inputs, const std::optional<Ring_core>& ring) {
  Karvesto_invertor design{};
  set_inputs(design, inputs);
  // Set after the inputs and before compute(), so the ring's section replaces the one they gave
  // and the results are worked out from it.
  if (ring) design.a_sm2 = ring_section_cm2(*ring);
  design.compute();
  return design;
}

Input_values input_values(const double* inputs) {
  Input_values values;
  // No length comes with the array: the host must supply at least kInputCount numbers, in table
  // order.
  std::copy(inputs, inputs + kInputCount, values.begin());
  return values;
}

// Condition 1 is row 0 of kConditions, as the material takes number 0. The caller keeps c below
// kConditionCount.
const Condition* condition_row(std::size_t c) { return c == 0 ? nullptr : &kConditions[c - 1]; }

Conditions conditions_of(const double* values) {
  Conditions conditions;
  // Compared as doubles before the cast, so -0.5 and NaN both give the empty name; a fraction in
  // range is cut down, 0.5 to row 0.
  conditions.material = values[0] >= 0 && values[0] < static_cast<double>(kFerrites.size())
                            ? kFerrites[static_cast<std::size_t>(values[0])].name
                            : std::string_view();
  // Starts at 1 because condition_row(0) is null and could not be dereferenced.
  for (std::size_t c = 1; c < kConditionCount; ++c)
    conditions.*condition_row(c)->member = values[c];
  return conditions;
}

}  // namespace web

// Null when malloc fails. The block is the host's until it passes it to karvesto_free().
KARVESTO_EXPORT(karvesto_alloc) void* karvesto_alloc(std::size_t size) { return std::malloc(size); }
KARVESTO_EXPORT(karvesto_free) void karvesto_free(void* block) { std::free(block); }
