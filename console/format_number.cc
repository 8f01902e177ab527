#include "console/format_number.h"

#include <charconv>
#include <cmath>
#include <cstring>

NumberText format_number(double x) {
  NumberText text;
  if (std::isnan(x)) {
    text.size = 3;
    std::memcpy(text.bytes, "NaN", text.size);
  } else if (std::isinf(x)) {
    text.size = 4;
    std::memcpy(text.bytes, x > 0 ? "+Inf" : "-Inf", text.size);
  } else {
    // The library's shortest round-trip conversion already writes both forms exactly as the
    // report wants them: fixed notation without trailing zeros ("3800", "0.0001", "-0"), and
    // scientific notation with a two- or three-digit exponent ("1e+06", "1.2e-05", "1e+100").
    // Only the choice between them is the report's own: plain from 0.0001 up to a million.
    const double magnitude = std::fabs(x);
    const bool plain = magnitude == 0 || (magnitude >= 0.0001 && magnitude < 1000000);
    const auto result =
        std::to_chars(text.bytes, text.bytes + sizeof text.bytes, x,
                      plain ? std::chars_format::fixed : std::chars_format::scientific);
    text.size = static_cast<std::size_t>(result.ptr - text.bytes);
  }
  return text;
}
