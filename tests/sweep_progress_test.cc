// karvesto2inv-sweep's progress line as a user meets it: standard error on a real terminal (a
// pseudo-terminal in raw mode, so that what is read is exactly what was written), the program run
// by sh so that its standard output can be what each fault needs. The line is erased before any
// message and at every end, and not drawn when standard output is the same terminal.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#ifndef KARVESTO2INV_SWEEP_BINARY
#error "KARVESTO2INV_SWEEP_BINARY must name the sweep binary under test"
#endif

namespace {

struct Terminal_run {
  std::string terminal;  // every byte written to the terminal
  int status = -1;       // of sh
};

// Runs `sh -c script` with "$0" the sweep binary and "$1" a scratch file, standard input from
// /dev/null, standard output and error on a new terminal.
Terminal_run on_terminal(const std::string& script) {
  termios raw{};
  cfmakeraw(&raw);
  int master = -1, slave = -1;
  if (::openpty(&master, &slave, nullptr, &raw, nullptr) != 0) std::abort();
  char scratch[] = "/tmp/sweep-progress-XXXXXX";
  const int scratch_fd = ::mkstemp(scratch);
  if (scratch_fd < 0) std::abort();
  ::close(scratch_fd);
  const pid_t child = ::fork();
  if (child < 0) std::abort();
  if (child == 0) {
    const int null = ::open("/dev/null", O_RDONLY);
    ::dup2(null, STDIN_FILENO);
    ::dup2(slave, STDOUT_FILENO);
    ::dup2(slave, STDERR_FILENO);
    ::closefrom(3);
    ::execl("/bin/sh", "sh", "-c", script.c_str(), KARVESTO2INV_SWEEP_BINARY, scratch, nullptr);
    ::_exit(127);
  }
  ::close(slave);
  Terminal_run run;
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(master, buffer, sizeof buffer);
    if (n > 0) {
      run.terminal.append(buffer, static_cast<std::size_t>(n));
    } else if (n == 0 || errno != EINTR) {
      break;  // EIO: every writer has closed the terminal
    }
  }
  ::close(master);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  ::unlink(scratch);
  return run;
}

constexpr char kErase[] = "\r\x1b[K";

// Checks that `terminal` is some progress lines drawn, erased, then `after`; returns how many
// were drawn. With a total, each line is "  N/TOTAL rows  R rows/s  S.T s left", else
// "  N rows  R rows/s" (rows or another `unit`); `counts`, when given, gets each line's N.
std::size_t drawn_then(const std::string& terminal, const std::string& after, bool total,
                       const std::string& unit = "rows",
                       std::vector<unsigned long>* counts = nullptr) {
  EXPECT_TRUE(terminal.ends_with(after)) << testing::PrintToString(terminal.substr(0, 2000));
  const std::string before =
      terminal.substr(0, terminal.size() - std::min(terminal.size(), after.size()));
  if (before.empty()) return 0;
  EXPECT_TRUE(before.ends_with(kErase)) << testing::PrintToString(before);
  const std::regex line(total ? "\r  (\\d+)/\\d+ " + unit + "  \\d+ " + unit +
                                    "/s  \\d+\\.\\d s left\x1b\\[K"
                              : "\r  (\\d+) " + unit + "  \\d+ " + unit + "/s\x1b\\[K");
  std::size_t draws = 0;
  std::string rest = before.substr(0, before.size() - std::string(kErase).size());
  std::smatch match;
  while (!rest.empty() &&
         std::regex_search(rest, match, line, std::regex_constants::match_continuous)) {
    if (counts != nullptr) counts->push_back(std::stoul(match[1]));
    rest = match.suffix();
    ++draws;
  }
  EXPECT_EQ(rest, "") << "not a progress line";
  return draws;
}

TEST(ProgressLine, NotDrawnWhenStandardOutputIsTheSameTerminal) {
  const Terminal_run run = on_terminal("exec \"$0\" -b 1:1000000:1 -columns b");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.terminal.find("rows/s"), std::string::npos);
  EXPECT_EQ(run.terminal.find('\r'), std::string::npos);
  EXPECT_TRUE(run.terminal.ends_with("\n999998\n999999\n1e+06\n"));
}

TEST(ProgressLine, ErasedBeforeAWriteError) {
  // A file that may not grow past 50 MB; SIGXFSZ ignored, so the write fails with EFBIG.
  const Terminal_run run =
      on_terminal("trap '' XFSZ; ulimit -f 100000; exec \"$0\" -b 1:3000000:1 >\"$1\"");
  EXPECT_EQ(run.status, 1);
  const std::size_t draws =
      drawn_then(run.terminal, "karvesto2inv-sweep: write error: File too large\n", true);
  RecordProperty("draws", static_cast<int>(draws));
}

