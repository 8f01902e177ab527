// Where the programs' output goes: a sink is a file descriptor or a text in memory, passed by the
// caller to everything that writes (report lines, usage listings, messages, table rows).
//
//   Sink(fd)     writes go to the descriptor at once, whole: partial writes are continued, writes
//                interrupted by a signal are repeated, and a non-blocking descriptor that is full
//                is waited on with poll() until it can take more. A pipe whose reader has gone
//                ends the process by SIGPIPE (see reset_sigpipe()).
//   Sink(text)   writes are appended to `text`.
// A sink remembers its first failed write (its errno, error()) and drops every later write, so a
// program ends the same way however many writes follow a failure: with exit_status().
//
// Built for WebAssembly (WASI), where there are no signals, a reader that has gone is an ordinary
// write error (report/pipe_signal.h).
#ifndef KARVESTO2INV_REPORT_SINK_H_
#define KARVESTO2INV_REPORT_SINK_H_

#include <cstddef>
#include <string>
#include <string_view>

class Sink {
 public:
  explicit Sink(int fd) : fd_(fd) {}
  explicit Sink(std::string& text) : text_(&text) {}
  Sink(const Sink&) = delete;
  Sink& operator=(const Sink&) = delete;

  void write(std::string_view bytes);

  // 0, or the errno of the first write that failed.
  int error() const { return error_; }
  // The descriptor written to; -1 for a text.
  int fd() const { return fd_; }

  // A buffer the writer of a line may compose into before write(): one for the sink's life, so
  // that writing line after line allocates once.
  std::string& scratch() { return scratch_; }

 private:
  int fd_ = -1;
  std::string* text_ = nullptr;
  int error_ = 0;
  std::string scratch_;
};

// Writes a whole buffer to a descriptor as Sink(fd) does; returns 0 or the errno of the failure.
int write_all(int fd, const char* data, std::size_t size);

// How a program ends after its output: status 0, or, when a write to `out` failed, status 1 with
// the one line "<program>: write error: <reason>" on `err`.
int exit_status(std::string_view program, const Sink& out, Sink& err);

#endif  // KARVESTO2INV_REPORT_SINK_H_
