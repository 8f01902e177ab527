// The transformer's efficiency: the power its loads take over the power it draws,
//   η = Pout / (Pout + Pcore + Pcu),  Pout = p2 + p3 (the secondary's and tertiary's powers), W,
// evaluated as written ((Pout + Pcore) + Pcu in the denominator), one rounded binary64 operation at
// a time. The drive's power (the base circuit) and the transistors' own losses are not in it: this
// is the transformer's efficiency, not the stage's. None when the denominator is not above zero
// (nothing drawn: no efficiency to speak of) or NaN.
#ifndef KARVESTO2INV_MODEL_PHYSICS_EFFICIENCY_H_
#define KARVESTO2INV_MODEL_PHYSICS_EFFICIENCY_H_

#include <optional>

namespace karvesto {

std::optional<double> transformer_efficiency(double pout_w, double pcore_w, double pcu_w);

// The stage's efficiency: Pout / ((Pout + Pring) + Pstage), Pring the transformer's losses and
// Pstage the transistors' and base networks' (model/physics/drive.h); switching losses left out
// (no input gives the switching times), so an upper bound. None as above.
std::optional<double> stage_efficiency(double pout_w, double ring_loss_w, double stage_loss_w);

}  // namespace karvesto

#endif  // KARVESTO2INV_MODEL_PHYSICS_EFFICIENCY_H_
