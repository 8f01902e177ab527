#include "sweep/design_table.h"

#include <algorithm>
#include <utility>

#include "model/inputs.h"
#include "options/number_syntax.h"
#include "sweep/shown.h"

using karvesto::kInputCount;
using karvesto::kInputs;

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string cells(std::uint64_t n) { return std::to_string(n) + (n == 1 ? " cell" : " cells"); }

}  // namespace

bool Design_reader::refill() {
  while (chunk_.empty()) {
    if (!pending_.empty()) {
      chunk_ = std::exchange(pending_, {});
      break;
    }
    if (ended_) return false;
    if (Error error = file_.read(chunk_)) {
      read_error_ = std::move(error);
      chunk_ = {};
    }
    if (chunk_.empty()) {
      ended_ = true;
      return false;
    }
  }
  return true;
}

Error Design_reader::at_cell(const Cell& cell, std::string message) const {
  return Error(std::move(message), cell.line, cell.column);
}

// Moves past `bytes` bytes of chunk_ that are no line end.
Error Design_reader::advance(std::size_t bytes, const Cell& cell) {
  chunk_.remove_prefix(bytes);
  offset_ += bytes;
  if (offset_ - line_start_ > kMaxLineBytes) {
    return at_cell(cell, "line longer than " + std::to_string(kMaxLineBytes) + " bytes");
  }
  return {};
}

// Moves past `bytes` bytes of chunk_ that are no line end and adds them to the cell's text.
Error Design_reader::take(std::size_t bytes, const Cell& cell) {
  if (text_.size() + bytes > kMaxCellBytes) {
    // The cell's first bytes, one more than a message shows, so that it cuts them alike
    // whatever the reads were.
    std::string start = text_.substr(0, kShownBytes + 1);
    start.append(chunk_.substr(0, kShownBytes + 1 - start.size()));
    return at_cell(cell, "cell longer than " + std::to_string(kMaxCellBytes) +
                             " bytes: " + shown_start(start));
  }
  text_.append(chunk_.substr(0, bytes));
  return advance(bytes, cell);
}

// The cell is the line's last: the line ends here.
void Design_reader::mark_last(Cell& cell) const {
  cell.last = true;
  cell.end_line = line_;
  cell.end_column = column();
}

// At the end of the bytes: the cell is the last line's last, unless a read failed.
Error Design_reader::end_of_file(Cell& cell) const {
  if (read_error_) return read_error_;
  mark_last(cell);
  return {};
}

// At a LF, or a CR that must be followed by a LF: the cell is the line's last.
Error Design_reader::end_line(Cell& cell, const char* fault) {
  mark_last(cell);
  if (chunk_[0] == '\r') {
    chunk_.remove_prefix(1);
    ++offset_;
    if (!refill()) return read_error_ ? read_error_ : at_cell(cell, fault);
    if (chunk_[0] != '\n') return at_cell(cell, fault);
  }
  chunk_.remove_prefix(1);
  ++offset_;
  ++line_;
  line_start_ = offset_;
  return {};
}

Error Design_reader::read_unquoted(Cell& cell) {
  for (;;) {
    if (!refill()) return end_of_file(cell);
    std::size_t n = 0;
    while (n < chunk_.size()) {
      const char c = chunk_[n];
      if (c == ',' || c == '\n' || c == '\r' || c == '"') break;
      ++n;
    }
    if (Error error = take(n, cell)) return error;
    if (chunk_.empty()) continue;
    switch (chunk_[0]) {
      case ',':
        return advance(1, cell);
      case '"':
        return at_cell(cell, "quote inside an unquoted cell");
      default:
        return end_line(cell, "carriage return without line feed");
    }
  }
}

