// The floor of the benchmarks: the smallest program that writes the default report the way
// karvesto2inv does, every line a constant and one write(2) per line. It is built with the flags of
// the release preset, so the figures of karvesto2inv divided by its figures measure what the
// program's own work costs (the computation, the number rendering, the C++ runtime) beyond the
// unavoidable process start and the 56 system calls.
//
// The lines are the bytes of tests/data/default_report.txt; bench/run-benchmarks checks that this
// program still prints exactly them.
#include <stddef.h>
#include <unistd.h>

struct Line {
  const char *bytes;
  size_t size;
};
#define LINE(text) {text, sizeof text - 1}

static const struct Line kLines[] = {
    LINE("\n"),
    LINE("version 0-1.1\n"),
    LINE("-doc ? получение справки  \n"),
    LINE("[]\n"),
    LINE("Входные данные:\n"),
    LINE("\n"),
    LINE("   3800 индукция насыщения сердечника, Гаусс\n"),
    LINE("   1e+06 частота, Гц\n"),
    LINE("   0.5625 сечение сердечника, см2\n"),
    LINE("   15 напряжение питания, В\n"),
    LINE("   6.3 напряжение вторичной обмотки, В\n"),
    LINE("   180 напряжение третичной обмотки, В\n"),
    LINE("   0.7 ток вторичной обмотки, А\n"),
    LINE("   0.04 ток третичной обмотки, А\n"),
    LINE("   60 коэффициент усиления транзистора\n"),
    LINE("   0.5 напряжение насыщения коллектор-эмиттер, В\n"),
    LINE("   2 напряжение насыщения база-эмиттер, В\n"),
    LINE("   30 напряжение коллектор-эмиттер максимальное, В\n"),
    LINE("   5 напряжение база-эмиттер максимальное, В\n"),
    LINE("   3 ток коллектора максимальный, A\n"),
    LINE("   1 ток базы максимальный, А\n"),
    LINE("\n"),
    LINE("Выходные данные трансформатора:\n"),
    LINE("4.409999999999999 Вт -- мощность вторичной обмотки\n"),
    LINE("7.2 Вт -- мощность третичной обмотки\n"),
    LINE("14.5125 Вт -- мощность трансформатора\n"),
    LINE("7 В -- напряжение первичной обмотки\n"),
    LINE("2.0732142857142857 А -- ток первичной обмотки\n"),
    LINE("10 В -- напряжение управляющей обмотки\n"),
    LINE("0.05 А -- ток управляющей обмотки\n"),
    LINE(" ----------------------------\n"),
    LINE(" число витков  обмоток:\n"),
    LINE(" упр.= 0.11695906432748537\n"),
    LINE(" I   = 0.08187134502923976\n"),
    LINE(" II  = 0.07736842105263157\n"),
    LINE(" III = 2.3157894736842106\n"),
    LINE(" ----------------------------\n"),
    LINE(" диаметр проводов обмоток, мм:\n"),
    LINE(" упр.= 0.025\n"),
    LINE(" I   = 0.9122142857142858\n"),
    LINE(" II  = 0.24499999999999997\n"),
    LINE(" III = 0.013999999999999999\n"),
    LINE(" ---------------------------\n"),
    LINE(" длина проводов обмоток ( ориентировочная ), м :\n"),
    LINE(" упр.= 0.0044444444444444444\n"),
    LINE(" I   = 0.0031111111111111105\n"),
    LINE(" II  = 0.003558947368421052\n"),
    LINE(" III = 0.11578947368421053\n"),
    LINE("\n"),
    LINE("Выходные данные инвертора:\n"),
    LINE("100 Ом -- сопротивление база-эмиттер ( R2, R3 )\n"),
    LINE("650 Ом -- сопротивление база-коллектор ( R1, R4 )\n"),
    LINE("5 нФ -- емкость конденсатора база-коллектор ( С1 ), не более\n"),
    LINE("\n"),
    LINE("Тюв -- расчет окончен \n"),
    LINE("\n"),
};

int main(void) {
  for (size_t i = 0; i < sizeof kLines / sizeof kLines[0]; ++i) {
    if (write(STDOUT_FILENO, kLines[i].bytes, kLines[i].size) != (ssize_t)kLines[i].size) return 1;
  }
  return 0;
}
