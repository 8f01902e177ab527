#include "sweep/progress.h"

#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "report/pipe_signal.h"
#include "sweep/progress_signal.h"

namespace {

// Whether the descriptors `a` and `b` are the same terminal.
bool same_terminal(int a, int b) {
  if (a < 0 || b < 0 || ::isatty(a) != 1 || ::isatty(b) != 1) return false;
  struct stat x, y;
  return ::fstat(a, &x) == 0 && ::fstat(b, &y) == 0 && x.st_rdev == y.st_rdev;
}

// Whether x, a double, is a count a 64-bit unsigned integer holds: converting it is then defined.
bool fits_64_bits(double x) { return x >= 0 && x < 0x1p64; }

}  // namespace

std::string progress_text(std::uint64_t done, std::uint64_t total, double seconds,
                          std::string_view unit) {
  std::string line = "  ";
  line.append(std::to_string(done));
  if (total != 0) line.append("/").append(std::to_string(total));
  line.append(" ").append(unit);
  const double rate = seconds > 0 ? static_cast<double>(done) / seconds : -1;
  if (!fits_64_bits(rate)) return line;
  const std::uint64_t whole_rate = static_cast<std::uint64_t>(rate);
  line.append("  ").append(std::to_string(whole_rate)).append(" ").append(unit).append("/s");
  if (total == 0 || whole_rate == 0 || done > total) return line;
  // Tenths of a second left, from the rate so far.
  const double tenths = static_cast<double>(total - done) * 10 / static_cast<double>(whole_rate);
  if (!fits_64_bits(tenths)) return line;
  const std::uint64_t left = static_cast<std::uint64_t>(tenths);
  line.append("  ").append(std::to_string(left / 10)).append(".");
  line.append(std::to_string(left % 10)).append(" s left");
  return line;
}

Progress::Progress(std::uint64_t total, const Sink& out, Sink& err, std::string_view unit)
    : err_(err),
      enabled_(err.fd() >= 0 && ::isatty(err.fd()) == 1 && !same_terminal(out.fd(), err.fd())),
      total_(total),
      unit_(unit),
      start_(Clock::now()),
      last_(start_) {
  // Left alone when the caller blocked it already.
  if (enabled_) blocked_ = !set_sigpipe_blocked(true);
}

void Progress::update(std::uint64_t done) {
  if (!enabled_) return;
  const Clock::time_point now = Clock::now();
  if (now - last_ < std::chrono::milliseconds(100)) return;
  last_ = now;
  const double seconds = std::chrono::duration<double>(now - start_).count();
  std::string line = "\r";
  line.append(progress_text(done, total_, seconds, unit_));
  line.append("\x1b[K");
  // Before the first line is written: a signal that comes once it is on the screen erases it.
  if (!drawn_) erase_line_on_interrupt(err_.fd());
  err_.write(line);
  drawn_ = true;
}

void Progress::finish() {
  enabled_ = false;
  if (drawn_) err_.write("\r\x1b[K");
  if (drawn_) keep_line_on_interrupt();
  drawn_ = false;
  if (blocked_) set_sigpipe_blocked(false);
  blocked_ = false;
}