TEST(ProgressLine, ErasedWhenTheReaderLeaves) {
  // The sweep's end as sh reports it: 128 + SIGPIPE.
  const Terminal_run run = on_terminal(
      "{ \"$0\" -b 1:3000000:1; echo \"sweep ended $?\" >&2; } | head -c 30000000 >/dev/null");
  EXPECT_EQ(run.status, 0);
  drawn_then(run.terminal, "sweep ended 141\n", true);
}

TEST(ProgressLine, ErasedBeforeAnErrorLateInAStream) {
  // Longer than the look-ahead: read once, the count of rows unknown, the fault found late.
  const Terminal_run run = on_terminal(
      "{ echo f; yes 1 | head -n 600000; echo x; } | exec \"$0\" -in - -columns f >/dev/null");
  EXPECT_EQ(run.status, 2);
  drawn_then(run.terminal,
             "karvesto2inv-sweep: <stdin>:600002:1: invalid value \"x\" for f: parse error\n",
             false);
}

TEST(ProgressLine, MovesWithinOneRingOfFind) {
  // One ring with a quarter of a million candidates, half a second or more even in the release
  // build (the line is redrawn every 0.1 s): the line counts the candidates run of those the
  // search counted, and moves while that one ring is searched. Without the clamp diode, which
  // would mend its off base, it meets nothing and ends with its nearest misses.
  const Terminal_run run = on_terminal(
      "\"$0\" -u 100 -ucm 300 -f 100 -u2 24 -i2 2 -u3 48 -i3 1 -ube 3 "
      "-voltage-tolerance 0.5 -band-low 0.05 -band-high 20 -current-density 20 -fill-limit 1 "
      "-base-diode inf -core 'T 166/101/33' -find 1 -columns core >/dev/null; echo \"status $?\"");
  // Its messages (the count, the nearest misses) come after the line is erased.
  const std::size_t said = run.terminal.find("karvesto2inv-sweep: note: -find searched 44 ");
  ASSERT_NE(said, std::string::npos) << testing::PrintToString(run.terminal.substr(0, 2000));
  EXPECT_TRUE(run.terminal.ends_with("\nstatus 3\n"));
  std::vector<unsigned long> counts;
  drawn_then(run.terminal, run.terminal.substr(said), true, "candidates", &counts);
  ASSERT_GE(counts.size(), 2u) << testing::PrintToString(run.terminal.substr(0, 2000));
  for (std::size_t i = 1; i < counts.size(); ++i) EXPECT_LT(counts[i - 1], counts[i]);
}

// A Ctrl-C (SIGINT) or a kill (SIGTERM) while the line is on the screen: it is erased, and the
// sweep dies of the signal as it would without the line. The sweep runs with standard output to
// /dev/null and standard error on a terminal, and gets the signal once it has drawn a line.
TEST(ProgressLine, ErasedWhenInterrupted) {
  for (const int signal : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(signal);
    termios raw{};
    cfmakeraw(&raw);
    int master = -1, slave = -1;
    ASSERT_EQ(::openpty(&master, &slave, nullptr, &raw, nullptr), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      const int null = ::open("/dev/null", O_RDWR);
      ::dup2(null, STDIN_FILENO);
      ::dup2(null, STDOUT_FILENO);
      ::dup2(slave, STDERR_FILENO);
      ::closefrom(3);
      ::execl(KARVESTO2INV_SWEEP_BINARY, "karvesto2inv-sweep", "-b", "1:1000000000:1", nullptr);
      ::_exit(127);
    }
    ::close(slave);
    std::string terminal;
    char buffer[4096];
    bool sent = false;
    for (;;) {
      const ssize_t n = ::read(master, buffer, sizeof buffer);
      if (n > 0) {
        terminal.append(buffer, static_cast<std::size_t>(n));
        if (!sent && terminal.find("rows/s") != std::string::npos) {
          ::kill(child, signal);
          sent = true;
        }
      } else if (n == 0 || errno != EINTR) {
        break;  // EIO: the sweep has closed the terminal
      }
    }
    ::close(master);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    ASSERT_TRUE(sent);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), signal);
    // Lines drawn, perhaps one cut short by the signal, then the erasure last.
    EXPECT_TRUE(terminal.ends_with(kErase)) << testing::PrintToString(terminal);
    EXPECT_TRUE(terminal.starts_with("\r  ")) << testing::PrintToString(terminal);
  }
}

}  // namespace
