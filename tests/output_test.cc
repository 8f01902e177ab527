// What a user sees: the real binary run with argument lists, both streams and the exit status.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "tests/case_name.h"
#include "tests/process.h"

namespace {

// Runs the built binary as a child process with chosen arguments and compares its standard output,
// standard error and exit status or signal with expected text. That text comes from test data
// files, often the default report with one line swapped by with_line, so a change in the default
// report carries over to many tests. Parameterized suites build the argument list from kName plus
// a case's args, run it and check the result against the same case. The statuses in use are 0 for
// a report, note or listing, 2 for an option error and 1 for a write error.
void print_args(const std::vector<std::string>& args, std::ostream* os) {
  for (const std::string& arg : args) *os << " [" << arg << "]";
}

// Passed as argument zero. The usage listing's header repeats that argument as received, so this
// value has to agree with the header in usage_listing.txt.
const std::string kName = "karvesto2inv";

std::string default_report() { return read_test_data("default_report.txt"); }
std::string usage() { return read_test_data("usage_listing.txt"); }

// `text` up to and including its line `line` with its line feed.
std::string through_line(const std::string& text, const std::string& line) {
  // The added 2 counts the line feeds on both sides of the line. The line has to be present and
  // may not be the first of the text, as the search wants a line feed before it.
  return text.substr(0, text.find("\n" + line + "\n") + line.size() + 2);
}

// Replaces the one line that starts with `start` in `text` by `line`.
std::string with_line(std::string text, const std::string& start, const std::string& line) {
  // A start that follows no line feed gives npos + 1 = 0, so the first line is replaced instead.
  // The line feed that ends the replaced line stays in place.
  const std::size_t at = text.find("\n" + start) + 1;
  return text.replace(at, text.find('\n', at) - at, line);
}

TEST(Report, DefaultRunPrintsTheWholeReport) {
  const Process_result run = run_binary({kName});
  EXPECT_EQ(run.out, default_report());
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.status, 0);
}

// Here the argument vector lacks even the program name, and the run still has to give the full
// report with status 0.
TEST(Report, NoArgumentsAtAllIsTheDefaultRun) {
  Process_options options;
  options.no_arguments = true;
  const Process_result run = run_binary({}, options);
  EXPECT_EQ(run.out, default_report());
  EXPECT_EQ(run.status, 0);
}

TEST(Report, LeftoverArgumentsAreEchoedInTheHeader) {
  // The first leftover, x, ends option reading, so the later -u is echoed and not taken as an
  // option. The empty argument shows as two blanks in a row. The rest equals the default report,
  // so 3800 must print as the default for -b does.
  const Process_result run = run_binary({kName, "-b", "3800", "x", "-u", "", "y z"});
  EXPECT_EQ(run.out, with_line(default_report(), "[]", "[x -u  y z]"));
  EXPECT_EQ(run.status, 0);
}

// The supply check is strict: 30 passes here, while 40 fails in the LimitCheck cases.
TEST(Report, SupplyEqualToTheLimitPasses) {
  const Process_result run = run_binary({kName, "-u=30"});
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("   30 напряжение питания, В\n"), std::string::npos);
  // A report cut short by a limit check also ends with status 0, so only this closing line shows
  // that the calculation ran to its end.
  EXPECT_NE(run.out.find("\nТюв -- расчет окончен \n\n"), std::string::npos);
}

// A limit check ends the report after the transformer section's lines: up to their heading the
// output is the default report with one echo line changed; then come the power lines, with the
// texts of the default report's, and the check's line.
struct Limit_case {
  std::vector<std::string> args;
  std::string expected;               // the expected output, a file of tests/data
  // The start keeps the blank after the number, so "   3 " cannot match a line that begins with "
  // 30 ".
  std::string echo_start, echo_line;  // the echo line the option changes
  std::string check_line;             // the last line
};
void PrintTo(const Limit_case& c, std::ostream* os) { print_args(c.args, os); }

// The lines of `text`, each without its line feed.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  // The text has to end with a line feed: without one, npos + 1 would send start back to 0 and the
  // loop would never end. Empty text gives no lines.
  for (std::size_t start = 0; start < text.size(); start = text.find('\n', start) + 1) {
    lines.push_back(text.substr(start, text.find('\n', start) - start));
  }
  return lines;
}

// `line` after its first blank: the text beside the number.
std::string text_of(const std::string& line) { return line.substr(line.find(' ') + 1); }

class LimitCheck : public testing::TestWithParam<Limit_case> {};

