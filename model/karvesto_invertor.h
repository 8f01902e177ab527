// The design record of one inverter: every input and every result of a run, as IEEE 754 binary64
// numbers in the unit each name carries (V, A, W, gauss, Hz, cm², Ω, nF, mm, turns).
//
// A record is a plain value: a face makes as many as it needs (the sweep one per row, the page's
// module one per design) and every function here works on the record it is called on. The global
// pointer `p` is karvesto2inv's record, the one its run (console/run.cc) computes and reports; it
// points at a record in static storage from before main() runs, and nothing but that run and the
// tests uses it. A run copies every input in, then the three steps fill the results in this order,
// each reading what the one before it stored:
//   power     p_out, p_full, u1, i1           (transformer power, primary voltage and current)
//   formator  n1, n2, n3, uu, nu, iu, d1...du (turns, control winding, wire diameters)
//   invertor  rbe, rbc, cbc                   (base network of the transistors)
// The steps compute and store; they print nothing (the report layer does). A few results the report
// prints are not stored but computed on demand from the record: the powers of windings II and III
// and the four wire lengths. No value is checked for range: degenerate inputs give infinities or
// NaN under IEEE 754 arithmetic.
//
// Every formula is evaluated in exactly the grouping written in its step, one rounded binary64
// operation at a time (the build forbids contraction into fused multiply-adds), so the printed
// digits are the same with every compiler and processor.
#ifndef KARVESTO2INV_MODEL_KARVESTO_INVERTOR_H_
#define KARVESTO2INV_MODEL_KARVESTO_INVERTOR_H_

// What the transistor cannot carry, in the order the two limit checks are made.
enum class Limit {
  ok,       // both checks pass
  supply,   // the supply u is above the maximum collector-emitter voltage uc_max
  current,  // else: the primary current i1 is above the maximum collector current ic_max
};

struct Karvesto_invertor {
  double rbe;      // base-emitter resistance R2, R3, Ω
  double rbc;      // base-collector resistance R1, R4, Ω
  double cbc;      // base-collector capacitance C1, upper bound, nF
  double ic_max;   // maximum collector current, A
  double ib_max;   // maximum base current, A (shown, used by no formula)
  double uc_max;   // maximum collector-emitter voltage, V
  double ub_max;   // maximum base-emitter voltage, V
  double uce_nas;  // collector-emitter saturation voltage, V
  double ube_nas;  // base-emitter saturation voltage, V
  double h21e;     // transistor current gain
  double b_gauss;  // core saturation flux density, gauss
  double f_Hz;     // switching frequency, Hz
  double a_sm2;    // core cross-section, cm²
  double u;        // supply voltage, V
  double u1;       // primary winding voltage, V
  double i1;       // primary winding current, A
  double n1;       // primary turns
  double d1;       // primary wire diameter, mm
  double uu;       // control winding voltage, V
  double iu;       // control winding current, A
  double nu;       // control winding turns
  double du;       // control wire diameter, mm
  double u2;       // secondary winding voltage, V
  double i2;       // secondary winding current, A
  double n2;       // secondary turns
  double d2;       // secondary wire diameter, mm
  double u3;       // tertiary winding voltage, V
  double i3;       // tertiary winding current, A
  double n3;       // tertiary turns
  double d3;       // tertiary wire diameter, mm
  double p_full;   // transformer power, W
  double p_out;    // output power of windings II and III, W (stored, never printed)

  // Transformer power and the primary's voltage and current. Returns p_full.
  // REQUIRES: the inputs have been copied in.
  double power();
  // Turns, control winding and wire diameters. Returns p_full.
  // REQUIRES: power() has run.
  double formator();
  // Base resistors and capacitor of the drive network. Returns rbe.
  // REQUIRES: formator() has run (it reads uu).
  double invertor();
  // The three steps in their order.
  // REQUIRES: the inputs have been copied in.
  void compute();

  // The two limit checks: the first that fails, or Limit::ok.
  // REQUIRES: power() has run.
  Limit limit() const;

  // Powers of windings II and III, W. REQUIRES: the inputs have been copied in.
  double p2() const;
  double p3() const;
  // Approximate wire lengths of the control winding and of windings I, II and III, m: the mean
  // turn of a square core section plus a build-up allowance, times the turns.
  // REQUIRES: formator() has run.
  double lu() const;
  double l1() const;
  double l2() const;
  double l3() const;
};

// karvesto2inv's record (console/run.cc), all fields zero at start-up. No other face uses it.
extern Karvesto_invertor* const p;

// The program's version, printed in the report header.
extern const char VERSION[];

#endif  // KARVESTO2INV_MODEL_KARVESTO_INVERTOR_H_
