/*
 * Prints the report section by section from the tables of inputs and results. The starts looked up
 * by row name cut the results table into half-open runs, and results() prints one run, so
 * report_power(), report_formator() and report_invertor() together cover rows 0 to kResultCount
 * without gap or overlap as long as the starts ascend. The record is only read here, so its values
 * must be in place before a section is called.
 */
#include "report/report.h"

#include <cstddef>

#include "model/inputs.h"
#include "model/results.h"
#include "model/table_column.h"

using karvesto::Input;
using karvesto::input_column;
using karvesto::kInputCount;
using karvesto::kResultCount;
using karvesto::kResults;
using karvesto::Layout;
using karvesto::Result;
using karvesto::result_column;
using karvesto::row_named;

namespace {

// Where the sections and their groups begin in the results table.
constexpr std::size_t kControl = row_named(kResults, "uu"), kTurns = row_named(kResults, "nu"),
                      kDiameters = row_named(kResults, "du"), kLengths = row_named(kResults, "lu"),
                      kInverter = row_named(kResults, "rbe");

// The columns of the tables the report reads.
constexpr auto kEcho = input_column(&Input::echo);
// Pointers to members of the record; entry i belongs to the label kEcho[i].
constexpr auto kFields = input_column(&Input::field);
constexpr auto kValue = result_column(&Result::value);
constexpr auto kLayout = result_column(&Result::layout);
constexpr auto kLine = result_column(&Result::report);

// The lines of the results from row `first` up to, not including, row `last`, as their rows say.
void results(Sink& out, const Karvesto_invertor& record, std::size_t first, std::size_t last) {
  for (std::size_t i = first; i < last; ++i) {
    const double value = kValue[i](record);
    // The layout only swaps the operands: value 5 with the line "V" gives "5 V" or "V 5".
    if (kLayout[i] == Layout::value_first) {
      report_line(out, {value, kLine[i]});
    } else {
      report_line(out, {kLine[i], value});
    }
  }
}

}  // namespace

void report_header(Sink& out, const Karvesto_invertor& record, Text_list leftovers) {
  report_line(out);
  report_line(out, {"version", VERSION});
  report_line(out, {"-doc ?", "получение справки  "});
  report_line(out, {leftovers});
  report_line(out, {"Входные данные:"});
  report_line(out);
  for (std::size_t i = 0; i < kInputCount; ++i) {
    // The two blanks and the joining one indent the value by three columns.
    report_line(out, {"  ", record.*kFields[i], kEcho[i]});
  }
  report_line(out);
  report_line(out, {"Выходные данные трансформатора:"});
}

void report_power(Sink& out, const Karvesto_invertor& record) { results(out, record, 0, kControl); }

void report_limit(Sink& out, const Karvesto_invertor& record, Limit limit) {
  // Any limit but supply takes the other line, Limit::ok included, so the caller must rule that
  // out.
  if (limit == Limit::supply) {
    report_line(out, {"  !!! max напряжение транзистора < питания: ", record.u});
  } else {
    report_line(out, {"  !!! max ток коллектора < тока первичной обмотки: ", record.i1});
  }
}

void report_formator(Sink& out, const Karvesto_invertor& record) {
  results(out, record, kControl, kTurns);
  report_line(out, {" ----------------------------"});
  report_line(out, {" число витков  обмоток:"});
  results(out, record, kTurns, kDiameters);
  report_line(out, {" ----------------------------"});
  report_line(out, {" диаметр проводов обмоток, мм:"});
  results(out, record, kDiameters, kLengths);
  report_line(out, {" ---------------------------"});
  report_line(out, {" длина проводов обмоток ( ориентировочная ), м :"});
  results(out, record, kLengths, kInverter);
}

void report_invertor(Sink& out, const Karvesto_invertor& record) {
  report_line(out);
  report_line(out, {"Выходные данные инвертора:"});
  // Running to the table's end, this section also prints any row added after the present last one.
  results(out, record, kInverter, kResultCount);
}

void report_end(Sink& out) {
  report_line(out);
  report_line(out, {"Тюв -- расчет окончен "});
  report_line(out);
}
