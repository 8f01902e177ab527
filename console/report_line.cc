#include "console/report_line.h"

#include <cstring>

#include "console/format_number.h"
#include "console/output.h"

namespace {

// A line under composition for report_line(): in a buffer on the stack while it fits, which every
// line of the report and the help text does, and on the heap only when a long list of leftover
// arguments outgrows it. Has the two members of std::string that the composition uses.
class LineBuffer {
 public:
  LineBuffer() = default;
  LineBuffer(const LineBuffer&) = delete;
  LineBuffer& operator=(const LineBuffer&) = delete;

  void push_back(char c) {
    if (!spilled_ && size_ < sizeof local_) {
      local_[size_++] = c;
    } else {
      append_slowly(std::string_view(&c, 1));
    }
  }

  void append(std::string_view bytes) {
    if (!spilled_ && bytes.size() <= sizeof local_ - size_) {
      if (!bytes.empty()) std::memcpy(local_ + size_, bytes.data(), bytes.size());
      size_ += bytes.size();
    } else {
      append_slowly(bytes);
    }
  }

  std::string_view view() const {
    return spilled_ ? std::string_view(heap_) : std::string_view(local_, size_);
  }

 private:
  // Moves the line to the heap if it is not there yet, then appends.
  [[gnu::noinline]] void append_slowly(std::string_view bytes) {
    if (!spilled_) {
      heap_.reserve(2 * (size_ + bytes.size()));
      heap_.assign(local_, size_);
      spilled_ = true;
    }
    heap_.append(bytes);
  }

  char local_[512];
  std::size_t size_ = 0;
  bool spilled_ = false;
  std::string heap_;
};

// `Line` is std::string or LineBuffer.
template <typename Line>
void append_list(Line& out, TextList list) {
  out.push_back('[');
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i > 0) out.push_back(' ');
    out.append(std::string_view(list[i]));
  }
  out.push_back(']');
}

template <typename Line>
void append_operand(Line& out, const Operand& operand) {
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

template <typename Line>
void compose(Line& line, std::initializer_list<Operand> operands) {
  bool first = true;
  for (const Operand& operand : operands) {
    if (!first) line.push_back(' ');
    first = false;
    append_operand(line, operand);
  }
  line.push_back('\n');
}

}  // namespace

std::string compose_line(std::initializer_list<Operand> operands) {
  std::string line;
  compose(line, operands);
  return line;
}

void report_line(std::initializer_list<Operand> operands) {
  LineBuffer line;
  compose(line, operands);
  write_stdout(line.view());
}

std::string format_list(TextList list) {
  std::string out;
  append_list(out, list);
  return out;
}
