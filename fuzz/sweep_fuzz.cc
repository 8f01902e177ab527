// The sweep's two readers on arbitrary text. The first byte chooses the reader (even: the values
// of an option, odd: a CSV design file); the rest is the text.
//
// Values (sweep/axis.h), when accepted:
//   a list has one value per comma-separated piece, each the number syntax's value of the piece;
//   a range has at least one point, point 0 is FROM as the number syntax reads it, the points never
//   go backwards, the last one has not passed TO and the one after it would have.
// When rejected: a reason of one line, no points.
// Design file (sweep/design_table.h), when accepted: one value per column and row, each column a
// different input; written back as CSV by the number rule it reads back to the same bits. When
// rejected: a reason of one line at a line and column that exist.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/property.h"
#include "model/inputs.h"
#include "options/number_syntax.h"
#include "report/format_number.h"
#include "sweep/axis.h"
#include "sweep/design_table.h"

namespace {

bool same(double x, double y) { return std::bit_cast<std::uint64_t>(x) == std::bit_cast<std::uint64_t>(y); }

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (;;) {
    const std::size_t at = text.find(separator);
    pieces.push_back(text.substr(0, at));
    if (at == std::string_view::npos) return pieces;
    text.remove_prefix(at + 1);
  }
}

// Whether `x` lies beyond `to` going up (or down).
bool beyond(double x, double to, bool down) { return down ? x < to : x > to; }

void check_range(std::string_view text, const Axis& axis, std::string_view from_text,
                 std::string_view to_text, bool down) {
  const double from = parse_number(from_text).value;
  const double to = parse_number(to_text).value;
  if (!same(axis.value(0), from)) violated("point 0 is FROM", text);
  // The first and the last points, a few of each, and the one after the last.
  std::vector<std::uint64_t> points;
  for (std::uint64_t i = 0; i < axis.count && i < 40; ++i) points.push_back(i);
  for (std::uint64_t i = axis.count > 40 ? axis.count - 40 : 40; i < axis.count; ++i) {
    if (i >= 40) points.push_back(i);
  }
  double before = axis.value(0);
  for (std::size_t k = 1; k < points.size(); ++k) {
    const double x = axis.value(points[k]);
    if (beyond(before, x, down)) violated("the points never go backwards", text);
    before = x;
  }
  if (beyond(before, to, down)) violated("the last point has not passed TO", text);
  Axis longer = axis;
  longer.count = axis.count + 1;
  const double next = longer.value(axis.count);
  if (!beyond(next, to, down) && !(next == to && axis.kind == Axis::Kind::linear)) {
    violated("the point after the last has passed TO", text);
  }
}

void check_axis(std::string_view text) {
  const AxisOutcome outcome = parse_axis(text);
  if (!outcome.error.empty()) {
    if (outcome.error.find('\n') != std::string::npos) violated("a reason of one line", text);
    if (outcome.axis.count != 0) violated("a rejected text has no points", text);
    return;
  }
  const Axis& axis = outcome.axis;
  if (axis.count == 0) violated("an accepted text has a point", text);
  switch (axis.kind) {
    case Axis::Kind::list: {
      const std::vector<std::string_view> pieces = split(text, ',');
      if (pieces.size() != axis.count) violated("one value per piece", text);
      for (std::size_t i = 0; i < pieces.size(); ++i) {
        const ParsedNumber number = parse_number(pieces[i]);
        if (number.error != NumberError::none || !same(number.value, axis.value(i))) {
          violated("each value is its piece's", text);
        }
      }
      break;
    }
    case Axis::Kind::linear: {
      const std::vector<std::string_view> pieces =
          split(text.substr(text.substr(0, 4) == "lin:" ? 4 : 0), ':');
      const double step = parse_number(pieces[2]).value;
      check_range(text, axis, pieces[0], pieces[1], step < 0);
      break;
    }
    case Axis::Kind::decades: {
      const std::vector<std::string_view> pieces = split(text.substr(4), ':');
      check_range(text, axis, pieces[0], pieces[1], axis.downwards);
      break;
    }
  }
}

void check_table(std::string_view text) {
  const DesignTableOutcome outcome = read_design_table(text);
  if (!outcome.error.empty()) {
    if (outcome.error.find('\n') != std::string::npos) violated("a reason of one line", text);
    std::size_t lines = 1;
    for (const char c : text) lines += c == '\n';
    if (outcome.line < 1 || outcome.line > lines || outcome.column < 1 ||
        outcome.column > text.size() + 1) {
      violated("the error's place exists", text);
    }
    return;
  }
  const DesignTable& table = outcome.table;
  if (table.inputs.empty() || table.values.size() != table.rows() * table.inputs.size()) {
    violated("one value per column and row", text);
  }
  bool named[kInputCount] = {};
  std::string again;
  for (std::size_t c = 0; c < table.inputs.size(); ++c) {
    if (table.inputs[c] >= kInputCount || named[table.inputs[c]]) violated("distinct inputs", text);
    named[table.inputs[c]] = true;
    again.append(c == 0 ? "" : ",").append(kInputs[table.inputs[c]].name);
  }
  for (std::size_t i = 0; i < table.values.size(); ++i) {
    again.append(i % table.inputs.size() == 0 ? "\n" : ",");
    const NumberText number = format_number(table.values[i]);
    const std::string_view cell = number.view();
    again.append(cell == "+Inf" ? "inf" : cell == "-Inf" ? "-inf" : cell == "NaN" ? "nan" : cell);
  }
  const DesignTableOutcome reread = read_design_table(again);
  if (!reread.error.empty() || reread.table.inputs != table.inputs ||
      reread.table.values.size() != table.values.size()) {
    violated("the table written back reads back", text, "written", again);
  }
  for (std::size_t i = 0; i < table.values.size(); ++i) {
    const double x = table.values[i], y = reread.table.values[i];
    if (!same(x, y) && !(x != x && y != y)) violated("the same bits read back", text, "written", again);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (data[0] % 2 == 0) {
    check_axis(text);
  } else {
    check_table(text);
  }
  return 0;
}
