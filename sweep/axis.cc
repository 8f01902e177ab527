#include "sweep/axis.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <system_error>
#include <utility>

#include "options/number_syntax.h"
#include "sweep/decimal.h"
#include "sweep/split.h"
#include "sweep/ten_power.h"

using karvesto::Int128;
using karvesto::kExactTenPowers;
using karvesto::Uint128;

namespace {

constexpr int kMaxDigits = 38;  // every integer below 10^38 fits an Int128
constexpr std::uint64_t kMaxPerDecade = 1'000'000'000;

constexpr Uint128 kExactInteger = Uint128{1} << 53;
constexpr std::int64_t kExactPower = static_cast<std::int64_t>(kExactTenPowers.size()) - 1;

// The decimal digits of `value`, at most 39; "" for zero.
std::string digits_of(Uint128 value) {
  char text[40];
  char* end = text + sizeof text;
  char* out = end;
  while (value != 0) {
    *--out = static_cast<char>('0' + static_cast<int>(value % 10));
    value /= 10;
  }
  return std::string(out, end);
}

// One number of an axis's text, its parts when `parts` is given.
Error read_number(std::string_view text, double& value, Number_parts* parts = nullptr) {
  const Parsed_number number = parts != nullptr ? parse_number(text, *parts) : parse_number(text);
  if (number.code != Error_code::none) return number.error();
  value = number.value;
  return {};
}

Error parse_list(std::string_view text, Axis& axis) {
  for (const std::string_view piece : split(text, ',')) {
    double value = 0;
    if (Error error = read_number(piece, value)) return error;
    axis.values.push_back(value);
  }
  axis.count = axis.values.size();
  return {};
}

constexpr const char* kEndNames[3] = {"FROM", "TO", "STEP"};

// The magnitude of `x`.
Uint128 magnitude(Int128 x) { return x < 0 ? -static_cast<Uint128>(x) : static_cast<Uint128>(x); }

// Why a range cannot be computed in 38 digits: which of FROM, TO and STEP (`which`) needs more,
// and whether because of its own digits or because of the decimals `scale` another one needs.
Error too_many_digits(const Decimal (&ends)[3], int which, std::int64_t scale) {
  const Decimal& d = ends[which];
  const std::int64_t own = static_cast<std::int64_t>(d.digits.size());
  std::string message(kEndNames[which]);
  if (d.exponent == scale) {
    message.append(" has ").append(std::to_string(own)).append(" significant digits");
  } else {
    int finest = 0;
    while (ends[finest].is_zero() || ends[finest].exponent != scale) ++finest;
    message.append(" needs ")
        .append(std::to_string(own + d.exponent - scale))
        .append(" digits to 10^")
        .append(std::to_string(scale))
        .append(", the last decimal of ")
        .append(kEndNames[finest]);
  }
  return Error(message.append("; a range is exact up to ")
                   .append(std::to_string(kMaxDigits))
                   .append(" digits"));
}

// `d` times 10^(d.exponent - scale) as an integer, or false when it has more than kMaxDigits
// digits.
bool aligned(const Decimal& d, std::int64_t scale, Int128& out) {
  out = 0;
  if (d.is_zero()) return true;
  const std::int64_t zeros = d.exponent - scale;
  if (static_cast<std::int64_t>(d.digits.size()) + zeros > kMaxDigits) return false;
  for (const char c : d.digits) out = out * 10 + (c - '0');
  for (std::int64_t i = 0; i < zeros; ++i) out *= 10;
  if (d.negative) out = -out;
  return true;
}

// FROM, TO and STEP are at most 38 digits each, below 10^38 < 2^127, so each fits an Int128; the
// span TO - FROM may not (up to 2·10^38), but its magnitude fits a Uint128, and so does every
// product k·STEP up to it. Every point lies between FROM and TO, so it fits an Int128 again and
// is computed in unsigned arithmetic modulo 2^128, which gives it exactly (Axis::value).
Error parse_linear(std::string_view text, Axis& axis) {
  const std::vector<std::string_view> pieces = split(text, ':');
  if (pieces.size() != 3) return Error("a range is FROM:TO:STEP");
  double numbers[3];
  Number_parts parts[3];
  for (int i = 0; i < 3; ++i) {
    if (Error error = read_number(pieces[i], numbers[i], &parts[i])) return error;
    if (!std::isfinite(numbers[i])) return Error("FROM, TO and STEP must be finite");
  }
  Decimal exact[3];
  std::int64_t scale = std::numeric_limits<std::int64_t>::max();
  for (int i = 0; i < 3; ++i) {
    exact[i] = exact_decimal(parts[i], numbers[i]);
    if (!exact[i].is_zero() && exact[i].exponent < scale) scale = exact[i].exponent;
  }
  if (exact[2].is_zero()) return Error("STEP is zero");
  Int128 ends[3];
  for (int i = 0; i < 3; ++i) {
    if (!aligned(exact[i], scale, ends[i])) return too_many_digits(exact, i, scale);
  }
  const Int128 from = ends[0], to = ends[1], step = ends[2];
  if (to != from && (to < from) != (step < 0)) return Error("STEP leads away from TO");
  const Uint128 span = to < from ? static_cast<Uint128>(from) - static_cast<Uint128>(to)
                                 : static_cast<Uint128>(to) - static_cast<Uint128>(from);
  const Uint128 steps = span / magnitude(step);
  if (steps >= std::numeric_limits<std::uint64_t>::max()) {
    return Error("the range has more than 2^64-1 points");
  }
  axis.kind = Axis::Kind::linear;
  axis.count = static_cast<std::uint64_t>(steps) + 1;
  axis.first = from;
  axis.step = step;
  axis.scale = scale;
  axis.first_value = numbers[0];
  return {};
}

// Whether point i of `axis` lies beyond `to` in the axis's direction.
bool beyond(const Axis& axis, std::uint64_t i, double to) {
  const double v = axis.value(i);
  return axis.downwards ? v < to : v > to;
}

Error parse_decades(std::string_view text, Axis& axis) {
  const std::vector<std::string_view> pieces = split(text, ':');
  if (pieces.size() != 3) return Error("a decade range is dec:FROM:TO:N");
  double ends[2];
  Number_parts parts[2];
  for (int i = 0; i < 2; ++i) {
    if (Error error = read_number(pieces[i], ends[i], &parts[i])) return error;
    if (!(ends[i] > 0) || std::isinf(ends[i])) {
      return Error("FROM and TO of a decade range must be finite and above zero");
    }
  }
  axis.kind = Axis::Kind::decades;
  if (Error error = read_whole_number(pieces[2], kMaxPerDecade, axis.per_decade)) {
    error.message = "N must be a whole number from 1 to " + std::to_string(kMaxPerDecade);
    return error;
  }
  const Decimal from = exact_decimal(parts[0], ends[0]);
  const Decimal to = exact_decimal(parts[1], ends[1]);
  axis.downwards = ends[1] < ends[0];

  // Point `high` lies beyond TO: two decades past the distance between the leading digits. Both
  // ends are finite binary64 values above zero, so that is at most about 640 decades.
  const std::int64_t decades = from.leading_power() - to.leading_power();
  const std::uint64_t span = static_cast<std::uint64_t>((decades < 0 ? -decades : decades) + 2);
  // D(q), the binary64 nearest to FROM·10^(±q), for the decades up to `high` and the one after.
  const std::int64_t sign = axis.downwards ? -1 : 1;
  for (std::uint64_t q = 0; q <= span + 1; ++q) {
    axis.decade_values.push_back(
        to_double(false, from.digits, from.exponent + sign * static_cast<std::int64_t>(q)));
  }
  // The points never go backwards, so the last point not beyond TO is found by bisection.
  std::uint64_t low = 0;  // not beyond: point 0 is FROM
  std::uint64_t high = span * axis.per_decade;
  axis.count = high + 1;  // value() needs only per_decade, decade_values and downwards
  while (high - low > 1) {
    const std::uint64_t middle = low + (high - low) / 2;
    (beyond(axis, middle, ends[1]) ? high : low) = middle;
  }
  axis.count = low + 1;
  return {};
}

}  // namespace