TEST_P(LimitCheck, StopsAfterThePowerLines) {
  const Limit_case& c = GetParam();
  std::vector<std::string> args = {kName};
  args.insert(args.end(), c.args.begin(), c.args.end());
  const Process_result run = run_binary(args);
  // The file fixes the exact output; the steps below then tie the same output to the default
  // report, so a wrong expected file does not pass unnoticed.
  EXPECT_EQ(run.out, read_test_data(c.expected));
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.status, 0);

  const std::string heading = "Выходные данные трансформатора:";
  const std::string head =
      through_line(with_line(default_report(), c.echo_start, c.echo_line), heading);
  // Stops the test on a mismatch, because the substr below throws when the output is shorter than
  // head.
  ASSERT_EQ(run.out.substr(0, head.size()), head);
  const std::vector<std::string> tail = lines_of(run.out.substr(head.size()));
  // The default report's lines after the same heading, which serve as the model for the power
  // lines.
  const std::vector<std::string> full =
      lines_of(default_report().substr(through_line(default_report(), heading).size()));
  // At least one power line has to come before the check's line, or the loop below would compare
  // nothing.
  ASSERT_GE(tail.size(), 2u);
  EXPECT_EQ(tail.back(), c.check_line);
  // The last line is the check's and is left out. Only the text after the first blank is compared,
  // since the changed option may change the numbers.
  for (std::size_t i = 0; i + 1 < tail.size(); ++i)
    EXPECT_EQ(text_of(tail[i]), text_of(full.at(i))) << i;
}

// With -u at 40 the supply exceeds the transistor's voltage limit. With --icm at 2 the primary
// current of about 2.073 exceeds the limit, whereas the default of 3 lets it pass.
const std::vector<Limit_case> kChecksLimitCheck = {
    Limit_case{{"-u", "40"},
               "supply_check_report.txt",
               "   15 ",
               "   40 напряжение питания, В",
               "  !!! max напряжение транзистора < питания:  40"},
    Limit_case{{"--icm=2"},
               "current_check_report.txt",
               "   3 ",
               "   2 ток коллектора максимальный, A",
               "  !!! max ток коллектора < тока первичной обмотки:  2.0732142857142857"},
    // Half the supply equals the saturation drop: the primary sees 0 V, its current
    // is +Inf.
    Limit_case{{"-u=1"},
               "zero_primary_report.txt",
               "   15 ",
               "   1 напряжение питания, В",
               "  !!! max ток коллектора < тока первичной обмотки:  +Inf"}};

INSTANTIATE_TEST_SUITE_P(Checks, LimitCheck, testing::ValuesIn(kChecksLimitCheck),
                         Case_names(kChecksLimitCheck, [](const Limit_case& c) {
                           return Case_pieces(c.args.begin(), c.args.end());
                         }));

// A comparison with NaN is false, so neither "limit < value" check fires and the report runs to
// its end.
TEST(Report, NaNPassesBothChecks) {
  const Process_result run = run_binary({kName, "-u=nan"});
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("NaN А -- ток первичной обмотки\n"), std::string::npos);
  EXPECT_NE(run.out.find("\nТюв -- расчет окончен \n\n"), std::string::npos);
}

// A zero gain makes the control current infinite and the base network's resistors zero.
TEST(Report, ZeroGainGivesInfiniteControlCurrent) {
  const Process_result run = run_binary({kName, "-h21e", "0"});
  EXPECT_EQ(run.out, read_test_data("zero_gain_report.txt"));
  EXPECT_EQ(run.status, 0);
  // These lines are already part of the output compared above; listing them pins the infinite and
  // zero results independently of the data file.
  for (const char* line :
       {"\n   0 коэффициент усиления транзистора\n", "\n+Inf А -- ток управляющей обмотки\n",
        "\n диаметр проводов обмоток, мм:\n упр.= +Inf\n",
        "\n0 Ом -- сопротивление база-эмиттер ( R2, R3 )\n",
        "\n0 Ом -- сопротивление база-коллектор ( R1, R4 )\n",
        "\n+Inf нФ -- емкость конденсатора база-коллектор ( С1 ), не более\n"}) {
    EXPECT_NE(run.out.find(line), std::string::npos) << line;
  }
}

// ---- The help switch and the help request -------------------------------------------------

