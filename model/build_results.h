// The build table: every quantity of the construction (model/construction.h), one row each, in
// the order a table shows them. A row holds the short name a table column or a plot axis carries,
// how to get the cell of one design, its unit and a short name in Russian and in English:
//   core a_core window                the ring: its name, section cm², window mm²
//   Nu N1 N2 N3                       whole turns of the control winding and of I, II, III
//   Bpk                               peak flux density with the whole primary turns, gauss
//   Uub U2b U3b                       voltages as built of the control winding, II and III, V
//   dwu dw1 dw2 dw3                   standard wire diameters, mm
//   fill fill_ok                      copper fill of the window, and "yes" when it is within the
//                                     limit, "no" when over it
//   R2E24 R1E24 C1E12                 R2/R3 and R1/R4 from E24, Ω; C1 from E12, nF
// A cell is a number, a word (the ring's name, the flag) or none, where the rule has no answer
// (no ring given, no wire that thick, no turns for an infinite count, ...). Numbers are binary64
// values: a face prints them as it prints the results.
#ifndef KARVESTO2INV_MODEL_BUILD_RESULTS_H_
#define KARVESTO2INV_MODEL_BUILD_RESULTS_H_

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "model/construction.h"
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

// The word of the fill's flag: "yes" within the limit, "no" over it, "" (none) without a fill.
constexpr std::string_view fill_ok_word(std::optional<bool> ok) {
  if (!ok) return "";
  return *ok ? "yes" : "no";
}

struct Build_result {
  std::string_view name;
  Build_cell (*cell)(const Construction& c);
  std::string_view unit_ru, unit_en;
  std::string_view ru, en;
};

inline constexpr auto kBuildResults = std::to_array<Build_result>({
    {"core", [](const Construction& c) { return word_cell(c.ring ? c.ring->name : ""); },
     "", "", "кольцо", "ring core"},
    {"a_core", [](const Construction& c) { return number_cell(c.section_cm2); },
     "см²", "cm²", "сечение кольца", "ring section"},
    {"window", [](const Construction& c) { return number_cell(c.window_mm2); },
     "мм²", "mm²", "окно кольца", "ring window"},
    {"Nu", [](const Construction& c) { return number_cell(c.control.turns); },
     "вит.", "turns", "целые витки управляющей обмотки", "control winding whole turns"},
    {"N1", [](const Construction& c) { return number_cell(c.primary.turns); },
     "вит.", "turns", "целые витки обмотки I", "primary whole turns"},
    {"N2", [](const Construction& c) { return number_cell(c.secondary.turns); },
     "вит.", "turns", "целые витки обмотки II", "secondary whole turns"},
    {"N3", [](const Construction& c) { return number_cell(c.tertiary.turns); },
     "вит.", "turns", "целые витки обмотки III", "tertiary whole turns"},
    {"Bpk", [](const Construction& c) { return number_cell(c.b_peak_gauss); },
     "Гс", "G", "пиковая индукция", "peak flux density"},
    {"Uub", [](const Construction& c) { return number_cell(c.control.volts); },
     "В", "V", "напряжение управляющей обмотки по виткам", "control winding voltage as built"},
    {"U2b", [](const Construction& c) { return number_cell(c.secondary.volts); },
     "В", "V", "напряжение обмотки II по виткам", "secondary voltage as built"},
    {"U3b", [](const Construction& c) { return number_cell(c.tertiary.volts); },
     "В", "V", "напряжение обмотки III по виткам", "tertiary voltage as built"},
    {"dwu", [](const Construction& c) { return number_cell(c.control.wire_mm); },
     "мм", "mm", "стандартный провод управляющей обмотки", "control winding standard wire"},
    {"dw1", [](const Construction& c) { return number_cell(c.primary.wire_mm); },
     "мм", "mm", "стандартный провод обмотки I", "primary standard wire"},
    {"dw2", [](const Construction& c) { return number_cell(c.secondary.wire_mm); },
     "мм", "mm", "стандартный провод обмотки II", "secondary standard wire"},
    {"dw3", [](const Construction& c) { return number_cell(c.tertiary.wire_mm); },
     "мм", "mm", "стандартный провод обмотки III", "tertiary standard wire"},
    {"fill", [](const Construction& c) { return number_cell(c.fill); },
     "", "", "заполнение окна медью", "copper fill of the window"},
    {"fill_ok", [](const Construction& c) { return word_cell(fill_ok_word(c.fill_ok)); },
     "", "", "заполнение в пределах", "fill within the limit"},
    {"R2E24", [](const Construction& c) { return number_cell(c.rbe_e24); },
     "Ом", "Ω", "R2, R3 из ряда E24", "R2, R3 from E24"},
    {"R1E24", [](const Construction& c) { return number_cell(c.rbc_e24); },
     "Ом", "Ω", "R1, R4 из ряда E24", "R1, R4 from E24"},
    {"C1E12", [](const Construction& c) { return number_cell(c.cbc_e12); },
     "нФ", "nF", "C1 из ряда E12", "C1 from E12"},
});

inline constexpr std::size_t kBuildResultCount = kBuildResults.size();

// One column of the table as an array of its own, made while compiling (model/table_column.h).
template <class T>
consteval std::array<T, kBuildResultCount> build_result_column(T Build_result::*column) {
  return table_column(kBuildResults, column);
}

#endif  // KARVESTO2INV_MODEL_BUILD_RESULTS_H_
