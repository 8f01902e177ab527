// SIGINT and SIGTERM on a system with signals.
#include <unistd.h>

#include <csignal>

#include "sweep/progress_signal.h"

namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM};
constexpr char kErase[] = "\r\x1b[K";

// The one state a signal handler can reach: the descriptor of the line, -1 when none, and the
// actions replaced.
volatile std::sig_atomic_t line_fd = -1;
struct sigaction replaced[2];
bool installed[2] = {false, false};

// Writes the erasure (write() is safe in a handler), then raises the signal again: the action is
// the default by then (SA_RESETHAND), and the signal, blocked while the handler runs, ends the
// process as soon as it returns.
extern "C" void erase_then_die(int signal) {
  const int fd = line_fd;
  if (fd >= 0 && ::write(fd, kErase, sizeof kErase - 1) < 0) {
    // Nothing more can be done for a terminal that takes no bytes.
  }
  std::raise(signal);
}

}  // namespace

void erase_line_on_interrupt(int fd) {
  line_fd = fd;
  for (int k = 0; k < 2; ++k) {
    if (installed[k]) continue;
    struct sigaction before {};
    if (sigaction(kSignals[k], nullptr, &before) != 0 || before.sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_handler = erase_then_die;
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    sigemptyset(&action.sa_mask);
    if (sigaction(kSignals[k], &action, &replaced[k]) == 0) installed[k] = true;
  }
}

void keep_line_on_interrupt() {
  for (int k = 0; k < 2; ++k) {
    if (installed[k]) sigaction(kSignals[k], &replaced[k], nullptr);
    installed[k] = false;
  }
  line_fd = -1;
}
