/*
 * Turns a bench point and its drive into one stage state, then judges from it stalling and the
 * model's validity.
 */
#include "model/construction/model_domain.h"

namespace karvesto {

double estimated_switching_share(const Stage_state& s) {
  const double transit_s = s.switching_s / 10;
  // With 40 kHz, ts 0.5 µs, tsw 1 µs and ipk / ib = 5: 80,000 × (0.5 + 0.1 × 5) µs = 0.08.
  return (2 * s.run.f_op_hz) * (s.storage_s + (transit_s * (s.run.ipk_a / s.base_current_a)));
}

// Negated so that a NaN share counts as stalling.
bool stalls(const Stage_state& s) { return !(estimated_switching_share(s) < kStallShare); }

Stage_state stage_on_bench(const Bench_point& at, const Stage_drive& drive) {
  // Positional: the four doubles after the run must keep Stage_state's field order, or they swap
  // silently.
  return {at.run, at.loaded.primary_a, at.base_current_a, drive.storage_s, drive.switching_s};
}

std::optional<Domain_failure> outside_domain(const Stage_state& s) {
  if (!(s.primary_a < kDriveShareLimit * s.run.ipk_a)) return Domain_failure::drive;
  if (s.run.ends == Half_cycle_end::core) return Domain_failure::peak;
  if (!(estimated_switching_share(s) < kSwitchingShareLimit)) return Domain_failure::switching;
  // Inclusive, unlike the limits above; NaN still fails.
  if (!(s.run.b_op_t <= kLossFitFluxT)) return Domain_failure::flux;
  return std::nullopt;
}

}  // namespace karvesto
