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
#include "model/construction/model_domain.h"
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

// A size of the ring, none without one.
constexpr std::optional<double> of_ring(const Construction& c, double Ring_core::*size) {
  if (!c.build.ring) return std::nullopt;
  return (*c.build.ring).*size;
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

// The stage shown (at the settled T, else at the ambient) as the model's domain reads it; none
// without a run.
inline std::optional<Stage_state> shown_stage(const Construction& c) {
  const Build& b = c.build;
  if (!b.drive) return std::nullopt;
  if (const Bench_point* at = settled(c)) return stage_on_bench(*at, *b.drive);
  if (!b.run || !b.loaded || !b.base) return std::nullopt;
  return Stage_state{*b.run, b.loaded->primary_a, b.base->base_current_a, b.drive->storage_s,
                     b.drive->switching_s};
}

// How the stage runs: "stopped" (no oscillation: i1 ≥ the collector limit), "stalls" (the
// transistor's storage and swing outlast the half-cycle), "far" (outside the band), "runs"; ""
// without a run.
inline std::string_view stage_word(const Construction& c) {
  if (c.build.oscillates == false) return "stopped";
  const std::optional<Stage_state> stage = shown_stage(c);
  if (!stage) return "";
  if (stalls(*stage)) return "stalls";
  return stage->run.far ? "far" : "runs";
}

// "yes" inside the model's domain, else the first assumption that fails; "" without a run.
inline std::string_view domain_word(const Construction& c) {
  const std::optional<Stage_state> stage = shown_stage(c);
  if (!stage) return "";
  const std::optional<Domain_failure> failure = outside_domain(*stage);
  return failure ? kDomainFailureNames[static_cast<std::size_t>(*failure)] : "yes";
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
constexpr std::optional<bool> ipk_ok(const Construction& c) {
  const std::optional<Operating_point> run = shown_run(c);
  const Built_drive* base = base_of(c);
  if (!run || base == nullptr) return std::nullopt;
  return ipk_within_rating(*run, *base);
}

// The temperature the operating point shown is taken at: T where the bench settled, else the
// ambient; none without one.
constexpr std::optional<double> run_temperature(const Construction& c) {
  if (!shown_run(c)) return std::nullopt;
  if (const Bench_point* at = settled(c)) return at->temperature_c;
  return c.build.ambient_c;
}

// The ring's loss at T, none where the bench did not settle.
constexpr std::optional<double> ring_loss(const Construction& c) {
  const Bench_point* at = settled(c);
  if (at == nullptr) return std::nullopt;
  return ring_loss_w(at->losses);
}

// A figure of the loads as built at the ambient, none without them.
constexpr std::optional<double> of_loads(const Construction& c, double Loaded_windings::*field) {
  if (!c.build.loaded) return std::nullopt;
  return (*c.build.loaded).*field;
}
constexpr std::optional<double> loaded_volts(const Construction& c, std::size_t k) {
  if (!c.build.loaded) return std::nullopt;
  return c.build.loaded->volts_v[k];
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

// What a column's cell holds: a number, a word, or a flag (the word "yes" or "no"); any of them
// may be none where its rule has no answer.
enum class Column_kind { number, word, flag };

// What a column needs for an answer: nothing more than a build, or a ring (none without one).
enum class Column_needs { nothing, ring };

// At what temperature a column is taken:
//   build  as built at the ambient (or not a matter of temperature): the same with or without
//          the bench;
//   run    the operating point shown: at the ring's settled T where the bench settled, else at
//          the ambient; the column Trun says which;
//   bench  from the bench at the settled T: none where the bench did not run or settle.
enum class Taken_at { build, run, bench };

// The words the faces name the three by, in the order of each enum.
inline constexpr std::array<std::string_view, 3> kColumnKindNames = {"number", "word", "flag"};
inline constexpr std::array<std::string_view, 2> kColumnNeedsNames = {"nothing", "ring"};
inline constexpr std::array<std::string_view, 3> kTakenAtNames = {"build", "run", "bench"};
static_assert(static_cast<std::size_t>(Column_kind::flag) + 1 == kColumnKindNames.size() &&
              static_cast<std::size_t>(Column_needs::ring) + 1 == kColumnNeedsNames.size() &&
              static_cast<std::size_t>(Taken_at::bench) + 1 == kTakenAtNames.size());

struct Build_result {
  std::string_view name;
  Build_cell (*cell)(const Construction& c);
  Column_kind kind;
  Column_needs needs;
  Taken_at at;
  std::string_view unit_ru, unit_en;
  std::string_view ru, en;
};

// The cells of a winding's number or flag as built, and of its copper at T.
template <Winding_role R, std::optional<double> Built_winding::*F>
constexpr Build_cell winding_number(const Construction& c) {
  return number_cell(built(c, R).*F);
}
template <Winding_role R, std::optional<bool> Built_winding::*F>
constexpr Build_cell winding_flag(const Construction& c) {
  return word_cell(yes_no_word(built(c, R).*F));
}
template <Winding_role R, double Winding_loss::*F>
constexpr Build_cell winding_copper(const Construction& c) {
  return number_cell(of_winding_loss(c, R, F));
}

inline constexpr auto kBuildResults = [] {
  using enum Column_kind;
  using enum Column_needs;
  using enum Taken_at;
  using enum Winding_role;
  using C = const Construction&;
  using W = Built_winding;
  using L = Winding_loss;
  return std::to_array<Build_result>({
      {"core", [](C c) { return word_cell(c.build.ring ? c.build.ring->name : ""); },
       word, ring, build, "", "", "кольцо", "ring core"},
      // The ring's own sizes beside its name, which gives them only nominally ("T 29/19/7.6" is
      // 29.9 × 19 × 7.6 mm).
      {"od", [](C c) { return number_cell(of_ring(c, &Ring_core::od_mm)); },
       number, ring, build, "мм", "mm", "наружный диаметр кольца", "ring outer diameter"},
      {"id", [](C c) { return number_cell(of_ring(c, &Ring_core::id_mm)); },
       number, ring, build, "мм", "mm", "внутренний диаметр кольца", "ring inner diameter"},
      {"h", [](C c) { return number_cell(of_ring(c, &Ring_core::h_mm)); },
       number, ring, build, "мм", "mm", "высота кольца", "ring height"},
      {"a_core", [](C c) { return number_cell(c.build.section_cm2); },
       number, ring, build, "см²", "cm²", "сечение кольца", "ring section"},
      {"window", [](C c) { return number_cell(c.build.window_mm2); },
       number, ring, build, "мм²", "mm²", "окно кольца", "ring window"},
      {"material",
       [](C c) { return word_cell(c.build.ferrite != nullptr ? c.build.ferrite->name : ""); },
       word, nothing, build, "", "", "материал", "ferrite"},
      {"Ae", [](C c) { return number_cell(of_path(c, &Magnetic_path::ae_mm2)); },
       number, ring, build, "мм²", "mm²", "эффективное сечение", "effective area"},
      {"le", [](C c) { return number_cell(of_path(c, &Magnetic_path::le_mm)); },
       number, ring, build, "мм", "mm", "эффективная длина пути", "effective path length"},
      {"Ve", [](C c) { return number_cell(of_path(c, &Magnetic_path::ve_mm3)); },
       number, ring, build, "мм³", "mm³", "эффективный объём", "effective volume"},
      {"Nu", winding_number<control_inner, &W::turns>, number, nothing, build,
       "вит.", "turns", "целые витки управляющей обмотки", "control winding whole turns"},
      {"N1", winding_number<primary, &W::turns>, number, nothing, build,
       "вит.", "turns", "целые витки обмотки I", "primary whole turns"},
      {"N2", winding_number<secondary, &W::turns>, number, nothing, build,
       "вит.", "turns", "целые витки обмотки II", "secondary whole turns"},
      {"N3", winding_number<tertiary, &W::turns>, number, nothing, build,
       "вит.", "turns", "целые витки обмотки III", "tertiary whole turns"},
      {"Uub", winding_number<control_inner, &W::volts>, number, nothing, build,
       "В", "V", "напряжение управляющей обмотки по виткам", "control winding voltage as built"},
      {"U2b", winding_number<secondary, &W::volts>, number, nothing, build,
       "В", "V", "напряжение обмотки II по виткам", "secondary voltage as built"},
      {"U3b", winding_number<tertiary, &W::volts>, number, nothing, build,
       "В", "V", "напряжение обмотки III по виткам", "tertiary voltage as built"},
      {"fb", [](C c) { return number_cell(c.build.f_b_hz); },
       number, nothing, build,
       "Гц", "Hz", "частота при b по целым виткам", "frequency at b with whole turns"},
      {"fop", [](C c) { return number_cell(of_run(c, &Operating_point::f_op_hz)); },
       number, ring, run, "Гц", "Hz", "рабочая частота", "operating frequency"},
      {"Bop",
       [](C c) {
         const auto b = of_run(c, &Operating_point::b_op_t);
         return number_cell(b ? std::optional(*b * kGaussPerTesla) : std::nullopt);
       },
       number, ring, run,
       "Гс", "G", "индукция в конце полупериода", "flux density at the end of a half-cycle"},
      {"Im", [](C c) { return number_cell(of_run(c, &Operating_point::im_a)); },
       number, ring, run, "А", "A", "ток намагничивания", "magnetizing current"},
      {"ipk", [](C c) { return number_cell(of_run(c, &Operating_point::ipk_a)); },
       number, ring, run, "А", "A", "пиковый ток коллектора", "peak collector current"},
      {"ends", [](C c) { return word_cell(ends_word(c)); },
       word, ring, run, "", "", "полупериод заканчивает", "what ends the half-cycle"},
      {"stage", [](C c) { return word_cell(stage_word(c)); },
       word, nothing, run, "", "", "генерация", "how the stage runs"},
      {"Trun", [](C c) { return number_cell(run_temperature(c)); },
       number, ring, run, "°C", "°C", "температура рабочей точки",
       "temperature of the operating point"},
      {"tshare",
       [](C c) {
         const std::optional<Stage_state> stage = shown_stage(c);
         return number_cell(stage ? std::optional(estimated_switching_share(*stage))
                                  : std::nullopt);
       },
       number, ring, run, "", "", "доля полупериода на рассасывание и переключение",
       "share of the half-cycle the transistor's storage and swing take"},
      {"domain", [](C c) { return word_cell(domain_word(c)); },
       word, ring, run, "", "", "в области модели", "inside the model's domain"},
      {"dwu", winding_number<control_inner, &W::wire_mm>, number, nothing, build,
       "мм", "mm", "провод управляющей обмотки", "control winding wire"},
      {"dw1", winding_number<primary, &W::wire_mm>, number, nothing, build,
       "мм", "mm", "провод обмотки I", "primary wire"},
      {"dw2", winding_number<secondary, &W::wire_mm>, number, nothing, build,
       "мм", "mm", "провод обмотки II", "secondary wire"},
      {"dw3", winding_number<tertiary, &W::wire_mm>, number, nothing, build,
       "мм", "mm", "провод обмотки III", "tertiary wire"},
      {"su", winding_number<control_inner, &W::strands>, number, nothing, build,
       "", "", "жил управляющей обмотки", "control winding strands"},
      {"s1", winding_number<primary, &W::strands>, number, nothing, build,
       "", "", "жил обмотки I", "primary strands"},
      {"s2", winding_number<secondary, &W::strands>, number, nothing, build,
       "", "", "жил обмотки II", "secondary strands"},
      {"s3", winding_number<tertiary, &W::strands>, number, nothing, build,
       "", "", "жил обмотки III", "tertiary strands"},
      {"layu", winding_number<control_inner, &W::layers>, number, ring, build,
       "", "", "слоёв управляющей обмотки", "control winding layers"},
      {"lay1", winding_number<primary, &W::layers>, number, ring, build,
       "", "", "слоёв обмотки I", "primary layers"},
      {"lay2", winding_number<secondary, &W::layers>, number, ring, build,
       "", "", "слоёв обмотки II", "secondary layers"},
      {"lay3", winding_number<tertiary, &W::layers>, number, ring, build,
       "", "", "слоёв обмотки III", "tertiary layers"},
      {"hole", [](C c) { return number_cell(c.build.hole_left_mm); },
       number, ring, build, "мм", "mm", "отверстие после намотки", "hole left after winding"},
      {"fits", [](C c) { return word_cell(yes_no_word(c.build.windings_fit)); },
       flag, ring, build, "", "", "обмотки помещаются", "windings fit"},
      {"insu", winding_flag<control_inner, &W::insulation_ok>, flag, nothing, build,
       "", "", "изоляция управляющей обмотки", "control winding insulation"},
      {"ins1", winding_flag<primary, &W::insulation_ok>, flag, nothing, build,
       "", "", "изоляция обмотки I", "primary insulation"},
      {"ins2", winding_flag<secondary, &W::insulation_ok>, flag, nothing, build,
       "", "", "изоляция обмотки II", "secondary insulation"},
      {"ins3", winding_flag<tertiary, &W::insulation_ok>, flag, nothing, build,
       "", "", "изоляция обмотки III", "tertiary insulation"},
      {"U2ok", winding_flag<secondary, &W::volts_ok>, flag, nothing, build,
       "", "", "напряжение II в допуске", "secondary voltage within tolerance"},
      {"U3ok", winding_flag<tertiary, &W::volts_ok>, flag, nothing, build,
       "", "", "напряжение III в допуске", "tertiary voltage within tolerance"},
      {"U2L", [](C c) { return number_cell(loaded_volts(c, 0)); }, number, nothing, build,
       "В", "V", "напряжение обмотки II под нагрузкой", "secondary voltage under load"},
      {"U3L", [](C c) { return number_cell(loaded_volts(c, 1)); }, number, nothing, build,
       "В", "V", "напряжение обмотки III под нагрузкой", "tertiary voltage under load"},
      {"i1b", [](C c) { return number_cell(of_loads(c, &Loaded_windings::primary_a)); },
       number, nothing, build, "А", "A", "ток обмотки I по нагрузкам", "primary current as built"},
      {"Pout", [](C c) { return number_cell(of_loads(c, &Loaded_windings::output_w)); },
       number, nothing, build, "Вт", "W", "мощность нагрузок", "the loads' power as built"},
      {"fill", [](C c) { return number_cell(c.build.fill); },
       number, ring, build, "", "", "заполнение окна медью", "copper fill of the window"},
      {"fill_ok", [](C c) { return word_cell(yes_no_word(c.build.fill_ok)); },
       flag, ring, build, "", "", "заполнение в пределах", "fill within the limit"},
      {"R2E24", [](C c) { return number_cell(c.build.parts.rbe_e24); },
       number, nothing, build, "Ом", "Ω", "R2, R3 из ряда E24", "R2, R3 from E24"},
      {"R1E24", [](C c) { return number_cell(c.build.parts.rbc_e24); },
       number, nothing, build, "Ом", "Ω", "R1, R4 из ряда E24", "R1, R4 from E24"},
      {"C1E12", [](C c) { return number_cell(c.build.parts.cbc_e12); },
       number, nothing, build, "нФ", "nF", "C1 из ряда E12", "C1 from E12"},
      {"R2b",
       [](C c) {
         const Built_drive* b = base_of(c);
         return number_cell(b ? std::optional(b->r2_ohm) : std::nullopt);
       },
       number, nothing, build,
       "Ом", "Ω", "R2, R3 по базовому току", "R2, R3 as built for the base current"},
      {"C1b", [](C c) { return number_cell(c.build.parts.c1_nf); },
       number, ring, build,
       "нФ", "nF", "C1 по заряду базы", "C1 as built for the base's charge"},
      {"C23b", [](C c) { return number_cell(c.build.parts.c23_nf); },
       number, ring, build,
       "нФ", "nF", "C2, C3 по пульсации", "C2, C3 as built for the ripple"},
      {"ib", [](C c) { return number_cell(shown_base_current(c)); },
       number, nothing, run, "А", "A", "ток базы", "base current"},
      {"iclimc",
       [](C c) {
         const Built_drive* b = base_of(c);
         return number_cell(b ? b->calc_collector_limit_a : std::nullopt);
       },
       number, nothing, build, "А", "A",
       "предел тока коллектора при расчётном R2", "collector limit with the calculation's R2"},
      {"ipk_ok", [](C c) { return word_cell(yes_no_word(ipk_ok(c))); },
       flag, ring, run,
       "", "", "пиковый ток коллектора в пределах", "peak collector current within icm"},
      {"ubr",
       [](C c) {
         const Built_drive* b = base_of(c);
         return number_cell(b ? b->reverse_base_v : std::nullopt);
       },
       number, nothing, build,
       "В", "V", "обратное напряжение база-эмиттер", "reverse base-emitter voltage"},
      {"ubr_ok",
       [](C c) {
         const Built_drive* b = base_of(c);
         return word_cell(yes_no_word(b ? b->reverse_base_ok : std::nullopt));
       },
       flag, nothing, build,
       "", "", "обратное напряжение базы в пределах", "reverse base voltage within ubm"},
      {"bdiode",
       [](C c) {
         const Built_drive* b = base_of(c);
         return word_cell(yes_no_word(b ? std::optional<bool>(b->base_diode) : std::nullopt));
       },
       flag, nothing, build,
       "", "", "диод на переходе база-эмиттер", "clamp diode across base-emitter"},
      {"ibd",
       [](C c) {
         const Built_drive* b = base_of(c);
         return number_cell(b ? b->diode_current_a : std::nullopt);
       },
       number, nothing, build,
       "А", "A", "ток диода закрытой базы", "clamp diode's current"},
      {"nobuild", [](C c) { return word_cell(no_build_word(c.build.no_build)); },
       word, nothing, build, "", "", "нет конструкции: вход", "no build: the input"},
      {"Rdcu", winding_copper<control_inner, &L::rdc_ohm>, number, ring, bench,
       "Ом", "Ω", "сопротивление управляющей обмотки", "control winding resistance"},
      {"Rdc1", winding_copper<primary, &L::rdc_ohm>, number, ring, bench,
       "Ом", "Ω", "сопротивление обмотки I", "primary resistance"},
      {"Rdc2", winding_copper<secondary, &L::rdc_ohm>, number, ring, bench,
       "Ом", "Ω", "сопротивление обмотки II", "secondary resistance"},
      {"Rdc3", winding_copper<tertiary, &L::rdc_ohm>, number, ring, bench,
       "Ом", "Ω", "сопротивление обмотки III", "tertiary resistance"},
      {"Fru", winding_copper<control_inner, &L::fr>, number, ring, bench,
       "", "", "коэффициент Доуэлла управляющей обмотки", "control winding Dowell factor"},
      {"Fr1", winding_copper<primary, &L::fr>, number, ring, bench,
       "", "", "коэффициент Доуэлла обмотки I", "primary Dowell factor"},
      {"Fr2", winding_copper<secondary, &L::fr>, number, ring, bench,
       "", "", "коэффициент Доуэлла обмотки II", "secondary Dowell factor"},
      {"Fr3", winding_copper<tertiary, &L::fr>, number, ring, bench,
       "", "", "коэффициент Доуэлла обмотки III", "tertiary Dowell factor"},
      {"Pcuu", [](C c) { return number_cell(control_loss_w(c)); }, number, ring, bench,
       "Вт", "W", "потери в меди управляющей обмотки", "control winding copper loss"},
      {"Pcu1", winding_copper<primary, &L::loss_w>, number, ring, bench,
       "Вт", "W", "потери в меди обмотки I", "primary copper loss"},
      {"Pcu2", winding_copper<secondary, &L::loss_w>, number, ring, bench,
       "Вт", "W", "потери в меди обмотки II", "secondary copper loss"},
      {"Pcu3", winding_copper<tertiary, &L::loss_w>, number, ring, bench,
       "Вт", "W", "потери в меди обмотки III", "tertiary copper loss"},
      {"Pcore", [](C c) { return number_cell(of_losses(c, &Ring_losses::core_loss_w)); },
       number, ring, bench, "Вт", "W", "потери в сердечнике", "core loss"},
      {"Pcu", [](C c) { return number_cell(of_losses(c, &Ring_losses::copper_loss_w)); },
       number, ring, bench, "Вт", "W", "потери в меди", "copper loss"},
      {"Pring", [](C c) { return number_cell(ring_loss(c)); },
       number, ring, bench, "Вт", "W", "потери в кольце", "ring loss"},
      {"T", [](C c) { return number_cell(of_heat(c, &Ring_temperature::temperature_c)); },
       number, ring, bench, "°C", "°C", "температура кольца", "ring temperature"},
      {"dT", [](C c) { return number_cell(of_heat(c, &Ring_temperature::rise_k)); },
       number, ring, bench, "К", "K", "перегрев", "temperature rise"},
      {"eff", [](C c) { return number_cell(c.bench ? c.bench->efficiency : std::nullopt); },
       number, ring, bench, "", "", "КПД трансформатора", "transformer efficiency"},
      {"Ptr", [](C c) { return number_cell(of_bench_point(c, &Bench_point::transistor_loss_w)); },
       number, ring, bench, "Вт", "W", "потери проводимости в транзисторах",
       "transistors' conduction loss"},
      {"Psw", [](C c) { return number_cell(of_bench_point(c, &Bench_point::switching_loss_w)); },
       number, ring, bench, "Вт", "W", "потери переключения в транзисторах",
       "transistors' switching loss"},
      {"Pvt",
       [](C c) {
         return number_cell(settled(c) != nullptr ? std::optional(transistors_loss_w(*settled(c)))
                                                  : std::nullopt);
       },
       number, ring, bench, "Вт", "W", "рассеиваемая транзисторами мощность",
       "transistors' dissipation"},
      {"Pbase", [](C c) { return number_cell(of_bench_point(c, &Bench_point::base_loss_w)); },
       number, ring, bench, "Вт", "W", "потери в цепях баз", "base network loss"},
      {"effs",
       [](C c) { return number_cell(c.bench ? c.bench->stage_efficiency : std::nullopt); },
       number, ring, bench, "", "", "КПД каскада", "stage efficiency"},
      {"cool",
       [](C c) {
         return word_cell(yes_no_word(c.bench ? std::optional(c.bench->cool) : std::nullopt));
       },
       flag, ring, bench, "", "", "перегрев в пределах", "stays cool"},
      {"heat", [](C c) { return word_cell(heat_word(c)); },
       word, ring, bench, "", "", "нагрев", "how the temperature ended"},
      {"data", [](C c) { return word_cell(data_word(c)); },
       word, nothing, run,
       "", "", "данные феррита при температуре", "the ferrite's data at the temperature"},
  });
}();

inline constexpr std::size_t kBuildResultCount = kBuildResults.size();

// One column of the table as an array of its own, made while compiling (model/table_column.h).
template <class T>
consteval std::array<T, kBuildResultCount> build_result_column(T Build_result::*column) {
  return table_column(kBuildResults, column);
}

}  // namespace karvesto

#endif  // KARVESTO2INV_MODEL_CONSTRUCTION_BUILD_RESULTS_H_
