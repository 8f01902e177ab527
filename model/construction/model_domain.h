// Where the stage's model holds: the operating point (model/physics/operating_point.h) is a
// quasi-static account of a half-cycle that switches quickly, and it is confirmed against the
// stage's netlist run in a circuit simulator (bench/run-simulation-check) only where these hold,
// checked in this order; the first that fails names the design's place outside the domain:
//   drive      the primary's current as built is below 0.4 × the collector limit h21e × ib: where
//              the transistor ends the half-cycle Bop follows the difference ilim − i1, which
//              moves it by ilim / (ilim − i1) times any error of the drive, 1.67 times at 0.4, so
//              that the simulated drive's few per cent from h21e × ib stay within 15 % of Bop
//              (simulated: at or above 0.435 every design inside the rest of the domain was 20 %
//              to 32 % over in Bop or did not start, seeds 1 and 2 of
//              bench/run-simulation-check; inside the whole domain 24 of 26 on seeds 1 to 3);
//   peak       the transistor ends the half-cycle: where the core ends it, the collector's peak is
//              the current's rise through the saturated core while the transistor's charge
//              holds it on, which the model does not compute (simulated, 0.3 to 5 × h21e × ib);
//   switching  the transistor's storage and swing take under a tenth of the half-cycle:
//              2 f_op (ts + TF × ipk / ib) < 0.1, the swing by charge control at the stage's own
//              forced gain ipk / ib with TF = tsw / 10 (the datasheet's tr + tf at IC = 5 IB1 =
//              5 IB2); beyond it the simulated swing outlasts the model's first-order account
//              and f_op and Bop move by tens of per cent;
//   flux       Bop is at most 0.3 T, within the makers' loss curves the ferrites' Steinmetz fits
//              are made from (model/physics/core_loss.h).
// Docs: docs/construction-rules.md, "Where the model holds".
#ifndef KARVESTO2INV_MODEL_CONSTRUCTION_MODEL_DOMAIN_H_
#define KARVESTO2INV_MODEL_CONSTRUCTION_MODEL_DOMAIN_H_

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "model/construction/on_the_bench.h"
#include "model/physics/operating_point.h"

namespace karvesto {

enum class Domain_failure { drive, peak, switching, flux };

inline constexpr std::size_t kDomainFailureCount = 4;

// The name of each, in the order of Domain_failure.
inline constexpr std::array<std::string_view, kDomainFailureCount> kDomainFailureNames = {
    "drive", "peak", "switching", "flux"};

// At or above this estimated share the stage does not oscillate at all: the transistor's storage
// and swing outlast the half-cycle, the drive collapses before the other transistor takes over.
// Simulated (bench/run-simulation-check --count 200 --seed 1, the transistor's default times):
// every design below 0.85 oscillated; at or above it 25 of 29 did not.
inline constexpr double kStallShare = 0.85;
inline constexpr double kDriveShareLimit = 0.4;      // i1 / (h21e ib)
inline constexpr double kSwitchingShareLimit = 0.1;  // of the half-cycle
inline constexpr double kLossFitFluxT = 0.3;         // Bop, tesla

// What a half-cycle of the stage is made of, for the domain: its run, the primary's current as
// built, the base current, the transistor's times in seconds.
struct Stage_state {
  Operating_point run;
  double primary_a, base_current_a, storage_s, switching_s;
};

// The swing's share of the half-cycle by charge control, with the storage: 2 f_op (ts + TF ipk /
// ib), TF = tsw / 10.
double estimated_switching_share(const Stage_state& stage);

// Whether the stage stalls: estimated_switching_share(stage) ≥ kStallShare.
bool stalls(const Stage_state& stage);

// The stage of `drive` as the bench found it at `at`.
Stage_state stage_on_bench(const Bench_point& at, const Stage_drive& drive);

// The first assumption of the model that `stage` fails; none inside the domain.
std::optional<Domain_failure> outside_domain(const Stage_state& stage);

}  // namespace karvesto

#endif  // KARVESTO2INV_MODEL_CONSTRUCTION_MODEL_DOMAIN_H_
