// The wire and part rules: every table value, each rule at its edges, the E24 boundaries against
// an independent long double check, and the rules' promises over random numbers.
#include "model/materials/standard_series.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

using karvesto::kE12;
using karvesto::kE24;
using karvesto::kSeriesMaxExponent;
using karvesto::kSeriesMinExponent;
using karvesto::kWireMicrometres;
using karvesto::largest_e12_not_above;
using karvesto::nearest_e24;
using karvesto::smallest_e24_not_below;
using karvesto::standard_wire_mm;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr std::nullopt_t kNone = std::nullopt;

double up(double x) { return std::nextafter(x, kInf); }
double down(double x) { return std::nextafter(x, -kInf); }

// digits × 10^e read from its decimal text: the correctly rounded binary64 of the C library,
// made independently of the model's arithmetic.
double decimal(int digits, int e) {
  return std::strtod((std::to_string(digits) + "e" + std::to_string(e)).c_str(), nullptr);
}

struct Case {
  double x;
  std::optional<double> expected;
};

TEST(StandardWire, EveryValueAndTheBinary64AroundIt) {
  for (std::size_t i = 0; i < kWireMicrometres.size(); ++i) {
    const double value = decimal(kWireMicrometres[i], -3);
    SCOPED_TRACE(value);
    EXPECT_EQ(standard_wire_mm(value), value);  // exactly on the value: that wire
    EXPECT_EQ(standard_wire_mm(down(value)), value);
    const std::optional<double> next = i + 1 < kWireMicrometres.size()
                                           ? std::optional(decimal(kWireMicrometres[i + 1], -3))
                                           : kNone;
    EXPECT_EQ(standard_wire_mm(up(value)), next);  // just above: the next, or none above 5 mm
  }
}

TEST(StandardWire, Edges) {
  const Case cases[] = {
      {0.5552608695652174, 0.56},
      {0.24499999999999997, 0.25},
      // 0.04 × 0.35 prints as 0.013999999999999999, below 0.014: the 0.014 wire.
      {0.04 * 0.35, 0.014},
      // 0.05 × 0.5 is the binary64 of 0.025 (a little above 0.025 itself): on the value.
      {0.05 * 0.5, 0.025},
      {0.0250000000000001, 0.028},
      {4.6, 5.0},
      {5.0, 5.0},
      {5.000000000000001, kNone},
      {1e300, kNone},
      {kInf, kNone},
      {kNaN, kNone},
      // Thinner than the thinnest, zero and negative diameters: the thinnest wire.
      {0.0100000001, 0.011},
      {1e-300, 0.01},
      {std::numeric_limits<double>::denorm_min(), 0.01},
      {0.0, 0.01},
      {-0.0, 0.01},
      {-3, 0.01},
      {-kInf, 0.01},
  };
  for (const Case& c : cases) EXPECT_EQ(standard_wire_mm(c.x), c.expected) << c.x;
}

TEST(NearestE24, EveryValueIsItsOwnNearest) {
  for (int e = kSeriesMinExponent; e <= kSeriesMaxExponent; ++e) {
    for (int digits : kE24) {
      const double value = decimal(digits, e);
      EXPECT_EQ(nearest_e24(value), value) << value;
    }
  }
}

// No product of two neighbours of E24 is a square, so no number lies exactly on a tie.
TEST(NearestE24, NoExactTieExists) {
  for (std::size_t i = 0; i < kE24.size(); ++i) {
    const int product = kE24[i] * (i + 1 < kE24.size() ? kE24[i + 1] : 100);
    const int root = static_cast<int>(std::sqrt(product));
    EXPECT_NE(root * root, product);
    EXPECT_NE((root + 1) * (root + 1), product);
  }
}

