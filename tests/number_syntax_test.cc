/*
 * Checks parse_number, with and without a Number_parts argument, against exact binary64 results
 * and error codes. The table tests hand lists of texts to expect_values and expect_errors; the
 * property tests draw texts from generators with fixed seeds, so a failure repeats, and take the
 * expected result from std::to_chars, from strtod or from the other entry point. One test calls
 * std::from_chars directly, to pin the behaviour of the library itself. The tests share the
 * process locale: the locale test puts back what it found, and the tests that use strtod assert
 * the "C" numeric locale before they start.
 */
#include "options/number_syntax.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

using namespace std::string_literals;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kMax = std::numeric_limits<double>::max();
// 2^-1074, which is also the spacing of all subnormals, so the rounding tests can write the
// expected results as small multiples of it.
constexpr double kMinSubnormal = std::numeric_limits<double>::denorm_min();

// Makes a comparison of doubles exact and readable: == would take -0 for +0 and would find a NaN
// unequal to itself. The 16 digits and the terminator fit in the 24 bytes.
std::string hex_bits(double d) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "%016llx",
                static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(d)));
  return buf;
}

// An accepted text and the exact binary64 it must give; compared bit for bit, so -0 is not +0.
struct Value_case {
  // Owns its characters, since many cases are put together at run time from long runs of digits.
  std::string text;
  double value;
};

// The ASSERT leaves this helper only: the first rejected text ends the list, while the calling
// test goes on with its next statement. A wrong value does not stop the list.
void expect_values(const std::vector<Value_case>& cases) {
  for (const Value_case& c : cases) {
    // Some texts run past 100,000 characters, so the trace shows the first 80 and marks the cut
    // with dots.
    SCOPED_TRACE("text \"" + c.text.substr(0, 80) + (c.text.size() > 80 ? "...\"" : "\""));
    const Parsed_number parsed = parse_number(c.text);
    ASSERT_EQ(parsed.code, Error_code::none);
    EXPECT_EQ(hex_bits(parsed.value), hex_bits(c.value));
  }
}

// Meant for number_syntax and out_of_range: with another code the message check would still ask
// for "parse error". Nothing here stops the loop, so one run shows every text that fails.
void expect_errors(const std::vector<std::string>& texts, Error_code error) {
  for (const std::string& text : texts) {
    SCOPED_TRACE("text \"" + text.substr(0, 80) + (text.size() > 80 ? "...\"" : "\""));
    // Goes through error() rather than the code field, so the step from code to message is checked
    // along with the code.
    const Error got = parse_number(text).error();
    EXPECT_EQ(got.code, error);
    EXPECT_EQ(got.message,
              error == Error_code::out_of_range ? "value out of range" : "parse error");
  }
}

std::string zeros(std::size_t count) { return std::string(count, '0'); }

// 2^1024 - 2^970, the midpoint between the largest finite binary64 and 2^1024, written out.
const std::string kOverflowMidpoint =
    "17976931348623158079372897140530341507993413271003782693617377898044496829276475094664901797"
    "75872070963302864166928879109465555478519404026306574886715058206819089020007083836762738548"
    "45817711531764475730270069855571366959622842914819860834936475292719074168444365510704342711"
    "559699508093042880177904174497792";

// 2^-1075, half the smallest subnormal, written out: 751 significant digits.
const std::string kHalfMinSubnormal =
    "2.47032822920623272088284396434110686182529901307162382212792841250337753635104375932649918180"
    "81799618989828234772285886546332835517796989819938739800539093906315035659515570226392290858"
    "39244910518443593180284993653615250031937045767824921936562366986365848075700158576926990370"
    "63119282795585513329278343384093519780155312465972635795746227664652728272200563740064854999"
    "77096599470454020828166226237857393450736339007967761930577506740176324673600968951340535537"
    "45851666113422376667860416215968046191446729184030053005753084904876539171138659164623952491"
    "26236538818796362393732804238910186723484976682350898633885879256283027559956575244555072551"
    "89313690836254779186948667994968324049705821028513185451396213837722826145437693412532098591"
    "327667236328125e-324";

