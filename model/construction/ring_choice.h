// Rings that fit and stay cool: every ring of the catalogue (model/materials/ring_catalogue.h),
// smallest first (by outer diameter, then window, then height; the catalogue's order among equals),
// with the design built on it and run to its temperature (model/construction/on_the_bench.h), and
// for a ring that does not pass, the first condition it misses, checked in this order:
//   od          the ring's outer diameter is over the largest the conditions allow;
//   volume      its effective volume Ve is over the largest they allow;
//   limit       a limit check of the calculation fails on the ring's section;
//   build         nothing to build or run: no build, no material of that name, no wire or turns,
//                 no base drive, or no oscillation (i1 ≥ the collector limit);
//   turns         the primary has fewer turns than the fewest the conditions allow;
//   hole          the windings do not fit the hole;
//   fill          the copper fill is over its limit;
//   insulation    a winding's no-load voltage is over its enamel's breakdown voltage;
//   voltage       winding II or III comes out over the voltage tolerance;
//   runaway       thermal runaway;
//   no_loss       the losses have no value where the ring warms to (no Steinmetz range holds f_op);
//   stall         at its temperature the transistor's storage and swing outlast the half-cycle
//                 (model/construction/model_domain.h): the stage does not oscillate;
//   far           at its temperature the stage runs outside the band of f_op / f;
//   collector     the collector's peak is over icm;
//   rise          the temperature settled with a rise over the limit;
//   reverse_base  the off transistor's reverse base voltage is over ubm: late, for it hardly
//                 depends on the ring (it follows the control winding's voltage, which the
//                 calculation sizes above ubm) and would hide what does;
//   efficiency    the stage's efficiency (effs) at its temperature is below the least the
//                 conditions allow: last, for a stage must run and settle to have one.
// The bounds od, volume, turns and efficiency are the engineer's (Conditions: by default they
// bound nothing), the rest the physics'.
// A ring that passes has no miss; its temperature, efficiency and loss are given (so a face can
// sort by loss); a ring that misses a condition before the temperature has none of them. A ring
// that misses one has its margin (Miss_margin) wherever the verdict can state it.
// The design's inputs are those of `inputs` (its section replaced by each ring's); the temperature
// is only sought for a ring that passes the conditions before it.
#ifndef KARVESTO2INV_MODEL_CONSTRUCTION_RING_CHOICE_H_
#define KARVESTO2INV_MODEL_CONSTRUCTION_RING_CHOICE_H_

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "model/construction/conditions.h"
#include "model/construction/construction.h"
#include "model/karvesto_invertor.h"
#include "model/materials/ring_core.h"

