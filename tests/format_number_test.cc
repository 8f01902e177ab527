/*
 * Checks the text of format_number in two ways: against a table of exact renderings, and by
 * properties over generated bit patterns for which no expected text is stored. The property test
 * reads each text back with std::from_chars and compares bits, then uses digit_count and
 * reads_back_with to show that one digit fewer would lose the value. Last it ties the presence of
 * an exponent and of a plus sign to the magnitude.
 */
#include "report/format_number.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace {

struct Case {
  double value;
  const char* text;
};

TEST(FormatNumber, RendersEveryClassOfValue) {
  const double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {0.0, "0"},
      {-0.0, "-0"},
      {3800, "3800"},
      {1000000, "1e+06"},
      {123456, "123456"},
      {1234567, "1.234567e+06"},
      {999999.5, "999999.5"},
      {12345678.9, "1.23456789e+07"},
      {0.5625, "0.5625"},
      {0.0001, "0.0001"},
      {std::nextafter(0.0001, 0.0), "9.999999999999999e-05"},
      {0.00001, "1e-05"},
      {-0.000012, "-1.2e-05"},
      {1e-7, "1e-07"},
      {1e21, "1e+21"},
      {1e100, "1e+100"},
      {9007199254740992.0, "9.007199254740992e+15"},
      {0.7 * 6.3, "4.409999999999999"},
      {2.0 / 3.0, "0.6666666666666666"},
      {0.1 + 0.2, "0.30000000000000004"},
      {std::numeric_limits<double>::denorm_min(), "5e-324"},
      {-std::numeric_limits<double>::denorm_min(), "-5e-324"},
      {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
      {std::numeric_limits<double>::min(), "2.2250738585072014e-308"},
      {1125899906842624.25, "1.1258999068426242e+15"},  // 2^50 + 0.25, a tie between candidates
      {1125899906842624.75, "1.1258999068426248e+15"},  // 2^50 + 0.75
      {inf, "+Inf"},
      {-inf, "-Inf"},
      {std::numeric_limits<double>::quiet_NaN(), "NaN"},
      {-std::numeric_limits<double>::quiet_NaN(), "NaN"},
      {std::bit_cast<double>(std::uint64_t{0x7ff0000000000001}), "NaN"},  // signalling payload
      {999999.9999999999, "999999.9999999999"},
      {100, "100"},
      {-7.25, "-7.25"},
      {0.001, "0.001"},
      {0.00015, "0.00015"},
      {123.456e-300, "1.23456e-298"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(format_number(c.value).view(), c.text);
  }
}

// Whether x rounded to `digits` significant digits still reads back to x.
bool reads_back_with(double x, int digits) {
  // In scientific form the precision counts the digits after the point, hence digits - 1 below: 3
  // digits of 1.2345 give 1.23e+00. The caller must ask for at least 1 digit.
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific, digits - 1);
  double back = 0;
  std::from_chars(buffer, result.ptr, back);
  return back == x;
}

int digit_count(const std::string& text) {
  // Zeros before the first nonzero digit only place the point and are not counted, and the
  // exponent is cut off at the e: both 0.00015 and 1.2e-05 give 2.
  int digits = 0;
  bool significant = false;
  for (const char c : text) {
    if (c == 'e') break;
    if (c >= '1' && c <= '9') significant = true;
    if (significant && c >= '0' && c <= '9') ++digits;
  }
  return digits;
}

// Any bit pattern: the rendering reads back to the same bits, one digit fewer would not, and its
// form follows the magnitude.
TEST(FormatNumber, ReadsBackToTheSameBitsForRandomPatterns) {
  std::mt19937_64 random(20261215);
  for (int i = 0; i < 200000; ++i) {
    std::uint64_t bits = random();
    switch (i % 4) {
      case 1:
        bits &= 0x800fffffffffffff;
        break;  // subnormal or zero
      case 2:
        bits = (bits & 0x800fffffffffffff) | 0x7fe0000000000000;
        break;  // huge
      case 3:
        // The exponent field is set near that of 1. With i = 3 the values start at 2^-17, about
        // 7.6e-6, and with i = 39 they run from 2^19 up to 1048576, so both limits of the plain
        // form are crossed.
        bits =
            (bits & 0x800fffffffffffff) | (static_cast<std::uint64_t>(1023 + (i % 40) - 20) << 52);
        break;
      default:
        break;
    }
    const double x = std::bit_cast<double>(bits);
    if (std::isnan(x) || std::isinf(x)) continue;
    const std::string text(format_number(x).view());
    SCOPED_TRACE(text);
    double back = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), back);
    ASSERT_EQ(result.ec, std::errc());
    ASSERT_EQ(result.ptr, text.data() + text.size());
    // Comparing bits and not values also catches a lost sign on zero.
    ASSERT_EQ(std::bit_cast<std::uint64_t>(back), bits);
    const int digits = digit_count(text);
    // A single digit cannot be shortened, and zero has a count of 0.
    if (digits > 1) {
      ASSERT_FALSE(reads_back_with(x, digits - 1));
    }
    const bool plain = std::fabs(x) >= 0.0001 && std::fabs(x) < 1000000;
    ASSERT_EQ(text.find('e') == std::string::npos, plain || x == 0);
    // A plus sign appears only in the exponent of large values: 1e+06 has one, 1e-05 has none.
    ASSERT_EQ(text.find('+') == std::string::npos, plain || x == 0 || std::fabs(x) < 1);
  }
}

}  // namespace