TEST(NumberSyntax, ValuesOfTheOptionTable) {
  // The two ends of the range differ: 1e-400 is accepted and gives zero, while 1e400 below is an
  // error. A hexadecimal text needs its binary exponent: 0x1.8p1 is 1.5 × 2 = 3, but 0x10 is
  // refused.
  expect_values({
      {"1e6", 1e6},
      {"1E+6", 1e6},
      {"5.", 5},
      {".5", 0.5},
      {"+5", 5},
      {"0x1.8p1", 3},
      {"1_000", 1000},
      {"Inf", kInf},
      {"-infinity", -kInf},
      {"1e-400", 0.0},
  });
  // NaN stays out of the table because a bit comparison would tie the test to one NaN pattern;
  // that it is a NaN is enough.
  const Parsed_number nan = parse_number("NaN");
  EXPECT_EQ(nan.code, Error_code::none);
  EXPECT_TRUE(std::isnan(nan.value));

  expect_errors({"1e400", "-0x1p1024"}, Error_code::out_of_range);
  expect_errors(
      {"", "0,7", " 5", "5 ", "1e", "e5", "0x10", "1__0", "_1", "1_", "-nan", "infin", "++5"},
      Error_code::number_syntax);
}

TEST(NumberSyntax, InfinityAndNaNInAnyLetterCase) {
  // Infinity takes a sign and NaN does not: "-Inf" is a value here, while "+nan" and "-NaN" are in
  // the error list below.
  expect_values({{"inf", kInf},
                 {"INF", kInf},
                 {"+iNf", kInf},
                 {"-Inf", -kInf},
                 {"infinity", kInf},
                 {"+INFINITY", kInf},
                 {"-InFiNiTy", -kInf}});
  for (const char* text : {"nan", "NAN", "nAn"}) {
    SCOPED_TRACE(text);
    const Parsed_number parsed = parse_number(text);
    EXPECT_EQ(parsed.code, Error_code::none);
    EXPECT_TRUE(std::isnan(parsed.value));
  }
  // Prefixes and extensions of the words fail too, as does a separator inside or beside one: the
  // whole text has to be the word.
  expect_errors({"+nan", "-NaN", "nan(1)", "nanq", "in", "inff", "infinit", "infinityy", "+-inf",
                 " inf", "inf ", "i_nf", "_inf", "inf_"},
                Error_code::number_syntax);
}

TEST(NumberSyntax, DecimalAndHexadecimalForms) {
  // The hexadecimal point may stand first or last: 0x.8p1 is 0.5 × 2 and 0x8.p-3 is 8 / 8. In
  // 0x0.00000000000001p+56 the digit 1 is the 14th after the point, worth 16^-14 = 2^-56, which
  // the exponent brings back to 1.
  expect_values({
      {"0", 0.0},
      {"-0", -0.0},
      {"+0.0", 0.0},
      {"007", 7},
      {"0.50", 0.5},
      {"-2.5e-3", -2.5e-3},
      {"1e+0", 1},
      {"1e-0", 1},
      {"6.3E0", 6.3},
      {"0x1p0", 1},
      {"0X1P0", 1},
      {"-0x1p-1", -0.5},
      {"0x.8p1", 1},
      {"0x8.p-3", 1},
      {"0xAbC.dEfp+0", 0xabc.defp0},
      {"0x0.00000000000001p+56", 1},
      {"0x00000000000000000001p-1074", kMinSubnormal},
      {"-0x0p0", -0.0},
  });
}

TEST(NumberSyntax, RejectsEveryOtherShape) {
  // In "0x1e" the e is a hexadecimal digit, so the text has no exponent and fails. The entries
  // with \0 need the s suffix: as plain literals they would end at the NUL, and "1\0" would become
  // the valid text "1".
  expect_errors({".",
                 "-",
                 "+",
                 "e",
                 "5e",
                 "5e+",
                 "5e-",
                 ".e5",
                 "1.2.3",
                 "1e5.5",
                 "1e2e3",
                 "--5",
                 "+-5",
                 "5+",
                 "5-",
                 "1e+-5",
                 "1e--5",
                 "0x",
                 "0x.",
                 "0xp0",
                 "0x.p0",
                 "0x1.8",
                 "0x1p",
                 "0x1p+",
                 "0x1p+-5",
                 "0x1.8.p1",
                 "0x1e",
                 "0xg1p0",
                 "00x1p0",
                 "x1p0",
                 "0b101",
                 "1d5",
                 "1f",
                 "0x1q0",
                 "1e0x1",
                 "\t5",
                 "5\n",
                 "1\0"s,
                 "\0"s,
                 "\xd9\xa1" /* ARABIC-INDIC DIGIT ONE */,
                 "\xef\xbc\x95" /* FULLWIDTH DIGIT FIVE */,
                 "5\xc2\xa0"},
                Error_code::number_syntax);
}