double Axis::value(std::uint64_t i) const {
  switch (kind) {
    case Kind::list:
      return values[i];
    case Kind::linear: {
      if (i == 0) return first_value;
      // Exact modulo 2^128, and the point itself fits an Int128 (parse_linear).
      const Int128 x = static_cast<Int128>(static_cast<Uint128>(first) +
                                           static_cast<Uint128>(step) * static_cast<Uint128>(i));
      const Uint128 magnitude = ::magnitude(x);
      // The common case in one correctly rounded operation: an integer below 2^53 and a power
      // of ten up to 10^22 are both exact binary64 values.
      if (magnitude <= kExactInteger && scale >= -kExactPower && scale <= kExactPower) {
        const double whole = static_cast<double>(x);
        return scale >= 0 ? whole * kExactTenPowers[scale] : whole / kExactTenPowers[-scale];
      }
      return to_double(x < 0, digits_of(magnitude), scale);
    }
    case Kind::decades: {
      const std::uint64_t q = i / per_decade;
      const std::uint64_t r = i % per_decade;
      const double decade = decade_values[q];
      if (r == 0) return decade;
      const double next = decade_values[q + 1];
      const double point = decade * ten_power(r, per_decade, downwards);
      return downwards ? std::max(point, next) : std::min(point, next);
    }
  }
  return 0;
}

Error parse_axis(std::string_view text, Axis& axis) {
  axis = Axis{};
  Error error;
  if (text.substr(0, 4) == "dec:") {
    error = parse_decades(text.substr(4), axis);
  } else if (text.substr(0, 4) == "lin:") {
    error = parse_linear(text.substr(4), axis);
  } else if (text.find(':') != std::string_view::npos) {
    error = parse_linear(text, axis);
  } else {
    error = parse_list(text, axis);
  }
  if (error) axis = Axis{};
  return error;
}

Error read_whole_number(std::string_view text, std::uint64_t max, std::uint64_t& n) {
  const bool digits = !text.empty() && std::all_of(text.begin(), text.end(),
                                                   [](char c) { return c >= '0' && c <= '9'; });
  if (!digits) return Error(Error_code::number_syntax, "not a whole number");
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, n);
  if (error != std::errc() || n < 1 || n > max) {
    return Error(Error_code::out_of_range, "outside 1 to " + std::to_string(max));
  }
  return {};
}
