// The parser on argument lists: each list with the outcome it must give.
#include "console/command_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/usage.h"
#include "model/table_column.h"
#include "report/format_number.h"
#include "tests/case_name.h"

using karvesto::Input;
using karvesto::kInputCount;
using karvesto::kInputs;
using karvesto::row_named;

namespace {

// Both positions are found by name while compiling, so reordering kInputs does not break the
// checks. The static_assert below requires each to be less than kInputCount, because they index
// kInputs and line.values without a further check.
constexpr std::size_t kB = row_named(kInputs, "b");
constexpr std::size_t kU = row_named(kInputs, "u");
static_assert(kB < kInputCount && kU < kInputCount);

// One argument list and what it must give. The expected b, u, doc and leftovers count only in rows
// whose outcome is ok. In error and help rows they are fillers that no check reads.
struct Case {
  std::vector<const char*> args;
  Scan::Outcome outcome;
  std::string message;         // for errors
  std::optional<double> b, u;  // expected values; nullopt: the default
  std::string doc;
  std::vector<std::string> leftovers;
};

// GoogleTest finds this overload by the argument's type and prints the case with it when a check
// fails. The brackets keep an empty argument visible: {"-doc", ""} prints as " [-doc] []".
void PrintTo(const Case& c, std::ostream* os) {
  for (const char* arg : c.args) *os << " [" << arg << "]";
}

// The instantiation's prefix makes this suite "ArgumentLists/Parse", so the plain TEST(Parse, ...)
// cases further down form a suite of their own and do not clash with it.
class Parse : public testing::TestWithParam<Case> {};

TEST_P(Parse, GivesTheOutcome) {
  const Case& c = GetParam();
  // The message is compared before the early return, so it is checked for every outcome: ok and
  // help rows must expect an empty one.
  const Command_line line = parse_command_line(Text_list(c.args));
  ASSERT_EQ(line.scan.outcome, c.outcome);
  EXPECT_EQ(line.scan.error.message, c.message);
  if (c.outcome != Scan::Outcome::ok) return;
  // An expected value left out is compared with the default in kInputs, so a row also fails when
  // parsing one option disturbs the other. The comparison is exact, which suits the small whole
  // numbers in the table.
  EXPECT_EQ(line.values[kB], c.b.value_or(kInputs[kB].value));
  EXPECT_EQ(line.values[kU], c.u.value_or(kInputs[kU].value));
  EXPECT_EQ(line.doc, c.doc);
  // The leftovers are copied into strings so that their text is compared, in order.
  EXPECT_EQ(std::vector<std::string>(line.scan.leftovers.begin(), line.scan.leftovers.end()),
            c.leftovers);
}

using O = Scan::Outcome;
const std::nullopt_t none = std::nullopt;

// Rows go from accepted lists to help requests to errors. Options end at the first argument that
// is not one ("x", "-" or an empty one), which stays in the leftovers; a "--" also ends them but
// is dropped, so {"--", "--"} leaves one "--". Messages name a flag with one dash however it was
// written ("--x=1" gives "-x"), while a syntax error quotes the whole argument.
const std::vector<Case> kArgumentListsParse = {
    Case{{}, O::ok, "", none, none, "", {}}, Case{{"-b=4000"}, O::ok, "", 4000, none, "", {}},
    Case{{"-b", "4000"}, O::ok, "", 4000, none, "", {}},
    Case{{"--b=4000"}, O::ok, "", 4000, none, "", {}},
    Case{{"--b", "4000"}, O::ok, "", 4000, none, "", {}},
    Case{{"-b=1", "-b=2"}, O::ok, "", 2, none, "", {}},
    Case{{"-b", "-5"}, O::ok, "", -5, none, "", {}},
    Case{{"-b", "1", "-u=2"}, O::ok, "", 1, 2, "", {}},
    Case{{"x", "-b", "1"}, O::ok, "", none, none, "", {"x", "-b", "1"}},
    Case{{"-b", "1", "--", "-u", "2"}, O::ok, "", 1, none, "", {"-u", "2"}},
    Case{{"-", "-b", "1"}, O::ok, "", none, none, "", {"-", "-b", "1"}},
    Case{{"", "-b", "1"}, O::ok, "", none, none, "", {"", "-b", "1"}},
    Case{{"--"}, O::ok, "", none, none, "", {}},
    Case{{"--", "--"}, O::ok, "", none, none, "", {"--"}},
    Case{{"-doc", "?"}, O::ok, "", none, none, "?", {}},
    Case{{"-doc=a=b"}, O::ok, "", none, none, "a=b", {}},
    Case{{"-doc", "--"}, O::ok, "", none, none, "--", {}},
    Case{{"-doc", ""}, O::ok, "", none, none, "", {}},
    Case{{"-doc", "?", "-doc", "no"}, O::ok, "", none, none, "no", {}},
    Case{{"-h"}, O::help_request, "", none, none, "", {}},
    Case{{"-help"}, O::help_request, "", none, none, "", {}},
    Case{{"--h"}, O::help_request, "", none, none, "", {}},
    Case{{"--help"}, O::help_request, "", none, none, "", {}},
    Case{{"-h=1"}, O::help_request, "", none, none, "", {}},
    Case{{"-doc", "?", "-h"}, O::help_request, "", none, none, "", {}},
    Case{{"-H"}, O::error, "flag provided but not defined: -H", none, none, "", {}},
    Case{{"-Help"}, O::error, "flag provided but not defined: -Help", none, none, "", {}},
    Case{{"-5"}, O::error, "flag provided but not defined: -5", none, none, "", {}},
    Case{{"-b5"}, O::error, "flag provided but not defined: -b5", none, none, "", {}},
    Case{{"-B=1"}, O::error, "flag provided but not defined: -B", none, none, "", {}},
    Case{{"--x=1"}, O::error, "flag provided but not defined: -x", none, none, "", {}},
    Case{{"-doc", "?", "-x"}, O::error, "flag provided but not defined: -x", none, none, "", {}},
    Case{{"-b"}, O::error, "flag needs an argument: -b", none, none, "", {}},
    Case{{"-doc"}, O::error, "flag needs an argument: -doc", none, none, "", {}},
    Case{{"---b"}, O::error, "bad flag syntax: ---b", none, none, "", {}},
    Case{{"-=1"}, O::error, "bad flag syntax: -=1", none, none, "", {}},
    Case{{"--=1"}, O::error, "bad flag syntax: --=1", none, none, "", {}},
    Case{{"---"}, O::error, "bad flag syntax: ---", none, none, "", {}},
    Case{{"-b="}, O::error, "invalid value \"\" for flag -b: parse error", none, none, "", {}},
    Case{{"-b", "--"},
         O::error,
         "invalid value \"--\" for flag -b: parse error",
         none,
         none,
         "",
         {}},
    Case{{"--u=1e400"},
         O::error,
         "invalid value \"1e400\" for flag -u: value out of range",
         none,
         none,
         "",
         {}},
    // The first error ends parsing: later arguments are not examined.
    Case{{"-b=x", "-nope"},
         O::error,
         "invalid value \"x\" for flag -b: parse error",
         none,
         none,
         "",
         {}}};

// The name generator keeps a pointer to the table, so the table must have static storage. The four
// ways to write 4000 all spell b_4000, so each gets b_4000_ and six digits of its own hash. The
// lists made only of dashes all spell x and are told apart in the same way.
INSTANTIATE_TEST_SUITE_P(ArgumentLists, Parse, testing::ValuesIn(kArgumentListsParse),
                         Case_names(kArgumentListsParse, [](const Case& c) {
                           // The pieces are views of the string literals in the table, so they
                           // stay valid after the lambda returns.
                           return Case_pieces(c.args.begin(), c.args.end());
                         }));

// The outcome is the telling check, since doc is empty by default too: "-doc" alone is refused as
// lacking an argument, while "-doc=" supplies an empty one.
TEST(Parse, AnEmptyValueAfterEqualsIsAValueNotAMissingOne) {
  const char* const args[] = {"-doc="};
  const Command_line line = parse_command_line(Text_list(args));
  EXPECT_EQ(line.scan.outcome, Scan::Outcome::ok);
  EXPECT_EQ(line.doc, "");
}

// Each input gets a number of its own, its position plus 100: the first is set to 100, the second
// to 101. An option wired to another input's place would therefore show up as a wrong number in at
// least one position.
TEST(Parse, EveryNumericOptionReachesItsOwnValue) {
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < kInputCount; ++i) {
    texts.push_back("-" + std::string(kInputs[i].name) + "=" + std::to_string(i + 100));
  }
  // The pointers are taken only after texts has stopped growing. Growth moves the strings, and a
  // short string may keep its characters inside itself, so pointers taken in the first loop could
  // dangle.
  std::vector<const char*> args;
  for (const std::string& text : texts) args.push_back(text.c_str());
  const Command_line line = parse_command_line(Text_list(args));
  ASSERT_EQ(line.scan.outcome, Scan::Outcome::ok);
  for (std::size_t i = 0; i < kInputCount; ++i) EXPECT_EQ(line.values[i], double(i + 100));
}