TEST(NumberSyntax, DigitSeparatorsBetweenDigitsOnly) {
  // A separator may also follow the 0x prefix. The digits around it keep the base of their part:
  // 0x1_0p0 is 0x10 = 16, but the exponent in 0x1p+1_0 is decimal, 2^10 = 1024.
  expect_values({
      {"1_000", 1000},
      {"1_2_3", 123},
      {"1_0.0_1", 10.01},
      {"-1_2.3_4e-0_1", -1.234},
      {"1e1_0", 1e10},
      {"0x_1p0", 1},
      {"-0X_1p0", -1},
      {"0x1_0p0", 16},
      {"0xa_B.c_Dp-1_0", 0xab.cdp-10},
      {"0x1p+1_0", 1024},
  });
  // The prefix admits one separator and a digit must follow it, so 0x__1p0 and 0x_.8p0 fail. A
  // separator beside a point, a sign or an exponent letter fails as well.
  expect_errors({"_1",       "1_",       "1__0",   "_.5",    "._5",     "1_.5",    "1._5",
                 ".5_",      "+_1",      "-_1",    "_+1",    "_-1",     "1_e5",    "1e_5",
                 "1e+_5",    "1e-_5",    "1e5_",   "1E5__0", "0x__1p0", "0x_.8p0", "0x1_.8p0",
                 "0x1._8p0", "0x1.8_p0", "0x1_p0", "0x1p_0", "0x1p+_1", "0x1p0_",  "0_x1p0",
                 "_0x1p0",   "0x_p0",    "_",      "__",     "1_000_",  "n_an"},
                Error_code::number_syntax);
}

TEST(NumberSyntax, LargestFiniteValueAndTheFirstOverflow) {
  std::string below_midpoint = kOverflowMidpoint;
  // The midpoint ends in 2, so this is the integer just below it. Even with a thousand nines after
  // the point it stays under the midpoint and has to round down to kMax.
  below_midpoint.back() = '1';
  // A text above kMax is still accepted while it lies below the midpoint, about
  // 1.79769313486231580794e308: ...5807e308 rounds down to kMax, while ...5808e308 in the error
  // list is past it.
  expect_values({
      {"1.7976931348623157e308", kMax},
      {"-1.7976931348623157e308", -kMax},
      {"1.7976931348623158e308", kMax},
      {"1.797693134862315807e308", kMax},
      {below_midpoint, kMax},
      {below_midpoint + "." + std::string(1000, '9'), kMax},
      {"0x1.fffffffffffffp1023", kMax},
      {"0x1.fffffffffffff7ffffp1023", kMax},
  });
  // The exact midpoint ties to the even neighbour, 2^1024, which is beyond binary64.
  expect_errors({kOverflowMidpoint, "-" + kOverflowMidpoint,
                 kOverflowMidpoint.substr(0, 1) + "." + kOverflowMidpoint.substr(1) + "e308",
                 "1.797693134862315808e308", "1.7976931348623159e308", "0x1.fffffffffffff8p1023",
                 "-0x1.fffffffffffff8p1023", "0x1p1024", "0x2p1023", "0x0.8p1025", "1e309"},
                Error_code::out_of_range);
}

TEST(NumberSyntax, DecimalSubnormalsAndUnderflowToSignedZero) {
  // Dropping the last five characters of kHalfMinSubnormal removes "e-324"; the digit 1 put in
  // their place lifts the value just above the tie, so it rounds up to the smallest subnormal
  // instead of to zero. The pair at 7.41e-324 does the same around 1.5 units. The pair at
  // 2.225e-308 stands on the two sides of the border between subnormal and normal.
  expect_values({
      {"4.9406564584124654e-324", kMinSubnormal},
      {"-4.9406564584124654e-324", -kMinSubnormal},
      {"5e-324", kMinSubnormal},
      {"2.4703282292062327e-324", 0.0},  // just below half the smallest subnormal
      {"2.4703282292062328e-324", kMinSubnormal},
      {kHalfMinSubnormal, 0.0},  // exactly half: ties to even, which is zero
      {"-" + kHalfMinSubnormal, -0.0},
      {kHalfMinSubnormal.substr(0, kHalfMinSubnormal.size() - 5) + "1e-324", kMinSubnormal},
      {"7.4109846876186981e-324", kMinSubnormal},  // below 1.5 times the smallest subnormal
      {"7.4109846876186982e-324", 2 * kMinSubnormal},
      {"2.2250738585072011e-308", 0x0.fffffffffffffp-1022},
      {"2.2250738585072014e-308", 0x1p-1022},
      {"1e-400", 0.0},
      {"-1e-400", -0.0},
      {"1e-325", 0.0},
      {"-0.000001e-320", -0.0},
  });
  // States the sign of an underflowed zero directly, without relying on the bit comparison in the
  // helper.
  EXPECT_TRUE(std::signbit(parse_number("-1e-400").value));
}

