// The build table: every quantity of the construction (model/construction/construction.h), one row
// each, in the order a table shows them. A row holds the short name a table column or a plot axis
// carries, how to get the cell of one design, its unit and a short name in Russian and in English:
//   core a_core window                the ring: its name, section cm², window mm²
//   material Ae le Ve                 the ferrite; the ring's effective area mm², path length mm
//                                     and volume mm³
//   Nu N1 N2 N3                       whole turns of the control winding and of I, II, III
//   Uub U2b U3b                       voltages as built of the control winding, II and III, V
//   fb fop Bop Im ipk ends stage      the frequency the whole turns give at b and the one the
//                                     stage runs at, Hz; the flux density at the end of a
//                                     half-cycle, G; the magnetizing current there and the
//                                     collector's peak, A; what ends the half-cycle ("core",
//                                     "transistor"); "runs", "far" (f_op far from f) or
//                                     "stopped" (i1 ≥ icm: no oscillation)
//   dwu dw1 dw2 dw3                   the conductor wound, mm: the wire, or each of its strands
//   su s1 s2 s3                       conductors in parallel (1: a solid wire)
//   layu lay1 lay2 lay3               layers on the ring
//   hole fits                         the hole left after all windings, mm; "yes" when every
//                                     winding has room, "no" when the hole closes
//   insu ins1 ins2 ins3               "yes" when the no-load voltage is within the enamel's
//                                     breakdown voltage, "no" over it
//   fill fill_ok                      copper fill of the window, and "yes" when it is within the
//                                     limit, "no" when over it
//   R2E24 R1E24 C1E12                 R2/R3 and R1/R4 from E24, Ω; C1 from E12, nF
//   nobuild                           why the design has no build: "u", "b", "f" or "a" (the
//                                     input that is zero, negative or NaN); none when it has one
// On the bench (model/construction/on_the_bench.h), none where the construction was not run to its
// temperature or the temperature did not settle:
//   Rdcu Rdc1 Rdc2 Rdc3               DC resistance at T, Ω (the control winding: each one, the
//                                     inner one's)
//   Fru Fr1 Fr2 Fr3                   Dowell's square-wave factor at f_op
//   Pcuu Pcu1 Pcu2 Pcu3               copper loss, W (the control winding: both together)
//   Pcore Pcu                         core loss and copper loss at T, W
//   T dT                              the ring's temperature, °C, and its rise over the ambient, K
//   eff                               the transformer's efficiency
//   cool                              "yes" when the rise is within the limit, "no" when over it or
//                                     the temperature did not settle (runaway, no loss)
//   heat                              how the search for the temperature ended: "settled",
//                                     "runaway" (no equilibrium up to the limit) or "noloss" (no
//                                     loss at a temperature reached)
// A cell is a number, a word (the ring's name, the flag) or none, where the rule has no answer
// (no ring given, no wire that thick, no turns for an infinite count, ...). Numbers are binary64
// values: a face prints them as it prints the results.
#ifndef KARVESTO2INV_MODEL_CONSTRUCTION_BUILD_RESULTS_H_
#define KARVESTO2INV_MODEL_CONSTRUCTION_BUILD_RESULTS_H_

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "model/construction/construction.h"
#include "model/table_column.h"

struct Build_cell {
  enum class Kind { none, number, word };
  Kind kind;
  double number;          // when kind is number
  std::string_view word;  // when kind is word
};

constexpr Build_cell number_cell(std::optional<double> value) {
  if (!value) return {Build_cell::Kind::none, 0, {}};
  return {Build_cell::Kind::number, *value, {}};
}

constexpr Build_cell word_cell(std::string_view word) {
  if (word.empty()) return {Build_cell::Kind::none, 0, {}};
  return {Build_cell::Kind::word, 0, word};
}

// The word of a flag: "yes", "no", or "" (none) without an answer.
constexpr std::string_view yes_no_word(std::optional<bool> ok) {
  if (!ok) return "";
  return *ok ? "yes" : "no";
}
constexpr std::string_view fill_ok_word(std::optional<bool> ok) { return yes_no_word(ok); }

constexpr std::string_view ends_word(const Construction& c) {
  if (!c.run) return "";
  return c.run->ends == Half_cycle_end::core ? "core" : "transistor";
}

