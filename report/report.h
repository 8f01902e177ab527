// The report of one design, section by section, each written through report_line() to the sink
// the caller passes, as the lines of Russian prose that karvesto2inv prints. The caller decides the
// order and runs the steps of the record between the sections (the run of karvesto2inv is the one
// place that knows the order):
//
//   report_header      empty line, "version 0-1.1", "-doc ? получение справки  ", the leftover
//                      arguments as "[x y]", "Входные данные:", empty line, one echo line
//                      "   <value> <label>" per input, empty line, "Выходные данные
//                      трансформатора:"
//   report_power       a line "<value> <unit> -- <what>" per result of the section: p2, p3, ...
//   report_limit       the one line of a failed limit check, with u or i1
//   report_formator    uu and iu, then turns, diameters and wire lengths of the four windings
//                      under their marks " упр.=", " I   =", " II  =", " III =", with the rules
//                      and headings between them
//   report_invertor    empty line, "Выходные данные инвертора:", rbe, rbc, cbc
//   report_end         empty line, "Тюв -- расчет окончен ", empty line
// Every line of a result is the line its row of the results table (model/results.h) gives; the
// sections add only the headings and rules between them.
#ifndef KARVESTO2INV_REPORT_REPORT_H_
#define KARVESTO2INV_REPORT_REPORT_H_

#include "model/karvesto_invertor.h"
#include "report/report_line.h"

// REQUIRES: the inputs have been copied into `record`.
void report_header(Sink& out, const Karvesto_invertor& record, Text_list leftovers);
// REQUIRES: record.power() has run.
void report_power(Sink& out, const Karvesto_invertor& record);
// REQUIRES: limit != Limit::ok, and record.power() has run.
void report_limit(Sink& out, const Karvesto_invertor& record, Limit limit);
// REQUIRES: record.formator() has run.
void report_formator(Sink& out, const Karvesto_invertor& record);
// REQUIRES: record.invertor() has run.
void report_invertor(Sink& out, const Karvesto_invertor& record);
void report_end(Sink& out);

#endif  // KARVESTO2INV_REPORT_REPORT_H_