TEST(Help, SwitchPrintsTheNoteOnTheCircuit) {
  // The first element spells out its type because the loop cannot deduce one from nested braces
  // alone. The last list gives the switch twice: the later value counts.
  for (const std::vector<std::string>& args : {std::vector<std::string>{kName, "-doc", "?"},
                                               {kName, "-doc=т"},
                                               {kName, "--doc", "?"},
                                               {kName, "-doc=x", "-doc=?"}}) {
    SCOPED_TRACE(args.back());
    const Process_result run = run_binary(args);
    EXPECT_EQ(run.out, read_test_data("help_text.txt"));
    // The size is in bytes, so each Cyrillic letter counts as two in UTF-8.
    EXPECT_EQ(run.out.size(), 378u);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
  }
}

// The value has to match exactly: a capital letter, a doubled or blank-led question mark and an
// empty value all leave the report as it is. A later -doc also overrides an earlier one that asked
// for the note.
TEST(Help, OtherValuesOfTheSwitchLeaveTheReport) {
  for (const char* value : {"Т", "??", "", " ?", "yes"}) {
    SCOPED_TRACE(value);
    const Process_result run = run_binary({kName, std::string("-doc=") + value});
    EXPECT_EQ(run.out, default_report());
    EXPECT_EQ(run.status, 0);
  }
  const Process_result replaced = run_binary({kName, "-doc", "?", "-doc", "no"});
  EXPECT_EQ(replaced.out, default_report());
}

// The help request wins over a -doc switch ahead of it, so the note must not be written before all
// arguments are read. The listing goes to standard error, yet the status is 0, unlike after an
// option error.
TEST(Help, RequestWritesTheUsageListingAlone) {
  for (const char* arg : {"-h", "-help", "--h", "--help", "-h=1"}) {
    SCOPED_TRACE(arg);
    const Process_result run = run_binary({kName, "-doc", "?", arg});
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, usage());
    EXPECT_EQ(run.status, 0);
  }
}

TEST(Help, UsageHeaderNamesTheProgramAsReceived) {
  // Neither the directory part nor the blank in the name is dropped or quoted in the header.
  const Process_result run = run_binary({"./bin/k2i x", "-h"});
  EXPECT_EQ(run.err.substr(0, run.err.find('\n') + 1), "Usage of ./bin/k2i x:\n");
  Process_options options;
  options.no_arguments = true;
  // Without any argument the name is empty; the kernel may also supply "" itself.
  const Process_result nameless = run_binary({"", "-h"});
  EXPECT_EQ(nameless.err.substr(0, nameless.err.find('\n') + 1), "Usage of :\n");
}

// ---- Option errors ---------------------------------------------------------------------------

struct Error_case {
  std::vector<std::string> args;
  // The first line expected on standard error, without its line feed; the usage listing follows
  // it.
  std::string message;
};
void PrintTo(const Error_case& c, std::ostream* os) { print_args(c.args, os); }

class OptionError : public testing::TestWithParam<Error_case> {};

TEST_P(OptionError, WritesTheMessageAndTheUsageListing) {
  std::vector<std::string> args = {kName};
  args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
  const Process_result run = run_binary(args);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, GetParam().message + "\n" + usage());
  EXPECT_EQ(run.status, 2);
}

// Messages name an option with one dash even when two were given, and without its value: --x=1 is
// reported as -x. An option with no argument left differs from one with an empty value, as -b and
// -b= show. After --u the "--" is taken as the value and does not end the options. 1e400 is well
// formed but beyond a double's range of about 1.8e308, hence its own wording.
const std::vector<Error_case> kMessagesOptionError = {
    Error_case{{"-5"}, "flag provided but not defined: -5"},
    Error_case{{"-b5"}, "flag provided but not defined: -b5"},
    Error_case{{"--x=1"}, "flag provided but not defined: -x"},
    Error_case{{"-H"}, "flag provided but not defined: -H"},
    Error_case{{"-b"}, "flag needs an argument: -b"},
    Error_case{{"-doc"}, "flag needs an argument: -doc"},
    Error_case{{"---b"}, "bad flag syntax: ---b"}, Error_case{{"--=1"}, "bad flag syntax: --=1"},
    Error_case{{"-b="}, "invalid value \"\" for flag -b: parse error"},
    Error_case{{"--u", "--"}, "invalid value \"--\" for flag -u: parse error"},
    Error_case{{"-f=1e400"}, "invalid value \"1e400\" for flag -f: value out of range"},
    Error_case{{"-doc", "?", "-x"}, "flag provided but not defined: -x"},
    // Values stored before the faulty argument change nothing in the listing's defaults.
    Error_case{{"-b=1", "-a", "0,7"}, "invalid value \"0,7\" for flag -a: parse error"}};

