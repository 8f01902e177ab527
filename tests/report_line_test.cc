#include "report/report_line.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "tests/captured_stdout.h"

namespace {

TEST(ComposeLine, JoinsOperandsWithOneBlankWhateverTheirContent) {
  const char* const xy[] = {"x", "y"};
  const char* const one_with_blank[] = {"a b"};
  const char* const empty_item[] = {"", "z"};
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    std::string line;
    std::string expected;
  };
  const Case cases[] = {
      {compose_line({}), "\n"},
      {compose_line({"version", "0-1.1"}), "version 0-1.1\n"},
      {compose_line({"-doc ?", "получение справки  "}), "-doc ? получение справки  \n"},
      {compose_line({"  ", 3800.0, "индукция насыщения сердечника, Гаусс"}),
       "   3800 индукция насыщения сердечника, Гаусс\n"},
      {compose_line({"  ", 1000000.0, "частота, Гц"}), "   1e+06 частота, Гц\n"},
      {compose_line({7.2, "Вт -- мощность третичной обмотки"}), "7.2 Вт -- мощность третичной обмотки\n"},
      {compose_line({" упр.=", 0.025}), " упр.= 0.025\n"},
      {compose_line({" упр.=", inf}), " упр.= +Inf\n"},
      {compose_line({"  !!! max напряжение транзистора < питания: ", 40.0}),
       "  !!! max напряжение транзистора < питания:  40\n"},
      {compose_line({TextList()}), "[]\n"},
      {compose_line({TextList(xy)}), "[x y]\n"},
      {compose_line({TextList(one_with_blank)}), "[a b]\n"},
      {compose_line({TextList(empty_item)}), "[ z]\n"},
      // An empty text still gets its separators; a text's own line feeds are kept.
      {compose_line({"", "", ""}), "  \n"},
      {compose_line({"a\nb", 1.0}), "a\nb 1\n"},
      {compose_line({1.0, 2.0, TextList(xy), "end"}), "1 2 [x y] end\n"},
      {compose_line({std::string_view("a\0b", 3)}), std::string("a\0b\n", 4)},
  };
  for (const Case& c : cases) EXPECT_EQ(c.line, c.expected);
}

TEST(FormatList, BracketsTheTextsSeparatedByBlanks) {
  const char* const three[] = {"1", "-b", "ц"};
  EXPECT_EQ(format_list(TextList()), "[]");
  EXPECT_EQ(format_list(TextList(three)), "[1 -b ц]");
}

TEST(ReportLine, WritesEachLineAtOnceInOrder) {
  CapturedStdout out;
  report_line({"a", 1.5});
  EXPECT_EQ(out.text(), "a 1.5\n");  // nothing held back
  report_line();
  report_line({"b"});
  EXPECT_EQ(out.text(), "a 1.5\n\nb\n");
}

TEST(ReportLine, WritesALongLineWhole) {
  const std::string word(300000, 'w');
  const std::vector<const char*> many(10, word.c_str());
  CapturedStdout out;
  report_line({TextList(many)});
  EXPECT_EQ(out.text().size(), 10 * 300001 + 1 + 1);
}

}  // namespace
