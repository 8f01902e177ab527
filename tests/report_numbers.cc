/*
 * Turns a printed report back into its values by looking at the shapes of its lines, without
 * converting any text to a number. One index runs through the split lines: the echoed inputs are
 * taken first, and the scan for results goes on from the line where they stopped.
 */
#include "tests/report_numbers.h"

#include <cstddef>
#include <string_view>

namespace {

// The lines of `text`, without their line feeds.
std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> lines;
  for (std::size_t start = 0, end; start < text.size(); start = end + 1) {
    end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

// The text before the first blank of `line`.
std::string first_word(std::string_view line) {
  return std::string(line.substr(0, line.find(' ')));
}

}  // namespace

Report_numbers read_report(const std::string& text) {
  Report_numbers report;
  const std::vector<std::string_view> lines = lines_of(text);
  std::size_t i = 0;
  while (i < lines.size() && lines[i] != "Входные данные:") ++i;
  if (i == lines.size()) {
    i = 0;
  } else {
    // The step of 2 passes the heading and the empty line below it, which would otherwise end the
    // loop at once.
    for (i += 2; i < lines.size() && !lines[i].empty(); ++i) {
      report.inputs.push_back(first_word(lines[i].substr(3)));
    }
  }
  for (; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    if (line.find("!!! max напряжение") != std::string_view::npos) report.check = "supply";
    if (line.find("!!! max ток") != std::string_view::npos) report.check = "current";
    if (line.starts_with("Тюв")) break;
    // Tested before "= ", so a value line whose meaning contains that sign still yields its first
    // word.
    if (line.find(" -- ") != std::string_view::npos) {
      report.results.push_back(first_word(line));
    } else if (const std::size_t at = line.find("= "); at != std::string_view::npos) {
      report.results.push_back(std::string(line.substr(at + 2)));
    }
  }
  return report;
}
