// The rings that fit and stay cool (web/exports.h): every catalogue ring's verdict for one design
// run on the bench in the conditions given, and the conditions a ring can miss.
#include <limits>
#include <vector>

#include "model/construction/ring_choice.h"
#include "model/inputs.h"
#include "model/karvesto_invertor.h"
#include "web/exports.h"
#include "web/exports_shared.h"

using karvesto::kRingMissNames;
using karvesto::Ring_verdict;
using karvesto::rings_that_stay_cool;
using karvesto::set_inputs;
using web::conditions_of;
using web::field_names;
using web::hand_made;
using web::input_values;
using web::state;

KARVESTO_EXPORT(karvesto_ring_misses) const Text* karvesto_ring_misses() {
  return hand_made(field_names(kRingMissNames));
}

KARVESTO_EXPORT(karvesto_rings_that_stay_cool)
const double* karvesto_rings_that_stay_cool(const double* inputs, const double* conditions,
                                            double* count) {
  Karvesto_invertor design{};
  set_inputs(design, input_values(inputs));
  const std::vector<Ring_verdict> verdicts =
      rings_that_stay_cool(design, conditions_of(conditions));
  constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
  state.fitting.clear();
  for (const Ring_verdict& v : verdicts) {
    state.fitting.insert(
        state.fitting.end(),
        {static_cast<double>(v.ring), v.miss ? static_cast<double>(*v.miss) : -1.0,
         v.temperature_c.value_or(kNone), v.efficiency.value_or(kNone), v.loss_w.value_or(kNone)});
  }
  *count = static_cast<double>(verdicts.size());
  return state.fitting.data();
}
