/*
 * Turns a design and its build into the text of an ngspice netlist in two steps. read_stage()
 * first asks unbuilt() whether there is a stage that runs, then copies what is needed into
 * Stage_parts; compose() writes the circuit from those parts and the design's inputs, and
 * write_run() ends it. The text is gathered in a string and goes to the sink only when complete,
 * so an error leaves the sink untouched. A row of the sweep is computed and built first, then
 * takes the same path.
 */
#include "sweep/netlist.h"

#include <cmath>
#include <optional>
#include <string_view>

#include "model/construction/build_results.h"
#include "model/construction/on_the_bench.h"
#include "model/inputs.h"
#include "model/materials/ferrite.h"
#include "model/physics/copper.h"
#include "model/physics/freewheel.h"
#include "report/format_number.h"
#include "sweep/netlist_run.h"
#include "sweep/rows.h"

using karvesto::Bench_point;
using karvesto::Build;
using karvesto::built;
using karvesto::Built_winding;
using karvesto::Conditions;
using karvesto::Diode;
using karvesto::Construction;
using karvesto::ends_word;
using karvesto::index_of;
using karvesto::initial_permeability;
using karvesto::Input;
using karvesto::kInputCount;
using karvesto::kFreewheelDiode;
using karvesto::kInputs;
using karvesto::kMu0;
using karvesto::no_build_word;
using karvesto::on_the_bench;
using karvesto::Ring_core;
using karvesto::Ring_temperature;
using karvesto::saturation_tesla;
using karvesto::set_inputs;
using karvesto::settled;
using karvesto::Temperature_outcome;
using karvesto::winding_name;
using karvesto::Winding_role;

