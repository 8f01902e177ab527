// SIGPIPE on a system with signals.
#include <csignal>

#include "report/pipe_signal.h"

namespace {

sigset_t pipe_only() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGPIPE);
  return set;
}

}  // namespace

void reset_sigpipe() {
  // The action is reset before unblocking, because a SIGPIPE already pending is delivered by the
  // unblocking and must then meet the default action.
  std::signal(SIGPIPE, SIG_DFL);
  const sigset_t set = pipe_only();
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

void raise_sigpipe() { std::raise(SIGPIPE); }

bool set_sigpipe_blocked(bool blocked) {
  const sigset_t set = pipe_only();
  sigset_t before;
  sigprocmask(blocked ? SIG_BLOCK : SIG_UNBLOCK, &set, &before);
  // An error result of -1 counts as not blocked.
  return sigismember(&before, SIGPIPE) == 1;
}
