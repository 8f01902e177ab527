// The sweep's readers on arbitrary text. The first byte chooses the reader (0xF0 and above: the
// rings of -core; else even: the values of an option, odd: a CSV design file) and, for the design
// file, the size of the pieces its bytes come in; the rest is the text, in which the byte 0xFE
// followed by two bytes K and B stands for B repeated (K+1)·257 times (up to 65,792), so that short
// inputs reach the bounds of a cell and of a line.
//
// Values (sweep/axis.h), when accepted:
//   a list has one value per comma-separated piece, each the number syntax's value of the piece;
//   a range has at least one point, point 0 is FROM as the number syntax reads it, the points never
//   go backwards, the last one has not passed TO and the one after it would have.
// When rejected: a reason of one line, no points.
// Rings (sweep/cores.h), when accepted: at least one ring, one per comma-separated piece ("all"
// counting the catalogue) but where a decimal comma joins digits to the ring before them, each
// one that can exist. When rejected: a reason of one short line.
// Design file (sweep/design_table.h), read whole and in pieces alike. When accepted: one value
// per column and row, each column a different input; written back as CSV by the number rule it
// reads back to the same bits; every line within the bound of a line. When rejected: a reason of
// one line of printable bytes and at most a few hundred of them, at a line and column that exist,
// the column within the bound of a line.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/property.h"
#include "model/inputs.h"
#include "model/materials/ring_catalogue.h"
#include "options/number_syntax.h"
#include "report/format_number.h"
#include "sweep/axis.h"
#include "sweep/cores.h"
#include "sweep/design_table.h"
#include "sweep/input_file.h"
#include "sweep/split.h"

using karvesto::kInputCount;
using karvesto::kInputs;
using karvesto::kRingCatalogue;
using karvesto::Ring_fault;
using karvesto::ring_fault;