TEST(Usage, ListsEveryOptionSortedWithItsDefault) {
  const std::string listing = usage_listing("prog");
  // The cut includes the line break. If there were none, npos + 1 would wrap to 0 and the empty
  // piece would fail the comparison.
  EXPECT_EQ(listing.substr(0, listing.find('\n') + 1), "Usage of prog:\n");
  EXPECT_EQ(usage_listing("").substr(0, 10), "Usage of :");
  EXPECT_NE(listing.find("  -a float\n    \tсечение сердечника, см2 (default 0.5625)\n"),
            std::string::npos);
  EXPECT_NE(listing.find("  -doc string\n    \tинформация\n"), std::string::npos);
  EXPECT_NE(listing.find("  -f float\n    \tчастота, Гц (default 1e+06)\n"), std::string::npos);
  // Every input of the table and the help switch, each once, sorted byte-wise by name.
  std::vector<std::string> names, expected = {"doc"};
  // Each match is a line break, two spaces and a dash, four characters in all, so the name starts
  // at at + 4 and runs to the next space. The header's line break lets the first option match.
  // Reading up to a space relies on a word such as "float" following the name on each option's
  // line.
  for (std::size_t at = listing.find("\n  -"); at != std::string::npos;
       at = listing.find("\n  -", at + 1)) {
    names.push_back(listing.substr(at + 4, listing.find(' ', at + 4) - (at + 4)));
  }
  // A default of zero is not shown.
  for (const Input& input : kInputs) {
    expected.emplace_back(input.name);
    // The string copies the digits out of the temporary that format_number returns, which is gone
    // after this statement.
    const std::string value(format_number(input.value).view());
    // The closing line break is part of the searched text, so a zero input must end right after
    // its usage text, and no other default can be followed by anything more.
    EXPECT_NE(listing.find("  -" + expected.back() + " float\n    \t" + std::string(input.usage) +
                           (value == "0" ? "" : " (default " + value + ")") + "\n"),
              std::string::npos)
        << input.name;
  }
  // Only the expected names are sorted. The names from the listing keep their order, so the
  // comparison catches a wrong order as well as a missing, extra or repeated option.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(names, expected);
  // The usage text of icm ends in the Cyrillic А, its echo label in the Latin A.
  EXPECT_NE(listing.find("ток коллектора максимальный, \xD0\x90 (default 3)"), std::string::npos);
}

