#include "sweep/axis.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <system_error>
#include <utility>

#include "options/number_syntax.h"
#include "sweep/decimal.h"
#include "sweep/ten_power.h"

namespace {

__extension__ typedef unsigned __int128 Uint128;

constexpr int kMaxDigits = 38;  // every integer below 10^38 fits an Int128
constexpr std::uint64_t kMaxPerDecade = 1'000'000'000;

constexpr Uint128 kExactInteger = Uint128{1} << 53;
constexpr std::int64_t kExactPower = 22;
constexpr double kPowers[kExactPower + 1] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                             1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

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

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (;;) {
    const std::size_t at = text.find(separator);
    pieces.push_back(text.substr(0, at));
    if (at == std::string_view::npos) return pieces;
    text.remove_prefix(at + 1);
  }
}

struct Number {
  double value = 0;
  std::string error;
};

Number read_number(std::string_view text) {
  const ParsedNumber number = parse_number(text);
  if (number.error != NumberError::none) return {0, std::string(error_word(number.error))};
  return {number.value, {}};
}

AxisOutcome failure(std::string error) {
  AxisOutcome outcome;
  outcome.error = std::move(error);
  return outcome;
}

AxisOutcome parse_list(std::string_view text) {
  AxisOutcome outcome;
  for (const std::string_view piece : split(text, ',')) {
    Number number = read_number(piece);
    if (!number.error.empty()) return failure(std::move(number.error));
    outcome.axis.values.push_back(number.value);
  }
  outcome.axis.count = outcome.axis.values.size();
  return outcome;
}

// `d` times 10^(d.exponent - scale) as an integer, or false when it has more than kMaxDigits digits.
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

AxisOutcome parse_linear(std::string_view text) {
  const std::vector<std::string_view> pieces = split(text, ':');
  if (pieces.size() != 3) return failure("a range is FROM:TO:STEP");
  Number numbers[3];
  for (int i = 0; i < 3; ++i) {
    numbers[i] = read_number(pieces[i]);
    if (!numbers[i].error.empty()) return failure(std::move(numbers[i].error));
    if (!std::isfinite(numbers[i].value)) return failure("FROM, TO and STEP must be finite");
  }
  Decimal exact[3];
  std::int64_t scale = std::numeric_limits<std::int64_t>::max();
  for (int i = 0; i < 3; ++i) {
    exact[i] = exact_decimal(pieces[i], numbers[i].value);
    if (!exact[i].is_zero() && exact[i].exponent < scale) scale = exact[i].exponent;
  }
  if (exact[2].is_zero()) return failure("STEP is zero");
  Int128 from, to, step;
  if (!aligned(exact[0], scale, from) || !aligned(exact[1], scale, to) ||
      !aligned(exact[2], scale, step)) {
    return failure("the range needs more than 38 digits to be exact");
  }
  Int128 span;
  if (__builtin_sub_overflow(to, from, &span)) {
    return failure("the range needs more than 38 digits to be exact");
  }
  if (span != 0 && (span < 0) != (step < 0)) return failure("STEP leads away from TO");
  const Uint128 steps = static_cast<Uint128>(span / step);
  if (steps >= std::numeric_limits<std::uint64_t>::max()) return failure("too many points");

  AxisOutcome outcome;
  Axis& axis = outcome.axis;
  axis.kind = Axis::Kind::linear;
  axis.count = static_cast<std::uint64_t>(steps) + 1;
  axis.first = from;
  axis.step = step;
  axis.scale = scale;
  axis.first_value = numbers[0].value;
  return outcome;
}

// Whether point i of `axis` lies beyond `to` in the axis's direction.
bool beyond(const Axis& axis, std::uint64_t i, double to) {
  const double v = axis.value(i);
  return axis.downwards ? v < to : v > to;
}

AxisOutcome parse_decades(std::string_view text) {
  const std::vector<std::string_view> pieces = split(text, ':');
  if (pieces.size() != 3) return failure("a decade range is dec:FROM:TO:N");
  Number ends[2];
  for (int i = 0; i < 2; ++i) {
    ends[i] = read_number(pieces[i]);
    if (!ends[i].error.empty()) return failure(std::move(ends[i].error));
    if (!(ends[i].value > 0) || std::isinf(ends[i].value)) {
      return failure("FROM and TO of a decade range must be finite and above zero");
    }
  }
  AxisOutcome outcome;
  Axis& axis = outcome.axis;
  axis.kind = Axis::Kind::decades;
  if (!read_whole_number(pieces[2], kMaxPerDecade, axis.per_decade)) {
    return failure("N must be a whole number from 1 to 1000000000");
  }
  const Decimal from = exact_decimal(pieces[0], ends[0].value);
  const Decimal to = exact_decimal(pieces[1], ends[1].value);
  axis.downwards = ends[1].value < ends[0].value;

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
    (beyond(axis, middle, ends[1].value) ? high : low) = middle;
  }
  axis.count = low + 1;
  return outcome;
}

}  // namespace

double Axis::value(std::uint64_t i) const {
  switch (kind) {
    case Kind::list:
      return values[i];
    case Kind::linear: {
      if (i == 0) return first_value;
      const Int128 x = first + step * static_cast<Int128>(i);
      const Uint128 magnitude = x < 0 ? -static_cast<Uint128>(x) : static_cast<Uint128>(x);
      // The common case in one correctly rounded operation: an integer below 2^53 and a power
      // of ten up to 10^22 are both exact binary64 values.
      if (magnitude <= kExactInteger && scale >= -kExactPower && scale <= kExactPower) {
        const double whole = static_cast<double>(x);
        return scale >= 0 ? whole * kPowers[scale] : whole / kPowers[-scale];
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

AxisOutcome parse_axis(std::string_view text) {
  if (text.substr(0, 4) == "dec:") return parse_decades(text.substr(4));
  if (text.substr(0, 4) == "lin:") return parse_linear(text.substr(4));
  if (text.find(':') != std::string_view::npos) return parse_linear(text);
  return parse_list(text);
}

bool read_whole_number(std::string_view text, std::uint64_t max, std::uint64_t& n) {
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, n);
  return error == std::errc() && stop == end && n >= 1 && n <= max;
}
