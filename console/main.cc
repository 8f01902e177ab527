// karvesto2inv: the power stage of a two-transistor half-bridge inverter, from the command line.
#include <unistd.h>

#include <cstddef>
#include <span>

#include "console/run.h"
#include "report/pipe_signal.h"

int main(int argc, char** argv) {
  reset_sigpipe();
  Sink out(STDOUT_FILENO), err(STDERR_FILENO);
  return run(std::span<const char* const>(argv, static_cast<std::size_t>(argc)), out, err);
}
