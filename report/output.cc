#include "report/output.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

// WebAssembly under WASI has no signals: there a reader that has gone is an ordinary write error.
#if !defined(__wasi__)
#include <csignal>
#define KARVESTO_HAS_SIGNALS 1
#endif

namespace {
std::string_view program_name;
bool stdout_failed = false;

// Waits until the non-blocking descriptor `fd` can take more; returns 0 or the errno of poll().
// Kept out of write_all() so that its loop, run once per report line, stays a plain call of write.
[[gnu::noinline]] int wait_until_writable(int fd) {
  pollfd wanted = {fd, POLLOUT, 0};
  if (::poll(&wanted, 1, -1) < 0 && errno != EINTR) return errno;
  return 0;
}

// Ends the process by SIGPIPE when the reader has gone, or else reports the write error once and
// marks standard output as failed.
[[gnu::noinline, gnu::cold]] void fail_stdout(int error) {
  // A pipe without a reader ends the process by its signal, like every other writer to a pipe.
#if defined(KARVESTO_HAS_SIGNALS)
  if (error == EPIPE) std::raise(SIGPIPE);
#endif
  stdout_failed = true;
  std::string message;
  message.append(program_name).append(": write error: ").append(std::strerror(error));
  message.push_back('\n');
  write_stderr(message);
}

}  // namespace

int write_all(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, data, size);
    if (written >= 0) {
      data += written;
      size -= static_cast<std::size_t>(written);
      continue;
    }
    const int error = errno;
    if (error == EINTR) continue;
    if (error == EAGAIN || error == EWOULDBLOCK) {
      // A non-blocking descriptor that is full: wait until it can take more. A hang-up or an error
      // shows in the next write, which then reports it.
      if (const int poll_error = wait_until_writable(fd); poll_error != 0) return poll_error;
      continue;
    }
    return error;
  }
  return 0;
}

void set_program_name(std::string_view name) { program_name = name; }

void write_stdout(std::string_view bytes) {
  if (stdout_failed) return;
  const int error = write_all(STDOUT_FILENO, bytes.data(), bytes.size());
  if (error != 0) fail_stdout(error);
}

bool output_failed() { return stdout_failed; }

void write_stderr(std::string_view bytes) {
  (void)write_all(STDERR_FILENO, bytes.data(), bytes.size());
}

void reset_sigpipe() {
#if defined(KARVESTO_HAS_SIGNALS)
  std::signal(SIGPIPE, SIG_DFL);
  sigset_t pipe_only;
  sigemptyset(&pipe_only);
  sigaddset(&pipe_only, SIGPIPE);
  sigprocmask(SIG_UNBLOCK, &pipe_only, nullptr);
#endif
}
