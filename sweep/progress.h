// The progress line on standard error: rows written of the total, the rate and the time left,
//   "  123456/1000000 rows  612345 rows/s  1.4 s left"
// drawn over itself with a carriage return at most ten times a second, and only when standard
// error is a terminal; finish() clears it. This file and progress.cc are the sweep's only use of
// the terminal and the clock.
#ifndef KARVESTO2INV_SWEEP_PROGRESS_H_
#define KARVESTO2INV_SWEEP_PROGRESS_H_

#include <chrono>
#include <cstdint>

#include "report/sink.h"

class Progress {
 public:
  // Draws on `err` when it is a terminal. REQUIRES: `err` outlives the Progress.
  Progress(std::uint64_t total, Sink& err);
  // Redraws the line when a tenth of a second has passed since it was last drawn.
  void update(std::uint64_t done);
  // Clears the line if it was drawn.
  void finish();

 private:
  using Clock = std::chrono::steady_clock;
  Sink& err_;
  bool enabled_;
  bool drawn_ = false;
  std::uint64_t total_;
  Clock::time_point start_, last_;
};

#endif  // KARVESTO2INV_SWEEP_PROGRESS_H_