TEST(NumberSyntax, HexadecimalMantissasLongerThanBinary64RoundToNearestEven) {
  // Thirteen hexadecimal digits after the leading 1 fill the 52 fraction bits, so an 8 in the 14th
  // place is exactly half a unit. Which way it goes then depends on everything after it: 2000
  // zeros leave it a tie, and one more digit 1 behind them makes it round up. Digits past the 53rd
  // bit cannot simply be dropped.
  expect_values({
      {"0x1.00000000000008p0", 1.0},                            // tie, even neighbour below
      {"0x1.00000000000018p0", 0x1.0000000000002p0},            // tie, even neighbour above
      {"0x1.000000000000080000000001p0", 0x1.0000000000001p0},  // just above the tie
      {"0x1.00000000000007ffffffffffp0", 1.0},                  // just below the tie
      {"0x1.00000000000008" + zeros(2000) + "p0", 1.0},
      {"0x1.00000000000008" + zeros(2000) + "1p0", 0x1.0000000000001p0},
      {"0x1ffffffffffffffp0", 0x1p57},  // 57 one-bits round up into the next binade
      {"0x1fffffffffffff.ep0", 0x1p53},
      {"-0x3.fffffffffffffcp0", -4.0},
  });
}

TEST(NumberSyntax, HexadecimalSubnormalsRoundOnceToNearestEven) {
  // Here the unit is fixed at 2^-1074, so fewer than 53 bits survive and the place to round
  // depends on the exponent. In units, 0x3p-1076 is 0.75 and gives 1, 0x2.8p-1074 is 2.5 and gives
  // 2, and 0x3.8p-1074 is 3.5 and gives 4. The last entry, 64 one-bits, is just under one unit and
  // rounds up to it.
  expect_values({
      {"0x1p-1074", kMinSubnormal},
      {"-0x1p-1074", -kMinSubnormal},
      {"0x1p-1075", 0.0},  // half the smallest subnormal: ties to even, zero
      {"-0x1p-1075", -0.0},
      {"0x0.8p-1074", 0.0},
      {"0x1.8p-1075", kMinSubnormal},
      {"0x1.000001p-1075", kMinSubnormal},
      {"0x1.0000000000000000000000001p-1075", kMinSubnormal},
      {"0x3p-1076", kMinSubnormal},
      {"0x1p-1076", 0.0},
      {"0x1.8p-1074", 2 * kMinSubnormal},
      {"0x2.8p-1074", 2 * kMinSubnormal},  // tie, even neighbour below
      {"0x3.8p-1074", 4 * kMinSubnormal},  // tie, even neighbour above
      // Above the tie only in the 54th significant bit: rounding first to 53 bits and then to
      // the subnormal grid would give 2 (glibc 2.36's strtod does that).
      {"0x2.8000000000001p-1074", 3 * kMinSubnormal},
      {"0x1.ffffffffffffd8p-1023", 0x0.fffffffffffffp-1022},  // likewise: 0.75 above a unit
      {"0xc88cf1f43fd1a.4p-1076", 0x0.32233c7d0ff47p-1022},
      {"0x8e8e120.702900cp-1050", 0x0.8e8e120702901p-1022},
      {"0x1.fffffffffffffp-1023", 0x1p-1022},  // rounds up into the normal range
      {"0x1.fffffffffffff7p-1023", 0x1p-1022},
      {"0x1.ffffffffffffdp-1023", 0x0.ffffffffffffep-1022},  // tie, even neighbour below
      {"0x1.ffffffffffffbp-1023", 0x0.ffffffffffffep-1022},  // tie, even neighbour above
      {"0xffffffffffffffffp-1138", kMinSubnormal},
  });
}

TEST(NumberSyntax, LongDecimalTextsRoundOnTheirLastDigit) {
  // 1 + 2^-53, the midpoint between 1 and the next binary64, and 1 + 3 * 2^-53.
  const std::string tie_down = "1.00000000000000011102230246251565404236316680908203125";
  // This is 1.5 units above 1, between an odd and an even neighbour, so the tie goes up to 1 +
  // 2^-51.
  const std::string tie_up = "1.00000000000000033306690738754696212708950042724609375";
  std::string tie_up_less = tie_up;
  // Turns the final 5 into 4, so the nines appended later come close to the tie without reaching
  // it, and the result stays at 1 + 2^-52.
  tie_up_less.back() = '4';
  // The last entries balance a long run of zeros with the exponent: 100,000 zeros and a 1 after
  // the point make 10^-100001, which e100001 brings back to 1. Neither the exponent nor the number
  // of digits may decide overflow alone.
  expect_values({
      {tie_down, 1.0},
      {tie_down + zeros(2000), 1.0},
      {tie_down + zeros(2000) + "1", 0x1.0000000000001p0},
      {tie_down + zeros(2000) + "1e0", 0x1.0000000000001p0},
      {tie_up, 0x1.0000000000002p0},
      {tie_up + zeros(1000), 0x1.0000000000002p0},
      {tie_up_less + std::string(1000, '9'), 0x1.0000000000001p0},
      {tie_up_less + std::string(1000, '9') + "e0", 0x1.0000000000001p0},
      {"0." + zeros(100000) + "1e100001", 1.0},
      {"1" + zeros(100000) + "e-100000", 1.0},
      {"1_" + std::string(1000, '0') + "e-1_000", 1.0},
  });
}