namespace {

bool same(double x, double y) {
  return std::bit_cast<std::uint64_t>(x) == std::bit_cast<std::uint64_t>(y);
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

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

// Whether `message` is one line of printable bytes, short whatever the input's length.
bool one_short_line(std::string_view message) {
  for (const char c : message) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
  }
  return message.size() <= 600;
}

void check_axis(std::string_view text) {
  Axis axis;
  if (const Error error = parse_axis(text, axis)) {
    if (!one_short_line(error.message)) violated("a reason of one short line", text);
    if (axis.count != 0) violated("a rejected text has no points", text);
    return;
  }
  if (axis.count == 0) violated("an accepted text has a point", text);
  switch (axis.kind) {
    case Axis::Kind::list: {
      const std::vector<std::string_view> pieces = split(text, ',');
      if (pieces.size() != axis.count) violated("one value per piece", text);
      for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Parsed_number number = parse_number(pieces[i]);
        if (number.code != Error_code::none || !same(number.value, axis.value(i))) {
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

struct Table {
  std::vector<std::size_t> inputs;
  std::vector<double> values;
  Error error;
};

Table read_table(std::string_view text, std::size_t piece = std::string_view::npos) {
  Input_file file(text, piece);
  Design_reader reader(file);
  Table table;
  if ((table.error = reader.read_header())) return table;
  table.inputs = reader.inputs();
  std::vector<double> design(table.inputs.size());
  for (;;) {
    bool more = false;
    if ((table.error = reader.next(design.data(), more)) || !more) return table;
    table.values.insert(table.values.end(), design.begin(), design.end());
  }
}

// The length of the longest line of `text`, line ends not counted (nor a byte order mark).
std::size_t longest_line(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::size_t longest = 0;
  for (const std::string_view line : split(text, '\n')) {
    const std::size_t length = line.size() - (line.ends_with('\r') ? 1 : 0);
    longest = std::max(longest, length);
  }
  return longest;
}

void check_table(std::string_view text, std::size_t piece) {
  const Table whole = read_table(text);
  const Table pieces = read_table(text, piece);
  if (pieces.inputs != whole.inputs || pieces.values.size() != whole.values.size() ||
      pieces.error.message != whole.error.message || pieces.error.line != whole.error.line ||
      pieces.error.column != whole.error.column) {
    violated("the same reading whole and in pieces", text);
  }
  if (whole.error) {
    const Error& error = whole.error;
    if (!one_short_line(error.message)) violated("a reason of one short line", text);
    std::size_t lines = 1;
    for (const char c : text) lines += c == '\n';
    if (error.line < 1 || error.line > lines || error.column < 1 ||
        error.column > text.size() + 1 || error.column > kMaxLineBytes + 1) {
      violated("the error's place exists, within the bound of a line", text);
    }
    return;
  }
  if (longest_line(text) > kMaxLineBytes) violated("an accepted line is within the bound", text);
  const std::size_t width = whole.inputs.size();
  if (width == 0 || whole.values.size() % width != 0)
    violated("one value per column and row", text);
  bool named[kInputCount] = {};
  std::string again;
  for (std::size_t c = 0; c < width; ++c) {
    if (whole.inputs[c] >= kInputCount || named[whole.inputs[c]]) violated("distinct inputs", text);
    named[whole.inputs[c]] = true;
    again.append(c == 0 ? "" : ",").append(kInputs[whole.inputs[c]].name);
  }
  for (std::size_t i = 0; i < whole.values.size(); ++i) {
    again.append(i % width == 0 ? "\n" : ",");
    const Number_text number = format_number(whole.values[i]);
    const std::string_view cell = number.view();
    again.append(cell == "+Inf" ? "inf" : cell == "-Inf" ? "-inf" : cell == "NaN" ? "nan" : cell);
  }
  const Table reread = read_table(again);
  if (reread.error || reread.inputs != whole.inputs ||
      reread.values.size() != whole.values.size()) {
    violated("the table written back reads back", text, "written", again);
  }
  for (std::size_t i = 0; i < whole.values.size(); ++i) {
    const double x = whole.values[i], y = reread.values[i];
    if (!same(x, y) && !(x != x && y != y))
      violated("the same bits read back", text, "written", again);
  }
}

void check_cores(std::string_view text) {
  Cores cores;
  if (const Error error = read_cores(text, cores)) {
    if (!one_short_line(error.message)) violated("a reason of one short line", text);
    return;
  }
  // Each piece between commas is a ring or "all" of its own, or a decimal comma's digits joined to
  // the piece before it. It must be its own item where the comma before it stands between digits
  // no more, or where it reads alone as an item; so the rings are at least those of such pieces
  // and at most those of every piece, and exactly those of every piece where no comma stands
  // between two digits.
  std::uint64_t least = 0, most = 0;
  const std::vector<std::string_view> pieces = split(text, ',');
  for (std::size_t k = 0; k < pieces.size(); ++k) {
    const std::string_view piece = pieces[k];
    const std::uint64_t rings = piece == "all" ? kRingCatalogue.size() : 1;
    karvesto::Ring_core alone{};
    const bool after_digit = k > 0 && !pieces[k - 1].empty() && is_digit(pieces[k - 1].back());
    const bool own = k == 0 || !after_digit || piece.empty() || !is_digit(piece.front()) ||
                     piece == "all" || !read_ring(piece, alone);
    most += rings;
    if (own) least += rings;
  }
  if (cores.count() == 0 || cores.count() < least || cores.count() > most) {
    violated("one ring per item, a decimal comma's digits joined to their ring", text);
  }
  // Every ring of a short list; of a long one (thousands of "all") an even sample, and the last.
  const std::uint64_t stride = 1 + cores.count() / 100000;
  for (std::uint64_t i = 0; i < cores.count(); i += stride) {
    if (ring_fault(cores.ring(i)) != Ring_fault::none) violated("every ring can exist", text);
  }
  if (ring_fault(cores.ring(cores.count() - 1)) != Ring_fault::none) {
    violated("every ring can exist", text);
  }
}

// `text` with every 0xFE K B expanded to B repeated (K+1)·257 times.
std::string expanded(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\xFE' && i + 2 < text.size()) {
      out.append((static_cast<unsigned char>(text[i + 1]) + std::size_t{1}) * 257, text[i + 2]);
      i += 2;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string text = expanded({reinterpret_cast<const char*>(data) + 1, size - 1});
  if (data[0] >= 0xF0) {
    check_cores(text);
  } else if (data[0] % 2 == 0) {
    check_axis(text);
  } else {
    check_table(text, 1 + data[0] / 2 % 8);
  }
  return 0;
}
