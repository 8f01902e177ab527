#include "sweep/rows.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <string_view>

#include "model/construction/build_results.h"
#include "model/construction/on_the_bench.h"
#include "model/karvesto_invertor.h"
#include "model/results.h"
#include "sweep/columns.h"
#include "sweep/shown.h"
#include "sweep/split.h"

using karvesto::Build_cell;
using karvesto::built;
using karvesto::Conditions;
using karvesto::Construction;
using karvesto::kInputCount;
using karvesto::on_the_bench;
using karvesto::Ring_core;
using karvesto::set_inputs;

namespace {

char* copy(char* out, std::string_view text) {
  std::memcpy(out, text.data(), text.size());
  return out + text.size();
}

// What a build cell without an answer says: in CSV the word, in JSON Lines null.
constexpr std::string_view kNoneCsv = "none", kNoneJson = "null";

// The most bytes a cell's text takes: a number (in JSON Lines perhaps quoted), the check, a
// build cell's word or none; the one exception is a ring's name, as long as it was given.
constexpr std::size_t kMostCellBytes = sizeof(Number_text::bytes) + 2;
static_assert(std::string_view("\"current\"").size() <= kMostCellBytes);

// What stands before the cell of column `c`, the table's `position`-th: a separator, or in JSON
// Lines the key.
char* lead(char* out, Table_format format, std::size_t c, std::size_t position) {
  if (format == Table_format::csv) {
    if (position != 0) *out++ = ',';
    return out;
  }
  *out++ = position == 0 ? '{' : ',';
  *out++ = '"';
  out = copy(out, column_name(c));
  *out++ = '"';
  *out++ = ':';
  return out;
}

// A number cell: JSON has no infinities or NaN, so there they are strings.
char* number(char* out, Table_format format, double x, std::string_view text) {
  if (format == Table_format::jsonl && !std::isfinite(x)) {
    *out++ = '"';
    out = copy(out, text);
    *out++ = '"';
    return out;
  }
  return copy(out, text);
}

// A word cell: quoted in JSON Lines, and in CSV when it holds a comma (a ring's name with a decimal
// comma, "К16х10х4,5"). REQUIRES: `word` holds no quote, backslash or control character.
char* word(char* out, Table_format format, std::string_view text) {
  const bool quoted = format == Table_format::jsonl || text.find(',') != std::string_view::npos;
  if (quoted) *out++ = '"';
  out = copy(out, text);
  if (quoted) *out++ = '"';
  return out;
}

}  // namespace

Conditions of_material(Conditions conditions, std::string_view material) {
  if (!material.empty()) conditions.material = material;
  return conditions;
}

Columns all_columns() {
  Columns columns(kDefaultColumns);
  for (std::size_t c = 0; c < kDefaultColumns; ++c) columns[c] = c;
  return columns;
}

bool has_build_column(const Columns& columns) {
  return std::any_of(columns.begin(), columns.end(),
                     [](std::size_t c) { return c >= kDefaultColumns; });
}

void add_build_columns(Columns& columns) {
  for (std::size_t c = kDefaultColumns; c < kColumns; ++c) {
    if (std::find(columns.begin(), columns.end(), c) == columns.end()) columns.push_back(c);
  }
}

Error read_columns(std::string_view list, Columns& columns) {
  columns.clear();
  for (const std::string_view name : split(list, ',')) {
    if (name.empty()) return Error("empty column name");
    const std::size_t c = column_named(name);
    if (c == kColumns) return Error("no column " + shown_value(name));
    if (std::find(columns.begin(), columns.end(), c) != columns.end()) {
      return Error("column " + std::string(name) + " named twice");
    }
    columns.push_back(c);
  }
  return {};
}

std::string table_header(Table_format format, const Columns& columns) {
  if (format != Table_format::csv) return {};
  std::string header;
  for (std::size_t position = 0; position < columns.size(); ++position) {
    if (position != 0) header.push_back(',');
    header.append(column_name(columns[position]));
  }
  header.push_back('\n');
  return header;
}

Row_writer::Row_writer(Table_format format, Columns columns, const Conditions& conditions)
    : format_(format),
      columns_(std::move(columns)),
      conditions_(conditions),
      max_row_bytes_(2) {  // "}" and the line feed
  texts_.assign(columns_.size(), Cell_text{0, format_number(0.0)});
  for (const std::size_t c : columns_) {
    if (c >= kDefaultColumns) build_ = true;
    // The lead before the cell: a comma, or in JSON Lines "{" or "," and the quoted key and ":".
    max_row_bytes_ +=
        (format_ == Table_format::jsonl ? column_name(c).size() + 4 : 1) + kMostCellBytes;
  }
}

void Row_writer::write(Row_block& block, const std::array<double, kInputCount>& inputs,
                       const Ring_core* ring, std::string_view material) {
  char* out = block.room(max_row_bytes_ + (ring != nullptr ? ring->name.size() : 0));
  Karvesto_invertor design{};
  set_inputs(design, inputs);
  design.compute();
  const Construction built =
      build_
          ? on_the_bench(design, ring != nullptr ? std::optional<Ring_core>(*ring) : std::nullopt,
                         of_material(conditions_, material))
          : Construction{};

  const Row_values values{inputs, design, built};
  for (std::size_t position = 0; position < columns_.size(); ++position) {
    const std::size_t c = columns_[position];
    out = lead(out, format_, c, position);
    const Build_cell cell = column_cell(c, values);
    switch (cell.kind) {
      case Build_cell::Kind::number: {
        Cell_text& held = texts_[position];
        const std::uint64_t bits = std::bit_cast<std::uint64_t>(cell.number);
        if (bits != held.bits) held = {bits, format_number(cell.number)};
        out = number(out, format_, cell.number, held.text.view());
        break;
      }
      case Build_cell::Kind::word:
        out = word(out, format_, cell.word);
        break;
      case Build_cell::Kind::none:
        out = copy(out, format_ == Table_format::jsonl ? kNoneJson : kNoneCsv);
        break;
    }
  }
  if (format_ == Table_format::jsonl) *out++ = '}';
  *out++ = '\n';
  block.commit(out);
}
