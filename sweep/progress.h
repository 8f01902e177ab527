// The progress line on standard error: rows written, of the total when it is known, the rate and
// then the time left (each when there is one to say, progress_text()),
//   "  123456/1000000 rows  612345 rows/s  1.4 s left"      "  123456 rows  612345 rows/s"
// drawn over itself with a carriage return at most ten times a second, and only when standard
// error is a terminal that standard output is not. finish() erases it, and so does the end of the
// Progress, so a run erases it before any message it writes and whichever way it ends. While the
// line may be drawn, SIGPIPE is blocked: a reader that leaves makes the write fail with EPIPE and
// leaves the signal pending, and finish() erases the line before it unblocks the signal, which
// then ends the process as it would have at once. SIGINT and SIGTERM (a Ctrl-C) erase the line
// while it is on the screen, then end the process by the signal as before
// (sweep/progress_signal.h). This file, progress.cc and progress_signal_*.cc are the sweep's only
// use of the terminal, the clock, the signal mask and signal handlers.
#ifndef KARVESTO2INV_SWEEP_PROGRESS_H_
#define KARVESTO2INV_SWEEP_PROGRESS_H_

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "report/sink.h"

// The line's text after `seconds` for `done` rows (or other `unit`s: -find counts candidates) of
// `total` (0: not known), without the carriage
// return and the erasure that draw it. The rate is left out when there is none to say (no time
// has passed, or it is beyond 64 bits), and so is the time left when the rate is below one row a
// second or the estimate is beyond 64 bits: nothing is said rather than a wrong time.
std::string progress_text(std::uint64_t done, std::uint64_t total, double seconds,
                          std::string_view unit = "rows");

class Progress {
 public:
  // `total` rows (or `unit`s), 0 when not known. REQUIRES: `err` outlives the Progress.
  Progress(std::uint64_t total, const Sink& out, Sink& err, std::string_view unit = "rows");
  Progress(const Progress&) = delete;
  Progress& operator=(const Progress&) = delete;
  ~Progress() { finish(); }

  // Redraws the line when a tenth of a second has passed since it was last drawn.
  void update(std::uint64_t done);
  // Erases the line if it was drawn, and draws no more; unblocks SIGPIPE.
  void finish();

 private:
  using Clock = std::chrono::steady_clock;
  Sink& err_;
  bool enabled_;
  bool drawn_ = false;
  bool blocked_ = false;  // SIGPIPE was blocked here (never in WebAssembly, which has no signals)
  std::uint64_t total_;
  std::string_view unit_;
  Clock::time_point start_, last_;
};

#endif  // KARVESTO2INV_SWEEP_PROGRESS_H_