TEST(NumberSyntax, HugeExponentsSaturate) {
  // A zero mantissa stays zero, with its sign, under any exponent. Leading zeros in an exponent
  // add nothing: e-000...01 is e-1. In the 0x0. entry the digit 1 is the 100,001st after the
  // point, at 4 bits each 2^-400004, so the value is 1 even though its exponent alone is far out
  // of range.
  expect_values({
      {"1e-999999999999999999999", 0.0},
      {"-1e-999999999999999999999", -0.0},
      {"0e999999999999999999999", 0.0},
      {"-0.000e999999999999999999999", -0.0},
      {"0x1p-99999999999999999999", 0.0},
      {"-0x1p-2147483649", -0.0},
      {"0x0p99999999999999999999", 0.0},
      {"1e-000000000000000000000000000000000001", 0.1},
      {"0x1p+00000000000000000000000000000000001", 2.0},
      {"0x0." + zeros(100000) + "1p400004", 1.0},
      {"1" + zeros(400) + "e-400", 1.0},
  });
  // Some of these exponents do not fit in 64 bits and others lie at or near the top of a signed
  // 32-bit integer. A wrapped exponent would turn an overflow into a zero or an ordinary number.
  expect_errors({"1e999999999999999999999", "-1e999999999999999999999", "0x1p99999999999999999999",
                 "0x1p2147483647", "0x1p2147482700", "1e" + std::string(5000, '9')},
                Error_code::out_of_range);
}

// Facts about std::from_chars in this standard library that the conversion relies on. If an
// upgrade changes one of them, the underflow and prefix handling must be looked at again.
TEST(FromCharsOnThisToolchain, ReportsUnderflowAndOverflowAlikeAndTakesNoPrefix) {
  struct Case {
    std::string_view text;
    std::chars_format format;
    // A default std::errc() stands for success.
    std::errc ec;
    // Characters consumed from the start of the text. A range error still consumes the whole
    // number, while an invalid text consumes nothing.
    std::size_t used;
  };
  // 1e-400 and 1e400 come back with the same error code, so the code alone cannot tell a result
  // that should be zero from one that should be rejected.
  const Case cases[] = {
      {"1e-400", std::chars_format::general, std::errc::result_out_of_range, 6},
      {"1e400", std::chars_format::general, std::errc::result_out_of_range, 5},
      {"1p-1075", std::chars_format::hex, std::errc::result_out_of_range, 7},
      {"1p1024", std::chars_format::hex, std::errc::result_out_of_range, 6},
      {"4.9406564584124654e-324", std::chars_format::general, std::errc(), 23},
      {"1p-1074", std::chars_format::hex, std::errc(), 7},
      {"0x1p0", std::chars_format::hex, std::errc(), 1},  // reads the "0" only
      {"+1p0", std::chars_format::hex, std::errc::invalid_argument, 0},
      {"+1", std::chars_format::general, std::errc::invalid_argument, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text));
    // A marker that none of the texts spells, so finding it afterwards shows that from_chars did
    // not write.
    double value = 12345;
    const auto [end, ec] =
        std::from_chars(c.text.data(), c.text.data() + c.text.size(), value, c.format);
    EXPECT_EQ(ec, c.ec);
    EXPECT_EQ(static_cast<std::size_t>(end - c.text.data()), c.used);
    if (ec == std::errc::result_out_of_range) {
      EXPECT_EQ(value, 12345);  // left untouched
    }
  }
}

TEST(NumberSyntax, IgnoresTheLocale) {
  const char* const previous = std::setlocale(LC_ALL, nullptr);
  // Copied at once, because a later setlocale call may overwrite the string that the pointer
  // refers to.
  const std::string saved = previous != nullptr ? previous : "C";
  // The second locale is tried only when the first is missing. When both calls fail the locale is
  // unchanged, so the skip has nothing to restore.
  if (std::setlocale(LC_ALL, "ru_RU.UTF-8") == nullptr &&
      std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
    GTEST_SKIP() << "no locale with a decimal comma is installed";
  }
  // Both texts are parsed under the comma locale, and the results are checked after the restore.
  const Parsed_number point = parse_number("0.7");
  const Parsed_number comma = parse_number("0,7");
  std::setlocale(LC_ALL, saved.c_str());
  EXPECT_EQ(point.code, Error_code::none);
  EXPECT_EQ(point.value, 0.7);
  EXPECT_EQ(comma.code, Error_code::number_syntax);
}

