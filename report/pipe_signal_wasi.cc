// SIGPIPE under WASI, which has no signals: nothing to reset, raise, block or unblock.
#include "report/pipe_signal.h"

void reset_sigpipe() {}

void raise_sigpipe() {}

bool set_sigpipe_blocked(bool) { return false; }
