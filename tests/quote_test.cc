/*
 * Checks quote() in two ways: against tables of exact expected texts, and by turning random bytes
 * into quoted text and back. The tables share one parameterized test and cover ASCII, valid UTF-8
 * and malformed UTF-8. The random test draws its inputs from one seeded engine, checks that each
 * quoted text is valid UTF-8 with no raw ASCII control, then decodes it with a reader written here
 * and compares the bytes. Since that verdict rests on the validator and the reader, both have
 * tests of their own.
 */
#include "options/quote.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>

namespace {

using namespace std::string_literals;

struct Quote_case {
  const char* name;
  std::string input;     // raw bytes; built with ""s so that NUL bytes stay
  std::string expected;  // the quoted text, quotes included
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so a failure
// shows the case's name instead of a dump of its bytes.
void PrintTo(const Quote_case& c, std::ostream* os) { *os << c.name; }

// GoogleTest appends this to the test's name, so a case name must be unique within its
// instantiation and hold no blanks or punctuation.
std::string case_name(const testing::TestParamInfo<Quote_case>& param_info) {
  return param_info.param.name;
}

class QuoteTable : public testing::TestWithParam<Quote_case> {};

TEST_P(QuoteTable, QuotesAsExpected) { EXPECT_EQ(quote(GetParam().input), GetParam().expected); }

// Adjacent literals ("\xe2\x82" "A") keep a hexadecimal escape from swallowing the letter after it.
INSTANTIATE_TEST_SUITE_P(
    Ascii, QuoteTable,
    testing::Values(Quote_case{"Empty", ""s, R"("")"},
                    Quote_case{"PlainText", "3800 Hz, b=-1.5e+03"s, R"("3800 Hz, b=-1.5e+03")"},
                    Quote_case{"PrintableAsciiPunctuation", "!#$%&'()*+,-./:;<=>?@[]^_`{|}~"s,
                               R"("!#$%&'()*+,-./:;<=>?@[]^_`{|}~")"},
                    Quote_case{"DoubleQuotes", "say \"hi\""s, R"("say \"hi\"")"},
                    Quote_case{"Backslashes", "C:\\dir\\"s, R"("C:\\dir\\")"},
                    Quote_case{"EscapedBackslashBeforeQuote", "\\\""s, R"("\\\"")"},
                    Quote_case{"SevenNamedControls", "\a\b\f\n\r\t\v"s, R"("\a\b\f\n\r\t\v")"},
                    Quote_case{"Nul", "a\0b"s, R"("a\x00b")"},
                    Quote_case{"OnlyNul", "\0"s, R"("\x00")"},
                    Quote_case{"Escape", "\x1b[0m"s, R"("\x1b[0m")"},
                    Quote_case{"UnitSeparator", "\x1f"s, R"("\x1f")"},
                    Quote_case{"OtherC0Controls", "\x01\x0e\x1c"s, R"("\x01\x0e\x1c")"},
                    Quote_case{"Delete", "a\x7f"s, R"("a\u007f")"}),
    case_name);

INSTANTIATE_TEST_SUITE_P(
    ValidUtf8, QuoteTable,
    testing::Values(
        // Two-byte characters.
        Quote_case{"C1ControlU0080", "\xc2\x80"s, R"("\u0080")"},
        Quote_case{"C1ControlU009F", "\xc2\x9f"s, R"("\u009f")"},
        Quote_case{"NoBreakSpace",
                   "1\xc2\xa0"
                   "000"s,
                   R"("1\u00a0000")"},
        Quote_case{"SoftHyphen", "\xc2\xad"s, R"("\u00ad")"},
        Quote_case{"CyrillicWord", "Трансформатор"s, R"("Трансформатор")"},
        Quote_case{"CombiningAcuteMark", "e\xcc\x81"s, "\"e\xcc\x81\""s},
        Quote_case{"ArabicIndicDigit", "\xd9\xa0"s, "\"\xd9\xa0\""s},
        // Three-byte characters.
        Quote_case{"SmallestThreeByte", "\xe0\xa0\x80"s, "\"\xe0\xa0\x80\""s},
        Quote_case{"EuroSign", "5\xe2\x82\xac"s, "\"5\xe2\x82\xac\""s},
        Quote_case{"ZeroWidthSpace", "\xe2\x80\x8b"s, R"("\u200b")"},
        Quote_case{"LineSeparator", "\xe2\x80\xa8"s, R"("\u2028")"},
        Quote_case{"ParagraphSeparator", "\xe2\x80\xa9"s, R"("\u2029")"},
        Quote_case{"IdeographicSpace", "\xe3\x80\x80"s, R"("\u3000")"},
        Quote_case{"UnassignedBelowSurrogates", "\xed\x9f\xbf"s, R"("\ud7ff")"},
        Quote_case{"PrivateUseUE000", "\xee\x80\x80"s, R"("\ue000")"},
        Quote_case{"ByteOrderMark", "\xef\xbb\xbf"s, R"("\ufeff")"},
        Quote_case{"ReplacementCharacter", "\xef\xbf\xbd"s, "\"\xef\xbf\xbd\""s},
        Quote_case{"NoncharacterUFFFF", "\xef\xbf\xbf"s, R"("\uffff")"},
        // Four-byte characters.
        Quote_case{"SmallestFourByte", "\xf0\x90\x80\x80"s, "\"\xf0\x90\x80\x80\""s},
        Quote_case{"Emoji", "\xf0\x9f\x98\x80"s, "\"\xf0\x9f\x98\x80\""s},
        Quote_case{"UnassignedU2FFFF", "\xf0\xaf\xbf\xbf"s, R"("\U0002ffff")"},
        Quote_case{"LanguageTag", "\xf3\xa0\x80\x81"s, R"("\U000e0001")"},
        Quote_case{"PrivateUseUF0000", "\xf3\xb0\x80\x80"s, R"("\U000f0000")"},
        Quote_case{"LargestCodePoint", "\xf4\x8f\xbf\xbf"s, R"("\U0010ffff")"}),
    case_name);

// Each byte that does not belong to a valid sequence is escaped alone, and decoding starts again
// at the byte after it.
INSTANTIATE_TEST_SUITE_P(
    InvalidUtf8, QuoteTable,
    testing::Values(Quote_case{"OverlongTwoByteC0", "\xc0\xaf"s, R"("\xc0\xaf")"},
                    Quote_case{"OverlongTwoByteC1", "\xc1\xbf"s, R"("\xc1\xbf")"},
                    Quote_case{"OverlongThreeByte", "\xe0\x80\xaf"s, R"("\xe0\x80\xaf")"},
                    Quote_case{"OverlongThreeByteLargest", "\xe0\x9f\xbf"s, R"("\xe0\x9f\xbf")"},
                    Quote_case{"OverlongFourByte", "\xf0\x8f\xbf\xbf"s, R"("\xf0\x8f\xbf\xbf")"},
                    Quote_case{"FirstSurrogate", "\xed\xa0\x80"s, R"("\xed\xa0\x80")"},
                    Quote_case{"LastSurrogate", "\xed\xbf\xbf"s, R"("\xed\xbf\xbf")"},
                    Quote_case{"AboveLargestCodePoint", "\xf4\x90\x80\x80"s,
                               R"("\xf4\x90\x80\x80")"},
                    Quote_case{"LeadF5", "\xf5\x80\x80\x80"s, R"("\xf5\x80\x80\x80")"},
                    Quote_case{"ByteFE", "\xfe"s, R"("\xfe")"},
                    Quote_case{"ByteFF",
                               "a\xff"
                               "b"s,
                               R"("a\xffb")"},
                    Quote_case{"StrayContinuation", "\x80"s, R"("\x80")"},
                    Quote_case{"StrayContinuationBetweenLetters",
                               "a\xbf"
                               "b"s,
                               R"("a\xbfb")"},
                    Quote_case{"TruncatedAtEnd", "5\xe2\x82"s, R"("5\xe2\x82")"},
                    Quote_case{"TruncatedBeforeAscii",
                               "\xe2\x82"
                               "A"s,
                               R"("\xe2\x82A")"},
                    Quote_case{"TruncatedBeforeQuote", "\xe2\x82\""s, R"("\xe2\x82\"")"},
                    Quote_case{"TruncatedFourByteAtEnd", "\xf0\x9f\x98"s, R"("\xf0\x9f\x98")"},
                    Quote_case{"TruncatedBeforeValidCyrillic", "\xe2\x82т"s, "\"\\xe2\\x82т\""s},
                    Quote_case{"LeadBeforeValidTwoByte", "\xc3\xc3\xa9"s, "\"\\xc3\xc3\xa9\""s},
                    Quote_case{"TruncatedBeforeValidEmoji", "\xf0\x9f\xf0\x9f\x98\x80"s,
                               "\"\\xf0\\x9f\xf0\x9f\x98\x80\""s}),
    case_name);

// --- Round trip over random bytes -------------------------------------------------------------

// Appends the UTF-8 encoding of the Unicode scalar value `c`.
void append_utf8(std::string& out, std::uint32_t c) {
  // The branches go from the shortest form up, so no overlong form comes out. Surrogates are not
  // checked here: unquote() rejects them and random_input() steps over them before calling.
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xc0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3f)));
  } else if (c < 0x10000) {
    // U+20AC gives e2 82 ac: the top four bits are 2, the middle six are 2 and the low six are 2c.
    out.push_back(static_cast<char>(0xe0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3f)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3f)));
  } else {
    out.push_back(static_cast<char>(0xf0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3f)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3f)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3f)));
  }
}