namespace karvesto {

// The conditions, in the order they were added (not the order they are checked in, above).
enum class Ring_miss {
  limit,
  build,
  hole,
  fill,
  insulation,
  voltage,
  runaway,
  no_loss,
  stall,
  far,
  collector,
  rise,
  reverse_base,
  od,
  volume,
  turns,
  efficiency
};

inline constexpr std::size_t kRingMissCount = 17;

// The name of each condition, in the order of Ring_miss: what the faces call a miss.
inline constexpr std::array<std::string_view, kRingMissCount> kRingMissNames = {
    "limit",        "build",   "hole",   "fill",  "insulation", "voltage",
    "runaway",      "no_loss", "stall",  "far",   "collector",  "rise",
    "reverse_base", "od",      "volume", "turns", "efficiency"};

// By how much a ring missed its condition, as the verdict found it: the figure that missed and the
// bound it is held to, in the units of the build's columns. Per condition:
//   limit         value u against bound ucm (limit supply) or i1 against icm (limit current)
//   build         no oscillation: value the primary's current as built against bound the
//                 collector limit h21e × ib; otherwise no margin
//   hole          winding, the first that has no room
//   fill          value the fill against bound the fill limit
//   insulation    winding, the first over; value its no-load voltage against bound its enamel's
//                 breakdown voltage (where the wire is in the table)
//   voltage       winding (II or III), the first over; value its voltage under load at the
//                 ambient against bound asked × (1 + tolerance)
//   runaway       value ΔT(P) at the runaway limit against bound the rise to it, at_c the limit
//   no_loss       value the temperature the losses had no value at, °C
//   stall         value the estimated share of the half-cycle against bound kStallShare
//   far           value f_op / f at T against the band, bound its low end and bound_high its high
//   collector     value ipk at T against bound icm
//   rise          value the settled rise T − Ta against bound the rise limit, K
//   reverse_base  value the off transistor's reverse base voltage against bound ubm
//   od            value the ring's outer diameter, mm, against bound the largest allowed
//   volume        value the ring's Ve, mm³, against bound the largest allowed
//   turns         value N1 against bound the fewest allowed
//   efficiency    value the stage's efficiency at T (none where it has none) against bound the
//                 least allowed
struct Miss_margin {
  std::optional<double> value;
  std::optional<double> bound;
  std::optional<double> bound_high;     // far
  std::optional<double> asked;          // voltage: the voltage asked, V
  std::optional<double> tolerance;      // voltage: the voltage tolerance, a share
  std::optional<double> at_c;           // runaway: the runaway limit, °C
  std::optional<Winding_role> winding;  // hole, insulation, voltage
  std::optional<Limit> limit;           // limit: the check that fails
};

struct Ring_verdict {
  std::size_t ring;                        // the index ring_verdict() was given: into the
                                           // catalogue, or the rings a search was given
  std::optional<Ring_miss> miss;           // none: fits and stays cool
  std::optional<double> temperature_c;     // settled T (a rise over the limit included)
  std::optional<double> efficiency;        // at T: the transformer's (eff)
  std::optional<double> loss_w;            // ring_loss_w() at T
  std::optional<bool> far;                 // settled: f_op at T outside the band (`stage` far)
  std::optional<Miss_margin> margin;       // a miss: by how much, where the verdict can state it
  std::optional<double> stage_efficiency;  // at T: the stage's, its transistors and bases in (effs)
  // How far the stage is from what was asked, as |ln| of a ratio (0: exactly as asked): f_op at T
  // against f, settled; the loaded voltage of winding II or III against the voltage asked, the
  // farther of the two (a winding asked no voltage above zero left out, 0 where both are), built.
  std::optional<double> frequency_off;
  std::optional<double> voltage_off;
};

// A ring past the conditions' bounds of its own size: od or volume, and by how much.
struct Ring_bound_miss {
  Ring_miss miss;
  Miss_margin margin;
};

// The first of od and volume that `ring` misses in `conditions`, or none: what ring_verdict()
// finds first on that ring, whatever the design.
std::optional<Ring_bound_miss> ring_bound_miss(const Ring_core& ring, const Conditions& conditions);

// Whether ring x is smaller than ring y: by outer diameter, then window, then height.
bool smaller_ring(const Ring_core& x, const Ring_core& y);

// The catalogue's indices, smallest first.
std::span<const std::size_t> rings_smallest_first();

// The verdict of the design `inputs` on `ring` (its section in place of a), catalogue index
// `index`, in `conditions`: the first condition it misses, in the order above, and where it
// settles, its temperature, efficiency, loss and whether it runs far from f, and the margin of
// its miss. The one judgement of a ring that every list and search of rings shares.
Ring_verdict ring_verdict(const Karvesto_invertor& inputs, const Ring_core& ring, std::size_t index,
                          const Conditions& conditions);

// Every catalogue ring, smallest first, with its verdict.
std::vector<Ring_verdict> rings_that_stay_cool(const Karvesto_invertor& inputs,
                                               const Conditions& conditions);

}  // namespace karvesto

#endif  // KARVESTO2INV_MODEL_CONSTRUCTION_RING_CHOICE_H_