Error Design_reader::read_quoted(Cell& cell) {
  cell.quoted = true;
  if (Error error = advance(1, cell)) return error;  // the opening quote
  for (;;) {
    if (!refill()) return read_error_ ? read_error_ : at_cell(cell, "quoted cell not closed");
    std::size_t n = 0;
    while (n < chunk_.size() && chunk_[n] != '"' && chunk_[n] != '\n') ++n;
    if (Error error = take(n, cell)) return error;
    if (chunk_.empty()) continue;
    if (chunk_[0] == '\n') {
      // A line end inside the cell: part of its text, and a new line of the file.
      if (text_.size() + 1 > kMaxCellBytes) return take(1, cell);
      text_.push_back('\n');
      chunk_.remove_prefix(1);
      ++offset_;
      ++line_;
      line_start_ = offset_;
      continue;
    }
    if (Error error = advance(1, cell)) return error;  // a quote: doubled, or the closing one
    if (!refill()) return end_of_file(cell);
    switch (chunk_[0]) {
      case '"':
        if (Error error = take(1, cell)) return error;
        continue;
      case ',':
        return advance(1, cell);
      case '\n':
      case '\r':
        return end_line(cell, "text after the closing quote");
      default:
        return at_cell(cell, "text after the closing quote");
    }
  }
}

Error Design_reader::read_cell(Cell& cell) {
  cell = Cell{line_, column()};
  text_.clear();
  if (refill() && chunk_[0] == '"') return read_quoted(cell);
  return read_unquoted(cell);
}

Error Design_reader::read_header() {
  // The byte order mark may come in more than one read.
  while (head_.size() < kByteOrderMark.size() && refill()) {
    const std::size_t n = std::min(kByteOrderMark.size() - head_.size(), chunk_.size());
    head_.append(chunk_.substr(0, n));
    chunk_.remove_prefix(n);
  }
  if (read_error_) return read_error_;
  pending_ = chunk_;
  chunk_ = head_;
  if (head_ == kByteOrderMark) {
    chunk_ = {};
    offset_ = line_start_ = kByteOrderMark.size();
  }
  if (!refill()) return read_error_ ? read_error_ : Error("no header line", 1, 1);

  bool named[kInputCount] = {};
  for (;;) {
    Cell cell;
    if (Error error = read_cell(cell)) return error;
    std::size_t input = 0;
    while (input < kInputCount && kInputs[input].name != text_) ++input;
    if (input == kInputCount) return at_cell(cell, "unknown input " + shown_value(text_));
    if (named[input]) return at_cell(cell, "input " + shown_value(text_) + " named twice");
    named[input] = true;
    inputs_.push_back(input);
    if (cell.last) return {};
  }
}

Error Design_reader::next(double* values, bool& more) {
  const std::size_t want = inputs_.size();
  Cell cell;
  for (;;) {
    more = refill();
    if (!more) return read_error_;  // empty lines before the end are no designs
    if (Error error = read_cell(cell)) return error;
    if (!(cell.last && !cell.quoted && text_.empty())) break;
    if (empty_lines_++ == 0) first_empty_ = cell.line;
  }
  if (empty_lines_ > 0) {
    // An empty line that more lines follow.
    return Error(want == 1 ? "empty cell" : cells(1) + ", the header has " + std::to_string(want),
                 first_empty_, 1);
  }
  for (std::size_t c = 0;; ++c) {
    if (text_.empty()) return at_cell(cell, "empty cell");
    const Parsed_number number = parse_number(text_);
    if (number.code != Error_code::none) {
      Error error =
          at_cell(cell, "invalid value " + shown_value(text_) + " for " +
                            std::string(kInputs[inputs_[c]].name) + ": " + number.error().message);
      error.code = number.code;
      return error;
    }
    values[c] = number.value;
    if (cell.last) {
      if (c + 1 == want) return {};
      return Error(cells(c + 1) + ", the header has " + std::to_string(want), cell.end_line,
                   cell.end_column);
    }
    if (c + 1 == want) {
      return Error("at least " + cells(want + 1) + ", the header has " + std::to_string(want),
                   line_, column());
    }
    if (Error error = read_cell(cell)) return error;
  }
}
