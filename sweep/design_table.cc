#include "sweep/design_table.h"

#include <utility>

#include "model/inputs.h"
#include "options/number_syntax.h"
#include "options/quote.h"

namespace {

struct Cell {
  std::string text;  // without quotes, "" unescaped
  std::size_t line, column;
};

// One line of cells, or an error; `end_line`/`end_column` is where the line ends.
struct Record {
  std::vector<Cell> cells;
  std::size_t end_line = 0, end_column = 0;
  std::string error;
  std::size_t error_line = 0, error_column = 0;
};

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") {
      text_.remove_prefix(3);
    }
  }

  bool at_end() const { return pos_ == text_.size(); }

  Record next() {
    Record record;
    for (;;) {
      Cell cell{{}, line_, column()};
      if (pos_ < text_.size() && text_[pos_] == '"') {
        ++pos_;
        for (;;) {
          if (pos_ == text_.size()) return fail(record, "quoted cell not closed", cell);
          const char c = text_[pos_++];
          if (c == '"') {
            if (pos_ < text_.size() && text_[pos_] == '"') {
              cell.text.push_back('"');
              ++pos_;
              continue;
            }
            break;
          }
          if (c == '\n') new_line();
          cell.text.push_back(c);
        }
        if (pos_ < text_.size() && text_[pos_] != ',' && text_[pos_] != '\n' &&
            text_.substr(pos_, 2) != "\r\n") {
          return fail(record, "text after the closing quote", position());
        }
      } else {
        while (pos_ < text_.size() && text_[pos_] != ',' && text_[pos_] != '\n') {
          if (text_[pos_] == '\r' && text_.substr(pos_, 2) == "\r\n") break;
          if (text_[pos_] == '"') return fail(record, "quote inside an unquoted cell", position());
          if (text_[pos_] == '\r') return fail(record, "carriage return without line feed", position());
          cell.text.push_back(text_[pos_++]);
        }
      }
      record.cells.push_back(std::move(cell));
      if (pos_ < text_.size() && text_[pos_] == ',') {
        ++pos_;
        continue;
      }
      record.end_line = line_;
      record.end_column = column();
      if (pos_ < text_.size()) {
        pos_ += text_[pos_] == '\r' ? 2 : 1;
        new_line();
      }
      return record;
    }
  }

 private:
  Cell position() const { return {{}, line_, column()}; }
  std::size_t column() const { return pos_ - line_start_ + 1; }
  void new_line() {
    ++line_;
    line_start_ = pos_;
  }
  static Record fail(Record& record, const char* error, const Cell& at) {
    record.error = error;
    record.error_line = at.line;
    record.error_column = at.column;
    return std::move(record);
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  std::size_t line_ = 1;
  std::size_t line_start_ = 0;
};

DesignTableOutcome failure(std::size_t line, std::size_t column, std::string error) {
  DesignTableOutcome outcome;
  outcome.line = line;
  outcome.column = column;
  outcome.error = std::move(error);
  return outcome;
}

DesignTableOutcome failure(const Cell& cell, std::string error) {
  return failure(cell.line, cell.column, std::move(error));
}

}  // namespace

DesignTableOutcome read_design_table(std::string_view text) {
  Reader reader(text);
  if (reader.at_end()) return failure(1, 1, "no header line");
  DesignTableOutcome outcome;
  DesignTable& table = outcome.table;

  const Record header = reader.next();
  if (!header.error.empty()) return failure(header.error_line, header.error_column, header.error);
  bool named[kInputCount] = {};
  for (const Cell& cell : header.cells) {
    std::size_t input = 0;
    while (input < kInputCount && kInputs[input].name != cell.text) ++input;
    if (input == kInputCount) return failure(cell, "unknown input " + quote(cell.text));
    if (named[input]) return failure(cell, "input " + quote(cell.text) + " named twice");
    named[input] = true;
    table.inputs.push_back(input);
  }

  while (!reader.at_end()) {
    const Record record = reader.next();
    if (!record.error.empty()) return failure(record.error_line, record.error_column, record.error);
    const std::size_t want = table.inputs.size();
    if (record.cells.size() != want) {
      const std::string counts = std::to_string(record.cells.size()) + " cells, the header has " +
                                 std::to_string(want);
      if (record.cells.size() > want) return failure(record.cells[want], counts);
      return failure(record.end_line, record.end_column, counts);
    }
    for (std::size_t c = 0; c < want; ++c) {
      const Cell& cell = record.cells[c];
      if (cell.text.empty()) return failure(cell, "empty cell");
      const ParsedNumber number = parse_number(cell.text);
      if (number.error != NumberError::none) {
        return failure(cell, "invalid value " + quote(cell.text) + " for " +
                                 std::string(kInputs[table.inputs[c]].name) + ": " +
                                 std::string(error_word(number.error)));
      }
      table.values.push_back(number.value);
    }
  }
  return outcome;
}