// Well-formed UTF-8 by the table of well-formed byte sequences in the Unicode standard: the lead
// byte fixes the length and the allowed range of the second byte, later bytes are 80..BF.
bool is_valid_utf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto b0 = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xbf;
    if (b0 <= 0x7f) {
      length = 1;
    } else if (b0 >= 0xc2 && b0 <= 0xdf) {
      // c0 and c1 are missing from this range because they could only start overlong forms of
      // ASCII.
      length = 2;
    } else if (b0 >= 0xe0 && b0 <= 0xef) {
      length = 3;
      // e0 9f bf would be U+07FF, which fits in two bytes, so the second byte starts at a0.
      if (b0 == 0xe0) low = 0xa0;
      // ed 9f bf is U+D7FF; ed a0 80 would be U+D800, the first surrogate.
      if (b0 == 0xed) high = 0x9f;
    } else if (b0 >= 0xf0 && b0 <= 0xf4) {
      length = 4;
      if (b0 == 0xf0) low = 0x90;
      // f4 90 80 80 would be U+110000, one past the last code point.
      if (b0 == 0xf4) high = 0x8f;
    } else {
      return false;
    }
    // A character cut short by the end of the text is malformed; checking the length first also
    // keeps the loop's reads in bounds.
    if (text.size() - i < length) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto b = static_cast<unsigned char>(text[i + k]);
      if (b < (k == 1 ? low : 0x80) || b > (k == 1 ? high : 0xbf)) return false;
    }
    i += length;
  }
  return true;
}

