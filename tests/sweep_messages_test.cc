// karvesto2inv-sweep's messages as a user meets them: the real binary, one line on standard error
// with the place of the fault, every text it was given shown quoted when it does not print as it
// is, and cut when long; nothing on standard output, status 2.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/case_name.h"
#include "tests/process.h"

#ifndef KARVESTO2INV_SWEEP_BINARY
#error "KARVESTO2INV_SWEEP_BINARY must name the sweep binary under test"
#endif

namespace {

const std::string kSweep = KARVESTO2INV_SWEEP_BINARY;

Process_result sweep(std::vector<std::string> args, std::optional<std::string> in = {}) {
  args.insert(args.begin(), "karvesto2inv-sweep");
  Process_options options;
  options.in = std::move(in);
  return run_program(kSweep, args, options);
}

// Whether `text` is one line ending in a line feed, with no other byte below 0x20 and no DEL.
bool one_clean_line(const std::string& text) {
  if (text.empty() || text.back() != '\n') return false;
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x20 || byte == 0x7f) return false;
  }
  return true;
}

std::string repeat(const std::string& text, std::size_t times) {
  std::string all;
  for (std::size_t i = 0; i < times; ++i) all.append(text);
  return all;
}

struct Message_case {
  std::vector<std::string> args;
  std::optional<std::string> in;  // standard input, for -in -
  std::string message;            // after "karvesto2inv-sweep: "
};
void PrintTo(const Message_case& c, std::ostream* os) {
  for (const std::string& arg : c.args) *os << " " << testing::PrintToString(arg.substr(0, 80));
}

class Messages : public testing::TestWithParam<Message_case> {};

TEST_P(Messages, OneCleanLineStatusTwoNothingWritten) {
  const Process_result run = sweep(GetParam().args, GetParam().in);
  EXPECT_EQ(run.err, "karvesto2inv-sweep: " + GetParam().message + "\n");
  EXPECT_TRUE(one_clean_line(run.err)) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.status, 2);
}

const std::string kLong(100000, '7');

const std::vector<Message_case> kEchoesMessages = {
    // Names that do not print as they are come quoted, on the message's one line.
    Message_case{{"-zz\nkarvesto2inv-sweep: fake second line"},
                 {},
                 "flag provided but not defined: \"-zz\\nkarvesto2inv-sweep: fake second line\""},
    Message_case{{"--\x1b[31mred"}, {}, "flag provided but not defined: \"-\\x1b[31mred\""},
    Message_case{{"---\x1b[31m"}, {}, "bad flag syntax: \"---\\x1b[31m\""},
    Message_case{{"-x"}, {}, "flag provided but not defined: -x"},
    Message_case{{"-in", "no\nsuch"}, {}, "cannot read \"no\\nsuch\": No such file or directory"},
    Message_case{{"-in", ""}, {}, "cannot read \"\": No such file or directory"},
    Message_case{{"-in", "/"}, {}, "cannot read /: Is a directory"},
    Message_case{{"-b", "1", "\x1b[2J"},
                 {},
                 "unexpected argument \"\\x1b[2J\": the sweep takes options only"},
    // Long texts cut, with their length.
    Message_case{{"-b", kLong},
                 {},
                 "invalid value \"" + std::string(64, '7') +
                     "\"... (100000 bytes) for flag -b: value out of range"},
    Message_case{
        {"-" + kLong},
        {},
        "flag provided but not defined: \"-" + std::string(63, '7') + "\"... (100001 bytes)"},
    Message_case{
        {"-in", kLong},
        {},
        "cannot read \"" + std::string(64, '7') + "\"... (100000 bytes): File name too long"},
    Message_case{{"-columns", "f," + kLong},
                 {},
                 "invalid value \"f," + std::string(62, '7') +
                     "\"... (100002 bytes) for flag "
                     "-columns: no column \"" +
                     std::string(64, '7') + "\"... (100000 bytes)"},
    // Cut on a whole character: 21 three-byte characters are 63 bytes.
    Message_case{
        {"-u", repeat("\xd0\xb6", 40)},
        {},
        "invalid value \"" + repeat("\xd0\xb6", 32) + "\"... (80 bytes) for flag -u: parse error"},
    Message_case{{"-u", repeat("\xe2\x82\xac", 30)},
                 {},
                 "invalid value \"" + repeat("\xe2\x82\xac", 21) +
                     "\"... (90 bytes) for flag -u: parse error"},
    // Cells: a bounded, quoted beginning and the length.
    Message_case{{"-in", "-"},
                 "f\n1" + std::string(3999, '0') + "x\n",
                 "<stdin>:2:1: invalid value \"1" + std::string(63, '0') +
                     "\"... (4001 bytes) for f: parse error"},
    Message_case{{"-in", "-"},
                 "f\n1" + std::string(10000, '0') + "\n",
                 "<stdin>:2:1: cell longer than 4096 bytes: \"1" + std::string(63, '0') + "\"..."},
    Message_case{{"-in", "-"},
                 "f\n\"\x1b]0;title\x07\"\n",
                 "<stdin>:2:1: invalid value \"\\x1b]0;title\\a\" for f: parse error"}};

