// SIGPIPE, the signal that ends a process writing to a pipe whose reader has gone: the programs'
// one use of signals, kept here so that no other file needs to know whether the platform has them.
// pipe_signal_posix.cc implements it with the POSIX calls; pipe_signal_wasi.cc for WebAssembly
// under WASI, which has no signals, where a reader that has gone is an ordinary write error and
// every function does nothing.
#ifndef KARVESTO2INV_REPORT_PIPE_SIGNAL_H_
#define KARVESTO2INV_REPORT_PIPE_SIGNAL_H_

// Puts SIGPIPE back to its default action and unblocks it, so that a write to a pipe whose reader
// has gone ends the process by that signal even when the process inherited it ignored or blocked.
// A process-wide setting: the programs' main() calls it, nothing else does.
void reset_sigpipe();

// Raises SIGPIPE: after a write failed with EPIPE, the process ends as every other writer to that
// pipe does, even should the kernel's own signal not have ended it.
void raise_sigpipe();

// Blocks SIGPIPE (`blocked`) or unblocks it; returns whether it was blocked before. While it is
// blocked, a write to a pipe without a reader fails with EPIPE and leaves the signal pending, and
// unblocking it then delivers it.
bool set_sigpipe_blocked(bool blocked);

#endif  // KARVESTO2INV_REPORT_PIPE_SIGNAL_H_
