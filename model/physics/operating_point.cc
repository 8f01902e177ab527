/*
 * Decides whether core or transistor ends the half-cycle, then derives current, frequency and band
 * check from that flux density. The order matters: the diode's share needs im_a, and f_flux needs
 * that share.
 */
#include "model/physics/operating_point.h"

#include "model/physics/copper.h"
#include "model/physics/freewheel.h"

namespace karvesto {

std::optional<Operating_point> operating_point(const Stage_drive& d) {
  if (!(d.i1_a < d.collector_limit_a)) return std::nullopt;
  const double mu = kMu0 * d.mu_i;
  const double b_transistor = ((mu * d.turns) * (d.collector_limit_a - d.i1_a)) / d.le_m;
  Operating_point op{};
  op.ends = d.bsat_t <= b_transistor ? Half_cycle_end::core : Half_cycle_end::transistor;
  op.b_op_t = op.ends == Half_cycle_end::core ? d.bsat_t : b_transistor;
  // Inverts the b_transistor formula, so where the transistor ends it this is the collector limit
  // less i1.
  op.im_a = (op.b_op_t * d.le_m) / (mu * d.turns);
  op.freewheel_share = d.u1_v > 0 ? freewheel_share(op.im_a, d.i1_a) : 0.0;
  double source_share = 1;  // the mean source voltage over u1
  if (op.freewheel_share > 0) {
    const double drop = forward_drop_v(kFreewheelDiode, (op.im_a - d.i1_a) / 2);
    source_share = 1 + ((op.freewheel_share * (d.uce_v + drop)) / d.u1_v);
  }
  const double f_flux = ((d.f_b_hz * (d.b_t / op.b_op_t)) * d.emf_share) * source_share;
  const double delay_s = half_cycle_delay_s(d.storage_s, d.switching_s);
  // Adds the delay to the half-period: 50 kHz with 1 µs gives 50 / 1.1, about 45.5 kHz.
  op.f_op_hz = f_flux / (1 + ((2 * f_flux) * delay_s));
  op.switching_share = (2 * op.f_op_hz) * delay_s;
  op.ipk_a = d.collector_limit_a;
  const double ratio = op.f_op_hz / d.f_hz;
  // Negated so that a NaN ratio counts as far.
  op.far = !(ratio >= d.band.low && ratio <= d.band.high);
  return op;
}

}  // namespace karvesto
