#include "sweep/rows.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <string_view>

#include "model/karvesto_invertor.h"
#include "model/results.h"

namespace {

constexpr std::string_view kCheck = "check";

char* copy(char* out, std::string_view text) {
  std::memcpy(out, text.data(), text.size());
  return out + text.size();
}

// The name of column `c`: inputs, results, check.
constexpr std::string_view column_name(std::size_t c) {
  if (c < kInputCount) return kInputs[c].name;
  if (c < kInputCount + kResultCount) return kResults[c - kInputCount].name;
  return kCheck;
}

constexpr std::size_t kColumns = kInputCount + kResultCount + 1;

// What stands before the cell of column `c`: a separator, or in JSON Lines the key.
char* lead(char* out, TableFormat format, std::size_t c) {
  if (format == TableFormat::csv) {
    if (c != 0) *out++ = ',';
    return out;
  }
  *out++ = c == 0 ? '{' : ',';
  *out++ = '"';
  out = copy(out, column_name(c));
  *out++ = '"';
  *out++ = ':';
  return out;
}

// A number cell: JSON has no infinities or NaN, so there they are strings.
char* number(char* out, TableFormat format, double x, std::string_view text) {
  if (format == TableFormat::jsonl && !std::isfinite(x)) {
    *out++ = '"';
    out = copy(out, text);
    *out++ = '"';
    return out;
  }
  return copy(out, text);
}

}  // namespace

std::string table_header(TableFormat format) {
  if (format == TableFormat::jsonl) return {};
  std::string header;
  for (std::size_t c = 0; c < kColumns; ++c) {
    if (c != 0) header.push_back(',');
    header.append(column_name(c));
  }
  header.push_back('\n');
  return header;
}

char* RowWriter::write(char* out, const std::array<double, kInputCount>& inputs) {
  Karvesto_invertor design{};
  for (std::size_t i = 0; i < kInputCount; ++i) {
    design.*kInputs[i].field = inputs[i];
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(inputs[i]);
    if (!rendered_ || bits != bits_[i]) {
      bits_[i] = bits;
      texts_[i] = format_number(inputs[i]);
    }
  }
  rendered_ = true;
  design.compute();

  for (std::size_t i = 0; i < kInputCount; ++i) {
    out = lead(out, format_, i);
    out = number(out, format_, inputs[i], texts_[i].view());
  }
  for (std::size_t r = 0; r < kResultCount; ++r) {
    out = lead(out, format_, kInputCount + r);
    const double x = kResults[r].value(design);
    out = number(out, format_, x, format_number(x).view());
  }
  out = lead(out, format_, kColumns - 1);
  const std::string_view check = limit_name(design.limit());
  if (format_ == TableFormat::jsonl) {
    *out++ = '"';
    out = copy(out, check);
    *out++ = '"';
    *out++ = '}';
  } else {
    out = copy(out, check);
  }
  *out++ = '\n';
  return out;
}