INSTANTIATE_TEST_SUITE_P(Echoes, Messages, testing::ValuesIn(kEchoesMessages),
                         Case_names(kEchoesMessages, [](const Message_case& c) {
                           Case_pieces pieces(c.args.begin(), c.args.end());
                           if (c.in) pieces.push_back(*c.in);
                           return pieces;
                         }));

const std::vector<Message_case> kPlacesMessages = {
    // The column is the first byte of the cell in which the fault was found.
    Message_case{{"-in", "-"}, "f,a\n24,1\"0\n", "<stdin>:2:4: quote inside an unquoted cell"},
    Message_case{{"-in", "-"}, "f,a\n\"24\"x,1\n", "<stdin>:2:1: text after the closing quote"},
    Message_case{{"-in", "-"}, "f,a\n24,1\r", "<stdin>:2:4: carriage return without line feed"},
    Message_case{{"-in", "-"}, "f,a\n1,2\n3\n", "<stdin>:3:2: 1 cell, the header has 2"},
    Message_case{{"-in", "-"}, "f,a\n1,2,3\n", "<stdin>:2:5: at least 3 cells, the header has 2"},
    Message_case{{"-in", "-"}, "f,a\n1,2\n\n3,4\n", "<stdin>:3:1: 1 cell, the header has 2"},
    Message_case{
        {"-in", "-"}, "u" + repeat(",u", 30000) + "\n", "<stdin>:1:3: input \"u\" named twice"},
    // A stream refused at its first design writes nothing, not even the header.
    Message_case{{"-in", "-"},
                 "u\n" + repeat("u\n", 30000),
                 "<stdin>:2:1: invalid value \"u\" for u: parse error"},
    // A valid range whose span passes 128 bits is no error; one that needs 39 digits is.
    Message_case{{"-u", "1:2:1e-38"},
                 {},
                 "invalid value \"1:2:1e-38\" for flag -u: FROM needs 39 digits to 10^-38, the "
                 "last decimal of STEP; a range is exact up to 38 digits"}};

INSTANTIATE_TEST_SUITE_P(Places, Messages, testing::ValuesIn(kPlacesMessages),
                         Case_names(kPlacesMessages, [](const Message_case& c) {
                           Case_pieces pieces(c.args.begin(), c.args.end());
                           if (c.in) pieces.push_back(*c.in);
                           return pieces;
                         }));

// The first repeated option is refused, worded as it is alone, wherever it comes: after every
// axis of the usage listing given once (each value an argument of its own), and with 40,000
// repeats after it that are never read.
TEST(Options, TheFirstRepeatIsRefusedDeepInALongList) {
  const Process_result help = sweep({"-h"});
  std::vector<std::string> axes;
  for (std::size_t at = 0; (at = help.err.find("\n  -", at)) != std::string::npos; ++at) {
    const std::size_t blank = help.err.find(' ', at + 3);
    if (help.err.compare(blank, 8, " VALUES\n") == 0)
      axes.push_back(help.err.substr(at + 3, blank - at - 3));
  }
  ASSERT_GE(axes.size(), 10u) << help.err;
  std::vector<std::string> args;
  for (const std::string& axis : axes) {
    args.push_back(axis);
    args.push_back("1");
  }
  const Process_result given = sweep(args);  // every axis once: read, no repeat
  EXPECT_EQ(given.err.find("more than once"), std::string::npos) << given.err;

  for (const std::string& again : {axes.front(), axes.back(), std::string("-f")}) {
    std::vector<std::string> deep = args;
    deep.push_back(again + "=2");
    deep.insert(deep.end(), 40000, "-f=1");
    const Process_result run = sweep(deep);
    EXPECT_EQ(run.err, "karvesto2inv-sweep: flag provided more than once: " + again + "\n");
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.status, 2);
  }
  // A long list that starts with its repeat: the second argument is refused.
  const Process_result first = sweep(std::vector<std::string>(40000, "-f=1"));
  EXPECT_EQ(first.err, "karvesto2inv-sweep: flag provided more than once: -f\n");
  EXPECT_EQ(first.status, 2);
}

TEST(Designs, AFinalEmptyLineIsNoDesign) {
  for (const std::string in : {"f,a\n1,2\n\n", "f,a\r\n1,2\r\n\r\n", "f,a\n1,2\n\n\n"}) {
    const Process_result run = sweep({"-in", "-", "-columns", "f,a"}, in);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "f,a\n1,2\n");
    EXPECT_EQ(run.status, 0);
  }
}

TEST(Ranges, ASpanBeyond128BitsIsExact) {
  const Process_result run =
      sweep({"-u",
             "-90000000000000000000000000000000000001:90000000000000000000000000000000000001:"
             "10000000000000000000000000000000000000",
             "-columns", "u"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  std::string want = "u\n";
  // -9e37-1 + k·1e37: -9e+37 ... -1e+37, then -1, then 1e+37 ... 9e+37 as binary64.
  for (int k = -9; k <= 9; ++k) {
    want += k == 0 ? "-1\n" : (k < 0 ? "-" : "") + std::to_string(k < 0 ? -k : k) + "e+37\n";
  }
  EXPECT_EQ(run.out, want);
}

}  // namespace
