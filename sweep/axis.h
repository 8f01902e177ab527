// The values one option of the sweep takes: its axis of the grid.
//
// The text of the option is one of
//   VALUE                 one value, in the number syntax of karvesto2inv (options/number_syntax.h)
//   A,B,C                 a list: the values in the order written (repeats allowed)
//   FROM:TO:STEP          a linear range, also written lin:FROM:TO:STEP: point k is the binary64
//                         nearest to the exact decimal FROM + k·STEP, for k = 0, 1, ... while
//                         that decimal has not passed TO; TO is a point when it lies on the grid.
//                         STEP < 0 runs downwards. FROM, TO and STEP are finite numbers; STEP 0 and
//                         a STEP that leads away from TO are errors. A hexadecimal text stands for
//                         its binary64 value, written out as a decimal. The aligned integers
//                         FROM·10^s, TO·10^s and STEP·10^s (s the fewest decimals that make all
//                         three integers) must have at most 38 digits each, or the range is
//                         rejected naming the one that has more; the span between FROM and TO
//                         may then need 39 digits, which is computed exactly too.
//   dec:FROM:TO:N         N points per decade: point i = qN + r (0 <= r < N) is
//                         min(D(q)·P(r), D(q+1)) where D(q) is the binary64 nearest to the exact
//                         decimal FROM·10^q and P(r) = 10^(r/N) as sweep/ten_power.h computes it
//                         (one rounded product); the points continue while they do not exceed
//                         TO. With TO < FROM the range runs downwards: D(q) is FROM·10^-q,
//                         P(r) = 10^(-r/N), max instead of min, while not below TO. So every
//                         decade FROM·10^q is exact, the points never go backwards, and TO is the
//                         last point when it is FROM times a whole power of ten. FROM and TO are
//                         finite and above zero, N an integer from 1 to 10^9 in plain digits.
// Values are computed when asked for (value(i)); a range holds a few numbers, never its points
// (a decade range holds its decades D(q), at most about 650 of them).
#ifndef KARVESTO2INV_SWEEP_AXIS_H_
#define KARVESTO2INV_SWEEP_AXIS_H_

#include <cstdint>
#include <string_view>
#include <vector>

#include "numeric/decimal_digits.h"
#include "options/error.h"

struct Axis {
  enum class Kind { list, linear, decades };
  Kind kind = Kind::list;
  std::uint64_t count = 0;

  // Kind::list
  std::vector<double> values;
  // Kind::linear: point k is (first + k·step)·10^scale
  karvesto::Int128 first = 0;
  karvesto::Int128 step = 0;
  std::int64_t scale = 0;
  double first_value = 0;  // FROM as the option's reader gives it (keeps the sign of a zero)
  // Kind::decades: D(q) for every decade the range reaches, and the one after it
  std::vector<double> decade_values;
  std::uint64_t per_decade = 1;
  bool downwards = false;

  // REQUIRES: i < count.
  double value(std::uint64_t i) const;
};

// Reads the values of `text` into `axis`. The error, when rejected, is the reason alone, e.g.
// "parse error", "STEP is zero", without a place; `axis` is then empty.
Error parse_axis(std::string_view text, Axis& axis);

// Reads `text`, a whole number from 1 to `max` in plain decimal digits, into `n`. The error, when
// rejected, is Error_code::number_syntax for a text of anything but digits, or
// Error_code::out_of_range for a number of digits outside [1, max]; its message is for the caller
// to replace ("not a whole number", "outside 1 to MAX").
Error read_whole_number(std::string_view text, std::uint64_t max, std::uint64_t& n);

#endif  // KARVESTO2INV_SWEEP_AXIS_H_