// The match is exact: doubling, a space on either side, the capital Cyrillic letter and the Latin
// "t" are all refused.
TEST(HelpSwitch, TriggersOnExactlyTheTwoTexts) {
  EXPECT_TRUE(is_help_switch("?"));
  EXPECT_TRUE(is_help_switch("\xD1\x82"));  // т
  for (const char* other : {"", "??", " ?", "? ", "\xD0\xA2" /* Т */, "t", "help"}) {
    EXPECT_FALSE(is_help_switch(other)) << other;
  }
  // The length is pinned, so an edit that makes the help text longer or shorter must change this
  // number too.
  EXPECT_EQ(kHelpText.size(), 377u);
}

}  // namespace

namespace {

TEST(Parse, AMebibyteInvalidValueIsQuotedWhole) {
  std::string value;
  std::string quoted = "\"";
  // Each round adds three bytes to the value and seven characters to its quoted form, since the
  // byte 0xff becomes \xff and the quote mark gains a backslash. The loop ends after 349526
  // rounds, at 1048578 bytes, the first multiple of three not below 1048576.
  while (value.size() < (1u << 20)) {
    value += "\xff\"x";
    quoted += "\\xff\\\"x";
  }
  quoted += "\"";
  // The pointer is taken after the loop, because appending may move the string's buffer.
  const char* const args[] = {"--icm", value.c_str()};
  const Command_line line = parse_command_line(Text_list(args));
  EXPECT_EQ(line.scan.outcome, Scan::Outcome::error);
  EXPECT_EQ(line.scan.error.message, "invalid value " + quoted + " for flag -icm: parse error");
}

}  // namespace