// Reads exactly `digits` lower-case hexadecimal digits at `pos`.
std::optional<std::uint32_t> read_hex(std::string_view text, std::size_t pos, std::size_t digits) {
  // Needs `pos` at or before the end of the text, else the subtraction would wrap; unquote() has
  // just stepped over two bytes it knows exist.
  if (text.size() - pos < digits) return std::nullopt;
  std::uint32_t value = 0;
  for (std::size_t k = 0; k < digits; ++k) {
    const char d = text[pos + k];
    std::uint32_t v;
    if (d >= '0' && d <= '9') {
      v = static_cast<std::uint32_t>(d - '0');
    } else if (d >= 'a' && d <= 'f') {
      v = static_cast<std::uint32_t>(d - 'a' + 10);
    } else {
      return std::nullopt;
    }
    // At most eight digits are asked for, so the value fits 32 bits: "7f" gives 7 * 16 + 15 = 127.
    value = value * 16 + v;
  }
  return value;
}

// The bytes a quoted text stands for, or nothing if it is not a well-formed quoted text: it must
// be enclosed in double quotes, hold no unescaped quote, and use only the escapes of quote().
std::optional<std::string> unquote(std::string_view quoted) {
  // The size check comes first so that a lone quote is not taken as both the opening and the
  // closing one.
  if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"') return std::nullopt;
  const std::string_view body = quoted.substr(1, quoted.size() - 2);
  std::string out;
  std::size_t i = 0;
  while (i < body.size()) {
    const char ch = body[i];
    if (ch == '"') return std::nullopt;
    if (ch != '\\') {
      out.push_back(ch);
      ++i;
      continue;
    }
    // For `"\"` the body is a single backslash: the last quote was escaped, so nothing closes the
    // text.
    if (i + 1 == body.size()) return std::nullopt;
    const char kind = body[i + 1];
    i += 2;
    switch (kind) {
      case '"':
        out.push_back('"');
        break;
      case '\\':
        out.push_back('\\');
        break;
      case 'a':
        out.push_back('\a');
        break;
      case 'b':
        out.push_back('\b');
        break;
      case 'f':
        out.push_back('\f');
        break;
      case 'n':
        out.push_back('\n');
        break;
      case 'r':
        out.push_back('\r');
        break;
      case 't':
        out.push_back('\t');
        break;
      case 'v':
        out.push_back('\v');
        break;
      case 'x': {
        const auto byte = read_hex(body, i, 2);
        if (!byte) return std::nullopt;
        out.push_back(static_cast<char>(*byte));
        i += 2;
        break;
      }
      case 'u':
      case 'U': {
        const std::size_t digits = kind == 'u' ? 4 : 8;
        const auto c = read_hex(body, i, digits);
        // This check is also what keeps surrogates and too large values out of append_utf8().
        if (!c || (*c >= 0xd800 && *c <= 0xdfff) || *c > 0x10ffff) return std::nullopt;
        append_utf8(out, *c);
        i += digits;
        break;
      }
      default:
        return std::nullopt;
    }
  }
  return out;
}

