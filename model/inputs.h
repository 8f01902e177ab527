// The input table: every numeric input of a design, one row each, in declaration order,
// which is also the order of the echo lines of the report. Everything a face needs to know about
// an input is in its row:
//   name     the command-line option that sets the input (-name=value) and the table column
//   field    the field of the design record that receives it
//   value    the built-in default (the nearest binary64 of the decimal shown)
//   unit_ru, unit_en   its unit in Russian and in English ("" for the current gain)
//   ru, en   a short name in Russian and in English, for forms, plot axes and legends
//   usage    the text the usage listing shows
//   echo     the label the report prints after the value
// The usage text and the echo label are the same bytes in every row but `icm`: its usage text ends
// in the Cyrillic capital А (two bytes), its echo label in the Latin capital A (one byte).
// The command lines declare their options from this table and the runs copy the parsed values back
// through it; no second list of names, defaults or texts exists.
#ifndef KARVESTO2INV_MODEL_INPUTS_H_
#define KARVESTO2INV_MODEL_INPUTS_H_

#include <array>
#include <cstddef>
#include <string_view>

#include "model/karvesto_invertor.h"
#include "model/table_column.h"

namespace karvesto {

struct Input {
  std::string_view name;
  double Karvesto_invertor::*field;
  double value;
  std::string_view unit_ru, unit_en;
  std::string_view ru, en;
  std::string_view usage;
  std::string_view echo;
};

inline constexpr auto kInputs = std::to_array<Input>({
    {"b", &Karvesto_invertor::b_gauss, 3800, "Гс", "G", "индукция насыщения",
     "saturation flux density", "индукция насыщения сердечника, Гаусс",
     "индукция насыщения сердечника, Гаусс"},
    {"f", &Karvesto_invertor::f_Hz, 1000000, "Гц", "Hz", "частота", "switching frequency",
     "частота, Гц", "частота, Гц"},
    {"a", &Karvesto_invertor::a_sm2, 0.5625, "см²", "cm²", "сечение сердечника",
     "core cross-section", "сечение сердечника, см2", "сечение сердечника, см2"},
    {"u", &Karvesto_invertor::u, 15, "В", "V", "напряжение питания", "supply voltage",
     "напряжение питания, В", "напряжение питания, В"},
    {"u2", &Karvesto_invertor::u2, 6.3, "В", "V", "напряжение обмотки II", "secondary voltage",
     "напряжение вторичной обмотки, В", "напряжение вторичной обмотки, В"},
    {"u3", &Karvesto_invertor::u3, 180, "В", "V", "напряжение обмотки III", "tertiary voltage",
     "напряжение третичной обмотки, В", "напряжение третичной обмотки, В"},
    {"i2", &Karvesto_invertor::i2, 0.7, "А", "A", "ток обмотки II", "secondary current",
     "ток вторичной обмотки, А", "ток вторичной обмотки, А"},
    {"i3", &Karvesto_invertor::i3, 0.04, "А", "A", "ток обмотки III", "tertiary current",
     "ток третичной обмотки, А", "ток третичной обмотки, А"},
    {"h21e", &Karvesto_invertor::h21e, 60, "", "", "коэффициент усиления", "current gain",
     "коэффициент усиления транзистора", "коэффициент усиления транзистора"},
    {"uce", &Karvesto_invertor::uce_nas, 0.5, "В", "V", "Uкэ насыщения",
     "collector-emitter saturation voltage", "напряжение насыщения коллектор-эмиттер, В",
     "напряжение насыщения коллектор-эмиттер, В"},
    {"ube", &Karvesto_invertor::ube_nas, 2, "В", "V", "Uбэ насыщения",
     "base-emitter saturation voltage", "напряжение насыщения база-эмиттер, В",
     "напряжение насыщения база-эмиттер, В"},
    {"ucm", &Karvesto_invertor::uc_max, 30, "В", "V", "Uкэ максимальное",
     "maximum collector-emitter voltage", "напряжение коллектор-эмиттер максимальное, В",
     "напряжение коллектор-эмиттер максимальное, В"},
    {"ubm", &Karvesto_invertor::ub_max, 5, "В", "V", "Uбэ максимальное",
     "maximum base-emitter voltage", "напряжение база-эмиттер максимальное, В",
     "напряжение база-эмиттер максимальное, В"},
    {"icm", &Karvesto_invertor::ic_max, 3, "А", "A", "Iк максимальный", "maximum collector current",
     "ток коллектора максимальный, А", "ток коллектора максимальный, A"},
    {"ibm", &Karvesto_invertor::ib_max, 1, "А", "A", "Iб максимальный", "maximum base current",
     "ток базы максимальный, А", "ток базы максимальный, А"},
});

inline constexpr std::size_t kInputCount = kInputs.size();

// One column of the table as an array of its own, made while compiling (model/table_column.h).
template <class T>
consteval std::array<T, kInputCount> input_column(T Input::*column) {
  return table_column(kInputs, column);
}

// The value of every input, in input-table order.
using Input_values = std::array<double, kInputCount>;

// The built-in defaults.
constexpr Input_values default_inputs() { return input_column(&Input::value); }

// Copies `values` into the input fields of `record`.
inline void set_inputs(Karvesto_invertor& record, const Input_values& values) {
  static constexpr auto kFields = input_column(&Input::field);
  for (std::size_t i = 0; i < kInputCount; ++i) record.*kFields[i] = values[i];
}

}  // namespace karvesto

#endif  // KARVESTO2INV_MODEL_INPUTS_H_