namespace {

// ---- The error's code and the option it concerns ----

struct Code_case {
  std::vector<const char*> args;
  Error_code code;
  std::optional<std::string_view> concerns;  // the option's name; none for no option
};
void PrintTo(const Code_case& c, std::ostream* os) {
  for (const char* arg : c.args) *os << " [" << arg << "]";
}

class Codes : public testing::TestWithParam<Code_case> {};

// The error must convert to true exactly when its code is not none, and a help request counts as
// no error. The ASSERT on has_value guards the dereference below it, where the option concerned is
// a position in kOptionNames.
TEST_P(Codes, NameTheFaultAndItsOption) {
  const Code_case& c = GetParam();
  const Command_line line = parse_command_line(Text_list(c.args));
  EXPECT_EQ(line.scan.error.code, c.code);
  EXPECT_EQ(static_cast<bool>(line.scan.error), c.code != Error_code::none);
  ASSERT_EQ(line.scan.concerns.has_value(), c.concerns.has_value());
  if (c.concerns) {
    EXPECT_EQ(kOptionNames[*line.scan.concerns].name, *c.concerns);
  }
}

// In the rows starting with "-u", "1" a good option comes first, which shows that the option
// reported is the failing one and not the first. Unknown names and malformed flags match no
// option, so they concern none.
const std::vector<Code_case> kArgumentListsCodes = {
    Code_case{{"-b", "1", "x"}, Error_code::none, std::nullopt},
    Code_case{{"-h"}, Error_code::none, std::nullopt},
    Code_case{{"-b=x"}, Error_code::number_syntax, "b"},
    Code_case{{"-u", "1", "-ibm=1e999"}, Error_code::out_of_range, "ibm"},
    Code_case{{"-doc"}, Error_code::missing_value, "doc"},
    Code_case{{"-u", "1", "-f"}, Error_code::missing_value, "f"},
    Code_case{{"-zz=1"}, Error_code::unknown_option, std::nullopt},
    Code_case{{"---b"}, Error_code::bad_option_syntax, std::nullopt},
    Code_case{{"-=1"}, Error_code::bad_option_syntax, std::nullopt}};

INSTANTIATE_TEST_SUITE_P(ArgumentLists, Codes, testing::ValuesIn(kArgumentListsCodes),
                         Case_names(kArgumentListsCodes, [](const Code_case& c) {
                           // No two rows here spell alike, so none gets a hash: "---b" is named b,
                           // and "-=1" becomes n1 because a name may not start with a digit.
                           return Case_pieces(c.args.begin(), c.args.end());
                         }));

// ---- An option table of its own: what follows from its rows ----

struct Toy {
  // This is a view and not a copy, so the text given to set_text must outlive the Toy.
  std::string_view text;
  bool flag = false;
  std::vector<std::size_t> inputs;
};
// A setter accepts by returning an empty Error. The text of any other Error ends up after the
// colon in the message, as the "-b", "bad" row below shows.
Error set_toy_input(std::size_t input, std::string_view value, Toy& toy) {
  if (value == "bad") return Error("not this one");
  toy.inputs.push_back(input);
  return {};
}
Error set_text(std::string_view value, Toy& toy) {
  toy.text = value;
  return {};
}
Error set_flag(std::string_view, Toy& toy) {
  toy.flag = true;
  return {};
}

// A switch between two value options, so that no rule of "switches last" can hold.
constexpr Option_table<Toy, 3> kToy = {
    "V",
    set_toy_input,
    {{
        {"zeta", "Z", "last by name", "последний", number_default(1e21), false, set_text},
        {"flag", "", "a switch", "переключатель", no_default(), true, set_flag},
        {"alpha", "A", "first by name", "первый", text_default("x y"), false, set_text},
    }},
};

// The names list the rows of kInputs first and then the table's own three, hence kInputCount + 3
// entries with kInputs[0] in front. index_of gives positions in this joined list, not in the
// table's own rows.
TEST(OptionTable, ItsNamesTellTheScannerWhichAreSwitches) {
  constexpr auto names = kToy.names();
  static_assert(names.size() == kInputCount + 3);
  EXPECT_EQ(names[0].name, kInputs[0].name);
  EXPECT_FALSE(names[0].is_switch);
  EXPECT_EQ(names[kToy.index_of("flag")].name, "flag");
  EXPECT_TRUE(names[kToy.index_of("flag")].is_switch);
  EXPECT_FALSE(names[kToy.index_of("alpha")].is_switch);
}

// Each value the scanner reads names the argument that holds it, "=value" or the next argument,
// an empty one and one after a switch included, also far down a long list.
TEST(FlagScanner, EachValueNamesTheArgumentHoldingIt) {
  static constexpr auto kNames = kToy.names();
  std::vector<const char*> args = {"-zeta=1", "-flag", "-alpha", "", "--zeta", "-flag", "-b="};
  // "-zeta=1" holds its own value at 0, "-flag" has none, "-alpha" takes the empty argument at 3,
  // "--zeta" takes "-flag" at 5 as plain text, and "-b=" holds an empty value at 6.
  std::vector<std::size_t> holders = {0, 3, 5, 6};
  for (std::size_t i = 0; i < 20000; ++i) {
    args.push_back("-alpha");
    args.push_back("a");
    holders.push_back(args.size() - 1);
  }
  args.push_back("-zeta=last");
  holders.push_back(args.size() - 1);
  args.push_back("x");

  Flag_scanner scanner(Text_list(args), kNames);
  std::vector<std::size_t> read;
  for (Flag flag = scanner.next(); flag.kind == Flag::Kind::option; flag = scanner.next()) {
    if (!flag.has_value) continue;
    ASSERT_LT(flag.argument, args.size());
    const std::string_view holder = args[flag.argument];
    // The value must lie inside its argument and finish exactly where the argument does, which
    // fits both a whole argument and the part after "=". Comparing addresses tells which argument
    // an empty value came from, which comparing text could not.
    EXPECT_GE(flag.value.data(), holder.data());
    EXPECT_EQ(flag.value.data() + flag.value.size(), holder.data() + holder.size());
    read.push_back(flag.argument);
  }
  EXPECT_EQ(read, holders);
  EXPECT_EQ(scanner.leftovers().size(), 1u);
}

struct Toy_case {
  std::vector<const char*> args;
  // When true, a repeated option is refused; when false, the later value wins.
  bool once;
  std::string message;  // empty: accepted
  std::string_view text;
  bool flag;
};
void PrintTo(const Toy_case& c, std::ostream* os) {
  for (const char* arg : c.args) *os << " [" << arg << "]";
}

class ToyScan : public testing::TestWithParam<Toy_case> {};

TEST_P(ToyScan, StoresThroughTheSettersOrRefuses) {
  const Toy_case& c = GetParam();
  Toy toy;
  const Scan scan = scan_table<kToy>(Text_list(c.args), toy, Scan_rules{c.once, nullptr, nullptr});
  EXPECT_EQ(scan.error.message, c.message);
  // For a refused list only the message is compared, so the text and flag of such rows are
  // fillers.
  if (!c.message.empty()) return;
  EXPECT_EQ(toy.text, c.text);
  EXPECT_EQ(toy.flag, c.flag);
}

const std::vector<Toy_case> kArgumentListsToyScan = {
    // A switch takes no value: the next argument stays an option, or a leftover.
    Toy_case{{"-flag", "-zeta", "z"}, true, "", "z", true},
    Toy_case{{"-zeta", "z", "--flag"}, true, "", "z", true},
    Toy_case{{"-flag=", "-zeta", "z"},
             true,
             "invalid value \"\" for flag -flag: a switch takes no value",
             {},
             false},
    Toy_case{{"-flag=1"},
             false,
             "invalid value \"1\" for flag -flag: a switch takes no value",
             {},
             false},
    // A value option takes the next argument whatever it holds.
    Toy_case{{"-alpha", "-flag"}, true, "", "-flag", false},
    Toy_case{{"-alpha"}, true, "flag needs an argument: -alpha", {}, false},
    // Once, or the later value.
    Toy_case{{"-alpha=1", "-alpha=2"}, false, "", "2", false},
    Toy_case{{"-alpha=1", "-alpha=2"}, true, "flag provided more than once: -alpha", {}, false},
    // A setter's reason becomes the message about the value.
    Toy_case{{"-b", "bad"}, true, "invalid value \"bad\" for flag -b: not this one", {}, false}};

INSTANTIATE_TEST_SUITE_P(ArgumentLists, ToyScan, testing::ValuesIn(kArgumentListsToyScan),
                         Case_names(kArgumentListsToyScan, [](const Toy_case& c) {
                           Case_pieces pieces(c.args.begin(), c.args.end());
                           // Two rows share the arguments "-alpha=1", "-alpha=2" and differ only
                           // in this rule. Without the extra piece their content, and so even
                           // their hashes, would be equal, and GoogleTest does not accept
                           // duplicate names.
                           pieces.push_back(c.once ? "once" : "repeatable");
                           return pieces;
                         }));

TEST(OptionTable, ItsUsageListingIsSortedWithDefaultsFormattedFromTheConstants) {
  const std::string en = table_usage_lines(kToy, Usage_language::en);
  const std::string ru = table_usage_lines(kToy, Usage_language::ru);
  EXPECT_NE(en.find("  -alpha A\n    \tfirst by name (default x y)\n"), std::string::npos) << en;
  EXPECT_NE(en.find("  -flag\n    \ta switch\n"), std::string::npos) << en;
  EXPECT_NE(en.find("  -zeta Z\n    \tlast by name (default 1e+21)\n"), std::string::npos) << en;
  EXPECT_NE(ru.find("  -zeta Z\n    \tпоследний (default 1e+21)\n"), std::string::npos) << ru;
  // The table declares zeta first and alpha last, so these two checks show that its own rows are
  // sorted in among the inputs and not listed before or after them.
  EXPECT_LT(en.find("  -alpha"), en.find("  -b V"));
  EXPECT_LT(en.find("  -u3 V"), en.find("  -zeta"));
}

}  // namespace

