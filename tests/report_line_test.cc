#include "report/report_line.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <limits>
#include <string>
#include <vector>

#include "tests/captured_stdout.h"

namespace {

// The line report_line() writes for `operands`.
std::string compose(std::initializer_list<Operand> operands) {
  std::string text;
  Sink out(text);
  report_line(out, operands);
  return text;
}

// An anonymous file to write to through a descriptor sink, and what it holds so far.
class Memory_file {
 public:
  Memory_file() : fd_(::memfd_create("lines", 0)) {}
  ~Memory_file() { ::close(fd_); }
  int fd() const { return fd_; }
  std::string text() const { return file_text(fd_); }

 private:
  int fd_;
};

TEST(ReportLine, JoinsOperandsWithOneBlankWhateverTheirContent) {
  const char* const xy[] = {"x", "y"};
  const char* const one_with_blank[] = {"a b"};
  const char* const empty_item[] = {"", "z"};
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    std::string line;
    std::string expected;
  };
  const Case cases[] = {
      {compose({}), "\n"},
      {compose({"version", "0-1.1"}), "version 0-1.1\n"},
      {compose({"-doc ?", "получение справки  "}), "-doc ? получение справки  \n"},
      {compose({"  ", 3800.0, "индукция насыщения сердечника, Гаусс"}),
       "   3800 индукция насыщения сердечника, Гаусс\n"},
      {compose({"  ", 1000000.0, "частота, Гц"}), "   1e+06 частота, Гц\n"},
      {compose({7.2, "Вт -- мощность третичной обмотки"}),
       "7.2 Вт -- мощность третичной обмотки\n"},
      {compose({" упр.=", 0.025}), " упр.= 0.025\n"},
      {compose({" упр.=", inf}), " упр.= +Inf\n"},
      {compose({"  !!! max напряжение транзистора < питания: ", 40.0}),
       "  !!! max напряжение транзистора < питания:  40\n"},
      {compose({Text_list()}), "[]\n"},
      {compose({Text_list(xy)}), "[x y]\n"},
      {compose({Text_list(one_with_blank)}), "[a b]\n"},
      {compose({Text_list(empty_item)}), "[ z]\n"},
      // An empty text still gets its separators; a text's own line feeds are kept.
      {compose({"", "", ""}), "  \n"},
      {compose({"a\nb", 1.0}), "a\nb 1\n"},
      {compose({1.0, 2.0, Text_list(xy), "end"}), "1 2 [x y] end\n"},
      {compose({std::string_view("a\0b", 3)}), std::string("a\0b\n", 4)},
  };
  for (const Case& c : cases) EXPECT_EQ(c.line, c.expected);
}

TEST(FormatList, BracketsTheTextsSeparatedByBlanks) {
  const char* const three[] = {"1", "-b", "ц"};
  EXPECT_EQ(format_list(Text_list()), "[]");
  EXPECT_EQ(format_list(Text_list(three)), "[1 -b ц]");
}

TEST(ReportLine, WritesEachLineAtOnceInOrder) {
  Memory_file file;
  Sink out(file.fd());
  report_line(out, {"a", 1.5});
  EXPECT_EQ(file.text(), "a 1.5\n");  // nothing held back
  report_line(out);
  report_line(out, {"b"});
  EXPECT_EQ(file.text(), "a 1.5\n\nb\n");
  EXPECT_EQ(out.error(), 0);
}

TEST(ReportLine, WritesALongLineWhole) {
  const std::string word(300000, 'w');
  const std::vector<const char*> many(10, word.c_str());
  Memory_file file;
  Sink out(file.fd());
  report_line(out, {Text_list(many)});
  EXPECT_EQ(file.text().size(), 10 * 300001 + 1 + 1);
}

// After a failed write the sink keeps its error and drops every later line; the program's status
// and message follow from it.
TEST(ReportLine, AFailedWriteIsKeptAndLaterLinesAreDropped) {
  int pipe_ends[2];
  ASSERT_EQ(::pipe(pipe_ends), 0);
  ::close(pipe_ends[1]);
  Sink out(pipe_ends[0]);  // the read end: every write fails with EBADF
  report_line(out, {"a"});
  EXPECT_EQ(out.error(), EBADF);
  report_line(out, {"b"});
  EXPECT_EQ(out.error(), EBADF);
  std::string message;
  Sink err(message);
  EXPECT_EQ(exit_status("prog", out, err), 1);
  EXPECT_EQ(message, "prog: write error: Bad file descriptor\n");
  ::close(pipe_ends[0]);
  std::string fine_text;
  Sink fine(fine_text);
  EXPECT_EQ(exit_status("prog", fine, err), 0);
}

}  // namespace