// Random bytes with a bias towards what a decoder must tell apart: besides arbitrary bytes and
// ASCII, whole valid characters of every length, valid characters cut short, and lead bytes
// followed by continuation bytes that may or may not fit them. The engine's output is fixed by
// the standard for a given seed, and only its raw output is used, so the inputs are the same on
// every platform.
std::string random_input(std::mt19937& engine) {
  // `n` must not be zero. Each call advances the caller's engine, so adding, removing or
  // reordering a draw changes the inputs that follow.
  const auto below = [&engine](std::uint32_t n) -> std::uint32_t {
    return static_cast<std::uint32_t>(engine() % n);
  };
  const auto random_scalar = [&]() -> std::uint32_t {
    switch (below(3)) {
      case 0:
        return 0x80 + below(0x800 - 0x80);
      case 1: {
        // The range is shortened by the 0x800 surrogates, then values from 0xd800 up are moved
        // past them: 0xd7ff stays, 0xd800 becomes 0xe000 and the largest, 0xf7ff, becomes 0xffff.
        const std::uint32_t c = 0x800 + below(0x10000 - 0x800 - 0x800);
        return c < 0xd800 ? c : c + 0x800;  // skip the surrogates
      }
      default:
        return 0x10000 + below(0x110000 - 0x10000);
    }
  };
  std::string out;
  const std::uint32_t pieces = below(24);
  for (std::uint32_t p = 0; p < pieces; ++p) {
    switch (below(5)) {
      case 0:
        out.push_back(static_cast<char>(below(256)));
        break;
      case 1:
        out.push_back(static_cast<char>(below(128)));
        break;
      case 2:
        append_utf8(out, random_scalar());
        break;
      case 3: {
        std::string whole;
        append_utf8(whole, random_scalar());
        // Keeps 1 to size - 1 bytes, so the character is always incomplete. random_scalar() starts
        // at U+0080, so `whole` has at least two bytes and below() gets no zero.
        out.append(whole, 0, 1 + below(static_cast<std::uint32_t>(whole.size() - 1)));
        break;
      }
      default: {
        // Leads c0 to ff include ones that no valid text uses, and 0 to 3 continuation bytes
        // follow, so their count may be too small, right or too large.
        out.push_back(static_cast<char>(0xc0 + below(64)));
        for (std::uint32_t k = below(4); k > 0; --k) {
          out.push_back(static_cast<char>(0x80 + below(64)));
        }
        break;
      }
    }
  }
  return out;
}