namespace {

// A table that could not be read as declared is refused while compiling.
constexpr Option<Toy> kFlagRow = {"flag", "", "", "", no_default(), true, set_flag};
constexpr Option<Toy> kTextRow = {"text", "T", "", "", no_default(), false, set_text};
// The same kind of row passes here, so each refusal below comes from the one thing it changes. A
// value option must name its argument and a switch must name none; a name may not repeat, belong
// to an input or be that of the help request.
static_assert(Option_table<Toy, 2>{"V", set_toy_input, {{kFlagRow, kTextRow}}}.sound());
static_assert(!Option_table<Toy, 2>{"V", set_toy_input, {{kFlagRow, kFlagRow}}}.sound());  // twice
static_assert(!Option_table<Toy, 1>{"V", set_toy_input, {{{"b", "B", "", "", {}, false, set_text}}}}
                   .sound());  // an input's
static_assert(!Option_table<Toy, 1>{
    "V", set_toy_input, {{{"help", "", "", "", {}, true, set_flag}}}}
                   .sound());  // the help request
static_assert(!Option_table<Toy, 1>{"V", set_toy_input, {{{"x", "", "", "", {}, false, set_text}}}}
                   .sound());  // a switch unsaid
static_assert(!Option_table<Toy, 1>{"V", set_toy_input, {{{"x", "X", "", "", {}, true, set_flag}}}}
                   .sound());  // a switch's argument

}  // namespace
