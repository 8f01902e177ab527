/*
 * Both ratios differ only in which losses join the output power in the denominator.
 */
#include "model/physics/efficiency.h"

namespace karvesto {

std::optional<double> transformer_efficiency(double pout_w, double pcore_w, double pcu_w) {
  const double drawn = pout_w + pcore_w + pcu_w;
  // Negated so that a NaN sum is caught too, which drawn <= 0.0 would let through.
  if (!(drawn > 0.0)) return std::nullopt;
  return pout_w / drawn;
}

std::optional<double> stage_efficiency(double pout_w, double ring_loss_w, double stage_loss_w) {
  const double drawn = (pout_w + ring_loss_w) + stage_loss_w;
  if (!(drawn > 0.0)) return std::nullopt;
  return pout_w / drawn;
}

}  // namespace karvesto
