// SIGINT and SIGTERM under WASI, which has no signals: nothing to do.
#include "sweep/progress_signal.h"

void erase_line_on_interrupt(int) {}

void keep_line_on_interrupt() {}
