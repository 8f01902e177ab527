// The stage of one design, built on a ring and run to its temperature, as a SPICE netlist for
// ngspice (its XSPICE code models): what an engineer simulates before powering the wound ring.
//
// The stage is the one docs/schematic.tex draws: the supply U (rising in 100 µs) with the
// capacitor divider C2/C3 across it; VT1 from +U to the transistors' midpoint, VT2 from there to
// 0; winding I from the transistors' midpoint to the capacitors' midpoint; R1 and C1 from +U to
// VT1's base, R4 from the transistors' midpoint to VT2's base; each base through R2 (R3) and its
// control winding to its emitter, the two control windings in opposite sense; windings II and
// III loaded by resistors u2 / i2 and u3 / i3, a winding whose current is not above zero (or whose
// u / i is not a finite number above zero) left open.
//
// The transformer is a subcircuit with a pin at each end of each winding, the start (the dot)
// first: I, the two control windings, II, III, and a pin whose voltage is the core's flux density
// in tesla. Each winding is its DC resistance at the ring's temperature in series with an XSPICE
// `lcouple` of its whole turns; the windings' magnetomotive forces drive one XSPICE `core` of the
// ring's Ae and le, whose B–H curve (pwl) is the one the tool's operating point assumes
// (model/physics/operating_point.h): B = μ0 μi(T) H up to Bsat(T), then μ0 H beyond, at the ring's
// temperature (the corners rounded by the model's default input domain). The transistors are one
// generic NPN, a placeholder for the maker's model: BF = h21e, a junction of IS = 1e-14 A and a
// base resistance RB that together drop ube at a base current iu (RB = (ube − Vt ln(h21e iu / IS))
// / iu, 0 where the junction alone drops more), and small junction capacitances and transit time
// that let the simulator switch it. The run, until the stage has settled, and the measurements it
// prints (whether the stage oscillates, its frequency, the flux density's peak, the collectors'
// peak current, the capacitors' midpoint): sweep/netlist_run.h; the tool's figures stand in a
// comment beside them.
//
// Left out: the windings' leakage inductance and capacitance, the ferrite's hysteresis and losses
// (its curve has no loop), the transistors' own models, the capacitors' ESR and the wiring.
//
// R2/R3 are read from the drive's resistor of the build, R1/R4 and C1 from the build, C2/C3 from
// model/construction/stage_capacitors.h at the tool's ipk and f_op.
#ifndef KARVESTO2INV_SWEEP_NETLIST_H_
#define KARVESTO2INV_SWEEP_NETLIST_H_

#include <array>
#include <string>
#include <string_view>

#include "model/construction/conditions.h"
#include "model/construction/on_the_bench.h"
#include "model/inputs.h"
#include "model/karvesto_invertor.h"
#include "model/materials/ring_core.h"
#include "options/error.h"
#include "report/sink.h"

// Writes the netlist of `design` as `built` on a ring and run to its temperature (on_the_bench())
// to `out`; or the reason there is none, the first of: no ring; no build (the input that is not
// above zero); no ferrite of the name; a winding without whole turns or wire, or the first the
// ring's hole has no room for; no base resistor; no oscillation (i1 against the collector limit);
// the ring's temperature running away, or its losses without a value; a part the build has no
// value for.
Error write_stage_netlist(const Karvesto_invertor& design, const karvesto::Construction& built,
                          Sink& out);

// The same for the design of `inputs` on `ring` (none: no ring given) of the ferrite `material`
// (empty: the conditions'), built and run to its temperature in `conditions`, as a row of the
// sweep's table is (sweep/rows.h).
Error write_row_netlist(const std::array<double, karvesto::kInputCount>& inputs,
                        const karvesto::Ring_core* ring, std::string_view material,
                        const karvesto::Conditions& conditions, Sink& out);

#endif  // KARVESTO2INV_SWEEP_NETLIST_H_
