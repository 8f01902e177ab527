// The results table: every number the report prints after the echo of inputs, one row each, in
// report order, by the short name a table column or a plot axis carries:
//   p2 p3 p_full u1 i1                  transformer section (powers of II, III and the whole, W;
//                                       primary voltage V and current A)
//   uu iu                               control winding voltage V and current A
//   nu n1 n2 n3                         turns of the control winding and of I, II, III
//   du d1 d2 d3                         wire diameters, mm
//   lu l1 l2 l3                         approximate wire lengths, m
//   rbe rbc cbc                         R2/R3 Ω, R1/R4 Ω, largest C1 nF
// A row reads its value from a record whose steps have run (Karvesto_invertor::compute()).
#ifndef KARVESTO2INV_MODEL_RESULTS_H_
#define KARVESTO2INV_MODEL_RESULTS_H_

#include <array>
#include <cstddef>
#include <string_view>

#include "model/karvesto_invertor.h"

struct Result {
  std::string_view name;
  double (*value)(const Karvesto_invertor& record);
};

inline constexpr std::array<Result, 22> kResults = {{
    {"p2", [](const Karvesto_invertor& r) { return r.p2(); }},
    {"p3", [](const Karvesto_invertor& r) { return r.p3(); }},
    {"p_full", [](const Karvesto_invertor& r) { return r.p_full; }},
    {"u1", [](const Karvesto_invertor& r) { return r.u1; }},
    {"i1", [](const Karvesto_invertor& r) { return r.i1; }},
    {"uu", [](const Karvesto_invertor& r) { return r.uu; }},
    {"iu", [](const Karvesto_invertor& r) { return r.iu; }},
    {"nu", [](const Karvesto_invertor& r) { return r.nu; }},
    {"n1", [](const Karvesto_invertor& r) { return r.n1; }},
    {"n2", [](const Karvesto_invertor& r) { return r.n2; }},
    {"n3", [](const Karvesto_invertor& r) { return r.n3; }},
    {"du", [](const Karvesto_invertor& r) { return r.du; }},
    {"d1", [](const Karvesto_invertor& r) { return r.d1; }},
    {"d2", [](const Karvesto_invertor& r) { return r.d2; }},
    {"d3", [](const Karvesto_invertor& r) { return r.d3; }},
    {"lu", [](const Karvesto_invertor& r) { return r.lu(); }},
    {"l1", [](const Karvesto_invertor& r) { return r.l1(); }},
    {"l2", [](const Karvesto_invertor& r) { return r.l2(); }},
    {"l3", [](const Karvesto_invertor& r) { return r.l3(); }},
    {"rbe", [](const Karvesto_invertor& r) { return r.rbe; }},
    {"rbc", [](const Karvesto_invertor& r) { return r.rbc; }},
    {"cbc", [](const Karvesto_invertor& r) { return r.cbc; }},
}};

inline constexpr std::size_t kResultCount = kResults.size();

// The word a table gives the outcome of the limit checks: "ok", "supply" or "current".
constexpr std::string_view limit_name(Limit limit) {
  switch (limit) {
    case Limit::supply: return "supply";
    case Limit::current: return "current";
    case Limit::ok: break;
  }
  return "ok";
}

#endif  // KARVESTO2INV_MODEL_RESULTS_H_
