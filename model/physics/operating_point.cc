#include "model/physics/operating_point.h"

#include "model/physics/copper.h"

namespace karvesto {

std::optional<Operating_point> operating_point(const Stage_drive& d) {
  if (!(d.i1_a < d.collector_limit_a)) return std::nullopt;
  const double mu = kMu0 * d.mu_i;
  const double b_transistor = ((mu * d.turns) * (d.collector_limit_a - d.i1_a)) / d.le_m;
  Operating_point op{};
  op.ends = d.bsat_t <= b_transistor ? Half_cycle_end::core : Half_cycle_end::transistor;
  op.b_op_t = op.ends == Half_cycle_end::core ? d.bsat_t : b_transistor;
  const double f_flux = (d.f_b_hz * (d.b_t / op.b_op_t)) * d.emf_share;
  const double delay_s = half_cycle_delay_s(d.storage_s, d.switching_s);
  op.f_op_hz = f_flux / (1 + ((2 * f_flux) * delay_s));
  op.switching_share = (2 * op.f_op_hz) * delay_s;
  op.im_a = (op.b_op_t * d.le_m) / (mu * d.turns);
  op.ipk_a = d.collector_limit_a;
  const double ratio = op.f_op_hz / d.f_hz;
  op.far = !(ratio >= d.band.low && ratio <= d.band.high);
  return op;
}

}  // namespace karvesto