// √(lo × hi) of the neighbours of E24 in the decade from 10 to 100, to 32 digits (Python's
// decimal module at 40 digits): the irrational points where the nearest value by ratio changes.
const char* const kE24Roots[] = {
    "10.488088481701515469914535136799",  // 10 × 11
    "11.489125293076057319701222936437",  // 11 × 12
    "12.489995996796796411693786241879",  // 12 × 13
    "13.964240043768941169883924541086",  // 13 × 15
    "15.491933384829667540717061599129",  // 15 × 16
    "16.970562748477140585620264690516",  // 16 × 18
    "18.973665961010275991993361266596",  // 18 × 20
    "20.976176963403030939829070273598",  // 20 × 22
    "22.978250586152114639402445872875",  // 22 × 24
    "25.455844122715710878430397035774",  // 24 × 27
    "28.460498941515413987990041899894",  // 27 × 30
    "31.464265445104546409743605410398",  // 30 × 33
    "34.467375879228171959103668809313",  // 33 × 36
    "37.469987990390389235081358725638",  // 36 × 39
    "40.951190458886540164316876457348",  // 39 × 43
    "44.955533585978044756245366545289",  // 43 × 47
    "48.959166659574588800811698959906",  // 47 × 51
    "53.441556863549549851076332358318",  // 51 × 56
    "58.923679450624941434301498361400",  // 56 × 62
    "64.930732322991706728921193929698",  // 62 × 68
    "71.414284285428499979993998113672",  // 68 × 75
    "78.421935706790609670923282376318",  // 75 × 82
    "86.382868671976852797056409987239",  // 82 × 91
    "95.393920141694564915262158602322",  // 91 × 100
};

// The significant digits of a decimal text up to its exponent, without the point.
std::string digits_of(std::string_view text) {
  std::string digits;
  for (char c : text.substr(0, text.find('e'))) {
    if (c != '.') digits += c;
  }
  return digits;
}

// Around each point √(lo × hi) × 10^e, in several decades: the binary64 nearest to it (read from
// the 32 digits) and its two neighbours. The neighbours lie on either side of the irrational
// point. The nearest goes where its printed decimal lies: its at most 17 digits against the 32 of
// the point, compared as digit strings (equal leading digits leave it below: the point's digits
// go on). Some printed decimals lie within 10⁻¹⁸ of the point (7.14142842854285e-20).
TEST(NearestE24, AroundEveryRatioTie) {
  for (int e : {-22, -21, -3, 0, 2, 6, 21, 22}) {
    for (std::size_t i = 0; i < kE24.size(); ++i) {
      const bool last = i + 1 == kE24.size();
      const std::optional<double> lo = decimal(kE24[i], e);
      std::optional<double> hi = last ? decimal(10, e + 1) : decimal(kE24[i + 1], e);
      if (e == 22 && last) hi = kNone;  // 1.0e24, beyond the decades carried
      const std::string root_text = std::string(kE24Roots[i]) + "e" + std::to_string(e);
      const double root = std::strtod(root_text.c_str(), nullptr);
      SCOPED_TRACE(root_text);
      EXPECT_EQ(nearest_e24(down(root)), lo);
      EXPECT_EQ(nearest_e24(up(root)), hi);
      char text[32];
      const std::string_view printed(
          text, std::to_chars(text, text + sizeof text, root, std::chars_format::scientific).ptr);
      ASSERT_EQ(std::stoi(std::string(printed.substr(printed.find('e') + 1))), e + 1);
      const bool above = digits_of(printed) > digits_of(kE24Roots[i]);
      EXPECT_EQ(nearest_e24(root), above ? hi : lo) << printed;
    }
  }
}

TEST(NearestE24, Edges) {
  const Case cases[] = {
      {100, 100},       {1100, 1100},     {650, 680},  // above √(620 × 680) = 649.31
      {649, 620},       {40, 39},  // 40² = 1600 < 39 × 43 = 1677: one digit printed
      {95.4, 100},                 // √(91 × 100) = 95.39: up into the next decade
      {95.3, 91},       {1e-21, 1e-21},   {1.04e-21, 1e-21},
      {9.1e23, 9.1e23}, {9.5e23, 9.1e23}, {9.6e23, kNone},  // 1.0e24: beyond the decades carried
      {9.9e-22, 1e-21},  // 10 × 10⁻²², in the first decade carried
      {9.4e-22, kNone},  // 9.1e-22: beyond the decades carried
      {1e-22, kNone},   {1e300, kNone},   {std::numeric_limits<double>::denorm_min(), kNone},
      {0.0, kNone},     {-0.0, kNone},    {-100, kNone},
      {kInf, kNone},    {-kInf, kNone},   {kNaN, kNone},
  };
  for (const Case& c : cases) EXPECT_EQ(nearest_e24(c.x), c.expected) << c.x;
}

TEST(LargestE12, EveryValueAndTheBinary64BelowIt) {
  for (int e = kSeriesMinExponent; e <= kSeriesMaxExponent; ++e) {
    for (std::size_t i = 0; i < kE12.size(); ++i) {
      const double value = decimal(kE12[i], e);
      SCOPED_TRACE(value);
      EXPECT_EQ(largest_e12_not_above(value), value);
      EXPECT_EQ(largest_e12_not_above(up(value)), value);
      const std::optional<double> below = i > 0 ? std::optional(decimal(kE12[i - 1], e))
                                          : e > kSeriesMinExponent
                                              ? std::optional(decimal(82, e - 1))
                                              : kNone;
      EXPECT_EQ(largest_e12_not_above(down(value)), below);
    }
  }
}