INSTANTIATE_TEST_SUITE_P(Messages, OptionError, testing::ValuesIn(kMessagesOptionError),
                         Case_names(kMessagesOptionError, [](const Error_case& c) {
                           return Case_pieces(c.args.begin(), c.args.end());
                         }));

// The message has nowhere to go, and that failure must not replace status 2 with the write error's
// status 1.
TEST(OptionError, AStatusOfTwoEvenWithStandardErrorClosed) {
  Process_options options;
  options.stderr_closed = true;
  const Process_result run = run_binary({kName, "-nope"}, options);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.status, 2);
}

// 40,000 repeats of an option ahead change nothing: the last value is read, and a fault after
// them is worded and ends the run as it does alone.
TEST(OptionError, ALongListOfRepeatsEndsAsItsLastArgumentAlone) {
  const std::pair<std::string, int> lasts[] = {{"-f=2", 0}, {"-f=x", 2}, {"-nope", 2}, {"-b", 2}};
  for (const auto& [last, status] : lasts) {
    // Slot 0 is overwritten by the name, which leaves 40,000 repeats before the last argument is
    // added.
    std::vector<std::string> args(40001, "-f=1");
    args[0] = kName;
    args.push_back(last);
    const Process_result alone = run_binary({kName, last});
    // The single run is the reference for the long one, so its own status is checked first; two
    // equally wrong runs would otherwise agree.
    ASSERT_EQ(alone.status, status) << last;
    const Process_result run = run_binary(args);
    EXPECT_EQ(run.out, alone.out) << last;
    EXPECT_EQ(run.err, alone.err) << last;
    EXPECT_EQ(run.status, alone.status) << last;
  }
}

// ---- Output faults -----------------------------------------------------------------------------

struct Fault_case {
  std::vector<std::string> args;
  Stdout out;
  // The system's description of the error, as it ends the message: a full device gives ENOSPC, a
  // closed descriptor EBADF.
  std::string reason;
};
void PrintTo(const Fault_case& c, std::ostream* os) {
  print_args(c.args, os);
  *os << " -> " << c.reason;
}

class WriteFailure : public testing::TestWithParam<Fault_case> {};

TEST_P(WriteFailure, IsReportedOnceAndEndsWithStatusOne) {
  Process_options options;
  options.out = GetParam().out;
  std::vector<std::string> args = {kName};
  args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
  const Process_result run = run_binary(args, options);
  // Comparing the whole stream also rules out a second message from a later flush or close.
  EXPECT_EQ(run.err, "karvesto2inv: write error: " + GetParam().reason + "\n");
  EXPECT_EQ(run.status, 1);
  // Zero here means that the process exited by itself and was not killed by a signal.
  EXPECT_EQ(run.signal, 0);
}

// The cases cover the full report, the help note and a report cut short by a limit check, so each
// of these ways out has to notice a failed write.
const std::vector<Fault_case> kFaultsWriteFailure = {
    Fault_case{{}, Stdout::dev_full, "No space left on device"},
    Fault_case{{}, Stdout::closed, "Bad file descriptor"},
    Fault_case{{"-doc=?"}, Stdout::dev_full, "No space left on device"},
    Fault_case{{"-u=40"}, Stdout::closed, "Bad file descriptor"}};

INSTANTIATE_TEST_SUITE_P(Faults, WriteFailure, testing::ValuesIn(kFaultsWriteFailure),
                         Case_names(kFaultsWriteFailure, [](const Fault_case& c) {
                           Case_pieces pieces(c.args.begin(), c.args.end());
                           // The first two cases both have no arguments, so only the reason tells
                           // their names apart.
                           pieces.push_back(c.reason);
                           return pieces;
                         }));

// An ignored signal stays ignored across exec, and a write to the broken pipe would then return
// EPIPE instead of ending the process. Both runs must die by the signal and write no message.
TEST(ClosedPipe, EndsTheProcessBySigpipeEvenWhenInheritedIgnored) {
  for (const bool ignored : {false, true}) {
    SCOPED_TRACE(ignored);
    Process_options options;
    options.out = Stdout::reader_gone;
    options.sigpipe_ignored = ignored;
    const Process_result run = run_binary({kName}, options);
    EXPECT_EQ(run.signal, SIGPIPE);
    EXPECT_EQ(run.err, "");
  }
}

