#include "sweep/progress.h"

#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "report/pipe_signal.h"

namespace {

// Whether the descriptors `a` and `b` are the same terminal.
bool same_terminal(int a, int b) {
  if (a < 0 || b < 0 || ::isatty(a) != 1 || ::isatty(b) != 1) return false;
  struct stat x, y;
  return ::fstat(a, &x) == 0 && ::fstat(b, &y) == 0 && x.st_rdev == y.st_rdev;
}

}  // namespace

Progress::Progress(std::uint64_t total, const Sink& out, Sink& err)
    : err_(err),
      enabled_(err.fd() >= 0 && ::isatty(err.fd()) == 1 && !same_terminal(out.fd(), err.fd())),
      total_(total),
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
  const std::uint64_t rate = seconds > 0 ? static_cast<std::uint64_t>(done / seconds) : 0;
  std::string line = "\r  ";
  line.append(std::to_string(done));
  if (total_ != 0) line.append("/").append(std::to_string(total_));
  line.append(" rows  ").append(std::to_string(rate)).append(" rows/s");
  if (total_ != 0) {
    // Tenths of a second left, from the rate so far.
    const std::uint64_t tenths =
        rate > 0 ? static_cast<std::uint64_t>(static_cast<double>(total_ - done) * 10 / rate) : 0;
    line.append("  ").append(std::to_string(tenths / 10)).append(".");
    line.append(std::to_string(tenths % 10)).append(" s left");
  }
  line.append("\x1b[K");
  err_.write(line);
  drawn_ = true;
}

void Progress::finish() {
  enabled_ = false;
  if (drawn_) err_.write("\r\x1b[K");
  drawn_ = false;
  if (blocked_) set_sigpipe_blocked(false);
  blocked_ = false;
}