constexpr std::string_view stage_word(const Construction& c) {
  if (c.oscillates == false) return "stopped";
  if (!c.run) return "";
  return c.run->far ? "far" : "runs";
}

constexpr std::string_view no_build_word(std::optional<No_build> why) {
  if (!why) return "";
  switch (*why) {
    case No_build::supply:
      return "u";
    case No_build::flux_density:
      return "b";
    case No_build::frequency:
      return "f";
    case No_build::section:
      return "a";
  }
  return "";
}

constexpr std::string_view heat_word(const Construction& c) {
  if (!c.heat) return "";
  switch (c.heat->outcome) {
    case Temperature_outcome::settled:
      return "settled";
    case Temperature_outcome::runaway:
      return "runaway";
    case Temperature_outcome::no_loss:
      return "noloss";
  }
  return "";
}

// The settled temperature's T or rise, none without one.
constexpr std::optional<double> of_heat(const Construction& c, double Ring_temperature::*field) {
  if (!c.heat || c.heat->outcome != Temperature_outcome::settled) return std::nullopt;
  return (*c.heat).*field;
}

// A field of the operating point, none without one.
constexpr std::optional<double> of_run(const Construction& c, double Operating_point::*field) {
  if (!c.run) return std::nullopt;
  return (*c.run).*field;
}

constexpr std::optional<double> of_path(const Construction& c, double Magnetic_path::*field) {
  if (!c.path) return std::nullopt;
  return (*c.path).*field;
}

struct Build_result {
  std::string_view name;
  Build_cell (*cell)(const Construction& c);
  std::string_view unit_ru, unit_en;
  std::string_view ru, en;
};

