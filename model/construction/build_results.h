// The build table: one row per column a face shows of a construction (its build and, where it
// ran, its bench: model/construction/on_the_bench.h), in the order a table shows them, each with
// its name, how to get the cell of one design, its unit and short names in Russian and English.
// A cell is a number, a word or none where the rule has no answer. What each column means, and
// which are at T or at the ambient: docs/construction-rules.md, "Columns".
#ifndef KARVESTO2INV_MODEL_CONSTRUCTION_BUILD_RESULTS_H_
#define KARVESTO2INV_MODEL_CONSTRUCTION_BUILD_RESULTS_H_

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "model/construction/construction.h"
#include "model/construction/on_the_bench.h"
#include "model/table_column.h"

namespace karvesto {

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

constexpr const Built_winding& built(const Construction& c, Winding_role role) {
  return winding(c.build, role);
}

// The bench at the settled T, or nullptr where there is none.
constexpr const Bench_point* settled(const Construction& c) {
  return c.bench && c.bench->at ? &*c.bench->at : nullptr;
}

// The operating point shown: at the settled T on the bench, else at the ambient.
constexpr std::optional<Operating_point> shown_run(const Construction& c) {
  if (const Bench_point* at = settled(c)) return at->run;
  return c.build.run;
}

// A winding's loss figure at T, none where the bench did not settle.
constexpr std::optional<double> of_winding_loss(const Construction& c, Winding_role role,
                                                double Winding_loss::*field) {
  const Bench_point* at = settled(c);
  if (at == nullptr) return std::nullopt;
  return at->losses.windings[index_of(role)].*field;
}

// The control winding's copper loss: both windings together, the inner's then the outer's.
constexpr std::optional<double> control_loss_w(const Construction& c) {
  const auto inner = of_winding_loss(c, Winding_role::control_inner, &Winding_loss::loss_w);
  const auto outer = of_winding_loss(c, Winding_role::control_outer, &Winding_loss::loss_w);
  if (!inner || !outer) return std::nullopt;
  return *inner + *outer;
}

constexpr std::optional<double> of_losses(const Construction& c, double Ring_losses::*field) {
  const Bench_point* at = settled(c);
  if (at == nullptr) return std::nullopt;
  return at->losses.*field;
}

constexpr std::string_view ends_word(const Construction& c) {
  const std::optional<Operating_point> run = shown_run(c);
  if (!run) return "";
  return run->ends == Half_cycle_end::core ? "core" : "transistor";
}

constexpr std::string_view stage_word(const Construction& c) {
  if (c.build.oscillates == false) return "stopped";
  const std::optional<Operating_point> run = shown_run(c);
  if (!run) return "";
  return run->far ? "far" : "runs";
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
  if (!c.bench) return "";
  switch (c.bench->heat.outcome) {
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
  if (!c.bench || c.bench->heat.outcome != Temperature_outcome::settled) return std::nullopt;
  return c.bench->heat.*field;
}

// A field of the operating point shown, none without one.
constexpr std::optional<double> of_run(const Construction& c, double Operating_point::*field) {
  const std::optional<Operating_point> run = shown_run(c);
  if (!run) return std::nullopt;
  return (*run).*field;
}

constexpr std::optional<double> of_path(const Construction& c, double Magnetic_path::*field) {
  if (!c.build.path) return std::nullopt;
  return (*c.build.path).*field;
}

// The base drive as built, or nullptr.
constexpr const Built_drive* base_of(const Construction& c) {
  return c.build.base ? &*c.build.base : nullptr;
}

// The base current shown: at the settled T on the bench, else at the ambient.
constexpr std::optional<double> shown_base_current(const Construction& c) {
  if (const Bench_point* at = settled(c)) return at->base_current_a;
  if (const Built_drive* base = base_of(c)) return base->base_current_a;
  return std::nullopt;
}

// Whether the collector's peak shown is within the transistor's rating.
constexpr std::optional<bool> ipk_within_rating(const Construction& c) {
  const std::optional<Operating_point> run = shown_run(c);
  const Built_drive* base = base_of(c);
  if (!run || base == nullptr) return std::nullopt;
  return run->ipk_a <= base->icm_a;
}

// A stage's loss on the bench at T, none where it did not settle.
constexpr std::optional<double> of_bench_point(const Construction& c, double Bench_point::*field) {
  const Bench_point* at = settled(c);
  if (at == nullptr) return std::nullopt;
  return at->*field;
}

// How far the ferrite's data answer for the temperature shown (T settled, else the ambient).
constexpr std::string_view data_word(const Construction& c) {
  if (c.build.ferrite == nullptr || c.build.no_build) return "";
  const Bench_point* at = settled(c);
  switch (data_reach(*c.build.ferrite, at != nullptr ? at->temperature_c : c.build.ambient_c)) {
    case Data_reach::within:
      return "within";
    case Data_reach::beyond:
      return "beyond";
    case Data_reach::above_curie:
      return "curie";
  }
  return "";
}

struct Build_result {
  std::string_view name;
  Build_cell (*cell)(const Construction& c);
  std::string_view unit_ru, unit_en;
  std::string_view ru, en;
};

inline constexpr auto kBuildResults = std::to_array<Build_result>({
    {"core", [](const Construction& c) { return word_cell(c.build.ring ? c.build.ring->name : ""); }, "", "",
     "кольцо", "ring core"},
    {"a_core", [](const Construction& c) { return number_cell(c.build.section_cm2); }, "см²", "cm²",
     "сечение кольца", "ring section"},
    {"window", [](const Construction& c) { return number_cell(c.build.window_mm2); }, "мм²", "mm²",
     "окно кольца", "ring window"},
    {"material", [](const Construction& c) { return word_cell(c.build.ferrite != nullptr ? c.build.ferrite->name : ""); }, "", "", "материал",
     "ferrite"},
    {"Ae", [](const Construction& c) { return number_cell(of_path(c, &Magnetic_path::ae_mm2)); },
     "мм²", "mm²", "эффективное сечение", "effective area"},
    {"le", [](const Construction& c) { return number_cell(of_path(c, &Magnetic_path::le_mm)); },
     "мм", "mm", "эффективная длина пути", "effective path length"},
    {"Ve", [](const Construction& c) { return number_cell(of_path(c, &Magnetic_path::ve_mm3)); },
     "мм³", "mm³", "эффективный объём", "effective volume"},
    {"Nu", [](const Construction& c) { return number_cell(built(c, Winding_role::control_inner).turns); }, "вит.", "turns",
     "целые витки управляющей обмотки", "control winding whole turns"},
    {"N1", [](const Construction& c) { return number_cell(built(c, Winding_role::primary).turns); }, "вит.", "turns",
     "целые витки обмотки I", "primary whole turns"},
    {"N2", [](const Construction& c) { return number_cell(built(c, Winding_role::secondary).turns); }, "вит.", "turns",
     "целые витки обмотки II", "secondary whole turns"},
    {"N3", [](const Construction& c) { return number_cell(built(c, Winding_role::tertiary).turns); }, "вит.", "turns",
     "целые витки обмотки III", "tertiary whole turns"},
    {"Uub", [](const Construction& c) { return number_cell(built(c, Winding_role::control_inner).volts); }, "В", "V",
     "напряжение управляющей обмотки по виткам", "control winding voltage as built"},
    {"U2b", [](const Construction& c) { return number_cell(built(c, Winding_role::secondary).volts); }, "В", "V",
     "напряжение обмотки II по виткам", "secondary voltage as built"},
    {"U3b", [](const Construction& c) { return number_cell(built(c, Winding_role::tertiary).volts); }, "В", "V",
     "напряжение обмотки III по виткам", "tertiary voltage as built"},
    {"fb", [](const Construction& c) { return number_cell(c.build.f_b_hz); }, "Гц", "Hz",
     "частота при b по целым виткам", "frequency at b with whole turns"},
    {"fop", [](const Construction& c) { return number_cell(of_run(c, &Operating_point::f_op_hz)); },
     "Гц", "Hz", "рабочая частота", "operating frequency"},
    {"Bop",
     [](const Construction& c) {
       const auto b = of_run(c, &Operating_point::b_op_t);
       return number_cell(b ? std::optional(*b * kGaussPerTesla) : std::nullopt);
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
    {"dwu", [](const Construction& c) { return number_cell(built(c, Winding_role::control_inner).wire_mm); }, "мм", "mm",
     "провод управляющей обмотки", "control winding wire"},
    {"dw1", [](const Construction& c) { return number_cell(built(c, Winding_role::primary).wire_mm); }, "мм", "mm",
     "провод обмотки I", "primary wire"},
    {"dw2", [](const Construction& c) { return number_cell(built(c, Winding_role::secondary).wire_mm); }, "мм", "mm",
     "провод обмотки II", "secondary wire"},
    {"dw3", [](const Construction& c) { return number_cell(built(c, Winding_role::tertiary).wire_mm); }, "мм", "mm",
     "провод обмотки III", "tertiary wire"},
    {"su", [](const Construction& c) { return number_cell(built(c, Winding_role::control_inner).strands); }, "", "",
     "жил управляющей обмотки", "control winding strands"},
    {"s1", [](const Construction& c) { return number_cell(built(c, Winding_role::primary).strands); }, "", "",
     "жил обмотки I", "primary strands"},
    {"s2", [](const Construction& c) { return number_cell(built(c, Winding_role::secondary).strands); }, "", "",
     "жил обмотки II", "secondary strands"},
    {"s3", [](const Construction& c) { return number_cell(built(c, Winding_role::tertiary).strands); }, "", "",
     "жил обмотки III", "tertiary strands"},
    {"layu", [](const Construction& c) { return number_cell(built(c, Winding_role::control_inner).layers); }, "", "",
     "слоёв управляющей обмотки", "control winding layers"},
    {"lay1", [](const Construction& c) { return number_cell(built(c, Winding_role::primary).layers); }, "", "",
     "слоёв обмотки I", "primary layers"},
    {"lay2", [](const Construction& c) { return number_cell(built(c, Winding_role::secondary).layers); }, "", "",
     "слоёв обмотки II", "secondary layers"},
    {"lay3", [](const Construction& c) { return number_cell(built(c, Winding_role::tertiary).layers); }, "", "",
     "слоёв обмотки III", "tertiary layers"},
    {"hole", [](const Construction& c) { return number_cell(c.build.hole_left_mm); }, "мм", "mm",
     "отверстие после намотки", "hole left after winding"},
    {"fits", [](const Construction& c) { return word_cell(yes_no_word(c.build.windings_fit)); }, "", "",
     "обмотки помещаются", "windings fit"},
    {"insu", [](const Construction& c) { return word_cell(yes_no_word(built(c, Winding_role::control_inner).insulation_ok)); },
     "", "", "изоляция управляющей обмотки", "control winding insulation"},
    {"ins1", [](const Construction& c) { return word_cell(yes_no_word(built(c, Winding_role::primary).insulation_ok)); },
     "", "", "изоляция обмотки I", "primary insulation"},
    {"ins2",
     [](const Construction& c) { return word_cell(yes_no_word(built(c, Winding_role::secondary).insulation_ok)); }, "",
     "", "изоляция обмотки II", "secondary insulation"},
    {"ins3", [](const Construction& c) { return word_cell(yes_no_word(built(c, Winding_role::tertiary).insulation_ok)); },
     "", "", "изоляция обмотки III", "tertiary insulation"},
    {"U2ok", [](const Construction& c) { return word_cell(yes_no_word(built(c, Winding_role::secondary).volts_ok)); }, "", "",
     "напряжение II в допуске", "secondary voltage within tolerance"},
    {"U3ok", [](const Construction& c) { return word_cell(yes_no_word(built(c, Winding_role::tertiary).volts_ok)); }, "", "",
     "напряжение III в допуске", "tertiary voltage within tolerance"},
    {"fill", [](const Construction& c) { return number_cell(c.build.fill); }, "", "",
     "заполнение окна медью", "copper fill of the window"},
    {"fill_ok", [](const Construction& c) { return word_cell(fill_ok_word(c.build.fill_ok)); }, "", "",
     "заполнение в пределах", "fill within the limit"},
    {"R2E24", [](const Construction& c) { return number_cell(c.build.parts.rbe_e24); }, "Ом", "Ω",
     "R2, R3 из ряда E24", "R2, R3 from E24"},
    {"R1E24", [](const Construction& c) { return number_cell(c.build.parts.rbc_e24); }, "Ом", "Ω",
     "R1, R4 из ряда E24", "R1, R4 from E24"},
    {"C1E12", [](const Construction& c) { return number_cell(c.build.parts.cbc_e12); }, "нФ", "nF",
     "C1 из ряда E12", "C1 from E12"},
    {"R2b", [](const Construction& c) { const Built_drive* b = base_of(c); return number_cell(b ? std::optional(b->r2_ohm) : std::nullopt); }, "Ом", "Ω",
     "R2, R3 по базовому току", "R2, R3 as built for the base current"},
    {"C1b", [](const Construction& c) { return number_cell(c.build.parts.c1_nf); }, "нФ", "nF",
     "C1 по заряду базы", "C1 as built for the base's charge"},
    {"C23b", [](const Construction& c) { return number_cell(c.build.parts.c23_nf); }, "нФ", "nF",
     "C2, C3 по пульсации", "C2, C3 as built for the ripple"},
    {"ib", [](const Construction& c) { return number_cell(shown_base_current(c)); }, "А", "A",
     "ток базы", "base current"},
    {"iclimc", [](const Construction& c) { const Built_drive* b = base_of(c); return number_cell(b ? b->calc_collector_limit_a : std::nullopt); }, "А", "A",
     "предел тока коллектора при расчётном R2", "collector limit with the calculation's R2"},
    {"ipk_ok", [](const Construction& c) { return word_cell(yes_no_word(ipk_within_rating(c))); }, "", "",
     "пиковый ток коллектора в пределах", "peak collector current within icm"},
    {"ubr", [](const Construction& c) { const Built_drive* b = base_of(c); return number_cell(b ? b->reverse_base_v : std::nullopt); }, "В", "V",
     "обратное напряжение база-эмиттер", "reverse base-emitter voltage"},
    {"ubr_ok", [](const Construction& c) { const Built_drive* b = base_of(c); return word_cell(yes_no_word(b ? b->reverse_base_ok : std::nullopt)); }, "", "",
     "обратное напряжение базы в пределах", "reverse base voltage within ubm"},
    {"nobuild", [](const Construction& c) { return word_cell(no_build_word(c.build.no_build)); }, "", "",
     "нет конструкции: вход", "no build: the input"},
    {"Rdcu", [](const Construction& c) { return number_cell(of_winding_loss(c, Winding_role::control_inner, &Winding_loss::rdc_ohm)); }, "Ом", "Ω",
     "сопротивление управляющей обмотки", "control winding resistance"},
    {"Rdc1", [](const Construction& c) { return number_cell(of_winding_loss(c, Winding_role::primary, &Winding_loss::rdc_ohm)); }, "Ом", "Ω",
     "сопротивление обмотки I", "primary resistance"},
    {"Rdc2", [](const Construction& c) { return number_cell(of_winding_loss(c, Winding_role::secondary, &Winding_loss::rdc_ohm)); }, "Ом", "Ω",
     "сопротивление обмотки II", "secondary resistance"},
    {"Rdc3", [](const Construction& c) { return number_cell(of_winding_loss(c, Winding_role::tertiary, &Winding_loss::rdc_ohm)); }, "Ом", "Ω",
     "сопротивление обмотки III", "tertiary resistance"},
    {"Fru", [](const Construction& c) { return number_cell(of_winding_loss(c, Winding_role::control_inner, &Winding_loss::fr)); }, "", "",
     "коэффициент Доуэлла управляющей обмотки", "control winding Dowell factor"},
    {"Fr1", [](const Construction& c) { return number_cell(of_winding_loss(c, Winding_role::primary, &Winding_loss::fr)); }, "", "",
     "коэффициент Доуэлла обмотки I", "primary Dowell factor"},
    {"Fr2", [](const Construction& c) { return number_cell(of_winding_loss(c, Winding_role::secondary, &Winding_loss::fr)); }, "", "",
     "коэффициент Доуэлла обмотки II", "secondary Dowell factor"},
    {"Fr3", [](const Construction& c) { return number_cell(of_winding_loss(c, Winding_role::tertiary, &Winding_loss::fr)); }, "", "",
     "коэффициент Доуэлла обмотки III", "tertiary Dowell factor"},
    {"Pcuu", [](const Construction& c) { return number_cell(control_loss_w(c)); }, "Вт", "W",
     "потери в меди управляющей обмотки", "control winding copper loss"},
    {"Pcu1", [](const Construction& c) { return number_cell(of_winding_loss(c, Winding_role::primary, &Winding_loss::loss_w)); }, "Вт", "W",
     "потери в меди обмотки I", "primary copper loss"},
    {"Pcu2", [](const Construction& c) { return number_cell(of_winding_loss(c, Winding_role::secondary, &Winding_loss::loss_w)); }, "Вт", "W",
     "потери в меди обмотки II", "secondary copper loss"},
    {"Pcu3", [](const Construction& c) { return number_cell(of_winding_loss(c, Winding_role::tertiary, &Winding_loss::loss_w)); }, "Вт", "W",
     "потери в меди обмотки III", "tertiary copper loss"},
    {"Pcore", [](const Construction& c) { return number_cell(of_losses(c, &Ring_losses::core_loss_w)); }, "Вт", "W",
     "потери в сердечнике", "core loss"},
    {"Pcu", [](const Construction& c) { return number_cell(of_losses(c, &Ring_losses::copper_loss_w)); }, "Вт", "W",
     "потери в меди", "copper loss"},
    {"T",
     [](const Construction&
            c) { return number_cell(of_heat(c, &Ring_temperature::temperature_c)); },
     "°C", "°C", "температура кольца", "ring temperature"},
    {"dT", [](const Construction& c) { return number_cell(of_heat(c, &Ring_temperature::rise_k)); },
     "К", "K", "перегрев", "temperature rise"},
    {"eff", [](const Construction& c) { return number_cell(c.bench ? c.bench->efficiency : std::nullopt); }, "", "",
     "КПД трансформатора", "transformer efficiency"},
    {"Ptr", [](const Construction& c) { return number_cell(of_bench_point(c, &Bench_point::transistor_loss_w)); }, "Вт", "W",
     "потери в транзисторах", "transistor loss"},
    {"Pbase", [](const Construction& c) { return number_cell(of_bench_point(c, &Bench_point::base_loss_w)); }, "Вт", "W",
     "потери в цепях баз", "base network loss"},
    {"effs", [](const Construction& c) { return number_cell(c.bench ? c.bench->stage_efficiency : std::nullopt); }, "", "",
     "КПД каскада", "stage efficiency"},
    {"cool", [](const Construction& c) { return word_cell(yes_no_word(c.bench ? std::optional(c.bench->cool) : std::nullopt)); }, "", "",
     "перегрев в пределах", "stays cool"},
    {"heat", [](const Construction& c) { return word_cell(heat_word(c)); }, "", "", "нагрев",
     "how the temperature ended"},
    {"data", [](const Construction& c) { return word_cell(data_word(c)); }, "", "",
     "данные феррита при температуре", "the ferrite's data at the temperature"},
});

inline constexpr std::size_t kBuildResultCount = kBuildResults.size();

// One column of the table as an array of its own, made while compiling (model/table_column.h).
template <class T>
consteval std::array<T, kBuildResultCount> build_result_column(T Build_result::*column) {
  return table_column(kBuildResults, column);
}

}  // namespace karvesto

#endif  // KARVESTO2INV_MODEL_CONSTRUCTION_BUILD_RESULTS_H_
