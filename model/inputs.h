// The input table: the fifteen numeric inputs of a design, one row each, in declaration order,
// which is also the order of the echo lines of the report. A row holds
//   name     the command-line option that sets the input (-name=value)
//   field    the field of the design record that receives it
//   value    the built-in default (the nearest binary64 of the decimal shown)
//   usage    the text the usage listing shows
//   echo     the label the report prints after the value
// The usage text and the echo label are the same bytes in every row but `icm`: its usage text ends
// in the Cyrillic capital А (two bytes), its echo label in the Latin capital A (one byte).
// The command line declares its options from this table and the run copies the parsed values back
// through it; no second list of names, defaults or texts exists.
#ifndef KARVESTO2INV_MODEL_INPUTS_H_
#define KARVESTO2INV_MODEL_INPUTS_H_

#include <array>
#include <cstddef>
#include <string_view>

#include "model/karvesto_invertor.h"

struct Input {
  std::string_view name;
  double Karvesto_invertor::*field;
  double value;
  std::string_view usage;
  std::string_view echo;
};

inline constexpr std::array<Input, 15> kInputs = {{
    {"b", &Karvesto_invertor::b_gauss, 3800, "индукция насыщения сердечника, Гаусс",
     "индукция насыщения сердечника, Гаусс"},
    {"f", &Karvesto_invertor::f_Hz, 1000000, "частота, Гц", "частота, Гц"},
    {"a", &Karvesto_invertor::a_sm2, 0.5625, "сечение сердечника, см2", "сечение сердечника, см2"},
    {"u", &Karvesto_invertor::u, 15, "напряжение питания, В", "напряжение питания, В"},
    {"u2", &Karvesto_invertor::u2, 6.3, "напряжение вторичной обмотки, В",
     "напряжение вторичной обмотки, В"},
    {"u3", &Karvesto_invertor::u3, 180, "напряжение третичной обмотки, В",
     "напряжение третичной обмотки, В"},
    {"i2", &Karvesto_invertor::i2, 0.7, "ток вторичной обмотки, А", "ток вторичной обмотки, А"},
    {"i3", &Karvesto_invertor::i3, 0.04, "ток третичной обмотки, А", "ток третичной обмотки, А"},
    {"h21e", &Karvesto_invertor::h21e, 60, "коэффициент усиления транзистора",
     "коэффициент усиления транзистора"},
    {"uce", &Karvesto_invertor::uce_nas, 0.5, "напряжение насыщения коллектор-эмиттер, В",
     "напряжение насыщения коллектор-эмиттер, В"},
    {"ube", &Karvesto_invertor::ube_nas, 2, "напряжение насыщения база-эмиттер, В",
     "напряжение насыщения база-эмиттер, В"},
    {"ucm", &Karvesto_invertor::uc_max, 30, "напряжение коллектор-эмиттер максимальное, В",
     "напряжение коллектор-эмиттер максимальное, В"},
    {"ubm", &Karvesto_invertor::ub_max, 5, "напряжение база-эмиттер максимальное, В",
     "напряжение база-эмиттер максимальное, В"},
    {"icm", &Karvesto_invertor::ic_max, 3, "ток коллектора максимальный, А",
     "ток коллектора максимальный, A"},
    {"ibm", &Karvesto_invertor::ib_max, 1, "ток базы максимальный, А", "ток базы максимальный, А"},
}};

inline constexpr std::size_t kInputCount = kInputs.size();

#endif  // KARVESTO2INV_MODEL_INPUTS_H_
