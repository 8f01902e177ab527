// The results table: every number the report prints after the echo of inputs, one row each, in
// report order. A row holds the short name a table column or a plot axis carries, how to compute
// the value, its unit and a short name in Russian and in English, and the line of the report that
// prints it: the text beside the number and on which side. The rows, by name:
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
#include "model/table_column.h"

namespace karvesto {

// How the report prints a result: its number, a blank and its text ("14.5125 Вт -- мощность
// трансформатора"), or its text, a blank and its number (" I   = 2.3958333333333335").
enum class Layout { value_first, text_first };

struct Result {
  std::string_view name;
  double (*value)(const Karvesto_invertor& record);
  std::string_view unit_ru, unit_en;
  std::string_view ru, en;
  Layout layout;
  std::string_view report;
};

inline constexpr auto kResults = std::to_array<Result>({
    {"p2", [](const Karvesto_invertor& r) { return r.p2(); }, "Вт", "W", "мощность обмотки II",
     "secondary power", Layout::value_first, "Вт -- мощность вторичной обмотки"},
    {"p3", [](const Karvesto_invertor& r) { return r.p3(); }, "Вт", "W", "мощность обмотки III",
     "tertiary power", Layout::value_first, "Вт -- мощность третичной обмотки"},
    {"p_full", [](const Karvesto_invertor& r) { return r.p_full; }, "Вт", "W",
     "мощность трансформатора", "transformer power", Layout::value_first,
     "Вт -- мощность трансформатора"},
    {"u1", [](const Karvesto_invertor& r) { return r.u1; }, "В", "V", "напряжение обмотки I",
     "primary voltage", Layout::value_first, "В -- напряжение первичной обмотки"},
    {"i1", [](const Karvesto_invertor& r) { return r.i1; }, "А", "A", "ток обмотки I",
     "primary current", Layout::value_first, "А -- ток первичной обмотки"},
    {"uu", [](const Karvesto_invertor& r) { return r.uu; }, "В", "V",
     "напряжение управляющей обмотки", "control winding voltage", Layout::value_first,
     "В -- напряжение управляющей обмотки"},
    {"iu", [](const Karvesto_invertor& r) { return r.iu; }, "А", "A", "ток управляющей обмотки",
     "control winding current", Layout::value_first, "А -- ток управляющей обмотки"},
    {"nu", [](const Karvesto_invertor& r) { return r.nu; }, "вит.", "turns",
     "витки управляющей обмотки", "control winding turns", Layout::text_first, " упр.="},
    {"n1", [](const Karvesto_invertor& r) { return r.n1; }, "вит.", "turns", "витки обмотки I",
     "primary turns", Layout::text_first, " I   ="},
    {"n2", [](const Karvesto_invertor& r) { return r.n2; }, "вит.", "turns", "витки обмотки II",
     "secondary turns", Layout::text_first, " II  ="},
    {"n3", [](const Karvesto_invertor& r) { return r.n3; }, "вит.", "turns", "витки обмотки III",
     "tertiary turns", Layout::text_first, " III ="},
    {"du", [](const Karvesto_invertor& r) { return r.du; }, "мм", "mm",
     "провод управляющей обмотки", "control winding wire diameter", Layout::text_first, " упр.="},
    {"d1", [](const Karvesto_invertor& r) { return r.d1; }, "мм", "mm", "провод обмотки I",
     "primary wire diameter", Layout::text_first, " I   ="},
    {"d2", [](const Karvesto_invertor& r) { return r.d2; }, "мм", "mm", "провод обмотки II",
     "secondary wire diameter", Layout::text_first, " II  ="},
    {"d3", [](const Karvesto_invertor& r) { return r.d3; }, "мм", "mm", "провод обмотки III",
     "tertiary wire diameter", Layout::text_first, " III ="},
    {"lu", [](const Karvesto_invertor& r) { return r.lu(); }, "м", "m",
     "длина провода управляющей обмотки", "control winding wire length", Layout::text_first,
     " упр.="},
    {"l1", [](const Karvesto_invertor& r) { return r.l1(); }, "м", "m", "длина провода обмотки I",
     "primary wire length", Layout::text_first, " I   ="},
    {"l2", [](const Karvesto_invertor& r) { return r.l2(); }, "м", "m", "длина провода обмотки II",
     "secondary wire length", Layout::text_first, " II  ="},
    {"l3", [](const Karvesto_invertor& r) { return r.l3(); }, "м", "m", "длина провода обмотки III",
     "tertiary wire length", Layout::text_first, " III ="},
    {"rbe", [](const Karvesto_invertor& r) { return r.rbe; }, "Ом", "Ω", "R2, R3 база-эмиттер",
     "base-emitter resistor R2, R3", Layout::value_first,
     "Ом -- сопротивление база-эмиттер ( R2, R3 )"},
    {"rbc", [](const Karvesto_invertor& r) { return r.rbc; }, "Ом", "Ω", "R1, R4 база-коллектор",
     "base-collector resistor R1, R4", Layout::value_first,
     "Ом -- сопротивление база-коллектор ( R1, R4 )"},
    {"cbc", [](const Karvesto_invertor& r) { return r.cbc; }, "нФ", "nF",
     "C1 база-коллектор, не более", "base-collector capacitor C1, at most", Layout::value_first,
     "нФ -- емкость конденсатора база-коллектор ( С1 ), не более"},
});

inline constexpr std::size_t kResultCount = kResults.size();

// One column of the table as an array of its own, made while compiling (model/table_column.h).
template <class T>
consteval std::array<T, kResultCount> result_column(T Result::*column) {
  return table_column(kResults, column);
}

// The word a table gives the outcome of the limit checks: "ok", "supply" or "current".
constexpr std::string_view limit_name(Limit limit) {
  switch (limit) {
    case Limit::supply:
      return "supply";
    case Limit::current:
      return "current";
    case Limit::ok:
      break;
  }
  return "ok";
}

}  // namespace karvesto

#endif  // KARVESTO2INV_MODEL_RESULTS_H_
