// karvesto2inv-sweep: the power stage of a half-bridge inverter for a whole grid of designs.
#include <unistd.h>

#include <cstddef>
#include <span>

#include "report/pipe_signal.h"
#include "sweep/run.h"

int main(int argc, char** argv) {
  reset_sigpipe();
  Sink out(STDOUT_FILENO), err(STDERR_FILENO);
  return run_sweep(std::span<const char* const>(argv, static_cast<std::size_t>(argc)), out, err);
}
