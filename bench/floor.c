// The floor of the benchmarks: the smallest program that writes the default report the way
// karvesto2inv does, every line a constant and one write(2) per line. It is built with the flags of
// the release preset, so the figures of karvesto2inv divided by its figures measure what the
// program's own work costs (the computation, the number rendering, the C++ runtime) beyond the
// unavoidable process start and the one system call per line.
//
// The lines are the bytes of tests/data/default_report.txt: bench/run-benchmarks writes them as
// default_report_lines.h, one LINE("...") a line, before it compiles this file, and checks that
// the program prints exactly that file.
#include <stddef.h>
#include <unistd.h>

struct Line {
  const char *bytes;
  size_t size;
};
#define LINE(text) \
  { text, sizeof text - 1 }

static const struct Line kLines[] = {
#include "default_report_lines.h"
};

int main(void) {
  for (size_t i = 0; i < sizeof kLines / sizeof kLines[0]; ++i) {
    if (write(STDOUT_FILENO, kLines[i].bytes, kLines[i].size) != (ssize_t)kLines[i].size) return 1;
  }
  return 0;
}
