#include "report/sink.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "report/pipe_signal.h"

namespace {

// Waits until the non-blocking descriptor `fd` can take more; returns 0 or the errno of poll().
// Kept out of write_all() so that its loop, run once per report line, stays a plain call of write.
[[gnu::noinline]] int wait_until_writable(int fd) {
  pollfd wanted = {fd, POLLOUT, 0};
  if (::poll(&wanted, 1, -1) < 0 && errno != EINTR) return errno;
  return 0;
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

void Sink::write(std::string_view bytes) {
  if (error_ != 0) return;
  if (text_ != nullptr) {
    text_->append(bytes);
    return;
  }
  error_ = write_all(fd_, bytes.data(), bytes.size());
  // A pipe without a reader ends the process by its signal, like every other writer to a pipe,
  // even should the kernel's own signal not have ended it.
  if (error_ == EPIPE) raise_sigpipe();
}

int exit_status(std::string_view program, const Sink& out, Sink& err) {
  if (out.error() == 0) return 0;
  std::string message(program);
  message.append(": write error: ").append(std::strerror(out.error())).push_back('\n');
  err.write(message);
  return 1;
}
