#include "report/report_line.h"

#include "report/format_number.h"

namespace {

void append_list(std::string& out, Text_list list) {
  out.push_back('[');
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i > 0) out.push_back(' ');
    out.append(std::string_view(list[i]));
  }
  out.push_back(']');
}

void append_operand(std::string& out, const Operand& operand) {
  switch (operand.kind()) {
    case Operand::Kind::text:
      out.append(operand.text());
      break;
    case Operand::Kind::number:
      out.append(format_number(operand.number()).view());
      break;
    case Operand::Kind::list:
      append_list(out, operand.list());
      break;
  }
}

void compose(std::string& line, std::initializer_list<Operand> operands) {
  bool first = true;
  for (const Operand& operand : operands) {
    if (!first) line.push_back(' ');
    first = false;
    append_operand(line, operand);
  }
  line.push_back('\n');
}

}  // namespace

void report_line(Sink& out, std::initializer_list<Operand> operands) {
  // The sink's own buffer: it grows to the longest line once and is reused for every other, so a
  // report costs one allocation, not one per line.
  std::string& line = out.scratch();
  line.clear();
  compose(line, operands);
  out.write(line);
}

std::string format_list(Text_list list) {
  std::string out;
  append_list(out, list);
  return out;
}
