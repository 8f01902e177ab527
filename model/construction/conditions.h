// The conditions a design is built and run in, declared once here: their values (Conditions, each
// member's initialiser its default, with its reason) and their table (kConditions: names, bounds,
// units and texts), from which the sweep's options and their refusals, the page's fields and
// messages and the tests follow. construct() decides and runs the stage at the ambient;
// on_the_bench() (model/construction/on_the_bench.h) runs it on to the wound ring's own
// temperature, which every quantity that depends on the temperature then follows.
#ifndef KARVESTO2INV_MODEL_CONSTRUCTION_CONDITIONS_H_
#define KARVESTO2INV_MODEL_CONSTRUCTION_CONDITIONS_H_

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <string_view>

#include "model/materials/ferrite.h"
#include "model/physics/thermal.h"

namespace karvesto {

inline constexpr double kDefaultFillLimit = 0.3;

// An end of a condition's bounds that bounds nothing (an open one: the number must be finite), and
// the value of a bound that a design can never pass over (a closed end: "inf" is taken).
inline constexpr double kNoBound = std::numeric_limits<double>::infinity();

struct Conditions {
  std::string_view material = "N87";  // a ferrite of model/materials/ferrite.h: a common power one
  double ambient_c = 40;              // the air around the transformer, °C: inside an enclosure
  double rise_limit_k = 40;           // the temperature rise allowed over the ambient, K
  double current_density_a_mm2 = 4;   // a winding's r.m.s. current density, A/mm²: a usual figure
                                      // for a small transformer cooled by free air
  double fill_limit = kDefaultFillLimit;  // the copper fill of the window a hand-wound ring takes
  double band_low = 0.8;    // the lowest f_op / f the stage may run at: a quarter off the f asked,
  double band_high = 1.25;  // either way, before the parts sized for f (C1, wires, losses) fail
  double voltage_tolerance = 0.1;  // how far over the voltage asked windings II and III may come
                                   // out with whole turns: 10 %, a usual tolerance of a supply
  // The transistor's switching times, µs, at its datasheet's resistive switching test (collector
  // current 5 × the base current, IB2 = IB1): those of the MJE13005, a common transistor of these
  // stages (ON Semiconductor MJE13005/D, "Switching characteristics", typical at IC = 2 A,
  // IB1 = IB2 = 0.4 A: ts 1.7 µs, tr 0.3 µs, tf 0.4 µs).
  double storage_us = 1.7;    // ts, the storage time
  double switching_us = 0.7;  // tr + tf, the rise time plus the fall time
  // What the engineer will build at all, each by default no bound: any other default would keep
  // designs that the search answered before from the answers (a one-turn primary at 20 MHz, a
  // large ring at a low frequency, a stage whose base network takes half its power).
  double od_limit_mm = kNoBound;       // the largest outer diameter of the ring, mm
  double volume_limit_mm3 = kNoBound;  // the largest effective volume Ve of the ring, mm³
  double least_turns = 1;              // the fewest primary turns N1 (every build has one)
  double least_efficiency = 0;         // the least efficiency of the stage (effs)
  // The clamp diode across each base-emitter junction (model/physics/drive.h): fitted where the
  // divider would reverse the off base beyond this share of ubm. inf, the default, never: the
  // schematic as it is, whose stage the model is confirmed on (the clamp's current loads the off
  // transistor's control winding, which the loads as built do not yet take); 1 fits it where the
  // base would otherwise be over its rating, so that a search takes it as a remedy.
  double base_diode_share = kNoBound;
};

// The lowest temperature at which a ferrite of the table has a point of its data (saturation or
// permeability), °C: the makers' curves begin at −60 °C at the lowest; below it every property of
// every ferrite would be held at its first point.
inline constexpr double kLowestFerriteDataC = [] {
  double lowest = std::numeric_limits<double>::infinity();
  for (const Ferrite& ferrite : kFerrites) {
    lowest = std::min({lowest, ferrite.saturation_t.front().temperature_c,
                       ferrite.permeability.front().temperature_c});
  }
  return lowest;
}();

// The texts of a condition, the same for every kind:
//   name      the sweep's option (-name), the page's field and the key of its address (the
//             fill limit's key is "fill", as addresses have had it)
//   argument  what its value is, for the usage listing
//   unit_en, unit_ru     its unit ("" for a fraction or a name)
//   usage_en, usage_ru   the usage listing's text
//   label_en, label_ru   the caption of the page's field, before its unit
//   noun_en, noun_ru     how a message names it
struct Condition_texts {
  std::string_view name, argument;
  std::string_view unit_en, unit_ru;
  std::string_view usage_en, usage_ru;
  std::string_view label_en, label_ru;
  std::string_view noun_en, noun_ru;
};

// One end of a number's bounds: its value, whether it is open (the value itself refused), and,
// where the value alone does not say it, why the end lies there, in English and in Russian. An
// infinite end is open (the number must be finite) or, at the high end, closed: "inf" is then a
// value, a bound that bounds nothing, and the reason says so.
struct Condition_bound {
  double value;
  bool open;
  std::string_view why_en, why_ru;
};

// A condition whose value is a number: its texts, the member of Conditions it sets (whose
// initialiser is its default), and its bounds.
struct Condition : Condition_texts {
  double Conditions::*member;
  Condition_bound low, high;
};

inline constexpr auto kConditions = std::to_array<Condition>({
    // The ambient: the temperatures the model answers for, from the lowest of the ferrite data
    // to the runaway limit, above which every ring runs away at once.
    {{"ambient", "T", "°C", "°C", "the ambient temperature, °C", "температура окружающей среды, °C",
      "ambient", "окружающая среда", "the ambient temperature", "температура среды"},
     &Conditions::ambient_c,
     {kLowestFerriteDataC, false, "the lowest temperature of the ferrite data",
      "самая низкая температура в данных ферритов"},
     {kRunawayTemperatureC, false, "the runaway limit", "предел теплового разгона"}},
    // A rise limit and a current density of zero allow nothing.
    {{"rise-limit", "K", "K", "К", "the temperature rise allowed over the ambient, K",
      "допустимый перегрев над окружающей средой, К", "rise limit", "предел перегрева",
      "the rise limit", "предел перегрева"},
     &Conditions::rise_limit_k,
     {0, true, "", ""},
     {kNoBound, true, "", ""}},
    {{"current-density", "J", "A/mm²", "А/мм²",
      "the limit of a winding's r.m.s. current density, A/mm²",
      "предел действующей плотности тока в обмотке, А/мм²", "current density", "плотность тока",
      "the current density", "плотность тока"},
     &Conditions::current_density_a_mm2,
     {0, true, "", ""},
     {kNoBound, true, "", ""}},
    // A fill is a share of the window: none allows nothing, the whole of it is the most.
    {{"fill-limit", "X", "", "", "the copper fill of a ring's window the fill_ok column allows",
      "заполнение окна кольца медью, которое допускает столбец fill_ok", "fill limit",
      "предел заполнения", "the fill limit", "предел заполнения"},
     &Conditions::fill_limit,
     {0, true, "", ""},
     {1, false, "", ""}},
    // The band of f_op / f: each end on its own side of 1, so that any two make a band.
    {{"band-low", "X", "", "", "the lowest f_op / f of a stage that runs near the f asked",
      "наименьшее f_op / f каскада, работающего близко к заданной f", "band's low end",
      "нижняя граница полосы", "the band's low end", "нижняя граница полосы"},
     &Conditions::band_low,
     {0, true, "", ""},
     {1, false, "", ""}},
    {{"band-high", "X", "", "", "the highest f_op / f of a stage that runs near the f asked",
      "наибольшее f_op / f каскада, работающего близко к заданной f", "band's high end",
      "верхняя граница полосы", "the band's high end", "верхняя граница полосы"},
     &Conditions::band_high,
     {1, false, "", ""},
     {kNoBound, true, "", ""}},
    // Whole turns never give less than the voltage asked; how much more is allowed.
    {{"voltage-tolerance", "X", "", "",
      "how far over the voltage asked windings II and III may come out (0.1: 10 %)",
      "насколько напряжение обмоток II и III может превысить заданное (0.1: 10 %)",
      "voltage tolerance", "допуск напряжения", "the voltage tolerance", "допуск напряжения"},
     &Conditions::voltage_tolerance,
     {0, false, "", ""},
     {kNoBound, true, "", ""}},
    // The transistor's times: none is an ideal switch.
    {{"ts", "T", "µs", "мкс", "the transistor's storage time ts, µs",
      "время рассасывания транзистора ts, мкс", "storage time ts", "время рассасывания ts",
      "the storage time", "время рассасывания"},
     &Conditions::storage_us,
     {0, false, "", ""},
     {kNoBound, true, "", ""}},
    {{"tsw", "T", "µs", "мкс", "the transistor's rise time plus fall time tr + tf, µs",
      "время нарастания и спада транзистора tr + tf, мкс", "switching time tr + tf",
      "время переключения tr + tf", "the switching time", "время переключения"},
     &Conditions::switching_us,
     {0, false, "", ""},
     {kNoBound, true, "", ""}},
    // What the engineer will build at all: a design past one of these is no answer of -find and
    // no ring that fits (ring_choice.h). A size of zero allows nothing; inf, the default, bounds
    // nothing.
    {{"od-limit", "D", "mm", "мм", "the largest outer diameter of a ring, mm",
      "наибольший наружный диаметр кольца, мм", "largest OD", "наибольший наружный диаметр",
      "the largest outer diameter", "наибольший наружный диаметр"},
     &Conditions::od_limit_mm,
     {0, true, "", ""},
     {kNoBound, false, "no bound", "без ограничения"}},
    {{"volume-limit", "V", "mm³", "мм³", "the largest effective volume Ve of a ring, mm³",
      "наибольший эффективный объём кольца Ve, мм³", "largest volume Ve", "наибольший объём Ve",
      "the largest ring volume", "наибольший объём кольца"},
     &Conditions::volume_limit_mm3,
     {0, true, "", ""},
     {kNoBound, false, "no bound", "без ограничения"}},
    // A build has at least one primary turn: 1, the default, bounds nothing.
    {{"least-turns", "N", "", "", "the fewest primary turns N1 a design may have",
      "наименьшее число витков первичной обмотки N1", "fewest turns N1", "наименьшее N1",
      "the fewest primary turns", "наименьшее число витков N1"},
     &Conditions::least_turns,
     {1, false, "every build has one", "у каждой сборки есть один"},
     {kNoBound, true, "", ""}},
    // An efficiency is a share: 0, the default, bounds nothing; 1 allows nothing.
    {{"least-efficiency", "X", "", "", "the least efficiency effs of the stage a design may have",
      "наименьший КПД каскада effs", "least stage efficiency", "наименьший КПД каскада",
      "the least stage efficiency", "наименьший КПД каскада"},
     &Conditions::least_efficiency,
     {0, false, "", ""},
     {1, false, "", ""}},
    // The clamp diode: 0 fits it wherever the divider reverses the off base at all, inf never.
    {{"base-diode", "X", "", "",
      "fit a clamp diode across each base-emitter where the divider reverses the off base beyond "
      "X × ubm (inf: never)",
      "ставить диод на каждый переход база-эмиттер, где делитель запирает базу сильнее X × ubm "
      "(inf: никогда)",
      "base diode beyond ubm ×", "диод базы свыше ubm ×", "the base diode's share of ubm",
      "доля ubm для диода базы"},
     &Conditions::base_diode_share,
     {0, false, "wherever the base is reversed", "везде, где база заперта"},
     {kNoBound, false, "never", "никогда"}},
});

// The material: a condition whose value is the name of a ferrite of the table, and which the
// sweep takes as a list, an axis of its grid; `want_en`, `want_ru` say what a design takes.
struct Material_condition : Condition_texts {
  std::string_view want_en, want_ru;
};
inline constexpr Material_condition kMaterialCondition = {
    {"material", "NAMES", "", "",
     "the ferrite of the rings, or a list of them as an axis (all: every one)",
     "феррит колец или их список как ось (all: все)", "ferrite", "феррит", "the ferrite", "феррит"},
    "one ferrite of the table",
    "один феррит из таблицы",
};

// The transistor's storage time and its rise plus fall time, seconds.
constexpr double storage_s(const Conditions& c) { return c.storage_us / 1e6; }
constexpr double switching_s(const Conditions& c) { return c.switching_us / 1e6; }

// A condition's default.
constexpr double default_of(const Condition& condition) { return Conditions{}.*condition.member; }

// Whether `x` lies within the bounds of `condition` (NaN never does).
constexpr bool within(const Condition& condition, double x) {
  const Condition_bound& low = condition.low;
  const Condition_bound& high = condition.high;
  return (low.open ? x > low.value : x >= low.value) &&
         (high.open ? x < high.value : x <= high.value);
}

// Whether the table can be read: names unique and not the material's, infinite ends open but a
// high one that says why it is closed, the low end below the high one, each default within its
// bounds.
constexpr bool conditions_sound() {
  for (std::size_t i = 0; i < kConditions.size(); ++i) {
    const Condition& row = kConditions[i];
    if (row.name.empty() || row.name == kMaterialCondition.name) return false;
    for (std::size_t j = 0; j < i; ++j) {
      if (row.name == kConditions[j].name) return false;
    }
    if (row.low.value == -kNoBound && !row.low.open) return false;
    if (row.high.value == kNoBound && !row.high.open && row.high.why_en.empty()) return false;
    if (!(row.low.value < row.high.value) || !within(row, default_of(row))) return false;
  }
  return true;
}
static_assert(conditions_sound());

}  // namespace karvesto

#endif  // KARVESTO2INV_MODEL_CONSTRUCTION_CONDITIONS_H_