TEST(LargestE12, Edges) {
  const Case cases[] = {
      {100, 100},       {5, 4.7},
      {99.99, 82},      {0.0999, 0.082},
      {1e-21, 1e-21},   {9.9e23, 8.2e23},
      {1e24, kNone},  // 1.0e24: beyond the decades carried
      {1e300, kNone},   {std::numeric_limits<double>::max(), kNone},
      {kInf, kNone},  // no largest value
      {9.9e-22, kNone}, {std::numeric_limits<double>::denorm_min(), kNone},
      {0.0, kNone},  // no value at or below it
      {-0.0, kNone},    {-5, kNone},
      {-kInf, kNone},   {kNaN, kNone},
  };
  for (const Case& c : cases) EXPECT_EQ(largest_e12_not_above(c.x), c.expected) << c.x;
}

TEST(SmallestE24, EveryValueAndTheBinary64AboveIt) {
  for (int e = kSeriesMinExponent; e <= kSeriesMaxExponent; ++e) {
    for (std::size_t i = 0; i < kE24.size(); ++i) {
      const double value = decimal(kE24[i], e);
      SCOPED_TRACE(value);
      EXPECT_EQ(smallest_e24_not_below(value), value);
      EXPECT_EQ(smallest_e24_not_below(down(value)), value);
      const std::optional<double> above =
          i + 1 < kE24.size()      ? std::optional(decimal(kE24[i + 1], e))
          : e < kSeriesMaxExponent ? std::optional(decimal(10, e + 1))
                                   : kNone;
      EXPECT_EQ(smallest_e24_not_below(up(value)), above);
    }
  }
}

TEST(SmallestE24, Edges) {
  const Case cases[] = {
      {189.7, 200},
      {200, 200},  // the drive's resistor of the worked example
      {91.5, 100},
      {9.2, 10},
      {0.99, 1},
      {1e-21, 1e-21},
      {9.1e23, 9.1e23},
      {9.2e23, kNone},  // 1.0e24: beyond the decades carried
      {kInf, kNone},
      {0.0, kNone},
      {-0.0, kNone},
      {-5, kNone},
      {-kInf, kNone},
      {kNaN, kNone},
      {std::numeric_limits<double>::denorm_min(), 1e-21},
  };
  for (const Case& c : cases) EXPECT_EQ(smallest_e24_not_below(c.x), c.expected) << c.x;
}

// The series as an ordered list of binary64 values, decades 10⁻⁸ to 10¹², read from decimal texts.
std::vector<double> series_values(const auto& digits_of_decade) {
  std::vector<double> values;
  for (int e = -9; e <= 12; ++e) {
    for (int digits : digits_of_decade) values.push_back(decimal(digits, e));
  }
  return values;
}

// Random positive numbers over many decades: the E24 value chosen is nearer by ratio than both of
// its neighbours (within long double rounding), and the E12 value chosen is not above the number
// while the next one is.
TEST(StandardParts, NeighboursOverRandomNumbers) {
  const std::vector<double> e24 = series_values(kE24);
  const std::vector<double> e12 = series_values(kE12);
  std::mt19937_64 random(16);
  std::uniform_real_distribution<double> exponent(-7, 12);
  for (int i = 0; i < 100000; ++i) {
    const double x = std::pow(10.0, exponent(random));
    SCOPED_TRACE(x);
    const std::optional<double> nearest = nearest_e24(x);
    ASSERT_TRUE(nearest);
    const auto at = std::find(e24.begin(), e24.end(), *nearest);
    ASSERT_NE(at, e24.end());
    auto ratio = [x](double v) {
      const long double r = static_cast<long double>(x) / v;
      return r >= 1 ? r : 1 / r;
    };
    EXPECT_LE(ratio(*nearest), ratio(at[-1]) * (1 + 1e-15L));
    EXPECT_LE(ratio(*nearest), ratio(at[1]) * (1 + 1e-15L));

    const std::optional<double> largest = largest_e12_not_above(x);
    ASSERT_TRUE(largest);
    const auto where = std::find(e12.begin(), e12.end(), *largest);
    ASSERT_NE(where, e12.end());
    EXPECT_LE(*largest, x);
    EXPECT_GT(where[1], x);
  }
}

}  // namespace
