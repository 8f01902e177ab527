/*
 * Starts a program as a child with its standard streams wired as a test asks, and gathers what it
 * writes and how it ends. Pipes or a pseudo-terminal are prepared first, then the process forks.
 * The child moves its ends onto its standard descriptors and executes the program, while the
 * parent closes those ends and polls the others until both streams are finished. Only then does it
 * wait for the child. A setup step that is checked and fails aborts the whole test program.
 */
#include "tests/process.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#ifndef KARVESTO2INV_BINARY
#error "KARVESTO2INV_BINARY must name the binary under test"
#endif
#ifndef KARVESTO2INV_TEST_DATA
#error "KARVESTO2INV_TEST_DATA must name the test data folder"
#endif

const char* binary_path() { return KARVESTO2INV_BINARY; }

std::string read_test_data(const std::string& name) {
  std::ifstream file(std::string(KARVESTO2INV_TEST_DATA) + "/" + name, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

namespace {

// Bytes put into a nearly full pipe before the child starts writing to it.
constexpr std::size_t kPipeSize = 4096;
// 4096 - 100 = 3996, which leaves the child 100 free bytes before the pipe is full.
constexpr std::size_t kPrefill = kPipeSize - 100;

// Makes one read and appends what it gets; `fd` becomes -1 when the stream is over. With a limit,
// `into` must not already be longer than it, or the subtraction would wrap.
void read_available(int& fd, std::string& into, std::size_t limit = std::string::npos) {
  char buffer[65536];
  std::size_t want = sizeof buffer;
  if (limit != std::string::npos) want = std::min(want, limit - into.size());
  const ssize_t n = ::read(fd, buffer, want);
  if (n > 0) {
    into.append(buffer, static_cast<std::size_t>(n));
  } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
    ::close(fd);
    // A pseudo-terminal reports EIO instead of end of file once the child's end is gone, so errors
    // other than EINTR and EAGAIN end the stream too; poll ignores a descriptor of -1.
    fd = -1;
  }
}

}  // namespace

Process_result run_binary(const std::vector<std::string>& args, const Process_options& options) {
  return run_program(binary_path(), args, options);
}

Process_result run_program(const std::string& path, const std::vector<std::string>& args,
                           const Process_options& options) {
  int in_pipe[2] = {-1, -1};
  if (options.in) {
    // The whole input fits the pipe, so it is written before the child starts.
    if (options.in->size() > 65536 || ::pipe(in_pipe) != 0) std::abort();
    if (::write(in_pipe[1], options.in->data(), options.in->size()) !=
        static_cast<ssize_t>(options.in->size())) {
      std::abort();
    }
    ::close(in_pipe[1]);
  }
  int out_pipe[2] = {-1, -1};
  int err_pipe[2];
  if (options.stderr_terminal) {
    // The terminal's two ends in place of a pipe's, without any translation of what is written.
    termios raw{};
    ::cfmakeraw(&raw);
    if (::openpty(&err_pipe[0], &err_pipe[1], nullptr, &raw, nullptr) != 0) std::abort();
  } else if (::pipe(err_pipe) != 0) {
    std::abort();
  }
  const bool out_is_pipe = options.out != Stdout::dev_full && options.out != Stdout::closed;
  if (out_is_pipe && ::pipe(out_pipe) != 0) std::abort();

  Process_result result;
  if (options.out == Stdout::slow_nonblocking || options.out == Stdout::reader_leaves) {
    ::fcntl(out_pipe[1], F_SETPIPE_SZ, static_cast<int>(kPipeSize));
    const std::string filler(kPrefill, '#');
    if (::write(out_pipe[1], filler.data(), filler.size()) != static_cast<ssize_t>(filler.size())) {
      std::abort();
    }
    // The flag belongs to the open pipe end, not to one descriptor, so the child's descriptor 1
    // shares it after fork and dup2.
    if (options.out == Stdout::slow_nonblocking) {
      ::fcntl(out_pipe[1], F_SETFL, ::fcntl(out_pipe[1], F_GETFL) | O_NONBLOCK);
    }
  }
  if (options.out == Stdout::reader_gone) {
    ::close(out_pipe[0]);
    out_pipe[0] = -1;
  }

  std::vector<char*> argv;
  if (!options.no_arguments) {
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  }
  argv.push_back(nullptr);

  const pid_t child = ::fork();
  if (child < 0) std::abort();
  // The child drops its inherited descriptors above 2 before execv, so it holds no reading end
  // itself and notices when the parent closes one. Status 127 reports a failed execv.
  if (child == 0) {
    ::signal(SIGPIPE, options.sigpipe_ignored ? SIG_IGN : SIG_DFL);
    if (options.in) ::dup2(in_pipe[0], STDIN_FILENO);
    if (out_is_pipe) {
      ::dup2(out_pipe[1], STDOUT_FILENO);
    } else if (options.out == Stdout::dev_full) {
      const int full = ::open("/dev/full", O_WRONLY);
      ::dup2(full, STDOUT_FILENO);
    } else {
      ::close(STDOUT_FILENO);
    }
    if (options.stderr_closed) {
      ::close(STDERR_FILENO);
    } else {
      ::dup2(err_pipe[1], STDERR_FILENO);
    }
    ::closefrom(3);
    ::execv(path.c_str(), argv.data());
    ::_exit(127);
  }

  ::close(err_pipe[1]);
  if (options.in) ::close(in_pipe[0]);
  int out_fd = -1;
  // The parent's copies of the writing ends must go, or the reads below would never see end of
  // file.
  if (out_is_pipe) {
    ::close(out_pipe[1]);
    out_fd = out_pipe[0];
  }
  int err_fd = err_pipe[0];
  if (options.stderr_closed) {
    ::close(err_fd);
    err_fd = -1;
  }

  const bool slow = options.out == Stdout::slow_nonblocking;
  const bool leaves = options.out == Stdout::reader_leaves;
  const std::size_t limit = kPrefill + options.read_limit;  // the filler comes first
  // Both streams are drained together and before waitpid: a child blocked on a full pipe would
  // otherwise never exit.
  while (out_fd >= 0 || err_fd >= 0) {
    pollfd fds[2] = {{out_fd, POLLIN, 0}, {err_fd, POLLIN, 0}};
    if (::poll(fds, 2, -1) < 0 && errno != EINTR) std::abort();
    // When the writer closes an already empty pipe, poll reports POLLHUP without POLLIN, so both
    // are tested.
    if (out_fd >= 0 && (fds[0].revents & (POLLIN | POLLHUP))) {
      if (slow) {
        // A slow reader: a little at a time, so that the writer finds the pipe full again and
        // again.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        char buffer[97];
        const ssize_t n = ::read(out_fd, buffer, sizeof buffer);
        if (n > 0) {
          result.out.append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0) {
          ::close(out_fd);
          out_fd = -1;
        }
      } else {
        read_available(out_fd, result.out, leaves ? limit : std::string::npos);
        if (leaves && out_fd >= 0 && result.out.size() >= limit) {
          ::close(out_fd);
          out_fd = -1;
        }
      }
    }
    if (err_fd >= 0 && (fds[1].revents & (POLLIN | POLLHUP))) read_available(err_fd, result.err);
  }

  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
  // Removes the filler, so that only the child's own bytes are left.
  if (slow || leaves) result.out.erase(0, std::min(result.out.size(), kPrefill));
  return result;
}
