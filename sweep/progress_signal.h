// SIGINT and SIGTERM while the progress line (sweep/progress.h) is on the screen: the line is
// erased, then the process dies of the signal as it would have without the line, so that a Ctrl-C
// leaves a clean terminal and the same exit the shell expects. A process-wide setting, kept here
// so that no other file needs to know whether the platform has signals:
// progress_signal_posix.cc implements it with sigaction(); progress_signal_wasi.cc for
// WebAssembly under WASI, which has no signals, where both functions do nothing.
#ifndef KARVESTO2INV_SWEEP_PROGRESS_SIGNAL_H_
#define KARVESTO2INV_SWEEP_PROGRESS_SIGNAL_H_

// From now on, SIGINT or SIGTERM writes the erasure "\r\x1b[K" to the descriptor `fd`, then ends
// the process by that signal. A signal the process inherited ignored stays ignored.
void erase_line_on_interrupt(int fd);

// Puts back what erase_line_on_interrupt() replaced; nothing when it was not called.
void keep_line_on_interrupt();

#endif  // KARVESTO2INV_SWEEP_PROGRESS_SIGNAL_H_
