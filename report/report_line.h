// The report-line rule: every line of the report is composed and written here, one line per call,
// to the sink the caller passes (report/sink.h).
//
// A line is a sequence of operands joined by single blanks and ended by one line feed:
//   text       its bytes unchanged (no quoting, no escaping, no check of the encoding)
//   number     by format_number(): "3800", "1e+06", "+Inf", "NaN"
//   text list  by format_list(): "[x y]", "[]" when empty
// The separator never depends on content: an empty text or one ending in blanks still gets it.
// No operands make an empty line. The line goes to the sink in one write, at once; nothing is held
// back between lines, so a process that ends after a line has written all of it. What a failed
// write does is the sink's rule: it is remembered and every later line is dropped.
#ifndef KARVESTO2INV_REPORT_REPORT_LINE_H_
#define KARVESTO2INV_REPORT_REPORT_LINE_H_

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "report/sink.h"

// A list of texts, such as the leftover arguments of the command line.
using Text_list = std::span<const char* const>;

class Operand {
 public:
  enum class Kind { text, number, list };

  Operand(std::string_view text) : kind_(Kind::text), text_(text) {}
  Operand(const char* text) : kind_(Kind::text), text_(text) {}
  Operand(double number) : kind_(Kind::number), number_(number) {}
  Operand(Text_list list) : kind_(Kind::list), list_(list) {}

  Kind kind() const { return kind_; }
  std::string_view text() const { return text_; }
  double number() const { return number_; }
  Text_list list() const { return list_; }

 private:
  Kind kind_;
  std::string_view text_;
  double number_ = 0;
  Text_list list_;
};

// Composes one line from `operands` and writes it to `out`.
void report_line(Sink& out, std::initializer_list<Operand> operands = {});

// "[", the texts separated by one blank, "]".
std::string format_list(Text_list list);

#endif  // KARVESTO2INV_REPORT_REPORT_LINE_H_
