// Writing to the process's standard output and standard error.
//
// write_all() delivers a whole buffer to a file descriptor: partial writes are continued, writes
// interrupted by a signal are repeated, and a non-blocking descriptor that is full is waited on
// with poll() until it can take more. It returns 0, or the errno of the failure that stopped it.
//
// Standard output has one sticky state: after its first failed write, write_stdout() writes the
// message "<program>: write error: <strerror>" to standard error, remembers the failure, and
// ignores every later call. The run then ends with status 1 instead of 0.
//
// Built for WebAssembly (WASI), where there are no signals, a reader that has gone is such a
// failure too, and reset_sigpipe() does nothing.
#ifndef KARVESTO2INV_REPORT_OUTPUT_H_
#define KARVESTO2INV_REPORT_OUTPUT_H_

#include <cstddef>
#include <string_view>

int write_all(int fd, const char* data, std::size_t size);

// Sets the name that prefixes the write-error message (the program name as the process received it).
void set_program_name(std::string_view name);

// Writes to standard output under the sticky failure state described above.
void write_stdout(std::string_view bytes);

// True once a write to standard output has failed.
bool output_failed();

// Writes to standard error; a failure there has nowhere to be reported and is ignored.
void write_stderr(std::string_view bytes);

// Puts SIGPIPE back to its default action and unblocks it, so that a write to a pipe whose reader
// has gone ends the process by that signal even when the process inherited it ignored or blocked.
void reset_sigpipe();

#endif  // KARVESTO2INV_REPORT_OUTPUT_H_