namespace {

// Everything the netlist reads of the design and its build, SI units.
struct Stage_parts {
  // Views, not copies: what they point to must live until compose() has written them.
  std::string_view ring, material;
  double temperature_c;
  double ae_m2, le_m, bsat_t, mu_i;
  double n1, nu, n2, n3;                // whole turns
  double rdc1, rdcu, rdc2, rdc3;        // DC resistances at T, Ω
  // The capacitors are the exception to SI units: they stay in nanofarads, and compose() writes
  // them with the suffix n.
  double r_drive, r_bc, c1_nf, c23_nf;  // R2/R3, R1/R4, C1, C2/C3
  double f_op_hz, b_op_t, ipk_a;        // the tool's figures at T
  double ts_s, tsw_s;                   // the transistor's storage and switching times
  double collector_mean_a;              // the collector's mean current while it conducts
  bool base_diode;                      // a clamp diode across each base-emitter
  std::string_view ends;
};

// A number as the report prints it.
std::string text_of(double x) { return std::string(format_number(x).view()); }

Error no_netlist(const std::string& why) { return Error("no netlist: " + why); }

// The input that gives a winding's voltage ("" for none of its own).
std::string_view voltage_input(Winding_role role) {
  if (role == Winding_role::secondary) return "u2";
  if (role == Winding_role::tertiary) return "u3";
  return "";
}

// Why the windings of `b` are not all on its ring: the first without whole turns or a wire, else
// the first, in the wound order, that the hole has no room for.
Error unwound(const Build& b) {
  // Turns and wire are checked for all the windings before room is checked for any, so a later
  // winding without a wire is reported ahead of an earlier one that does not fit.
  for (const Built_winding& w : b.windings) {
    const std::string name(winding_name(w.role));
    if (!w.turns) {
      const std::string_view input = voltage_input(w.role);
      return no_netlist(name + " has no whole turns" +
                        (input.empty() ? "" : " (" + std::string(input) + " is not above zero)"));
    }
    if (!w.strands) return no_netlist("no enamelled wire of the table is right for " + name);
  }
  for (const Built_winding& w : b.windings) {
    if (!w.layers) {
      return no_netlist("the windings do not fit the ring's hole: " +
                        std::string(winding_name(w.role)) + " has no room");
    }
  }
  // Reached when each winding has its layers and the build still does not say that they fit, so no
  // single winding can be named.
  return no_netlist("the windings do not fit the ring's hole");
}

// The first reason the build of `d` in `c` has no stage that runs at its temperature, in the
// order the build decides them; none where it has one.
Error unbuilt(const Karvesto_invertor& d, const Construction& c) {
  // The order also protects the reads: each test uses only what the ones before it have found
  // present. The collector limit is read from b.base after the test for a base resistor, and the
  // temperature from c.bench after the test for a bench. A new test belongs below those it relies
  // on.
  const Build& b = c.build;
  if (!b.ring) return Error("no netlist without a ring: give -core");
  if (b.no_build) {
    return no_netlist("the design has no build: " + std::string(no_build_word(b.no_build)) +
                      " is not a number above zero");
  }
  if (b.ferrite == nullptr) return no_netlist("no ferrite of that name");
  if (b.windings_fit != true) return unwound(b);
  if (!b.base) {
    return no_netlist(
        "no base resistor R2 keeps the base current within iu: the control winding's voltage "
        "as built, less ube, drives less than iu through its own resistance");
  }
  if (b.oscillates == false) {
    return no_netlist("the stage does not oscillate: i1 = " + text_of(d.i1) +
                      " A is not below the collector limit h21e ib = " +
                      text_of(b.base->collector_limit_a) + " A");
  }
  if (!b.base->r1_ohm || !b.run || !c.bench) {
    return no_netlist("the build has no R1 or no stage to run on the bench");
  }
  const Ring_temperature& heat = c.bench->heat;
  // Tested before the next case, so that a runaway keeps its own message instead of being reported
  // as losses without a value.
  if (heat.outcome == Temperature_outcome::runaway) {
    return no_netlist(
        "the ring's temperature runs away: its losses outgrow what its surface "
        "sheds up to " +
        text_of(heat.temperature_c) + " C");
  }
  // The test of settled() here is what lets read_stage() use the pointer it returns without a test
  // of its own.
  if (heat.outcome == Temperature_outcome::no_loss || settled(c) == nullptr) {
    return no_netlist("the ring's temperature does not settle: its losses have no value at " +
                      text_of(heat.temperature_c) +
                      " C (the stage stops there, or the ferrite's loss data do not reach its "
                      "frequency and flux density)");
  }
  return {};
}

// The value of a field the netlist needs, or the error naming it.
Error need(std::optional<double> field, std::string_view what, double& to) {
  if (!field) return no_netlist("the build has no " + std::string(what));
  to = *field;
  return {};
}

// Reads the parts of `c`, the build of `design` run to its temperature, or why there are none.
// The one place that knows the construction's fields.
Error read_stage(const Karvesto_invertor& design, const Construction& c, Stage_parts& s) {
  // Has to come first: the lines below dereference the ring, the ferrite, the base and the settled
  // point, which unbuilt() has found present when it returns no error.
  if (Error error = unbuilt(design, c)) return error;
  const Build& b = c.build;
  const Bench_point* at = settled(c);
  s.ring = b.ring->name;
  s.material = b.ferrite->name;
  s.temperature_c = at->temperature_c;
  // From mm² to m²: 100 mm² becomes 1e-4 m². The path length below goes from mm to m in the same
  // way.
  s.ae_m2 = b.path->ae_mm2 * 1e-6;
  s.le_m = b.path->le_mm * 1e-3;
  s.bsat_t = saturation_tesla(*b.ferrite, at->temperature_c);
  s.mu_i = initial_permeability(*b.ferrite, at->temperature_c);
  s.f_op_hz = at->run.f_op_hz;
  s.b_op_t = at->run.b_op_t;
  s.ipk_a = at->run.ipk_a;
  s.ends = ends_word(c);
  s.ts_s = b.drive->storage_s;
  s.tsw_s = b.drive->switching_s;
  // The collector's current ramps to i1 + Im from i1 − Im, or from 0 where the freewheel diode
  // carries the start of the half-cycle.
  const double i1 = at->loaded.primary_a, im = at->run.im_a;
  // The mean of a straight ramp is half the sum of its ends. With i1 = 3 A and Im = 1 A it runs
  // from 2 to 4 A, mean 3 A; with i1 = 1 A and Im = 3 A it starts at 0 and ends at 4 A, mean 2 A,
  // not i1.
  s.collector_mean_a = ((i1 > im ? i1 - im : 0.0) + (i1 + im)) / 2;
  const auto rdc = [at](Winding_role role) -> std::optional<double> {
    return at->losses.windings[index_of(role)].rdc_ohm;
  };
  // Each step runs only while there is no error, so the message names the first missing part in
  // this order.
  Error error = need(built(c, Winding_role::primary).turns, "N1", s.n1);
  // The inner control winding stands for both: compose() gives its turns and its resistance to the
  // windings of VT1 and VT2 alike.
  if (!error) error = need(built(c, Winding_role::control_inner).turns, "Nu", s.nu);
  if (!error) error = need(built(c, Winding_role::secondary).turns, "N2", s.n2);
  if (!error) error = need(built(c, Winding_role::tertiary).turns, "N3", s.n3);
  if (!error) error = need(rdc(Winding_role::primary), "Rdc1", s.rdc1);
  if (!error) error = need(rdc(Winding_role::control_inner), "Rdcu", s.rdcu);
  if (!error) error = need(rdc(Winding_role::secondary), "Rdc2", s.rdc2);
  if (!error) error = need(rdc(Winding_role::tertiary), "Rdc3", s.rdc3);
  // The drive's resistor and the capacitors as the build names them.
  if (!error) s.r_drive = b.base->r2_ohm;
  if (!error) s.base_diode = b.base->base_diode;
  if (!error) error = need(b.parts.rbc_e24, "R1", s.r_bc);
  if (!error) error = need(b.parts.c1_nf, "C1", s.c1_nf);
  if (!error) error = need(b.parts.c23_nf, "C2 (C3)", s.c23_nf);
  return error;
}

// The load of a winding of `volts` carrying `current`: u / i, or none where there is no load (i
// not above zero) or u / i is not a finite number above zero.
std::optional<double> load_ohm(double volts, double current) {
  // Written as a negation so that a current that is not a number is turned away too.
  if (!(current > 0)) return std::nullopt;
  const double r = volts / current;
  // At 0 V and 1 A the quotient is 0 Ω, which would short the winding, and a tiny current can
  // overflow it to infinity; both leave the winding open. 24 V at 2 A gives 12 Ω.
  if (!(r > 0) || !std::isfinite(r)) return std::nullopt;
  return r;
}

// The load Rload`digit` of winding `winding` (II or III), from `node` to 0, or the comment that
// it has none.
void write_load(Netlist_lines& out, std::string_view digit, std::string_view winding,
                std::string_view node, double volts, double current) {
  if (const std::optional<double> r = load_ohm(volts, current)) {
    out << "Rload" << digit << " " << node << " 0 " << *r << "\n";
  } else {
    out << "* winding " << winding << " has no load (u = " << volts << " V, i = " << current
        << " A): open\n";
  }
}

void compose(const Karvesto_invertor& d, const Stage_parts& s, std::string& text) {
  Netlist_lines out(text);
  // The knee is the field at which mu0 mui H reaches Bsat. For Bsat = 0.4 T and mui = 2000 it is
  // about 159 A/m; the far point is then about 15900 A/m, where B has risen by only some 0.02 T,
  // to about 0.42 T. The far point only fixes the slope beyond the knee, which is mu0.
  const double h_knee = s.bsat_t / (kMu0 * s.mu_i), h_far = 100 * h_knee;
  const double b_far = s.bsat_t + kMu0 * (h_far - h_knee);

  out << "* karvesto2inv-sweep: the stage of one design on ring " << s.ring << ", for ngspice -b\n";
  out << "* design:";
  // Each entry of kInputs points to its member of the design, so an input added to that table
  // appears here without a change.
  for (const Input& input : kInputs) out << " -" << input.name << " " << d.*input.field;
  out << "\n* ferrite " << s.material << " at " << s.temperature_c
      << " C, the ring's settled temperature: Bsat = " << s.bsat_t << " T, mui = " << s.mu_i
      << "\n*\n"
         "* The transformer: each winding its DC resistance at that temperature and an XSPICE\n"
         "* lcouple of its whole turns, all on one XSPICE core (pwl) of the ring's Ae and le, "
         "whose\n"
         "* B-H curve is the tool's own: B = mu0 mui H up to Bsat, mu0 H beyond. Left out: "
         "leakage\n"
         "* inductance, the windings' capacitance, the ferrite's hysteresis and losses, the\n"
         "* transistors' own models, the capacitors' ESR and the wiring.\n"
         "* Pins: the start of a winding (its dot) first: I, the control windings of VT1 and VT2,\n"
         "* II, III; bcore is the core's flux density in tesla.\n"
         ".subckt transformer i_s i_e u1_s u1_e u2_s u2_e ii_s ii_e iii_s iii_e bcore\n";
  // The second port of each lcouple is a link in one magnetic loop: 0, m1, m2, m3, m4, m5, then
  // through Vflux to m6 and through the core back to 0. In series the magnetomotive forces of the
  // five windings add up, and the same flux passes through all of them. A winding added or taken
  // out must keep this chain of nodes closed.
  out << "Ri i_s i_r " << s.rdc1 << "\nAi (i_r i_e) (0 m1) turns_i\n";
  out << "Ru1 u1_s u1_r " << s.rdcu << "\nAu1 (u1_r u1_e) (m1 m2) turns_u\n";
  out << "Ru2 u2_s u2_r " << s.rdcu << "\nAu2 (u2_r u2_e) (m2 m3) turns_u\n";
  out << "Rii ii_s ii_r " << s.rdc2 << "\nAii (ii_r ii_e) (m3 m4) turns_ii\n";
  out << "Riii iii_s iii_r " << s.rdc3 << "\nAiii (iii_r iii_e) (m4 m5) turns_iii\n";
  out << ".model turns_i lcouple (num_turns=" << s.n1 << ")\n";
  out << ".model turns_u lcouple (num_turns=" << s.nu << ")\n";
  out << ".model turns_ii lcouple (num_turns=" << s.n2 << ")\n";
  out << ".model turns_iii lcouple (num_turns=" << s.n3 << ")\n";
  // A source of 0 V adds nothing to the loop; it is there because SPICE gives the current through
  // a voltage source, which Bcore reads below.
  out << "* the core's flux, Wb, is the current of the magnetic loop\n"
         "Vflux m5 m6 0\nAcore (m6 0) ferrite\n";
  // Four points make the curve, mirrored about zero. The two arrays pair up by position and H must
  // rise from one point to the next: -h_knee goes with -Bsat, h_knee with Bsat.
  out << ".model ferrite core (mode=1 area=" << s.ae_m2 << " length=" << s.le_m << "\n+ H_array=["
      << -h_far << " " << -h_knee << " " << h_knee << " " << h_far << "]\n+ B_array=[" << -b_far
      << " " << -s.bsat_t << " " << s.bsat_t << " " << b_far << "])\n";
  // Flux over area gives the flux density: 40 uWb through 1e-4 m² is 0.4 T, shown as 0.4 V on the
  // pin.
  out << "Bcore bcore 0 V=-i(Vflux)/" << s.ae_m2 << "\n.ends transformer\n*\n";

  out << "* The stage (docs/schematic.tex). The supply rises in " << kSupplyRiseS * 1e6
      << " us, a bench supply's quickest.\n";
  out << "Vsupply vcc 0 PWL(0 0 " << kSupplyRiseS << " " << d.u << ")\n";
  out << "* C2 = C3: the smallest E12 value not below ipk / (4 f_op dV), dV = 5 % of U/2\n";
  out << "C2 vcc mid " << s.c23_nf << "n\nC3 mid 0 " << s.c23_nf << "n\n";
  out << "* the collectors' currents are those of Vc1 and Vc2\n";
  // Vc1 and Vc2 are 0 V sources in series with the collectors, so they measure the currents
  // without changing the circuit. Q1 has its emitter on sw and Q2 its collector there, through
  // Vc2.
  out << "Vc1 vcc k1 0\nQ1 k1 b1 sw generic_npn\nVc2 sw k2 0\nQ2 k2 b2 0 generic_npn\n";
  out << "* a freewheel diode across each transistor, emitter to collector: where a transistor\n"
         "* turns off the primary's current goes on through the other's diode, so the flux swings\n"
         "* from +Bop to -Bop each half-cycle\n";
  // The anode is the first node: D1 conducts when sw rises above vcc, D2 when sw falls below 0.
  out << "D1 sw vcc freewheel\nD2 0 sw freewheel\n";
  out << "* C1: the largest E12 value not above the calculation's bound and 0.02 iu / (2 f_op U)\n";
  // R1 and C1 lie in parallel from vcc to b1, while R4 has no capacitor beside it. As the supply
  // rises, C1 passes extra current into VT1's base, so the two halves, otherwise alike, do not
  // start alike.
  out << "R1 vcc b1 " << s.r_bc << "\nC1 vcc b1 " << s.c1_nf << "n\nR2 b1 d1 " << s.r_drive
      << "\nR4 sw b2 " << s.r_bc << "\nR3 b2 d2 " << s.r_drive << "\n";
  if (s.base_diode) {
    out << "* a clamp diode across each base-emitter, anti-parallel: it holds the off base's\n"
           "* reverse voltage to one forward drop\n"
           "Db1 sw b1 clamp\nDb2 0 b2 clamp\n";
  }
  out << "* winding I starts at the transistors' midpoint; the control windings in opposite "
         "sense\n";
  // The nodes match the pins of .subckt by position alone. VT1's control winding has its start at
  // d1, the base side, and its end at the emitter; VT2's has its start at the emitter, 0, and its
  // end at d2. One change of flux therefore drives one base on and the other off; swapping one
  // pair would drive both together.
  out << "Xtransformer sw mid d1 sw 0 d2 ii 0 iii 0 bcore transformer\n";
  write_load(out, "2", "II", "ii", d.u2, d.i2);
  write_load(out, "3", "III", "iii", d.u3, d.i3);
  out << "*\n";

  out << "* A generic NPN, a placeholder for the maker's model: BF = h21e; a junction of\n"
         "* IS = 1e-14 A and a base resistance RB that drop ube at the base current iu; its\n"
         "* times those of the datasheet's switching test (IC = 5 IB1, IB2 = IB1), by charge\n"
         "* control: tr = TF IC / IB1 and tf = TF IC / IB2, so TF = (tr + tf) / 10; the storage\n"
         "* ts = TR ln((IB1 + IB2) / IB2) = TR ln 2 with the collector well below BF IB1; a\n"
         "* collector resistance RC that drops uce at the collector's mean current while it\n"
         "* conducts, so that it saturates at the tool's uce.\n";
  // The model below takes its values from these parameters by expressions in braces, which ngspice
  // works out itself, so a number changed here in the netlist carries through to the transistor.
  out << ".param h21e=" << d.h21e << " iu=" << d.iu << " ube=" << d.ube_nas << " vt=0.025865"
      << " ts=" << s.ts_s << " tsw=" << s.tsw_s << " uce=" << d.uce_nas
      << " ic=" << s.collector_mean_a << "\n";
  const Diode& fw = kFreewheelDiode;
  out << "* A fast recovery diode, a placeholder for the maker's (1 A, trr about 75 ns), the\n"
         "* tool's own (its forward drop raises the primary's voltage while it conducts).\n"
      << ".model freewheel d (IS=" << fw.saturation_a << " N=" << fw.emission
      << " RS=" << fw.series_ohm << " TT=" << fw.transit_s << " CJO=" << fw.junction_f
      << " BV=" << fw.breakdown_v << ")\n";
  // The same test as for Db1 and Db2 above: they name this model, and ngspice cannot run a diode
  // whose model is not defined.
  if (s.base_diode) {
    out << "* A small-signal silicon diode, a placeholder for the maker's (1N4148-like).\n"
           ".model clamp d (IS=2.52n N=1.752 RS=0.568 TT=20n CJO=4p BV=100)\n";
  }
  // With h21e iu = 1 A the junction drops about 0.834 V: for ube = 1 V and iu = 0.1 A that leaves
  // RB at about 1.66 ohm, while for ube = 0.8 V the max() holds it at 0 instead of a negative
  // resistance. A tsw of 1 us gives TF = 100 ns, and the floor of 1e-12 keeps TF above zero when
  // tsw is 0. A ts of 2 us gives TR of about 2.9 us.
  out << ".model generic_npn npn (BF={h21e} IS=1e-14 RB={max(0, (ube - vt*ln(h21e*iu/1e-14))/iu)}"
         "\n+ CJE=300p CJC=100p TF={max(tsw/10, 1e-12)} TR={ts/ln(2)} RC={uce/ic})\n*\n";
  // The figures are passed by position, so their order must follow the fields of the struct; two
  // numbers swapped would still compile.
  write_run(out, {s.f_op_hz, s.b_op_t, s.ipk_a, s.ends, d.u, s.bsat_t});
}

}  // namespace

Error write_stage_netlist(const Karvesto_invertor& design, const Construction& built, Sink& out) {
  Stage_parts parts{};
  if (Error error = read_stage(design, built, parts)) return error;
  std::string text;
  compose(design, parts, text);
  out.write(text);
  return {};
}

Error write_row_netlist(const std::array<double, kInputCount>& inputs, const Ring_core* ring,
                        std::string_view material, const Conditions& conditions, Sink& out) {
  Karvesto_invertor design{};
  set_inputs(design, inputs);
  // The inputs must be set before this, and the computing done before the build: the checks and
  // the netlist read the design's results, such as i1, as well as its inputs.
  design.compute();
  // A null ring becomes an empty optional, so the missing ring is reported by unbuilt() with the
  // other reasons and needs no test here.
  const Construction built =
      on_the_bench(design, ring != nullptr ? std::optional<Ring_core>(*ring) : std::nullopt,
                   of_material(conditions, material));
  return write_stage_netlist(design, built, out);
}