TEST(NumberSyntax, ErrorWords) {
  // The words the command line shows after a rejected value, one for each kind.
  const Error syntax = parse_number("1,5").error();
  const Error range = parse_number("1e999").error();
  EXPECT_EQ(syntax.code, Error_code::number_syntax);
  EXPECT_EQ(syntax.message, "parse error");
  EXPECT_EQ(range.code, Error_code::out_of_range);
  EXPECT_EQ(range.message, "value out of range");
  // An Error tests false when there is none, which lets a caller write the check as a plain
  // condition.
  EXPECT_FALSE(parse_number("1.5").error());
}

// Random binary64 values of every class: normal, subnormal, zero, near the largest finite value.
double random_value(std::mt19937_64& rng) {
  // The draws come in a fixed order from the seeded generator, so adding or removing one changes
  // all the values after it.
  std::uint64_t bits = rng();
  // Cases 3 and 4 fall to the default and keep the raw bits, so two values in five have uniformly
  // random exponent and mantissa fields.
  switch (rng() % 5) {
    case 0:  // subnormal or zero
      // Keeps the sign and the 52 mantissa bits and clears the exponent field.
      bits &= 0x800f'ffff'ffff'ffffULL;
      // One in eight of these keeps just the sign and the low four bits: zero to 15 units of
      // 2^-1074, a range that uniform bits would hardly ever hit.
      if (rng() % 8 == 0) bits &= 0x8000'0000'0000'000fULL;
      break;
    case 1:  // huge
      // Sets the exponent field to 0x7fb to 0x7fe, the four highest binades of finite values.
      bits = (bits & 0x800f'ffff'ffff'ffffULL) | (std::uint64_t{0x7fe - rng() % 4} << 52);
      break;
    case 2:  // a few mantissa bits only, so that texts are short
      // Leaves the sign, the exponent and the top 8 mantissa bits.
      bits &= 0xffff'f000'0000'0000ULL;
      break;
    default:
      break;
  }
  // An exponent field of all ones means infinity or NaN. Flipping its lowest bit gives 0x7fe, so
  // the function returns finite values only, as the round trip below requires.
  if ((bits & 0x7ff0'0000'0000'0000ULL) == 0x7ff0'0000'0000'0000ULL)
    bits ^= 0x0010'0000'0000'0000ULL;
  return std::bit_cast<double>(bits);
}

// Puts "_" between some pairs of neighbouring digits (hexadecimal digits in a hexadecimal
// mantissa), where a separator is always allowed.
std::string with_separators(const std::string& text, std::mt19937_64& rng) {
  const bool hex = text.find('x') != std::string::npos;
  // In a hexadecimal text e is a digit, so only p can begin the exponent there.
  const std::size_t exponent = text.find_first_of(hex ? "p" : "eE");
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    out.push_back(text[i]);
    // About one gap in four is a candidate. Each gap is visited once, so two separators never
    // stand together.
    if (i + 1 >= text.size() || rng() % 4 != 0) continue;
    // The exponent of a hexadecimal text is written in decimal, so the letters a to f count as
    // digits only before the p.
    const bool in_mantissa = exponent == std::string::npos || i < exponent;
    const bool digit_hex = hex && in_mantissa;
    auto is_digit = [&](char c) {
      return (c >= '0' && c <= '9') ||
             (digit_hex && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')));
    };
    // The gap after the x is allowed as well, which gives texts like 0x_1p0.
    const bool after_prefix = hex && text[i] == 'x';
    if ((is_digit(text[i]) || after_prefix) && is_digit(text[i + 1])) out.push_back('_');
  }
  return out;
}

TEST(NumberSyntaxProperty, ShortestAndHexadecimalTextsReadBackToTheSameBits) {
  std::mt19937_64 rng(20240611);
  for (int i = 0; i < 100000; ++i) {
    const double value = random_value(rng);
    char buf[64];
    // Without a precision to_chars writes the shortest text that reads back to the same value. It
    // is copied into a string here, so the buffer is free for the next line.
    const std::string shortest(buf, std::to_chars(buf, buf + sizeof buf, value).ptr);
    std::string hex(buf, std::to_chars(buf, buf + sizeof buf, value, std::chars_format::hex).ptr);
    // to_chars writes no prefix, and parse_number takes hexadecimal only with one. It goes after
    // the minus sign, if there is one.
    hex.insert(hex[0] == '-' ? 1 : 0, "0x");
    for (const std::string& text :
         {shortest, hex, with_separators(shortest, rng), with_separators(hex, rng)}) {
      const Parsed_number parsed = parse_number(text);
      ASSERT_EQ(parsed.code, Error_code::none) << text;
      ASSERT_EQ(hex_bits(parsed.value), hex_bits(value)) << text;
    }
  }
}

// Random decimal texts with random separators: accepted exactly when every "_" stands between two
// digits, and then equal to glibc's strtod (C locale) on the text without separators, which is
// correctly rounded for decimal input.
TEST(NumberSyntaxProperty, DecimalTextsAgreeWithStrtod) {
  // strtod takes its decimal point from this locale; under one with a comma it would stop at the
  // point and the expected values would be wrong.
  ASSERT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
  std::mt19937_64 rng(77);
  auto digit = [&] { return static_cast<char>('0' + rng() % 10); };
  for (int i = 0; i < 100000; ++i) {
    std::string plain;
    if (rng() % 4 == 0) plain += rng() % 2 ? '-' : '+';
    // Usually 1 to 25 digits; one draw in fifty allows up to 900, beyond the 751 or so significant
    // digits an exact tie can need.
    const std::size_t length = 1 + rng() % (rng() % 50 == 0 ? 900 : 25);
    // length + 1 matches no position and means no point. Otherwise 0 puts it before the first
    // digit and length after the last, which the loop does not reach and the line after it
    // handles.
    const std::size_t point = rng() % 3 == 0 ? length + 1 : rng() % (length + 1);
    for (std::size_t k = 0; k < length; ++k) {
      if (k == point) plain += '.';
      plain += digit();
    }
    if (point == length) plain += '.';
    if (rng() % 5 != 0) {
      plain += rng() % 2 ? 'e' : 'E';
      if (rng() % 2) plain += rng() % 2 ? '-' : '+';
      // Exponents up to 699 in both directions reach overflow, the subnormals and underflow to
      // zero.
      plain += std::to_string(rng() % 700);
    }
    std::string text = plain;
    bool separators_ok = true;
    for (int n = static_cast<int>(rng() % 4); n > 0; --n) {
      // Any place will do, both ends included, so many texts become invalid.
      const std::size_t at = rng() % (text.size() + 1);
      text.insert(at, 1, '_');
    }
    // Judged on the finished text, since a later insertion can land beside an earlier separator
    // and spoil a place that was good.
    for (std::size_t k = 0; k < text.size(); ++k) {
      if (text[k] != '_') continue;
      const bool before = k > 0 && text[k - 1] >= '0' && text[k - 1] <= '9';
      const bool after = k + 1 < text.size() && text[k + 1] >= '0' && text[k + 1] <= '9';
      separators_ok = separators_ok && before && after;
    }
    SCOPED_TRACE(text);
    const Parsed_number parsed = parse_number(text);
    if (!separators_ok) {
      ASSERT_EQ(parsed.code, Error_code::number_syntax);
      continue;
    }
    const double expected = std::strtod(plain.c_str(), nullptr);
    // The text holds only digits, signs, a point and an exponent, so infinity here means overflow.
    // Underflow goes to the other branch, where the zero has to match down to its sign.
    if (std::isinf(expected)) {
      ASSERT_EQ(parsed.code, Error_code::out_of_range);
    } else {
      ASSERT_EQ(parsed.code, Error_code::none);
      ASSERT_EQ(hex_bits(parsed.value), hex_bits(expected));
    }
  }
}

// --- the parts handed out with the value ------------------------------------------------------

struct Parts_case {
  std::string text;
  bool negative, hexadecimal;
  // As written but without the sign: the point, the separators and trailing zeros stay.
  std::string mantissa;  // for a decimal text
  // Power of ten of the mantissa's last digit, the written exponent less the digits after the
  // point: 12.340E5 has three, so 5 − 3 = 2.
  std::int64_t exponent;
};

TEST(NumberParts, SignMantissaAsWrittenAndThePowerOfItsLastDigit) {
  const std::vector<Parts_case> cases = {
      {"0.1", false, false, "0.1", -1},  {"-1_000e-3", true, false, "1_000", -3},
      {"+.5e+2", false, false, ".5", 1}, {"12.340E5", false, false, "12.340", 2},
      {"7.", false, false, "7.", 0},     {"-0.0e5", true, false, "0.0", 4},
      {"0x1.8p1", false, true, "", 0},   {"-0X_Fp-3", true, true, "", 0},
  };
  for (const Parts_case& c : cases) {
    SCOPED_TRACE(c.text);
    Number_parts parts;
    // Both entry points read each text, so that asking for the parts cannot change the value.
    const Parsed_number with = parse_number(c.text, parts);
    const Parsed_number without = parse_number(c.text);
    ASSERT_EQ(with.code, Error_code::none);
    EXPECT_EQ(hex_bits(with.value), hex_bits(without.value));
    EXPECT_EQ(parts.negative, c.negative);
    EXPECT_EQ(parts.hexadecimal, c.hexadecimal);
    // For a hexadecimal text just the sign and the flag are compared; the empty mantissa and the 0
    // in the table are placeholders.
    if (!c.hexadecimal) {
      EXPECT_EQ(parts.mantissa, c.mantissa);
      EXPECT_EQ(parts.exponent, c.exponent);
    }
  }
}

TEST(NumberParts, ExponentsBeyondAnyUseSaturate) {
  Number_parts parts;
  // The bounds allow any limit from 10^15 to 10^17 in size: far beyond a real exponent, yet small
  // enough that adding a count of digits stays inside 64 bits.
  ASSERT_EQ(parse_number("1.5e-99999999999999999999", parts).code, Error_code::none);
  EXPECT_LE(parts.exponent, -1'000'000'000'000'000);
  EXPECT_GE(parts.exponent, -100'000'000'000'000'000);
  // The parts are filled in for an overflow too, although no finite value comes with them.
  ASSERT_EQ(parse_number("-25e99999999999999999999", parts).code, Error_code::out_of_range);
  EXPECT_TRUE(parts.negative);
  EXPECT_EQ(parts.mantissa, "25");
  EXPECT_GE(parts.exponent, 1'000'000'000'000'000);
}

TEST(NumberParts, LeftAloneForInfinityNaNAndSyntaxErrors) {
  for (const std::string text : {"inf", "-Infinity", "nan", "1x", "", "0x1", "1e"}) {
    Number_parts parts;
    // A marker that parse_number would replace if it stored a mantissa; the returned code is not
    // looked at here.
    parts.mantissa = "untouched";
    parse_number(text, parts);
    EXPECT_EQ(parts.mantissa, "untouched") << text;
  }
}

// Random texts over the alphabet of every form: the two entry points accept and reject the same
// texts with the same errors and bits, and a decimal text's parts spell its value.
TEST(NumberPartsProperty, BothEntryPointsAgreeAndThePartsSpellTheValue) {
  ASSERT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
  // 0 and 1 are repeated to make digits more frequent, and the letters suffice for inf, nan and
  // infinity as well as for exponents and the 0x prefix.
  static constexpr char kAlphabet[] = "0123456789000111._eE+-xXpPaAfFinty";
  std::mt19937_64 rng(1913);
  int accepted = 0;
  for (int i = 0; i < 200000; ++i) {
    std::string text;
    // Up to 13 characters; the − 1 keeps the terminating NUL out of the draw.
    for (std::size_t n = rng() % 14; n > 0; --n) text += kAlphabet[rng() % (sizeof kAlphabet - 1)];
    // A number and a point in front make acceptance likelier, since purely random characters are
    // mostly refused.
    if (rng() % 3 == 0) text = std::to_string(rng() % 100000) + "." + text;
    SCOPED_TRACE(text);
    Number_parts parts;
    const Parsed_number with = parse_number(text, parts);
    const Parsed_number without = parse_number(text);
    ASSERT_EQ(with.code, without.code);
    if (with.code != Error_code::none) continue;
    ASSERT_EQ(hex_bits(with.value), hex_bits(without.value));
    // Infinity and NaN leave the parts as they were and a hexadecimal text has no decimal mantissa
    // to spell, so neither can go through the check below.
    if (!std::isfinite(with.value) || parts.hexadecimal) continue;
    ++accepted;
    std::string spelled = parts.negative ? "-" : "";
    for (const char c : parts.mantissa) {
      // With the point dropped the digits form an integer, and the exponent already belongs to its
      // last digit: 12.340E5 is spelled 12340e2, the same 1,234,000.
      if (c >= '0' && c <= '9') spelled += c;
    }
    spelled += "e" + std::to_string(parts.exponent);
    ASSERT_EQ(hex_bits(std::strtod(spelled.c_str(), nullptr)), hex_bits(with.value)) << spelled;
  }
  // Keeps the test from passing on rejected texts alone: at least 10,001 of the 200,000 must have
  // had their parts spelled out.
  EXPECT_GT(accepted, 10000);
}

}  // namespace