std::string hex_bytes(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  for (const char ch : bytes) {
    // The cast keeps a byte such as e2 from being negative where char is signed, which would make
    // the index below negative.
    const auto b = static_cast<unsigned char>(ch);
    out += kDigits[b >> 4];
    out += kDigits[b & 0xf];
    out += ' ';
  }
  return out;
}

// unquote() must refuse these, or the round trip below could pass on text that breaks the quoting
// rules. The accepted example mixes the three numeric escapes with an escaped quote.
TEST(QuoteHelpers, UnquoteRejectsMalformedText) {
  for (const std::string_view bad : {"", "\"", "abc", "\"a\"b\"", "\"\\\"", "\"\\q\"", "\"\\x4\"",
                                     "\"\\x4G\"", "\"\\xAB\"", "\"\\ud800\"", "\"\\U00110000\""}) {
    EXPECT_FALSE(unquote(bad).has_value()) << bad;
  }
  EXPECT_EQ(unquote(R"("a\x00\u007f\U0001f600\"")"), "a\0\x7f\xf0\x9f\x98\x80\""s);
}

// The two lists meet at the edges of the allowed ranges: ed 9f bf passes and ed a0 80 does not.
TEST(QuoteHelpers, ValidatorFollowsTheWellFormedTable) {
  for (const std::string_view good :
       {"", "a", "\xc2\x80", "\xdf\xbf", "\xe0\xa0\x80", "\xed\x9f\xbf", "\xee\x80\x80",
        "\xf0\x90\x80\x80", "\xf4\x8f\xbf\xbf"}) {
    EXPECT_TRUE(is_valid_utf8(good)) << hex_bytes(good);
  }
  for (const std::string_view bad : {"\x80", "\xc1\xbf", "\xc2", "\xe0\x9f\xbf", "\xed\xa0\x80",
                                     "\xf0\x8f\xbf\xbf", "\xf4\x90\x80\x80", "\xf5\x80\x80\x80"}) {
    EXPECT_FALSE(is_valid_utf8(bad)) << hex_bytes(bad);
  }
}

TEST(QuoteProperty, RandomBytesGiveValidOneLineTextThatReadsBack) {
  // One engine serves all rounds, so a failing round is reproduced by running from the start, not
  // from its number alone.
  std::mt19937 engine(20240611);
  for (int round = 0; round < 20000; ++round) {
    const std::string input = random_input(engine);
    const std::string quoted = quote(input);
    SCOPED_TRACE("input bytes: " + hex_bytes(input));
    ASSERT_TRUE(is_valid_utf8(quoted)) << quoted;
    ASSERT_GE(quoted.size(), 2U);
    ASSERT_EQ(quoted.front(), '"');
    ASSERT_EQ(quoted.back(), '"');
    for (const char ch : quoted) {
      const auto b = static_cast<unsigned char>(ch);
      ASSERT_TRUE(b >= 0x20 && b != 0x7f) << quoted;
    }
    // An empty optional never equals a string, so text that unquote() refuses fails here just as
    // wrong bytes do.
    ASSERT_EQ(unquote(quoted), input) << quoted;
  }
}

}  // namespace
