#include "sweep/progress.h"

#include <unistd.h>

#include <string>


Progress::Progress(std::uint64_t total, Sink& err)
    : err_(err),
      enabled_(err.fd() >= 0 && ::isatty(err.fd()) == 1), total_(total), start_(Clock::now()), last_(start_) {}

void Progress::update(std::uint64_t done) {
  if (!enabled_) return;
  const Clock::time_point now = Clock::now();
  if (now - last_ < std::chrono::milliseconds(100)) return;
  last_ = now;
  const double seconds = std::chrono::duration<double>(now - start_).count();
  const std::uint64_t rate = seconds > 0 ? static_cast<std::uint64_t>(done / seconds) : 0;
  // Tenths of a second left, from the rate so far.
  const std::uint64_t tenths =
      rate > 0 ? static_cast<std::uint64_t>(static_cast<double>(total_ - done) * 10 / rate) : 0;
  std::string line = "\r  ";
  line.append(std::to_string(done)).append("/").append(std::to_string(total_));
  line.append(" rows  ").append(std::to_string(rate)).append(" rows/s  ");
  line.append(std::to_string(tenths / 10)).append(".").append(std::to_string(tenths % 10));
  line.append(" s left\x1b[K");
  err_.write(line);
  drawn_ = true;
}

void Progress::finish() {
  if (drawn_) err_.write("\r\x1b[K");
}