TEST(ClosedPipe, AReaderThatLeavesMidwayEndsTheProcessBySigpipe) {
  Process_options options;
  options.out = Stdout::reader_leaves;
  options.sigpipe_ignored = true;
  options.read_limit = 500;
  // Leftovers long enough that the rest of the report cannot all sit in the pipe when it leaves.
  const std::string word(2000, 'x');
  // The first of the eleven words serves as the program name, so ten are echoed: 10 * 2000 bytes,
  // 9 blanks and 2 brackets make 20,011 bytes.
  const std::vector<std::string> args(11, word);
  std::string list = "[" + word;
  for (int i = 1; i < 10; ++i) list += " " + word;
  list += "]";
  const Process_result run = run_binary(args, options);
  // The reader takes no more than read_limit, so the expected text is cut at the same 500 bytes;
  // the two numbers have to change together.
  EXPECT_EQ(run.out, with_line(default_report(), "[]", list).substr(0, 500));
  EXPECT_EQ(run.signal, SIGPIPE);
  EXPECT_EQ(run.err, "");
}

// A write to a full non-blocking pipe fails with EAGAIN. That has to be waited out and neither
// lose text nor count as a write error.
TEST(SlowReader, NonBlockingOutputThatFillsUpStillGetsTheWholeReport) {
  Process_options options;
  options.out = Stdout::slow_nonblocking;
  const Process_result run = run_binary({kName, "a", "b"}, options);
  EXPECT_EQ(run.out, with_line(default_report(), "[]", "[a b]"));
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.status, 0);
}

}  // namespace

// ---- Scale
// ----------------------------------------------------------------------------------------

namespace {

// Builds the header's echo of the leftovers, with one blank between items. No items give "[]", the
// text the default report has there.
std::string list_of(const std::vector<std::string>& items) {
  std::string list = "[";
  for (std::size_t i = 0; i < items.size(); ++i) list += (i > 0 ? " " : "") + items[i];
  return list + "]";
}

TEST(Scale, HundredThousandLeftoversAreEchoedInTheHeader) {
  std::vector<std::string> leftovers;
  for (int i = 1; i <= 100000; ++i) leftovers.push_back(std::to_string(i));
  // The "--" ends the options and is not echoed itself. The numbers hold 488,895 digits, so the
  // echoed list is 588,896 bytes long with its blanks and brackets.
  std::vector<std::string> args = {kName, "--"};
  args.insert(args.end(), leftovers.begin(), leftovers.end());
  const Process_result run = run_binary(args);
  EXPECT_EQ(run.out, with_line(default_report(), "[]", list_of(leftovers)));
  EXPECT_EQ(run.status, 0);
}

TEST(Scale, AnArgumentListNearTheSystemLimit) {
  // Arguments of 1000 bytes up to 128 KiB short of the limit the kernel puts on the argument list
  // (the environment and the pointers take their share too).
  const long limit = ::sysconf(_SC_ARG_MAX);
  // Also stops on the -1 that sysconf returns when it has no limit to give. Above 256 KiB, more
  // than 128 KiB remain after the reserve, enough for 130 arguments.
  ASSERT_GT(limit, 256 * 1024);
  std::vector<std::string> leftovers;
  // Each argument costs 999 letters, a NUL and an 8-byte pointer. With a limit of 2 MiB, 1,966,080
  // bytes remain after the reserve, and the loop adds 1950 arguments.
  for (long used = 0; used + 1000 + 8 < limit - 128 * 1024; used += 1000 + 8) {
    // Neighbours differ in their letter, so a lost or swapped argument changes the echoed list and
    // not just its length.
    leftovers.push_back(std::string(999, static_cast<char>('a' + leftovers.size() % 26)));
  }
  std::vector<std::string> args = {kName};
  args.insert(args.end(), leftovers.begin(), leftovers.end());
  const Process_result run = run_binary(args);
  EXPECT_EQ(run.out, with_line(default_report(), "[]", list_of(leftovers)));
  EXPECT_EQ(run.status, 0);
}

TEST(Scale, TheLongestPossibleInvalidValueIsQuotedWhole) {
  // The kernel takes one argument of at most 128 KiB, its terminating NUL included.
  std::string value;
  std::string quoted = "\"";
  // Each round adds 4 bytes to the value: two for the letter, one control byte and a blank. It
  // stops after 32,767 rounds at 131,068 bytes, which leaves room for the NUL below 131,072.
  while (value.size() + 4 < 128 * 1024) {
    value += "ж\x01 ";
    // In the message the letter stays as it is and the control byte becomes the four characters
    // \x01, so 4 bytes of value turn into 7 quoted ones.
    quoted += "ж\\x01 ";
  }
  quoted += "\"";
  const Process_result run = run_binary({kName, "-ubm", value});
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "invalid value " + quoted + " for flag -ubm: parse error\n" + usage());
  EXPECT_EQ(run.status, 2);
}

}  // namespace
