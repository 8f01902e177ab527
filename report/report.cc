#include "report/report.h"

#include "model/inputs.h"

namespace {
// The winding marks, each six characters: a blank, the mark filled to four, "=".
constexpr const char* kControl = " упр.=";
constexpr const char* kPrimary = " I   =";
constexpr const char* kSecondary = " II  =";
constexpr const char* kTertiary = " III =";
}  // namespace

void report_header(const Karvesto_invertor& record, TextList leftovers) {
  report_line();
  report_line({"version", VERSION});
  report_line({"-doc ?", "получение справки  "});
  report_line({leftovers});
  report_line({"Входные данные:"});
  report_line();
  for (const Input& input : kInputs) report_line({"  ", record.*input.field, input.echo});
  report_line();
  report_line({"Выходные данные трансформатора:"});
}

void report_power(const Karvesto_invertor& record) {
  report_line({record.p2(), "Вт -- мощность вторичной обмотки"});
  report_line({record.p3(), "Вт -- мощность третичной обмотки"});
  report_line({record.p_full, "Вт -- мощность трансформатора"});
  report_line({record.u1, "В -- напряжение первичной обмотки"});
  report_line({record.i1, "А -- ток первичной обмотки"});
}

void report_limit(const Karvesto_invertor& record, Limit limit) {
  if (limit == Limit::supply) {
    report_line({"  !!! max напряжение транзистора < питания: ", record.u});
  } else {
    report_line({"  !!! max ток коллектора < тока первичной обмотки: ", record.i1});
  }
}

void report_formator(const Karvesto_invertor& record) {
  report_line({record.uu, "В -- напряжение управляющей обмотки"});
  report_line({record.iu, "А -- ток управляющей обмотки"});
  report_line({" ----------------------------"});
  report_line({" число витков  обмоток:"});
  report_line({kControl, record.nu});
  report_line({kPrimary, record.n1});
  report_line({kSecondary, record.n2});
  report_line({kTertiary, record.n3});
  report_line({" ----------------------------"});
  report_line({" диаметр проводов обмоток, мм:"});
  report_line({kControl, record.du});
  report_line({kPrimary, record.d1});
  report_line({kSecondary, record.d2});
  report_line({kTertiary, record.d3});
  report_line({" ---------------------------"});
  report_line({" длина проводов обмоток ( ориентировочная ), м :"});
  report_line({kControl, record.lu()});
  report_line({kPrimary, record.l1()});
  report_line({kSecondary, record.l2()});
  report_line({kTertiary, record.l3()});
}

void report_invertor(const Karvesto_invertor& record) {
  report_line();
  report_line({"Выходные данные инвертора:"});
  report_line({record.rbe, "Ом -- сопротивление база-эмиттер ( R2, R3 )"});
  report_line({record.rbc, "Ом -- сопротивление база-коллектор ( R1, R4 )"});
  report_line({record.cbc, "нФ -- емкость конденсатора база-коллектор ( С1 ), не более"});
}

void report_end() {
  report_line();
  report_line({"Тюв -- расчет окончен "});
  report_line();
}