inline constexpr auto kBuildResults = std::to_array<Build_result>({
    {"core", [](const Construction& c) { return word_cell(c.ring ? c.ring->name : ""); }, "", "",
     "кольцо", "ring core"},
    {"a_core", [](const Construction& c) { return number_cell(c.section_cm2); }, "см²", "cm²",
     "сечение кольца", "ring section"},
    {"window", [](const Construction& c) { return number_cell(c.window_mm2); }, "мм²", "mm²",
     "окно кольца", "ring window"},
    {"material", [](const Construction& c) { return word_cell(c.material); }, "", "", "материал",
     "ferrite"},
    {"Ae", [](const Construction& c) { return number_cell(of_path(c, &Magnetic_path::ae_mm2)); },
     "мм²", "mm²", "эффективное сечение", "effective area"},
    {"le", [](const Construction& c) { return number_cell(of_path(c, &Magnetic_path::le_mm)); },
     "мм", "mm", "эффективная длина пути", "effective path length"},
    {"Ve", [](const Construction& c) { return number_cell(of_path(c, &Magnetic_path::ve_mm3)); },
     "мм³", "mm³", "эффективный объём", "effective volume"},
    {"Nu", [](const Construction& c) { return number_cell(c.control.turns); }, "вит.", "turns",
     "целые витки управляющей обмотки", "control winding whole turns"},
    {"N1", [](const Construction& c) { return number_cell(c.primary.turns); }, "вит.", "turns",
     "целые витки обмотки I", "primary whole turns"},
    {"N2", [](const Construction& c) { return number_cell(c.secondary.turns); }, "вит.", "turns",
     "целые витки обмотки II", "secondary whole turns"},
    {"N3", [](const Construction& c) { return number_cell(c.tertiary.turns); }, "вит.", "turns",
     "целые витки обмотки III", "tertiary whole turns"},
    {"Uub", [](const Construction& c) { return number_cell(c.control.volts); }, "В", "V",
     "напряжение управляющей обмотки по виткам", "control winding voltage as built"},
    {"U2b", [](const Construction& c) { return number_cell(c.secondary.volts); }, "В", "V",
     "напряжение обмотки II по виткам", "secondary voltage as built"},
    {"U3b", [](const Construction& c) { return number_cell(c.tertiary.volts); }, "В", "V",
     "напряжение обмотки III по виткам", "tertiary voltage as built"},
    {"fb", [](const Construction& c) { return number_cell(c.f_b_hz); }, "Гц", "Hz",
     "частота при b по целым виткам", "frequency at b with whole turns"},
    {"fop", [](const Construction& c) { return number_cell(of_run(c, &Operating_point::f_op_hz)); },
     "Гц", "Hz", "рабочая частота", "operating frequency"},
    {"Bop",
     [](const Construction& c) {
       const auto b = of_run(c, &Operating_point::b_op_t);
       return number_cell(b ? std::optional(*b * 10000) : std::nullopt);
     },
     "Гс", "G", "индукция в конце полупериода", "flux density at the end of a half-cycle"},
    {"Im", [](const Construction& c) { return number_cell(of_run(c, &Operating_point::im_a)); },
     "А", "A", "ток намагничивания", "magnetizing current"},
    {"ipk", [](const Construction& c) { return number_cell(of_run(c, &Operating_point::ipk_a)); },
     "А", "A", "пиковый ток коллектора", "peak collector current"},
    {"ends", [](const Construction& c) { return word_cell(ends_word(c)); }, "", "",
     "полупериод заканчивает", "what ends the half-cycle"},
    {"stage", [](const Construction& c) { return word_cell(stage_word(c)); }, "", "", "генерация",
     "how the stage runs"},
    {"dwu", [](const Construction& c) { return number_cell(c.control.wire_mm); }, "мм", "mm",
     "провод управляющей обмотки", "control winding wire"},
    {"dw1", [](const Construction& c) { return number_cell(c.primary.wire_mm); }, "мм", "mm",
     "провод обмотки I", "primary wire"},
    {"dw2", [](const Construction& c) { return number_cell(c.secondary.wire_mm); }, "мм", "mm",
     "провод обмотки II", "secondary wire"},
    {"dw3", [](const Construction& c) { return number_cell(c.tertiary.wire_mm); }, "мм", "mm",
     "провод обмотки III", "tertiary wire"},
    {"su", [](const Construction& c) { return number_cell(c.control.strands); }, "", "",
     "жил управляющей обмотки", "control winding strands"},
    {"s1", [](const Construction& c) { return number_cell(c.primary.strands); }, "", "",
     "жил обмотки I", "primary strands"},
    {"s2", [](const Construction& c) { return number_cell(c.secondary.strands); }, "", "",
     "жил обмотки II", "secondary strands"},
    {"s3", [](const Construction& c) { return number_cell(c.tertiary.strands); }, "", "",
     "жил обмотки III", "tertiary strands"},
    {"layu", [](const Construction& c) { return number_cell(c.control.layers); }, "", "",
     "слоёв управляющей обмотки", "control winding layers"},
    {"lay1", [](const Construction& c) { return number_cell(c.primary.layers); }, "", "",
     "слоёв обмотки I", "primary layers"},
    {"lay2", [](const Construction& c) { return number_cell(c.secondary.layers); }, "", "",
     "слоёв обмотки II", "secondary layers"},
    {"lay3", [](const Construction& c) { return number_cell(c.tertiary.layers); }, "", "",
     "слоёв обмотки III", "tertiary layers"},
    {"hole", [](const Construction& c) { return number_cell(c.hole_left_mm); }, "мм", "mm",
     "отверстие после намотки", "hole left after winding"},
    {"fits", [](const Construction& c) { return word_cell(yes_no_word(c.windings_fit)); }, "", "",
     "обмотки помещаются", "windings fit"},
    {"insu", [](const Construction& c) { return word_cell(yes_no_word(c.control.insulation_ok)); },
     "", "", "изоляция управляющей обмотки", "control winding insulation"},
    {"ins1", [](const Construction& c) { return word_cell(yes_no_word(c.primary.insulation_ok)); },
     "", "", "изоляция обмотки I", "primary insulation"},
    {"ins2",
     [](const Construction& c) { return word_cell(yes_no_word(c.secondary.insulation_ok)); }, "",
     "", "изоляция обмотки II", "secondary insulation"},
    {"ins3", [](const Construction& c) { return word_cell(yes_no_word(c.tertiary.insulation_ok)); },
     "", "", "изоляция обмотки III", "tertiary insulation"},
    {"fill", [](const Construction& c) { return number_cell(c.fill); }, "", "",
     "заполнение окна медью", "copper fill of the window"},
    {"fill_ok", [](const Construction& c) { return word_cell(fill_ok_word(c.fill_ok)); }, "", "",
     "заполнение в пределах", "fill within the limit"},
    {"R2E24", [](const Construction& c) { return number_cell(c.rbe_e24); }, "Ом", "Ω",
     "R2, R3 из ряда E24", "R2, R3 from E24"},
    {"R1E24", [](const Construction& c) { return number_cell(c.rbc_e24); }, "Ом", "Ω",
     "R1, R4 из ряда E24", "R1, R4 from E24"},
    {"C1E12", [](const Construction& c) { return number_cell(c.cbc_e12); }, "нФ", "nF",
     "C1 из ряда E12", "C1 from E12"},
    {"nobuild", [](const Construction& c) { return word_cell(no_build_word(c.no_build)); }, "", "",
     "нет конструкции: вход", "no build: the input"},
    {"Rdcu", [](const Construction& c) { return number_cell(c.control.rdc_ohm); }, "Ом", "Ω",
     "сопротивление управляющей обмотки", "control winding resistance"},
    {"Rdc1", [](const Construction& c) { return number_cell(c.primary.rdc_ohm); }, "Ом", "Ω",
     "сопротивление обмотки I", "primary resistance"},
    {"Rdc2", [](const Construction& c) { return number_cell(c.secondary.rdc_ohm); }, "Ом", "Ω",
     "сопротивление обмотки II", "secondary resistance"},
    {"Rdc3", [](const Construction& c) { return number_cell(c.tertiary.rdc_ohm); }, "Ом", "Ω",
     "сопротивление обмотки III", "tertiary resistance"},
    {"Fru", [](const Construction& c) { return number_cell(c.control.fr); }, "", "",
     "коэффициент Доуэлла управляющей обмотки", "control winding Dowell factor"},
    {"Fr1", [](const Construction& c) { return number_cell(c.primary.fr); }, "", "",
     "коэффициент Доуэлла обмотки I", "primary Dowell factor"},
    {"Fr2", [](const Construction& c) { return number_cell(c.secondary.fr); }, "", "",
     "коэффициент Доуэлла обмотки II", "secondary Dowell factor"},
    {"Fr3", [](const Construction& c) { return number_cell(c.tertiary.fr); }, "", "",
     "коэффициент Доуэлла обмотки III", "tertiary Dowell factor"},
    {"Pcuu", [](const Construction& c) { return number_cell(c.control.loss_w); }, "Вт", "W",
     "потери в меди управляющей обмотки", "control winding copper loss"},
    {"Pcu1", [](const Construction& c) { return number_cell(c.primary.loss_w); }, "Вт", "W",
     "потери в меди обмотки I", "primary copper loss"},
    {"Pcu2", [](const Construction& c) { return number_cell(c.secondary.loss_w); }, "Вт", "W",
     "потери в меди обмотки II", "secondary copper loss"},
    {"Pcu3", [](const Construction& c) { return number_cell(c.tertiary.loss_w); }, "Вт", "W",
     "потери в меди обмотки III", "tertiary copper loss"},
    {"Pcore", [](const Construction& c) { return number_cell(c.core_loss_w); }, "Вт", "W",
     "потери в сердечнике", "core loss"},
    {"Pcu", [](const Construction& c) { return number_cell(c.copper_loss_w); }, "Вт", "W",
     "потери в меди", "copper loss"},
    {"T",
     [](const Construction&
            c) { return number_cell(of_heat(c, &Ring_temperature::temperature_c)); },
     "°C", "°C", "температура кольца", "ring temperature"},
    {"dT", [](const Construction& c) { return number_cell(of_heat(c, &Ring_temperature::rise_k)); },
     "К", "K", "перегрев", "temperature rise"},
    {"eff", [](const Construction& c) { return number_cell(c.efficiency); }, "", "",
     "КПД трансформатора", "transformer efficiency"},
    {"cool", [](const Construction& c) { return word_cell(yes_no_word(c.cool)); }, "", "",
     "перегрев в пределах", "stays cool"},
    {"heat", [](const Construction& c) { return word_cell(heat_word(c)); }, "", "", "нагрев",
     "how the temperature ended"},
});

inline constexpr std::size_t kBuildResultCount = kBuildResults.size();

// One column of the table as an array of its own, made while compiling (model/table_column.h).
template <class T>
consteval std::array<T, kBuildResultCount> build_result_column(T Build_result::*column) {
  return table_column(kBuildResults, column);
}

#endif  // KARVESTO2INV_MODEL_CONSTRUCTION_BUILD_RESULTS_H_
